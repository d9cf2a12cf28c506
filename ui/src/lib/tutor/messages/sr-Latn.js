// Texts of the Tutor's topic browser and quiz (Serbian, Latin script).
import articles from './articles.sr-Latn.js';

export default {
  panel: {
    title: 'Tutor protočne citometrije',
    categories: 'Kategorije',
    allTopics: 'Sve teme',
    resultsFor: {
      one: '{count} rezultat za „{query}“',
      few: '{count} rezultata za „{query}“',
      other: '{count} rezultata za „{query}“'
    },
    searchPlaceholder: 'Pretraži teme...',
    noTopics: 'Nema pronađenih tema',
    tryDifferent: 'Probajte drugi pojam za pretragu',
    back: 'Nazad na teme',
    related: 'Srodne teme',
    askAi: 'Zamoli AI da ovo objasni na mojim podacima'
  },
  categories: {
    fundamentals: 'Osnove',
    gating: 'Gejtovanje',
    compensation: 'Kompenzacija',
    transforms: 'Transformacije',
    markersPanels: 'Markeri i paneli',
    qualityControl: 'Kontrola kvaliteta',
    analysis: 'Analiza'
  },
  quiz: {
    title: 'Kviz iz protočne citometrije',
    score: 'Rezultat:',
    noFile: 'Nije učitana datoteka. Otvorite FCS datoteku da biste započeli kviz.',
    heading: 'Proverite svoje znanje',
    intro: 'Pitanja za kviz koja pravi AI na osnovu vaših stvarnih podataka u {file}. Izaberite težinu i temu za početak.',
    difficulty: 'Težina',
    topic: 'Tema',
    difficulties: { beginner: 'Početni', intermediate: 'Srednji', advanced: 'Napredni' },
    topics: { general: 'Opšte', gating: 'Gejtovanje', compensation: 'Kompenzacija', transforms: 'Transformacije', qc: 'Kontrola kvaliteta', populations: 'Populacije' },
    generate: 'Napravi pitanje',
    resetScore: 'Poništi rezultat',
    configure: 'Prvo podesite AI dobavljača u podešavanjima.',
    generating: 'Analiziraju se vaši podaci i sastavlja se pitanje...',
    questionNumber: 'Pitanje {number}',
    showHint: 'Prikaži nagoveštaj',
    hintLabel: 'Nagoveštaj:',
    toolCalls: {
      one: 'Korišćen je {count} poziv alata',
      few: 'Korišćena su {count} poziva alata',
      other: 'Korišćeno je {count} poziva alata'
    },
    yourAnswer: 'Vaš odgovor',
    answerPlaceholder: 'Ovde upišite odgovor...',
    check: 'Proveri odgovor',
    checkingButton: 'Proverava se...',
    checking: 'Ocenjuje se vaš odgovor...',
    scoreLine: 'Rezultat: {correct}/{total}',
    changeSettings: 'Promeni podešavanja',
    next: 'Sledeće pitanje',
    errors: {
      noFile: 'Nije učitana datoteka. Prvo otvorite FCS datoteku.',
      noProvider: 'Nije podešen AI dobavljač.',
      parse: 'Pitanje nije moglo da se pročita iz AI odgovora. Pokušajte ponovo.'
    }
  },
  articles
};
