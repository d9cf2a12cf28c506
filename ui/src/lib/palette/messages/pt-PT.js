// Textos da paleta de comandos (português europeu).
export default {
  title: 'Comandos',
  placeholder: 'Escreva um comando…',
  empty: 'Nenhum comando correspondente',
  entries: {
    toggleCopilot: 'Mostrar/ocultar Copilot',
    tutorMode: 'Copilot: modo Tutor',
    openTutor: 'Abrir o Tutor de citometria de fluxo',
    quiz: 'Questionário de citometria de fluxo',
    generateReport: 'Gerar relatório por IA',
    dataCheck: 'Verificar a qualidade dos dados',
    batchInsights: 'Análise do lote'
  }
};
