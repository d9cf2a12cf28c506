// Texts of the command palette (Swedish).
export default {
  title: 'Kommandon',
  placeholder: 'Skriv ett kommando…',
  empty: 'Inget matchande kommando',
  entries: {
    toggleCopilot: 'Visa/dölj Copilot',
    tutorMode: 'Copilot: Tutor-läge',
    openTutor: 'Öppna flödescytometri-Tutor',
    quiz: 'Flödescytometriquiz',
    generateReport: 'Skapa AI-rapport',
    dataCheck: 'Kontrollera datakvalitet',
    batchInsights: 'Batchinsikter'
  }
};
