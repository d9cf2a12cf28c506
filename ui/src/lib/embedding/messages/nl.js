// Teksten van het UMAP-venster (Nederlands).
export default {
  button: 'UMAP',
  buttonTip: 'Een UMAP-embedding berekenen en op deze assen plotten',
  title: 'UMAP-embedding',
  parameters: 'Parameters ({selected} van {total})',
  markersOnly: 'Alleen markers',
  all: 'Alle',
  scatterNote:
    'Scatter en tijd worden standaard weggelaten: een embedding daarop legt cellen uit naar grootte en acquisitievolgorde, wat op structuur lijkt maar dat niet is.',
  pickTwo: 'Kies minstens twee parameters.',
  maxEvents: 'Max. events',
  neighbours: 'Buren',
  seed: 'Seed',
  seedHint:
    'Dezelfde seed en instellingen geven altijd hetzelfde beeld. Wijzig de seed alleen om te controleren dat een structuur geen artefact van één lay-out is.',
  hasEmbedding: 'Dit bestand heeft al een embedding. Opnieuw berekenen vervangt die.',
  subsample:
    '{embedded} van {total} events worden in de embedding opgenomen. De rest heeft geen UMAP-coördinaten en verschijnt niet in de plot. Om die reden kunnen nog geen gates op UMAP-assen worden getekend.',
  compute: 'UMAP berekenen',
  computing: 'Berekenen...',
  starting: 'Starten',
  stages: {
    neighbours: 'Naaste buren zoeken',
    graph: 'Burengraaf opbouwen',
    layout: 'Embedding uitleggen'
  }
};
