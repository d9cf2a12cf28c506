// Textes des fichiers d’espace de travail : enregistrement, ouverture, récupération,
// versions plus récentes et fichiers manquants (français).
export default {
  shape: {
    notObject: 'ce n’est pas un objet JSON',
    noVersion: 'il n’a pas de numéro de version valide',
    noFileList: 'il n’a pas de liste de fichiers',
    fileListMalformed: 'sa liste de fichiers est mal formée',
    activeFileMalformed: 'son fichier actif est mal formé',
    noGateList: 'il n’a pas de liste de gates',
    groupsMalformed: 'ses groupes sont mal formés',
    labelSetsMalformed: 'ses populations d’étiquettes sont mal formées'
  },
  newerVersion: {
    titleNamed: 'Cet espace de travail a été enregistré par une version plus récente de Quarivent FCS ({version}).',
    title: 'Cet espace de travail a été enregistré par une version plus récente de Quarivent FCS.',
    body: 'Les fichiers, gates et statistiques s’ouvrent normalement. Les réglages de la version plus récente que cette version ne connaît pas ne s’affichent pas ici, mais ils sont conservés dans le fichier et seront de nouveau là dans la version plus récente.',
    notShown: 'Non affichés dans cette version : {fields}.',
    nothingUnknown: 'Cette version connaît tous ses réglages.',
    unknownGates: {
      one: '{count} gate est d’un type que cette version ne connaît pas ; il ne peut donc pas être compté ici : {names}. Il est conservé dans le fichier.',
      other: '{count} gates sont d’un type que cette version ne connaît pas ; ils ne peuvent donc pas être comptés ici : {names}. Ils sont conservés dans le fichier.'
    },
    updateNow: 'Mettre à jour',
    openAnyway: 'Ouvrir quand même',
    hint: 'Ouvert depuis une version plus récente',
    hintTip:
      'Cet espace de travail a été enregistré par une version plus récente de Quarivent FCS. Les réglages que cette version ne connaît pas sont conservés, et l’enregistrement les réécrit sans les modifier.'
  },
  persistence: {
    fileFilter: 'Espace de travail Quarivent',
    saveMenu: 'Enregistrer l’espace de travail',
    loadMenu: 'Charger un espace de travail…',
    recentMenu: 'Espaces de travail récents',
    clearRecent: 'Effacer',
    saveTip: 'Enregistrer l’espace de travail (Ctrl+S)',
    loadTip: 'Ouvrir un espace de travail (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Fichiers manquants',
    missingOnSaveBody: {
      one: '{count} fichier de cet espace de travail est introuvable : {names}.\n\nEnregistrer maintenant le retire du fichier d’espace de travail, avec ses groupes, son nom et sa compensation. Utilisez Localiser pour le retrouver d’abord, ou enregistrez quand même.',
      other:
        '{count} fichiers de cet espace de travail sont introuvables : {names}.\n\nEnregistrer maintenant les retire du fichier d’espace de travail, avec leurs groupes, noms et compensation. Utilisez Localiser pour les retrouver d’abord, ou enregistrez quand même.'
    },
    saveAnyway: 'Enregistrer quand même',
    saveBeforeOpening: 'Enregistrer l’espace de travail actuel avant d’en ouvrir un autre ?',
    couldNotOpen: 'Impossible d’ouvrir {name} : {error}',
    notUsable: 'Ce n’est pas un fichier d’espace de travail utilisable : {problem}.',
    recoverTitle: 'Récupérer les modifications non enregistrées ?',
    recoverBody:
      'Cet espace de travail a des modifications non enregistrées datant de {when}, récupérées d’un enregistrement automatique.\n\nOuvrir la version récupérée plutôt que la dernière version enregistrée ?',
    restoreTitle: 'Restaurer l’analyse non enregistrée ?',
    restoreBody: 'Quarivent FCS s’est fermé avec du travail non enregistré datant de {when} ({files}, {gates}).\n\nLe restaurer ? Choisir Non l’abandonne.',
    earlierSession: 'une session précédente',
    files: { one: '{count} fichier', other: '{count} fichiers' },
    gates: { one: '{count} gate', other: '{count} gates' },
    unsavedTitle: 'Modifications non enregistrées',
    save: 'Enregistrer',
    dontSave: 'Ne pas enregistrer',
    labelsNotSaved: 'L’espace de travail a été enregistré, mais les populations d’étiquettes importées n’ont pas pu être stockées avec lui.',
    labelFileNotOpen: '{source} : son fichier ({path}) n’est pas ouvert',
    unknownPath: 'inconnu',
    labelsNotRestored: 'Certaines populations d’étiquettes importées n’ont pas pu être restaurées : {problems}',
    gatesKept: 'Ces gates n’ont pas pu être lus et ne sont donc pas affichés ; ils sont conservés tels quels dans le fichier : {names}',
    axesNotKept: 'Le graphique montrait {channels}, des colonnes calculées qu’un espace de travail ne conserve pas ; il montre à la place les deux premiers paramètres du fichier. Relancez UMAP pour revoir la projection.',
    filesNotOpened: { one: 'Impossible d’ouvrir {count} fichier : {names}', other: 'Impossible d’ouvrir {count} fichiers : {names}' },
    autoSaveFailed:
      'L’enregistrement automatique du travail non enregistré a échoué ({error}). Les copies de récupération vont désormais dans le dossier de données de l’application.',
    autoSaveFallbackFailed: 'L’enregistrement automatique du travail non enregistré a échoué ({error}). Enregistrez l’espace de travail pour conserver vos modifications.',
    snapshotUnreadable: 'Une copie de récupération automatique n’a pas pu être lue ({error}). Elle est conservée et sera reproposée au prochain démarrage.',
    snapshotSetAside: 'Une copie de récupération automatique n’a pas pu être utilisée ({error}). Elle a été conservée sous {path}.',
    dismiss: 'Ignorer'
  },
  missingFiles: {
    title: 'Fichiers manquants ({count})',
    dismiss: 'Ignorer',
    locate: 'Localiser',
    locating: 'Localisation…',
    dialogTitle: 'Localiser le fichier manquant',
    fcsFilter: 'Fichiers FCS'
  }
};
