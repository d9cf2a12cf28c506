// Texts of the AI settings and the assistant's back-end messages (Czech).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "Obecné",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "Lokální LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "Vysoká kvalita, silné používání nástrojů, umí pracovat s obrázky",
      "openai": "Volání funkcí, umí pracovat s obrázky; používá modely, ke kterým má váš API klíč přístup",
      "bedrock": "Běží ve vašem vlastním účtu AWS podle vaší smlouvy s AWS",
      "local": "Běží na tomto počítači. Funguje offline, bez nákladů na API"
    },
    "location": {
      "cloud": "v cloudu",
      "aws": "ve vašem účtu AWS",
      "device": "na zařízení"
    },
    "localBackend": {
      "builtin": "Lokální LLM (vestavěný)",
      "ollama": "Lokální LLM (Ollama)"
    },
    "notConfigured": "Nenakonfigurováno",
    "tabTip": "{provider} – běží {location}",
    "tabForbidden": "{provider} není v režimu {mode} povolen",
    "notPermitted": "nepovoleno",
    "storage": "Klíče se ukládají v {backend}, ne v souboru.",
    "storageSessionOnly": "Klíče se uchovávají v paměti, dokud se Quarivent FCS nezavře; žádný se nezapisuje do klíčenky ani do souboru.",
    "sessionOnly": "Klíče jen pro relaci",
    "clearAll": "Vymazat všechny klíče",
    "clearConfirm": "Odebrat všechny API klíče?",
    "clearYes": "Ano, vymazat",
    "isActive": "{provider} je aktivní poskytovatel AI",
    "deactivate": "Deaktivovat {provider}",
    "makeActive": "Nastavit {provider} jako aktivního poskytovatele",
    "test": "Otestovat připojení",
    "testing": "Testuje se…",
    "localScope": "Tato nastavení platí pro lokální LLM jako celek. Který engine odpovídá – vestavěný, nebo Ollama – se řídí modelem používaným v části Vaše modely.",
    "privacy": {
      "title": "Režim soukromí",
      "standard": {
        "label": "Standardní",
        "description": "Lze použít kteréhokoli nakonfigurovaného poskytovatele"
      },
      "enhanced": {
        "label": "Rozšířený",
        "description": "Váš účet AWS, Quarivent Cloud nebo lokální modely"
      },
      "strict": {
        "label": "Přísný / izolovaný",
        "description": "Jen lokální modely – žádná data neopustí tento počítač"
      }
    },
    "tokens": "Tokeny relace: {input} vstup / {output} výstup",
    "apiKey": "API klíč",
    "claudeHint": "Vytvořte klíč v Anthropic Console (console.anthropic.com).",
    "openaiHint": "Vytvořte klíč na platformě OpenAI (platform.openai.com).",
    "model": "Model",
    "refresh": "Obnovit seznam",
    "loading": "Načítá se…",
    "noKeyModels": "Zadejte svůj API klíč a načte se aktuální seznam modelů.",
    "liveClaude": "Aktuální seznam z vašeho účtu Anthropic.",
    "liveOpenai": "Aktuální seznam z vašeho účtu OpenAI.",
    "accessKeyId": "AWS Access Key ID",
    "secretAccessKey": "AWS Secret Access Key",
    "region": "Region",
    "sessionToken": "Token relace (SSO / převzatá role)",
    "sessionTokenPlaceholder": "Pro dlouhodobé klíče IAM nechte prázdné",
    "bedrockModel": "ID modelu nebo ARN inferenčního profilu",
    "bedrockHint": "Meziregionální inferenční profily začínají {prefix} a často jsou vyžadovány – samotné ID modelu selže s chybou {error} u modelů, které nabízejí jen zřízený přístup nebo přístup přes inferenční profil.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(uloženo)",
    "inMemory": "(jen v paměti)",
    "remove": "Odebrat",
    "savedTo": "Uloženo v {backend}",
    "savedToOs": "Uloženo v úložišti přihlašovacích údajů systému",
    "keptForSession": "Uchováno jen v paměti pro tuto relaci; nic se neukládá",
    "removed": "Odebráno",
    "backend": {
      "connected": "{provider} připojen: {reply}",
      "builtinConnected": "Vestavěný engine připojen: {reply}",
      "noLocalModel": "Není vybrán žádný lokální model. Vyberte ho v části Vestavěný nebo Ollama a otestujte znovu.",
      "storageUnencryptedFile": "Neběží žádná služba Secret Service, proto jsou klíče poskytovatelů uloženy v {path}, který může číst jen tento uživatel, ale který není šifrovaný. Spusťte klíčenku (například GNOME Keyring nebo KeePassXC), aby byly uloženy šifrovaně, nebo zapněte klíče jen pro relaci, aby zůstaly v paměti jen po dobu tohoto běhu.",
      "noLocalModelForChat": "Není vybrán žádný lokální model. Stáhněte ho nebo ho vyberte v Nastavení AI (Lokální LLM) a zkuste to znovu.",
      "privacyRefused": "Režim soukromí je nastaven na {mode}, který nepovoluje {provider}. Vyberte lokální model, nebo změňte režim soukromí v Nastavení AI.",
      "modelFileMissing": "Soubor vybraného vestavěného modelu chybí: {path}. Mohl být smazán nebo přesunut. Stáhněte ho znovu, nebo vyberte jiný model v Nastavení AI.",
      "cannotDeleteSelected": "{name} je model vybraný pro lokální AI, takže ho nelze smazat. Nejprve vyberte jiný model a potom tento smažte.",
      "ollamaStarted": "Ollama byla úspěšně spuštěna",
      "ollamaAlreadyRunning": "Ollama už běží",
      "ollamaModelReady": "Model „{model}“ je připraven",
      "earlyExit": "Lokální AI engine (llama-server) se při spouštění zastavil ({status}). Uvedený důvod je zaznamenán v {logPath}. Pokud se to opakuje, zkuste v Nastavení AI jiný model nebo engine.",
      "runtimeIncomplete": "Enginu NVIDIA CUDA chybějí jeho runtime soubory NVIDIA, takže nemůže používat GPU. Nebyl spuštěn, místo aby bez upozornění běžel na CPU. Opravíte to tak, že otevřete Nastavení AI (Předvolby > AI), vyberete Lokální LLM a v části Inferenční engine kliknete na Opravit – stáhne se jen chybějící runtime ({size} MB).",
      "nothingToRepair": "Není co opravovat: nainstalovaný engine není engine NVIDIA CUDA, který tato aplikace instaluje, nebo už svůj runtime NVIDIA má.",
      "runtimeMoveFailed": "Runtime soubory NVIDIA nelze nainstalovat ({error}). Engine zůstal beze změny.",
      "runtimeDownloadFailed": "Stažení runtime NVIDIA CUDA selhalo: {error}. Zkontrolujte připojení k internetu, proxy nebo firewall a zkuste to znovu.",
      "runtimeWriteFailed": "Runtime NVIDIA CUDA nelze uložit do {dir} ({error}). Zkontrolujte, zda je na disku dost volného místa, a zkuste to znovu.",
      "runtimeArchiveInvalid": "Stažený runtime NVIDIA CUDA není platný archiv ZIP ({error}). Zkuste to znovu; pokud to stále selhává, stahovaná data se po cestě mění, např. proxy serverem.",
      "runtimeArchiveIncompleteUnchanged": "Instalace runtime NVIDIA CUDA je neúplná; chybějí požadované knihovny DLL runtime. Nainstalovaný engine zůstal beze změny.",
      "runtimeArchiveIncomplete": "Instalace runtime NVIDIA CUDA je neúplná; chybějí požadované knihovny DLL runtime.",
      "stagingClearFailed": "Nepodařilo se odstranit dřívější neúplnou instalaci: {error}",
      "stagingCreateFailed": "Nepodařilo se vytvořit přípravnou složku enginu: {error}",
      "runtimeDiskSpace": "Na disku není dost volného místa pro opravu enginu: v {dir} je potřeba asi {needed} MB a volných je {free} MB. Uvolněte místo a zkuste to znovu.",
      "download": {
        "stalled": "Stahování se zastavilo: {seconds} sekund nepřišla žádná data. Zkontrolujte připojení k internetu, proxy nebo firewall a zkuste to znovu.",
        "network": "Stahování selhalo: {error}. Zkontrolujte připojení k internetu, proxy nebo firewall a zkuste to znovu.",
        "write": "Model nelze uložit do {dir} ({error}). Zkontrolujte, zda je na disku dost volného místa, a zkuste to znovu.",
        "corrupt": "Stažený soubor neprošel kontrolou integrity (SHA-256) a byl zahozen. Zkuste to znovu; pokud to stále selhává, stahovaná data se po cestě mění, např. proxy serverem.",
        "incomplete": "Stahování skončilo předčasně ({received} z {expected} bajtů). Zkuste to znovu.",
        "oversized": "Stahování překročilo očekávanou velikost modelu ({expected} bajtů) a bylo zahozeno. Soubor na serveru se pravděpodobně změnil od doby, kdy jej tato verze aplikace zařadila.",
        "notModel": "Stažený soubor není model GGUF a byl zahozen. Zkuste to znovu; pokud to stále selhává, server místo něj posílá něco jiného, např. chybovou stránku proxy serveru.",
        "progress": "Průběh stahování nelze hlásit ({error})."
      },
      "engineUnknown": "Sestavení enginu „{variant}“ není takové, které tato aplikace umí nainstalovat.",
      "engineUnpinned": "Sestavení enginu „{variant}“ nemá v této verzi aplikace pevně daný otisk SHA-256, takže stažený soubor nelze ověřit a nebude nainstalován. Nainstalovaný engine zůstal beze změny.",
      "runtimeUnpinned": "Runtime NVIDIA CUDA nemá v této verzi aplikace pevně daný otisk SHA-256, takže ho nelze ověřit a nebyl nainstalován."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "Runtime NVIDIA CUDA opraven",
        "starting": "Zahajuje se stahování…",
        "downloading": "Stahuje se… {done} / {total} MB",
        "extracting": "Rozbaluje se llama-server…",
        "runtimeDownloading": "Stahuje se runtime NVIDIA CUDA…",
        "runtimeDownloadingProgress": "Stahuje se runtime NVIDIA CUDA… {done} / {total} MB",
        "runtimeInstalling": "Instaluje se runtime NVIDIA CUDA…",
        "done": "llama-server byl úspěšně nainstalován"
      },
      "title": "Inferenční engine",
      "repairRecommended": "Doporučena oprava – používá se CUDA Toolkit z PATH",
      "needsRepair": "Vyžaduje opravu – chybí runtime NVIDIA",
      "installed": "llama-server nainstalován",
      "onPath": "llama-server nalezen v PATH",
      "notInstalled": "Nenainstalováno",
      "repairFromPath": "Tento engine používá runtime NVIDIA z CUDA Toolkitu v PATH, takže funguje, ale závisí na tom, že toolkit zůstane nainstalovaný. Oprava nainstaluje vlastní kopii enginu ({size} MB).",
      "repairCpuFallback": "V této relaci běží podle vaší volby na CPU – pomaleji a bez využití GPU. Oprava umožní použít GPU.",
      "repairMissing": "Chybějí runtime soubory NVIDIA, které tento engine potřebuje, takže nemůže používat GPU a nespustí se. Oprava stáhne jen tyto soubory ({size} MB); engine i vaše modely zůstanou beze změny.",
      "repair": "Opravit",
      "runOnCpu": "Zatím spustit na CPU",
      "gpuTooSmall": "Tato GPU má {vram} GB VRAM – příliš málo pro kterýkoli nabízený model. {cpuOnly} bude na tomto počítači rychlejší.",
      "gpuMemoryUnknown": "Paměť GPU tohoto počítače nelze zjistit, takže tento engine bude spouštět modely na CPU.",
      "cpuOnly": "Jen CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "Používá se",
      "rowRepair": "Opravit",
      "rowSwitch": "Přepnout",
      "rowInstall": "Instalovat",
      "switchHint": "Přepnutím se stáhne nový engine a nahradí současný.",
      "remove": "Odebrat",
      "pathHint": "Používá se existující llama-server z vaší PATH. Instalací výše získá aplikace vlastní kopii ve verzi, kterou testujeme.",
      "checkDownloads": "Zjistit dostupná stažení",
      "startingDownload": "Zahajuje se stahování…",
      "installedName": "{name} nainstalován.",
      "installFailed": "Instalace selhala: {error}",
      "repairing": "Opravuje se engine NVIDIA CUDA…",
      "repaired": "Runtime NVIDIA nainstalován. Engine CUDA ho načte při příštím spuštění.",
      "repairFailed": "Oprava selhala: {error}",
      "removing": "Odebírá se inferenční engine…",
      "removed": "Inferenční engine byl odebrán.",
      "removeFailed": "Engine nelze odebrat: {error}",
      "variants": {
        "linuxCpu": "Pro jakýkoli 64bitový počítač s Linuxem a procesorem Intel nebo AMD. Jen CPU.",
        "linuxVulkan": "Pro počítače s Linuxem a grafickou kartou AMD, Intel nebo NVIDIA."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} není k dispozici: {error}. Zapněte klíče jen pro relaci, chcete-li zadat přihlašovací údaje pro toto spuštění bez jejich uložení."
    },
    "runtime": {
      "runningOn": "Běží na",
      "configured": "Nakonfigurováno",
      "ollamaNotRunning": "Ollama neběží.",
      "builtinEngine": "Vestavěný engine",
      "layersOf": "{count}/{total} vrstev na GPU",
      "layers": "Vrstev na GPU: {count}",
      "gpuNotVerified": "Běží – offload na GPU neověřen",
      "missingRuntime": "Enginu {engine} chybějí runtime soubory NVIDIA, takže nemůže používat GPU. Stáhnete je kliknutím na Opravit v části Inferenční engine níže.",
      "gpuIgnored": "llama.cpp nenašel pro engine {engine} žádnou použitelnou GPU a běží na CPU.",
      "zeroOf": "0 z {total} vrstev přesunuto na GPU – engine {engine} spouští tento model na CPU.",
      "zero": "0 vrstev přesunuto na GPU – engine {engine} spouští tento model na CPU.",
      "noOffloadInLog": "Engine {engine} běží, ale jeho log neukazuje žádné vrstvy přesunuté na GPU.",
      "details": "{reason} Podrobnosti: {logPath}",
      "needsRepair": "Neběží – engine vyžaduje opravu",
      "failed": "Neběží – engine selhal",
      "starting": "Spouští se engine…",
      "notStarted": "Zatím nespuštěn – spustí se s prvním dotazem nebo testem.",
      "engineFlashOn": "Kontext: {ctx} tokenů · KV cache: {kv} · flash attention zapnuto",
      "engineFlashOff": "Kontext: {ctx} tokenů · KV cache: {kv} · flash attention vypnuto",
      "engine": "Kontext: {ctx} tokenů · KV cache: {kv}",
      "contextShort": "Engine se spustil s kontextem {actual} tokenů, méně než plánovaných {planned} – Copilot může skončit předčasně. Vyberte menší model, nebo se podívejte do logu enginu.",
      "pendingSwitch": "Při vašem dalším dotazu se přepne na {model}."
    },
    "local": {
      "bannerTitle": "Lokální AI – soukromě, offline, bez nákladů na API",
      "bannerText": "Spouštějte modely AI lokálně na svém počítači. Žádná data neopustí váš počítač.",
      "noModel": "Zatím není vybrán žádný lokální model – vyberte ho níže.",
      "testOllama": "Otestovat Ollamu",
      "testBuiltin": "Otestovat vestavěný engine",
      "detect": "Zjistit možnosti systému",
      "detecting": "Zjišťuje se hardware…",
      "systemTitle": "Systém",
      "yourModels": "Vaše modely",
      "noModels": "Zatím žádné modely – stáhněte nějaký níže, nebo se připojte k Ollamě.",
      "builtinBadge": "Vestavěný",
      "ollamaBadge": "Ollama",
      "noTools": "bez podpory nástrojů",
      "toolsUnknown": "podpora nástrojů neznámá",
      "fileMissing": "soubor chybí",
      "ollamaNotRunning": "Ollama neběží",
      "inUse": "Používá se",
      "use": "Použít",
      "delete": "Smazat",
      "noToolsWarning": "{model} neumí volat nástroje, takže Copilot bude odpovídat na otázky, ale nebude vytvářet gaty, číst statistiky ani spouštět automatický gating. Vyberte výše model bez této značky, nebo níže nějaký stáhněte."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} jádro ({arch})",
        "few": "{count} jádra ({arch})",
        "many": "{count} jádra ({arch})",
        "other": "{count} jader ({arch})"
      },
      "ram": "RAM",
      "ramValue": "{total} celkem, {free} volné",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} VRAM)",
      "gpuVramUnknown": "{name} (VRAM neznámá)",
      "compute": "Výpočty",
      "noGpu": "GPU nenalezena (jen CPU)",
      "recommended": "Doporučeno"
    },
    "tiers": {
      "tiny": "Velmi malé modely",
      "small": "Malé modely",
      "medium": "Střední modely",
      "large": "Velké modely"
    },
    "models": {
      "title": "Dostupné modely",
      "recommended": "Doporučeno",
      "tooLarge": "Větší než tento počítač",
      "downloaded": "Staženo",
      "verifying": "Ověřuje se integrita…",
      "starting": "Spouští se…",
      "cancel": "Zrušit",
      "download": "Stáhnout",
      "retry": "Zkusit znovu",
      "busyTooltip": "Stahuje se jiný model",
      "license": "Licence: {license}",
      "viewLicense": "Zobrazit licenci",
      "toolUse": "Používání nástrojů",
      "notMeasured": "Zatím neměřeno s nástroji této aplikace.",
      "evidenceF1": "Měřeno {date}: jeho gaty T buněk CD4 odpovídaly expertnímu gatingu s F1 {cd4} (CD8 {cd8}); gate zkusil v {attempted} z {runs} testovacích běhů; {malformed} % jeho volání nástrojů bylo chybných.",
      "evidence": "Měřeno {date}: gate zkusil v {attempted} z {runs} testovacích běhů; {malformed} % jeho volání nástrojů bylo chybných.",
      "turnLimit": {
        "one": "; {count} běh narazil na limit počtu kol.",
        "few": "; {count} běhy narazily na limit počtu kol.",
        "many": "; {count} běhu narazilo na limit počtu kol.",
        "other": "; {count} běhů narazilo na limit počtu kol."
      },
      "descriptions": {
        "ministral3b": "Nejmenší nabízený model, pro počítače bez GPU nebo s GPU pod 8 GB. Celý běží na GPU s asi 4,5 GB VRAM.",
        "ministral8b": "Celý běží na 8GB GPU s plným kontextem. Poběží i na menší GPU nebo bez ní, ale pomalu.",
        "qwen7b": "Rychlý a schopný na GPU pod 16 GB a běží i na počítači bez GPU, pomalu. Aby byl rychlý, potřebuje asi 6 GB VRAM.",
        "qwen14b": "Dvakrát větší než 7B. Celý běží na 16GB GPU s plným kontextem; na 8GB GPU poběží, ale pomalu."
      }
    },
    "ollama": {
      "toggle": "Už používáte Ollamu? Připojte se místo toho k ní",
      "intro": "Ollama je samostatná aplikace, kterou si instalujete sami a která spouští vlastní modely. Je {independent} na vestavěném enginu výše: k lokálnímu spouštění modelů ji nepotřebujete a její instalace nic nepoškodí. Použijte tuto možnost jen tehdy, když už Ollamu provozujete a chcete modely poskytovat z ní.",
      "independent": "nezávislá",
      "check": "Zkontrolovat stav Ollamy",
      "checking": "Kontroluje se…",
      "installed": "Nainstalováno",
      "notInstalled": "Nenainstalováno",
      "running": "Běží",
      "stopped": "Zastaveno",
      "notInstalledBox": "Ollama není nainstalována. Stáhněte ji z {site}, nainstalujte ji a pak znovu klikněte na „{button}“.",
      "start": "Spustit Ollamu",
      "starting": "Spouští se Ollama…",
      "listed": "Její modely jsou uvedeny výše v části Vaše modely s označením Ollama.",
      "noModels": "Zatím nebyly staženy žádné modely.",
      "downloadLabel": "Stáhnout model",
      "pull": "Stáhnout",
      "pulling": "Stahuje se…",
      "pullingMessage": "Stahuje se {model}… může to trvat několik minut",
      "pullFailed": "Stažení selhalo: {error}",
      "advanced": "Pokročilé: vlastní endpoint"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "Zastavil jsem se po {iterations} krocích, aniž bych požadavek dokončil. {count} akce, kterou jsem cestou navrhl, zůstává nedotčena a stále čeká na vaše schválení.\n\nPožádejte mě o pokračování, nebo zkuste užší požadavek – k dokončení obvykle stačí jedna populace najednou.",
        "few": "Zastavil jsem se po {iterations} krocích, aniž bych požadavek dokončil. {count} akce, které jsem cestou navrhl, zůstávají nedotčeny a stále čekají na vaše schválení.\n\nPožádejte mě o pokračování, nebo zkuste užší požadavek – k dokončení obvykle stačí jedna populace najednou.",
        "many": "Zastavil jsem se po {iterations} krocích, aniž bych požadavek dokončil. {count} akce, které jsem cestou navrhl, zůstávají nedotčeny a stále čekají na vaše schválení.\n\nPožádejte mě o pokračování, nebo zkuste užší požadavek – k dokončení obvykle stačí jedna populace najednou.",
        "other": "Zastavil jsem se po {iterations} krocích, aniž bych požadavek dokončil. {count} akcí, které jsem cestou navrhl, zůstává nedotčeno a stále čeká na vaše schválení.\n\nPožádejte mě o pokračování, nebo zkuste užší požadavek – k dokončení obvykle stačí jedna populace najednou."
      },
      "maxIterations": "Zastavil jsem se po {iterations} krocích, aniž bych požadavek dokončil.\n\nPožádejte mě o pokračování, nebo zkuste užší požadavek – k dokončení obvykle stačí jedna populace najednou.",
      "gateRetryKept": {
        "one": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý popisoval oblast, která v daných kanálech nemohla obsahovat žádné události, takže žádný z nich nebyl vytvořen. {count} akce navržená dříve v tomto rozhovoru zůstává nedotčena a stále čeká na vaše schválení.\n\nObvykle to znamená, že model před volbou souřadnic nečte rozsahy kanálů. Gate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze.",
        "few": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý popisoval oblast, která v daných kanálech nemohla obsahovat žádné události, takže žádný z nich nebyl vytvořen. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nObvykle to znamená, že model před volbou souřadnic nečte rozsahy kanálů. Gate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze.",
        "many": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý popisoval oblast, která v daných kanálech nemohla obsahovat žádné události, takže žádný z nich nebyl vytvořen. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nObvykle to znamená, že model před volbou souřadnic nečte rozsahy kanálů. Gate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze.",
        "other": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý popisoval oblast, která v daných kanálech nemohla obsahovat žádné události, takže žádný z nich nebyl vytvořen. {count} akcí navržených dříve v tomto rozhovoru zůstává nedotčeno a stále čeká na vaše schválení.\n\nObvykle to znamená, že model před volbou souřadnic nečte rozsahy kanálů. Gate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze."
      },
      "gateRetry": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý popisoval oblast, která v daných kanálech nemohla obsahovat žádné události, takže žádný z nich nebyl vytvořen.\n\nObvykle to znamená, že model před volbou souřadnic nečte rozsahy kanálů. Gate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze.",
      "gateRetryNamingKept": {
        "one": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho název nebo kanály neodpovídaly tomuto panelu – například marker, který nenesou kanály gatu ani jeho rodičovské gaty – takže žádný z nich nebyl vytvořen. {count} akce navržená dříve v tomto rozhovoru zůstává nedotčena a stále čeká na vaše schválení.\n\nZkontrolujte, zda jsou požadované markery uvedeny u kanálů tohoto souboru (zobrazovaný název kanálu lze nastavit v Upravit názvy parametrů), nebo gate nakreslete přímo do grafu.",
        "few": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho název nebo kanály neodpovídaly tomuto panelu – například marker, který nenesou kanály gatu ani jeho rodičovské gaty – takže žádný z nich nebyl vytvořen. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nZkontrolujte, zda jsou požadované markery uvedeny u kanálů tohoto souboru (zobrazovaný název kanálu lze nastavit v Upravit názvy parametrů), nebo gate nakreslete přímo do grafu.",
        "many": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho název nebo kanály neodpovídaly tomuto panelu – například marker, který nenesou kanály gatu ani jeho rodičovské gaty – takže žádný z nich nebyl vytvořen. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nZkontrolujte, zda jsou požadované markery uvedeny u kanálů tohoto souboru (zobrazovaný název kanálu lze nastavit v Upravit názvy parametrů), nebo gate nakreslete přímo do grafu.",
        "other": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho název nebo kanály neodpovídaly tomuto panelu – například marker, který nenesou kanály gatu ani jeho rodičovské gaty – takže žádný z nich nebyl vytvořen. {count} akcí navržených dříve v tomto rozhovoru zůstává nedotčeno a stále čeká na vaše schválení.\n\nZkontrolujte, zda jsou požadované markery uvedeny u kanálů tohoto souboru (zobrazovaný název kanálu lze nastavit v Upravit názvy parametrů), nebo gate nakreslete přímo do grafu."
      },
      "gateRetryNaming": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho název nebo kanály neodpovídaly tomuto panelu – například marker, který nenesou kanály gatu ani jeho rodičovské gaty – takže žádný z nich nebyl vytvořen.\n\nZkontrolujte, zda jsou požadované markery uvedeny u kanálů tohoto souboru (zobrazovaný název kanálu lze nastavit v Upravit názvy parametrů), nebo gate nakreslete přímo do grafu.",
      "gateRetryMixedKept": {
        "one": "Zastavil jsem se po {attempts} pokusech umístit gate. Byly odmítnuty z různých důvodů – souřadnice, které nemohly obsahovat žádné události, nebo název či kanály, které neodpovídaly tomuto panelu – takže žádný z nich nebyl vytvořen. {count} akce navržená dříve v tomto rozhovoru zůstává nedotčena a stále čeká na vaše schválení.\n\nGate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze.",
        "few": "Zastavil jsem se po {attempts} pokusech umístit gate. Byly odmítnuty z různých důvodů – souřadnice, které nemohly obsahovat žádné události, nebo název či kanály, které neodpovídaly tomuto panelu – takže žádný z nich nebyl vytvořen. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nGate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze.",
        "many": "Zastavil jsem se po {attempts} pokusech umístit gate. Byly odmítnuty z různých důvodů – souřadnice, které nemohly obsahovat žádné události, nebo název či kanály, které neodpovídaly tomuto panelu – takže žádný z nich nebyl vytvořen. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nGate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze.",
        "other": "Zastavil jsem se po {attempts} pokusech umístit gate. Byly odmítnuty z různých důvodů – souřadnice, které nemohly obsahovat žádné události, nebo název či kanály, které neodpovídaly tomuto panelu – takže žádný z nich nebyl vytvořen. {count} akcí navržených dříve v tomto rozhovoru zůstává nedotčeno a stále čeká na vaše schválení.\n\nGate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze."
      },
      "gateRetryMixed": "Zastavil jsem se po {attempts} pokusech umístit gate. Byly odmítnuty z různých důvodů – souřadnice, které nemohly obsahovat žádné události, nebo název či kanály, které neodpovídaly tomuto panelu – takže žádný z nich nebyl vytvořen.\n\nGate můžete nakreslit přímo do grafu, nebo v Nastavení AI vybrat model s lepšími naměřenými výsledky v této úloze.",
      "gateRetryProvenanceKept": {
        "one": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho hranice zadal model, místo aby je z tohoto souboru změřily gatovací nástroje Quarivent, takže žádný z nich nebyl vytvořen. {count} akce navržená dříve v tomto rozhovoru zůstává nedotčena a stále čeká na vaše schválení.\n\nZeptejte se znovu a uveďte populaci, aby se použily měřicí nástroje, nebo gate nakreslete přímo do grafu.",
        "few": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho hranice zadal model, místo aby je z tohoto souboru změřily gatovací nástroje Quarivent, takže žádný z nich nebyl vytvořen. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nZeptejte se znovu a uveďte populaci, aby se použily měřicí nástroje, nebo gate nakreslete přímo do grafu.",
        "many": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho hranice zadal model, místo aby je z tohoto souboru změřily gatovací nástroje Quarivent, takže žádný z nich nebyl vytvořen. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nZeptejte se znovu a uveďte populaci, aby se použily měřicí nástroje, nebo gate nakreslete přímo do grafu.",
        "other": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho hranice zadal model, místo aby je z tohoto souboru změřily gatovací nástroje Quarivent, takže žádný z nich nebyl vytvořen. {count} akcí navržených dříve v tomto rozhovoru zůstává nedotčeno a stále čeká na vaše schválení.\n\nZeptejte se znovu a uveďte populaci, aby se použily měřicí nástroje, nebo gate nakreslete přímo do grafu."
      },
      "gateRetryProvenance": "Zastavil jsem se po {attempts} pokusech umístit gate. Každý byl odmítnut, protože jeho hranice zadal model, místo aby je z tohoto souboru změřily gatovací nástroje Quarivent, takže žádný z nich nebyl vytvořen.\n\nZeptejte se znovu a uveďte populaci, aby se použily měřicí nástroje, nebo gate nakreslete přímo do grafu.",
      "repeatStopKept": {
        "one": "Zastavil jsem se poté, co jsem {repeats}× po sobě navrhl gaty, které už čekaly na vaše schválení. {count} akce, kterou jsem cestou navrhl, zůstává nedotčena a stále čeká na vaše schválení.\n\nZkontrolujte ji níže a pak mě požádejte o další populaci.",
        "few": "Zastavil jsem se poté, co jsem {repeats}× po sobě navrhl gaty, které už čekaly na vaše schválení. {count} akce, které jsem cestou navrhl, zůstávají nedotčeny a stále čekají na vaše schválení.\n\nZkontrolujte je níže a pak mě požádejte o další populaci.",
        "many": "Zastavil jsem se poté, co jsem {repeats}× po sobě navrhl gaty, které už čekaly na vaše schválení. {count} akce, které jsem cestou navrhl, zůstávají nedotčeny a stále čekají na vaše schválení.\n\nZkontrolujte je níže a pak mě požádejte o další populaci.",
        "other": "Zastavil jsem se poté, co jsem {repeats}× po sobě navrhl gaty, které už čekaly na vaše schválení. {count} akcí, které jsem cestou navrhl, zůstává nedotčeno a stále čeká na vaše schválení.\n\nZkontrolujte je níže a pak mě požádejte o další populaci."
      },
      "missingMarkerKept": {
        "one": "Tento soubor nemá samostatný kanál {markers}, takže nemohu gatovat populaci definovanou markerem {markers}. Zastavil jsem se, místo abych použil jiný kanál. {count} akce navržená dříve v tomto rozhovoru zůstává nedotčena a stále čeká na vaše schválení.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje.",
        "few": "Tento soubor nemá samostatný kanál {markers}, takže nemohu gatovat populaci definovanou markerem {markers}. Zastavil jsem se, místo abych použil jiný kanál. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje.",
        "many": "Tento soubor nemá samostatný kanál {markers}, takže nemohu gatovat populaci definovanou markerem {markers}. Zastavil jsem se, místo abych použil jiný kanál. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje.",
        "other": "Tento soubor nemá samostatný kanál {markers}, takže nemohu gatovat populaci definovanou markerem {markers}. Zastavil jsem se, místo abych použil jiný kanál. {count} akcí navržených dříve v tomto rozhovoru zůstává nedotčeno a stále čeká na vaše schválení.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje."
      },
      "missingMarker": "Tento soubor nemá samostatný kanál {markers}, takže nemohu gatovat populaci definovanou markerem {markers}. Zastavil jsem se, místo abych použil jiný kanál.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje.",
      "missingMarkersKept": {
        "one": "Tento soubor nemá samostatné kanály {markers}, takže nemohu gatovat populace jimi definované. Zastavil jsem se, místo abych použil jiné kanály. {count} akce navržená dříve v tomto rozhovoru zůstává nedotčena a stále čeká na vaše schválení.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje.",
        "few": "Tento soubor nemá samostatné kanály {markers}, takže nemohu gatovat populace jimi definované. Zastavil jsem se, místo abych použil jiné kanály. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje.",
        "many": "Tento soubor nemá samostatné kanály {markers}, takže nemohu gatovat populace jimi definované. Zastavil jsem se, místo abych použil jiné kanály. {count} akce navržené dříve v tomto rozhovoru zůstávají nedotčeny a stále čekají na vaše schválení.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje.",
        "other": "Tento soubor nemá samostatné kanály {markers}, takže nemohu gatovat populace jimi definované. Zastavil jsem se, místo abych použil jiné kanály. {count} akcí navržených dříve v tomto rozhovoru zůstává nedotčeno a stále čeká na vaše schválení.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje."
      },
      "missingMarkers": "Tento soubor nemá samostatné kanály {markers}, takže nemohu gatovat populace jimi definované. Zastavil jsem se, místo abych použil jiné kanály.\n\nPokud některý kanál {markers} nese, pojmenujte ho v Upravit názvy parametrů; jinak požádejte o gate, který tento panel umožňuje.",
      "contextFullKept": {
        "one": "Zastavil jsem se, protože tento rozhovor zaplnil kontextové okno lokálního modelu. {count} akce, kterou jsem cestou navrhl, zůstává nedotčena a stále čeká na vaše schválení.\n\nPro pokračování začněte nový chat, nebo žádejte méně populací najednou.",
        "few": "Zastavil jsem se, protože tento rozhovor zaplnil kontextové okno lokálního modelu. {count} akce, které jsem cestou navrhl, zůstávají nedotčeny a stále čekají na vaše schválení.\n\nPro pokračování začněte nový chat, nebo žádejte méně populací najednou.",
        "many": "Zastavil jsem se, protože tento rozhovor zaplnil kontextové okno lokálního modelu. {count} akce, které jsem cestou navrhl, zůstávají nedotčeny a stále čekají na vaše schválení.\n\nPro pokračování začněte nový chat, nebo žádejte méně populací najednou.",
        "other": "Zastavil jsem se, protože tento rozhovor zaplnil kontextové okno lokálního modelu. {count} akcí, které jsem cestou navrhl, zůstává nedotčeno a stále čeká na vaše schválení.\n\nPro pokračování začněte nový chat, nebo žádejte méně populací najednou."
      },
      "contextFull": "Zastavil jsem se, protože tento rozhovor zaplnil kontextové okno lokálního modelu.\n\nPro pokračování začněte nový chat, nebo žádejte méně populací najednou."
    }
  }
};
