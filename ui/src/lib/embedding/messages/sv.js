// Texts of the UMAP dialog (Swedish).
export default {
  button: 'UMAP',
  buttonTip: 'Beräkna en UMAP-inbäddning och visa den på dessa axlar',
  title: 'UMAP-inbäddning',
  parameters: 'Parametrar ({selected} av {total})',
  markersOnly: 'Bara markörer',
  all: 'Alla',
  scatterNote:
    'Scatter och tid utelämnas som standard: en inbäddning på dem ordnar cellerna efter storlek och insamlingsordning, vilket ser ut som struktur men inte är det.',
  pickTwo: 'Välj minst två parametrar.',
  maxEvents: 'Max händelser',
  neighbours: 'Grannar',
  seed: 'Frö',
  seedHint:
    'Samma frö och inställningar ger alltid samma bild. Byt frö bara för att kontrollera att en struktur inte är en artefakt av en enda layout.',
  hasEmbedding: 'Filen har redan en inbäddning. En ny beräkning ersätter den.',
  subsample:
    '{embedded} av {total} händelser bäddas in. Resten får inga UMAP-koordinater och syns inte i diagrammet. Därför kan gates ännu inte ritas på UMAP-axlar.',
  compute: 'Beräkna UMAP',
  computing: 'Beräknar...',
  starting: 'Startar',
  stages: {
    neighbours: 'Söker närmaste grannar',
    graph: 'Bygger grannskapsgrafen',
    layout: 'Lägger ut inbäddningen'
  }
};
