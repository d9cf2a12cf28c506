// The page's one AI store: the AI settings as the back end reports them
// (secrets only as has_* flags), the provider operations, the connection
// test, the local back end and the thin wrappers of the local-engine
// commands. Every change is saved at once; saves never overlap.
import { isLocalSelectionUsable, soleOrRecommended } from './localSelection.js';

export const CREDENTIAL_FIELDS = ['api_key', 'access_key_id', 'secret_access_key', 'session_token'];

/** The has_* flag that tells whether a credential field is stored. */
export function storedFlag(field) {
  return `has_${field}`;
}

export function emptyAiSettings() {
  return { active_provider: null, privacy_mode: 'standard', providers: [], session_only_keys: false, total_input_tokens: 0, total_output_tokens: 0 };
}

function normalized(reply) {
  const base = emptyAiSettings();
  if (!reply || typeof reply !== 'object') return base;
  return { ...base, ...reply, providers: Array.isArray(reply.providers) ? reply.providers.map((p) => ({ ...p })) : [] };
}

export class AiSettingsStore {
  settings = $state(emptyAiSettings());
  isLoaded = $state(false);
  isLoading = $state(false);
  testResult = $state(null);
  testError = $state(null);
  isTesting = $state(false);
  localBackend = $state('unset');

  isReady = $derived.by(() => {
    const type = this.settings.active_provider;
    return !!type && !!this.settings.providers.find((p) => p.provider_type === type)?.enabled;
  });

  #invoke;
  #Channel;
  #listen;
  #console;
  #text;
  #testCounter = 0;
  #backendReads = 0;
  #loading = null;
  #saveRun = null;
  #saveWanted = false;

  /**
   * @param {{invoke: (cmd: string, args?: object) => Promise<any>, Channel?: any, listen?: Function, console?: Console,
   *          text?: (key: string, params?: object) => string}} deps
   * `text` gives the page's texts (names shown for the local provider and "Not configured").
   */
  constructor({ invoke, Channel = null, listen = null, console: log = globalThis.console, text = (key) => key }) {
    this.#invoke = invoke;
    this.#Channel = Channel;
    this.#listen = listen;
    this.#console = log;
    this.#text = text;
  }

  get localBackendLabel() {
    if (this.localBackend === 'builtin') return this.#text('aiSettings.localBackend.builtin');
    if (this.localBackend === 'ollama') return this.#text('aiSettings.localBackend.ollama');
    return this.#text('aiSettings.providers.local');
  }

  get activeProviderName() {
    const type = this.settings.active_provider;
    if (!type) return this.#text('aiSettings.notConfigured');
    if (type === 'local') return this.localBackendLabel;
    return ['claude', 'openai', 'bedrock', 'managed'].includes(type) ? this.#text(`aiSettings.providers.${type}`) : type;
  }

  /** Reads the settings once per page life; later calls reuse them (or the read under way). */
  load() {
    if (this.isLoaded) return Promise.resolve();
    this.#loading ??= (async () => {
      this.isLoading = true;
      try {
        this.settings = normalized(await this.#invoke('ai_load_settings'));
        this.isLoaded = true;
        await this.refreshLocalBackend();
      } catch (e) {
        this.#console.error('Failed to load AI settings:', e);
      } finally {
        this.isLoading = false;
        this.#loading = null;
      }
    })();
    return this.#loading;
  }

  /**
   * Sends the whole settings. One save is in flight at a time: changes made
   * meanwhile are folded into one follow-up save of the latest settings, so
   * an older save can never land after a newer one.
   */
  save() {
    this.#saveWanted = true;
    this.#saveRun ??= (async () => {
      while (this.#saveWanted) {
        this.#saveWanted = false;
        try {
          await this.#invoke('ai_save_settings', { settings: $state.snapshot(this.settings) });
        } catch (e) {
          this.#console.error('Failed to save AI settings:', e);
        }
      }
      this.#saveRun = null;
    })();
    return this.#saveRun;
  }

  getProvider(type) {
    return this.settings.providers.find((p) => p.provider_type === type);
  }

  updateProvider(type, changes) {
    const entry = this.getProvider(type);
    if (!entry) return Promise.resolve();
    Object.assign(entry, changes);
    this.clearTestResults();
    const saved = this.save();
    // The back end decides from the saved model, so ask only once the save has landed.
    if (type === 'local' && Object.hasOwn(changes, 'model')) return saved.then(() => this.refreshLocalBackend());
    return saved;
  }

  /** Stores (or, for an empty text, removes) one secret; the reply replaces the settings. Fails with the back end's message. */
  async setCredential(type, field, value) {
    const trimmed = typeof value === 'string' ? value.trim() : '';
    const reply = await this.#invoke('ai_set_credential', { providerType: type, field, value: trimmed === '' ? null : trimmed });
    this.settings = normalized(reply);
    return this.settings;
  }

  async credentialStorage() {
    try {
      return await this.#invoke('ai_credential_storage');
    } catch (e) {
      this.#console.error('Failed to read the credential storage:', e);
      return null;
    }
  }

  setActiveProvider(type) {
    this.settings.active_provider = type ?? null;
    this.clearTestResults();
    return this.save();
  }

  setPrivacyMode(mode) {
    this.settings.privacy_mode = mode;
    return this.save();
  }

  setSessionOnlyKeys(flag) {
    this.settings.session_only_keys = !!flag;
    return this.save();
  }

  async clearAllKeys() {
    try {
      this.settings = normalized(await this.#invoke('ai_clear_all_keys'));
    } catch (e) {
      this.#console.error('Failed to clear keys:', e);
    }
  }

  /** Runs a connection test; an outcome that arrives after a later test or a clearing is dropped. */
  async testProvider(type) {
    this.isTesting = true;
    this.testResult = null;
    this.testError = null;
    const mine = ++this.#testCounter;
    let ok = true;
    let outcome;
    try {
      outcome = await this.#invoke('ai_test_provider', { providerType: type });
    } catch (e) {
      ok = false;
      outcome = e;
    }
    if (mine !== this.#testCounter) return;
    if (ok) this.testResult = String(outcome);
    else this.testError = outcome instanceof Error ? outcome.message : typeof outcome?.message === 'string' ? outcome.message : String(outcome);
    this.isTesting = false;
  }

  clearTestResults() {
    this.testResult = null;
    this.testError = null;
    this.#testCounter++;
    this.isTesting = false;
  }

  /** The account's model identifiers, or [] when they cannot be read. */
  async listRemoteModels(type) {
    try {
      const list = await this.#invoke('ai_list_remote_models', { providerType: type });
      return Array.isArray(list) ? list.filter((id) => typeof id === 'string') : [];
    } catch (e) {
      this.#console.warn(`Could not fetch live model list for ${type}:`, e);
      return [];
    }
  }

  /** Reads the local back end; the reply of an earlier read that arrives late is dropped. */
  async refreshLocalBackend() {
    const mine = ++this.#backendReads;
    let value;
    try {
      const backend = await this.#invoke('ai_local_backend');
      value = backend === 'builtin' || backend === 'ollama' ? backend : 'unset';
    } catch (e) {
      this.#console.error('Failed to read local backend:', e);
      value = 'unset';
    }
    if (mine === this.#backendReads) this.localBackend = value;
  }

  // ---- the local engine's side -------------------------------------------

  detectSystem() {
    return this.#invoke('ai_detect_system');
  }
  getAvailableModels() {
    return this.#invoke('ai_available_models');
  }
  getRecommendedModel() {
    return this.#invoke('ai_recommended_model');
  }
  getDownloadedModels() {
    return this.#invoke('ai_downloaded_models');
  }
  /** @param {(event: any) => void} onEvent */
  downloadModel(modelId, onEvent) {
    return this.#invoke('ai_download_model', { modelId, onProgress: new this.#Channel(onEvent) });
  }
  cancelDownload() {
    return this.#invoke('ai_cancel_download');
  }
  deleteModel(modelId) {
    return this.#invoke('ai_delete_model', { modelId });
  }
  ollamaStatus() {
    return this.#invoke('ai_ollama_status');
  }
  ollamaEnsureRunning() {
    return this.#invoke('ai_ollama_ensure_running');
  }
  ollamaPullModel(modelName) {
    return this.#invoke('ai_ollama_pull_model', { modelName });
  }
  llamaServerStatus() {
    return this.#invoke('ai_llama_server_status');
  }
  llamaServerRuntimeStatus() {
    return this.#invoke('ai_llama_server_runtime_status');
  }
  llamaServerVariants() {
    return this.#invoke('ai_llama_server_variants');
  }
  downloadLlamaServer(url, variantId, onProgress) {
    return this.#invoke('ai_download_llama_server', { url, variantId, onProgress: new this.#Channel(onProgress) });
  }
  repairLlamaServerRuntime(onProgress) {
    return this.#invoke('ai_repair_llama_server_runtime', { onProgress: new this.#Channel(onProgress) });
  }
  runLlamaOnCpu() {
    return this.#invoke('ai_llama_server_run_on_cpu');
  }
  removeLlamaServer() {
    return this.#invoke('ai_remove_llama_server');
  }

  /** The configured local model, the local back end and, for Ollama, its status (null when unread). */
  async localSelection() {
    await this.refreshLocalBackend();
    const model = this.getProvider('local')?.model;
    let ollama = null;
    if (this.localBackend === 'ollama') {
      try {
        ollama = await this.ollamaStatus();
      } catch (e) {
        this.#console.warn('Could not read Ollama status:', e);
      }
    }
    return { configuredModel: typeof model === 'string' ? model : null, backend: this.localBackend, ollama };
  }

  async #downloadedAndRecommended() {
    const [models, recommended] = await Promise.all([this.getDownloadedModels(), this.getRecommendedModel().catch(() => null)]);
    return { models: Array.isArray(models) ? models : [], recommended: recommended ?? null };
  }

  /** After a completed download: makes that model the local model when the current choice should give way. */
  async adoptDownloadedModel(modelId) {
    try {
      await this.load();
      const { models, recommended } = await this.#downloadedAndRecommended();
      const model = models.find((m) => m.id === modelId);
      if (!model) return false;
      const selection = await this.localSelection();
      const usable = isLocalSelectionUsable(selection);
      if (usable && !(modelId === recommended && selection.backend !== 'builtin')) return false;
      await this.updateProvider('local', { model: model.path, enabled: true });
      return true;
    } catch (e) {
      this.#console.error('Could not select the downloaded model:', e);
      return false;
    }
  }

  /** Turns the local provider on and makes it active, picking a downloaded model when the current one cannot run. */
  async activateLocal() {
    let choice = null;
    try {
      const selection = await this.localSelection();
      if (!isLocalSelectionUsable(selection)) {
        const { models, recommended } = await this.#downloadedAndRecommended();
        choice = soleOrRecommended(models, recommended);
      }
    } catch (e) {
      this.#console.warn('Could not check the local model before activating:', e);
    }
    await this.updateProvider('local', choice ? { model: choice.path, enabled: true } : { enabled: true });
    await this.setActiveProvider('local');
  }

  /** A downloaded built-in model to offer instead of a failing Ollama choice, or null. */
  async downloadedBuiltinAlternative() {
    try {
      const { models, recommended } = await this.#downloadedAndRecommended();
      return models.find((m) => m.id === recommended) ?? models[0] ?? null;
    } catch {
      return null;
    }
  }

  async useBuiltinModel(path) {
    await this.updateProvider('local', { model: path, enabled: true });
    await this.setActiveProvider('local');
  }

  async useOllamaModel(name) {
    await this.updateProvider('local', { model: name, enabled: true });
    await this.setActiveProvider('local');
  }

  /** Calls `callback` for every engine state event; gives the function that ends the subscription. */
  async onLlamaEngineStateChanged(callback) {
    try {
      const stop = await this.#listen('llama-engine-state', () => callback());
      return typeof stop === 'function' ? stop : () => {};
    } catch {
      return () => {};
    }
  }
}
