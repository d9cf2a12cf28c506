// Teksty przeglądarki tematów Tutora i quizu (polski).
import articles from './articles.pl.js';

export default {
  panel: {
    title: 'Tutor cytometrii przepływowej',
    categories: 'Kategorie',
    allTopics: 'Wszystkie tematy',
    resultsFor: {
      one: '{count} wynik dla „{query}”',
      few: '{count} wyniki dla „{query}”',
      many: '{count} wyników dla „{query}”',
      other: '{count} wyniku dla „{query}”'
    },
    searchPlaceholder: 'Szukaj tematów...',
    noTopics: 'Nie znaleziono tematów',
    tryDifferent: 'Spróbuj innego wyszukiwanego hasła',
    back: 'Wróć do tematów',
    related: 'Powiązane tematy',
    askAi: 'Poproś AI o wyjaśnienie na moich danych'
  },
  categories: {
    fundamentals: 'Podstawy',
    gating: 'Bramkowanie',
    compensation: 'Kompensacja',
    transforms: 'Transformacje',
    markersPanels: 'Markery i panele',
    qualityControl: 'Kontrola jakości',
    analysis: 'Analiza'
  },
  quiz: {
    title: 'Quiz z cytometrii przepływowej',
    score: 'Wynik:',
    noFile: 'Nie wczytano pliku. Otwórz plik FCS, aby rozpocząć quiz.',
    heading: 'Sprawdź swoją wiedzę',
    intro: 'Pytania generowane przez AI na podstawie Twoich rzeczywistych danych z {file}. Wybierz poziom trudności i temat, aby zacząć.',
    difficulty: 'Poziom trudności',
    topic: 'Temat',
    difficulties: { beginner: 'Początkujący', intermediate: 'Średniozaawansowany', advanced: 'Zaawansowany' },
    topics: { general: 'Ogólne', gating: 'Bramkowanie', compensation: 'Kompensacja', transforms: 'Transformacje', qc: 'Kontrola jakości', populations: 'Populacje' },
    generate: 'Generuj pytanie',
    resetScore: 'Zeruj wynik',
    configure: 'Najpierw skonfiguruj dostawcę AI w ustawieniach.',
    generating: 'Analizuję Twoje dane i układam pytanie...',
    questionNumber: 'Pytanie {number}',
    showHint: 'Pokaż podpowiedź',
    hintLabel: 'Podpowiedź:',
    toolCalls: {
      one: 'Użyto {count} wywołania narzędzia',
      few: 'Użyto {count} wywołań narzędzi',
      many: 'Użyto {count} wywołań narzędzi',
      other: 'Użyto {count} wywołania narzędzi'
    },
    yourAnswer: 'Twoja odpowiedź',
    answerPlaceholder: 'Wpisz tutaj odpowiedź...',
    check: 'Sprawdź odpowiedź',
    checkingButton: 'Sprawdzanie...',
    checking: 'Oceniam Twoją odpowiedź...',
    scoreLine: 'Wynik: {correct}/{total}',
    changeSettings: 'Zmień ustawienia',
    next: 'Następne pytanie',
    errors: {
      noFile: 'Nie wczytano pliku. Najpierw otwórz plik FCS.',
      noProvider: 'Nie skonfigurowano dostawcy AI.',
      parse: 'Nie udało się odczytać pytania z odpowiedzi AI. Spróbuj ponownie.'
    }
  },
  articles
};
