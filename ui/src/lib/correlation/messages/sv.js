// Texts of the parameter correlation panel (Swedish).
export default {
  correlation: {
    title: 'Parameterkorrelationer',
    menu: 'Parameterkorrelationer',
    collapse: 'Fäll ihop',
    expand: 'Fäll ut',
    scatterAndTime: 'Scatter och tid',
    scatterAndTimeTip: 'Ta med kanalerna FSC, SSC och Time',
    method: 'Metod',
    methodTip:
      'Spearmans rangkorrelation är robust mot de sneda, icke-linjära sambanden och ljusstarka avvikarna som är typiska för cytometridata. Pearson mäter linjärt samband på den visade skalan.',
    spearman: 'Spearman (rang)',
    pearson: 'Pearson',
    tooFew: 'Välj minst 2 parametrar för att visa korrelationer.',
    computing: 'Beräknar korrelationer…',
    allEvents: 'Alla händelser',
    scopeTip: 'Beräknat på populationens händelser, med varje kanal på den skala som diagrammen visar den på.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (slumpmässigt urval av {count})',
    cellTip: '{x} mot {y}: {r}',
    undefinedTip: '{x} mot {y}: odefinierat (en kanal varierar inte)'
  }
};
