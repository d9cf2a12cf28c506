// Italiano: le stesse chiavi della tabella inglese.
import conversationExportTexts from '$lib/copilot/messages/export.it.js';
import gating from '$lib/gates/messages/it.js';
import embedding from '$lib/embedding/messages/it.js';
import plotTexts from '$lib/figures/messages/it.js';
import plotDrawingTexts from '$lib/plots/messages/it.js';
import proliferationTexts from '$lib/proliferation/messages/it.js';
import graphTexts from '$lib/graph/messages/it.js';
import statsTexts from '$lib/stats/messages/it.js';
import workspaceFiles from '$lib/workspace/messages/it.js';
import startTexts from '$lib/start/messages/it.js';
import correlationTexts from '$lib/correlation/messages/it.js';
import doseResponseTexts from '$lib/doseResponse/messages/it.js';
import aiTexts from '$lib/ai/messages/it.js';
import px9Texts from '$lib/px9/messages/it.js';
import copilotTexts from '$lib/copilot/messages/it.js';
import tutorTexts from '$lib/tutor/messages/it.js';
import aiPanelsTexts from '$lib/aiPanels/messages/it.js';
import paletteTexts from '$lib/palette/messages/it.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS – analisi professionale di citometria a flusso',
    unsaved: {
      title: 'Modifiche non salvate',
      message: 'Ci sono modifiche non salvate. Che cosa vuoi fare?',
      save: 'Salva',
      dontSave: 'Non salvare',
      cancel: 'Annulla',
      beforeUpdate: 'L’installazione dell’aggiornamento chiude Quarivent FCS. Salvare prima il lavoro?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Annulla',
    close: 'Chiudi',
    save: 'Salva',
    dontSave: 'Non salvare',
    yes: 'Sì',
    no: 'No',
    copy: 'Copia',
    copied: 'Copiato',
    clear: 'Cancella',
    dismiss: 'Ignora',
    export: 'Esporta'
  },
  menu: {
    file: 'File',
    view: 'Visualizza',
    help: 'Aiuto',
    preferences: 'Preferenze…',
    quit: 'Esci',
    darkTheme: 'Tema scuro',
    lightTheme: 'Tema chiaro',
    showStatistics: 'Mostra pannello statistiche',
    hideStatistics: 'Nascondi pannello statistiche',
    checkForUpdates: 'Cerca aggiornamenti',
    version: 'Versione {version}'
  },
  sidebar: {
    label: 'File e gate',
    files: 'File',
    gates: 'Gate',
    noFiles: 'Nessun file aperto',
    noGates: 'Nessun gate definito',
    fileCount: { zero: 'Nessun file', one: '{count} file', other: '{count} file' },
    gateCount: { zero: 'Nessun gate', one: '{count} gate', other: '{count} gate' }
  },
  plots: {
    area: 'Grafici',
    empty: 'Apri un file FCS per rappresentarne gli eventi.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Statistiche',
    collapse: 'Comprimi pannello statistiche',
    expand: 'Espandi pannello statistiche',
    resetHeight: 'Ripristina altezza',
    resetHeightTip: 'Ripristina l’altezza del pannello',
    resize: 'Ridimensiona pannello statistiche',
    empty: 'Le statistiche compaiono qui quando ci sono file aperti e gate disegnati.'
  },
  preferences: {
    title: 'Preferenze',
    language: 'Lingua',
    systemLanguage: 'Lingua di sistema ({language})',
    useSystemLanguage: 'Usa la lingua di sistema',
    theme: 'Tema',
    themeDark: 'Scuro',
    themeLight: 'Chiaro',
    themeSystem: 'Sistema',
    plots: 'Grafici',
    maxEvents: 'Eventi per dot plot',
    histogramBins: 'Classi dell’istogramma',
    workspace: 'Area di lavoro',
    autoSave: 'Salvataggio automatico',
    autoSaveOff: 'Disattivato',
    autoSaveSeconds: { one: 'Ogni secondo', other: 'Ogni {count} secondi' },
    export: 'Esportazione immagini',
    dpi: 'Risoluzione',
    dpi72: '72 DPI (schermo)',
    dpi150: '150 DPI (bozza)',
    dpi300: '300 DPI (stampa)',
    background: 'Sfondo',
    backgroundTransparent: 'Trasparente',
    backgroundWhite: 'Bianco',
    backgroundBlack: 'Nero',
    updates: 'Aggiornamenti',
    autoCheckUpdates: 'Cerca aggiornamenti automaticamente',
    resetDefaults: 'Ripristina predefiniti'
  },
  language: {
    availableIn: 'Quarivent FCS è ora disponibile in {language}.',
    changeAnyTime: 'Puoi cambiare lingua in qualsiasi momento nelle Preferenze.',
    keepEnglish: 'Mantieni l’inglese',
    switchTo: 'Passa a {language}'
  },
  update: {
    downloading: 'Download di {version}',
    downloadingKeepWorking: 'Download in corso… – puoi continuare a lavorare.',
    percentKeepWorking: '{percent}% – puoi continuare a lavorare.',
    upToDateTitle: 'Il programma è aggiornato',
    upToDateBody: 'Non è disponibile una versione più recente.',
    checkFailedTitle: 'Impossibile cercare aggiornamenti',
    downloadFailedTitle: 'Impossibile scaricare l’aggiornamento',
    installFailedTitle: 'Impossibile installare l’aggiornamento',
    offlineHint: 'È normale su un computer senza accesso a Internet.',
    installFailedHint: 'Non è stato modificato nulla. Puoi riprovare da Cerca aggiornamenti.',
    installingTitle: 'Installazione di {version}',
    installingBody: 'Quarivent FCS si chiuderà e si riavvierà al termine dell’installazione.',
    readyTitle: 'La versione {version} è pronta per l’installazione',
    readyBody:
      'È stata scaricata e verificata; non è ancora installato nulla. L’installazione chiude Quarivent FCS e lo riavvia – prima ti verrà chiesto di salvare il lavoro non salvato.',
    availableTitle: 'È disponibile la versione {version}',
    availableBody:
      'L’aggiornamento è firmato da Quarivent e verificato prima dell’installazione. Si scarica in background; scegli tu quando installarlo.',
    later: 'Più tardi',
    installAndRestart: 'Installa e riavvia',
    notNow: 'Non ora',
    download: 'Scarica'
  },
  dialog: {
    prompt: 'Inserisci un valore'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Apri file FCS…',
      title: 'Apri file FCS',
      progress: 'Apertura di {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Nessun file aperto',
      deleteGroupTip: 'Elimina gruppo',
      dragHere: 'Trascina qui i campioni',
      newGroupButton: '+ Nuovo gruppo',
      newGroup: { title: 'Nuovo gruppo', label: 'Nome del gruppo', placeholder: 'es. controlli giorno 0', create: 'Crea' },
      selected: '{count} selezionati',
      selectAll: 'Tutti',
      selectAllTip: 'Seleziona tutto',
      selectNone: 'Nessuno',
      selectNoneTip: 'Annulla selezione',
      applyGates: 'Applica gate',
      applyGatesTip: 'Valuta tutti i gate sui file selezionati',
      applyingGates: 'Applicazione…',
      applyComp: 'Applica comp.',
      applyCompTip: 'Applica la matrice di compensazione del file attivo ai file selezionati e attiva su di essi la compensazione',
      applyCompSkipped: 'Non applicata a {files}: la matrice nomina canali che quei file non hanno.',
      close: 'Chiudi',
      closeTip: 'Chiudi i file selezionati',
      cancelBatchTip: 'Annulla l’operazione batch',
      cancelling: 'Annullamento…',
      confirmCloseTitle: 'Chiudi file',
      confirmClose: { one: 'Chiudere {count} file selezionato?', other: 'Chiudere {count} file selezionati?' },
      dropToUngroup: 'Rilascia qui per togliere dal gruppo',
      menu: {
        moveToGroup: 'Sposta nel gruppo',
        noGroups: 'Ancora nessun gruppo',
        newGroup: '+ Nuovo gruppo…',
        removeFromGroup: 'Togli dal gruppo'
      }
    },
    fileItem: {
      renameTip: 'Doppio clic per rinominare',
      events: { one: '{n} evento', other: '{n} eventi' },
      closeTip: 'Chiudi file',
      compOn: 'Comp',
      compOnTip: 'La compensazione è attiva per questo file: grafici, conteggi, statistiche ed esportazioni usano la sua matrice.',
      compEdited: 'Comp*',
      compEditedTip:
        'La compensazione è attiva per questo file con una matrice che non è la sua matrice di acquisizione: modificata, importata, calcolata o applicata da un altro file.',
      compMismatch: 'Comp ⚠',
      compMismatchTip:
        'La compensazione è attiva per questo file, ma la sua matrice nomina canali che il file non ha, quindi conteggi e statistiche non si possono calcolare. Disattiva la compensazione per questo file o applica una matrice adatta.',
      compUnreadable: 'No comp',
      compUnreadableTip: 'Impossibile leggere la matrice di spillover del file: {reason}. La compensazione non viene applicata.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'il numero di canali “{value}” non è un numero intero',
        wrongEntryCount: 'dichiara {n} canali, quindi servono {expected} valori, ma ne ha {actual}',
        nonNumeric: 'il coefficiente “{value}” non è un numero',
        unknownChannel: 'il canale “{channel}” non è un parametro di questo file',
        duplicateChannel: 'il canale “{channel}” compare due volte',
        legacyComp: 'è memorizzata solo nella vecchia parola chiave $COMP, che non è supportata'
      },
      spilloverUnreadableFallback: 'Impossibile leggere la matrice di spillover di questo file ({keyword}): {reason}. Viene usata {other}.',
      spilloverUnreadable: 'Impossibile leggere la matrice di spillover di questo file ({keyword}): {reason}. La compensazione non è stata applicata.',
      legacyComp:
        'Questo file memorizza la compensazione solo nella vecchia parola chiave $COMP, che non è supportata. La compensazione non è stata applicata.',
      keywordsDefaulted: 'Alcune parole chiave dei parametri di questo file mancano o sono illeggibili, quindi sono stati usati valori predefiniti: {entries}.',
      keywordMissing: 'parametro {parameter} ({name}): {keyword} manca, viene usato {used}',
      keywordUnreadable: 'parametro {parameter} ({name}): {keyword} “{value}” è illeggibile, viene usato {used}',
      multipleDataSets: 'Set di dati in questo file: {count}. Viene letto solo il primo; gli altri vengono tralasciati.',
      nextDataUnreadable: 'La parola chiave $NEXTDATA del set di dati {dataSet} (“{value}”) non è un numero intero, quindi non è possibile trovare altri set di dati. Viene letto solo il primo set di dati.',
      nextDataPastEnd: 'La parola chiave $NEXTDATA del set di dati {dataSet} (“{value}”) punta oltre la fine del file ({size} byte), quindi non è possibile trovare altri set di dati. Viene letto solo il primo set di dati.',
      nextDataInside: 'La parola chiave $NEXTDATA del set di dati {dataSet} (“{value}”) punta di nuovo all’interno dello stesso set di dati, quindi non è possibile trovare altri set di dati. Viene letto solo il primo set di dati.',
      nextDataNoDataSet: 'La parola chiave $NEXTDATA del set di dati {dataSet} (“{value}”) punta al byte {offset}, dove non è leggibile alcun set di dati, quindi non è possibile trovare altri set di dati. Viene letto solo il primo set di dati.'
    },
    fileInfo: {
      file: 'File:',
      events: 'Eventi:',
      parameters: 'Parametri:',
      edit: 'Modifica',
      editTip: 'Modifica i nomi dei parametri',
      keywords: 'Parole chiave',
      keywordsTip: 'Mostra parole chiave/metadati FCS',
      compensation: 'Comp:',
      compOn: 'SÌ',
      compOff: 'NO',
      sample: 'Campione:'
    },
    parameterEditor: {
      title: 'Modifica nomi dei parametri',
      template: 'Modello: {name}',
      applyTemplate: 'Applica modello…',
      saveAsTemplate: 'Salva come modello',
      templateName: 'Nome del modello',
      clearAll: 'Cancella tutto',
      index: '#',
      detector: 'Rivelatore ($PnN)',
      marker: 'Marcatore ($PnS)',
      displayName: 'Nome visualizzato',
      applyChanges: 'Applica modifiche'
    },
    metadata: {
      title: 'Parole chiave FCS',
      loading: 'Caricamento parole chiave…',
      count: { one: '{count} parola chiave', other: '{count} parole chiave' },
      filterPlaceholder: 'Filtra parole chiave…',
      keyword: 'Parola chiave',
      value: 'Valore',
      showing: 'Mostrate {shown} di {total}',
      noMatch: 'Nessuna parola chiave corrisponde a “{filter}”'
    }
  },
  compensation: {
    panel: { title: 'Compensazione', show: 'Compensazione', showTip: 'Mostra o nascondi il pannello di compensazione' },
    fileFilters: { fcs: 'File FCS', matrix: 'Matrice di compensazione', all: 'Tutti i file' },
    matrix: {
      on: 'Comp SÌ',
      off: 'Comp NO',
      toggleTitle: 'Attiva/disattiva compensazione',
      singularTitle: 'La matrice è singolare (non invertibile)',
      singular: 'Matrice singolare',
      sliders: 'Cursori',
      slidersTitle: 'Mostra i cursori per la regolazione fine',
      auto: 'Auto',
      autoTitle: 'Calcola dai controlli a singola marcatura',
      export: 'Esporta',
      exportTitle: 'Esporta la matrice di compensazione in CSV',
      import: 'Importa',
      importTitle: 'Importa la matrice di compensazione da CSV',
      reset: 'Ripristina',
      resetTitle: 'Ripristina la matrice identità (nessuna compensazione)',
      diagonalTitle: 'Diagonale (sempre 1,0)',
      cellTitle: 'Spillover {from} → {to}: clic per modificare',
      loading: 'Caricamento matrice di compensazione...',
      noMatrix: 'Questo file non contiene una matrice di compensazione.',
      calculateFromControls: 'Calcola dai controlli',
      importFromFile: 'Importa da file',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Applica a tutti i file aperti',
      title: 'Copia la matrice attuale di questo file, con la compensazione attiva, su ogni file aperto i cui canali corrispondono',
      changed: 'Applicata a: {files}.',
      skipped: 'Saltati, la matrice nomina canali che questi file non hanno: {files}.'
    },
    auto: {
      title: 'Compensazione automatica',
      modeSingleStain: 'Singola marcatura',
      modeFmo: 'Controlli FMO',
      singleStainControls: 'Controlli a singola marcatura',
      addControls: '+ Aggiungi controlli',
      singleStainEmpty: 'Aggiungi i file FCS dei controlli a singola marcatura, uno per fluorocromo',
      unstained: 'Controllo non marcato (facoltativo)',
      addUnstained: '+ Aggiungi controllo non marcato',
      positivePercent: '% positivi (alto)',
      negativePercent: '% negativi (basso)',
      calculating: 'Calcolo...',
      calculateSpillover: 'Calcola matrice di spillover',
      computedMatrix: 'Matrice di spillover calcolata',
      diagnostics: 'Diagnostica',
      columns: {
        channel: 'Canale',
        pos: 'Pos',
        neg: 'Neg',
        posMfi: 'MFI pos',
        negMfi: 'MFI neg',
        stainIndex: 'Stain index',
        median: 'Mediana',
        spread: 'Dispersione (rSD)',
        gateBoundary: 'Limite del gate',
        quality: 'Qualità'
      },
      applyToWorkspace: 'Applica all’area di lavoro',
      discard: 'Scarta',
      fmoFiles: 'File dei controlli FMO',
      addFmo: '+ Aggiungi controlli FMO',
      fmoHint: 'Ogni provetta FMO contiene tutti i fluorocromi TRANNE uno. Seleziona il canale mancante per ciascun file.',
      fmoEmpty: 'Aggiungi i file FCS dei controlli FMO, uno per fluorocromo mancante',
      missing: 'Manca:',
      calculateFmo: 'Calcola soglie FMO',
      fmoResults: 'Soglie FMO',
      quality: { tight: 'Stretta', moderate: 'Media', wide: 'Ampia' },
      clearResults: 'Cancella risultati',
      remove: 'Rimuovi'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Errore sconosciuto.',
    command: {
      invalidArgs: 'Argomento `{key}` non valido per il comando `{command}`: {reason}',
      notFound: 'Comando {command} non trovato'
    },
    workspace: {
      loadFailed: 'Impossibile caricare l’area di lavoro: {detail}',
      writeTempFailed: 'Impossibile scrivere il file temporaneo dell’area di lavoro: {detail}',
      finalizeFailed: 'Impossibile completare il salvataggio dell’area di lavoro: {detail}'
    },
    file: {
      outputNotAbsolute: 'Il percorso di output deve essere assoluto: {path}',
      parentMissing: 'La cartella superiore non esiste: {path}',
      outputIsSource: 'Il percorso di destinazione è il file FCS che si sta esportando: {path}; scegli un altro nome di file',
      createFailed: 'Impossibile creare il file: {detail}',
      writeFailed: 'Scrittura non riuscita: {detail}',
      writeCsvFailed: 'Impossibile scrivere il CSV: {detail}',
      templateExtension: 'I modelli di gate usano l’estensione .{ext}: {path}',
      templateTooLarge: '{path} è troppo grande per essere un modello di gate.',
      couldNotRead: 'Impossibile leggere {path}: {detail}',
      couldNotWrite: 'Impossibile scrivere {path}: {detail}'
    },
    compensation: {
      autoFailed: 'Compensazione automatica non riuscita: {reason}',
      noSingleStain: 'Nessun controllo a singola marcatura fornito',
      noDetectors: 'Nessun canale di rivelatore specificato',
      noFmo: 'Nessun controllo FMO fornito',
      fmoFailed: 'Calcolo delle soglie FMO non riuscito: {reason}'
    },
    gatingml: {
      version15: 'Questo è un documento Gating-ML 1.5, che non viene letto; si leggono solo documenti Gating-ML 2.0.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
