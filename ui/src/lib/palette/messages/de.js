// Texte der Befehlspalette (Deutsch).
export default {
  title: 'Befehle',
  placeholder: 'Befehl eingeben…',
  empty: 'Kein passender Befehl',
  entries: {
    toggleCopilot: 'Copilot ein-/ausblenden',
    tutorMode: 'Copilot: Tutor-Modus',
    openTutor: 'Durchflusszytometrie-Tutor öffnen',
    quiz: 'Durchflusszytometrie-Quiz',
    generateReport: 'KI-Bericht erstellen',
    dataCheck: 'Datenqualität prüfen',
    batchInsights: 'Batch-Einblicke'
  }
};
