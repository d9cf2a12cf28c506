// Texte des Proliferationsdialogs (Deutsch).
export default {
  title: 'Proliferationsanalyse',
  close: 'Schließen',
  open: 'Proliferation',
  openTip: 'Generationen der Farbstoffverdünnung und Proliferationsindizes',
  menu: 'Proliferationsanalyse…',
  dyeParameter: 'Farbstoff-Parameter',
  dyeHint: 'CFSE-, CellTrace- oder einen ähnlichen Farbstoffkanal wählen',
  gate: 'Gate (optional)',
  allEvents: 'Alle Ereignisse',
  maxGenerations: 'Max. Generationen',
  run: 'Analyse starten',
  running: 'Analysiere…',
  gateNotFound: 'Das gewählte Gate wurde nicht gefunden.',
  metricsTitle: 'Proliferationskennzahlen',
  totalEvents: 'Ereignisse gesamt:',
  unassigned: 'In keiner Generation (dunkler als Gen {last}): {events} Ereignisse ({percent})',
  raise: 'Max. Generationen erhöhen, um sie einzubeziehen.',
  empty: 'Farbstoff-Parameter wählen und Analyse starten',
  chartTitle: 'Verteilung der Generationen',
  gen: 'Gen {n}',
  columns: {
    gen: 'Gen',
    events: 'Ereignisse',
    percent: '%',
    peak: 'Peak',
    mean: 'Mittlere MFI',
    sd: 'SD',
    precursors: 'Vorläufer'
  },
  metrics: {
    division_index: {
      label: 'Teilungsindex:',
      tip: 'Mittlere Zahl der Teilungen aller Ausgangszellen, ungeteilte eingeschlossen. Σ i·Pᵢ / Σ Pᵢ, wobei Pᵢ = Nᵢ / 2ⁱ die Zahl der Ausgangszellen hinter den Nᵢ Ereignissen der Generation i ist.'
    },
    proliferation_index: {
      label: 'Proliferationsindex:',
      tip: 'Mittlere Zahl der Teilungen der Ausgangszellen, die sich mindestens einmal geteilt haben. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% geteilt:',
      tip: 'Anteil der Ausgangszellen, die sich mindestens einmal geteilt haben (Vorläuferhäufigkeit). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Expansionsindex:',
      tip: 'Vermehrung der ganzen Kultur: heutige Zellen je Ausgangszelle. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Replikationsindex:',
      tip: 'Vermehrung nur der reagierenden Zellen: geteilte Zellen je Ausgangszelle, die sich geteilt hat. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Vorläuferzellen:',
      tip: 'Geschätzte Zahl der Ausgangszellen: die Ereignisse jeder Generation durch 2 hoch ihre Generationsnummer geteilt und summiert. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Peak-Verhältnis:',
      tip: 'Angepasste Farbstoffintensität jeder Generation relativ zur vorigen, über der Autofluoreszenz. 0,5 heißt: Der Farbstoff halbiert sich bei jeder Teilung genau.'
    }
  }
};
