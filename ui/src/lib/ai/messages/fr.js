// Textes des réglages IA et des messages du back end de l’assistant (français).
export default {
  aiSettings: {
    title: 'IA',
    general: 'Général',
    providers: {
      claude: 'Anthropic Claude',
      openai: 'OpenAI',
      bedrock: 'AWS Bedrock',
      local: 'LLM local',
      managed: 'Quarivent Cloud'
    },
    descriptions: {
      claude: 'Haute qualité, bon usage des outils, vision prise en charge',
      openai: 'Appels de fonctions, vision prise en charge ; utilise les modèles accessibles à votre clé API',
      bedrock: 'S’exécute dans votre propre compte AWS, selon votre contrat avec AWS',
      local: 'S’exécute sur cette machine. Fonctionne hors ligne, sans coûts d’API'
    },
    location: {
      cloud: 'dans le cloud',
      aws: 'dans votre compte AWS',
      device: 'sur l’appareil'
    },
    localBackend: {
      builtin: 'LLM local (intégré)',
      ollama: 'LLM local (Ollama)'
    },
    notConfigured: 'Non configuré',
    tabTip: '{provider} – s’exécute {location}',
    tabForbidden: '{provider} n’est pas autorisé en mode {mode}',
    notPermitted: 'non autorisé',
    storage: 'Les clés sont stockées dans {backend}, pas dans un fichier.',
    storageSessionOnly: 'Les clés restent en mémoire jusqu’à la fermeture de Quarivent FCS ; aucune n’est écrite dans le trousseau ni dans un fichier.',
    sessionOnly: 'Clés pour la session seulement',
    clearAll: 'Effacer toutes les clés',
    clearConfirm: 'Supprimer toutes les clés API ?',
    clearYes: 'Oui, effacer',
    isActive: '{provider} est le fournisseur d’IA actif',
    deactivate: 'Désactiver {provider}',
    makeActive: 'Faire de {provider} le fournisseur actif',
    test: 'Tester la connexion',
    testing: 'Test…',
    localScope: 'Ces réglages s’appliquent au LLM local dans son ensemble. Le moteur qui répond – intégré ou Ollama – dépend du modèle utilisé sous Vos modèles.',
    privacy: {
      title: 'Mode de confidentialité',
      standard: {
        label: 'Standard',
        description: 'Tout fournisseur configuré peut être utilisé'
      },
      enhanced: {
        label: 'Renforcé',
        description: 'Votre compte AWS, Quarivent Cloud ou des modèles locaux'
      },
      strict: {
        label: 'Strict / isolé',
        description: 'Modèles locaux uniquement – aucune donnée ne quitte cette machine'
      }
    },
    tokens: 'Tokens de la session : {input} en entrée / {output} en sortie',
    apiKey: 'Clé API',
    claudeHint: 'Créez une clé dans la console Anthropic (console.anthropic.com).',
    openaiHint: 'Créez une clé sur la plateforme OpenAI (platform.openai.com).',
    model: 'Modèle',
    refresh: 'Actualiser la liste',
    loading: 'Chargement…',
    noKeyModels: 'Saisissez votre clé API pour charger la liste actuelle des modèles.',
    liveClaude: 'Liste en direct de votre compte Anthropic.',
    liveOpenai: 'Liste en direct de votre compte OpenAI.',
    accessKeyId: 'ID de clé d’accès AWS',
    secretAccessKey: 'Clé d’accès secrète AWS',
    region: 'Région',
    sessionToken: 'Jeton de session (SSO / rôle assumé)',
    sessionTokenPlaceholder: 'Laisser vide pour des clés IAM de longue durée',
    bedrockModel: 'ID de modèle ou ARN du profil d’inférence',
    bedrockHint: 'Les profils d’inférence interrégionaux commencent par {prefix} et sont souvent requis – un simple ID de modèle échoue avec {error} pour les modèles qui n’offrent qu’un accès provisionné ou par profil d’inférence.',
    bedrockHintError: "on-demand throughput isn't supported",
    stored: '(stockée)',
    inMemory: '(en mémoire seulement)',
    remove: 'Retirer',
    savedTo: 'Enregistrée dans {backend}',
    savedToOs: 'Enregistrée dans le magasin d’identifiants du système',
    keptForSession: 'Conservée en mémoire pour cette session uniquement ; rien n’est enregistré',
    removed: 'Supprimée',
    backend: {
      connected: '{provider} connecté : {reply}',
      builtinConnected: 'Moteur intégré connecté : {reply}',
      noLocalModel: 'Aucun modèle local sélectionné. Choisissez-en un sous Intégré ou Ollama, puis testez à nouveau.',
      storageUnencryptedFile: 'Aucun Secret Service n’est en cours d’exécution : les clés des fournisseurs sont donc conservées dans {path}, lisible par cet utilisateur seul mais non chiffré. Démarrez un trousseau (par exemple GNOME Keyring ou KeePassXC) pour les conserver chiffrées, ou activez les clés de session pour les garder en mémoire pendant cette exécution seulement.',
      noLocalModelForChat: 'Aucun modèle local sélectionné. Téléchargez-en un ou choisissez-en un dans les réglages IA (LLM local), puis réessayez.',
      privacyRefused: 'Le mode de confidentialité est {mode}, qui n’autorise pas {provider}. Choisissez un modèle local ou changez le mode de confidentialité dans les réglages IA.',
      modelFileMissing: 'Le fichier du modèle intégré sélectionné est introuvable : {path}. Il a peut-être été supprimé ou déplacé. Téléchargez-le à nouveau ou choisissez un autre modèle dans les réglages IA.',
      cannotDeleteSelected: '{name} est le modèle sélectionné pour l’IA locale ; il ne peut donc pas être supprimé. Sélectionnez d’abord un autre modèle, puis supprimez celui-ci.',
      ollamaStarted: 'Ollama a bien démarré',
      ollamaAlreadyRunning: 'Ollama est déjà en cours d’exécution',
      ollamaModelReady: 'Le modèle « {model} » est prêt',
      earlyExit: 'Le moteur d’IA local (llama-server) s’est arrêté pendant son démarrage ({status}). La raison qu’il a donnée est consignée dans {logPath}. Si cela se reproduit, essayez un autre modèle ou un autre moteur dans les réglages IA.',
      runtimeIncomplete: 'Il manque au moteur NVIDIA CUDA ses fichiers d’exécution NVIDIA ; il ne peut donc pas utiliser le GPU. Il n’a pas été démarré, plutôt que de tourner sur le CPU sans le dire. Pour corriger, ouvrez les réglages IA (Préférences > IA), sélectionnez LLM local et cliquez sur Réparer sous Moteur d’inférence – seul le runtime manquant est téléchargé ({size} Mo).',
      nothingToRepair: 'Rien à réparer : le moteur installé n’est pas le moteur NVIDIA CUDA qu’installe cette application, ou il a déjà son runtime NVIDIA.',
      runtimeMoveFailed: 'Impossible d’installer les fichiers d’exécution NVIDIA ({error}). Le moteur a été laissé tel quel.',
      runtimeDownloadFailed: 'Le téléchargement du runtime NVIDIA CUDA a échoué : {error}. Vérifiez votre connexion Internet, votre proxy ou votre pare-feu, puis réessayez.',
      runtimeWriteFailed: 'Impossible d’enregistrer le runtime NVIDIA CUDA dans {dir} ({error}). Vérifiez que le disque a assez d’espace libre, puis réessayez.',
      runtimeArchiveInvalid: 'Le runtime NVIDIA CUDA téléchargé n’est pas une archive ZIP valide ({error}). Réessayez ; si l’échec persiste, le téléchargement est altéré en chemin, p. ex. par un proxy.',
      runtimeArchiveIncompleteUnchanged: 'L’installation du runtime NVIDIA CUDA est incomplète ; des DLL d’exécution nécessaires manquent. Le moteur installé n’a pas été modifié.',
      runtimeArchiveIncomplete: 'L’installation du runtime NVIDIA CUDA est incomplète ; des DLL d’exécution nécessaires manquent.',
      stagingClearFailed: 'Impossible d’effacer une installation incomplète antérieure : {error}',
      stagingCreateFailed: 'Impossible de créer le dossier de préparation du moteur : {error}',
      runtimeDiskSpace: 'Espace disque insuffisant pour réparer le moteur : environ {needed} Mo sont nécessaires dans {dir}, et {free} Mo sont libres. Libérez de l’espace, puis réessayez.',
      download: {
        stalled: 'Le téléchargement est bloqué : aucune donnée reçue depuis {seconds} secondes. Vérifiez votre connexion Internet, votre proxy ou votre pare-feu, puis réessayez.',
        network: 'Le téléchargement a échoué : {error}. Vérifiez votre connexion Internet, votre proxy ou votre pare-feu, puis réessayez.',
        write: 'Impossible d’enregistrer le modèle dans {dir} ({error}). Vérifiez que le disque a assez d’espace libre, puis réessayez.',
        corrupt: 'Le fichier téléchargé a échoué au contrôle d’intégrité (SHA-256) et a été supprimé. Réessayez ; si l’échec persiste, le téléchargement est altéré en chemin, p. ex. par un proxy.',
        incomplete: 'Le téléchargement s’est arrêté trop tôt ({received} octets sur {expected}). Réessayez.',
        oversized: 'Le téléchargement a dépassé la taille attendue du modèle ({expected} octets) et a été supprimé. Le fichier sur le serveur a probablement changé depuis que cette version de l’application l’a répertorié.',
        notModel: 'Le fichier téléchargé n’est pas un modèle GGUF et a été supprimé. Réessayez ; si l’échec persiste, le serveur envoie autre chose à sa place, par exemple la page d’erreur d’un proxy.',
        progress: 'La progression du téléchargement n’a pas pu être signalée ({error}).'
      },
      engineUnknown: 'La version du moteur « {variant} » n’est pas de celles que cette application peut installer.',
      engineUnpinned: 'La version du moteur « {variant} » n’a pas d’empreinte SHA-256 fixée dans cette version de l’application ; le téléchargement n’a donc pas pu être vérifié et ne sera pas installé. Le moteur installé n’a pas été modifié.',
      runtimeUnpinned: 'Le runtime NVIDIA CUDA n’a pas d’empreinte SHA-256 fixée dans cette version de l’application ; il n’a donc pas pu être vérifié et n’a pas été installé.'
    },
    engine: {
      progress: {
        runtimeRepaired: 'Runtime NVIDIA CUDA réparé',
        starting: 'Démarrage du téléchargement…',
        downloading: 'Téléchargement… {done} / {total} Mo',
        extracting: 'Extraction de llama-server…',
        runtimeDownloading: 'Téléchargement du runtime NVIDIA CUDA…',
        runtimeDownloadingProgress: 'Téléchargement du runtime NVIDIA CUDA… {done} / {total} Mo',
        runtimeInstalling: 'Installation du runtime NVIDIA CUDA…',
        done: 'llama-server a bien été installé'
      },
      title: 'Moteur d’inférence',
      repairRecommended: 'Réparation conseillée – utilise le CUDA Toolkit du PATH',
      needsRepair: 'À réparer – runtime NVIDIA manquant',
      installed: 'llama-server installé',
      onPath: 'llama-server trouvé dans le PATH',
      notInstalled: 'Non installé',
      repairFromPath: 'Ce moteur utilise le runtime NVIDIA d’un CUDA Toolkit présent dans le PATH ; il fonctionne donc, mais dépend de ce toolkit. Réparer installe la copie propre au moteur ({size} Mo).',
      repairCpuFallback: 'S’exécute sur le CPU pour cette session, comme choisi – plus lent, et le GPU n’est pas utilisé. Réparez pour utiliser le GPU.',
      repairMissing: 'Les fichiers d’exécution NVIDIA dont ce moteur a besoin sont absents ; il ne peut donc pas utiliser le GPU et ne démarrera pas. Réparer ne télécharge que ces fichiers ({size} Mo) ; le moteur et vos modèles restent tels quels.',
      repair: 'Réparer',
      runOnCpu: 'Utiliser le CPU pour l’instant',
      gpuTooSmall: 'Ce GPU a {vram} Go de VRAM – trop peu pour contenir l’un des modèles proposés. {cpuOnly} sera plus rapide sur cette machine.',
      gpuMemoryUnknown: 'La mémoire du GPU de cette machine n’a pas pu être lue ; ce moteur exécutera donc les modèles sur le CPU.',
      cpuOnly: 'CPU seul',
      sizeMb: '({size} Mo)',
      rowInUse: 'Utilisé',
      rowRepair: 'Réparer',
      rowSwitch: 'Changer',
      rowInstall: 'Installer',
      switchHint: 'Changer télécharge le nouveau moteur et remplace l’actuel.',
      remove: 'Retirer',
      pathHint: 'Utilise un llama-server existant de votre PATH. En installer un ci-dessus donne à l’application sa propre copie, dans une version que nous testons.',
      checkDownloads: 'Rechercher les téléchargements disponibles',
      startingDownload: 'Démarrage du téléchargement…',
      installedName: '{name} installé.',
      installFailed: 'Échec de l’installation : {error}',
      repairing: 'Réparation du moteur NVIDIA CUDA…',
      repaired: 'Runtime NVIDIA installé. Le moteur CUDA le chargera à son prochain démarrage.',
      repairFailed: 'Échec de la réparation : {error}',
      removing: 'Suppression du moteur d’inférence…',
      removed: 'Moteur d’inférence supprimé.',
      removeFailed: 'Impossible de supprimer le moteur : {error}',
      variants: {
        linuxCpu: 'Pour toute machine Linux Intel ou AMD 64 bits. CPU seul.',
        linuxVulkan: 'Pour les machines Linux avec une carte graphique AMD, Intel ou NVIDIA.'
      }
    },
    credentials: {
      storeUnavailable: '{backend} n’est pas disponible : {error}. Activez les clés pour la session seulement pour saisir des identifiants pour cette exécution sans les stocker.'
    },
    runtime: {
      runningOn: 'S’exécute sur',
      configured: 'Configuré',
      ollamaNotRunning: 'Ollama n’est pas en cours d’exécution.',
      builtinEngine: 'Moteur intégré',
      layersOf: '{count}/{total} couches sur le GPU',
      layers: '{count} couches sur le GPU',
      gpuNotVerified: 'En cours – déchargement sur le GPU non vérifié',
      missingRuntime: 'Il manque au moteur {engine} ses fichiers d’exécution NVIDIA ; il ne peut donc pas utiliser le GPU. Cliquez sur Réparer sous Moteur d’inférence ci-dessous pour les télécharger.',
      gpuIgnored: 'llama.cpp n’a trouvé aucun GPU utilisable pour le moteur {engine} et s’exécute sur le CPU.',
      zeroOf: '0 couche sur {total} déchargée – le moteur {engine} exécute ce modèle sur le CPU.',
      zero: '0 couche déchargée – le moteur {engine} exécute ce modèle sur le CPU.',
      noOffloadInLog: 'Le moteur {engine} tourne, mais son journal n’indique aucune couche déchargée sur le GPU.',
      details: '{reason} Détails : {logPath}',
      needsRepair: 'Arrêté – le moteur doit être réparé',
      failed: 'Arrêté – le moteur a échoué',
      starting: 'Démarrage du moteur…',
      notStarted: 'Pas encore démarré – il démarre à la première requête ou à un test.',
      engineFlashOn: 'Contexte : {ctx} tokens · cache KV : {kv} · flash attention activée',
      engineFlashOff: 'Contexte : {ctx} tokens · cache KV : {kv} · flash attention désactivée',
      engine: 'Contexte : {ctx} tokens · cache KV : {kv}',
      contextShort: 'Le moteur a démarré avec {actual} tokens de contexte, moins que les {planned} prévus – le Copilot risque de s’arrêter plus tôt. Choisissez un modèle plus petit ou consultez le journal du moteur.',
      pendingSwitch: 'Passe à {model} à votre prochaine question.'
    },
    local: {
      bannerTitle: 'IA locale – privée, hors ligne, sans coûts d’API',
      bannerText: 'Exécutez des modèles d’IA localement sur votre ordinateur. Aucune donnée ne quitte votre machine.',
      noModel: 'Aucun modèle local sélectionné – choisissez-en un ci-dessous.',
      testOllama: 'Tester Ollama',
      testBuiltin: 'Tester le moteur intégré',
      detect: 'Détecter les capacités du système',
      detecting: 'Détection du matériel…',
      systemTitle: 'Système',
      yourModels: 'Vos modèles',
      noModels: 'Aucun modèle pour l’instant – téléchargez-en un ci-dessous ou connectez-vous à Ollama.',
      builtinBadge: 'Intégré',
      ollamaBadge: 'Ollama',
      noTools: 'pas d’outils',
      toolsUnknown: 'outils : inconnu',
      fileMissing: 'fichier manquant',
      ollamaNotRunning: 'Ollama n’est pas en cours d’exécution',
      inUse: 'Utilisé',
      use: 'Utiliser',
      delete: 'Supprimer',
      noToolsWarning: '{model} ne peut pas appeler d’outils ; le Copilot pourra donc répondre aux questions, mais pas créer de gates, lire des statistiques ni lancer le gating automatique. Choisissez ci-dessus un modèle sans cette mention, ou téléchargez-en un ci-dessous.'
    },
    system: {
      cpu: 'CPU',
      cores: {
        one: '{count} cœur ({arch})',
        other: '{count} cœurs ({arch})'
      },
      ram: 'RAM',
      ramValue: '{total} au total, {free} libres',
      gpu: 'GPU',
      gpuVram: '{name} ({vram} de VRAM)',
      gpuVramUnknown: '{name} (VRAM inconnue)',
      compute: 'Calcul',
      noGpu: 'Aucun GPU détecté (CPU seul)',
      recommended: 'Recommandé'
    },
    tiers: {
      tiny: 'Très petits modèles',
      small: 'Petits modèles',
      medium: 'Modèles moyens',
      large: 'Grands modèles'
    },
    models: {
      title: 'Modèles disponibles',
      recommended: 'Recommandé',
      tooLarge: 'Trop grand pour cette machine',
      downloaded: 'Téléchargé',
      verifying: 'Vérification de l’intégrité…',
      starting: 'Démarrage…',
      cancel: 'Annuler',
      download: 'Télécharger',
      retry: 'Réessayer',
      busyTooltip: 'Un autre modèle est en cours de téléchargement',
      license: 'Licence : {license}',
      viewLicense: 'Voir la licence',
      toolUse: 'Usage des outils',
      notMeasured: 'Pas encore mesuré avec les outils de cette application.',
      evidenceF1: 'Mesuré le {date} : ses gates de lymphocytes T CD4 concordaient avec le gating d’experts à F1 {cd4} (CD8 {cd8}) ; il a tenté un gate dans {attempted} des {runs} essais ; {malformed} % de ses appels d’outils étaient mal formés.',
      evidence: 'Mesuré le {date} : il a tenté un gate dans {attempted} des {runs} essais ; {malformed} % de ses appels d’outils étaient mal formés.',
      turnLimit: {
        one: ' ; {count} essai a atteint la limite de tours.',
        other: ' ; {count} essais ont atteint la limite de tours.'
      },
      descriptions: {
        ministral3b: 'Le plus petit modèle proposé, pour les machines sans GPU ou avec un GPU de moins de 8 Go. Tient entièrement sur un GPU d’environ 4,5 Go de VRAM.',
        ministral8b: 'Tient entièrement sur un GPU de 8 Go avec le contexte complet. Fonctionne sur un GPU plus petit ou sans GPU, mais lentement.',
        qwen7b: 'Rapide et performant sur les GPU de moins de 16 Go, et fonctionne lentement sur une machine sans GPU. Il lui faut environ 6 Go de VRAM pour être rapide.',
        qwen14b: 'Deux fois la taille du 7B. Tient entièrement sur un GPU de 16 Go avec le contexte complet ; fonctionne sur un GPU de 8 Go, mais lentement.'
      }
    },
    ollama: {
      toggle: 'Vous utilisez déjà Ollama ? Connectez-vous-y',
      intro: 'Ollama est une application distincte que vous installez vous-même et qui exécute ses propres modèles. Il est {independent} du moteur intégré ci-dessus : vous n’en avez pas besoin pour exécuter des modèles localement, et l’avoir installé ne pose aucun problème. N’utilisez ceci que si vous utilisez déjà Ollama et préférez y servir vos modèles.',
      independent: 'indépendant',
      check: 'Vérifier l’état d’Ollama',
      checking: 'Vérification…',
      installed: 'Installé',
      notInstalled: 'Non installé',
      running: 'En cours',
      stopped: 'Arrêté',
      notInstalledBox: 'Ollama n’est pas installé. Téléchargez-le sur {site} et installez-le, puis cliquez à nouveau sur « {button} ».',
      start: 'Démarrer Ollama',
      starting: 'Démarrage d’Ollama…',
      listed: 'Ses modèles figurent sous Vos modèles ci-dessus, marqués Ollama.',
      noModels: 'Aucun modèle téléchargé pour l’instant.',
      downloadLabel: 'Télécharger un modèle',
      pull: 'Récupérer',
      pulling: 'Récupération…',
      pullingMessage: 'Téléchargement de {model}… cela peut prendre quelques minutes',
      pullFailed: 'Échec de la récupération : {error}',
      advanced: 'Avancé : point de terminaison personnalisé'
    }
  },
  copilot: {
    backend: {
      maxIterationsKept: {
        one: 'Je me suis arrêté après {iterations} étapes sans terminer cette demande. L’action ({count}) que j’ai proposée en chemin n’est pas affectée et attend toujours votre approbation.\n\nDemandez-moi de continuer, ou essayez une demande plus ciblée – une population à la fois suffit généralement pour aller au bout.',
        other: 'Je me suis arrêté après {iterations} étapes sans terminer cette demande. Les {count} actions que j’ai proposées en chemin ne sont pas affectées et attendent toujours votre approbation.\n\nDemandez-moi de continuer, ou essayez une demande plus ciblée – une population à la fois suffit généralement pour aller au bout.'
      },
      maxIterations: 'Je me suis arrêté après {iterations} étapes sans terminer cette demande.\n\nDemandez-moi de continuer, ou essayez une demande plus ciblée – une population à la fois suffit généralement pour aller au bout.',
      gateRetryKept: {
        one: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune décrivait une région qui ne pouvait contenir aucun événement sur les canaux concernés ; aucune n’a donc été créée. L’action ({count}) proposée plus tôt dans cette conversation n’est pas affectée et attend toujours votre approbation.\n\nCela signifie généralement que le modèle ne lit pas les plages des canaux avant de choisir les coordonnées. Vous pouvez tracer le gate directement sur le graphique, ou ouvrir les réglages IA et choisir un modèle aux meilleurs résultats mesurés pour cette tâche.',
        other: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune décrivait une région qui ne pouvait contenir aucun événement sur les canaux concernés ; aucune n’a donc été créée. Les {count} actions proposées plus tôt dans cette conversation ne sont pas affectées et attendent toujours votre approbation.\n\nCela signifie généralement que le modèle ne lit pas les plages des canaux avant de choisir les coordonnées. Vous pouvez tracer le gate directement sur le graphique, ou ouvrir les réglages IA et choisir un modèle aux meilleurs résultats mesurés pour cette tâche.'
      },
      gateRetry: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune décrivait une région qui ne pouvait contenir aucun événement sur les canaux concernés ; aucune n’a donc été créée.\n\nCela signifie généralement que le modèle ne lit pas les plages des canaux avant de choisir les coordonnées. Vous pouvez tracer le gate directement sur le graphique, ou ouvrir les réglages IA et choisir un modèle aux meilleurs résultats mesurés pour cette tâche.',
      gateRetryNamingKept: {
        one: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune a été refusée parce que son nom ou ses canaux ne correspondaient pas à ce panel – par exemple un marqueur que ne portent ni les canaux du gate ni ses gates parents – ; aucune n’a donc été créée. L’action ({count}) proposée plus tôt dans cette conversation n’est pas affectée et attend toujours votre approbation.\n\nVérifiez que les marqueurs demandés sont annotés sur les canaux de ce fichier (le nom affiché d’un canal se règle avec Modifier les noms des paramètres), ou tracez le gate directement sur le graphique.',
        other: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune a été refusée parce que son nom ou ses canaux ne correspondaient pas à ce panel – par exemple un marqueur que ne portent ni les canaux du gate ni ses gates parents – ; aucune n’a donc été créée. Les {count} actions proposées plus tôt dans cette conversation ne sont pas affectées et attendent toujours votre approbation.\n\nVérifiez que les marqueurs demandés sont annotés sur les canaux de ce fichier (le nom affiché d’un canal se règle avec Modifier les noms des paramètres), ou tracez le gate directement sur le graphique.'
      },
      gateRetryNaming: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune a été refusée parce que son nom ou ses canaux ne correspondaient pas à ce panel – par exemple un marqueur que ne portent ni les canaux du gate ni ses gates parents – ; aucune n’a donc été créée.\n\nVérifiez que les marqueurs demandés sont annotés sur les canaux de ce fichier (le nom affiché d’un canal se règle avec Modifier les noms des paramètres), ou tracez le gate directement sur le graphique.',
      gateRetryMixedKept: {
        one: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Elles ont été refusées pour des raisons différentes – des coordonnées ne pouvant contenir aucun événement, ou un nom ou des canaux ne correspondant pas à ce panel – ; aucune n’a donc été créée. L’action ({count}) proposée plus tôt dans cette conversation n’est pas affectée et attend toujours votre approbation.\n\nVous pouvez tracer le gate directement sur le graphique, ou ouvrir les réglages IA et choisir un modèle aux meilleurs résultats mesurés pour cette tâche.',
        other: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Elles ont été refusées pour des raisons différentes – des coordonnées ne pouvant contenir aucun événement, ou un nom ou des canaux ne correspondant pas à ce panel – ; aucune n’a donc été créée. Les {count} actions proposées plus tôt dans cette conversation ne sont pas affectées et attendent toujours votre approbation.\n\nVous pouvez tracer le gate directement sur le graphique, ou ouvrir les réglages IA et choisir un modèle aux meilleurs résultats mesurés pour cette tâche.'
      },
      gateRetryMixed: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Elles ont été refusées pour des raisons différentes – des coordonnées ne pouvant contenir aucun événement, ou un nom ou des canaux ne correspondant pas à ce panel – ; aucune n’a donc été créée.\n\nVous pouvez tracer le gate directement sur le graphique, ou ouvrir les réglages IA et choisir un modèle aux meilleurs résultats mesurés pour cette tâche.',
      gateRetryProvenanceKept: {
        one: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune a été refusée parce que ses limites avaient été saisies par le modèle au lieu d’être mesurées sur ce fichier par les outils de gating de Quarivent ; aucune n’a donc été créée. L’action ({count}) proposée plus tôt dans cette conversation n’est pas affectée et attend toujours votre approbation.\n\nRedemandez en nommant la population, pour que les outils de mesure soient utilisés, ou tracez le gate directement sur le graphique.',
        other: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune a été refusée parce que ses limites avaient été saisies par le modèle au lieu d’être mesurées sur ce fichier par les outils de gating de Quarivent ; aucune n’a donc été créée. Les {count} actions proposées plus tôt dans cette conversation ne sont pas affectées et attendent toujours votre approbation.\n\nRedemandez en nommant la population, pour que les outils de mesure soient utilisés, ou tracez le gate directement sur le graphique.'
      },
      gateRetryProvenance: 'Je me suis arrêté après {attempts} tentatives de placer un gate. Chacune a été refusée parce que ses limites avaient été saisies par le modèle au lieu d’être mesurées sur ce fichier par les outils de gating de Quarivent ; aucune n’a donc été créée.\n\nRedemandez en nommant la population, pour que les outils de mesure soient utilisés, ou tracez le gate directement sur le graphique.',
      repeatStopKept: {
        one: 'Je me suis arrêté après avoir proposé {repeats} fois de suite des gates qui attendaient déjà votre approbation. L’action ({count}) que j’ai proposée en chemin n’est pas affectée et attend toujours votre approbation.\n\nExaminez-la ci-dessous, puis demandez-moi la population suivante.',
        other: 'Je me suis arrêté après avoir proposé {repeats} fois de suite des gates qui attendaient déjà votre approbation. Les {count} actions que j’ai proposées en chemin ne sont pas affectées et attendent toujours votre approbation.\n\nExaminez-les ci-dessous, puis demandez-moi la population suivante.'
      },
      missingMarkerKept: {
        one: 'Ce fichier n’a pas de canal {markers} distinct ; je ne peux donc pas faire le gating d’une population définie par {markers}. Je me suis arrêté plutôt que d’utiliser un autre canal à sa place. L’action ({count}) proposée plus tôt dans cette conversation n’est pas affectée et attend toujours votre approbation.\n\nSi un canal porte bien {markers}, nommez-le avec Modifier les noms des paramètres ; sinon, demandez un gate que ce panel permet.',
        other: 'Ce fichier n’a pas de canal {markers} distinct ; je ne peux donc pas faire le gating d’une population définie par {markers}. Je me suis arrêté plutôt que d’utiliser un autre canal à sa place. Les {count} actions proposées plus tôt dans cette conversation ne sont pas affectées et attendent toujours votre approbation.\n\nSi un canal porte bien {markers}, nommez-le avec Modifier les noms des paramètres ; sinon, demandez un gate que ce panel permet.'
      },
      missingMarker: 'Ce fichier n’a pas de canal {markers} distinct ; je ne peux donc pas faire le gating d’une population définie par {markers}. Je me suis arrêté plutôt que d’utiliser un autre canal à sa place.\n\nSi un canal porte bien {markers}, nommez-le avec Modifier les noms des paramètres ; sinon, demandez un gate que ce panel permet.',
      missingMarkersKept: {
        one: 'Ce fichier n’a pas de canaux {markers} distincts ; je ne peux donc pas faire le gating de populations définies par eux. Je me suis arrêté plutôt que d’utiliser d’autres canaux à leur place. L’action ({count}) proposée plus tôt dans cette conversation n’est pas affectée et attend toujours votre approbation.\n\nSi un canal porte bien {markers}, nommez-le avec Modifier les noms des paramètres ; sinon, demandez un gate que ce panel permet.',
        other: 'Ce fichier n’a pas de canaux {markers} distincts ; je ne peux donc pas faire le gating de populations définies par eux. Je me suis arrêté plutôt que d’utiliser d’autres canaux à leur place. Les {count} actions proposées plus tôt dans cette conversation ne sont pas affectées et attendent toujours votre approbation.\n\nSi un canal porte bien {markers}, nommez-le avec Modifier les noms des paramètres ; sinon, demandez un gate que ce panel permet.'
      },
      missingMarkers: 'Ce fichier n’a pas de canaux {markers} distincts ; je ne peux donc pas faire le gating de populations définies par eux. Je me suis arrêté plutôt que d’utiliser d’autres canaux à leur place.\n\nSi un canal porte bien {markers}, nommez-le avec Modifier les noms des paramètres ; sinon, demandez un gate que ce panel permet.',
      contextFullKept: {
        one: 'Je me suis arrêté parce que cette conversation a rempli la fenêtre de contexte du modèle local. L’action ({count}) que j’ai proposée en chemin n’est pas affectée et attend toujours votre approbation.\n\nOuvrez une nouvelle conversation pour continuer, ou demandez moins de populations à la fois.',
        other: 'Je me suis arrêté parce que cette conversation a rempli la fenêtre de contexte du modèle local. Les {count} actions que j’ai proposées en chemin ne sont pas affectées et attendent toujours votre approbation.\n\nOuvrez une nouvelle conversation pour continuer, ou demandez moins de populations à la fois.'
      },
      contextFull: 'Je me suis arrêté parce que cette conversation a rempli la fenêtre de contexte du modèle local.\n\nOuvrez une nouvelle conversation pour continuer, ou demandez moins de populations à la fois.'
    }
  }
};
