// Texts of the AI settings and the assistant's back-end messages (Serbian, Latin script).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "Opšte",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "Lokalni LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "Visok kvalitet, snažno korišćenje alata, radi sa slikama",
      "openai": "Pozivanje funkcija, radi sa slikama; koristi modele kojima vaš API ključ ima pristup",
      "bedrock": "Radi u vašem sopstvenom AWS nalogu, po vašem ugovoru sa AWS-om",
      "local": "Radi na ovom računaru. Radi bez interneta, bez troškova API-ja"
    },
    "location": {
      "cloud": "u oblaku",
      "aws": "u vašem AWS nalogu",
      "device": "na uređaju"
    },
    "localBackend": {
      "builtin": "Lokalni LLM (ugrađeni)",
      "ollama": "Lokalni LLM (Ollama)"
    },
    "notConfigured": "Nije podešeno",
    "tabTip": "{provider} – radi {location}",
    "tabForbidden": "{provider} nije dozvoljen u režimu {mode}",
    "notPermitted": "nije dozvoljeno",
    "storage": "Ključevi se čuvaju u {backend}, ne u datoteci.",
    "storageSessionOnly": "Ključevi se čuvaju u memoriji dok se Quarivent FCS ne zatvori; nijedan se ne upisuje u privezak za ključeve niti u datoteku.",
    "sessionOnly": "Ključevi samo za sesiju",
    "clearAll": "Obriši sve ključeve",
    "clearConfirm": "Ukloniti sve API ključeve?",
    "clearYes": "Da, obriši",
    "isActive": "{provider} je aktivni AI dobavljač",
    "deactivate": "Deaktiviraj {provider}",
    "makeActive": "Postavi {provider} kao aktivnog dobavljača",
    "test": "Testiraj vezu",
    "testing": "Testira se…",
    "localScope": "Ovo važi za lokalni LLM u celini. Koji motor odgovara – ugrađeni ili Ollama – zavisi od modela koji se koristi u odeljku Vaši modeli.",
    "privacy": {
      "title": "Režim privatnosti",
      "standard": {
        "label": "Standardni",
        "description": "Može se koristiti bilo koji podešeni dobavljač"
      },
      "enhanced": {
        "label": "Pojačani",
        "description": "Vaš AWS nalog, Quarivent Cloud ili lokalni modeli"
      },
      "strict": {
        "label": "Strogi / izolovani",
        "description": "Samo lokalni modeli – nikakvi podaci ne napuštaju ovaj računar"
      }
    },
    "tokens": "Tokeni sesije: {input} ulaz / {output} izlaz",
    "apiKey": "API ključ",
    "claudeHint": "Napravite ključ u Anthropic Console (console.anthropic.com).",
    "openaiHint": "Napravite ključ na OpenAI platformi (platform.openai.com).",
    "model": "Model",
    "refresh": "Osveži listu",
    "loading": "Učitava se…",
    "noKeyModels": "Unesite svoj API ključ da biste učitali trenutnu listu modela.",
    "liveClaude": "Trenutna lista sa vašeg Anthropic naloga.",
    "liveOpenai": "Trenutna lista sa vašeg OpenAI naloga.",
    "accessKeyId": "AWS Access Key ID",
    "secretAccessKey": "AWS Secret Access Key",
    "region": "Region",
    "sessionToken": "Token sesije (SSO / preuzeta uloga)",
    "sessionTokenPlaceholder": "Ostavite prazno za dugotrajne IAM ključeve",
    "bedrockModel": "ID modela ili ARN profila za inferenciju",
    "bedrockHint": "Međuregionalni profili za inferenciju počinju sa {prefix} i često su obavezni – sam ID modela ne uspeva sa greškom {error} za modele koji nude samo rezervisani pristup ili pristup preko profila za inferenciju.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(sačuvano)",
    "inMemory": "(samo u memoriji)",
    "remove": "Ukloni",
    "savedTo": "Sačuvano u {backend}",
    "savedToOs": "Sačuvano u skladištu akreditiva operativnog sistema",
    "keptForSession": "Čuva se samo u memoriji tokom ove sesije; ništa se ne skladišti",
    "removed": "Uklonjeno",
    "backend": {
      "connected": "{provider} povezan: {reply}",
      "builtinConnected": "Ugrađeni motor povezan: {reply}",
      "noLocalModel": "Nije izabran lokalni model. Izaberite ga u odeljku Ugrađeni ili Ollama i testirajte ponovo.",
      "storageUnencryptedFile": "Nijedan Secret Service nije pokrenut, pa se ključevi dobavljača čuvaju u {path}, koji može da čita samo ovaj korisnik, ali koji nije šifrovan. Pokrenite privezak za ključeve (na primer GNOME Keyring ili KeePassXC) da biste ih čuvali šifrovane, ili uključite ključeve samo za sesiju da biste ih držali u memoriji samo tokom ovog pokretanja.",
      "noLocalModelForChat": "Nije izabran lokalni model. Preuzmite ga ili ga izaberite u AI podešavanjima (Lokalni LLM), pa pokušajte ponovo.",
      "privacyRefused": "Režim privatnosti je postavljen na {mode}, koji ne dozvoljava {provider}. Izaberite lokalni model ili promenite režim privatnosti u AI podešavanjima.",
      "modelFileMissing": "Datoteka izabranog ugrađenog modela nedostaje: {path}. Možda je obrisana ili premeštena. Preuzmite je ponovo ili izaberite drugi model u AI podešavanjima.",
      "cannotDeleteSelected": "{name} je model izabran za lokalni AI, pa ne može da se obriše. Prvo izaberite drugi model, pa obrišite ovaj.",
      "ollamaStarted": "Ollama je uspešno pokrenuta",
      "ollamaAlreadyRunning": "Ollama je već pokrenuta",
      "ollamaModelReady": "Model „{model}“ je spreman",
      "earlyExit": "Lokalni AI motor (llama-server) zaustavio se tokom pokretanja ({status}). Razlog koji je naveo zabeležen je u {logPath}. Ako se ponavlja, probajte drugi model ili motor u AI podešavanjima.",
      "runtimeIncomplete": "NVIDIA CUDA motoru nedostaju NVIDIA runtime datoteke, pa ne može da koristi GPU. Nije pokrenut, umesto da bez upozorenja radi na CPU-u. Da biste to popravili, otvorite AI podešavanja (Podešavanja > AI), izaberite Lokalni LLM i kliknite Popravi u odeljku Motor za inferenciju – preuzima se samo runtime koji nedostaje ({size} MB).",
      "nothingToRepair": "Nema šta da se popravi: instalirani motor nije NVIDIA CUDA motor koji ova aplikacija instalira, ili već ima svoj NVIDIA runtime.",
      "runtimeMoveFailed": "NVIDIA runtime datoteke nisu mogle da se instaliraju ({error}). Motor je ostao kakav je bio.",
      "runtimeDownloadFailed": "Preuzimanje NVIDIA CUDA runtime-a nije uspelo: {error}. Proverite internet vezu, proksi ili zaštitni zid, pa pokušajte ponovo.",
      "runtimeWriteFailed": "NVIDIA CUDA runtime nije mogao da se sačuva u {dir} ({error}). Proverite da li na disku ima dovoljno slobodnog prostora, pa pokušajte ponovo.",
      "runtimeArchiveInvalid": "Preuzeti NVIDIA CUDA runtime nije ispravna ZIP arhiva ({error}). Pokušajte ponovo; ako i dalje ne uspeva, preuzimanje se menja usput, npr. proksijem.",
      "runtimeArchiveIncompleteUnchanged": "Instalacija NVIDIA CUDA runtime-a je nepotpuna; nedostaju potrebne runtime DLL datoteke. Instalirani motor je ostao nepromenjen.",
      "runtimeArchiveIncomplete": "Instalacija NVIDIA CUDA runtime-a je nepotpuna; nedostaju potrebne runtime DLL datoteke.",
      "stagingClearFailed": "Brisanje ranije nepotpune instalacije nije uspelo: {error}",
      "stagingCreateFailed": "Pravljenje pripremne fascikle motora nije uspelo: {error}",
      "runtimeDiskSpace": "Nema dovoljno slobodnog prostora na disku za popravku motora: u {dir} je potrebno oko {needed} MB, a slobodno je {free} MB. Oslobodite prostor, pa pokušajte ponovo.",
      "download": {
        "stalled": "Preuzimanje je zastalo: {seconds} sekundi nisu stizali podaci. Proverite internet vezu, proksi ili zaštitni zid, pa pokušajte ponovo.",
        "network": "Preuzimanje nije uspelo: {error}. Proverite internet vezu, proksi ili zaštitni zid, pa pokušajte ponovo.",
        "write": "Model nije mogao da se sačuva u {dir} ({error}). Proverite da li na disku ima dovoljno slobodnog prostora, pa pokušajte ponovo.",
        "corrupt": "Preuzeta datoteka nije prošla proveru integriteta (SHA-256) i odbačena je. Pokušajte ponovo; ako i dalje ne uspeva, preuzimanje se menja usput, npr. proksijem.",
        "incomplete": "Preuzimanje se završilo prerano ({received} od {expected} bajtova). Pokušajte ponovo.",
        "oversized": "Preuzimanje je premašilo očekivanu veličinu modela ({expected} bajtova) i odbačeno je. Datoteka na serveru se verovatno promenila otkad ju je ova verzija aplikacije navela.",
        "notModel": "Preuzeta datoteka nije GGUF model i odbačena je. Pokušajte ponovo; ako i dalje ne uspeva, server umesto nje šalje nešto drugo, npr. stranicu greške proksija.",
        "progress": "Napredak preuzimanja nije mogao da se prijavi ({error})."
      },
      "engineUnknown": "Izdanje motora „{variant}“ nije ono koje ova aplikacija može da instalira.",
      "engineUnpinned": "Izdanje motora „{variant}“ nema fiksiran SHA-256 otisak u ovoj verziji aplikacije, pa preuzimanje nije moglo da se proveri i neće biti instalirano. Instalirani motor je ostao nepromenjen.",
      "runtimeUnpinned": "NVIDIA CUDA runtime nema fiksiran SHA-256 otisak u ovoj verziji aplikacije, pa nije mogao da se proveri i nije instaliran."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA CUDA runtime popravljen",
        "starting": "Pokreće se preuzimanje…",
        "downloading": "Preuzima se… {done} / {total} MB",
        "extracting": "Raspakuje se llama-server…",
        "runtimeDownloading": "Preuzima se NVIDIA CUDA runtime…",
        "runtimeDownloadingProgress": "Preuzima se NVIDIA CUDA runtime… {done} / {total} MB",
        "runtimeInstalling": "Instalira se NVIDIA CUDA runtime…",
        "done": "llama-server je uspešno instaliran"
      },
      "title": "Motor za inferenciju",
      "repairRecommended": "Preporučuje se popravka – koristi se CUDA Toolkit iz PATH-a",
      "needsRepair": "Potrebna popravka – nedostaje NVIDIA runtime",
      "installed": "llama-server instaliran",
      "onPath": "llama-server pronađen u PATH-u",
      "notInstalled": "Nije instalirano",
      "repairFromPath": "Ovaj motor koristi NVIDIA runtime iz CUDA Toolkita u PATH-u, pa radi, ali zavisi od toga da toolkit ostane instaliran. Popravka instalira sopstvenu kopiju motora ({size} MB).",
      "repairCpuFallback": "U ovoj sesiji radi na CPU-u, kako je izabrano – sporije, i GPU se ne koristi. Popravite da biste koristili GPU.",
      "repairMissing": "Nedostaju NVIDIA runtime datoteke koje su ovom motoru potrebne, pa ne može da koristi GPU i neće se pokrenuti. Popravka preuzima samo te datoteke ({size} MB); motor i vaši modeli ostaju kakvi jesu.",
      "repair": "Popravi",
      "runOnCpu": "Za sada pokreni na CPU-u",
      "gpuTooSmall": "Ovaj GPU ima {vram} GB VRAM-a – premalo za bilo koji model koji nudimo. {cpuOnly} će biti brže na ovom računaru.",
      "gpuMemoryUnknown": "Memorija GPU-a ovog računara nije mogla da se pročita, pa će ovaj motor pokretati modele na CPU-u.",
      "cpuOnly": "Samo CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "U upotrebi",
      "rowRepair": "Popravi",
      "rowSwitch": "Prebaci",
      "rowInstall": "Instaliraj",
      "switchHint": "Prebacivanjem se preuzima novi motor i zamenjuje trenutni.",
      "remove": "Ukloni",
      "pathHint": "Koristi se postojeći llama-server iz vašeg PATH-a. Instaliranjem nekog iznad aplikacija dobija sopstvenu kopiju u verziji koju testiramo.",
      "checkDownloads": "Proveri dostupna preuzimanja",
      "startingDownload": "Pokreće se preuzimanje…",
      "installedName": "{name} instaliran.",
      "installFailed": "Instalacija nije uspela: {error}",
      "repairing": "Popravlja se NVIDIA CUDA motor…",
      "repaired": "NVIDIA runtime instaliran. CUDA motor će ga učitati pri sledećem pokretanju.",
      "repairFailed": "Popravka nije uspela: {error}",
      "removing": "Uklanja se motor za inferenciju…",
      "removed": "Motor za inferenciju je uklonjen.",
      "removeFailed": "Motor nije mogao da se ukloni: {error}",
      "variants": {
        "linuxCpu": "Za bilo koji 64-bitni Linux računar sa Intel ili AMD procesorom. Samo CPU.",
        "linuxVulkan": "Za Linux računare sa AMD, Intel ili NVIDIA grafičkom karticom."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} nije dostupan: {error}. Uključite ključeve samo za sesiju da biste uneli akreditive za ovo pokretanje bez njihovog čuvanja."
    },
    "runtime": {
      "runningOn": "Radi na",
      "configured": "Podešeno",
      "ollamaNotRunning": "Ollama nije pokrenuta.",
      "builtinEngine": "Ugrađeni motor",
      "layersOf": "{count}/{total} slojeva na GPU-u",
      "layers": "Slojeva na GPU-u: {count}",
      "gpuNotVerified": "Radi – prebacivanje na GPU nije potvrđeno",
      "missingRuntime": "Motoru {engine} nedostaju NVIDIA runtime datoteke, pa ne može da koristi GPU. Kliknite Popravi u odeljku Motor za inferenciju ispod da ih preuzmete.",
      "gpuIgnored": "llama.cpp nije pronašao upotrebljiv GPU za motor {engine} i radi na CPU-u.",
      "zeroOf": "0 od {total} slojeva prebačeno na GPU – motor {engine} pokreće ovaj model na CPU-u.",
      "zero": "0 slojeva prebačeno na GPU – motor {engine} pokreće ovaj model na CPU-u.",
      "noOffloadInLog": "Motor {engine} radi, ali njegov log ne pokazuje nijedan sloj prebačen na GPU.",
      "details": "{reason} Detalji: {logPath}",
      "needsRepair": "Ne radi – motoru je potrebna popravka",
      "failed": "Ne radi – motor nije uspeo",
      "starting": "Pokreće se motor…",
      "notStarted": "Još nije pokrenut – pokreće se sa prvim zahtevom ili testom.",
      "engineFlashOn": "Kontekst: {ctx} tokena · KV keš: {kv} · flash attention uključen",
      "engineFlashOff": "Kontekst: {ctx} tokena · KV keš: {kv} · flash attention isključen",
      "engine": "Kontekst: {ctx} tokena · KV keš: {kv}",
      "contextShort": "Motor je pokrenut sa kontekstom od {actual} tokena, manje od planiranih {planned} – Copilot može prerano da stane. Izaberite manji model ili pogledajte log motora.",
      "pendingSwitch": "Prebacuje se na {model} pri vašem sledećem pitanju."
    },
    "local": {
      "bannerTitle": "Lokalni AI – privatno, bez interneta, bez troškova API-ja",
      "bannerText": "Pokrećite AI modele lokalno na svom računaru. Nikakvi podaci ne napuštaju vaš računar.",
      "noModel": "Još nije izabran lokalni model – izaberite ga ispod.",
      "testOllama": "Testiraj Ollamu",
      "testBuiltin": "Testiraj ugrađeni motor",
      "detect": "Otkrij mogućnosti sistema",
      "detecting": "Otkriva se hardver…",
      "systemTitle": "Sistem",
      "yourModels": "Vaši modeli",
      "noModels": "Još nema modela – preuzmite neki ispod ili se povežite sa Ollamom.",
      "builtinBadge": "Ugrađeni",
      "ollamaBadge": "Ollama",
      "noTools": "bez podrške za alate",
      "toolsUnknown": "podrška za alate nepoznata",
      "fileMissing": "datoteka nedostaje",
      "ollamaNotRunning": "Ollama nije pokrenuta",
      "inUse": "U upotrebi",
      "use": "Koristi",
      "delete": "Obriši",
      "noToolsWarning": "{model} ne može da poziva alate, pa će Copilot moći da odgovara na pitanja, ali ne i da pravi gejtove, čita statistiku ili pokreće automatsko gejtovanje. Izaberite iznad model bez te oznake ili preuzmite neki ispod."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} jezgro ({arch})",
        "few": "{count} jezgra ({arch})",
        "other": "{count} jezgara ({arch})"
      },
      "ram": "RAM",
      "ramValue": "{total} ukupno, {free} slobodno",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} VRAM)",
      "gpuVramUnknown": "{name} (VRAM nepoznat)",
      "compute": "Računanje",
      "noGpu": "GPU nije otkriven (samo CPU)",
      "recommended": "Preporučeno"
    },
    "tiers": {
      "tiny": "Vrlo mali modeli",
      "small": "Mali modeli",
      "medium": "Srednji modeli",
      "large": "Veliki modeli"
    },
    "models": {
      "title": "Dostupni modeli",
      "recommended": "Preporučeno",
      "tooLarge": "Veći od ovog računara",
      "downloaded": "Preuzeto",
      "verifying": "Proverava se integritet…",
      "starting": "Pokreće se…",
      "cancel": "Otkaži",
      "download": "Preuzmi",
      "retry": "Pokušaj ponovo",
      "busyTooltip": "Preuzima se drugi model",
      "license": "Licenca: {license}",
      "viewLicense": "Prikaži licencu",
      "toolUse": "Korišćenje alata",
      "notMeasured": "Još nije mereno sa alatima ove aplikacije.",
      "evidenceF1": "Mereno {date}: njegovi gejtovi CD4 T ćelija poklopili su se sa ekspertskim gejtovanjem uz F1 {cd4} (CD8 {cd8}); pokušao je gejt u {attempted} od {runs} testnih pokretanja; {malformed}% njegovih poziva alata bilo je neispravno.",
      "evidence": "Mereno {date}: pokušao je gejt u {attempted} od {runs} testnih pokretanja; {malformed}% njegovih poziva alata bilo je neispravno.",
      "turnLimit": {
        "one": "; {count} pokretanje je dostiglo ograničenje broja poteza.",
        "few": "; {count} pokretanja su dostigla ograničenje broja poteza.",
        "other": "; {count} pokretanja je dostiglo ograničenje broja poteza."
      },
      "descriptions": {
        "ministral3b": "Najmanji ponuđeni model, za računare bez GPU-a ili sa GPU-om ispod 8 GB. U potpunosti radi na GPU-u sa oko 4,5 GB VRAM-a.",
        "ministral8b": "U potpunosti radi na GPU-u od 8 GB sa punim kontekstom. Radi i na manjem GPU-u ili bez njega, ali sporo.",
        "qwen7b": "Brz i sposoban na GPU-ovima ispod 16 GB, a radi i na računaru bez GPU-a, sporo. Da bi bio brz, potrebno mu je oko 6 GB VRAM-a.",
        "qwen14b": "Dvostruko veći od 7B. U potpunosti radi na GPU-u od 16 GB sa punim kontekstom; radi i na GPU-u od 8 GB, ali sporo."
      }
    },
    "ollama": {
      "toggle": "Već koristite Ollamu? Povežite se sa njom umesto toga",
      "intro": "Ollama je posebna aplikacija koju sami instalirate i koja pokreće sopstvene modele. {independent} je od ugrađenog motora iznad: ne treba vam da biste pokretali modele lokalno, a njena instalacija ništa ne šteti. Koristite ovo samo ako već koristite Ollamu i radije biste odatle služili modele.",
      "independent": "Nezavisna",
      "check": "Proveri status Ollame",
      "checking": "Proverava se…",
      "installed": "Instalirano",
      "notInstalled": "Nije instalirano",
      "running": "Radi",
      "stopped": "Zaustavljeno",
      "notInstalledBox": "Ollama nije instalirana. Preuzmite je sa {site} i instalirajte, pa ponovo kliknite „{button}“.",
      "start": "Pokreni Ollamu",
      "starting": "Pokreće se Ollama…",
      "listed": "Njeni modeli su navedeni iznad u odeljku Vaši modeli, sa oznakom Ollama.",
      "noModels": "Još nije preuzet nijedan model.",
      "downloadLabel": "Preuzmi model",
      "pull": "Preuzmi",
      "pulling": "Preuzima se…",
      "pullingMessage": "Preuzima se {model}… to može potrajati nekoliko minuta",
      "pullFailed": "Preuzimanje nije uspelo: {error}",
      "advanced": "Napredno: prilagođena krajnja tačka"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "Stao sam posle {iterations} koraka, a da nisam završio taj zahtev. {count} radnja koju sam usput predložio nije pogođena i i dalje čeka vaše odobrenje.\n\nZamolite me da nastavim ili probajte uži zahtev – jedna populacija odjednom obično je dovoljna da se završi.",
        "few": "Stao sam posle {iterations} koraka, a da nisam završio taj zahtev. {count} radnje koje sam usput predložio nisu pogođene i i dalje čekaju vaše odobrenje.\n\nZamolite me da nastavim ili probajte uži zahtev – jedna populacija odjednom obično je dovoljna da se završi.",
        "other": "Stao sam posle {iterations} koraka, a da nisam završio taj zahtev. {count} radnji koje sam usput predložio nije pogođeno i i dalje čeka vaše odobrenje.\n\nZamolite me da nastavim ili probajte uži zahtev – jedna populacija odjednom obično je dovoljna da se završi."
      },
      "maxIterations": "Stao sam posle {iterations} koraka, a da nisam završio taj zahtev.\n\nZamolite me da nastavim ili probajte uži zahtev – jedna populacija odjednom obično je dovoljna da se završi.",
      "gateRetryKept": {
        "one": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je opisivao oblast koja na tim kanalima nije mogla da sadrži nijedan događaj, pa nijedan nije napravljen. {count} radnja predložena ranije u ovom razgovoru nije pogođena i i dalje čeka vaše odobrenje.\n\nTo obično znači da model ne čita opsege kanala pre izbora koordinata. Gejt možete nacrtati direktno na grafikonu ili u AI podešavanjima izabrati model sa boljim izmerenim rezultatima u ovom zadatku.",
        "few": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je opisivao oblast koja na tim kanalima nije mogla da sadrži nijedan događaj, pa nijedan nije napravljen. {count} radnje predložene ranije u ovom razgovoru nisu pogođene i i dalje čekaju vaše odobrenje.\n\nTo obično znači da model ne čita opsege kanala pre izbora koordinata. Gejt možete nacrtati direktno na grafikonu ili u AI podešavanjima izabrati model sa boljim izmerenim rezultatima u ovom zadatku.",
        "other": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je opisivao oblast koja na tim kanalima nije mogla da sadrži nijedan događaj, pa nijedan nije napravljen. {count} radnji predloženih ranije u ovom razgovoru nije pogođeno i i dalje čeka vaše odobrenje.\n\nTo obično znači da model ne čita opsege kanala pre izbora koordinata. Gejt možete nacrtati direktno na grafikonu ili u AI podešavanjima izabrati model sa boljim izmerenim rezultatima u ovom zadatku."
      },
      "gateRetry": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je opisivao oblast koja na tim kanalima nije mogla da sadrži nijedan događaj, pa nijedan nije napravljen.\n\nTo obično znači da model ne čita opsege kanala pre izbora koordinata. Gejt možete nacrtati direktno na grafikonu ili u AI podešavanjima izabrati model sa boljim izmerenim rezultatima u ovom zadatku.",
      "gateRetryNamingKept": {
        "one": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je odbijen jer se njegov naziv ili kanali nisu slagali sa ovim panelom – na primer marker koji ne nose ni kanali gejta ni njegovi roditeljski gejtovi – pa nijedan nije napravljen. {count} radnja predložena ranije u ovom razgovoru nije pogođena i i dalje čeka vaše odobrenje.\n\nProverite da li su traženi markeri navedeni na kanalima ove datoteke (prikazni naziv kanala može se podesiti u Izmena naziva parametara) ili nacrtajte gejt direktno na grafikonu.",
        "few": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je odbijen jer se njegov naziv ili kanali nisu slagali sa ovim panelom – na primer marker koji ne nose ni kanali gejta ni njegovi roditeljski gejtovi – pa nijedan nije napravljen. {count} radnje predložene ranije u ovom razgovoru nisu pogođene i i dalje čekaju vaše odobrenje.\n\nProverite da li su traženi markeri navedeni na kanalima ove datoteke (prikazni naziv kanala može se podesiti u Izmena naziva parametara) ili nacrtajte gejt direktno na grafikonu.",
        "other": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je odbijen jer se njegov naziv ili kanali nisu slagali sa ovim panelom – na primer marker koji ne nose ni kanali gejta ni njegovi roditeljski gejtovi – pa nijedan nije napravljen. {count} radnji predloženih ranije u ovom razgovoru nije pogođeno i i dalje čeka vaše odobrenje.\n\nProverite da li su traženi markeri navedeni na kanalima ove datoteke (prikazni naziv kanala može se podesiti u Izmena naziva parametara) ili nacrtajte gejt direktno na grafikonu."
      },
      "gateRetryNaming": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je odbijen jer se njegov naziv ili kanali nisu slagali sa ovim panelom – na primer marker koji ne nose ni kanali gejta ni njegovi roditeljski gejtovi – pa nijedan nije napravljen.\n\nProverite da li su traženi markeri navedeni na kanalima ove datoteke (prikazni naziv kanala može se podesiti u Izmena naziva parametara) ili nacrtajte gejt direktno na grafikonu.",
      "gateRetryMixedKept": {
        "one": "Stao sam posle {attempts} pokušaja da postavim gejt. Odbijeni su iz različitih razloga – koordinate koje nisu mogle da sadrže nijedan događaj, ili naziv ili kanali koji se nisu slagali sa ovim panelom – pa nijedan nije napravljen. {count} radnja predložena ranije u ovom razgovoru nije pogođena i i dalje čeka vaše odobrenje.\n\nGejt možete nacrtati direktno na grafikonu ili u AI podešavanjima izabrati model sa boljim izmerenim rezultatima u ovom zadatku.",
        "few": "Stao sam posle {attempts} pokušaja da postavim gejt. Odbijeni su iz različitih razloga – koordinate koje nisu mogle da sadrže nijedan događaj, ili naziv ili kanali koji se nisu slagali sa ovim panelom – pa nijedan nije napravljen. {count} radnje predložene ranije u ovom razgovoru nisu pogođene i i dalje čekaju vaše odobrenje.\n\nGejt možete nacrtati direktno na grafikonu ili u AI podešavanjima izabrati model sa boljim izmerenim rezultatima u ovom zadatku.",
        "other": "Stao sam posle {attempts} pokušaja da postavim gejt. Odbijeni su iz različitih razloga – koordinate koje nisu mogle da sadrže nijedan događaj, ili naziv ili kanali koji se nisu slagali sa ovim panelom – pa nijedan nije napravljen. {count} radnji predloženih ranije u ovom razgovoru nije pogođeno i i dalje čeka vaše odobrenje.\n\nGejt možete nacrtati direktno na grafikonu ili u AI podešavanjima izabrati model sa boljim izmerenim rezultatima u ovom zadatku."
      },
      "gateRetryMixed": "Stao sam posle {attempts} pokušaja da postavim gejt. Odbijeni su iz različitih razloga – koordinate koje nisu mogle da sadrže nijedan događaj, ili naziv ili kanali koji se nisu slagali sa ovim panelom – pa nijedan nije napravljen.\n\nGejt možete nacrtati direktno na grafikonu ili u AI podešavanjima izabrati model sa boljim izmerenim rezultatima u ovom zadatku.",
      "gateRetryProvenanceKept": {
        "one": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je odbijen jer je njegove granice upisao model umesto da ih iz ove datoteke izmere Quarivent alati za gejtovanje, pa nijedan nije napravljen. {count} radnja predložena ranije u ovom razgovoru nije pogođena i i dalje čeka vaše odobrenje.\n\nPitajte ponovo i navedite populaciju, tako da se koriste alati za merenje, ili nacrtajte gejt direktno na grafikonu.",
        "few": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je odbijen jer je njegove granice upisao model umesto da ih iz ove datoteke izmere Quarivent alati za gejtovanje, pa nijedan nije napravljen. {count} radnje predložene ranije u ovom razgovoru nisu pogođene i i dalje čekaju vaše odobrenje.\n\nPitajte ponovo i navedite populaciju, tako da se koriste alati za merenje, ili nacrtajte gejt direktno na grafikonu.",
        "other": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je odbijen jer je njegove granice upisao model umesto da ih iz ove datoteke izmere Quarivent alati za gejtovanje, pa nijedan nije napravljen. {count} radnji predloženih ranije u ovom razgovoru nije pogođeno i i dalje čeka vaše odobrenje.\n\nPitajte ponovo i navedite populaciju, tako da se koriste alati za merenje, ili nacrtajte gejt direktno na grafikonu."
      },
      "gateRetryProvenance": "Stao sam posle {attempts} pokušaja da postavim gejt. Svaki je odbijen jer je njegove granice upisao model umesto da ih iz ove datoteke izmere Quarivent alati za gejtovanje, pa nijedan nije napravljen.\n\nPitajte ponovo i navedite populaciju, tako da se koriste alati za merenje, ili nacrtajte gejt direktno na grafikonu.",
      "repeatStopKept": {
        "one": "Stao sam pošto sam {repeats} puta zaredom predložio gejtove koji su već čekali vaše odobrenje. {count} radnja koju sam usput predložio nije pogođena i i dalje čeka vaše odobrenje.\n\nPregledajte je ispod, pa me zamolite za sledeću populaciju.",
        "few": "Stao sam pošto sam {repeats} puta zaredom predložio gejtove koji su već čekali vaše odobrenje. {count} radnje koje sam usput predložio nisu pogođene i i dalje čekaju vaše odobrenje.\n\nPregledajte ih ispod, pa me zamolite za sledeću populaciju.",
        "other": "Stao sam pošto sam {repeats} puta zaredom predložio gejtove koji su već čekali vaše odobrenje. {count} radnji koje sam usput predložio nije pogođeno i i dalje čeka vaše odobrenje.\n\nPregledajte ih ispod, pa me zamolite za sledeću populaciju."
      },
      "missingMarkerKept": {
        "one": "Ova datoteka nema poseban kanal {markers}, pa ne mogu da gejtujem populaciju definisanu markerom {markers}. Stao sam umesto da upotrebim drugi kanal. {count} radnja predložena ranije u ovom razgovoru nije pogođena i i dalje čeka vaše odobrenje.\n\nAko neki kanal nosi {markers}, imenujte ga u Izmena naziva parametara; u suprotnom tražite gejt koji ovaj panel može da podrži.",
        "few": "Ova datoteka nema poseban kanal {markers}, pa ne mogu da gejtujem populaciju definisanu markerom {markers}. Stao sam umesto da upotrebim drugi kanal. {count} radnje predložene ranije u ovom razgovoru nisu pogođene i i dalje čekaju vaše odobrenje.\n\nAko neki kanal nosi {markers}, imenujte ga u Izmena naziva parametara; u suprotnom tražite gejt koji ovaj panel može da podrži.",
        "other": "Ova datoteka nema poseban kanal {markers}, pa ne mogu da gejtujem populaciju definisanu markerom {markers}. Stao sam umesto da upotrebim drugi kanal. {count} radnji predloženih ranije u ovom razgovoru nije pogođeno i i dalje čeka vaše odobrenje.\n\nAko neki kanal nosi {markers}, imenujte ga u Izmena naziva parametara; u suprotnom tražite gejt koji ovaj panel može da podrži."
      },
      "missingMarker": "Ova datoteka nema poseban kanal {markers}, pa ne mogu da gejtujem populaciju definisanu markerom {markers}. Stao sam umesto da upotrebim drugi kanal.\n\nAko neki kanal nosi {markers}, imenujte ga u Izmena naziva parametara; u suprotnom tražite gejt koji ovaj panel može da podrži.",
      "missingMarkersKept": {
        "one": "Ova datoteka nema posebne kanale {markers}, pa ne mogu da gejtujem populacije koje oni definišu. Stao sam umesto da upotrebim druge kanale. {count} radnja predložena ranije u ovom razgovoru nije pogođena i i dalje čeka vaše odobrenje.\n\nAko neki kanal nosi {markers}, imenujte ga u Izmena naziva parametara; u suprotnom tražite gejt koji ovaj panel može da podrži.",
        "few": "Ova datoteka nema posebne kanale {markers}, pa ne mogu da gejtujem populacije koje oni definišu. Stao sam umesto da upotrebim druge kanale. {count} radnje predložene ranije u ovom razgovoru nisu pogođene i i dalje čekaju vaše odobrenje.\n\nAko neki kanal nosi {markers}, imenujte ga u Izmena naziva parametara; u suprotnom tražite gejt koji ovaj panel može da podrži.",
        "other": "Ova datoteka nema posebne kanale {markers}, pa ne mogu da gejtujem populacije koje oni definišu. Stao sam umesto da upotrebim druge kanale. {count} radnji predloženih ranije u ovom razgovoru nije pogođeno i i dalje čeka vaše odobrenje.\n\nAko neki kanal nosi {markers}, imenujte ga u Izmena naziva parametara; u suprotnom tražite gejt koji ovaj panel može da podrži."
      },
      "missingMarkers": "Ova datoteka nema posebne kanale {markers}, pa ne mogu da gejtujem populacije koje oni definišu. Stao sam umesto da upotrebim druge kanale.\n\nAko neki kanal nosi {markers}, imenujte ga u Izmena naziva parametara; u suprotnom tražite gejt koji ovaj panel može da podrži.",
      "contextFullKept": {
        "one": "Stao sam jer je ovaj razgovor popunio kontekstni prozor lokalnog modela. {count} radnja koju sam usput predložio nije pogođena i i dalje čeka vaše odobrenje.\n\nZapočnite novi razgovor da nastavite ili tražite manje populacija odjednom.",
        "few": "Stao sam jer je ovaj razgovor popunio kontekstni prozor lokalnog modela. {count} radnje koje sam usput predložio nisu pogođene i i dalje čekaju vaše odobrenje.\n\nZapočnite novi razgovor da nastavite ili tražite manje populacija odjednom.",
        "other": "Stao sam jer je ovaj razgovor popunio kontekstni prozor lokalnog modela. {count} radnji koje sam usput predložio nije pogođeno i i dalje čeka vaše odobrenje.\n\nZapočnite novi razgovor da nastavite ili tražite manje populacija odjednom."
      },
      "contextFull": "Stao sam jer je ovaj razgovor popunio kontekstni prozor lokalnog modela.\n\nZapočnite novi razgovor da nastavite ili tražite manje populacija odjednom."
    }
  }
};
