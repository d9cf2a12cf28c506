// Testi dell’albero dei gate, dell’elenco dei gate e dei file di gate (italiano).
export default {
  binding: {
    absent: 'assente',
    inferredMismatch:
      'Non conteggiato su questo file: il gate è stato salvato prima che venissero registrati i nomi dei canali e si presume sia su {channel}, ma la colonna {n} di questo file è {actual}. Sposta o ridisegna il gate su questo file per confermarne i canali.',
    markerElsewhere:
      'Non conteggiato su questo file: il gate è stato disegnato su {channel}. Qui {named} porta un altro marcatore e {marker} è su {elsewhere}, quindi non è chiaro a quale canale si riferisca il gate.',
    nameTwice: 'Non conteggiato su questo file: il gate è stato disegnato su {channel} e questo file ha più di un canale chiamato {name}.',
    markerAmbiguous:
      'Non conteggiato su questo file: il gate è stato disegnato su {channel}. Questo file non ha un canale {name} e {marker} è su più canali ({channels}), quindi non è chiaro a quale si riferisca il gate.',
    noChannel: 'Non conteggiato su questo file: il gate è stato disegnato su {channel} e questo file non ha alcun canale con quel nome o marcatore.'
  },
  check: {
    notObject: 'il gate non è un oggetto',
    unknownType: 'tipo di gate sconosciuto {type}',
    missingField: 'manca il campo {field}',
    badIndex: '{field} non è un intero nell’intervallo',
    badNumber: '{field} non è un numero',
    badVertices: 'i suoi vertici non sono coppie di numeri',
    badOperation: 'operazione sconosciuta {operation}',
    badGateIds: 'i suoi gate_ids non sono un elenco di id di gate',
    badBinding: 'il suo {field} non è un record di canale',
    item: '“{name}” ({problem})',
    refused: 'Non è stato importato nulla: questi gate hanno una forma non valida: {gates}.'
  },
  errors: {
    templateNotJson: 'Il file non è un modello di gate (non è JSON valido).',
    templateNotList: 'Il file non è un modello di gate (era atteso un elenco di gate).',
    templateGateMalformed: 'Il gate {n} del modello è incompleto o malformato.',
    booleanMissing:
      'Un gate booleano fa riferimento a un gate che non esiste più ({id}), quindi non può essere valutato. Ricrea il gate booleano a partire da gate esistenti.',
    booleanLoop: 'Un gate booleano è costruito su se stesso, quindi non può essere valutato. Ricrealo a partire da altri gate.',
    ancestorNotCounted: '“{parent}” non può essere conteggiato, e quindi nemmeno le popolazioni al suo interno.'
  },
  origin: {
    drawn: 'Disegnato a mano',
    drawnQuadrant: 'Disegnato a mano (strumento quadranti)',
    model: 'Creato da PX-9',
    copilotModel: 'Creato dal Copilot ({model})',
    copilot: 'Creato dal Copilot',
    importedFormat: 'Importato ({format})',
    imported: 'Importato',
    clusteringMethod: 'Creato per clustering ({method})',
    clustering: 'Creato per clustering',
    copy: 'Copia di {name}',
    unknown: 'Origine non registrata (salvato da una versione precedente)'
  },
  list: {
    collapse: 'Comprimi',
    expand: 'Espandi',
    changeColor: 'Clic per cambiare colore',
    renameTitle: '{name} – doppio clic per rinominare',
    ofParent: '{percent} del parent',
    notCounted: 'non conteggiato',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: non conteggiato',
    booleanType: 'booleano: {operation}',
    types: { rectangle: 'rettangolo', polygon: 'poligono', ellipse: 'ellisse', range: 'intervallo', quadrant: 'quadrante', label: 'etichetta' },
    showStats: 'Mostra statistiche per file',
    hideStats: 'Nascondi statistiche per file',
    percentOfParent: 'Percentuale della popolazione parent',
    percentOfAll: 'Percentuale di tutti gli eventi del file',
    noResult: '--',
    hide: 'Nascondi il gate nei grafici',
    show: 'Mostra il gate nei grafici',
    rename: 'Rinomina gate',
    drillDown: 'Entra nel gate',
    duplicate: 'Duplica gate',
    remove: 'Rimuovi gate',
    dropRoot: 'Rilascia qui per spostare al livello radice',
    empty: 'Nessun gate definito. Usa gli strumenti di gate per disegnare gate sul grafico.',
    emptyProposals: 'Ancora nessun gate: i passaggi sopra sono proposte finché non li accetti.',
    createBoolean: 'Crea gate booleano',
    cancel: 'Annulla',
    operation: 'Operazione:',
    selectMany: 'Seleziona almeno 2 gate da combinare:',
    selectOne: 'Seleziona 1 gate da negare:',
    createOperation: 'Crea gate {operation}',
    exportGates: 'Esporta gate',
    importGates: 'Importa gate',
    importGatesTitle: 'Leggi un modello di gate Quarivent (.qvr)',
    exportGatingMl: 'Esporta Gating-ML',
    exportGatingMlTitle: 'Scrivi l’albero dei gate come ISAC Gating-ML 2.0, leggibile da FlowKit, Cytobank e FCS Express',
    importGatingMl: 'Importa Gating-ML',
    importGatingMlTitle: 'Leggi i gate da un file ISAC Gating-ML 2.0, abbinando i canali per nome',
    clearAll: 'Cancella tutti i gate',
    dismiss: 'ignora',
    templateFilter: 'Modello di gate',
    templateExport: 'Esportazione modello di gate',
    templateImport: 'Importazione modello di gate',
    badgeData: 'dai dati',
    badgeEdited: 'modificato da te',
    badgeModel: 'PX-9',
    wholeFile: 'l’intero file',
    tipData:
      'Tracciato da Quarivent a partire dai dati di questo file ({method}, confidenza {confidence}), misurato in {parent}. Provvisorio – verificalo sul grafico o rispetto a un controllo.',
    tipDataEdited:
      'Modificato da te. In origine basato sui dati: tracciato da Quarivent ({method}, confidenza {confidence}) in {parent}; quella soglia non descrive più questo gate.',
    tipModel: 'Proposto da PX-9 per {population}, non modificato da allora.',
    tipModelEdited: 'Modificato da te. In origine proposto da PX-9 per {population}.',
    undo: 'Annulla modifica del gate',
    redo: 'Ripeti modifica del gate'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Non esportato: la matrice di compensazione di questo file nomina canali che il file non ha, quindi i suoi valori compensati, e lo spazio in cui si trovano i suoi gate, non sono definiti. Correggi la matrice o disattiva la compensazione, poi esporta di nuovo.',
    wrote: { one: 'Scritto {count} gate.', other: 'Scritti {count} gate.' },
    wroteOmitted: {
      one: 'Scritto {count} gate. Non rappresentabile in Gating-ML: {omitted}',
      other: 'Scritti {count} gate. Non rappresentabili in Gating-ML: {omitted}'
    },
    imported: { one: 'Importato {count} gate.', other: 'Importati {count} gate.' },
    importedSome: {
      one: 'Importati {imported} di {count} gate. Saltati:\n{skipped}',
      other: 'Importati {imported} di {count} gate. Saltati:\n{skipped}'
    },
    importTitle: 'Importazione Gating-ML',
    switched: 'Questo file è ora conteggiato in {space}, la compensazione in cui sono stati disegnati i gate.',
    markerBindings: 'Abbinati per marcatore ($PnS), perché nessun nome di canale ($PnN) corrispondeva: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Compensazione Gating-ML',
    switchQuestion:
      'Questi gate sono stati disegnati in {target}. Questo file è attualmente conteggiato in {current}. Un gate conteggiato in una compensazione diversa da quella in cui è stato disegnato conta un’altra popolazione. Passare questo file a {target} e importare i gate?',
    switchAndImport: 'Cambia e importa',
    cancelled: 'Non è stato importato nulla. I gate sono stati disegnati in {space} e questo file mantiene la compensazione attuale.',
    switchFailed: 'Non è stato importato nulla: impossibile applicare {space} a questo file.',
    space: {
      uncompensated: 'valori non compensati',
      acquisition: 'la compensazione di acquisizione del file',
      matrix: 'la matrice di spillover {id} del file Gating-ML',
      other: 'una matrice di compensazione diversa dalla sua'
    },
    reason: {
      unknownChannel: 'questo file non ha alcun canale chiamato {channel}',
      ambiguousMarker: 'nessun canale si chiama {channel} e più canali lo hanno come marcatore ($PnS): {channels}',
      ambiguousChannel: 'questo file ha più di un canale chiamato {channel}, quindi non si può sapere su quale sia stato disegnato il gate',
      transformed:
        'le sue coordinate sono su una scala trasformata che non si può ancora convertire in valori di canale; importato così com’è, il gate sarebbe nel posto sbagliato',
      notAChannel: 'una dimensione non nomina un canale FCS (le dimensioni derivate come i rapporti non sono supportate)',
      dimensionCount: 'ha un numero di dimensioni che questo tipo di gate qui non supporta ({dimensions})',
      malformedGeometry: 'la sua forma è incompleta o non valida',
      boolean: 'i gate booleani fanno riferimento ad altri gate per id, cosa che questa importazione non risolve ancora',
      quadrant: 'un gate a quadranti Gating-ML (quattro quadranti attorno a un divisore) qui non corrisponde a un singolo gate',
      unknownMatrix: 'la sua compensazione fa riferimento a una matrice di spillover, {matrix}, che il file Gating-ML non definisce',
      matrixNotApplicable:
        'è stato disegnato con la matrice di spillover {matrix}, che qui non si può applicare: non è quadrata (come nell’unmixing spettrale), oppure è incompleta o non invertibile',
      matrixChannelMissing: 'è stato disegnato con la matrice di spillover {matrix}, che usa il canale {channel}, e questo file non ha quel canale',
      acquisitionUnusable: 'è stato disegnato su valori compensati con la matrice di acquisizione di questo file, che non è invertibile',
      mixedCompensation: 'le sue dimensioni dichiarano compensazioni diverse, quindi nessuna compensazione unica può conteggiarlo come è stato disegnato',
      otherSpace: 'è stato disegnato in {declared}, ma questi gate sono conteggiati in {chosen}; un file è conteggiato in una sola compensazione alla volta',
      parentSkipped: 'il suo gate parent, {parent}, non è stato importato',
      parentSkippedBecause: 'il suo gate parent, {parent}, non è stato importato: {because}',
      nested: 'si trova dentro <{within}> invece che al livello superiore del documento, dove si leggono i gate Gating-ML',
      parentMissing: 'il suo gate parent, {parent}, non è nel file Gating-ML',
      parentCycle: 'i suoi gate parent formano un ciclo'
    }
  },
  labels: {
    button: 'Importa etichette',
    buttonTitle: 'Trasforma in popolazioni le etichette per cellula di FlowSOM, Phenograph o di un tuo script',
    title: 'Importa popolazioni da etichette',
    intro:
      'Un file con un’etichetta per cellula, nello stesso ordine degli eventi di questo file FCS – FlowSOM, Phenograph o un tuo script. Ogni etichetta distinta diventa una popolazione.',
    choose: 'Scegli file…',
    filter: 'Etichette',
    header: 'La prima riga nomina le colonne',
    rowsOne: '{rows} riga · separatore {delimiter}',
    rows: '{rows} righe · separatore {delimiter}',
    mismatch:
      'Questo file ha {rows} righe ma il file FCS ha {events} eventi. Le etichette sono abbinate agli eventi per posizione, quindi queste non sono etichette per questo file.',
    oneOff: 'La differenza è esattamente una riga – prova l’opzione di intestazione qui sopra.',
    which: 'Quale colonna contiene le etichette?',
    distinct: '· {distinct} distinte nelle prime {n}',
    repeatHint: 'Una colonna di etichette si ripete – pochi valori distinti su molte righe. Un valore distinto per riga è un id di evento.',
    create: 'Crea popolazioni',
    working: 'Elaborazione…'
  },
  toolbar: {
    autoTitle: 'Gating automatico tramite clustering',
    autoButton: 'Auto',
    autoHeading: 'Auto-gate',
    algorithms: {
      label: 'Algoritmo di clustering',
      kmeans: 'k-means',
      kmeansTitle: 'Clustering k-means',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Clustering basato sulla densità (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Modello a mistura gaussiana (GMM)'
    },
    clustersK: 'Cluster (k)',
    epsilon: 'Epsilon (raggio di vicinato)',
    minSamples: 'Campioni min. per cluster',
    noiseHint: 'I punti di rumore (fuori da ogni cluster) saranno esclusi dai gate',
    warningLabel: 'Attenzione:',
    noiseWarning: '{count} eventi ({percent}%) classificati come rumore ed esclusi dai gate.',
    components: 'Componenti',
    gmmHint: 'Adatta distribuzioni gaussiane con l’algoritmo EM. Ideale per popolazioni a distribuzione normale.',
    run: 'Esegui auto-gate',
    computing: 'Calcolo...',
    autoGateFailed: 'Gate automatico non riuscito: {error}',
    elbow: 'Trova k ottimale (metodo del gomito)',
    bic: 'Trova k ottimale (BIC)',
    analyzing: 'Analisi...',
    suggested: 'suggerito: {k}',
    elbowFailed: 'Impossibile suggerire un numero di cluster: {error}',
    bicFailed: 'Impossibile suggerire un numero di componenti: {error}'
  },
  cluster: {
    button: 'Clustering…',
    buttonTitle: 'Raggruppa le cellule in base al loro profilo completo di marcatori e rendi ogni gruppo una popolazione',
    title: 'Clustering in popolazioni',
    intro:
      'Raggruppa le cellule in base al loro profilo completo di marcatori in un colpo solo, invece che per una regione su due canali. Ogni gruppo diventa una popolazione che puoi contare, annidare e combinare come qualsiasi altra.',
    parameters: 'Parametri ({selected} di {total})',
    markersOnly: 'Solo marcatori',
    all: 'Tutti',
    standardised: 'I parametri sono standardizzati prima del clustering, così un canale brillante non domina per la sola scala.',
    method: 'Metodo',
    kmeans: 'k-means',
    gmm: 'Mistura gaussiana',
    gmmNote:
      'Una mistura gaussiana tollera cluster allungati ma è molto più lenta – circa 20 secondi su 100.000 eventi, dove k-means impiega meno di un secondo.',
    clusters: 'Cluster',
    seed: 'Seme',
    sameSeed: 'Lo stesso seme e le stesse impostazioni danno sempre le stesse popolazioni.',
    everyEvent:
      'Tutti i {total} eventi vengono assegnati, quindi le percentuali sono sull’intero file. Per velocità, il metodo viene adattato su un campione.',
    create: 'Crea popolazioni',
    running: 'Clustering…'
  },
  exportFailed: '{what} non riuscito.\n\n{detail}',
  unknownError: 'Errore sconosciuto.'
};
