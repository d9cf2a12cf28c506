// Texts of the AI analysis dialogs (Swedish).
export default {
  shared: {
    close: 'Stäng',
    noFileOpenFirst: 'Ingen fil inläst. Öppna en FCS-fil först.',
    dataAnalysisSteps: { one: '{count} dataanalyssteg', other: '{count} dataanalyssteg' },
    copy: 'Kopiera',
    copied: 'Kopierat!',
    events: { one: '{n} händelse', other: '{n} händelser' },
    parameters: { one: '{count} parameter', other: '{count} parametrar' },
    params: { one: '{count} param.', other: '{count} param.' },
    gates: { one: '{count} gate', other: '{count} gates' },
    noFile: 'Ingen fil inläst. Öppna en FCS-fil först.',
    noProvider: 'Ingen AI-leverantör konfigurerad.',
    configureFirst: 'Konfigurera först en AI-leverantör i inställningarna.',
    gateTypes: {
      rectangle: 'Rektangel',
      polygon: 'Polygon',
      ellipse: 'Ellips',
      quadrant: 'Kvadrant',
      range: 'Intervall',
      boolean: 'Boolesk',
      label: 'Etikett'
    }
  },
  gating: {
    title: 'AI-styrd gating',
    orDescribe: 'Eller beskriv vad du vill och låt assistenten sköta verktygen:',
    instructionPlaceholder:
      "Beskriv de gates du vill ha (t.ex. 'Gata lymfocytpopulationen' eller 'Föreslå en gatingstrategi för en T-cellspanel')…",
    suggestGates: 'Föreslå gates',
    analyzingData: 'Analyserar data…',
    quickActions: 'Snabbåtgärder:',
    presets: {
      tCellStrategy: 'Föreslå en standardstrategi för gating vid immunfenotypning av T-celler',
      lymphocyteScatter: 'Skapa en scatter-gate för lymfocyter',
      cd3cd4: 'Gata CD3+ CD4+-populationen',
      singlets: 'Sätt upp gates för singlettdiskriminering',
      viability: 'Skapa en viabilitetsgate för att utesluta döda celler'
    },
    namePopulations: 'Namnge populationer med AI',
    analyzingPopulations: 'Analyserar populationer…',
    namePopulationsHint: {
      one: 'AI föreslår ett biologiskt meningsfullt namn för {count} gate',
      other: 'AI föreslår biologiskt meningsfulla namn för dina {count} gates'
    },
    analyzingDistributions: 'AI analyserar fördelningarna i dina data…',
    gatesSuggested: { one: '{count} gate föreslagen', other: '{count} gates föreslagna' },
    applyAll: 'Tillämpa alla',
    apply: 'Tillämpa',
    applied: 'Tillämpad',
    applyParentFirst: 'Tillämpa först dess föräldragate ”{parent}”.',
    noStructuredSuggestions: 'Inga strukturerade gateförslag returnerades. AI:n gav vägledning ovan.',
    withheld: {
      one: '{count} föreslagen gate hölls tillbaka eftersom den inte klarade programmets kontroller:',
      other: '{count} föreslagna gates hölls tillbaka eftersom de inte klarade programmets kontroller:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'dess föräldragate hölls tillbaka eller hittades inte',
      marker: 'dess namn anger en markör som varken dess kanaler eller dess föräldragates bär',
      singlet: 'den ligger inte på filens singlettdiagonal',
      geometry: 'dess form eller koordinater kan inte innehålla några händelser i den här filen',
      unverifiable: 'filen kunde inte läsas för att kontrollera den'
    },
    newQuery: 'Ny fråga',
    populationNames: 'Populationsnamn',
    applying: 'Tillämpar ”{name}”…',
    evaluating: 'Utvärderar gates…',
    unsupportedGateType: 'Gatetyp som inte stöds: {type}',
    createGateFailed: 'Det gick inte att skapa gaten: {error}',
    notConfigured: 'Ingen AI-leverantör konfigurerad.',
    providerNotReady: 'Den aktiva leverantören är inte korrekt konfigurerad',
    notConfiguredHint: 'Ställ in en leverantör i AI-inställningarna för att använda AI-styrd gating.'
  },
  report: {
    title: 'AI-rapportgenerator',
    palette: 'Skapa AI-rapport',
    noFileTitle: 'Ingen fil inläst',
    noFileText: 'Öppna en FCS-fil för att skapa en rapport.',
    noProvider: 'Ingen AI-leverantör konfigurerad. Ställ in en leverantör i AI-inställningarna.',
    reportType: 'Rapporttyp',
    types: {
      full: { label: 'Fullständig analys', description: 'Utförlig rapport med alla avsnitt' },
      statistics: { label: 'Populationsstatistik', description: 'Detaljerad statistik för alla gatade populationer' },
      qc: { label: 'QC-sammanfattning', description: 'Bedömning av kvalitetskontroll och anteckningar' },
      summary: { label: 'Snabb sammanfattning', description: 'Kort översikt över de viktigaste fynden' },
      references: { label: 'Litteratur och referenser', description: 'Relevanta artiklar, OMIP-paneler och protokoll' }
    },
    focus: 'Ytterligare fokus (valfritt)',
    focusPlaceholder: 't.ex. Fokusera på T-cellsubpopulationer, Jämför med förväntade intervall…',
    file: 'Fil: {name}',
    generate: 'Skapa rapport',
    configure: 'Konfigurera en AI-leverantör i inställningarna för att skapa rapporter.',
    busy: 'Skapar rapport – analyserar dina data…',
    download: 'Hämta .md',
    newReport: 'Ny rapport',
    steps: { one: '{count} dataanalyssteg', other: '{count} dataanalyssteg' },
    exportWhat: 'Rapportexport',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Kontroll av datakvalitet',
    palette: 'Kontrollera datakvalitet',
    fullCheck: 'Fullständig AI-kontroll',
    noFile: 'Ingen fil inläst. Öppna en FCS-fil för att kontrollera datakvaliteten.',
    heading: 'AI-driven kvalitetskontroll',
    intro: 'Letar efter debris, dubbletter, döda celler, mättnad, ovanliga populationer och instrumentartefakter i {file}.',
    run: 'Kontrollera mina data',
    busy: 'Granskar dina data efter kvalitetsproblem…',
    runAgain: 'Kör igen',
    steps: { one: '{count} datakontroll utförd', other: '{count} datakontroller utförda' }
  },
  batch: {
    title: 'Batchinsikter',
    palette: 'Batchinsikter',
    tooFew: 'Läs in minst 2 FCS-filer för att använda batchinsikter.',
    loaded: { one: 'För närvarande är {count} fil inläst.', other: 'För närvarande är {count} filer inlästa.' },
    heading: 'Välj filer att jämföra',
    selectAll: 'Markera alla',
    clear: 'Rensa',
    selected: { one: '{count} fil markerad', other: '{count} filer markerade' },
    selectTwo: '– markera minst 2',
    run: 'Analysera batch',
    busy: { one: 'Jämför {count} fil…', other: 'Jämför {count} filer…' },
    newAnalysis: 'Ny analys',
    steps: { one: '{count} analyssteg', other: '{count} analyssteg' }
  },
  gateReview: {
    title: 'Granskning av gate',
    button: 'AI-granska gate',
    notFound: 'Gaten hittades inte.',
    noFile: 'Ingen fil inläst. Öppna en FCS-fil för att granska gaten.',
    heading: 'AI-granskning av gate',
    intro: 'Granskar {name} ({type}) med avseende på placering, separation av populationer, antal händelser och vanliga gatingproblem.',
    ofTotal: '{pct} % av totalt',
    ofParent: '{pct} % av förälder',
    run: 'Granska gate',
    busy: 'Granskar gatens placering och statistik…',
    runAgain: 'Kör igen',
    steps: { one: '{count} analyssteg utfört', other: '{count} analyssteg utförda' }
  }
};
