// Texts of workspace files: saving, opening, recovery, newer versions and
// missing files (Danish).
export default {
  shape: {
    notObject: 'det er ikke et JSON-objekt',
    noVersion: 'det har intet gyldigt versionsnummer',
    noFileList: 'det har ingen filliste',
    fileListMalformed: 'dets filliste er fejlbehæftet',
    activeFileMalformed: 'dets aktive fil er fejlbehæftet',
    noGateList: 'det har ingen gate-liste',
    groupsMalformed: 'dets grupper er fejlbehæftede',
    labelSetsMalformed: 'dets labelpopulationer er fejlbehæftede'
  },
  newerVersion: {
    titleNamed: 'Dette arbejdsområde blev gemt af en nyere version af Quarivent FCS ({version}).',
    title: 'Dette arbejdsområde blev gemt af en nyere version af Quarivent FCS.',
    body: 'Filer, gates og statistik åbnes normalt. Indstillinger fra den nyere version, som denne version ikke kender, vises ikke her, men de bevares i filen og er der igen i den nyere version.',
    notShown: 'Vises ikke i denne version: {fields}.',
    nothingUnknown: 'Denne version kender alle indstillinger i det.',
    unknownGates: {
      one: '{count} gate er af en type, som denne version ikke har, så den kan ikke tælles her: {names}. Den bevares i filen.',
      other: '{count} gates er af en type, som denne version ikke har, så de kan ikke tælles her: {names}. De bevares i filen.'
    },
    updateNow: 'Opdatér nu',
    openAnyway: 'Åbn alligevel',
    hint: 'Åbnet fra en nyere version',
    hintTip:
      'Dette arbejdsområde blev gemt af en nyere version af Quarivent FCS. Indstillinger, som denne version ikke kender, bevares, og når du gemmer, skrives de tilbage uændret.'
  },
  persistence: {
    fileFilter: 'Quarivent-arbejdsområde',
    saveMenu: 'Gem arbejdsområde',
    loadMenu: 'Åbn arbejdsområde…',
    recentMenu: 'Seneste arbejdsområder',
    clearRecent: 'Ryd',
    saveTip: 'Gem arbejdsområde (Ctrl+S)',
    loadTip: 'Åbn arbejdsområde (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Manglende filer',
    missingOnSaveBody: {
      one: '{count} fil i dette arbejdsområde kunne ikke findes: {names}.\n\nHvis du gemmer nu, fjernes den, med sine grupper, sit navn og sin kompensation, fra arbejdsområdefilen. Brug Find for at finde den først, eller gem alligevel.',
      other:
        '{count} filer i dette arbejdsområde kunne ikke findes: {names}.\n\nHvis du gemmer nu, fjernes de, med deres grupper, navne og kompensation, fra arbejdsområdefilen. Brug Find for at finde dem først, eller gem alligevel.'
    },
    saveAnyway: 'Gem alligevel',
    saveBeforeOpening: 'Gem det aktuelle arbejdsområde, før et andet åbnes?',
    couldNotOpen: '{name} kunne ikke åbnes: {error}',
    notUsable: 'Dette er ikke en brugbar arbejdsområdefil: {problem}.',
    recoverTitle: 'Gendan ikke-gemte ændringer?',
    recoverBody:
      'Dette arbejdsområde har ikke-gemte ændringer fra {when}, gendannet fra en automatisk gemning.\n\nÅbn den gendannede version i stedet for den senest gemte?',
    restoreTitle: 'Gendan ikke-gemt analyse?',
    restoreBody: 'Quarivent FCS blev lukket med ikke-gemt arbejde fra {when} ({files}, {gates}).\n\nGendan det? Vælger du Nej, kasseres det.',
    earlierSession: 'en tidligere session',
    files: { one: '{count} fil', other: '{count} filer' },
    gates: { one: '{count} gate', other: '{count} gates' },
    unsavedTitle: 'Ikke-gemte ændringer',
    save: 'Gem',
    dontSave: 'Gem ikke',
    labelsNotSaved: 'Arbejdsområdet blev gemt, men importerede labelpopulationer kunne ikke gemmes med det.',
    labelFileNotOpen: '{source}: dens fil ({path}) er ikke åben',
    unknownPath: 'ukendt',
    labelsNotRestored: 'Nogle importerede labelpopulationer kunne ikke gendannes: {problems}',
    gatesKept: 'Disse gates kunne ikke læses og vises derfor ikke; de bevares uændret i filen: {names}',
    axesNotKept: 'Plottet viste {channels}, beregnede kolonner som et arbejdsområde ikke gemmer; det viser i stedet filens to første parametre. Kør UMAP igen for at se indlejringen.',
    filesNotOpened: { one: '{count} fil kunne ikke åbnes: {names}', other: '{count} filer kunne ikke åbnes: {names}' },
    autoSaveFailed:
      'Automatisk gemning af ikke-gemt arbejde mislykkedes ({error}). Gendannelseskopier gemmes nu i programmets datamappe.',
    autoSaveFallbackFailed: 'Automatisk gemning af ikke-gemt arbejde mislykkedes ({error}). Gem arbejdsområdet for at beholde dine ændringer.',
    snapshotUnreadable: 'En automatisk gendannelseskopi kunne ikke læses ({error}). Den bevares og tilbydes igen ved næste start.',
    snapshotSetAside: 'En automatisk gendannelseskopi kunne ikke bruges ({error}). Den blev gemt som {path}.',
    dismiss: 'Luk'
  },
  missingFiles: {
    title: 'Manglende filer ({count})',
    dismiss: 'Luk',
    locate: 'Find',
    locating: 'Søger…',
    dialogTitle: 'Find manglende fil',
    fcsFilter: 'FCS-filer'
  }
};
