// Textos del explorador de temas del Tutor y del cuestionario (español).
import articles from './articles.es.js';

export default {
  panel: {
    title: 'Tutor de citometría de flujo',
    categories: 'Categorías',
    allTopics: 'Todos los temas',
    resultsFor: { one: '{count} resultado para «{query}»', other: '{count} resultados para «{query}»' },
    searchPlaceholder: 'Buscar temas...',
    noTopics: 'No se encontraron temas',
    tryDifferent: 'Pruebe con otro término de búsqueda',
    back: 'Volver a los temas',
    related: 'Temas relacionados',
    askAi: 'Pedir a la IA que lo explique con mis datos'
  },
  categories: {
    fundamentals: 'Fundamentos',
    gating: 'Gating',
    compensation: 'Compensación',
    transforms: 'Transformaciones',
    markersPanels: 'Marcadores y paneles',
    qualityControl: 'Control de calidad',
    analysis: 'Análisis'
  },
  quiz: {
    title: 'Cuestionario de citometría de flujo',
    score: 'Puntuación:',
    noFile: 'No hay ningún archivo cargado. Abra un archivo FCS para empezar el cuestionario.',
    heading: 'Ponga a prueba sus conocimientos',
    intro: 'Preguntas generadas por IA a partir de sus datos reales de {file}. Elija una dificultad y un tema para empezar.',
    difficulty: 'Dificultad',
    topic: 'Tema',
    difficulties: { beginner: 'Principiante', intermediate: 'Intermedio', advanced: 'Avanzado' },
    topics: { general: 'General', gating: 'Gating', compensation: 'Compensación', transforms: 'Transformaciones', qc: 'Control de calidad', populations: 'Poblaciones' },
    generate: 'Generar pregunta',
    resetScore: 'Reiniciar puntuación',
    configure: 'Configure antes un proveedor de IA en los ajustes.',
    generating: 'Analizando sus datos y preparando una pregunta...',
    questionNumber: 'Pregunta {number}',
    showHint: 'Mostrar pista',
    hintLabel: 'Pista:',
    toolCalls: { one: '{count} llamada a herramienta usada', other: '{count} llamadas a herramientas usadas' },
    yourAnswer: 'Su respuesta',
    answerPlaceholder: 'Escriba aquí su respuesta...',
    check: 'Comprobar respuesta',
    checkingButton: 'Comprobando...',
    checking: 'Evaluando su respuesta...',
    scoreLine: 'Puntuación: {correct}/{total}',
    changeSettings: 'Cambiar ajustes',
    next: 'Siguiente pregunta',
    errors: {
      noFile: 'No hay ningún archivo cargado. Abra antes un archivo FCS.',
      noProvider: 'No hay ningún proveedor de IA configurado.',
      parse: 'No se pudo interpretar la pregunta de la respuesta de la IA. Vuelva a intentarlo.'
    }
  },
  articles
};
