// Français : les mêmes clés que la table anglaise.
import conversationExportTexts from '$lib/copilot/messages/export.fr.js';
import gating from '$lib/gates/messages/fr.js';
import embedding from '$lib/embedding/messages/fr.js';
import plotTexts from '$lib/figures/messages/fr.js';
import plotDrawingTexts from '$lib/plots/messages/fr.js';
import proliferationTexts from '$lib/proliferation/messages/fr.js';
import graphTexts from '$lib/graph/messages/fr.js';
import statsTexts from '$lib/stats/messages/fr.js';
import workspaceFiles from '$lib/workspace/messages/fr.js';
import startTexts from '$lib/start/messages/fr.js';
import correlationTexts from '$lib/correlation/messages/fr.js';
import doseResponseTexts from '$lib/doseResponse/messages/fr.js';
import aiTexts from '$lib/ai/messages/fr.js';
import px9Texts from '$lib/px9/messages/fr.js';
import copilotTexts from '$lib/copilot/messages/fr.js';
import tutorTexts from '$lib/tutor/messages/fr.js';
import aiPanelsTexts from '$lib/aiPanels/messages/fr.js';
import paletteTexts from '$lib/palette/messages/fr.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – analyse professionnelle de cytométrie en flux',
    unsaved: {
      title: 'Modifications non enregistrées',
      message: 'Vous avez des modifications non enregistrées. Que voulez-vous faire ?',
      save: 'Enregistrer',
      dontSave: 'Ne pas enregistrer',
      cancel: 'Annuler',
      beforeUpdate: 'L’installation de la mise à jour ferme Quarivent FCS. Enregistrer votre travail d’abord ?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Annuler',
    close: 'Fermer',
    save: 'Enregistrer',
    dontSave: 'Ne pas enregistrer',
    yes: 'Oui',
    no: 'Non',
    copy: 'Copier',
    copied: 'Copié',
    clear: 'Effacer',
    dismiss: 'Ignorer',
    export: 'Exporter'
  },
  menu: {
    file: 'Fichier',
    view: 'Affichage',
    help: 'Aide',
    preferences: 'Préférences…',
    quit: 'Quitter',
    darkTheme: 'Thème sombre',
    lightTheme: 'Thème clair',
    showStatistics: 'Afficher le panneau des statistiques',
    hideStatistics: 'Masquer le panneau des statistiques',
    checkForUpdates: 'Rechercher des mises à jour',
    version: 'Version {version}'
  },
  sidebar: {
    label: 'Fichiers et gates',
    files: 'Fichiers',
    gates: 'Gates',
    noFiles: 'Aucun fichier ouvert',
    noGates: 'Aucun gate défini',
    fileCount: { zero: 'Aucun fichier', one: '{count} fichier', other: '{count} fichiers' },
    gateCount: { zero: 'Aucun gate', one: '{count} gate', other: '{count} gates' }
  },
  plots: {
    area: 'Graphiques',
    empty: 'Ouvrez un fichier FCS pour en représenter les événements.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Statistiques',
    collapse: 'Replier le panneau des statistiques',
    expand: 'Déplier le panneau des statistiques',
    resetHeight: 'Réinitialiser la hauteur',
    resetHeightTip: 'Réinitialiser la hauteur du panneau',
    resize: 'Redimensionner le panneau des statistiques',
    empty: 'Les statistiques s’affichent ici dès que des fichiers sont ouverts et des gates tracés.'
  },
  preferences: {
    title: 'Préférences',
    language: 'Langue',
    systemLanguage: 'Langue du système ({language})',
    useSystemLanguage: 'Utiliser la langue du système',
    theme: 'Thème',
    themeDark: 'Sombre',
    themeLight: 'Clair',
    themeSystem: 'Système',
    plots: 'Graphiques',
    maxEvents: 'Événements par dot plot',
    histogramBins: 'Classes de l’histogramme',
    workspace: 'Espace de travail',
    autoSave: 'Enregistrement auto',
    autoSaveOff: 'Désactivé',
    autoSaveSeconds: { one: 'Chaque seconde', other: 'Toutes les {count} secondes' },
    export: 'Export d’images',
    dpi: 'Résolution',
    dpi72: '72 DPI (écran)',
    dpi150: '150 DPI (brouillon)',
    dpi300: '300 DPI (impression)',
    background: 'Arrière-plan',
    backgroundTransparent: 'Transparent',
    backgroundWhite: 'Blanc',
    backgroundBlack: 'Noir',
    updates: 'Mises à jour',
    autoCheckUpdates: 'Rechercher automatiquement les mises à jour',
    resetDefaults: 'Valeurs par défaut'
  },
  language: {
    availableIn: 'Quarivent FCS est désormais disponible en {language}.',
    changeAnyTime: 'Vous pouvez changer de langue à tout moment dans les Préférences.',
    keepEnglish: 'Garder l’anglais',
    switchTo: 'Passer en {language}'
  },
  update: {
    downloading: 'Téléchargement de {version}',
    downloadingKeepWorking: 'Téléchargement… – vous pouvez continuer à travailler.',
    percentKeepWorking: '{percent} % – vous pouvez continuer à travailler.',
    upToDateTitle: 'Vous êtes à jour',
    upToDateBody: 'Aucune version plus récente n’est disponible.',
    checkFailedTitle: 'Impossible de rechercher des mises à jour',
    downloadFailedTitle: 'La mise à jour n’a pas pu être téléchargée',
    installFailedTitle: 'La mise à jour n’a pas pu être installée',
    offlineHint: 'C’est normal sur une machine sans accès à Internet.',
    installFailedHint: 'Rien n’a été modifié. Vous pouvez réessayer via Rechercher des mises à jour.',
    installingTitle: 'Installation de {version}',
    installingBody: 'Quarivent FCS se fermera et redémarrera à la fin de l’installation.',
    readyTitle: 'La version {version} est prête à être installée',
    readyBody:
      'Elle a été téléchargée et vérifiée ; rien n’est encore installé. L’installation ferme Quarivent FCS puis le redémarre – il vous sera d’abord proposé d’enregistrer le travail non enregistré.',
    availableTitle: 'La version {version} est disponible',
    availableBody:
      'La mise à jour est signée par Quarivent et vérifiée avant l’installation. Elle se télécharge en arrière-plan ; vous choisissez quand l’installer.',
    later: 'Plus tard',
    installAndRestart: 'Installer et redémarrer',
    notNow: 'Pas maintenant',
    download: 'Télécharger'
  },
  dialog: {
    prompt: 'Saisissez une valeur'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Ouvrir des fichiers FCS…',
      title: 'Ouvrir des fichiers FCS',
      progress: 'Ouverture de {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Aucun fichier ouvert',
      deleteGroupTip: 'Supprimer le groupe',
      dragHere: 'Glissez des échantillons ici',
      newGroupButton: '+ Nouveau groupe',
      newGroup: { title: 'Nouveau groupe', label: 'Nom du groupe', placeholder: 'p. ex. contrôles J0', create: 'Créer' },
      selected: '{count} sélectionné(s)',
      selectAll: 'Tous',
      selectAllTip: 'Tout sélectionner',
      selectNone: 'Aucun',
      selectNoneTip: 'Effacer la sélection',
      applyGates: 'Appliquer les gates',
      applyGatesTip: 'Évaluer tous les gates sur les fichiers sélectionnés',
      applyingGates: 'Application…',
      applyComp: 'Appliquer comp.',
      applyCompTip: 'Appliquer la matrice de compensation du fichier actif aux fichiers sélectionnés et y activer la compensation',
      applyCompSkipped: 'Non appliquée à {files} : la matrice nomme des canaux que ces fichiers n’ont pas.',
      close: 'Fermer',
      closeTip: 'Fermer les fichiers sélectionnés',
      cancelBatchTip: 'Annuler le traitement par lot',
      cancelling: 'Annulation…',
      confirmCloseTitle: 'Fermer les fichiers',
      confirmClose: { one: 'Fermer {count} fichier sélectionné ?', other: 'Fermer {count} fichiers sélectionnés ?' },
      dropToUngroup: 'Déposez ici pour dégrouper',
      menu: {
        moveToGroup: 'Déplacer vers le groupe',
        noGroups: 'Aucun groupe pour l’instant',
        newGroup: '+ Nouveau groupe…',
        removeFromGroup: 'Retirer du groupe'
      }
    },
    fileItem: {
      renameTip: 'Double-cliquez pour renommer',
      events: { one: '{n} événement', other: '{n} événements' },
      closeTip: 'Fermer le fichier',
      compOn: 'Comp',
      compOnTip: 'La compensation est activée pour ce fichier : ses graphiques, comptages, statistiques et exports utilisent sa matrice.',
      compEdited: 'Comp*',
      compEditedTip:
        'La compensation est activée pour ce fichier avec une matrice qui n’est pas sa propre matrice d’acquisition : modifiée, importée, calculée ou appliquée depuis un autre fichier.',
      compMismatch: 'Comp ⚠',
      compMismatchTip:
        'La compensation est activée pour ce fichier, mais sa matrice nomme des canaux que le fichier n’a pas ; ses comptages et statistiques ne peuvent donc pas être calculés. Désactivez la compensation pour ce fichier ou appliquez une matrice qui lui correspond.',
      compUnreadable: 'Sans comp',
      compUnreadableTip: 'La matrice de spillover du fichier n’a pas pu être lue : {reason}. La compensation n’est pas appliquée.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'le nombre de canaux « {value} » n’est pas un nombre entier',
        wrongEntryCount: 'elle déclare {n} canaux, ce qui exige {expected} valeurs, mais en contient {actual}',
        nonNumeric: 'le coefficient « {value} » n’est pas un nombre',
        unknownChannel: 'le canal « {channel} » n’est pas un paramètre de ce fichier',
        duplicateChannel: 'le canal « {channel} » figure deux fois',
        legacyComp: 'elle n’est stockée que dans l’ancien mot-clé $COMP, qui n’est pas pris en charge'
      },
      spilloverUnreadableFallback: 'La matrice de spillover de ce fichier ({keyword}) n’a pas pu être lue : {reason}. {other} est utilisé à la place.',
      spilloverUnreadable: 'La matrice de spillover de ce fichier ({keyword}) n’a pas pu être lue : {reason}. La compensation n’a pas été appliquée.',
      legacyComp:
        'Ce fichier ne stocke sa compensation que dans l’ancien mot-clé $COMP, qui n’est pas pris en charge. La compensation n’a pas été appliquée.',
      keywordsDefaulted: 'Certains mots-clés de paramètres de ce fichier sont absents ou illisibles ; des valeurs par défaut ont été utilisées : {entries}.',
      keywordMissing: 'paramètre {parameter} ({name}) : {keyword} est absent, {used} est utilisé',
      keywordUnreadable: 'paramètre {parameter} ({name}) : {keyword} « {value} » est illisible, {used} est utilisé',
      multipleDataSets: 'Jeux de données dans ce fichier : {count}. Seul le premier est lu ; les autres sont laissés de côté.',
      nextDataUnreadable: 'Le mot-clé $NEXTDATA du jeu de données {dataSet} (« {value} ») n’est pas un nombre entier ; les jeux de données suivants sont donc introuvables. Seul le premier jeu de données est lu.',
      nextDataPastEnd: 'Le mot-clé $NEXTDATA du jeu de données {dataSet} (« {value} ») pointe au-delà de la fin du fichier ({size} octets) ; les jeux de données suivants sont donc introuvables. Seul le premier jeu de données est lu.',
      nextDataInside: 'Le mot-clé $NEXTDATA du jeu de données {dataSet} (« {value} ») pointe de nouveau à l’intérieur de ce même jeu de données ; les jeux de données suivants sont donc introuvables. Seul le premier jeu de données est lu.',
      nextDataNoDataSet: 'Le mot-clé $NEXTDATA du jeu de données {dataSet} (« {value} ») pointe vers l’octet {offset}, où aucun jeu de données ne peut être lu ; les jeux de données suivants sont donc introuvables. Seul le premier jeu de données est lu.'
    },
    fileInfo: {
      file: 'Fichier :',
      events: 'Événements :',
      parameters: 'Paramètres :',
      edit: 'Modifier',
      editTip: 'Modifier les noms des paramètres',
      keywords: 'Mots-clés',
      keywordsTip: 'Afficher les mots-clés/métadonnées FCS',
      compensation: 'Comp :',
      compOn: 'OUI',
      compOff: 'NON',
      sample: 'Échantillon :'
    },
    parameterEditor: {
      title: 'Modifier les noms des paramètres',
      template: 'Modèle : {name}',
      applyTemplate: 'Appliquer un modèle…',
      saveAsTemplate: 'Enregistrer comme modèle',
      templateName: 'Nom du modèle',
      clearAll: 'Tout effacer',
      index: '#',
      detector: 'Détecteur ($PnN)',
      marker: 'Marqueur ($PnS)',
      displayName: 'Nom affiché',
      applyChanges: 'Appliquer'
    },
    metadata: {
      title: 'Mots-clés FCS',
      loading: 'Chargement des mots-clés…',
      count: { one: '{count} mot-clé', other: '{count} mots-clés' },
      filterPlaceholder: 'Filtrer les mots-clés…',
      keyword: 'Mot-clé',
      value: 'Valeur',
      showing: '{shown} sur {total} affichés',
      noMatch: 'Aucun mot-clé ne correspond à « {filter} »'
    }
  },
  compensation: {
    panel: { title: 'Compensation', show: 'Compensation', showTip: 'Afficher ou masquer le panneau de compensation' },
    fileFilters: { fcs: 'Fichiers FCS', matrix: 'Matrice de compensation', all: 'Tous les fichiers' },
    matrix: {
      on: 'Comp OUI',
      off: 'Comp NON',
      toggleTitle: 'Activer ou désactiver la compensation',
      singularTitle: 'La matrice est singulière (non inversible)',
      singular: 'Matrice singulière',
      sliders: 'Curseurs',
      slidersTitle: 'Afficher les curseurs pour l’ajustement fin',
      auto: 'Auto',
      autoTitle: 'Calculer à partir de contrôles simple marquage',
      export: 'Exporter',
      exportTitle: 'Exporter la matrice de compensation en CSV',
      import: 'Importer',
      importTitle: 'Importer la matrice de compensation depuis un CSV',
      reset: 'Réinitialiser',
      resetTitle: 'Revenir à la matrice identité (sans compensation)',
      diagonalTitle: 'Diagonale (toujours 1,0)',
      cellTitle: 'Spillover {from} → {to} : cliquez pour modifier',
      loading: 'Chargement de la matrice de compensation...',
      noMatrix: 'Ce fichier ne contient pas de matrice de compensation.',
      calculateFromControls: 'Calculer depuis les contrôles',
      importFromFile: 'Importer depuis un fichier',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Appliquer à tous les fichiers ouverts',
      title: 'Copier la matrice actuelle de ce fichier, compensation activée, vers chaque fichier ouvert dont les canaux correspondent',
      changed: 'Appliquée à : {files}.',
      skipped: 'Ignorés, la matrice nomme des canaux que ces fichiers n’ont pas : {files}.'
    },
    auto: {
      title: 'Compensation automatique',
      modeSingleStain: 'Simple marquage',
      modeFmo: 'Contrôles FMO',
      singleStainControls: 'Contrôles simple marquage',
      addControls: '+ Ajouter des contrôles',
      singleStainEmpty: 'Ajoutez les fichiers FCS des contrôles simple marquage, un par fluorochrome',
      unstained: 'Contrôle non marqué (facultatif)',
      addUnstained: '+ Ajouter un contrôle non marqué',
      positivePercent: '% positifs (haut)',
      negativePercent: '% négatifs (bas)',
      calculating: 'Calcul...',
      calculateSpillover: 'Calculer la matrice de spillover',
      computedMatrix: 'Matrice de spillover calculée',
      diagnostics: 'Diagnostic',
      columns: {
        channel: 'Canal',
        pos: 'Pos',
        neg: 'Nég',
        posMfi: 'MFI pos',
        negMfi: 'MFI nég',
        stainIndex: 'Indice de marquage',
        median: 'Médiane',
        spread: 'Dispersion (rSD)',
        gateBoundary: 'Limite du gate',
        quality: 'Qualité'
      },
      applyToWorkspace: 'Appliquer à l’espace de travail',
      discard: 'Abandonner',
      fmoFiles: 'Fichiers des contrôles FMO',
      addFmo: '+ Ajouter des contrôles FMO',
      fmoHint: 'Chaque tube FMO contient tous les fluorochromes SAUF un. Sélectionnez le canal manquant pour chaque fichier.',
      fmoEmpty: 'Ajoutez les fichiers FCS des contrôles FMO, un par fluorochrome manquant',
      missing: 'Manquant :',
      calculateFmo: 'Calculer les seuils FMO',
      fmoResults: 'Seuils FMO',
      quality: { tight: 'Étroite', moderate: 'Moyenne', wide: 'Large' },
      clearResults: 'Effacer les résultats',
      remove: 'Retirer'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Erreur inconnue.',
    command: {
      invalidArgs: 'Argument `{key}` non valide pour la commande `{command}` : {reason}',
      notFound: 'Commande {command} introuvable'
    },
    workspace: {
      loadFailed: 'Impossible de charger l’espace de travail : {detail}',
      writeTempFailed: 'Impossible d’écrire le fichier temporaire de l’espace de travail : {detail}',
      finalizeFailed: 'Impossible de terminer l’enregistrement de l’espace de travail : {detail}'
    },
    file: {
      outputNotAbsolute: 'Le chemin de sortie doit être absolu : {path}',
      parentMissing: 'Le dossier parent n’existe pas : {path}',
      outputIsSource: 'Le chemin de sortie est le fichier FCS exporté : {path} ; choisissez un autre nom de fichier',
      createFailed: 'Impossible de créer le fichier : {detail}',
      writeFailed: 'Échec de l’écriture : {detail}',
      writeCsvFailed: 'Impossible d’écrire le CSV : {detail}',
      templateExtension: 'Les modèles de gates utilisent l’extension .{ext} : {path}',
      templateTooLarge: '{path} est trop volumineux pour être un modèle de gates.',
      couldNotRead: 'Impossible de lire {path} : {detail}',
      couldNotWrite: 'Impossible d’écrire {path} : {detail}'
    },
    compensation: {
      autoFailed: 'Échec de la compensation automatique : {reason}',
      noSingleStain: 'Aucun contrôle simple marquage fourni',
      noDetectors: 'Aucun canal de détecteur indiqué',
      noFmo: 'Aucun contrôle FMO fourni',
      fmoFailed: 'Échec du calcul des seuils FMO : {reason}'
    },
    gatingml: {
      version15: 'Ceci est un document Gating-ML 1.5, qui n’est pas lu ; seuls les documents Gating-ML 2.0 le sont.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
