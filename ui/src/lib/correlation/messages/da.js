// Texts of the parameter correlation panel (Danish).
export default {
  correlation: {
    title: 'Parameterkorrelationer',
    menu: 'Parameterkorrelationer',
    collapse: 'Fold sammen',
    expand: 'Fold ud',
    scatterAndTime: 'Scatter og tid',
    scatterAndTimeTip: 'Medtag kanalerne FSC, SSC og Time',
    method: 'Metode',
    methodTip:
      'Spearmans rangkorrelation er robust over for de skæve, ikke-lineære sammenhænge og lysstærke outliers, der er typiske for cytometridata. Pearson måler lineær sammenhæng på den viste skala.',
    spearman: 'Spearman (rang)',
    pearson: 'Pearson',
    tooFew: 'Vælg mindst 2 parametre for at se korrelationer.',
    computing: 'Beregner korrelationer…',
    allEvents: 'Alle events',
    scopeTip: 'Beregnet på populationens events, med hver kanal på den skala, plottene viser den på.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (tilfældigt udsnit af {count})',
    cellTip: '{x} mod {y}: {r}',
    undefinedTip: '{x} mod {y}: udefineret (en kanal varierer ikke)'
  }
};
