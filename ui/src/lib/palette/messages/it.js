// Testi della tavolozza dei comandi (italiano).
export default {
  title: 'Comandi',
  placeholder: 'Digita un comando…',
  empty: 'Nessun comando corrispondente',
  entries: {
    toggleCopilot: 'Mostra/nascondi Copilot',
    tutorMode: 'Copilot: modalità Tutor',
    openTutor: 'Apri il Tutor di citometria a flusso',
    quiz: 'Quiz di citometria a flusso',
    generateReport: 'Genera report IA',
    dataCheck: 'Controlla la qualità dei dati',
    batchInsights: 'Analisi del batch'
  }
};
