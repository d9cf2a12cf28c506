// Teksty karty PX-9 i panelu bramkowania wspomaganego przez AI (polski).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Pewna odpowiedź',
      qualified: 'Odpowiedź z zastrzeżeniami',
      declined: 'Odmowa',
      confidentBlurb: 'W repertuarze modelu, a te komórki przypominają dane treningowe.',
      qualifiedBlurb: 'Nadaje się do użytku, ale przeczytaj zastrzeżenia, zanim zaufasz liczbom.',
      declinedBlurb: 'Poza kompetencjami tego modelu. Nie podano populacji.',
      cells: 'Komórki:',
      distribution: {
        unknown: 'nie dało się ocenić – ta wersja nie zawiera statystyk rozmaitości treningowej',
        notComparable: 'sprawdzone tylko częściowo – niektóre markery są nieczytelne',
        partialNote: '({pct}% komórek, które mógł zobaczyć; nieodczytane markery nie są objęte)',
        typical: 'typowe dla danych treningowych',
        shifted: 'przesunięte względem danych treningowych',
        farOutside: 'daleko poza danymi treningowymi',
        note: '({pct}% poza obszarem treningowym; ~1% to norma)'
      },
      whyDeclined: 'Dlaczego model odmówił',
      whatInstead: 'Co zrobić zamiast tego:',
      callsHeading: 'Własna klasyfikacja modelu – na komórkę, % wszystkich zdarzeń',
      notMeasurable: 'niemierzalne – krok {step} nie objął żadnych komórek',
      notAnswered: {
        unusableGate: 'bez odpowiedzi – brak użytecznej bramki; własna kontrola modelu nie jest spełniona w tym pliku',
        abstain: 'bez odpowiedzi – model odrzucił ten plik'
      },
      pctTitle: '{pct}% wszystkich zdarzeń w pliku',
      cellCount: { one: '{count} komórka', few: '{count} komórki', many: '{count} komórek', other: '{count} komórki' },
      callsNote:
        'To klasyfikacje modelu dla poszczególnych komórek, przydatne do oceny, jak dobrze pasuje on do tego pliku. Liczby do raportu pochodzą z bramek poniżej, po ich przejrzeniu i zastosowaniu – są obliczane z geometrii bramek, a nie z modelu.',
      stepsProposed: {
        one: 'Zaproponowano {count} krok',
        few: 'Zaproponowano {count} kroki',
        many: 'Zaproponowano {count} kroków',
        other: 'Zaproponowano {count} kroku'
      },
      stepsReview: '– przejrzyj je na liście bramek',
      proposedGates: 'Proponowane bramki – przybliżenie 2D klasyfikacji modelu',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured}% uchwycono · {extra}% nadmiaru',
      fidelityTitle:
        'Z komórek wybranych przez model {captured}% leży wewnątrz tego wielokąta. Z komórek wewnątrz niego {extra}% NIE zostało wybranych przez model.',
      create: 'Utwórz te bramki – przejrzyj przed zapisaniem',
      createNote: 'Model proponuje; nigdy sam nie zapisuje bramek. Poprawienie tu granicy jest sygnałem korekty, który go ulepsza.',
      unusable: {
        one: 'Brak użytecznej bramki dla {names}: dwuwymiarowa granica wokół tej populacji objęłaby więcej komórek odrzuconych przez model niż wybranych. Populacja jest nadal podana powyżej.',
        few: 'Brak użytecznej bramki dla {names}: dwuwymiarowa granica wokół tych populacji objęłaby więcej komórek odrzuconych przez model niż wybranych. Populacje są nadal podane powyżej.',
        many: 'Brak użytecznej bramki dla {names}: dwuwymiarowa granica wokół tych populacji objęłaby więcej komórek odrzuconych przez model niż wybranych. Populacje są nadal podane powyżej.',
        other:
          'Brak użytecznej bramki dla {names}: dwuwymiarowa granica wokół tych populacji objęłaby więcej komórek odrzuconych przez model niż wybranych. Populacje są nadal podane powyżej.'
      },
      notAttempted: 'Nie podjęto próby',
      neverTrained: '(nigdy nie trenowano na): {names}',
      detail: 'szczegóły modelu i panelu',
      sample: 'Próbka:',
      eventCount: { one: '({count} zdarzenie)', few: '({count} zdarzenia)', many: '({count} zdarzeń)', other: '({count} zdarzenia)' },
      model: 'Model:',
      markersRead: 'Odczytane markery ({count}):',
      notReadable: 'Nieczytelne ({count}):',
      notReadableNote: '– obecne w panelu, ale nieobecne w słowniku modelu'
    },
    list: {
      heading: 'Propozycje – jeszcze nie bramki',
      stepCount: { one: '{count} krok', few: '{count} kroki', many: '{count} kroków', other: '{count} kroku' },
      decided: '{decided}/{total}',
      scatterCleanup: 'czyszczenie scatter – narysuj na wykresie',
      cut: '{marker} {direction} · próg {value}',
      cutNoValue: '{marker} {direction}',
      low: 'niski',
      high: 'wysoki',
      captured: '{percent}% uchwycono',
      nothingSelected: 'nic z tego, co wybrał model',
      extraAll: '>99% nadmiaru',
      extra: '{percent}% nadmiaru',
      keeps: 'zachowuje {percent}% populacji',
      gatedOn: 'Bramkowano na',
      readsAs: 'Odczytywane jako',
      alsoReads: 'Odczytuje też',
      nothingBeyond: 'Nic poza samymi bramkami.',
      noRule: 'Żaden marker nie ogranicza tego wyboru – model nie oddziela go według niczego w tym panelu.',
      waitingOn: 'czeka na {name}',
      skipped: 'pominięto',
      undoSkip: 'Cofnij pominięcie',
      undoSkipTitle: 'Przywróć ten krok i każdy krok poniżej, który na niego czekał',
      orphaned: 'nie utworzono – pominięto {name}',
      preview: 'Podgląd',
      stopPreview: 'Zatrzymaj podgląd',
      previewAxesTitle: 'Ustaw wykres na osiach tego kroku',
      previewCutTitle: 'Pokaż ten próg na wykresie',
      draw: 'Rysuj',
      drawing: 'Narysuj ją na wykresie…',
      cancel: 'Anuluj',
      useExisting: 'Użyj „{name}”',
      useExistingTitle: 'Użyj bramki już narysowanej na tych osiach zamiast rysować kolejną',
      apply: 'Zastosuj',
      revise: 'Popraw',
      skip: 'Pomiń',
      strictness: 'Rygor',
      allPending: 'wszystkie jeszcze niezaakceptowane kroki',
      strictnessHint: 'Większy rygor zachowuje na każdym kroku tylko komórki, których model jest najbardziej pewien – więc znajduje czystszą i mniejszą populację.',
      cutStrictness: 'Rygor progu – wyższy jest surowszy i ponownie dopasowuje wszystkie kroki poniżej tego.',
      level: '{name} p{percentile}',
      Widest: 'Najszerszy',
      Inclusive: 'Włączający',
      Balanced: 'Zrównoważony',
      Strict: 'Ścisły'
    },
    preview: {
      noBoundary: 'brak granicy do zaproponowania – wykres jest na osiach, na których byś rysował',
      insideButMissing: 'granica pokazana wewnątrz {population} – ale {names} nie jest jeszcze narysowana, więc to szersza populacja',
      insideButMissingMany: 'granica pokazana wewnątrz {population} – ale {names} nie są jeszcze narysowane, więc to szersza populacja',
      inside: 'granica pokazana wewnątrz {population}',
      allButMissing: 'granica pokazana na tle WSZYSTKICH zdarzeń – {names} nie jest jeszcze narysowana',
      allButMissingMany: 'granica pokazana na tle WSZYSTKICH zdarzeń – {names} nie są jeszcze narysowane',
      all: 'granica pokazana na tle wszystkich zdarzeń'
    },
    chain: {
      needsParent: '{label} wymaga najpierw zastosowania rodzica.',
      noAxes: '{label} nie ma osi w tym pliku.',
      couldNotCreate: 'Nie udało się utworzyć {label}: {error}',
      couldNotRefitStep: 'Nie udało się ponownie dopasować {label}: {error}',
      couldNotRefit: 'Nie udało się ponownie dopasować: {error}'
    },
    compensation: {
      title: 'Kompensacja dla bramek PX-9',
      useAcquisition:
        'PX-9 dopasował te bramki z kompensacją akwizycji tego pliku (jego własną wbudowaną macierzą). Plik jest obecnie nieskompensowany lub używa innej macierzy, więc bramki liczyłyby inne populacje. Przełączyć ten plik na kompensację akwizycji i utworzyć bramki?',
      useAcquisitionConfirm: 'Użyj kompensacji akwizycji i zastosuj',
      useRaw:
        'PX-9 dopasował te bramki na danych nieskompensowanych, bo ten plik nie ma użytecznej macierzy akwizycji. Plik jest obecnie skompensowany, więc bramki liczyłyby inne populacje. Wyłączyć kompensację dla tego pliku i utworzyć bramki?',
      useRawConfirm: 'Wyłącz kompensację i zastosuj'
    }
  },
  aiGating: {
    button: 'Bramkowanie z AI',
    title: 'Bramkowanie wspomagane przez AI',
    close: 'Zamknij',
    runModel: 'Wyodrębnij populacje modelem Quarivent',
    runModelHint: 'Nasz własny wytrenowany model – działa lokalnie, bez klucza API, i mówi, na co może, a na co nie może odpowiedzieć.',
    readingCells: {
      one: 'Odczytywanie {count} komórki…',
      few: 'Odczytywanie {count} komórek…',
      many: 'Odczytywanie {count} komórek…',
      other: 'Odczytywanie {count} komórki…'
    },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s – dłużej niż oczekiwano',
    openFileFirst: 'Najpierw otwórz plik FCS.'
  }
};
