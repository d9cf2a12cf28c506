// Textes du tracé des graphiques (français).
export default {
  axes: { count: 'Nombre' },
  tools: {
    label: 'Outils de gate',
    navigate: 'Naviguer – sélectionner, déplacer et zoomer (curseur)',
    rectangle: 'Rectangle',
    polygon: 'Polygone',
    ellipse: 'Ellipse',
    quadrant: 'Quadrant',
    range: 'Intervalle',
    rectangleHint: 'un seul glissement, aligné sur les axes. Inadapté à une population diagonale comme les singulets FSC-A vs FSC-H',
    polygonHint: 'suit une population irrégulière ou diagonale – le choix habituel pour les singulets et les lymphocytes',
    ellipseHint: 'populations compactes, à peu près rondes',
    quadrantHint: 'quatre populations à partir d’une croix – +/+, +/-, -/+, -/- sur deux marqueurs',
    rangeHint: 'un intervalle sur un paramètre – pour les histogrammes',
    embeddingOff: 'Le gating sur {axes} n’est pas encore disponible : un embedding couvre un sous-échantillon du fichier, le pourcentage serait donc bien inférieur à ce que vous voyez.',
    embeddingNote: 'Gating désactivé sur {axes} – l’embedding couvre un sous-échantillon.',
    title: '{label} – {hint}',
    aria: 'Gate {label} – {hint}'
  }
};
