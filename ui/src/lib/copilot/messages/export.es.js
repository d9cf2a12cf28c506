// Textos del cuadro de exportación de conversaciones (español).
export default {
  conversationExport: {
    title: 'Exportar conversación',
    contains: 'El archivo .zip contendrá:',
    conversationJson: 'Cada mensaje, cada llamada a herramienta con sus argumentos y su resultado, los pasos propuestos y lo que hizo con ellos, el proveedor y el modelo, los tiempos y el uso de tokens.',
    transcriptMd: 'La misma conversación, legible por una persona.',
    figures: {
      one: 'La {count} figura que el Copilot construyó en esta conversación.',
      other: 'Las {count} figuras que el Copilot construyó en esta conversación.'
    },
    neverIncluded: 'Nunca se incluyen: datos de eventos, claves de API ni otras credenciales.',
    replaceNames: 'Sustituir nombres de archivos y rutas de carpetas por marcadores',
    replaceHint: 'Como {file} y {folder}, los mismos en toda la exportación.',
    nothingUploaded: 'No se sube nada. Usted elige dónde guardarlo y a quién enviarlo.',
    cancel: 'Cancelar',
    save: 'Guardar…',
    zipFilter: 'Archivo zip',
    failureTitle: 'Exportación de conversación',
    saved: 'Conversación guardada como {file}.',
    menuEntry: 'Exportar conversación…'
  }
};
