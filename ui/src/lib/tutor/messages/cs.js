// Texts of the Tutor's topic browser and quiz (Czech).
import articles from './articles.cs.js';

export default {
  panel: {
    title: 'Tutor průtokové cytometrie',
    categories: 'Kategorie',
    allTopics: 'Všechna témata',
    resultsFor: {
      one: '{count} výsledek pro „{query}“',
      few: '{count} výsledky pro „{query}“',
      many: '{count} výsledku pro „{query}“',
      other: '{count} výsledků pro „{query}“'
    },
    searchPlaceholder: 'Hledat témata...',
    noTopics: 'Nenalezena žádná témata',
    tryDifferent: 'Zkuste jiný hledaný výraz',
    back: 'Zpět na témata',
    related: 'Související témata',
    askAi: 'Požádat AI o vysvětlení na mých datech'
  },
  categories: {
    fundamentals: 'Základy',
    gating: 'Gating',
    compensation: 'Kompenzace',
    transforms: 'Transformace',
    markersPanels: 'Markery a panely',
    qualityControl: 'Kontrola kvality',
    analysis: 'Analýza'
  },
  quiz: {
    title: 'Kvíz z průtokové cytometrie',
    score: 'Skóre:',
    noFile: 'Není načten žádný soubor. Pro spuštění kvízu otevřete soubor FCS.',
    heading: 'Otestujte své znalosti',
    intro: 'Kvízové otázky vytvořené AI na základě vašich skutečných dat v {file}. Pro začátek vyberte obtížnost a téma.',
    difficulty: 'Obtížnost',
    topic: 'Téma',
    difficulties: { beginner: 'Začátečník', intermediate: 'Pokročilý', advanced: 'Expert' },
    topics: { general: 'Obecné', gating: 'Gating', compensation: 'Kompenzace', transforms: 'Transformace', qc: 'Kontrola kvality', populations: 'Populace' },
    generate: 'Vytvořit otázku',
    resetScore: 'Vynulovat skóre',
    configure: 'Nejprve v nastavení nakonfigurujte poskytovatele AI.',
    generating: 'Analyzují se vaše data a připravuje se otázka...',
    questionNumber: 'Otázka {number}',
    showHint: 'Zobrazit nápovědu',
    hintLabel: 'Nápověda:',
    toolCalls: {
      one: 'Použito {count} volání nástroje',
      few: 'Použita {count} volání nástrojů',
      many: 'Použito {count} volání nástrojů',
      other: 'Použito {count} volání nástrojů'
    },
    yourAnswer: 'Vaše odpověď',
    answerPlaceholder: 'Sem napište odpověď...',
    check: 'Ověřit odpověď',
    checkingButton: 'Kontroluje se...',
    checking: 'Vyhodnocuje se vaše odpověď...',
    scoreLine: 'Skóre: {correct}/{total}',
    changeSettings: 'Změnit nastavení',
    next: 'Další otázka',
    errors: {
      noFile: 'Není načten žádný soubor. Nejprve otevřete soubor FCS.',
      noProvider: 'Není nakonfigurován žádný poskytovatel AI.',
      parse: 'Z odpovědi AI nelze přečíst otázku. Zkuste to znovu.'
    }
  },
  articles
};
