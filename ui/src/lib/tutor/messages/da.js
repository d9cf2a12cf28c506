// Texts of the Tutor's topic browser and quiz (Danish).
import articles from './articles.da.js';

export default {
  panel: {
    title: 'Flowcytometri-Tutor',
    categories: 'Kategorier',
    allTopics: 'Alle emner',
    resultsFor: { one: '{count} resultat for »{query}«', other: '{count} resultater for »{query}«' },
    searchPlaceholder: 'Søg i emner...',
    noTopics: 'Ingen emner fundet',
    tryDifferent: 'Prøv et andet søgeord',
    back: 'Tilbage til emner',
    related: 'Relaterede emner',
    askAi: 'Bed AI forklare dette med mine data'
  },
  categories: {
    fundamentals: 'Grundlag',
    gating: 'Gating',
    compensation: 'Kompensation',
    transforms: 'Transformationer',
    markersPanels: 'Markører og paneler',
    qualityControl: 'Kvalitetskontrol',
    analysis: 'Analyse'
  },
  quiz: {
    title: 'Flowcytometri-quiz',
    score: 'Point:',
    noFile: 'Ingen fil indlæst. Åbn en FCS-fil for at starte quizzen.',
    heading: 'Test din viden',
    intro: 'AI-genererede quizspørgsmål baseret på dine faktiske data i {file}. Vælg sværhedsgrad og emne for at begynde.',
    difficulty: 'Sværhedsgrad',
    topic: 'Emne',
    difficulties: { beginner: 'Begynder', intermediate: 'Øvet', advanced: 'Avanceret' },
    topics: { general: 'Generelt', gating: 'Gating', compensation: 'Kompensation', transforms: 'Transformationer', qc: 'Kvalitetskontrol', populations: 'Populationer' },
    generate: 'Lav spørgsmål',
    resetScore: 'Nulstil point',
    configure: 'Konfigurér først en AI-udbyder i indstillingerne.',
    generating: 'Analyserer dine data og formulerer et spørgsmål...',
    questionNumber: 'Spørgsmål {number}',
    showHint: 'Vis hint',
    hintLabel: 'Hint:',
    toolCalls: { one: '{count} værktøjskald brugt', other: '{count} værktøjskald brugt' },
    yourAnswer: 'Dit svar',
    answerPlaceholder: 'Skriv dit svar her...',
    check: 'Tjek svar',
    checkingButton: 'Tjekker...',
    checking: 'Vurderer dit svar...',
    scoreLine: 'Point: {correct}/{total}',
    changeSettings: 'Skift indstillinger',
    next: 'Næste spørgsmål',
    errors: {
      noFile: 'Ingen fil indlæst. Åbn først en FCS-fil.',
      noProvider: 'Ingen AI-udbyder konfigureret.',
      parse: 'Spørgsmålet i AI-svaret kunne ikke fortolkes. Prøv igen.'
    }
  },
  articles
};
