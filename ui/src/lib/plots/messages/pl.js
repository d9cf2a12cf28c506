// Teksty rysowania wykresów (polski).
export default {
  axes: { count: 'Liczba' },
  tools: {
    label: 'Narzędzia bramek',
    navigate: 'Nawigacja – zaznaczanie, przesuwanie i powiększanie (kursor)',
    rectangle: 'Prostokąt',
    polygon: 'Wielokąt',
    ellipse: 'Elipsa',
    quadrant: 'Kwadrant',
    range: 'Zakres',
    rectangleHint: 'jedno przeciągnięcie, równoległe do osi. Nie nadaje się do ukośnej populacji, np. singletów FSC-A vs FSC-H',
    polygonHint: 'podąża za nieregularną lub ukośną populacją – zwykły wybór dla singletów i limfocytów',
    ellipseHint: 'zwarte, mniej więcej okrągłe populacje',
    quadrantHint: 'cztery populacje z jednego krzyża – +/+, +/-, -/+, -/- na dwóch markerach',
    rangeHint: 'zakres jednego parametru – dla histogramów',
    embeddingOff: 'Bramkowanie na {axes} nie jest jeszcze dostępne: embedding obejmuje podpróbkę pliku, więc odsetek byłby znacznie niższy niż to, co widać.',
    embeddingNote: 'Bramkowanie na {axes} wyłączone – embedding obejmuje podpróbkę.',
    title: '{label} – {hint}',
    aria: 'Bramka {label} – {hint}'
  }
};
