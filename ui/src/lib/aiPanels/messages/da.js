// Texts of the AI analysis dialogs (Danish).
export default {
  shared: {
    close: 'Luk',
    noFileOpenFirst: 'Ingen fil indlæst. Åbn først en FCS-fil.',
    dataAnalysisSteps: { one: '{count} dataanalysetrin', other: '{count} dataanalysetrin' },
    copy: 'Kopiér',
    copied: 'Kopieret!',
    events: { one: '{n} event', other: '{n} events' },
    parameters: { one: '{count} parameter', other: '{count} parametre' },
    params: { one: '{count} param.', other: '{count} param.' },
    gates: { one: '{count} gate', other: '{count} gates' },
    noFile: 'Ingen fil indlæst. Åbn først en FCS-fil.',
    noProvider: 'Ingen AI-udbyder konfigureret.',
    configureFirst: 'Konfigurér først en AI-udbyder i indstillingerne.',
    gateTypes: {
      rectangle: 'Rektangel',
      polygon: 'Polygon',
      ellipse: 'Ellipse',
      quadrant: 'Kvadrant',
      range: 'Interval',
      boolean: 'Boolesk',
      label: 'Label'
    }
  },
  gating: {
    title: 'AI-styret gating',
    orDescribe: 'Eller beskriv, hvad du vil, og lad assistenten betjene værktøjerne:',
    instructionPlaceholder:
      "Beskriv de gates, du vil have (f.eks. 'Gate lymfocytpopulationen' eller 'Foreslå en gating-strategi til et T-cellepanel')…",
    suggestGates: 'Foreslå gates',
    analyzingData: 'Analyserer data…',
    quickActions: 'Hurtige handlinger:',
    presets: {
      tCellStrategy: 'Foreslå en standard gating-strategi til immunfænotypning af T-celler',
      lymphocyteScatter: 'Opret en scatter-gate for lymfocytter',
      cd3cd4: 'Gate CD3+ CD4+-populationen',
      singlets: 'Opsæt gates til singlet-diskrimination',
      viability: 'Opret en viabilitetsgate for at udelukke døde celler'
    },
    namePopulations: 'Navngiv populationer med AI',
    analyzingPopulations: 'Analyserer populationer…',
    namePopulationsHint: {
      one: 'AI foreslår et biologisk meningsfuldt navn til {count} gate',
      other: 'AI foreslår biologisk meningsfulde navne til dine {count} gates'
    },
    analyzingDistributions: 'AI analyserer fordelingerne i dine data…',
    gatesSuggested: { one: '{count} gate foreslået', other: '{count} gates foreslået' },
    applyAll: 'Anvend alle',
    apply: 'Anvend',
    applied: 'Anvendt',
    applyParentFirst: 'Anvend først dens forældergate »{parent}«.',
    noStructuredSuggestions: 'Der kom ingen strukturerede gate-forslag retur. Se AI-vejledningen ovenfor.',
    withheld: {
      one: '{count} foreslået gate blev tilbageholdt, fordi den ikke bestod programmets kontroller:',
      other: '{count} foreslåede gates blev tilbageholdt, fordi de ikke bestod programmets kontroller:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'dens forældergate blev tilbageholdt eller kunne ikke findes',
      marker: 'dens navn angiver en markør, som hverken dens kanaler eller dens forældergates bærer',
      singlet: 'den ligger ikke på filens singlet-diagonal',
      geometry: 'dens form eller koordinater kan ikke indeholde nogen events i denne fil',
      unverifiable: 'filen kunne ikke læses for at kontrollere den'
    },
    newQuery: 'Ny forespørgsel',
    populationNames: 'Populationsnavne',
    applying: 'Anvender »{name}«…',
    evaluating: 'Evaluerer gates…',
    unsupportedGateType: 'Gate-typen understøttes ikke: {type}',
    createGateFailed: 'Gaten kunne ikke oprettes: {error}',
    notConfigured: 'Ingen AI-udbyder konfigureret.',
    providerNotReady: 'Den aktive udbyder er ikke konfigureret korrekt',
    notConfiguredHint: 'Opsæt en udbyder i AI-indstillinger for at bruge AI-styret gating.'
  },
  report: {
    title: 'AI-rapportgenerator',
    palette: 'Lav AI-rapport',
    noFileTitle: 'Ingen fil indlæst',
    noFileText: 'Åbn en FCS-fil for at lave en rapport.',
    noProvider: 'Ingen AI-udbyder konfigureret. Opsæt en udbyder i AI-indstillinger.',
    reportType: 'Rapporttype',
    types: {
      full: { label: 'Fuld analyse', description: 'Udførlig rapport med alle afsnit' },
      statistics: { label: 'Populationsstatistik', description: 'Detaljeret statistik for alle gatede populationer' },
      qc: { label: 'QC-opsummering', description: 'Vurdering af kvalitetskontrol og noter' },
      summary: { label: 'Hurtig opsummering', description: 'Kort overblik over de vigtigste fund' },
      references: { label: 'Litteratur og referencer', description: 'Relevante artikler, OMIP-paneler og protokoller' }
    },
    focus: 'Ekstra fokus (valgfrit)',
    focusPlaceholder: 'f.eks. Fokusér på T-celle-subsets, Sammenlign med forventede intervaller…',
    file: 'Fil: {name}',
    generate: 'Lav rapport',
    configure: 'Konfigurér en AI-udbyder i indstillingerne for at lave rapporter.',
    busy: 'Laver rapport – analyserer dine data…',
    download: 'Hent .md',
    newReport: 'Ny rapport',
    steps: { one: '{count} dataanalysetrin', other: '{count} dataanalysetrin' },
    exportWhat: 'Rapporteksport',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Kontrol af datakvalitet',
    palette: 'Kontrollér datakvalitet',
    fullCheck: 'Fuld AI-kontrol',
    noFile: 'Ingen fil indlæst. Åbn en FCS-fil for at kontrollere datakvaliteten.',
    heading: 'AI-drevet kvalitetskontrol',
    intro: 'Søger efter debris, doublets, døde celler, mætning, usædvanlige populationer og instrumentartefakter i {file}.',
    run: 'Kontrollér mine data',
    busy: 'Undersøger dine data for kvalitetsproblemer…',
    runAgain: 'Kør igen',
    steps: { one: '{count} datakontrol udført', other: '{count} datakontroller udført' }
  },
  batch: {
    title: 'Batchindsigter',
    palette: 'Batchindsigter',
    tooFew: 'Indlæs mindst 2 FCS-filer for at bruge batchindsigter.',
    loaded: { one: 'Der er i øjeblikket {count} fil indlæst.', other: 'Der er i øjeblikket {count} filer indlæst.' },
    heading: 'Vælg filer at sammenligne',
    selectAll: 'Vælg alle',
    clear: 'Ryd',
    selected: { one: '{count} fil valgt', other: '{count} filer valgt' },
    selectTwo: '– vælg mindst 2',
    run: 'Analysér batch',
    busy: { one: 'Sammenligner {count} fil…', other: 'Sammenligner {count} filer…' },
    newAnalysis: 'Ny analyse',
    steps: { one: '{count} analysetrin', other: '{count} analysetrin' }
  },
  gateReview: {
    title: 'Gennemgang af gate',
    button: 'AI-tjek af gate',
    notFound: 'Gaten blev ikke fundet.',
    noFile: 'Ingen fil indlæst. Åbn en FCS-fil for at gennemgå denne gate.',
    heading: 'AI-gennemgang af gate',
    intro: 'Gennemgår {name} ({type}) for placeringens nøjagtighed, adskillelse af populationer, antal events og almindelige gating-problemer.',
    ofTotal: '{pct} % af total',
    ofParent: '{pct} % af forælder',
    run: 'Gennemgå gate',
    busy: 'Gennemgår gatens placering og statistik…',
    runAgain: 'Kør igen',
    steps: { one: '{count} analysetrin udført', other: '{count} analysetrin udført' }
  }
};
