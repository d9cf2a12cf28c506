// Texts of the proliferation dialog (Swedish).
export default {
  title: 'Proliferationsanalys',
  close: 'Stäng',
  open: 'Proliferation',
  openTip: 'Generationer vid färgutspädning och proliferationsindex',
  menu: 'Proliferationsanalys…',
  dyeParameter: 'Färgparameter',
  dyeHint: 'Välj kanal för CFSE, CellTrace eller liknande färg',
  gate: 'Gate (valfri)',
  allEvents: 'Alla händelser',
  maxGenerations: 'Max generationer',
  run: 'Kör analys',
  running: 'Analyserar…',
  gateNotFound: 'Den valda gaten hittades inte.',
  metricsTitle: 'Proliferationsmått',
  totalEvents: 'Händelser totalt:',
  unassigned: 'Inte i någon generation (svagare än gen {last}): {events} händelser ({percent})',
  raise: 'Höj Max generationer för att ta med dem.',
  empty: 'Välj en färgparameter och kör analysen',
  chartTitle: 'Fördelning över generationer',
  gen: 'Gen {n}',
  columns: {
    gen: 'Gen',
    events: 'Händelser',
    percent: '%',
    peak: 'Topp',
    mean: 'Medel-MFI',
    sd: 'SD',
    precursors: 'Prekursorer'
  },
  metrics: {
    division_index: {
      label: 'Divisionsindex:',
      tip: 'Genomsnittligt antal delningar för alla ursprungliga celler, odelade inräknade. Σ i·Pᵢ / Σ Pᵢ, där Pᵢ = Nᵢ / 2ⁱ är antalet ursprungliga celler bakom generation i:s Nᵢ händelser.'
    },
    proliferation_index: {
      label: 'Proliferationsindex:',
      tip: 'Genomsnittligt antal delningar för de ursprungliga celler som delat sig minst en gång. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% delade:',
      tip: 'Andel av de ursprungliga cellerna som delat sig minst en gång (prekursorfrekvens). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Expansionsindex:',
      tip: 'Expansionsfaktor för hela kulturen: celler nu per ursprunglig cell. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Replikationsindex:',
      tip: 'Expansionsfaktor för enbart de svarande cellerna: delade celler per ursprunglig cell som delat sig. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Prekursorceller:',
      tip: 'Uppskattat antal ursprungliga celler: varje generations händelser delade med 2 upphöjt till generationens nummer, summerat. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Toppkvot:',
      tip: 'Anpassad färgintensitet för varje generation i förhållande till den föregående, över autofluorescensen. 0,5 betyder att färgen halveras exakt vid varje delning.'
    }
  }
};
