// Teksten van het opdrachtenpalet (Nederlands).
export default {
  title: 'Opdrachten',
  placeholder: 'Typ een opdracht…',
  empty: 'Geen overeenkomende opdracht',
  entries: {
    toggleCopilot: 'Copilot tonen/verbergen',
    tutorMode: 'Copilot: tutormodus',
    openTutor: 'Flowcytometrie-tutor openen',
    quiz: 'Flowcytometriequiz',
    generateReport: 'AI-rapport maken',
    dataCheck: 'Datakwaliteit controleren',
    batchInsights: 'Batchinzichten'
  }
};
