// Texts of the start page and the About dialog (Serbian, Latin script).
export default {
  start: {
    title: 'Dobro došli u Quarivent FCS',
    subtitle: 'Za početak otvorite FCS datoteke ili sačuvani radni prostor.',
    openFiles: 'Otvori FCS datoteke…',
    loadWorkspace: 'Otvori radni prostor…',
    drop: 'Ili otpustite FCS datoteke bilo gde u ovom prozoru.',
    recentWorkspaces: 'Nedavni radni prostori',
    recentFiles: 'Nedavne datoteke',
    noRecentWorkspaces: 'Još nije otvoren nijedan radni prostor.',
    noRecentFiles: 'Još nije otvorena nijedna datoteka.',
    missing: 'Nije pronađeno',
    missingHint: '{name} više nije u {folder}.',
    remove: 'Ukloni',
    removeNamed: 'Ukloni {name} sa liste',
    openNamed: 'Otvori {name}',
    when: 'Otvoreno {when}'
  },
  about: {
    menu: 'O programu Quarivent FCS',
    title: 'O programu Quarivent FCS',
    version: 'Verzija',
    unknownVersion: 'nepoznata',
    built: 'Izgrađeno',
    commit: 'Commit',
    dataFolder: 'Fascikla podataka',
    dataFolderUnknown: 'nije dostupna',
    notices: 'Obaveštenja trećih strana',
    noticesLoading: 'Učitavaju se obaveštenja…',
    noticesFailed: 'Obaveštenja trećih strana nisu mogla da se pročitaju: {detail}'
  }
};
