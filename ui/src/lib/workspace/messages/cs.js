// Texts of workspace files: saving, opening, recovery, newer versions and
// missing files (Czech).
export default {
  shape: {
    notObject: 'není to objekt JSON',
    noVersion: 'nemá platné číslo verze',
    noFileList: 'nemá seznam souborů',
    fileListMalformed: 'jeho seznam souborů je poškozený',
    activeFileMalformed: 'jeho aktivní soubor je poškozený',
    noGateList: 'nemá seznam gatů',
    groupsMalformed: 'jeho skupiny jsou poškozené',
    labelSetsMalformed: 'jeho populace ze štítků jsou poškozené'
  },
  newerVersion: {
    titleNamed: 'Tento pracovní prostor byl uložen novější verzí Quarivent FCS ({version}).',
    title: 'Tento pracovní prostor byl uložen novější verzí Quarivent FCS.',
    body: 'Soubory, gaty a statistiky se otevřou normálně. Nastavení z novější verze, která tato verze nezná, se zde nezobrazí, ale zůstanou v souboru a v novější verzi tam opět budou.',
    notShown: 'V této verzi se nezobrazí: {fields}.',
    nothingUnknown: 'Tato verze zná všechna jeho nastavení.',
    unknownGates: {
      one: '{count} gate je typu, který tato verze nemá, takže ho zde nelze spočítat: {names}. V souboru zůstane zachován.',
      few: '{count} gaty jsou typu, který tato verze nemá, takže je zde nelze spočítat: {names}. V souboru zůstanou zachovány.',
      many: '{count} gatu je typu, který tato verze nemá, takže je zde nelze spočítat: {names}. V souboru zůstanou zachovány.',
      other: '{count} gatů je typu, který tato verze nemá, takže je zde nelze spočítat: {names}. V souboru zůstanou zachovány.'
    },
    updateNow: 'Aktualizovat nyní',
    openAnyway: 'Přesto otevřít',
    hint: 'Otevřeno z novější verze',
    hintTip:
      'Tento pracovní prostor byl uložen novější verzí Quarivent FCS. Nastavení, která tato verze nezná, zůstanou zachována a při uložení se zapíšou zpět beze změny.'
  },
  persistence: {
    fileFilter: 'Pracovní prostor Quarivent',
    saveMenu: 'Uložit pracovní prostor',
    loadMenu: 'Otevřít pracovní prostor…',
    recentMenu: 'Nedávné pracovní prostory',
    clearRecent: 'Vymazat',
    saveTip: 'Uložit pracovní prostor (Ctrl+S)',
    loadTip: 'Otevřít pracovní prostor (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Chybějící soubory',
    missingOnSaveBody: {
      one: '{count} soubor v tomto pracovním prostoru nebyl nalezen: {names}.\n\nUložením se nyní i s jeho skupinami, názvem a kompenzací odebere ze souboru pracovního prostoru. Nejprve ho vyhledejte pomocí Najít, nebo přesto uložte.',
      few: '{count} soubory v tomto pracovním prostoru nebyly nalezeny: {names}.\n\nUložením se nyní i s jejich skupinami, názvy a kompenzací odeberou ze souboru pracovního prostoru. Nejprve je vyhledejte pomocí Najít, nebo přesto uložte.',
      many: '{count} souboru v tomto pracovním prostoru nebylo nalezeno: {names}.\n\nUložením se nyní i s jejich skupinami, názvy a kompenzací odeberou ze souboru pracovního prostoru. Nejprve je vyhledejte pomocí Najít, nebo přesto uložte.',
      other:
        '{count} souborů v tomto pracovním prostoru nebylo nalezeno: {names}.\n\nUložením se nyní i s jejich skupinami, názvy a kompenzací odeberou ze souboru pracovního prostoru. Nejprve je vyhledejte pomocí Najít, nebo přesto uložte.'
    },
    saveAnyway: 'Přesto uložit',
    saveBeforeOpening: 'Uložit aktuální pracovní prostor před otevřením jiného?',
    couldNotOpen: '{name} nelze otevřít: {error}',
    notUsable: 'Toto není použitelný soubor pracovního prostoru: {problem}.',
    recoverTitle: 'Obnovit neuložené změny?',
    recoverBody:
      'Tento pracovní prostor má neuložené změny z {when}, obnovené z automatického uložení.\n\nOtevřít obnovenou verzi místo naposledy uložené?',
    restoreTitle: 'Obnovit neuloženou analýzu?',
    restoreBody: 'Quarivent FCS byl zavřen s neuloženou prací z {when} ({files}, {gates}).\n\nObnovit ji? Volbou Ne ji zahodíte.',
    earlierSession: 'dřívější relace',
    files: { one: '{count} soubor', few: '{count} soubory', many: '{count} souboru', other: '{count} souborů' },
    gates: { one: '{count} gate', few: '{count} gaty', many: '{count} gatu', other: '{count} gatů' },
    unsavedTitle: 'Neuložené změny',
    save: 'Uložit',
    dontSave: 'Neukládat',
    labelsNotSaved: 'Pracovní prostor byl uložen, ale importované populace ze štítků s ním nebylo možné uložit.',
    labelFileNotOpen: '{source}: jeho soubor ({path}) není otevřen',
    unknownPath: 'neznámý',
    labelsNotRestored: 'Některé importované populace ze štítků nelze obnovit: {problems}',
    gatesKept: 'Tyto gaty nelze načíst, proto se nezobrazují; v souboru zůstanou beze změny: {names}',
    axesNotKept: 'Graf zobrazoval {channels}, vypočtené sloupce, které pracovní prostor neukládá; místo nich ukazuje první dva parametry souboru. Pro zobrazení embeddingu spusťte UMAP znovu.',
    filesNotOpened: {
      one: '{count} soubor nelze otevřít: {names}',
      few: '{count} soubory nelze otevřít: {names}',
      many: '{count} souboru nelze otevřít: {names}',
      other: '{count} souborů nelze otevřít: {names}'
    },
    autoSaveFailed:
      'Automatické ukládání neuložené práce selhalo ({error}). Záložní kopie se nyní ukládají do datové složky aplikace.',
    autoSaveFallbackFailed: 'Automatické ukládání neuložené práce selhalo ({error}). Uložte pracovní prostor, abyste své změny neztratili.',
    snapshotUnreadable: 'Automatickou záložní kopii nelze přečíst ({error}). Zůstane zachována a při příštím spuštění bude nabídnuta znovu.',
    snapshotSetAside: 'Automatickou záložní kopii nelze použít ({error}). Byla uložena jako {path}.',
    dismiss: 'Zavřít'
  },
  missingFiles: {
    title: 'Chybějící soubory ({count})',
    dismiss: 'Zavřít',
    locate: 'Najít',
    locating: 'Hledá se…',
    dialogTitle: 'Najít chybějící soubor',
    fcsFilter: 'Soubory FCS'
  }
};
