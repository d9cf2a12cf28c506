// Teksty palety poleceń (polski).
export default {
  title: 'Polecenia',
  placeholder: 'Wpisz polecenie…',
  empty: 'Brak pasujących poleceń',
  entries: {
    toggleCopilot: 'Pokaż/ukryj Copilot',
    tutorMode: 'Copilot: tryb Tutor',
    openTutor: 'Otwórz Tutor cytometrii przepływowej',
    quiz: 'Quiz z cytometrii przepływowej',
    generateReport: 'Generuj raport AI',
    dataCheck: 'Sprawdź jakość danych',
    batchInsights: 'Analiza serii'
  }
};
