// Texts of the command palette (English, the base).
export default {
  title: 'Commands',
  placeholder: 'Type a command…',
  empty: 'No matching command',
  entries: {
    toggleCopilot: 'Toggle Copilot',
    tutorMode: 'Copilot: Tutor Mode',
    openTutor: 'Open Flow Cytometry Tutor',
    quiz: 'Flow Cytometry Quiz',
    generateReport: 'Generate AI Report',
    dataCheck: 'Check Data Quality',
    batchInsights: 'Batch Insights'
  }
};
