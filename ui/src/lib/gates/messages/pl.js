// Teksty drzewa bramek, listy bramek i plików bramek (polski).
export default {
  binding: {
    absent: 'brak',
    inferredMismatch:
      'Nie zliczono w tym pliku: bramkę zapisano, zanim zaczęto zapisywać nazwy kanałów, i przyjmuje się, że leży na {channel}, ale kolumna {n} tego pliku to {actual}. Przesuń lub narysuj bramkę ponownie w tym pliku, aby potwierdzić jej kanały.',
    markerElsewhere:
      'Nie zliczono w tym pliku: bramkę narysowano na {channel}. Tutaj {named} niesie inny marker, a {marker} jest na {elsewhere}, więc nie wiadomo, o który kanał chodzi bramce.',
    nameTwice: 'Nie zliczono w tym pliku: bramkę narysowano na {channel}, a ten plik ma więcej niż jeden kanał o nazwie {name}.',
    markerAmbiguous:
      'Nie zliczono w tym pliku: bramkę narysowano na {channel}. Ten plik nie ma kanału {name}, a {marker} jest na więcej niż jednym ({channels}), więc nie wiadomo, o który chodzi bramce.',
    noChannel: 'Nie zliczono w tym pliku: bramkę narysowano na {channel}, a ten plik nie ma kanału o tej nazwie ani z tym markerem.'
  },
  check: {
    notObject: 'bramka nie jest obiektem',
    unknownType: 'nieznany typ bramki {type}',
    missingField: 'brak pola {field}',
    badIndex: '{field} nie jest liczbą całkowitą z zakresu',
    badNumber: '{field} nie jest liczbą',
    badVertices: 'jej wierzchołki nie są parami liczb',
    badOperation: 'nieznana operacja {operation}',
    badGateIds: 'jej gate_ids nie są listą identyfikatorów bramek',
    badBinding: 'jej {field} nie jest rekordem kanału',
    item: '„{name}” ({problem})',
    refused: 'Niczego nie zaimportowano: te bramki mają nieprawidłowy kształt: {gates}.'
  },
  errors: {
    templateNotJson: 'Plik nie jest szablonem bramek (nie jest prawidłowym JSON).',
    templateNotList: 'Plik nie jest szablonem bramek (oczekiwano listy bramek).',
    templateGateMalformed: 'Bramka {n} w szablonie jest niekompletna lub uszkodzona.',
    booleanMissing:
      'Bramka logiczna odwołuje się do bramki, która już nie istnieje ({id}), więc nie można jej obliczyć. Utwórz bramkę logiczną ponownie z istniejących bramek.',
    booleanLoop: 'Bramka logiczna jest zbudowana na samej sobie, więc nie można jej obliczyć. Utwórz ją ponownie z innych bramek.',
    ancestorNotCounted: 'Nie można zliczyć „{parent}”, a więc i populacji w jej wnętrzu.'
  },
  origin: {
    drawn: 'Narysowana ręcznie',
    drawnQuadrant: 'Narysowana ręcznie (narzędzie kwadrantów)',
    model: 'Utworzona przez PX-9',
    copilotModel: 'Utworzona przez Copilot ({model})',
    copilot: 'Utworzona przez Copilot',
    importedFormat: 'Zaimportowana ({format})',
    imported: 'Zaimportowana',
    clusteringMethod: 'Utworzona przez klasteryzację ({method})',
    clustering: 'Utworzona przez klasteryzację',
    copy: 'Kopia {name}',
    unknown: 'Pochodzenie nieznane (zapisana przez wcześniejszą wersję)'
  },
  list: {
    collapse: 'Zwiń',
    expand: 'Rozwiń',
    changeColor: 'Kliknij, aby zmienić kolor',
    renameTitle: '{name} – kliknij dwukrotnie, aby zmienić nazwę',
    ofParent: '{percent} rodzica',
    notCounted: 'nie zliczono',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: nie zliczono',
    booleanType: 'logiczna: {operation}',
    types: { rectangle: 'prostokąt', polygon: 'wielokąt', ellipse: 'elipsa', range: 'zakres', quadrant: 'kwadrant', label: 'etykieta' },
    showStats: 'Pokaż statystyki plików',
    hideStats: 'Ukryj statystyki plików',
    percentOfParent: 'Odsetek populacji nadrzędnej',
    percentOfAll: 'Odsetek wszystkich zdarzeń w pliku',
    noResult: '--',
    hide: 'Ukryj bramkę na wykresach',
    show: 'Pokaż bramkę na wykresach',
    rename: 'Zmień nazwę bramki',
    drillDown: 'Przejdź do bramki',
    duplicate: 'Duplikuj bramkę',
    remove: 'Usuń bramkę',
    dropRoot: 'Upuść tutaj, aby przenieść na poziom główny',
    empty: 'Brak zdefiniowanych bramek. Użyj narzędzi bramek, aby narysować bramki na wykresie.',
    emptyProposals: 'Brak jeszcze bramek — powyższe kroki są propozycjami, dopóki ich nie zaakceptujesz.',
    createBoolean: 'Utwórz bramkę logiczną',
    cancel: 'Anuluj',
    operation: 'Operacja:',
    selectMany: 'Wybierz co najmniej 2 bramki do połączenia:',
    selectOne: 'Wybierz 1 bramkę do zanegowania:',
    createOperation: 'Utwórz bramkę {operation}',
    exportGates: 'Eksportuj bramki',
    importGates: 'Importuj bramki',
    importGatesTitle: 'Wczytaj szablon bramek Quarivent (.qvr)',
    exportGatingMl: 'Eksportuj Gating-ML',
    exportGatingMlTitle: 'Zapisz drzewo bramek jako ISAC Gating-ML 2.0, czytelne dla FlowKit, Cytobank i FCS Express',
    importGatingMl: 'Importuj Gating-ML',
    importGatingMlTitle: 'Wczytaj bramki z pliku ISAC Gating-ML 2.0, dopasowując kanały po nazwie',
    clearAll: 'Wyczyść wszystkie bramki',
    dismiss: 'odrzuć',
    templateFilter: 'Szablon bramek',
    templateExport: 'Eksport szablonu bramek',
    templateImport: 'Import szablonu bramek',
    badgeData: 'z danych',
    badgeEdited: 'edytowana przez Ciebie',
    badgeModel: 'PX-9',
    wholeFile: 'cały plik',
    tipData:
      'Wyznaczona przez Quarivent z danych tego pliku ({method}, pewność: {confidence}), zmierzona w {parent}. Wstępna – sprawdź ją na wykresie lub względem kontroli.',
    tipDataEdited:
      'Edytowana przez Ciebie. Pierwotnie z danych: wyznaczona przez Quarivent ({method}, pewność: {confidence}) w {parent}; tamten próg nie opisuje już tej bramki.',
    tipModel: 'Zaproponowana przez PX-9 dla {population}, od tego czasu nieedytowana.',
    tipModelEdited: 'Edytowana przez Ciebie. Pierwotnie zaproponowana przez PX-9 dla {population}.',
    undo: 'Cofnij zmianę bramki',
    redo: 'Ponów zmianę bramki'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Nie wyeksportowano: macierz kompensacji tego pliku wymienia kanały, których plik nie ma, więc jego wartości skompensowane, a także przestrzeń, w której leżą jego bramki, są nieokreślone. Popraw macierz lub wyłącz kompensację, a następnie wyeksportuj ponownie.',
    wrote: {
      one: 'Zapisano {count} bramkę.',
      few: 'Zapisano {count} bramki.',
      many: 'Zapisano {count} bramek.',
      other: 'Zapisano {count} bramki.'
    },
    wroteOmitted: {
      one: 'Zapisano {count} bramkę. Nie do przedstawienia w Gating-ML: {omitted}',
      few: 'Zapisano {count} bramki. Nie do przedstawienia w Gating-ML: {omitted}',
      many: 'Zapisano {count} bramek. Nie do przedstawienia w Gating-ML: {omitted}',
      other: 'Zapisano {count} bramki. Nie do przedstawienia w Gating-ML: {omitted}'
    },
    imported: {
      one: 'Zaimportowano {count} bramkę.',
      few: 'Zaimportowano {count} bramki.',
      many: 'Zaimportowano {count} bramek.',
      other: 'Zaimportowano {count} bramki.'
    },
    importedSome: {
      one: 'Zaimportowano {imported} z {count} bramki. Pominięto:\n{skipped}',
      few: 'Zaimportowano {imported} z {count} bramek. Pominięto:\n{skipped}',
      many: 'Zaimportowano {imported} z {count} bramek. Pominięto:\n{skipped}',
      other: 'Zaimportowano {imported} z {count} bramki. Pominięto:\n{skipped}'
    },
    importTitle: 'Import Gating-ML',
    switched: 'Ten plik jest teraz zliczany w przestrzeni: {space} – w kompensacji, w której narysowano bramki.',
    markerBindings: 'Dopasowano po markerze ($PnS), bo żadna nazwa kanału ($PnN) nie pasowała: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Kompensacja Gating-ML',
    switchQuestion:
      'Te bramki narysowano w przestrzeni: {target}. Ten plik jest obecnie zliczany w przestrzeni: {current}. Bramka zliczana w innej kompensacji niż ta, w której ją narysowano, liczy inną populację. Przełączyć ten plik na {target} i zaimportować bramki?',
    switchAndImport: 'Przełącz i importuj',
    cancelled: 'Niczego nie zaimportowano. Bramki narysowano w przestrzeni: {space}, a ten plik pozostaje w swojej obecnej kompensacji.',
    switchFailed: 'Niczego nie zaimportowano: nie udało się zastosować do tego pliku: {space}.',
    space: {
      uncompensated: 'wartości nieskompensowane',
      acquisition: 'własna kompensacja akwizycji pliku',
      matrix: 'macierz spillover {id} z pliku Gating-ML',
      other: 'macierz kompensacji inna niż własna'
    },
    reason: {
      unknownChannel: 'ten plik nie ma kanału o nazwie {channel}',
      ambiguousMarker: 'żaden kanał nie nazywa się {channel}, a więcej niż jeden kanał ma go jako marker ($PnS): {channels}',
      ambiguousChannel: 'ten plik ma więcej niż jeden kanał o nazwie {channel}, więc nie wiadomo, na którym narysowano bramkę',
      transformed:
        'jej współrzędne są na przekształconej skali, której nie da się jeszcze przeliczyć na wartości kanału; zaimportowana bez zmian, bramka byłaby w złym miejscu',
      notAChannel: 'jeden z wymiarów nie wskazuje kanału FCS (wymiary pochodne, np. ilorazy, nie są obsługiwane)',
      dimensionCount: 'ma liczbę wymiarów, której ten typ bramki tu nie obsługuje ({dimensions})',
      malformedGeometry: 'jej kształt jest niekompletny lub nieprawidłowy',
      boolean: 'bramki logiczne odwołują się do innych bramek po identyfikatorze, czego ten import jeszcze nie rozwiązuje',
      quadrant: 'bramka kwadrantowa Gating-ML (cztery kwadranty wokół jednego podziału) nie odpowiada tu jednej bramce',
      unknownMatrix: 'jej kompensacja odwołuje się do macierzy spillover {matrix}, której plik Gating-ML nie definiuje',
      matrixNotApplicable:
        'narysowano ją z macierzą spillover {matrix}, której nie można tu zastosować: nie jest kwadratowa (jak przy spectral unmixing), jest niekompletna lub nieodwracalna',
      matrixChannelMissing: 'narysowano ją z macierzą spillover {matrix}, która używa kanału {channel}, a ten plik nie ma tego kanału',
      acquisitionUnusable: 'narysowano ją na wartościach skompensowanych własną macierzą akwizycji tego pliku, która jest nieodwracalna',
      mixedCompensation: 'jej wymiary deklarują różne kompensacje, więc żadna pojedyncza kompensacja nie zliczy jej tak, jak ją narysowano',
      otherSpace: 'narysowano ją w przestrzeni: {declared}, ale te bramki są zliczane w przestrzeni: {chosen}; plik jest zliczany w jednej kompensacji naraz',
      parentSkipped: 'jej bramka nadrzędna, {parent}, nie została zaimportowana',
      parentSkippedBecause: 'jej bramka nadrzędna, {parent}, nie została zaimportowana: {because}',
      nested: 'leży wewnątrz <{within}> zamiast na najwyższym poziomie dokumentu, gdzie odczytywane są bramki Gating-ML',
      parentMissing: 'jej bramki nadrzędnej, {parent}, nie ma w pliku Gating-ML',
      parentCycle: 'jej bramki nadrzędne tworzą pętlę'
    }
  },
  labels: {
    button: 'Importuj etykiety',
    buttonTitle: 'Zamień etykiety komórek z FlowSOM, Phenograph lub własnego skryptu na populacje',
    title: 'Importuj populacje z etykiet',
    intro:
      'Plik z jedną etykietą na komórkę, w tej samej kolejności co zdarzenia w tym pliku FCS – z FlowSOM, Phenograph lub własnego skryptu. Każda odrębna etykieta staje się populacją.',
    choose: 'Wybierz plik…',
    filter: 'Etykiety',
    header: 'Pierwszy wiersz zawiera nazwy kolumn',
    rowsOne: 'Wierszy: {rows} · separator {delimiter}',
    rows: 'Wierszy: {rows} · separator {delimiter}',
    mismatch:
      'Ten plik ma wierszy: {rows}, a plik FCS ma zdarzeń: {events}. Etykiety są przypisywane do zdarzeń według pozycji, więc nie są to etykiety dla tego pliku.',
    oneOff: 'Różnica wynosi dokładnie jeden wiersz – spróbuj ustawienia nagłówka powyżej.',
    which: 'Która kolumna zawiera etykiety?',
    distinct: '· odrębnych: {distinct} w pierwszych {n}',
    repeatHint: 'Kolumna etykiet się powtarza – mało odrębnych wartości w wielu wierszach. Jedna odrębna wartość na wiersz to identyfikator zdarzenia.',
    create: 'Utwórz populacje',
    working: 'Przetwarzanie…'
  },
  toolbar: {
    autoTitle: 'Automatyczne bramkowanie przez klasteryzację',
    autoButton: 'Auto',
    autoHeading: 'Auto-bramka',
    algorithms: {
      label: 'Algorytm klasteryzacji',
      kmeans: 'k-means',
      kmeansTitle: 'Klasteryzacja k-means',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Klasteryzacja gęstościowa (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Model mieszanin gaussowskich (GMM)'
    },
    clustersK: 'Klastry (k)',
    epsilon: 'Epsilon (promień sąsiedztwa)',
    minSamples: 'Min. próbek na klaster',
    noiseHint: 'Punkty szumu (poza klastrami) zostaną wyłączone z bramek',
    warningLabel: 'Uwaga:',
    noiseWarning: 'Zdarzenia sklasyfikowane jako szum i wyłączone z bramek: {count} ({percent}%).',
    components: 'Składowe',
    gmmHint: 'Dopasowuje rozkłady Gaussa algorytmem EM. Najlepszy dla populacji o rozkładzie normalnym.',
    run: 'Uruchom auto-bramkę',
    computing: 'Obliczanie...',
    autoGateFailed: 'Bramka automatyczna nie powiodła się: {error}',
    elbow: 'Znajdź optymalne k (metoda łokcia)',
    bic: 'Znajdź optymalne k (BIC)',
    analyzing: 'Analizowanie...',
    suggested: 'sugerowane: {k}',
    elbowFailed: 'Nie udało się zaproponować liczby klastrów: {error}',
    bicFailed: 'Nie udało się zaproponować liczby składowych: {error}'
  },
  cluster: {
    button: 'Klasteryzacja…',
    buttonTitle: 'Grupuj komórki według pełnego profilu markerów i zrób z każdej grupy populację',
    title: 'Klasteryzacja na populacje',
    intro:
      'Grupuje komórki według całego profilu markerów naraz, a nie według obszaru na dwóch kanałach. Każda grupa staje się populacją, którą można zliczać, zagnieżdżać i łączyć jak każdą inną.',
    parameters: 'Parametry ({selected} z {total})',
    markersOnly: 'Tylko markery',
    all: 'Wszystkie',
    standardised: 'Parametry są standaryzowane przed klasteryzacją, żeby jasny kanał nie dominował samą skalą.',
    method: 'Metoda',
    kmeans: 'k-means',
    gmm: 'Mieszanina gaussowska',
    gmmNote:
      'Mieszanina gaussowska dobrze znosi wydłużone klastry, ale jest znacznie wolniejsza – około 20 sekund na 100 000 zdarzeń, gdzie k-means potrzebuje poniżej sekundy.',
    clusters: 'Klastry',
    seed: 'Ziarno',
    sameSeed: 'To samo ziarno i te same ustawienia zawsze dają te same populacje.',
    everyEvent:
      'Przypisywane są wszystkie zdarzenia ({total}), więc odsetki dotyczą całego pliku. Dla szybkości metoda jest dopasowywana na próbce.',
    create: 'Utwórz populacje',
    running: 'Klasteryzacja…'
  },
  exportFailed: '{what} – niepowodzenie.\n\n{detail}',
  unknownError: 'Nieznany błąd.'
};
