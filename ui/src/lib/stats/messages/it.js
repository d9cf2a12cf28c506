// Testi del pannello statistiche, dell’analisi batch e dell’esportazione degli eventi (italiano).
export default {
  stats: {
    rows: { one: '{count} riga', other: '{count} righe' },
    updating: 'Aggiornamento…',
    scope: {
      thisFile: 'Questo file',
      thisFileTip: 'Statistiche solo del file attivo',
      allFiles: 'Tutti i {count} file',
      allFilesTip: 'Tutti i file aperti, per confrontare le popolazioni tra campioni'
    },
    populationStat: { count: 'Conteggio', percent_of_total: '% totale', percent_of_parent: '% parent' },
    parameterStat: {
      mean: 'Media',
      median: 'Mediana',
      geometric_mean: 'Media geom.',
      std_dev: 'DS',
      cv: 'CV',
      robust_cv: 'rCV',
      min: 'Min',
      max: 'Max'
    },
    table: {
      file: 'File',
      sortFilesTip: 'Ordina i campioni per nome',
      population: 'Popolazione',
      sortPopulationsTip: 'Ordina le popolazioni per nome all’interno di ogni parent',
      sortStatTip: 'Ordina per questa statistica all’interno di ogni parent',
      removeColumnTip: 'Rimuovi questa colonna',
      removeColumnAria: 'Rimuovi la colonna {column}',
      noGates: 'Nessun gate definito. Disegna un gate per vedere le statistiche.',
      notCounted: 'non conteggiato',
      addStatsHint: 'Aggiungi statistiche di MFI e dispersione con {button} – si possono mostrare più parametri affiancati.',
      regionLabel: 'Statistiche delle popolazioni',
      geoMeanCoverageLow:
        'Calcolata solo su {used} di {total} valori: il {excluded}% è zero o negativo ed è escluso, quindi descrive la parte positiva della popolazione, non tutta.',
      geoMeanCoverage: 'Media geometrica di {used} di {total} valori: solo i valori positivi hanno un logaritmo.'
    },
    copy: {
      tip: 'Copia come TSV – le righe selezionate, o l’intera tabella se non c’è selezione',
      copyRows: 'Copia {count}'
    },
    addStat: {
      button: '+ Statistica',
      tip: 'Aggiungi colonne di statistiche',
      population: 'Popolazione',
      statistic: 'Statistica',
      parameters: 'Parametri',
      filterParameters: 'Filtra parametri…',
      noMatchingParameter: 'Nessun parametro corrispondente.',
      addColumns: { zero: 'Aggiungi colonne', one: 'Aggiungi {count} colonna', other: 'Aggiungi {count} colonne' },
      clearParameterColumns: 'Cancella colonne dei parametri'
    },
    exportMenu: {
      heading: 'Esporta {scope}',
      currentFile: 'file corrente',
      filesScope: { one: '{count} file', other: '{count} file' },
      table: 'Questa tabella',
      tableHint: 'Una riga per popolazione, colonne come mostrate',
      allParameters: 'Tutti i parametri',
      allParametersHint: 'Ogni parametro su una riga – per le analisi di più marcatori'
    },
    errors: {
      ancestorNotCounted: '“{parent}” non può essere conteggiato, e quindi nemmeno le popolazioni al suo interno.',
      noStatistics: 'Non è stato possibile calcolare alcuna statistica per i file aperti.',
      clipboard: 'Impossibile scrivere negli appunti.',
      nothingToExport: 'Nessun file aperto o nessun gate definito',
      partialExport: 'Esportati {exported} di {total} file. Nessuna statistica per: {skipped}.'
    }
  },
  analysis: {
    close: 'Chiudi',
    cancel: 'Annulla',
    stat: {
      count: 'Conteggio',
      percentOfTotal: '% del totale',
      percentOfParent: '% del parent',
      mean: 'Media',
      median: 'Mediana',
      geoMean: 'Media geom.',
      stdDev: 'DS',
      cvPercent: 'CV%'
    },
    batch: {
      title: 'Analisi batch',
      matrixSize: '{files} × {gates}',
      files: { one: '{count} file', other: '{count} file' },
      gates: { one: '{count} gate', other: '{count} gate' },
      metric: 'Metrica:',
      parameter: 'Parametro:',
      refresh: 'Aggiorna',
      loading: 'Caricamento…',
      exportMatrix: 'Esporta matrice',
      exportMatrixTip: 'Salva la tabella qui sopra (la statistica selezionata) come CSV',
      exportFull: 'Esporta tutto',
      exportFullTip: 'Salva tutte le statistiche di ogni file, gate e parametro come CSV',
      exporting: 'Esportazione file {current} di {total}…',
      cancelExport: 'Annulla esportazione',
      computing: 'Calcolo statistiche batch…',
      cancelling: 'Annullamento…',
      fileProgress: 'File {current} di {total}',
      empty: 'Apri dei file e definisci dei gate per eseguire l’analisi batch.',
      colFile: 'File',
      footerMean: 'Media',
      footerSd: 'DS',
      noParameter: 'Questo file non ha un canale {param}.'
    },
    exportFailed: { csv: 'Esportazione CSV' },
    graph: { errors: { gateNotFound: 'Gate selezionato non trovato.' } }
  },
  toolbar: {
    undoTip: 'Annulla (Ctrl+Z)',
    redoTip: 'Ripeti (Ctrl+Y)',
    comp: 'Comp',
    allEvents: 'Tutti gli eventi (CSV)',
    batchExportAll: 'Esporta tutti i file',
    exporting: 'Esportazione…',
    exported: { one: 'Esportato {n} evento', other: 'Esportati {n} eventi' },
    exportFailed: 'Esportazione non riuscita: {error}',
    selectOutputFolder: 'Seleziona la cartella di output',
    batchExporting: 'Esportazione batch…',
    batchExported: { one: 'Esportati {n} eventi da {count} file', other: 'Esportati {n} eventi da {count} file' },
    batchExportFailed: 'Esportazione batch non riuscita: {error}',
    stats: 'Statistiche',
    batch: 'Batch',
    correlation: 'Corr',
    graph: 'Grafico',
    proliferation: 'Prolif',
    doseResponse: 'Dose-risp',
    ai: 'IA',
    batchAnalysis: 'Analisi batch…',
    exportLabel: 'Esportazione eventi'
  },
  appExport: {
    failed: '{what} non riuscito.\n\n{detail}',
    unknownError: 'Errore sconosciuto.'
  }
};
