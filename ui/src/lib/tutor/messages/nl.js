// Teksten van de onderwerpenbrowser en de quiz van de Tutor (Nederlands).
import articles from './articles.nl.js';

export default {
  panel: {
    title: 'Flowcytometrie-tutor',
    categories: 'Categorieën',
    allTopics: 'Alle onderwerpen',
    resultsFor: { one: '{count} resultaat voor "{query}"', other: '{count} resultaten voor "{query}"' },
    searchPlaceholder: 'Onderwerpen zoeken...',
    noTopics: 'Geen onderwerpen gevonden',
    tryDifferent: 'Probeer een andere zoekterm',
    back: 'Terug naar onderwerpen',
    related: 'Verwante onderwerpen',
    askAi: 'AI vragen dit uit te leggen met mijn data'
  },
  categories: {
    fundamentals: 'Basisprincipes',
    gating: 'Gating',
    compensation: 'Compensatie',
    transforms: 'Transformaties',
    markersPanels: 'Markers en panels',
    qualityControl: 'Kwaliteitscontrole',
    analysis: 'Analyse'
  },
  quiz: {
    title: 'Flowcytometriequiz',
    score: 'Score:',
    noFile: 'Geen bestand geladen. Open een FCS-bestand om de quiz te starten.',
    heading: 'Test uw kennis',
    intro: 'Door AI gemaakte quizvragen op basis van uw eigen data in {file}. Kies een niveau en een onderwerp om te beginnen.',
    difficulty: 'Niveau',
    topic: 'Onderwerp',
    difficulties: { beginner: 'Beginner', intermediate: 'Gevorderd', advanced: 'Expert' },
    topics: { general: 'Algemeen', gating: 'Gating', compensation: 'Compensatie', transforms: 'Transformaties', qc: 'Kwaliteitscontrole', populations: 'Populaties' },
    generate: 'Vraag maken',
    resetScore: 'Score resetten',
    configure: 'Stel eerst een AI-aanbieder in bij de instellingen.',
    generating: 'Uw data worden geanalyseerd en er wordt een vraag opgesteld...',
    questionNumber: 'Vraag {number}',
    showHint: 'Hint tonen',
    hintLabel: 'Hint:',
    toolCalls: { one: '{count} toolaanroep gebruikt', other: '{count} toolaanroepen gebruikt' },
    yourAnswer: 'Uw antwoord',
    answerPlaceholder: 'Typ hier uw antwoord...',
    check: 'Antwoord controleren',
    checkingButton: 'Controleren...',
    checking: 'Uw antwoord wordt beoordeeld...',
    scoreLine: 'Score: {correct}/{total}',
    changeSettings: 'Instellingen wijzigen',
    next: 'Volgende vraag',
    errors: {
      noFile: 'Geen bestand geladen. Open eerst een FCS-bestand.',
      noProvider: 'Geen AI-aanbieder ingesteld.',
      parse: 'Kon geen vraag halen uit het antwoord van de AI. Probeer het opnieuw.'
    }
  },
  articles
};
