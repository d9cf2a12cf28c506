// Texts of the proliferation dialog (English, the base).
export default {
  title: 'Proliferation Analysis',
  close: 'Close',
  open: 'Proliferation',
  openTip: 'Dye-dilution generations and proliferation indices',
  menu: 'Proliferation Analysis…',
  dyeParameter: 'Dye Parameter',
  dyeHint: 'Select CFSE, CellTrace, or similar dye channel',
  gate: 'Gate (optional)',
  allEvents: 'All events',
  maxGenerations: 'Max Generations',
  run: 'Run Analysis',
  running: 'Analyzing…',
  gateNotFound: 'Selected gate not found.',
  metricsTitle: 'Proliferation Metrics',
  totalEvents: 'Total Events:',
  unassigned: 'Not in any generation (dimmer than Gen {last}): {events} events ({percent})',
  raise: 'Raise Max Generations to include them.',
  empty: 'Select a dye parameter and run analysis',
  chartTitle: 'Generation Distribution',
  gen: 'Gen {n}',
  columns: {
    gen: 'Gen',
    events: 'Events',
    percent: '%',
    peak: 'Peak',
    mean: 'Mean MFI',
    sd: 'SD',
    precursors: 'Precursors'
  },
  metrics: {
    division_index: {
      label: 'Division Index:',
      tip: 'Average number of divisions of all original cells, undivided ones included. Σ i·Pᵢ / Σ Pᵢ, where Pᵢ = Nᵢ / 2ⁱ is the number of original cells behind the Nᵢ events of generation i.'
    },
    proliferation_index: {
      label: 'Proliferation Index:',
      tip: 'Average number of divisions of the original cells that divided at least once. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% Divided:',
      tip: 'Percentage of the original cells that divided at least once (precursor frequency). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Expansion Index:',
      tip: 'Fold expansion of the whole culture: cells now per original cell. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Replication Index:',
      tip: 'Fold expansion of the responding cells only: divided cells per original cell that divided. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Precursor Cells:',
      tip: 'Estimated number of original cells: the events of each generation divided by 2 to the power of its generation number, summed. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Peak Ratio:',
      tip: 'Fitted dye intensity of each generation relative to the one before, above autofluorescence. 0.5 means the dye exactly halves at every division.'
    }
  }
};
