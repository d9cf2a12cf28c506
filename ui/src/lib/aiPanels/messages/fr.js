// Textes des boîtes d’analyse par IA (français).
export default {
  shared: {
    close: 'Fermer',
    noFileOpenFirst: 'Aucun fichier chargé. Ouvrez d’abord un fichier FCS.',
    dataAnalysisSteps: { one: '{count} étape d’analyse des données', other: '{count} étapes d’analyse des données' },
    copy: 'Copier',
    copied: 'Copié !',
    events: { one: '{n} événement', other: '{n} événements' },
    parameters: { one: '{count} paramètre', other: '{count} paramètres' },
    params: { one: '{count} param.', other: '{count} param.' },
    gates: { one: '{count} gate', other: '{count} gates' },
    noFile: 'Aucun fichier chargé. Ouvrez d’abord un fichier FCS.',
    noProvider: 'Aucun fournisseur d’IA configuré.',
    configureFirst: 'Configurez d’abord un fournisseur d’IA dans les réglages.',
    gateTypes: {
      rectangle: 'Rectangle',
      polygon: 'Polygone',
      ellipse: 'Ellipse',
      quadrant: 'Quadrant',
      range: 'Intervalle',
      boolean: 'Booléen',
      label: 'Étiquette'
    }
  },
  gating: {
    title: 'Gating guidé par IA',
    orDescribe: 'Ou décrivez ce que vous voulez et laissez l’assistant piloter les outils :',
    instructionPlaceholder:
      "Décrivez les gates voulus (p. ex. « Gater la population lymphocytaire » ou « Proposer une stratégie de gating pour un panel T »)…",
    suggestGates: 'Proposer des gates',
    analyzingData: 'Analyse des données…',
    quickActions: 'Actions rapides :',
    presets: {
      tCellStrategy: 'Propose une stratégie de gating standard pour l’immunophénotypage des lymphocytes T',
      lymphocyteScatter: 'Crée un gate morphologique sur les lymphocytes',
      cd3cd4: 'Gate la population CD3+ CD4+',
      singlets: 'Mets en place des gates de discrimination des singulets',
      viability: 'Crée un gate de viabilité pour exclure les cellules mortes'
    },
    namePopulations: 'Nommer les populations par IA',
    analyzingPopulations: 'Analyse des populations…',
    namePopulationsHint: {
      one: 'L’IA proposera un nom biologiquement pertinent pour {count} gate',
      other: 'L’IA proposera des noms biologiquement pertinents pour vos {count} gates'
    },
    analyzingDistributions: 'L’IA analyse les distributions de vos données…',
    gatesSuggested: { one: '{count} gate proposé', other: '{count} gates proposés' },
    applyAll: 'Tout appliquer',
    apply: 'Appliquer',
    applied: 'Appliqué',
    applyParentFirst: 'Appliquez d’abord son gate parent « {parent} ».',
    noStructuredSuggestions: 'Aucune proposition de gate structurée n’a été renvoyée. L’IA a donné des indications ci-dessus.',
    withheld: {
      one: '{count} gate proposé a été écarté, car il a échoué aux contrôles de l’application :',
      other: '{count} gates proposés ont été écartés, car ils ont échoué aux contrôles de l’application :'
    },
    withheldItem: '{name} — {reason}',
    withheldReasons: {
      parent: 'son gate parent a été écarté ou est introuvable',
      marker: 'son nom revendique un marqueur que ne portent ni ses canaux ni ses gates parents',
      singlet: 'il ne se trouve pas sur la diagonale des singulets de ce fichier',
      geometry: 'sa forme ou ses coordonnées ne peuvent contenir aucun événement dans ce fichier',
      unverifiable: 'le fichier n’a pas pu être lu pour le vérifier'
    },
    newQuery: 'Nouvelle requête',
    populationNames: 'Noms des populations',
    applying: 'Application de « {name} »…',
    evaluating: 'Évaluation des gates…',
    unsupportedGateType: 'Type de gate non pris en charge : {type}',
    createGateFailed: 'Impossible de créer le gate : {error}',
    notConfigured: 'Fournisseur d’IA non configuré.',
    providerNotReady: 'Le fournisseur actif n’est pas correctement configuré',
    notConfiguredHint: 'Configurez un fournisseur dans les réglages IA pour utiliser le gating guidé par IA.'
  },
  report: {
    title: 'Générateur de rapports IA',
    palette: 'Générer un rapport IA',
    noFileTitle: 'Aucun fichier chargé',
    noFileText: 'Ouvrez un fichier FCS pour générer un rapport.',
    noProvider: 'Aucun fournisseur d’IA configuré. Configurez-en un dans les réglages IA.',
    reportType: 'Type de rapport',
    types: {
      full: { label: 'Analyse complète', description: 'Rapport détaillé avec toutes les sections' },
      statistics: { label: 'Statistiques des populations', description: 'Statistiques détaillées de toutes les populations gatées' },
      qc: { label: 'Synthèse CQ', description: 'Évaluation et remarques de contrôle qualité' },
      summary: { label: 'Résumé rapide', description: 'Bref aperçu des principaux résultats' },
      references: { label: 'Bibliographie et références', description: 'Articles, panels OMIP et protocoles pertinents' }
    },
    focus: 'Axe supplémentaire (facultatif)',
    focusPlaceholder: 'p. ex. Se concentrer sur les sous-populations T, comparer aux plages attendues…',
    file: 'Fichier : {name}',
    generate: 'Générer le rapport',
    configure: 'Configurez un fournisseur d’IA dans les réglages pour générer des rapports.',
    busy: 'Génération du rapport – analyse de vos données…',
    download: 'Télécharger le .md',
    newReport: 'Nouveau rapport',
    steps: { one: '{count} étape d’analyse des données', other: '{count} étapes d’analyse des données' },
    exportWhat: 'Export du rapport',
    markdown: 'Markdown'
  },
  dataCheck: {
    title: 'Contrôle de la qualité des données',
    palette: 'Contrôler la qualité des données',
    fullCheck: 'Contrôle IA complet',
    noFile: 'Aucun fichier chargé. Ouvrez un fichier FCS pour contrôler la qualité des données.',
    heading: 'Contrôle qualité par IA',
    intro: 'Recherche débris, doublets, cellules mortes, saturation, populations inhabituelles et artefacts de l’instrument dans {file}.',
    run: 'Contrôler mes données',
    busy: 'Examen de vos données à la recherche de problèmes de qualité…',
    runAgain: 'Relancer',
    steps: { one: '{count} contrôle des données effectué', other: '{count} contrôles des données effectués' }
  },
  batch: {
    title: 'Analyse de lot',
    palette: 'Analyse de lot',
    tooFew: 'Chargez au moins 2 fichiers FCS pour utiliser l’analyse de lot.',
    loaded: { one: '{count} fichier chargé actuellement.', other: '{count} fichiers chargés actuellement.' },
    heading: 'Choisir les fichiers à comparer',
    selectAll: 'Tout sélectionner',
    clear: 'Effacer',
    selected: { one: '{count} fichier sélectionné', other: '{count} fichiers sélectionnés' },
    selectTwo: '– sélectionnez-en au moins 2',
    run: 'Analyser le lot',
    busy: { one: 'Comparaison de {count} fichier…', other: 'Comparaison de {count} fichiers…' },
    newAnalysis: 'Nouvelle analyse',
    steps: { one: '{count} étape d’analyse', other: '{count} étapes d’analyse' }
  },
  gateReview: {
    title: 'Revue du gate',
    button: 'Revue du gate par IA',
    notFound: 'Gate introuvable.',
    noFile: 'Aucun fichier chargé. Ouvrez un fichier FCS pour revoir ce gate.',
    heading: 'Revue du gate par IA',
    intro: 'Examine {name} ({type}) : précision du placement, séparation des populations, nombre d’événements et problèmes de gating courants.',
    ofTotal: '{pct} % du total',
    ofParent: '{pct} % du parent',
    run: 'Revoir le gate',
    busy: 'Examen du placement et des statistiques du gate…',
    runAgain: 'Relancer',
    steps: { one: '{count} étape d’analyse effectuée', other: '{count} étapes d’analyse effectuées' }
  }
};
