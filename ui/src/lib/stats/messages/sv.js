// Texts of the statistics panel, batch analysis and event export (Swedish).
export default {
  stats: {
    rows: { one: '{count} rad', other: '{count} rader' },
    updating: 'Uppdaterar…',
    scope: {
      thisFile: 'Den här filen',
      thisFileTip: 'Statistik bara för den aktiva filen',
      allFiles: 'Alla {count} filer',
      allFilesTip: 'Alla öppna filer, så att populationer kan jämföras mellan prover'
    },
    populationStat: { count: 'Antal', percent_of_total: '% totalt', percent_of_parent: '% förälder' },
    parameterStat: {
      mean: 'Medel',
      median: 'Median',
      geometric_mean: 'Geo. medel',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Max'
    },
    table: {
      file: 'Fil',
      sortFilesTip: 'Sortera prover efter namn',
      population: 'Population',
      sortPopulationsTip: 'Sortera populationer efter namn inom varje förälder',
      sortStatTip: 'Sortera efter den här statistiken inom varje förälder',
      removeColumnTip: 'Ta bort kolumnen',
      removeColumnAria: 'Ta bort kolumnen {column}',
      noGates: 'Inga gates definierade. Rita en gate för att se statistik.',
      notCounted: 'inte räknad',
      addStatsHint: 'Lägg till MFI- och spridningsstatistik med {button} – flera parametrar kan visas sida vid sida.',
      regionLabel: 'Populationsstatistik',
      geoMeanCoverageLow:
        'Beräknat på bara {used} av {total} värden: {excluded} % är noll eller negativa och utelämnas, så detta beskriver den positiva delen av populationen, inte hela.',
      geoMeanCoverage: 'Geometriskt medelvärde av {used} av {total} värden: bara positiva värden har en logaritm.'
    },
    copy: {
      tip: 'Kopiera som TSV – markerade rader, eller hela tabellen när inget är markerat',
      copyRows: 'Kopiera {count}'
    },
    addStat: {
      button: '+ Statistik',
      tip: 'Lägg till statistikkolumner',
      population: 'Population',
      statistic: 'Statistik',
      parameters: 'Parametrar',
      filterParameters: 'Filtrera parametrar…',
      noMatchingParameter: 'Ingen matchande parameter.',
      addColumns: { zero: 'Lägg till kolumner', one: 'Lägg till {count} kolumn', other: 'Lägg till {count} kolumner' },
      clearParameterColumns: 'Rensa parameterkolumner'
    },
    exportMenu: {
      heading: 'Exportera {scope}',
      currentFile: 'aktuell fil',
      filesScope: { one: '{count} fil', other: '{count} filer' },
      table: 'Den här tabellen',
      tableHint: 'En rad per population, kolumner som de visas',
      allParameters: 'Alla parametrar',
      allParametersHint: 'Varje parameter, en rad var – för markörsvep'
    },
    errors: {
      ancestorNotCounted: '”{parent}” kan inte räknas, och därför inte heller populationerna i den.',
      noStatistics: 'Ingen statistik kunde beräknas för de öppna filerna.',
      clipboard: 'Det gick inte att skriva till urklipp.',
      nothingToExport: 'Inga filer öppna eller inga gates definierade',
      partialExport: 'Exporterade {exported} av {total} filer. Ingen statistik för: {skipped}.'
    }
  },
  analysis: {
    close: 'Stäng',
    cancel: 'Avbryt',
    stat: {
      count: 'Antal',
      percentOfTotal: '% av totalt',
      percentOfParent: '% av förälder',
      mean: 'Medel',
      median: 'Median',
      geoMean: 'Geo. medel',
      stdDev: 'SD',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Batchanalys',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} fil', other: '{count} filer' },
      gates: { one: '{count} gate', other: '{count} gates' },
      metric: 'Mått:',
      parameter: 'Parameter:',
      refresh: 'Uppdatera',
      loading: 'Läser in…',
      exportMatrix: 'Exportera matris',
      exportMatrixTip: 'Spara tabellen ovan (den valda statistiken) som CSV',
      exportFull: 'Exportera allt',
      exportFullTip: 'Spara all statistik för varje fil, gate och parameter som CSV',
      exporting: 'Exporterar fil {current} av {total}…',
      cancelExport: 'Avbryt export',
      computing: 'Beräknar batchstatistik…',
      cancelling: 'Avbryter…',
      fileProgress: 'Fil {current} av {total}',
      empty: 'Öppna filer och definiera gates för att köra batchanalys.',
      colFile: 'Fil',
      footerMean: 'Medel',
      footerSd: 'SD',
      noParameter: 'Filen har ingen kanal {param}.'
    },
    exportFailed: { csv: 'CSV-export' },
    graph: { errors: { gateNotFound: 'Den valda gaten hittades inte.' } }
  },
  toolbar: {
    undoTip: 'Ångra (Ctrl+Z)',
    redoTip: 'Gör om (Ctrl+Y)',
    comp: 'Komp',
    allEvents: 'Alla händelser (CSV)',
    batchExportAll: 'Batchexportera alla filer',
    exporting: 'Exporterar…',
    exported: { one: 'Exporterade {n} händelse', other: 'Exporterade {n} händelser' },
    exportFailed: 'Exporten misslyckades: {error}',
    selectOutputFolder: 'Välj utdatamapp',
    batchExporting: 'Batchexporterar…',
    batchExported: { one: 'Exporterade {n} händelser från {count} fil', other: 'Exporterade {n} händelser från {count} filer' },
    batchExportFailed: 'Batchexporten misslyckades: {error}',
    stats: 'Statistik',
    batch: 'Batch',
    correlation: 'Korr',
    graph: 'Graf',
    proliferation: 'Prolif',
    doseResponse: 'Dos-resp',
    ai: 'AI',
    batchAnalysis: 'Batchanalys…',
    exportLabel: 'Händelseexport'
  },
  appExport: {
    failed: '{what} misslyckades.\n\n{detail}',
    unknownError: 'Okänt fel.'
  }
};
