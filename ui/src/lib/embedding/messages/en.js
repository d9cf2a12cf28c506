// Texts of the UMAP dialog (English, the base).
export default {
  button: 'UMAP',
  buttonTip: 'Compute a UMAP embedding and plot it on these axes',
  title: 'UMAP Embedding',
  parameters: 'Parameters ({selected} of {total})',
  markersOnly: 'Markers only',
  all: 'All',
  scatterNote:
    'Scatter and time are left out by default: embedding on them lays cells out by size and by acquisition order, which looks like structure and is not.',
  pickTwo: 'Pick at least two parameters.',
  maxEvents: 'Max events',
  neighbours: 'Neighbours',
  seed: 'Seed',
  seedHint:
    'The same seed and settings always give the same picture. Change the seed only to check that a structure is not an artefact of one layout.',
  hasEmbedding: 'This file already has an embedding. Computing again replaces it.',
  subsample:
    '{embedded} of {total} events will be embedded. The rest have no UMAP coordinates and will not appear on the plot. Gates cannot be drawn on UMAP axes yet for this reason.',
  compute: 'Compute UMAP',
  computing: 'Computing...',
  starting: 'Starting',
  stages: {
    neighbours: 'Finding nearest neighbours',
    graph: 'Building the neighbour graph',
    layout: 'Laying out the embedding'
  }
};
