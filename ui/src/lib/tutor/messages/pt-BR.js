// Textos do navegador de tópicos e do quiz do Tutor (português do Brasil).
import articles from './articles.pt-BR.js';

export default {
  panel: {
    title: 'Tutor de citometria de fluxo',
    categories: 'Categorias',
    allTopics: 'Todos os tópicos',
    resultsFor: { one: '{count} resultado para "{query}"', other: '{count} resultados para "{query}"' },
    searchPlaceholder: 'Buscar tópicos...',
    noTopics: 'Nenhum tópico encontrado',
    tryDifferent: 'Tente outro termo de busca',
    back: 'Voltar aos tópicos',
    related: 'Tópicos relacionados',
    askAi: 'Pedir à IA que explique isto com meus dados'
  },
  categories: {
    fundamentals: 'Fundamentos',
    gating: 'Gating',
    compensation: 'Compensação',
    transforms: 'Transformações',
    markersPanels: 'Marcadores e painéis',
    qualityControl: 'Controle de qualidade',
    analysis: 'Análise'
  },
  quiz: {
    title: 'Quiz de citometria de fluxo',
    score: 'Pontuação:',
    noFile: 'Nenhum arquivo carregado. Abra um arquivo FCS para começar o quiz.',
    heading: 'Teste seus conhecimentos',
    intro: 'Perguntas de quiz geradas por IA com base nos seus dados reais de {file}. Escolha uma dificuldade e um tópico para começar.',
    difficulty: 'Dificuldade',
    topic: 'Tópico',
    difficulties: { beginner: 'Iniciante', intermediate: 'Intermediário', advanced: 'Avançado' },
    topics: { general: 'Geral', gating: 'Gating', compensation: 'Compensação', transforms: 'Transformações', qc: 'Controle de qualidade', populations: 'Populações' },
    generate: 'Gerar pergunta',
    resetScore: 'Zerar pontuação',
    configure: 'Configure antes um provedor de IA nas configurações.',
    generating: 'Analisando seus dados e elaborando uma pergunta...',
    questionNumber: 'Pergunta {number}',
    showHint: 'Mostrar dica',
    hintLabel: 'Dica:',
    toolCalls: { one: '{count} chamada de ferramenta usada', other: '{count} chamadas de ferramenta usadas' },
    yourAnswer: 'Sua resposta',
    answerPlaceholder: 'Digite sua resposta aqui...',
    check: 'Verificar resposta',
    checkingButton: 'Verificando...',
    checking: 'Avaliando sua resposta...',
    scoreLine: 'Pontuação: {correct}/{total}',
    changeSettings: 'Mudar configurações',
    next: 'Próxima pergunta',
    errors: {
      noFile: 'Nenhum arquivo carregado. Abra um arquivo FCS primeiro.',
      noProvider: 'Nenhum provedor de IA configurado.',
      parse: 'Não foi possível extrair a pergunta da resposta da IA. Tente de novo.'
    }
  },
  articles
};
