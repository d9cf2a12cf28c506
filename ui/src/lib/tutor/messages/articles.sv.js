// The Tutor's built-in articles (Swedish): title, summary and a Markdown body
// for each.
export default {
  whatIsFlowCytometry: {
    title: 'Vad är flödescytometri?',
    summary: 'Hur en flödescytometer mäter enskilda celler med ljusspridning och fluorescens.',
    body: `## Så fungerar det
En flödescytometer för cellerna i en tunn vätskeström (hydrodynamisk fokusering) förbi en eller flera lasrar, en cell i taget. Detektorer registrerar ljuset som varje cell sprider och fluorescensen den avger; varje cell blir en **händelse** med ett värde per detektor (en parameter).

## Vad som mäts
- **Framåtspritt ljus (FSC)**: ljus som sprids i små vinklar, ungefär proportionellt mot cellens storlek.
- **Sidospritt ljus (SSC)**: ljus som sprids i cirka 90°, speglar inre komplexitet och granularitet.
- **Fluorescens**: ljus från fluorokrommärkta antikroppar eller färger, var och en avläst genom ett filter i sin egen detektor, till exempel FITC nära 530 nm.

Varje signal registreras som pulshöjd (H), area (A) och ofta bredd (W).

## Tillämpningar
- Immunfenotypning av blod, benmärg och vävnader
- Cellräkning, viabilitet och apoptos
- Cellcykel och DNA-innehåll
- Intracellulära cytokiner och signalering
- Detektion av sällsynta händelser, t.ex. minimal kvarstående sjukdom
- Cellsortering (FACS) av utvalda populationer

Tusentals celler mäts per sekund, så även små populationer kan räknas med statistisk säkerhet.`
  },
  scatterParameters: {
    title: 'Framåt- och sidospritt ljus förklarat',
    summary: 'Vad FSC och SSC säger, var blodceller hamnar, och FSC-A mot FSC-H mot FSC-W.',
    body: `## FSC och SSC
- **FSC** (framåtspritt ljus) ökar med cellens storlek och avläses längs laserns axel.
- **SSC** (sidospritt ljus) ökar med granularitet och inre struktur och avläses i cirka 90°.

## Blodceller i FSC mot SSC
| Population | FSC | SSC |
|---|---|---|
| Lymfocyter | låg–medel | låg |
| Monocyter | medel–hög | medel |
| Granulocyter (neutrofiler) | medel–hög | hög |
| Röda blodkroppar, trombocyter, debris | låg | låg |

Debris och döda celler ligger i nedre vänstra hörnet vid låg FSC; en scatter-gate som utesluter dem är oftast den första gaten efter en tidsgate.

## FSC-A mot FSC-H mot FSC-W
Varje puls mäts på tre sätt:
- **Area (A)**: den integrerade signalen, proportionell mot det totala ljuset.
- **Höjd (H)**: pulsens topp.
- **Bredd (W)**: hur lång tid partikeln tar att passera lasern.

En enskild cell ger A och H i proportion. Två celler som sitter ihop (en dubblett) ger ungefär dubbel area utan dubbel höjd, och längre bredd. FSC-A mot FSC-H skiljer därför singletter från dubbletter.

SSC visas ofta på log- eller logicle-skala för att sprida ut granulocyter och lymfocyter.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescens i flödescytometri',
    summary: 'Excitation, emission, spektral överlappning och de vanliga fluorokromerna.',
    body: `## Excitation och emission
En fluorokrom absorberar ljus av en våglängd (excitation) och avger ljus av längre våglängd (emission); skillnaden är Stokesförskjutningen. Varje laser exciterar de färger som absorberar nära dess linje, och filter släpper igenom varje färgs emission till dess egen detektor.

## Spektral överlappning
Emissionsspektra är breda, så en färg lyser också in i närliggande detektorer. Denna **spillover** korrigeras med kompensation.

## Vanliga fluorokromer
| Fluorokrom | Laser (nm) | Emissionstopp (nm) | Ljusstyrka |
|---|---|---|---|
| BV421 | 405 | 421 | mycket stark |
| FITC | 488 | 519 | måttlig |
| PE | 488/561 | 578 | mycket stark |
| PerCP-Cy5.5 | 488 | 695 | måttlig |
| PE-Cy7 | 488/561 | 785 | stark |
| APC | 640 | 660 | stark |
| APC-Cy7 | 640 | 785 | måttlig |

## Ljusstyrka
Ljusstyrkan beror på färgen, instrumentet och antikroppen. Para ihop starka färger (PE, BV421, APC) med svagt uttryckta markörer och svagare färger (FITC, PerCP) med starkt uttryckta. Tandemfärger (PE-Cy7, APC-Cy7) kan brytas ned av ljus och fixering, så skydda dem och använd färska kompensationskontroller.`
  },
  gatingBasics: {
    title: 'Vad är gating?',
    summary: 'Varför gates ritas, gatetyperna, ett exempel på hierarki och god praxis.',
    body: `## Varför gata?
En gate väljer ut händelserna inom ett område i ett diagram, så att statistiken beskriver en population i stället för hela provet. Gates kedjas: varje gate tillämpas på händelserna i sin förälder.

## Gatetyper
- **Rektangel**: en ruta på två parametrar.
- **Polygon**: en fri form som följer en oregelbunden population.
- **Ellips**: ett rundat område för kompakta kluster.
- **Kvadrant**: fyra områden kring en punkt, t.ex. CD4 mot CD8.
- **Intervall**: ett intervall på en parameter i ett histogram.

## Ett exempel på hierarki
1. Alla händelser → Tid (stabilt flöde)
2. FSC-A mot SSC-A → Celler (ingen debris)
3. FSC-A mot FSC-H → Singletter
4. Viabilitetsfärg negativ → Levande celler
5. CD45+ → Leukocyter, sedan CD3+ → T-celler
6. CD4 mot CD8 → T-cellsubpopulationer

## God praxis
- Sätt gränser med kontroller (FMO, ofärgad), inte bara på ögonmått.
- Tillämpa samma mall på alla prover i ett experiment.
- Kontrollera gates i varje fil: scatter och intensitet kan förskjutas mellan prover.
- Backgata för att bekräfta att en population ligger där den förväntas hos sina förfäder.
- Redovisa hierarkin tillsammans med antal och procent.`
  },
  doubletDiscrimination: {
    title: 'Dubblettdiskriminering (singlet-gating)',
    summary: 'Hur FSC-A mot FSC-H skiljer enskilda celler från dubbletter.',
    body: `## FSC-A mot FSC-H
När två celler passerar lasern tillsammans bildar de en händelse. Dess **area** (FSC-A) är ungefär dubbelt så stor som en enskild cells, men dess **höjd** (FSC-H) är det inte, eftersom toppsignalen inte fördubblas. Enskilda celler ligger på en diagonal där area och höjd är proportionella; dubbletter ligger under den, med mer area för sin höjd.

## Att sätta singlet-gaten
1. Visa FSC-A (x) mot FSC-H (y), på cellgaten.
2. Rita en polygon eller rektangel tätt kring det diagonala bandet.
3. Utelämna händelserna som hamnar under bandet.
4. Upprepa eventuellt med SSC-A mot SSC-H, eller använd FSC-H mot FSC-W, där dubbletter har större bredd.

Normalt är 85–95 % av cellerna singletter i ett väl preparerat prov.

## Varför det fungerar
Pulshöjden mäter toppljuset, pulsarean det totala ljuset över tid. Två celler i rad förlänger pulsen (större bredd och area) utan att höja toppen mycket.

## Priset för att hoppa över det
Dubbletter kan se ut som celler som uttrycker två markörer samtidigt: en CD4+-cell som sitter fast vid en CD8+-cell ser dubbelpositiv ut. De förvränger också DNA-innehållet i cellcykelanalys, där en G1-dubblett liknar en G2/M-cell.`
  },
  viabilityGating: {
    title: 'Viabilitets-gating',
    summary: 'Att utesluta döda celler med membranogenomträngliga och aminreaktiva färger.',
    body: `## Varför utesluta döda celler
Döda celler binder antikroppar ospecifikt och har hög autofluorescens, vilket ger falskt positiva händelser. Att ta bort dem förbättrar varje efterföljande procentsats.

## Färger
- **Membranogenomträngliga DNA-färger** som propidiumjodid (PI), 7-AAD eller DAPI tränger bara in i celler med skadat membran. De måste finnas kvar i bufferten under insamlingen och går inte att kombinera med fixering.
- **Aminreaktiva (fixerbara) färger** märker proteiner: levande celler färgas svagt på ytan, döda celler starkt rakt igenom. Färgningen tål fixering och permeabilisering, så den passar intracellulär färgning.

Välj en färg i en detektor som panelen lämnar ledig, och titrera den.

## Att sätta gaten
1. Utgå från singlet-gaten.
2. Visa viabilitetsfärgen mot en scatterparameter eller CD45.
3. Gata den färgnegativa (eller svaga) populationen som levande celler.
4. Använd ett värmeavdödat prov eller en blandning av levande och döda celler som kontroll om populationerna inte är väl åtskilda.

## Förväntade resultat
Färskt perifert blod har oftast mer än 95 % viabla leukocyter. Kryokonserverade eller odlade celler och vävnadsupplösningar visar ofta 70–90 %; lägre värden tyder på problem i hanteringen.`
  },
  gatingHierarchy: {
    title: 'God praxis för gatinghierarkin',
    summary: 'Standardordningen för gates, föräldragating, backgating och rapportering.',
    body: `## Standardordningen
1. **Tid**: behåll händelser från en stabil del av insamlingen.
2. **Scatter**: FSC mot SSC för att ta bort debris.
3. **Singletter**: FSC-A mot FSC-H för att ta bort dubbletter.
4. **Viabilitet**: bara levande celler.
5. **Linje**: CD45+ leukocyter, sedan CD3+, CD19+ eller andra linjemarkörer.
6. **Subpopulationer**: t.ex. CD4 och CD8, sedan minnes- eller aktiveringsmarkörer.

## Föräldragating
Varje gate ritas på händelserna i sin förälder, så dess procentsats är andelen av föräldern. Rita varje gate i diagrammet för dess egen förälder; en gate placerad på alla händelser inkluderar debris och dubbletter.

## Backgating
Visa händelserna i en slutlig population i diagrammen för dess förfäder. De ska ligga inom de tidigare gates och inte vid en kant; om de skärs av, vidga den tidigare gaten.

## Rapportering
- Namnge gates tydligt och behåll samma namn i alla prover.
- Redovisa antal, % av förälder och % av totalt.
- Ange kontrollerna som satte varje gräns (FMO, isotyp, biologisk).
- Ha tillräckligt många händelser i den slutliga gaten för statistiken du redovisar; minst några hundra för en stabil procentsats.
- Exportera gatingmallen tillsammans med data.`
  },
  whatIsCompensation: {
    title: 'Vad är kompensation?',
    summary: 'Spillover, spillover- och kompensationsmatriserna, och reglerna som spelar roll.',
    body: `## Spillover
En fluorokrom lyser in i fler detektorer än sin egen. FITC syns till exempel också i PE-detektorn. Utan korrektion ser en FITC-stark cell PE-positiv ut.

## Att mäta spillover
Enkelfärgade kontroller, en per fluorokrom (celler eller fångstkulor), körs med samma spänningar som proverna. För varje kontroll divideras signalen i varje annan detektor med signalen i dess primära detektor, vilket ger spilloverfraktionen.

## Matriserna
- **Spillovermatrisen** innehåller dessa fraktioner: rad = fluorokrom, kolumn = detektor, 1 på diagonalen.
- **Kompensationsmatrisen** är dess invers. Att multiplicera varje händelses detektorvärden med den ger de kompenserade värdena, en uppskattning av varje färgs egen signal.

Kompensation är en linjär korrektion, så den kan ge negativa värden kring noll för negativa populationer: det är väntat och anledningen till att logicle- eller arcsinh-skalor används.

## Avgörande regler
1. Varje kontroll måste vara minst lika ljusstark som provet den kompenserar.
2. Använd samma fluorokrom-lot för tandemfärger: PE-Cy7-lotter skiljer sig åt.
3. Positiva och negativa populationer i en kontroll måste ha samma autofluorescens.
4. Samla in kontroller med samma spänningar och inställningar som proverna.
5. Räkna om när spänningarna ändras.`
  },
  compensationArtifacts: {
    title: 'Kompensationsartefakter',
    summary: 'Att känna igen under- och överkompensation, spridning och vanliga fallgropar.',
    body: `## Underkompensation
För lite spillover dras bort. Enkelpositiva celler lutar diagonalt in i grannkanalen, och en population som borde vara negativ ser svagt positiv ut. Exempel: FITC-starka celler ser PE-positiva ut.

## Överkompensation
För mycket dras bort. Positiva celler trycks ned under den negativa populationen och bildar en nedåtlutning eller ett ”hängande” kluster med många värden under noll.

## Så kontrollerar du
- Visa varje detektorpar för de enkelfärgade kontrollerna: medianen för den positiva populationen i den sekundära detektorn ska vara lika med den negativa populationens.
- Jämför medianer, inte molnets synliga kant: spridning vidgar molnet även när kompensationen är korrekt.
- Använd FMO-kontroller på hela panelen.

## Spridning
Kompensation korrigerar medianen men kan inte ta bort fotonbruset i den bortdragna signalen. Celler som är starka i en färg visar därför **spillover-spridning** i den mottagande detektorn: en bredare negativ population som döljer svaga markörer. Det är en egenskap hos panelen, inte ett fel i matrisen.

## Fallgropar
- Kontroller som är svagare än proverna
- Tandemfärger som brutits ned eller kommer från en annan lot
- Kulor och celler med olika spektra för en färg
- En matris tillämpad på en fil med andra spänningar eller kanaler`
  },
  transformsOverview: {
    title: 'Datatransformationer: linjär, log, logicle',
    summary: 'Hur visningsskalan ändrar det du ser, och när du ska använda vilken.',
    body: `En transformation ändrar bara hur värdena visas på en axel; de uppmätta värdena förblir desamma.

## Linjär
Lika avstånd betyder lika skillnader. Passar scatter (FSC, SSC) och DNA-innehåll, där G2/M-toppen ligger på dubbla G1-toppen.

## Log
Lika avstånd betyder lika kvoter, så populationer som spänner över flera dekader visas sida vid sida. Log kan inte visa noll eller negativa värden, som kompensation skapar, och den trycker ihop låga värden mot axeln.

## Logicle (biexponentiell)
Linjär nära noll och logaritmisk för stora värden. Negativa kompenserade värden visas kring noll i stället för att samlas på axeln, så negativa populationer ser kompakta och symmetriska ut. Det är det vanliga valet för kompenserad fluorescens.

## Arcsinh
Den inversa hyperboliska sinusen, asinh(x / kofaktor): linjär nära noll, logaritmisk längre ut, som logicle men med en parameter. Används mycket för masscytometri (kofaktor 5) och fluorescens (kofaktorer kring 150).

## När du ska använda vilken
| Data | Skala |
|---|---|
| FSC, SSC | linjär |
| DNA-innehåll | linjär |
| Okompenserade starka markörer | log |
| Kompenserad fluorescens | logicle eller arcsinh |
| Masscytometri | arcsinh |`
  },
  commonMarkers: {
    title: 'Vanliga ytmarkörer',
    summary: 'Markörer för T-, B-, NK- och myeloida celler samt de universella.',
    body: `## T-celler
| Markör | Finns på |
|---|---|
| CD3 | alla T-celler (TCR-komplexet) |
| CD4 | T-hjälparceller (även monocyter, svagt) |
| CD8 | cytotoxiska T-celler (även vissa NK-celler) |
| CD45RA / CCR7 | naiva mot minnessubpopulationer |
| CD25 / CD127 | regulatoriska T-celler är CD25 high, CD127 low |

## B-celler
| Markör | Finns på |
|---|---|
| CD19 | B-celler från tidiga stadier |
| CD20 | mogna B-celler |
| CD27 | minnes-B-celler |
| IgD | naiva B-celler |

## NK-celler
| Markör | Finns på |
|---|---|
| CD56 | NK-celler (starka och svaga subpopulationer) |
| CD16 | cytotoxiska CD56-dim NK-celler, även neutrofiler och vissa monocyter |
| CD3 | saknas: NK-celler är CD3− CD56+ |

## Myeloida celler
| Markör | Finns på |
|---|---|
| CD14 | klassiska monocyter |
| CD11b | monocyter, granulocyter |
| CD66b | granulocyter |
| HLA-DR | monocyter, B-celler, dendritiska celler |
| CD11c / CD123 | myeloida / plasmacytoida dendritiska celler |

## Universella
| Markör | Användning |
|---|---|
| CD45 | alla leukocyter; svag på blaster |
| Viabilitetsfärg | uteslutning av döda celler |`
  },
  tCellPanel: {
    title: 'Panel för immunfenotypning av T-celler',
    summary: 'T-cellspaneler med fyra och åtta färger, gating och förväntade värden i vuxenblod.',
    body: `## En 4-färgspanel
| Markör | Fluorokrom |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## En 8-färgspanel
| Markör | Fluorokrom |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viabilitet | fixerbar färg (t.ex. BV510) |

## Gatingstrategi
1. Tid, scatter, singletter, levande celler
2. CD45+ lymfocyter (CD45 starkt, SSC lågt)
3. CD3+ T-celler
4. CD4 mot CD8
5. CD45RA mot CCR7: naiva (CD45RA+ CCR7+), centrala minnesceller (CD45RA− CCR7+), effektorminnesceller (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → CD25 high CD127 low regulatoriska T-celler

## Förväntade resultat i blod från friska vuxna
- T-celler: cirka 60–80 % av lymfocyterna
- CD4+: cirka 30–60 % av lymfocyterna
- CD8+: cirka 15–40 % av lymfocyterna
- CD4/CD8-kvot: cirka 1–3,5
- Regulatoriska T-celler: cirka 3–10 % av CD4+ T-cellerna

Intervallen varierar med ålder och mellan laboratorier; jämför med dina egna referensvärden.`
  },
  panelDesign: {
    title: 'Tips för design av antikroppspaneler',
    summary: 'Att matcha ljusstyrka mot uttryck, undvika överlappning, kontroller och titrering.',
    body: `## Ljusstyrka mot uttryck
Para ihop de starkaste fluorokromerna (PE, BV421, APC) med markörer som är svaga eller måste skiljas från negativa, som CD25 eller kemokinreceptorer. Starka markörer som CD3, CD4 eller CD45 fungerar bra med svagare färger (FITC, PerCP).

## Överlappning mellan samuttryckta markörer
Markörer som finns på samma celler bör ligga på fluorokromer med lite spillover in i varandra. Där överlappning inte går att undvika, lägg markörer på olika celltyper (t.ex. CD4 och CD8) eller på ömsesidigt uteslutande subpopulationer i överlappande detektorer.

## Spridning
Starka signaler sprids in i de detektorer de läcker in i och minskar upplösningen där. Undvik att lägga en svag markör i en detektor som tar emot mycket spillover från en stark; en spillover-spridningsmatris visar var detta sker.

## Kontroller
- **Enkelfärgade kontroller** för varje fluorokrom, för kompensation.
- **FMO-kontroller** (fluorescence minus one) för att sätta gates för svaga eller utsmetade markörer.
- **Isotypkontroller** bara för att kontrollera Fc-bindning, inte för att sätta gates.
- **Ofärgade celler** för autofluorescens.
- En viabilitetsfärg i varje panel.

## Titrering
Titrera varje antikropp på de celler du ska färga. Den bästa koncentrationen ger störst separation (färgindex) mellan positiva och negativa, oftast under den mängd leverantören föreslår.`
  },
  instrumentQc: {
    title: 'Instrument-QC och kalibrering',
    summary: 'Kulor, laserjustering, fluidik, uppföljning av känslighet och varningstecken.',
    body: `## Kalibreringskulor
Kör QC-kulor dagligen före proverna. Genomfärgade kulor med flera intensiteter kontrollerar att varje detektor ser den förväntade signalen; instrumentets QC-program registrerar spänningarna som krävs för att nå målvärdena. Regnbågskulor med flera toppar testar linjäritet och upplösning över hela området.

## Laserjustering
En väljusterad laser ger smala kultoppar med låg CV. En stigande CV (till exempel över cirka 3 % på starka kulor) eller en minskad intensitet tyder på feljustering eller en laser som håller på att gå sönder.

## Fluidik
- Kontrollera hylsvätskenivån och filtren; undvik bubblor.
- Rengör med klorin och vatten efter klibbiga prover.
- Titta på tidsdiagrammet: steg, luckor eller drift i signalen visar stopp eller instabilt flöde.
- Håll händelsehastigheten jämn och inom instrumentets rekommenderade område.

## Uppföljning av känslighet
Registrera detektorspänningar och kulintensiteter över tid (Levey-Jennings-diagram). Drift visar åldrande lasrar eller detektorer innan de påverkar data. Håll spänningarna fasta under en studie, eller standardisera dem mot kulornas målvärden.

## När du ska vara orolig
- Stigande CV för kulorna eller bredare toppar
- Målspänningar som stiger vecka efter vecka
- Ovanliga händelser i tidsdiagrammet
- Förskjutningar i kontrollprover mellan dagar`
  },
  mfiInterpretation: {
    title: 'MFI: medel- mot medianfluorescensintensitet',
    summary: 'Medelvärde, median och geometriskt medelvärde, vilket du ska använda, och färgindex.',
    body: `## Medelvärde
Det aritmetiska medelvärdet av värdena. Känsligt för avvikare och skevhet: några mycket starka händelser höjer det.

## Median
Mittvärdet: hälften av händelserna är starkare, hälften svagare. Robust mot avvikare och mot negativa kompenserade värden, så det är den vanliga statistiken för fluorescens.

## Geometriskt medelvärde
Exponentialen av medelvärdet av logaritmerna. Det passar lognormala data men kan inte hantera noll eller negativa värden, som kompensation ger; resultatet beror då på hur de behandlas.

## Vilket du ska använda
- **Median** för de flesta fluorescensrapporter.
- **Medelvärde** för linjära data som DNA-innehåll, eller när medelvärdesbildning är meningsfull.
- Undvik det geometriska medelvärdet för kompenserade data nära noll.

## Förbehåll
- MFI-värden beror på spänningar, filter och instrument; jämför dem bara inom en uppställning, eller räkna om till MESF- eller ABC-enheter med kalibreringskulor.
- Redovisa MFI för den gatade populationen, aldrig för hela filen.
- Transformationer ändrar visningen, inte MFI för råvärdena.

## Färgindex
Färgindex = (median för positiva − median för negativa) / (2 × SD för negativa). Det mäter hur väl en markör skiljer sig från bakgrunden, kombinerar ljusstyrka och spridning, och är användbart för titrering och paneldesign.`
  },
  percentPositive: {
    title: 'Procent positiva och att sätta gates',
    summary: 'Att sätta positiva gates med FMO-, isotyp- och biologiska kontroller, och rapportering.',
    body: `## Vad procent positiva betyder
Andelen av en föräldrapopulation vars signal ligger över en gräns. Siffran är bara så bra som gränsen, så gränsen behöver en kontroll.

## Kontroller för gränsen
- **FMO (fluorescence minus one)**: alla färgningar utom den aktuella. Den visar spridningen från de andra färgerna in i den detektorn och är den bästa kontrollen för svaga eller kontinuerliga markörer.
- **Isotypkontroller**: en antikropp av samma klass utan målet. De visar Fc-bindning men skiljer sig från den riktiga antikroppen i ljusstyrka, så använd dem inte för att sätta gates.
- **Biologiska kontroller**: celler som är kända som negativa (eller ostimulerade prover för aktiveringsmarkörer) i samma rör, t.ex. B-celler för CD3.

Placera gaten så att 0,5–1 % eller färre av kontrollens händelser hamnar inuti.

## Fallgropar
- En gräns ritad på ögonmått på en utsmetad population
- Olika gates för prover från samma experiment
- För få händelser: 10 positiva händelser av 100 000 är en grov uppskattning
- Att bortse från spillover-spridning, som höjer den skenbara bakgrunden

## Rapportering
Redovisa procentsatsen med dess föräldragate och antalet händelser, namnge kontrollen som satte gränsen, och behåll samma gate för alla prover som jämförs.`
  }
};
