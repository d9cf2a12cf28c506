// Textos de los archivos de espacio de trabajo: guardado, apertura, recuperación,
// versiones más nuevas y archivos que faltan (español).
export default {
  shape: {
    notObject: 'no es un objeto JSON',
    noVersion: 'no tiene un número de versión válido',
    noFileList: 'no tiene lista de archivos',
    fileListMalformed: 'su lista de archivos está mal formada',
    activeFileMalformed: 'su archivo activo está mal formado',
    noGateList: 'no tiene lista de gates',
    groupsMalformed: 'sus grupos están mal formados',
    labelSetsMalformed: 'sus poblaciones de etiquetas están mal formadas'
  },
  newerVersion: {
    titleNamed: 'Este espacio de trabajo se guardó con una versión más nueva de Quarivent FCS ({version}).',
    title: 'Este espacio de trabajo se guardó con una versión más nueva de Quarivent FCS.',
    body: 'Los archivos, gates y estadísticas se abren con normalidad. Los ajustes de la versión más nueva que esta versión no conoce no se muestran aquí, pero se conservan en el archivo y volverán a estar en la versión más nueva.',
    notShown: 'No se muestran en esta versión: {fields}.',
    nothingUnknown: 'Esta versión conoce todos sus ajustes.',
    unknownGates: {
      one: '{count} gate es de un tipo que esta versión no tiene, así que no se puede contar aquí: {names}. Se conserva en el archivo.',
      other: '{count} gates son de un tipo que esta versión no tiene, así que no se pueden contar aquí: {names}. Se conservan en el archivo.'
    },
    updateNow: 'Actualizar ahora',
    openAnyway: 'Abrir de todos modos',
    hint: 'Abierto desde una versión más nueva',
    hintTip:
      'Este espacio de trabajo se guardó con una versión más nueva de Quarivent FCS. Los ajustes que esta versión no conoce se conservan, y al guardar se escriben sin cambios.'
  },
  persistence: {
    fileFilter: 'Espacio de trabajo de Quarivent',
    saveMenu: 'Guardar espacio de trabajo',
    loadMenu: 'Cargar espacio de trabajo…',
    recentMenu: 'Espacios de trabajo recientes',
    clearRecent: 'Borrar',
    saveTip: 'Guardar espacio de trabajo (Ctrl+S)',
    loadTip: 'Abrir espacio de trabajo (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Archivos que faltan',
    missingOnSaveBody: {
      one: 'No se encontró {count} archivo de este espacio de trabajo: {names}.\n\nSi guarda ahora, se eliminará del espacio de trabajo, con sus grupos, su nombre y su compensación. Use Localizar para encontrarlo antes, o guarde de todos modos.',
      other:
        'No se encontraron {count} archivos de este espacio de trabajo: {names}.\n\nSi guarda ahora, se eliminarán del espacio de trabajo, con sus grupos, nombres y compensación. Use Localizar para encontrarlos antes, o guarde de todos modos.'
    },
    saveAnyway: 'Guardar de todos modos',
    saveBeforeOpening: '¿Guardar el espacio de trabajo actual antes de abrir otro?',
    couldNotOpen: 'No se pudo abrir {name}: {error}',
    notUsable: 'Este no es un archivo de espacio de trabajo utilizable: {problem}.',
    recoverTitle: '¿Recuperar los cambios sin guardar?',
    recoverBody:
      'Este espacio de trabajo tiene cambios sin guardar de {when}, recuperados de un guardado automático.\n\n¿Abrir la versión recuperada en lugar de la última guardada?',
    restoreTitle: '¿Restaurar el análisis sin guardar?',
    restoreBody: 'Quarivent FCS se cerró con trabajo sin guardar de {when} ({files}, {gates}).\n\n¿Restaurarlo? Si elige No, se descarta.',
    earlierSession: 'una sesión anterior',
    files: { one: '{count} archivo', other: '{count} archivos' },
    gates: { one: '{count} gate', other: '{count} gates' },
    unsavedTitle: 'Cambios sin guardar',
    save: 'Guardar',
    dontSave: 'No guardar',
    labelsNotSaved: 'Se guardó el espacio de trabajo, pero no se pudieron guardar con él las poblaciones de etiquetas importadas.',
    labelFileNotOpen: '{source}: su archivo ({path}) no está abierto',
    unknownPath: 'desconocido',
    labelsNotRestored: 'No se pudieron restaurar algunas poblaciones de etiquetas importadas: {problems}',
    gatesKept: 'Estos gates no se pudieron leer, así que no se muestran; se conservan sin cambios en el archivo: {names}',
    axesNotKept: 'El gráfico mostraba {channels}, columnas calculadas que un espacio de trabajo no guarda; muestra en su lugar los dos primeros parámetros del archivo. Ejecute UMAP de nuevo para ver la proyección.',
    filesNotOpened: { one: 'No se pudo abrir {count} archivo: {names}', other: 'No se pudieron abrir {count} archivos: {names}' },
    autoSaveFailed:
      'Falló el guardado automático del trabajo sin guardar ({error}). Las copias de recuperación se guardan ahora en la carpeta de datos de la aplicación.',
    autoSaveFallbackFailed: 'Falló el guardado automático del trabajo sin guardar ({error}). Guarde el espacio de trabajo para conservar sus cambios.',
    snapshotUnreadable: 'No se pudo leer una copia de recuperación automática ({error}). Se conserva y se ofrecerá de nuevo en el próximo inicio.',
    snapshotSetAside: 'No se pudo usar una copia de recuperación automática ({error}). Se conservó como {path}.',
    dismiss: 'Descartar'
  },
  missingFiles: {
    title: 'Archivos que faltan ({count})',
    dismiss: 'Descartar',
    locate: 'Localizar',
    locating: 'Localizando…',
    dialogTitle: 'Localizar archivo que falta',
    fcsFilter: 'Archivos FCS'
  }
};
