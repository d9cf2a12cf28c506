// Teksty okien analizy z AI (polski).
export default {
  shared: {
    close: 'Zamknij',
    noFileOpenFirst: 'Nie wczytano pliku. Najpierw otwórz plik FCS.',
    dataAnalysisSteps: {
      one: '{count} krok analizy danych',
      few: '{count} kroki analizy danych',
      many: '{count} kroków analizy danych',
      other: '{count} kroku analizy danych'
    },
    copy: 'Kopiuj',
    copied: 'Skopiowano!',
    events: { one: '{n} zdarzenie', few: '{n} zdarzenia', many: '{n} zdarzeń', other: '{n} zdarzenia' },
    parameters: { one: '{count} parametr', few: '{count} parametry', many: '{count} parametrów', other: '{count} parametru' },
    params: { one: '{count} param.', few: '{count} param.', many: '{count} param.', other: '{count} param.' },
    gates: { one: '{count} bramka', few: '{count} bramki', many: '{count} bramek', other: '{count} bramki' },
    noFile: 'Nie wczytano pliku. Najpierw otwórz plik FCS.',
    noProvider: 'Nie skonfigurowano dostawcy AI.',
    configureFirst: 'Najpierw skonfiguruj dostawcę AI w ustawieniach.',
    gateTypes: {
      rectangle: 'Prostokąt',
      polygon: 'Wielokąt',
      ellipse: 'Elipsa',
      quadrant: 'Kwadrant',
      range: 'Zakres',
      boolean: 'Logiczna',
      label: 'Etykieta'
    }
  },
  gating: {
    title: 'Bramkowanie wspomagane AI',
    orDescribe: 'Albo opisz, czego chcesz, i pozwól asystentowi obsłużyć narzędzia:',
    instructionPlaceholder:
      "Opisz potrzebne bramki (np. 'Wybramkuj populację limfocytów' lub 'Zaproponuj strategię bramkowania dla panelu limfocytów T')…",
    suggestGates: 'Zaproponuj bramki',
    analyzingData: 'Analiza danych…',
    quickActions: 'Szybkie akcje:',
    presets: {
      tCellStrategy: 'Zaproponuj standardową strategię bramkowania do immunofenotypowania limfocytów T',
      lymphocyteScatter: 'Utwórz bramkę limfocytów na parametrach rozproszenia',
      cd3cd4: 'Wybramkuj populację CD3+ CD4+',
      singlets: 'Ustaw bramki dyskryminacji singletów',
      viability: 'Utwórz bramkę żywotności, aby wykluczyć martwe komórki'
    },
    namePopulations: 'Nazwij populacje z AI',
    analyzingPopulations: 'Analiza populacji…',
    namePopulationsHint: {
      one: 'AI zaproponuje biologicznie sensowną nazwę dla {count} bramki',
      few: 'AI zaproponuje biologicznie sensowne nazwy dla Twoich {count} bramek',
      many: 'AI zaproponuje biologicznie sensowne nazwy dla Twoich {count} bramek',
      other: 'AI zaproponuje biologicznie sensowne nazwy dla Twoich {count} bramki'
    },
    analyzingDistributions: 'AI analizuje rozkłady Twoich danych…',
    gatesSuggested: {
      one: 'Zaproponowano {count} bramkę',
      few: 'Zaproponowano {count} bramki',
      many: 'Zaproponowano {count} bramek',
      other: 'Zaproponowano {count} bramki'
    },
    applyAll: 'Zastosuj wszystkie',
    apply: 'Zastosuj',
    applied: 'Zastosowano',
    applyParentFirst: 'Najpierw zastosuj jej bramkę nadrzędną „{parent}”.',
    noStructuredSuggestions: 'Nie zwrócono ustrukturyzowanych propozycji bramek. Wskazówki AI znajdują się powyżej.',
    withheld: {
      one: 'Wstrzymano {count} proponowaną bramkę, bo nie przeszła kontroli aplikacji:',
      few: 'Wstrzymano {count} proponowane bramki, bo nie przeszły kontroli aplikacji:',
      many: 'Wstrzymano {count} proponowanych bramek, bo nie przeszły kontroli aplikacji:',
      other: 'Wstrzymano {count} proponowanej bramki, bo nie przeszła kontroli aplikacji:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'jej bramka nadrzędna została wstrzymana albo nie została znaleziona',
      marker: 'jej nazwa wskazuje marker, którego nie niosą ani jej kanały, ani jej bramki nadrzędne',
      singlet: 'nie leży na przekątnej singletów tego pliku',
      geometry: 'jej kształt lub współrzędne nie mogą objąć żadnych zdarzeń w tym pliku',
      unverifiable: 'nie udało się odczytać pliku, aby ją sprawdzić'
    },
    newQuery: 'Nowe zapytanie',
    populationNames: 'Nazwy populacji',
    applying: 'Stosowanie „{name}”…',
    evaluating: 'Ocena bramek…',
    unsupportedGateType: 'Nieobsługiwany typ bramki: {type}',
    createGateFailed: 'Nie udało się utworzyć bramki: {error}',
    notConfigured: 'Nie skonfigurowano dostawcy AI.',
    providerNotReady: 'Aktywny dostawca nie jest poprawnie skonfigurowany',
    notConfiguredHint: 'Skonfiguruj dostawcę w Ustawieniach AI, aby korzystać z bramkowania wspomaganego AI.'
  },
  report: {
    title: 'Generator raportów AI',
    palette: 'Generuj raport AI',
    noFileTitle: 'Nie wczytano pliku',
    noFileText: 'Otwórz plik FCS, aby wygenerować raport.',
    noProvider: 'Nie skonfigurowano dostawcy AI. Skonfiguruj go w Ustawieniach AI.',
    reportType: 'Typ raportu',
    types: {
      full: { label: 'Pełna analiza', description: 'Wyczerpujący raport ze wszystkimi sekcjami' },
      statistics: { label: 'Statystyki populacji', description: 'Szczegółowe statystyki wszystkich zbramkowanych populacji' },
      qc: { label: 'Podsumowanie QC', description: 'Ocena i uwagi dotyczące kontroli jakości' },
      summary: { label: 'Krótkie podsumowanie', description: 'Zwięzły przegląd kluczowych wyników' },
      references: { label: 'Literatura i źródła', description: 'Odpowiednie publikacje, panele OMIP i protokoły' }
    },
    focus: 'Dodatkowy nacisk (opcjonalnie)',
    focusPlaceholder: 'np. Skup się na subpopulacjach limfocytów T, porównaj z oczekiwanymi zakresami…',
    file: 'Plik: {name}',
    generate: 'Generuj raport',
    configure: 'Skonfiguruj dostawcę AI w ustawieniach, aby generować raporty.',
    busy: 'Generowanie raportu – analiza Twoich danych…',
    download: 'Pobierz .md',
    newReport: 'Nowy raport',
    steps: {
      one: '{count} krok analizy danych',
      few: '{count} kroki analizy danych',
      many: '{count} kroków analizy danych',
      other: '{count} kroku analizy danych'
    },
    exportWhat: 'Eksport raportu',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Kontrola jakości danych',
    palette: 'Sprawdź jakość danych',
    fullCheck: 'Pełna kontrola AI',
    noFile: 'Nie wczytano pliku. Otwórz plik FCS, aby sprawdzić jakość danych.',
    heading: 'Kontrola jakości z AI',
    intro: 'Wyszukuje w {file} debris, dublety, martwe komórki, nasycenie, nietypowe populacje i artefakty aparatu.',
    run: 'Sprawdź moje dane',
    busy: 'Przeglądanie danych pod kątem problemów z jakością…',
    runAgain: 'Uruchom ponownie',
    steps: {
      one: 'Wykonano {count} sprawdzenie danych',
      few: 'Wykonano {count} sprawdzenia danych',
      many: 'Wykonano {count} sprawdzeń danych',
      other: 'Wykonano {count} sprawdzenia danych'
    }
  },
  batch: {
    title: 'Analiza serii',
    palette: 'Analiza serii',
    tooFew: 'Wczytaj co najmniej 2 pliki FCS, aby użyć analizy serii.',
    loaded: {
      one: 'Wczytano {count} plik.',
      few: 'Wczytano {count} pliki.',
      many: 'Wczytano {count} plików.',
      other: 'Wczytano {count} pliku.'
    },
    heading: 'Wybierz pliki do porównania',
    selectAll: 'Zaznacz wszystkie',
    clear: 'Wyczyść',
    selected: {
      one: 'Zaznaczono {count} plik',
      few: 'Zaznaczono {count} pliki',
      many: 'Zaznaczono {count} plików',
      other: 'Zaznaczono {count} pliku'
    },
    selectTwo: '– zaznacz co najmniej 2',
    run: 'Analizuj serię',
    busy: {
      one: 'Porównywanie {count} pliku…',
      few: 'Porównywanie {count} plików…',
      many: 'Porównywanie {count} plików…',
      other: 'Porównywanie {count} pliku…'
    },
    newAnalysis: 'Nowa analiza',
    steps: { one: '{count} krok analizy', few: '{count} kroki analizy', many: '{count} kroków analizy', other: '{count} kroku analizy' }
  },
  gateReview: {
    title: 'Przegląd bramki',
    button: 'Przegląd bramki z AI',
    notFound: 'Nie znaleziono bramki.',
    noFile: 'Nie wczytano pliku. Otwórz plik FCS, aby przejrzeć tę bramkę.',
    heading: 'Przegląd bramki z AI',
    intro: 'Ocenia {name} ({type}): trafność położenia, rozdzielenie populacji, liczbę zdarzeń i typowe problemy bramkowania.',
    ofTotal: '{pct}% całości',
    ofParent: '{pct}% rodzica',
    run: 'Przejrzyj bramkę',
    busy: 'Przeglądanie położenia i statystyk bramki…',
    runAgain: 'Uruchom ponownie',
    steps: {
      one: 'Wykonano {count} krok analizy',
      few: 'Wykonano {count} kroki analizy',
      many: 'Wykonano {count} kroków analizy',
      other: 'Wykonano {count} kroku analizy'
    }
  }
};
