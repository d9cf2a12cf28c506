// De ingebouwde artikelen van de Tutor (Nederlands): titel, samenvatting en een
// Markdown-tekst voor elk.
export default {
  whatIsFlowCytometry: {
    title: 'Wat is flowcytometrie?',
    summary: 'Hoe een flowcytometer afzonderlijke cellen meet met lichtverstrooiing en fluorescentie.',
    body: `## Hoe het werkt
Een flowcytometer voert cellen in een dunne vloeistofstroom (hydrodynamische focussering) één voor één langs een of meer lasers. Detectoren registreren het licht dat elke cel verstrooit en de fluorescentie die ze uitzendt; elke cel wordt één **event** met één waarde per detector (een parameter).

## Wat wordt gemeten
- **Forward scatter (FSC)**: licht dat onder kleine hoeken wordt verstrooid, ruwweg evenredig met de celgrootte.
- **Side scatter (SSC)**: licht dat onder ongeveer 90° wordt verstrooid, een maat voor interne complexiteit en granulariteit.
- **Fluorescentie**: licht van met fluorochromen gelabelde antilichamen of van kleurstoffen, elk via een filter in een eigen detector gelezen, bijvoorbeeld FITC rond 530 nm.

Elk signaal wordt vastgelegd als pulshoogte (H), oppervlakte (A) en vaak breedte (W).

## Toepassingen
- Immunofenotypering van bloed, beenmerg en weefsels
- Celtelling, viabiliteit en apoptose
- Celcyclus en DNA-gehalte
- Intracellulaire cytokines en signalering
- Detectie van zeldzame events, bijv. minimale restziekte
- Celsortering (FACS) van gekozen populaties

Er worden duizenden cellen per seconde gemeten, dus ook kleine populaties kunnen met statistische betrouwbaarheid worden geteld.`
  },
  scatterParameters: {
    title: 'Forward en side scatter uitgelegd',
    summary: 'Wat FSC en SSC u vertellen, waar bloedcellen liggen, en FSC-A vs FSC-H vs FSC-W.',
    body: `## FSC en SSC
- **FSC** (forward scatter) neemt toe met de celgrootte en wordt langs de laseras gemeten.
- **SSC** (side scatter) neemt toe met granulariteit en interne structuur en wordt onder ongeveer 90° gemeten.

## Bloedcellen in FSC vs SSC
| Populatie | FSC | SSC |
|---|---|---|
| Lymfocyten | laag–middel | laag |
| Monocyten | middel–hoog | middel |
| Granulocyten (neutrofielen) | middel–hoog | hoog |
| Erytrocyten, trombocyten, debris | laag | laag |

Debris en dode cellen liggen linksonder bij lage FSC; een scattergate die ze uitsluit is meestal de eerste gate na een tijdgate.

## FSC-A vs FSC-H vs FSC-W
Elke puls wordt op drie manieren gemeten:
- **Oppervlakte (A)**: het geïntegreerde signaal, evenredig met de totale hoeveelheid licht.
- **Hoogte (H)**: de top van de puls.
- **Breedte (W)**: hoe lang het deeltje erover doet om de laser te passeren.

Een enkele cel geeft A en H in verhouding. Twee aan elkaar geplakte cellen (een doublet) geven een ongeveer verdubbelde oppervlakte zonder verdubbelde hoogte, en een grotere breedte. FSC-A tegen FSC-H plotten scheidt daarom singlets van doublets.

SSC wordt vaak op een log- of logicleschaal getoond om granulocyten en lymfocyten uit elkaar te trekken.`
  },
  fluorescencePrinciples: {
    title: 'Fluorescentie in flowcytometrie',
    summary: 'Excitatie, emissie, spectrale overlap en de gangbare fluorochromen.',
    body: `## Excitatie en emissie
Een fluorochroom absorbeert licht van één golflengte (excitatie) en zendt licht van een langere golflengte uit (emissie); het verschil is de Stokes-verschuiving. Elke laser exciteert de kleurstoffen die rond zijn golflengte absorberen, en filters leiden de emissie van elke kleurstof naar een eigen detector.

## Spectrale overlap
Emissiespectra zijn breed, dus een kleurstof schijnt ook in naburige detectoren. Deze **spillover** wordt gecorrigeerd door compensatie.

## Gangbare fluorochromen
| Fluorochroom | Laser (nm) | Emissiepiek (nm) | Helderheid |
|---|---|---|---|
| BV421 | 405 | 421 | zeer helder |
| FITC | 488 | 519 | matig |
| PE | 488/561 | 578 | zeer helder |
| PerCP-Cy5.5 | 488 | 695 | matig |
| PE-Cy7 | 488/561 | 785 | helder |
| APC | 640 | 660 | helder |
| APC-Cy7 | 640 | 785 | matig |

## Helderheid
Helderheid hangt af van de kleurstof, het instrument en het antilichaam. Combineer heldere kleurstoffen (PE, BV421, APC) met zwak tot expressie komende markers en zwakkere kleurstoffen (FITC, PerCP) met sterk tot expressie komende markers. Tandemkleurstoffen (PE-Cy7, APC-Cy7) kunnen door licht en fixatie afbreken; bescherm ze en gebruik verse compensatiecontroles.`
  },
  gatingBasics: {
    title: 'Wat is gating?',
    summary: 'Waarom gates worden getekend, de gatetypes, een voorbeeldhiërarchie en goede praktijk.',
    body: `## Waarom gaten?
Een gate selecteert de events binnen een gebied van een plot, zodat statistieken één populatie beschrijven in plaats van het hele sample. Gates worden aaneengeschakeld: elke gate wordt toegepast op de events van zijn ouder.

## Gatetypes
- **Rechthoek**: een kader op twee parameters.
- **Polygoon**: een vrije vorm die een onregelmatige populatie volgt.
- **Ellips**: een afgerond gebied voor compacte clusters.
- **Kwadrant**: vier gebieden rond een punt, bijv. CD4 vs CD8.
- **Bereik**: een interval op één parameter in een histogram.

## Een voorbeeldhiërarchie
1. Alle events → Tijd (stabiele flow)
2. FSC-A vs SSC-A → Cellen (geen debris)
3. FSC-A vs FSC-H → Singlets
4. Viabiliteitskleurstof negatief → Levende cellen
5. CD45+ → Leukocyten, dan CD3+ → T-cellen
6. CD4 vs CD8 → T-celsubsets

## Goede praktijk
- Leg grenzen vast met controles (FMO, ongekleurd), niet alleen op het oog.
- Pas hetzelfde sjabloon toe op elk sample van een experiment.
- Controleer de gates in elk bestand: scatter en intensiteit kunnen tussen samples verschuiven.
- Gebruik backgating om te bevestigen dat een populatie op de verwachte plek in haar voorouders ligt.
- Rapporteer de hiërarchie samen met aantallen en percentages.`
  },
  doubletDiscrimination: {
    title: 'Doubletdiscriminatie (singletgating)',
    summary: 'Hoe FSC-A vs FSC-H afzonderlijke cellen van doublets scheidt.',
    body: `## FSC-A vs FSC-H
Als twee cellen samen de laser passeren, vormen ze één event. De **oppervlakte** (FSC-A) is ongeveer twee keer die van een enkele cel, maar de **hoogte** (FSC-H) niet, omdat de piek van het signaal niet verdubbelt. Enkele cellen liggen op een diagonaal waar oppervlakte en hoogte evenredig zijn; doublets liggen eronder, met meer oppervlakte voor hun hoogte.

## De singletgate instellen
1. Plot FSC-A (x) tegen FSC-H (y), binnen de cellengate.
2. Teken een polygoon of rechthoek strak rond de diagonale band.
3. Laat de events onder de band buiten de gate.
4. Herhaal eventueel met SSC-A vs SSC-H, of gebruik FSC-H vs FSC-W, waar doublets een grotere breedte hebben.

In een goed bereid sample is doorgaans 85–95% van de cellen singlet.

## Waarom het werkt
De pulshoogte meet het piekvermogen van het licht, de pulsoppervlakte het totale licht in de tijd. Twee cellen achter elkaar verlengen de puls (meer breedte en oppervlakte) zonder de piek veel te verhogen.

## De prijs van overslaan
Doublets kunnen eruitzien als cellen die twee markers tegelijk dragen: een CD4+-cel die aan een CD8+-cel plakt, lijkt dubbelpositief. Ze vervormen ook het DNA-gehalte in celcyclusanalyse, waar een G1-doublet een G2/M-cel nabootst.`
  },
  viabilityGating: {
    title: 'Viabiliteitsgating',
    summary: 'Dode cellen uitsluiten met membraan-impermeabele en aminereactieve kleurstoffen.',
    body: `## Waarom dode cellen uitsluiten
Dode cellen binden antilichamen aspecifiek en hebben een hoge autofluorescentie, wat fout-positieve events oplevert. Ze verwijderen verbetert elk percentage verderop in de analyse.

## Kleurstoffen
- **Membraan-impermeabele DNA-kleurstoffen** zoals propidiumjodide (PI), 7-AAD of DAPI dringen alleen cellen met een beschadigde membraan binnen. Ze moeten tijdens de acquisitie in de buffer blijven en zijn niet verenigbaar met fixatie.
- **Aminereactieve (fixeerbare) kleurstoffen** labelen eiwitten: levende cellen kleuren zwak aan het oppervlak, dode cellen helder door en door. De kleuring overleeft fixatie en permeabilisatie, en is dus geschikt voor intracellulaire kleuring.

Kies een kleurstof in een detector die uw panel vrijlaat, en titreer hem.

## De gate instellen
1. Begin bij de singletgate.
2. Plot de viabiliteitskleurstof tegen een scatterparameter of CD45.
3. Gate de kleurstofnegatieve (of zwakke) populatie als levende cellen.
4. Gebruik een door hitte gedood sample of een mengsel van levende en dode cellen als controle als de populaties niet goed gescheiden zijn.

## Verwachte resultaten
Vers perifeer bloed heeft meestal meer dan 95% levende leukocyten. Ingevroren of gekweekte cellen en weefseldigesten tonen vaak 70–90%; lagere waarden wijzen op een probleem bij de verwerking.`
  },
  gatingHierarchy: {
    title: 'Goede praktijk voor gatinghiërarchieën',
    summary: 'De standaardvolgorde van gates, gaten op de ouder, backgating en rapportage.',
    body: `## De standaardvolgorde
1. **Tijd**: events uit een stabiel deel van de acquisitie behouden.
2. **Scatter**: FSC vs SSC om debris te verwijderen.
3. **Singlets**: FSC-A vs FSC-H om doublets te verwijderen.
4. **Viabiliteit**: alleen levende cellen.
5. **Lineage**: CD45+-leukocyten, dan CD3+, CD19+ of andere lineagemarkers.
6. **Subsets**: bijv. CD4 en CD8, dan geheugen- of activatiemarkers.

## Gaten op de ouder
Elke gate wordt getekend op de events van zijn ouder, dus het percentage is het aandeel van de ouder. Teken elke gate in de plot van zijn eigen ouder; een gate op alle events bevat debris en doublets.

## Backgating
Toon de events van een eindpopulatie in de plots van haar voorouders. Ze moeten binnen de eerdere gates liggen en niet tegen een rand; worden ze afgesneden, verruim dan de eerdere gate.

## Rapportage
- Geef gates duidelijke namen en gebruik dezelfde namen in alle samples.
- Rapporteer aantallen, % van ouder en % van totaal.
- Vermeld de controles die elke grens bepaalden (FMO, isotype, biologisch).
- Zorg voor genoeg events in de laatste gate voor de statistiek die u rapporteert; minstens een paar honderd voor een stabiel percentage.
- Exporteer het gatingsjabloon samen met de data.`
  },
  whatIsCompensation: {
    title: 'Wat is compensatie?',
    summary: 'Spillover, de spillover- en compensatiematrix, en de regels die ertoe doen.',
    body: `## Spillover
Een fluorochroom zendt uit in meer dan alleen zijn eigen detector. FITC is bijvoorbeeld ook in de PE-detector te zien. Zonder correctie lijkt een FITC-heldere cel PE-positief.

## Spillover meten
Enkelgekleurde controles, één per fluorochroom (cellen of capture beads), worden gemeten met dezelfde voltages als de samples. Voor elke controle wordt het signaal in elke andere detector gedeeld door het signaal in de primaire detector; dat geeft de spilloverfractie.

## De matrices
- De **spillovermatrix** bevat deze fracties: rij = fluorochroom, kolom = detector, 1 op de diagonaal.
- De **compensatiematrix** is de inverse ervan. De detectorwaarden van elk event ermee vermenigvuldigen geeft de gecompenseerde waarden, een schatting van het eigen signaal van elke kleurstof.

Compensatie is een lineaire correctie en kan dus negatieve waarden rond nul opleveren voor negatieve populaties: dat is te verwachten, en daarom worden logicle- of arcsinh-schalen gebruikt.

## Cruciale regels
1. Elke controle moet minstens zo helder zijn als het sample dat ze compenseert.
2. Gebruik voor tandemkleurstoffen dezelfde lot: PE-Cy7-lots verschillen.
3. De positieve en negatieve populatie in een controle moeten dezelfde autofluorescentie hebben.
4. Meet de controles met dezelfde voltages en instellingen als de samples.
5. Bereken opnieuw als de voltages veranderen.`
  },
  compensationArtifacts: {
    title: 'Compensatieartefacten',
    summary: 'Onder- en overcompensatie herkennen, spreiding en veelgemaakte fouten.',
    body: `## Ondercompensatie
Er wordt te weinig spillover afgetrokken. Enkelpositieve cellen hellen diagonaal naar het naburige kanaal, en een populatie die negatief zou moeten zijn, lijkt zwak positief. Voorbeeld: FITC-heldere cellen lijken PE-positief.

## Overcompensatie
Er wordt te veel afgetrokken. Positieve cellen worden onder de negatieve populatie gedrukt en vormen een neerwaartse helling of een "doorzakkend" cluster met veel waarden onder nul.

## Hoe te controleren
- Plot elk detectorpaar voor de enkelgekleurde controles: de mediaan van de positieve populatie in de secundaire detector moet gelijk zijn aan die van de negatieve populatie.
- Vergelijk medianen, niet de zichtbare rand van de wolk: spreiding maakt de wolk breder, ook als de compensatie klopt.
- Gebruik FMO-controles op het volledige panel.

## Spreiding
Compensatie corrigeert de mediaan, maar kan de fotonruis van het afgetrokken signaal niet wegnemen. Heldere cellen in één kleurstof vertonen daarom **spillover spreading** in de ontvangende detector: een bredere negatieve populatie die zwakke markers verbergt. Dat is een eigenschap van het panel, geen fout in de matrix.

## Valkuilen
- Controles die zwakker zijn dan de samples
- Afgebroken tandemkleurstoffen of een andere lot
- Beads en cellen met verschillende spectra voor een kleurstof
- Een matrix toegepast op een bestand met andere voltages of kanalen`
  },
  transformsOverview: {
    title: 'Datatransformaties: lineair, log, logicle',
    summary: 'Hoe de weergaveschaal verandert wat u ziet, en wanneer u welke gebruikt.',
    body: `Een transformatie verandert alleen hoe waarden op een as worden weergegeven; de gemeten waarden blijven gelijk.

## Lineair
Gelijke afstanden betekenen gelijke verschillen. Geschikt voor scatter (FSC, SSC) en voor DNA-gehalte, waar de G2/M-piek op het dubbele van de G1-piek ligt.

## Log
Gelijke afstanden betekenen gelijke verhoudingen, dus populaties die meerdere decaden beslaan staan naast elkaar. Log kan geen nul of negatieve waarden tonen, die compensatie wel oplevert, en drukt lage waarden tegen de as.

## Logicle (biexponentieel)
Lineair rond nul en logaritmisch voor grote waarden. Negatieve gecompenseerde waarden worden rond nul getoond in plaats van tegen de as opgestapeld, dus negatieve populaties zien er compact en symmetrisch uit. Het is de gebruikelijke keuze voor gecompenseerde fluorescentie.

## Arcsinh
De inverse sinus hyperbolicus, asinh(x / cofactor): lineair rond nul, verder weg logaritmisch, zoals logicle maar met één parameter. Veel gebruikt voor massacytometrie (cofactor 5) en fluorescentie (cofactoren rond 150).

## Wanneer welke
| Data | Schaal |
|---|---|
| FSC, SSC | lineair |
| DNA-gehalte | lineair |
| Ongecompenseerde heldere markers | log |
| Gecompenseerde fluorescentie | logicle of arcsinh |
| Massacytometrie | arcsinh |`
  },
  commonMarkers: {
    title: 'Veelgebruikte oppervlaktemarkers',
    summary: 'Markers van T-, B-, NK- en myeloïde cellen en de universele markers.',
    body: `## T-cellen
| Marker | Aanwezig op |
|---|---|
| CD3 | alle T-cellen (TCR-complex) |
| CD4 | T-helpercellen (ook monocyten, zwak) |
| CD8 | cytotoxische T-cellen (ook sommige NK-cellen) |
| CD45RA / CCR7 | naïeve vs geheugensubsets |
| CD25 / CD127 | regulatoire T-cellen zijn CD25 hoog, CD127 laag |

## B-cellen
| Marker | Aanwezig op |
|---|---|
| CD19 | B-cellen vanaf vroege stadia |
| CD20 | rijpe B-cellen |
| CD27 | geheugen-B-cellen |
| IgD | naïeve B-cellen |

## NK-cellen
| Marker | Aanwezig op |
|---|---|
| CD56 | NK-cellen (bright- en dim-subsets) |
| CD16 | cytotoxische CD56-dim-NK-cellen, ook neutrofielen en sommige monocyten |
| CD3 | afwezig: NK-cellen zijn CD3− CD56+ |

## Myeloïde cellen
| Marker | Aanwezig op |
|---|---|
| CD14 | klassieke monocyten |
| CD11b | monocyten, granulocyten |
| CD66b | granulocyten |
| HLA-DR | monocyten, B-cellen, dendritische cellen |
| CD11c / CD123 | myeloïde / plasmacytoïde dendritische cellen |

## Universeel
| Marker | Gebruik |
|---|---|
| CD45 | alle leukocyten; zwak op blasten |
| Viabiliteitskleurstof | uitsluiting van dode cellen |`
  },
  tCellPanel: {
    title: 'Panel voor T-celimmunofenotypering',
    summary: 'T-celpanels met vier en acht kleuren, gating en verwachte waarden in volwassen bloed.',
    body: `## Een panel met 4 kleuren
| Marker | Fluorochroom |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Een panel met 8 kleuren
| Marker | Fluorochroom |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viabiliteit | fixeerbare kleurstof (bijv. BV510) |

## Gatingstrategie
1. Tijd, scatter, singlets, levende cellen
2. CD45+-lymfocyten (CD45 helder, SSC laag)
3. CD3+-T-cellen
4. CD4 vs CD8
5. CD45RA vs CCR7: naïef (CD45RA+ CCR7+), central memory (CD45RA− CCR7+), effector memory (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → regulatoire T-cellen CD25 hoog CD127 laag

## Verwachte resultaten in bloed van gezonde volwassenen
- T-cellen: ongeveer 60–80% van de lymfocyten
- CD4+: ongeveer 30–60% van de lymfocyten
- CD8+: ongeveer 15–40% van de lymfocyten
- CD4/CD8-ratio: ongeveer 1–3,5
- Regulatoire T-cellen: ongeveer 3–10% van de CD4+-T-cellen

Bereiken variëren met de leeftijd en tussen laboratoria; vergelijk met uw eigen referentiewaarden.`
  },
  panelDesign: {
    title: 'Tips voor het ontwerpen van antilichaampanels',
    summary: 'Helderheid afstemmen op expressie, overlap vermijden, controles en titratie.',
    body: `## Helderheid tegenover expressie
Combineer de helderste fluorochromen (PE, BV421, APC) met markers die zwak zijn of van negatief moeten worden onderscheiden, zoals CD25 of chemokinereceptoren. Sterke markers zoals CD3, CD4 of CD45 doen het goed met zwakkere kleurstoffen (FITC, PerCP).

## Overlap van samen tot expressie komende markers
Markers op dezelfde cellen horen op fluorochromen met weinig onderlinge spillover. Waar overlap onvermijdelijk is, zet u in overlappende detectoren markers van verschillende celtypen (bijv. CD4 en CD8) of van elkaar uitsluitende subsets.

## Spreiding
Heldere signalen spreiden in de detectoren waarin ze spillover geven, wat daar de resolutie verlaagt. Zet geen zwakke marker in een detector die veel spillover van een heldere ontvangt; een spillover-spreadingmatrix laat zien waar dat gebeurt.

## Controles
- **Enkelgekleurde controles** voor elk fluorochroom, voor de compensatie.
- **FMO-controles** (fluorescence minus one) om gates te zetten voor zwakke of uitgesmeerde markers.
- **Isotypecontroles** alleen om Fc-binding te controleren, niet om gates te zetten.
- **Ongekleurde cellen** voor de autofluorescentie.
- Een viabiliteitskleurstof in elk panel.

## Titratie
Titreer elk antilichaam op de cellen die u gaat kleuren. De beste concentratie geeft de grootste scheiding (stain index) tussen positief en negatief, meestal onder de door de leverancier geadviseerde hoeveelheid.`
  },
  instrumentQc: {
    title: 'Instrument-QC en kalibratie',
    summary: 'Beads, laseruitlijning, fluïdica, gevoeligheid bijhouden en waarschuwingssignalen.',
    body: `## Kalibratiebeads
Meet dagelijks QC-beads voor de samples. Hard-dyed beads met meerdere intensiteiten controleren of elke detector het verwachte signaal ziet; de QC-software van het instrument legt de voltages vast die nodig zijn om de doelwaarden te halen. Rainbowbeads met meerdere pieken testen lineariteit en resolutie over het hele bereik.

## Laseruitlijning
Een goed uitgelijnde laser geeft smalle beadpieken met een lage CV. Een stijgende CV (bijvoorbeeld boven ongeveer 3% op heldere beads) of een daling in intensiteit wijst op een verkeerde uitlijning of een falende laser.

## Fluïdica
- Controleer het sheathniveau en de filters; vermijd luchtbellen.
- Reinig met bleekwater en water na kleverige samples.
- Bekijk de tijdplot: sprongen, gaten of drift in het signaal wijzen op verstoppingen of een instabiele flow.
- Houd de eventsnelheid stabiel en binnen het door het instrument aanbevolen bereik.

## Gevoeligheid bijhouden
Registreer detectorvoltages en beadintensiteiten in de tijd (Levey-Jennings-grafieken). Drift toont verouderende lasers of detectoren voordat ze de data beïnvloeden. Houd voltages vast gedurende een studie, of standaardiseer ze op beaddoelwaarden.

## Wanneer opletten
- Stijgende CV's van beads of bredere pieken
- Doelvoltages die week na week oplopen
- Ongebruikelijke events in de tijdplot
- Verschuivingen in controlesamples tussen dagen`
  },
  mfiInterpretation: {
    title: 'MFI: gemiddelde vs mediane fluorescentie-intensiteit',
    summary: 'Gemiddelde, mediaan en geometrisch gemiddelde, welke u gebruikt, en de stain index.',
    body: `## Gemiddelde
Het rekenkundig gemiddelde van de waarden. Gevoelig voor uitschieters en scheefheid: een paar zeer heldere events trekken het omhoog.

## Mediaan
De middelste waarde: de helft van de events is helderder, de helft zwakker. Robuust tegen uitschieters en tegen negatieve gecompenseerde waarden, en daarom de gebruikelijke statistiek voor fluorescentie.

## Geometrisch gemiddelde
De exponent van het gemiddelde van de logaritmen. Geschikt voor lognormale data, maar kan niet omgaan met nul of negatieve waarden, die compensatie oplevert; de uitkomst hangt dan af van hoe die worden behandeld.

## Welke gebruiken
- **Mediaan** voor de meeste fluorescentierapportages.
- **Gemiddelde** voor lineaire data zoals DNA-gehalte, of als middelen zinvol is.
- Vermijd het geometrisch gemiddelde voor gecompenseerde data rond nul.

## Aandachtspunten
- MFI-waarden hangen af van voltages, filters en instrumenten; vergelijk ze alleen binnen één opstelling, of reken ze met kalibratiebeads om naar MESF- of ABC-eenheden.
- Rapporteer de MFI van de gegate populatie, nooit van het hele bestand.
- Transformaties veranderen de weergave, niet de MFI van de ruwe waarden.

## Stain index
Stain index = (mediaan positief − mediaan negatief) / (2 × SD negatief). Hij meet hoe goed een marker zich van de achtergrond onderscheidt, door helderheid en spreiding te combineren, en is nuttig bij titratie en panelontwerp.`
  },
  percentPositive: {
    title: 'Percentage positief en gates instellen',
    summary: 'Positieve gates instellen met FMO-, isotype- en biologische controles, en rapportage.',
    body: `## Wat percentage positief betekent
Het aandeel van een ouderpopulatie waarvan het signaal boven een grens ligt. Het getal is zo goed als de grens, dus de grens heeft een controle nodig.

## Controles voor de grens
- **FMO (fluorescence minus one)**: alle kleuringen behalve de betreffende. Ze toont de spreiding van de andere kleurstoffen in die detector en is de beste controle voor zwakke of continue markers.
- **Isotypecontroles**: een antilichaam van dezelfde klasse zonder doelwit. Ze tonen Fc-binding, maar verschillen in helderheid van het echte antilichaam; gebruik ze dus niet om gates te zetten.
- **Biologische controles**: cellen waarvan bekend is dat ze negatief zijn (of ongestimuleerde samples voor activatiemarkers) in dezelfde buis, bijv. B-cellen voor CD3.

Plaats de gate zo dat 0,5–1% of minder van de controle-events erbinnen valt.

## Valkuilen
- Een grens op het oog getekend in een uitgesmeerde populatie
- Verschillende gates voor samples uit één experiment
- Te weinig events: 10 positieve events op 100.000 is een ruwe schatting
- Spillover spreading negeren, waardoor de schijnbare achtergrond stijgt

## Rapportage
Rapporteer het percentage met de oudergate en het aantal events, noem de controle die de grens bepaalde, en gebruik dezelfde gate voor alle vergeleken samples.`
  }
};
