// Texts of the plot drawing (Swedish).
export default {
  axes: { count: 'Antal' },
  tools: {
    label: 'Gateverktyg',
    navigate: 'Navigera – markera, panorera och zooma (markör)',
    rectangle: 'Rektangel',
    polygon: 'Polygon',
    ellipse: 'Ellips',
    quadrant: 'Kvadrant',
    range: 'Intervall',
    rectangleHint: 'ett drag, axelparallell. Fel för en diagonal population som FSC-A mot FSC-H-singletter',
    polygonHint: 'följer en oregelbunden eller diagonal population – det vanliga valet för singletter och lymfocyter',
    ellipseHint: 'kompakta, ungefär runda populationer',
    quadrantHint: 'fyra populationer från ett hårkors – +/+, +/-, -/+, -/- på två markörer',
    rangeHint: 'ett spann på en parameter – för histogram',
    embeddingOff: 'Gating på {axes} är ännu inte tillgänglig: en inbäddning täcker ett urval av filen, så procentsatsen skulle bli långt lägre än det du ser.',
    embeddingNote: 'Gating är avstängd på {axes} – inbäddningen täcker ett urval.',
    title: '{label} – {hint}',
    aria: '{label}-gate – {hint}'
  }
};
