// Textes du navigateur de sujets du Tuteur et du quiz (français).
import articles from './articles.fr.js';

export default {
  panel: {
    title: 'Tuteur de cytométrie en flux',
    categories: 'Catégories',
    allTopics: 'Tous les sujets',
    resultsFor: { one: '{count} résultat pour « {query} »', other: '{count} résultats pour « {query} »' },
    searchPlaceholder: 'Rechercher des sujets...',
    noTopics: 'Aucun sujet trouvé',
    tryDifferent: 'Essayez un autre terme de recherche',
    back: 'Retour aux sujets',
    related: 'Sujets connexes',
    askAi: 'Demander à l’IA de l’expliquer avec mes données'
  },
  categories: {
    fundamentals: 'Fondamentaux',
    gating: 'Gating',
    compensation: 'Compensation',
    transforms: 'Transformations',
    markersPanels: 'Marqueurs et panels',
    qualityControl: 'Contrôle qualité',
    analysis: 'Analyse'
  },
  quiz: {
    title: 'Quiz de cytométrie en flux',
    score: 'Score :',
    noFile: 'Aucun fichier chargé. Ouvrez un fichier FCS pour commencer le quiz.',
    heading: 'Testez vos connaissances',
    intro: 'Des questions générées par IA à partir de vos données réelles de {file}. Choisissez une difficulté et un sujet pour commencer.',
    difficulty: 'Difficulté',
    topic: 'Sujet',
    difficulties: { beginner: 'Débutant', intermediate: 'Intermédiaire', advanced: 'Avancé' },
    topics: { general: 'Général', gating: 'Gating', compensation: 'Compensation', transforms: 'Transformations', qc: 'Contrôle qualité', populations: 'Populations' },
    generate: 'Générer une question',
    resetScore: 'Remettre le score à zéro',
    configure: 'Configurez d’abord un fournisseur d’IA dans les réglages.',
    generating: 'Analyse de vos données et préparation d’une question...',
    questionNumber: 'Question {number}',
    showHint: 'Afficher un indice',
    hintLabel: 'Indice :',
    toolCalls: { one: '{count} appel d’outil utilisé', other: '{count} appels d’outils utilisés' },
    yourAnswer: 'Votre réponse',
    answerPlaceholder: 'Tapez votre réponse ici...',
    check: 'Vérifier la réponse',
    checkingButton: 'Vérification...',
    checking: 'Évaluation de votre réponse...',
    scoreLine: 'Score : {correct}/{total}',
    changeSettings: 'Modifier les réglages',
    next: 'Question suivante',
    errors: {
      noFile: 'Aucun fichier chargé. Ouvrez d’abord un fichier FCS.',
      noProvider: 'Aucun fournisseur d’IA configuré.',
      parse: 'Impossible d’extraire la question de la réponse de l’IA. Réessayez.'
    }
  },
  articles
};
