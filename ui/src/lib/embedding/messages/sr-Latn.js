// Texts of the UMAP dialog (Serbian, Latin script).
export default {
  button: 'UMAP',
  buttonTip: 'Izračunaj UMAP embedding i prikaži ga na ovim osama',
  title: 'UMAP embedding',
  parameters: 'Parametri ({selected} od {total})',
  markersOnly: 'Samo markeri',
  all: 'Svi',
  scatterNote:
    'Scatter i vreme su podrazumevano izostavljeni: embedding na njima raspoređuje ćelije po veličini i redosledu akvizicije, što liči na strukturu, a nije.',
  pickTwo: 'Izaberite najmanje dva parametra.',
  maxEvents: 'Maks. događaja',
  neighbours: 'Susedi',
  seed: 'Seed',
  seedHint:
    'Isti seed i podešavanja uvek daju istu sliku. Menjajte seed samo da proverite da struktura nije artefakt jednog rasporeda.',
  hasEmbedding: 'Ova datoteka već ima embedding. Ponovno izračunavanje ga zamenjuje.',
  subsample:
    'Embedding će obuhvatiti {embedded} od {total} događaja. Ostali nemaju UMAP koordinate i neće se pojaviti na grafikonu. Zbog toga se na UMAP osama još ne mogu crtati gejtovi.',
  compute: 'Izračunaj UMAP',
  computing: 'Izračunava se...',
  starting: 'Pokreće se',
  stages: {
    neighbours: 'Traže se najbliži susedi',
    graph: 'Gradi se graf suseda',
    layout: 'Raspoređuje se embedding'
  }
};
