// Texts of the start page and the About dialog (Czech).
export default {
  start: {
    title: 'Vítejte v Quarivent FCS',
    subtitle: 'Začněte otevřením souborů FCS nebo uloženého pracovního prostoru.',
    openFiles: 'Otevřít soubory FCS…',
    loadWorkspace: 'Otevřít pracovní prostor…',
    drop: 'Nebo přetáhněte soubory FCS kamkoli do tohoto okna.',
    recentWorkspaces: 'Nedávné pracovní prostory',
    recentFiles: 'Nedávné soubory',
    noRecentWorkspaces: 'Zatím nebyly otevřeny žádné pracovní prostory.',
    noRecentFiles: 'Zatím nebyly otevřeny žádné soubory.',
    missing: 'Nenalezeno',
    missingHint: '{name} už není ve složce {folder}.',
    remove: 'Odebrat',
    removeNamed: 'Odebrat {name} ze seznamu',
    openNamed: 'Otevřít {name}',
    when: 'Otevřeno {when}'
  },
  about: {
    menu: 'O aplikaci Quarivent FCS',
    title: 'O aplikaci Quarivent FCS',
    version: 'Verze',
    unknownVersion: 'neznámá',
    built: 'Sestaveno',
    commit: 'Commit',
    dataFolder: 'Datová složka',
    dataFolderUnknown: 'není k dispozici',
    notices: 'Oznámení třetích stran',
    noticesLoading: 'Načítají se oznámení…',
    noticesFailed: 'Oznámení třetích stran nelze načíst: {detail}'
  }
};
