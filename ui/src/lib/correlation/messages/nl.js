// Teksten van het paneel met parametercorrelaties (Nederlands).
export default {
  correlation: {
    title: 'Parametercorrelaties',
    menu: 'Parametercorrelaties',
    collapse: 'Inklappen',
    expand: 'Uitklappen',
    scatterAndTime: 'Scatter en tijd',
    scatterAndTimeTip: 'De kanalen FSC, SSC en Time meenemen',
    method: 'Methode',
    methodTip:
      'De rangcorrelatie van Spearman is robuust voor de scheve, niet-lineaire verbanden en heldere uitschieters die typisch zijn voor cytometriedata. Pearson meet het lineaire verband op de weergegeven schaal.',
    spearman: 'Spearman (rang)',
    pearson: 'Pearson',
    tooFew: 'Selecteer minstens 2 parameters om correlaties te zien.',
    computing: 'Correlaties berekenen…',
    allEvents: 'Alle events',
    scopeTip: 'Berekend op de events van deze populatie, met elk kanaal op de schaal waarop de plots het tonen.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (willekeurige steekproef van {count})',
    cellTip: '{x} vs {y}: {r}',
    undefinedTip: '{x} vs {y}: ongedefinieerd (een kanaal varieert niet)'
  }
};
