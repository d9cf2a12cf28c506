import conversationExportTexts from '$lib/copilot/messages/export.de.js';
import gating from '$lib/gates/messages/de.js';
import embedding from '$lib/embedding/messages/de.js';
import plotTexts from '$lib/figures/messages/de.js';
import plotDrawingTexts from '$lib/plots/messages/de.js';
import proliferationTexts from '$lib/proliferation/messages/de.js';
import graphTexts from '$lib/graph/messages/de.js';
import statsTexts from '$lib/stats/messages/de.js';
import workspaceFiles from '$lib/workspace/messages/de.js';
import startTexts from '$lib/start/messages/de.js';
import correlationTexts from '$lib/correlation/messages/de.js';
import doseResponseTexts from '$lib/doseResponse/messages/de.js';
import aiTexts from '$lib/ai/messages/de.js';
import px9Texts from '$lib/px9/messages/de.js';
import copilotTexts from '$lib/copilot/messages/de.js';
import tutorTexts from '$lib/tutor/messages/de.js';
import aiPanelsTexts from '$lib/aiPanels/messages/de.js';
import paletteTexts from '$lib/palette/messages/de.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – professionelle Durchflusszytometrie-Analyse',
    unsaved: {
      title: 'Ungespeicherte Änderungen',
      message: 'Sie haben ungespeicherte Änderungen. Was möchten Sie tun?',
      save: 'Speichern',
      dontSave: 'Nicht speichern',
      cancel: 'Abbrechen',
      beforeUpdate: 'Die Installation der Aktualisierung schließt Quarivent FCS. Möchten Sie Ihre Arbeit vorher speichern?'
    }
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
    dismiss: 'Ausblenden',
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
    empty: 'Öffnen Sie eine FCS-Datei, um ihre Ereignisse darzustellen.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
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
    download: 'Herunterladen'
  },
  dialog: {
    prompt: 'Wert eingeben'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'FCS-Dateien öffnen…',
      title: 'FCS-Dateien öffnen',
      progress: '{name} wird geöffnet ({current}/{total})'
    },
    fileList: {
      empty: 'Keine Dateien geöffnet',
      deleteGroupTip: 'Gruppe löschen',
      dragHere: 'Proben hierher ziehen',
      newGroupButton: '+ Neue Gruppe',
      newGroup: { title: 'Neue Gruppe', label: 'Gruppenname', placeholder: 'z. B. Kontrollen Tag 0', create: 'Anlegen' },
      selected: '{count} ausgewählt',
      selectAll: 'Alle',
      selectAllTip: 'Alle auswählen',
      selectNone: 'Keine',
      selectNoneTip: 'Auswahl aufheben',
      applyGates: 'Gates anwenden',
      applyGatesTip: 'Alle Gates auf den ausgewählten Dateien auswerten',
      applyingGates: 'Wird angewendet…',
      applyComp: 'Komp. anwenden',
      applyCompTip: 'Die Kompensationsmatrix der aktiven Datei auf die ausgewählten Dateien übertragen und dort die Kompensation einschalten',
      applyCompSkipped: 'Nicht angewendet auf {files}: Die Matrix nennt Kanäle, die diese Dateien nicht haben.',
      close: 'Schließen',
      closeTip: 'Ausgewählte Dateien schließen',
      cancelBatchTip: 'Stapelvorgang abbrechen',
      cancelling: 'Wird abgebrochen…',
      confirmCloseTitle: 'Dateien schließen',
      confirmClose: { one: '{count} ausgewählte Datei schließen?', other: '{count} ausgewählte Dateien schließen?' },
      dropToUngroup: 'Hier ablegen, um aus der Gruppe zu nehmen',
      menu: {
        moveToGroup: 'In Gruppe verschieben',
        noGroups: 'Noch keine Gruppen',
        newGroup: '+ Neue Gruppe…',
        removeFromGroup: 'Aus Gruppe entfernen'
      }
    },
    fileItem: {
      renameTip: 'Doppelklick zum Umbenennen',
      events: { one: '{n} Ereignis', other: '{n} Ereignisse' },
      closeTip: 'Datei schließen',
      compOn: 'Komp',
      compOnTip: 'Die Kompensation ist für diese Datei eingeschaltet: Plots, Zählungen, Statistiken und Exporte verwenden ihre Matrix.',
      compEdited: 'Komp*',
      compEditedTip:
        'Die Kompensation ist für diese Datei mit einer Matrix eingeschaltet, die nicht ihre eigene Erfassungsmatrix ist: bearbeitet, importiert, berechnet oder von einer anderen Datei übernommen.',
      compMismatch: 'Komp ⚠',
      compMismatchTip:
        'Die Kompensation ist für diese Datei eingeschaltet, aber ihre Matrix nennt Kanäle, die die Datei nicht hat; Zählungen und Statistiken lassen sich daher nicht berechnen. Schalten Sie die Kompensation für diese Datei aus oder wenden Sie eine passende Matrix an.',
      compUnreadable: 'Keine Komp',
      compUnreadableTip: 'Die Spillover-Matrix der Datei konnte nicht gelesen werden: {reason}. Es wird nicht kompensiert.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'die Kanalzahl „{value}“ ist keine ganze Zahl',
        wrongEntryCount: 'sie nennt {n} Kanäle, braucht also {expected} Einträge, hat aber {actual}',
        nonNumeric: 'der Koeffizient „{value}“ ist keine Zahl',
        unknownChannel: 'der Kanal „{channel}“ ist kein Parameter dieser Datei',
        duplicateChannel: 'der Kanal „{channel}“ ist doppelt aufgeführt',
        legacyComp: 'sie steht nur im veralteten Schlüsselwort $COMP, das nicht unterstützt wird'
      },
      spilloverUnreadableFallback: 'Die Spillover-Matrix dieser Datei ({keyword}) konnte nicht gelesen werden: {reason}. Stattdessen wird {other} verwendet.',
      spilloverUnreadable: 'Die Spillover-Matrix dieser Datei ({keyword}) konnte nicht gelesen werden: {reason}. Es wurde nicht kompensiert.',
      legacyComp:
        'Diese Datei speichert ihre Kompensation nur im veralteten Schlüsselwort $COMP, das nicht unterstützt wird. Es wurde nicht kompensiert.',
      keywordsDefaulted: 'Einige Parameter-Schlüsselwörter dieser Datei fehlen oder sind unlesbar; es wurden Standardwerte verwendet: {entries}.',
      keywordMissing: 'Parameter {parameter} ({name}): {keyword} fehlt, {used} wird verwendet',
      keywordUnreadable: 'Parameter {parameter} ({name}): {keyword} „{value}“ ist unlesbar, {used} wird verwendet',
      multipleDataSets: 'Datensätze in dieser Datei: {count}. Nur der erste wird gelesen; die übrigen werden ausgelassen.',
      nextDataUnreadable: 'Das Schlüsselwort $NEXTDATA von Datensatz {dataSet} („{value}“) ist keine ganze Zahl, daher können weitere Datensätze nicht gefunden werden. Nur der erste Datensatz wird gelesen.',
      nextDataPastEnd: 'Das Schlüsselwort $NEXTDATA von Datensatz {dataSet} („{value}“) zeigt über das Ende der Datei ({size} Bytes) hinaus, daher können weitere Datensätze nicht gefunden werden. Nur der erste Datensatz wird gelesen.',
      nextDataInside: 'Das Schlüsselwort $NEXTDATA von Datensatz {dataSet} („{value}“) zeigt zurück in denselben Datensatz, daher können weitere Datensätze nicht gefunden werden. Nur der erste Datensatz wird gelesen.',
      nextDataNoDataSet: 'Das Schlüsselwort $NEXTDATA von Datensatz {dataSet} („{value}“) zeigt auf Byte {offset}, wo sich kein Datensatz lesen lässt, daher können weitere Datensätze nicht gefunden werden. Nur der erste Datensatz wird gelesen.'
    },
    fileInfo: {
      file: 'Datei:',
      events: 'Ereignisse:',
      parameters: 'Parameter:',
      edit: 'Bearbeiten',
      editTip: 'Parameternamen bearbeiten',
      keywords: 'Schlüsselwörter',
      keywordsTip: 'FCS-Schlüsselwörter/Metadaten anzeigen',
      compensation: 'Komp:',
      compOn: 'EIN',
      compOff: 'AUS',
      sample: 'Probe:'
    },
    parameterEditor: {
      title: 'Parameternamen bearbeiten',
      template: 'Vorlage: {name}',
      applyTemplate: 'Vorlage anwenden…',
      saveAsTemplate: 'Als Vorlage speichern',
      templateName: 'Name der Vorlage',
      clearAll: 'Alle leeren',
      index: '#',
      detector: 'Detektor ($PnN)',
      marker: 'Marker ($PnS)',
      displayName: 'Anzeigename',
      applyChanges: 'Änderungen übernehmen'
    },
    metadata: {
      title: 'FCS-Schlüsselwörter',
      loading: 'Schlüsselwörter werden geladen…',
      count: { one: '{count} Schlüsselwort', other: '{count} Schlüsselwörter' },
      filterPlaceholder: 'Schlüsselwörter filtern…',
      keyword: 'Schlüsselwort',
      value: 'Wert',
      showing: '{shown} von {total} angezeigt',
      noMatch: 'Keine Schlüsselwörter passen zu „{filter}“'
    }
  },
  compensation: {
    panel: { title: 'Kompensation', show: 'Kompensation', showTip: 'Kompensationsbereich ein- oder ausblenden' },
    fileFilters: { fcs: 'FCS-Dateien', matrix: 'Kompensationsmatrix', all: 'Alle Dateien' },
    matrix: {
      on: 'Komp EIN',
      off: 'Komp AUS',
      toggleTitle: 'Kompensation umschalten',
      singularTitle: 'Die Matrix ist singulär (nicht invertierbar)',
      singular: 'Singuläre Matrix',
      sliders: 'Regler',
      slidersTitle: 'Regleransicht für die Feineinstellung umschalten',
      auto: 'Auto',
      autoTitle: 'Aus Einzelfärbungskontrollen berechnen',
      export: 'Exportieren',
      exportTitle: 'Kompensationsmatrix als CSV exportieren',
      import: 'Importieren',
      importTitle: 'Kompensationsmatrix aus CSV importieren',
      reset: 'Zurücksetzen',
      resetTitle: 'Auf die Einheitsmatrix zurücksetzen (keine Kompensation)',
      diagonalTitle: 'Diagonale (immer 1,0)',
      cellTitle: 'Spillover {from} → {to}: zum Bearbeiten klicken',
      loading: 'Kompensationsmatrix wird geladen...',
      noMatrix: 'Diese Datei enthält keine Kompensationsmatrix.',
      calculateFromControls: 'Aus Kontrollen berechnen',
      importFromFile: 'Aus Datei importieren',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Auf alle offenen Dateien anwenden',
      title: 'Die aktuelle Matrix dieser Datei mit eingeschalteter Kompensation auf jede offene Datei übertragen, zu deren Kanälen sie passt',
      changed: 'Angewendet auf: {files}.',
      skipped: 'Übersprungen, die Matrix nennt Kanäle, die diese Dateien nicht haben: {files}.'
    },
    auto: {
      title: 'Automatische Kompensation',
      modeSingleStain: 'Einzelfärbung',
      modeFmo: 'FMO-Kontrollen',
      singleStainControls: 'Einzelfärbungskontrollen',
      addControls: '+ Kontrollen hinzufügen',
      singleStainEmpty: 'Einzelfärbungskontrollen als FCS-Dateien hinzufügen, eine je Fluorochrom',
      unstained: 'Ungefärbte Kontrolle (optional)',
      addUnstained: '+ Ungefärbte Kontrolle hinzufügen',
      positivePercent: 'Positiv % (oben)',
      negativePercent: 'Negativ % (unten)',
      calculating: 'Wird berechnet...',
      calculateSpillover: 'Spillover-Matrix berechnen',
      computedMatrix: 'Berechnete Spillover-Matrix',
      diagnostics: 'Diagnose',
      columns: {
        channel: 'Kanal',
        pos: 'Pos',
        neg: 'Neg',
        posMfi: 'Pos MFI',
        negMfi: 'Neg MFI',
        stainIndex: 'Färbeindex',
        median: 'Median',
        spread: 'Streuung (rSD)',
        gateBoundary: 'Gate-Grenze',
        quality: 'Qualität'
      },
      applyToWorkspace: 'Im Arbeitsbereich anwenden',
      discard: 'Verwerfen',
      fmoFiles: 'FMO-Kontrolldateien',
      addFmo: '+ FMO-Kontrollen hinzufügen',
      fmoHint: 'Jedes FMO-Röhrchen enthält alle Fluorochrome AUSSER einem. Wählen Sie für jede Datei den fehlenden Kanal.',
      fmoEmpty: 'FMO-Kontrollen als FCS-Dateien hinzufügen, eine je fehlendem Fluorochrom',
      missing: 'Fehlt:',
      calculateFmo: 'FMO-Schwellen berechnen',
      fmoResults: 'FMO-Schwellen',
      quality: { tight: 'Eng', moderate: 'Mittel', wide: 'Weit' },
      clearResults: 'Ergebnisse leeren',
      remove: 'Entfernen'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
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
      outputIsSource: 'Der Zielpfad ist die exportierte FCS-Datei: {path}; wählen Sie einen anderen Dateinamen',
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
    },
    gatingml: {
      version15: 'Dies ist ein Gating-ML-1.5-Dokument; gelesen wird nur Gating-ML 2.0, nicht 1.5.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
