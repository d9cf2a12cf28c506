// Teksty panelu statystyk, analizy wsadowej i eksportu zdarzeń (polski).
export default {
  stats: {
    rows: { one: '{count} wiersz', few: '{count} wiersze', many: '{count} wierszy', other: '{count} wiersza' },
    updating: 'Aktualizowanie…',
    scope: {
      thisFile: 'Ten plik',
      thisFileTip: 'Statystyki tylko aktywnego pliku',
      allFiles: 'Wszystkie pliki ({count})',
      allFilesTip: 'Każdy otwarty plik, aby porównać populacje między próbkami'
    },
    populationStat: { count: 'Liczba', percent_of_total: '% całości', percent_of_parent: '% rodzica' },
    parameterStat: {
      mean: 'Średnia',
      median: 'Mediana',
      geometric_mean: 'Śr. geom.',
      std_dev: 'SD',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Maks'
    },
    table: {
      file: 'Plik',
      sortFilesTip: 'Sortuj próbki według nazwy',
      population: 'Populacja',
      sortPopulationsTip: 'Sortuj populacje według nazwy w obrębie każdego rodzica',
      sortStatTip: 'Sortuj według tej statystyki w obrębie każdego rodzica',
      removeColumnTip: 'Usuń tę kolumnę',
      removeColumnAria: 'Usuń kolumnę {column}',
      noGates: 'Brak zdefiniowanych bramek. Narysuj bramkę, aby zobaczyć statystyki.',
      notCounted: 'nie zliczono',
      addStatsHint: 'Dodaj statystyki MFI i rozrzutu przyciskiem {button} – kilka parametrów można pokazać obok siebie.',
      regionLabel: 'Statystyki populacji',
      geoMeanCoverageLow:
        'Obliczono tylko z {used} z {total} wartości: {excluded}% to zera lub wartości ujemne, które pominięto, więc opisuje to dodatnią część populacji, a nie całą.',
      geoMeanCoverage: 'Średnia geometryczna z {used} z {total} wartości: logarytm mają tylko wartości dodatnie.'
    },
    copy: {
      tip: 'Kopiuj jako TSV – zaznaczone wiersze lub całą tabelę, gdy nic nie jest zaznaczone',
      copyRows: 'Kopiuj ({count})'
    },
    addStat: {
      button: '+ Statystyka',
      tip: 'Dodaj kolumny statystyk',
      population: 'Populacja',
      statistic: 'Statystyka',
      parameters: 'Parametry',
      filterParameters: 'Filtruj parametry…',
      noMatchingParameter: 'Brak pasującego parametru.',
      addColumns: {
        zero: 'Dodaj kolumny',
        one: 'Dodaj {count} kolumnę',
        few: 'Dodaj {count} kolumny',
        many: 'Dodaj {count} kolumn',
        other: 'Dodaj {count} kolumny'
      },
      clearParameterColumns: 'Wyczyść kolumny parametrów'
    },
    exportMenu: {
      heading: 'Eksportuj: {scope}',
      currentFile: 'bieżący plik',
      filesScope: { one: '{count} plik', few: '{count} pliki', many: '{count} plików', other: '{count} pliku' },
      table: 'Ta tabela',
      tableHint: 'Jeden wiersz na populację, kolumny jak na ekranie',
      allParameters: 'Wszystkie parametry',
      allParametersHint: 'Każdy parametr w osobnym wierszu – do przeglądu markerów'
    },
    errors: {
      ancestorNotCounted: 'Nie można zliczyć „{parent}”, a więc i populacji w jej wnętrzu.',
      noStatistics: 'Nie udało się obliczyć żadnych statystyk dla otwartych plików.',
      clipboard: 'Nie udało się zapisać do schowka.',
      nothingToExport: 'Brak otwartych plików lub zdefiniowanych bramek',
      partialExport: 'Wyeksportowano {exported} z {total} plików. Brak statystyk dla: {skipped}.'
    }
  },
  analysis: {
    close: 'Zamknij',
    cancel: 'Anuluj',
    stat: {
      count: 'Liczba',
      percentOfTotal: '% całości',
      percentOfParent: '% rodzica',
      mean: 'Średnia',
      median: 'Mediana',
      geoMean: 'Śr. geom.',
      stdDev: 'SD',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Analiza wsadowa',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} plik', few: '{count} pliki', many: '{count} plików', other: '{count} pliku' },
      gates: { one: '{count} bramka', few: '{count} bramki', many: '{count} bramek', other: '{count} bramki' },
      metric: 'Miara:',
      parameter: 'Parametr:',
      refresh: 'Odśwież',
      loading: 'Wczytywanie…',
      exportMatrix: 'Eksportuj macierz',
      exportMatrixTip: 'Zapisz powyższą tabelę (wybraną statystykę) jako CSV',
      exportFull: 'Eksportuj całość',
      exportFullTip: 'Zapisz wszystkie statystyki dla każdego pliku, bramki i parametru jako CSV',
      exporting: 'Eksport pliku {current} z {total}…',
      cancelExport: 'Anuluj eksport',
      computing: 'Obliczanie statystyk wsadowych…',
      cancelling: 'Anulowanie…',
      fileProgress: 'Plik {current} z {total}',
      empty: 'Otwórz pliki i zdefiniuj bramki, aby uruchomić analizę wsadową.',
      colFile: 'Plik',
      footerMean: 'Średnia',
      footerSd: 'SD',
      noParameter: 'Ten plik nie ma kanału {param}.'
    },
    exportFailed: { csv: 'Eksport CSV' },
    graph: { errors: { gateNotFound: 'Nie znaleziono wybranej bramki.' } }
  },
  toolbar: {
    undoTip: 'Cofnij (Ctrl+Z)',
    redoTip: 'Ponów (Ctrl+Y)',
    comp: 'Komp',
    allEvents: 'Wszystkie zdarzenia (CSV)',
    batchExportAll: 'Eksportuj wszystkie pliki',
    exporting: 'Eksportowanie…',
    exported: {
      one: 'Wyeksportowano {n} zdarzenie',
      few: 'Wyeksportowano {n} zdarzenia',
      many: 'Wyeksportowano {n} zdarzeń',
      other: 'Wyeksportowano {n} zdarzenia'
    },
    exportFailed: 'Eksport nie powiódł się: {error}',
    selectOutputFolder: 'Wybierz folder docelowy',
    batchExporting: 'Eksport wsadowy…',
    batchExported: {
      one: 'Wyeksportowano zdarzenia ({n}) z {count} pliku',
      few: 'Wyeksportowano zdarzenia ({n}) z {count} plików',
      many: 'Wyeksportowano zdarzenia ({n}) z {count} plików',
      other: 'Wyeksportowano zdarzenia ({n}) z {count} pliku'
    },
    batchExportFailed: 'Eksport wsadowy nie powiódł się: {error}',
    stats: 'Statystyki',
    batch: 'Wsad',
    correlation: 'Korel',
    graph: 'Wykres',
    proliferation: 'Prolif',
    doseResponse: 'Dawka-odp',
    ai: 'AI',
    batchAnalysis: 'Analiza wsadowa…',
    exportLabel: 'Eksport zdarzeń'
  },
  appExport: {
    failed: '{what} – niepowodzenie.\n\n{detail}',
    unknownError: 'Nieznany błąd.'
  }
};
