// Texte der Startseite und des Dialogs „Über“ (Deutsch).
export default {
  start: {
    title: 'Willkommen bei Quarivent FCS',
    subtitle: 'Öffnen Sie FCS-Dateien oder einen gespeicherten Arbeitsbereich.',
    openFiles: 'FCS-Dateien öffnen…',
    loadWorkspace: 'Arbeitsbereich laden…',
    drop: 'Oder ziehen Sie FCS-Dateien an eine beliebige Stelle dieses Fensters.',
    recentWorkspaces: 'Zuletzt verwendete Arbeitsbereiche',
    recentFiles: 'Zuletzt geöffnete Dateien',
    noRecentWorkspaces: 'Noch keine Arbeitsbereiche geöffnet.',
    noRecentFiles: 'Noch keine Dateien geöffnet.',
    missing: 'Nicht gefunden',
    missingHint: '{name} liegt nicht mehr in {folder}.',
    remove: 'Entfernen',
    removeNamed: '{name} aus der Liste entfernen',
    openNamed: '{name} öffnen',
    when: 'Geöffnet am {when}'
  },
  about: {
    menu: 'Über Quarivent FCS',
    title: 'Über Quarivent FCS',
    version: 'Version',
    unknownVersion: 'unbekannt',
    built: 'Erstellt',
    commit: 'Commit',
    dataFolder: 'Datenordner',
    dataFolderUnknown: 'nicht verfügbar',
    notices: 'Hinweise zu Fremdkomponenten',
    noticesLoading: 'Die Hinweise werden geladen…',
    noticesFailed: 'Die Hinweise zu Fremdkomponenten konnten nicht gelesen werden: {detail}'
  }
};
