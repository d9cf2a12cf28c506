// Texte der KI-Analysedialoge (Deutsch).
export default {
  shared: {
    close: 'Schließen',
    noFileOpenFirst: 'Keine Datei geladen. Öffnen Sie zuerst eine FCS-Datei.',
    dataAnalysisSteps: { one: '{count} Datenanalyseschritt', other: '{count} Datenanalyseschritte' },
    copy: 'Kopieren',
    copied: 'Kopiert!',
    events: { one: '{n} Ereignis', other: '{n} Ereignisse' },
    parameters: { one: '{count} Parameter', other: '{count} Parameter' },
    params: { one: '{count} Param.', other: '{count} Param.' },
    gates: { one: '{count} Gate', other: '{count} Gates' },
    noFile: 'Keine Datei geladen. Öffnen Sie zuerst eine FCS-Datei.',
    noProvider: 'Kein KI-Anbieter eingerichtet.',
    configureFirst: 'Richten Sie zuerst in den Einstellungen einen KI-Anbieter ein.',
    gateTypes: {
      rectangle: 'Rechteck',
      polygon: 'Polygon',
      ellipse: 'Ellipse',
      quadrant: 'Quadrant',
      range: 'Bereich',
      boolean: 'Boolesch',
      label: 'Label'
    }
  },
  gating: {
    title: 'KI-gestütztes Gating',
    orDescribe: 'Oder beschreiben Sie, was Sie möchten, und lassen Sie den Assistenten die Werkzeuge bedienen:',
    instructionPlaceholder:
      "Beschreiben Sie die gewünschten Gates (z. B. 'Die Lymphozytenpopulation gaten' oder 'Eine Gating-Strategie für ein T-Zell-Panel vorschlagen')…",
    suggestGates: 'Gates vorschlagen',
    analyzingData: 'Daten werden analysiert…',
    quickActions: 'Schnellaktionen:',
    presets: {
      tCellStrategy: 'Schlage eine Standard-Gating-Strategie für die T-Zell-Immunphänotypisierung vor',
      lymphocyteScatter: 'Erstelle ein Lymphozyten-Streulicht-Gate',
      cd3cd4: 'Gate die CD3+ CD4+ Population',
      singlets: 'Richte Gates zur Singlet-Diskriminierung ein',
      viability: 'Erstelle ein Viabilitäts-Gate, um tote Zellen auszuschließen'
    },
    namePopulations: 'Populationen mit KI benennen',
    analyzingPopulations: 'Populationen werden analysiert…',
    namePopulationsHint: {
      one: 'Die KI schlägt einen biologisch sinnvollen Namen für Ihr {count} Gate vor',
      other: 'Die KI schlägt biologisch sinnvolle Namen für Ihre {count} Gates vor'
    },
    analyzingDistributions: 'Die KI analysiert Ihre Datenverteilungen…',
    gatesSuggested: { one: '{count} Gate vorgeschlagen', other: '{count} Gates vorgeschlagen' },
    applyAll: 'Alle anwenden',
    apply: 'Anwenden',
    applied: 'Angewendet',
    applyParentFirst: 'Wenden Sie zuerst das übergeordnete Gate „{parent}“ an.',
    noStructuredSuggestions: 'Es wurden keine strukturierten Gate-Vorschläge zurückgegeben. Die KI hat oben Hinweise gegeben.',
    withheld: {
      one: '{count} vorgeschlagenes Gate wurde zurückgehalten, weil es die Prüfungen der App nicht bestanden hat:',
      other: '{count} vorgeschlagene Gates wurden zurückgehalten, weil sie die Prüfungen der App nicht bestanden haben:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'sein übergeordnetes Gate wurde zurückgehalten oder nicht gefunden',
      marker: 'sein Name nennt einen Marker, den weder seine Kanäle noch seine übergeordneten Gates tragen',
      singlet: 'es liegt nicht auf der Singlet-Diagonale dieser Datei',
      geometry: 'seine Form oder Koordinaten können in dieser Datei keine Ereignisse enthalten',
      unverifiable: 'die Datei konnte zur Prüfung nicht gelesen werden'
    },
    newQuery: 'Neue Anfrage',
    populationNames: 'Populationsnamen',
    applying: '„{name}“ wird angewendet…',
    evaluating: 'Gates werden ausgewertet…',
    unsupportedGateType: 'Nicht unterstützter Gate-Typ: {type}',
    createGateFailed: 'Gate konnte nicht erstellt werden: {error}',
    notConfigured: 'KI-Anbieter nicht eingerichtet.',
    providerNotReady: 'Der aktive Anbieter ist nicht vollständig eingerichtet',
    notConfiguredHint: 'Richten Sie in den KI-Einstellungen einen Anbieter ein, um KI-gestütztes Gating zu nutzen.'
  },
  report: {
    title: 'KI-Berichtsgenerator',
    palette: 'KI-Bericht erstellen',
    noFileTitle: 'Keine Datei geladen',
    noFileText: 'Öffnen Sie eine FCS-Datei, um einen Bericht zu erstellen.',
    noProvider: 'Kein KI-Anbieter eingerichtet. Richten Sie in den KI-Einstellungen einen Anbieter ein.',
    reportType: 'Berichtsart',
    types: {
      full: { label: 'Vollständige Analyse', description: 'Umfassender Bericht mit allen Abschnitten' },
      statistics: { label: 'Populationsstatistik', description: 'Detaillierte Statistik aller gegateten Populationen' },
      qc: { label: 'QC-Zusammenfassung', description: 'Bewertung der Qualitätskontrolle und Hinweise' },
      summary: { label: 'Kurzfassung', description: 'Kurzer Überblick über die wichtigsten Ergebnisse' },
      references: { label: 'Literatur & Quellen', description: 'Relevante Arbeiten, OMIP-Panels und Protokolle' }
    },
    focus: 'Zusätzlicher Schwerpunkt (optional)',
    focusPlaceholder: 'z. B. Schwerpunkt auf T-Zell-Subpopulationen, Vergleich mit Referenzbereichen…',
    file: 'Datei: {name}',
    generate: 'Bericht erstellen',
    configure: 'Richten Sie in den Einstellungen einen KI-Anbieter ein, um Berichte zu erstellen.',
    busy: 'Bericht wird erstellt — Ihre Daten werden analysiert…',
    download: '.md herunterladen',
    newReport: 'Neuer Bericht',
    steps: { one: '{count} Analyseschritt', other: '{count} Analyseschritte' },
    exportWhat: 'Berichtsexport',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Datenqualitätsprüfung',
    palette: 'Datenqualität prüfen',
    fullCheck: 'Vollständige KI-Prüfung',
    noFile: 'Keine Datei geladen. Öffnen Sie eine FCS-Datei, um die Datenqualität zu prüfen.',
    heading: 'KI-gestützte Qualitätsprüfung',
    intro: 'Prüft {file} auf Debris, Dubletten, tote Zellen, Sättigung, ungewöhnliche Populationen und Geräteartefakte.',
    run: 'Meine Daten prüfen',
    busy: 'Ihre Daten werden auf Qualitätsprobleme untersucht…',
    runAgain: 'Erneut ausführen',
    steps: { one: '{count} Datenprüfung durchgeführt', other: '{count} Datenprüfungen durchgeführt' }
  },
  batch: {
    title: 'Batch-Einblicke',
    palette: 'Batch-Einblicke',
    tooFew: 'Laden Sie mindestens 2 FCS-Dateien, um Batch-Einblicke zu nutzen.',
    loaded: { one: 'Derzeit ist {count} Datei geladen.', other: 'Derzeit sind {count} Dateien geladen.' },
    heading: 'Dateien zum Vergleich auswählen',
    selectAll: 'Alle auswählen',
    clear: 'Leeren',
    selected: { one: '{count} Datei ausgewählt', other: '{count} Dateien ausgewählt' },
    selectTwo: '— mindestens 2 auswählen',
    run: 'Batch analysieren',
    busy: { one: '{count} Datei wird verglichen…', other: '{count} Dateien werden verglichen…' },
    newAnalysis: 'Neue Analyse',
    steps: { one: '{count} Analyseschritt', other: '{count} Analyseschritte' }
  },
  gateReview: {
    title: 'Gate-Prüfung',
    button: 'KI-Gate-Prüfung',
    notFound: 'Gate nicht gefunden.',
    noFile: 'Keine Datei geladen. Öffnen Sie eine FCS-Datei, um dieses Gate zu prüfen.',
    heading: 'KI-Gate-Prüfung',
    intro: 'Prüft {name} ({type}) auf genaue Platzierung, Trennung der Populationen, Ereigniszahl und häufige Gating-Fehler.',
    ofTotal: '{pct} % der Gesamtzahl',
    ofParent: '{pct} % des Eltern-Gates',
    run: 'Gate prüfen',
    busy: 'Platzierung und Statistik des Gates werden geprüft…',
    runAgain: 'Erneut ausführen',
    steps: { one: '{count} Analyseschritt durchgeführt', other: '{count} Analyseschritte durchgeführt' }
  }
};
