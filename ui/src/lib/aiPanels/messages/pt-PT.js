// Textos das caixas de análise por IA (português europeu).
export default {
  shared: {
    close: 'Fechar',
    noFileOpenFirst: 'Nenhum ficheiro carregado. Abra primeiro um ficheiro FCS.',
    dataAnalysisSteps: { one: '{count} passo de análise de dados', other: '{count} passos de análise de dados' },
    copy: 'Copiar',
    copied: 'Copiado!',
    events: { one: '{n} evento', other: '{n} eventos' },
    parameters: { one: '{count} parâmetro', other: '{count} parâmetros' },
    params: { one: '{count} parâm.', other: '{count} parâm.' },
    gates: { one: '{count} gate', other: '{count} gates' },
    noFile: 'Nenhum ficheiro carregado. Abra primeiro um ficheiro FCS.',
    noProvider: 'Nenhum fornecedor de IA configurado.',
    configureFirst: 'Configure primeiro um fornecedor de IA nas definições.',
    gateTypes: {
      rectangle: 'Retângulo',
      polygon: 'Polígono',
      ellipse: 'Elipse',
      quadrant: 'Quadrante',
      range: 'Intervalo',
      boolean: 'Booleano',
      label: 'Etiqueta'
    }
  },
  gating: {
    title: 'Gating guiado por IA',
    orDescribe: 'Ou descreva o que pretende e deixe o assistente utilizar as ferramentas:',
    instructionPlaceholder:
      "Descreva os gates que pretende (p. ex. 'Fazer o gate da população de linfócitos' ou 'Sugerir uma estratégia de gating para um painel de células T')…",
    suggestGates: 'Sugerir gates',
    analyzingData: 'A analisar os dados…',
    quickActions: 'Ações rápidas:',
    presets: {
      tCellStrategy: 'Sugere uma estratégia de gating padrão para a imunofenotipagem de células T',
      lymphocyteScatter: 'Cria um gate de linfócitos no scatter',
      cd3cd4: 'Faz o gate da população CD3+ CD4+',
      singlets: 'Configura gates de discriminação de singlets',
      viability: 'Cria um gate de viabilidade para excluir as células mortas'
    },
    namePopulations: 'Dar nomes às populações com IA',
    analyzingPopulations: 'A analisar as populações…',
    namePopulationsHint: {
      one: 'A IA vai sugerir um nome biologicamente significativo para {count} gate',
      other: 'A IA vai sugerir nomes biologicamente significativos para os seus {count} gates'
    },
    analyzingDistributions: 'A IA está a analisar as distribuições dos seus dados…',
    gatesSuggested: { one: '{count} gate sugerido', other: '{count} gates sugeridos' },
    applyAll: 'Aplicar todos',
    apply: 'Aplicar',
    applied: 'Aplicado',
    applyParentFirst: 'Aplique primeiro o respetivo gate pai “{parent}”.',
    noStructuredSuggestions: 'Não foi devolvida nenhuma sugestão estruturada de gates. A IA deu indicações acima.',
    withheld: {
      one: '{count} gate sugerido foi retido por não ter passado nas verificações da aplicação:',
      other: '{count} gates sugeridos foram retidos por não terem passado nas verificações da aplicação:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'o respetivo gate pai foi retido ou não foi encontrado',
      marker: 'o nome indica um marcador que nem os seus canais nem os seus gates pais têm',
      singlet: 'não está na diagonal de singlets deste ficheiro',
      geometry: 'a forma ou as coordenadas não podem conter nenhum evento neste ficheiro',
      unverifiable: 'não foi possível ler o ficheiro para o verificar'
    },
    newQuery: 'Nova consulta',
    populationNames: 'Nomes das populações',
    applying: 'A aplicar “{name}”…',
    evaluating: 'A avaliar os gates…',
    unsupportedGateType: 'Tipo de gate não suportado: {type}',
    createGateFailed: 'Não foi possível criar o gate: {error}',
    notConfigured: 'Fornecedor de IA não configurado.',
    providerNotReady: 'O fornecedor ativo não está configurado corretamente',
    notConfiguredHint: 'Configure um fornecedor nas Definições de IA para usar o gating guiado por IA.'
  },
  report: {
    title: 'Gerador de relatórios por IA',
    palette: 'Gerar relatório por IA',
    noFileTitle: 'Nenhum ficheiro carregado',
    noFileText: 'Abra um ficheiro FCS para gerar um relatório.',
    noProvider: 'Nenhum fornecedor de IA configurado. Configure um fornecedor nas Definições de IA.',
    reportType: 'Tipo de relatório',
    types: {
      full: { label: 'Análise completa', description: 'Relatório abrangente com todas as secções' },
      statistics: { label: 'Estatísticas das populações', description: 'Estatísticas detalhadas de todas as populações com gate' },
      qc: { label: 'Resumo de CQ', description: 'Avaliação e notas de controlo de qualidade' },
      summary: { label: 'Resumo rápido', description: 'Visão geral breve dos principais resultados' },
      references: { label: 'Literatura e referências', description: 'Artigos relevantes, painéis OMIP e protocolos' }
    },
    focus: 'Foco adicional (opcional)',
    focusPlaceholder: 'p. ex. foco nas subpopulações de células T, comparar com intervalos esperados…',
    file: 'Ficheiro: {name}',
    generate: 'Gerar relatório',
    configure: 'Configure um fornecedor de IA nas definições para gerar relatórios.',
    busy: 'A gerar o relatório — a analisar os seus dados…',
    download: 'Transferir .md',
    newReport: 'Novo relatório',
    steps: { one: '{count} passo de análise de dados', other: '{count} passos de análise de dados' },
    exportWhat: 'Exportação do relatório',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Verificação da qualidade dos dados',
    palette: 'Verificar a qualidade dos dados',
    fullCheck: 'Verificação completa por IA',
    noFile: 'Nenhum ficheiro carregado. Abra um ficheiro FCS para verificar a qualidade dos dados.',
    heading: 'Verificação de qualidade por IA',
    intro: 'Procura detritos, doublets, células mortas, saturação, populações invulgares e artefactos do instrumento em {file}.',
    run: 'Verificar os meus dados',
    busy: 'A inspecionar os seus dados à procura de problemas de qualidade…',
    runAgain: 'Executar novamente',
    steps: { one: '{count} verificação de dados feita', other: '{count} verificações de dados feitas' }
  },
  batch: {
    title: 'Análise do lote',
    palette: 'Análise do lote',
    tooFew: 'Carregue pelo menos 2 ficheiros FCS para usar a análise do lote.',
    loaded: { one: 'De momento, {count} ficheiro carregado.', other: 'De momento, {count} ficheiros carregados.' },
    heading: 'Selecione os ficheiros a comparar',
    selectAll: 'Selecionar todos',
    clear: 'Limpar',
    selected: { one: '{count} ficheiro selecionado', other: '{count} ficheiros selecionados' },
    selectTwo: '— selecione pelo menos 2',
    run: 'Analisar lote',
    busy: { one: 'A comparar {count} ficheiro…', other: 'A comparar {count} ficheiros…' },
    newAnalysis: 'Nova análise',
    steps: { one: '{count} passo de análise', other: '{count} passos de análise' }
  },
  gateReview: {
    title: 'Revisão de gate',
    button: 'Revisão de gate por IA',
    notFound: 'Gate não encontrado.',
    noFile: 'Nenhum ficheiro carregado. Abra um ficheiro FCS para rever este gate.',
    heading: 'Revisão de gate por IA',
    intro: 'Revê {name} ({type}) quanto à precisão do posicionamento, separação das populações, contagem de eventos e problemas comuns de gating.',
    ofTotal: '{pct}% do total',
    ofParent: '{pct}% do pai',
    run: 'Rever gate',
    busy: 'A rever o posicionamento e as estatísticas do gate…',
    runAgain: 'Executar novamente',
    steps: { one: '{count} passo de análise feito', other: '{count} passos de análise feitos' }
  }
};
