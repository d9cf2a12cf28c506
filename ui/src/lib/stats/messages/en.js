// Texts of the statistics panel, batch analysis and event export (English, the base).
export default {
  stats: {
    rows: { one: '{count} row', other: '{count} rows' },
    updating: 'Updating…',
    scope: {
      thisFile: 'This file',
      thisFileTip: 'Statistics for the active file only',
      allFiles: 'All {count} files',
      allFilesTip: 'Every open file, so populations can be compared across samples'
    },
    populationStat: { count: 'Count', percent_of_total: '% Total', percent_of_parent: '% Parent' },
    parameterStat: {
      mean: 'Mean',
      median: 'Median',
      geometric_mean: 'Geo Mean',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Max'
    },
    table: {
      file: 'File',
      sortFilesTip: 'Sort samples by name',
      population: 'Population',
      sortPopulationsTip: 'Sort populations by name within each parent',
      sortStatTip: 'Sort by this statistic within each parent',
      removeColumnTip: 'Remove this column',
      removeColumnAria: 'Remove {column} column',
      noGates: 'No gates defined. Draw a gate to see statistics.',
      notCounted: 'not counted',
      addStatsHint: 'Add MFI and spread statistics with {button} — several parameters can be shown side by side.',
      regionLabel: 'Population statistics',
      geoMeanCoverageLow:
        'Computed on only {used} of {total} values: {excluded}% are zero or negative and left out, so this describes the positive part of the population, not all of it.',
      geoMeanCoverage: 'Geometric mean of {used} of {total} values: only positive values have a logarithm.'
    },
    copy: {
      tip: 'Copy as TSV — selected rows, or the whole table when nothing is selected',
      copyRows: 'Copy {count}'
    },
    addStat: {
      button: '+ Statistic',
      tip: 'Add statistic columns',
      population: 'Population',
      statistic: 'Statistic',
      parameters: 'Parameters',
      filterParameters: 'Filter parameters…',
      noMatchingParameter: 'No matching parameter.',
      addColumns: { zero: 'Add columns', one: 'Add {count} column', other: 'Add {count} columns' },
      clearParameterColumns: 'Clear parameter columns'
    },
    exportMenu: {
      heading: 'Export {scope}',
      currentFile: 'current file',
      filesScope: { one: '{count} file', other: '{count} files' },
      table: 'This table',
      tableHint: 'One row per population, columns as shown',
      allParameters: 'All parameters',
      allParametersHint: 'Every parameter, one row each — for marker sweeps'
    },
    errors: {
      ancestorNotCounted: '“{parent}” cannot be counted, so neither can the populations inside it.',
      noStatistics: 'No statistics could be computed for the open files.',
      clipboard: 'Could not write to the clipboard.',
      nothingToExport: 'No files open or no gates defined',
      partialExport: 'Exported {exported} of {total} files. No statistics for: {skipped}.'
    }
  },
  analysis: {
    close: 'Close',
    cancel: 'Cancel',
    stat: {
      count: 'Count',
      percentOfTotal: '% of Total',
      percentOfParent: '% of Parent',
      mean: 'Mean',
      median: 'Median',
      geoMean: 'Geo Mean',
      stdDev: 'Std Dev',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Batch Analysis',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} file', other: '{count} files' },
      gates: { one: '{count} gate', other: '{count} gates' },
      metric: 'Metric:',
      parameter: 'Parameter:',
      refresh: 'Refresh',
      loading: 'Loading…',
      exportMatrix: 'Export Matrix',
      exportMatrixTip: 'Save the table above (the selected statistic) as CSV',
      exportFull: 'Export Full',
      exportFullTip: 'Save every statistic for every file, gate and parameter as CSV',
      exporting: 'Exporting file {current} of {total}…',
      cancelExport: 'Cancel Export',
      computing: 'Computing batch statistics…',
      cancelling: 'Cancelling…',
      fileProgress: 'File {current} of {total}',
      empty: 'Open files and define gates to run batch analysis.',
      colFile: 'File',
      footerMean: 'Mean',
      footerSd: 'SD',
      noParameter: 'This file has no {param} channel.'
    },
    exportFailed: { csv: 'CSV export' },
    graph: { errors: { gateNotFound: 'Selected gate not found.' } }
  },
  toolbar: {
    undoTip: 'Undo (Ctrl+Z)',
    redoTip: 'Redo (Ctrl+Y)',
    comp: 'Comp',
    allEvents: 'All Events (CSV)',
    batchExportAll: 'Batch Export All Files',
    exporting: 'Exporting…',
    exported: { one: 'Exported {n} event', other: 'Exported {n} events' },
    exportFailed: 'Export failed: {error}',
    selectOutputFolder: 'Select output folder',
    batchExporting: 'Batch exporting…',
    batchExported: { one: 'Exported {n} events from {count} file', other: 'Exported {n} events from {count} files' },
    batchExportFailed: 'Batch export failed: {error}',
    stats: 'Stats',
    batch: 'Batch',
    correlation: 'Corr',
    graph: 'Graph',
    proliferation: 'Prolif',
    doseResponse: 'Dose-Resp',
    ai: 'AI',
    batchAnalysis: 'Batch analysis…',
    exportLabel: 'Event export'
  },
  appExport: {
    failed: '{what} failed.\n\n{detail}',
    unknownError: 'Unknown error.'
  }
};
