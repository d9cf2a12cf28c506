// Texts of the parameter correlation panel (Serbian, Latin script).
export default {
  correlation: {
    title: 'Korelacije parametara',
    menu: 'Korelacije parametara',
    collapse: 'Skupi',
    expand: 'Proširi',
    scatterAndTime: 'Scatter i vreme',
    scatterAndTimeTip: 'Uključi kanale FSC, SSC i Time',
    method: 'Metoda',
    methodTip:
      'Spirmanova korelacija rangova otporna je na asimetrične, nelinearne odnose i svetle izdvojene vrednosti tipične za citometrijske podatke. Pirson meri linearnu povezanost na prikazanoj skali.',
    spearman: 'Spearman (rang)',
    pearson: 'Pearson',
    tooFew: 'Izaberite najmanje 2 parametra da biste videli korelacije.',
    computing: 'Izračunavaju se korelacije…',
    allEvents: 'Svi događaji',
    scopeTip: 'Izračunato na događajima ove populacije, sa svakim kanalom na skali na kojoj ga grafikoni prikazuju.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (slučajni uzorak od {count})',
    cellTip: '{x} naspram {y}: {r}',
    undefinedTip: '{x} naspram {y}: nedefinisano (kanal se ne menja)'
  }
};
