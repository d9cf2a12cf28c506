// Teksty strony startowej i okna O programie (polski).
export default {
  start: {
    title: 'Witamy w Quarivent FCS',
    subtitle: 'Aby zacząć, otwórz pliki FCS lub zapisany obszar roboczy.',
    openFiles: 'Otwórz pliki FCS…',
    loadWorkspace: 'Wczytaj obszar roboczy…',
    drop: 'Lub upuść pliki FCS w dowolnym miejscu tego okna.',
    recentWorkspaces: 'Ostatnie obszary robocze',
    recentFiles: 'Ostatnie pliki',
    noRecentWorkspaces: 'Nie otwarto jeszcze żadnego obszaru roboczego.',
    noRecentFiles: 'Nie otwarto jeszcze żadnego pliku.',
    missing: 'Nie znaleziono',
    missingHint: 'Pliku {name} nie ma już w {folder}.',
    remove: 'Usuń',
    removeNamed: 'Usuń {name} z listy',
    openNamed: 'Otwórz {name}',
    when: 'Otwarto {when}'
  },
  about: {
    menu: 'O programie Quarivent FCS',
    title: 'O programie Quarivent FCS',
    version: 'Wersja',
    unknownVersion: 'nieznana',
    built: 'Zbudowano',
    commit: 'Commit',
    dataFolder: 'Folder danych',
    dataFolderUnknown: 'niedostępny',
    notices: 'Informacje o składnikach zewnętrznych',
    noticesLoading: 'Wczytywanie informacji…',
    noticesFailed: 'Nie udało się odczytać informacji o składnikach zewnętrznych: {detail}'
  }
};
