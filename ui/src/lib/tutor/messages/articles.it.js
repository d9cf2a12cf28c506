// Gli articoli integrati del Tutor (italiano): titolo, sintesi e testo
// Markdown di ciascuno.
export default {
  whatIsFlowCytometry: {
    title: 'Che cos’è la citometria a flusso?',
    summary: 'Come un citometro a flusso misura singole cellule tramite diffusione della luce e fluorescenza.',
    body: `## Come funziona
Un citometro a flusso trasporta le cellule in un sottile flusso di liquido (focalizzazione idrodinamica) davanti a uno o più laser, una cellula alla volta. I rivelatori registrano la luce che ogni cellula diffonde e la fluorescenza che emette; ogni cellula diventa un **evento** con un valore per rivelatore (un parametro).

## Che cosa si misura
- **Forward scatter (FSC)**: luce diffusa a piccoli angoli, approssimativamente proporzionale alle dimensioni della cellula.
- **Side scatter (SSC)**: luce diffusa a circa 90°, che riflette la complessità interna e la granularità.
- **Fluorescenza**: luce di anticorpi coniugati con fluorocromi o di coloranti, ciascuno letto attraverso un filtro nel proprio rivelatore, per esempio FITC intorno a 530 nm.

Ogni segnale viene registrato come altezza dell’impulso (H), area (A) e spesso larghezza (W).

## Applicazioni
- Immunofenotipizzazione di sangue, midollo osseo e tessuti
- Conta cellulare, vitalità e apoptosi
- Ciclo cellulare e contenuto di DNA
- Citochine intracellulari e segnalazione
- Rilevazione di eventi rari, ad es. malattia minima residua
- Separazione cellulare (sorting, FACS) di popolazioni scelte

Si misurano migliaia di cellule al secondo, quindi anche le popolazioni piccole si possono contare con confidenza statistica.`
  },
  scatterParameters: {
    title: 'Forward e side scatter',
    summary: 'Che cosa dicono FSC e SSC, dove si collocano le cellule del sangue, e FSC-A vs FSC-H vs FSC-W.',
    body: `## FSC e SSC
- **FSC** (forward scatter) cresce con le dimensioni della cellula e si legge lungo l’asse del laser.
- **SSC** (side scatter) cresce con la granularità e la struttura interna e si legge a circa 90°.

## Le cellule del sangue in FSC vs SSC
| Popolazione | FSC | SSC |
|---|---|---|
| Linfociti | basso–medio | basso |
| Monociti | medio–alto | medio |
| Granulociti (neutrofili) | medio–alto | alto |
| Eritrociti, piastrine, detriti | basso | basso |

Detriti e cellule morte si trovano nell’angolo in basso a sinistra, a FSC basso; un gate di scatter che li esclude è di solito il primo gate dopo un gate sul tempo.

## FSC-A vs FSC-H vs FSC-W
Ogni impulso viene misurato in tre modi:
- **Area (A)**: il segnale integrato, proporzionale alla luce totale.
- **Altezza (H)**: il picco dell’impulso.
- **Larghezza (W)**: il tempo che la particella impiega ad attraversare il laser.

Una singola cellula dà A e H proporzionali. Due cellule attaccate (un doppietto) danno un’area circa doppia senza raddoppiare l’altezza, e una larghezza maggiore. Per questo il grafico FSC-A contro FSC-H separa i singoletti dai doppietti.

L’SSC è spesso mostrato su scala log o logicle per separare granulociti e linfociti.`
  },
  fluorescencePrinciples: {
    title: 'La fluorescenza in citometria a flusso',
    summary: 'Eccitazione, emissione, sovrapposizione spettrale e fluorocromi comuni.',
    body: `## Eccitazione ed emissione
Un fluorocromo assorbe luce di una lunghezza d’onda (eccitazione) ed emette luce di lunghezza d’onda maggiore (emissione); la differenza è lo spostamento di Stokes. Ogni laser eccita i coloranti che assorbono vicino alla sua riga, e i filtri indirizzano l’emissione di ciascun colorante al proprio rivelatore.

## Sovrapposizione spettrale
Gli spettri di emissione sono ampi, quindi un colorante si vede anche nei rivelatori vicini. Questo **spillover** si corregge con la compensazione.

## Fluorocromi comuni
| Fluorocromo | Laser (nm) | Picco di emissione (nm) | Luminosità |
|---|---|---|---|
| BV421 | 405 | 421 | molto brillante |
| FITC | 488 | 519 | media |
| PE | 488/561 | 578 | molto brillante |
| PerCP-Cy5.5 | 488 | 695 | media |
| PE-Cy7 | 488/561 | 785 | brillante |
| APC | 640 | 660 | brillante |
| APC-Cy7 | 640 | 785 | media |

## Luminosità
La luminosità dipende dal colorante, dallo strumento e dall’anticorpo. Abbina i coloranti brillanti (PE, BV421, APC) ai marcatori poco espressi e quelli più deboli (FITC, PerCP) ai marcatori molto espressi. I coloranti tandem (PE-Cy7, APC-Cy7) possono degradarsi con la luce e la fissazione: proteggili e usa controlli di compensazione recenti.`
  },
  gatingBasics: {
    title: 'Che cos’è il gating?',
    summary: 'Perché si disegnano i gate, i tipi di gate, una gerarchia di esempio e le buone pratiche.',
    body: `## Perché fare gating?
Un gate seleziona gli eventi dentro una regione di un grafico, così le statistiche descrivono una popolazione invece dell’intero campione. I gate si concatenano: ogni gate si applica agli eventi del suo gate parent.

## Tipi di gate
- **Rettangolo**: un riquadro su due parametri.
- **Poligono**: una forma libera che segue una popolazione irregolare.
- **Ellisse**: una regione arrotondata per gruppi compatti.
- **Quadrante**: quattro regioni attorno a un punto, ad es. CD4 vs CD8.
- **Intervallo**: un tratto di un parametro in un istogramma.

## Una gerarchia di esempio
1. Tutti gli eventi → Tempo (flusso stabile)
2. FSC-A vs SSC-A → Cellule (senza detriti)
3. FSC-A vs FSC-H → Singoletti
4. Colorante di vitalità negativo → Cellule vive
5. CD45+ → Leucociti, poi CD3+ → Linfociti T
6. CD4 vs CD8 → Sottopopolazioni T

## Buone pratiche
- Fissa i limiti con i controlli (FMO, non marcato), non solo a occhio.
- Applica lo stesso modello a tutti i campioni di un esperimento.
- Controlla i gate su ogni file: scatter e intensità possono variare tra i campioni.
- Fai backgating per confermare che una popolazione si trovi dove previsto sui suoi antenati.
- Riporta la gerarchia insieme a conteggi e percentuali.`
  },
  doubletDiscrimination: {
    title: 'Esclusione dei doppietti (gate dei singoletti)',
    summary: 'Come FSC-A vs FSC-H separa le singole cellule dai doppietti.',
    body: `## FSC-A vs FSC-H
Quando due cellule passano insieme davanti al laser formano un unico evento. La sua **area** (FSC-A) è circa il doppio di quella di una singola cellula, ma la sua **altezza** (FSC-H) no, perché il picco del segnale non raddoppia. Le singole cellule si dispongono su una diagonale in cui area e altezza sono proporzionali; i doppietti stanno sotto, con più area per la loro altezza.

## Impostare il gate dei singoletti
1. Rappresenta FSC-A (x) contro FSC-H (y), sul gate delle cellule.
2. Disegna un poligono o un rettangolo stretto attorno alla banda diagonale.
3. Lascia fuori gli eventi che cadono sotto la banda.
4. Facoltativamente ripeti con SSC-A vs SSC-H, oppure usa FSC-H vs FSC-W, dove i doppietti hanno una larghezza maggiore.

In un campione ben preparato, di solito l’85–95% delle cellule sono singoletti.

## Perché funziona
L’altezza dell’impulso misura la luce massima, l’area la luce totale nel tempo. Due cellule in fila allungano l’impulso (larghezza e area maggiori) senza alzarne molto il picco.

## Il prezzo di saltarlo
I doppietti possono sembrare cellule che esprimono due marcatori insieme: una cellula CD4+ attaccata a una CD8+ appare doppia positiva. Distorcono anche il contenuto di DNA nell’analisi del ciclo cellulare, dove un doppietto in G1 imita una cellula in G2/M.`
  },
  viabilityGating: {
    title: 'Gating della vitalità',
    summary: 'Escludere le cellule morte con coloranti impermeabili alla membrana e reattivi alle ammine.',
    body: `## Perché escludere le cellule morte
Le cellule morte legano gli anticorpi in modo aspecifico e hanno un’alta autofluorescenza, creando eventi falsi positivi. Eliminarle migliora tutte le percentuali a valle.

## Coloranti
- I **coloranti del DNA impermeabili alla membrana**, come lo ioduro di propidio (PI), il 7-AAD o il DAPI, entrano solo nelle cellule con membrana danneggiata. Devono restare nel tampone durante l’acquisizione e non sono compatibili con la fissazione.
- I **coloranti reattivi alle ammine (fissabili)** marcano le proteine: le cellule vive si colorano debolmente in superficie, quelle morte intensamente in tutto il volume. La marcatura resiste a fissazione e permeabilizzazione, quindi è adatta alla marcatura intracellulare.

Scegli un colorante in un rivelatore che il tuo pannello lascia libero, e titolalo.

## Impostare il gate
1. Parti dal gate dei singoletti.
2. Rappresenta il colorante di vitalità contro un parametro di scatter o il CD45.
3. Metti il gate sulla popolazione negativa (o debole) per il colorante come cellule vive.
4. Usa come controllo un campione ucciso col calore o una miscela di cellule vive e morte se le popolazioni non sono ben separate.

## Risultati attesi
Il sangue periferico fresco ha di solito più del 95% di leucociti vitali. Cellule crioconservate o in coltura e tessuti disgregati mostrano spesso il 70–90%; valori più bassi indicano un problema di manipolazione.`
  },
  gatingHierarchy: {
    title: 'Buone pratiche per la gerarchia di gating',
    summary: 'L’ordine standard dei gate, il gating sul parent, il backgating e la presentazione dei risultati.',
    body: `## L’ordine standard
1. **Tempo**: mantenere gli eventi di un tratto stabile dell’acquisizione.
2. **Scatter**: FSC vs SSC per eliminare i detriti.
3. **Singoletti**: FSC-A vs FSC-H per eliminare i doppietti.
4. **Vitalità**: solo cellule vive.
5. **Linea**: leucociti CD45+, poi CD3+, CD19+ o altri marcatori di linea.
6. **Sottopopolazioni**: ad es. CD4 e CD8, poi marcatori di memoria o di attivazione.

## Gating sul parent
Ogni gate si disegna sugli eventi del suo parent, quindi la sua percentuale è la quota del parent. Disegna ogni gate sul grafico del proprio parent; un gate messo su tutti gli eventi include detriti e doppietti.

## Backgating
Mostra gli eventi di una popolazione finale sui grafici dei suoi antenati. Devono stare dentro i gate precedenti e non su un bordo; se sono tagliati, allarga il gate precedente.

## Presentazione dei risultati
- Dai ai gate nomi chiari e mantieni gli stessi nomi in tutti i campioni.
- Riporta conteggi, % del parent e % del totale.
- Indica i controlli che hanno fissato ogni limite (FMO, isotipo, biologico).
- Assicurati di avere abbastanza eventi nel gate finale per la statistica riportata; almeno qualche centinaio per una percentuale stabile.
- Esporta il modello di gating insieme ai dati.`
  },
  whatIsCompensation: {
    title: 'Che cos’è la compensazione?',
    summary: 'Lo spillover, le matrici di spillover e di compensazione e le regole che contano.',
    body: `## Spillover
Un fluorocromo emette anche in rivelatori diversi dal proprio. Il FITC, per esempio, si vede anche nel rivelatore della PE. Senza correzione, una cellula molto brillante in FITC sembra PE positiva.

## Misurare lo spillover
I controlli a singola marcatura, uno per fluorocromo (cellule o biglie di cattura), si acquisiscono con gli stessi voltaggi dei campioni. Per ogni controllo, il segnale in ciascun altro rivelatore viene diviso per il segnale nel suo rivelatore principale, ottenendo la frazione di spillover.

## Le matrici
- La **matrice di spillover** contiene queste frazioni: riga = fluorocromo, colonna = rivelatore, 1 sulla diagonale.
- La **matrice di compensazione** è la sua inversa. Moltiplicando per essa i valori dei rivelatori di ogni evento si ottengono i valori compensati, una stima del segnale proprio di ciascun colorante.

La compensazione è una correzione lineare, quindi può produrre valori negativi attorno allo zero per le popolazioni negative: è atteso, ed è il motivo per cui si usano le scale logicle o arcsinh.

## Regole fondamentali
1. Ogni controllo deve essere almeno tanto brillante quanto il campione che compensa.
2. Usa lo stesso lotto di fluorocromo per i tandem: i lotti di PE-Cy7 differiscono.
3. Le popolazioni positiva e negativa di un controllo devono avere la stessa autofluorescenza.
4. Acquisisci i controlli con gli stessi voltaggi e impostazioni dei campioni.
5. Ricalcola quando cambiano i voltaggi.`
  },
  compensationArtifacts: {
    title: 'Artefatti di compensazione',
    summary: 'Riconoscere sotto- e sovracompensazione, lo spreading e gli errori comuni.',
    body: `## Sottocompensazione
Si sottrae troppo poco spillover. Le cellule singole positive si inclinano in diagonale verso il canale vicino, e una popolazione che dovrebbe essere negativa appare debolmente positiva. Esempio: le cellule molto brillanti in FITC sembrano PE positive.

## Sovracompensazione
Si sottrae troppo. Le cellule positive vengono spinte sotto la popolazione negativa, formando un’inclinazione verso il basso o una nuvola «cadente» con molti valori sotto lo zero.

## Come verificare
- Rappresenta ogni coppia di rivelatori per i controlli a singola marcatura: la mediana della popolazione positiva nel rivelatore secondario deve essere uguale a quella della popolazione negativa.
- Confronta le mediane, non il bordo visivo della nuvola: lo spreading allarga la nuvola anche quando la compensazione è corretta.
- Usa controlli FMO sul pannello completo.

## Spreading
La compensazione corregge la mediana ma non può eliminare il rumore fotonico del segnale sottratto. Per questo le cellule brillanti in un colorante mostrano **spillover spreading** nel rivelatore ricevente: una popolazione negativa più larga che nasconde i marcatori deboli. È una proprietà del pannello, non un errore della matrice.

## Errori comuni
- Controlli meno brillanti dei campioni
- Tandem degradati o di un altro lotto
- Biglie e cellule con spettri diversi per lo stesso colorante
- Una matrice applicata a un file con altri voltaggi o canali`
  },
  transformsOverview: {
    title: 'Trasformazioni dei dati: lineare, log, logicle',
    summary: 'Come la scala di visualizzazione cambia ciò che si vede, e quando usare quale.',
    body: `Una trasformazione cambia solo il modo in cui i valori sono mostrati su un asse; i valori misurati restano gli stessi.

## Lineare
Distanze uguali significano differenze uguali. Adatta allo scatter (FSC, SSC) e al contenuto di DNA, dove il picco G2/M si trova al doppio del picco G1.

## Log
Distanze uguali significano rapporti uguali, quindi popolazioni che coprono diverse decadi appaiono affiancate. La scala log non può mostrare valori zero o negativi, che la compensazione crea, e schiaccia i valori bassi contro l’asse.

## Logicle (biesponenziale)
Lineare vicino allo zero e logaritmica per i valori grandi. I valori compensati negativi vengono mostrati attorno allo zero invece di ammucchiarsi sull’asse, così le popolazioni negative appaiono compatte e simmetriche. È la scelta abituale per la fluorescenza compensata.

## Arcsinh
L’inversa del seno iperbolico, asinh(x / cofattore): lineare vicino allo zero, logaritmica più in là, come logicle ma con un solo parametro. Molto usata in citometria di massa (cofattore 5) e in fluorescenza (cofattori di circa 150).

## Quando usare quale
| Dati | Scala |
|---|---|
| FSC, SSC | lineare |
| Contenuto di DNA | lineare |
| Marcatori brillanti non compensati | log |
| Fluorescenza compensata | logicle o arcsinh |
| Citometria di massa | arcsinh |`
  },
  commonMarkers: {
    title: 'Marcatori di superficie comuni',
    summary: 'Marcatori di linfociti T, B, cellule NK e cellule mieloidi, e quelli universali.',
    body: `## Linfociti T
| Marcatore | Presente su |
|---|---|
| CD3 | tutti i linfociti T (complesso TCR) |
| CD4 | linfociti T helper (anche monociti, debole) |
| CD8 | linfociti T citotossici (anche alcune cellule NK) |
| CD45RA / CCR7 | sottopopolazioni naive vs memoria |
| CD25 / CD127 | i linfociti T regolatori sono CD25 alto, CD127 basso |

## Linfociti B
| Marcatore | Presente su |
|---|---|
| CD19 | linfociti B dagli stadi precoci |
| CD20 | linfociti B maturi |
| CD27 | linfociti B della memoria |
| IgD | linfociti B naive |

## Cellule NK
| Marcatore | Presente su |
|---|---|
| CD56 | cellule NK (sottopopolazioni bright e dim) |
| CD16 | cellule NK CD56 dim citotossiche, anche neutrofili e alcuni monociti |
| CD3 | assente: le cellule NK sono CD3− CD56+ |

## Cellule mieloidi
| Marcatore | Presente su |
|---|---|
| CD14 | monociti classici |
| CD11b | monociti, granulociti |
| CD66b | granulociti |
| HLA-DR | monociti, linfociti B, cellule dendritiche |
| CD11c / CD123 | cellule dendritiche mieloidi / plasmacitoidi |

## Universali
| Marcatore | Uso |
|---|---|
| CD45 | tutti i leucociti; debole sui blasti |
| Colorante di vitalità | esclusione delle cellule morte |`
  },
  tCellPanel: {
    title: 'Pannello di immunofenotipizzazione dei linfociti T',
    summary: 'Pannelli T a quattro e otto colori, gating e valori attesi nel sangue dell’adulto.',
    body: `## Un pannello a 4 colori
| Marcatore | Fluorocromo |
|---|---|
| CD3 | FITC |
| CD8 | PE |
| CD45 | PerCP |
| CD4 | APC |

## Un pannello a 8 colori
| Marcatore | Fluorocromo |
|---|---|
| CD3 | BV421 |
| CD4 | FITC |
| CD8 | APC-Cy7 |
| CD45RA | PE-Cy7 |
| CCR7 | PE |
| CD25 | APC |
| CD127 | PerCP-Cy5.5 |
| Vitalità | colorante fissabile (ad es. BV510) |

## Strategia di gating
1. Tempo, scatter, singoletti, cellule vive
2. Linfociti CD45+ (CD45 brillante, SSC basso)
3. Linfociti T CD3+
4. CD4 vs CD8
5. CD45RA vs CCR7: naive (CD45RA+ CCR7+), memoria centrale (CD45RA− CCR7+), memoria effettrice (CD45RA− CCR7−), TEMRA (CD45RA+ CCR7−)
6. CD4+ → linfociti T regolatori CD25 alto CD127 basso

## Risultati attesi nel sangue dell’adulto sano
- Linfociti T: circa il 60–80% dei linfociti
- CD4+: circa il 30–60% dei linfociti
- CD8+: circa il 15–40% dei linfociti
- Rapporto CD4/CD8: circa 1–3,5
- Linfociti T regolatori: circa il 3–10% dei linfociti T CD4+

Gli intervalli variano con l’età e tra laboratori; confrontali con i tuoi valori di riferimento.`
  },
  panelDesign: {
    title: 'Consigli per progettare un pannello di anticorpi',
    summary: 'Abbinare la luminosità all’espressione, evitare le sovrapposizioni, controlli e titolazione.',
    body: `## Luminosità ed espressione
Abbina i fluorocromi più brillanti (PE, BV421, APC) ai marcatori deboli o da distinguere bene dal negativo, come il CD25 o i recettori delle chemochine. I marcatori molto espressi come CD3, CD4 o CD45 vanno bene con coloranti più deboli (FITC, PerCP).

## Sovrapposizione dei marcatori coespressi
I marcatori presenti sulle stesse cellule devono stare su fluorocromi con poco spillover reciproco. Dove la sovrapposizione è inevitabile, metti nei rivelatori sovrapposti marcatori di tipi cellulari diversi (ad es. CD4 e CD8) o di sottopopolazioni mutuamente esclusive.

## Spreading
I segnali brillanti si allargano nei rivelatori in cui fanno spillover, riducendone la risoluzione. Evita di mettere un marcatore debole in un rivelatore che riceve molto spillover da uno brillante; una spillover spreading matrix mostra dove succede.

## Controlli
- **Controlli a singola marcatura** per ogni fluorocromo, per la compensazione.
- **Controlli FMO** (fluorescence minus one) per fissare i gate dei marcatori deboli o sfumati.
- **Controlli isotipici** solo per verificare il legame ai recettori Fc, non per fissare i gate.
- **Cellule non marcate** per l’autofluorescenza.
- Un colorante di vitalità in ogni pannello.

## Titolazione
Titola ogni anticorpo sulle cellule che marcherai. La concentrazione migliore dà la separazione maggiore (stain index) tra positivo e negativo, di solito sotto la quantità suggerita dal produttore.`
  },
  instrumentQc: {
    title: 'CQ e calibrazione dello strumento',
    summary: 'Biglie, allineamento dei laser, fluidica, monitoraggio della sensibilità e segnali d’allarme.',
    body: `## Biglie di calibrazione
Acquisisci le biglie di CQ ogni giorno prima dei campioni. Biglie con diverse intensità verificano che ogni rivelatore veda il segnale atteso; il software di CQ dello strumento registra i voltaggi necessari per raggiungere i valori target. Le biglie rainbow con più picchi verificano linearità e risoluzione su tutto l’intervallo.

## Allineamento dei laser
Un laser ben allineato dà picchi delle biglie stretti con CV basso. Un CV in aumento (per esempio oltre circa il 3% su biglie brillanti) o un calo di intensità indicano un disallineamento o un laser che si sta guastando.

## Fluidica
- Controlla il livello del liquido di guaina e i filtri; evita le bolle.
- Pulisci con candeggina e acqua dopo campioni appiccicosi.
- Guarda il grafico del tempo: gradini, vuoti o derive del segnale indicano ostruzioni o un flusso instabile.
- Mantieni la velocità degli eventi stabile ed entro l’intervallo raccomandato per lo strumento.

## Monitoraggio della sensibilità
Registra nel tempo i voltaggi dei rivelatori e le intensità delle biglie (carte di Levey-Jennings). Le derive rivelano l’invecchiamento di laser o rivelatori prima che influisca sui dati. Mantieni i voltaggi fissi durante uno studio, oppure standardizzali sui target delle biglie.

## Quando preoccuparsi
- CV delle biglie in aumento o picchi che si allargano
- Voltaggi target che salgono di settimana in settimana
- Eventi insoliti nel grafico del tempo
- Spostamenti dei campioni di controllo da un giorno all’altro`
  },
  mfiInterpretation: {
    title: 'MFI: intensità di fluorescenza media o mediana',
    summary: 'Media, mediana e media geometrica, quale usare e lo stain index.',
    body: `## Media
La media aritmetica dei valori. Sensibile agli outlier e all’asimmetria: pochi eventi molto brillanti la alzano.

## Mediana
Il valore centrale: metà degli eventi è più brillante, metà più debole. Robusta rispetto agli outlier e ai valori compensati negativi, è la statistica abituale per la fluorescenza.

## Media geometrica
L’esponenziale della media dei logaritmi. È adatta a dati log-normali ma non gestisce valori zero o negativi, che la compensazione produce; il risultato dipende allora da come vengono trattati.

## Quale usare
- La **mediana** per la maggior parte dei risultati di fluorescenza.
- La **media** per dati lineari come il contenuto di DNA, o quando fare la media ha senso.
- Evita la media geometrica per dati compensati vicini allo zero.

## Cautele
- I valori di MFI dipendono da voltaggi, filtri e strumenti; confrontali solo all’interno della stessa configurazione, o convertili in unità MESF o ABC con biglie di calibrazione.
- Riporta la MFI della popolazione con gate, mai quella dell’intero file.
- Le trasformazioni cambiano la visualizzazione, non la MFI dei valori grezzi.

## Stain index
Stain index = (mediana del positivo − mediana del negativo) / (2 × DS del negativo). Misura quanto un marcatore si separa dal fondo, combinando luminosità e spreading, ed è utile per la titolazione e la progettazione dei pannelli.`
  },
  percentPositive: {
    title: 'Percentuale di positivi e impostazione dei gate',
    summary: 'Impostare i gate dei positivi con controlli FMO, isotipici e biologici, e presentare i risultati.',
    body: `## Che cosa significa la percentuale di positivi
La quota di una popolazione parent il cui segnale supera un limite. Il numero vale quanto il limite, quindi il limite ha bisogno di un controllo.

## Controlli per il limite
- **FMO (fluorescence minus one)**: tutte le marcature tranne quella in esame. Mostra lo spreading degli altri coloranti in quel rivelatore ed è il controllo migliore per marcatori deboli o continui.
- **Controlli isotipici**: un anticorpo della stessa classe senza il bersaglio. Mostrano il legame ai recettori Fc ma differiscono dall’anticorpo vero per luminosità, quindi non usarli per impostare i gate.
- **Controlli biologici**: cellule notoriamente negative (o campioni non stimolati per i marcatori di attivazione) nella stessa provetta, ad es. linfociti B per il CD3.

Posiziona il gate in modo che vi cada lo 0,5–1% o meno degli eventi del controllo.

## Errori comuni
- Un limite tracciato a occhio su una popolazione sfumata
- Gate diversi per campioni dello stesso esperimento
- Troppo pochi eventi: 10 eventi positivi su 100.000 è una stima approssimativa
- Ignorare lo spillover spreading, che alza il fondo apparente

## Presentazione dei risultati
Riporta la percentuale con il suo gate parent e il numero di eventi, indica il controllo che ha fissato il limite e mantieni lo stesso gate per tutti i campioni confrontati.`
  }
};
