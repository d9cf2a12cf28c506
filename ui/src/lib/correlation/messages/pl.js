// Teksty panelu korelacji parametrów (polski).
export default {
  correlation: {
    title: 'Korelacje parametrów',
    menu: 'Korelacje parametrów',
    collapse: 'Zwiń',
    expand: 'Rozwiń',
    scatterAndTime: 'Scatter i czas',
    scatterAndTimeTip: 'Uwzględnij kanały FSC, SSC i Time',
    method: 'Metoda',
    methodTip:
      'Korelacja rang Spearmana jest odporna na skośne, nieliniowe zależności i jasne wartości odstające typowe dla danych cytometrycznych. Pearson mierzy związek liniowy na wyświetlanej skali.',
    spearman: 'Spearman (rangi)',
    pearson: 'Pearson',
    tooFew: 'Wybierz co najmniej 2 parametry, aby zobaczyć korelacje.',
    computing: 'Obliczanie korelacji…',
    allEvents: 'Wszystkie zdarzenia',
    scopeTip: 'Obliczone na zdarzeniach tej populacji, z każdym kanałem na skali, na której pokazują go wykresy.',
    scope: '{population} · n = {n}',
    scopeSampled: '{population} · n = {n} (losowa próbka z {count})',
    cellTip: '{x} vs {y}: {r}',
    undefinedTip: '{x} vs {y}: nieokreślona (kanał się nie zmienia)'
  }
};
