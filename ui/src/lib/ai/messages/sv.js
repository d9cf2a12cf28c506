// Texts of the AI settings and the assistant's back-end messages (Swedish).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "Allmänt",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "Lokal LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "Hög kvalitet, stark verktygsanvändning, kan tolka bilder",
      "openai": "Funktionsanrop, kan tolka bilder; använder de modeller din API-nyckel har åtkomst till",
      "bedrock": "Körs i ditt eget AWS-konto, under ditt avtal med AWS",
      "local": "Körs på den här datorn. Fungerar offline, inga API-kostnader"
    },
    "location": {
      "cloud": "i molnet",
      "aws": "i ditt AWS-konto",
      "device": "på enheten"
    },
    "localBackend": {
      "builtin": "Lokal LLM (inbyggd)",
      "ollama": "Lokal LLM (Ollama)"
    },
    "notConfigured": "Inte konfigurerad",
    "tabTip": "{provider} – körs {location}",
    "tabForbidden": "{provider} är inte tillåten i läget {mode}",
    "notPermitted": "inte tillåten",
    "storage": "Nycklar lagras i {backend}, inte i en fil.",
    "storageSessionOnly": "Nycklar hålls i minnet tills Quarivent FCS stängs; ingen skrivs till nyckelringen eller till en fil.",
    "sessionOnly": "Nycklar bara för sessionen",
    "clearAll": "Rensa alla nycklar",
    "clearConfirm": "Ta bort alla API-nycklar?",
    "clearYes": "Ja, rensa",
    "isActive": "{provider} är den aktiva AI-leverantören",
    "deactivate": "Inaktivera {provider}",
    "makeActive": "Gör {provider} till aktiv leverantör",
    "test": "Testa anslutning",
    "testing": "Testar…",
    "localScope": "Detta gäller den lokala LLM:en som helhet. Vilken motor som svarar – inbyggd eller Ollama – följer modellen som används under Dina modeller.",
    "privacy": {
      "title": "Sekretessläge",
      "standard": {
        "label": "Standard",
        "description": "Alla konfigurerade leverantörer får användas"
      },
      "enhanced": {
        "label": "Förstärkt",
        "description": "Ditt AWS-konto, Quarivent Cloud eller lokala modeller"
      },
      "strict": {
        "label": "Strikt / isolerad",
        "description": "Bara lokala modeller – inga data lämnar datorn"
      }
    },
    "tokens": "Sessionstokens: {input} in / {output} ut",
    "apiKey": "API-nyckel",
    "claudeHint": "Skapa en nyckel i Anthropic Console (console.anthropic.com).",
    "openaiHint": "Skapa en nyckel på OpenAI-plattformen (platform.openai.com).",
    "model": "Modell",
    "refresh": "Uppdatera listan",
    "loading": "Läser in…",
    "noKeyModels": "Ange din API-nyckel för att läsa in den aktuella modellistan.",
    "liveClaude": "Aktuell lista från ditt Anthropic-konto.",
    "liveOpenai": "Aktuell lista från ditt OpenAI-konto.",
    "accessKeyId": "AWS Access Key ID",
    "secretAccessKey": "AWS Secret Access Key",
    "region": "Region",
    "sessionToken": "Sessionstoken (SSO / antagen roll)",
    "sessionTokenPlaceholder": "Lämna tomt för långlivade IAM-nycklar",
    "bedrockModel": "Modell-ID eller ARN för inferensprofil",
    "bedrockHint": "Inferensprofiler över regioner börjar med {prefix} och krävs ofta – ett rent modell-ID misslyckas med {error} för modeller som bara erbjuder provisionerad åtkomst eller åtkomst via inferensprofil.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(lagrad)",
    "inMemory": "(bara i minnet)",
    "remove": "Ta bort",
    "savedTo": "Sparad i {backend}",
    "savedToOs": "Sparad i operativsystemets nyckelring",
    "keptForSession": "Hålls bara i minnet under den här sessionen; inget sparas",
    "removed": "Borttagen",
    "backend": {
      "connected": "{provider} ansluten: {reply}",
      "builtinConnected": "Inbyggd motor ansluten: {reply}",
      "noLocalModel": "Ingen lokal modell vald. Välj en under Inbyggd eller Ollama och testa igen.",
      "storageUnencryptedFile": "Ingen Secret Service körs, så leverantörernas nycklar sparas i {path}, som bara den här användaren kan läsa men som inte är krypterad. Starta en nyckelring (till exempel GNOME Keyring eller KeePassXC) för att spara dem krypterade, eller slå på nycklar endast för sessionen för att bara hålla dem i minnet under den här körningen.",
      "noLocalModelForChat": "Ingen lokal modell vald. Hämta en eller välj en i AI-inställningarna (Lokal LLM) och försök igen.",
      "privacyRefused": "Sekretessläget är {mode}, som inte tillåter {provider}. Välj en lokal modell eller ändra sekretessläget i AI-inställningarna.",
      "modelFileMissing": "Den valda inbyggda modellfilen saknas: {path}. Den kan ha tagits bort eller flyttats. Hämta den igen eller välj en annan modell i AI-inställningarna.",
      "cannotDeleteSelected": "{name} är den modell som är vald för lokal AI, så den kan inte tas bort. Välj en annan modell först och ta sedan bort den här.",
      "ollamaStarted": "Ollama har startats",
      "ollamaAlreadyRunning": "Ollama körs redan",
      "ollamaModelReady": "Modellen ”{model}” är klar",
      "earlyExit": "Den lokala AI-motorn (llama-server) stoppades under starten ({status}). Orsaken den angav finns i {logPath}. Om det upprepas, prova en annan modell eller motor i AI-inställningarna.",
      "runtimeIncomplete": "NVIDIA CUDA-motorn saknar sina NVIDIA-körtidsfiler och kan därför inte använda GPU:n. Den startades inte, i stället för att tyst köras på CPU:n. Åtgärda det genom att öppna AI-inställningarna (Inställningar > AI), välja Lokal LLM och klicka på Reparera under Inferensmotor – då hämtas bara den saknade körtiden ({size} MB).",
      "nothingToRepair": "Det finns inget att reparera: den installerade motorn är inte den NVIDIA CUDA-motor som programmet installerar, eller så har den redan sin NVIDIA-körtid.",
      "runtimeMoveFailed": "Det gick inte att installera NVIDIA-körtidsfilerna ({error}). Motorn lämnades som den var.",
      "runtimeDownloadFailed": "Hämtningen av NVIDIA CUDA-körtiden misslyckades: {error}. Kontrollera internetanslutning, proxy eller brandvägg och försök igen.",
      "runtimeWriteFailed": "Det gick inte att spara NVIDIA CUDA-körtiden i {dir} ({error}). Kontrollera att disken har tillräckligt med ledigt utrymme och försök igen.",
      "runtimeArchiveInvalid": "Den hämtade NVIDIA CUDA-körtiden är inget giltigt ZIP-arkiv ({error}). Försök igen; om det fortsätter att misslyckas ändras hämtningen på vägen, t.ex. av en proxy.",
      "runtimeArchiveIncompleteUnchanged": "Installationen av NVIDIA CUDA-körtiden är ofullständig; nödvändiga körtids-DLL:er saknas. Den installerade motorn lämnades oförändrad.",
      "runtimeArchiveIncomplete": "Installationen av NVIDIA CUDA-körtiden är ofullständig; nödvändiga körtids-DLL:er saknas.",
      "stagingClearFailed": "Det gick inte att rensa en tidigare ofullständig installation: {error}",
      "stagingCreateFailed": "Det gick inte att skapa motorns mellanlagringsmapp: {error}",
      "runtimeDiskSpace": "Inte tillräckligt med ledigt diskutrymme för att reparera motorn: cirka {needed} MB behövs i {dir}, och {free} MB är ledigt. Frigör utrymme och försök igen.",
      "download": {
        "stalled": "Hämtningen stannade: inga data kom på {seconds} sekunder. Kontrollera internetanslutning, proxy eller brandvägg och försök igen.",
        "network": "Hämtningen misslyckades: {error}. Kontrollera internetanslutning, proxy eller brandvägg och försök igen.",
        "write": "Det gick inte att spara modellen i {dir} ({error}). Kontrollera att disken har tillräckligt med ledigt utrymme och försök igen.",
        "corrupt": "Den hämtade filen klarade inte integritetskontrollen (SHA-256) och kasserades. Försök igen; om det fortsätter att misslyckas ändras hämtningen på vägen, t.ex. av en proxy.",
        "incomplete": "Hämtningen avbröts i förtid ({received} av {expected} byte). Försök igen.",
        "oversized": "Hämtningen överskred modellens förväntade storlek på {expected} byte och kasserades. Filen på servern har troligen ändrats sedan den här versionen av programmet tog upp den.",
        "notModel": "Den hämtade filen är ingen GGUF-modell och kasserades. Försök igen; om det fortsätter att misslyckas skickar servern något annat i dess ställe, t.ex. en felsida från en proxy.",
        "progress": "Hämtningsförloppet kunde inte rapporteras ({error})."
      },
      "engineUnknown": "Motorversionen ”{variant}” är inte en som programmet kan installera.",
      "engineUnpinned": "Motorversionen ”{variant}” har ingen fastställd SHA-256-kontrollsumma i den här versionen av programmet, så hämtningen kunde inte verifieras och installeras inte. Den installerade motorn lämnades oförändrad.",
      "runtimeUnpinned": "NVIDIA CUDA-körtiden har ingen fastställd SHA-256-kontrollsumma i den här versionen av programmet, så den kunde inte verifieras och installerades inte."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA CUDA-körtiden reparerad",
        "starting": "Startar hämtning…",
        "downloading": "Hämtar… {done} / {total} MB",
        "extracting": "Packar upp llama-server…",
        "runtimeDownloading": "Hämtar NVIDIA CUDA-körtid…",
        "runtimeDownloadingProgress": "Hämtar NVIDIA CUDA-körtid… {done} / {total} MB",
        "runtimeInstalling": "Installerar NVIDIA CUDA-körtid…",
        "done": "llama-server har installerats"
      },
      "title": "Inferensmotor",
      "repairRecommended": "Reparation rekommenderas – använder CUDA Toolkit från PATH",
      "needsRepair": "Behöver repareras – NVIDIA-körtid saknas",
      "installed": "llama-server installerad",
      "onPath": "llama-server hittad i PATH",
      "notInstalled": "Inte installerad",
      "repairFromPath": "Motorn använder NVIDIA-körtiden från ett CUDA Toolkit i PATH, så den fungerar, men den är beroende av att verktygslådan förblir installerad. Reparera installerar motorns egen kopia ({size} MB).",
      "repairCpuFallback": "Körs på CPU:n under den här sessionen, som valt – långsammare, och GPU:n används inte. Reparera för att använda GPU:n.",
      "repairMissing": "NVIDIA-körtidsfilerna som motorn behöver saknas, så den kan inte använda GPU:n och startar inte. Reparera hämtar bara de filerna ({size} MB); motorn och dina modeller förblir som de är.",
      "repair": "Reparera",
      "runOnCpu": "Kör på CPU tills vidare",
      "gpuTooSmall": "Den här GPU:n har {vram} GB VRAM – för lite för någon av de modeller vi erbjuder. {cpuOnly} blir snabbare på den här datorn.",
      "gpuMemoryUnknown": "GPU-minnet på den här datorn kunde inte läsas, så motorn kör modeller på CPU:n.",
      "cpuOnly": "Bara CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "Används",
      "rowRepair": "Reparera",
      "rowSwitch": "Byt",
      "rowInstall": "Installera",
      "switchHint": "Vid byte hämtas den nya motorn och ersätter den nuvarande.",
      "remove": "Ta bort",
      "pathHint": "Använder en befintlig llama-server från din PATH. Om du installerar en ovan får programmet en egen kopia i en version vi testar mot.",
      "checkDownloads": "Sök efter tillgängliga hämtningar",
      "startingDownload": "Startar hämtning…",
      "installedName": "{name} installerad.",
      "installFailed": "Installationen misslyckades: {error}",
      "repairing": "Reparerar NVIDIA CUDA-motorn…",
      "repaired": "NVIDIA-körtiden är installerad. CUDA-motorn läser in den nästa gång den startar.",
      "repairFailed": "Reparationen misslyckades: {error}",
      "removing": "Tar bort inferensmotorn…",
      "removed": "Inferensmotorn har tagits bort.",
      "removeFailed": "Det gick inte att ta bort motorn: {error}",
      "variants": {
        "linuxCpu": "För alla 64-bitars Linux-datorer med Intel eller AMD. Bara CPU.",
        "linuxVulkan": "För Linux-datorer med grafikkort från AMD, Intel eller NVIDIA."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} är inte tillgänglig: {error}. Slå på nycklar bara för sessionen för att ange inloggningsuppgifter för den här körningen utan att lagra dem."
    },
    "runtime": {
      "runningOn": "Körs på",
      "configured": "Konfigurerad",
      "ollamaNotRunning": "Ollama körs inte.",
      "builtinEngine": "Inbyggd motor",
      "layersOf": "{count}/{total} lager på GPU:n",
      "layers": "{count} lager på GPU:n",
      "gpuNotVerified": "Körs – GPU-avlastning inte bekräftad",
      "missingRuntime": "Motorn {engine} saknar sina NVIDIA-körtidsfiler, så den kan inte använda GPU:n. Klicka på Reparera under Inferensmotor nedan för att hämta dem.",
      "gpuIgnored": "llama.cpp hittade ingen användbar GPU för motorn {engine} och kör på CPU:n.",
      "zeroOf": "0 av {total} lager avlastade – motorn {engine} kör modellen på CPU:n.",
      "zero": "0 lager avlastade – motorn {engine} kör modellen på CPU:n.",
      "noOffloadInLog": "Motorn {engine} körs, men dess logg visar inga lager avlastade till GPU:n.",
      "details": "{reason} Detaljer: {logPath}",
      "needsRepair": "Körs inte – motorn behöver repareras",
      "failed": "Körs inte – motorn misslyckades",
      "starting": "Startar motorn…",
      "notStarted": "Inte startad ännu – den startar vid första förfrågan eller ett test.",
      "engineFlashOn": "Kontext: {ctx} tokens · KV-cache: {kv} · flash attention på",
      "engineFlashOff": "Kontext: {ctx} tokens · KV-cache: {kv} · flash attention av",
      "engine": "Kontext: {ctx} tokens · KV-cache: {kv}",
      "contextShort": "Motorn startade med {actual} tokens kontext, mindre än de planerade {planned} – Copilot kan sluta i förtid. Välj en mindre modell eller se motorns logg.",
      "pendingSwitch": "Byter till {model} vid din nästa fråga."
    },
    "local": {
      "bannerTitle": "Lokal AI – privat, offline, inga API-kostnader",
      "bannerText": "Kör AI-modeller lokalt på din dator. Inga data lämnar datorn.",
      "noModel": "Ingen lokal modell vald ännu – välj en nedan.",
      "testOllama": "Testa Ollama",
      "testBuiltin": "Testa inbyggd motor",
      "detect": "Identifiera systemets kapacitet",
      "detecting": "Identifierar maskinvara…",
      "systemTitle": "System",
      "yourModels": "Dina modeller",
      "noModels": "Inga modeller ännu – hämta en nedan eller anslut till Ollama.",
      "builtinBadge": "Inbyggd",
      "ollamaBadge": "Ollama",
      "noTools": "inget verktygsstöd",
      "toolsUnknown": "verktygsstöd okänt",
      "fileMissing": "fil saknas",
      "ollamaNotRunning": "Ollama körs inte",
      "inUse": "Används",
      "use": "Använd",
      "delete": "Ta bort",
      "noToolsWarning": "{model} kan inte anropa verktyg, så Copilot kan svara på frågor men inte skapa gates, läsa statistik eller köra autogating. Välj en modell ovan utan den markeringen, eller hämta en nedan."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} kärna ({arch})",
        "other": "{count} kärnor ({arch})"
      },
      "ram": "RAM",
      "ramValue": "{total} totalt, {free} ledigt",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} VRAM)",
      "gpuVramUnknown": "{name} (VRAM okänt)",
      "compute": "Beräkning",
      "noGpu": "Ingen GPU hittad (bara CPU)",
      "recommended": "Rekommenderas"
    },
    "tiers": {
      "tiny": "Mycket små modeller",
      "small": "Små modeller",
      "medium": "Medelstora modeller",
      "large": "Stora modeller"
    },
    "models": {
      "title": "Tillgängliga modeller",
      "recommended": "Rekommenderas",
      "tooLarge": "För stor för datorn",
      "downloaded": "Hämtad",
      "verifying": "Kontrollerar integritet…",
      "starting": "Startar…",
      "cancel": "Avbryt",
      "download": "Hämta",
      "retry": "Försök igen",
      "busyTooltip": "En annan modell hämtas",
      "license": "Licens: {license}",
      "viewLicense": "Visa licens",
      "toolUse": "Verktygsanvändning",
      "notMeasured": "Ännu inte mätt mot programmets verktyg.",
      "evidenceF1": "Mätt {date}: dess CD4-T-cellsgates stämde med expertgating med F1 {cd4} (CD8 {cd8}); försökte sätta en gate i {attempted} av {runs} testkörningar; {malformed} % av dess verktygsanrop var felaktiga.",
      "evidence": "Mätt {date}: försökte sätta en gate i {attempted} av {runs} testkörningar; {malformed} % av dess verktygsanrop var felaktiga.",
      "turnLimit": {
        "one": "; {count} körning nådde gränsen för antal turer.",
        "other": "; {count} körningar nådde gränsen för antal turer."
      },
      "descriptions": {
        "ministral3b": "Den minsta modellen som erbjuds, för datorer utan GPU eller med en GPU under 8 GB. Körs helt på en GPU med cirka 4,5 GB VRAM.",
        "ministral8b": "Körs helt på en 8 GB-GPU med full kontext. Körs på en mindre GPU eller utan GPU, men långsamt.",
        "qwen7b": "Snabb och kapabel på GPU:er under 16 GB, och körs på en dator utan GPU, långsamt. Behöver cirka 6 GB VRAM för att vara snabb.",
        "qwen14b": "Dubbelt så stor som 7B. Körs helt på en 16 GB-GPU med full kontext; körs på en 8 GB-GPU, men långsamt."
      }
    },
    "ollama": {
      "toggle": "Använder du redan Ollama? Anslut till det i stället",
      "intro": "Ollama är ett separat program som du installerar själv och som kör sina egna modeller. Det är {independent} av den inbyggda motorn ovan: du behöver inte ha det installerat för att köra modeller lokalt, och det skadar inte att ha det installerat. Använd detta bara om du redan kör Ollama och hellre vill servera modeller därifrån.",
      "independent": "oberoende",
      "check": "Kolla Ollama-status",
      "checking": "Kontrollerar…",
      "installed": "Installerad",
      "notInstalled": "Inte installerad",
      "running": "Körs",
      "stopped": "Stoppad",
      "notInstalledBox": "Ollama är inte installerat. Hämta det från {site} och installera det, klicka sedan på ”{button}” igen.",
      "start": "Starta Ollama",
      "starting": "Startar Ollama…",
      "listed": "Dess modeller listas under Dina modeller ovan, märkta Ollama.",
      "noModels": "Inga modeller hämtade ännu.",
      "downloadLabel": "Hämta en modell",
      "pull": "Hämta",
      "pulling": "Hämtar…",
      "pullingMessage": "Hämtar {model}… det kan ta några minuter",
      "pullFailed": "Hämtningen misslyckades: {error}",
      "advanced": "Avancerat: anpassad slutpunkt"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "Jag stannade efter {iterations} steg utan att slutföra förfrågan. Den {count} åtgärd jag föreslog på vägen påverkas inte och väntar fortfarande på ditt godkännande.\n\nBe mig fortsätta, eller prova en smalare förfrågan – en population i taget räcker oftast för att bli klar.",
        "other": "Jag stannade efter {iterations} steg utan att slutföra förfrågan. De {count} åtgärder jag föreslog på vägen påverkas inte och väntar fortfarande på ditt godkännande.\n\nBe mig fortsätta, eller prova en smalare förfrågan – en population i taget räcker oftast för att bli klar."
      },
      "maxIterations": "Jag stannade efter {iterations} steg utan att slutföra förfrågan.\n\nBe mig fortsätta, eller prova en smalare förfrågan – en population i taget räcker oftast för att bli klar.",
      "gateRetryKept": {
        "one": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett beskrev ett område som inte kunde innehålla några händelser i de berörda kanalerna, så ingen av dem skapades. Den {count} åtgärd som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nDet betyder oftast att modellen inte läser kanalernas intervall innan den väljer koordinater. Du kan rita gaten direkt i diagrammet, eller öppna AI-inställningarna och välja en modell med bättre uppmätta resultat för uppgiften.",
        "other": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett beskrev ett område som inte kunde innehålla några händelser i de berörda kanalerna, så ingen av dem skapades. De {count} åtgärder som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nDet betyder oftast att modellen inte läser kanalernas intervall innan den väljer koordinater. Du kan rita gaten direkt i diagrammet, eller öppna AI-inställningarna och välja en modell med bättre uppmätta resultat för uppgiften."
      },
      "gateRetry": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett beskrev ett område som inte kunde innehålla några händelser i de berörda kanalerna, så ingen av dem skapades.\n\nDet betyder oftast att modellen inte läser kanalernas intervall innan den väljer koordinater. Du kan rita gaten direkt i diagrammet, eller öppna AI-inställningarna och välja en modell med bättre uppmätta resultat för uppgiften.",
      "gateRetryNamingKept": {
        "one": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett avvisades eftersom namnet eller kanalerna inte stämde med panelen – till exempel en markör som varken gatens kanaler eller dess föräldragates bär – så ingen av dem skapades. Den {count} åtgärd som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nKontrollera att markörerna du bad om är angivna på filens kanaler (en kanals visningsnamn kan ställas in med Redigera parameternamn), eller rita gaten direkt i diagrammet.",
        "other": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett avvisades eftersom namnet eller kanalerna inte stämde med panelen – till exempel en markör som varken gatens kanaler eller dess föräldragates bär – så ingen av dem skapades. De {count} åtgärder som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nKontrollera att markörerna du bad om är angivna på filens kanaler (en kanals visningsnamn kan ställas in med Redigera parameternamn), eller rita gaten direkt i diagrammet."
      },
      "gateRetryNaming": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett avvisades eftersom namnet eller kanalerna inte stämde med panelen – till exempel en markör som varken gatens kanaler eller dess föräldragates bär – så ingen av dem skapades.\n\nKontrollera att markörerna du bad om är angivna på filens kanaler (en kanals visningsnamn kan ställas in med Redigera parameternamn), eller rita gaten direkt i diagrammet.",
      "gateRetryMixedKept": {
        "one": "Jag stannade efter {attempts} försök att placera en gate. De avvisades av olika skäl – koordinater som inte kunde innehålla några händelser, eller ett namn eller kanaler som inte stämde med panelen – så ingen av dem skapades. Den {count} åtgärd som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nDu kan rita gaten direkt i diagrammet, eller öppna AI-inställningarna och välja en modell med bättre uppmätta resultat för uppgiften.",
        "other": "Jag stannade efter {attempts} försök att placera en gate. De avvisades av olika skäl – koordinater som inte kunde innehålla några händelser, eller ett namn eller kanaler som inte stämde med panelen – så ingen av dem skapades. De {count} åtgärder som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nDu kan rita gaten direkt i diagrammet, eller öppna AI-inställningarna och välja en modell med bättre uppmätta resultat för uppgiften."
      },
      "gateRetryMixed": "Jag stannade efter {attempts} försök att placera en gate. De avvisades av olika skäl – koordinater som inte kunde innehålla några händelser, eller ett namn eller kanaler som inte stämde med panelen – så ingen av dem skapades.\n\nDu kan rita gaten direkt i diagrammet, eller öppna AI-inställningarna och välja en modell med bättre uppmätta resultat för uppgiften.",
      "gateRetryProvenanceKept": {
        "one": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett avvisades eftersom gränserna skrevs in av modellen i stället för att mätas i filen av Quarivents gatingverktyg, så ingen av dem skapades. Den {count} åtgärd som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nFråga igen och nämn populationen, så att mätverktygen används, eller rita gaten direkt i diagrammet.",
        "other": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett avvisades eftersom gränserna skrevs in av modellen i stället för att mätas i filen av Quarivents gatingverktyg, så ingen av dem skapades. De {count} åtgärder som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nFråga igen och nämn populationen, så att mätverktygen används, eller rita gaten direkt i diagrammet."
      },
      "gateRetryProvenance": "Jag stannade efter {attempts} försök att placera en gate. Vart och ett avvisades eftersom gränserna skrevs in av modellen i stället för att mätas i filen av Quarivents gatingverktyg, så ingen av dem skapades.\n\nFråga igen och nämn populationen, så att mätverktygen används, eller rita gaten direkt i diagrammet.",
      "repeatStopKept": {
        "one": "Jag stannade efter att {repeats} gånger i rad ha föreslagit gates som redan väntade på ditt godkännande. Den {count} åtgärd jag föreslog på vägen påverkas inte och väntar fortfarande på ditt godkännande.\n\nGranska den nedan och be mig sedan om nästa population.",
        "other": "Jag stannade efter att {repeats} gånger i rad ha föreslagit gates som redan väntade på ditt godkännande. De {count} åtgärder jag föreslog på vägen påverkas inte och väntar fortfarande på ditt godkännande.\n\nGranska dem nedan och be mig sedan om nästa population."
      },
      "missingMarkerKept": {
        "one": "Filen har ingen separat kanal för {markers}, så jag kan inte gata en population som definieras av {markers}. Jag stannade i stället för att använda en annan kanal. Den {count} åtgärd som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nOm en kanal bär {markers}, namnge den med Redigera parameternamn; be annars om en gate som panelen kan stödja.",
        "other": "Filen har ingen separat kanal för {markers}, så jag kan inte gata en population som definieras av {markers}. Jag stannade i stället för att använda en annan kanal. De {count} åtgärder som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nOm en kanal bär {markers}, namnge den med Redigera parameternamn; be annars om en gate som panelen kan stödja."
      },
      "missingMarker": "Filen har ingen separat kanal för {markers}, så jag kan inte gata en population som definieras av {markers}. Jag stannade i stället för att använda en annan kanal.\n\nOm en kanal bär {markers}, namnge den med Redigera parameternamn; be annars om en gate som panelen kan stödja.",
      "missingMarkersKept": {
        "one": "Filen har inga separata kanaler för {markers}, så jag kan inte gata populationer som definieras av dem. Jag stannade i stället för att använda andra kanaler. Den {count} åtgärd som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nOm en kanal bär {markers}, namnge den med Redigera parameternamn; be annars om en gate som panelen kan stödja.",
        "other": "Filen har inga separata kanaler för {markers}, så jag kan inte gata populationer som definieras av dem. Jag stannade i stället för att använda andra kanaler. De {count} åtgärder som föreslogs tidigare i konversationen påverkas inte och väntar fortfarande på ditt godkännande.\n\nOm en kanal bär {markers}, namnge den med Redigera parameternamn; be annars om en gate som panelen kan stödja."
      },
      "missingMarkers": "Filen har inga separata kanaler för {markers}, så jag kan inte gata populationer som definieras av dem. Jag stannade i stället för att använda andra kanaler.\n\nOm en kanal bär {markers}, namnge den med Redigera parameternamn; be annars om en gate som panelen kan stödja.",
      "contextFullKept": {
        "one": "Jag stannade eftersom konversationen fyllde den lokala modellens kontextfönster. Den {count} åtgärd jag föreslog på vägen påverkas inte och väntar fortfarande på ditt godkännande.\n\nStarta en ny chatt för att fortsätta, eller be om färre populationer åt gången.",
        "other": "Jag stannade eftersom konversationen fyllde den lokala modellens kontextfönster. De {count} åtgärder jag föreslog på vägen påverkas inte och väntar fortfarande på ditt godkännande.\n\nStarta en ny chatt för att fortsätta, eller be om färre populationer åt gången."
      },
      "contextFull": "Jag stannade eftersom konversationen fyllde den lokala modellens kontextfönster.\n\nStarta en ny chatt för att fortsätta, eller be om färre populationer åt gången."
    }
  }
};
