// Textes de la page d’accueil et de la boîte À propos (français).
export default {
  start: {
    title: 'Bienvenue dans Quarivent FCS',
    subtitle: 'Ouvrez des fichiers FCS ou un espace de travail enregistré pour commencer.',
    openFiles: 'Ouvrir des fichiers FCS…',
    loadWorkspace: 'Charger un espace de travail…',
    drop: 'Ou déposez des fichiers FCS n’importe où dans cette fenêtre.',
    recentWorkspaces: 'Espaces de travail récents',
    recentFiles: 'Fichiers récents',
    noRecentWorkspaces: 'Aucun espace de travail ouvert pour l’instant.',
    noRecentFiles: 'Aucun fichier ouvert pour l’instant.',
    missing: 'Introuvable',
    missingHint: '{name} n’est plus dans {folder}.',
    remove: 'Retirer',
    removeNamed: 'Retirer {name} de la liste',
    openNamed: 'Ouvrir {name}',
    when: 'Ouvert {when}'
  },
  about: {
    menu: 'À propos de Quarivent FCS',
    title: 'À propos de Quarivent FCS',
    version: 'Version',
    unknownVersion: 'inconnue',
    built: 'Compilé',
    commit: 'Commit',
    dataFolder: 'Dossier de données',
    dataFolderUnknown: 'non disponible',
    notices: 'Mentions des tiers',
    noticesLoading: 'Chargement des mentions…',
    noticesFailed: 'Les mentions des tiers n’ont pas pu être lues : {detail}'
  }
};
