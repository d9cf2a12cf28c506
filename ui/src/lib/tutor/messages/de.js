// Texte des Tutor-Themenbrowsers und des Quiz (Deutsch).
import articles from './articles.de.js';

export default {
  panel: {
    title: 'Durchflusszytometrie-Tutor',
    categories: 'Kategorien',
    allTopics: 'Alle Themen',
    resultsFor: { one: '{count} Ergebnis für „{query}“', other: '{count} Ergebnisse für „{query}“' },
    searchPlaceholder: 'Themen durchsuchen...',
    noTopics: 'Keine Themen gefunden',
    tryDifferent: 'Versuchen Sie einen anderen Suchbegriff',
    back: 'Zurück zu den Themen',
    related: 'Verwandte Themen',
    askAi: 'KI bitten, dies mit meinen Daten zu erklären'
  },
  categories: {
    fundamentals: 'Grundlagen',
    gating: 'Gating',
    compensation: 'Kompensation',
    transforms: 'Transformationen',
    markersPanels: 'Marker & Panels',
    qualityControl: 'Qualitätskontrolle',
    analysis: 'Analyse'
  },
  quiz: {
    title: 'Durchflusszytometrie-Quiz',
    score: 'Punkte:',
    noFile: 'Keine Datei geladen. Öffnen Sie eine FCS-Datei, um das Quiz zu starten.',
    heading: 'Testen Sie Ihr Wissen',
    intro: 'KI-generierte Quizfragen zu Ihren tatsächlichen Daten in {file}. Wählen Sie Schwierigkeit und Thema, um zu beginnen.',
    difficulty: 'Schwierigkeit',
    topic: 'Thema',
    difficulties: { beginner: 'Anfänger', intermediate: 'Fortgeschritten', advanced: 'Experte' },
    topics: { general: 'Allgemein', gating: 'Gating', compensation: 'Kompensation', transforms: 'Transformationen', qc: 'Qualitätskontrolle', populations: 'Populationen' },
    generate: 'Frage erstellen',
    resetScore: 'Punktestand zurücksetzen',
    configure: 'Richten Sie zuerst in den Einstellungen einen KI-Anbieter ein.',
    generating: 'Ihre Daten werden analysiert und eine Frage wird formuliert...',
    questionNumber: 'Frage {number}',
    showHint: 'Hinweis anzeigen',
    hintLabel: 'Hinweis:',
    toolCalls: { one: '{count} Werkzeugaufruf verwendet', other: '{count} Werkzeugaufrufe verwendet' },
    yourAnswer: 'Ihre Antwort',
    answerPlaceholder: 'Geben Sie hier Ihre Antwort ein...',
    check: 'Antwort prüfen',
    checkingButton: 'Wird geprüft...',
    checking: 'Ihre Antwort wird bewertet...',
    scoreLine: 'Punkte: {correct}/{total}',
    changeSettings: 'Einstellungen ändern',
    next: 'Nächste Frage',
    errors: {
      noFile: 'Keine Datei geladen. Öffnen Sie zuerst eine FCS-Datei.',
      noProvider: 'Kein KI-Anbieter eingerichtet.',
      parse: 'Die Frage konnte nicht aus der KI-Antwort gelesen werden. Versuchen Sie es erneut.'
    }
  },
  articles
};
