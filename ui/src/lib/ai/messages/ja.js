// Texts of the AI settings and the assistant's back-end messages (Japanese).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "一般",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "ローカル LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "高品質、優れたツール利用、画像対応",
      "openai": "関数呼び出し、画像対応。API キーで使えるモデルを使用",
      "bedrock": "AWS との契約のもと、ご自身の AWS アカウントで動作",
      "local": "このマシンで動作。オフライン対応、API 費用なし"
    },
    "location": {
      "cloud": "クラウド",
      "aws": "ご自身の AWS アカウント",
      "device": "このデバイス"
    },
    "localBackend": {
      "builtin": "ローカル LLM (内蔵)",
      "ollama": "ローカル LLM (Ollama)"
    },
    "notConfigured": "未設定",
    "tabTip": "{provider} — 実行場所: {location}",
    "tabForbidden": "{provider} は {mode} モードでは許可されていません",
    "notPermitted": "許可されていません",
    "storage": "キーはファイルではなく {backend} に保存されます。",
    "storageSessionOnly": "キーは Quarivent FCS を閉じるまでメモリに保持され、キーリングにもファイルにも書き込まれません。",
    "sessionOnly": "このセッションのみのキー",
    "clearAll": "すべてのキーを削除",
    "clearConfirm": "すべての API キーを削除しますか?",
    "clearYes": "はい、削除します",
    "isActive": "{provider} が現在の AI プロバイダーです",
    "deactivate": "{provider} を無効にする",
    "makeActive": "{provider} を現在のプロバイダーにする",
    "test": "接続テスト",
    "testing": "テスト中…",
    "localScope": "これらはローカル LLM 全体に適用されます。内蔵と Ollama のどちらのエンジンが応答するかは、「自分のモデル」で使用中のモデルに従います。",
    "privacy": {
      "title": "プライバシーモード",
      "standard": {
        "label": "標準",
        "description": "設定済みのどのプロバイダーも使用できます"
      },
      "enhanced": {
        "label": "強化",
        "description": "ご自身の AWS アカウント、Quarivent Cloud、またはローカルモデル"
      },
      "strict": {
        "label": "厳格 / エアギャップ",
        "description": "ローカルモデルのみ — データはこのマシンの外に出ません"
      }
    },
    "tokens": "セッションのトークン: 入力 {input} / 出力 {output}",
    "apiKey": "API キー",
    "claudeHint": "キーは Anthropic Console (console.anthropic.com) で作成します。",
    "openaiHint": "キーは OpenAI platform (platform.openai.com) で作成します。",
    "model": "モデル",
    "refresh": "一覧を更新",
    "loading": "読み込み中…",
    "noKeyModels": "API キーを入力すると最新のモデル一覧を読み込みます。",
    "liveClaude": "Anthropic アカウントから取得した一覧です。",
    "liveOpenai": "OpenAI アカウントから取得した一覧です。",
    "accessKeyId": "AWS アクセスキー ID",
    "secretAccessKey": "AWS シークレットアクセスキー",
    "region": "リージョン",
    "sessionToken": "セッショントークン (SSO / 引き受けたロール)",
    "sessionTokenPlaceholder": "長期の IAM キーの場合は空欄",
    "bedrockModel": "モデル ID または推論プロファイルの ARN",
    "bedrockHint": "クロスリージョン推論プロファイルは {prefix} で始まり、必要になることがよくあります — プロビジョニングまたは推論プロファイルでのアクセスしか提供しないモデルでは、モデル ID だけだと {error} で失敗します。",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(保存済み)",
    "inMemory": "(メモリのみ)",
    "remove": "削除",
    "savedTo": "{backend} に保存しました",
    "savedToOs": "OS の資格情報ストアに保存しました",
    "keptForSession": "このセッションの間だけメモリに保持します。何も保存されません",
    "removed": "削除しました",
    "backend": {
      "connected": "{provider} に接続しました: {reply}",
      "builtinConnected": "内蔵エンジンに接続しました: {reply}",
      "noLocalModel": "ローカルモデルが選択されていません。内蔵または Ollama でモデルを選んでから、もう一度テストしてください。",
      "storageUnencryptedFile": "Secret Service が動作していないため、プロバイダーのキーは {path} に保存されています。このユーザーだけが読めますが、暗号化されていません。暗号化して保存するにはキーリング（例: GNOME Keyring や KeePassXC）を起動するか、セッション限定のキーをオンにして今回の実行中だけメモリに保持してください。",
      "noLocalModelForChat": "ローカルモデルが選択されていません。AI 設定 (ローカル LLM) でモデルをダウンロードするか選択してから、もう一度お試しください。",
      "privacyRefused": "プライバシーモードが {mode} に設定されており、{provider} は許可されていません。ローカルモデルを選ぶか、AI 設定でプライバシーモードを変更してください。",
      "modelFileMissing": "選択した内蔵モデルのファイルがありません: {path}。削除または移動された可能性があります。もう一度ダウンロードするか、AI 設定で別のモデルを選んでください。",
      "cannotDeleteSelected": "{name} はローカル AI で選択中のモデルのため削除できません。先に別のモデルを選択してから削除してください。",
      "ollamaStarted": "Ollama を起動しました",
      "ollamaAlreadyRunning": "Ollama はすでに実行中です",
      "ollamaModelReady": "モデル '{model}' の準備ができました",
      "earlyExit": "ローカル AI エンジン (llama-server) が起動中に停止しました ({status})。その理由は {logPath} に記録されています。繰り返し起こる場合は、AI 設定で別のモデルまたはエンジンをお試しください。",
      "runtimeIncomplete": "NVIDIA CUDA エンジンに NVIDIA ランタイムファイルがないため、GPU を使えません。黙って CPU で動かすのではなく、起動しませんでした。修復するには AI 設定 (環境設定 > AI) を開き、ローカル LLM を選んで「推論エンジン」の「修復」をクリックしてください — 不足しているランタイム ({size} MB) だけをダウンロードします。",
      "nothingToRepair": "修復するものはありません: インストールされているエンジンはこのアプリがインストールする NVIDIA CUDA エンジンではないか、すでに NVIDIA ランタイムがあります。",
      "runtimeMoveFailed": "NVIDIA ランタイムファイルをインストールできませんでした ({error})。エンジンは元のままです。",
      "runtimeDownloadFailed": "NVIDIA CUDA ランタイムのダウンロードに失敗しました: {error}。インターネット接続、プロキシ、ファイアウォールを確認してから、もう一度お試しください。",
      "runtimeWriteFailed": "NVIDIA CUDA ランタイムを {dir} に保存できませんでした ({error})。ディスクの空き容量を確認してから、もう一度お試しください。",
      "runtimeArchiveInvalid": "ダウンロードした NVIDIA CUDA ランタイムは有効な ZIP アーカイブではありません ({error})。もう一度お試しください。繰り返し失敗する場合は、ダウンロードが途中で (プロキシなどにより) 改変されています。",
      "runtimeArchiveIncompleteUnchanged": "NVIDIA CUDA ランタイムのインストールが不完全です。必要なランタイム DLL がありません。インストール済みのエンジンは変更されていません。",
      "runtimeArchiveIncomplete": "NVIDIA CUDA ランタイムのインストールが不完全です。必要なランタイム DLL がありません。",
      "stagingClearFailed": "以前の不完全なインストールを消去できませんでした: {error}",
      "stagingCreateFailed": "エンジンの準備用ディレクトリを作成できませんでした: {error}",
      "runtimeDiskSpace": "エンジンを修復するためのディスク空き容量が足りません: {dir} に約 {needed} MB 必要ですが、空きは {free} MB です。空き容量を増やしてから、もう一度お試しください。",
      "download": {
        "stalled": "ダウンロードが止まりました: {seconds} 秒間データが届きませんでした。インターネット接続、プロキシ、ファイアウォールを確認してから、もう一度お試しください。",
        "network": "ダウンロードに失敗しました: {error}。インターネット接続、プロキシ、ファイアウォールを確認してから、もう一度お試しください。",
        "write": "モデルを {dir} に保存できませんでした ({error})。ディスクの空き容量を確認してから、もう一度お試しください。",
        "corrupt": "ダウンロードしたファイルは整合性チェック (SHA-256) に失敗したため破棄しました。もう一度お試しください。繰り返し失敗する場合は、ダウンロードが途中で (プロキシなどにより) 改変されています。",
        "incomplete": "ダウンロードが途中で終了しました ({expected} バイト中 {received} バイト)。もう一度お試しください。",
        "oversized": "ダウンロードがモデルの想定サイズ ({expected} バイト) を超えたため破棄しました。このバージョンのアプリケーションが登録した後に、サーバー上のファイルが変更された可能性があります。",
        "notModel": "ダウンロードしたファイルは GGUF モデルではないため破棄しました。もう一度お試しください。繰り返し失敗する場合は、サーバーがモデルの代わりに別のもの (プロキシのエラーページなど) を送っています。",
        "progress": "ダウンロードの進捗を報告できませんでした ({error})。"
      },
      "engineUnknown": "エンジンのビルド \"{variant}\" は、このアプリケーションがインストールできるものではありません。",
      "engineUnpinned": "このバージョンのアプリケーションにはエンジンのビルド \"{variant}\" の SHA-256 ダイジェストが固定されていないため、ダウンロードを検証できず、インストールしません。インストール済みのエンジンは変更されていません。",
      "runtimeUnpinned": "このバージョンのアプリケーションには NVIDIA CUDA ランタイムの SHA-256 ダイジェストが固定されていないため、検証できず、インストールしませんでした。"
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA CUDA ランタイムを修復しました",
        "starting": "ダウンロードを開始中…",
        "downloading": "ダウンロード中… {done} / {total} MB",
        "extracting": "llama-server を展開中…",
        "runtimeDownloading": "NVIDIA CUDA ランタイムをダウンロード中…",
        "runtimeDownloadingProgress": "NVIDIA CUDA ランタイムをダウンロード中… {done} / {total} MB",
        "runtimeInstalling": "NVIDIA CUDA ランタイムをインストール中…",
        "done": "llama-server をインストールしました"
      },
      "title": "推論エンジン",
      "repairRecommended": "修復を推奨 — PATH 上の CUDA Toolkit を使用中",
      "needsRepair": "修復が必要 — NVIDIA ランタイムがありません",
      "installed": "llama-server インストール済み",
      "onPath": "PATH 上に llama-server があります",
      "notInstalled": "未インストール",
      "repairFromPath": "このエンジンは PATH 上の CUDA Toolkit の NVIDIA ランタイムを使っているため動作しますが、そのツールキットがインストールされていることに依存します。修復すると、エンジン専用のコピー ({size} MB) をインストールします。",
      "repairCpuFallback": "選択どおり、このセッションは CPU で実行しています — 遅く、GPU は使われません。GPU を使うには修復してください。",
      "repairMissing": "このエンジンに必要な NVIDIA ランタイムファイルがないため、GPU を使えず起動しません。修復ではそのファイル ({size} MB) だけをダウンロードします。エンジンとモデルはそのままです。",
      "repair": "修復",
      "runOnCpu": "今は CPU で実行",
      "gpuTooSmall": "この GPU の VRAM は {vram} GB で、提供しているどのモデルにも足りません。このマシンでは {cpuOnly} の方が速くなります。",
      "gpuMemoryUnknown": "このマシンの GPU メモリを読み取れなかったため、このエンジンはモデルを CPU で実行します。",
      "cpuOnly": "CPU のみ",
      "sizeMb": "({size} MB)",
      "rowInUse": "使用中",
      "rowRepair": "修復",
      "rowSwitch": "切り替え",
      "rowInstall": "インストール",
      "switchHint": "切り替えると新しいエンジンをダウンロードして現在のものと置き換えます。",
      "remove": "削除",
      "pathHint": "PATH 上の既存の llama-server を使用しています。上でインストールすると、検証済みのバージョンのアプリ専用のコピーが入ります。",
      "checkDownloads": "利用可能なダウンロードを確認",
      "startingDownload": "ダウンロードを開始中…",
      "installedName": "{name} をインストールしました。",
      "installFailed": "インストールに失敗しました: {error}",
      "repairing": "NVIDIA CUDA エンジンを修復中…",
      "repaired": "NVIDIA ランタイムをインストールしました。CUDA エンジンは次回の起動時にこれを読み込みます。",
      "repairFailed": "修復に失敗しました: {error}",
      "removing": "推論エンジンを削除中…",
      "removed": "推論エンジンを削除しました。",
      "removeFailed": "エンジンを削除できませんでした: {error}",
      "variants": {
        "linuxCpu": "64 ビットの Intel または AMD の Linux マシン用。CPU のみ。",
        "linuxVulkan": "AMD、Intel、NVIDIA のグラフィックカードを搭載した Linux マシン用。"
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} は利用できません: {error}。このセッションのみのキーをオンにすると、保存せずにこの実行の間だけ資格情報を入力できます。"
    },
    "runtime": {
      "runningOn": "実行環境",
      "configured": "設定",
      "ollamaNotRunning": "Ollama は実行されていません。",
      "builtinEngine": "内蔵エンジン",
      "layersOf": "GPU 上のレイヤー {count}/{total}",
      "layers": "GPU 上のレイヤー {count}",
      "gpuNotVerified": "実行中 — GPU オフロードは未確認",
      "missingRuntime": "{engine} エンジンに NVIDIA ランタイムファイルがないため、GPU を使えません。下の「推論エンジン」で「修復」をクリックしてダウンロードしてください。",
      "gpuIgnored": "llama.cpp は {engine} エンジンで使える GPU を見つけられず、CPU で実行しています。",
      "zeroOf": "{total} レイヤー中 0 レイヤーをオフロード — {engine} エンジンはこのモデルを CPU で実行しています。",
      "zero": "0 レイヤーをオフロード — {engine} エンジンはこのモデルを CPU で実行しています。",
      "noOffloadInLog": "{engine} エンジンは実行中ですが、ログには GPU にオフロードされたレイヤーが記録されていません。",
      "details": "{reason} 詳細: {logPath}",
      "needsRepair": "停止中 — エンジンの修復が必要です",
      "failed": "停止中 — エンジンが失敗しました",
      "starting": "エンジンを起動中…",
      "notStarted": "まだ起動していません — 最初のリクエストかテストで起動します。",
      "engineFlashOn": "コンテキスト: {ctx} トークン · KV キャッシュ: {kv} · flash attention オン",
      "engineFlashOff": "コンテキスト: {ctx} トークン · KV キャッシュ: {kv} · flash attention オフ",
      "engine": "コンテキスト: {ctx} トークン · KV キャッシュ: {kv}",
      "contextShort": "エンジンは予定の {planned} トークンより少ない {actual} トークンのコンテキストで起動しました — Copilot が途中で止まることがあります。小さいモデルを選ぶか、エンジンのログを確認してください。",
      "pendingSwitch": "次の質問から {model} に切り替わります。"
    },
    "local": {
      "bannerTitle": "ローカル AI — プライベート、オフライン、API 費用なし",
      "bannerText": "AI モデルをコンピューター上でローカルに実行します。データはマシンの外に出ません。",
      "noModel": "ローカルモデルがまだ選択されていません — 下から選んでください。",
      "testOllama": "Ollama をテスト",
      "testBuiltin": "内蔵エンジンをテスト",
      "detect": "システムの性能を検出",
      "detecting": "ハードウェアを検出中…",
      "systemTitle": "システム",
      "yourModels": "自分のモデル",
      "noModels": "モデルはまだありません — 下からダウンロードするか、Ollama に接続してください。",
      "builtinBadge": "内蔵",
      "ollamaBadge": "Ollama",
      "noTools": "ツール非対応",
      "toolsUnknown": "ツール対応は不明",
      "fileMissing": "ファイルなし",
      "ollamaNotRunning": "Ollama は実行されていません",
      "inUse": "使用中",
      "use": "使用",
      "delete": "削除",
      "noToolsWarning": "{model} はツールを呼び出せないため、Copilot は質問には答えられますが、ゲートの作成、統計の読み取り、自動ゲーティングの実行はできません。上からその印のないモデルを選ぶか、下からダウンロードしてください。"
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} コア ({arch})",
        "other": "{count} コア ({arch})"
      },
      "ram": "RAM",
      "ramValue": "合計 {total}、空き {free}",
      "gpu": "GPU",
      "gpuVram": "{name} (VRAM {vram})",
      "gpuVramUnknown": "{name} (VRAM 不明)",
      "compute": "演算",
      "noGpu": "GPU が検出されません (CPU のみ)",
      "recommended": "推奨"
    },
    "tiers": {
      "tiny": "極小モデル",
      "small": "小型モデル",
      "medium": "中型モデル",
      "large": "大型モデル"
    },
    "models": {
      "title": "利用可能なモデル",
      "recommended": "推奨",
      "tooLarge": "このマシンには大きすぎます",
      "downloaded": "ダウンロード済み",
      "verifying": "整合性を検証中…",
      "starting": "開始中…",
      "cancel": "キャンセル",
      "download": "ダウンロード",
      "retry": "再試行",
      "busyTooltip": "別のモデルをダウンロード中です",
      "license": "ライセンス: {license}",
      "viewLicense": "ライセンスを表示",
      "toolUse": "ツール利用",
      "notMeasured": "このアプリのツールではまだ測定されていません。",
      "evidenceF1": "{date} に測定: CD4 T 細胞のゲートはエキスパートのゲーティングと F1 {cd4} (CD8 {cd8}) で一致。{runs} 回のテスト実行のうち {attempted} 回でゲートを試行。ツール呼び出しの {malformed}% が不正でした。",
      "evidence": "{date} に測定: {runs} 回のテスト実行のうち {attempted} 回でゲートを試行。ツール呼び出しの {malformed}% が不正でした。",
      "turnLimit": {
        "one": "。{count} 回の実行がターン数の上限に達しました。",
        "other": "。{count} 回の実行がターン数の上限に達しました。"
      },
      "descriptions": {
        "ministral3b": "提供する中で最小のモデルで、GPU のないマシンや 8 GB 未満の GPU 向けです。約 4.5 GB の VRAM があれば完全に GPU 上で動作します。",
        "ministral8b": "8 GB の GPU でフルコンテキストのまま完全に GPU 上で動作します。小さい GPU や GPU なしでも動作しますが、遅くなります。",
        "qwen7b": "16 GB 未満の GPU で高速かつ高性能で、GPU のないマシンでも (遅いながら) 動作します。高速に動かすには約 6 GB の VRAM が必要です。",
        "qwen14b": "7B の 2 倍のサイズです。16 GB の GPU でフルコンテキストのまま完全に GPU 上で動作し、8 GB の GPU でも動作しますが遅くなります。"
      }
    },
    "ollama": {
      "toggle": "すでに Ollama をお使いですか? 代わりにそちらに接続",
      "intro": "Ollama はご自身でインストールする別のアプリケーションで、独自のモデルを実行します。上の内蔵エンジンとは{independent}です: ローカルでモデルを実行するのに Ollama は不要で、インストールされていても問題はありません。すでに Ollama を実行していて、そこからモデルを提供したい場合にだけ使ってください。",
      "independent": "独立",
      "check": "Ollama の状態を確認",
      "checking": "確認中…",
      "installed": "インストール済み",
      "notInstalled": "未インストール",
      "running": "実行中",
      "stopped": "停止中",
      "notInstalledBox": "Ollama はインストールされていません。{site} からダウンロードしてインストールし、もう一度「{button}」をクリックしてください。",
      "start": "Ollama を起動",
      "starting": "Ollama を起動中…",
      "listed": "そのモデルは上の「自分のモデル」に Ollama の印付きで表示されます。",
      "noModels": "まだモデルがダウンロードされていません。",
      "downloadLabel": "モデルをダウンロード",
      "pull": "取得",
      "pulling": "取得中…",
      "pullingMessage": "{model} をダウンロード中… 数分かかることがあります",
      "pullFailed": "取得に失敗しました: {error}",
      "advanced": "詳細: カスタムエンドポイント"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "{iterations} ステップでそのリクエストを完了できず、停止しました。途中で提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n続けるよう指示するか、範囲を絞ったリクエストをお試しください — 通常は一度に 1 つの集団にすれば完了できます。",
        "other": "{iterations} ステップでそのリクエストを完了できず、停止しました。途中で提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n続けるよう指示するか、範囲を絞ったリクエストをお試しください — 通常は一度に 1 つの集団にすれば完了できます。"
      },
      "maxIterations": "{iterations} ステップでそのリクエストを完了できず、停止しました。\n\n続けるよう指示するか、範囲を絞ったリクエストをお試しください — 通常は一度に 1 つの集団にすれば完了できます。",
      "gateRetryKept": {
        "one": "ゲートの配置を {attempts} 回試みて停止しました。どれも対象チャネル上でイベントを含みえない領域を示していたため、1 つも作成されていません。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n通常これは、モデルが座標を選ぶ前にチャネルの範囲を読んでいないことを意味します。プロット上に直接ゲートを描くか、AI 設定を開いてこの作業での測定実績が高いモデルを選んでください。",
        "other": "ゲートの配置を {attempts} 回試みて停止しました。どれも対象チャネル上でイベントを含みえない領域を示していたため、1 つも作成されていません。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n通常これは、モデルが座標を選ぶ前にチャネルの範囲を読んでいないことを意味します。プロット上に直接ゲートを描くか、AI 設定を開いてこの作業での測定実績が高いモデルを選んでください。"
      },
      "gateRetry": "ゲートの配置を {attempts} 回試みて停止しました。どれも対象チャネル上でイベントを含みえない領域を示していたため、1 つも作成されていません。\n\n通常これは、モデルが座標を選ぶ前にチャネルの範囲を読んでいないことを意味します。プロット上に直接ゲートを描くか、AI 設定を開いてこの作業での測定実績が高いモデルを選んでください。",
      "gateRetryNamingKept": {
        "one": "ゲートの配置を {attempts} 回試みて停止しました。どれも名前またはチャネルがこのパネルと合わないため拒否されたので (たとえば、ゲートのチャネルにも親ゲートにもないマーカー)、1 つも作成されていません。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n指定したマーカーがこのファイルのチャネルに注記されているか確認するか (チャネルの表示名は「パラメーター名の編集」で設定できます)、プロット上に直接ゲートを描いてください。",
        "other": "ゲートの配置を {attempts} 回試みて停止しました。どれも名前またはチャネルがこのパネルと合わないため拒否されたので (たとえば、ゲートのチャネルにも親ゲートにもないマーカー)、1 つも作成されていません。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n指定したマーカーがこのファイルのチャネルに注記されているか確認するか (チャネルの表示名は「パラメーター名の編集」で設定できます)、プロット上に直接ゲートを描いてください。"
      },
      "gateRetryNaming": "ゲートの配置を {attempts} 回試みて停止しました。どれも名前またはチャネルがこのパネルと合わないため拒否されたので (たとえば、ゲートのチャネルにも親ゲートにもないマーカー)、1 つも作成されていません。\n\n指定したマーカーがこのファイルのチャネルに注記されているか確認するか (チャネルの表示名は「パラメーター名の編集」で設定できます)、プロット上に直接ゲートを描いてください。",
      "gateRetryMixedKept": {
        "one": "ゲートの配置を {attempts} 回試みて停止しました。イベントを含みえない座標、またはこのパネルと合わない名前やチャネルなど、さまざまな理由で拒否されたため、1 つも作成されていません。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\nプロット上に直接ゲートを描くか、AI 設定を開いてこの作業での測定実績が高いモデルを選んでください。",
        "other": "ゲートの配置を {attempts} 回試みて停止しました。イベントを含みえない座標、またはこのパネルと合わない名前やチャネルなど、さまざまな理由で拒否されたため、1 つも作成されていません。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\nプロット上に直接ゲートを描くか、AI 設定を開いてこの作業での測定実績が高いモデルを選んでください。"
      },
      "gateRetryMixed": "ゲートの配置を {attempts} 回試みて停止しました。イベントを含みえない座標、またはこのパネルと合わない名前やチャネルなど、さまざまな理由で拒否されたため、1 つも作成されていません。\n\nプロット上に直接ゲートを描くか、AI 設定を開いてこの作業での測定実績が高いモデルを選んでください。",
      "gateRetryProvenanceKept": {
        "one": "ゲートの配置を {attempts} 回試みて停止しました。どれも境界が Quarivent のゲーティングツールでこのファイルから測定されたものではなく、モデルが入力したものだったため拒否され、1 つも作成されていません。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n測定ツールが使われるよう集団の名前を挙げてもう一度依頼するか、プロット上に直接ゲートを描いてください。",
        "other": "ゲートの配置を {attempts} 回試みて停止しました。どれも境界が Quarivent のゲーティングツールでこのファイルから測定されたものではなく、モデルが入力したものだったため拒否され、1 つも作成されていません。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n測定ツールが使われるよう集団の名前を挙げてもう一度依頼するか、プロット上に直接ゲートを描いてください。"
      },
      "gateRetryProvenance": "ゲートの配置を {attempts} 回試みて停止しました。どれも境界が Quarivent のゲーティングツールでこのファイルから測定されたものではなく、モデルが入力したものだったため拒否され、1 つも作成されていません。\n\n測定ツールが使われるよう集団の名前を挙げてもう一度依頼するか、プロット上に直接ゲートを描いてください。",
      "repeatStopKept": {
        "one": "すでに承認待ちのゲートを {repeats} 回続けて提案したため停止しました。途中で提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n下で確認してから、次の集団を依頼してください。",
        "other": "すでに承認待ちのゲートを {repeats} 回続けて提案したため停止しました。途中で提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n下で確認してから、次の集団を依頼してください。"
      },
      "missingMarkerKept": {
        "one": "このファイルには独立した {markers} チャネルがないため、{markers} で定義される集団をゲーティングできません。別のチャネルで代用せずに停止しました。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n{markers} を持つチャネルがある場合は「パラメーター名の編集」で名前を付けてください。そうでなければ、このパネルで可能なゲートを依頼してください。",
        "other": "このファイルには独立した {markers} チャネルがないため、{markers} で定義される集団をゲーティングできません。別のチャネルで代用せずに停止しました。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n{markers} を持つチャネルがある場合は「パラメーター名の編集」で名前を付けてください。そうでなければ、このパネルで可能なゲートを依頼してください。"
      },
      "missingMarker": "このファイルには独立した {markers} チャネルがないため、{markers} で定義される集団をゲーティングできません。別のチャネルで代用せずに停止しました。\n\n{markers} を持つチャネルがある場合は「パラメーター名の編集」で名前を付けてください。そうでなければ、このパネルで可能なゲートを依頼してください。",
      "missingMarkersKept": {
        "one": "このファイルには独立した {markers} チャネルがないため、それらで定義される集団をゲーティングできません。別のチャネルで代用せずに停止しました。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n{markers} を持つチャネルがある場合は「パラメーター名の編集」で名前を付けてください。そうでなければ、このパネルで可能なゲートを依頼してください。",
        "other": "このファイルには独立した {markers} チャネルがないため、それらで定義される集団をゲーティングできません。別のチャネルで代用せずに停止しました。この会話で先に提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n{markers} を持つチャネルがある場合は「パラメーター名の編集」で名前を付けてください。そうでなければ、このパネルで可能なゲートを依頼してください。"
      },
      "missingMarkers": "このファイルには独立した {markers} チャネルがないため、それらで定義される集団をゲーティングできません。別のチャネルで代用せずに停止しました。\n\n{markers} を持つチャネルがある場合は「パラメーター名の編集」で名前を付けてください。そうでなければ、このパネルで可能なゲートを依頼してください。",
      "contextFullKept": {
        "one": "この会話がローカルモデルのコンテキストウィンドウを使い切ったため停止しました。途中で提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n続けるには新しいチャットを始めるか、一度に依頼する集団を減らしてください。",
        "other": "この会話がローカルモデルのコンテキストウィンドウを使い切ったため停止しました。途中で提案した {count} 件の操作は影響を受けず、引き続き承認を待っています。\n\n続けるには新しいチャットを始めるか、一度に依頼する集団を減らしてください。"
      },
      "contextFull": "この会話がローカルモデルのコンテキストウィンドウを使い切ったため停止しました。\n\n続けるには新しいチャットを始めるか、一度に依頼する集団を減らしてください。"
    }
  }
};
