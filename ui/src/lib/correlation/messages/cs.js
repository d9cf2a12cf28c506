// Texts of the parameter correlation panel (Czech).
export default {
  correlation: {
    title: 'Korelace parametrů',
    menu: 'Korelace parametrů',
    collapse: 'Sbalit',
    expand: 'Rozbalit',
    scatterAndTime: 'Scatter a čas',
    scatterAndTimeTip: 'Zahrnout kanály FSC, SSC a Time',
    method: 'Metoda',
    methodTip:
      'Spearmanova pořadová korelace je odolná vůči zešikmeným nelineárním vztahům a jasným odlehlým hodnotám typickým pro cytometrická data. Pearson měří lineární souvislost na zobrazené škále.',
    spearman: 'Spearman (pořadí)',
    pearson: 'Pearson',
    tooFew: 'Pro zobrazení korelací vyberte alespoň 2 parametry.',
    computing: 'Počítají se korelace…',
    allEvents: 'Všechny události',
    scopeTip: 'Vypočteno z událostí této populace, každý kanál na škále, na které ho zobrazují grafy.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (náhodný vzorek z {count})',
    cellTip: '{x} vs {y}: {r}',
    undefinedTip: '{x} vs {y}: nedefinováno (kanál se nemění)'
  }
};
