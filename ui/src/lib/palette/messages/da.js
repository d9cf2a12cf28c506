// Texts of the command palette (Danish).
export default {
  title: 'Kommandoer',
  placeholder: 'Skriv en kommando…',
  empty: 'Ingen matchende kommando',
  entries: {
    toggleCopilot: 'Vis/skjul Copilot',
    tutorMode: 'Copilot: Tutor-tilstand',
    openTutor: 'Åbn flowcytometri-Tutor',
    quiz: 'Flowcytometri-quiz',
    generateReport: 'Lav AI-rapport',
    dataCheck: 'Kontrollér datakvalitet',
    batchInsights: 'Batchindsigter'
  }
};
