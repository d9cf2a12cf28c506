// Testi delle impostazioni IA e dei messaggi del back end dell’assistente (italiano).
export default {
  aiSettings: {
    title: 'IA',
    general: 'Generale',
    providers: {
      claude: 'Anthropic Claude',
      openai: 'OpenAI',
      bedrock: 'AWS Bedrock',
      local: 'LLM locale',
      managed: 'Quarivent Cloud'
    },
    descriptions: {
      claude: 'Alta qualità, ottimo uso degli strumenti, supporta la visione',
      openai: 'Chiamate di funzione, supporta la visione; usa i modelli a cui accede la tua chiave API',
      bedrock: 'Funziona nel tuo account AWS, secondo il tuo accordo con AWS',
      local: 'Funziona su questo computer. Anche offline, senza costi di API'
    },
    location: {
      cloud: 'nel cloud',
      aws: 'nel tuo account AWS',
      device: 'sul dispositivo'
    },
    localBackend: {
      builtin: 'LLM locale (integrato)',
      ollama: 'LLM locale (Ollama)'
    },
    notConfigured: 'Non configurato',
    tabTip: '{provider} – funziona {location}',
    tabForbidden: '{provider} non è consentito in modalità {mode}',
    notPermitted: 'non consentito',
    storage: 'Le chiavi sono conservate in {backend}, non in un file.',
    storageSessionOnly: 'Le chiavi restano in memoria finché Quarivent FCS non viene chiuso; nessuna viene scritta nel portachiavi o in un file.',
    sessionOnly: 'Chiavi solo per la sessione',
    clearAll: 'Cancella tutte le chiavi',
    clearConfirm: 'Rimuovere tutte le chiavi API?',
    clearYes: 'Sì, cancella',
    isActive: '{provider} è il provider di IA attivo',
    deactivate: 'Disattiva {provider}',
    makeActive: 'Rendi {provider} il provider attivo',
    test: 'Prova connessione',
    testing: 'Prova in corso…',
    localScope: 'Queste impostazioni valgono per l’LLM locale nel suo insieme. Quale motore risponde – integrato o Ollama – dipende dal modello in uso in I tuoi modelli.',
    privacy: {
      title: 'Modalità privacy',
      standard: {
        label: 'Standard',
        description: 'Si può usare qualsiasi provider configurato'
      },
      enhanced: {
        label: 'Avanzata',
        description: 'Il tuo account AWS, Quarivent Cloud o modelli locali'
      },
      strict: {
        label: 'Rigorosa / isolata',
        description: 'Solo modelli locali – nessun dato lascia questo computer'
      }
    },
    tokens: 'Token della sessione: {input} in ingresso / {output} in uscita',
    apiKey: 'Chiave API',
    claudeHint: 'Crea una chiave nella console Anthropic (console.anthropic.com).',
    openaiHint: 'Crea una chiave sulla piattaforma OpenAI (platform.openai.com).',
    model: 'Modello',
    refresh: 'Aggiorna elenco',
    loading: 'Caricamento…',
    noKeyModels: 'Inserisci la tua chiave API per caricare l’elenco attuale dei modelli.',
    liveClaude: 'Elenco in tempo reale dal tuo account Anthropic.',
    liveOpenai: 'Elenco in tempo reale dal tuo account OpenAI.',
    accessKeyId: 'ID chiave di accesso AWS',
    secretAccessKey: 'Chiave di accesso segreta AWS',
    region: 'Regione',
    sessionToken: 'Token di sessione (SSO / ruolo assunto)',
    sessionTokenPlaceholder: 'Lascia vuoto per chiavi IAM a lunga durata',
    bedrockModel: 'ID modello o ARN del profilo di inferenza',
    bedrockHint: 'I profili di inferenza tra regioni iniziano con {prefix} e sono spesso obbligatori – un semplice ID modello fallisce con {error} per i modelli che offrono solo accesso provisioned o tramite profilo di inferenza.',
    bedrockHintError: "on-demand throughput isn't supported",
    stored: '(memorizzata)',
    inMemory: '(solo in memoria)',
    remove: 'Rimuovi',
    savedTo: 'Salvata in {backend}',
    savedToOs: 'Salvata nell’archivio credenziali del sistema',
    keptForSession: 'Conservata in memoria solo per questa sessione; non viene salvato nulla',
    removed: 'Rimossa',
    backend: {
      connected: '{provider} connesso: {reply}',
      builtinConnected: 'Motore integrato connesso: {reply}',
      noLocalModel: 'Nessun modello locale selezionato. Scegline uno in Integrato o Ollama, poi riprova.',
      storageUnencryptedFile: 'Nessun Secret Service è in esecuzione, quindi le chiavi dei provider sono conservate in {path}, leggibile solo da questo utente ma non cifrato. Avvia un portachiavi (per esempio GNOME Keyring o KeePassXC) per conservarle cifrate, oppure attiva le chiavi solo di sessione per tenerle in memoria solo per questa esecuzione.',
      noLocalModelForChat: 'Nessun modello locale selezionato. Scaricane uno o sceglilo nelle impostazioni IA (LLM locale), poi riprova.',
      privacyRefused: 'La modalità privacy è {mode}, che non consente {provider}. Scegli un modello locale o cambia la modalità privacy nelle impostazioni IA.',
      modelFileMissing: 'Il file del modello integrato selezionato manca: {path}. Potrebbe essere stato eliminato o spostato. Scaricalo di nuovo o scegli un altro modello nelle impostazioni IA.',
      cannotDeleteSelected: '{name} è il modello selezionato per l’IA locale, quindi non può essere eliminato. Seleziona prima un altro modello, poi elimina questo.',
      ollamaStarted: 'Ollama avviato correttamente',
      ollamaAlreadyRunning: 'Ollama è già in esecuzione',
      ollamaModelReady: 'Il modello “{model}” è pronto',
      earlyExit: 'Il motore di IA locale (llama-server) si è fermato durante l’avvio ({status}). Il motivo indicato è registrato in {logPath}. Se si ripete, prova un altro modello o motore nelle impostazioni IA.',
      runtimeIncomplete: 'Al motore NVIDIA CUDA mancano i file di runtime NVIDIA, quindi non può usare la GPU. Non è stato avviato, invece di funzionare sulla CPU senza avvisare. Per risolvere, apri le impostazioni IA (Preferenze > IA), seleziona LLM locale e fai clic su Ripara in Motore di inferenza – viene scaricato solo il runtime mancante ({size} MB).',
      nothingToRepair: 'Non c’è niente da riparare: il motore installato non è il motore NVIDIA CUDA installato da questa applicazione, oppure ha già il suo runtime NVIDIA.',
      runtimeMoveFailed: 'Impossibile installare i file di runtime NVIDIA ({error}). Il motore è stato lasciato com’era.',
      runtimeDownloadFailed: 'Download del runtime NVIDIA CUDA non riuscito: {error}. Controlla la connessione a Internet, il proxy o il firewall, poi riprova.',
      runtimeWriteFailed: 'Impossibile salvare il runtime NVIDIA CUDA in {dir} ({error}). Controlla che il disco abbia spazio libero sufficiente, poi riprova.',
      runtimeArchiveInvalid: 'Il runtime NVIDIA CUDA scaricato non è un archivio ZIP valido ({error}). Riprova; se continua a fallire, il download viene alterato lungo il percorso, ad es. da un proxy.',
      runtimeArchiveIncompleteUnchanged: 'L’installazione del runtime NVIDIA CUDA è incompleta; mancano DLL di runtime necessarie. Il motore installato è rimasto invariato.',
      runtimeArchiveIncomplete: 'L’installazione del runtime NVIDIA CUDA è incompleta; mancano DLL di runtime necessarie.',
      stagingClearFailed: 'Impossibile eliminare un’installazione incompleta precedente: {error}',
      stagingCreateFailed: 'Impossibile creare la cartella di preparazione del motore: {error}',
      runtimeDiskSpace: 'Spazio su disco insufficiente per riparare il motore: servono circa {needed} MB in {dir} e ne sono liberi {free} MB. Libera spazio, poi riprova.',
      download: {
        stalled: 'Il download si è bloccato: nessun dato ricevuto per {seconds} secondi. Controlla la connessione a Internet, il proxy o il firewall, poi riprova.',
        network: 'Download non riuscito: {error}. Controlla la connessione a Internet, il proxy o il firewall, poi riprova.',
        write: 'Impossibile salvare il modello in {dir} ({error}). Controlla che il disco abbia spazio libero sufficiente, poi riprova.',
        corrupt: 'Il file scaricato non ha superato il controllo di integrità (SHA-256) ed è stato scartato. Riprova; se continua a fallire, il download viene alterato lungo il percorso, ad es. da un proxy.',
        incomplete: 'Il download si è interrotto prima del previsto ({received} di {expected} byte). Riprova.',
        oversized: 'Il download ha superato la dimensione prevista del modello ({expected} byte) ed è stato scartato. Probabilmente il file sul server è cambiato da quando questa versione dell’applicazione lo ha elencato.',
        notModel: 'Il file scaricato non è un modello GGUF ed è stato scartato. Riprova; se continua a non riuscire, il server sta inviando qualcos’altro al suo posto, ad esempio la pagina di errore di un proxy.',
        progress: 'Impossibile segnalare l’avanzamento del download ({error}).'
      },
      engineUnknown: 'La build del motore “{variant}” non è tra quelle che questa applicazione può installare.',
      engineUnpinned: 'La build del motore “{variant}” non ha un digest SHA-256 fissato in questa versione dell’applicazione, quindi il download non può essere verificato e non verrà installato. Il motore installato è rimasto invariato.',
      runtimeUnpinned: 'Il runtime NVIDIA CUDA non ha un digest SHA-256 fissato in questa versione dell’applicazione, quindi non è stato possibile verificarlo e non è stato installato.'
    },
    engine: {
      progress: {
        runtimeRepaired: 'Runtime NVIDIA CUDA riparato',
        starting: 'Avvio del download…',
        downloading: 'Download… {done} / {total} MB',
        extracting: 'Estrazione di llama-server…',
        runtimeDownloading: 'Download del runtime NVIDIA CUDA…',
        runtimeDownloadingProgress: 'Download del runtime NVIDIA CUDA… {done} / {total} MB',
        runtimeInstalling: 'Installazione del runtime NVIDIA CUDA…',
        done: 'llama-server installato correttamente'
      },
      title: 'Motore di inferenza',
      repairRecommended: 'Riparazione consigliata – usa il CUDA Toolkit dal PATH',
      needsRepair: 'Da riparare – runtime NVIDIA mancante',
      installed: 'llama-server installato',
      onPath: 'llama-server trovato nel PATH',
      notInstalled: 'Non installato',
      repairFromPath: 'Questo motore usa il runtime NVIDIA di un CUDA Toolkit nel PATH, quindi funziona, ma dipende dal fatto che quel toolkit resti installato. Ripara installa la copia propria del motore ({size} MB).',
      repairCpuFallback: 'Funziona sulla CPU per questa sessione, come scelto – più lento, e la GPU non viene usata. Ripara per usare la GPU.',
      repairMissing: 'Mancano i file di runtime NVIDIA di cui questo motore ha bisogno, quindi non può usare la GPU e non si avvierà. Ripara scarica solo quei file ({size} MB); il motore e i tuoi modelli restano come sono.',
      repair: 'Ripara',
      runOnCpu: 'Usa la CPU per ora',
      gpuTooSmall: 'Questa GPU ha {vram} GB di VRAM – troppo poca per contenere uno qualsiasi dei modelli offerti. {cpuOnly} sarà più veloce su questo computer.',
      gpuMemoryUnknown: 'Impossibile leggere la memoria della GPU di questo computer, quindi questo motore eseguirà i modelli sulla CPU.',
      cpuOnly: 'Solo CPU',
      sizeMb: '({size} MB)',
      rowInUse: 'In uso',
      rowRepair: 'Ripara',
      rowSwitch: 'Cambia',
      rowInstall: 'Installa',
      switchHint: 'Cambiando si scarica il nuovo motore, che sostituisce quello attuale.',
      remove: 'Rimuovi',
      pathHint: 'Usa un llama-server esistente dal PATH. Installandone uno qui sopra l’applicazione avrà la propria copia, in una versione su cui facciamo i test.',
      checkDownloads: 'Cerca download disponibili',
      startingDownload: 'Avvio del download…',
      installedName: '{name} installato.',
      installFailed: 'Installazione non riuscita: {error}',
      repairing: 'Riparazione del motore NVIDIA CUDA…',
      repaired: 'Runtime NVIDIA installato. Il motore CUDA lo caricherà al prossimo avvio.',
      repairFailed: 'Riparazione non riuscita: {error}',
      removing: 'Rimozione del motore di inferenza…',
      removed: 'Motore di inferenza rimosso.',
      removeFailed: 'Impossibile rimuovere il motore: {error}',
      variants: {
        linuxCpu: 'Per qualsiasi computer Linux Intel o AMD a 64 bit. Solo CPU.',
        linuxVulkan: 'Per computer Linux con scheda grafica AMD, Intel o NVIDIA.'
      }
    },
    credentials: {
      storeUnavailable: '{backend} non è disponibile: {error}. Attiva le chiavi solo per la sessione per inserire le credenziali per questa esecuzione senza memorizzarle.'
    },
    runtime: {
      runningOn: 'In esecuzione su',
      configured: 'Configurato',
      ollamaNotRunning: 'Ollama non è in esecuzione.',
      builtinEngine: 'Motore integrato',
      layersOf: '{count}/{total} layer sulla GPU',
      layers: '{count} layer sulla GPU',
      gpuNotVerified: 'In esecuzione – offload sulla GPU non verificato',
      missingRuntime: 'Al motore {engine} mancano i file di runtime NVIDIA, quindi non può usare la GPU. Fai clic su Ripara in Motore di inferenza, qui sotto, per scaricarli.',
      gpuIgnored: 'llama.cpp non ha trovato una GPU utilizzabile per il motore {engine} e funziona sulla CPU.',
      zeroOf: '0 di {total} layer sulla GPU – il motore {engine} esegue questo modello sulla CPU.',
      zero: '0 layer sulla GPU – il motore {engine} esegue questo modello sulla CPU.',
      noOffloadInLog: 'Il motore {engine} è in esecuzione, ma il suo log non mostra layer spostati sulla GPU.',
      details: '{reason} Dettagli: {logPath}',
      needsRepair: 'Non in esecuzione – il motore va riparato',
      failed: 'Non in esecuzione – il motore ha avuto un errore',
      starting: 'Avvio del motore…',
      notStarted: 'Non ancora avviato – si avvia alla prima richiesta o a una prova.',
      engineFlashOn: 'Contesto: {ctx} token · cache KV: {kv} · flash attention attiva',
      engineFlashOff: 'Contesto: {ctx} token · cache KV: {kv} · flash attention disattiva',
      engine: 'Contesto: {ctx} token · cache KV: {kv}',
      contextShort: 'Il motore si è avviato con {actual} token di contesto, meno dei {planned} previsti – il Copilot potrebbe fermarsi prima. Scegli un modello più piccolo o consulta il log del motore.',
      pendingSwitch: 'Passa a {model} alla tua prossima domanda.'
    },
    local: {
      bannerTitle: 'IA locale – privata, offline, senza costi di API',
      bannerText: 'Esegui modelli di IA in locale sul tuo computer. Nessun dato lascia la tua macchina.',
      noModel: 'Ancora nessun modello locale selezionato – scegline uno qui sotto.',
      testOllama: 'Prova Ollama',
      testBuiltin: 'Prova il motore integrato',
      detect: 'Rileva le capacità del sistema',
      detecting: 'Rilevamento dell’hardware…',
      systemTitle: 'Sistema',
      yourModels: 'I tuoi modelli',
      noModels: 'Ancora nessun modello – scaricane uno qui sotto o collegati a Ollama.',
      builtinBadge: 'Integrato',
      ollamaBadge: 'Ollama',
      noTools: 'senza strumenti',
      toolsUnknown: 'strumenti: sconosciuto',
      fileMissing: 'file mancante',
      ollamaNotRunning: 'Ollama non è in esecuzione',
      inUse: 'In uso',
      use: 'Usa',
      delete: 'Elimina',
      noToolsWarning: '{model} non può chiamare strumenti, quindi il Copilot potrà rispondere alle domande ma non creare gate, leggere statistiche o eseguire il gating automatico. Scegli qui sopra un modello senza quel contrassegno, oppure scaricane uno qui sotto.'
    },
    system: {
      cpu: 'CPU',
      cores: {
        one: '{count} core ({arch})',
        other: '{count} core ({arch})'
      },
      ram: 'RAM',
      ramValue: '{total} in totale, {free} liberi',
      gpu: 'GPU',
      gpuVram: '{name} ({vram} di VRAM)',
      gpuVramUnknown: '{name} (VRAM sconosciuta)',
      compute: 'Calcolo',
      noGpu: 'Nessuna GPU rilevata (solo CPU)',
      recommended: 'Consigliato'
    },
    tiers: {
      tiny: 'Modelli minimi',
      small: 'Modelli piccoli',
      medium: 'Modelli medi',
      large: 'Modelli grandi'
    },
    models: {
      title: 'Modelli disponibili',
      recommended: 'Consigliato',
      tooLarge: 'Troppo grande per questo computer',
      downloaded: 'Scaricato',
      verifying: 'Verifica dell’integrità…',
      starting: 'Avvio…',
      cancel: 'Annulla',
      download: 'Scarica',
      retry: 'Riprova',
      busyTooltip: 'È in corso il download di un altro modello',
      license: 'Licenza: {license}',
      viewLicense: 'Mostra licenza',
      toolUse: 'Uso degli strumenti',
      notMeasured: 'Non ancora misurato con gli strumenti di questa applicazione.',
      evidenceF1: 'Misurato il {date}: i suoi gate dei linfociti T CD4 corrispondevano al gating di esperti con F1 {cd4} (CD8 {cd8}); ha tentato un gate in {attempted} di {runs} prove; il {malformed}% delle sue chiamate agli strumenti era malformato.',
      evidence: 'Misurato il {date}: ha tentato un gate in {attempted} di {runs} prove; il {malformed}% delle sue chiamate agli strumenti era malformato.',
      turnLimit: {
        one: '; {count} prova ha raggiunto il limite di turni.',
        other: '; {count} prove hanno raggiunto il limite di turni.'
      },
      descriptions: {
        ministral3b: 'Il modello più piccolo offerto, per computer senza GPU o con una GPU sotto gli 8 GB. Gira interamente su una GPU con circa 4,5 GB di VRAM.',
        ministral8b: 'Gira interamente su una GPU da 8 GB con il contesto completo. Funziona su una GPU più piccola o senza GPU, ma lentamente.',
        qwen7b: 'Veloce e capace su GPU sotto i 16 GB, e funziona lentamente su un computer senza GPU. Servono circa 6 GB di VRAM perché sia veloce.',
        qwen14b: 'Il doppio del 7B. Gira interamente su una GPU da 16 GB con il contesto completo; funziona su una GPU da 8 GB, ma lentamente.'
      }
    },
    ollama: {
      toggle: 'Usi già Ollama? Collegati a quello',
      intro: 'Ollama è un’applicazione separata che installi tu e che esegue i propri modelli. È {independent} dal motore integrato qui sopra: non serve installarlo per eseguire modelli in locale, e averlo installato non crea problemi. Usa questa opzione solo se usi già Ollama e preferisci servire i modelli da lì.',
      independent: 'indipendente',
      check: 'Controlla lo stato di Ollama',
      checking: 'Controllo…',
      installed: 'Installato',
      notInstalled: 'Non installato',
      running: 'In esecuzione',
      stopped: 'Fermo',
      notInstalledBox: 'Ollama non è installato. Scaricalo da {site} e installalo, poi fai di nuovo clic su “{button}”.',
      start: 'Avvia Ollama',
      starting: 'Avvio di Ollama…',
      listed: 'I suoi modelli compaiono in I tuoi modelli qui sopra, contrassegnati come Ollama.',
      noModels: 'Ancora nessun modello scaricato.',
      downloadLabel: 'Scarica un modello',
      pull: 'Scarica',
      pulling: 'Download…',
      pullingMessage: 'Download di {model}… potrebbe richiedere qualche minuto',
      pullFailed: 'Download non riuscito: {error}',
      advanced: 'Avanzate: endpoint personalizzato'
    }
  },
  copilot: {
    backend: {
      maxIterationsKept: {
        one: 'Mi sono fermato dopo {iterations} passaggi senza completare la richiesta. L’azione ({count}) che ho proposto nel frattempo non è interessata e attende ancora la tua approvazione.\n\nChiedimi di continuare o prova una richiesta più mirata – una popolazione alla volta di solito basta per arrivare in fondo.',
        other: 'Mi sono fermato dopo {iterations} passaggi senza completare la richiesta. Le {count} azioni che ho proposto nel frattempo non sono interessate e attendono ancora la tua approvazione.\n\nChiedimi di continuare o prova una richiesta più mirata – una popolazione alla volta di solito basta per arrivare in fondo.'
      },
      maxIterations: 'Mi sono fermato dopo {iterations} passaggi senza completare la richiesta.\n\nChiedimi di continuare o prova una richiesta più mirata – una popolazione alla volta di solito basta per arrivare in fondo.',
      gateRetryKept: {
        one: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno descriveva una regione che non poteva contenere eventi sui canali interessati, quindi non ne è stato creato nessuno. L’azione ({count}) proposta prima in questa conversazione non è interessata e attende ancora la tua approvazione.\n\nDi solito significa che il modello non legge gli intervalli dei canali prima di scegliere le coordinate. Puoi disegnare il gate direttamente sul grafico, oppure aprire le impostazioni IA e scegliere un modello con risultati misurati migliori in questo compito.',
        other: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno descriveva una regione che non poteva contenere eventi sui canali interessati, quindi non ne è stato creato nessuno. Le {count} azioni proposte prima in questa conversazione non sono interessate e attendono ancora la tua approvazione.\n\nDi solito significa che il modello non legge gli intervalli dei canali prima di scegliere le coordinate. Puoi disegnare il gate direttamente sul grafico, oppure aprire le impostazioni IA e scegliere un modello con risultati misurati migliori in questo compito.'
      },
      gateRetry: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno descriveva una regione che non poteva contenere eventi sui canali interessati, quindi non ne è stato creato nessuno.\n\nDi solito significa che il modello non legge gli intervalli dei canali prima di scegliere le coordinate. Puoi disegnare il gate direttamente sul grafico, oppure aprire le impostazioni IA e scegliere un modello con risultati misurati migliori in questo compito.',
      gateRetryNamingKept: {
        one: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno è stato rifiutato perché il nome o i canali non corrispondevano a questo pannello – ad esempio un marcatore che non portano né i canali del gate né i suoi gate parent – quindi non ne è stato creato nessuno. L’azione ({count}) proposta prima in questa conversazione non è interessata e attende ancora la tua approvazione.\n\nVerifica che i marcatori richiesti siano annotati sui canali di questo file (il nome visualizzato di un canale si imposta con Modifica nomi dei parametri), oppure disegna il gate direttamente sul grafico.',
        other: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno è stato rifiutato perché il nome o i canali non corrispondevano a questo pannello – ad esempio un marcatore che non portano né i canali del gate né i suoi gate parent – quindi non ne è stato creato nessuno. Le {count} azioni proposte prima in questa conversazione non sono interessate e attendono ancora la tua approvazione.\n\nVerifica che i marcatori richiesti siano annotati sui canali di questo file (il nome visualizzato di un canale si imposta con Modifica nomi dei parametri), oppure disegna il gate direttamente sul grafico.'
      },
      gateRetryNaming: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno è stato rifiutato perché il nome o i canali non corrispondevano a questo pannello – ad esempio un marcatore che non portano né i canali del gate né i suoi gate parent – quindi non ne è stato creato nessuno.\n\nVerifica che i marcatori richiesti siano annotati sui canali di questo file (il nome visualizzato di un canale si imposta con Modifica nomi dei parametri), oppure disegna il gate direttamente sul grafico.',
      gateRetryMixedKept: {
        one: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Sono stati rifiutati per motivi diversi – coordinate che non potevano contenere eventi, o un nome o canali che non corrispondevano a questo pannello – quindi non ne è stato creato nessuno. L’azione ({count}) proposta prima in questa conversazione non è interessata e attende ancora la tua approvazione.\n\nPuoi disegnare il gate direttamente sul grafico, oppure aprire le impostazioni IA e scegliere un modello con risultati misurati migliori in questo compito.',
        other: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Sono stati rifiutati per motivi diversi – coordinate che non potevano contenere eventi, o un nome o canali che non corrispondevano a questo pannello – quindi non ne è stato creato nessuno. Le {count} azioni proposte prima in questa conversazione non sono interessate e attendono ancora la tua approvazione.\n\nPuoi disegnare il gate direttamente sul grafico, oppure aprire le impostazioni IA e scegliere un modello con risultati misurati migliori in questo compito.'
      },
      gateRetryMixed: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Sono stati rifiutati per motivi diversi – coordinate che non potevano contenere eventi, o un nome o canali che non corrispondevano a questo pannello – quindi non ne è stato creato nessuno.\n\nPuoi disegnare il gate direttamente sul grafico, oppure aprire le impostazioni IA e scegliere un modello con risultati misurati migliori in questo compito.',
      gateRetryProvenanceKept: {
        one: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno è stato rifiutato perché i suoi limiti erano stati scritti dal modello invece che misurati su questo file dagli strumenti di gating di Quarivent, quindi non ne è stato creato nessuno. L’azione ({count}) proposta prima in questa conversazione non è interessata e attende ancora la tua approvazione.\n\nChiedi di nuovo nominando la popolazione, così vengono usati gli strumenti di misura, oppure disegna il gate direttamente sul grafico.',
        other: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno è stato rifiutato perché i suoi limiti erano stati scritti dal modello invece che misurati su questo file dagli strumenti di gating di Quarivent, quindi non ne è stato creato nessuno. Le {count} azioni proposte prima in questa conversazione non sono interessate e attendono ancora la tua approvazione.\n\nChiedi di nuovo nominando la popolazione, così vengono usati gli strumenti di misura, oppure disegna il gate direttamente sul grafico.'
      },
      gateRetryProvenance: 'Mi sono fermato dopo {attempts} tentativi di posizionare un gate. Ognuno è stato rifiutato perché i suoi limiti erano stati scritti dal modello invece che misurati su questo file dagli strumenti di gating di Quarivent, quindi non ne è stato creato nessuno.\n\nChiedi di nuovo nominando la popolazione, così vengono usati gli strumenti di misura, oppure disegna il gate direttamente sul grafico.',
      repeatStopKept: {
        one: 'Mi sono fermato dopo aver proposto {repeats} volte di seguito gate che attendevano già la tua approvazione. L’azione ({count}) che ho proposto nel frattempo non è interessata e attende ancora la tua approvazione.\n\nControllala qui sotto, poi chiedimi la popolazione successiva.',
        other: 'Mi sono fermato dopo aver proposto {repeats} volte di seguito gate che attendevano già la tua approvazione. Le {count} azioni che ho proposto nel frattempo non sono interessate e attendono ancora la tua approvazione.\n\nControllale qui sotto, poi chiedimi la popolazione successiva.'
      },
      missingMarkerKept: {
        one: 'Questo file non ha un canale {markers} a sé, quindi non posso fare il gating di una popolazione definita da {markers}. Mi sono fermato invece di usare un altro canale al suo posto. L’azione ({count}) proposta prima in questa conversazione non è interessata e attende ancora la tua approvazione.\n\nSe un canale porta {markers}, assegnagli il nome con Modifica nomi dei parametri; altrimenti chiedi un gate che questo pannello consente.',
        other: 'Questo file non ha un canale {markers} a sé, quindi non posso fare il gating di una popolazione definita da {markers}. Mi sono fermato invece di usare un altro canale al suo posto. Le {count} azioni proposte prima in questa conversazione non sono interessate e attendono ancora la tua approvazione.\n\nSe un canale porta {markers}, assegnagli il nome con Modifica nomi dei parametri; altrimenti chiedi un gate che questo pannello consente.'
      },
      missingMarker: 'Questo file non ha un canale {markers} a sé, quindi non posso fare il gating di una popolazione definita da {markers}. Mi sono fermato invece di usare un altro canale al suo posto.\n\nSe un canale porta {markers}, assegnagli il nome con Modifica nomi dei parametri; altrimenti chiedi un gate che questo pannello consente.',
      missingMarkersKept: {
        one: 'Questo file non ha canali {markers} a sé, quindi non posso fare il gating di popolazioni definite da essi. Mi sono fermato invece di usare altri canali al loro posto. L’azione ({count}) proposta prima in questa conversazione non è interessata e attende ancora la tua approvazione.\n\nSe un canale porta {markers}, assegnagli il nome con Modifica nomi dei parametri; altrimenti chiedi un gate che questo pannello consente.',
        other: 'Questo file non ha canali {markers} a sé, quindi non posso fare il gating di popolazioni definite da essi. Mi sono fermato invece di usare altri canali al loro posto. Le {count} azioni proposte prima in questa conversazione non sono interessate e attendono ancora la tua approvazione.\n\nSe un canale porta {markers}, assegnagli il nome con Modifica nomi dei parametri; altrimenti chiedi un gate che questo pannello consente.'
      },
      missingMarkers: 'Questo file non ha canali {markers} a sé, quindi non posso fare il gating di popolazioni definite da essi. Mi sono fermato invece di usare altri canali al loro posto.\n\nSe un canale porta {markers}, assegnagli il nome con Modifica nomi dei parametri; altrimenti chiedi un gate che questo pannello consente.',
      contextFullKept: {
        one: 'Mi sono fermato perché questa conversazione ha riempito la finestra di contesto del modello locale. L’azione ({count}) che ho proposto nel frattempo non è interessata e attende ancora la tua approvazione.\n\nAvvia una nuova chat per continuare, oppure chiedi meno popolazioni alla volta.',
        other: 'Mi sono fermato perché questa conversazione ha riempito la finestra di contesto del modello locale. Le {count} azioni che ho proposto nel frattempo non sono interessate e attendono ancora la tua approvazione.\n\nAvvia una nuova chat per continuare, oppure chiedi meno popolazioni alla volta.'
      },
      contextFull: 'Mi sono fermato perché questa conversazione ha riempito la finestra di contesto del modello locale.\n\nAvvia una nuova chat per continuare, oppure chiedi meno popolazioni alla volta.'
    }
  }
};
