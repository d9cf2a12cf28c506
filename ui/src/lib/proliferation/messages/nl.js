// Teksten van het proliferatievenster (Nederlands).
export default {
  title: 'Proliferatieanalyse',
  close: 'Sluiten',
  open: 'Proliferatie',
  openTip: 'Generaties door kleurstofverdunning en proliferatie-indices',
  menu: 'Proliferatieanalyse…',
  dyeParameter: 'Kleurstofparameter',
  dyeHint: 'Kies het kanaal van CFSE, CellTrace of een vergelijkbare kleurstof',
  gate: 'Gate (optioneel)',
  allEvents: 'Alle events',
  maxGenerations: 'Max. generaties',
  run: 'Analyse uitvoeren',
  running: 'Analyseren…',
  gateNotFound: 'Geselecteerde gate niet gevonden.',
  metricsTitle: 'Proliferatiematen',
  totalEvents: 'Totaal events:',
  unassigned: 'In geen enkele generatie (zwakker dan Gen {last}): {events} events ({percent})',
  raise: 'Verhoog Max. generaties om ze mee te nemen.',
  empty: 'Kies een kleurstofparameter en voer de analyse uit',
  chartTitle: 'Verdeling over generaties',
  gen: 'Gen {n}',
  columns: {
    gen: 'Gen',
    events: 'Events',
    percent: '%',
    peak: 'Piek',
    mean: 'Gem. MFI',
    sd: 'SD',
    precursors: 'Voorlopers'
  },
  metrics: {
    division_index: {
      label: 'Delingsindex:',
      tip: 'Gemiddeld aantal delingen van alle oorspronkelijke cellen, ongedeelde meegerekend. Σ i·Pᵢ / Σ Pᵢ, waarbij Pᵢ = Nᵢ / 2ⁱ het aantal oorspronkelijke cellen achter de Nᵢ events van generatie i is.'
    },
    proliferation_index: {
      label: 'Proliferatie-index:',
      tip: 'Gemiddeld aantal delingen van de oorspronkelijke cellen die minstens één keer deelden. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% Gedeeld:',
      tip: 'Percentage van de oorspronkelijke cellen dat minstens één keer deelde (voorloperfrequentie). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Expansie-index:',
      tip: 'Expansiefactor van de hele kweek: huidige cellen per oorspronkelijke cel. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Replicatie-index:',
      tip: 'Expansiefactor van alleen de reagerende cellen: gedeelde cellen per oorspronkelijke cel die deelde. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Voorlopercellen:',
      tip: 'Geschat aantal oorspronkelijke cellen: de events van elke generatie gedeeld door 2 tot de macht van het generatienummer, opgeteld. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Piekverhouding:',
      tip: 'Gefitte kleurstofintensiteit van elke generatie ten opzichte van de vorige, boven de autofluorescentie. 0,5 betekent dat de kleurstof bij elke deling precies halveert.'
    }
  }
};
