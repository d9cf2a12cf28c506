// Texts of the proliferation dialog (Serbian, Latin script).
export default {
  title: 'Analiza proliferacije',
  close: 'Zatvori',
  open: 'Proliferacija',
  openTip: 'Generacije razblaživanja boje i indeksi proliferacije',
  menu: 'Analiza proliferacije…',
  dyeParameter: 'Parametar boje',
  dyeHint: 'Izaberite kanal CFSE, CellTrace ili slične boje',
  gate: 'Gejt (opciono)',
  allEvents: 'Svi događaji',
  maxGenerations: 'Maks. generacija',
  run: 'Pokreni analizu',
  running: 'Analizira se…',
  gateNotFound: 'Izabrani gejt nije pronađen.',
  metricsTitle: 'Pokazatelji proliferacije',
  totalEvents: 'Ukupno događaja:',
  unassigned: 'Ni u jednoj generaciji (slabije od gen. {last}): {events} događaja ({percent})',
  raise: 'Povećajte Maks. generacija da biste ih uključili.',
  empty: 'Izaberite parametar boje i pokrenite analizu',
  chartTitle: 'Raspodela po generacijama',
  gen: 'Gen. {n}',
  columns: {
    gen: 'Gen.',
    events: 'Događaji',
    percent: '%',
    peak: 'Vrh',
    mean: 'Sr. MFI',
    sd: 'SD',
    precursors: 'Prekursori'
  },
  metrics: {
    division_index: {
      label: 'Indeks deobe:',
      tip: 'Prosečan broj deoba svih prvobitnih ćelija, uključujući nepodeljene. Σ i·Pᵢ / Σ Pᵢ, gde je Pᵢ = Nᵢ / 2ⁱ broj prvobitnih ćelija iza Nᵢ događaja generacije i.'
    },
    proliferation_index: {
      label: 'Indeks proliferacije:',
      tip: 'Prosečan broj deoba prvobitnih ćelija koje su se podelile bar jednom. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% podeljenih:',
      tip: 'Procenat prvobitnih ćelija koje su se podelile bar jednom (učestalost prekursora). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Indeks ekspanzije:',
      tip: 'Faktor ekspanzije cele kulture: sadašnje ćelije po prvobitnoj ćeliji. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Indeks replikacije:',
      tip: 'Faktor ekspanzije samo ćelija koje su odgovorile: podeljene ćelije po prvobitnoj ćeliji koja se podelila. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Ćelije prekursori:',
      tip: 'Procenjeni broj prvobitnih ćelija: događaji svake generacije podeljeni sa 2 na stepen broja generacije, sabrani. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Odnos vrhova:',
      tip: 'Uklopljeni intenzitet boje svake generacije u odnosu na prethodnu, iznad autofluorescencije. 0,5 znači da se boja pri svakoj deobi tačno prepolovi.'
    }
  }
};
