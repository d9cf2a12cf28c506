// The Tutor's built-in articles (Danish): title, summary and a Markdown body
// for each.
export default {
  whatIsFlowCytometry: {
    title: 'Hvad er flowcytometri?',
    summary: 'Hvordan et flowcytometer måler enkelte celler med lysspredning og fluorescens.',
    body: `## Sådan virker det
Et flowcytometer fører cellerne i en tynd væskestrøm (hydrodynamisk fokusering) forbi en eller flere lasere, én celle ad gangen. Detektorer registrerer det lys, hver celle spreder, og den fluorescens, den udsender; hver celle bliver ét **event** med én værdi pr. detektor (en parameter).

## Hvad der måles
- **Forward scatter (FSC)**: lys spredt i små vinkler, nogenlunde proportionalt med cellens størrelse.
- **Side scatter (SSC)**: lys spredt i ca. 90°, som afspejler indre kompleksitet og granularitet.
- **Fluorescens**: lys fra fluorokrommærkede antistoffer eller farvestoffer, hver aflæst gennem et filter i sin egen detektor, for eksempel FITC nær 530 nm.

Hvert signal registreres som pulshøjde (H), areal (A) og ofte bredde (W).

## Anvendelser
- Immunfænotypning af blod, knoglemarv og væv
- Celletælling, viabilitet og apoptose
- Cellecyklus og DNA-indhold
- Intracellulære cytokiner og signalering
- Påvisning af sjældne events, f.eks. minimal restsygdom
- Cellesortering (FACS) af udvalgte populationer

Tusindvis af celler måles pr. sekund, så selv små populationer kan tælles med statistisk sikkerhed.`
  },
  scatterParameters: {
    title: 'Forward og side scatter forklaret',
    summary: 'Hvad FSC og SSC fortæller, hvor blodceller ligger, og FSC-A mod FSC-H mod FSC-W.',
    body: `## FSC og SSC
- **FSC** (forward scatter) vokser med cellens størrelse og aflæses langs laserens akse.
- **SSC** (side scatter) vokser med granularitet og indre struktur og aflæses i ca. 90°.

## Blodceller på FSC mod SSC
| Population | FSC | SSC |
|---|---|---|
| Lymfocytter | lav–middel | lav |
| Monocytter | middel–høj | middel |
| Granulocytter (neutrofile) | middel–høj | høj |
| Røde blodlegemer, blodplader, debris | lav | lav |

Debris og døde celler ligger i nederste venstre hjørne ved lav FSC; en scatter-gate, der udelukker dem, er som regel den første gate efter en tids-gate.

## FSC-A mod FSC-H mod FSC-W
Hver puls måles på tre måder:
- **Areal (A)**: det integrerede signal, proportionalt med det samlede lys.
- **Højde (H)**: pulsens top.
- **Bredde (W)**: hvor lang tid partiklen er om at passere laseren.

En enkelt celle giver A og H i forhold til hinanden. To celler, der hænger sammen (en doublet), giver omtrent dobbelt areal uden dobbelt højde og en større bredde. FSC-A mod FSC-H adskiller derfor singlets fra doublets.

SSC vises ofte på log- eller logicle-skala for at sprede granulocytter og lymfocytter.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescens i flowcytometri',
    summary: 'Excitation, emission, spektralt overlap og de almindelige fluorokromer.',
    body: `## Excitation og emission
Et fluorokrom absorberer lys af én bølgelængde (excitation) og udsender lys af en længere bølgelængde (emission); forskellen er Stokes-forskydningen. Hver laser exciterer de farvestoffer, der absorberer nær dens linje, og filtre lader hvert farvestofs emission passere til dets egen detektor.

## Spektralt overlap
Emissionsspektre er brede, så et farvestof lyser også ind i nabodetektorer. Denne **spillover** korrigeres med kompensation.

## Almindelige fluorokromer
| Fluorokrom | Laser (nm) | Emissionstop (nm) | Lysstyrke |
|---|---|---|---|
| BV421 | 405 | 421 | meget kraftig |
| FITC | 488 | 519 | moderat |
| PE | 488/561 | 578 | meget kraftig |
| PerCP-Cy5.5 | 488 | 695 | moderat |
| PE-Cy7 | 488/561 | 785 | kraftig |
| APC | 640 | 660 | kraftig |
| APC-Cy7 | 640 | 785 | moderat |

## Lysstyrke
Lysstyrken afhænger af farvestoffet, instrumentet og antistoffet. Par kraftige farvestoffer (PE, BV421, APC) med svagt udtrykte markører og svagere farvestoffer (FITC, PerCP) med stærkt udtrykte. Tandemfarvestoffer (PE-Cy7, APC-Cy7) kan nedbrydes af lys og fiksering, så beskyt dem, og brug friske kompensationskontroller.`
  },
  gatingBasics: {
    title: 'Hvad er gating?',
    summary: 'Hvorfor gates tegnes, gatetyperne, et eksempel på et hierarki og god praksis.',
    body: `## Hvorfor gate?
En gate udvælger de events, der ligger inden for et område i et plot, så statistikken beskriver én population i stedet for hele prøven. Gates kædes sammen: hver gate anvendes på sin forælders events.

## Gatetyper
- **Rektangel**: en boks på to parametre.
- **Polygon**: en fri form, der følger en uregelmæssig population.
- **Ellipse**: et afrundet område til kompakte klynger.
- **Kvadrant**: fire områder om et punkt, f.eks. CD4 mod CD8.
- **Interval**: et interval på én parameter i et histogram.

## Et eksempel på et hierarki
1. Alle events → Tid (stabilt flow)
2. FSC-A mod SSC-A → Celler (ingen debris)
3. FSC-A mod FSC-H → Singlets
4. Viabilitetsfarve negativ → Levende celler
5. CD45+ → Leukocytter, derefter CD3+ → T-celler
6. CD4 mod CD8 → T-celle-subsets

## God praksis
- Sæt grænser med kontroller (FMO, ufarvet), ikke kun efter øjemål.
- Anvend den samme skabelon på alle prøver i et eksperiment.
- Kontrollér gates i hver fil: scatter og intensitet kan forskydes mellem prøver.
- Backgate for at bekræfte, at en population ligger, hvor den forventes, hos sine forfædre.
- Rapportér hierarkiet sammen med antal og procenter.`
  },
  doubletDiscrimination: {
    title: 'Doublet-diskrimination (singlet-gating)',
    summary: 'Hvordan FSC-A mod FSC-H adskiller enkelte celler fra doublets.',
    body: `## FSC-A mod FSC-H
Når to celler passerer laseren sammen, danner de ét event. Dets **areal** (FSC-A) er omtrent dobbelt så stort som en enkelt celles, men dets **højde** (FSC-H) er ikke, fordi topsignalet ikke fordobles. Enkelte celler ligger på en diagonal, hvor areal og højde er proportionale; doublets ligger under den med mere areal for deres højde.

## Sådan sættes singlet-gaten
1. Plot FSC-A (x) mod FSC-H (y) på celle-gaten.
2. Tegn en polygon eller et rektangel tæt om det diagonale bånd.
3. Udelad de events, der ligger under båndet.
4. Gentag eventuelt med SSC-A mod SSC-H, eller brug FSC-H mod FSC-W, hvor doublets har større bredde.

Typisk er 85–95 % af cellerne singlets i en velpræpareret prøve.

## Hvorfor det virker
Pulshøjden måler toplyset, pulsarealet det samlede lys over tid. To celler efter hinanden forlænger pulsen (større bredde og areal) uden at hæve toppen meget.

## Prisen for at springe det over
Doublets kan ligne celler, der udtrykker to markører på én gang: en CD4+-celle, der hænger fast på en CD8+-celle, ser dobbeltpositiv ud. De forvrænger også DNA-indholdet i cellecyklusanalyse, hvor en G1-doublet ligner en G2/M-celle.`
  },
  viabilityGating: {
    title: 'Viabilitets-gating',
    summary: 'Udelukkelse af døde celler med membranimpermeable og aminreaktive farvestoffer.',
    body: `## Hvorfor udelukke døde celler
Døde celler binder antistoffer uspecifikt og har høj autofluorescens, hvilket giver falsk positive events. At fjerne dem forbedrer alle efterfølgende procenter.

## Farvestoffer
- **Membranimpermeable DNA-farvestoffer** som propidiumiodid (PI), 7-AAD eller DAPI trænger kun ind i celler med beskadiget membran. De skal blive i bufferen under opsamlingen og kan ikke kombineres med fiksering.
- **Aminreaktive (fikserbare) farvestoffer** mærker proteiner: levende celler farves svagt på overfladen, døde celler kraftigt hele vejen igennem. Farvningen tåler fiksering og permeabilisering, så den egner sig til intracellulær farvning.

Vælg et farvestof i en detektor, som panelet lader være fri, og titrér det.

## Sådan sættes gaten
1. Start fra singlet-gaten.
2. Plot viabilitetsfarven mod en scatter-parameter eller CD45.
3. Gate den farvenegative (eller svage) population som levende celler.
4. Brug en varmedræbt prøve eller en blanding af levende og døde celler som kontrol, hvis populationerne ikke er godt adskilt.

## Forventede resultater
Frisk perifert blod har som regel mere end 95 % viable leukocytter. Kryopræserverede eller dyrkede celler og vævsopløsninger viser ofte 70–90 %; lavere værdier tyder på et problem i håndteringen.`
  },
  gatingHierarchy: {
    title: 'God praksis for gating-hierarkiet',
    summary: 'Standardrækkefølgen for gates, forælder-gating, backgating og rapportering.',
    body: `## Standardrækkefølgen
1. **Tid**: behold events fra et stabilt stykke af opsamlingen.
2. **Scatter**: FSC mod SSC for at fjerne debris.
3. **Singlets**: FSC-A mod FSC-H for at fjerne doublets.
4. **Viabilitet**: kun levende celler.
5. **Linje**: CD45+ leukocytter, derefter CD3+, CD19+ eller andre linjemarkører.
6. **Subsets**: f.eks. CD4 og CD8, derefter hukommelses- eller aktiveringsmarkører.

## Forælder-gating
Hver gate tegnes på sin forælders events, så dens procent er andelen af forælderen. Tegn hver gate i plottet for dens egen forælder; en gate placeret på alle events medtager debris og doublets.

## Backgating
Vis en endelig populations events i plottene for dens forfædre. De skal ligge inden for de tidligere gates og ikke ved en kant; hvis de skæres af, så udvid den tidligere gate.

## Rapportering
- Navngiv gates tydeligt, og brug de samme navne i alle prøver.
- Rapportér antal, % af forælder og % af total.
- Angiv de kontroller, der satte hver grænse (FMO, isotype, biologisk).
- Hav nok events i den endelige gate til den statistik, du rapporterer; mindst nogle hundrede for en stabil procent.
- Eksportér gating-skabelonen sammen med dataene.`
  },
  whatIsCompensation: {
    title: 'Hvad er kompensation?',
    summary: 'Spillover, spillover- og kompensationsmatricerne og de regler, der betyder noget.',
    body: `## Spillover
Et fluorokrom udsender lys i flere detektorer end sin egen. FITC ses for eksempel også i PE-detektoren. Uden korrektion ser en FITC-kraftig celle PE-positiv ud.

## Måling af spillover
Single-stain-kontroller, én pr. fluorokrom (celler eller capture-beads), køres med de samme spændinger som prøverne. For hver kontrol divideres signalet i hver anden detektor med signalet i dens primære detektor, hvilket giver spillover-fraktionen.

## Matricerne
- **Spillover-matricen** indeholder disse fraktioner: række = fluorokrom, kolonne = detektor, 1 på diagonalen.
- **Kompensationsmatricen** er dens inverse. Når hvert events detektorværdier ganges med den, fås de kompenserede værdier, et estimat af hvert farvestofs eget signal.

Kompensation er en lineær korrektion, så den kan give negative værdier omkring nul for negative populationer: det er forventet og grunden til, at logicle- eller arcsinh-skalaer bruges.

## Afgørende regler
1. Hver kontrol skal være mindst lige så kraftig som den prøve, den kompenserer.
2. Brug samme fluorokrom-lot til tandemfarvestoffer: PE-Cy7-lots er forskellige.
3. Positive og negative populationer i en kontrol skal have samme autofluorescens.
4. Opsaml kontroller med samme spændinger og indstillinger som prøverne.
5. Beregn igen, når spændingerne ændres.`
  },
  compensationArtifacts: {
    title: 'Kompensationsartefakter',
    summary: 'Genkendelse af under- og overkompensation, spredning og almindelige faldgruber.',
    body: `## Underkompensation
Der trækkes for lidt spillover fra. Enkeltpositive celler hælder diagonalt ind i nabokanalen, og en population, der burde være negativ, ser svagt positiv ud. Eksempel: FITC-kraftige celler ser PE-positive ud.

## Overkompensation
Der trækkes for meget fra. Positive celler skubbes ned under den negative population og danner en nedadgående hældning eller en »hængende« klynge med mange værdier under nul.

## Sådan kontrollerer du
- Plot hvert detektorpar for single-stain-kontrollerne: medianen af den positive population i den sekundære detektor skal være lig med den negative populations.
- Sammenlign medianer, ikke skyens synlige kant: spredning gør skyen bredere, selv når kompensationen er korrekt.
- Brug FMO-kontroller på hele panelet.

## Spredning
Kompensation korrigerer medianen, men kan ikke fjerne fotonstøjen i det fratrukne signal. Celler, der er kraftige i ét farvestof, viser derfor **spillover spreading** i den modtagende detektor: en bredere negativ population, der skjuler svage markører. Det er en egenskab ved panelet, ikke en fejl i matricen.

## Faldgruber
- Kontroller, der er svagere end prøverne
- Tandemfarvestoffer, der er nedbrudt eller fra et andet lot
- Beads og celler med forskellige spektre for et farvestof
- En matrix anvendt på en fil med andre spændinger eller kanaler`
  },
  transformsOverview: {
    title: 'Datatransformationer: lineær, log, logicle',
    summary: 'Hvordan visningsskalaen ændrer det, du ser, og hvornår du skal bruge hvilken.',
    body: `En transformation ændrer kun, hvordan værdierne vises på en akse; de målte værdier forbliver de samme.

## Lineær
Lige store afstande betyder lige store forskelle. Egnet til scatter (FSC, SSC) og til DNA-indhold, hvor G2/M-toppen ligger ved det dobbelte af G1-toppen.

## Log
Lige store afstande betyder lige store forhold, så populationer, der spænder over flere dekader, vises side om side. Log kan ikke vise nul eller negative værdier, som kompensation skaber, og den presser lave værdier op mod aksen.

## Logicle (bieksponentiel)
Lineær nær nul og logaritmisk for store værdier. Negative kompenserede værdier vises omkring nul i stedet for at hobe sig op på aksen, så negative populationer ser kompakte og symmetriske ud. Det er det sædvanlige valg til kompenseret fluorescens.

## Arcsinh
Den inverse hyperbolske sinus, asinh(x / kofaktor): lineær nær nul, logaritmisk længere ude, ligesom logicle, men med én parameter. Bruges meget til massecytometri (kofaktor 5) og fluorescens (kofaktorer omkring 150).

## Hvornår du skal bruge hvilken
| Data | Skala |
|---|---|
| FSC, SSC | lineær |
| DNA-indhold | lineær |
| Ukompenserede kraftige markører | log |
| Kompenseret fluorescens | logicle eller arcsinh |
| Massecytometri | arcsinh |`
  },
  commonMarkers: {
    title: 'Almindelige overflademarkører',
    summary: 'Markører for T-, B-, NK- og myeloide celler samt de universelle.',
    body: `## T-celler
| Markør | Findes på |
|---|---|
| CD3 | alle T-celler (TCR-komplekset) |
| CD4 | T-hjælperceller (også monocytter, svagt) |
| CD8 | cytotoksiske T-celler (også nogle NK-celler) |
| CD45RA / CCR7 | naive mod hukommelses-subsets |
| CD25 / CD127 | regulatoriske T-celler er CD25 high, CD127 low |

## B-celler
| Markør | Findes på |
|---|---|
| CD19 | B-celler fra tidlige stadier |
| CD20 | modne B-celler |
| CD27 | hukommelses-B-celler |
| IgD | naive B-celler |

## NK-celler
| Markør | Findes på |
|---|---|
| CD56 | NK-celler (kraftige og svage subsets) |
| CD16 | cytotoksiske CD56-dim NK-celler, også neutrofile og nogle monocytter |
| CD3 | fraværende: NK-celler er CD3− CD56+ |

## Myeloide celler
| Markør | Findes på |
|---|---|
| CD14 | klassiske monocytter |
| CD11b | monocytter, granulocytter |
| CD66b | granulocytter |
| HLA-DR | monocytter, B-celler, dendritiske celler |
| CD11c / CD123 | myeloide / plasmacytoide dendritiske celler |

## Universelle
| Markør | Anvendelse |
|---|---|
| CD45 | alle leukocytter; svag på blaster |
| Viabilitetsfarve | udelukkelse af døde celler |`
  },
  tCellPanel: {
    title: 'Panel til immunfænotypning af T-celler',
    summary: 'T-celle-paneler med fire og otte farver, gating og forventede værdier i voksenblod.',
    body: `## Et 4-farvepanel
| Markør | Fluorokrom |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Et 8-farvepanel
| Markør | Fluorokrom |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viabilitet | fikserbart farvestof (f.eks. BV510) |

## Gating-strategi
1. Tid, scatter, singlets, levende celler
2. CD45+ lymfocytter (CD45 kraftig, SSC lav)
3. CD3+ T-celler
4. CD4 mod CD8
5. CD45RA mod CCR7: naive (CD45RA+ CCR7+), central memory (CD45RA− CCR7+), effector memory (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → CD25 high CD127 low regulatoriske T-celler

## Forventede resultater i blod fra raske voksne
- T-celler: ca. 60–80 % af lymfocytterne
- CD4+: ca. 30–60 % af lymfocytterne
- CD8+: ca. 15–40 % af lymfocytterne
- CD4/CD8-ratio: ca. 1–3,5
- Regulatoriske T-celler: ca. 3–10 % af CD4+ T-cellerne

Intervallerne varierer med alder og mellem laboratorier; sammenlign med dine egne referenceværdier.`
  },
  panelDesign: {
    title: 'Tips til design af antistofpaneler',
    summary: 'At matche lysstyrke med ekspression, undgå overlap, kontroller og titrering.',
    body: `## Lysstyrke mod ekspression
Par de kraftigste fluorokromer (PE, BV421, APC) med markører, der er svage eller skal adskilles fra negative, som CD25 eller kemokinreceptorer. Stærke markører som CD3, CD4 eller CD45 klarer sig fint med svagere farvestoffer (FITC, PerCP).

## Overlap mellem ko-udtrykte markører
Markører, der findes på de samme celler, bør ligge på fluorokromer med lidt spillover ind i hinanden. Hvor overlap ikke kan undgås, så læg markører på forskellige celletyper (f.eks. CD4 og CD8) eller på gensidigt udelukkende subsets i overlappende detektorer.

## Spredning
Kraftige signaler spredes ind i de detektorer, de spiller over i, og mindsker opløsningen der. Undgå at lægge en svag markør i en detektor, der modtager meget spillover fra en kraftig; en spillover spreading-matrix viser, hvor det sker.

## Kontroller
- **Single-stain-kontroller** for hvert fluorokrom, til kompensation.
- **FMO-kontroller** (fluorescence minus one) til at sætte gates for svage eller udtværede markører.
- **Isotypekontroller** kun til at kontrollere Fc-binding, ikke til at sætte gates.
- **Ufarvede celler** til autofluorescens.
- Et viabilitetsfarvestof i hvert panel.

## Titrering
Titrér hvert antistof på de celler, du vil farve. Den bedste koncentration giver den største adskillelse (farveindeks) mellem positive og negative, som regel under den mængde, leverandøren foreslår.`
  },
  instrumentQc: {
    title: 'Instrument-QC og kalibrering',
    summary: 'Beads, laserjustering, fluidik, opfølgning på følsomhed og advarselstegn.',
    body: `## Kalibreringsbeads
Kør QC-beads dagligt før prøverne. Hard-dyed beads med flere intensiteter kontrollerer, at hver detektor ser det forventede signal; instrumentets QC-software registrerer de spændinger, der kræves for at nå målværdierne. Rainbow-beads med flere toppe tester linearitet og opløsning over hele området.

## Laserjustering
En veljusteret laser giver smalle bead-toppe med lav CV. En stigende CV (for eksempel over ca. 3 % på kraftige beads) eller et fald i intensitet tyder på fejljustering eller en laser, der er ved at svigte.

## Fluidik
- Kontrollér sheath-niveauet og filtrene; undgå bobler.
- Rengør med klor og vand efter klæbrige prøver.
- Se på tidsplottet: trin, huller eller drift i signalet viser tilstopning eller ustabilt flow.
- Hold eventraten jævn og inden for instrumentets anbefalede område.

## Opfølgning på følsomhed
Registrér detektorspændinger og bead-intensiteter over tid (Levey-Jennings-diagrammer). Drift viser aldrende lasere eller detektorer, før de påvirker dataene. Hold spændingerne faste gennem et studie, eller standardisér dem mod bead-målværdier.

## Hvornår du skal være bekymret
- Stigende CV for beads eller bredere toppe
- Målspændinger, der stiger uge efter uge
- Usædvanlige events i tidsplottet
- Forskydninger i kontrolprøver mellem dage`
  },
  mfiInterpretation: {
    title: 'MFI: middel- mod medianfluorescensintensitet',
    summary: 'Middelværdi, median og geometrisk middelværdi, hvilken du skal bruge, og farveindekset.',
    body: `## Middelværdi
Det aritmetiske gennemsnit af værdierne. Følsomt over for outliers og skævhed: nogle få meget kraftige events hæver det.

## Median
Den midterste værdi: halvdelen af events er kraftigere, halvdelen svagere. Robust over for outliers og negative kompenserede værdier, så det er den sædvanlige statistik for fluorescens.

## Geometrisk middelværdi
Eksponentialfunktionen af gennemsnittet af logaritmerne. Den passer til lognormale data, men kan ikke håndtere nul eller negative værdier, som kompensation giver; resultatet afhænger da af, hvordan de behandles.

## Hvilken du skal bruge
- **Median** til de fleste fluorescensrapporter.
- **Middelværdi** til lineære data som DNA-indhold, eller når et gennemsnit giver mening.
- Undgå den geometriske middelværdi for kompenserede data nær nul.

## Forbehold
- MFI-værdier afhænger af spændinger, filtre og instrumenter; sammenlign dem kun inden for én opsætning, eller omregn til MESF- eller ABC-enheder med kalibreringsbeads.
- Rapportér MFI for den gatede population, aldrig for hele filen.
- Transformationer ændrer visningen, ikke MFI for råværdierne.

## Farveindeks
Farveindeks = (median af positive − median af negative) / (2 × SD af negative). Det måler, hvor godt en markør adskiller sig fra baggrunden, kombinerer lysstyrke og spredning og er nyttigt til titrering og paneldesign.`
  },
  percentPositive: {
    title: 'Procent positive og placering af gates',
    summary: 'At sætte positive gates med FMO-, isotype- og biologiske kontroller, og rapportering.',
    body: `## Hvad procent positive betyder
Andelen af en forælderpopulation, hvis signal ligger over en grænse. Tallet er kun så godt som grænsen, så grænsen kræver en kontrol.

## Kontroller til grænsen
- **FMO (fluorescence minus one)**: alle farvninger undtagen den pågældende. Den viser spredningen fra de andre farvestoffer ind i den detektor og er den bedste kontrol for svage eller kontinuerlige markører.
- **Isotypekontroller**: et antistof af samme klasse uden målet. De viser Fc-binding, men adskiller sig fra det rigtige antistof i lysstyrke, så brug dem ikke til at sætte gates.
- **Biologiske kontroller**: celler, der vides at være negative (eller ustimulerede prøver for aktiveringsmarkører), i samme rør, f.eks. B-celler for CD3.

Placér gaten, så 0,5–1 % eller færre af kontrollens events falder inden for.

## Faldgruber
- En grænse tegnet efter øjemål på en udtværet population
- Forskellige gates for prøver fra ét eksperiment
- For få events: 10 positive events ud af 100.000 er et groft estimat
- At se bort fra spillover spreading, som hæver den tilsyneladende baggrund

## Rapportering
Rapportér procenten med dens forælder-gate og antallet af events, navngiv den kontrol, der satte grænsen, og behold samme gate for alle prøver, der sammenlignes.`
  }
};
