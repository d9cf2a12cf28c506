// Texts of the statistics panel, batch analysis and event export (Danish).
export default {
  stats: {
    rows: { one: '{count} række', other: '{count} rækker' },
    updating: 'Opdaterer…',
    scope: {
      thisFile: 'Denne fil',
      thisFileTip: 'Statistik kun for den aktive fil',
      allFiles: 'Alle {count} filer',
      allFilesTip: 'Alle åbne filer, så populationer kan sammenlignes på tværs af prøver'
    },
    populationStat: { count: 'Antal', percent_of_total: '% total', percent_of_parent: '% forælder' },
    parameterStat: {
      mean: 'Middel',
      median: 'Median',
      geometric_mean: 'Geo. middel',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Maks'
    },
    table: {
      file: 'Fil',
      sortFilesTip: 'Sortér prøver efter navn',
      population: 'Population',
      sortPopulationsTip: 'Sortér populationer efter navn inden for hver forælder',
      sortStatTip: 'Sortér efter denne statistik inden for hver forælder',
      removeColumnTip: 'Fjern denne kolonne',
      removeColumnAria: 'Fjern kolonnen {column}',
      noGates: 'Ingen gates defineret. Tegn en gate for at se statistik.',
      notCounted: 'ikke talt',
      addStatsHint: 'Tilføj MFI- og spredningsstatistik med {button} – flere parametre kan vises side om side.',
      regionLabel: 'Populationsstatistik',
      geoMeanCoverageLow:
        'Beregnet på kun {used} af {total} værdier: {excluded} % er nul eller negative og udelades, så dette beskriver den positive del af populationen, ikke hele.',
      geoMeanCoverage: 'Geometrisk middelværdi af {used} af {total} værdier: kun positive værdier har en logaritme.'
    },
    copy: {
      tip: 'Kopiér som TSV – valgte rækker, eller hele tabellen når intet er valgt',
      copyRows: 'Kopiér {count}'
    },
    addStat: {
      button: '+ Statistik',
      tip: 'Tilføj statistikkolonner',
      population: 'Population',
      statistic: 'Statistik',
      parameters: 'Parametre',
      filterParameters: 'Filtrér parametre…',
      noMatchingParameter: 'Ingen matchende parameter.',
      addColumns: { zero: 'Tilføj kolonner', one: 'Tilføj {count} kolonne', other: 'Tilføj {count} kolonner' },
      clearParameterColumns: 'Ryd parameterkolonner'
    },
    exportMenu: {
      heading: 'Eksportér {scope}',
      currentFile: 'aktuel fil',
      filesScope: { one: '{count} fil', other: '{count} filer' },
      table: 'Denne tabel',
      tableHint: 'Én række pr. population, kolonner som vist',
      allParameters: 'Alle parametre',
      allParametersHint: 'Hver parameter, én række hver – til markør-sweeps'
    },
    errors: {
      ancestorNotCounted: '»{parent}« kan ikke tælles, og derfor heller ikke populationerne i den.',
      noStatistics: 'Der kunne ikke beregnes statistik for de åbne filer.',
      clipboard: 'Der kunne ikke skrives til udklipsholderen.',
      nothingToExport: 'Ingen åbne filer eller ingen gates defineret',
      partialExport: 'Eksporterede {exported} af {total} filer. Ingen statistik for: {skipped}.'
    }
  },
  analysis: {
    close: 'Luk',
    cancel: 'Annuller',
    stat: {
      count: 'Antal',
      percentOfTotal: '% af total',
      percentOfParent: '% af forælder',
      mean: 'Middel',
      median: 'Median',
      geoMean: 'Geo. middel',
      stdDev: 'SD',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Batchanalyse',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} fil', other: '{count} filer' },
      gates: { one: '{count} gate', other: '{count} gates' },
      metric: 'Mål:',
      parameter: 'Parameter:',
      refresh: 'Opdatér',
      loading: 'Indlæser…',
      exportMatrix: 'Eksportér matrix',
      exportMatrixTip: 'Gem tabellen ovenfor (den valgte statistik) som CSV',
      exportFull: 'Eksportér alt',
      exportFullTip: 'Gem al statistik for hver fil, gate og parameter som CSV',
      exporting: 'Eksporterer fil {current} af {total}…',
      cancelExport: 'Annuller eksport',
      computing: 'Beregner batchstatistik…',
      cancelling: 'Annullerer…',
      fileProgress: 'Fil {current} af {total}',
      empty: 'Åbn filer, og definér gates for at køre batchanalyse.',
      colFile: 'Fil',
      footerMean: 'Middel',
      footerSd: 'SD',
      noParameter: 'Filen har ingen kanal {param}.'
    },
    exportFailed: { csv: 'CSV-eksport' },
    graph: { errors: { gateNotFound: 'Den valgte gate blev ikke fundet.' } }
  },
  toolbar: {
    undoTip: 'Fortryd (Ctrl+Z)',
    redoTip: 'Gentag (Ctrl+Y)',
    comp: 'Komp',
    allEvents: 'Alle events (CSV)',
    batchExportAll: 'Batcheksportér alle filer',
    exporting: 'Eksporterer…',
    exported: { one: 'Eksporterede {n} event', other: 'Eksporterede {n} events' },
    exportFailed: 'Eksporten mislykkedes: {error}',
    selectOutputFolder: 'Vælg outputmappe',
    batchExporting: 'Batcheksporterer…',
    batchExported: { one: 'Eksporterede {n} events fra {count} fil', other: 'Eksporterede {n} events fra {count} filer' },
    batchExportFailed: 'Batcheksporten mislykkedes: {error}',
    stats: 'Statistik',
    batch: 'Batch',
    correlation: 'Korr',
    graph: 'Graf',
    proliferation: 'Prolif',
    doseResponse: 'Dosis-resp',
    ai: 'AI',
    batchAnalysis: 'Batchanalyse…',
    exportLabel: 'Eventeksport'
  },
  appExport: {
    failed: '{what} mislykkedes.\n\n{detail}',
    unknownError: 'Ukendt fejl.'
  }
};
