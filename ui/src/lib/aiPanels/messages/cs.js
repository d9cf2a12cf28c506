// Texts of the AI analysis dialogs (Czech).
export default {
  shared: {
    close: 'Zavřít',
    noFileOpenFirst: 'Není načten žádný soubor. Nejprve otevřete soubor FCS.',
    dataAnalysisSteps: {
      one: '{count} krok analýzy dat',
      few: '{count} kroky analýzy dat',
      many: '{count} kroku analýzy dat',
      other: '{count} kroků analýzy dat'
    },
    copy: 'Kopírovat',
    copied: 'Zkopírováno!',
    events: { one: '{n} událost', few: '{n} události', many: '{n} události', other: '{n} událostí' },
    parameters: { one: '{count} parametr', few: '{count} parametry', many: '{count} parametru', other: '{count} parametrů' },
    params: { one: '{count} param.', few: '{count} param.', many: '{count} param.', other: '{count} param.' },
    gates: { one: '{count} gate', few: '{count} gaty', many: '{count} gatu', other: '{count} gatů' },
    noFile: 'Není načten žádný soubor. Nejprve otevřete soubor FCS.',
    noProvider: 'Není nakonfigurován žádný poskytovatel AI.',
    configureFirst: 'Nejprve v nastavení nakonfigurujte poskytovatele AI.',
    gateTypes: {
      rectangle: 'Obdélník',
      polygon: 'Polygon',
      ellipse: 'Elipsa',
      quadrant: 'Kvadrant',
      range: 'Rozsah',
      boolean: 'Booleovský',
      label: 'Štítek'
    }
  },
  gating: {
    title: 'Gating s pomocí AI',
    orDescribe: 'Nebo popište, co chcete, a nechte asistenta ovládat nástroje:',
    instructionPlaceholder:
      "Popište požadované gaty (např. 'Vytvoř gate populace lymfocytů' nebo 'Navrhni strategii gatingu pro panel T buněk')…",
    suggestGates: 'Navrhnout gaty',
    analyzingData: 'Analyzují se data…',
    quickActions: 'Rychlé akce:',
    presets: {
      tCellStrategy: 'Navrhni standardní strategii gatingu pro imunofenotypizaci T buněk',
      lymphocyteScatter: 'Vytvoř scatter gate lymfocytů',
      cd3cd4: 'Vytvoř gate populace CD3+ CD4+',
      singlets: 'Nastav gaty pro diskriminaci singletů',
      viability: 'Vytvoř gate viability pro vyloučení mrtvých buněk'
    },
    namePopulations: 'Pojmenovat populace pomocí AI',
    analyzingPopulations: 'Analyzují se populace…',
    namePopulationsHint: {
      one: 'AI navrhne biologicky smysluplný název pro váš {count} gate',
      few: 'AI navrhne biologicky smysluplné názvy pro vaše {count} gaty',
      many: 'AI navrhne biologicky smysluplné názvy pro {count} gatu',
      other: 'AI navrhne biologicky smysluplné názvy pro vašich {count} gatů'
    },
    analyzingDistributions: 'AI analyzuje rozdělení vašich dat…',
    gatesSuggested: {
      one: 'Navržen {count} gate',
      few: 'Navrženy {count} gaty',
      many: 'Navrženo {count} gatu',
      other: 'Navrženo {count} gatů'
    },
    applyAll: 'Použít vše',
    apply: 'Použít',
    applied: 'Použito',
    applyParentFirst: 'Nejprve použijte jeho rodičovský gate „{parent}“.',
    noStructuredSuggestions: 'Nebyly vráceny žádné strukturované návrhy gatů. AI výše poskytla pokyny.',
    withheld: {
      one: '{count} navržený gate byl zadržen, protože neprošel kontrolami aplikace:',
      few: '{count} navržené gaty byly zadrženy, protože neprošly kontrolami aplikace:',
      many: '{count} navrženého gatu bylo zadrženo, protože neprošlo kontrolami aplikace:',
      other: '{count} navržených gatů bylo zadrženo, protože neprošly kontrolami aplikace:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'jeho rodičovský gate byl zadržen nebo nebyl nalezen',
      marker: 'jeho název uvádí marker, který nenesou jeho kanály ani jeho rodičovské gaty',
      singlet: 'neleží na diagonále singletů tohoto souboru',
      geometry: 'jeho tvar nebo souřadnice nemohou v tomto souboru obsahovat žádné události',
      unverifiable: 'soubor se nepodařilo načíst ke kontrole'
    },
    newQuery: 'Nový dotaz',
    populationNames: 'Názvy populací',
    applying: 'Používá se „{name}“…',
    evaluating: 'Vyhodnocují se gaty…',
    unsupportedGateType: 'Nepodporovaný typ gatu: {type}',
    createGateFailed: 'Gate se nepodařilo vytvořit: {error}',
    notConfigured: 'Poskytovatel AI není nakonfigurován.',
    providerNotReady: 'Aktivní poskytovatel není správně nakonfigurován',
    notConfiguredHint: 'Pro gating s pomocí AI nastavte poskytovatele v Nastavení AI.'
  },
  report: {
    title: 'Generátor zpráv AI',
    palette: 'Vytvořit zprávu AI',
    noFileTitle: 'Není načten žádný soubor',
    noFileText: 'Pro vytvoření zprávy otevřete soubor FCS.',
    noProvider: 'Není nakonfigurován žádný poskytovatel AI. Nastavte ho v Nastavení AI.',
    reportType: 'Typ zprávy',
    types: {
      full: { label: 'Úplná analýza', description: 'Podrobná zpráva se všemi oddíly' },
      statistics: { label: 'Statistiky populací', description: 'Podrobné statistiky všech gatovaných populací' },
      qc: { label: 'Souhrn QC', description: 'Hodnocení kontroly kvality a poznámky' },
      summary: { label: 'Rychlý souhrn', description: 'Stručný přehled hlavních zjištění' },
      references: { label: 'Literatura a reference', description: 'Relevantní články, panely OMIP a protokoly' }
    },
    focus: 'Další zaměření (volitelné)',
    focusPlaceholder: 'např. Zaměřit se na subpopulace T buněk, Porovnat s očekávanými rozmezími…',
    file: 'Soubor: {name}',
    generate: 'Vytvořit zprávu',
    configure: 'Pro vytváření zpráv nakonfigurujte v nastavení poskytovatele AI.',
    busy: 'Vytváří se zpráva – analyzují se vaše data…',
    download: 'Stáhnout .md',
    newReport: 'Nová zpráva',
    steps: {
      one: '{count} krok analýzy dat',
      few: '{count} kroky analýzy dat',
      many: '{count} kroku analýzy dat',
      other: '{count} kroků analýzy dat'
    },
    exportWhat: 'Export zprávy',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Kontrola kvality dat',
    palette: 'Zkontrolovat kvalitu dat',
    fullCheck: 'Úplná kontrola AI',
    noFile: 'Není načten žádný soubor. Pro kontrolu kvality dat otevřete soubor FCS.',
    heading: 'Kontrola kvality s pomocí AI',
    intro: 'Hledá debris, dublety, mrtvé buňky, saturaci, neobvyklé populace a artefakty přístroje v {file}.',
    run: 'Zkontrolovat moje data',
    busy: 'Data se prověřují kvůli problémům s kvalitou…',
    runAgain: 'Spustit znovu',
    steps: {
      one: 'Provedena {count} kontrola dat',
      few: 'Provedeny {count} kontroly dat',
      many: 'Provedeno {count} kontroly dat',
      other: 'Provedeno {count} kontrol dat'
    }
  },
  batch: {
    title: 'Dávkové přehledy',
    palette: 'Dávkové přehledy',
    tooFew: 'Pro dávkové přehledy načtěte alespoň 2 soubory FCS.',
    loaded: {
      one: 'Aktuálně je načten {count} soubor.',
      few: 'Aktuálně jsou načteny {count} soubory.',
      many: 'Aktuálně je načteno {count} souboru.',
      other: 'Aktuálně je načteno {count} souborů.'
    },
    heading: 'Vyberte soubory k porovnání',
    selectAll: 'Vybrat vše',
    clear: 'Vymazat',
    selected: {
      one: 'Vybrán {count} soubor',
      few: 'Vybrány {count} soubory',
      many: 'Vybráno {count} souboru',
      other: 'Vybráno {count} souborů'
    },
    selectTwo: '– vyberte alespoň 2',
    run: 'Analyzovat dávku',
    busy: {
      one: 'Porovnává se {count} soubor…',
      few: 'Porovnávají se {count} soubory…',
      many: 'Porovnává se {count} souboru…',
      other: 'Porovnává se {count} souborů…'
    },
    newAnalysis: 'Nová analýza',
    steps: { one: '{count} krok analýzy', few: '{count} kroky analýzy', many: '{count} kroku analýzy', other: '{count} kroků analýzy' }
  },
  gateReview: {
    title: 'Kontrola gatu',
    button: 'Kontrola gatu s AI',
    notFound: 'Gate nebyl nalezen.',
    noFile: 'Není načten žádný soubor. Pro kontrolu tohoto gatu otevřete soubor FCS.',
    heading: 'Kontrola gatu s AI',
    intro: 'Kontroluje {name} ({type}) z hlediska přesnosti umístění, oddělení populací, počtu událostí a běžných problémů gatingu.',
    ofTotal: '{pct} % z celku',
    ofParent: '{pct} % z rodiče',
    run: 'Zkontrolovat gate',
    busy: 'Kontroluje se umístění gatu a statistiky…',
    runAgain: 'Spustit znovu',
    steps: {
      one: 'Proveden {count} krok analýzy',
      few: 'Provedeny {count} kroky analýzy',
      many: 'Provedeno {count} kroku analýzy',
      other: 'Provedeno {count} kroků analýzy'
    }
  }
};
