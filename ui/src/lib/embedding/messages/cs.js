// Texts of the UMAP dialog (Czech).
export default {
  button: 'UMAP',
  buttonTip: 'Vypočítat embedding UMAP a zobrazit ho na těchto osách',
  title: 'Embedding UMAP',
  parameters: 'Parametry ({selected} z {total})',
  markersOnly: 'Jen markery',
  all: 'Vše',
  scatterNote:
    'Scatter a čas jsou ve výchozím stavu vynechány: embedding na nich rozloží buňky podle velikosti a pořadí akvizice, což vypadá jako struktura, ale není.',
  pickTwo: 'Vyberte alespoň dva parametry.',
  maxEvents: 'Max. událostí',
  neighbours: 'Sousedé',
  seed: 'Seed',
  seedHint:
    'Stejný seed a nastavení dají vždy stejný obraz. Seed měňte jen pro ověření, že struktura není artefaktem jednoho rozložení.',
  hasEmbedding: 'Tento soubor už embedding má. Nový výpočet ho nahradí.',
  subsample:
    'Do embeddingu vstoupí {embedded} z {total} událostí. Ostatní nemají souřadnice UMAP a v grafu se nezobrazí. Z tohoto důvodu zatím nelze na osách UMAP kreslit gaty.',
  compute: 'Vypočítat UMAP',
  computing: 'Počítá se...',
  starting: 'Spouští se',
  stages: {
    neighbours: 'Hledají se nejbližší sousedé',
    graph: 'Sestavuje se graf sousedů',
    layout: 'Rozkládá se embedding'
  }
};
