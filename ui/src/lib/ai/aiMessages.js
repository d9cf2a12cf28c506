// Turns the back end's AI, engine and assistant messages (full English
// sentences) into the page's language: each entry's pattern must match the
// whole text; {name} marks a captured value, [ … ] an optional part that
// picks the first of two keys when present.
import { errorMessage } from '$lib/i18n/errors.js';

export const aiMessagePatterns = [
  { pattern: "I stopped after {iterations} steps without finishing that request.[ The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.]\n\nAsk me to continue, or try a narrower request — one population at a time is usually enough to finish.", keys: ["copilot.backend.maxIterationsKept", "copilot.backend.maxIterations"] },
  { pattern: "I stopped after {attempts} attempts to place a gate. Each one described a region that could not contain any events on the channels concerned, so none of them were created.[ The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.]\n\nThis usually means the model is not reading the channel ranges before choosing coordinates. You can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured record at this task.", keys: ["copilot.backend.gateRetryKept", "copilot.backend.gateRetry"] },
  { pattern: "I stopped after {attempts} attempts to place a gate. Each one was refused because its name or channels did not match this panel — for example, a marker that neither the gate's channels nor its parent gates carry — so none of them were created.[ The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.]\n\nCheck that the markers you asked for are annotated on this file's channels (a channel's display name can be set with Edit Parameter Names), or draw the gate directly on the plot.", keys: ["copilot.backend.gateRetryNamingKept", "copilot.backend.gateRetryNaming"] },
  { pattern: "I stopped after {attempts} attempts to place a gate. They were refused for different reasons — coordinates that could not contain any events, or a name or channels that did not match this panel — so none of them were created.[ The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.]\n\nYou can draw the gate directly on the plot, or open AI Settings and choose a model with a stronger measured record at this task.", keys: ["copilot.backend.gateRetryMixedKept", "copilot.backend.gateRetryMixed"] },
  { pattern: "I stopped after {attempts} attempts to place a gate. Each one was refused because its boundaries were typed in by the model instead of measured from this file by Quarivent's gating tools, so none of them were created.[ The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.]\n\nAsk again naming the population, so the measuring tools are used, or draw the gate directly on the plot.", keys: ["copilot.backend.gateRetryProvenanceKept", "copilot.backend.gateRetryProvenance"] },
  { pattern: "I stopped after proposing gates that were already awaiting your approval {repeats} times in a row. The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.\n\nReview them below, then ask me for the next population.", keys: ["copilot.backend.repeatStopKept"] },
  { pattern: "This file has no separate {markers} channel, so I can't gate a population defined by {markers}. I stopped rather than use another channel in its place.[ The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.]\n\nIf a channel does carry {markers}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support.", keys: ["copilot.backend.missingMarkerKept", "copilot.backend.missingMarker"] },
  { pattern: "This file has no separate {markers} channels, so I can't gate populations defined by them. I stopped rather than use other channels in their place.[ The {count} action(s) proposed earlier in this conversation are unaffected and still awaiting your approval.]\n\nIf a channel does carry {markers}, name it with Edit Parameter Names; otherwise ask for a gate this panel can support.", keys: ["copilot.backend.missingMarkersKept", "copilot.backend.missingMarkers"] },
  { pattern: "I stopped because this conversation filled the local model's context window.[ The {count} action(s) I proposed along the way are unaffected and still awaiting your approval.]\n\nStart a new chat to continue, or ask for fewer populations at a time.", keys: ["copilot.backend.contextFullKept", "copilot.backend.contextFull"] },
  { pattern: "No AI provider configured.", keys: ["aiPanels.shared.noProvider"] },
  { pattern: "Active provider is not properly configured", keys: ["aiPanels.gating.providerNotReady"] },
  { pattern: "{provider} connected: {reply}", keys: ["aiSettings.backend.connected"] },
  { pattern: "Built-in engine connected: {reply}", keys: ["aiSettings.backend.builtinConnected"] },
  { pattern: "No local model selected. Choose one under Built-in or Ollama, then test again.", keys: ["aiSettings.backend.noLocalModel"] },
  { pattern: "No Secret Service is running, so provider keys are kept in {path}, which only this user can read but which is not encrypted. Start a keyring (for example GNOME Keyring or KeePassXC) to keep them encrypted, or turn on session-only keys to keep them in memory for this run only.", keys: ["aiSettings.backend.storageUnencryptedFile"] },
  { pattern: "No local model selected. Download one or choose one in AI Settings (Local LLM), then try again.", keys: ["aiSettings.backend.noLocalModelForChat"] },
  { pattern: "Privacy mode is set to {mode}, which does not permit {provider}. Choose a local model, or change the privacy mode in AI settings.", keys: ["aiSettings.backend.privacyRefused"] },
  { pattern: "The selected built-in model file is missing: {path}. It may have been deleted or moved. Download it again or choose another model in AI Settings.", keys: ["aiSettings.backend.modelFileMissing"] },
  { pattern: "{name} is the model selected for Local AI, so it cannot be deleted. Select a different model first, then delete this one.", keys: ["aiSettings.backend.cannotDeleteSelected"] },
  { pattern: "Ollama started successfully", keys: ["aiSettings.backend.ollamaStarted"] },
  { pattern: "Ollama is already running", keys: ["aiSettings.backend.ollamaAlreadyRunning"] },
  { pattern: "Model '{model}' is ready", keys: ["aiSettings.backend.ollamaModelReady"] },
  { pattern: "The local AI engine (llama-server) stopped while starting ({status}). The reason it gave is recorded in {logPath}. If it keeps happening, try a different model or engine in AI Settings.", keys: ["aiSettings.backend.earlyExit"] },
  { pattern: "The NVIDIA CUDA engine is missing its NVIDIA runtime files, so it cannot use the GPU. It was not started, rather than run on the CPU without saying so. To fix it, open AI Settings (Preferences > AI), select Local LLM, and click Repair under Inference Engine — this downloads only the missing runtime ({size} MB).", keys: ["aiSettings.backend.runtimeIncomplete"] },
  { pattern: "There is nothing to repair: the installed engine is not the NVIDIA CUDA engine this app installs, or it already has its NVIDIA runtime.", keys: ["aiSettings.backend.nothingToRepair"] },
  { pattern: "Could not install the NVIDIA runtime files ({error}). The engine was left as it was.", keys: ["aiSettings.backend.runtimeMoveFailed"] },
  { pattern: "The NVIDIA CUDA runtime download failed: {error}. Check your internet connection, proxy or firewall, then try again.", keys: ["aiSettings.backend.runtimeDownloadFailed"] },
  { pattern: "Could not save the NVIDIA CUDA runtime in {dir} ({error}). Check that the disk has enough free space, then try again.", keys: ["aiSettings.backend.runtimeWriteFailed"] },
  { pattern: "The downloaded NVIDIA CUDA runtime is not a valid ZIP archive ({error}). Try again; if it keeps failing, the download is being altered in transit, e.g. by a proxy.", keys: ["aiSettings.backend.runtimeArchiveInvalid"] },
  { pattern: "NVIDIA CUDA runtime installation is incomplete; required runtime DLLs are missing.[ The installed engine was left unchanged.]", keys: ["aiSettings.backend.runtimeArchiveIncompleteUnchanged", "aiSettings.backend.runtimeArchiveIncomplete"] },
  { pattern: "Failed to clear an earlier incomplete install: {error}", keys: ["aiSettings.backend.stagingClearFailed"] },
  { pattern: "Failed to create the engine staging directory: {error}", keys: ["aiSettings.backend.stagingCreateFailed"] },
  { pattern: "Not enough free disk space to repair the engine: about {needed} MB is needed in {dir}, and {free} MB is free. Free some space, then try again.", keys: ["aiSettings.backend.runtimeDiskSpace"] },
  { pattern: "NVIDIA CUDA runtime repaired", keys: ["aiSettings.engine.progress.runtimeRepaired"] },
  { pattern: "Starting download...", keys: ["aiSettings.engine.progress.starting"] },
  { pattern: "Downloading... {done} / {total} MB", keys: ["aiSettings.engine.progress.downloading"] },
  { pattern: "Extracting llama-server...", keys: ["aiSettings.engine.progress.extracting"] },
  { pattern: "Downloading NVIDIA CUDA runtime...", keys: ["aiSettings.engine.progress.runtimeDownloading"] },
  { pattern: "Downloading NVIDIA CUDA runtime... {done} / {total} MB", keys: ["aiSettings.engine.progress.runtimeDownloadingProgress"] },
  { pattern: "Installing NVIDIA CUDA runtime...", keys: ["aiSettings.engine.progress.runtimeInstalling"] },
  { pattern: "llama-server installed successfully", keys: ["aiSettings.engine.progress.done"] },
  { pattern: "The download stalled: no data arrived for {seconds} seconds. Check your internet connection, proxy or firewall, then try again.", keys: ["aiSettings.backend.download.stalled"] },
  { pattern: "The download failed: {error}. Check your internet connection, proxy or firewall, then try again.", keys: ["aiSettings.backend.download.network"] },
  { pattern: "Could not save the model in {dir} ({error}). Check that the disk has enough free space, then try again.", keys: ["aiSettings.backend.download.write"] },
  { pattern: "The downloaded file failed its integrity check (SHA-256) and was discarded. Try again; if it keeps failing, the download is being altered in transit, e.g. by a proxy.", keys: ["aiSettings.backend.download.corrupt"] },
  { pattern: "The download ended early ({received} of {expected} bytes). Try again.", keys: ["aiSettings.backend.download.incomplete"] },
  { pattern: "The download ran past the model's expected size of {expected} bytes and was discarded. The file on the server has probably changed since this version of the application listed it.", keys: ["aiSettings.backend.download.oversized"] },
  { pattern: "The downloaded file is not a GGUF model and was discarded. Try again; if it keeps failing, the server is sending something else in its place, e.g. a proxy's error page.", keys: ["aiSettings.backend.download.notModel"] },
  { pattern: "Download progress could not be reported ({error}).", keys: ["aiSettings.backend.download.progress"] },
  { pattern: "The engine build \"{variant}\" is not one this application can install.", keys: ["aiSettings.backend.engineUnknown"] },
  { pattern: "The engine build \"{variant}\" has no pinned SHA-256 digest in this version of the application, so the download could not be verified and will not be installed. The installed engine was left unchanged.", keys: ["aiSettings.backend.engineUnpinned"] },
  { pattern: "The NVIDIA CUDA runtime has no pinned SHA-256 digest in this version of the application, so it could not be verified and was not installed.", keys: ["aiSettings.backend.runtimeUnpinned"] },
  { pattern: "{backend} is not available: {error}. Turn on session-only keys to enter credentials for this run without storing them.", keys: ["aiSettings.credentials.storeUnavailable"] },
];

const COUNTS = new Set(['iterations', 'attempts', 'count', 'repeats', 'size', 'needed', 'free', 'seconds', 'done', 'total', 'received', 'expected']);
const CONNECTED_PROVIDERS = ['Claude', 'OpenAI', 'Bedrock', 'Ollama'];
const PRIVACY_LABELS = { Standard: 'standard', Enhanced: 'enhanced', 'Strict / Air-Gapped': 'strict' };

function escapeRegExp(s) {
  return s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

function captureFor(name, template) {
  if (COUNTS.has(name)) return '\\d+';
  switch (name) {
    case 'markers':
      return '[^\\n]+?';
    case 'dir':
      return '[\\s\\S]*?';
    case 'backend':
    case 'name':
    case 'model':
      return '[\\s\\S]+?';
    case 'provider':
      return template.startsWith('{provider} connected: ') ? CONNECTED_PROVIDERS.map(escapeRegExp).join('|') : '[^\\n]+?';
    case 'mode':
      return Object.keys(PRIVACY_LABELS).map(escapeRegExp).join('|');
    default:
      return '[\\s\\S]*?';
  }
}

/** A pattern template → an anchored expression; a name used twice must repeat its first capture. */
export function compileAiPattern(template) {
  const seen = new Set();
  let source = '';
  for (const piece of template.split(/(\{[A-Za-z]+\}|\[|\])/)) {
    if (piece === '[') source += '(?<optional>';
    else if (piece === ']') source += ')?';
    else if (/^\{[A-Za-z]+\}$/.test(piece)) {
      const name = piece.slice(1, -1);
      source += seen.has(name) ? `\\k<${name}>` : `(?<${name}>${captureFor(name, template)})`;
      seen.add(name);
    } else source += escapeRegExp(piece);
  }
  return new RegExp(`^${source}$`);
}

for (const entry of aiMessagePatterns) entry.regex = compileAiPattern(entry.pattern);

/** The markers as one "or" list in the language, or the captured text where lists cannot be formatted. */
function markerList(text, locale) {
  const items = text.split(/, | or /).filter((s) => s !== '');
  try {
    return new Intl.ListFormat(locale, { type: 'disjunction' }).format(items);
  } catch {
    return text;
  }
}

/**
 * The localised text of a back-end message, or null when no entry matches.
 * `translate(key, params)` looks keys up in the page's current language.
 */
export function matchAiMessage(text, translate, locale) {
  for (const entry of aiMessagePatterns) {
    const m = entry.regex.exec(text);
    if (!m) continue;
    const params = {};
    for (const [name, value] of Object.entries(m.groups ?? {})) if (name !== 'optional' && value !== undefined) params[name] = value;
    if ('count' in params || /\{count\}/.test(entry.pattern)) params.count = Number(params.count ?? 0);
    if (params.markers !== undefined) params.markers = markerList(params.markers, locale);
    if (params.mode !== undefined) params.mode = translate(`aiSettings.privacy.${PRIVACY_LABELS[params.mode]}.label`);
    if (params.provider === 'Local LLM' && !entry.pattern.startsWith('{provider} connected')) params.provider = translate('aiSettings.providers.local');
    const key = entry.keys.length === 2 && m.groups?.optional === undefined ? entry.keys[1] : entry.keys[0];
    return translate(key, params);
  }
  return null;
}

/** An error's text, unchanged in English; else its localised pattern text, else `fallback(error)`. */
export function localizeAiWith(error, translate, locale, fallback) {
  const text = errorMessage(error);
  if (locale === 'en') return text;
  return matchAiMessage(text, translate, locale) ?? fallback(error);
}

const RUNTIME_INCOMPLETE = 'The NVIDIA CUDA engine is missing its NVIDIA runtime files, so it cannot use the GPU.';

/** Whether an error says the CUDA engine lacks its runtime (the assistant then offers the repair). */
export function isRuntimeIncompleteMessage(error) {
  return errorMessage(error).startsWith(RUNTIME_INCOMPLETE);
}
