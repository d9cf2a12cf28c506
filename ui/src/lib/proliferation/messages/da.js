// Texts of the proliferation dialog (Danish).
export default {
  title: 'Proliferationsanalyse',
  close: 'Luk',
  open: 'Proliferation',
  openTip: 'Generationer ved farvefortynding og proliferationsindekser',
  menu: 'Proliferationsanalyse…',
  dyeParameter: 'Farveparameter',
  dyeHint: 'Vælg kanal for CFSE, CellTrace eller lignende farve',
  gate: 'Gate (valgfri)',
  allEvents: 'Alle events',
  maxGenerations: 'Maks. generationer',
  run: 'Kør analyse',
  running: 'Analyserer…',
  gateNotFound: 'Den valgte gate blev ikke fundet.',
  metricsTitle: 'Proliferationsmål',
  totalEvents: 'Events i alt:',
  unassigned: 'Ikke i nogen generation (svagere end gen {last}): {events} events ({percent})',
  raise: 'Hæv Maks. generationer for at medtage dem.',
  empty: 'Vælg en farveparameter, og kør analysen',
  chartTitle: 'Fordeling på generationer',
  gen: 'Gen {n}',
  columns: {
    gen: 'Gen',
    events: 'Events',
    percent: '%',
    peak: 'Top',
    mean: 'Middel-MFI',
    sd: 'SD',
    precursors: 'Prækursorer'
  },
  metrics: {
    division_index: {
      label: 'Divisionsindeks:',
      tip: 'Gennemsnitligt antal delinger for alle oprindelige celler, udelte medregnet. Σ i·Pᵢ / Σ Pᵢ, hvor Pᵢ = Nᵢ / 2ⁱ er antallet af oprindelige celler bag de Nᵢ events i generation i.'
    },
    proliferation_index: {
      label: 'Proliferationsindeks:',
      tip: 'Gennemsnitligt antal delinger for de oprindelige celler, der har delt sig mindst én gang. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% delt:',
      tip: 'Andel af de oprindelige celler, der har delt sig mindst én gang (prækursorfrekvens). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Ekspansionsindeks:',
      tip: 'Ekspansionsfaktor for hele kulturen: celler nu pr. oprindelig celle. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Replikationsindeks:',
      tip: 'Ekspansionsfaktor kun for de responderende celler: delte celler pr. oprindelig celle, der delte sig. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Prækursorceller:',
      tip: 'Anslået antal oprindelige celler: hver generations events divideret med 2 opløftet i generationens nummer, summeret. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Topforhold:',
      tip: 'Tilpasset farveintensitet for hver generation i forhold til den foregående, over autofluorescensen. 0,5 betyder, at farven præcis halveres ved hver deling.'
    }
  }
};
