// Teksten van de AI-instellingen en de back-endberichten van de assistent (Nederlands).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "Algemeen",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "Lokale LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "Hoge kwaliteit, sterk in toolgebruik, kan afbeeldingen lezen",
      "openai": "Function calling, kan afbeeldingen lezen; gebruikt de modellen waartoe uw API-sleutel toegang heeft",
      "bedrock": "Draait in uw eigen AWS-account, onder uw overeenkomst met AWS",
      "local": "Draait op deze computer. Werkt offline, geen API-kosten"
    },
    "location": {
      "cloud": "in de cloud",
      "aws": "in uw AWS-account",
      "device": "op het apparaat"
    },
    "localBackend": {
      "builtin": "Lokale LLM (ingebouwd)",
      "ollama": "Lokale LLM (Ollama)"
    },
    "notConfigured": "Niet ingesteld",
    "tabTip": "{provider} — draait {location}",
    "tabForbidden": "{provider} is niet toegestaan in de modus {mode}",
    "notPermitted": "niet toegestaan",
    "storage": "Sleutels worden bewaard in {backend}, niet in een bestand.",
    "storageSessionOnly": "Sleutels blijven in het geheugen tot Quarivent FCS wordt gesloten; geen enkele wordt naar de sleutelbos of een bestand geschreven.",
    "sessionOnly": "Sleutels alleen voor deze sessie",
    "clearAll": "Alle sleutels wissen",
    "clearConfirm": "Alle API-sleutels verwijderen?",
    "clearYes": "Ja, wissen",
    "isActive": "{provider} is de actieve AI-aanbieder",
    "deactivate": "{provider} deactiveren",
    "makeActive": "{provider} de actieve aanbieder maken",
    "test": "Verbinding testen",
    "testing": "Testen…",
    "localScope": "Deze instellingen gelden voor de lokale LLM als geheel. Welke engine antwoordt — ingebouwd of Ollama — volgt uit het model dat onder Uw modellen in gebruik is.",
    "privacy": {
      "title": "Privacymodus",
      "standard": {
        "label": "Standaard",
        "description": "Elke ingestelde aanbieder mag worden gebruikt"
      },
      "enhanced": {
        "label": "Verhoogd",
        "description": "Uw AWS-account, Quarivent Cloud of lokale modellen"
      },
      "strict": {
        "label": "Strikt / air-gapped",
        "description": "Alleen lokale modellen — er verlaat geen data deze computer"
      }
    },
    "tokens": "Sessietokens: {input} in / {output} uit",
    "apiKey": "API-sleutel",
    "claudeHint": "Maak een sleutel aan in de Anthropic Console (console.anthropic.com).",
    "openaiHint": "Maak een sleutel aan op het OpenAI-platform (platform.openai.com).",
    "model": "Model",
    "refresh": "Lijst vernieuwen",
    "loading": "Laden…",
    "noKeyModels": "Voer uw API-sleutel in om de actuele modellenlijst te laden.",
    "liveClaude": "Actuele lijst uit uw Anthropic-account.",
    "liveOpenai": "Actuele lijst uit uw OpenAI-account.",
    "accessKeyId": "AWS Access Key ID",
    "secretAccessKey": "AWS Secret Access Key",
    "region": "Regio",
    "sessionToken": "Sessietoken (SSO / aangenomen rol)",
    "sessionTokenPlaceholder": "Leeg laten voor langlevende IAM-sleutels",
    "bedrockModel": "Model-ID of ARN van inferentieprofiel",
    "bedrockHint": "Regio-overschrijdende inferentieprofielen beginnen met {prefix} en zijn vaak vereist — een kaal model-ID mislukt met {error} bij modellen die alleen provisioned of inferentieprofieltoegang bieden.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(opgeslagen)",
    "inMemory": "(alleen in geheugen)",
    "remove": "Verwijderen",
    "savedTo": "Opgeslagen in {backend}",
    "savedToOs": "Opgeslagen in de referentieopslag van uw besturingssysteem",
    "keptForSession": "Alleen voor deze sessie in het geheugen bewaard; er wordt niets opgeslagen",
    "removed": "Verwijderd",
    "backend": {
      "connected": "{provider} verbonden: {reply}",
      "builtinConnected": "Ingebouwde engine verbonden: {reply}",
      "noLocalModel": "Geen lokaal model geselecteerd. Kies er een onder Ingebouwd of Ollama en test opnieuw.",
      "storageUnencryptedFile": "Er draait geen Secret Service, dus de sleutels van de aanbieders staan in {path}, dat alleen deze gebruiker kan lezen maar dat niet versleuteld is. Start een sleutelbos (bijvoorbeeld GNOME Keyring of KeePassXC) om ze versleuteld te bewaren, of zet sleutels alleen voor deze sessie aan om ze alleen tijdens deze run in het geheugen te houden.",
      "noLocalModelForChat": "Geen lokaal model geselecteerd. Download er een of kies er een in de AI-instellingen (Lokale LLM) en probeer het opnieuw.",
      "privacyRefused": "De privacymodus staat op {mode}, die {provider} niet toestaat. Kies een lokaal model of wijzig de privacymodus in de AI-instellingen.",
      "modelFileMissing": "Het geselecteerde ingebouwde modelbestand ontbreekt: {path}. Het is mogelijk verwijderd of verplaatst. Download het opnieuw of kies een ander model in de AI-instellingen.",
      "cannotDeleteSelected": "{name} is het geselecteerde model voor lokale AI en kan dus niet worden verwijderd. Selecteer eerst een ander model en verwijder dit daarna.",
      "ollamaStarted": "Ollama is gestart",
      "ollamaAlreadyRunning": "Ollama draait al",
      "ollamaModelReady": "Model '{model}' is klaar",
      "earlyExit": "De lokale AI-engine (llama-server) is tijdens het starten gestopt ({status}). De opgegeven reden staat in {logPath}. Blijft het gebeuren, probeer dan een ander model of een andere engine in de AI-instellingen.",
      "runtimeIncomplete": "De NVIDIA CUDA-engine mist zijn NVIDIA-runtimebestanden en kan de GPU dus niet gebruiken. Hij is niet gestart, in plaats van ongemerkt op de CPU te draaien. Open om dit te verhelpen de AI-instellingen (Voorkeuren > AI), kies Lokale LLM en klik op Repareren onder Inferentie-engine — dit downloadt alleen de ontbrekende runtime ({size} MB).",
      "nothingToRepair": "Er valt niets te repareren: de geïnstalleerde engine is niet de NVIDIA CUDA-engine die deze app installeert, of hij heeft zijn NVIDIA-runtime al.",
      "runtimeMoveFailed": "Kon de NVIDIA-runtimebestanden niet installeren ({error}). De engine is ongewijzigd gelaten.",
      "runtimeDownloadFailed": "Het downloaden van de NVIDIA CUDA-runtime is mislukt: {error}. Controleer uw internetverbinding, proxy of firewall en probeer het opnieuw.",
      "runtimeWriteFailed": "Kon de NVIDIA CUDA-runtime niet opslaan in {dir} ({error}). Controleer of de schijf genoeg vrije ruimte heeft en probeer het opnieuw.",
      "runtimeArchiveInvalid": "De gedownloade NVIDIA CUDA-runtime is geen geldig ZIP-archief ({error}). Probeer het opnieuw; blijft het mislukken, dan wordt de download onderweg gewijzigd, bijvoorbeeld door een proxy.",
      "runtimeArchiveIncompleteUnchanged": "De installatie van de NVIDIA CUDA-runtime is onvolledig; vereiste runtime-DLL's ontbreken. De geïnstalleerde engine is ongewijzigd gelaten.",
      "runtimeArchiveIncomplete": "De installatie van de NVIDIA CUDA-runtime is onvolledig; vereiste runtime-DLL's ontbreken.",
      "stagingClearFailed": "Opruimen van een eerdere onvolledige installatie mislukt: {error}",
      "stagingCreateFailed": "Aanmaken van de voorbereidingsmap van de engine mislukt: {error}",
      "runtimeDiskSpace": "Niet genoeg vrije schijfruimte om de engine te repareren: ongeveer {needed} MB is nodig in {dir}, en {free} MB is vrij. Maak ruimte vrij en probeer het opnieuw.",
      "download": {
        "stalled": "De download staat stil: er kwam {seconds} seconden lang geen data binnen. Controleer uw internetverbinding, proxy of firewall en probeer het opnieuw.",
        "network": "De download is mislukt: {error}. Controleer uw internetverbinding, proxy of firewall en probeer het opnieuw.",
        "write": "Kon het model niet opslaan in {dir} ({error}). Controleer of de schijf genoeg vrije ruimte heeft en probeer het opnieuw.",
        "corrupt": "Het gedownloade bestand kwam niet door de integriteitscontrole (SHA-256) en is verwijderd. Probeer het opnieuw; blijft het mislukken, dan wordt de download onderweg gewijzigd, bijvoorbeeld door een proxy.",
        "incomplete": "De download stopte te vroeg ({received} van {expected} bytes). Probeer het opnieuw.",
        "oversized": "De download werd groter dan de verwachte grootte van het model ({expected} bytes) en is verwijderd. Het bestand op de server is waarschijnlijk gewijzigd sinds deze versie van de toepassing het opnam.",
        "notModel": "Het gedownloade bestand is geen GGUF-model en is verwijderd. Probeer het opnieuw; blijft het mislukken, dan stuurt de server iets anders in de plaats, bijvoorbeeld een foutpagina van een proxy.",
        "progress": "De voortgang van de download kon niet worden gemeld ({error})."
      },
      "engineUnknown": "De enginebuild \"{variant}\" kan door deze toepassing niet worden geïnstalleerd.",
      "engineUnpinned": "Voor de enginebuild \"{variant}\" heeft deze versie van de toepassing geen vastgelegde SHA-256-hash, dus de download kon niet worden geverifieerd en wordt niet geïnstalleerd. De geïnstalleerde engine is ongewijzigd gelaten.",
      "runtimeUnpinned": "Voor de NVIDIA CUDA-runtime heeft deze versie van de toepassing geen vastgelegde SHA-256-hash, dus hij kon niet worden geverifieerd en is niet geïnstalleerd."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA CUDA-runtime gerepareerd",
        "starting": "Download starten…",
        "downloading": "Downloaden… {done} / {total} MB",
        "extracting": "llama-server uitpakken…",
        "runtimeDownloading": "NVIDIA CUDA-runtime downloaden…",
        "runtimeDownloadingProgress": "NVIDIA CUDA-runtime downloaden… {done} / {total} MB",
        "runtimeInstalling": "NVIDIA CUDA-runtime installeren…",
        "done": "llama-server is geïnstalleerd"
      },
      "title": "Inferentie-engine",
      "repairRecommended": "Reparatie aanbevolen — gebruikt de CUDA Toolkit uit PATH",
      "needsRepair": "Reparatie nodig — NVIDIA-runtime ontbreekt",
      "installed": "llama-server geïnstalleerd",
      "onPath": "llama-server gevonden in PATH",
      "notInstalled": "Niet geïnstalleerd",
      "repairFromPath": "Deze engine gebruikt de NVIDIA-runtime van een CUDA Toolkit in PATH; dat werkt, maar is afhankelijk van die toolkit zolang die geïnstalleerd blijft. Repareren installeert de eigen kopie van de engine ({size} MB).",
      "repairCpuFallback": "Draait deze sessie op de CPU, zoals gekozen — trager, en de GPU wordt niet gebruikt. Repareer om de GPU te gebruiken.",
      "repairMissing": "De NVIDIA-runtimebestanden die deze engine nodig heeft ontbreken, dus hij kan de GPU niet gebruiken en start niet. Repareren downloadt alleen die bestanden ({size} MB); de engine en uw modellen blijven zoals ze zijn.",
      "repair": "Repareren",
      "runOnCpu": "Voorlopig op de CPU draaien",
      "gpuTooSmall": "Deze GPU heeft {vram} GB VRAM — te weinig voor elk model dat we aanbieden. {cpuOnly} is op deze computer sneller.",
      "gpuMemoryUnknown": "Het GPU-geheugen van deze computer kon niet worden gelezen, dus deze engine draait modellen op de CPU.",
      "cpuOnly": "Alleen CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "In gebruik",
      "rowRepair": "Repareren",
      "rowSwitch": "Wisselen",
      "rowInstall": "Installeren",
      "switchHint": "Wisselen downloadt de nieuwe engine en vervangt de huidige.",
      "remove": "Verwijderen",
      "pathHint": "Gebruikt een bestaande llama-server uit uw PATH. Door er hierboven een te installeren krijgt de app een eigen kopie, in een versie waartegen we testen.",
      "checkDownloads": "Controleren op beschikbare downloads",
      "startingDownload": "Download starten…",
      "installedName": "{name} geïnstalleerd.",
      "installFailed": "Installatie mislukt: {error}",
      "repairing": "NVIDIA CUDA-engine repareren…",
      "repaired": "NVIDIA-runtime geïnstalleerd. De CUDA-engine laadt hem bij de volgende start.",
      "repairFailed": "Reparatie mislukt: {error}",
      "removing": "Inferentie-engine verwijderen…",
      "removed": "Inferentie-engine verwijderd.",
      "removeFailed": "Kon de engine niet verwijderen: {error}",
      "variants": {
        "linuxCpu": "Voor elke 64-bits Intel- of AMD-Linuxcomputer. Alleen CPU.",
        "linuxVulkan": "Voor Linuxcomputers met een grafische kaart van AMD, Intel of NVIDIA."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} is niet beschikbaar: {error}. Zet sleutels alleen voor deze sessie aan om voor deze sessie referenties in te voeren zonder ze op te slaan."
    },
    "runtime": {
      "runningOn": "Draait op",
      "configured": "Ingesteld",
      "ollamaNotRunning": "Ollama draait niet.",
      "builtinEngine": "Ingebouwde engine",
      "layersOf": "{count}/{total} lagen op de GPU",
      "layers": "{count} lagen op de GPU",
      "gpuNotVerified": "Draait — GPU-offload niet geverifieerd",
      "missingRuntime": "De {engine}-engine mist zijn NVIDIA-runtimebestanden en kan de GPU dus niet gebruiken. Klik hieronder op Repareren onder Inferentie-engine om ze te downloaden.",
      "gpuIgnored": "llama.cpp heeft geen bruikbare GPU gevonden voor de {engine}-engine en draait op de CPU.",
      "zeroOf": "0 van {total} lagen naar de GPU — de {engine}-engine draait dit model op de CPU.",
      "zero": "0 lagen naar de GPU — de {engine}-engine draait dit model op de CPU.",
      "noOffloadInLog": "De {engine}-engine draait, maar het logboek toont geen lagen die naar de GPU zijn verplaatst.",
      "details": "{reason} Details: {logPath}",
      "needsRepair": "Draait niet — de engine moet worden gerepareerd",
      "failed": "Draait niet — de engine is mislukt",
      "starting": "Engine starten…",
      "notStarted": "Nog niet gestart — hij start bij de eerste vraag of een test.",
      "engineFlashOn": "Context: {ctx} tokens · KV-cache: {kv} · flash attention aan",
      "engineFlashOff": "Context: {ctx} tokens · KV-cache: {kv} · flash attention uit",
      "engine": "Context: {ctx} tokens · KV-cache: {kv}",
      "contextShort": "De engine is gestart met {actual} tokens context, minder dan de geplande {planned} — de Copilot kan te vroeg stoppen. Kies een kleiner model of bekijk het logboek van de engine.",
      "pendingSwitch": "Schakelt bij uw volgende vraag over naar {model}."
    },
    "local": {
      "bannerTitle": "Lokale AI — privé, offline, geen API-kosten",
      "bannerText": "Draai AI-modellen lokaal op uw computer. Er verlaat geen data uw machine.",
      "noModel": "Nog geen lokaal model geselecteerd — kies er hieronder een.",
      "testOllama": "Ollama testen",
      "testBuiltin": "Ingebouwde engine testen",
      "detect": "Systeemmogelijkheden detecteren",
      "detecting": "Hardware detecteren…",
      "systemTitle": "Systeem",
      "yourModels": "Uw modellen",
      "noModels": "Nog geen modellen — download er hieronder een of maak verbinding met Ollama.",
      "builtinBadge": "Ingebouwd",
      "ollamaBadge": "Ollama",
      "noTools": "geen toolondersteuning",
      "toolsUnknown": "toolondersteuning onbekend",
      "fileMissing": "bestand ontbreekt",
      "ollamaNotRunning": "Ollama draait niet",
      "inUse": "In gebruik",
      "use": "Gebruiken",
      "delete": "Verwijderen",
      "noToolsWarning": "{model} kan geen tools aanroepen, dus de Copilot kan vragen beantwoorden maar geen gates maken, statistieken lezen of automatisch gaten. Kies hierboven een model zonder die markering, of download er hieronder een."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} kern ({arch})",
        "other": "{count} kernen ({arch})"
      },
      "ram": "RAM",
      "ramValue": "{total} totaal, {free} vrij",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} VRAM)",
      "gpuVramUnknown": "{name} (VRAM onbekend)",
      "compute": "Rekenkracht",
      "noGpu": "Geen GPU gedetecteerd (alleen CPU)",
      "recommended": "Aanbevolen"
    },
    "tiers": {
      "tiny": "Zeer kleine modellen",
      "small": "Kleine modellen",
      "medium": "Middelgrote modellen",
      "large": "Grote modellen"
    },
    "models": {
      "title": "Beschikbare modellen",
      "recommended": "Aanbevolen",
      "tooLarge": "Groter dan deze computer aankan",
      "downloaded": "Gedownload",
      "verifying": "Integriteit controleren…",
      "starting": "Starten…",
      "cancel": "Annuleren",
      "download": "Downloaden",
      "retry": "Opnieuw proberen",
      "busyTooltip": "Er wordt al een ander model gedownload",
      "license": "Licentie: {license}",
      "viewLicense": "Licentie bekijken",
      "toolUse": "Toolgebruik",
      "notMeasured": "Nog niet gemeten met de tools van deze app.",
      "evidenceF1": "Gemeten {date}: de CD4-T-celgates kwamen overeen met expertgating met F1 {cd4} (CD8 {cd8}); probeerde een gate in {attempted} van {runs} testruns; {malformed}% van de toolaanroepen was misvormd.",
      "evidence": "Gemeten {date}: probeerde een gate in {attempted} van {runs} testruns; {malformed}% van de toolaanroepen was misvormd.",
      "turnLimit": {
        "one": "; {count} run bereikte de limiet van beurten.",
        "other": "; {count} runs bereikten de limiet van beurten."
      },
      "descriptions": {
        "ministral3b": "Het kleinste aangeboden model, voor computers zonder GPU of met een GPU onder 8 GB. Draait volledig op een GPU met ongeveer 4,5 GB VRAM.",
        "ministral8b": "Draait volledig op een GPU van 8 GB met de volledige context. Draait ook op een kleinere GPU of zonder GPU, maar langzaam.",
        "qwen7b": "Snel en capabel op GPU's onder 16 GB, en draait langzaam op een computer zonder GPU. Heeft ongeveer 6 GB VRAM nodig om snel te zijn.",
        "qwen14b": "Twee keer zo groot als het 7B-model. Draait volledig op een GPU van 16 GB met de volledige context; draait op een GPU van 8 GB, maar langzaam."
      }
    },
    "ollama": {
      "toggle": "Gebruikt u Ollama al? Maak er dan verbinding mee",
      "intro": "Ollama is een aparte toepassing die u zelf installeert, met eigen modellen. Het staat {independent} van de ingebouwde engine hierboven: u hebt het niet nodig om modellen lokaal te draaien, en het kan geen kwaad als het geïnstalleerd is. Gebruik dit alleen als u Ollama al gebruikt en modellen liever vandaar serveert.",
      "independent": "los",
      "check": "Ollama-status controleren",
      "checking": "Controleren…",
      "installed": "Geïnstalleerd",
      "notInstalled": "Niet geïnstalleerd",
      "running": "Actief",
      "stopped": "Gestopt",
      "notInstalledBox": "Ollama is niet geïnstalleerd. Download het van {site}, installeer het en klik dan opnieuw op \"{button}\".",
      "start": "Ollama starten",
      "starting": "Ollama starten…",
      "listed": "De modellen staan hierboven onder Uw modellen, gemarkeerd met Ollama.",
      "noModels": "Nog geen modellen gedownload.",
      "downloadLabel": "Een model downloaden",
      "pull": "Ophalen",
      "pulling": "Ophalen…",
      "pullingMessage": "{model} wordt gedownload… dit kan een paar minuten duren",
      "pullFailed": "Ophalen mislukt: {error}",
      "advanced": "Geavanceerd: aangepast endpoint"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "Ik ben na {iterations} stappen gestopt zonder dat verzoek af te ronden. De {count} actie die ik onderweg heb voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nVraag me door te gaan, of probeer een beperkter verzoek — één populatie tegelijk is meestal genoeg om het af te ronden.",
        "other": "Ik ben na {iterations} stappen gestopt zonder dat verzoek af te ronden. De {count} acties die ik onderweg heb voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nVraag me door te gaan, of probeer een beperkter verzoek — één populatie tegelijk is meestal genoeg om het af te ronden."
      },
      "maxIterations": "Ik ben na {iterations} stappen gestopt zonder dat verzoek af te ronden.\n\nVraag me door te gaan, of probeer een beperkter verzoek — één populatie tegelijk is meestal genoeg om het af te ronden.",
      "gateRetryKept": {
        "one": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging beschreef een gebied dat op de betreffende kanalen geen enkel event kon bevatten, dus er is er geen gemaakt. De {count} actie die eerder in dit gesprek is voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nDit betekent meestal dat het model de kanaalbereiken niet leest voordat het coördinaten kiest. U kunt de gate direct in de plot tekenen, of de AI-instellingen openen en een model kiezen dat aantoonbaar beter presteert bij deze taak.",
        "other": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging beschreef een gebied dat op de betreffende kanalen geen enkel event kon bevatten, dus er is er geen gemaakt. De {count} acties die eerder in dit gesprek zijn voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nDit betekent meestal dat het model de kanaalbereiken niet leest voordat het coördinaten kiest. U kunt de gate direct in de plot tekenen, of de AI-instellingen openen en een model kiezen dat aantoonbaar beter presteert bij deze taak."
      },
      "gateRetry": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging beschreef een gebied dat op de betreffende kanalen geen enkel event kon bevatten, dus er is er geen gemaakt.\n\nDit betekent meestal dat het model de kanaalbereiken niet leest voordat het coördinaten kiest. U kunt de gate direct in de plot tekenen, of de AI-instellingen openen en een model kiezen dat aantoonbaar beter presteert bij deze taak.",
      "gateRetryNamingKept": {
        "one": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging werd geweigerd omdat de naam of de kanalen niet bij dit panel pasten — bijvoorbeeld een marker die noch de kanalen van de gate noch de oudergates dragen — dus er is er geen gemaakt. De {count} actie die eerder in dit gesprek is voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nControleer of de gevraagde markers bij de kanalen van dit bestand zijn vermeld (de weergavenaam van een kanaal stelt u in via Parameternamen bewerken), of teken de gate direct in de plot.",
        "other": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging werd geweigerd omdat de naam of de kanalen niet bij dit panel pasten — bijvoorbeeld een marker die noch de kanalen van de gate noch de oudergates dragen — dus er is er geen gemaakt. De {count} acties die eerder in dit gesprek zijn voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nControleer of de gevraagde markers bij de kanalen van dit bestand zijn vermeld (de weergavenaam van een kanaal stelt u in via Parameternamen bewerken), of teken de gate direct in de plot."
      },
      "gateRetryNaming": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging werd geweigerd omdat de naam of de kanalen niet bij dit panel pasten — bijvoorbeeld een marker die noch de kanalen van de gate noch de oudergates dragen — dus er is er geen gemaakt.\n\nControleer of de gevraagde markers bij de kanalen van dit bestand zijn vermeld (de weergavenaam van een kanaal stelt u in via Parameternamen bewerken), of teken de gate direct in de plot.",
      "gateRetryMixedKept": {
        "one": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Ze werden om verschillende redenen geweigerd — coördinaten die geen enkel event konden bevatten, of een naam of kanalen die niet bij dit panel pasten — dus er is er geen gemaakt. De {count} actie die eerder in dit gesprek is voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nU kunt de gate direct in de plot tekenen, of de AI-instellingen openen en een model kiezen dat aantoonbaar beter presteert bij deze taak.",
        "other": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Ze werden om verschillende redenen geweigerd — coördinaten die geen enkel event konden bevatten, of een naam of kanalen die niet bij dit panel pasten — dus er is er geen gemaakt. De {count} acties die eerder in dit gesprek zijn voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nU kunt de gate direct in de plot tekenen, of de AI-instellingen openen en een model kiezen dat aantoonbaar beter presteert bij deze taak."
      },
      "gateRetryMixed": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Ze werden om verschillende redenen geweigerd — coördinaten die geen enkel event konden bevatten, of een naam of kanalen die niet bij dit panel pasten — dus er is er geen gemaakt.\n\nU kunt de gate direct in de plot tekenen, of de AI-instellingen openen en een model kiezen dat aantoonbaar beter presteert bij deze taak.",
      "gateRetryProvenanceKept": {
        "one": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging werd geweigerd omdat de grenzen door het model waren ingetypt in plaats van door het gatinggereedschap van Quarivent uit dit bestand gemeten, dus er is er geen gemaakt. De {count} actie die eerder in dit gesprek is voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nVraag het opnieuw en noem de populatie, zodat het meetgereedschap wordt gebruikt, of teken de gate direct in de plot.",
        "other": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging werd geweigerd omdat de grenzen door het model waren ingetypt in plaats van door het gatinggereedschap van Quarivent uit dit bestand gemeten, dus er is er geen gemaakt. De {count} acties die eerder in dit gesprek zijn voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nVraag het opnieuw en noem de populatie, zodat het meetgereedschap wordt gebruikt, of teken de gate direct in de plot."
      },
      "gateRetryProvenance": "Ik ben gestopt na {attempts} pogingen om een gate te plaatsen. Elke poging werd geweigerd omdat de grenzen door het model waren ingetypt in plaats van door het gatinggereedschap van Quarivent uit dit bestand gemeten, dus er is er geen gemaakt.\n\nVraag het opnieuw en noem de populatie, zodat het meetgereedschap wordt gebruikt, of teken de gate direct in de plot.",
      "repeatStopKept": {
        "one": "Ik ben gestopt nadat ik {repeats} keer achter elkaar gates voorstelde die al op uw goedkeuring wachtten. De {count} actie die ik onderweg heb voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nBekijk die hieronder en vraag me dan om de volgende populatie.",
        "other": "Ik ben gestopt nadat ik {repeats} keer achter elkaar gates voorstelde die al op uw goedkeuring wachtten. De {count} acties die ik onderweg heb voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nBekijk ze hieronder en vraag me dan om de volgende populatie."
      },
      "missingMarkerKept": {
        "one": "Dit bestand heeft geen apart {markers}-kanaal, dus ik kan geen gate zetten op een populatie die door {markers} wordt bepaald. Ik ben gestopt in plaats van een ander kanaal in de plaats ervan te gebruiken. De {count} actie die eerder in dit gesprek is voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nAls een kanaal wel {markers} draagt, geef het die naam via Parameternamen bewerken; vraag anders om een gate die dit panel kan ondersteunen.",
        "other": "Dit bestand heeft geen apart {markers}-kanaal, dus ik kan geen gate zetten op een populatie die door {markers} wordt bepaald. Ik ben gestopt in plaats van een ander kanaal in de plaats ervan te gebruiken. De {count} acties die eerder in dit gesprek zijn voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nAls een kanaal wel {markers} draagt, geef het die naam via Parameternamen bewerken; vraag anders om een gate die dit panel kan ondersteunen."
      },
      "missingMarker": "Dit bestand heeft geen apart {markers}-kanaal, dus ik kan geen gate zetten op een populatie die door {markers} wordt bepaald. Ik ben gestopt in plaats van een ander kanaal in de plaats ervan te gebruiken.\n\nAls een kanaal wel {markers} draagt, geef het die naam via Parameternamen bewerken; vraag anders om een gate die dit panel kan ondersteunen.",
      "missingMarkersKept": {
        "one": "Dit bestand heeft geen aparte {markers}-kanalen, dus ik kan geen gates zetten op populaties die daardoor worden bepaald. Ik ben gestopt in plaats van andere kanalen in de plaats ervan te gebruiken. De {count} actie die eerder in dit gesprek is voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nAls een kanaal wel {markers} draagt, geef het die naam via Parameternamen bewerken; vraag anders om een gate die dit panel kan ondersteunen.",
        "other": "Dit bestand heeft geen aparte {markers}-kanalen, dus ik kan geen gates zetten op populaties die daardoor worden bepaald. Ik ben gestopt in plaats van andere kanalen in de plaats ervan te gebruiken. De {count} acties die eerder in dit gesprek zijn voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nAls een kanaal wel {markers} draagt, geef het die naam via Parameternamen bewerken; vraag anders om een gate die dit panel kan ondersteunen."
      },
      "missingMarkers": "Dit bestand heeft geen aparte {markers}-kanalen, dus ik kan geen gates zetten op populaties die daardoor worden bepaald. Ik ben gestopt in plaats van andere kanalen in de plaats ervan te gebruiken.\n\nAls een kanaal wel {markers} draagt, geef het die naam via Parameternamen bewerken; vraag anders om een gate die dit panel kan ondersteunen.",
      "contextFullKept": {
        "one": "Ik ben gestopt omdat dit gesprek het contextvenster van het lokale model heeft gevuld. De {count} actie die ik onderweg heb voorgesteld, blijft ongewijzigd en wacht nog op uw goedkeuring.\n\nBegin een nieuwe chat om verder te gaan, of vraag om minder populaties tegelijk.",
        "other": "Ik ben gestopt omdat dit gesprek het contextvenster van het lokale model heeft gevuld. De {count} acties die ik onderweg heb voorgesteld, blijven ongewijzigd en wachten nog op uw goedkeuring.\n\nBegin een nieuwe chat om verder te gaan, of vraag om minder populaties tegelijk."
      },
      "contextFull": "Ik ben gestopt omdat dit gesprek het contextvenster van het lokale model heeft gevuld.\n\nBegin een nieuwe chat om verder te gaan, of vraag om minder populaties tegelijk."
    }
  }
};
