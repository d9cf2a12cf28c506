// Textes de la palette de commandes (français).
export default {
  title: 'Commandes',
  placeholder: 'Tapez une commande…',
  empty: 'Aucune commande correspondante',
  entries: {
    toggleCopilot: 'Afficher/masquer le Copilot',
    tutorMode: 'Copilot : mode Tuteur',
    openTutor: 'Ouvrir le Tuteur de cytométrie en flux',
    quiz: 'Quiz de cytométrie en flux',
    generateReport: 'Générer un rapport IA',
    dataCheck: 'Contrôler la qualité des données',
    batchInsights: 'Analyse de lot'
  }
};
