// Testi delle finestre di analisi con IA (italiano).
export default {
  shared: {
    close: 'Chiudi',
    noFileOpenFirst: 'Nessun file caricato. Apri prima un file FCS.',
    dataAnalysisSteps: { one: '{count} passaggio di analisi dei dati', other: '{count} passaggi di analisi dei dati' },
    copy: 'Copia',
    copied: 'Copiato!',
    events: { one: '{n} evento', other: '{n} eventi' },
    parameters: { one: '{count} parametro', other: '{count} parametri' },
    params: { one: '{count} param.', other: '{count} param.' },
    gates: { one: '{count} gate', other: '{count} gate' },
    noFile: 'Nessun file caricato. Apri prima un file FCS.',
    noProvider: 'Nessun provider di IA configurato.',
    configureFirst: 'Configura prima un provider di IA nelle impostazioni.',
    gateTypes: {
      rectangle: 'Rettangolo',
      polygon: 'Poligono',
      ellipse: 'Ellisse',
      quadrant: 'Quadrante',
      range: 'Intervallo',
      boolean: 'Booleano',
      label: 'Etichetta'
    }
  },
  gating: {
    title: 'Gating guidato dall’IA',
    orDescribe: 'Oppure descrivi cosa vuoi e lascia che l’assistente usi gli strumenti:',
    instructionPlaceholder:
      "Descrivi i gate che vuoi (ad es. 'Fai il gate della popolazione linfocitaria' o 'Suggerisci una strategia di gating per un pannello T')…",
    suggestGates: 'Suggerisci gate',
    analyzingData: 'Analisi dei dati…',
    quickActions: 'Azioni rapide:',
    presets: {
      tCellStrategy: 'Suggerisci una strategia di gating standard per l’immunofenotipizzazione dei linfociti T',
      lymphocyteScatter: 'Crea un gate dei linfociti sullo scatter',
      cd3cd4: 'Fai il gate della popolazione CD3+ CD4+',
      singlets: 'Imposta i gate di discriminazione dei singoletti',
      viability: 'Crea un gate di vitalità per escludere le cellule morte'
    },
    namePopulations: 'Assegna nomi alle popolazioni con l’IA',
    analyzingPopulations: 'Analisi delle popolazioni…',
    namePopulationsHint: {
      one: 'L’IA suggerirà un nome biologicamente significativo per {count} gate',
      other: 'L’IA suggerirà nomi biologicamente significativi per i tuoi {count} gate'
    },
    analyzingDistributions: 'L’IA sta analizzando le distribuzioni dei tuoi dati…',
    gatesSuggested: { one: '{count} gate suggerito', other: '{count} gate suggeriti' },
    applyAll: 'Applica tutti',
    apply: 'Applica',
    applied: 'Applicato',
    applyParentFirst: 'Applica prima il suo gate parent “{parent}”.',
    noStructuredSuggestions: 'Non sono stati restituiti suggerimenti di gate strutturati. L’IA ha fornito indicazioni qui sopra.',
    withheld: {
      one: '{count} gate suggerito è stato trattenuto perché non ha superato i controlli dell’app:',
      other: '{count} gate suggeriti sono stati trattenuti perché non hanno superato i controlli dell’app:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'il suo gate parent è stato trattenuto o non è stato trovato',
      marker: 'il suo nome indica un marcatore che non portano né i suoi canali né i suoi gate parent',
      singlet: 'non si trova sulla diagonale dei singoletti di questo file',
      geometry: 'la sua forma o le sue coordinate non possono contenere alcun evento in questo file',
      unverifiable: 'non è stato possibile leggere il file per verificarlo'
    },
    newQuery: 'Nuova richiesta',
    populationNames: 'Nomi delle popolazioni',
    applying: 'Applicazione di “{name}”…',
    evaluating: 'Valutazione dei gate…',
    unsupportedGateType: 'Tipo di gate non supportato: {type}',
    createGateFailed: 'Impossibile creare il gate: {error}',
    notConfigured: 'Provider di IA non configurato.',
    providerNotReady: 'Il provider attivo non è configurato correttamente',
    notConfiguredHint: 'Configura un provider nelle impostazioni IA per usare il gating guidato dall’IA.'
  },
  report: {
    title: 'Generatore di report IA',
    palette: 'Genera report IA',
    noFileTitle: 'Nessun file caricato',
    noFileText: 'Apri un file FCS per generare un report.',
    noProvider: 'Nessun provider di IA configurato. Configurane uno nelle impostazioni IA.',
    reportType: 'Tipo di report',
    types: {
      full: { label: 'Analisi completa', description: 'Report esaustivo con tutte le sezioni' },
      statistics: { label: 'Statistiche delle popolazioni', description: 'Statistiche dettagliate di tutte le popolazioni con gate' },
      qc: { label: 'Sintesi CQ', description: 'Valutazione e note di controllo qualità' },
      summary: { label: 'Sintesi rapida', description: 'Breve panoramica dei risultati principali' },
      references: { label: 'Letteratura e riferimenti', description: 'Articoli, pannelli OMIP e protocolli pertinenti' }
    },
    focus: 'Focus aggiuntivo (facoltativo)',
    focusPlaceholder: 'es. Concentrati sulle sottopopolazioni T, confronta con gli intervalli attesi…',
    file: 'File: {name}',
    generate: 'Genera report',
    configure: 'Configura un provider di IA nelle impostazioni per generare report.',
    busy: 'Generazione del report – analisi dei tuoi dati…',
    download: 'Scarica .md',
    newReport: 'Nuovo report',
    steps: { one: '{count} passaggio di analisi dei dati', other: '{count} passaggi di analisi dei dati' },
    exportWhat: 'Esportazione report',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Controllo qualità dei dati',
    palette: 'Controlla la qualità dei dati',
    fullCheck: 'Controllo IA completo',
    noFile: 'Nessun file caricato. Apri un file FCS per controllare la qualità dei dati.',
    heading: 'Controllo qualità con IA',
    intro: 'Cerca detriti, doppietti, cellule morte, saturazione, popolazioni insolite e artefatti dello strumento in {file}.',
    run: 'Controlla i miei dati',
    busy: 'Esame dei dati alla ricerca di problemi di qualità…',
    runAgain: 'Esegui di nuovo',
    steps: { one: '{count} controllo dei dati eseguito', other: '{count} controlli dei dati eseguiti' }
  },
  batch: {
    title: 'Analisi del batch',
    palette: 'Analisi del batch',
    tooFew: 'Carica almeno 2 file FCS per usare l’analisi del batch.',
    loaded: { one: 'Attualmente {count} file caricato.', other: 'Attualmente {count} file caricati.' },
    heading: 'Seleziona i file da confrontare',
    selectAll: 'Seleziona tutto',
    clear: 'Cancella',
    selected: { one: '{count} file selezionato', other: '{count} file selezionati' },
    selectTwo: '– selezionane almeno 2',
    run: 'Analizza batch',
    busy: { one: 'Confronto di {count} file…', other: 'Confronto di {count} file…' },
    newAnalysis: 'Nuova analisi',
    steps: { one: '{count} passaggio di analisi', other: '{count} passaggi di analisi' }
  },
  gateReview: {
    title: 'Revisione del gate',
    button: 'Revisione del gate con IA',
    notFound: 'Gate non trovato.',
    noFile: 'Nessun file caricato. Apri un file FCS per rivedere questo gate.',
    heading: 'Revisione del gate con IA',
    intro: 'Rivede {name} ({type}): precisione del posizionamento, separazione delle popolazioni, numero di eventi e problemi di gating comuni.',
    ofTotal: '{pct}% del totale',
    ofParent: '{pct}% del parent',
    run: 'Rivedi gate',
    busy: 'Revisione del posizionamento e delle statistiche del gate…',
    runAgain: 'Esegui di nuovo',
    steps: { one: '{count} passaggio di analisi eseguito', other: '{count} passaggi di analisi eseguiti' }
  }
};
