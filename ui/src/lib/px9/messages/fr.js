// Textes de la carte PX-9 et du panneau de gating guidé par IA (français).
export default {
  px9: {
    card: {
      modelName: 'PX-9',
      confident: 'Confiant',
      qualified: 'Réponse avec réserves',
      declined: 'Refusé',
      confidentBlurb: 'Dans son répertoire, et ces cellules ressemblent aux données d’entraînement.',
      qualifiedBlurb: 'Utilisable, mais lisez les réserves avant de vous fier aux chiffres.',
      declinedBlurb: 'Hors du domaine de compétence de ce modèle. Aucune population indiquée.',
      cells: 'Cellules :',
      distribution: {
        unknown: 'n’a pas pu être évalué – cette version ne contient pas de statistiques de la variété d’entraînement',
        notComparable: 'vérifié en partie seulement – certains marqueurs sont illisibles',
        partialNote: '({pct} % des cellules qu’il a pu voir ; les marqueurs non lus ne sont pas couverts)',
        typical: 'typique des données d’entraînement',
        shifted: 'décalé par rapport aux données d’entraînement',
        farOutside: 'très loin des données d’entraînement',
        note: '({pct} % hors de la région entraînée ; ~1 % est normal)'
      },
      whyDeclined: 'Pourquoi le modèle a refusé',
      whatInstead: 'Que faire à la place :',
      callsHeading: 'La classification propre du modèle – par cellule, % de tous les événements',
      notMeasurable: 'non mesurable – l’étape {step} ne correspond à aucune cellule',
      notAnswered: {
        unusableGate: 'sans réponse – aucun gate utilisable ; la vérification propre du modèle ne tient pas sur ce fichier',
        abstain: 'sans réponse – le modèle a décliné ce fichier'
      },
      pctTitle: '{pct} % de tous les événements du fichier',
      cellCount: { one: '{count} cellule', other: '{count} cellules' },
      callsNote:
        'Ce sont les classifications par cellule du modèle, utiles pour juger de son adéquation à ce fichier. Les chiffres à rapporter viennent des gates ci-dessous, une fois vérifiés et appliqués – ils sont calculés à partir de la géométrie des gates, pas du modèle.',
      stepsProposed: { one: '{count} étape proposée', other: '{count} étapes proposées' },
      stepsReview: '– vérifiez-les dans la liste des gates',
      proposedGates: 'Gates proposés – approximation 2D de la classification du modèle',
      axes: '{x_name} × {y_name}',
      fidelity: '{captured} % capturés · {extra} % en trop',
      fidelityTitle:
        'Des cellules sélectionnées par le modèle, {captured} % tombent dans ce polygone. Des cellules qu’il contient, {extra} % n’ont PAS été sélectionnées par le modèle.',
      create: 'Créer ces gates – à vérifier avant d’enregistrer',
      createNote: 'Le modèle propose ; il n’écrit jamais de gates de lui-même. Ajuster ici une limite est le signal de correction qui l’améliore.',
      unusable: {
        one: 'Aucun gate utilisable pour {names} : une limite bidimensionnelle autour de cette population engloberait plus de cellules rejetées par le modèle que de cellules sélectionnées. La population reste indiquée ci-dessus.',
        other:
          'Aucun gate utilisable pour {names} : une limite bidimensionnelle autour de ces populations engloberait plus de cellules rejetées par le modèle que de cellules sélectionnées. Les populations restent indiquées ci-dessus.'
      },
      notAttempted: 'Non tenté',
      neverTrained: '(jamais entraîné sur) : {names}',
      detail: 'détails du modèle et du panel',
      sample: 'Échantillon :',
      eventCount: { one: '({count} événement)', other: '({count} événements)' },
      model: 'Modèle :',
      markersRead: 'Marqueurs lus ({count}) :',
      notReadable: 'Illisibles ({count}) :',
      notReadableNote: '– présents dans le panel mais absents du vocabulaire du modèle'
    },
    list: {
      heading: 'Proposés – pas encore des gates',
      stepCount: { one: '{count} étape', other: '{count} étapes' },
      decided: '{decided}/{total}',
      scatterCleanup: 'nettoyage scatter – tracez sur le graphique',
      cut: '{marker} {direction} · seuil {value}',
      cutNoValue: '{marker} {direction}',
      low: 'bas',
      high: 'haut',
      captured: '{percent} % capturés',
      nothingSelected: 'rien de ce que le modèle a sélectionné',
      extraAll: '>99 % en trop',
      extra: '{percent} % en trop',
      keeps: 'garde {percent} % de la population',
      gatedOn: 'Gaté sur',
      readsAs: 'Se lit comme',
      alsoReads: 'Lit aussi',
      nothingBeyond: 'Rien au-delà des gates eux-mêmes.',
      noRule: 'Aucun marqueur ne contraint cette sélection – le modèle ne la sépare sur rien dans ce panel.',
      waitingOn: 'attend {name}',
      skipped: 'ignoré',
      undoSkip: 'Annuler l’exclusion',
      undoSkipTitle: 'Rétablir cette étape, et toutes les étapes en dessous qui l’attendaient',
      orphaned: 'non créé – {name} a été ignoré',
      preview: 'Aperçu',
      stopPreview: 'Arrêter l’aperçu',
      previewAxesTitle: 'Mettre le graphique sur les axes de cette étape',
      previewCutTitle: 'Afficher ce seuil sur le graphique',
      draw: 'Tracer',
      drawing: 'Tracez-le sur le graphique…',
      cancel: 'Annuler',
      useExisting: 'Utiliser « {name} »',
      useExistingTitle: 'Utiliser le gate déjà tracé sur ces axes au lieu d’en tracer un autre',
      apply: 'Appliquer',
      revise: 'Réviser',
      skip: 'Ignorer',
      strictness: 'Sévérité',
      allPending: 'toutes les étapes pas encore acceptées',
      strictnessHint: 'Plus sévère ne garde que les cellules dont le modèle est le plus sûr, à chaque étape – il trouve donc une population plus pure et plus petite.',
      cutStrictness: 'Sévérité du seuil – plus haut est plus strict, et réajuste toutes les étapes en dessous.',
      level: '{name} p{percentile}',
      Widest: 'Le plus large',
      Inclusive: 'Inclusif',
      Balanced: 'Équilibré',
      Strict: 'Strict'
    },
    preview: {
      noBoundary: 'aucune limite à proposer – le graphique est sur les axes où vous traceriez',
      insideButMissing: 'limite affichée dans {population} – mais {names} n’est pas encore tracé, c’est donc une population plus large',
      insideButMissingMany: 'limite affichée dans {population} – mais {names} ne sont pas encore tracés, c’est donc une population plus large',
      inside: 'limite affichée dans {population}',
      allButMissing: 'limite affichée sur TOUS les événements – {names} n’est pas encore tracé',
      allButMissingMany: 'limite affichée sur TOUS les événements – {names} ne sont pas encore tracés',
      all: 'limite affichée sur tous les événements'
    },
    chain: {
      needsParent: '{label} a besoin que son parent soit appliqué d’abord.',
      noAxes: '{label} n’a pas d’axes sur ce fichier.',
      couldNotCreate: 'Impossible de créer {label} : {error}',
      couldNotRefitStep: 'Impossible de réajuster {label} : {error}',
      couldNotRefit: 'Impossible de réajuster : {error}'
    },
    compensation: {
      title: 'Compensation des gates PX-9',
      useAcquisition:
        'PX-9 a ajusté ces gates avec la compensation d’acquisition de ce fichier (sa propre matrice intégrée). Le fichier est actuellement non compensé ou utilise une autre matrice ; les gates compteraient donc d’autres populations. Passer ce fichier à sa compensation d’acquisition et créer les gates ?',
      useAcquisitionConfirm: 'Utiliser la compensation d’acquisition et appliquer',
      useRaw:
        'PX-9 a ajusté ces gates sur des données non compensées, car ce fichier n’a pas de matrice d’acquisition utilisable. Le fichier est actuellement compensé ; les gates compteraient donc d’autres populations. Désactiver la compensation de ce fichier et créer les gates ?',
      useRawConfirm: 'Désactiver la compensation et appliquer'
    }
  },
  aiGating: {
    button: 'Gating guidé par IA',
    title: 'Gating guidé par IA',
    close: 'Fermer',
    runModel: 'Identifier les populations avec le modèle Quarivent',
    runModelHint: 'Notre propre modèle entraîné – s’exécute localement, sans clé API, et indique ce qu’il peut et ne peut pas garantir.',
    readingCells: { one: 'Lecture de {count} cellule…', other: 'Lecture de {count} cellules…' },
    elapsed: '{elapsed} s',
    elapsedOfEstimate: '{elapsed} s / ~{estimate} s',
    elapsedOverran: '{elapsed} s – plus long que prévu',
    openFileFirst: 'Ouvrez d’abord un fichier FCS.'
  }
};
