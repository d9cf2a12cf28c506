// Textos de la paleta de comandos (español).
export default {
  title: 'Comandos',
  placeholder: 'Escriba un comando…',
  empty: 'Ningún comando coincide',
  entries: {
    toggleCopilot: 'Mostrar u ocultar el Copilot',
    tutorMode: 'Copilot: modo Tutor',
    openTutor: 'Abrir el Tutor de citometría de flujo',
    quiz: 'Cuestionario de citometría de flujo',
    generateReport: 'Generar informe con IA',
    dataCheck: 'Comprobar la calidad de los datos',
    batchInsights: 'Análisis de lotes'
  }
};
