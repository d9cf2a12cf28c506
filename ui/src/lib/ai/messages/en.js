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
    "remove": "Remove",
    "savedTo": "Saved to {backend}",
    "savedToOs": "Saved to your OS credential store",
    "removed": "Removed",
    "backend": {
      "connected": "{provider} connected: {reply}",
      "builtinConnected": "Built-in engine connected: {reply}",
      "noLocalModel": "No local model selected. Choose one under Built-in or Ollama, then test again.",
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
        "progress": "Download progress could not be reported ({error})."
      }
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
      "systemTitle": "System"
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
