// Teksten van het tekenen van plots (Nederlands).
export default {
  axes: { count: 'Aantal' },
  tools: {
    label: 'Gategereedschap',
    navigate: 'Navigeren — selecteren, pannen en zoomen (cursor)',
    rectangle: 'Rechthoek',
    polygon: 'Polygoon',
    ellipse: 'Ellips',
    quadrant: 'Kwadrant',
    range: 'Bereik',
    rectangleHint: 'één keer slepen, langs de assen. Ongeschikt voor een diagonale populatie zoals singlets in FSC-A vs FSC-H',
    polygonHint: 'volgt een onregelmatige of diagonale populatie — de gebruikelijke keuze voor singlets en lymfocyten',
    ellipseHint: 'compacte, ongeveer ronde populaties',
    quadrantHint: 'vier populaties vanuit één kruis — +/+, +/-, -/+, -/- op twee markers',
    rangeHint: 'een bereik op één parameter — voor histogrammen',
    embeddingOff: 'Gaten op {axes} is nog niet beschikbaar: een embedding beslaat een deelsteekproef van het bestand, dus het percentage zou veel lager zijn dan wat u ziet.',
    embeddingNote: 'Gaten staat uit op {axes} — de embedding beslaat een deelsteekproef.',
    title: '{label} — {hint}',
    aria: '{label}-gate — {hint}'
  }
};
