// Texts of workspace files: saving, opening, recovery, newer versions and
// missing files (Swedish).
export default {
  shape: {
    notObject: 'den är inte ett JSON-objekt',
    noVersion: 'den har inget giltigt versionsnummer',
    noFileList: 'den har ingen fillista',
    fileListMalformed: 'dess fillista är felaktig',
    activeFileMalformed: 'dess aktiva fil är felaktig',
    noGateList: 'den har ingen gatelista',
    groupsMalformed: 'dess grupper är felaktiga',
    labelSetsMalformed: 'dess etikettpopulationer är felaktiga'
  },
  newerVersion: {
    titleNamed: 'Arbetsytan sparades av en nyare version av Quarivent FCS ({version}).',
    title: 'Arbetsytan sparades av en nyare version av Quarivent FCS.',
    body: 'Filer, gates och statistik öppnas som vanligt. Inställningar från den nyare versionen som den här versionen inte känner till visas inte här, men de finns kvar i filen och syns igen i den nyare versionen.',
    notShown: 'Visas inte i den här versionen: {fields}.',
    nothingUnknown: 'Den här versionen känner till alla inställningar i den.',
    unknownGates: {
      one: '{count} gate är av en typ som den här versionen saknar, så den kan inte räknas här: {names}. Den finns kvar i filen.',
      other: '{count} gates är av en typ som den här versionen saknar, så de kan inte räknas här: {names}. De finns kvar i filen.'
    },
    updateNow: 'Uppdatera nu',
    openAnyway: 'Öppna ändå',
    hint: 'Öppnad från en nyare version',
    hintTip:
      'Arbetsytan sparades av en nyare version av Quarivent FCS. Inställningar som den här versionen inte känner till behålls, och när du sparar skrivs de tillbaka oförändrade.'
  },
  persistence: {
    fileFilter: 'Quarivent-arbetsyta',
    saveMenu: 'Spara arbetsyta',
    loadMenu: 'Öppna arbetsyta…',
    recentMenu: 'Senaste arbetsytor',
    clearRecent: 'Rensa',
    saveTip: 'Spara arbetsyta (Ctrl+S)',
    loadTip: 'Öppna arbetsyta (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Saknade filer',
    missingOnSaveBody: {
      one: '{count} fil i arbetsytan kunde inte hittas: {names}.\n\nOm du sparar nu tas den, med sina grupper, sitt namn och sin kompensation, bort ur arbetsytefilen. Använd Leta upp för att hitta den först, eller spara ändå.',
      other:
        '{count} filer i arbetsytan kunde inte hittas: {names}.\n\nOm du sparar nu tas de, med sina grupper, namn och kompensation, bort ur arbetsytefilen. Använd Leta upp för att hitta dem först, eller spara ändå.'
    },
    saveAnyway: 'Spara ändå',
    saveBeforeOpening: 'Spara aktuell arbetsyta innan en annan öppnas?',
    couldNotOpen: 'Det gick inte att öppna {name}: {error}',
    notUsable: 'Detta är ingen användbar arbetsytefil: {problem}.',
    recoverTitle: 'Återställa osparade ändringar?',
    recoverBody:
      'Arbetsytan har osparade ändringar från {when}, återställda från en automatisk sparning.\n\nÖppna den återställda versionen i stället för den senast sparade?',
    restoreTitle: 'Återställa osparad analys?',
    restoreBody: 'Quarivent FCS stängdes med osparat arbete från {when} ({files}, {gates}).\n\nÅterställa det? Väljer du Nej kasseras det.',
    earlierSession: 'en tidigare session',
    files: { one: '{count} fil', other: '{count} filer' },
    gates: { one: '{count} gate', other: '{count} gates' },
    unsavedTitle: 'Osparade ändringar',
    save: 'Spara',
    dontSave: 'Spara inte',
    labelsNotSaved: 'Arbetsytan sparades, men importerade etikettpopulationer kunde inte lagras med den.',
    labelFileNotOpen: '{source}: dess fil ({path}) är inte öppen',
    unknownPath: 'okänd',
    labelsNotRestored: 'Vissa importerade etikettpopulationer kunde inte återställas: {problems}',
    gatesKept: 'Dessa gates kunde inte läsas och visas därför inte; de finns kvar oförändrade i filen: {names}',
    axesNotKept: 'Diagrammet visade {channels}, beräknade kolumner som en arbetsyta inte sparar; det visar i stället filens två första parametrar. Kör UMAP igen för att se inbäddningen.',
    filesNotOpened: { one: 'Det gick inte att öppna {count} fil: {names}', other: 'Det gick inte att öppna {count} filer: {names}' },
    autoSaveFailed:
      'Automatisk sparning av osparat arbete misslyckades ({error}). Återställningskopior sparas nu i programmets datamapp.',
    autoSaveFallbackFailed: 'Automatisk sparning av osparat arbete misslyckades ({error}). Spara arbetsytan för att behålla dina ändringar.',
    snapshotUnreadable: 'En automatisk återställningskopia kunde inte läsas ({error}). Den behålls och erbjuds igen vid nästa start.',
    snapshotSetAside: 'En automatisk återställningskopia kunde inte användas ({error}). Den sparades som {path}.',
    dismiss: 'Stäng'
  },
  missingFiles: {
    title: 'Saknade filer ({count})',
    dismiss: 'Stäng',
    locate: 'Leta upp',
    locating: 'Letar…',
    dialogTitle: 'Leta upp saknad fil',
    fcsFilter: 'FCS-filer'
  }
};
