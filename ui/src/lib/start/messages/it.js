// Testi della pagina iniziale e della finestra Informazioni (italiano).
export default {
  start: {
    title: 'Benvenuto in Quarivent FCS',
    subtitle: 'Apri dei file FCS o un’area di lavoro salvata per iniziare.',
    openFiles: 'Apri file FCS…',
    loadWorkspace: 'Carica area di lavoro…',
    drop: 'Oppure trascina i file FCS in un punto qualsiasi di questa finestra.',
    recentWorkspaces: 'Aree di lavoro recenti',
    recentFiles: 'File recenti',
    noRecentWorkspaces: 'Ancora nessuna area di lavoro aperta.',
    noRecentFiles: 'Ancora nessun file aperto.',
    missing: 'Non trovato',
    missingHint: '{name} non è più in {folder}.',
    remove: 'Rimuovi',
    removeNamed: 'Rimuovi {name} dall’elenco',
    openNamed: 'Apri {name}',
    when: 'Aperto {when}'
  },
  about: {
    menu: 'Informazioni su Quarivent FCS',
    title: 'Informazioni su Quarivent FCS',
    version: 'Versione',
    unknownVersion: 'sconosciuta',
    built: 'Compilato',
    commit: 'Commit',
    dataFolder: 'Cartella dati',
    dataFolderUnknown: 'non disponibile',
    notices: 'Note di terze parti',
    noticesLoading: 'Caricamento delle note…',
    noticesFailed: 'Impossibile leggere le note di terze parti: {detail}'
  }
};
