// Texts of the AI analysis dialogs (Swedish).
export default {
  shared: {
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
