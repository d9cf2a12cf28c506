// Testi della finestra di proliferazione (italiano).
export default {
  title: 'Analisi della proliferazione',
  close: 'Chiudi',
  open: 'Proliferazione',
  openTip: 'Generazioni per diluizione del colorante e indici di proliferazione',
  menu: 'Analisi della proliferazione…',
  dyeParameter: 'Parametro del colorante',
  dyeHint: 'Seleziona il canale di CFSE, CellTrace o di un colorante simile',
  gate: 'Gate (facoltativo)',
  allEvents: 'Tutti gli eventi',
  maxGenerations: 'Generazioni max',
  run: 'Esegui analisi',
  running: 'Analisi…',
  gateNotFound: 'Gate selezionato non trovato.',
  metricsTitle: 'Metriche di proliferazione',
  totalEvents: 'Eventi totali:',
  unassigned: 'In nessuna generazione (più deboli della Gen {last}): {events} eventi ({percent})',
  raise: 'Aumenta le generazioni massime per includerli.',
  empty: 'Seleziona un parametro del colorante ed esegui l’analisi',
  chartTitle: 'Distribuzione per generazione',
  gen: 'Gen {n}',
  columns: {
    gen: 'Gen',
    events: 'Eventi',
    percent: '%',
    peak: 'Picco',
    mean: 'MFI media',
    sd: 'DS',
    precursors: 'Precursori'
  },
  metrics: {
    division_index: {
      label: 'Indice di divisione:',
      tip: 'Numero medio di divisioni di tutte le cellule originarie, comprese quelle non divise. Σ i·Pᵢ / Σ Pᵢ, dove Pᵢ = Nᵢ / 2ⁱ è il numero di cellule originarie dietro gli Nᵢ eventi della generazione i.'
    },
    proliferation_index: {
      label: 'Indice di proliferazione:',
      tip: 'Numero medio di divisioni delle cellule originarie che si sono divise almeno una volta. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% divise:',
      tip: 'Percentuale delle cellule originarie che si sono divise almeno una volta (frequenza dei precursori). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Indice di espansione:',
      tip: 'Espansione dell’intera coltura: cellule attuali per cellula originaria. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Indice di replicazione:',
      tip: 'Espansione delle sole cellule che hanno risposto: cellule divise per cellula originaria che si è divisa. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Cellule precursori:',
      tip: 'Numero stimato di cellule originarie: gli eventi di ogni generazione divisi per 2 elevato al numero della generazione, sommati. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Rapporto tra picchi:',
      tip: 'Intensità adattata del colorante di ogni generazione rispetto alla precedente, al di sopra dell’autofluorescenza. 0,5 significa che il colorante si dimezza esattamente a ogni divisione.'
    }
  }
};
