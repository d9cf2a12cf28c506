// Textes du panneau des statistiques, de l’analyse par lot et de l’export d’événements (français).
export default {
  stats: {
    rows: { one: '{count} ligne', other: '{count} lignes' },
    updating: 'Mise à jour…',
    scope: {
      thisFile: 'Ce fichier',
      thisFileTip: 'Statistiques du fichier actif uniquement',
      allFiles: 'Les {count} fichiers',
      allFilesTip: 'Tous les fichiers ouverts, pour comparer les populations entre échantillons'
    },
    populationStat: { count: 'Nombre', percent_of_total: '% total', percent_of_parent: '% parent' },
    parameterStat: {
      mean: 'Moyenne',
      median: 'Médiane',
      geometric_mean: 'Moy. géo.',
      std_dev: 'ÉT',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Max'
    },
    table: {
      file: 'Fichier',
      sortFilesTip: 'Trier les échantillons par nom',
      population: 'Population',
      sortPopulationsTip: 'Trier les populations par nom au sein de chaque parent',
      sortStatTip: 'Trier par cette statistique au sein de chaque parent',
      removeColumnTip: 'Supprimer cette colonne',
      removeColumnAria: 'Supprimer la colonne {column}',
      noGates: 'Aucun gate défini. Tracez un gate pour voir les statistiques.',
      notCounted: 'non compté',
      addStatsHint: 'Ajoutez des statistiques de MFI et de dispersion avec {button} – plusieurs paramètres peuvent être affichés côte à côte.',
      regionLabel: 'Statistiques des populations',
      geoMeanCoverageLow:
        'Calculée sur seulement {used} valeurs sur {total} : {excluded} % sont nulles ou négatives et exclues ; elle décrit donc la partie positive de la population, pas la population entière.',
      geoMeanCoverage: 'Moyenne géométrique de {used} valeurs sur {total} : seules les valeurs positives ont un logarithme.'
    },
    copy: {
      tip: 'Copier en TSV – les lignes sélectionnées, ou tout le tableau si rien n’est sélectionné',
      copyRows: 'Copier {count}'
    },
    addStat: {
      button: '+ Statistique',
      tip: 'Ajouter des colonnes de statistiques',
      population: 'Population',
      statistic: 'Statistique',
      parameters: 'Paramètres',
      filterParameters: 'Filtrer les paramètres…',
      noMatchingParameter: 'Aucun paramètre correspondant.',
      addColumns: { zero: 'Ajouter des colonnes', one: 'Ajouter {count} colonne', other: 'Ajouter {count} colonnes' },
      clearParameterColumns: 'Effacer les colonnes de paramètres'
    },
    exportMenu: {
      heading: 'Exporter {scope}',
      currentFile: 'le fichier actuel',
      filesScope: { one: '{count} fichier', other: '{count} fichiers' },
      table: 'Ce tableau',
      tableHint: 'Une ligne par population, colonnes telles qu’affichées',
      allParameters: 'Tous les paramètres',
      allParametersHint: 'Chaque paramètre sur sa propre ligne – pour les balayages de marqueurs'
    },
    errors: {
      ancestorNotCounted: '« {parent} » ne peut pas être compté, ni donc les populations qu’il contient.',
      noStatistics: 'Aucune statistique n’a pu être calculée pour les fichiers ouverts.',
      clipboard: 'Impossible d’écrire dans le presse-papiers.',
      nothingToExport: 'Aucun fichier ouvert ou aucun gate défini',
      partialExport: '{exported} fichiers exportés sur {total}. Pas de statistiques pour : {skipped}.'
    }
  },
  analysis: {
    close: 'Fermer',
    cancel: 'Annuler',
    stat: {
      count: 'Nombre',
      percentOfTotal: '% du total',
      percentOfParent: '% du parent',
      mean: 'Moyenne',
      median: 'Médiane',
      geoMean: 'Moy. géo.',
      stdDev: 'Écart-type',
      cvPercent: 'CV %'
    },
    batch: {
      title: 'Analyse par lot',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} fichier', other: '{count} fichiers' },
      gates: { one: '{count} gate', other: '{count} gates' },
      metric: 'Mesure :',
      parameter: 'Paramètre :',
      refresh: 'Actualiser',
      loading: 'Chargement…',
      exportMatrix: 'Exporter la matrice',
      exportMatrixTip: 'Enregistrer le tableau ci-dessus (la statistique sélectionnée) en CSV',
      exportFull: 'Tout exporter',
      exportFullTip: 'Enregistrer toutes les statistiques de chaque fichier, gate et paramètre en CSV',
      exporting: 'Export du fichier {current} sur {total}…',
      cancelExport: 'Annuler l’export',
      computing: 'Calcul des statistiques par lot…',
      cancelling: 'Annulation…',
      fileProgress: 'Fichier {current} sur {total}',
      empty: 'Ouvrez des fichiers et définissez des gates pour lancer l’analyse par lot.',
      colFile: 'Fichier',
      footerMean: 'Moyenne',
      footerSd: 'ÉT',
      noParameter: 'Ce fichier n’a pas de canal {param}.'
    },
    exportFailed: { csv: 'Export CSV' },
    graph: { errors: { gateNotFound: 'Gate sélectionné introuvable.' } }
  },
  toolbar: {
    undoTip: 'Annuler (Ctrl+Z)',
    redoTip: 'Rétablir (Ctrl+Y)',
    comp: 'Comp',
    allEvents: 'Tous les événements (CSV)',
    batchExportAll: 'Exporter tous les fichiers',
    exporting: 'Export…',
    exported: { one: '{n} événement exporté', other: '{n} événements exportés' },
    exportFailed: 'Échec de l’export : {error}',
    selectOutputFolder: 'Choisir le dossier de sortie',
    batchExporting: 'Export par lot…',
    batchExported: { one: '{n} événements exportés depuis {count} fichier', other: '{n} événements exportés depuis {count} fichiers' },
    batchExportFailed: 'Échec de l’export par lot : {error}',
    stats: 'Stats',
    batch: 'Lot',
    correlation: 'Corr',
    graph: 'Graphe',
    proliferation: 'Prolif',
    doseResponse: 'Dose-rép',
    ai: 'IA',
    batchAnalysis: 'Analyse par lot…',
    exportLabel: 'Export d’événements'
  },
  appExport: {
    failed: '{what} a échoué.\n\n{detail}',
    unknownError: 'Erreur inconnue.'
  }
};
