// Texte der Korrelationsansicht (Deutsch).
export default {
  correlation: {
    title: 'Parameterkorrelationen',
    menu: 'Parameterkorrelationen',
    collapse: 'Einklappen',
    expand: 'Ausklappen',
    scatterAndTime: 'Streulicht und Zeit',
    scatterAndTimeTip: 'FSC-, SSC- und Time-Kanäle einbeziehen',
    method: 'Methode',
    methodTip:
      'Die Spearman-Rangkorrelation ist robust gegenüber den schiefen, nichtlinearen Zusammenhängen und hellen Ausreißern, die in Zytometriedaten üblich sind. Pearson misst den linearen Zusammenhang auf der angezeigten Skala.',
    spearman: 'Spearman (Rang)',
    pearson: 'Pearson',
    tooFew: 'Wählen Sie mindestens 2 Parameter, um Korrelationen anzuzeigen.',
    computing: 'Korrelationen werden berechnet…',
    allEvents: 'Alle Ereignisse',
    scopeTip: 'Berechnet auf den Ereignissen dieser Population, jeder Kanal auf der Skala, mit der die Plots ihn zeigen.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (Zufallsstichprobe aus {count})',
    cellTip: '{x} gegen {y}: {r}',
    undefinedTip: '{x} gegen {y}: nicht definiert (ein Kanal variiert nicht)'
  }
};
