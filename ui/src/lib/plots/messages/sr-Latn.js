// Texts of the plot drawing (Serbian, Latin script).
export default {
  axes: { count: 'Broj' },
  tools: {
    label: 'Alati za gejtove',
    navigate: 'Navigacija – izbor, pomeranje i zumiranje (kursor)',
    rectangle: 'Pravougaonik',
    polygon: 'Poligon',
    ellipse: 'Elipsa',
    quadrant: 'Kvadrant',
    range: 'Opseg',
    rectangleHint: 'jedno prevlačenje, paralelno sa osama. Pogrešno za dijagonalnu populaciju kao što su singleti FSC-A naspram FSC-H',
    polygonHint: 'prati nepravilnu ili dijagonalnu populaciju – uobičajen izbor za singlete i limfocite',
    ellipseHint: 'kompaktne, približno okrugle populacije',
    quadrantHint: 'četiri populacije iz jednog krstića – +/+, +/-, -/+, -/- na dva markera',
    rangeHint: 'raspon na jednom parametru – za histograme',
    embeddingOff: 'Gejtovanje na {axes} još nije dostupno: embedding pokriva samo uzorak datoteke, pa bi procenat bio daleko niži od onoga što vidite.',
    embeddingNote: 'Gejtovanje na {axes} je isključeno – embedding pokriva samo uzorak.',
    title: '{label} – {hint}',
    aria: 'Gejt {label} – {hint}'
  }
};
