// Texts of the AI settings and the assistant's back-end messages (German).
export default {
  "aiSettings": {
    "title": "KI",
    "general": "Allgemein",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "Lokales LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "Hohe Qualität, starke Werkzeugnutzung, versteht Bilder",
      "openai": "Funktionsaufrufe, versteht Bilder; nutzt die Modelle, auf die Ihr API-Schlüssel zugreifen kann",
      "bedrock": "Läuft in Ihrem eigenen AWS-Konto, unter Ihrem Vertrag mit AWS",
      "local": "Läuft auf diesem Rechner. Offline-fähig, keine API-Kosten"
    },
    "location": {
      "cloud": "in der Cloud",
      "aws": "in Ihrem AWS-Konto",
      "device": "auf diesem Gerät"
    },
    "localBackend": {
      "builtin": "Lokales LLM (integriert)",
      "ollama": "Lokales LLM (Ollama)"
    },
    "notConfigured": "Nicht eingerichtet",
    "tabTip": "{provider} — läuft {location}",
    "tabForbidden": "{provider} ist im Modus {mode} nicht erlaubt",
    "notPermitted": "nicht erlaubt",
    "storage": "Schlüssel werden in {backend} gespeichert, nicht in einer Datei.",
    "storageSessionOnly": "Schlüssel bleiben im Speicher, bis Quarivent FCS beendet wird; keiner wird in den Schlüsselbund oder in eine Datei geschrieben.",
    "sessionOnly": "Schlüssel nur für diese Sitzung",
    "clearAll": "Alle Schlüssel löschen",
    "clearConfirm": "Alle API-Schlüssel entfernen?",
    "clearYes": "Ja, löschen",
    "isActive": "{provider} ist der aktive KI-Anbieter",
    "deactivate": "{provider} deaktivieren",
    "makeActive": "{provider} zum aktiven Anbieter machen",
    "test": "Verbindung testen",
    "testing": "Wird getestet…",
    "localScope": "Diese Einstellungen gelten für das lokale LLM als Ganzes. Welche Engine antwortet — integriert oder Ollama —, richtet sich nach dem Modell, das unter „Ihre Modelle“ verwendet wird.",
    "privacy": {
      "title": "Datenschutzmodus",
      "standard": {
        "label": "Standard",
        "description": "Jeder eingerichtete Anbieter darf verwendet werden"
      },
      "enhanced": {
        "label": "Erweitert",
        "description": "Ihr AWS-Konto, Quarivent Cloud oder lokale Modelle"
      },
      "strict": {
        "label": "Strikt / Air-Gapped",
        "description": "Nur lokale Modelle — keine Daten verlassen diesen Rechner"
      }
    },
    "tokens": "Tokens dieser Sitzung: {input} ein / {output} aus",
    "apiKey": "API-Schlüssel",
    "claudeHint": "Schlüssel erstellen Sie in der Anthropic Console (console.anthropic.com).",
    "openaiHint": "Schlüssel erstellen Sie auf der OpenAI-Plattform (platform.openai.com).",
    "model": "Modell",
    "refresh": "Liste aktualisieren",
    "loading": "Wird geladen…",
    "noKeyModels": "Geben Sie Ihren API-Schlüssel ein, um die aktuelle Modellliste zu laden.",
    "liveClaude": "Aktuelle Liste aus Ihrem Anthropic-Konto.",
    "liveOpenai": "Aktuelle Liste aus Ihrem OpenAI-Konto.",
    "accessKeyId": "AWS-Zugriffsschlüssel-ID",
    "secretAccessKey": "Geheimer AWS-Zugriffsschlüssel",
    "region": "Region",
    "sessionToken": "Sitzungstoken (SSO / übernommene Rolle)",
    "sessionTokenPlaceholder": "Für dauerhafte IAM-Schlüssel leer lassen",
    "bedrockModel": "Modell-ID oder ARN eines Inferenzprofils",
    "bedrockHint": "Regionsübergreifende Inferenzprofile beginnen mit {prefix} und sind oft nötig — eine bloße Modell-ID scheitert mit {error} bei Modellen, die nur bereitgestellten Durchsatz oder Inferenzprofile anbieten.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(gespeichert)",
    "inMemory": "(nur im Speicher)",
    "remove": "Entfernen",
    "savedTo": "In {backend} gespeichert",
    "savedToOs": "Im Anmeldedatenspeicher Ihres Systems gespeichert",
    "keptForSession": "Nur für diese Sitzung im Speicher gehalten; nichts wird gespeichert",
    "removed": "Entfernt",
    "backend": {
      "connected": "{provider} verbunden: {reply}",
      "builtinConnected": "Integrierte Engine verbunden: {reply}",
      "noLocalModel": "Kein lokales Modell ausgewählt. Wählen Sie eines unter „Integriert“ oder „Ollama“ und testen Sie erneut.",
      "storageUnencryptedFile": "Es läuft kein Secret Service, daher werden die Anbieterschlüssel in {path} aufbewahrt: nur für diesen Benutzer lesbar, aber nicht verschlüsselt. Starten Sie einen Schlüsselbund (zum Beispiel GNOME Keyring oder KeePassXC), um sie verschlüsselt aufzubewahren, oder schalten Sie „Schlüssel nur für diese Sitzung“ ein, um sie nur für diesen Lauf im Arbeitsspeicher zu halten.",
      "noLocalModelForChat": "Kein lokales Modell ausgewählt. Laden Sie eines herunter oder wählen Sie eines in den KI-Einstellungen (Lokales LLM) und versuchen Sie es erneut.",
      "privacyRefused": "Der Datenschutzmodus ist auf {mode} gesetzt und erlaubt {provider} nicht. Wählen Sie ein lokales Modell oder ändern Sie den Datenschutzmodus in den KI-Einstellungen.",
      "modelFileMissing": "Die ausgewählte Modelldatei der integrierten Engine fehlt: {path}. Sie wurde vielleicht gelöscht oder verschoben. Laden Sie sie erneut herunter oder wählen Sie in den KI-Einstellungen ein anderes Modell.",
      "cannotDeleteSelected": "{name} ist das für lokale KI ausgewählte Modell und kann daher nicht gelöscht werden. Wählen Sie zuerst ein anderes Modell und löschen Sie dann dieses.",
      "ollamaStarted": "Ollama wurde erfolgreich gestartet",
      "ollamaAlreadyRunning": "Ollama läuft bereits",
      "ollamaModelReady": "Modell „{model}“ ist bereit",
      "earlyExit": "Die lokale KI-Engine (llama-server) hat sich beim Start beendet ({status}). Den genannten Grund finden Sie in {logPath}. Wenn das wiederholt passiert, versuchen Sie in den KI-Einstellungen ein anderes Modell oder eine andere Engine.",
      "runtimeIncomplete": "Der NVIDIA-CUDA-Engine fehlen ihre NVIDIA-Laufzeitdateien, daher kann sie die GPU nicht nutzen. Sie wurde nicht gestartet, statt stillschweigend auf der CPU zu laufen. Zur Behebung öffnen Sie die KI-Einstellungen (Einstellungen > KI), wählen „Lokales LLM“ und klicken unter „Inferenz-Engine“ auf „Reparieren“ — dabei wird nur die fehlende Laufzeit heruntergeladen ({size} MB).",
      "nothingToRepair": "Es gibt nichts zu reparieren: Die installierte Engine ist nicht die NVIDIA-CUDA-Engine dieser App, oder sie hat ihre NVIDIA-Laufzeit bereits.",
      "runtimeMoveFailed": "Die NVIDIA-Laufzeitdateien konnten nicht installiert werden ({error}). Die Engine blieb unverändert.",
      "runtimeDownloadFailed": "Der Download der NVIDIA-CUDA-Laufzeit ist fehlgeschlagen: {error}. Prüfen Sie Internetverbindung, Proxy oder Firewall und versuchen Sie es erneut.",
      "runtimeWriteFailed": "Die NVIDIA-CUDA-Laufzeit konnte nicht in {dir} gespeichert werden ({error}). Prüfen Sie, ob genug freier Speicherplatz vorhanden ist, und versuchen Sie es erneut.",
      "runtimeArchiveInvalid": "Die heruntergeladene NVIDIA-CUDA-Laufzeit ist kein gültiges ZIP-Archiv ({error}). Versuchen Sie es erneut; schlägt es weiter fehl, wird der Download unterwegs verändert, etwa durch einen Proxy.",
      "runtimeArchiveIncompleteUnchanged": "Die Installation der NVIDIA-CUDA-Laufzeit ist unvollständig; benötigte Laufzeit-DLLs fehlen. Die installierte Engine blieb unverändert.",
      "runtimeArchiveIncomplete": "Die Installation der NVIDIA-CUDA-Laufzeit ist unvollständig; benötigte Laufzeit-DLLs fehlen.",
      "stagingClearFailed": "Eine frühere unvollständige Installation konnte nicht entfernt werden: {error}",
      "stagingCreateFailed": "Der Arbeitsordner der Engine konnte nicht angelegt werden: {error}",
      "runtimeDiskSpace": "Nicht genug freier Speicherplatz für die Reparatur der Engine: In {dir} werden etwa {needed} MB benötigt, frei sind {free} MB. Geben Sie Speicherplatz frei und versuchen Sie es erneut.",
      "download": {
        "stalled": "Der Download ist ins Stocken geraten: {seconds} Sekunden lang kamen keine Daten an. Prüfen Sie Internetverbindung, Proxy oder Firewall und versuchen Sie es erneut.",
        "network": "Der Download ist fehlgeschlagen: {error}. Prüfen Sie Internetverbindung, Proxy oder Firewall und versuchen Sie es erneut.",
        "write": "Das Modell konnte nicht in {dir} gespeichert werden ({error}). Prüfen Sie, ob genug freier Speicherplatz vorhanden ist, und versuchen Sie es erneut.",
        "corrupt": "Die heruntergeladene Datei hat die Integritätsprüfung (SHA-256) nicht bestanden und wurde verworfen. Versuchen Sie es erneut; schlägt es weiter fehl, wird der Download unterwegs verändert, etwa durch einen Proxy.",
        "incomplete": "Der Download endete vorzeitig ({received} von {expected} Bytes). Versuchen Sie es erneut.",
        "oversized": "Der Download überschritt die erwartete Größe des Modells von {expected} Bytes und wurde verworfen. Die Datei auf dem Server hat sich wahrscheinlich geändert, seit diese Version der Anwendung sie aufgenommen hat.",
        "notModel": "Die heruntergeladene Datei ist kein GGUF-Modell und wurde verworfen. Versuchen Sie es erneut; schlägt es weiter fehl, sendet der Server an ihrer Stelle etwas anderes, etwa die Fehlerseite eines Proxys.",
        "progress": "Der Download-Fortschritt konnte nicht gemeldet werden ({error})."
      },
      "engineUnknown": "Die Engine-Version „{variant}“ kann diese Anwendung nicht installieren.",
      "engineUnpinned": "Für die Engine-Version „{variant}“ ist in dieser Version der Anwendung kein SHA-256-Prüfwert hinterlegt. Der Download ließ sich daher nicht prüfen und wird nicht installiert. Die installierte Engine blieb unverändert.",
      "runtimeUnpinned": "Für die NVIDIA-CUDA-Laufzeit ist in dieser Version der Anwendung kein SHA-256-Prüfwert hinterlegt. Sie ließ sich daher nicht prüfen und wurde nicht installiert."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA-CUDA-Laufzeit repariert",
        "starting": "Download wird gestartet…",
        "downloading": "Wird heruntergeladen… {done} / {total} MB",
        "extracting": "llama-server wird entpackt…",
        "runtimeDownloading": "NVIDIA-CUDA-Laufzeit wird heruntergeladen…",
        "runtimeDownloadingProgress": "NVIDIA-CUDA-Laufzeit wird heruntergeladen… {done} / {total} MB",
        "runtimeInstalling": "NVIDIA-CUDA-Laufzeit wird installiert…",
        "done": "llama-server wurde erfolgreich installiert"
      },
      "title": "Inferenz-Engine",
      "repairRecommended": "Reparatur empfohlen — verwendet das CUDA Toolkit aus PATH",
      "needsRepair": "Reparatur nötig — NVIDIA-Laufzeit fehlt",
      "installed": "llama-server installiert",
      "onPath": "llama-server in PATH gefunden",
      "notInstalled": "Nicht installiert",
      "repairFromPath": "Diese Engine verwendet die NVIDIA-Laufzeit eines CUDA Toolkits aus PATH. Das funktioniert, hängt aber davon ab, dass das Toolkit installiert bleibt. Die Reparatur installiert eine eigene Kopie für die Engine ({size} MB).",
      "repairCpuFallback": "Läuft in dieser Sitzung wie gewählt auf der CPU — langsamer, die GPU bleibt ungenutzt. Reparieren Sie, um die GPU zu nutzen.",
      "repairMissing": "Die NVIDIA-Laufzeitdateien dieser Engine fehlen, daher kann sie die GPU nicht nutzen und startet nicht. Die Reparatur lädt nur diese Dateien herunter ({size} MB); Engine und Modelle bleiben, wie sie sind.",
      "repair": "Reparieren",
      "runOnCpu": "Vorerst auf der CPU ausführen",
      "gpuTooSmall": "Diese GPU hat {vram} GB VRAM — zu wenig für jedes angebotene Modell. {cpuOnly} ist auf diesem Rechner schneller.",
      "gpuMemoryUnknown": "Der GPU-Speicher dieses Rechners ließ sich nicht lesen, daher führt diese Engine Modelle auf der CPU aus.",
      "cpuOnly": "Nur CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "In Verwendung",
      "rowRepair": "Reparieren",
      "rowSwitch": "Wechseln",
      "rowInstall": "Installieren",
      "switchHint": "Beim Wechsel wird die neue Engine heruntergeladen und ersetzt die aktuelle.",
      "remove": "Entfernen",
      "pathHint": "Verwendet einen vorhandenen llama-server aus Ihrem PATH. Wenn Sie oben einen installieren, erhält die App eine eigene Kopie in einer von uns getesteten Version.",
      "checkDownloads": "Nach verfügbaren Downloads suchen",
      "startingDownload": "Download wird gestartet…",
      "installedName": "{name} installiert.",
      "installFailed": "Installation fehlgeschlagen: {error}",
      "repairing": "Die NVIDIA-CUDA-Engine wird repariert…",
      "repaired": "NVIDIA-Laufzeit installiert. Die CUDA-Engine lädt sie beim nächsten Start.",
      "repairFailed": "Reparatur fehlgeschlagen: {error}",
      "removing": "Inferenz-Engine wird entfernt…",
      "removed": "Inferenz-Engine entfernt.",
      "removeFailed": "Die Engine konnte nicht entfernt werden: {error}",
      "variants": {
        "linuxCpu": "Für jeden 64-Bit-Linux-Rechner mit Intel oder AMD. Nur CPU.",
        "linuxVulkan": "Für Linux-Rechner mit einer Grafikkarte von AMD, Intel oder NVIDIA."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} ist nicht verfügbar: {error}. Schalten Sie „Schlüssel nur für diese Sitzung“ ein, um Zugangsdaten für diesen Lauf einzugeben, ohne sie zu speichern."
    },
    "runtime": {
      "runningOn": "Läuft auf",
      "configured": "Eingerichtet",
      "ollamaNotRunning": "Ollama läuft nicht.",
      "builtinEngine": "Integrierte Engine",
      "layersOf": "{count}/{total} Schichten auf der GPU",
      "layers": "{count} Schichten auf der GPU",
      "gpuNotVerified": "Läuft — GPU-Auslagerung nicht bestätigt",
      "missingRuntime": "Der {engine}-Engine fehlen ihre NVIDIA-Laufzeitdateien, daher kann sie die GPU nicht nutzen. Klicken Sie unten unter „Inferenz-Engine“ auf „Reparieren“, um sie herunterzuladen.",
      "gpuIgnored": "llama.cpp hat keine nutzbare GPU für die {engine}-Engine gefunden und läuft auf der CPU.",
      "zeroOf": "0 von {total} Schichten ausgelagert — die {engine}-Engine führt dieses Modell auf der CPU aus.",
      "zero": "0 Schichten ausgelagert — die {engine}-Engine führt dieses Modell auf der CPU aus.",
      "noOffloadInLog": "Die {engine}-Engine läuft, aber ihr Protokoll zeigt keine auf die GPU ausgelagerten Schichten.",
      "details": "{reason} Details: {logPath}",
      "needsRepair": "Läuft nicht — die Engine muss repariert werden",
      "failed": "Läuft nicht — die Engine ist fehlgeschlagen",
      "starting": "Die Engine wird gestartet…",
      "notStarted": "Noch nicht gestartet — sie startet mit der ersten Anfrage oder einem Test.",
      "engineFlashOn": "Kontext: {ctx} Tokens · KV-Cache: {kv} · Flash Attention an",
      "engineFlashOff": "Kontext: {ctx} Tokens · KV-Cache: {kv} · Flash Attention aus",
      "engine": "Kontext: {ctx} Tokens · KV-Cache: {kv}",
      "contextShort": "Die Engine ist mit {actual} Tokens Kontext gestartet, weniger als die geplanten {planned} — der Copilot hört womöglich früh auf. Wählen Sie ein kleineres Modell oder sehen Sie im Engine-Protokoll nach.",
      "pendingSwitch": "Wechselt bei Ihrer nächsten Frage zu {model}."
    },
    "local": {
      "bannerTitle": "Lokale KI — privat, offline, ohne API-Kosten",
      "bannerText": "Führen Sie KI-Modelle lokal auf Ihrem Computer aus. Keine Daten verlassen Ihren Rechner.",
      "noModel": "Noch kein lokales Modell ausgewählt — wählen Sie unten eines.",
      "testOllama": "Ollama testen",
      "testBuiltin": "Integrierte Engine testen",
      "detect": "Systemfähigkeiten erkennen",
      "detecting": "Hardware wird erkannt…",
      "systemTitle": "System",
      "yourModels": "Ihre Modelle",
      "noModels": "Noch keine Modelle — laden Sie unten eines herunter oder verbinden Sie Ollama.",
      "builtinBadge": "Integriert",
      "ollamaBadge": "Ollama",
      "noTools": "keine Werkzeugunterstützung",
      "toolsUnknown": "Werkzeugunterstützung unbekannt",
      "fileMissing": "Datei fehlt",
      "ollamaNotRunning": "Ollama läuft nicht",
      "inUse": "In Verwendung",
      "use": "Verwenden",
      "delete": "Löschen",
      "noToolsWarning": "{model} kann keine Werkzeuge aufrufen: Der Copilot kann dann Fragen beantworten, aber keine Gates anlegen, keine Statistiken lesen und kein Auto-Gating ausführen. Wählen Sie oben ein Modell ohne diese Markierung oder laden Sie unten eines herunter."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} Kern ({arch})",
        "other": "{count} Kerne ({arch})"
      },
      "ram": "RAM",
      "ramValue": "{total} gesamt, {free} frei",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} VRAM)",
      "gpuVramUnknown": "{name} (VRAM unbekannt)",
      "compute": "Rechenschnittstellen",
      "noGpu": "Keine GPU erkannt (nur CPU)",
      "recommended": "Empfohlen"
    },
    "tiers": {
      "tiny": "Sehr kleine Modelle",
      "small": "Kleine Modelle",
      "medium": "Mittlere Modelle",
      "large": "Große Modelle"
    },
    "models": {
      "title": "Verfügbare Modelle",
      "recommended": "Empfohlen",
      "tooLarge": "Größer als dieser Rechner",
      "downloaded": "Heruntergeladen",
      "verifying": "Integrität wird geprüft…",
      "starting": "Wird gestartet…",
      "cancel": "Abbrechen",
      "download": "Herunterladen",
      "retry": "Erneut versuchen",
      "busyTooltip": "Ein anderes Modell wird gerade heruntergeladen",
      "license": "Lizenz: {license}",
      "viewLicense": "Lizenz ansehen",
      "toolUse": "Werkzeugnutzung",
      "notMeasured": "Noch nicht mit den Werkzeugen dieser App gemessen.",
      "evidenceF1": "Gemessen am {date}: Seine CD4-T-Zell-Gates stimmten mit F1 {cd4} (CD8 {cd8}) mit dem Expertengating überein; in {attempted} von {runs} Testläufen versuchte es ein Gate; {malformed} % seiner Werkzeugaufrufe waren fehlerhaft.",
      "evidence": "Gemessen am {date}: In {attempted} von {runs} Testläufen versuchte es ein Gate; {malformed} % seiner Werkzeugaufrufe waren fehlerhaft.",
      "turnLimit": {
        "one": "; {count} Lauf erreichte das Rundenlimit.",
        "other": "; {count} Läufe erreichten das Rundenlimit."
      },
      "descriptions": {
        "ministral3b": "Das kleinste angebotene Modell, für Rechner ohne GPU oder mit einer GPU unter 8 GB. Läuft vollständig auf einer GPU mit etwa 4,5 GB VRAM.",
        "ministral8b": "Läuft mit vollem Kontext vollständig auf einer 8-GB-GPU. Läuft auch auf einer kleineren GPU oder ohne GPU, aber langsam.",
        "qwen7b": "Schnell und leistungsfähig auf GPUs unter 16 GB; läuft auch ohne GPU, aber langsam. Braucht etwa 6 GB VRAM, um schnell zu sein.",
        "qwen14b": "Doppelt so groß wie das 7B. Läuft mit vollem Kontext vollständig auf einer 16-GB-GPU; auf einer 8-GB-GPU läuft es, aber langsam."
      }
    },
    "ollama": {
      "toggle": "Sie verwenden schon Ollama? Stattdessen damit verbinden",
      "intro": "Ollama ist eine eigenständige Anwendung, die Sie selbst installieren und die ihre eigenen Modelle ausführt. Sie ist {independent} von der integrierten Engine oben: Sie brauchen Ollama nicht, um Modelle lokal auszuführen, und eine Installation schadet nicht. Verwenden Sie dies nur, wenn Sie Ollama bereits nutzen und Modelle lieber von dort bereitstellen.",
      "independent": "unabhängig",
      "check": "Ollama-Status prüfen",
      "checking": "Wird geprüft…",
      "installed": "Installiert",
      "notInstalled": "Nicht installiert",
      "running": "Läuft",
      "stopped": "Gestoppt",
      "notInstalledBox": "Ollama ist nicht installiert. Laden Sie es von {site} herunter und installieren Sie es, dann klicken Sie erneut auf „{button}“.",
      "start": "Ollama starten",
      "starting": "Ollama wird gestartet…",
      "listed": "Seine Modelle stehen oben unter Ihre Modelle, mit Ollama markiert.",
      "noModels": "Noch keine Modelle heruntergeladen.",
      "downloadLabel": "Ein Modell herunterladen",
      "pull": "Abrufen",
      "pulling": "Wird abgerufen…",
      "pullingMessage": "{model} wird heruntergeladen… das kann einige Minuten dauern",
      "pullFailed": "Abruf fehlgeschlagen: {error}",
      "advanced": "Erweitert: Eigener Endpunkt"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "Ich habe nach {iterations} Schritten aufgehört, ohne die Anfrage abzuschließen. Die {count} Aktion, die ich dabei vorgeschlagen habe, bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nBitten Sie mich weiterzumachen, oder stellen Sie eine engere Anfrage — eine Population nach der anderen reicht meist aus.",
        "other": "Ich habe nach {iterations} Schritten aufgehört, ohne die Anfrage abzuschließen. Die {count} Aktionen, die ich dabei vorgeschlagen habe, bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nBitten Sie mich weiterzumachen, oder stellen Sie eine engere Anfrage — eine Population nach der anderen reicht meist aus."
      },
      "maxIterations": "Ich habe nach {iterations} Schritten aufgehört, ohne die Anfrage abzuschließen.\n\nBitten Sie mich weiterzumachen, oder stellen Sie eine engere Anfrage — eine Population nach der anderen reicht meist aus.",
      "gateRetryKept": {
        "one": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder beschrieb einen Bereich, der auf den betroffenen Kanälen keine Ereignisse enthalten kann, daher wurde keines angelegt. Die {count} früher in diesem Gespräch vorgeschlagene Aktion bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nMeist liest das Modell die Kanalbereiche nicht, bevor es Koordinaten wählt. Sie können das Gate direkt im Diagramm zeichnen oder die KI-Einstellungen öffnen und ein Modell mit nachweislich besserer Leistung bei dieser Aufgabe wählen.",
        "other": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder beschrieb einen Bereich, der auf den betroffenen Kanälen keine Ereignisse enthalten kann, daher wurde keines angelegt. Die {count} früher in diesem Gespräch vorgeschlagenen Aktionen bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nMeist liest das Modell die Kanalbereiche nicht, bevor es Koordinaten wählt. Sie können das Gate direkt im Diagramm zeichnen oder die KI-Einstellungen öffnen und ein Modell mit nachweislich besserer Leistung bei dieser Aufgabe wählen."
      },
      "gateRetry": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder beschrieb einen Bereich, der auf den betroffenen Kanälen keine Ereignisse enthalten kann, daher wurde keines angelegt.\n\nMeist liest das Modell die Kanalbereiche nicht, bevor es Koordinaten wählt. Sie können das Gate direkt im Diagramm zeichnen oder die KI-Einstellungen öffnen und ein Modell mit nachweislich besserer Leistung bei dieser Aufgabe wählen.",
      "gateRetryNamingKept": {
        "one": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder wurde abgelehnt, weil Name oder Kanäle nicht zu diesem Panel passten — etwa ein Marker, den weder die Kanäle des Gates noch seine übergeordneten Gates tragen —, daher wurde keines angelegt. Die {count} früher in diesem Gespräch vorgeschlagene Aktion bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nPrüfen Sie, ob die gewünschten Marker an den Kanälen dieser Datei annotiert sind (den Anzeigenamen eines Kanals legen Sie mit „Parameternamen bearbeiten“ fest), oder zeichnen Sie das Gate direkt im Diagramm.",
        "other": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder wurde abgelehnt, weil Name oder Kanäle nicht zu diesem Panel passten — etwa ein Marker, den weder die Kanäle des Gates noch seine übergeordneten Gates tragen —, daher wurde keines angelegt. Die {count} früher in diesem Gespräch vorgeschlagenen Aktionen bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nPrüfen Sie, ob die gewünschten Marker an den Kanälen dieser Datei annotiert sind (den Anzeigenamen eines Kanals legen Sie mit „Parameternamen bearbeiten“ fest), oder zeichnen Sie das Gate direkt im Diagramm."
      },
      "gateRetryNaming": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder wurde abgelehnt, weil Name oder Kanäle nicht zu diesem Panel passten — etwa ein Marker, den weder die Kanäle des Gates noch seine übergeordneten Gates tragen —, daher wurde keines angelegt.\n\nPrüfen Sie, ob die gewünschten Marker an den Kanälen dieser Datei annotiert sind (den Anzeigenamen eines Kanals legen Sie mit „Parameternamen bearbeiten“ fest), oder zeichnen Sie das Gate direkt im Diagramm.",
      "gateRetryMixedKept": {
        "one": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Sie wurden aus verschiedenen Gründen abgelehnt — Koordinaten ohne mögliche Ereignisse oder ein Name bzw. Kanäle, die nicht zu diesem Panel passten —, daher wurde keines angelegt. Die {count} früher in diesem Gespräch vorgeschlagene Aktion bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nSie können das Gate direkt im Diagramm zeichnen oder die KI-Einstellungen öffnen und ein Modell mit nachweislich besserer Leistung bei dieser Aufgabe wählen.",
        "other": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Sie wurden aus verschiedenen Gründen abgelehnt — Koordinaten ohne mögliche Ereignisse oder ein Name bzw. Kanäle, die nicht zu diesem Panel passten —, daher wurde keines angelegt. Die {count} früher in diesem Gespräch vorgeschlagenen Aktionen bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nSie können das Gate direkt im Diagramm zeichnen oder die KI-Einstellungen öffnen und ein Modell mit nachweislich besserer Leistung bei dieser Aufgabe wählen."
      },
      "gateRetryMixed": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Sie wurden aus verschiedenen Gründen abgelehnt — Koordinaten ohne mögliche Ereignisse oder ein Name bzw. Kanäle, die nicht zu diesem Panel passten —, daher wurde keines angelegt.\n\nSie können das Gate direkt im Diagramm zeichnen oder die KI-Einstellungen öffnen und ein Modell mit nachweislich besserer Leistung bei dieser Aufgabe wählen.",
      "gateRetryProvenanceKept": {
        "one": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder wurde abgelehnt, weil seine Grenzen vom Modell eingetippt statt von Quarivents Gating-Werkzeugen an dieser Datei gemessen wurden, daher wurde keines angelegt. Die {count} früher in diesem Gespräch vorgeschlagene Aktion bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nFragen Sie erneut und nennen Sie die Population, damit die Messwerkzeuge verwendet werden, oder zeichnen Sie das Gate direkt im Diagramm.",
        "other": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder wurde abgelehnt, weil seine Grenzen vom Modell eingetippt statt von Quarivents Gating-Werkzeugen an dieser Datei gemessen wurden, daher wurde keines angelegt. Die {count} früher in diesem Gespräch vorgeschlagenen Aktionen bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nFragen Sie erneut und nennen Sie die Population, damit die Messwerkzeuge verwendet werden, oder zeichnen Sie das Gate direkt im Diagramm."
      },
      "gateRetryProvenance": "Ich habe nach {attempts} Versuchen aufgehört, ein Gate zu setzen. Jeder wurde abgelehnt, weil seine Grenzen vom Modell eingetippt statt von Quarivents Gating-Werkzeugen an dieser Datei gemessen wurden, daher wurde keines angelegt.\n\nFragen Sie erneut und nennen Sie die Population, damit die Messwerkzeuge verwendet werden, oder zeichnen Sie das Gate direkt im Diagramm.",
      "repeatStopKept": {
        "one": "Ich habe aufgehört, nachdem ich {repeats}-mal hintereinander Gates vorgeschlagen habe, die bereits auf Ihre Zustimmung warteten. Die {count} Aktion, die ich dabei vorgeschlagen habe, bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nPrüfen Sie sie unten und fragen Sie mich dann nach der nächsten Population.",
        "other": "Ich habe aufgehört, nachdem ich {repeats}-mal hintereinander Gates vorgeschlagen habe, die bereits auf Ihre Zustimmung warteten. Die {count} Aktionen, die ich dabei vorgeschlagen habe, bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nPrüfen Sie sie unten und fragen Sie mich dann nach der nächsten Population."
      },
      "missingMarkerKept": {
        "one": "Diese Datei hat keinen eigenen {markers}-Kanal, daher kann ich keine durch {markers} definierte Population gaten. Ich habe aufgehört, statt einen anderen Kanal an seiner Stelle zu verwenden. Die {count} früher in diesem Gespräch vorgeschlagene Aktion bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nWenn ein Kanal {markers} trägt, benennen Sie ihn mit „Parameternamen bearbeiten“; sonst fragen Sie nach einem Gate, das dieses Panel unterstützt.",
        "other": "Diese Datei hat keinen eigenen {markers}-Kanal, daher kann ich keine durch {markers} definierte Population gaten. Ich habe aufgehört, statt einen anderen Kanal an seiner Stelle zu verwenden. Die {count} früher in diesem Gespräch vorgeschlagenen Aktionen bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nWenn ein Kanal {markers} trägt, benennen Sie ihn mit „Parameternamen bearbeiten“; sonst fragen Sie nach einem Gate, das dieses Panel unterstützt."
      },
      "missingMarker": "Diese Datei hat keinen eigenen {markers}-Kanal, daher kann ich keine durch {markers} definierte Population gaten. Ich habe aufgehört, statt einen anderen Kanal an seiner Stelle zu verwenden.\n\nWenn ein Kanal {markers} trägt, benennen Sie ihn mit „Parameternamen bearbeiten“; sonst fragen Sie nach einem Gate, das dieses Panel unterstützt.",
      "missingMarkersKept": {
        "one": "Diese Datei hat keine eigenen {markers}-Kanäle, daher kann ich keine durch sie definierten Populationen gaten. Ich habe aufgehört, statt andere Kanäle an ihrer Stelle zu verwenden. Die {count} früher in diesem Gespräch vorgeschlagene Aktion bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nWenn ein Kanal {markers} trägt, benennen Sie ihn mit „Parameternamen bearbeiten“; sonst fragen Sie nach einem Gate, das dieses Panel unterstützt.",
        "other": "Diese Datei hat keine eigenen {markers}-Kanäle, daher kann ich keine durch sie definierten Populationen gaten. Ich habe aufgehört, statt andere Kanäle an ihrer Stelle zu verwenden. Die {count} früher in diesem Gespräch vorgeschlagenen Aktionen bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nWenn ein Kanal {markers} trägt, benennen Sie ihn mit „Parameternamen bearbeiten“; sonst fragen Sie nach einem Gate, das dieses Panel unterstützt."
      },
      "missingMarkers": "Diese Datei hat keine eigenen {markers}-Kanäle, daher kann ich keine durch sie definierten Populationen gaten. Ich habe aufgehört, statt andere Kanäle an ihrer Stelle zu verwenden.\n\nWenn ein Kanal {markers} trägt, benennen Sie ihn mit „Parameternamen bearbeiten“; sonst fragen Sie nach einem Gate, das dieses Panel unterstützt.",
      "contextFullKept": {
        "one": "Ich habe aufgehört, weil dieses Gespräch das Kontextfenster des lokalen Modells gefüllt hat. Die {count} Aktion, die ich dabei vorgeschlagen habe, bleibt unberührt und wartet weiter auf Ihre Zustimmung.\n\nBeginnen Sie einen neuen Chat, um fortzufahren, oder fragen Sie nach weniger Populationen auf einmal.",
        "other": "Ich habe aufgehört, weil dieses Gespräch das Kontextfenster des lokalen Modells gefüllt hat. Die {count} Aktionen, die ich dabei vorgeschlagen habe, bleiben unberührt und warten weiter auf Ihre Zustimmung.\n\nBeginnen Sie einen neuen Chat, um fortzufahren, oder fragen Sie nach weniger Populationen auf einmal."
      },
      "contextFull": "Ich habe aufgehört, weil dieses Gespräch das Kontextfenster des lokalen Modells gefüllt hat.\n\nBeginnen Sie einen neuen Chat, um fortzufahren, oder fragen Sie nach weniger Populationen auf einmal."
    }
  }
};
