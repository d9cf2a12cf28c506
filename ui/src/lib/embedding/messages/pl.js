// Teksty okna UMAP (polski).
export default {
  button: 'UMAP',
  buttonTip: 'Oblicz embedding UMAP i pokaż go na tych osiach',
  title: 'Embedding UMAP',
  parameters: 'Parametry ({selected} z {total})',
  markersOnly: 'Tylko markery',
  all: 'Wszystkie',
  scatterNote:
    'Scatter i czas są domyślnie pominięte: embedding na nich układa komórki według wielkości i kolejności akwizycji, co wygląda jak struktura, a nią nie jest.',
  pickTwo: 'Wybierz co najmniej dwa parametry.',
  maxEvents: 'Maks. zdarzeń',
  neighbours: 'Sąsiedzi',
  seed: 'Ziarno',
  seedHint:
    'To samo ziarno i te same ustawienia zawsze dają ten sam obraz. Zmieniaj ziarno tylko po to, by sprawdzić, czy struktura nie jest artefaktem jednego układu.',
  hasEmbedding: 'Ten plik ma już embedding. Ponowne obliczenie go zastąpi.',
  subsample:
    'Embedding obejmie {embedded} z {total} zdarzeń. Pozostałe nie mają współrzędnych UMAP i nie pojawią się na wykresie. Z tego powodu nie można jeszcze rysować bramek na osiach UMAP.',
  compute: 'Oblicz UMAP',
  computing: 'Obliczanie...',
  starting: 'Uruchamianie',
  stages: {
    neighbours: 'Wyszukiwanie najbliższych sąsiadów',
    graph: 'Budowanie grafu sąsiedztwa',
    layout: 'Układanie embeddingu'
  }
};
