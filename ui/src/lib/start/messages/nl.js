// Teksten van de startpagina en het venster Over (Nederlands).
export default {
  start: {
    title: 'Welkom bij Quarivent FCS',
    subtitle: 'Open FCS-bestanden of een opgeslagen werkruimte om te beginnen.',
    openFiles: 'FCS-bestanden openen…',
    loadWorkspace: 'Werkruimte laden…',
    drop: 'Of zet FCS-bestanden ergens in dit venster neer.',
    recentWorkspaces: 'Recente werkruimten',
    recentFiles: 'Recente bestanden',
    noRecentWorkspaces: 'Nog geen werkruimten geopend.',
    noRecentFiles: 'Nog geen bestanden geopend.',
    missing: 'Niet gevonden',
    missingHint: '{name} staat niet meer in {folder}.',
    remove: 'Verwijderen',
    removeNamed: '{name} uit de lijst verwijderen',
    openNamed: '{name} openen',
    when: 'Geopend {when}'
  },
  about: {
    menu: 'Over Quarivent FCS',
    title: 'Over Quarivent FCS',
    version: 'Versie',
    unknownVersion: 'onbekend',
    built: 'Gebouwd',
    commit: 'Commit',
    dataFolder: 'Gegevensmap',
    dataFolderUnknown: 'niet beschikbaar',
    notices: 'Kennisgevingen van derden',
    noticesLoading: 'Kennisgevingen laden…',
    noticesFailed: 'De kennisgevingen van derden konden niet worden gelezen: {detail}'
  }
};
