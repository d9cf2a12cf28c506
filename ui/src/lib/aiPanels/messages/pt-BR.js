// Textos das caixas de análise por IA (português do Brasil).
export default {
  shared: {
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
