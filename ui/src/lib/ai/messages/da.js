// Texts of the AI settings and the assistant's back-end messages (Danish).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "Generelt",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "Lokal LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "Høj kvalitet, stærk værktøjsbrug, kan læse billeder",
      "openai": "Funktionskald, kan læse billeder; bruger de modeller, din API-nøgle har adgang til",
      "bedrock": "Kører i din egen AWS-konto under din aftale med AWS",
      "local": "Kører på denne computer. Virker offline, ingen API-omkostninger"
    },
    "location": {
      "cloud": "i skyen",
      "aws": "i din AWS-konto",
      "device": "på enheden"
    },
    "localBackend": {
      "builtin": "Lokal LLM (indbygget)",
      "ollama": "Lokal LLM (Ollama)"
    },
    "notConfigured": "Ikke konfigureret",
    "tabTip": "{provider} – kører {location}",
    "tabForbidden": "{provider} er ikke tilladt i tilstanden {mode}",
    "notPermitted": "ikke tilladt",
    "storage": "Nøgler gemmes i {backend}, ikke i en fil.",
    "storageSessionOnly": "Nøgler holdes i hukommelsen, indtil Quarivent FCS lukkes; ingen skrives til nøgleringen eller til en fil.",
    "sessionOnly": "Nøgler kun for sessionen",
    "clearAll": "Ryd alle nøgler",
    "clearConfirm": "Fjern alle API-nøgler?",
    "clearYes": "Ja, ryd",
    "isActive": "{provider} er den aktive AI-udbyder",
    "deactivate": "Deaktivér {provider}",
    "makeActive": "Gør {provider} til den aktive udbyder",
    "test": "Test forbindelse",
    "testing": "Tester…",
    "localScope": "Disse gælder den lokale LLM som helhed. Hvilken motor der svarer – indbygget eller Ollama – følger den model, der er i brug under Dine modeller.",
    "privacy": {
      "title": "Privatlivstilstand",
      "standard": {
        "label": "Standard",
        "description": "Enhver konfigureret udbyder må bruges"
      },
      "enhanced": {
        "label": "Forstærket",
        "description": "Din AWS-konto, Quarivent Cloud eller lokale modeller"
      },
      "strict": {
        "label": "Streng / air-gapped",
        "description": "Kun lokale modeller – ingen data forlader computeren"
      }
    },
    "tokens": "Sessionstokens: {input} ind / {output} ud",
    "apiKey": "API-nøgle",
    "claudeHint": "Opret en nøgle i Anthropic Console (console.anthropic.com).",
    "openaiHint": "Opret en nøgle på OpenAI-platformen (platform.openai.com).",
    "model": "Model",
    "refresh": "Opdatér listen",
    "loading": "Indlæser…",
    "noKeyModels": "Indtast din API-nøgle for at hente den aktuelle modelliste.",
    "liveClaude": "Aktuel liste fra din Anthropic-konto.",
    "liveOpenai": "Aktuel liste fra din OpenAI-konto.",
    "accessKeyId": "AWS Access Key ID",
    "secretAccessKey": "AWS Secret Access Key",
    "region": "Region",
    "sessionToken": "Sessionstoken (SSO / antaget rolle)",
    "sessionTokenPlaceholder": "Lad stå tomt for langtlevende IAM-nøgler",
    "bedrockModel": "Model-ID eller ARN for inferensprofil",
    "bedrockHint": "Inferensprofiler på tværs af regioner starter med {prefix} og er ofte påkrævede – et rent model-ID fejler med {error} for modeller, der kun tilbyder provisioneret adgang eller adgang via inferensprofil.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(gemt)",
    "inMemory": "(kun i hukommelsen)",
    "remove": "Fjern",
    "savedTo": "Gemt i {backend}",
    "savedToOs": "Gemt i styresystemets nøglering",
    "keptForSession": "Kun gemt i hukommelsen i denne session; intet lagres",
    "removed": "Fjernet",
    "backend": {
      "connected": "{provider} forbundet: {reply}",
      "builtinConnected": "Indbygget motor forbundet: {reply}",
      "noLocalModel": "Ingen lokal model valgt. Vælg en under Indbygget eller Ollama, og test igen.",
      "storageUnencryptedFile": "Der kører ingen Secret Service, så udbydernes nøgler gemmes i {path}, som kun denne bruger kan læse, men som ikke er krypteret. Start en nøglering (for eksempel GNOME Keyring eller KeePassXC) for at gemme dem krypteret, eller slå nøgler kun for sessionen til for kun at holde dem i hukommelsen under denne kørsel.",
      "noLocalModelForChat": "Ingen lokal model valgt. Hent en, eller vælg en i AI-indstillinger (Lokal LLM), og prøv igen.",
      "privacyRefused": "Privatlivstilstanden er {mode}, som ikke tillader {provider}. Vælg en lokal model, eller skift privatlivstilstand i AI-indstillinger.",
      "modelFileMissing": "Den valgte indbyggede modelfil mangler: {path}. Den kan være slettet eller flyttet. Hent den igen, eller vælg en anden model i AI-indstillinger.",
      "cannotDeleteSelected": "{name} er den model, der er valgt til lokal AI, så den kan ikke slettes. Vælg en anden model først, og slet derefter denne.",
      "ollamaStarted": "Ollama er startet",
      "ollamaAlreadyRunning": "Ollama kører allerede",
      "ollamaModelReady": "Modellen »{model}« er klar",
      "earlyExit": "Den lokale AI-motor (llama-server) stoppede under opstarten ({status}). Den angivne årsag er registreret i {logPath}. Hvis det bliver ved, så prøv en anden model eller motor i AI-indstillinger.",
      "runtimeIncomplete": "NVIDIA CUDA-motoren mangler sine NVIDIA-runtimefiler og kan derfor ikke bruge GPU’en. Den blev ikke startet i stedet for at køre på CPU’en uden at sige det. Løs det ved at åbne AI-indstillinger (Indstillinger > AI), vælge Lokal LLM og klikke på Reparér under Inferensmotor – så hentes kun den manglende runtime ({size} MB).",
      "nothingToRepair": "Der er intet at reparere: den installerede motor er ikke den NVIDIA CUDA-motor, som programmet installerer, eller den har allerede sin NVIDIA-runtime.",
      "runtimeMoveFailed": "NVIDIA-runtimefilerne kunne ikke installeres ({error}). Motoren blev efterladt, som den var.",
      "runtimeDownloadFailed": "Hentningen af NVIDIA CUDA-runtime mislykkedes: {error}. Kontrollér internetforbindelse, proxy eller firewall, og prøv igen.",
      "runtimeWriteFailed": "NVIDIA CUDA-runtime kunne ikke gemmes i {dir} ({error}). Kontrollér, at disken har nok ledig plads, og prøv igen.",
      "runtimeArchiveInvalid": "Den hentede NVIDIA CUDA-runtime er ikke et gyldigt ZIP-arkiv ({error}). Prøv igen; hvis det bliver ved med at fejle, ændres hentningen undervejs, f.eks. af en proxy.",
      "runtimeArchiveIncompleteUnchanged": "Installationen af NVIDIA CUDA-runtime er ufuldstændig; nødvendige runtime-DLL’er mangler. Den installerede motor blev ikke ændret.",
      "runtimeArchiveIncomplete": "Installationen af NVIDIA CUDA-runtime er ufuldstændig; nødvendige runtime-DLL’er mangler.",
      "stagingClearFailed": "En tidligere ufuldstændig installation kunne ikke ryddes: {error}",
      "stagingCreateFailed": "Motorens mellemlagringsmappe kunne ikke oprettes: {error}",
      "runtimeDiskSpace": "Ikke nok ledig diskplads til at reparere motoren: der kræves ca. {needed} MB i {dir}, og {free} MB er ledig. Frigør plads, og prøv igen.",
      "download": {
        "stalled": "Hentningen gik i stå: der kom ingen data i {seconds} sekunder. Kontrollér internetforbindelse, proxy eller firewall, og prøv igen.",
        "network": "Hentningen mislykkedes: {error}. Kontrollér internetforbindelse, proxy eller firewall, og prøv igen.",
        "write": "Modellen kunne ikke gemmes i {dir} ({error}). Kontrollér, at disken har nok ledig plads, og prøv igen.",
        "corrupt": "Den hentede fil bestod ikke integritetskontrollen (SHA-256) og blev kasseret. Prøv igen; hvis det bliver ved med at fejle, ændres hentningen undervejs, f.eks. af en proxy.",
        "incomplete": "Hentningen sluttede for tidligt ({received} af {expected} byte). Prøv igen.",
        "oversized": "Hentningen oversteg modellens forventede størrelse på {expected} byte og blev kasseret. Filen på serveren er sandsynligvis ændret, siden denne version af programmet optog den.",
        "notModel": "Den hentede fil er ikke en GGUF-model og blev kasseret. Prøv igen; hvis det bliver ved med at fejle, sender serveren noget andet i stedet, f.eks. en fejlside fra en proxy.",
        "progress": "Hentningens fremskridt kunne ikke rapporteres ({error})."
      },
      "engineUnknown": "Motorbygget »{variant}« er ikke et, som programmet kan installere.",
      "engineUnpinned": "Motorbygget »{variant}« har ingen fastlåst SHA-256-kontrolsum i denne version af programmet, så hentningen kunne ikke verificeres og installeres ikke. Den installerede motor blev ikke ændret.",
      "runtimeUnpinned": "NVIDIA CUDA-runtime har ingen fastlåst SHA-256-kontrolsum i denne version af programmet, så den kunne ikke verificeres og blev ikke installeret."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA CUDA-runtime repareret",
        "starting": "Starter hentning…",
        "downloading": "Henter… {done} / {total} MB",
        "extracting": "Udpakker llama-server…",
        "runtimeDownloading": "Henter NVIDIA CUDA-runtime…",
        "runtimeDownloadingProgress": "Henter NVIDIA CUDA-runtime… {done} / {total} MB",
        "runtimeInstalling": "Installerer NVIDIA CUDA-runtime…",
        "done": "llama-server er installeret"
      },
      "title": "Inferensmotor",
      "repairRecommended": "Reparation anbefales – bruger CUDA Toolkit fra PATH",
      "needsRepair": "Skal repareres – NVIDIA-runtime mangler",
      "installed": "llama-server installeret",
      "onPath": "llama-server fundet i PATH",
      "notInstalled": "Ikke installeret",
      "repairFromPath": "Motoren bruger NVIDIA-runtimen fra et CUDA Toolkit i PATH, så den virker, men den afhænger af, at værktøjssættet forbliver installeret. Reparér installerer motorens egen kopi ({size} MB).",
      "repairCpuFallback": "Kører på CPU’en i denne session, som valgt – langsommere, og GPU’en bruges ikke. Reparér for at bruge GPU’en.",
      "repairMissing": "De NVIDIA-runtimefiler, motoren skal bruge, mangler, så den kan ikke bruge GPU’en og starter ikke. Reparér henter kun disse filer ({size} MB); motoren og dine modeller forbliver, som de er.",
      "repair": "Reparér",
      "runOnCpu": "Kør på CPU indtil videre",
      "gpuTooSmall": "Denne GPU har {vram} GB VRAM – for lidt til nogen af de modeller, vi tilbyder. {cpuOnly} vil være hurtigere på denne computer.",
      "gpuMemoryUnknown": "Computerens GPU-hukommelse kunne ikke læses, så motoren kører modeller på CPU’en.",
      "cpuOnly": "Kun CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "I brug",
      "rowRepair": "Reparér",
      "rowSwitch": "Skift",
      "rowInstall": "Installér",
      "switchHint": "Et skift henter den nye motor og erstatter den nuværende.",
      "remove": "Fjern",
      "pathHint": "Bruger en eksisterende llama-server fra din PATH. Installerer du en ovenfor, får programmet sin egen kopi i en version, vi tester mod.",
      "checkDownloads": "Søg efter tilgængelige hentninger",
      "startingDownload": "Starter hentning…",
      "installedName": "{name} installeret.",
      "installFailed": "Installationen mislykkedes: {error}",
      "repairing": "Reparerer NVIDIA CUDA-motoren…",
      "repaired": "NVIDIA-runtime installeret. CUDA-motoren indlæser den, næste gang den starter.",
      "repairFailed": "Reparationen mislykkedes: {error}",
      "removing": "Fjerner inferensmotoren…",
      "removed": "Inferensmotoren er fjernet.",
      "removeFailed": "Motoren kunne ikke fjernes: {error}",
      "variants": {
        "linuxCpu": "Til enhver 64-bit Linux-computer med Intel eller AMD. Kun CPU.",
        "linuxVulkan": "Til Linux-computere med et grafikkort fra AMD, Intel eller NVIDIA."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} er ikke tilgængelig: {error}. Slå nøgler kun for sessionen til for at indtaste legitimationsoplysninger til denne kørsel uden at gemme dem."
    },
    "runtime": {
      "runningOn": "Kører på",
      "configured": "Konfigureret",
      "ollamaNotRunning": "Ollama kører ikke.",
      "builtinEngine": "Indbygget motor",
      "layersOf": "{count}/{total} lag på GPU’en",
      "layers": "{count} lag på GPU’en",
      "gpuNotVerified": "Kører – GPU-offload ikke bekræftet",
      "missingRuntime": "Motoren {engine} mangler sine NVIDIA-runtimefiler, så den kan ikke bruge GPU’en. Klik på Reparér under Inferensmotor nedenfor for at hente dem.",
      "gpuIgnored": "llama.cpp fandt ingen brugbar GPU til motoren {engine} og kører på CPU’en.",
      "zeroOf": "0 af {total} lag offloadet – motoren {engine} kører modellen på CPU’en.",
      "zero": "0 lag offloadet – motoren {engine} kører modellen på CPU’en.",
      "noOffloadInLog": "Motoren {engine} kører, men dens log viser ingen lag offloadet til GPU’en.",
      "details": "{reason} Detaljer: {logPath}",
      "needsRepair": "Kører ikke – motoren skal repareres",
      "failed": "Kører ikke – motoren fejlede",
      "starting": "Starter motoren…",
      "notStarted": "Ikke startet endnu – den starter ved første forespørgsel eller en test.",
      "engineFlashOn": "Kontekst: {ctx} tokens · KV-cache: {kv} · flash attention til",
      "engineFlashOff": "Kontekst: {ctx} tokens · KV-cache: {kv} · flash attention fra",
      "engine": "Kontekst: {ctx} tokens · KV-cache: {kv}",
      "contextShort": "Motoren startede med {actual} tokens kontekst, mindre end de planlagte {planned} – Copilot kan stoppe for tidligt. Vælg en mindre model, eller se motorens log.",
      "pendingSwitch": "Skifter til {model} ved dit næste spørgsmål."
    },
    "local": {
      "bannerTitle": "Lokal AI – privat, offline, ingen API-omkostninger",
      "bannerText": "Kør AI-modeller lokalt på din computer. Ingen data forlader computeren.",
      "noModel": "Ingen lokal model valgt endnu – vælg en nedenfor.",
      "testOllama": "Test Ollama",
      "testBuiltin": "Test indbygget motor",
      "detect": "Registrér systemets kapacitet",
      "detecting": "Registrerer hardware…",
      "systemTitle": "System",
      "yourModels": "Dine modeller",
      "noModels": "Ingen modeller endnu – hent en nedenfor, eller forbind til Ollama.",
      "builtinBadge": "Indbygget",
      "ollamaBadge": "Ollama",
      "noTools": "ingen værktøjsunderstøttelse",
      "toolsUnknown": "værktøjsunderstøttelse ukendt",
      "fileMissing": "fil mangler",
      "ollamaNotRunning": "Ollama kører ikke",
      "inUse": "I brug",
      "use": "Brug",
      "delete": "Slet",
      "noToolsWarning": "{model} kan ikke kalde værktøjer, så Copilot kan besvare spørgsmål, men ikke oprette gates, læse statistik eller køre autogating. Vælg en model ovenfor uden den markering, eller hent en nedenfor."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} kerne ({arch})",
        "other": "{count} kerner ({arch})"
      },
      "ram": "RAM",
      "ramValue": "{total} i alt, {free} ledig",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} VRAM)",
      "gpuVramUnknown": "{name} (VRAM ukendt)",
      "compute": "Beregning",
      "noGpu": "Ingen GPU fundet (kun CPU)",
      "recommended": "Anbefalet"
    },
    "tiers": {
      "tiny": "Meget små modeller",
      "small": "Små modeller",
      "medium": "Mellemstore modeller",
      "large": "Store modeller"
    },
    "models": {
      "title": "Tilgængelige modeller",
      "recommended": "Anbefalet",
      "tooLarge": "For stor til computeren",
      "downloaded": "Hentet",
      "verifying": "Kontrollerer integritet…",
      "starting": "Starter…",
      "cancel": "Annuller",
      "download": "Hent",
      "retry": "Prøv igen",
      "busyTooltip": "En anden model hentes",
      "license": "Licens: {license}",
      "viewLicense": "Vis licens",
      "toolUse": "Værktøjsbrug",
      "notMeasured": "Endnu ikke målt mod programmets værktøjer.",
      "evidenceF1": "Målt {date}: dens CD4-T-celle-gates svarede til ekspert-gating med F1 {cd4} (CD8 {cd8}); forsøgte en gate i {attempted} af {runs} testkørsler; {malformed} % af dens værktøjskald var fejlbehæftede.",
      "evidence": "Målt {date}: forsøgte en gate i {attempted} af {runs} testkørsler; {malformed} % af dens værktøjskald var fejlbehæftede.",
      "turnLimit": {
        "one": "; {count} kørsel ramte grænsen for antal ture.",
        "other": "; {count} kørsler ramte grænsen for antal ture."
      },
      "descriptions": {
        "ministral3b": "Den mindste model, der tilbydes, til computere uden GPU eller med en GPU under 8 GB. Kører helt på en GPU med ca. 4,5 GB VRAM.",
        "ministral8b": "Kører helt på en 8 GB-GPU med fuld kontekst. Kører på en mindre GPU eller uden GPU, men langsomt.",
        "qwen7b": "Hurtig og dygtig på GPU’er under 16 GB, og kører på en computer uden GPU, langsomt. Skal bruge ca. 6 GB VRAM for at være hurtig.",
        "qwen14b": "Dobbelt så stor som 7B. Kører helt på en 16 GB-GPU med fuld kontekst; kører på en 8 GB-GPU, men langsomt."
      }
    },
    "ollama": {
      "toggle": "Bruger du allerede Ollama? Forbind til det i stedet",
      "intro": "Ollama er et separat program, som du selv installerer, og som kører sine egne modeller. Det er {independent} af den indbyggede motor ovenfor: du behøver ikke have det installeret for at køre modeller lokalt, og det skader ikke at have det installeret. Brug kun dette, hvis du allerede kører Ollama og hellere vil levere modeller derfra.",
      "independent": "uafhængigt",
      "check": "Tjek Ollama-status",
      "checking": "Kontrollerer…",
      "installed": "Installeret",
      "notInstalled": "Ikke installeret",
      "running": "Kører",
      "stopped": "Stoppet",
      "notInstalledBox": "Ollama er ikke installeret. Hent det fra {site}, installér det, og klik derefter på »{button}« igen.",
      "start": "Start Ollama",
      "starting": "Starter Ollama…",
      "listed": "Dets modeller vises under Dine modeller ovenfor, markeret Ollama.",
      "noModels": "Ingen modeller hentet endnu.",
      "downloadLabel": "Hent en model",
      "pull": "Hent",
      "pulling": "Henter…",
      "pullingMessage": "Henter {model}… det kan tage nogle minutter",
      "pullFailed": "Hentningen mislykkedes: {error}",
      "advanced": "Avanceret: brugerdefineret endpoint"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "Jeg stoppede efter {iterations} trin uden at gøre forespørgslen færdig. Den {count} handling, jeg foreslog undervejs, er ikke berørt og venter stadig på din godkendelse.\n\nBed mig fortsætte, eller prøv en snævrere forespørgsel – én population ad gangen er som regel nok til at blive færdig.",
        "other": "Jeg stoppede efter {iterations} trin uden at gøre forespørgslen færdig. De {count} handlinger, jeg foreslog undervejs, er ikke berørt og venter stadig på din godkendelse.\n\nBed mig fortsætte, eller prøv en snævrere forespørgsel – én population ad gangen er som regel nok til at blive færdig."
      },
      "maxIterations": "Jeg stoppede efter {iterations} trin uden at gøre forespørgslen færdig.\n\nBed mig fortsætte, eller prøv en snævrere forespørgsel – én population ad gangen er som regel nok til at blive færdig.",
      "gateRetryKept": {
        "one": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem beskrev et område, der ikke kunne indeholde nogen events i de berørte kanaler, så ingen af dem blev oprettet. Den {count} handling, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nDet betyder som regel, at modellen ikke læser kanalernes intervaller, før den vælger koordinater. Du kan tegne gaten direkte i plottet eller åbne AI-indstillinger og vælge en model med bedre målte resultater til opgaven.",
        "other": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem beskrev et område, der ikke kunne indeholde nogen events i de berørte kanaler, så ingen af dem blev oprettet. De {count} handlinger, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nDet betyder som regel, at modellen ikke læser kanalernes intervaller, før den vælger koordinater. Du kan tegne gaten direkte i plottet eller åbne AI-indstillinger og vælge en model med bedre målte resultater til opgaven."
      },
      "gateRetry": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem beskrev et område, der ikke kunne indeholde nogen events i de berørte kanaler, så ingen af dem blev oprettet.\n\nDet betyder som regel, at modellen ikke læser kanalernes intervaller, før den vælger koordinater. Du kan tegne gaten direkte i plottet eller åbne AI-indstillinger og vælge en model med bedre målte resultater til opgaven.",
      "gateRetryNamingKept": {
        "one": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem blev afvist, fordi navnet eller kanalerne ikke passede til panelet – for eksempel en markør, som hverken gatens kanaler eller dens forældergates bærer – så ingen af dem blev oprettet. Den {count} handling, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nKontrollér, at de markører, du bad om, er angivet på filens kanaler (en kanals visningsnavn kan sættes med Redigér parameternavne), eller tegn gaten direkte i plottet.",
        "other": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem blev afvist, fordi navnet eller kanalerne ikke passede til panelet – for eksempel en markør, som hverken gatens kanaler eller dens forældergates bærer – så ingen af dem blev oprettet. De {count} handlinger, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nKontrollér, at de markører, du bad om, er angivet på filens kanaler (en kanals visningsnavn kan sættes med Redigér parameternavne), eller tegn gaten direkte i plottet."
      },
      "gateRetryNaming": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem blev afvist, fordi navnet eller kanalerne ikke passede til panelet – for eksempel en markør, som hverken gatens kanaler eller dens forældergates bærer – så ingen af dem blev oprettet.\n\nKontrollér, at de markører, du bad om, er angivet på filens kanaler (en kanals visningsnavn kan sættes med Redigér parameternavne), eller tegn gaten direkte i plottet.",
      "gateRetryMixedKept": {
        "one": "Jeg stoppede efter {attempts} forsøg på at placere en gate. De blev afvist af forskellige grunde – koordinater, der ikke kunne indeholde nogen events, eller et navn eller kanaler, der ikke passede til panelet – så ingen af dem blev oprettet. Den {count} handling, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nDu kan tegne gaten direkte i plottet eller åbne AI-indstillinger og vælge en model med bedre målte resultater til opgaven.",
        "other": "Jeg stoppede efter {attempts} forsøg på at placere en gate. De blev afvist af forskellige grunde – koordinater, der ikke kunne indeholde nogen events, eller et navn eller kanaler, der ikke passede til panelet – så ingen af dem blev oprettet. De {count} handlinger, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nDu kan tegne gaten direkte i plottet eller åbne AI-indstillinger og vælge en model med bedre målte resultater til opgaven."
      },
      "gateRetryMixed": "Jeg stoppede efter {attempts} forsøg på at placere en gate. De blev afvist af forskellige grunde – koordinater, der ikke kunne indeholde nogen events, eller et navn eller kanaler, der ikke passede til panelet – så ingen af dem blev oprettet.\n\nDu kan tegne gaten direkte i plottet eller åbne AI-indstillinger og vælge en model med bedre målte resultater til opgaven.",
      "gateRetryProvenanceKept": {
        "one": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem blev afvist, fordi grænserne var skrevet ind af modellen i stedet for at være målt i filen af Quarivents gating-værktøjer, så ingen af dem blev oprettet. Den {count} handling, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nSpørg igen, og nævn populationen, så måleværktøjerne bruges, eller tegn gaten direkte i plottet.",
        "other": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem blev afvist, fordi grænserne var skrevet ind af modellen i stedet for at være målt i filen af Quarivents gating-værktøjer, så ingen af dem blev oprettet. De {count} handlinger, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nSpørg igen, og nævn populationen, så måleværktøjerne bruges, eller tegn gaten direkte i plottet."
      },
      "gateRetryProvenance": "Jeg stoppede efter {attempts} forsøg på at placere en gate. Hvert af dem blev afvist, fordi grænserne var skrevet ind af modellen i stedet for at være målt i filen af Quarivents gating-værktøjer, så ingen af dem blev oprettet.\n\nSpørg igen, og nævn populationen, så måleværktøjerne bruges, eller tegn gaten direkte i plottet.",
      "repeatStopKept": {
        "one": "Jeg stoppede efter {repeats} gange i træk at have foreslået gates, der allerede ventede på din godkendelse. Den {count} handling, jeg foreslog undervejs, er ikke berørt og venter stadig på din godkendelse.\n\nGennemgå den nedenfor, og bed mig derefter om den næste population.",
        "other": "Jeg stoppede efter {repeats} gange i træk at have foreslået gates, der allerede ventede på din godkendelse. De {count} handlinger, jeg foreslog undervejs, er ikke berørt og venter stadig på din godkendelse.\n\nGennemgå dem nedenfor, og bed mig derefter om den næste population."
      },
      "missingMarkerKept": {
        "one": "Filen har ingen separat kanal for {markers}, så jeg kan ikke gate en population defineret ved {markers}. Jeg stoppede i stedet for at bruge en anden kanal. Den {count} handling, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nHvis en kanal bærer {markers}, så navngiv den med Redigér parameternavne; ellers bed om en gate, som panelet kan understøtte.",
        "other": "Filen har ingen separat kanal for {markers}, så jeg kan ikke gate en population defineret ved {markers}. Jeg stoppede i stedet for at bruge en anden kanal. De {count} handlinger, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nHvis en kanal bærer {markers}, så navngiv den med Redigér parameternavne; ellers bed om en gate, som panelet kan understøtte."
      },
      "missingMarker": "Filen har ingen separat kanal for {markers}, så jeg kan ikke gate en population defineret ved {markers}. Jeg stoppede i stedet for at bruge en anden kanal.\n\nHvis en kanal bærer {markers}, så navngiv den med Redigér parameternavne; ellers bed om en gate, som panelet kan understøtte.",
      "missingMarkersKept": {
        "one": "Filen har ingen separate kanaler for {markers}, så jeg kan ikke gate populationer defineret ved dem. Jeg stoppede i stedet for at bruge andre kanaler. Den {count} handling, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nHvis en kanal bærer {markers}, så navngiv den med Redigér parameternavne; ellers bed om en gate, som panelet kan understøtte.",
        "other": "Filen har ingen separate kanaler for {markers}, så jeg kan ikke gate populationer defineret ved dem. Jeg stoppede i stedet for at bruge andre kanaler. De {count} handlinger, der blev foreslået tidligere i samtalen, er ikke berørt og venter stadig på din godkendelse.\n\nHvis en kanal bærer {markers}, så navngiv den med Redigér parameternavne; ellers bed om en gate, som panelet kan understøtte."
      },
      "missingMarkers": "Filen har ingen separate kanaler for {markers}, så jeg kan ikke gate populationer defineret ved dem. Jeg stoppede i stedet for at bruge andre kanaler.\n\nHvis en kanal bærer {markers}, så navngiv den med Redigér parameternavne; ellers bed om en gate, som panelet kan understøtte.",
      "contextFullKept": {
        "one": "Jeg stoppede, fordi samtalen fyldte den lokale models kontekstvindue. Den {count} handling, jeg foreslog undervejs, er ikke berørt og venter stadig på din godkendelse.\n\nStart en ny chat for at fortsætte, eller bed om færre populationer ad gangen.",
        "other": "Jeg stoppede, fordi samtalen fyldte den lokale models kontekstvindue. De {count} handlinger, jeg foreslog undervejs, er ikke berørt og venter stadig på din godkendelse.\n\nStart en ny chat for at fortsætte, eller bed om færre populationer ad gangen."
      },
      "contextFull": "Jeg stoppede, fordi samtalen fyldte den lokale models kontekstvindue.\n\nStart en ny chat for at fortsætte, eller bed om færre populationer ad gangen."
    }
  }
};
