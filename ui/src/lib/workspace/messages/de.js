export default {
  shape: {
    notObject: 'sie ist kein JSON-Objekt',
    noVersion: 'sie hat keine gültige Versionsnummer',
    noFileList: 'sie hat keine Dateiliste',
    fileListMalformed: 'ihre Dateiliste ist fehlerhaft',
    activeFileMalformed: 'ihre aktive Datei ist fehlerhaft',
    noGateList: 'sie hat keine Gate-Liste',
    groupsMalformed: 'ihre Gruppen sind fehlerhaft',
    labelSetsMalformed: 'ihre Label-Populationen sind fehlerhaft'
  },
  newerVersion: {
    titleNamed: 'Dieser Arbeitsbereich wurde mit einer neueren Version von Quarivent FCS gespeichert ({version}).',
    title: 'Dieser Arbeitsbereich wurde mit einer neueren Version von Quarivent FCS gespeichert.',
    body: 'Dateien, Gates und Statistiken öffnen sich wie gewohnt. Einstellungen der neueren Version, die diese Version nicht kennt, werden hier nicht angezeigt, bleiben aber in der Datei erhalten und sind in der neueren Version wieder da.',
    notShown: 'In dieser Version nicht angezeigt: {fields}.',
    nothingUnknown: 'Diese Version kennt alle Einstellungen darin.',
    unknownGates: {
      one: '{count} Gate ist von einer Art, die diese Version nicht hat, und kann hier nicht gezählt werden: {names}. Es bleibt in der Datei erhalten.',
      other: '{count} Gates sind von einer Art, die diese Version nicht hat, und können hier nicht gezählt werden: {names}. Sie bleiben in der Datei erhalten.'
    },
    updateNow: 'Jetzt aktualisieren',
    openAnyway: 'Trotzdem öffnen',
    hint: 'Aus einer neueren Version geöffnet',
    hintTip:
      'Dieser Arbeitsbereich wurde mit einer neueren Version von Quarivent FCS gespeichert. Unbekannte Einstellungen bleiben erhalten und werden beim Speichern unverändert zurückgeschrieben.'
  },
  persistence: {
    fileFilter: 'Quarivent-Arbeitsbereich',
    saveMenu: 'Arbeitsbereich speichern',
    loadMenu: 'Arbeitsbereich laden…',
    recentMenu: 'Zuletzt verwendete Arbeitsbereiche',
    clearRecent: 'Leeren',
    saveTip: 'Arbeitsbereich speichern (Strg+S)',
    loadTip: 'Arbeitsbereich öffnen (Strg+Umschalt+O)',
    missingOnSaveTitle: 'Fehlende Dateien',
    missingOnSaveBody: {
      one: '{count} Datei dieses Arbeitsbereichs wurde nicht gefunden: {names}.\n\nBeim Speichern wird sie mit ihren Gruppen, ihrem Namen und ihrer Kompensation aus der Arbeitsbereichsdatei entfernt. Suchen Sie sie zuerst mit „Suchen“, oder speichern Sie trotzdem.',
      other:
        '{count} Dateien dieses Arbeitsbereichs wurden nicht gefunden: {names}.\n\nBeim Speichern werden sie mit ihren Gruppen, Namen und ihrer Kompensation aus der Arbeitsbereichsdatei entfernt. Suchen Sie sie zuerst mit „Suchen“, oder speichern Sie trotzdem.'
    },
    saveAnyway: 'Trotzdem speichern',
    saveBeforeOpening: 'Aktuellen Arbeitsbereich speichern, bevor ein anderer geöffnet wird?',
    couldNotOpen: '{name} konnte nicht geöffnet werden: {error}',
    notUsable: 'Dies ist keine verwendbare Arbeitsbereichsdatei: {problem}.',
    recoverTitle: 'Ungespeicherte Änderungen wiederherstellen?',
    recoverBody:
      'Dieser Arbeitsbereich hat ungespeicherte Änderungen vom {when}, wiederhergestellt aus einer automatischen Sicherung.\n\nDie wiederhergestellte Fassung statt der zuletzt gespeicherten öffnen?',
    restoreTitle: 'Ungespeicherte Analyse wiederherstellen?',
    restoreBody:
      'Quarivent FCS wurde mit ungespeicherter Arbeit vom {when} geschlossen ({files}, {gates}).\n\nWiederherstellen? Mit „Nein“ wird sie verworfen.',
    earlierSession: 'einer früheren Sitzung',
    files: { one: '{count} Datei', other: '{count} Dateien' },
    gates: { one: '{count} Gate', other: '{count} Gates' },
    unsavedTitle: 'Ungespeicherte Änderungen',
    save: 'Speichern',
    dontSave: 'Nicht speichern',
    labelsNotSaved: 'Der Arbeitsbereich wurde gespeichert, aber importierte Label-Populationen konnten nicht mitgespeichert werden.',
    labelFileNotOpen: '{source}: die zugehörige Datei ({path}) ist nicht geöffnet',
    unknownPath: 'unbekannt',
    labelsNotRestored: 'Einige importierte Label-Populationen konnten nicht wiederhergestellt werden: {problems}',
    gatesKept: 'Diese Gates konnten nicht gelesen werden und werden daher nicht angezeigt; sie bleiben unverändert in der Datei: {names}',
    axesNotKept: 'Der Plot zeigte {channels}, berechnete Spalten, die ein Arbeitsbereich nicht speichert; er zeigt stattdessen die ersten beiden Parameter der Datei. Führen Sie UMAP erneut aus, um die Einbettung zu sehen.',
    filesNotOpened: {
      one: '{count} Datei konnte nicht geöffnet werden: {names}',
      other: '{count} Dateien konnten nicht geöffnet werden: {names}'
    },
    autoSaveFailed:
      'Die automatische Sicherung ungespeicherter Arbeit ist fehlgeschlagen ({error}). Sicherungskopien werden jetzt im Datenordner der Anwendung abgelegt.',
    autoSaveFallbackFailed:
      'Die automatische Sicherung ungespeicherter Arbeit ist fehlgeschlagen ({error}). Speichern Sie den Arbeitsbereich, um Ihre Änderungen zu behalten.',
    snapshotUnreadable:
      'Eine automatische Sicherungskopie konnte nicht gelesen werden ({error}). Sie bleibt erhalten und wird beim nächsten Start erneut angeboten.',
    snapshotSetAside: 'Eine automatische Sicherungskopie war nicht verwendbar ({error}). Sie wurde als {path} aufbewahrt.',
    dismiss: 'Schließen'
  },
  missingFiles: {
    title: 'Fehlende Dateien ({count})',
    dismiss: 'Schließen',
    locate: 'Suchen',
    locating: 'Wird gesucht…',
    dialogTitle: 'Fehlende Datei suchen',
    fcsFilter: 'FCS-Dateien'
  }
};
