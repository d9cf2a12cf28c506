// Testi dei file dell’area di lavoro: salvataggio, apertura, recupero,
// versioni più recenti e file mancanti (italiano).
export default {
  shape: {
    notObject: 'non è un oggetto JSON',
    noVersion: 'non ha un numero di versione valido',
    noFileList: 'non ha un elenco di file',
    fileListMalformed: 'il suo elenco di file è malformato',
    activeFileMalformed: 'il suo file attivo è malformato',
    noGateList: 'non ha un elenco di gate',
    groupsMalformed: 'i suoi gruppi sono malformati',
    labelSetsMalformed: 'le sue popolazioni da etichette sono malformate'
  },
  newerVersion: {
    titleNamed: 'Questa area di lavoro è stata salvata da una versione più recente di Quarivent FCS ({version}).',
    title: 'Questa area di lavoro è stata salvata da una versione più recente di Quarivent FCS.',
    body: 'File, gate e statistiche si aprono normalmente. Le impostazioni della versione più recente che questa versione non conosce non vengono mostrate qui, ma restano nel file e ricompariranno nella versione più recente.',
    notShown: 'Non mostrate in questa versione: {fields}.',
    nothingUnknown: 'Questa versione conosce tutte le sue impostazioni.',
    unknownGates: {
      one: '{count} gate è di un tipo che questa versione non ha, quindi qui non può essere conteggiato: {names}. Resta nel file.',
      other: '{count} gate sono di un tipo che questa versione non ha, quindi qui non possono essere conteggiati: {names}. Restano nel file.'
    },
    updateNow: 'Aggiorna ora',
    openAnyway: 'Apri comunque',
    hint: 'Aperto da una versione più recente',
    hintTip:
      'Questa area di lavoro è stata salvata da una versione più recente di Quarivent FCS. Le impostazioni che questa versione non conosce vengono conservate e il salvataggio le riscrive invariate.'
  },
  persistence: {
    fileFilter: 'Area di lavoro Quarivent',
    saveMenu: 'Salva area di lavoro',
    loadMenu: 'Carica area di lavoro…',
    recentMenu: 'Aree di lavoro recenti',
    clearRecent: 'Cancella',
    saveTip: 'Salva area di lavoro (Ctrl+S)',
    loadTip: 'Apri area di lavoro (Ctrl+Shift+O)',
    missingOnSaveTitle: 'File mancanti',
    missingOnSaveBody: {
      one: 'Non è stato trovato {count} file di questa area di lavoro: {names}.\n\nSalvando ora verrà rimosso dal file dell’area di lavoro, con i suoi gruppi, il nome e la compensazione. Usa Individua per ritrovarlo prima, oppure salva comunque.',
      other:
        'Non sono stati trovati {count} file di questa area di lavoro: {names}.\n\nSalvando ora verranno rimossi dal file dell’area di lavoro, con i loro gruppi, nomi e compensazione. Usa Individua per ritrovarli prima, oppure salva comunque.'
    },
    saveAnyway: 'Salva comunque',
    saveBeforeOpening: 'Salvare l’area di lavoro corrente prima di aprirne un’altra?',
    couldNotOpen: 'Impossibile aprire {name}: {error}',
    notUsable: 'Questo non è un file di area di lavoro utilizzabile: {problem}.',
    recoverTitle: 'Recuperare le modifiche non salvate?',
    recoverBody:
      'Questa area di lavoro ha modifiche non salvate del {when}, recuperate da un salvataggio automatico.\n\nAprire la versione recuperata invece dell’ultima salvata?',
    restoreTitle: 'Ripristinare l’analisi non salvata?',
    restoreBody: 'Quarivent FCS si è chiuso con lavoro non salvato del {when} ({files}, {gates}).\n\nRipristinarlo? Scegliendo No viene scartato.',
    earlierSession: 'una sessione precedente',
    files: { one: '{count} file', other: '{count} file' },
    gates: { one: '{count} gate', other: '{count} gate' },
    unsavedTitle: 'Modifiche non salvate',
    save: 'Salva',
    dontSave: 'Non salvare',
    labelsNotSaved: 'L’area di lavoro è stata salvata, ma non è stato possibile memorizzarvi le popolazioni da etichette importate.',
    labelFileNotOpen: '{source}: il suo file ({path}) non è aperto',
    unknownPath: 'sconosciuto',
    labelsNotRestored: 'Non è stato possibile ripristinare alcune popolazioni da etichette importate: {problems}',
    gatesKept: 'Questi gate non sono stati letti, quindi non vengono mostrati; restano invariati nel file: {names}',
    axesNotKept: 'Il grafico mostrava {channels}, colonne calcolate che un’area di lavoro non conserva; mostra invece i primi due parametri del file. Esegui di nuovo UMAP per vedere l’embedding.',
    filesNotOpened: { one: 'Impossibile aprire {count} file: {names}', other: 'Impossibile aprire {count} file: {names}' },
    autoSaveFailed:
      'Il salvataggio automatico del lavoro non salvato non è riuscito ({error}). Le copie di recupero vanno ora nella cartella dati dell’applicazione.',
    autoSaveFallbackFailed: 'Il salvataggio automatico del lavoro non salvato non è riuscito ({error}). Salva l’area di lavoro per conservare le modifiche.',
    snapshotUnreadable: 'Impossibile leggere una copia di recupero automatica ({error}). Viene conservata e riproposta al prossimo avvio.',
    snapshotSetAside: 'Impossibile usare una copia di recupero automatica ({error}). È stata conservata come {path}.',
    dismiss: 'Ignora'
  },
  missingFiles: {
    title: 'File mancanti ({count})',
    dismiss: 'Ignora',
    locate: 'Individua',
    locating: 'Ricerca…',
    dialogTitle: 'Individua il file mancante',
    fcsFilter: 'File FCS'
  }
};
