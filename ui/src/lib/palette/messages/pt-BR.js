// Textos da paleta de comandos (português do Brasil).
export default {
  title: 'Comandos',
  placeholder: 'Digite um comando…',
  empty: 'Nenhum comando correspondente',
  entries: {
    toggleCopilot: 'Mostrar/ocultar Copilot',
    tutorMode: 'Copilot: modo Tutor',
    openTutor: 'Abrir o Tutor de citometria de fluxo',
    quiz: 'Quiz de citometria de fluxo',
    generateReport: 'Gerar relatório por IA',
    dataCheck: 'Verificar a qualidade dos dados',
    batchInsights: 'Insights do lote'
  }
};
