// Textos do painel de correlação de parâmetros (português europeu).
export default {
  correlation: {
    title: 'Correlações entre parâmetros',
    menu: 'Correlações entre parâmetros',
    collapse: 'Recolher',
    expand: 'Expandir',
    scatterAndTime: 'Dispersão e tempo',
    scatterAndTimeTip: 'Incluir os canais FSC, SSC e Time',
    method: 'Método',
    methodTip:
      'A correlação de postos de Spearman é robusta às relações assimétricas e não lineares e aos valores atípicos brilhantes típicos dos dados de citometria. A de Pearson mede a associação linear na escala apresentada.',
    spearman: 'Spearman (postos)',
    pearson: 'Pearson',
    tooFew: 'Selecione pelo menos 2 parâmetros para ver as correlações.',
    computing: 'A calcular correlações…',
    allEvents: 'Todos os eventos',
    scopeTip: 'Calculado nos eventos desta população, com cada canal na escala em que os gráficos o apresentam.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (amostra aleatória de {count})',
    cellTip: '{x} vs {y}: {r}',
    undefinedTip: '{x} vs {y}: indefinido (um canal não varia)'
  }
};
