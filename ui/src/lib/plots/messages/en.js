// Texts of the plot drawing (English, the base).
export default {
  axes: { count: 'Count' },
  tools: {
    label: 'Gate tools',
    navigate: 'Navigate — select, pan & zoom (cursor)',
    rectangle: 'Rectangle',
    polygon: 'Polygon',
    ellipse: 'Ellipse',
    quadrant: 'Quadrant',
    range: 'Range',
    rectangleHint: 'one drag, axis-aligned. Wrong for a diagonal population like FSC-A vs FSC-H singlets',
    polygonHint: 'follows an irregular or diagonal population — the usual choice for singlets and lymphocytes',
    ellipseHint: 'compact, roughly round populations',
    quadrantHint: 'four populations from one crosshair — +/+, +/-, -/+, -/- on two markers',
    rangeHint: 'a span on one parameter — for histograms',
    embeddingOff: 'Gating on {axes} is not available yet: an embedding covers a subsample of the file, so the percentage would be far lower than what you see.',
    embeddingNote: 'Gating is off on {axes} — the embedding covers a subsample.',
    title: '{label} — {hint}',
    aria: '{label} gate — {hint}'
  }
};
