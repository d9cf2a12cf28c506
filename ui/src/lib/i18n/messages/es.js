// Español: las mismas claves que la tabla inglesa.
import conversationExportTexts from '$lib/copilot/messages/export.es.js';
import gating from '$lib/gates/messages/es.js';
import embedding from '$lib/embedding/messages/es.js';
import plotTexts from '$lib/figures/messages/es.js';
import plotDrawingTexts from '$lib/plots/messages/es.js';
import proliferationTexts from '$lib/proliferation/messages/es.js';
import graphTexts from '$lib/graph/messages/es.js';
import statsTexts from '$lib/stats/messages/es.js';
import workspaceFiles from '$lib/workspace/messages/es.js';
import startTexts from '$lib/start/messages/es.js';
import correlationTexts from '$lib/correlation/messages/es.js';
import doseResponseTexts from '$lib/doseResponse/messages/es.js';
import aiTexts from '$lib/ai/messages/es.js';
import px9Texts from '$lib/px9/messages/es.js';
import copilotTexts from '$lib/copilot/messages/es.js';
import tutorTexts from '$lib/tutor/messages/es.js';
import aiPanelsTexts from '$lib/aiPanels/messages/es.js';
import paletteTexts from '$lib/palette/messages/es.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS: análisis profesional de citometría de flujo',
    unsaved: {
      title: 'Cambios sin guardar',
      message: 'Tiene cambios sin guardar. ¿Qué desea hacer?',
      save: 'Guardar',
      dontSave: 'No guardar',
      cancel: 'Cancelar',
      beforeUpdate: 'Instalar la actualización cierra Quarivent FCS. ¿Desea guardar antes su trabajo?'
    }
  },
  common: {
    ok: 'Aceptar',
    cancel: 'Cancelar',
    close: 'Cerrar',
    save: 'Guardar',
    dontSave: 'No guardar',
    yes: 'Sí',
    no: 'No',
    copy: 'Copiar',
    copied: 'Copiado',
    clear: 'Borrar',
    dismiss: 'Descartar',
    export: 'Exportar'
  },
  menu: {
    file: 'Archivo',
    view: 'Ver',
    help: 'Ayuda',
    preferences: 'Preferencias…',
    quit: 'Salir',
    darkTheme: 'Tema oscuro',
    lightTheme: 'Tema claro',
    showStatistics: 'Mostrar panel de estadísticas',
    hideStatistics: 'Ocultar panel de estadísticas',
    checkForUpdates: 'Buscar actualizaciones',
    version: 'Versión {version}'
  },
  sidebar: {
    label: 'Archivos y gates',
    files: 'Archivos',
    gates: 'Gates',
    noFiles: 'No hay archivos abiertos',
    noGates: 'No hay gates definidos',
    fileCount: { zero: 'Ningún archivo', one: '{count} archivo', other: '{count} archivos' },
    gateCount: { zero: 'Ningún gate', one: '{count} gate', other: '{count} gates' }
  },
  plots: {
    area: 'Gráficos',
    empty: 'Abra un archivo FCS para representar sus eventos.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Estadísticas',
    collapse: 'Contraer panel de estadísticas',
    expand: 'Expandir panel de estadísticas',
    resetHeight: 'Restablecer altura',
    resetHeightTip: 'Restablecer la altura del panel',
    resize: 'Cambiar tamaño del panel de estadísticas',
    empty: 'Las estadísticas aparecen aquí cuando hay archivos abiertos y gates dibujados.'
  },
  preferences: {
    title: 'Preferencias',
    language: 'Idioma',
    systemLanguage: 'Idioma del sistema ({language})',
    useSystemLanguage: 'Usar el idioma del sistema',
    theme: 'Tema',
    themeDark: 'Oscuro',
    themeLight: 'Claro',
    themeSystem: 'Sistema',
    plots: 'Gráficos',
    maxEvents: 'Eventos por dot plot',
    histogramBins: 'Intervalos del histograma',
    workspace: 'Espacio de trabajo',
    autoSave: 'Guardado automático',
    autoSaveOff: 'Desactivado',
    autoSaveSeconds: { one: 'Cada {count} segundo', other: 'Cada {count} segundos' },
    export: 'Exportación de imágenes',
    dpi: 'Resolución',
    dpi72: '72 DPI (pantalla)',
    dpi150: '150 DPI (borrador)',
    dpi300: '300 DPI (impresión)',
    background: 'Fondo',
    backgroundTransparent: 'Transparente',
    backgroundWhite: 'Blanco',
    backgroundBlack: 'Negro',
    updates: 'Actualizaciones',
    autoCheckUpdates: 'Buscar actualizaciones automáticamente',
    resetDefaults: 'Restablecer valores'
  },
  language: {
    availableIn: 'Quarivent FCS ya está disponible en {language}.',
    changeAnyTime: 'Puede cambiar el idioma en cualquier momento en Preferencias.',
    keepEnglish: 'Seguir en inglés',
    switchTo: 'Cambiar a {language}'
  },
  update: {
    downloading: 'Descargando {version}',
    downloadingKeepWorking: 'Descargando… Puede seguir trabajando.',
    percentKeepWorking: '{percent} %: puede seguir trabajando.',
    upToDateTitle: 'Tiene la versión más reciente',
    upToDateBody: 'No hay ninguna versión más reciente.',
    checkFailedTitle: 'No se pudieron buscar actualizaciones',
    downloadFailedTitle: 'No se pudo descargar la actualización',
    installFailedTitle: 'No se pudo instalar la actualización',
    offlineHint: 'Es lo esperable en un equipo sin acceso a Internet.',
    installFailedHint: 'No se ha cambiado nada. Puede volver a intentarlo desde Buscar actualizaciones.',
    installingTitle: 'Instalando {version}',
    installingBody: 'Quarivent FCS se cerrará y se reiniciará cuando termine el instalador.',
    readyTitle: 'La versión {version} está lista para instalarse',
    readyBody:
      'Se ha descargado y verificado; todavía no se ha instalado nada. La instalación cierra Quarivent FCS y lo reinicia; antes se le pedirá que guarde el trabajo sin guardar.',
    availableTitle: 'La versión {version} está disponible',
    availableBody:
      'La actualización está firmada por Quarivent y se verifica antes de instalarse. Se descarga en segundo plano; usted decide cuándo instalarla.',
    later: 'Más tarde',
    installAndRestart: 'Instalar y reiniciar',
    notNow: 'Ahora no',
    download: 'Descargar'
  },
  dialog: {
    prompt: 'Introduzca un valor'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Abrir archivos FCS…',
      title: 'Abrir archivos FCS',
      progress: 'Abriendo {name} ({current}/{total})'
    },
    fileList: {
      empty: 'No hay archivos abiertos',
      deleteGroupTip: 'Eliminar grupo',
      dragHere: 'Arrastre muestras aquí',
      newGroupButton: '+ Nuevo grupo',
      newGroup: { title: 'Nuevo grupo', label: 'Nombre del grupo', placeholder: 'p. ej., controles día 0', create: 'Crear' },
      selected: '{count} seleccionados',
      selectAll: 'Todos',
      selectAllTip: 'Seleccionar todos',
      selectNone: 'Ninguno',
      selectNoneTip: 'Borrar selección',
      applyGates: 'Aplicar gates',
      applyGatesTip: 'Evaluar todos los gates en los archivos seleccionados',
      applyingGates: 'Aplicando…',
      applyComp: 'Aplicar comp.',
      applyCompTip: 'Aplicar la matriz de compensación del archivo activo a los archivos seleccionados y activar en ellos la compensación',
      applyCompSkipped: 'No se aplicó a {files}: la matriz nombra canales que esos archivos no tienen.',
      close: 'Cerrar',
      closeTip: 'Cerrar los archivos seleccionados',
      cancelBatchTip: 'Cancelar la operación por lotes',
      cancelling: 'Cancelando…',
      confirmCloseTitle: 'Cerrar archivos',
      confirmClose: { one: '¿Cerrar {count} archivo seleccionado?', other: '¿Cerrar {count} archivos seleccionados?' },
      dropToUngroup: 'Suelte aquí para desagrupar',
      menu: {
        moveToGroup: 'Mover al grupo',
        noGroups: 'Aún no hay grupos',
        newGroup: '+ Nuevo grupo…',
        removeFromGroup: 'Quitar del grupo'
      }
    },
    fileItem: {
      renameTip: 'Doble clic para cambiar el nombre',
      events: { one: '{n} evento', other: '{n} eventos' },
      closeTip: 'Cerrar archivo',
      compOn: 'Comp',
      compOnTip: 'La compensación está activada para este archivo: sus gráficos, recuentos, estadísticas y exportaciones usan su matriz.',
      compEdited: 'Comp*',
      compEditedTip:
        'La compensación está activada para este archivo con una matriz que no es su propia matriz de adquisición: editada, importada, calculada o aplicada desde otro archivo.',
      compMismatch: 'Comp ⚠',
      compMismatchTip:
        'La compensación está activada para este archivo, pero su matriz nombra canales que el archivo no tiene, así que no se pueden calcular sus recuentos ni estadísticas. Desactive la compensación para este archivo o aplique una matriz que le corresponda.',
      compUnreadable: 'Sin comp',
      compUnreadableTip: 'No se pudo leer la matriz de spillover del archivo: {reason}. No se aplica compensación.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'el número de canales «{value}» no es un número entero',
        wrongEntryCount: 'declara {n} canales, lo que requiere {expected} entradas, pero tiene {actual}',
        nonNumeric: 'el coeficiente «{value}» no es un número',
        unknownChannel: 'el canal «{channel}» no es un parámetro de este archivo',
        duplicateChannel: 'el canal «{channel}» aparece dos veces',
        legacyComp: 'solo está guardada en la palabra clave antigua $COMP, que no se admite'
      },
      spilloverUnreadableFallback: 'No se pudo leer la matriz de spillover de este archivo ({keyword}): {reason}. Se usa {other} en su lugar.',
      spilloverUnreadable: 'No se pudo leer la matriz de spillover de este archivo ({keyword}): {reason}. No se aplicó compensación.',
      legacyComp:
        'Este archivo guarda su compensación solo en la palabra clave antigua $COMP, que no se admite. No se aplicó compensación.',
      keywordsDefaulted: 'Faltan o no se pueden leer algunas palabras clave de parámetros de este archivo, así que se usaron valores predeterminados: {entries}.',
      keywordMissing: 'parámetro {parameter} ({name}): falta {keyword}, se usa {used}',
      keywordUnreadable: 'parámetro {parameter} ({name}): no se puede leer {keyword} «{value}», se usa {used}',
      multipleDataSets: 'Conjuntos de datos en este archivo: {count}. Solo se lee el primero; los demás se omiten.',
      nextDataUnreadable: 'La palabra clave $NEXTDATA del conjunto de datos {dataSet} («{value}») no es un número entero, así que no se pueden encontrar más conjuntos de datos. Solo se lee el primer conjunto de datos.',
      nextDataPastEnd: 'La palabra clave $NEXTDATA del conjunto de datos {dataSet} («{value}») apunta más allá del final del archivo ({size} bytes), así que no se pueden encontrar más conjuntos de datos. Solo se lee el primer conjunto de datos.',
      nextDataInside: 'La palabra clave $NEXTDATA del conjunto de datos {dataSet} («{value}») apunta de nuevo al interior de ese mismo conjunto de datos, así que no se pueden encontrar más conjuntos de datos. Solo se lee el primer conjunto de datos.',
      nextDataNoDataSet: 'La palabra clave $NEXTDATA del conjunto de datos {dataSet} («{value}») apunta al byte {offset}, donde no se puede leer ningún conjunto de datos, así que no se pueden encontrar más conjuntos de datos. Solo se lee el primer conjunto de datos.'
    },
    fileInfo: {
      file: 'Archivo:',
      events: 'Eventos:',
      parameters: 'Parámetros:',
      edit: 'Editar',
      editTip: 'Editar nombres de parámetros',
      keywords: 'Palabras clave',
      keywordsTip: 'Ver palabras clave/metadatos FCS',
      compensation: 'Comp:',
      compOn: 'SÍ',
      compOff: 'NO',
      sample: 'Muestra:'
    },
    parameterEditor: {
      title: 'Editar nombres de parámetros',
      template: 'Plantilla: {name}',
      applyTemplate: 'Aplicar plantilla…',
      saveAsTemplate: 'Guardar como plantilla',
      templateName: 'Nombre de la plantilla',
      clearAll: 'Borrar todo',
      index: '#',
      detector: 'Detector ($PnN)',
      marker: 'Marcador ($PnS)',
      displayName: 'Nombre visible',
      applyChanges: 'Aplicar cambios'
    },
    metadata: {
      title: 'Palabras clave FCS',
      loading: 'Cargando palabras clave…',
      count: { one: '{count} palabra clave', other: '{count} palabras clave' },
      filterPlaceholder: 'Filtrar palabras clave…',
      keyword: 'Palabra clave',
      value: 'Valor',
      showing: 'Mostrando {shown} de {total}',
      noMatch: 'Ninguna palabra clave coincide con «{filter}»'
    }
  },
  compensation: {
    panel: { title: 'Compensación', show: 'Compensación', showTip: 'Mostrar u ocultar el panel de compensación' },
    fileFilters: { fcs: 'Archivos FCS', matrix: 'Matriz de compensación', all: 'Todos los archivos' },
    matrix: {
      on: 'Comp SÍ',
      off: 'Comp NO',
      toggleTitle: 'Activar o desactivar la compensación',
      singularTitle: 'La matriz es singular (no invertible)',
      singular: 'Matriz singular',
      sliders: 'Controles',
      slidersTitle: 'Mostrar controles deslizantes para el ajuste fino',
      auto: 'Auto',
      autoTitle: 'Calcular a partir de controles de tinción única',
      export: 'Exportar',
      exportTitle: 'Exportar la matriz de compensación a CSV',
      import: 'Importar',
      importTitle: 'Importar la matriz de compensación desde CSV',
      reset: 'Restablecer',
      resetTitle: 'Restablecer a la matriz identidad (sin compensación)',
      diagonalTitle: 'Diagonal (siempre 1,0)',
      cellTitle: 'Spillover {from} → {to}: clic para editar',
      loading: 'Cargando matriz de compensación...',
      noMatrix: 'Este archivo no contiene matriz de compensación.',
      calculateFromControls: 'Calcular desde controles',
      importFromFile: 'Importar desde archivo',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Aplicar a todos los archivos abiertos',
      title: 'Copiar la matriz actual de este archivo, con la compensación activada, a todos los archivos abiertos cuyos canales coincidan',
      changed: 'Aplicada a: {files}.',
      skipped: 'Omitidos, la matriz nombra canales que estos archivos no tienen: {files}.'
    },
    auto: {
      title: 'Compensación automática',
      modeSingleStain: 'Tinción única',
      modeFmo: 'Controles FMO',
      singleStainControls: 'Controles de tinción única',
      addControls: '+ Añadir controles',
      singleStainEmpty: 'Añada archivos FCS de controles de tinción única, uno por fluorocromo',
      unstained: 'Control sin teñir (opcional)',
      addUnstained: '+ Añadir control sin teñir',
      positivePercent: '% positivo (superior)',
      negativePercent: '% negativo (inferior)',
      calculating: 'Calculando...',
      calculateSpillover: 'Calcular matriz de spillover',
      computedMatrix: 'Matriz de spillover calculada',
      diagnostics: 'Diagnóstico',
      columns: {
        channel: 'Canal',
        pos: 'Pos',
        neg: 'Neg',
        posMfi: 'MFI pos',
        negMfi: 'MFI neg',
        stainIndex: 'Índice de tinción',
        median: 'Mediana',
        spread: 'Dispersión (rSD)',
        gateBoundary: 'Límite del gate',
        quality: 'Calidad'
      },
      applyToWorkspace: 'Aplicar al espacio de trabajo',
      discard: 'Descartar',
      fmoFiles: 'Archivos de controles FMO',
      addFmo: '+ Añadir controles FMO',
      fmoHint: 'Cada tubo FMO contiene todos los fluorocromos EXCEPTO uno. Seleccione el canal que falta en cada archivo.',
      fmoEmpty: 'Añada archivos FCS de controles FMO, uno por fluorocromo que falte',
      missing: 'Falta:',
      calculateFmo: 'Calcular umbrales FMO',
      fmoResults: 'Resultados de umbrales FMO',
      quality: { tight: 'Estrecha', moderate: 'Moderada', wide: 'Amplia' },
      clearResults: 'Borrar resultados',
      remove: 'Quitar'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Error desconocido.',
    command: {
      invalidArgs: 'Argumento `{key}` no válido para el comando `{command}`: {reason}',
      notFound: 'No se encontró el comando {command}'
    },
    workspace: {
      loadFailed: 'No se pudo cargar el espacio de trabajo: {detail}',
      writeTempFailed: 'No se pudo escribir el archivo temporal del espacio de trabajo: {detail}',
      finalizeFailed: 'No se pudo completar el guardado del espacio de trabajo: {detail}'
    },
    file: {
      outputNotAbsolute: 'La ruta de salida debe ser absoluta: {path}',
      parentMissing: 'La carpeta superior no existe: {path}',
      outputIsSource: 'La ruta de salida es el archivo FCS que se exporta: {path}; elija otro nombre de archivo',
      createFailed: 'No se pudo crear el archivo: {detail}',
      writeFailed: 'No se pudo escribir: {detail}',
      writeCsvFailed: 'No se pudo escribir el CSV: {detail}',
      templateExtension: 'Las plantillas de gates usan la extensión .{ext}: {path}',
      templateTooLarge: '{path} es demasiado grande para ser una plantilla de gates.',
      couldNotRead: 'No se pudo leer {path}: {detail}',
      couldNotWrite: 'No se pudo escribir {path}: {detail}'
    },
    compensation: {
      autoFailed: 'La compensación automática falló: {reason}',
      noSingleStain: 'No se proporcionaron controles de tinción única',
      noDetectors: 'No se especificaron canales de detector',
      noFmo: 'No se proporcionaron controles FMO',
      fmoFailed: 'Falló el cálculo de los umbrales FMO: {reason}'
    },
    gatingml: {
      version15: 'Este es un documento Gating-ML 1.5, que no se lee; solo se leen documentos Gating-ML 2.0.'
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
