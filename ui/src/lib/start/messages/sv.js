// Texts of the start page and the About dialog (Swedish).
export default {
  start: {
    title: 'Välkommen till Quarivent FCS',
    subtitle: 'Öppna FCS-filer eller en sparad arbetsyta för att börja.',
    openFiles: 'Öppna FCS-filer…',
    loadWorkspace: 'Öppna arbetsyta…',
    drop: 'Eller släpp FCS-filer var som helst i fönstret.',
    recentWorkspaces: 'Senaste arbetsytor',
    recentFiles: 'Senaste filer',
    noRecentWorkspaces: 'Inga arbetsytor öppnade ännu.',
    noRecentFiles: 'Inga filer öppnade ännu.',
    missing: 'Hittades inte',
    missingHint: '{name} finns inte längre i {folder}.',
    remove: 'Ta bort',
    removeNamed: 'Ta bort {name} från listan',
    openNamed: 'Öppna {name}',
    when: 'Öppnad {when}'
  },
  about: {
    menu: 'Om Quarivent FCS',
    title: 'Om Quarivent FCS',
    version: 'Version',
    unknownVersion: 'okänd',
    built: 'Byggd',
    commit: 'Commit',
    dataFolder: 'Datamapp',
    dataFolderUnknown: 'inte tillgänglig',
    notices: 'Tredjepartsmeddelanden',
    noticesLoading: 'Läser in meddelandena…',
    noticesFailed: 'Tredjepartsmeddelandena kunde inte läsas: {detail}'
  }
};
