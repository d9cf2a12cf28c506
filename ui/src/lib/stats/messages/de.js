// Texte der Statistiktabelle, der Stapelanalyse und des Ereignisexports (Deutsch).
export default {
  stats: {
    rows: { one: '{count} Zeile', other: '{count} Zeilen' },
    updating: 'Wird aktualisiert…',
    scope: {
      thisFile: 'Diese Datei',
      thisFileTip: 'Statistik nur für die aktive Datei',
      allFiles: 'Alle {count} Dateien',
      allFilesTip: 'Alle geöffneten Dateien, damit Populationen zwischen Proben verglichen werden können'
    },
    populationStat: { count: 'Anzahl', percent_of_total: '% Gesamt', percent_of_parent: '% Eltern' },
    parameterStat: {
      mean: 'Mittelwert',
      median: 'Median',
      geometric_mean: 'Geo. Mittel',
      std_dev: 'SD',
      cv: 'VK',
      robust_cv: 'rVK',
      min: 'Min',
      max: 'Max'
    },
    table: {
      file: 'Datei',
      sortFilesTip: 'Proben nach Namen sortieren',
      population: 'Population',
      sortPopulationsTip: 'Populationen innerhalb jeder Elternpopulation nach Namen sortieren',
      sortStatTip: 'Innerhalb jeder Elternpopulation nach dieser Statistik sortieren',
      removeColumnTip: 'Diese Spalte entfernen',
      removeColumnAria: 'Spalte {column} entfernen',
      noGates: 'Keine Gates definiert. Zeichnen Sie ein Gate, um Statistiken zu sehen.',
      notCounted: 'nicht gezählt',
      addStatsHint: 'Fügen Sie MFI- und Streuungsstatistiken mit {button} hinzu — mehrere Parameter lassen sich nebeneinander zeigen.',
      regionLabel: 'Populationsstatistik',
      geoMeanCoverageLow:
        'Nur aus {used} von {total} Werten berechnet: {excluded} % sind null oder negativ und bleiben außen vor; der Wert beschreibt also nur den positiven Teil der Population.',
      geoMeanCoverage: 'Geometrisches Mittel aus {used} von {total} Werten: Nur positive Werte haben einen Logarithmus.'
    },
    copy: {
      tip: 'Als TSV kopieren — ausgewählte Zeilen oder die ganze Tabelle, wenn nichts ausgewählt ist',
      copyRows: '{count} kopieren'
    },
    addStat: {
      button: '+ Statistik',
      tip: 'Statistikspalten hinzufügen',
      population: 'Population',
      statistic: 'Statistik',
      parameters: 'Parameter',
      filterParameters: 'Parameter filtern…',
      noMatchingParameter: 'Kein passender Parameter.',
      addColumns: { zero: 'Spalten hinzufügen', one: '{count} Spalte hinzufügen', other: '{count} Spalten hinzufügen' },
      clearParameterColumns: 'Parameterspalten entfernen'
    },
    exportMenu: {
      heading: '{scope} exportieren',
      currentFile: 'aktuelle Datei',
      filesScope: { one: '{count} Datei', other: '{count} Dateien' },
      table: 'Diese Tabelle',
      tableHint: 'Eine Zeile je Population, Spalten wie angezeigt',
      allParameters: 'Alle Parameter',
      allParametersHint: 'Jeder Parameter in einer eigenen Zeile — für Marker-Übersichten'
    },
    errors: {
      ancestorNotCounted: '„{parent}“ kann nicht gezählt werden, daher auch keine der Populationen darin.',
      noStatistics: 'Für die geöffneten Dateien konnte keine Statistik berechnet werden.',
      clipboard: 'In die Zwischenablage konnte nicht geschrieben werden.',
      nothingToExport: 'Keine Dateien geöffnet oder keine Gates definiert',
      partialExport: '{exported} von {total} Dateien exportiert. Keine Statistik für: {skipped}.'
    }
  },
  analysis: {
    close: 'Schließen',
    cancel: 'Abbrechen',
    stat: {
      count: 'Anzahl',
      percentOfTotal: '% Gesamt',
      percentOfParent: '% Eltern',
      mean: 'Mittelwert',
      median: 'Median',
      geoMean: 'Geo. Mittel',
      stdDev: 'Std.-Abw.',
      cvPercent: 'VK %'
    },
    batch: {
      title: 'Stapelanalyse',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} Datei', other: '{count} Dateien' },
      gates: { one: '{count} Gate', other: '{count} Gates' },
      metric: 'Kennzahl:',
      parameter: 'Parameter:',
      refresh: 'Aktualisieren',
      loading: 'Wird geladen…',
      exportMatrix: 'Matrix exportieren',
      exportMatrixTip: 'Die Tabelle oben (die gewählte Statistik) als CSV speichern',
      exportFull: 'Alles exportieren',
      exportFullTip: 'Jede Statistik für jede Datei, jedes Gate und jeden Parameter als CSV speichern',
      exporting: 'Datei {current} von {total} wird exportiert…',
      cancelExport: 'Export abbrechen',
      computing: 'Stapelstatistik wird berechnet…',
      cancelling: 'Wird abgebrochen…',
      fileProgress: 'Datei {current} von {total}',
      empty: 'Öffnen Sie Dateien und definieren Sie Gates für die Stapelanalyse.',
      colFile: 'Datei',
      footerMean: 'Mittelwert',
      footerSd: 'SD',
      noParameter: 'Diese Datei hat keinen Kanal {param}.'
    },
    exportFailed: { csv: 'CSV-Export' },
    graph: { errors: { gateNotFound: 'Das gewählte Gate wurde nicht gefunden.' } }
  },
  toolbar: {
    undoTip: 'Rückgängig (Strg+Z)',
    redoTip: 'Wiederholen (Strg+Y)',
    comp: 'Komp',
    allEvents: 'Alle Ereignisse (CSV)',
    batchExportAll: 'Alle Dateien exportieren',
    exporting: 'Wird exportiert…',
    exported: { one: '{n} Ereignis exportiert', other: '{n} Ereignisse exportiert' },
    exportFailed: 'Export fehlgeschlagen: {error}',
    selectOutputFolder: 'Zielordner wählen',
    batchExporting: 'Stapelexport läuft…',
    batchExported: { one: '{n} Ereignisse aus {count} Datei exportiert', other: '{n} Ereignisse aus {count} Dateien exportiert' },
    batchExportFailed: 'Stapelexport fehlgeschlagen: {error}',
    stats: 'Statistik',
    batch: 'Stapel',
    correlation: 'Korr',
    graph: 'Grafik',
    proliferation: 'Prolif',
    doseResponse: 'Dosis-Wirk',
    ai: 'KI',
    batchAnalysis: 'Stapelanalyse…',
    exportLabel: 'Ereignisexport'
  },
  appExport: {
    failed: '{what} fehlgeschlagen.\n\n{detail}',
    unknownError: 'Unbekannter Fehler.'
  }
};
