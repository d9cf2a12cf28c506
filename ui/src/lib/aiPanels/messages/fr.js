// Textes des boîtes d’analyse par IA (français).
export default {
  shared: {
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
