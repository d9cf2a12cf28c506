// Textos de la página de inicio y del cuadro Acerca de (español).
export default {
  start: {
    title: 'Bienvenido a Quarivent FCS',
    subtitle: 'Abra archivos FCS o un espacio de trabajo guardado para empezar.',
    openFiles: 'Abrir archivos FCS…',
    loadWorkspace: 'Cargar espacio de trabajo…',
    drop: 'O suelte archivos FCS en cualquier parte de esta ventana.',
    recentWorkspaces: 'Espacios de trabajo recientes',
    recentFiles: 'Archivos recientes',
    noRecentWorkspaces: 'Aún no se ha abierto ningún espacio de trabajo.',
    noRecentFiles: 'Aún no se ha abierto ningún archivo.',
    missing: 'No encontrado',
    missingHint: '{name} ya no está en {folder}.',
    remove: 'Quitar',
    removeNamed: 'Quitar {name} de la lista',
    openNamed: 'Abrir {name}',
    when: 'Abierto {when}'
  },
  about: {
    menu: 'Acerca de Quarivent FCS',
    title: 'Acerca de Quarivent FCS',
    version: 'Versión',
    unknownVersion: 'desconocida',
    built: 'Compilación',
    commit: 'Commit',
    dataFolder: 'Carpeta de datos',
    dataFolderUnknown: 'no disponible',
    notices: 'Avisos de terceros',
    noticesLoading: 'Cargando los avisos…',
    noticesFailed: 'No se pudieron leer los avisos de terceros: {detail}'
  }
};
