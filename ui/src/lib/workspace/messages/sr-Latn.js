// Texts of workspace files: saving, opening, recovery, newer versions and
// missing files (Serbian, Latin script).
export default {
  shape: {
    notObject: 'nije JSON objekat',
    noVersion: 'nema ispravan broj verzije',
    noFileList: 'nema listu datoteka',
    fileListMalformed: 'njegova lista datoteka je neispravna',
    activeFileMalformed: 'njegova aktivna datoteka je neispravna',
    noGateList: 'nema listu gejtova',
    groupsMalformed: 'njegove grupe su neispravne',
    labelSetsMalformed: 'njegove populacije iz oznaka su neispravne'
  },
  newerVersion: {
    titleNamed: 'Ovaj radni prostor je sačuvan novijom verzijom programa Quarivent FCS ({version}).',
    title: 'Ovaj radni prostor je sačuvan novijom verzijom programa Quarivent FCS.',
    body: 'Datoteke, gejtovi i statistika otvaraju se normalno. Podešavanja iz novije verzije koja ova verzija ne poznaje ovde se ne prikazuju, ali ostaju u datoteci i biće ponovo tu u novijoj verziji.',
    notShown: 'Ne prikazuje se u ovoj verziji: {fields}.',
    nothingUnknown: 'Ova verzija poznaje sva podešavanja u njemu.',
    unknownGates: {
      one: '{count} gejt je vrste koju ova verzija nema, pa ovde ne može da se prebroji: {names}. Ostaje sačuvan u datoteci.',
      few: '{count} gejta su vrste koju ova verzija nema, pa ovde ne mogu da se prebroje: {names}. Ostaju sačuvani u datoteci.',
      other: '{count} gejtova je vrste koju ova verzija nema, pa ovde ne mogu da se prebroje: {names}. Ostaju sačuvani u datoteci.'
    },
    updateNow: 'Ažuriraj sada',
    openAnyway: 'Ipak otvori',
    hint: 'Otvoreno iz novije verzije',
    hintTip:
      'Ovaj radni prostor je sačuvan novijom verzijom programa Quarivent FCS. Podešavanja koja ova verzija ne poznaje ostaju sačuvana, a čuvanje ih upisuje nazad nepromenjena.'
  },
  persistence: {
    fileFilter: 'Quarivent radni prostor',
    saveMenu: 'Sačuvaj radni prostor',
    loadMenu: 'Otvori radni prostor…',
    recentMenu: 'Nedavni radni prostori',
    clearRecent: 'Obriši',
    saveTip: 'Sačuvaj radni prostor (Ctrl+S)',
    loadTip: 'Otvori radni prostor (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Nedostajuće datoteke',
    missingOnSaveBody: {
      one: '{count} datoteka u ovom radnom prostoru nije pronađena: {names}.\n\nČuvanjem se sada ona, zajedno sa svojim grupama, nazivom i kompenzacijom, uklanja iz datoteke radnog prostora. Prvo je pronađite pomoću Pronađi, ili ipak sačuvajte.',
      few: '{count} datoteke u ovom radnom prostoru nisu pronađene: {names}.\n\nČuvanjem se sada one, zajedno sa svojim grupama, nazivima i kompenzacijom, uklanjaju iz datoteke radnog prostora. Prvo ih pronađite pomoću Pronađi, ili ipak sačuvajte.',
      other:
        '{count} datoteka u ovom radnom prostoru nije pronađeno: {names}.\n\nČuvanjem se sada one, zajedno sa svojim grupama, nazivima i kompenzacijom, uklanjaju iz datoteke radnog prostora. Prvo ih pronađite pomoću Pronađi, ili ipak sačuvajte.'
    },
    saveAnyway: 'Ipak sačuvaj',
    saveBeforeOpening: 'Sačuvati trenutni radni prostor pre otvaranja drugog?',
    couldNotOpen: '{name} nije moglo da se otvori: {error}',
    notUsable: 'Ovo nije upotrebljiva datoteka radnog prostora: {problem}.',
    recoverTitle: 'Vratiti nesačuvane izmene?',
    recoverBody:
      'Ovaj radni prostor ima nesačuvane izmene od {when}, vraćene iz automatskog čuvanja.\n\nOtvoriti vraćenu verziju umesto poslednje sačuvane?',
    restoreTitle: 'Vratiti nesačuvanu analizu?',
    restoreBody: 'Quarivent FCS je zatvoren sa nesačuvanim radom od {when} ({files}, {gates}).\n\nVratiti ga? Izborom Ne on se odbacuje.',
    earlierSession: 'ranije sesije',
    files: { one: '{count} datoteka', few: '{count} datoteke', other: '{count} datoteka' },
    gates: { one: '{count} gejt', few: '{count} gejta', other: '{count} gejtova' },
    unsavedTitle: 'Nesačuvane izmene',
    save: 'Sačuvaj',
    dontSave: 'Ne čuvaj',
    labelsNotSaved: 'Radni prostor je sačuvan, ali uvezene populacije iz oznaka nisu mogle da se sačuvaju s njim.',
    labelFileNotOpen: '{source}: njegova datoteka ({path}) nije otvorena',
    unknownPath: 'nepoznato',
    labelsNotRestored: 'Neke uvezene populacije iz oznaka nisu mogle da se vrate: {problems}',
    gatesKept: 'Ovi gejtovi nisu mogli da se pročitaju, pa se ne prikazuju; ostaju nepromenjeni u datoteci: {names}',
    axesNotKept: 'Grafik je prikazivao {channels}, izračunate kolone koje radni prostor ne čuva; umesto njih prikazuje prva dva parametra fajla. Pokrenite UMAP ponovo da vidite ugrađivanje.',
    filesNotOpened: {
      one: '{count} datoteka nije mogla da se otvori: {names}',
      few: '{count} datoteke nisu mogle da se otvore: {names}',
      other: '{count} datoteka nije moglo da se otvori: {names}'
    },
    autoSaveFailed:
      'Automatsko čuvanje nesačuvanog rada nije uspelo ({error}). Rezervne kopije se sada čuvaju u fascikli podataka aplikacije.',
    autoSaveFallbackFailed: 'Automatsko čuvanje nesačuvanog rada nije uspelo ({error}). Sačuvajte radni prostor da biste zadržali izmene.',
    snapshotUnreadable: 'Automatska rezervna kopija nije mogla da se pročita ({error}). Zadržava se i biće ponovo ponuđena pri sledećem pokretanju.',
    snapshotSetAside: 'Automatska rezervna kopija nije mogla da se upotrebi ({error}). Sačuvana je kao {path}.',
    dismiss: 'Zatvori'
  },
  missingFiles: {
    title: 'Nedostajuće datoteke ({count})',
    dismiss: 'Zatvori',
    locate: 'Pronađi',
    locating: 'Traži se…',
    dialogTitle: 'Pronađi nedostajuću datoteku',
    fcsFilter: 'FCS datoteke'
  }
};
