// Polski: te same klucze co tabela angielska; liczby mnogie mają też formy few i many.
import conversationExportTexts from '$lib/copilot/messages/export.pl.js';
import gating from '$lib/gates/messages/pl.js';
import embedding from '$lib/embedding/messages/pl.js';
import plotTexts from '$lib/figures/messages/pl.js';
import plotDrawingTexts from '$lib/plots/messages/pl.js';
import proliferationTexts from '$lib/proliferation/messages/pl.js';
import graphTexts from '$lib/graph/messages/pl.js';
import statsTexts from '$lib/stats/messages/pl.js';
import workspaceFiles from '$lib/workspace/messages/pl.js';
import startTexts from '$lib/start/messages/pl.js';
import correlationTexts from '$lib/correlation/messages/pl.js';
import doseResponseTexts from '$lib/doseResponse/messages/pl.js';
import aiTexts from '$lib/ai/messages/pl.js';
import px9Texts from '$lib/px9/messages/pl.js';
import copilotTexts from '$lib/copilot/messages/pl.js';
import tutorTexts from '$lib/tutor/messages/pl.js';
import aiPanelsTexts from '$lib/aiPanels/messages/pl.js';
import paletteTexts from '$lib/palette/messages/pl.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – profesjonalna analiza danych z cytometrii przepływowej',
    unsaved: {
      title: 'Niezapisane zmiany',
      message: 'Masz niezapisane zmiany. Co chcesz zrobić?',
      save: 'Zapisz',
      dontSave: 'Nie zapisuj',
      cancel: 'Anuluj',
      beforeUpdate: 'Instalacja aktualizacji zamyka Quarivent FCS. Zapisać najpierw pracę?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Anuluj',
    close: 'Zamknij',
    save: 'Zapisz',
    dontSave: 'Nie zapisuj',
    yes: 'Tak',
    no: 'Nie',
    copy: 'Kopiuj',
    copied: 'Skopiowano',
    clear: 'Wyczyść',
    dismiss: 'Odrzuć',
    export: 'Eksportuj'
  },
  menu: {
    file: 'Plik',
    view: 'Widok',
    help: 'Pomoc',
    preferences: 'Preferencje…',
    quit: 'Zakończ',
    darkTheme: 'Motyw ciemny',
    lightTheme: 'Motyw jasny',
    showStatistics: 'Pokaż panel statystyk',
    hideStatistics: 'Ukryj panel statystyk',
    checkForUpdates: 'Sprawdź aktualizacje',
    version: 'Wersja {version}'
  },
  sidebar: {
    label: 'Pliki i bramki',
    files: 'Pliki',
    gates: 'Bramki',
    noFiles: 'Brak otwartych plików',
    noGates: 'Brak zdefiniowanych bramek',
    fileCount: { zero: 'Brak plików', one: '{count} plik', few: '{count} pliki', many: '{count} plików', other: '{count} pliku' },
    gateCount: { zero: 'Brak bramek', one: '{count} bramka', few: '{count} bramki', many: '{count} bramek', other: '{count} bramki' }
  },
  plots: {
    area: 'Wykresy',
    empty: 'Otwórz plik FCS, aby wyświetlić jego zdarzenia.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Statystyki',
    collapse: 'Zwiń panel statystyk',
    expand: 'Rozwiń panel statystyk',
    resetHeight: 'Przywróć wysokość',
    resetHeightTip: 'Przywróć wysokość panelu',
    resize: 'Zmień rozmiar panelu statystyk',
    empty: 'Statystyki pojawią się tutaj, gdy pliki będą otwarte, a bramki narysowane.'
  },
  preferences: {
    title: 'Preferencje',
    language: 'Język',
    systemLanguage: 'Język systemu ({language})',
    useSystemLanguage: 'Używaj języka systemu',
    theme: 'Motyw',
    themeDark: 'Ciemny',
    themeLight: 'Jasny',
    themeSystem: 'Systemowy',
    plots: 'Wykresy',
    maxEvents: 'Zdarzeń na wykres punktowy',
    histogramBins: 'Przedziały histogramu',
    workspace: 'Obszar roboczy',
    autoSave: 'Autozapis',
    autoSaveOff: 'Wył.',
    autoSaveSeconds: { one: 'Co sekundę', few: 'Co {count} sekundy', many: 'Co {count} sekund', other: 'Co {count} sekundy' },
    export: 'Eksport obrazów',
    dpi: 'Rozdzielczość',
    dpi72: '72 DPI (ekran)',
    dpi150: '150 DPI (szkic)',
    dpi300: '300 DPI (druk)',
    background: 'Tło',
    backgroundTransparent: 'Przezroczyste',
    backgroundWhite: 'Białe',
    backgroundBlack: 'Czarne',
    updates: 'Aktualizacje',
    autoCheckUpdates: 'Automatycznie sprawdzaj aktualizacje',
    resetDefaults: 'Przywróć domyślne'
  },
  language: {
    availableIn: 'Quarivent FCS jest teraz dostępny w języku: {language}.',
    changeAnyTime: 'Język można zmienić w każdej chwili w Preferencjach.',
    keepEnglish: 'Zostaw angielski',
    switchTo: 'Przełącz na: {language}'
  },
  update: {
    downloading: 'Pobieranie {version}',
    downloadingKeepWorking: 'Pobieranie… – możesz dalej pracować.',
    percentKeepWorking: '{percent}% – możesz dalej pracować.',
    upToDateTitle: 'Masz najnowszą wersję',
    upToDateBody: 'Nie ma nowszej wersji.',
    checkFailedTitle: 'Nie udało się sprawdzić aktualizacji',
    downloadFailedTitle: 'Nie udało się pobrać aktualizacji',
    installFailedTitle: 'Nie udało się zainstalować aktualizacji',
    offlineHint: 'To normalne na komputerze bez dostępu do Internetu.',
    installFailedHint: 'Niczego nie zmieniono. Możesz spróbować ponownie przez Sprawdź aktualizacje.',
    installingTitle: 'Instalowanie {version}',
    installingBody: 'Quarivent FCS zamknie się i uruchomi ponownie po zakończeniu instalacji.',
    readyTitle: 'Wersja {version} jest gotowa do instalacji',
    readyBody:
      'Została pobrana i zweryfikowana; nic nie jest jeszcze zainstalowane. Instalacja zamyka Quarivent FCS i uruchamia go ponownie – najpierw pojawi się pytanie o zapisanie niezapisanej pracy.',
    availableTitle: 'Dostępna jest wersja {version}',
    availableBody:
      'Aktualizacja jest podpisana przez Quarivent i weryfikowana przed instalacją. Pobiera się w tle; to Ty decydujesz, kiedy ją zainstalować.',
    later: 'Później',
    installAndRestart: 'Zainstaluj i uruchom ponownie',
    notNow: 'Nie teraz',
    download: 'Pobierz'
  },
  dialog: {
    prompt: 'Wpisz wartość'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Otwórz pliki FCS…',
      title: 'Otwórz pliki FCS',
      progress: 'Otwieranie {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Brak otwartych plików',
      deleteGroupTip: 'Usuń grupę',
      dragHere: 'Przeciągnij tu próbki',
      newGroupButton: '+ Nowa grupa',
      newGroup: { title: 'Nowa grupa', label: 'Nazwa grupy', placeholder: 'np. kontrole dzień 0', create: 'Utwórz' },
      selected: 'Zaznaczono: {count}',
      selectAll: 'Wszystkie',
      selectAllTip: 'Zaznacz wszystkie',
      selectNone: 'Żadne',
      selectNoneTip: 'Wyczyść zaznaczenie',
      applyGates: 'Zastosuj bramki',
      applyGatesTip: 'Oblicz wszystkie bramki w zaznaczonych plikach',
      applyingGates: 'Stosowanie…',
      applyComp: 'Zastosuj komp.',
      applyCompTip: 'Zastosuj macierz kompensacji aktywnego pliku do zaznaczonych plików i włącz w nich kompensację',
      applyCompSkipped: 'Nie zastosowano do {files}: macierz wymienia kanały, których te pliki nie mają.',
      close: 'Zamknij',
      closeTip: 'Zamknij zaznaczone pliki',
      cancelBatchTip: 'Anuluj operację wsadową',
      cancelling: 'Anulowanie…',
      confirmCloseTitle: 'Zamknij pliki',
      confirmClose: {
        one: 'Zamknąć {count} zaznaczony plik?',
        few: 'Zamknąć {count} zaznaczone pliki?',
        many: 'Zamknąć {count} zaznaczonych plików?',
        other: 'Zamknąć {count} zaznaczonego pliku?'
      },
      dropToUngroup: 'Upuść tutaj, aby usunąć z grupy',
      menu: {
        moveToGroup: 'Przenieś do grupy',
        noGroups: 'Brak grup',
        newGroup: '+ Nowa grupa…',
        removeFromGroup: 'Usuń z grupy'
      }
    },
    fileItem: {
      renameTip: 'Kliknij dwukrotnie, aby zmienić nazwę',
      events: { one: '{n} zdarzenie', few: '{n} zdarzenia', many: '{n} zdarzeń', other: '{n} zdarzenia' },
      closeTip: 'Zamknij plik',
      compOn: 'Komp',
      compOnTip: 'Kompensacja jest włączona dla tego pliku: wykresy, zliczenia, statystyki i eksporty używają jego macierzy.',
      compEdited: 'Komp*',
      compEditedTip:
        'Kompensacja jest włączona dla tego pliku z macierzą, która nie jest jego własną macierzą akwizycji: edytowaną, zaimportowaną, obliczoną lub przeniesioną z innego pliku.',
      compMismatch: 'Komp ⚠',
      compMismatchTip:
        'Kompensacja jest włączona dla tego pliku, ale jego macierz wymienia kanały, których plik nie ma, więc nie da się obliczyć zliczeń ani statystyk. Wyłącz kompensację dla tego pliku lub zastosuj pasującą macierz.',
      compUnreadable: 'Bez komp',
      compUnreadableTip: 'Nie udało się odczytać macierzy spillover pliku: {reason}. Kompensacja nie jest stosowana.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'liczba kanałów „{value}” nie jest liczbą całkowitą',
        wrongEntryCount: 'deklarowana liczba kanałów to {n}, więc potrzeba wartości: {expected}, a jest ich: {actual}',
        nonNumeric: 'współczynnik „{value}” nie jest liczbą',
        unknownChannel: 'kanał „{channel}” nie jest parametrem tego pliku',
        duplicateChannel: 'kanał „{channel}” występuje dwa razy',
        legacyComp: 'jest zapisana tylko w przestarzałym słowie kluczowym $COMP, które nie jest obsługiwane'
      },
      spilloverUnreadableFallback: 'Nie udało się odczytać macierzy spillover tego pliku ({keyword}): {reason}. Zamiast niej używana jest {other}.',
      spilloverUnreadable: 'Nie udało się odczytać macierzy spillover tego pliku ({keyword}): {reason}. Kompensacji nie zastosowano.',
      legacyComp:
        'Ten plik zapisuje kompensację tylko w przestarzałym słowie kluczowym $COMP, które nie jest obsługiwane. Kompensacji nie zastosowano.',
      keywordsDefaulted: 'Niektórych słów kluczowych parametrów tego pliku brakuje lub są nieczytelne, więc użyto wartości domyślnych: {entries}.',
      keywordMissing: 'parametr {parameter} ({name}): brak {keyword}, używane jest {used}',
      keywordUnreadable: 'parametr {parameter} ({name}): {keyword} „{value}” jest nieczytelne, używane jest {used}',
      multipleDataSets: 'Zestawy danych w tym pliku: {count}. Odczytywany jest tylko pierwszy; pozostałe są pomijane.',
      nextDataUnreadable: 'Słowo kluczowe $NEXTDATA zestawu danych {dataSet} („{value}”) nie jest liczbą całkowitą, więc nie można odnaleźć kolejnych zestawów danych. Odczytywany jest tylko pierwszy zestaw danych.',
      nextDataPastEnd: 'Słowo kluczowe $NEXTDATA zestawu danych {dataSet} („{value}”) wskazuje poza koniec pliku (rozmiar pliku: {size} B), więc nie można odnaleźć kolejnych zestawów danych. Odczytywany jest tylko pierwszy zestaw danych.',
      nextDataInside: 'Słowo kluczowe $NEXTDATA zestawu danych {dataSet} („{value}”) wskazuje z powrotem do wnętrza tego samego zestawu danych, więc nie można odnaleźć kolejnych zestawów danych. Odczytywany jest tylko pierwszy zestaw danych.',
      nextDataNoDataSet: 'Słowo kluczowe $NEXTDATA zestawu danych {dataSet} („{value}”) wskazuje na bajt {offset}, gdzie nie da się odczytać żadnego zestawu danych, więc nie można odnaleźć kolejnych zestawów danych. Odczytywany jest tylko pierwszy zestaw danych.'
    },
    fileInfo: {
      file: 'Plik:',
      events: 'Zdarzenia:',
      parameters: 'Parametry:',
      edit: 'Edytuj',
      editTip: 'Edytuj nazwy parametrów',
      keywords: 'Słowa kluczowe',
      keywordsTip: 'Pokaż słowa kluczowe/metadane FCS',
      compensation: 'Komp:',
      compOn: 'WŁ.',
      compOff: 'WYŁ.',
      sample: 'Próbka:'
    },
    parameterEditor: {
      title: 'Edytuj nazwy parametrów',
      template: 'Szablon: {name}',
      applyTemplate: 'Zastosuj szablon…',
      saveAsTemplate: 'Zapisz jako szablon',
      templateName: 'Nazwa szablonu',
      clearAll: 'Wyczyść wszystko',
      index: '#',
      detector: 'Detektor ($PnN)',
      marker: 'Marker ($PnS)',
      displayName: 'Nazwa wyświetlana',
      applyChanges: 'Zastosuj zmiany'
    },
    metadata: {
      title: 'Słowa kluczowe FCS',
      loading: 'Wczytywanie słów kluczowych…',
      count: {
        one: '{count} słowo kluczowe',
        few: '{count} słowa kluczowe',
        many: '{count} słów kluczowych',
        other: '{count} słowa kluczowego'
      },
      filterPlaceholder: 'Filtruj słowa kluczowe…',
      keyword: 'Słowo kluczowe',
      value: 'Wartość',
      showing: 'Wyświetlono {shown} z {total}',
      noMatch: 'Żadne słowo kluczowe nie pasuje do „{filter}”'
    }
  },
  compensation: {
    panel: { title: 'Kompensacja', show: 'Kompensacja', showTip: 'Pokaż lub ukryj panel kompensacji' },
    fileFilters: { fcs: 'Pliki FCS', matrix: 'Macierz kompensacji', all: 'Wszystkie pliki' },
    matrix: {
      on: 'Komp WŁ.',
      off: 'Komp WYŁ.',
      toggleTitle: 'Włącz/wyłącz kompensację',
      singularTitle: 'Macierz jest osobliwa (nieodwracalna)',
      singular: 'Macierz osobliwa',
      sliders: 'Suwaki',
      slidersTitle: 'Pokaż suwaki do precyzyjnej regulacji',
      auto: 'Auto',
      autoTitle: 'Oblicz z kontroli pojedynczo barwionych',
      export: 'Eksportuj',
      exportTitle: 'Eksportuj macierz kompensacji do CSV',
      import: 'Importuj',
      importTitle: 'Importuj macierz kompensacji z CSV',
      reset: 'Resetuj',
      resetTitle: 'Przywróć macierz jednostkową (bez kompensacji)',
      diagonalTitle: 'Przekątna (zawsze 1,0)',
      cellTitle: 'Spillover {from} → {to}: kliknij, aby edytować',
      loading: 'Wczytywanie macierzy kompensacji...',
      noMatrix: 'Ten plik nie zawiera macierzy kompensacji.',
      calculateFromControls: 'Oblicz z kontroli',
      importFromFile: 'Importuj z pliku',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Zastosuj do wszystkich otwartych',
      title: 'Skopiuj bieżącą macierz tego pliku, z włączoną kompensacją, do każdego otwartego pliku, do którego kanałów pasuje',
      changed: 'Zastosowano do: {files}.',
      skipped: 'Pominięto, macierz wymienia kanały, których te pliki nie mają: {files}.'
    },
    auto: {
      title: 'Kompensacja automatyczna',
      modeSingleStain: 'Pojedyncze barwienie',
      modeFmo: 'Kontrole FMO',
      singleStainControls: 'Kontrole pojedynczo barwione',
      addControls: '+ Dodaj kontrole',
      singleStainEmpty: 'Dodaj pliki FCS kontroli pojedynczo barwionych, po jednym na fluorochrom',
      unstained: 'Kontrola niebarwiona (opcjonalna)',
      addUnstained: '+ Dodaj kontrolę niebarwioną',
      positivePercent: '% dodatnich (góra)',
      negativePercent: '% ujemnych (dół)',
      calculating: 'Obliczanie...',
      calculateSpillover: 'Oblicz macierz spillover',
      computedMatrix: 'Obliczona macierz spillover',
      diagnostics: 'Diagnostyka',
      columns: {
        channel: 'Kanał',
        pos: 'Dod.',
        neg: 'Ujem.',
        posMfi: 'MFI dod.',
        negMfi: 'MFI ujem.',
        stainIndex: 'Stain index',
        median: 'Mediana',
        spread: 'Rozrzut (rSD)',
        gateBoundary: 'Granica bramki',
        quality: 'Jakość'
      },
      applyToWorkspace: 'Zastosuj w obszarze roboczym',
      discard: 'Odrzuć',
      fmoFiles: 'Pliki kontroli FMO',
      addFmo: '+ Dodaj kontrole FMO',
      fmoHint: 'Każda probówka FMO zawiera wszystkie fluorochromy OPRÓCZ jednego. Wybierz brakujący kanał dla każdego pliku.',
      fmoEmpty: 'Dodaj pliki FCS kontroli FMO, po jednym na brakujący fluorochrom',
      missing: 'Brak:',
      calculateFmo: 'Oblicz progi FMO',
      fmoResults: 'Progi FMO',
      quality: { tight: 'Wąski', moderate: 'Średni', wide: 'Szeroki' },
      clearResults: 'Wyczyść wyniki',
      remove: 'Usuń'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Nieznany błąd.',
    command: {
      invalidArgs: 'Nieprawidłowy argument `{key}` polecenia `{command}`: {reason}',
      notFound: 'Nie znaleziono polecenia {command}'
    },
    workspace: {
      loadFailed: 'Nie udało się wczytać obszaru roboczego: {detail}',
      writeTempFailed: 'Nie udało się zapisać tymczasowego pliku obszaru roboczego: {detail}',
      finalizeFailed: 'Nie udało się dokończyć zapisu obszaru roboczego: {detail}'
    },
    file: {
      outputNotAbsolute: 'Ścieżka wyjściowa musi być bezwzględna: {path}',
      parentMissing: 'Folder nadrzędny nie istnieje: {path}',
      outputIsSource: 'Ścieżka docelowa to eksportowany plik FCS: {path}; wybierz inną nazwę pliku',
      createFailed: 'Nie udało się utworzyć pliku: {detail}',
      writeFailed: 'Zapis nie powiódł się: {detail}',
      writeCsvFailed: 'Nie udało się zapisać CSV: {detail}',
      templateExtension: 'Szablony bramek mają rozszerzenie .{ext}: {path}',
      templateTooLarge: '{path} jest za duży, aby być szablonem bramek.',
      couldNotRead: 'Nie udało się odczytać {path}: {detail}',
      couldNotWrite: 'Nie udało się zapisać {path}: {detail}'
    },
    compensation: {
      autoFailed: 'Kompensacja automatyczna nie powiodła się: {reason}',
      noSingleStain: 'Nie podano kontroli pojedynczo barwionych',
      noDetectors: 'Nie podano kanałów detektorów',
      noFmo: 'Nie podano kontroli FMO',
      fmoFailed: 'Obliczenie progów FMO nie powiodło się: {reason}'
    },
    gatingml: {
      version15: 'To dokument Gating-ML 1.5, który nie jest odczytywany; odczytywane są tylko dokumenty Gating-ML 2.0.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
