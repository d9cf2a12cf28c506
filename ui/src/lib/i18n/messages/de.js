export default {
  app: {
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – professionelle Durchflusszytometrie-Analyse'
  },
  common: {
    ok: 'OK',
    cancel: 'Abbrechen',
    close: 'Schließen',
    save: 'Speichern',
    dontSave: 'Nicht speichern',
    yes: 'Ja',
    no: 'Nein',
    copy: 'Kopieren',
    copied: 'Kopiert',
    clear: 'Leeren',
    export: 'Exportieren'
  },
  menu: {
    file: 'Datei',
    view: 'Ansicht',
    help: 'Hilfe',
    preferences: 'Einstellungen…',
    quit: 'Beenden',
    darkTheme: 'Dunkles Design',
    lightTheme: 'Helles Design',
    showStatistics: 'Statistikbereich einblenden',
    hideStatistics: 'Statistikbereich ausblenden',
    checkForUpdates: 'Nach Aktualisierungen suchen',
    version: 'Version {version}'
  },
  sidebar: {
    label: 'Dateien und Gates',
    files: 'Dateien',
    gates: 'Gates',
    noFiles: 'Keine Dateien geöffnet',
    noGates: 'Keine Gates definiert',
    fileCount: { zero: 'Keine Dateien', one: '{count} Datei', other: '{count} Dateien' },
    gateCount: { zero: 'Keine Gates', one: '{count} Gate', other: '{count} Gates' }
  },
  plots: {
    area: 'Diagramme',
    empty: 'Öffnen Sie eine FCS-Datei, um ihre Ereignisse darzustellen.'
  },
  stats: {
    title: 'Statistik',
    collapse: 'Statistikbereich einklappen',
    expand: 'Statistikbereich ausklappen',
    resetHeight: 'Höhe zurücksetzen',
    resetHeightTip: 'Höhe des Bereichs zurücksetzen',
    resize: 'Größe des Statistikbereichs ändern',
    empty: 'Die Statistik erscheint hier, sobald Dateien geöffnet und Gates gezeichnet sind.'
  },
  preferences: {
    title: 'Einstellungen',
    language: 'Sprache',
    systemLanguage: 'Systemsprache ({language})',
    useSystemLanguage: 'Systemsprache verwenden',
    theme: 'Design',
    themeDark: 'Dunkel',
    themeLight: 'Hell',
    themeSystem: 'System',
    plots: 'Diagramme',
    maxEvents: 'Ereignisse pro Punktdiagramm',
    histogramBins: 'Histogramm-Klassen',
    workspace: 'Arbeitsbereich',
    autoSave: 'Automatisch speichern',
    autoSaveOff: 'Aus',
    autoSaveSeconds: { one: 'Jede Sekunde', other: 'Alle {count} Sekunden' },
    export: 'Bildexport',
    dpi: 'Auflösung',
    dpi72: '72 DPI (Bildschirm)',
    dpi150: '150 DPI (Entwurf)',
    dpi300: '300 DPI (Druck)',
    background: 'Hintergrund',
    backgroundTransparent: 'Transparent',
    backgroundWhite: 'Weiß',
    backgroundBlack: 'Schwarz',
    updates: 'Aktualisierungen',
    autoCheckUpdates: 'Automatisch nach Aktualisierungen suchen',
    resetDefaults: 'Standardwerte wiederherstellen'
  },
  language: {
    availableIn: 'Quarivent FCS ist jetzt auf {language} verfügbar.',
    changeAnyTime: 'Sie können die Sprache jederzeit in den Einstellungen ändern.',
    keepEnglish: 'Englisch beibehalten',
    switchTo: 'Zu {language} wechseln'
  },
  update: {
    downloading: '{version} wird heruntergeladen',
    downloadingKeepWorking: 'Wird heruntergeladen … – Sie können weiterarbeiten.',
    percentKeepWorking: '{percent} % – Sie können weiterarbeiten.',
    upToDateTitle: 'Sie sind auf dem neuesten Stand',
    upToDateBody: 'Es ist keine neuere Version verfügbar.',
    checkFailedTitle: 'Die Suche nach Aktualisierungen ist fehlgeschlagen',
    downloadFailedTitle: 'Die Aktualisierung konnte nicht heruntergeladen werden',
    installFailedTitle: 'Die Aktualisierung konnte nicht installiert werden',
    offlineHint: 'Auf einem Rechner ohne Internetzugang ist das zu erwarten.',
    installFailedHint: 'Es wurde nichts geändert. Sie können es über „Nach Aktualisierungen suchen“ erneut versuchen.',
    installingTitle: '{version} wird installiert',
    installingBody: 'Quarivent FCS wird geschlossen und neu gestartet, sobald die Installation abgeschlossen ist.',
    readyTitle: 'Version {version} kann installiert werden',
    readyBody:
      'Sie wurde heruntergeladen und geprüft; noch ist nichts installiert. Die Installation schließt Quarivent FCS und startet es neu – Sie werden zuvor gefragt, ob ungesicherte Arbeit gespeichert werden soll.',
    availableTitle: 'Version {version} ist verfügbar',
    availableBody:
      'Die Aktualisierung ist von Quarivent signiert und wird vor der Installation geprüft. Sie wird im Hintergrund heruntergeladen; Sie entscheiden, wann sie installiert wird.',
    later: 'Später',
    installAndRestart: 'Installieren und neu starten',
    notNow: 'Jetzt nicht',
    download: 'Herunterladen',
    saveBeforeInstall: 'Die Installation der Aktualisierung schließt Quarivent FCS. Möchten Sie Ihre Arbeit vorher speichern?'
  },
  unsaved: {
    title: 'Ungespeicherte Änderungen',
    settleTitle: 'Ungespeicherte Änderungen',
    closeMessage: 'Sie haben ungespeicherte Änderungen. Was möchten Sie tun?'
  },
  dialog: {
    prompt: 'Wert eingeben'
  },
  errors: {
    unknown: 'Unbekannter Fehler.',
    command: {
      invalidArgs: 'Ungültiges Argument `{key}` für den Befehl `{command}`: {reason}',
      notFound: 'Befehl {command} nicht gefunden'
    },
    workspace: {
      loadFailed: 'Arbeitsbereich konnte nicht geladen werden: {detail}',
      writeTempFailed: 'Temporäre Arbeitsbereichsdatei konnte nicht geschrieben werden: {detail}',
      finalizeFailed: 'Speichern des Arbeitsbereichs konnte nicht abgeschlossen werden: {detail}'
    },
    file: {
      outputNotAbsolute: 'Der Ausgabepfad muss absolut sein: {path}',
      parentMissing: 'Der übergeordnete Ordner existiert nicht: {path}',
      createFailed: 'Datei konnte nicht erstellt werden: {detail}',
      writeFailed: 'Schreiben fehlgeschlagen: {detail}',
      writeCsvFailed: 'CSV konnte nicht geschrieben werden: {detail}',
      templateExtension: 'Gate-Vorlagen verwenden die Endung .{ext}: {path}',
      templateTooLarge: '{path} ist zu groß für eine Gate-Vorlage.',
      couldNotRead: '{path} konnte nicht gelesen werden: {detail}',
      couldNotWrite: '{path} konnte nicht geschrieben werden: {detail}'
    },
    compensation: {
      autoFailed: 'Automatische Kompensation fehlgeschlagen: {reason}',
      noSingleStain: 'Keine Einzelfärbungskontrollen angegeben',
      noDetectors: 'Keine Detektorkanäle angegeben',
      noFmo: 'Keine FMO-Kontrollen angegeben',
      fmoFailed: 'Berechnung der FMO-Schwellen fehlgeschlagen: {reason}'
    }
  }
};
