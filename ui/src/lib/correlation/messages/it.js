// Testi del pannello delle correlazioni tra parametri (italiano).
export default {
  correlation: {
    title: 'Correlazioni tra parametri',
    menu: 'Correlazioni tra parametri',
    collapse: 'Comprimi',
    expand: 'Espandi',
    scatterAndTime: 'Scatter e tempo',
    scatterAndTimeTip: 'Includi i canali FSC, SSC e Time',
    method: 'Metodo',
    methodTip:
      'La correlazione per ranghi di Spearman è robusta rispetto alle relazioni asimmetriche e non lineari e agli outlier brillanti tipici dei dati di citometria. Pearson misura l’associazione lineare sulla scala visualizzata.',
    spearman: 'Spearman (ranghi)',
    pearson: 'Pearson',
    tooFew: 'Seleziona almeno 2 parametri per vedere le correlazioni.',
    computing: 'Calcolo delle correlazioni…',
    allEvents: 'Tutti gli eventi',
    scopeTip: 'Calcolato sugli eventi di questa popolazione, con ogni canale sulla scala in cui lo mostrano i grafici.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (campione casuale di {count})',
    cellTip: '{x} vs {y}: {r}',
    undefinedTip: '{x} vs {y}: non definito (un canale non varia)'
  }
};
