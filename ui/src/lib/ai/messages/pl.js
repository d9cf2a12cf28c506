// Teksty ustawień AI i komunikatów zaplecza asystenta (polski).
const keptOne = 'Działanie zaproponowane wcześniej ({count}) nie zostało naruszone i nadal czeka na Twoją akceptację.';
const keptMany = 'Działania zaproponowane wcześniej ({count}) nie zostały naruszone i nadal czekają na Twoją akceptację.';
const kept = (before, after) => ({
  one: `${before} ${keptOne}${after}`,
  few: `${before} ${keptMany}${after}`,
  many: `${before} ${keptMany}${after}`,
  other: `${before} ${keptMany}${after}`
});

const stopSteps = 'Zatrzymałem się po {iterations} krokach, nie kończąc tego zadania.';
const askContinue = '\n\nPoproś mnie o kontynuację lub spróbuj węższego zadania – zwykle wystarczy jedna populacja naraz.';
const retryRanges =
  'Zatrzymałem się po {attempts} próbach umieszczenia bramki. Każda opisywała obszar, który nie mógł zawierać żadnych zdarzeń na danych kanałach, więc żadnej nie utworzono.';
const retryRangesAfter =
  '\n\nZwykle oznacza to, że model nie odczytuje zakresów kanałów przed wyborem współrzędnych. Możesz narysować bramkę bezpośrednio na wykresie albo otworzyć Ustawienia AI i wybrać model z lepszymi zmierzonymi wynikami w tym zadaniu.';
const retryNaming =
  'Zatrzymałem się po {attempts} próbach umieszczenia bramki. Każdą odrzucono, bo jej nazwa lub kanały nie pasowały do tego panelu – na przykład marker, którego nie niosą ani kanały bramki, ani jej bramki nadrzędne – więc żadnej nie utworzono.';
const retryNamingAfter =
  '\n\nSprawdź, czy żądane markery są opisane na kanałach tego pliku (nazwę wyświetlaną kanału ustawisz w Edytuj nazwy parametrów), albo narysuj bramkę bezpośrednio na wykresie.';
const retryMixed =
  'Zatrzymałem się po {attempts} próbach umieszczenia bramki. Odrzucono je z różnych powodów – współrzędne, które nie mogły zawierać żadnych zdarzeń, albo nazwa lub kanały niepasujące do tego panelu – więc żadnej nie utworzono.';
const retryMixedAfter =
  '\n\nMożesz narysować bramkę bezpośrednio na wykresie albo otworzyć Ustawienia AI i wybrać model z lepszymi zmierzonymi wynikami w tym zadaniu.';
const retryProvenance =
  'Zatrzymałem się po {attempts} próbach umieszczenia bramki. Każdą odrzucono, bo jej granice wpisał model, zamiast zmierzyć je w tym pliku narzędziami bramkowania Quarivent, więc żadnej nie utworzono.';
const retryProvenanceAfter =
  '\n\nZapytaj ponownie, podając nazwę populacji, aby użyte zostały narzędzia pomiarowe, albo narysuj bramkę bezpośrednio na wykresie.';
const repeatStop = 'Zatrzymałem się po {repeats} kolejnych propozycjach bramek, które już czekały na Twoją akceptację.';
const repeatStopAfter = '\n\nPrzejrzyj je poniżej, a potem poproś mnie o następną populację.';
const missingMarker =
  'Ten plik nie ma osobnego kanału {markers}, więc nie mogę zbramkować populacji zdefiniowanej przez {markers}. Zatrzymałem się, zamiast użyć w jego miejsce innego kanału.';
const missingMarkers =
  'Ten plik nie ma osobnych kanałów {markers}, więc nie mogę zbramkować populacji przez nie zdefiniowanych. Zatrzymałem się, zamiast użyć w ich miejsce innych kanałów.';
const missingAfter =
  '\n\nJeśli któryś kanał niesie {markers}, nazwij go w Edytuj nazwy parametrów; w przeciwnym razie poproś o bramkę, którą ten panel umożliwia.';
const contextFull = 'Zatrzymałem się, bo ta rozmowa zapełniła okno kontekstu modelu lokalnego.';
const contextFullAfter = '\n\nRozpocznij nowy czat, aby kontynuować, lub proś o mniej populacji naraz.';

export default {
  aiSettings: {
    title: 'AI',
    general: 'Ogólne',
    providers: {
      claude: 'Anthropic Claude',
      openai: 'OpenAI',
      bedrock: 'AWS Bedrock',
      local: 'Lokalny LLM',
      managed: 'Quarivent Cloud'
    },
    descriptions: {
      claude: 'Wysoka jakość, dobre użycie narzędzi, obsługa obrazów',
      openai: 'Wywoływanie funkcji, obsługa obrazów; używa modeli dostępnych dla Twojego klucza API',
      bedrock: 'Działa na Twoim koncie AWS, w ramach Twojej umowy z AWS',
      local: 'Działa na tym komputerze. Także offline, bez kosztów API'
    },
    location: {
      cloud: 'w chmurze',
      aws: 'na Twoim koncie AWS',
      device: 'na urządzeniu'
    },
    localBackend: {
      builtin: 'Lokalny LLM (wbudowany)',
      ollama: 'Lokalny LLM (Ollama)'
    },
    notConfigured: 'Nieskonfigurowany',
    tabTip: '{provider} – działa {location}',
    tabForbidden: '{provider} jest niedozwolony w trybie {mode}',
    notPermitted: 'niedozwolony',
    storage: 'Klucze są przechowywane w {backend}, nie w pliku.',
    storageSessionOnly: 'Klucze są przechowywane w pamięci do zamknięcia Quarivent FCS; żaden nie jest zapisywany w pęku kluczy ani w pliku.',
    sessionOnly: 'Klucze tylko na sesję',
    clearAll: 'Wyczyść wszystkie klucze',
    clearConfirm: 'Usunąć wszystkie klucze API?',
    clearYes: 'Tak, wyczyść',
    isActive: '{provider} jest aktywnym dostawcą AI',
    deactivate: 'Dezaktywuj {provider}',
    makeActive: 'Ustaw {provider} jako aktywnego dostawcę',
    test: 'Testuj połączenie',
    testing: 'Testowanie…',
    localScope: 'Te ustawienia dotyczą lokalnego LLM jako całości. To, który silnik odpowiada – wbudowany czy Ollama – zależy od modelu używanego w sekcji Twoje modele.',
    privacy: {
      title: 'Tryb prywatności',
      standard: {
        label: 'Standardowy',
        description: 'Można używać dowolnego skonfigurowanego dostawcy'
      },
      enhanced: {
        label: 'Wzmocniony',
        description: 'Twoje konto AWS, Quarivent Cloud lub modele lokalne'
      },
      strict: {
        label: 'Ścisły / izolowany',
        description: 'Tylko modele lokalne – żadne dane nie opuszczają tego komputera'
      }
    },
    tokens: 'Tokeny sesji: {input} wejście / {output} wyjście',
    apiKey: 'Klucz API',
    claudeHint: 'Utwórz klucz w konsoli Anthropic (console.anthropic.com).',
    openaiHint: 'Utwórz klucz na platformie OpenAI (platform.openai.com).',
    model: 'Model',
    refresh: 'Odśwież listę',
    loading: 'Wczytywanie…',
    noKeyModels: 'Wpisz klucz API, aby wczytać aktualną listę modeli.',
    liveClaude: 'Bieżąca lista z Twojego konta Anthropic.',
    liveOpenai: 'Bieżąca lista z Twojego konta OpenAI.',
    accessKeyId: 'Identyfikator klucza dostępu AWS',
    secretAccessKey: 'Tajny klucz dostępu AWS',
    region: 'Region',
    sessionToken: 'Token sesji (SSO / przyjęta rola)',
    sessionTokenPlaceholder: 'Zostaw puste dla długoterminowych kluczy IAM',
    bedrockModel: 'ID modelu lub ARN profilu wnioskowania',
    bedrockHint: 'Międzyregionalne profile wnioskowania zaczynają się od {prefix} i często są wymagane – samo ID modelu kończy się błędem {error} dla modeli oferujących tylko dostęp rezerwowany lub przez profil wnioskowania.',
    bedrockHintError: "on-demand throughput isn't supported",
    stored: '(zapisany)',
    inMemory: '(tylko w pamięci)',
    remove: 'Usuń',
    savedTo: 'Zapisano w {backend}',
    savedToOs: 'Zapisano w magazynie poświadczeń systemu',
    keptForSession: 'Przechowywany tylko w pamięci na czas tej sesji; nic nie jest zapisywane',
    removed: 'Usunięto',
    backend: {
      connected: '{provider} połączony: {reply}',
      builtinConnected: 'Wbudowany silnik połączony: {reply}',
      noLocalModel: 'Nie wybrano modelu lokalnego. Wybierz go w sekcji Wbudowany lub Ollama i przetestuj ponownie.',
      storageUnencryptedFile: 'Nie działa żadna usługa Secret Service, więc klucze dostawców są przechowywane w {path}, który może odczytać tylko ten użytkownik, ale który nie jest zaszyfrowany. Uruchom pęk kluczy (na przykład GNOME Keyring lub KeePassXC), aby przechowywać je zaszyfrowane, albo włącz klucze tylko na sesję, aby trzymać je w pamięci tylko podczas tego uruchomienia.',
      noLocalModelForChat: 'Nie wybrano modelu lokalnego. Pobierz go lub wybierz w Ustawieniach AI (Lokalny LLM) i spróbuj ponownie.',
      privacyRefused: 'Tryb prywatności to {mode}, który nie pozwala na {provider}. Wybierz model lokalny lub zmień tryb prywatności w ustawieniach AI.',
      modelFileMissing: 'Brakuje pliku wybranego wbudowanego modelu: {path}. Mógł zostać usunięty lub przeniesiony. Pobierz go ponownie lub wybierz inny model w Ustawieniach AI.',
      cannotDeleteSelected: '{name} to model wybrany dla lokalnego AI, więc nie można go usunąć. Najpierw wybierz inny model, a potem usuń ten.',
      ollamaStarted: 'Ollama uruchomiona pomyślnie',
      ollamaAlreadyRunning: 'Ollama już działa',
      ollamaModelReady: 'Model „{model}” jest gotowy',
      earlyExit: 'Lokalny silnik AI (llama-server) zatrzymał się podczas uruchamiania ({status}). Podany powód zapisano w {logPath}. Jeśli to się powtarza, wypróbuj inny model lub silnik w Ustawieniach AI.',
      runtimeIncomplete: 'Silnikowi NVIDIA CUDA brakuje plików środowiska uruchomieniowego NVIDIA, więc nie może użyć GPU. Nie został uruchomiony, zamiast po cichu działać na CPU. Aby to naprawić, otwórz Ustawienia AI (Preferencje > AI), wybierz Lokalny LLM i kliknij Napraw w sekcji Silnik wnioskowania – pobrane zostanie tylko brakujące środowisko ({size} MB).',
      nothingToRepair: 'Nie ma czego naprawiać: zainstalowany silnik nie jest silnikiem NVIDIA CUDA instalowanym przez tę aplikację albo ma już swoje środowisko NVIDIA.',
      runtimeMoveFailed: 'Nie udało się zainstalować plików środowiska NVIDIA ({error}). Silnik pozostawiono bez zmian.',
      runtimeDownloadFailed: 'Pobieranie środowiska NVIDIA CUDA nie powiodło się: {error}. Sprawdź połączenie z Internetem, proxy lub zaporę i spróbuj ponownie.',
      runtimeWriteFailed: 'Nie udało się zapisać środowiska NVIDIA CUDA w {dir} ({error}). Sprawdź, czy na dysku jest dość wolnego miejsca, i spróbuj ponownie.',
      runtimeArchiveInvalid: 'Pobrane środowisko NVIDIA CUDA nie jest prawidłowym archiwum ZIP ({error}). Spróbuj ponownie; jeśli błąd się powtarza, pobieranie jest zmieniane po drodze, np. przez proxy.',
      runtimeArchiveIncompleteUnchanged: 'Instalacja środowiska NVIDIA CUDA jest niekompletna; brakuje wymaganych bibliotek DLL. Zainstalowany silnik pozostawiono bez zmian.',
      runtimeArchiveIncomplete: 'Instalacja środowiska NVIDIA CUDA jest niekompletna; brakuje wymaganych bibliotek DLL.',
      stagingClearFailed: 'Nie udało się usunąć wcześniejszej niekompletnej instalacji: {error}',
      stagingCreateFailed: 'Nie udało się utworzyć katalogu przygotowania silnika: {error}',
      runtimeDiskSpace: 'Za mało wolnego miejsca na dysku, aby naprawić silnik: potrzeba około {needed} MB w {dir}, a wolne jest {free} MB. Zwolnij miejsce i spróbuj ponownie.',
      download: {
        stalled: 'Pobieranie utknęło: przez {seconds} s nie nadeszły żadne dane. Sprawdź połączenie z Internetem, proxy lub zaporę i spróbuj ponownie.',
        network: 'Pobieranie nie powiodło się: {error}. Sprawdź połączenie z Internetem, proxy lub zaporę i spróbuj ponownie.',
        write: 'Nie udało się zapisać modelu w {dir} ({error}). Sprawdź, czy na dysku jest dość wolnego miejsca, i spróbuj ponownie.',
        corrupt: 'Pobrany plik nie przeszedł kontroli integralności (SHA-256) i został odrzucony. Spróbuj ponownie; jeśli błąd się powtarza, pobieranie jest zmieniane po drodze, np. przez proxy.',
        incomplete: 'Pobieranie zakończyło się przedwcześnie (bajty: {received} z {expected}). Spróbuj ponownie.',
        oversized: 'Pobieranie przekroczyło oczekiwany rozmiar modelu (bajty: {expected}) i zostało odrzucone. Plik na serwerze prawdopodobnie zmienił się, odkąd ta wersja aplikacji go uwzględniła.',
        notModel: 'Pobrany plik nie jest modelem GGUF i został odrzucony. Spróbuj ponownie; jeśli nadal się nie udaje, serwer wysyła zamiast niego coś innego, np. stronę błędu serwera proxy.',
        progress: 'Nie udało się zgłosić postępu pobierania ({error}).'
      },
      engineUnknown: 'Kompilacja silnika „{variant}” nie należy do tych, które ta aplikacja może zainstalować.',
      engineUnpinned: 'Kompilacja silnika „{variant}” nie ma przypiętego skrótu SHA-256 w tej wersji aplikacji, więc pobrania nie dało się zweryfikować i nie zostanie zainstalowane. Zainstalowany silnik pozostawiono bez zmian.',
      runtimeUnpinned: 'Środowisko NVIDIA CUDA nie ma przypiętego skrótu SHA-256 w tej wersji aplikacji, więc nie dało się go zweryfikować i nie zostało zainstalowane.'
    },
    engine: {
      progress: {
        runtimeRepaired: 'Środowisko NVIDIA CUDA naprawione',
        starting: 'Rozpoczynanie pobierania…',
        downloading: 'Pobieranie… {done} / {total} MB',
        extracting: 'Rozpakowywanie llama-server…',
        runtimeDownloading: 'Pobieranie środowiska NVIDIA CUDA…',
        runtimeDownloadingProgress: 'Pobieranie środowiska NVIDIA CUDA… {done} / {total} MB',
        runtimeInstalling: 'Instalowanie środowiska NVIDIA CUDA…',
        done: 'llama-server zainstalowany pomyślnie'
      },
      title: 'Silnik wnioskowania',
      repairRecommended: 'Zalecana naprawa – używa CUDA Toolkit z PATH',
      needsRepair: 'Wymaga naprawy – brak środowiska NVIDIA',
      installed: 'llama-server zainstalowany',
      onPath: 'llama-server znaleziony w PATH',
      notInstalled: 'Nie zainstalowano',
      repairFromPath: 'Ten silnik używa środowiska NVIDIA z CUDA Toolkit w PATH, więc działa, ale zależy od tego, czy ten toolkit pozostanie zainstalowany. Naprawa instaluje własną kopię silnika ({size} MB).',
      repairCpuFallback: 'W tej sesji działa na CPU, zgodnie z wyborem – wolniej i bez użycia GPU. Napraw, aby używać GPU.',
      repairMissing: 'Brakuje plików środowiska NVIDIA potrzebnych temu silnikowi, więc nie może użyć GPU i się nie uruchomi. Naprawa pobiera tylko te pliki ({size} MB); silnik i Twoje modele pozostają bez zmian.',
      repair: 'Napraw',
      runOnCpu: 'Na razie użyj CPU',
      gpuTooSmall: 'Ten GPU ma {vram} GB VRAM – za mało na którykolwiek z oferowanych modeli. {cpuOnly} będzie na tym komputerze szybsze.',
      gpuMemoryUnknown: 'Nie udało się odczytać pamięci GPU tego komputera, więc ten silnik będzie uruchamiał modele na CPU.',
      cpuOnly: 'Tylko CPU',
      sizeMb: '({size} MB)',
      rowInUse: 'W użyciu',
      rowRepair: 'Napraw',
      rowSwitch: 'Przełącz',
      rowInstall: 'Zainstaluj',
      switchHint: 'Przełączenie pobiera nowy silnik i zastępuje obecny.',
      remove: 'Usuń',
      pathHint: 'Używany jest istniejący llama-server z PATH. Instalacja powyżej da aplikacji własną kopię w wersji, którą testujemy.',
      checkDownloads: 'Sprawdź dostępne pobrania',
      startingDownload: 'Rozpoczynanie pobierania…',
      installedName: 'Zainstalowano {name}.',
      installFailed: 'Instalacja nie powiodła się: {error}',
      repairing: 'Naprawianie silnika NVIDIA CUDA…',
      repaired: 'Środowisko NVIDIA zainstalowane. Silnik CUDA wczyta je przy następnym uruchomieniu.',
      repairFailed: 'Naprawa nie powiodła się: {error}',
      removing: 'Usuwanie silnika wnioskowania…',
      removed: 'Silnik wnioskowania usunięty.',
      removeFailed: 'Nie udało się usunąć silnika: {error}',
      variants: {
        linuxCpu: 'Dla dowolnego 64-bitowego komputera z Linuksem i procesorem Intel lub AMD. Tylko CPU.',
        linuxVulkan: 'Dla komputerów z Linuksem i kartą graficzną AMD, Intel lub NVIDIA.'
      }
    },
    credentials: {
      storeUnavailable: '{backend} jest niedostępny: {error}. Włącz klucze tylko na sesję, aby wprowadzić poświadczenia na ten przebieg bez ich zapisywania.'
    },
    runtime: {
      runningOn: 'Działa na',
      configured: 'Skonfigurowano',
      ollamaNotRunning: 'Ollama nie działa.',
      builtinEngine: 'Wbudowany silnik',
      layersOf: 'Warstwy na GPU: {count}/{total}',
      layers: 'Warstwy na GPU: {count}',
      gpuNotVerified: 'Działa – przeniesienie na GPU niezweryfikowane',
      missingRuntime: 'Silnikowi {engine} brakuje plików środowiska NVIDIA, więc nie może użyć GPU. Kliknij Napraw w sekcji Silnik wnioskowania poniżej, aby je pobrać.',
      gpuIgnored: 'llama.cpp nie znalazł użytecznego GPU dla silnika {engine} i działa na CPU.',
      zeroOf: 'Przeniesiono 0 z {total} warstw – silnik {engine} uruchamia ten model na CPU.',
      zero: 'Przeniesiono 0 warstw – silnik {engine} uruchamia ten model na CPU.',
      noOffloadInLog: 'Silnik {engine} działa, ale jego dziennik nie pokazuje warstw przeniesionych na GPU.',
      details: '{reason} Szczegóły: {logPath}',
      needsRepair: 'Nie działa – silnik wymaga naprawy',
      failed: 'Nie działa – błąd silnika',
      starting: 'Uruchamianie silnika…',
      notStarted: 'Jeszcze nie uruchomiony – startuje przy pierwszym zapytaniu lub teście.',
      engineFlashOn: 'Kontekst: {ctx} tokenów · pamięć KV: {kv} · flash attention wł.',
      engineFlashOff: 'Kontekst: {ctx} tokenów · pamięć KV: {kv} · flash attention wył.',
      engine: 'Kontekst: {ctx} tokenów · pamięć KV: {kv}',
      contextShort: 'Silnik uruchomił się z kontekstem {actual} tokenów, mniejszym niż planowane {planned} – Copilot może przerwać wcześniej. Wybierz mniejszy model lub zajrzyj do dziennika silnika.',
      pendingSwitch: 'Przełączy się na {model} przy następnym pytaniu.'
    },
    local: {
      bannerTitle: 'Lokalne AI – prywatnie, offline, bez kosztów API',
      bannerText: 'Uruchamiaj modele AI lokalnie na swoim komputerze. Żadne dane nie opuszczają Twojej maszyny.',
      noModel: 'Nie wybrano jeszcze modelu lokalnego – wybierz go poniżej.',
      testOllama: 'Testuj Ollama',
      testBuiltin: 'Testuj wbudowany silnik',
      detect: 'Wykryj możliwości systemu',
      detecting: 'Wykrywanie sprzętu…',
      systemTitle: 'System',
      yourModels: 'Twoje modele',
      noModels: 'Brak modeli – pobierz model poniżej lub połącz się z Ollama.',
      builtinBadge: 'Wbudowany',
      ollamaBadge: 'Ollama',
      noTools: 'bez narzędzi',
      toolsUnknown: 'narzędzia: nieznane',
      fileMissing: 'brak pliku',
      ollamaNotRunning: 'Ollama nie działa',
      inUse: 'W użyciu',
      use: 'Użyj',
      delete: 'Usuń',
      noToolsWarning: '{model} nie potrafi wywoływać narzędzi, więc Copilot będzie odpowiadał na pytania, ale nie utworzy bramek, nie odczyta statystyk ani nie uruchomi automatycznego bramkowania. Wybierz powyżej model bez tego oznaczenia lub pobierz inny poniżej.'
    },
    system: {
      cpu: 'CPU',
      cores: {
        one: '{count} rdzeń ({arch})',
        few: '{count} rdzenie ({arch})',
        many: '{count} rdzeni ({arch})',
        other: '{count} rdzenia ({arch})'
      },
      ram: 'RAM',
      ramValue: '{total} łącznie, {free} wolne',
      gpu: 'GPU',
      gpuVram: '{name} ({vram} VRAM)',
      gpuVramUnknown: '{name} (VRAM nieznana)',
      compute: 'Obliczenia',
      noGpu: 'Nie wykryto GPU (tylko CPU)',
      recommended: 'Zalecane'
    },
    tiers: {
      tiny: 'Modele bardzo małe',
      small: 'Modele małe',
      medium: 'Modele średnie',
      large: 'Modele duże'
    },
    models: {
      title: 'Dostępne modele',
      recommended: 'Zalecany',
      tooLarge: 'Za duży dla tego komputera',
      downloaded: 'Pobrany',
      verifying: 'Sprawdzanie integralności…',
      starting: 'Uruchamianie…',
      cancel: 'Anuluj',
      download: 'Pobierz',
      retry: 'Ponów',
      busyTooltip: 'Trwa pobieranie innego modelu',
      license: 'Licencja: {license}',
      viewLicense: 'Pokaż licencję',
      toolUse: 'Użycie narzędzi',
      notMeasured: 'Jeszcze nie zmierzono z narzędziami tej aplikacji.',
      evidenceF1: 'Zmierzono {date}: jego bramki limfocytów T CD4 zgadzały się z bramkowaniem eksperckim z F1 {cd4} (CD8 {cd8}); próbował utworzyć bramkę w {attempted} z {runs} przebiegów testowych; {malformed}% jego wywołań narzędzi było błędnych.',
      evidence: 'Zmierzono {date}: próbował utworzyć bramkę w {attempted} z {runs} przebiegów testowych; {malformed}% jego wywołań narzędzi było błędnych.',
      turnLimit: {
        one: '; {count} przebieg osiągnął limit tur.',
        few: '; {count} przebiegi osiągnęły limit tur.',
        many: '; {count} przebiegów osiągnęło limit tur.',
        other: '; {count} przebiegu osiągnęło limit tur.'
      },
      descriptions: {
        ministral3b: 'Najmniejszy oferowany model, dla komputerów bez GPU lub z GPU poniżej 8 GB. Mieści się w całości na GPU z około 4,5 GB VRAM.',
        ministral8b: 'Mieści się w całości na GPU 8 GB z pełnym kontekstem. Działa na mniejszym GPU lub bez niego, ale wolno.',
        qwen7b: 'Szybki i sprawny na GPU poniżej 16 GB; działa też, wolno, na komputerze bez GPU. Aby był szybki, potrzebuje około 6 GB VRAM.',
        qwen14b: 'Dwa razy większy od 7B. Mieści się w całości na GPU 16 GB z pełnym kontekstem; działa na GPU 8 GB, ale wolno.'
      }
    },
    ollama: {
      toggle: 'Używasz już Ollama? Połącz się z nią',
      intro: 'Ollama to osobna aplikacja, którą instalujesz samodzielnie i która uruchamia własne modele. Jest {independent} od wbudowanego silnika powyżej: nie jest potrzebna do lokalnego uruchamiania modeli, a jej zainstalowanie niczemu nie szkodzi. Używaj tej opcji tylko wtedy, gdy już korzystasz z Ollama i wolisz serwować modele stamtąd.',
      independent: 'niezależna',
      check: 'Sprawdź stan Ollama',
      checking: 'Sprawdzanie…',
      installed: 'Zainstalowana',
      notInstalled: 'Nie zainstalowano',
      running: 'Działa',
      stopped: 'Zatrzymana',
      notInstalledBox: 'Ollama nie jest zainstalowana. Pobierz ją z {site} i zainstaluj, a potem ponownie kliknij „{button}”.',
      start: 'Uruchom Ollama',
      starting: 'Uruchamianie Ollama…',
      listed: 'Jej modele są widoczne powyżej w sekcji Twoje modele, oznaczone jako Ollama.',
      noModels: 'Nie pobrano jeszcze żadnych modeli.',
      downloadLabel: 'Pobierz model',
      pull: 'Pobierz',
      pulling: 'Pobieranie…',
      pullingMessage: 'Pobieranie {model}… może to potrwać kilka minut',
      pullFailed: 'Pobieranie nie powiodło się: {error}',
      advanced: 'Zaawansowane: własny punkt końcowy'
    }
  },
  copilot: {
    backend: {
      maxIterationsKept: kept(stopSteps, askContinue),
      maxIterations: `${stopSteps}${askContinue}`,
      gateRetryKept: kept(retryRanges, retryRangesAfter),
      gateRetry: `${retryRanges}${retryRangesAfter}`,
      gateRetryNamingKept: kept(retryNaming, retryNamingAfter),
      gateRetryNaming: `${retryNaming}${retryNamingAfter}`,
      gateRetryMixedKept: kept(retryMixed, retryMixedAfter),
      gateRetryMixed: `${retryMixed}${retryMixedAfter}`,
      gateRetryProvenanceKept: kept(retryProvenance, retryProvenanceAfter),
      gateRetryProvenance: `${retryProvenance}${retryProvenanceAfter}`,
      repeatStopKept: kept(repeatStop, repeatStopAfter),
      missingMarkerKept: kept(missingMarker, missingAfter),
      missingMarker: `${missingMarker}${missingAfter}`,
      missingMarkersKept: kept(missingMarkers, missingAfter),
      missingMarkers: `${missingMarkers}${missingAfter}`,
      contextFullKept: kept(contextFull, contextFullAfter),
      contextFull: `${contextFull}${contextFullAfter}`
    }
  }
};
