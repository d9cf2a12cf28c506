// Teksten van de AI-analysevensters (Nederlands).
export default {
  shared: {
    close: 'Sluiten',
    noFileOpenFirst: 'Geen bestand geladen. Open eerst een FCS-bestand.',
    dataAnalysisSteps: { one: '{count} data-analysestap', other: '{count} data-analysestappen' },
    copy: 'Kopiëren',
    copied: 'Gekopieerd!',
    events: { one: '{n} event', other: '{n} events' },
    parameters: { one: '{count} parameter', other: '{count} parameters' },
    params: { one: '{count} param', other: '{count} params' },
    gates: { one: '{count} gate', other: '{count} gates' },
    noFile: 'Geen bestand geladen. Open eerst een FCS-bestand.',
    noProvider: 'Geen AI-aanbieder ingesteld.',
    configureFirst: 'Stel eerst een AI-aanbieder in bij de instellingen.',
    gateTypes: {
      rectangle: 'Rechthoek',
      polygon: 'Polygoon',
      ellipse: 'Ellips',
      quadrant: 'Kwadrant',
      range: 'Bereik',
      boolean: 'Booleaans',
      label: 'Label'
    }
  },
  gating: {
    title: 'AI-gestuurde gating',
    orDescribe: 'Of beschrijf wat u wilt en laat de assistent de tools bedienen:',
    instructionPlaceholder:
      "Beschrijf de gewenste gates (bijv. 'Gate de lymfocytenpopulatie' of 'Stel een gatingstrategie voor een T-celpanel voor')…",
    suggestGates: 'Gates voorstellen',
    analyzingData: 'Data worden geanalyseerd…',
    quickActions: 'Snelle acties:',
    presets: {
      tCellStrategy: 'Stel een standaard gatingstrategie voor T-cel-immunofenotypering voor',
      lymphocyteScatter: 'Maak een scatter-gate voor lymfocyten',
      cd3cd4: 'Gate de CD3+ CD4+ populatie',
      singlets: 'Stel gates in voor singletdiscriminatie',
      viability: 'Maak een viabiliteitsgate om dode cellen uit te sluiten'
    },
    namePopulations: 'Populaties benoemen met AI',
    analyzingPopulations: 'Populaties worden geanalyseerd…',
    namePopulationsHint: {
      one: 'AI stelt een biologisch zinvolle naam voor uw {count} gate voor',
      other: 'AI stelt biologisch zinvolle namen voor uw {count} gates voor'
    },
    analyzingDistributions: 'AI analyseert de verdelingen van uw data…',
    gatesSuggested: { one: '{count} gate voorgesteld', other: '{count} gates voorgesteld' },
    applyAll: 'Alles toepassen',
    apply: 'Toepassen',
    applied: 'Toegepast',
    applyParentFirst: 'Pas eerst de oudergate “{parent}” toe.',
    noStructuredSuggestions: 'Er zijn geen gestructureerde gatevoorstellen teruggegeven. De AI heeft hierboven aanwijzingen gegeven.',
    withheld: {
      one: '{count} voorgestelde gate is achtergehouden omdat hij niet door de controles van de app kwam:',
      other: '{count} voorgestelde gates zijn achtergehouden omdat ze niet door de controles van de app kwamen:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'de oudergate is achtergehouden of kon niet worden gevonden',
      marker: 'de naam noemt een marker die noch de kanalen noch de oudergates dragen',
      singlet: 'hij ligt niet op de singletdiagonaal van dit bestand',
      geometry: 'de vorm of coördinaten kunnen in dit bestand geen events bevatten',
      unverifiable: 'het bestand kon niet worden gelezen om hem te controleren'
    },
    newQuery: 'Nieuwe vraag',
    populationNames: 'Populatienamen',
    applying: '“{name}” wordt toegepast…',
    evaluating: 'Gates worden geëvalueerd…',
    unsupportedGateType: 'Niet-ondersteund gatetype: {type}',
    createGateFailed: 'Gate maken mislukt: {error}',
    notConfigured: 'Geen AI-aanbieder ingesteld.',
    providerNotReady: 'De actieve aanbieder is niet goed ingesteld',
    notConfiguredHint: 'Stel een aanbieder in bij de AI-instellingen om AI-gestuurde gating te gebruiken.'
  },
  report: {
    title: 'AI-rapportgenerator',
    palette: 'AI-rapport maken',
    noFileTitle: 'Geen bestand geladen',
    noFileText: 'Open een FCS-bestand om een rapport te maken.',
    noProvider: 'Geen AI-aanbieder ingesteld. Stel een aanbieder in bij de AI-instellingen.',
    reportType: 'Type rapport',
    types: {
      full: { label: 'Volledige analyse', description: 'Uitgebreid rapport met alle onderdelen' },
      statistics: { label: 'Populatiestatistieken', description: 'Gedetailleerde statistieken van alle gegate populaties' },
      qc: { label: 'QC-samenvatting', description: 'Beoordeling en notities over de kwaliteitscontrole' },
      summary: { label: 'Korte samenvatting', description: 'Beknopt overzicht van de belangrijkste bevindingen' },
      references: { label: 'Literatuur en referenties', description: 'Relevante artikelen, OMIP-panels en protocollen' }
    },
    focus: 'Extra focus (optioneel)',
    focusPlaceholder: 'bijv. focus op T-celsubsets, vergelijken met verwachte bereiken…',
    file: 'Bestand: {name}',
    generate: 'Rapport maken',
    configure: 'Stel een AI-aanbieder in bij de instellingen om rapporten te maken.',
    busy: 'Rapport wordt gemaakt — uw data worden geanalyseerd…',
    download: '.md downloaden',
    newReport: 'Nieuw rapport',
    steps: { one: '{count} data-analysestap', other: '{count} data-analysestappen' },
    exportWhat: 'Rapportexport',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Controle datakwaliteit',
    palette: 'Datakwaliteit controleren',
    fullCheck: 'Volledige AI-controle',
    noFile: 'Geen bestand geladen. Open een FCS-bestand om de datakwaliteit te controleren.',
    heading: 'Kwaliteitscontrole met AI',
    intro: 'Controleert {file} op debris, doublets, dode cellen, saturatie, ongebruikelijke populaties en instrumentartefacten.',
    run: 'Mijn data controleren',
    busy: 'Uw data worden op kwaliteitsproblemen gecontroleerd…',
    runAgain: 'Opnieuw uitvoeren',
    steps: { one: '{count} datacontrole uitgevoerd', other: '{count} datacontroles uitgevoerd' }
  },
  batch: {
    title: 'Batchinzichten',
    palette: 'Batchinzichten',
    tooFew: 'Laad minstens 2 FCS-bestanden om batchinzichten te gebruiken.',
    loaded: { one: 'Momenteel {count} bestand geladen.', other: 'Momenteel {count} bestanden geladen.' },
    heading: 'Bestanden kiezen om te vergelijken',
    selectAll: 'Alles selecteren',
    clear: 'Wissen',
    selected: { one: '{count} bestand geselecteerd', other: '{count} bestanden geselecteerd' },
    selectTwo: '— selecteer er minstens 2',
    run: 'Batch analyseren',
    busy: { one: '{count} bestand vergelijken…', other: '{count} bestanden vergelijken…' },
    newAnalysis: 'Nieuwe analyse',
    steps: { one: '{count} analysestap', other: '{count} analysestappen' }
  },
  gateReview: {
    title: 'Gatebeoordeling',
    button: 'AI-gatebeoordeling',
    notFound: 'Gate niet gevonden.',
    noFile: 'Geen bestand geladen. Open een FCS-bestand om deze gate te beoordelen.',
    heading: 'AI-gatebeoordeling',
    intro: 'Beoordeelt {name} ({type}) op nauwkeurigheid van de plaatsing, scheiding van populaties, aantal events en veelvoorkomende gatingproblemen.',
    ofTotal: '{pct}% van totaal',
    ofParent: '{pct}% van ouder',
    run: 'Gate beoordelen',
    busy: 'Plaatsing en statistieken van de gate worden beoordeeld…',
    runAgain: 'Opnieuw uitvoeren',
    steps: { one: '{count} analysestap uitgevoerd', other: '{count} analysestappen uitgevoerd' }
  }
};
