// Textos del árbol de gates, la lista de gates y los archivos de gates (español).
export default {
  binding: {
    absent: 'ausente',
    inferredMismatch:
      'No se cuenta en este archivo: el gate se guardó antes de registrar los nombres de canal y se supone que está en {channel}, pero la columna {n} de este archivo es {actual}. Mueva o vuelva a dibujar el gate en este archivo para confirmar sus canales.',
    markerElsewhere:
      'No se cuenta en este archivo: el gate se dibujó en {channel}. Aquí {named} lleva otro marcador y {marker} está en {elsewhere}, así que no está claro a qué canal se refiere el gate.',
    nameTwice: 'No se cuenta en este archivo: el gate se dibujó en {channel} y este archivo tiene más de un canal llamado {name}.',
    markerAmbiguous:
      'No se cuenta en este archivo: el gate se dibujó en {channel}. Este archivo no tiene canal {name} y {marker} está en más de uno ({channels}), así que no está claro a cuál se refiere el gate.',
    noChannel: 'No se cuenta en este archivo: el gate se dibujó en {channel} y este archivo no tiene ningún canal con ese nombre o marcador.'
  },
  check: {
    notObject: 'el gate no es un objeto',
    unknownType: 'tipo de gate desconocido {type}',
    missingField: 'falta el campo {field}',
    badIndex: '{field} no es un número entero dentro del rango',
    badNumber: '{field} no es un número',
    badVertices: 'sus vértices no son pares de números',
    badOperation: 'operación desconocida {operation}',
    badGateIds: 'sus gate_ids no son una lista de identificadores de gates',
    badBinding: 'su {field} no es un registro de canal',
    item: '«{name}» ({problem})',
    refused: 'No se importó nada: estos gates tienen una forma no válida: {gates}.'
  },
  errors: {
    templateNotJson: 'El archivo no es una plantilla de gates (no es JSON válido).',
    templateNotList: 'El archivo no es una plantilla de gates (se esperaba una lista de gates).',
    templateGateMalformed: 'El gate {n} de la plantilla está incompleto o mal formado.',
    booleanMissing:
      'Un gate booleano hace referencia a un gate que ya no existe ({id}), así que no se puede evaluar. Vuelva a crear el gate booleano a partir de gates existentes.',
    booleanLoop: 'Un gate booleano está construido sobre sí mismo, así que no se puede evaluar. Vuelva a crearlo a partir de otros gates.',
    ancestorNotCounted: '«{parent}» no se puede contar, ni tampoco las poblaciones que contiene.'
  },
  origin: {
    drawn: 'Dibujado a mano',
    drawnQuadrant: 'Dibujado a mano (herramienta de cuadrantes)',
    model: 'Creado por PX-9',
    copilotModel: 'Creado por el Copilot ({model})',
    copilot: 'Creado por el Copilot',
    importedFormat: 'Importado ({format})',
    imported: 'Importado',
    clusteringMethod: 'Creado por clustering ({method})',
    clustering: 'Creado por clustering',
    copy: 'Copia de {name}',
    unknown: 'Origen no registrado (guardado por una versión anterior)'
  },
  list: {
    collapse: 'Contraer',
    expand: 'Expandir',
    changeColor: 'Clic para cambiar el color',
    renameTitle: '{name}: doble clic para cambiar el nombre',
    ofParent: '{percent} del padre',
    notCounted: 'no contado',
    fileShareParent: '{file}: {percent}p',
    fileShare: '{file}: {percent}',
    fileNotCounted: '{file}: no contado',
    booleanType: 'booleano: {operation}',
    types: { rectangle: 'rectángulo', polygon: 'polígono', ellipse: 'elipse', range: 'intervalo', quadrant: 'cuadrante', label: 'etiqueta' },
    showStats: 'Mostrar estadísticas por archivo',
    hideStats: 'Ocultar estadísticas por archivo',
    percentOfParent: 'Porcentaje de la población madre',
    percentOfAll: 'Porcentaje de todos los eventos del archivo',
    noResult: '--',
    hide: 'Ocultar el gate en los gráficos',
    show: 'Mostrar el gate en los gráficos',
    rename: 'Cambiar nombre del gate',
    drillDown: 'Profundizar en el gate',
    duplicate: 'Duplicar gate',
    remove: 'Eliminar gate',
    dropRoot: 'Suelte aquí para moverlo al nivel raíz',
    empty: 'No hay gates definidos. Use las herramientas de gate para dibujar gates en el gráfico.',
    emptyProposals: 'Aún no hay gates: los pasos de arriba son propuestas hasta que los aceptes.',
    createBoolean: 'Crear gate booleano',
    cancel: 'Cancelar',
    operation: 'Operación:',
    selectMany: 'Seleccione 2 o más gates para combinar:',
    selectOne: 'Seleccione 1 gate para negar:',
    createOperation: 'Crear gate {operation}',
    exportGates: 'Exportar gates',
    importGates: 'Importar gates',
    importGatesTitle: 'Leer una plantilla de gates de Quarivent (.qvr)',
    exportGatingMl: 'Exportar Gating-ML',
    exportGatingMlTitle: 'Escribir el árbol de gates como ISAC Gating-ML 2.0, legible por FlowKit, Cytobank y FCS Express',
    importGatingMl: 'Importar Gating-ML',
    importGatingMlTitle: 'Leer gates de un archivo ISAC Gating-ML 2.0, emparejando los canales por nombre',
    clearAll: 'Borrar todos los gates',
    dismiss: 'descartar',
    templateFilter: 'Plantilla de gates',
    templateExport: 'Exportación de plantilla de gates',
    templateImport: 'Importación de plantilla de gates',
    badgeData: 'según datos',
    badgeEdited: 'editado por usted',
    badgeModel: 'PX-9',
    wholeFile: 'el archivo completo',
    tipData:
      'Trazado por Quarivent a partir de los datos de este archivo ({method}, confianza {confidence}), medido en {parent}. Provisional: revíselo en el gráfico o frente a un control.',
    tipDataEdited:
      'Editado por usted. Originalmente basado en datos: trazado por Quarivent ({method}, confianza {confidence}) en {parent}; ese corte ya no describe este gate.',
    tipModel: 'Propuesto por PX-9 para {population}, sin editar desde entonces.',
    tipModelEdited: 'Editado por usted. Originalmente propuesto por PX-9 para {population}.',
    undo: 'Deshacer cambio de gate',
    redo: 'Rehacer cambio de gate'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'No exportado: la matriz de compensación de este archivo nombra canales que el archivo no tiene, así que sus valores compensados, y el espacio en que están sus gates, no están definidos. Corrija la matriz o desactive la compensación y vuelva a exportar.',
    wrote: { one: 'Se escribió {count} gate.', other: 'Se escribieron {count} gates.' },
    wroteOmitted: {
      one: 'Se escribió {count} gate. No representable en Gating-ML: {omitted}',
      other: 'Se escribieron {count} gates. No representables en Gating-ML: {omitted}'
    },
    imported: { one: 'Se importó {count} gate.', other: 'Se importaron {count} gates.' },
    importedSome: {
      one: 'Se importaron {imported} de {count} gate. Omitidos:\n{skipped}',
      other: 'Se importaron {imported} de {count} gates. Omitidos:\n{skipped}'
    },
    importTitle: 'Importación de Gating-ML',
    switched: 'Este archivo se cuenta ahora en {space}, la compensación en la que se dibujaron los gates.',
    markerBindings: 'Emparejados por marcador ($PnS), porque ningún nombre de canal ($PnN) coincidía: {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name}: {reason}',
    switchTitle: 'Compensación de Gating-ML',
    switchQuestion:
      'Estos gates se dibujaron en {target}. Este archivo se cuenta ahora en {current}. Un gate contado en una compensación distinta de aquella en que se dibujó cuenta otra población. ¿Cambiar este archivo a {target} e importar los gates?',
    switchAndImport: 'Cambiar e importar',
    cancelled: 'No se importó nada. Los gates se dibujaron en {space} y este archivo sigue en su compensación actual.',
    switchFailed: 'No se importó nada: no se pudo aplicar {space} a este archivo.',
    space: {
      uncompensated: 'valores sin compensar',
      acquisition: 'la compensación de adquisición propia del archivo',
      matrix: 'la matriz de spillover {id} del archivo Gating-ML',
      other: 'una matriz de compensación distinta de la suya'
    },
    reason: {
      unknownChannel: 'este archivo no tiene ningún canal llamado {channel}',
      ambiguousMarker: 'ningún canal se llama {channel} y más de un canal lo tiene como marcador ($PnS): {channels}',
      ambiguousChannel: 'este archivo tiene más de un canal llamado {channel}, así que no se puede saber en cuál se dibujó el gate',
      transformed:
        'sus coordenadas están en una escala transformada que aún no se puede convertir a valores de canal; importado tal cual, el gate quedaría en el lugar equivocado',
      notAChannel: 'una dimensión no nombra un canal FCS (no se admiten dimensiones derivadas como cocientes)',
      dimensionCount: 'tiene un número de dimensiones que este tipo de gate no admite aquí ({dimensions})',
      malformedGeometry: 'su forma está incompleta o no es válida',
      boolean: 'los gates booleanos hacen referencia a otros gates por id, algo que esta importación aún no resuelve',
      quadrant: 'un gate de cuadrantes de Gating-ML (cuatro cuadrantes alrededor de un divisor) no corresponde aquí a un único gate',
      unknownMatrix: 'su compensación hace referencia a una matriz de spillover, {matrix}, que el archivo Gating-ML no define',
      matrixNotApplicable:
        'se dibujó con la matriz de spillover {matrix}, que no se puede aplicar aquí: no es cuadrada (como en el unmixing espectral), o está incompleta o no es invertible',
      matrixChannelMissing: 'se dibujó con la matriz de spillover {matrix}, que usa el canal {channel}, y este archivo no tiene ese canal',
      acquisitionUnusable: 'se dibujó sobre valores compensados con la matriz de adquisición propia de este archivo, que no es invertible',
      mixedCompensation: 'sus dimensiones declaran compensaciones distintas, así que ninguna compensación única puede contarlo tal como se dibujó',
      otherSpace: 'se dibujó en {declared}, pero estos gates se cuentan en {chosen}; un archivo se cuenta en una sola compensación a la vez',
      parentSkipped: 'su gate padre, {parent}, no se importó',
      parentSkippedBecause: 'su gate padre, {parent}, no se importó: {because}',
      nested: 'está dentro de <{within}> en lugar del nivel superior del documento, donde se leen los gates de Gating-ML',
      parentMissing: 'su gate padre, {parent}, no está en el archivo Gating-ML',
      parentCycle: 'sus gates padre forman un bucle'
    }
  },
  labels: {
    button: 'Importar etiquetas',
    buttonTitle: 'Convertir en poblaciones las etiquetas por célula de FlowSOM, Phenograph o su propio script',
    title: 'Importar poblaciones desde etiquetas',
    intro:
      'Un archivo con una etiqueta por célula, en el mismo orden que los eventos de este archivo FCS: FlowSOM, Phenograph o su propio script. Cada etiqueta distinta se convierte en una población.',
    choose: 'Elegir archivo…',
    filter: 'Etiquetas',
    header: 'La primera fila nombra las columnas',
    rowsOne: '{rows} fila · separada por {delimiter}',
    rows: '{rows} filas · separadas por {delimiter}',
    mismatch:
      'Este archivo tiene {rows} filas, pero el archivo FCS tiene {events} eventos. Las etiquetas se emparejan con los eventos por posición, así que no son etiquetas de este archivo.',
    oneOff: 'La diferencia es exactamente una fila: pruebe la opción de encabezado de arriba.',
    which: '¿Qué columna contiene las etiquetas?',
    distinct: '· {distinct} distintas en las primeras {n}',
    repeatHint: 'Una columna de etiquetas se repite: pocos valores distintos en muchas filas. Un valor distinto por fila es un id de evento.',
    create: 'Crear poblaciones',
    working: 'Procesando…'
  },
  toolbar: {
    autoTitle: 'Gating automático mediante clustering',
    autoButton: 'Auto',
    autoHeading: 'Auto-gate',
    algorithms: {
      label: 'Algoritmo de clustering',
      kmeans: 'k-means',
      kmeansTitle: 'Clustering k-means',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Clustering basado en densidad (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Modelo de mezcla gaussiana (GMM)'
    },
    clustersK: 'Clústeres (k)',
    epsilon: 'Épsilon (radio de vecindad)',
    minSamples: 'Mín. de muestras por clúster',
    noiseHint: 'Los puntos de ruido (fuera de todo clúster) se excluirán de los gates',
    warningLabel: 'Aviso:',
    noiseWarning: '{count} eventos ({percent} %) clasificados como ruido y excluidos de los gates.',
    components: 'Componentes',
    gmmHint: 'Ajusta distribuciones gaussianas con el algoritmo EM. Ideal para poblaciones con distribución normal.',
    run: 'Ejecutar auto-gate',
    computing: 'Calculando...',
    autoGateFailed: 'El gate automático falló: {error}',
    elbow: 'Buscar k óptimo (método del codo)',
    bic: 'Buscar k óptimo (BIC)',
    analyzing: 'Analizando...',
    suggested: 'sugerido: {k}',
    elbowFailed: 'No se pudo sugerir un número de clústeres: {error}',
    bicFailed: 'No se pudo sugerir un número de componentes: {error}'
  },
  cluster: {
    button: 'Clustering…',
    buttonTitle: 'Agrupar las células por su perfil completo de marcadores y convertir cada grupo en una población',
    title: 'Clustering en poblaciones',
    intro:
      'Agrupa las células por su perfil completo de marcadores a la vez, no por una región de dos canales. Cada grupo se convierte en una población que puede contar, anidar y combinar como cualquier otra.',
    parameters: 'Parámetros ({selected} de {total})',
    markersOnly: 'Solo marcadores',
    all: 'Todos',
    standardised: 'Los parámetros se estandarizan antes del clustering, para que un canal brillante no domine solo por su escala.',
    method: 'Método',
    kmeans: 'k-means',
    gmm: 'Mezcla gaussiana',
    gmmNote:
      'Una mezcla gaussiana tolera clústeres alargados, pero es mucho más lenta: unos 20 segundos con 100 000 eventos, donde k-means tarda menos de un segundo.',
    clusters: 'Clústeres',
    seed: 'Semilla',
    sameSeed: 'La misma semilla y los mismos ajustes dan siempre las mismas poblaciones.',
    everyEvent:
      'Se asignan los {total} eventos, así que los porcentajes son del archivo completo. Por rapidez, el método se ajusta con una muestra de ellos.',
    create: 'Crear poblaciones',
    running: 'Agrupando…'
  },
  exportFailed: '{what} falló.\n\n{detail}',
  unknownError: 'Error desconocido.'
};
