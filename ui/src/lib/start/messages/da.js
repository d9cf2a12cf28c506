// Texts of the start page and the About dialog (Danish).
export default {
  start: {
    title: 'Velkommen til Quarivent FCS',
    subtitle: 'Åbn FCS-filer eller et gemt arbejdsområde for at begynde.',
    openFiles: 'Åbn FCS-filer…',
    loadWorkspace: 'Åbn arbejdsområde…',
    drop: 'Eller slip FCS-filer hvor som helst i vinduet.',
    recentWorkspaces: 'Seneste arbejdsområder',
    recentFiles: 'Seneste filer',
    noRecentWorkspaces: 'Ingen arbejdsområder åbnet endnu.',
    noRecentFiles: 'Ingen filer åbnet endnu.',
    missing: 'Ikke fundet',
    missingHint: '{name} ligger ikke længere i {folder}.',
    remove: 'Fjern',
    removeNamed: 'Fjern {name} fra listen',
    openNamed: 'Åbn {name}',
    when: 'Åbnet {when}'
  },
  about: {
    menu: 'Om Quarivent FCS',
    title: 'Om Quarivent FCS',
    version: 'Version',
    unknownVersion: 'ukendt',
    built: 'Bygget',
    commit: 'Commit',
    dataFolder: 'Datamappe',
    dataFolderUnknown: 'ikke tilgængelig',
    notices: 'Tredjepartsmeddelelser',
    noticesLoading: 'Indlæser meddelelserne…',
    noticesFailed: 'Tredjepartsmeddelelserne kunne ikke læses: {detail}'
  }
};
