// Texts of the PX-9 card and the AI-guided gating panel (Czech).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Jistý',
      qualified: 'Odpověď s výhradami',
      declined: 'Odmítnuto',
      confidentBlurb: 'V rámci repertoáru a tyto buňky se podobají trénovacím datům.',
      qualifiedBlurb: 'Použitelné, ale než se na čísla spolehnete, přečtěte si výhrady.',
      declinedBlurb: 'Mimo kompetenci tohoto modelu. Žádné populace nebyly hlášeny.',
      cells: 'Buňky:',
      distribution: {
        unknown: 'nelze posoudit – toto sestavení nemá statistiky trénovací variety',
        notComparable: 'zkontrolováno jen částečně – některé markery nelze přečíst',
        partialNote: '({pct} % buněk, které mohl vidět; nepřečtené markery nejsou zahrnuty)',
        typical: 'typické pro trénovací data',
        shifted: 'posunuté oproti trénovacím datům',
        farOutside: 'daleko mimo trénovací data',
        note: '({pct} % mimo trénovanou oblast; ~1 % je normální)'
      },
      whyDeclined: 'Proč model odmítl',
      whatInstead: 'Co udělat místo toho:',
      callsHeading: 'Vlastní hodnocení modelu – po buňkách, % ze všech událostí',
      notMeasurable: 'nelze změřit – krok {step} neodpovídal žádným buňkám',
      notAnswered: {
        unusableGate: 'nezodpovězeno – žádný použitelný gate; vlastní kontrola modelu na tomto souboru neplatí',
        abstain: 'nezodpovězeno – model tento soubor odmítl'
      },
      pctTitle: '{pct} % ze všech událostí v souboru',
      cellCount: { one: '{count} buňka', few: '{count} buňky', many: '{count} buňky', other: '{count} buněk' },
      callsNote:
        'Toto jsou hodnocení modelu po jednotlivých buňkách, užitečná k posouzení, jak dobře modelu tento soubor sedí. Čísla k vykázání pocházejí z gatů níže, jakmile je zkontrolujete a použijete – počítají se z geometrie gatu, ne z modelu.',
      stepsProposed: {
        one: 'Navržen {count} krok',
        few: 'Navrženy {count} kroky',
        many: 'Navrženo {count} kroku',
        other: 'Navrženo {count} kroků'
      },
      stepsReview: '– zkontrolujte je v seznamu gatů',
      proposedGates: 'Navržené gaty – 2D aproximace hodnocení modelu',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured} % zachyceno · {extra} % navíc',
      fidelityTitle:
        'Z buněk, které model vybral, leží uvnitř tohoto polygonu {captured} %. Z buněk uvnitř něj model {extra} % NEVYBRAL.',
      create: 'Vytvořit tyto gaty – před uložením zkontrolujte',
      createNote: 'Model navrhuje; sám gaty nikdy nezapisuje. Úprava hranice zde je opravný signál, který ho zlepšuje.',
      unusable: {
        one: 'Žádný použitelný gate pro {names}: dvourozměrná hranice kolem této populace by zahrnula více buněk, které model odmítl, než buněk, které vybral. Populace je přesto uvedena výše.',
        few: 'Žádný použitelný gate pro {names}: dvourozměrná hranice kolem těchto populací by zahrnula více buněk, které model odmítl, než buněk, které vybral. Populace jsou přesto uvedeny výše.',
        many: 'Žádný použitelný gate pro {names}: dvourozměrná hranice kolem těchto populací by zahrnula více buněk, které model odmítl, než buněk, které vybral. Populace jsou přesto uvedeny výše.',
        other:
          'Žádný použitelný gate pro {names}: dvourozměrná hranice kolem těchto populací by zahrnula více buněk, které model odmítl, než buněk, které vybral. Populace jsou přesto uvedeny výše.'
      },
      notAttempted: 'Nezkoušeno',
      neverTrained: '(nikdy netrénováno): {names}',
      detail: 'podrobnosti o modelu a panelu',
      sample: 'Vzorek:',
      eventCount: { one: '({count} událost)', few: '({count} události)', many: '({count} události)', other: '({count} událostí)' },
      model: 'Model:',
      markersRead: 'Přečtené markery ({count}):',
      notReadable: 'Nečitelné ({count}):',
      notReadableNote: '– jsou v panelu, ale chybí ve slovníku modelu'
    },
    list: {
      heading: 'Navrženo – zatím nejsou gaty',
      stepCount: { one: '{count} krok', few: '{count} kroky', many: '{count} kroku', other: '{count} kroků' },
      decided: '{decided}/{total}',
      scatterCleanup: 'vyčištění scatteru – nakreslete v grafu',
      cut: '{marker} {direction} · hranice {value}',
      cutNoValue: '{marker} {direction}',
      low: 'nízký',
      high: 'vysoký',
      captured: '{percent} % zachyceno',
      nothingSelected: 'nic z výběru modelu',
      extraAll: '>99 % navíc',
      extra: '{percent} % navíc',
      keeps: 'ponechá {percent} % populace',
      gatedOn: 'Gatováno na',
      readsAs: 'Čte se jako',
      alsoReads: 'Čte také',
      nothingBeyond: 'Nic nad rámec samotných gatů.',
      noRule: 'Tento výběr neomezuje žádný marker – model ho neodděluje podle ničeho v tomto panelu.',
      waitingOn: 'čeká na {name}',
      skipped: 'přeskočeno',
      undoSkip: 'Vrátit přeskočení',
      undoSkipTitle: 'Vrátit tento krok a každý krok pod ním, který na něj čekal',
      orphaned: 'nevytvořeno – {name} byl přeskočen',
      preview: 'Náhled',
      stopPreview: 'Ukončit náhled',
      previewAxesTitle: 'Nastavit graf na osy tohoto kroku',
      previewCutTitle: 'Zobrazit tuto hranici v grafu',
      draw: 'Nakreslit',
      drawing: 'Nakreslete ho v grafu…',
      cancel: 'Zrušit',
      useExisting: 'Použít „{name}“',
      useExistingTitle: 'Použít gate, který jste na těchto osách už nakreslili, místo kreslení dalšího',
      apply: 'Použít',
      revise: 'Upravit',
      skip: 'Přeskočit',
      strictness: 'Přísnost',
      allPending: 'všechny dosud nepřijaté kroky',
      strictnessHint: 'Přísnější ponechá v každém kroku jen buňky, kterými si je model nejjistější – najde tedy čistší a menší populaci.',
      cutStrictness: 'Přísnost hranice – vyšší je přísnější a znovu proloží každý krok pod tímto.',
      level: '{name} p{percentile}',
      Widest: 'Nejširší',
      Inclusive: 'Zahrnující',
      Balanced: 'Vyvážená',
      Strict: 'Přísná'
    },
    preview: {
      noBoundary: 'není co navrhnout – graf je na osách, na které byste kreslili',
      insideButMissing: 'hranice zobrazena uvnitř {population} – ale {names} zatím není nakreslen, takže jde o širší populaci',
      insideButMissingMany: 'hranice zobrazena uvnitř {population} – ale {names} zatím nejsou nakresleny, takže jde o širší populaci',
      inside: 'hranice zobrazena uvnitř {population}',
      allButMissing: 'hranice zobrazena proti VŠEM událostem – {names} zatím není nakreslen',
      allButMissingMany: 'hranice zobrazena proti VŠEM událostem – {names} zatím nejsou nakresleny',
      all: 'hranice zobrazena proti všem událostem'
    },
    chain: {
      needsParent: '{label} vyžaduje, aby byl nejprve použit jeho rodič.',
      noAxes: '{label} nemá v tomto souboru žádné osy.',
      couldNotCreate: '{label} nelze vytvořit: {error}',
      couldNotRefitStep: '{label} nelze znovu proložit: {error}',
      couldNotRefit: 'Nelze znovu proložit: {error}'
    },
    compensation: {
      title: 'Kompenzace pro gaty PX-9',
      useAcquisition:
        'PX-9 proložil tyto gaty s akviziční kompenzací tohoto souboru (jeho vlastní vloženou maticí). Soubor je nyní nekompenzovaný nebo používá jinou matici, takže gaty by počítaly jiné populace. Přepnout tento soubor na jeho akviziční kompenzaci a vytvořit gaty?',
      useAcquisitionConfirm: 'Použít akviziční kompenzaci a použít',
      useRaw:
        'PX-9 proložil tyto gaty na nekompenzovaných datech, protože tento soubor nemá použitelnou akviziční matici. Soubor je nyní kompenzovaný, takže gaty by počítaly jiné populace. Vypnout pro tento soubor kompenzaci a vytvořit gaty?',
      useRawConfirm: 'Vypnout kompenzaci a použít'
    }
  },
  aiGating: {
    button: 'Gating s pomocí AI',
    title: 'Gating s pomocí AI',
    close: 'Zavřít',
    runModel: 'Identifikovat populace modelem Quarivent',
    runModelHint: 'Náš vlastní trénovaný model – běží lokálně, bez API klíče, a uvádí, za co ručit může a za co ne.',
    readingCells: {
      one: 'Čte se {count} buňka…',
      few: 'Čtou se {count} buňky…',
      many: 'Čte se {count} buňky…',
      other: 'Čte se {count} buněk…'
    },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s – déle, než se čekalo',
    openFileFirst: 'Nejprve otevřete soubor FCS.'
  }
};
