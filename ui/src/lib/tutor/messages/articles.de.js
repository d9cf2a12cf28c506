// Die eingebauten Artikel des Tutors (Deutsch): Titel, Zusammenfassung und
// Markdown-Text.
export default {
  whatIsFlowCytometry: {
    title: 'Was ist Durchflusszytometrie?',
    summary: 'Wie ein Durchflusszytometer einzelne Zellen über Streulicht und Fluoreszenz misst.',
    body: `## Funktionsweise
Ein Durchflusszytometer führt Zellen in einem dünnen Flüssigkeitsstrom (hydrodynamische Fokussierung) einzeln an einem oder mehreren Lasern vorbei. Detektoren erfassen das Streulicht und die Fluoreszenz jeder Zelle; jede Zelle wird zu einem **Ereignis** mit einem Wert pro Detektor (einem Parameter).

## Was gemessen wird
- **Vorwärtsstreulicht (FSC)**: Licht, das unter kleinen Winkeln gestreut wird, grob proportional zur Zellgröße.
- **Seitwärtsstreulicht (SSC)**: Licht, das bei etwa 90° gestreut wird, ein Maß für innere Komplexität und Granularität.
- **Fluoreszenz**: Licht von fluorochrommarkierten Antikörpern oder Farbstoffen, jeweils durch einen Filter in einem eigenen Detektor gemessen, z. B. FITC bei etwa 530 nm.

Jedes Signal wird als Pulshöhe (H), Pulsfläche (A) und oft Pulsbreite (W) aufgezeichnet.

## Anwendungen
- Immunphänotypisierung von Blut, Knochenmark und Gewebe
- Zellzählung, Viabilität und Apoptose
- Zellzyklus und DNA-Gehalt
- Intrazelluläre Zytokine und Signalwege
- Nachweis seltener Ereignisse, z. B. minimale Resterkrankung
- Zellsortierung (FACS) ausgewählter Populationen

Tausende Zellen pro Sekunde werden gemessen, daher lassen sich auch kleine Populationen statistisch sicher zählen.`
  },
  scatterParameters: {
    title: 'Vorwärts- und Seitwärtsstreulicht erklärt',
    summary: 'Was FSC und SSC aussagen, wo Blutzellen liegen, und FSC-A, FSC-H und FSC-W.',
    body: `## FSC und SSC
- **FSC** (Vorwärtsstreulicht) wächst mit der Zellgröße und wird entlang der Laserachse gemessen.
- **SSC** (Seitwärtsstreulicht) wächst mit Granularität und innerer Struktur und wird bei etwa 90° gemessen.

## Blutzellen im FSC/SSC-Plot
| Population | FSC | SSC |
|---|---|---|
| Lymphozyten | niedrig–mittel | niedrig |
| Monozyten | mittel–hoch | mittel |
| Granulozyten (Neutrophile) | mittel–hoch | hoch |
| Erythrozyten, Thrombozyten, Debris | niedrig | niedrig |

Debris und tote Zellen liegen unten links bei niedrigem FSC; ein Streulicht-Gate, das sie ausschließt, ist meist das erste Gate nach einem Zeit-Gate.

## FSC-A, FSC-H und FSC-W
Jeder Puls wird dreifach gemessen:
- **Fläche (A)**: das integrierte Signal, proportional zur gesamten Lichtmenge.
- **Höhe (H)**: das Maximum des Pulses.
- **Breite (W)**: die Zeit, die das Teilchen im Laserstrahl verbringt.

Eine einzelne Zelle liefert A und H im gleichen Verhältnis. Zwei aneinanderhaftende Zellen (eine Dublette) ergeben etwa die doppelte Fläche ohne doppelte Höhe und eine größere Breite. FSC-A gegen FSC-H trennt daher Singuletts von Dubletten.

SSC wird oft logarithmisch oder logicle dargestellt, um Granulozyten und Lymphozyten zu trennen.`
  },
  fluorescencePrinciples: {
    title: 'Fluoreszenz in der Durchflusszytometrie',
    summary: 'Anregung, Emission, spektrale Überlappung und die gängigen Fluorochrome.',
    body: `## Anregung und Emission
Ein Fluorochrom absorbiert Licht einer Wellenlänge (Anregung) und emittiert Licht größerer Wellenlänge (Emission); der Unterschied heißt Stokes-Verschiebung. Jeder Laser regt die Farbstoffe an, die nahe seiner Linie absorbieren, und Filter leiten die Emission jedes Farbstoffs in seinen Detektor.

## Spektrale Überlappung
Emissionsspektren sind breit, daher leuchtet ein Farbstoff auch in benachbarte Detektoren. Dieser **Spillover** wird durch Kompensation korrigiert.

## Gängige Fluorochrome
| Fluorochrom | Laser (nm) | Emissionsmaximum (nm) | Helligkeit |
|---|---|---|---|
| BV421 | 405 | 421 | sehr hell |
| FITC | 488 | 519 | mittel |
| PE | 488/561 | 578 | sehr hell |
| PerCP-Cy5.5 | 488 | 695 | mittel |
| PE-Cy7 | 488/561 | 785 | hell |
| APC | 640 | 660 | hell |
| APC-Cy7 | 640 | 785 | mittel |

## Helligkeit
Die Helligkeit hängt von Farbstoff, Gerät und Antikörper ab. Kombinieren Sie helle Farbstoffe (PE, BV421, APC) mit schwach exprimierten Markern und schwächere (FITC, PerCP) mit stark exprimierten. Tandemfarbstoffe (PE-Cy7, APC-Cy7) können durch Licht und Fixierung zerfallen; schützen Sie sie und verwenden Sie frische Kompensationskontrollen.`
  },
  gatingBasics: {
    title: 'Was ist Gating?',
    summary: 'Wozu Gates dienen, die Gate-Typen, eine Beispielhierarchie und gute Praxis.',
    body: `## Wozu Gating?
Ein Gate wählt die Ereignisse in einem Bereich eines Plots aus, damit Statistiken eine Population beschreiben und nicht die ganze Probe. Gates werden verkettet: Jedes Gate wirkt auf die Ereignisse seines Eltern-Gates.

## Gate-Typen
- **Rechteck**: ein Kasten über zwei Parameter.
- **Polygon**: eine freie Form, die einer unregelmäßigen Population folgt.
- **Ellipse**: ein runder Bereich für kompakte Cluster.
- **Quadrant**: vier Bereiche um einen Punkt, z. B. CD4 gegen CD8.
- **Bereich**: ein Intervall auf einem Parameter im Histogramm.

## Eine Beispielhierarchie
1. Alle Ereignisse → Zeit (stabiler Fluss)
2. FSC-A gegen SSC-A → Zellen (ohne Debris)
3. FSC-A gegen FSC-H → Singuletts
4. Viabilitätsfarbstoff negativ → lebende Zellen
5. CD45+ → Leukozyten, dann CD3+ → T-Zellen
6. CD4 gegen CD8 → T-Zell-Subpopulationen

## Gute Praxis
- Grenzen mit Kontrollen setzen (FMO, ungefärbt), nicht nur nach Augenmaß.
- Dieselbe Vorlage auf alle Proben eines Experiments anwenden.
- Gates in jeder Datei prüfen: Streulicht und Intensität können sich zwischen Proben verschieben.
- Mit Back-Gating prüfen, ob eine Population auf ihren Vorfahren dort liegt, wo sie erwartet wird.
- Die Hierarchie zusammen mit Zahlen und Prozentwerten berichten.`
  },
  doubletDiscrimination: {
    title: 'Dublettenausschluss (Singulett-Gating)',
    summary: 'Wie FSC-A gegen FSC-H einzelne Zellen von Dubletten trennt.',
    body: `## FSC-A gegen FSC-H
Passieren zwei Zellen den Laser gemeinsam, entsteht ein einziges Ereignis. Seine **Fläche** (FSC-A) ist etwa doppelt so groß wie die einer einzelnen Zelle, seine **Höhe** (FSC-H) aber nicht, weil das Maximum nicht verdoppelt wird. Einzelne Zellen liegen auf einer Diagonale, auf der Fläche und Höhe proportional sind; Dubletten liegen darunter, mit mehr Fläche für ihre Höhe.

## Das Singulett-Gate setzen
1. FSC-A (x) gegen FSC-H (y) auf dem Zellen-Gate darstellen.
2. Ein Polygon oder Rechteck eng um das diagonale Band legen.
3. Die Ereignisse unterhalb des Bandes auslassen.
4. Optional mit SSC-A gegen SSC-H wiederholen oder FSC-H gegen FSC-W nutzen, wo Dubletten breiter sind.

In einer gut vorbereiteten Probe sind typischerweise 85–95 % der Zellen Singuletts.

## Warum es funktioniert
Die Pulshöhe misst das Lichtmaximum, die Pulsfläche das gesamte Licht über die Zeit. Zwei Zellen hintereinander verlängern den Puls (größere Breite und Fläche), ohne sein Maximum stark zu erhöhen.

## Was ohne Dublettenausschluss passiert
Dubletten können wie Zellen aussehen, die zwei Marker zugleich tragen: Eine CD4+-Zelle, die an einer CD8+-Zelle haftet, erscheint doppelt positiv. Im Zellzyklus verfälschen sie den DNA-Gehalt, weil eine G1-Dublette wie eine G2/M-Zelle aussieht.`
  },
  viabilityGating: {
    title: 'Viabilitäts-Gating',
    summary: 'Tote Zellen mit membranundurchlässigen und aminreaktiven Farbstoffen ausschließen.',
    body: `## Warum tote Zellen ausschließen
Tote Zellen binden Antikörper unspezifisch und haben hohe Autofluoreszenz; das erzeugt falsch positive Ereignisse. Ihr Ausschluss verbessert jeden nachfolgenden Prozentwert.

## Farbstoffe
- **Membranundurchlässige DNA-Farbstoffe** wie Propidiumiodid (PI), 7-AAD oder DAPI dringen nur in Zellen mit beschädigter Membran ein. Sie müssen während der Messung im Puffer bleiben und vertragen keine Fixierung.
- **Aminreaktive (fixierbare) Farbstoffe** markieren Proteine: Lebende Zellen färben sich nur schwach an der Oberfläche, tote Zellen hell im ganzen Inneren. Die Färbung übersteht Fixierung und Permeabilisierung und eignet sich daher für intrazelluläre Färbungen.

Wählen Sie einen Farbstoff in einem Detektor, den Ihr Panel frei lässt, und titrieren Sie ihn.

## Das Gate setzen
1. Vom Singulett-Gate ausgehen.
2. Den Viabilitätsfarbstoff gegen einen Streulichtparameter oder CD45 darstellen.
3. Die farbstoffnegative (oder schwache) Population als lebende Zellen gaten.
4. Bei schlechter Trennung eine hitzeabgetötete Probe oder eine Mischung lebender und toter Zellen als Kontrolle verwenden.

## Erwartete Ergebnisse
Frisches peripheres Blut hat meist mehr als 95 % lebende Leukozyten. Kryokonservierte oder kultivierte Zellen und Gewebeaufschlüsse zeigen oft 70–90 %; niedrigere Werte deuten auf ein Problem bei der Handhabung hin.`
  },
  gatingHierarchy: {
    title: 'Bewährte Praxis für Gating-Hierarchien',
    summary: 'Die übliche Gate-Reihenfolge, Eltern-Gates, Back-Gating und Berichte.',
    body: `## Die übliche Reihenfolge
1. **Zeit**: Ereignisse aus einem stabilen Abschnitt der Messung behalten.
2. **Streulicht**: FSC gegen SSC, um Debris zu entfernen.
3. **Singuletts**: FSC-A gegen FSC-H, um Dubletten zu entfernen.
4. **Viabilität**: nur lebende Zellen.
5. **Linie**: CD45+ Leukozyten, dann CD3+, CD19+ oder andere Linienmarker.
6. **Subpopulationen**: z. B. CD4 und CD8, dann Gedächtnis- oder Aktivierungsmarker.

## Eltern-Gates
Jedes Gate wird auf den Ereignissen seines Eltern-Gates gezeichnet; sein Prozentwert ist daher der Anteil am Eltern-Gate. Zeichnen Sie jedes Gate auf dem Plot seines Eltern-Gates; ein Gate auf allen Ereignissen schließt Debris und Dubletten ein.

## Back-Gating
Zeigen Sie die Ereignisse einer Endpopulation auf den Plots ihrer Vorfahren. Sie sollten innerhalb der früheren Gates liegen und nicht an deren Rand; werden sie abgeschnitten, erweitern Sie das frühere Gate.

## Berichte
- Gates eindeutig benennen und die Namen über alle Proben beibehalten.
- Zahlen, % des Eltern-Gates und % der Gesamtzahl angeben.
- Die Kontrollen nennen, die jede Grenze festlegen (FMO, Isotyp, biologisch).
- Genug Ereignisse im letzten Gate für die berichtete Statistik haben; für einen stabilen Prozentwert mindestens einige Hundert.
- Die Gating-Vorlage mit den Daten exportieren.`
  },
  whatIsCompensation: {
    title: 'Was ist Kompensation?',
    summary: 'Spillover, Spillover- und Kompensationsmatrix und die wichtigsten Regeln.',
    body: `## Spillover
Ein Fluorochrom strahlt nicht nur in seinen eigenen Detektor. FITC wird zum Beispiel auch im PE-Detektor gesehen. Ohne Korrektur erscheint eine FITC-helle Zelle PE-positiv.

## Spillover messen
Einzelfärbekontrollen, eine pro Fluorochrom (Zellen oder Capture-Beads), werden mit denselben Spannungen wie die Proben gemessen. Für jede Kontrolle wird das Signal in jedem anderen Detektor durch das Signal im Primärdetektor geteilt; das ergibt den Spillover-Anteil.

## Die Matrizen
- Die **Spillover-Matrix** enthält diese Anteile: Zeile = Fluorochrom, Spalte = Detektor, 1 auf der Diagonale.
- Die **Kompensationsmatrix** ist ihre Inverse. Multipliziert man die Detektorwerte jedes Ereignisses damit, erhält man die kompensierten Werte, eine Schätzung des Eigensignals jedes Farbstoffs.

Kompensation ist eine lineare Korrektur und kann bei negativen Populationen negative Werte um null erzeugen: Das ist erwartet und der Grund für logicle- oder arcsinh-Skalen.

## Wichtige Regeln
1. Jede Kontrolle muss mindestens so hell sein wie die Probe, die sie kompensiert.
2. Bei Tandemfarbstoffen dieselbe Charge verwenden: PE-Cy7-Chargen unterscheiden sich.
3. Positive und negative Population einer Kontrolle müssen dieselbe Autofluoreszenz haben.
4. Kontrollen mit denselben Spannungen und Einstellungen wie die Proben messen.
5. Nach jeder Spannungsänderung neu berechnen.`
  },
  compensationArtifacts: {
    title: 'Kompensationsartefakte',
    summary: 'Unter- und Überkompensation erkennen, Spreizung und häufige Fehler.',
    body: `## Unterkompensation
Es wird zu wenig Spillover abgezogen. Einzelpositive Zellen neigen sich diagonal in den Nachbarkanal, und eine eigentlich negative Population erscheint schwach positiv. Beispiel: FITC-helle Zellen sehen PE-positiv aus.

## Überkompensation
Es wird zu viel abgezogen. Positive Zellen werden unter die negative Population gedrückt; es entsteht eine Neigung nach unten oder ein „durchhängender“ Cluster mit vielen Werten unter null.

## Prüfen
- Für die Einzelfärbekontrollen jedes Detektorpaar darstellen: Der Median der positiven Population im Sekundärdetektor sollte dem der negativen entsprechen.
- Mediane vergleichen, nicht den sichtbaren Rand der Wolke: Spreizung verbreitert die Wolke auch bei richtiger Kompensation.
- FMO-Kontrollen mit dem vollständigen Panel verwenden.

## Spreizung
Kompensation korrigiert den Median, kann aber das Photonenrauschen des abgezogenen Signals nicht entfernen. Zellen, die in einem Farbstoff hell sind, zeigen deshalb im empfangenden Detektor **Spillover-Spreizung**: eine breitere negative Population, die schwache Marker verdeckt. Das ist eine Eigenschaft des Panels, kein Fehler der Matrix.

## Häufige Fehler
- Kontrollen, die schwächer sind als die Proben
- Zerfallene Tandemfarbstoffe oder eine andere Charge
- Beads und Zellen mit unterschiedlichen Spektren für einen Farbstoff
- Eine Matrix auf einer Datei mit anderen Spannungen oder Kanälen`
  },
  transformsOverview: {
    title: 'Datentransformationen: linear, log, logicle',
    summary: 'Wie die Skala das Bild verändert und wann welche passt.',
    body: `Eine Transformation ändert nur die Darstellung auf einer Achse; die Messwerte bleiben gleich.

## Linear
Gleiche Abstände bedeuten gleiche Differenzen. Geeignet für Streulicht (FSC, SSC) und DNA-Gehalt, wo der G2/M-Gipfel beim doppelten G1-Wert liegt.

## Log
Gleiche Abstände bedeuten gleiche Verhältnisse; Populationen über mehrere Dekaden erscheinen nebeneinander. Log kann null und negative Werte, die durch Kompensation entstehen, nicht darstellen und drückt niedrige Werte an die Achse.

## Logicle (biexponentiell)
Linear um null, logarithmisch bei großen Werten. Negative kompensierte Werte werden um null dargestellt, statt sich an der Achse zu stauen; negative Populationen wirken kompakt und symmetrisch. Die übliche Wahl für kompensierte Fluoreszenz.

## Arcsinh
Der Areasinus hyperbolicus, asinh(x / Kofaktor): linear um null, weiter außen logarithmisch, ähnlich wie logicle, aber mit einem Parameter. Weit verbreitet für Massenzytometrie (Kofaktor 5) und Fluoreszenz (Kofaktoren um 150).

## Wann welche Skala
| Daten | Skala |
|---|---|
| FSC, SSC | linear |
| DNA-Gehalt | linear |
| Unkompensierte helle Marker | log |
| Kompensierte Fluoreszenz | logicle oder arcsinh |
| Massenzytometrie | arcsinh |`
  },
  commonMarkers: {
    title: 'Gängige Oberflächenmarker',
    summary: 'Marker von T-, B-, NK- und myeloischen Zellen sowie universelle Marker.',
    body: `## T-Zellen
| Marker | Vorkommen |
|---|---|
| CD3 | alle T-Zellen (TCR-Komplex) |
| CD4 | T-Helferzellen (auch Monozyten, schwach) |
| CD8 | zytotoxische T-Zellen (auch einige NK-Zellen) |
| CD45RA / CCR7 | naive und Gedächtnis-Subpopulationen |
| CD25 / CD127 | regulatorische T-Zellen sind CD25 hoch, CD127 niedrig |

## B-Zellen
| Marker | Vorkommen |
|---|---|
| CD19 | B-Zellen ab frühen Stadien |
| CD20 | reife B-Zellen |
| CD27 | Gedächtnis-B-Zellen |
| IgD | naive B-Zellen |

## NK-Zellen
| Marker | Vorkommen |
|---|---|
| CD56 | NK-Zellen (helle und schwache Subpopulation) |
| CD16 | zytotoxische CD56-schwache NK-Zellen, auch Neutrophile und einige Monozyten |
| CD3 | fehlt: NK-Zellen sind CD3− CD56+ |

## Myeloische Zellen
| Marker | Vorkommen |
|---|---|
| CD14 | klassische Monozyten |
| CD11b | Monozyten, Granulozyten |
| CD66b | Granulozyten |
| HLA-DR | Monozyten, B-Zellen, dendritische Zellen |
| CD11c / CD123 | myeloische / plasmazytoide dendritische Zellen |

## Universell
| Marker | Zweck |
|---|---|
| CD45 | alle Leukozyten; schwach auf Blasten |
| Viabilitätsfarbstoff | Ausschluss toter Zellen |`
  },
  tCellPanel: {
    title: 'Panel zur T-Zell-Immunphänotypisierung',
    summary: 'Vier- und Achtfarben-T-Zell-Panels, Gating und Erwartungswerte im Blut Erwachsener.',
    body: `## Ein Vierfarben-Panel
| Marker | Fluorochrom |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Ein Achtfarben-Panel
| Marker | Fluorochrom |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Viabilität | fixierbarer Farbstoff (z. B. BV510) |

## Gating-Strategie
1. Zeit, Streulicht, Singuletts, lebende Zellen
2. CD45+ Lymphozyten (CD45 hell, SSC niedrig)
3. CD3+ T-Zellen
4. CD4 gegen CD8
5. CD45RA gegen CCR7: naiv (CD45RA+ CCR7+), zentrales Gedächtnis (CD45RA− CCR7+), Effektor-Gedächtnis (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → CD25 hoch CD127 niedrig: regulatorische T-Zellen

## Erwartete Werte im Blut gesunder Erwachsener
- T-Zellen: etwa 60–80 % der Lymphozyten
- CD4+: etwa 30–60 % der Lymphozyten
- CD8+: etwa 15–40 % der Lymphozyten
- CD4/CD8-Verhältnis: etwa 1–3,5
- Regulatorische T-Zellen: etwa 3–10 % der CD4+-T-Zellen

Die Bereiche hängen vom Alter ab und unterscheiden sich zwischen Laboren; vergleichen Sie mit Ihren eigenen Referenzwerten.`
  },
  panelDesign: {
    title: 'Tipps zum Design von Antikörper-Panels',
    summary: 'Helligkeit und Expression abstimmen, Überlappung vermeiden, Kontrollen und Titration.',
    body: `## Helligkeit und Expression
Kombinieren Sie die hellsten Fluorochrome (PE, BV421, APC) mit Markern, die schwach sind oder vom negativen Bereich getrennt werden müssen, etwa CD25 oder Chemokinrezeptoren. Starke Marker wie CD3, CD4 oder CD45 kommen mit schwächeren Farbstoffen (FITC, PerCP) gut aus.

## Überlappung koexprimierter Marker
Marker auf denselben Zellen sollten auf Fluorochromen liegen, die wenig ineinander streuen. Ist Überlappung unvermeidlich, legen Sie Marker verschiedener Zelltypen (z. B. CD4 und CD8) oder sich ausschließender Subpopulationen in überlappende Detektoren.

## Spreizung
Helle Signale spreizen in die Detektoren, in die sie streuen, und verringern dort die Auflösung. Legen Sie keinen schwachen Marker in einen Detektor, der starken Spillover von einem hellen erhält; eine Spillover-Spreizungsmatrix zeigt, wo das passiert.

## Kontrollen
- **Einzelfärbekontrollen** für jedes Fluorochrom, für die Kompensation.
- **FMO-Kontrollen** (Fluoreszenz minus eins), um Gates für schwache oder verschmierte Marker zu setzen.
- **Isotypkontrollen** nur zur Prüfung der Fc-Bindung, nicht zum Setzen von Gates.
- **Ungefärbte Zellen** für die Autofluoreszenz.
- Ein Viabilitätsfarbstoff in jedem Panel.

## Titration
Titrieren Sie jeden Antikörper auf den Zellen, die Sie färben. Die beste Konzentration gibt die größte Trennung (Staining Index) zwischen positiv und negativ und liegt meist unter der vom Hersteller empfohlenen Menge.`
  },
  instrumentQc: {
    title: 'Geräte-QC und Kalibrierung',
    summary: 'Beads, Laserjustierung, Fluidik, Empfindlichkeitsverlauf und Warnzeichen.',
    body: `## Kalibrierbeads
Messen Sie täglich vor den Proben QC-Beads. Hart gefärbte Beads mit mehreren Intensitäten prüfen, ob jeder Detektor das erwartete Signal sieht; die QC-Software des Geräts hält die Spannungen fest, die für die Zielwerte nötig sind. Regenbogenbeads mit mehreren Gipfeln prüfen Linearität und Auflösung über den Messbereich.

## Laserjustierung
Ein gut justierter Laser ergibt schmale Bead-Gipfel mit niedrigem CV. Ein steigender CV (etwa über 3 % bei hellen Beads) oder sinkende Intensität deuten auf Dejustierung oder einen alternden Laser hin.

## Fluidik
- Hüllstromstand und Filter prüfen; Luftblasen vermeiden.
- Nach klebrigen Proben mit Bleiche und Wasser reinigen.
- Den Zeitplot ansehen: Stufen, Lücken oder Drift im Signal zeigen Verstopfungen oder instabilen Fluss.
- Die Ereignisrate gleichmäßig und im empfohlenen Bereich des Geräts halten.

## Empfindlichkeitsverlauf
Detektorspannungen und Bead-Intensitäten über die Zeit aufzeichnen (Levey-Jennings-Diagramme). Drift zeigt alternde Laser oder Detektoren, bevor die Daten leiden. Spannungen innerhalb einer Studie konstant halten oder auf Bead-Zielwerte standardisieren.

## Warnzeichen
- Steigende Bead-CVs oder breiter werdende Gipfel
- Zielspannungen, die Woche für Woche steigen
- Auffälligkeiten im Zeitplot
- Verschiebungen bei Kontrollproben zwischen Messtagen`
  },
  mfiInterpretation: {
    title: 'MFI: mittlere und mediane Fluoreszenzintensität',
    summary: 'Mittelwert, Median und geometrisches Mittel, ihre Wahl und der Staining Index.',
    body: `## Mittelwert
Das arithmetische Mittel der Werte. Empfindlich für Ausreißer und Schiefe: Wenige sehr helle Ereignisse heben es an.

## Median
Der mittlere Wert: Die Hälfte der Ereignisse ist heller, die Hälfte dunkler. Robust gegen Ausreißer und negative kompensierte Werte, daher die übliche Statistik für Fluoreszenz.

## Geometrisches Mittel
Die Exponentialfunktion des Mittels der Logarithmen. Passend für lognormale Daten, aber nicht für null oder negative Werte, wie sie durch Kompensation entstehen; das Ergebnis hängt dann davon ab, wie diese behandelt werden.

## Welche Statistik
- **Median** für die meisten Fluoreszenzberichte.
- **Mittelwert** für lineare Daten wie den DNA-Gehalt oder wenn Mitteln sinnvoll ist.
- Kein geometrisches Mittel für kompensierte Daten um null.

## Vorsicht
- MFI-Werte hängen von Spannungen, Filtern und Geräten ab; vergleichen Sie sie nur innerhalb eines Aufbaus oder rechnen Sie mit Kalibrierbeads in MESF- oder ABC-Einheiten um.
- Berichten Sie die MFI der gegateten Population, nie die der ganzen Datei.
- Transformationen ändern die Darstellung, nicht die MFI der Rohwerte.

## Staining Index
Staining Index = (Median positiv − Median negativ) / (2 × SD negativ). Er misst, wie gut sich ein Marker vom Hintergrund abhebt, vereint Helligkeit und Spreizung und hilft bei Titration und Panel-Design.`
  },
  percentPositive: {
    title: 'Prozent positiv und Gate-Setzung',
    summary: 'Positive Gates mit FMO-, Isotyp- und biologischen Kontrollen setzen und berichten.',
    body: `## Was Prozent positiv bedeutet
Der Anteil einer Eltern-Population, deren Signal über einer Grenze liegt. Die Zahl ist nur so gut wie die Grenze, daher braucht die Grenze eine Kontrolle.

## Kontrollen für die Grenze
- **FMO (Fluoreszenz minus eins)**: alle Färbungen außer der betrachteten. Sie zeigt die Spreizung der anderen Farbstoffe in diesen Detektor und ist die beste Kontrolle für schwache oder kontinuierliche Marker.
- **Isotypkontrollen**: ein Antikörper derselben Klasse ohne Zielstruktur. Sie zeigen Fc-Bindung, unterscheiden sich aber in der Helligkeit vom echten Antikörper; setzen Sie damit keine Gates.
- **Biologische Kontrollen**: Zellen im selben Röhrchen, die bekanntermaßen negativ sind (oder unstimulierte Proben für Aktivierungsmarker), z. B. B-Zellen für CD3.

Setzen Sie das Gate so, dass höchstens 0,5–1 % der Kontrollereignisse darin liegen.

## Häufige Fehler
- Eine nach Augenmaß gezogene Grenze bei einer verschmierten Population
- Unterschiedliche Gates für Proben eines Experiments
- Zu wenige Ereignisse: 10 positive von 100.000 sind nur eine grobe Schätzung
- Übersehene Spillover-Spreizung, die den scheinbaren Hintergrund anhebt

## Berichte
Geben Sie den Prozentwert mit seinem Eltern-Gate und der Ereigniszahl an, nennen Sie die Kontrolle, die die Grenze gesetzt hat, und verwenden Sie für alle verglichenen Proben dasselbe Gate.`
  }
};
