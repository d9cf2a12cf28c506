// Textos da caixa de proliferação (português europeu).
export default {
  title: 'Análise de proliferação',
  close: 'Fechar',
  open: 'Proliferação',
  openTip: 'Gerações por diluição de corante e índices de proliferação',
  menu: 'Análise de proliferação…',
  dyeParameter: 'Parâmetro do corante',
  dyeHint: 'Selecione o canal do CFSE, CellTrace ou corante semelhante',
  gate: 'Gate (opcional)',
  allEvents: 'Todos os eventos',
  maxGenerations: 'Máx. de gerações',
  run: 'Executar análise',
  running: 'A analisar…',
  gateNotFound: 'Gate selecionado não encontrado.',
  metricsTitle: 'Métricas de proliferação',
  totalEvents: 'Total de eventos:',
  unassigned: 'Fora de qualquer geração (mais fracos do que a Ger {last}): {events} eventos ({percent})',
  raise: 'Aumente o máx. de gerações para os incluir.',
  empty: 'Selecione um parâmetro de corante e execute a análise',
  chartTitle: 'Distribuição das gerações',
  gen: 'Ger {n}',
  columns: {
    gen: 'Ger',
    events: 'Eventos',
    percent: '%',
    peak: 'Pico',
    mean: 'MFI média',
    sd: 'DP',
    precursors: 'Precursores'
  },
  metrics: {
    division_index: {
      label: 'Índice de divisão:',
      tip: 'Número médio de divisões de todas as células originais, incluindo as não divididas. Σ i·Pᵢ / Σ Pᵢ, em que Pᵢ = Nᵢ / 2ⁱ é o número de células originais por detrás dos Nᵢ eventos da geração i.'
    },
    proliferation_index: {
      label: 'Índice de proliferação:',
      tip: 'Número médio de divisões das células originais que se dividiram pelo menos uma vez. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% Divididas:',
      tip: 'Percentagem das células originais que se dividiram pelo menos uma vez (frequência de precursores). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Índice de expansão:',
      tip: 'Expansão da cultura inteira: células atuais por célula original. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Índice de replicação:',
      tip: 'Expansão apenas das células que responderam: células divididas por célula original que se dividiu. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Células precursoras:',
      tip: 'Número estimado de células originais: os eventos de cada geração divididos por 2 elevado ao número da geração, somados. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Razão entre picos:',
      tip: 'Intensidade ajustada do corante de cada geração em relação à anterior, acima da autofluorescência. 0,5 significa que o corante cai exatamente para metade a cada divisão.'
    }
  }
};
