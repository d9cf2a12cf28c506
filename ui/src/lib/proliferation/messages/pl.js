// Teksty okna proliferacji (polski).
export default {
  title: 'Analiza proliferacji',
  close: 'Zamknij',
  open: 'Proliferacja',
  openTip: 'Pokolenia z rozcieńczenia barwnika i wskaźniki proliferacji',
  menu: 'Analiza proliferacji…',
  dyeParameter: 'Parametr barwnika',
  dyeHint: 'Wybierz kanał CFSE, CellTrace lub podobnego barwnika',
  gate: 'Bramka (opcjonalnie)',
  allEvents: 'Wszystkie zdarzenia',
  maxGenerations: 'Maks. pokoleń',
  run: 'Uruchom analizę',
  running: 'Analizowanie…',
  gateNotFound: 'Nie znaleziono wybranej bramki.',
  metricsTitle: 'Wskaźniki proliferacji',
  totalEvents: 'Zdarzenia łącznie:',
  unassigned: 'Poza pokoleniami (słabsze niż Pok. {last}): zdarzenia {events} ({percent})',
  raise: 'Zwiększ maksymalną liczbę pokoleń, aby je uwzględnić.',
  empty: 'Wybierz parametr barwnika i uruchom analizę',
  chartTitle: 'Rozkład pokoleń',
  gen: 'Pok. {n}',
  columns: {
    gen: 'Pok.',
    events: 'Zdarzenia',
    percent: '%',
    peak: 'Szczyt',
    mean: 'Średnia MFI',
    sd: 'SD',
    precursors: 'Prekursory'
  },
  metrics: {
    division_index: {
      label: 'Indeks podziałów:',
      tip: 'Średnia liczba podziałów wszystkich komórek wyjściowych, łącznie z niepodzielonymi. Σ i·Pᵢ / Σ Pᵢ, gdzie Pᵢ = Nᵢ / 2ⁱ to liczba komórek wyjściowych stojących za Nᵢ zdarzeniami pokolenia i.'
    },
    proliferation_index: {
      label: 'Indeks proliferacji:',
      tip: 'Średnia liczba podziałów komórek wyjściowych, które podzieliły się co najmniej raz. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% podzielonych:',
      tip: 'Odsetek komórek wyjściowych, które podzieliły się co najmniej raz (częstość prekursorów). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Indeks ekspansji:',
      tip: 'Krotność ekspansji całej hodowli: obecne komórki na komórkę wyjściową. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Indeks replikacji:',
      tip: 'Krotność ekspansji tylko komórek odpowiadających: komórki podzielone na komórkę wyjściową, która się podzieliła. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Komórki prekursorowe:',
      tip: 'Szacowana liczba komórek wyjściowych: zdarzenia każdego pokolenia podzielone przez 2 do potęgi numeru pokolenia i zsumowane. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Stosunek szczytów:',
      tip: 'Dopasowana intensywność barwnika każdego pokolenia względem poprzedniego, ponad autofluorescencję. 0,5 oznacza, że barwnik zmniejsza się dokładnie o połowę przy każdym podziale.'
    }
  }
};
