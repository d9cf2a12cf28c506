// Textos del panel de estadísticas, el análisis por lotes y la exportación de eventos (español).
export default {
  stats: {
    rows: { one: '{count} fila', other: '{count} filas' },
    updating: 'Actualizando…',
    scope: {
      thisFile: 'Este archivo',
      thisFileTip: 'Estadísticas solo del archivo activo',
      allFiles: 'Los {count} archivos',
      allFilesTip: 'Todos los archivos abiertos, para comparar poblaciones entre muestras'
    },
    populationStat: { count: 'Recuento', percent_of_total: '% total', percent_of_parent: '% madre' },
    parameterStat: {
      mean: 'Media',
      median: 'Mediana',
      geometric_mean: 'Media geom.',
      std_dev: 'DE',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Mín',
      max: 'Máx'
    },
    table: {
      file: 'Archivo',
      sortFilesTip: 'Ordenar las muestras por nombre',
      population: 'Población',
      sortPopulationsTip: 'Ordenar las poblaciones por nombre dentro de cada madre',
      sortStatTip: 'Ordenar por esta estadística dentro de cada madre',
      removeColumnTip: 'Quitar esta columna',
      removeColumnAria: 'Quitar la columna {column}',
      noGates: 'No hay gates definidos. Dibuje un gate para ver estadísticas.',
      notCounted: 'no contado',
      addStatsHint: 'Añada estadísticas de MFI y dispersión con {button}: se pueden mostrar varios parámetros en paralelo.',
      regionLabel: 'Estadísticas de poblaciones',
      geoMeanCoverageLow:
        'Calculada solo con {used} de {total} valores: el {excluded} % son cero o negativos y se excluyen, así que describe la parte positiva de la población, no toda.',
      geoMeanCoverage: 'Media geométrica de {used} de {total} valores: solo los valores positivos tienen logaritmo.'
    },
    copy: {
      tip: 'Copiar como TSV: las filas seleccionadas, o toda la tabla si no hay selección',
      copyRows: 'Copiar {count}'
    },
    addStat: {
      button: '+ Estadística',
      tip: 'Añadir columnas de estadísticas',
      population: 'Población',
      statistic: 'Estadística',
      parameters: 'Parámetros',
      filterParameters: 'Filtrar parámetros…',
      noMatchingParameter: 'Ningún parámetro coincide.',
      addColumns: { zero: 'Añadir columnas', one: 'Añadir {count} columna', other: 'Añadir {count} columnas' },
      clearParameterColumns: 'Borrar columnas de parámetros'
    },
    exportMenu: {
      heading: 'Exportar {scope}',
      currentFile: 'archivo actual',
      filesScope: { one: '{count} archivo', other: '{count} archivos' },
      table: 'Esta tabla',
      tableHint: 'Una fila por población, columnas como se muestran',
      allParameters: 'Todos los parámetros',
      allParametersHint: 'Cada parámetro en su propia fila: para barridos de marcadores'
    },
    errors: {
      ancestorNotCounted: '«{parent}» no se puede contar, ni tampoco las poblaciones que contiene.',
      noStatistics: 'No se pudo calcular ninguna estadística para los archivos abiertos.',
      clipboard: 'No se pudo escribir en el portapapeles.',
      nothingToExport: 'No hay archivos abiertos o no hay gates definidos',
      partialExport: 'Se exportaron {exported} de {total} archivos. Sin estadísticas para: {skipped}.'
    }
  },
  analysis: {
    close: 'Cerrar',
    cancel: 'Cancelar',
    stat: {
      count: 'Recuento',
      percentOfTotal: '% del total',
      percentOfParent: '% de la madre',
      mean: 'Media',
      median: 'Mediana',
      geoMean: 'Media geom.',
      stdDev: 'DE',
      cvPercent: 'CV %'
    },
    batch: {
      title: 'Análisis por lotes',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} archivo', other: '{count} archivos' },
      gates: { one: '{count} gate', other: '{count} gates' },
      metric: 'Métrica:',
      parameter: 'Parámetro:',
      refresh: 'Actualizar',
      loading: 'Cargando…',
      exportMatrix: 'Exportar matriz',
      exportMatrixTip: 'Guardar la tabla de arriba (la estadística seleccionada) como CSV',
      exportFull: 'Exportar todo',
      exportFullTip: 'Guardar todas las estadísticas de cada archivo, gate y parámetro como CSV',
      exporting: 'Exportando archivo {current} de {total}…',
      cancelExport: 'Cancelar exportación',
      computing: 'Calculando estadísticas por lotes…',
      cancelling: 'Cancelando…',
      fileProgress: 'Archivo {current} de {total}',
      empty: 'Abra archivos y defina gates para realizar el análisis por lotes.',
      colFile: 'Archivo',
      footerMean: 'Media',
      footerSd: 'DE',
      noParameter: 'Este archivo no tiene canal {param}.'
    },
    exportFailed: { csv: 'Exportación CSV' },
    graph: { errors: { gateNotFound: 'No se encontró el gate seleccionado.' } }
  },
  toolbar: {
    undoTip: 'Deshacer (Ctrl+Z)',
    redoTip: 'Rehacer (Ctrl+Y)',
    comp: 'Comp',
    allEvents: 'Todos los eventos (CSV)',
    batchExportAll: 'Exportar todos los archivos',
    exporting: 'Exportando…',
    exported: { one: 'Se exportó {n} evento', other: 'Se exportaron {n} eventos' },
    exportFailed: 'La exportación falló: {error}',
    selectOutputFolder: 'Seleccione la carpeta de salida',
    batchExporting: 'Exportando por lotes…',
    batchExported: { one: 'Se exportaron {n} eventos de {count} archivo', other: 'Se exportaron {n} eventos de {count} archivos' },
    batchExportFailed: 'La exportación por lotes falló: {error}',
    stats: 'Estadísticas',
    batch: 'Lotes',
    correlation: 'Corr',
    graph: 'Gráfico',
    proliferation: 'Prolif',
    doseResponse: 'Dosis-resp',
    ai: 'IA',
    batchAnalysis: 'Análisis por lotes…',
    exportLabel: 'Exportación de eventos'
  },
  appExport: {
    failed: '{what} falló.\n\n{detail}',
    unknownError: 'Error desconocido.'
  }
};
