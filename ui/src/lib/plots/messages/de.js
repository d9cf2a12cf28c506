// Texts of the plot drawing (German).
export default {
  axes: { count: 'Anzahl' },
  tools: {
    label: 'Gate-Werkzeuge',
    navigate: 'Navigieren — auswählen, verschieben & zoomen (Zeiger)',
    rectangle: 'Rechteck',
    polygon: 'Polygon',
    ellipse: 'Ellipse',
    quadrant: 'Quadrant',
    range: 'Bereich',
    rectangleHint: 'ein Zug, achsenparallel. Falsch für eine diagonale Population wie FSC-A gegen FSC-H (Singuletts)',
    polygonHint: 'folgt einer unregelmäßigen oder diagonalen Population — die übliche Wahl für Singuletts und Lymphozyten',
    ellipseHint: 'kompakte, etwa runde Populationen',
    quadrantHint: 'vier Populationen aus einem Fadenkreuz — +/+, +/-, -/+, -/- auf zwei Markern',
    rangeHint: 'eine Spanne auf einem Parameter — für Histogramme',
    embeddingOff: 'Gating auf {axes} ist noch nicht möglich: eine Einbettung deckt nur eine Stichprobe der Datei ab, der Anteil läge also weit unter dem, was Sie sehen.',
    embeddingNote: 'Gating ist auf {axes} aus — die Einbettung deckt nur eine Stichprobe ab.',
    title: '{label} — {hint}',
    aria: '{label}-Gate — {hint}'
  }
};
