// Textos das caixas de análise por IA (português do Brasil).
export default {
  shared: {
    close: 'Fechar',
    noFileOpenFirst: 'Nenhum arquivo carregado. Abra um arquivo FCS primeiro.',
    dataAnalysisSteps: { one: '{count} passo de análise de dados', other: '{count} passos de análise de dados' },
    copy: 'Copiar',
    copied: 'Copiado!',
    events: { one: '{n} evento', other: '{n} eventos' },
    parameters: { one: '{count} parâmetro', other: '{count} parâmetros' },
    params: { one: '{count} parâm.', other: '{count} parâm.' },
    gates: { one: '{count} gate', other: '{count} gates' },
    noFile: 'Nenhum arquivo carregado. Abra um arquivo FCS primeiro.',
    noProvider: 'Nenhum provedor de IA configurado.',
    configureFirst: 'Configure antes um provedor de IA nas configurações.',
    gateTypes: {
      rectangle: 'Retângulo',
      polygon: 'Polígono',
      ellipse: 'Elipse',
      quadrant: 'Quadrante',
      range: 'Intervalo',
      boolean: 'Booleano',
      label: 'Rótulo'
    }
  },
  gating: {
    title: 'Gating guiado por IA',
    orDescribe: 'Ou descreva o que você quer e deixe o assistente operar as ferramentas:',
    instructionPlaceholder:
      "Descreva os gates que você quer (ex.: 'Fazer o gate da população de linfócitos' ou 'Sugerir uma estratégia de gating para um painel de células T')…",
    suggestGates: 'Sugerir gates',
    analyzingData: 'Analisando os dados…',
    quickActions: 'Ações rápidas:',
    presets: {
      tCellStrategy: 'Sugira uma estratégia de gating padrão para imunofenotipagem de células T',
      lymphocyteScatter: 'Crie um gate de linfócitos no scatter',
      cd3cd4: 'Faça o gate da população CD3+ CD4+',
      singlets: 'Configure gates de discriminação de singlets',
      viability: 'Crie um gate de viabilidade para excluir células mortas'
    },
    namePopulations: 'Nomear populações com IA',
    analyzingPopulations: 'Analisando as populações…',
    namePopulationsHint: {
      one: 'A IA vai sugerir um nome biologicamente significativo para {count} gate',
      other: 'A IA vai sugerir nomes biologicamente significativos para seus {count} gates'
    },
    analyzingDistributions: 'A IA está analisando as distribuições dos seus dados…',
    gatesSuggested: { one: '{count} gate sugerido', other: '{count} gates sugeridos' },
    applyAll: 'Aplicar todos',
    apply: 'Aplicar',
    applied: 'Aplicado',
    applyParentFirst: 'Aplique primeiro o gate pai “{parent}”.',
    noStructuredSuggestions: 'Nenhuma sugestão estruturada de gate foi retornada. A IA deu orientações acima.',
    withheld: {
      one: '{count} gate sugerido foi retido porque não passou nas verificações do app:',
      other: '{count} gates sugeridos foram retidos porque não passaram nas verificações do app:'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'seu gate pai foi retido ou não foi encontrado',
      marker: 'seu nome indica um marcador que nem seus canais nem seus gates pais carregam',
      singlet: 'ele não está na diagonal de singlets deste arquivo',
      geometry: 'sua forma ou suas coordenadas não podem conter nenhum evento neste arquivo',
      unverifiable: 'não foi possível ler o arquivo para verificá-lo'
    },
    newQuery: 'Nova consulta',
    populationNames: 'Nomes das populações',
    applying: 'Aplicando “{name}”…',
    evaluating: 'Avaliando os gates…',
    unsupportedGateType: 'Tipo de gate não suportado: {type}',
    createGateFailed: 'Falha ao criar o gate: {error}',
    notConfigured: 'Provedor de IA não configurado.',
    providerNotReady: 'O provedor ativo não está configurado corretamente',
    notConfiguredHint: 'Configure um provedor nas Configurações de IA para usar o gating guiado por IA.'
  },
  report: {
    title: 'Gerador de relatórios por IA',
    palette: 'Gerar relatório por IA',
    noFileTitle: 'Nenhum arquivo carregado',
    noFileText: 'Abra um arquivo FCS para gerar um relatório.',
    noProvider: 'Nenhum provedor de IA configurado. Configure um provedor nas Configurações de IA.',
    reportType: 'Tipo de relatório',
    types: {
      full: { label: 'Análise completa', description: 'Relatório abrangente com todas as seções' },
      statistics: { label: 'Estatísticas das populações', description: 'Estatísticas detalhadas de todas as populações com gate' },
      qc: { label: 'Resumo de CQ', description: 'Avaliação e notas de controle de qualidade' },
      summary: { label: 'Resumo rápido', description: 'Visão geral breve dos principais achados' },
      references: { label: 'Literatura e referências', description: 'Artigos relevantes, painéis OMIP e protocolos' }
    },
    focus: 'Foco adicional (opcional)',
    focusPlaceholder: 'ex.: foco em subpopulações de células T, comparar com faixas esperadas…',
    file: 'Arquivo: {name}',
    generate: 'Gerar relatório',
    configure: 'Configure um provedor de IA nas configurações para gerar relatórios.',
    busy: 'Gerando o relatório — analisando seus dados…',
    download: 'Baixar .md',
    newReport: 'Novo relatório',
    steps: { one: '{count} passo de análise de dados', other: '{count} passos de análise de dados' },
    exportWhat: 'Exportação do relatório',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Verificação da qualidade dos dados',
    palette: 'Verificar a qualidade dos dados',
    fullCheck: 'Verificação completa por IA',
    noFile: 'Nenhum arquivo carregado. Abra um arquivo FCS para verificar a qualidade dos dados.',
    heading: 'Verificação de qualidade por IA',
    intro: 'Procura debris, doublets, células mortas, saturação, populações incomuns e artefatos do instrumento em {file}.',
    run: 'Verificar meus dados',
    busy: 'Inspecionando seus dados em busca de problemas de qualidade…',
    runAgain: 'Executar de novo',
    steps: { one: '{count} verificação de dados feita', other: '{count} verificações de dados feitas' }
  },
  batch: {
    title: 'Insights do lote',
    palette: 'Insights do lote',
    tooFew: 'Carregue pelo menos 2 arquivos FCS para usar os insights do lote.',
    loaded: { one: 'No momento, {count} arquivo carregado.', other: 'No momento, {count} arquivos carregados.' },
    heading: 'Selecione os arquivos a comparar',
    selectAll: 'Selecionar todos',
    clear: 'Limpar',
    selected: { one: '{count} arquivo selecionado', other: '{count} arquivos selecionados' },
    selectTwo: '— selecione pelo menos 2',
    run: 'Analisar lote',
    busy: { one: 'Comparando {count} arquivo…', other: 'Comparando {count} arquivos…' },
    newAnalysis: 'Nova análise',
    steps: { one: '{count} passo de análise', other: '{count} passos de análise' }
  },
  gateReview: {
    title: 'Revisão de gate',
    button: 'Revisão de gate por IA',
    notFound: 'Gate não encontrado.',
    noFile: 'Nenhum arquivo carregado. Abra um arquivo FCS para revisar este gate.',
    heading: 'Revisão de gate por IA',
    intro: 'Revisa {name} ({type}) quanto à precisão do posicionamento, separação das populações, contagem de eventos e problemas comuns de gating.',
    ofTotal: '{pct}% do total',
    ofParent: '{pct}% do pai',
    run: 'Revisar gate',
    busy: 'Revisando o posicionamento e as estatísticas do gate…',
    runAgain: 'Executar de novo',
    steps: { one: '{count} passo de análise feito', other: '{count} passos de análise feitos' }
  }
};
