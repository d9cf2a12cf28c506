// Texts of the AI settings and the assistant's back-end messages (English, the base).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "General",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "Local LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "High quality, strong tool use, vision capable",
      "openai": "Function calling, vision capable; uses the models your API key can access",
      "bedrock": "Runs in your own AWS account, under your agreement with AWS",
      "local": "Runs on this machine. Offline capable, no API costs"
    },
    "location": {
      "cloud": "cloud",
      "aws": "your AWS account",
      "device": "on-device"
    },
    "localBackend": {
      "builtin": "Local LLM (Built-in)",
      "ollama": "Local LLM (Ollama)"
    },
    "notConfigured": "Not configured",
    "tabTip": "{provider} — runs {location}",
    "tabForbidden": "{provider} is not permitted in {mode} mode",
    "notPermitted": "not permitted",
    "storage": "Keys are stored in {backend}, not in a file.",
    "storageSessionOnly": "Keys are kept in memory until Quarivent FCS closes; none is written to the keyring or to a file.",
    "sessionOnly": "Session-only keys",
    "clearAll": "Clear All Keys",
    "clearConfirm": "Remove all API keys?",
    "clearYes": "Yes, Clear",
    "isActive": "{provider} is the active AI provider",
    "deactivate": "Deactivate {provider}",
    "makeActive": "Make {provider} the active provider",
    "test": "Test Connection",
    "testing": "Testing…",
    "localScope": "These apply to the Local LLM as a whole. Which engine answers — built-in or Ollama — follows the model in use under Your Models.",
    "privacy": {
      "title": "Privacy Mode",
      "standard": {
        "label": "Standard",
        "description": "Any configured provider may be used"
      },
      "enhanced": {
        "label": "Enhanced",
        "description": "Your AWS account, Quarivent Cloud, or local models"
      },
      "strict": {
        "label": "Strict / Air-Gapped",
        "description": "Local models only — no data leaves this machine"
      }
    },
    "tokens": "Session tokens: {input} in / {output} out",
    "apiKey": "API Key",
    "claudeHint": "Create a key in the Anthropic Console (console.anthropic.com).",
    "openaiHint": "Create a key on the OpenAI platform (platform.openai.com).",
    "model": "Model",
    "refresh": "Refresh list",
    "loading": "Loading…",
    "noKeyModels": "Enter your API key to load the current model list.",
    "liveClaude": "Live list from your Anthropic account.",
    "liveOpenai": "Live list from your OpenAI account.",
    "accessKeyId": "AWS Access Key ID",
    "secretAccessKey": "AWS Secret Access Key",
    "region": "Region",
    "sessionToken": "Session token (SSO / assumed role)",
    "sessionTokenPlaceholder": "Leave empty for long-lived IAM keys",
    "bedrockModel": "Model ID or inference profile ARN",
    "bedrockHint": "Cross-region inference profiles start {prefix} and are often required — a bare model ID fails with {error} for models that only offer provisioned or inference-profile access.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(stored)",
    "inMemory": "(in memory only)",
    "remove": "Remove",
    "savedTo": "Saved to {backend}",
    "savedToOs": "Saved to your OS credential store",
    "keptForSession": "Kept in memory for this session only; nothing is stored",
    "removed": "Removed",
    "backend": {
      "connected": "{provider} connected: {reply}",
      "builtinConnected": "Built-in engine connected: {reply}",
      "noLocalModel": "No local model selected. Choose one under Built-in or Ollama, then test again.",
      "storageUnencryptedFile": "No Secret Service is running, so provider keys are kept in {path}, which only this user can read but which is not encrypted. Start a keyring (for example GNOME Keyring or KeePassXC) to keep them encrypted, or turn on session-only keys to keep them in memory for this run only.",
      "noLocalModelForChat": "No local model selected. Download one or choose one in AI Settings (Local LLM), then try again.",
      "privacyRefused": "Privacy mode is set to {mode}, which does not permit {provider}. Choose a local model, or change the privacy mode in AI settings.",
      "modelFileMissing": "The selected built-in model file is missing: {path}. It may have been deleted or moved. Download it again or choose another model in AI Settings.",
      "cannotDeleteSelected": "{name} is the model selected for Local AI, so it cannot be deleted. Select a different model first, then delete this one.",
      "ollamaStarted": "Ollama started successfully",
      "ollamaAlreadyRunning": "Ollama is already running",
      "ollamaModelReady": "Model '{model}' is ready",
      "earlyExit": "The local AI engine (llama-server) stopped while starting ({status}). The reason it gave is recorded in {logPath}. If it keeps happening, try a different model or engine in AI Settings.",
      "runtimeIncomplete": "The NVIDIA CUDA engine is missing its NVIDIA runtime files, so it cannot use the GPU. It was not started, rather than run on the CPU without saying so. To fix it, open AI Settings (Preferences > AI), select Local LLM, and click Repair under Inference Engine — this downloads only the missing runtime ({size} MB).",
      "nothingToRepair": "There is nothing to repair: the installed engine is not the NVIDIA CUDA engine this app installs, or it already has its NVIDIA runtime.",
      "runtimeMoveFailed": "Could not install the NVIDIA runtime files ({error}). The engine was left as it was.",
      "runtimeDownloadFailed": "The NVIDIA CUDA runtime download failed: {error}. Check your internet connection, proxy or firewall, then try again.",
      "runtimeWriteFailed": "Could not save the NVIDIA CUDA runtime in {dir} ({error}). Check that the disk has enough free space, then try again.",
      "runtimeArchiveInvalid": "The downloaded NVIDIA CUDA runtime is not a valid ZIP archive ({error}). Try again; if it keeps failing, the download is being altered in transit, e.g. by a proxy.",
      "runtimeArchiveIncompleteUnchanged": "NVIDIA CUDA runtime installation is incomplete; required runtime DLLs are missing. The installed engine was left unchanged.",
      "runtimeArchiveIncomplete": "NVIDIA CUDA runtime installation is incomplete; required runtime DLLs are missing.",
      "stagingClearFailed": "Failed to clear an earlier incomplete install: {error}",
      "stagingCreateFailed": "Failed to create the engine staging directory: {error}",
      "runtimeDiskSpace": "Not enough free disk space to repair the engine: about {needed} MB is needed in {dir}, and {free} MB is free. Free some space, then try again.",
      "download": {
        "stalled": "The download stalled: no data arrived for {seconds} seconds. Check your internet connection, proxy or firewall, then try again.",
        "network": "The download failed: {error}. Check your internet connection, proxy or firewall, then try again.",
        "write": "Could not save the model in {dir} ({error}). Check that the disk has enough free space, then try again.",
        "corrupt": "The downloaded file failed its integrity check (SHA-256) and was discarded. Try again; if it keeps failing, the download is being altered in transit, e.g. by a proxy.",
        "incomplete": "The download ended early ({received} of {expected} bytes). Try again.",
        "oversized": "The download ran past the model's expected size of {expected} bytes and was discarded. The file on the server has probably changed since this version of the application listed it.",
        "notModel": "The downloaded file is not a GGUF model and was discarded. Try again; if it keeps failing, the server is sending something else in its place, e.g. a proxy's error page.",
        "progress": "Download progress could not be reported ({error})."
      },
      "engineUnknown": "The engine build \"{variant}\" is not one this application can install.",
      "engineUnpinned": "The engine build \"{variant}\" has no pinned SHA-256 digest in this version of the application, so the download could not be verified and will not be installed. The installed engine was left unchanged.",
      "runtimeUnpinned": "The NVIDIA CUDA runtime has no pinned SHA-256 digest in this version of the application, so it could not be verified and was not installed."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA CUDA runtime repaired",
        "starting": "Starting download…",
        "downloading": "Downloading… {done} / {total} MB",
        "extracting": "Extracting llama-server…",
        "runtimeDownloading": "Downloading NVIDIA CUDA runtime…",
        "runtimeDownloadingProgress": "Downloading NVIDIA CUDA runtime… {done} / {total} MB",
        "runtimeInstalling": "Installing NVIDIA CUDA runtime…",
        "done": "llama-server installed successfully"
      },
      "title": "Inference Engine",
      "repairRecommended": "Repair recommended — using CUDA Toolkit from PATH",
      "needsRepair": "Needs repair — NVIDIA runtime missing",
      "installed": "llama-server installed",
      "onPath": "llama-server found on PATH",
      "notInstalled": "Not installed",
      "repairFromPath": "This engine is using the NVIDIA runtime from a CUDA Toolkit on PATH, so it works, but it depends on that toolkit staying installed. Repair installs the engine's own copy ({size} MB).",
      "repairCpuFallback": "Running on the CPU for this session, as chosen — slower, and the GPU is not used. Repair to use the GPU.",
      "repairMissing": "The NVIDIA runtime files this engine needs are missing, so it cannot use the GPU and will not start. Repair downloads only those files ({size} MB); the engine and your models stay as they are.",
      "repair": "Repair",
      "runOnCpu": "Run on CPU for now",
      "gpuTooSmall": "This GPU has {vram} GB of VRAM — too little to hold any model we offer. {cpuOnly} will be faster on this machine.",
      "gpuMemoryUnknown": "This machine's GPU memory could not be read, so this engine will run models on the CPU.",
      "cpuOnly": "CPU Only",
      "sizeMb": "({size} MB)",
      "rowInUse": "In use",
      "rowRepair": "Repair",
      "rowSwitch": "Switch",
      "rowInstall": "Install",
      "switchHint": "Switching downloads the new engine and replaces the current one.",
      "remove": "Remove",
      "pathHint": "Using an existing llama-server from your PATH. Installing one above gives the app its own copy at a version we test against.",
      "checkDownloads": "Check for available downloads",
      "startingDownload": "Starting download…",
      "installedName": "{name} installed.",
      "installFailed": "Installation failed: {error}",
      "repairing": "Repairing the NVIDIA CUDA engine…",
      "repaired": "NVIDIA runtime installed. The CUDA engine will load it the next time it starts.",
      "repairFailed": "Repair failed: {error}",
      "removing": "Removing inference engine…",
      "removed": "Inference engine removed.",
      "removeFailed": "Could not remove the engine: {error}",
      "variants": {
        "linuxCpu": "For any 64-bit Intel or AMD Linux machine. CPU only.",
        "linuxVulkan": "For Linux machines with an AMD, Intel or NVIDIA graphics card."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} is not available: {error}. Turn on session-only keys to enter credentials for this run without storing them."
    },
    "runtime": {
      "runningOn": "Running on",
      "configured": "Configured",
      "ollamaNotRunning": "Ollama is not running.",
      "builtinEngine": "Built-in engine",
      "layersOf": "{count}/{total} layers on the GPU",
      "layers": "{count} layers on the GPU",
      "gpuNotVerified": "Running — GPU offload not verified",
      "missingRuntime": "The {engine} engine is missing its NVIDIA runtime files, so it cannot use the GPU. Click Repair under Inference Engine below to download them.",
      "gpuIgnored": "llama.cpp found no usable GPU for the {engine} engine and is running on the CPU.",
      "zeroOf": "0 of {total} layers offloaded — the {engine} engine is running this model on the CPU.",
      "zero": "0 layers offloaded — the {engine} engine is running this model on the CPU.",
      "noOffloadInLog": "The {engine} engine is running, but its log does not show any layers offloaded to the GPU.",
      "details": "{reason} Details: {logPath}",
      "needsRepair": "Not running — the engine needs repair",
      "failed": "Not running — the engine failed",
      "starting": "Starting the engine…",
      "notStarted": "Not started yet — it starts with the first request or a test.",
      "engineFlashOn": "Context: {ctx} tokens · KV cache: {kv} · flash attention on",
      "engineFlashOff": "Context: {ctx} tokens · KV cache: {kv} · flash attention off",
      "engine": "Context: {ctx} tokens · KV cache: {kv}",
      "contextShort": "The engine started with {actual} tokens of context, less than the {planned} planned — the Copilot may stop early. Choose a smaller model, or see the engine log.",
      "pendingSwitch": "Switches to {model} on your next question."
    },
    "local": {
      "bannerTitle": "Local AI — Private, Offline, No API Costs",
      "bannerText": "Run AI models locally on your computer. No data leaves your machine.",
      "noModel": "No local model selected yet — choose one below.",
      "testOllama": "Test Ollama",
      "testBuiltin": "Test built-in engine",
      "detect": "Detect System Capabilities",
      "detecting": "Detecting hardware…",
      "systemTitle": "System",
      "yourModels": "Your Models",
      "noModels": "No models yet — download one below, or connect to Ollama.",
      "builtinBadge": "Built-in",
      "ollamaBadge": "Ollama",
      "noTools": "no tool support",
      "toolsUnknown": "tool support unknown",
      "fileMissing": "file missing",
      "ollamaNotRunning": "Ollama is not running",
      "inUse": "In use",
      "use": "Use",
      "delete": "Delete",
      "noToolsWarning": "{model} cannot call tools, so the copilot will be able to answer questions but not create gates, read statistics or run auto-gating. Pick a model above without that mark, or download one below."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} core ({arch})",
        "other": "{count} cores ({arch})"
      },
      "ram": "RAM",
      "ramValue": "{total} total, {free} free",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} VRAM)",
      "gpuVramUnknown": "{name} (VRAM unknown)",
      "compute": "Compute",
      "noGpu": "No GPU detected (CPU only)",
      "recommended": "Recommended"
    },
    "tiers": {
      "tiny": "Tiny models",
      "small": "Small models",
      "medium": "Medium models",
      "large": "Large models"
    },
    "models": {
      "title": "Available Models",
      "recommended": "Recommended",
      "tooLarge": "Larger than this machine",
      "downloaded": "Downloaded",
      "verifying": "Verifying integrity…",
      "starting": "Starting…",
      "cancel": "Cancel",
      "download": "Download",
      "retry": "Retry",
      "busyTooltip": "Another model is downloading",
      "license": "License: {license}",
      "viewLicense": "View license",
      "toolUse": "Tool use",
      "notMeasured": "Not yet measured against this app's tools.",
      "evidenceF1": "Measured {date}: its CD4 T-cell gates matched expert gating at F1 {cd4} (CD8 {cd8}); attempted a gate in {attempted} of {runs} test runs; {malformed}% of its tool calls were malformed.",
      "evidence": "Measured {date}: attempted a gate in {attempted} of {runs} test runs; {malformed}% of its tool calls were malformed.",
      "turnLimit": {
        "one": "; {count} run hit the turn limit.",
        "other": "; {count} runs hit the turn limit."
      },
      "descriptions": {
        "ministral3b": "The smallest model offered, for machines without a GPU or with a GPU under 8 GB. Runs entirely on a GPU with about 4.5 GB of VRAM.",
        "ministral8b": "Runs entirely on an 8 GB GPU with the full context. Runs on a smaller GPU or without one, but slowly.",
        "qwen7b": "Fast and capable on GPUs under 16 GB, and runs on a machine without a GPU, slowly. Needs about 6 GB of VRAM to be quick.",
        "qwen14b": "Twice the size of the 7B. Runs entirely on a 16 GB GPU with the full context; runs on an 8 GB GPU, but slowly."
      }
    },
    "ollama": {
      "toggle": "Already using Ollama? Connect to it instead",
      "intro": "Ollama is a separate application you install yourself, running its own models. It is {independent} of the built-in engine above: you do not need it installed to run models locally, and having it installed does no harm. Use this only if you already run Ollama and would rather serve models from there.",
      "independent": "independent",
      "check": "Check Ollama Status",
      "checking": "Checking…",
      "installed": "Installed",
      "notInstalled": "Not installed",
      "running": "Running",
      "stopped": "Stopped",
      "notInstalledBox": "Ollama is not installed. Download it from {site} and install it, then click \"{button}\" again.",
      "start": "Start Ollama",
      "starting": "Starting Ollama…",
      "listed": "Its models are listed under Your Models above, marked Ollama.",
      "noModels": "No models downloaded yet.",
      "downloadLabel": "Download a Model",
      "pull": "Pull",
      "pulling": "Pulling…",
      "pullingMessage": "Downloading {model}… this may take a few minutes",
      "pullFailed": "Pull failed: {error}",
      "advanced": "Advanced: Custom Endpoint"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "I stopped after {iterations} steps without finishing that request. The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.\n\nAsk me to continue, or try a narrower request — one population at a time is usually enough to finish.",
        "other": "I stopped after {iterations} steps without finishing that request. The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.\n\nAsk me to continue, or try a narrower request — one population at a time is usually enough to finish."
      },
      "maxIterations": "I stopped after {iterations} steps without finishing that request.\n\nAsk me to continue, or try a narrower request — one population at a time is usually enough to finish.",
      "gateRetryKept": {
        "one": "I stopped after {attempts} attempts to place a gate. Each one described a region that could not contain any events on the channels concerned, so none of them were created. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nThis usually means the model is not reading the channel ranges before choosing coordinates. You can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured record at this task.",
        "other": "I stopped after {attempts} attempts to place a gate. Each one described a region that could not contain any events on the channels concerned, so none of them were created. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nThis usually means the model is not reading the channel ranges before choosing coordinates. You can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured record at this task."
      },
      "gateRetry": "I stopped after {attempts} attempts to place a gate. Each one described a region that could not contain any events on the channels concerned, so none of them were created.\n\nThis usually means the model is not reading the channel ranges before choosing coordinates. You can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured record at this task.",
      "gateRetryNamingKept": {
        "one": "I stopped after {attempts} attempts to place a gate. Each one was refused because its name or channels did not match this panel — for example, a marker that neither the gate's channels nor its parent gates carry — so none of them were created. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nCheck that the markers you asked for are annotated on this file's channels (a channel's display name can be set with Edit Parameter Names), or draw the gate directly on the plot.",
        "other": "I stopped after {attempts} attempts to place a gate. Each one was refused because its name or channels did not match this panel — for example, a marker that neither the gate's channels nor its parent gates carry — so none of them were created. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nCheck that the markers you asked for are annotated on this file's channels (a channel's display name can be set with Edit Parameter Names), or draw the gate directly on the plot."
      },
      "gateRetryNaming": "I stopped after {attempts} attempts to place a gate. Each one was refused because its name or channels did not match this panel — for example, a marker that neither the gate's channels nor its parent gates carry — so none of them were created.\n\nCheck that the markers you asked for are annotated on this file's channels (a channel's display name can be set with Edit Parameter Names), or draw the gate directly on the plot.",
      "gateRetryMixedKept": {
        "one": "I stopped after {attempts} attempts to place a gate. They were refused for different reasons — coordinates that could not contain any events, or a name or channels that did not match this panel — so none of them were created. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nYou can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured record at this task.",
        "other": "I stopped after {attempts} attempts to place a gate. They were refused for different reasons — coordinates that could not contain any events, or a name or channels that did not match this panel — so none of them were created. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nYou can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured record at this task."
      },
      "gateRetryMixed": "I stopped after {attempts} attempts to place a gate. They were refused for different reasons — coordinates that could not contain any events, or a name or channels that did not match this panel — so none of them were created.\n\nYou can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured record at this task.",
      "gateRetryProvenanceKept": {
        "one": "I stopped after {attempts} attempts to place a gate. Each one was refused because its boundaries were typed in by the model instead of measured from this file by Quarivent's gating tools, so none of them were created. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nAsk again naming the population, so the measuring tools are used, or draw the gate directly on the plot.",
        "other": "I stopped after {attempts} attempts to place a gate. Each one was refused because its boundaries were typed in by the model instead of measured from this file by Quarivent's gating tools, so none of them were created. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nAsk again naming the population, so the measuring tools are used, or draw the gate directly on the plot."
      },
      "gateRetryProvenance": "I stopped after {attempts} attempts to place a gate. Each one was refused because its boundaries were typed in by the model instead of measured from this file by Quarivent's gating tools, so none of them were created.\n\nAsk again naming the population, so the measuring tools are used, or draw the gate directly on the plot.",
      "repeatStopKept": {
        "one": "I stopped after proposing gates that were already awaiting your approval {repeats} times in a row. The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.\n\nReview them below, then ask me for the next population.",
        "other": "I stopped after proposing gates that were already awaiting your approval {repeats} times in a row. The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.\n\nReview them below, then ask me for the next population."
      },
      "missingMarkerKept": {
        "one": "This file has no separate {markers} channel, so I can't gate a population defined by {markers}. I stopped rather than use another channel in its place. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nIf a channel does carry {markers}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support.",
        "other": "This file has no separate {markers} channel, so I can't gate a population defined by {markers}. I stopped rather than use another channel in its place. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nIf a channel does carry {markers}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support."
      },
      "missingMarker": "This file has no separate {markers} channel, so I can't gate a population defined by {markers}. I stopped rather than use another channel in its place.\n\nIf a channel does carry {markers}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support.",
      "missingMarkersKept": {
        "one": "This file has no separate {markers} channels, so I can't gate populations defined by them. I stopped rather than use other channels in their place. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nIf a channel does carry {markers}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support.",
        "other": "This file has no separate {markers} channels, so I can't gate populations defined by them. I stopped rather than use other channels in their place. The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.\n\nIf a channel does carry {markers}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support."
      },
      "missingMarkers": "This file has no separate {markers} channels, so I can't gate populations defined by them. I stopped rather than use other channels in their place.\n\nIf a channel does carry {markers}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support.",
      "contextFullKept": {
        "one": "I stopped because this conversation filled the local model's context window. The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.\n\nStart a new chat to continue, or ask for fewer populations at a time.",
        "other": "I stopped because this conversation filled the local model's context window. The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.\n\nStart a new chat to continue, or ask for fewer populations at a time."
      },
      "contextFull": "I stopped because this conversation filled the local model's context window.\n\nStart a new chat to continue, or ask for fewer populations at a time."
    }
  }
};
