// Texts of the parameter correlation panel (English, the base).
export default {
  correlation: {
    title: 'Parameter Correlations',
    menu: 'Parameter Correlations',
    collapse: 'Collapse',
    expand: 'Expand',
    scatterAndTime: 'Scatter and time',
    scatterAndTimeTip: 'Include the FSC, SSC and Time channels',
    method: 'Method',
    methodTip:
      'Spearman rank correlation is robust to the skewed, non-linear relationships and bright outliers typical of cytometry data. Pearson measures linear association on the displayed scale.',
    spearman: 'Spearman (rank)',
    pearson: 'Pearson',
    tooFew: 'Select at least 2 parameters to view correlations.',
    computing: 'Computing correlations…',
    allEvents: 'All Events',
    scopeTip: 'Computed on the events of this population, with each channel on the scale the plots display it on.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (random sample of {count})',
    cellTip: '{x} vs {y}: {r}',
    undefinedTip: '{x} vs {y}: undefined (a channel does not vary)'
  }
};
