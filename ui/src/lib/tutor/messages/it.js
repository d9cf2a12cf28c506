// Testi del browser degli argomenti del Tutor e del quiz (italiano).
import articles from './articles.it.js';

export default {
  panel: {
    title: 'Tutor di citometria a flusso',
    categories: 'Categorie',
    allTopics: 'Tutti gli argomenti',
    resultsFor: { one: '{count} risultato per “{query}”', other: '{count} risultati per “{query}”' },
    searchPlaceholder: 'Cerca argomenti...',
    noTopics: 'Nessun argomento trovato',
    tryDifferent: 'Prova con un altro termine di ricerca',
    back: 'Torna agli argomenti',
    related: 'Argomenti correlati',
    askAi: 'Chiedi all’IA di spiegarlo con i miei dati'
  },
  categories: {
    fundamentals: 'Fondamenti',
    gating: 'Gating',
    compensation: 'Compensazione',
    transforms: 'Trasformazioni',
    markersPanels: 'Marcatori e pannelli',
    qualityControl: 'Controllo qualità',
    analysis: 'Analisi'
  },
  quiz: {
    title: 'Quiz di citometria a flusso',
    score: 'Punteggio:',
    noFile: 'Nessun file caricato. Apri un file FCS per iniziare il quiz.',
    heading: 'Metti alla prova le tue conoscenze',
    intro: 'Domande generate dall’IA a partire dai tuoi dati reali di {file}. Scegli una difficoltà e un argomento per iniziare.',
    difficulty: 'Difficoltà',
    topic: 'Argomento',
    difficulties: { beginner: 'Principiante', intermediate: 'Intermedio', advanced: 'Avanzato' },
    topics: { general: 'Generale', gating: 'Gating', compensation: 'Compensazione', transforms: 'Trasformazioni', qc: 'Controllo qualità', populations: 'Popolazioni' },
    generate: 'Genera domanda',
    resetScore: 'Azzera punteggio',
    configure: 'Configura prima un provider di IA nelle impostazioni.',
    generating: 'Analisi dei tuoi dati e preparazione di una domanda...',
    questionNumber: 'Domanda {number}',
    showHint: 'Mostra suggerimento',
    hintLabel: 'Suggerimento:',
    toolCalls: { one: '{count} chiamata a strumento usata', other: '{count} chiamate a strumenti usate' },
    yourAnswer: 'La tua risposta',
    answerPlaceholder: 'Scrivi qui la tua risposta...',
    check: 'Verifica risposta',
    checkingButton: 'Verifica...',
    checking: 'Valutazione della tua risposta...',
    scoreLine: 'Punteggio: {correct}/{total}',
    changeSettings: 'Cambia impostazioni',
    next: 'Domanda successiva',
    errors: {
      noFile: 'Nessun file caricato. Apri prima un file FCS.',
      noProvider: 'Nessun provider di IA configurato.',
      parse: 'Impossibile ricavare la domanda dalla risposta dell’IA. Riprova.'
    }
  },
  articles
};
