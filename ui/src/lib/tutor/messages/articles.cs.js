// The Tutor's built-in articles (Czech): title, summary and a Markdown body
// for each.
export default {
  whatIsFlowCytometry: {
    title: 'Co je průtoková cytometrie?',
    summary: 'Jak průtokový cytometr měří jednotlivé buňky pomocí rozptylu světla a fluorescence.',
    body: `## Jak to funguje
Průtokový cytometr vede buňky v tenkém proudu kapaliny (hydrodynamická fokusace) kolem jednoho nebo více laserů, jednu buňku po druhé. Detektory zaznamenávají světlo, které každá buňka rozptýlí, a fluorescenci, kterou vyzáří; z každé buňky se stane jedna **událost** s jednou hodnotou na detektor (parametr).

## Co se měří
- **Dopředný rozptyl (FSC)**: světlo rozptýlené pod malými úhly, zhruba úměrné velikosti buňky.
- **Boční rozptyl (SSC)**: světlo rozptýlené pod úhlem asi 90°, odráží vnitřní složitost a granularitu.
- **Fluorescence**: světlo z protilátek nebo barviv značených fluorochromy, každé čtené přes filtr ve vlastním detektoru, například FITC kolem 530 nm.

Každý signál se zaznamenává jako výška pulzu (H), plocha (A) a často šířka (W).

## Použití
- Imunofenotypizace krve, kostní dřeně a tkání
- Počítání buněk, viabilita a apoptóza
- Buněčný cyklus a obsah DNA
- Intracelulární cytokiny a signalizace
- Detekce vzácných událostí, např. minimální reziduální nemoci
- Třídění buněk (FACS) vybraných populací

Za sekundu se změří tisíce buněk, takže i malé populace lze spočítat se statistickou spolehlivostí.`
  },
  scatterParameters: {
    title: 'Dopředný a boční rozptyl',
    summary: 'Co říkají FSC a SSC, kde leží krevní buňky a FSC-A vs FSC-H vs FSC-W.',
    body: `## FSC a SSC
- **FSC** (dopředný rozptyl) roste s velikostí buňky a čte se v ose laseru.
- **SSC** (boční rozptyl) roste s granularitou a vnitřní strukturou a čte se pod úhlem asi 90°.

## Krevní buňky v FSC vs SSC
| Populace | FSC | SSC |
|---|---|---|
| Lymfocyty | nízký–střední | nízký |
| Monocyty | střední–vysoký | střední |
| Granulocyty (neutrofily) | střední–vysoký | vysoký |
| Erytrocyty, trombocyty, debris | nízký | nízký |

Debris a mrtvé buňky leží v levém dolním rohu při nízkém FSC; scatter gate, který je vylučuje, je obvykle prvním gatem po časovém gatu.

## FSC-A vs FSC-H vs FSC-W
Každý pulz se měří třemi způsoby:
- **Plocha (A)**: integrovaný signál, úměrný celkovému světlu.
- **Výška (H)**: vrchol pulzu.
- **Šířka (W)**: jak dlouho částice prochází laserem.

Jednotlivá buňka dává A a H v poměru. Dvě slepené buňky (dublet) dávají zhruba dvojnásobnou plochu bez dvojnásobné výšky a delší šířku. Graf FSC-A proti FSC-H proto odděluje singlety od dubletů.

SSC se často zobrazuje na logaritmické nebo logicle škále, aby se granulocyty a lymfocyty rozprostřely.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescence v průtokové cytometrii',
    summary: 'Excitace, emise, spektrální překryv a běžné fluorochromy.',
    body: `## Excitace a emise
Fluorochrom absorbuje světlo jedné vlnové délky (excitace) a vyzařuje světlo delší vlnové délky (emise); rozdíl je Stokesův posun. Každý laser excituje barviva, která absorbují poblíž jeho čáry, a filtry propouštějí emisi každého barviva do jeho vlastního detektoru.

## Spektrální překryv
Emisní spektra jsou široká, takže barvivo svítí i do sousedních detektorů. Tento **spillover** se opravuje kompenzací.

## Běžné fluorochromy
| Fluorochrom | Laser (nm) | Emisní maximum (nm) | Jas |
|---|---|---|---|
| BV421 | 405 | 421 | velmi jasný |
| FITC | 488 | 519 | střední |
| PE | 488/561 | 578 | velmi jasný |
| PerCP-Cy5.5 | 488 | 695 | střední |
| PE-Cy7 | 488/561 | 785 | jasný |
| APC | 640 | 660 | jasný |
| APC-Cy7 | 640 | 785 | střední |

## Jas
Jas závisí na barvivu, přístroji a protilátce. Jasná barviva (PE, BV421, APC) kombinujte se slabě exprimovanými markery a slabší barviva (FITC, PerCP) se silně exprimovanými. Tandemová barviva (PE-Cy7, APC-Cy7) se mohou rozkládat světlem a fixací, proto je chraňte a používejte čerstvé kompenzační kontroly.`
  },
  gatingBasics: {
    title: 'Co je gating?',
    summary: 'Proč se kreslí gaty, typy gatů, ukázková hierarchie a dobrá praxe.',
    body: `## Proč gatovat?
Gate vybírá události uvnitř oblasti grafu, aby statistiky popisovaly jednu populaci, a ne celý vzorek. Gaty se řetězí: každý gate se použije na události svého rodiče.

## Typy gatů
- **Obdélník**: obdélník na dvou parametrech.
- **Polygon**: volný tvar, který sleduje nepravidelnou populaci.
- **Elipsa**: zaoblená oblast pro kompaktní shluky.
- **Kvadrant**: čtyři oblasti kolem bodu, např. CD4 vs CD8.
- **Rozsah**: interval na jednom parametru v histogramu.

## Ukázková hierarchie
1. Všechny události → Čas (stabilní průtok)
2. FSC-A vs SSC-A → Buňky (bez debris)
3. FSC-A vs FSC-H → Singlety
4. Barvivo viability negativní → Živé buňky
5. CD45+ → Leukocyty, pak CD3+ → T buňky
6. CD4 vs CD8 → Subpopulace T buněk

## Dobrá praxe
- Hranice nastavujte podle kontrol (FMO, nebarvená), ne jen od oka.
- Na všechny vzorky experimentu použijte stejnou šablonu.
- Gaty kontrolujte v každém souboru: scatter i intenzita se mohou mezi vzorky posouvat.
- Backgatingem ověřte, že populace leží u svých předků tam, kde se očekává.
- Hierarchii vykazujte spolu s počty a procenty.`
  },
  doubletDiscrimination: {
    title: 'Rozlišení dubletů (gating singletů)',
    summary: 'Jak FSC-A vs FSC-H odděluje jednotlivé buňky od dubletů.',
    body: `## FSC-A vs FSC-H
Když laserem projdou dvě buňky společně, vytvoří jednu událost. Její **plocha** (FSC-A) je asi dvojnásobná oproti jednotlivé buňce, ale její **výška** (FSC-H) ne, protože vrcholový signál se nezdvojnásobí. Jednotlivé buňky leží na diagonále, kde jsou plocha a výška úměrné; dublety leží pod ní, s větší plochou na svou výšku.

## Nastavení singlet gatu
1. Zobrazte FSC-A (x) proti FSC-H (y) na gatu buněk.
2. Nakreslete polygon nebo obdélník těsně kolem diagonálního pásu.
3. Vynechte události, které leží pod pásem.
4. Volitelně zopakujte se SSC-A vs SSC-H, nebo použijte FSC-H vs FSC-W, kde mají dublety větší šířku.

V dobře připraveném vzorku je obvykle 85–95 % buněk singletů.

## Proč to funguje
Výška pulzu měří vrcholové světlo, plocha pulzu celkové světlo v čase. Dvě buňky za sebou pulz prodlouží (větší šířka a plocha), aniž by výrazně zvýšily jeho vrchol.

## Cena za vynechání
Dublety mohou vypadat jako buňky exprimující dva markery současně: CD4+ buňka slepená s CD8+ buňkou vypadá jako dvojitě pozitivní. Zkreslují také obsah DNA při analýze buněčného cyklu, kde dublet G1 napodobuje buňku G2/M.`
  },
  viabilityGating: {
    title: 'Gating viability',
    summary: 'Vyloučení mrtvých buněk pomocí membránově nepropustných a aminoreaktivních barviv.',
    body: `## Proč vylučovat mrtvé buňky
Mrtvé buňky vážou protilátky nespecificky a mají vysokou autofluorescenci, což vytváří falešně pozitivní události. Jejich odstranění zpřesní všechna následná procenta.

## Barviva
- **Membránově nepropustná barviva DNA**, jako je propidium jodid (PI), 7-AAD nebo DAPI, pronikají jen do buněk s poškozenou membránou. Během akvizice musí zůstat v pufru a nejsou slučitelná s fixací.
- **Aminoreaktivní (fixovatelná) barviva** značí proteiny: živé buňky se barví slabě na povrchu, mrtvé silně v celém objemu. Barvení přežije fixaci i permeabilizaci, takže se hodí pro intracelulární barvení.

Zvolte barvivo v detektoru, který panel nechává volný, a titrujte ho.

## Nastavení gatu
1. Začněte od singlet gatu.
2. Zobrazte barvivo viability proti parametru scatteru nebo CD45.
3. Gatujte populaci negativní (nebo slabou) na barvivo jako živé buňky.
4. Nejsou-li populace dobře oddělené, použijte jako kontrolu teplem usmrcený vzorek nebo směs živých a mrtvých buněk.

## Očekávané výsledky
Čerstvá periferní krev má obvykle více než 95 % viabilních leukocytů. Kryokonzervované nebo kultivované buňky a tkáňové suspenze mívají 70–90 %; nižší hodnoty naznačují problém se zpracováním.`
  },
  gatingHierarchy: {
    title: 'Dobrá praxe pro hierarchii gatingu',
    summary: 'Standardní pořadí gatů, gating podle rodiče, backgating a vykazování.',
    body: `## Standardní pořadí
1. **Čas**: ponechte události ze stabilního úseku akvizice.
2. **Scatter**: FSC vs SSC k odstranění debris.
3. **Singlety**: FSC-A vs FSC-H k odstranění dubletů.
4. **Viabilita**: jen živé buňky.
5. **Linie**: CD45+ leukocyty, pak CD3+, CD19+ nebo jiné liniové markery.
6. **Subpopulace**: např. CD4 a CD8, pak paměťové nebo aktivační markery.

## Gating podle rodiče
Každý gate se kreslí na události svého rodiče, takže jeho procento je podíl z rodiče. Každý gate kreslete v grafu jeho vlastního rodiče; gate umístěný na všechny události zahrne debris a dublety.

## Backgating
Zobrazte události konečné populace v grafech jejích předků. Měly by ležet uvnitř dřívějších gatů, ne u okraje; pokud jsou useknuté, rozšiřte dřívější gate.

## Vykazování
- Gaty pojmenujte jasně a ve všech vzorcích používejte stejné názvy.
- Vykazujte počty, % z rodiče a % z celku.
- Uveďte kontroly, podle nichž byla stanovena každá hranice (FMO, izotyp, biologická).
- V konečném gatu mějte dost událostí pro vykazovanou statistiku; pro stabilní procento alespoň několik stovek.
- Šablonu gatingu exportujte spolu s daty.`
  },
  whatIsCompensation: {
    title: 'Co je kompenzace?',
    summary: 'Spillover, matice spilloveru a kompenzační matice a pravidla, na kterých záleží.',
    body: `## Spillover
Fluorochrom vyzařuje do více detektorů než jen do svého. FITC je například vidět i v detektoru PE. Bez korekce vypadá buňka jasná ve FITC jako PE pozitivní.

## Měření spilloveru
Jednobarevné kontroly, jedna na fluorochrom (buňky nebo záchytné kuličky), se měří se stejným napětím jako vzorky. U každé kontroly se signál v každém dalším detektoru vydělí signálem v jejím primárním detektoru, čímž vznikne podíl spilloveru.

## Matice
- **Matice spilloveru** obsahuje tyto podíly: řádek = fluorochrom, sloupec = detektor, na diagonále 1.
- **Kompenzační matice** je její inverze. Vynásobením hodnot detektorů každé události touto maticí vzniknou kompenzované hodnoty, odhad vlastního signálu každého barviva.

Kompenzace je lineární korekce, takže u negativních populací může vytvářet záporné hodnoty kolem nuly: to se očekává, a proto se používají škály logicle nebo arcsinh.

## Klíčová pravidla
1. Každá kontrola musí být alespoň tak jasná jako vzorek, který kompenzuje.
2. U tandemových barviv používejte stejnou šarži fluorochromu: šarže PE-Cy7 se liší.
3. Pozitivní a negativní populace v kontrole musí mít stejnou autofluorescenci.
4. Kontroly měřte se stejným napětím a nastavením jako vzorky.
5. Při změně napětí kompenzaci přepočítejte.`
  },
  compensationArtifacts: {
    title: 'Artefakty kompenzace',
    summary: 'Jak poznat pod- a překompenzaci, rozptyl a běžné chyby.',
    body: `## Podkompenzace
Odečte se příliš málo spilloveru. Jednotlivě pozitivní buňky se diagonálně naklánějí do sousedního kanálu a populace, která by měla být negativní, vypadá slabě pozitivní. Příklad: buňky jasné ve FITC vypadají jako PE pozitivní.

## Překompenzace
Odečte se příliš mnoho. Pozitivní buňky jsou stlačeny pod negativní populaci a tvoří sklon dolů nebo „prověšený“ shluk s mnoha hodnotami pod nulou.

## Jak to zkontrolovat
- U jednobarevných kontrol zobrazte každou dvojici detektorů: medián pozitivní populace v sekundárním detektoru má být roven mediánu negativní populace.
- Porovnávejte mediány, ne viditelný okraj mraku: rozptyl mrak rozšiřuje, i když je kompenzace správná.
- Použijte kontroly FMO na celém panelu.

## Rozptyl
Kompenzace opraví medián, ale nedokáže odstranit fotonový šum odečteného signálu. Buňky jasné v jednom barvivu proto vykazují v přijímajícím detektoru **spillover spreading**: širší negativní populaci, která skrývá slabé markery. Je to vlastnost panelu, ne chyba matice.

## Časté chyby
- Kontroly slabší než vzorky
- Tandemová barviva rozložená nebo z jiné šarže
- Kuličky a buňky s rozdílnými spektry pro jedno barvivo
- Matice použitá na soubor s jiným napětím nebo kanály`
  },
  transformsOverview: {
    title: 'Transformace dat: lineární, log, logicle',
    summary: 'Jak zobrazovací škála mění to, co vidíte, a kdy kterou použít.',
    body: `Transformace mění jen způsob zobrazení hodnot na ose; naměřené hodnoty zůstávají stejné.

## Lineární
Stejné vzdálenosti znamenají stejné rozdíly. Hodí se pro scatter (FSC, SSC) a obsah DNA, kde vrchol G2/M leží na dvojnásobku vrcholu G1.

## Log
Stejné vzdálenosti znamenají stejné poměry, takže populace přes několik dekád se zobrazí vedle sebe. Log neumí zobrazit nulu ani záporné hodnoty, které vytváří kompenzace, a nízké hodnoty tlačí k ose.

## Logicle (biexponenciální)
Lineární kolem nuly a logaritmická pro velké hodnoty. Záporné kompenzované hodnoty se zobrazí kolem nuly, místo aby se hromadily na ose, takže negativní populace vypadají kompaktně a symetricky. Je to obvyklá volba pro kompenzovanou fluorescenci.

## Arcsinh
Inverzní hyperbolický sinus, asinh(x / kofaktor): lineární kolem nuly, dál logaritmický, podobně jako logicle, ale s jedním parametrem. Hojně se používá v hmotnostní cytometrii (kofaktor 5) a ve fluorescenci (kofaktory kolem 150).

## Kdy kterou použít
| Data | Škála |
|---|---|
| FSC, SSC | lineární |
| Obsah DNA | lineární |
| Nekompenzované jasné markery | log |
| Kompenzovaná fluorescence | logicle nebo arcsinh |
| Hmotnostní cytometrie | arcsinh |`
  },
  commonMarkers: {
    title: 'Běžné povrchové markery',
    summary: 'Markery T, B, NK a myeloidních buněk a univerzální markery.',
    body: `## T buňky
| Marker | Nachází se na |
|---|---|
| CD3 | všech T buňkách (komplex TCR) |
| CD4 | pomocných T buňkách (slabě i na monocytech) |
| CD8 | cytotoxických T buňkách (i na některých NK buňkách) |
| CD45RA / CCR7 | naivní vs paměťové subpopulace |
| CD25 / CD127 | regulační T buňky jsou CD25 high, CD127 low |

## B buňky
| Marker | Nachází se na |
|---|---|
| CD19 | B buňkách od raných stadií |
| CD20 | zralých B buňkách |
| CD27 | paměťových B buňkách |
| IgD | naivních B buňkách |

## NK buňky
| Marker | Nachází se na |
|---|---|
| CD56 | NK buňkách (jasné a slabé subpopulace) |
| CD16 | cytotoxických NK buňkách CD56-dim, také neutrofilech a některých monocytech |
| CD3 | chybí: NK buňky jsou CD3− CD56+ |

## Myeloidní buňky
| Marker | Nachází se na |
|---|---|
| CD14 | klasických monocytech |
| CD11b | monocytech, granulocytech |
| CD66b | granulocytech |
| HLA-DR | monocytech, B buňkách, dendritických buňkách |
| CD11c / CD123 | myeloidních / plazmacytoidních dendritických buňkách |

## Univerzální
| Marker | Použití |
|---|---|
| CD45 | všechny leukocyty; slabý na blastech |
| Barvivo viability | vyloučení mrtvých buněk |`
  },
  tCellPanel: {
    title: 'Panel pro imunofenotypizaci T buněk',
    summary: 'Čtyř- a osmibarevné panely T buněk, gating a očekávané hodnoty v krvi dospělých.',
    body: `## Čtyřbarevný panel
| Marker | Fluorochrom |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Osmibarevný panel
| Marker | Fluorochrom |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viabilita | fixovatelné barvivo (např. BV510) |

## Strategie gatingu
1. Čas, scatter, singlety, živé buňky
2. CD45+ lymfocyty (CD45 jasný, SSC nízký)
3. CD3+ T buňky
4. CD4 vs CD8
5. CD45RA vs CCR7: naivní (CD45RA+ CCR7+), centrální paměťové (CD45RA− CCR7+), efektorové paměťové (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → regulační T buňky CD25 high CD127 low

## Očekávané výsledky v krvi zdravých dospělých
- T buňky: asi 60–80 % lymfocytů
- CD4+: asi 30–60 % lymfocytů
- CD8+: asi 15–40 % lymfocytů
- Poměr CD4/CD8: asi 1–3,5
- Regulační T buňky: asi 3–10 % CD4+ T buněk

Rozmezí se liší s věkem i mezi laboratořemi; porovnávejte s vlastními referenčními hodnotami.`
  },
  panelDesign: {
    title: 'Tipy pro návrh panelu protilátek',
    summary: 'Sladění jasu s expresí, omezení překryvu, kontroly a titrace.',
    body: `## Jas vs exprese
Nejjasnější fluorochromy (PE, BV421, APC) kombinujte s markery, které jsou slabé nebo je třeba je odlišit od negativních, jako je CD25 nebo chemokinové receptory. Silné markery jako CD3, CD4 nebo CD45 si dobře poradí se slabšími barvivy (FITC, PerCP).

## Překryv koexprimovaných markerů
Markery na stejných buňkách by měly ležet na fluorochromech s malým vzájemným spilloverem. Kde se překryvu nelze vyhnout, dejte do překrývajících se detektorů markery různých buněčných typů (např. CD4 a CD8) nebo vzájemně se vylučujících subpopulací.

## Rozptyl
Jasné signály se rozptylují do detektorů, do nichž přesahují, a snižují v nich rozlišení. Nedávejte slabý marker do detektoru, který přijímá silný spillover z jasného; matice spillover spreading ukáže, kde k tomu dochází.

## Kontroly
- **Jednobarevné kontroly** pro každý fluorochrom, pro kompenzaci.
- **Kontroly FMO** (fluorescence minus one) pro nastavení gatů u slabých nebo rozmazaných markerů.
- **Izotypové kontroly** jen ke kontrole vazby přes Fc, ne k nastavování gatů.
- **Nebarvené buňky** pro autofluorescenci.
- Barvivo viability v každém panelu.

## Titrace
Každou protilátku titrujte na buňkách, které budete barvit. Nejlepší koncentrace dává největší oddělení (index barvení) mezi pozitivními a negativními, obvykle pod množstvím doporučeným výrobcem.`
  },
  instrumentQc: {
    title: 'QC a kalibrace přístroje',
    summary: 'Kuličky, seřízení laseru, fluidika, sledování citlivosti a varovné signály.',
    body: `## Kalibrační kuličky
QC kuličky měřte denně před vzorky. Probarvené kuličky s několika intenzitami ověřují, že každý detektor vidí očekávaný signál; QC software přístroje zaznamenává napětí potřebná k dosažení cílových hodnot. Duhové kuličky s několika vrcholy testují linearitu a rozlišení v celém rozsahu.

## Seřízení laseru
Dobře seřízený laser dává úzké vrcholy kuliček s nízkým CV. Rostoucí CV (například nad asi 3 % u jasných kuliček) nebo pokles intenzity naznačují rozladění nebo selhávající laser.

## Fluidika
- Kontrolujte hladinu nosné kapaliny a filtry; vyhněte se bublinám.
- Po lepivých vzorcích čistěte chlornanem a vodou.
- Sledujte časový graf: skoky, mezery nebo drift signálu ukazují ucpání nebo nestabilní průtok.
- Udržujte rychlost událostí stálou a v rozsahu doporučeném pro přístroj.

## Sledování citlivosti
Zaznamenávejte napětí detektorů a intenzity kuliček v čase (Levey-Jenningsovy grafy). Drift odhalí stárnoucí lasery nebo detektory dřív, než ovlivní data. Během studie držte napětí pevná, nebo je standardizujte na cílové hodnoty kuliček.

## Kdy zpozornět
- Rostoucí CV kuliček nebo rozšiřující se vrcholy
- Cílová napětí stoupající týden za týdnem
- Neobvyklé události v časovém grafu
- Posuny kontrolních vzorků mezi dny`
  },
  mfiInterpretation: {
    title: 'MFI: průměrná vs mediánová intenzita fluorescence',
    summary: 'Průměr, medián a geometrický průměr, který použít, a index barvení.',
    body: `## Průměr
Aritmetický průměr hodnot. Citlivý na odlehlé hodnoty a zešikmení: několik velmi jasných událostí ho zvýší.

## Medián
Prostřední hodnota: polovina událostí je jasnější, polovina slabší. Odolný vůči odlehlým hodnotám i záporným kompenzovaným hodnotám, proto je to obvyklá statistika pro fluorescenci.

## Geometrický průměr
Exponenciála průměru logaritmů. Hodí se pro lognormální data, ale neumí zpracovat nulu ani záporné hodnoty, které vznikají kompenzací; výsledek pak závisí na tom, jak se s nimi naloží.

## Který použít
- **Medián** pro většinu fluorescenčních zpráv.
- **Průměr** pro lineární data, jako je obsah DNA, nebo když má průměrování smysl.
- Vyhněte se geometrickému průměru u kompenzovaných dat blízko nuly.

## Upozornění
- Hodnoty MFI závisejí na napětí, filtrech a přístrojích; porovnávejte je jen v rámci jednoho nastavení, nebo je převeďte na jednotky MESF či ABC pomocí kalibračních kuliček.
- Vykazujte MFI gatované populace, nikdy celého souboru.
- Transformace mění zobrazení, ne MFI surových hodnot.

## Index barvení
Index barvení = (medián pozitivních − medián negativních) / (2 × SD negativních). Měří, jak dobře se marker odlišuje od pozadí, kombinuje jas a rozptyl a je užitečný pro titraci a návrh panelu.`
  },
  percentPositive: {
    title: 'Procento pozitivních a nastavení gatu',
    summary: 'Nastavení pozitivních gatů pomocí FMO, izotypových a biologických kontrol a vykazování.',
    body: `## Co znamená procento pozitivních
Podíl rodičovské populace, jejíž signál leží nad hranicí. Číslo je jen tak dobré jako hranice, a hranice proto potřebuje kontrolu.

## Kontroly pro hranici
- **FMO (fluorescence minus one)**: všechna barvení kromě daného. Ukazuje rozptyl ostatních barviv do tohoto detektoru a je nejlepší kontrolou pro slabé nebo spojité markery.
- **Izotypové kontroly**: protilátka stejné třídy bez cíle. Ukazují vazbu přes Fc, ale od skutečné protilátky se liší jasem, proto je k nastavení gatů nepoužívejte.
- **Biologické kontroly**: buňky, o nichž je známo, že jsou negativní (nebo nestimulované vzorky u aktivačních markerů), ve stejné zkumavce, např. B buňky pro CD3.

Gate umístěte tak, aby do něj padlo 0,5–1 % nebo méně událostí kontroly.

## Časté chyby
- Hranice nakreslená od oka na rozmazané populaci
- Různé gaty pro vzorky z jednoho experimentu
- Příliš málo událostí: 10 pozitivních událostí ze 100 000 je hrubý odhad
- Přehlížení spillover spreadingu, který zvyšuje zdánlivé pozadí

## Vykazování
Procento uvádějte s jeho rodičovským gatem a počtem událostí, uveďte kontrolu, podle níž byla hranice stanovena, a pro všechny porovnávané vzorky ponechte stejný gate.`
  }
};
