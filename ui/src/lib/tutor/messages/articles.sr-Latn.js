// The Tutor's built-in articles (Serbian, Latin script): title, summary and a
// Markdown body for each.
export default {
  whatIsFlowCytometry: {
    title: 'Šta je protočna citometrija?',
    summary: 'Kako protočni citometar meri pojedinačne ćelije rasipanjem svetlosti i fluorescencijom.',
    body: `## Kako radi
Protočni citometar nosi ćelije u tankom mlazu tečnosti (hidrodinamičko fokusiranje) pored jednog ili više lasera, jednu po jednu. Detektori beleže svetlost koju svaka ćelija rasipa i fluorescenciju koju emituje; svaka ćelija postaje jedan **događaj** sa po jednom vrednošću za svaki detektor (parametar).

## Šta se meri
- **Rasipanje unapred (FSC)**: svetlost rasuta pod malim uglovima, približno srazmerna veličini ćelije.
- **Bočno rasipanje (SSC)**: svetlost rasuta pod uglom od oko 90°, odražava unutrašnju složenost i granularnost.
- **Fluorescencija**: svetlost antitela ili boja obeleženih fluorohromima, svaka očitana kroz filter u sopstvenom detektoru, na primer FITC oko 530 nm.

Svaki signal se beleži kao visina impulsa (H), površina (A) i često širina (W).

## Primene
- Imunofenotipizacija krvi, koštane srži i tkiva
- Brojanje ćelija, vijabilnost i apoptoza
- Ćelijski ciklus i sadržaj DNK
- Intracelularni citokini i signalizacija
- Otkrivanje retkih događaja, npr. minimalne rezidualne bolesti
- Sortiranje ćelija (FACS) izabranih populacija

U sekundi se izmeri na hiljade ćelija, pa se i male populacije mogu prebrojati sa statističkom pouzdanošću.`
  },
  scatterParameters: {
    title: 'Rasipanje unapred i bočno rasipanje',
    summary: 'Šta govore FSC i SSC, gde se nalaze krvne ćelije i FSC-A naspram FSC-H naspram FSC-W.',
    body: `## FSC i SSC
- **FSC** (rasipanje unapred) raste sa veličinom ćelije i očitava se duž ose lasera.
- **SSC** (bočno rasipanje) raste sa granularnošću i unutrašnjom strukturom i očitava se pod uglom od oko 90°.

## Krvne ćelije na FSC naspram SSC
| Populacija | FSC | SSC |
|---|---|---|
| Limfociti | nizak–srednji | nizak |
| Monociti | srednji–visok | srednji |
| Granulociti (neutrofili) | srednji–visok | visok |
| Eritrociti, trombociti, debris | nizak | nizak |

Debris i mrtve ćelije nalaze se u donjem levom uglu pri niskom FSC; scatter gejt koji ih isključuje obično je prvi gejt posle vremenskog gejta.

## FSC-A naspram FSC-H naspram FSC-W
Svaki impuls se meri na tri načina:
- **Površina (A)**: integrisani signal, srazmeran ukupnoj svetlosti.
- **Visina (H)**: vrh impulsa.
- **Širina (W)**: koliko dugo čestica prolazi kroz laser.

Pojedinačna ćelija daje A i H u srazmeri. Dve slepljene ćelije (dublet) daju približno dvostruku površinu bez dvostruke visine i veću širinu. Zato FSC-A naspram FSC-H razdvaja singlete od dubleta.

SSC se često prikazuje na log ili logicle skali da bi se granulociti i limfociti razmakli.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescencija u protočnoj citometriji',
    summary: 'Ekscitacija, emisija, spektralno preklapanje i uobičajeni fluorohromi.',
    body: `## Ekscitacija i emisija
Fluorohrom apsorbuje svetlost jedne talasne dužine (ekscitacija) i emituje svetlost veće talasne dužine (emisija); razlika je Stoksov pomak. Svaki laser pobuđuje boje koje apsorbuju blizu njegove linije, a filteri propuštaju emisiju svake boje do njenog sopstvenog detektora.

## Spektralno preklapanje
Emisioni spektri su široki, pa boja svetli i u susedne detektore. Ovaj **spillover** se ispravlja kompenzacijom.

## Uobičajeni fluorohromi
| Fluorohrom | Laser (nm) | Maksimum emisije (nm) | Sjaj |
|---|---|---|---|
| BV421 | 405 | 421 | veoma jak |
| FITC | 488 | 519 | umeren |
| PE | 488/561 | 578 | veoma jak |
| PerCP-Cy5.5 | 488 | 695 | umeren |
| PE-Cy7 | 488/561 | 785 | jak |
| APC | 640 | 660 | jak |
| APC-Cy7 | 640 | 785 | umeren |

## Sjaj
Sjaj zavisi od boje, instrumenta i antitela. Jake boje (PE, BV421, APC) uparite sa slabo eksprimiranim markerima, a slabije boje (FITC, PerCP) sa jako eksprimiranim. Tandem boje (PE-Cy7, APC-Cy7) mogu da se razgrade na svetlosti i fiksaciji, pa ih zaštitite i koristite sveže kontrole za kompenzaciju.`
  },
  gatingBasics: {
    title: 'Šta je gejtovanje?',
    summary: 'Zašto se crtaju gejtovi, tipovi gejtova, primer hijerarhije i dobra praksa.',
    body: `## Zašto gejtovati?
Gejt izdvaja događaje unutar oblasti grafikona, tako da statistika opisuje jednu populaciju, a ne ceo uzorak. Gejtovi se nižu u lanac: svaki gejt se primenjuje na događaje svog roditelja.

## Tipovi gejtova
- **Pravougaonik**: pravougaonik na dva parametra.
- **Poligon**: slobodan oblik koji prati nepravilnu populaciju.
- **Elipsa**: zaobljena oblast za kompaktne klastere.
- **Kvadrant**: četiri oblasti oko tačke, npr. CD4 naspram CD8.
- **Opseg**: interval na jednom parametru u histogramu.

## Primer hijerarhije
1. Svi događaji → Vreme (stabilan protok)
2. FSC-A naspram SSC-A → Ćelije (bez debrisa)
3. FSC-A naspram FSC-H → Singleti
4. Boja vijabilnosti negativna → Žive ćelije
5. CD45+ → Leukociti, zatim CD3+ → T ćelije
6. CD4 naspram CD8 → Subpopulacije T ćelija

## Dobra praksa
- Granice postavljajte pomoću kontrola (FMO, neobojene), a ne samo od oka.
- Isti šablon primenite na sve uzorke jednog eksperimenta.
- Proverite gejtove u svakoj datoteci: scatter i intenzitet mogu se pomerati između uzoraka.
- Backgejtovanjem potvrdite da populacija leži tamo gde se očekuje kod svojih predaka.
- Hijerarhiju izveštavajte zajedno sa brojevima i procentima.`
  },
  doubletDiscrimination: {
    title: 'Razlikovanje dubleta (gejtovanje singleta)',
    summary: 'Kako FSC-A naspram FSC-H razdvaja pojedinačne ćelije od dubleta.',
    body: `## FSC-A naspram FSC-H
Kada dve ćelije prođu kroz laser zajedno, čine jedan događaj. Njegova **površina** (FSC-A) je oko dva puta veća nego kod pojedinačne ćelije, ali njegova **visina** (FSC-H) nije, jer se vršni signal ne udvostručuje. Pojedinačne ćelije leže na dijagonali na kojoj su površina i visina srazmerne; dubleti leže ispod nje, sa više površine za svoju visinu.

## Postavljanje singlet gejta
1. Prikažite FSC-A (x) naspram FSC-H (y), na gejtu ćelija.
2. Nacrtajte poligon ili pravougaonik tesno oko dijagonalne trake.
3. Izostavite događaje koji padaju ispod trake.
4. Po želji ponovite sa SSC-A naspram SSC-H, ili koristite FSC-H naspram FSC-W, gde dubleti imaju veću širinu.

U dobro pripremljenom uzorku obično je 85–95% ćelija singleta.

## Zašto funkcioniše
Visina impulsa meri vršnu svetlost, a površina impulsa ukupnu svetlost tokom vremena. Dve ćelije jedna za drugom produžavaju impuls (veća širina i površina), a da mu vrh ne podižu mnogo.

## Cena preskakanja
Dubleti mogu da liče na ćelije koje istovremeno eksprimiraju dva markera: CD4+ ćelija slepljena sa CD8+ ćelijom izgleda dvostruko pozitivno. Takođe iskrivljuju sadržaj DNK u analizi ćelijskog ciklusa, gde G1 dublet oponaša G2/M ćeliju.`
  },
  viabilityGating: {
    title: 'Gejtovanje vijabilnosti',
    summary: 'Isključivanje mrtvih ćelija bojama koje ne prolaze kroz membranu i amino-reaktivnim bojama.',
    body: `## Zašto isključiti mrtve ćelije
Mrtve ćelije nespecifično vezuju antitela i imaju visoku autofluorescenciju, što stvara lažno pozitivne događaje. Njihovo uklanjanje popravlja svaki naredni procenat.

## Boje
- **DNK boje koje ne prolaze kroz membranu**, kao što su propidijum jodid (PI), 7-AAD ili DAPI, ulaze samo u ćelije sa oštećenom membranom. Moraju da ostanu u puferu tokom akvizicije i nisu kompatibilne sa fiksacijom.
- **Amino-reaktivne (fiksabilne) boje** obeležavaju proteine: žive ćelije se boje slabo na površini, mrtve jako celom dubinom. Bojenje podnosi fiksaciju i permeabilizaciju, pa odgovara intracelularnom bojenju.

Izaberite boju u detektoru koji panel ostavlja slobodnim i titrirajte je.

## Postavljanje gejta
1. Počnite od singlet gejta.
2. Prikažite boju vijabilnosti naspram scatter parametra ili CD45.
3. Gejtujte populaciju negativnu (ili slabu) na boju kao žive ćelije.
4. Ako populacije nisu dobro razdvojene, kao kontrolu koristite toplotom ubijen uzorak ili mešavinu živih i mrtvih ćelija.

## Očekivani rezultati
Sveža periferna krv obično ima više od 95% vijabilnih leukocita. Krioprezervisane ili kultivisane ćelije i digestije tkiva često pokazuju 70–90%; niže vrednosti ukazuju na problem u rukovanju.`
  },
  gatingHierarchy: {
    title: 'Dobra praksa za hijerarhiju gejtovanja',
    summary: 'Standardni redosled gejtova, gejtovanje po roditelju, backgejtovanje i izveštavanje.',
    body: `## Standardni redosled
1. **Vreme**: zadržite događaje iz stabilnog dela akvizicije.
2. **Scatter**: FSC naspram SSC za uklanjanje debrisa.
3. **Singleti**: FSC-A naspram FSC-H za uklanjanje dubleta.
4. **Vijabilnost**: samo žive ćelije.
5. **Loza**: CD45+ leukociti, zatim CD3+, CD19+ ili drugi markeri loze.
6. **Subpopulacije**: npr. CD4 i CD8, zatim markeri memorije ili aktivacije.

## Gejtovanje po roditelju
Svaki gejt se crta na događajima svog roditelja, pa je njegov procenat udeo u roditelju. Svaki gejt crtajte na grafikonu njegovog sopstvenog roditelja; gejt postavljen na sve događaje uključuje debris i dublete.

## Backgejtovanje
Prikažite događaje konačne populacije na grafikonima njenih predaka. Treba da leže unutar ranijih gejtova, a ne uz ivicu; ako su odsečeni, proširite raniji gejt.

## Izveštavanje
- Jasno imenujte gejtove i zadržite iste nazive u svim uzorcima.
- Izveštavajte brojeve, % od roditelja i % od ukupno.
- Navedite kontrole kojima je postavljena svaka granica (FMO, izotip, biološka).
- Imajte dovoljno događaja u konačnom gejtu za statistiku koju izveštavate; bar nekoliko stotina za stabilan procenat.
- Izvezite šablon gejtovanja zajedno sa podacima.`
  },
  whatIsCompensation: {
    title: 'Šta je kompenzacija?',
    summary: 'Spillover, spillover matrica i matrica kompenzacije i pravila koja su važna.',
    body: `## Spillover
Fluorohrom emituje u više detektora od svog. FITC se, na primer, vidi i u PE detektoru. Bez korekcije, ćelija jaka u FITC izgleda PE pozitivno.

## Merenje spillovera
Jednobojne kontrole, po jedna za svaki fluorohrom (ćelije ili kuglice za hvatanje), mere se sa istim naponima kao uzorci. Za svaku kontrolu signal u svakom drugom detektoru deli se signalom u njenom primarnom detektoru, što daje udeo spillovera.

## Matrice
- **Spillover matrica** sadrži ove udele: red = fluorohrom, kolona = detektor, 1 na dijagonali.
- **Matrica kompenzacije** je njena inverzna matrica. Množenjem vrednosti detektora svakog događaja njome dobijaju se kompenzovane vrednosti, procena sopstvenog signala svake boje.

Kompenzacija je linearna korekcija, pa kod negativnih populacija može dati negativne vrednosti oko nule: to je očekivano i razlog zašto se koriste logicle ili arcsinh skale.

## Ključna pravila
1. Svaka kontrola mora biti bar onoliko jaka koliko i uzorak koji kompenzuje.
2. Za tandem boje koristite istu seriju fluorohroma: serije PE-Cy7 se razlikuju.
3. Pozitivna i negativna populacija u kontroli moraju imati istu autofluorescenciju.
4. Kontrole snimajte sa istim naponima i podešavanjima kao uzorke.
5. Ponovo izračunajte kada se naponi promene.`
  },
  compensationArtifacts: {
    title: 'Artefakti kompenzacije',
    summary: 'Prepoznavanje pod- i prekompenzacije, rasipanja i čestih zamki.',
    body: `## Podkompenzacija
Oduzima se premalo spillovera. Jednostruko pozitivne ćelije naginju se dijagonalno u susedni kanal, a populacija koja bi trebalo da bude negativna izgleda slabo pozitivno. Primer: ćelije jake u FITC izgledaju PE pozitivno.

## Prekompenzacija
Oduzima se previše. Pozitivne ćelije se potiskuju ispod negativne populacije i čine nagib nadole ili „ulegnut“ klaster sa mnogo vrednosti ispod nule.

## Kako proveriti
- Za jednobojne kontrole prikažite svaki par detektora: medijana pozitivne populacije u sekundarnom detektoru treba da bude jednaka medijani negativne populacije.
- Poredite medijane, a ne vidljivu ivicu oblaka: rasipanje širi oblak i kada je kompenzacija tačna.
- Koristite FMO kontrole na celom panelu.

## Rasipanje
Kompenzacija ispravlja medijanu, ali ne može da ukloni fotonski šum oduzetog signala. Ćelije jake u jednoj boji zato pokazuju **spillover spreading** u detektoru koji prima svetlost: širu negativnu populaciju koja skriva slabe markere. To je svojstvo panela, a ne greška matrice.

## Zamke
- Kontrole slabije od uzoraka
- Tandem boje razgrađene ili iz druge serije
- Kuglice i ćelije sa različitim spektrima za istu boju
- Matrica primenjena na datoteku sa drugim naponima ili kanalima`
  },
  transformsOverview: {
    title: 'Transformacije podataka: linearna, log, logicle',
    summary: 'Kako skala prikaza menja ono što vidite i kada koju koristiti.',
    body: `Transformacija menja samo način prikaza vrednosti na osi; izmerene vrednosti ostaju iste.

## Linearna
Jednaka rastojanja znače jednake razlike. Pogodna za scatter (FSC, SSC) i sadržaj DNK, gde je G2/M vrh na dvostrukoj vrednosti G1 vrha.

## Log
Jednaka rastojanja znače jednake odnose, pa se populacije koje se prostiru kroz nekoliko dekada prikazuju jedna pored druge. Log ne može da prikaže nulu ni negativne vrednosti, koje kompenzacija stvara, i sabija niske vrednosti uz osu.

## Logicle (biksponencijalna)
Linearna oko nule i logaritamska za velike vrednosti. Negativne kompenzovane vrednosti prikazuju se oko nule umesto da se gomilaju na osi, pa negativne populacije izgledaju kompaktno i simetrično. To je uobičajen izbor za kompenzovanu fluorescenciju.

## Arcsinh
Inverzni hiperbolički sinus, asinh(x / kofaktor): linearan oko nule, dalje logaritamski, kao logicle, ali sa jednim parametrom. Široko se koristi u masenoj citometriji (kofaktor 5) i fluorescenciji (kofaktori oko 150).

## Kada koju koristiti
| Podaci | Skala |
|---|---|
| FSC, SSC | linearna |
| Sadržaj DNK | linearna |
| Nekompenzovani jaki markeri | log |
| Kompenzovana fluorescencija | logicle ili arcsinh |
| Masena citometrija | arcsinh |`
  },
  commonMarkers: {
    title: 'Uobičajeni površinski markeri',
    summary: 'Markeri T, B, NK i mijeloidnih ćelija i univerzalni markeri.',
    body: `## T ćelije
| Marker | Nalazi se na |
|---|---|
| CD3 | svim T ćelijama (TCR kompleks) |
| CD4 | pomoćničkim T ćelijama (slabo i na monocitima) |
| CD8 | citotoksičnim T ćelijama (i na nekim NK ćelijama) |
| CD45RA / CCR7 | naivne naspram memorijskih subpopulacija |
| CD25 / CD127 | regulatorne T ćelije su CD25 high, CD127 low |

## B ćelije
| Marker | Nalazi se na |
|---|---|
| CD19 | B ćelijama od ranih stadijuma |
| CD20 | zrelim B ćelijama |
| CD27 | memorijskim B ćelijama |
| IgD | naivnim B ćelijama |

## NK ćelije
| Marker | Nalazi se na |
|---|---|
| CD56 | NK ćelijama (jake i slabe subpopulacije) |
| CD16 | citotoksičnim CD56-dim NK ćelijama, takođe neutrofilima i nekim monocitima |
| CD3 | odsutan: NK ćelije su CD3− CD56+ |

## Mijeloidne ćelije
| Marker | Nalazi se na |
|---|---|
| CD14 | klasičnim monocitima |
| CD11b | monocitima, granulocitima |
| CD66b | granulocitima |
| HLA-DR | monocitima, B ćelijama, dendritskim ćelijama |
| CD11c / CD123 | mijeloidnim / plazmacitoidnim dendritskim ćelijama |

## Univerzalni
| Marker | Upotreba |
|---|---|
| CD45 | svi leukociti; slab na blastima |
| Boja vijabilnosti | isključivanje mrtvih ćelija |`
  },
  tCellPanel: {
    title: 'Panel za imunofenotipizaciju T ćelija',
    summary: 'Paneli T ćelija sa četiri i osam boja, gejtovanje i očekivane vrednosti u krvi odraslih.',
    body: `## Panel sa 4 boje
| Marker | Fluorohrom |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Panel sa 8 boja
| Marker | Fluorohrom |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Vijabilnost | fiksabilna boja (npr. BV510) |

## Strategija gejtovanja
1. Vreme, scatter, singleti, žive ćelije
2. CD45+ limfociti (CD45 jak, SSC nizak)
3. CD3+ T ćelije
4. CD4 naspram CD8
5. CD45RA naspram CCR7: naivne (CD45RA+ CCR7+), centralne memorijske (CD45RA− CCR7+), efektorske memorijske (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → CD25 high CD127 low regulatorne T ćelije

## Očekivani rezultati u krvi zdravih odraslih
- T ćelije: oko 60–80% limfocita
- CD4+: oko 30–60% limfocita
- CD8+: oko 15–40% limfocita
- Odnos CD4/CD8: oko 1–3,5
- Regulatorne T ćelije: oko 3–10% CD4+ T ćelija

Opsezi se razlikuju sa uzrastom i između laboratorija; poredite sa sopstvenim referentnim vrednostima.`
  },
  panelDesign: {
    title: 'Saveti za dizajn panela antitela',
    summary: 'Usklađivanje sjaja sa ekspresijom, izbegavanje preklapanja, kontrole i titracija.',
    body: `## Sjaj naspram ekspresije
Najjače fluorohrome (PE, BV421, APC) uparite sa markerima koji su slabi ili ih treba razlikovati od negativnih, kao što su CD25 ili hemokinski receptori. Jaki markeri kao CD3, CD4 ili CD45 dobro funkcionišu sa slabijim bojama (FITC, PerCP).

## Preklapanje koeksprimiranih markera
Markeri koji se nalaze na istim ćelijama treba da budu na fluorohromima sa malo međusobnog spillovera. Gde se preklapanje ne može izbeći, u preklapajuće detektore stavite markere različitih tipova ćelija (npr. CD4 i CD8) ili međusobno isključivih subpopulacija.

## Rasipanje
Jaki signali se rasipaju u detektore u koje se prelivaju i tamo smanjuju rezoluciju. Ne stavljajte slab marker u detektor koji prima jak spillover od jakog; spillover spreading matrica pokazuje gde se to dešava.

## Kontrole
- **Jednobojne kontrole** za svaki fluorohrom, za kompenzaciju.
- **FMO kontrole** (fluorescence minus one) za postavljanje gejtova za slabe ili razmazane markere.
- **Izotipske kontrole** samo za proveru Fc vezivanja, ne za postavljanje gejtova.
- **Neobojene ćelije** za autofluorescenciju.
- Boja vijabilnosti u svakom panelu.

## Titracija
Titrirajte svako antitelo na ćelijama koje ćete bojiti. Najbolja koncentracija daje najveće razdvajanje (indeks bojenja) između pozitivnih i negativnih, obično ispod količine koju proizvođač predlaže.`
  },
  instrumentQc: {
    title: 'QC i kalibracija instrumenta',
    summary: 'Kuglice, poravnanje lasera, fluidika, praćenje osetljivosti i znakovi upozorenja.',
    body: `## Kalibracione kuglice
QC kuglice merite svakodnevno pre uzoraka. Kuglice obojene sa više intenziteta proveravaju da li svaki detektor vidi očekivani signal; QC softver instrumenta beleži napone potrebne za dostizanje ciljnih vrednosti. Duga-kuglice sa više vrhova testiraju linearnost i rezoluciju u celom opsegu.

## Poravnanje lasera
Dobro poravnat laser daje uske vrhove kuglica sa niskim CV. Rastući CV (na primer iznad oko 3% na jakim kuglicama) ili pad intenziteta ukazuju na neporavnanje ili laser koji otkazuje.

## Fluidika
- Proveravajte nivo nosećeg rastvora i filtere; izbegavajte mehuriće.
- Posle lepljivih uzoraka čistite varikinom i vodom.
- Gledajte vremenski grafikon: skokovi, praznine ili drift signala pokazuju začepljenje ili nestabilan protok.
- Održavajte brzinu događaja ujednačenom i u opsegu koji preporučuje instrument.

## Praćenje osetljivosti
Beležite napone detektora i intenzitete kuglica tokom vremena (Levey-Jennings grafikoni). Drift otkriva lasere ili detektore koji stare pre nego što utiču na podatke. Držite napone fiksnim tokom studije ili ih standardizujte prema ciljnim vrednostima kuglica.

## Kada se zabrinuti
- CV kuglica raste ili se vrhovi šire
- Ciljni naponi rastu iz nedelje u nedelju
- Neobični događaji na vremenskom grafikonu
- Pomeranja kontrolnih uzoraka između dana`
  },
  mfiInterpretation: {
    title: 'MFI: srednja vrednost naspram medijane intenziteta fluorescencije',
    summary: 'Srednja vrednost, medijana i geometrijska sredina, koju koristiti i indeks bojenja.',
    body: `## Srednja vrednost
Aritmetička sredina vrednosti. Osetljiva na izdvojene vrednosti i asimetriju: nekoliko veoma jakih događaja je podiže.

## Medijana
Srednja vrednost po redu: polovina događaja je jača, polovina slabija. Otporna na izdvojene vrednosti i na negativne kompenzovane vrednosti, pa je to uobičajena statistika za fluorescenciju.

## Geometrijska sredina
Eksponencijalna funkcija proseka logaritama. Odgovara lognormalnim podacima, ali ne može da obradi nulu ni negativne vrednosti, koje kompenzacija daje; rezultat tada zavisi od toga kako se one tretiraju.

## Koju koristiti
- **Medijanu** za većinu izveštaja o fluorescenciji.
- **Srednju vrednost** za linearne podatke kao što je sadržaj DNK, ili kada usrednjavanje ima smisla.
- Izbegavajte geometrijsku sredinu za kompenzovane podatke blizu nule.

## Upozorenja
- MFI vrednosti zavise od napona, filtera i instrumenata; poredite ih samo u okviru jedne postavke ili ih pretvorite u MESF ili ABC jedinice pomoću kalibracionih kuglica.
- Izveštavajte MFI gejtovane populacije, nikada cele datoteke.
- Transformacije menjaju prikaz, a ne MFI sirovih vrednosti.

## Indeks bojenja
Indeks bojenja = (medijana pozitivnih − medijana negativnih) / (2 × SD negativnih). Meri koliko se marker dobro odvaja od pozadine, kombinuje sjaj i rasipanje i koristan je za titraciju i dizajn panela.`
  },
  percentPositive: {
    title: 'Procenat pozitivnih i postavljanje gejta',
    summary: 'Postavljanje pozitivnih gejtova pomoću FMO, izotipskih i bioloških kontrola i izveštavanje.',
    body: `## Šta znači procenat pozitivnih
Udeo roditeljske populacije čiji signal leži iznad granice. Broj je dobar samo onoliko koliko je dobra granica, pa granici treba kontrola.

## Kontrole za granicu
- **FMO (fluorescence minus one)**: sva bojenja osim datog. Pokazuje rasipanje ostalih boja u taj detektor i najbolja je kontrola za slabe ili kontinuirane markere.
- **Izotipske kontrole**: antitelo iste klase bez cilja. Pokazuju Fc vezivanje, ali se od pravog antitela razlikuju po sjaju, pa ih ne koristite za postavljanje gejtova.
- **Biološke kontrole**: ćelije za koje se zna da su negativne (ili nestimulisani uzorci za markere aktivacije) u istoj epruveti, npr. B ćelije za CD3.

Postavite gejt tako da u njega padne 0,5–1% ili manje događaja kontrole.

## Zamke
- Granica nacrtana od oka na razmazanoj populaciji
- Različiti gejtovi za uzorke iz jednog eksperimenta
- Premalo događaja: 10 pozitivnih događaja od 100.000 je gruba procena
- Zanemarivanje spillover spreadinga, koji podiže prividnu pozadinu

## Izveštavanje
Procenat navodite sa njegovim roditeljskim gejtom i brojem događaja, navedite kontrolu kojom je granica postavljena i zadržite isti gejt za sve uzorke koji se porede.`
  }
};
