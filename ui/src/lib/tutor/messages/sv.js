// Texts of the Tutor's topic browser and quiz (Swedish).
import articles from './articles.sv.js';

export default {
  panel: {
    title: 'Flödescytometri-Tutor',
    categories: 'Kategorier',
    allTopics: 'Alla ämnen',
    resultsFor: { one: '{count} träff för ”{query}”', other: '{count} träffar för ”{query}”' },
    searchPlaceholder: 'Sök ämnen...',
    noTopics: 'Inga ämnen hittades',
    tryDifferent: 'Prova ett annat sökord',
    back: 'Tillbaka till ämnen',
    related: 'Relaterade ämnen',
    askAi: 'Be AI förklara detta med mina data'
  },
  categories: {
    fundamentals: 'Grunder',
    gating: 'Gating',
    compensation: 'Kompensation',
    transforms: 'Transformationer',
    markersPanels: 'Markörer och paneler',
    qualityControl: 'Kvalitetskontroll',
    analysis: 'Analys'
  },
  quiz: {
    title: 'Flödescytometriquiz',
    score: 'Poäng:',
    noFile: 'Ingen fil inläst. Öppna en FCS-fil för att starta quizet.',
    heading: 'Testa dina kunskaper',
    intro: 'AI-genererade quizfrågor baserade på dina faktiska data i {file}. Välj svårighetsgrad och ämne för att börja.',
    difficulty: 'Svårighetsgrad',
    topic: 'Ämne',
    difficulties: { beginner: 'Nybörjare', intermediate: 'Medel', advanced: 'Avancerad' },
    topics: { general: 'Allmänt', gating: 'Gating', compensation: 'Kompensation', transforms: 'Transformationer', qc: 'Kvalitetskontroll', populations: 'Populationer' },
    generate: 'Skapa fråga',
    resetScore: 'Nollställ poäng',
    configure: 'Konfigurera först en AI-leverantör i inställningarna.',
    generating: 'Analyserar dina data och formulerar en fråga...',
    questionNumber: 'Fråga {number}',
    showHint: 'Visa ledtråd',
    hintLabel: 'Ledtråd:',
    toolCalls: { one: '{count} verktygsanrop använt', other: '{count} verktygsanrop använda' },
    yourAnswer: 'Ditt svar',
    answerPlaceholder: 'Skriv ditt svar här...',
    check: 'Kontrollera svar',
    checkingButton: 'Kontrollerar...',
    checking: 'Bedömer ditt svar...',
    scoreLine: 'Poäng: {correct}/{total}',
    changeSettings: 'Ändra inställningar',
    next: 'Nästa fråga',
    errors: {
      noFile: 'Ingen fil inläst. Öppna en FCS-fil först.',
      noProvider: 'Ingen AI-leverantör konfigurerad.',
      parse: 'Det gick inte att tolka frågan i AI-svaret. Försök igen.'
    }
  },
  articles
};
