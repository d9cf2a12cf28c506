// Textes de la boîte de prolifération (français).
export default {
  title: 'Analyse de prolifération',
  close: 'Fermer',
  open: 'Prolifération',
  openTip: 'Générations par dilution du colorant et indices de prolifération',
  menu: 'Analyse de prolifération…',
  dyeParameter: 'Paramètre du colorant',
  dyeHint: 'Choisissez le canal du CFSE, du CellTrace ou d’un colorant similaire',
  gate: 'Gate (facultatif)',
  allEvents: 'Tous les événements',
  maxGenerations: 'Générations max.',
  run: 'Lancer l’analyse',
  running: 'Analyse…',
  gateNotFound: 'Gate sélectionné introuvable.',
  metricsTitle: 'Indicateurs de prolifération',
  totalEvents: 'Événements au total :',
  unassigned: 'Dans aucune génération (plus faibles que la Gén {last}) : {events} événements ({percent})',
  raise: 'Augmentez le nombre maximal de générations pour les inclure.',
  empty: 'Choisissez un paramètre de colorant et lancez l’analyse',
  chartTitle: 'Répartition par génération',
  gen: 'Gén {n}',
  columns: {
    gen: 'Gén',
    events: 'Événements',
    percent: '%',
    peak: 'Pic',
    mean: 'MFI moyenne',
    sd: 'ÉT',
    precursors: 'Précurseurs'
  },
  metrics: {
    division_index: {
      label: 'Indice de division :',
      tip: 'Nombre moyen de divisions de toutes les cellules d’origine, y compris celles qui ne se sont pas divisées. Σ i·Pᵢ / Σ Pᵢ, où Pᵢ = Nᵢ / 2ⁱ est le nombre de cellules d’origine derrière les Nᵢ événements de la génération i.'
    },
    proliferation_index: {
      label: 'Indice de prolifération :',
      tip: 'Nombre moyen de divisions des cellules d’origine qui se sont divisées au moins une fois. Σ i·Pᵢ / (Σ Pᵢ − P₀).'
    },
    percent_divided: {
      label: '% divisées :',
      tip: 'Pourcentage des cellules d’origine qui se sont divisées au moins une fois (fréquence des précurseurs). (Σ Pᵢ − P₀) / Σ Pᵢ.'
    },
    expansion_index: {
      label: 'Indice d’expansion :',
      tip: 'Facteur d’expansion de toute la culture : cellules actuelles par cellule d’origine. Σ Nᵢ / Σ Pᵢ.'
    },
    replication_index: {
      label: 'Indice de réplication :',
      tip: 'Facteur d’expansion des seules cellules répondantes : cellules divisées par cellule d’origine qui s’est divisée. (Σ Nᵢ − N₀) / (Σ Pᵢ − P₀).'
    },
    precursor_count: {
      label: 'Cellules précurseurs :',
      tip: 'Nombre estimé de cellules d’origine : les événements de chaque génération divisés par 2 à la puissance de son numéro de génération, puis additionnés. Σ Pᵢ.'
    },
    peak_ratio: {
      label: 'Rapport des pics :',
      tip: 'Intensité ajustée du colorant de chaque génération par rapport à la précédente, au-dessus de l’autofluorescence. 0,5 signifie que le colorant est exactement divisé par deux à chaque division.'
    }
  }
};
