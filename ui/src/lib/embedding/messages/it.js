// Testi della finestra UMAP (italiano).
export default {
  button: 'UMAP',
  buttonTip: 'Calcola un embedding UMAP e rappresentalo su questi assi',
  title: 'Embedding UMAP',
  parameters: 'Parametri ({selected} di {total})',
  markersOnly: 'Solo marcatori',
  all: 'Tutti',
  scatterNote:
    'Scatter e tempo sono esclusi per impostazione predefinita: un embedding su di essi dispone le cellule per dimensione e per ordine di acquisizione, il che sembra una struttura ma non lo è.',
  pickTwo: 'Scegli almeno due parametri.',
  maxEvents: 'Eventi max',
  neighbours: 'Vicini',
  seed: 'Seme',
  seedHint:
    'Lo stesso seme e le stesse impostazioni danno sempre la stessa immagine. Cambia il seme solo per verificare che una struttura non sia un artefatto di una particolare disposizione.',
  hasEmbedding: 'Questo file ha già un embedding. Ricalcolarlo lo sostituisce.',
  subsample:
    'Saranno inclusi nell’embedding {embedded} di {total} eventi. Gli altri non hanno coordinate UMAP e non compariranno nel grafico. Per questo motivo non si possono ancora disegnare gate su assi UMAP.',
  compute: 'Calcola UMAP',
  computing: 'Calcolo...',
  starting: 'Avvio',
  stages: {
    neighbours: 'Ricerca dei vicini più prossimi',
    graph: 'Costruzione del grafo dei vicini',
    layout: 'Disposizione dell’embedding'
  }
};
