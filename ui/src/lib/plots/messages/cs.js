// Texts of the plot drawing (Czech).
export default {
  axes: { count: 'Počet' },
  tools: {
    label: 'Nástroje gatů',
    navigate: 'Navigace – výběr, posun a zoom (kurzor)',
    rectangle: 'Obdélník',
    polygon: 'Polygon',
    ellipse: 'Elipsa',
    quadrant: 'Kvadrant',
    range: 'Rozsah',
    rectangleHint: 'jedno tažení, rovnoběžně s osami. Nevhodné pro diagonální populaci, jako jsou singlety FSC-A vs FSC-H',
    polygonHint: 'sleduje nepravidelnou nebo diagonální populaci – obvyklá volba pro singlety a lymfocyty',
    ellipseHint: 'kompaktní, přibližně kulaté populace',
    quadrantHint: 'čtyři populace z jednoho záměrného kříže – +/+, +/-, -/+, -/- na dvou markerech',
    rangeHint: 'rozpětí na jednom parametru – pro histogramy',
    embeddingOff: 'Gating na {axes} zatím není k dispozici: embedding pokrývá jen vzorek souboru, takže procento by bylo mnohem nižší, než co vidíte.',
    embeddingNote: 'Gating na {axes} je vypnutý – embedding pokrývá jen vzorek.',
    title: '{label} – {hint}',
    aria: 'Gate {label} – {hint}'
  }
};
