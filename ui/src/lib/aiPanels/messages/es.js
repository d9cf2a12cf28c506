// Textos de los cuadros de análisis con IA (español).
export default {
  shared: {
    close: 'Cerrar',
    noFileOpenFirst: 'No hay ningún archivo cargado. Abra antes un archivo FCS.',
    dataAnalysisSteps: { one: '{count} paso de análisis de datos', other: '{count} pasos de análisis de datos' },
    copy: 'Copiar',
    copied: '¡Copiado!',
    events: { one: '{n} evento', other: '{n} eventos' },
    parameters: { one: '{count} parámetro', other: '{count} parámetros' },
    params: { one: '{count} parám.', other: '{count} parám.' },
    gates: { one: '{count} gate', other: '{count} gates' },
    noFile: 'No hay ningún archivo cargado. Abra antes un archivo FCS.',
    noProvider: 'No hay ningún proveedor de IA configurado.',
    configureFirst: 'Configure antes un proveedor de IA en los ajustes.',
    gateTypes: {
      rectangle: 'Rectángulo',
      polygon: 'Polígono',
      ellipse: 'Elipse',
      quadrant: 'Cuadrante',
      range: 'Intervalo',
      boolean: 'Booleano',
      label: 'Etiqueta'
    }
  },
  gating: {
    title: 'Gating guiado por IA',
    orDescribe: 'O describa lo que quiere y deje que el asistente maneje las herramientas:',
    instructionPlaceholder:
      "Describa los gates que quiere (p. ej., 'Haz un gate de la población de linfocitos' o 'Propón una estrategia de gating para un panel de células T')…",
    suggestGates: 'Sugerir gates',
    analyzingData: 'Analizando los datos…',
    quickActions: 'Acciones rápidas:',
    presets: {
      tCellStrategy: 'Sugiere una estrategia de gating estándar para el inmunofenotipado de células T',
      lymphocyteScatter: 'Crea un gate de linfocitos en scatter',
      cd3cd4: 'Haz un gate de la población CD3+ CD4+',
      singlets: 'Configura gates de discriminación de singletes',
      viability: 'Crea un gate de viabilidad para excluir las células muertas'
    },
    namePopulations: 'Nombrar poblaciones con IA',
    analyzingPopulations: 'Analizando las poblaciones…',
    namePopulationsHint: {
      one: 'La IA sugerirá un nombre con sentido biológico para {count} gate',
      other: 'La IA sugerirá nombres con sentido biológico para sus {count} gates'
    },
    analyzingDistributions: 'La IA está analizando las distribuciones de sus datos…',
    gatesSuggested: { one: '{count} gate sugerido', other: '{count} gates sugeridos' },
    applyAll: 'Aplicar todos',
    apply: 'Aplicar',
    applied: 'Aplicado',
    applyParentFirst: 'Aplique antes su gate padre «{parent}».',
    noStructuredSuggestions: 'No se devolvieron sugerencias de gates estructuradas. La IA dio indicaciones más arriba.',
    withheld: {
      one: 'Se retuvo {count} gate sugerido porque no superó las comprobaciones de la aplicación:',
      other: 'Se retuvieron {count} gates sugeridos porque no superaron las comprobaciones de la aplicación:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'su gate padre se retuvo o no se encontró',
      marker: 'su nombre indica un marcador que no llevan ni sus canales ni sus gates padre',
      singlet: 'no está sobre la diagonal de singletes de este archivo',
      geometry: 'su forma o sus coordenadas no pueden contener ningún evento en este archivo',
      unverifiable: 'no se pudo leer el archivo para comprobarlo'
    },
    newQuery: 'Nueva consulta',
    populationNames: 'Nombres de poblaciones',
    applying: 'Aplicando «{name}»…',
    evaluating: 'Evaluando los gates…',
    unsupportedGateType: 'Tipo de gate no admitido: {type}',
    createGateFailed: 'No se pudo crear el gate: {error}',
    notConfigured: 'Proveedor de IA no configurado.',
    providerNotReady: 'El proveedor activo no está bien configurado',
    notConfiguredHint: 'Configure un proveedor en Ajustes de IA para usar el gating guiado por IA.'
  },
  report: {
    title: 'Generador de informes con IA',
    palette: 'Generar informe con IA',
    noFileTitle: 'No hay ningún archivo cargado',
    noFileText: 'Abra un archivo FCS para generar un informe.',
    noProvider: 'No hay ningún proveedor de IA configurado. Configure uno en Ajustes de IA.',
    reportType: 'Tipo de informe',
    types: {
      full: { label: 'Análisis completo', description: 'Informe exhaustivo con todas las secciones' },
      statistics: { label: 'Estadísticas de poblaciones', description: 'Estadísticas detalladas de todas las poblaciones con gate' },
      qc: { label: 'Resumen de CC', description: 'Evaluación y notas de control de calidad' },
      summary: { label: 'Resumen rápido', description: 'Breve visión general de los hallazgos clave' },
      references: { label: 'Bibliografía y referencias', description: 'Artículos, paneles OMIP y protocolos relevantes' }
    },
    focus: 'Enfoque adicional (opcional)',
    focusPlaceholder: 'p. ej., Centrarse en subpoblaciones T, comparar con rangos esperados…',
    file: 'Archivo: {name}',
    generate: 'Generar informe',
    configure: 'Configure un proveedor de IA en los ajustes para generar informes.',
    busy: 'Generando el informe: analizando sus datos…',
    download: 'Descargar .md',
    newReport: 'Nuevo informe',
    steps: { one: '{count} paso de análisis de datos', other: '{count} pasos de análisis de datos' },
    exportWhat: 'Exportación del informe',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Control de calidad de datos',
    palette: 'Comprobar la calidad de los datos',
    fullCheck: 'Comprobación completa con IA',
    noFile: 'No hay ningún archivo cargado. Abra un archivo FCS para comprobar la calidad de los datos.',
    heading: 'Control de calidad con IA',
    intro: 'Busca restos celulares, dobletes, células muertas, saturación, poblaciones inusuales y artefactos del instrumento en {file}.',
    run: 'Comprobar mis datos',
    busy: 'Revisando sus datos en busca de problemas de calidad…',
    runAgain: 'Repetir',
    steps: { one: '{count} comprobación de datos realizada', other: '{count} comprobaciones de datos realizadas' }
  },
  batch: {
    title: 'Análisis de lotes',
    palette: 'Análisis de lotes',
    tooFew: 'Cargue al menos 2 archivos FCS para analizar lotes.',
    loaded: { one: 'Hay {count} archivo cargado.', other: 'Hay {count} archivos cargados.' },
    heading: 'Seleccione los archivos que comparar',
    selectAll: 'Seleccionar todos',
    clear: 'Borrar',
    selected: { one: '{count} archivo seleccionado', other: '{count} archivos seleccionados' },
    selectTwo: ': seleccione al menos 2',
    run: 'Analizar lote',
    busy: { one: 'Comparando {count} archivo…', other: 'Comparando {count} archivos…' },
    newAnalysis: 'Nuevo análisis',
    steps: { one: '{count} paso de análisis', other: '{count} pasos de análisis' }
  },
  gateReview: {
    title: 'Revisión de gates',
    button: 'Revisión del gate con IA',
    notFound: 'No se encontró el gate.',
    noFile: 'No hay ningún archivo cargado. Abra un archivo FCS para revisar este gate.',
    heading: 'Revisión del gate con IA',
    intro: 'Revisa {name} ({type}): precisión de la colocación, separación de poblaciones, número de eventos y problemas habituales de gating.',
    ofTotal: '{pct} % del total',
    ofParent: '{pct} % de la madre',
    run: 'Revisar gate',
    busy: 'Revisando la colocación y las estadísticas del gate…',
    runAgain: 'Repetir',
    steps: { one: '{count} paso de análisis realizado', other: '{count} pasos de análisis realizados' }
  }
};
