// Texts of the plot drawing (Danish).
export default {
  axes: { count: 'Antal' },
  tools: {
    label: 'Gate-værktøjer',
    navigate: 'Navigér – markér, panorér og zoom (markør)',
    rectangle: 'Rektangel',
    polygon: 'Polygon',
    ellipse: 'Ellipse',
    quadrant: 'Kvadrant',
    range: 'Interval',
    rectangleHint: 'ét træk, akseparallelt. Forkert til en diagonal population som FSC-A mod FSC-H-singlets',
    polygonHint: 'følger en uregelmæssig eller diagonal population – det sædvanlige valg til singlets og lymfocytter',
    ellipseHint: 'kompakte, nogenlunde runde populationer',
    quadrantHint: 'fire populationer fra ét trådkors – +/+, +/-, -/+, -/- på to markører',
    rangeHint: 'et spænd på én parameter – til histogrammer',
    embeddingOff: 'Gating på {axes} er endnu ikke tilgængelig: en embedding dækker et udsnit af filen, så procenten ville blive langt lavere end det, du ser.',
    embeddingNote: 'Gating er slået fra på {axes} – embeddingen dækker et udsnit.',
    title: '{label} – {hint}',
    aria: '{label}-gate – {hint}'
  }
};
