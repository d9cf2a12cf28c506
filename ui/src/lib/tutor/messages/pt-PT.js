// Textos do navegador de tópicos e do questionário do Tutor (português europeu).
import articles from './articles.pt-PT.js';

export default {
  panel: {
    title: 'Tutor de citometria de fluxo',
    categories: 'Categorias',
    allTopics: 'Todos os tópicos',
    resultsFor: { one: '{count} resultado para "{query}"', other: '{count} resultados para "{query}"' },
    searchPlaceholder: 'Pesquisar tópicos...',
    noTopics: 'Nenhum tópico encontrado',
    tryDifferent: 'Experimente outro termo de pesquisa',
    back: 'Voltar aos tópicos',
    related: 'Tópicos relacionados',
    askAi: 'Pedir à IA que explique isto com os meus dados'
  },
  categories: {
    fundamentals: 'Fundamentos',
    gating: 'Gating',
    compensation: 'Compensação',
    transforms: 'Transformações',
    markersPanels: 'Marcadores e painéis',
    qualityControl: 'Controlo de qualidade',
    analysis: 'Análise'
  },
  quiz: {
    title: 'Questionário de citometria de fluxo',
    score: 'Pontuação:',
    noFile: 'Nenhum ficheiro carregado. Abra um ficheiro FCS para começar o questionário.',
    heading: 'Teste os seus conhecimentos',
    intro: 'Perguntas geradas por IA com base nos seus dados reais de {file}. Escolha uma dificuldade e um tópico para começar.',
    difficulty: 'Dificuldade',
    topic: 'Tópico',
    difficulties: { beginner: 'Principiante', intermediate: 'Intermédio', advanced: 'Avançado' },
    topics: { general: 'Geral', gating: 'Gating', compensation: 'Compensação', transforms: 'Transformações', qc: 'Controlo de qualidade', populations: 'Populações' },
    generate: 'Gerar pergunta',
    resetScore: 'Repor pontuação',
    configure: 'Configure primeiro um fornecedor de IA nas definições.',
    generating: 'A analisar os seus dados e a elaborar uma pergunta...',
    questionNumber: 'Pergunta {number}',
    showHint: 'Mostrar pista',
    hintLabel: 'Pista:',
    toolCalls: { one: '{count} chamada de ferramenta usada', other: '{count} chamadas de ferramenta usadas' },
    yourAnswer: 'A sua resposta',
    answerPlaceholder: 'Escreva aqui a sua resposta...',
    check: 'Verificar resposta',
    checkingButton: 'A verificar...',
    checking: 'A avaliar a sua resposta...',
    scoreLine: 'Pontuação: {correct}/{total}',
    changeSettings: 'Alterar definições',
    next: 'Pergunta seguinte',
    errors: {
      noFile: 'Nenhum ficheiro carregado. Abra primeiro um ficheiro FCS.',
      noProvider: 'Nenhum fornecedor de IA configurado.',
      parse: 'Não foi possível extrair a pergunta da resposta da IA. Tente novamente.'
    }
  },
  articles
};
