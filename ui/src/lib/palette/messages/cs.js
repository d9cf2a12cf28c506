// Texts of the command palette (Czech).
export default {
  title: 'Příkazy',
  placeholder: 'Zadejte příkaz…',
  empty: 'Žádný odpovídající příkaz',
  entries: {
    toggleCopilot: 'Zobrazit/skrýt Copilot',
    tutorMode: 'Copilot: režim Tutor',
    openTutor: 'Otevřít Tutor průtokové cytometrie',
    quiz: 'Kvíz z průtokové cytometrie',
    generateReport: 'Vytvořit zprávu AI',
    dataCheck: 'Zkontrolovat kvalitu dat',
    batchInsights: 'Dávkové přehledy'
  }
};
