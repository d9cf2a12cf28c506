// Teksty plików obszaru roboczego: zapis, otwieranie, odzyskiwanie,
// nowsze wersje i brakujące pliki (polski).
export default {
  shape: {
    notObject: 'nie jest obiektem JSON',
    noVersion: 'nie ma prawidłowego numeru wersji',
    noFileList: 'nie ma listy plików',
    fileListMalformed: 'jego lista plików jest uszkodzona',
    activeFileMalformed: 'jego aktywny plik jest uszkodzony',
    noGateList: 'nie ma listy bramek',
    groupsMalformed: 'jego grupy są uszkodzone',
    labelSetsMalformed: 'jego populacje z etykiet są uszkodzone'
  },
  newerVersion: {
    titleNamed: 'Ten obszar roboczy zapisała nowsza wersja Quarivent FCS ({version}).',
    title: 'Ten obszar roboczy zapisała nowsza wersja Quarivent FCS.',
    body: 'Pliki, bramki i statystyki otwierają się normalnie. Ustawienia nowszej wersji, których ta wersja nie zna, nie są tu pokazywane, ale pozostają w pliku i znów będą widoczne w nowszej wersji.',
    notShown: 'Niewidoczne w tej wersji: {fields}.',
    nothingUnknown: 'Ta wersja zna wszystkie jego ustawienia.',
    unknownGates: {
      one: '{count} bramka jest typu, którego ta wersja nie ma, więc nie można jej tu zliczyć: {names}. Pozostaje w pliku.',
      few: '{count} bramki są typu, którego ta wersja nie ma, więc nie można ich tu zliczyć: {names}. Pozostają w pliku.',
      many: '{count} bramek jest typu, którego ta wersja nie ma, więc nie można ich tu zliczyć: {names}. Pozostają w pliku.',
      other: '{count} bramki jest typu, którego ta wersja nie ma, więc nie można ich tu zliczyć: {names}. Pozostają w pliku.'
    },
    updateNow: 'Aktualizuj teraz',
    openAnyway: 'Otwórz mimo to',
    hint: 'Otwarto z nowszej wersji',
    hintTip:
      'Ten obszar roboczy zapisała nowsza wersja Quarivent FCS. Ustawienia nieznane tej wersji są zachowywane, a zapis zapisuje je z powrotem bez zmian.'
  },
  persistence: {
    fileFilter: 'Obszar roboczy Quarivent',
    saveMenu: 'Zapisz obszar roboczy',
    loadMenu: 'Wczytaj obszar roboczy…',
    recentMenu: 'Ostatnie obszary robocze',
    clearRecent: 'Wyczyść',
    saveTip: 'Zapisz obszar roboczy (Ctrl+S)',
    loadTip: 'Otwórz obszar roboczy (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Brakujące pliki',
    missingOnSaveBody: {
      one: 'Nie znaleziono {count} pliku tego obszaru roboczego: {names}.\n\nZapisanie teraz usunie go z pliku obszaru roboczego wraz z grupami, nazwą i kompensacją. Użyj Znajdź, aby go najpierw odszukać, lub zapisz mimo to.',
      few: 'Nie znaleziono {count} plików tego obszaru roboczego: {names}.\n\nZapisanie teraz usunie je z pliku obszaru roboczego wraz z grupami, nazwami i kompensacją. Użyj Znajdź, aby je najpierw odszukać, lub zapisz mimo to.',
      many: 'Nie znaleziono {count} plików tego obszaru roboczego: {names}.\n\nZapisanie teraz usunie je z pliku obszaru roboczego wraz z grupami, nazwami i kompensacją. Użyj Znajdź, aby je najpierw odszukać, lub zapisz mimo to.',
      other:
        'Nie znaleziono {count} pliku tego obszaru roboczego: {names}.\n\nZapisanie teraz usunie je z pliku obszaru roboczego wraz z grupami, nazwami i kompensacją. Użyj Znajdź, aby je najpierw odszukać, lub zapisz mimo to.'
    },
    saveAnyway: 'Zapisz mimo to',
    saveBeforeOpening: 'Zapisać bieżący obszar roboczy przed otwarciem innego?',
    couldNotOpen: 'Nie udało się otworzyć {name}: {error}',
    notUsable: 'To nie jest użyteczny plik obszaru roboczego: {problem}.',
    recoverTitle: 'Odzyskać niezapisane zmiany?',
    recoverBody:
      'Ten obszar roboczy ma niezapisane zmiany z {when}, odzyskane z autozapisu.\n\nOtworzyć odzyskaną wersję zamiast ostatnio zapisanej?',
    restoreTitle: 'Przywrócić niezapisaną analizę?',
    restoreBody: 'Quarivent FCS zamknął się z niezapisaną pracą z {when} ({files}, {gates}).\n\nPrzywrócić ją? Wybranie Nie odrzuca ją.',
    earlierSession: 'wcześniejszej sesji',
    files: { one: '{count} plik', few: '{count} pliki', many: '{count} plików', other: '{count} pliku' },
    gates: { one: '{count} bramka', few: '{count} bramki', many: '{count} bramek', other: '{count} bramki' },
    unsavedTitle: 'Niezapisane zmiany',
    save: 'Zapisz',
    dontSave: 'Nie zapisuj',
    labelsNotSaved: 'Obszar roboczy zapisano, ale nie udało się zapisać z nim zaimportowanych populacji z etykiet.',
    labelFileNotOpen: '{source}: jego plik ({path}) nie jest otwarty',
    unknownPath: 'nieznana',
    labelsNotRestored: 'Nie udało się przywrócić niektórych zaimportowanych populacji z etykiet: {problems}',
    gatesKept: 'Tych bramek nie udało się odczytać, więc nie są wyświetlane; pozostają w pliku bez zmian: {names}',
    axesNotKept: 'Wykres pokazywał {channels}, kolumny obliczone, których obszar roboczy nie zachowuje; zamiast nich pokazuje dwa pierwsze parametry pliku. Uruchom UMAP ponownie, aby zobaczyć osadzenie.',
    filesNotOpened: {
      one: 'Nie udało się otworzyć {count} pliku: {names}',
      few: 'Nie udało się otworzyć {count} plików: {names}',
      many: 'Nie udało się otworzyć {count} plików: {names}',
      other: 'Nie udało się otworzyć {count} pliku: {names}'
    },
    autoSaveFailed:
      'Automatyczny zapis niezapisanej pracy nie powiódł się ({error}). Kopie odzyskiwania trafiają teraz do folderu danych aplikacji.',
    autoSaveFallbackFailed: 'Automatyczny zapis niezapisanej pracy nie powiódł się ({error}). Zapisz obszar roboczy, aby zachować zmiany.',
    snapshotUnreadable: 'Nie udało się odczytać automatycznej kopii odzyskiwania ({error}). Zostaje zachowana i będzie ponownie zaproponowana przy następnym uruchomieniu.',
    snapshotSetAside: 'Nie udało się użyć automatycznej kopii odzyskiwania ({error}). Zachowano ją jako {path}.',
    dismiss: 'Odrzuć'
  },
  missingFiles: {
    title: 'Brakujące pliki ({count})',
    dismiss: 'Odrzuć',
    locate: 'Znajdź',
    locating: 'Wyszukiwanie…',
    dialogTitle: 'Znajdź brakujący plik',
    fcsFilter: 'Pliki FCS'
  }
};
