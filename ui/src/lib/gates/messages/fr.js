// Textes de l’arbre des gates, de la liste des gates et des fichiers de gates (français).
export default {
  binding: {
    absent: 'absent',
    inferredMismatch:
      'Non compté sur ce fichier : le gate a été enregistré avant que les noms de canaux ne soient mémorisés et il est supposé porter sur {channel}, mais la colonne {n} de ce fichier est {actual}. Déplacez ou retracez le gate sur ce fichier pour confirmer ses canaux.',
    markerElsewhere:
      'Non compté sur ce fichier : le gate a été tracé sur {channel}. Ici, {named} porte un autre marqueur et {marker} est sur {elsewhere} ; le canal visé par le gate est donc ambigu.',
    nameTwice: 'Non compté sur ce fichier : le gate a été tracé sur {channel}, et ce fichier a plus d’un canal nommé {name}.',
    markerAmbiguous:
      'Non compté sur ce fichier : le gate a été tracé sur {channel}. Ce fichier n’a pas de canal {name}, et {marker} est sur plusieurs canaux ({channels}) ; celui que vise le gate est donc ambigu.',
    noChannel: 'Non compté sur ce fichier : le gate a été tracé sur {channel}, et ce fichier n’a aucun canal portant ce nom ou ce marqueur.'
  },
  check: {
    notObject: 'le gate n’est pas un objet',
    unknownType: 'type de gate inconnu {type}',
    missingField: 'champ {field} manquant',
    badIndex: '{field} n’est pas un entier dans la plage',
    badNumber: '{field} n’est pas un nombre',
    badVertices: 'ses sommets ne sont pas des paires de nombres',
    badOperation: 'opération inconnue {operation}',
    badGateIds: 'ses gate_ids ne sont pas une liste d’identifiants de gates',
    badBinding: 'son {field} n’est pas un enregistrement de canal',
    item: '« {name} » ({problem})',
    refused: 'Rien n’a été importé : ces gates ont une forme non valide : {gates}.'
  },
  errors: {
    templateNotJson: 'Le fichier n’est pas un modèle de gates (ce n’est pas du JSON valide).',
    templateNotList: 'Le fichier n’est pas un modèle de gates (une liste de gates était attendue).',
    templateGateMalformed: 'Le gate {n} du modèle est incomplet ou mal formé.',
    booleanMissing:
      'Un gate booléen fait référence à un gate qui n’existe plus ({id}) ; il ne peut donc pas être évalué. Recréez le gate booléen à partir de gates existants.',
    booleanLoop: 'Un gate booléen est construit sur lui-même ; il ne peut donc pas être évalué. Recréez-le à partir d’autres gates.',
    ancestorNotCounted: '« {parent} » ne peut pas être compté, ni donc les populations qu’il contient.'
  },
  origin: {
    drawn: 'Tracé à la main',
    drawnQuadrant: 'Tracé à la main (outil quadrants)',
    model: 'Créé par PX-9',
    copilotModel: 'Créé par le Copilot ({model})',
    copilot: 'Créé par le Copilot',
    importedFormat: 'Importé ({format})',
    imported: 'Importé',
    clusteringMethod: 'Créé par clustering ({method})',
    clustering: 'Créé par clustering',
    copy: 'Copie de {name}',
    unknown: 'Origine non enregistrée (enregistré par une version antérieure)'
  },
  list: {
    collapse: 'Replier',
    expand: 'Déplier',
    changeColor: 'Cliquez pour changer la couleur',
    renameTitle: '{name} – double-cliquez pour renommer',
    ofParent: '{percent} du parent',
    notCounted: 'non compté',
    fileShareParent: '{file} : {percent}p',
    fileShare: '{file} : {percent}',
    fileNotCounted: '{file} : non compté',
    booleanType: 'booléen : {operation}',
    types: { rectangle: 'rectangle', polygon: 'polygone', ellipse: 'ellipse', range: 'intervalle', quadrant: 'quadrant', label: 'étiquette' },
    showStats: 'Afficher les stats par fichier',
    hideStats: 'Masquer les stats par fichier',
    percentOfParent: 'Pourcentage de la population parente',
    percentOfAll: 'Pourcentage de tous les événements du fichier',
    noResult: '--',
    hide: 'Masquer le gate sur les graphiques',
    show: 'Afficher le gate sur les graphiques',
    rename: 'Renommer le gate',
    drillDown: 'Descendre dans le gate',
    duplicate: 'Dupliquer le gate',
    remove: 'Supprimer le gate',
    dropRoot: 'Déposez ici pour placer au niveau racine',
    empty: 'Aucun gate défini. Utilisez les outils de gate pour tracer des gates sur le graphique.',
    emptyProposals: 'Pas encore de gates — les étapes ci-dessus sont des propositions tant que vous ne les acceptez pas.',
    createBoolean: 'Créer un gate booléen',
    cancel: 'Annuler',
    operation: 'Opération :',
    selectMany: 'Sélectionnez au moins 2 gates à combiner :',
    selectOne: 'Sélectionnez 1 gate à inverser :',
    createOperation: 'Créer un gate {operation}',
    exportGates: 'Exporter les gates',
    importGates: 'Importer des gates',
    importGatesTitle: 'Lire un modèle de gates Quarivent (.qvr)',
    exportGatingMl: 'Exporter en Gating-ML',
    exportGatingMlTitle: 'Écrire l’arbre des gates en ISAC Gating-ML 2.0, lisible par FlowKit, Cytobank et FCS Express',
    importGatingMl: 'Importer du Gating-ML',
    importGatingMlTitle: 'Lire des gates depuis un fichier ISAC Gating-ML 2.0, en appariant les canaux par nom',
    clearAll: 'Effacer tous les gates',
    dismiss: 'ignorer',
    templateFilter: 'Modèle de gates',
    templateExport: 'Export du modèle de gates',
    templateImport: 'Import du modèle de gates',
    badgeData: 'issu des données',
    badgeEdited: 'modifié par vous',
    badgeModel: 'PX-9',
    wholeFile: 'le fichier entier',
    tipData:
      'Tracé par Quarivent à partir des données de ce fichier ({method}, confiance {confidence}), mesuré dans {parent}. Provisoire – vérifiez-le sur le graphique ou par rapport à un contrôle.',
    tipDataEdited:
      'Modifié par vous. À l’origine issu des données : tracé par Quarivent ({method}, confiance {confidence}) dans {parent} ; ce seuil ne décrit plus ce gate.',
    tipModel: 'Proposé par PX-9 pour {population}, non modifié depuis.',
    tipModelEdited: 'Modifié par vous. Proposé à l’origine par PX-9 pour {population}.',
    undo: 'Annuler la modification du gate',
    redo: 'Rétablir la modification du gate'
  },
  gml: {
    filter: 'Gating-ML 2.0',
    mismatch:
      'Non exporté : la matrice de compensation de ce fichier nomme des canaux que le fichier n’a pas ; ses valeurs compensées, et l’espace où se trouvent ses gates, sont donc indéfinis. Corrigez la matrice ou désactivez la compensation, puis exportez à nouveau.',
    wrote: { one: '{count} gate écrit.', other: '{count} gates écrits.' },
    wroteOmitted: {
      one: '{count} gate écrit. Non représentable en Gating-ML : {omitted}',
      other: '{count} gates écrits. Non représentables en Gating-ML : {omitted}'
    },
    imported: { one: '{count} gate importé.', other: '{count} gates importés.' },
    importedSome: {
      one: '{imported} gate importé sur {count}. Ignorés :\n{skipped}',
      other: '{imported} gates importés sur {count}. Ignorés :\n{skipped}'
    },
    importTitle: 'Import Gating-ML',
    switched: 'Ce fichier est désormais compté en {space}, la compensation dans laquelle les gates ont été tracés.',
    markerBindings: 'Appariés par marqueur ($PnS), car aucun nom de canal ($PnN) ne correspondait : {bindings}',
    binding: '{marker} → {channel} ({gate})',
    skippedItem: '{name} : {reason}',
    switchTitle: 'Compensation Gating-ML',
    switchQuestion:
      'Ces gates ont été tracés en {target}. Ce fichier est actuellement compté en {current}. Un gate compté dans une autre compensation que celle où il a été tracé compte une autre population. Passer ce fichier en {target} et importer les gates ?',
    switchAndImport: 'Changer et importer',
    cancelled: 'Rien n’a été importé. Les gates ont été tracés en {space}, et ce fichier garde sa compensation actuelle.',
    switchFailed: 'Rien n’a été importé : {space} n’a pas pu être appliqué à ce fichier.',
    space: {
      uncompensated: 'valeurs non compensées',
      acquisition: 'la compensation d’acquisition propre au fichier',
      matrix: 'la matrice de spillover {id} du fichier Gating-ML',
      other: 'une matrice de compensation autre que la sienne'
    },
    reason: {
      unknownChannel: 'ce fichier n’a aucun canal nommé {channel}',
      ambiguousMarker: 'aucun canal ne s’appelle {channel}, et plusieurs canaux l’ont comme marqueur ($PnS) : {channels}',
      ambiguousChannel: 'ce fichier a plus d’un canal nommé {channel}, on ne peut donc pas savoir sur lequel le gate a été tracé',
      transformed:
        'ses coordonnées sont sur une échelle transformée qui ne peut pas encore être convertie en valeurs de canal ; importé tel quel, le gate serait mal placé',
      notAChannel: 'une dimension ne nomme pas un canal FCS (les dimensions dérivées comme les rapports ne sont pas prises en charge)',
      dimensionCount: 'il a un nombre de dimensions que ce type de gate ne prend pas en charge ici ({dimensions})',
      malformedGeometry: 'sa forme est incomplète ou non valide',
      boolean: 'les gates booléens font référence à d’autres gates par identifiant, ce que cet import ne résout pas encore',
      quadrant: 'un gate quadrant Gating-ML (quatre quadrants autour d’un séparateur) ne correspond pas ici à un seul gate',
      unknownMatrix: 'sa compensation fait référence à une matrice de spillover, {matrix}, que le fichier Gating-ML ne définit pas',
      matrixNotApplicable:
        'il a été tracé avec la matrice de spillover {matrix}, qui ne peut pas être appliquée ici : elle n’est pas carrée (comme en unmixing spectral), ou elle est incomplète ou non inversible',
      matrixChannelMissing: 'il a été tracé avec la matrice de spillover {matrix}, qui utilise le canal {channel}, et ce fichier n’a pas ce canal',
      acquisitionUnusable: 'il a été tracé sur des valeurs compensées avec la matrice d’acquisition propre à ce fichier, qui n’est pas inversible',
      mixedCompensation: 'ses dimensions déclarent des compensations différentes ; aucune compensation unique ne peut donc le compter tel qu’il a été tracé',
      otherSpace: 'il a été tracé en {declared}, mais ces gates sont comptés en {chosen} ; un fichier est compté dans une seule compensation à la fois',
      parentSkipped: 'son gate parent, {parent}, n’a pas été importé',
      parentSkippedBecause: 'son gate parent, {parent}, n’a pas été importé : {because}',
      nested: 'il se trouve dans <{within}> au lieu du niveau supérieur du document, où les gates Gating-ML sont lus',
      parentMissing: 'son gate parent, {parent}, n’est pas dans le fichier Gating-ML',
      parentCycle: 'ses gates parents forment une boucle'
    }
  },
  labels: {
    button: 'Importer des étiquettes',
    buttonTitle: 'Transformer en populations les étiquettes par cellule de FlowSOM, Phenograph ou de votre propre script',
    title: 'Importer des populations depuis des étiquettes',
    intro:
      'Un fichier avec une étiquette par cellule, dans le même ordre que les événements de ce fichier FCS – FlowSOM, Phenograph ou votre propre script. Chaque étiquette distincte devient une population.',
    choose: 'Choisir un fichier…',
    filter: 'Étiquettes',
    header: 'La première ligne nomme les colonnes',
    rowsOne: '{rows} ligne · séparateur {delimiter}',
    rows: '{rows} lignes · séparateur {delimiter}',
    mismatch:
      'Ce fichier a {rows} lignes, mais le fichier FCS a {events} événements. Les étiquettes sont associées aux événements par position ; ce ne sont donc pas des étiquettes pour ce fichier.',
    oneOff: 'La différence est d’exactement une ligne – essayez l’option d’en-tête ci-dessus.',
    which: 'Quelle colonne contient les étiquettes ?',
    distinct: '· {distinct} distinctes dans les {n} premières',
    repeatHint: 'Une colonne d’étiquettes se répète – peu de valeurs distinctes sur beaucoup de lignes. Une valeur distincte par ligne est un identifiant d’événement.',
    create: 'Créer les populations',
    working: 'Traitement…'
  },
  toolbar: {
    autoTitle: 'Gating automatique par clustering',
    autoButton: 'Auto',
    autoHeading: 'Auto-gate',
    algorithms: {
      label: 'Algorithme de clustering',
      kmeans: 'k-means',
      kmeansTitle: 'Clustering k-means',
      dbscan: 'DBSCAN',
      dbscanTitle: 'Clustering par densité (DBSCAN)',
      gmm: 'GMM',
      gmmTitle: 'Modèle de mélange gaussien (GMM)'
    },
    clustersK: 'Clusters (k)',
    epsilon: 'Epsilon (rayon du voisinage)',
    minSamples: 'Échantillons min. par cluster',
    noiseHint: 'Les points de bruit (hors de tout cluster) seront exclus des gates',
    warningLabel: 'Attention :',
    noiseWarning: '{count} événements ({percent} %) classés comme bruit et exclus des gates.',
    components: 'Composantes',
    gmmHint: 'Ajuste des distributions gaussiennes par l’algorithme EM. Idéal pour les populations à distribution normale.',
    run: 'Lancer l’auto-gate',
    computing: 'Calcul...',
    autoGateFailed: 'Échec du gate automatique : {error}',
    elbow: 'Trouver le k optimal (méthode du coude)',
    bic: 'Trouver le k optimal (BIC)',
    analyzing: 'Analyse...',
    suggested: 'suggéré : {k}',
    elbowFailed: 'Impossible de suggérer un nombre de clusters : {error}',
    bicFailed: 'Impossible de suggérer un nombre de composantes : {error}'
  },
  cluster: {
    button: 'Clustering…',
    buttonTitle: 'Regrouper les cellules selon leur profil complet de marqueurs et faire de chaque groupe une population',
    title: 'Clustering en populations',
    intro:
      'Regroupe les cellules selon leur profil complet de marqueurs en une fois, plutôt que selon une région sur deux canaux. Chaque groupe devient une population que vous pouvez compter, imbriquer et combiner comme toute autre.',
    parameters: 'Paramètres ({selected} sur {total})',
    markersOnly: 'Marqueurs seuls',
    all: 'Tous',
    standardised: 'Les paramètres sont standardisés avant le clustering, pour qu’un canal brillant ne domine pas par sa seule échelle.',
    method: 'Méthode',
    kmeans: 'k-means',
    gmm: 'Mélange gaussien',
    gmmNote:
      'Un mélange gaussien tolère les clusters allongés mais est bien plus lent – environ 20 secondes sur 100 000 événements là où k-means prend moins d’une seconde.',
    clusters: 'Clusters',
    seed: 'Graine',
    sameSeed: 'La même graine et les mêmes réglages donnent toujours les mêmes populations.',
    everyEvent:
      'Chacun des {total} événements est affecté ; les pourcentages portent donc sur le fichier entier. Pour aller vite, la méthode est ajustée sur un échantillon.',
    create: 'Créer les populations',
    running: 'Clustering…'
  },
  exportFailed: '{what} a échoué.\n\n{detail}',
  unknownError: 'Erreur inconnue.'
};
