// The AI settings panel's own state and actions: the selected tab, the live
// model lists, the credential fields' typed texts and status lines, the
// storage status and the clear-all confirmation. One instance per panel.
import { defaultModelFor, modelChoices, PROVIDER_TABS } from './providerInfo.js';
import { soleOrRecommended } from './localSelection.js';
import { storedFlag } from './aiSettingsStore.svelte.js';

const LIVE_LIST_TYPES = ['claude', 'openai'];

export class AiPanelState {
  selectedTab = $state('claude');
  confirmingClear = $state(false);
  /** type → identifiers of the account's live list */
  /** @type {Record<string, any>} */
  liveLists = $state({});
  loadingType = $state(null);
  /** "{type}.{field}" → typed text not yet committed */
  typed = $state({});
  /** "{type}.{field}" → {ok, message} */
  fieldStatus = $state({});
  /** {available, backend, detail} once read */
  storage = $state(null);
  /** a downloaded model the local provider could take, for the activation button */
  localChoice = $state(null);

  #store;
  #localize;
  #storageAsked = false;
  #autoRefreshed = new Set();

  /**
   * @param {import('./aiSettingsStore.svelte.js').AiSettingsStore} store
   * @param {{localizeError: (e: any) => string, tab?: string | null}} options
   */
  constructor(store, { localizeError, tab = null }) {
    this.#store = store;
    this.#localize = localizeError;
    if (tab && PROVIDER_TABS.includes(tab)) this.selectedTab = tab;
  }

  /** What the panel does when it is shown: the settings (once per page), the storage status (once per panel). */
  async open() {
    const loading = this.#store.load();
    if (!this.#storageAsked) {
      this.#storageAsked = true;
      this.#store.credentialStorage().then((s) => (this.storage = s ?? null));
    }
    await loading;
    this.autoRefresh();
  }

  selectTab(type) {
    this.selectedTab = type;
    this.#store.clearTestResults();
    this.#autoRefreshed.delete(type);
    this.autoRefresh();
  }

  /** Loads the selected tab's live list once per selection, when a key is stored and none is kept. */
  autoRefresh() {
    const type = this.selectedTab;
    if (!LIVE_LIST_TYPES.includes(type) || this.#autoRefreshed.has(type)) return;
    if (!this.#store.getProvider(type)?.has_api_key || this.liveLists[type] || this.loadingType === type) return;
    this.#autoRefreshed.add(type);
    this.refreshRemoteModels(type);
  }

  choices(type) {
    return modelChoices(this.#store.getProvider(type), this.liveLists[type]);
  }

  /** Whether keys are held in memory only (session-only keys): nothing reaches a store. */
  get sessionOnly() {
    return !!this.#store.settings?.session_only_keys;
  }

  isStored(type, field) {
    return !!this.#store.getProvider(type)?.[storedFlag(field)];
  }

  async refreshRemoteModels(type) {
    if (!this.#store.getProvider(type)?.has_api_key || this.loadingType === type) return;
    this.loadingType = type;
    try {
      const list = await this.#store.listRemoteModels(type);
      const entry = this.#store.getProvider(type);
      if (!entry?.has_api_key) return;
      if (list.length > 0) {
        this.liveLists = { ...this.liveLists, [type]: list };
        if (!entry.model || !list.includes(entry.model)) await this.#store.updateProvider(type, { model: defaultModelFor(type, list) });
      }
    } finally {
      if (this.loadingType === type) this.loadingType = null;
    }
  }

  async commitCredential(type, field, text) {
    const id = `${type}.${field}`;
    const trimmed = String(text ?? '').trim();
    const removal = trimmed === '';
    if (removal && !this.isStored(type, field)) return;
    try {
      await this.#store.setCredential(type, field, removal ? null : trimmed);
    } catch (e) {
      this.fieldStatus = { ...this.fieldStatus, [id]: { ok: false, message: this.#localize(e) } };
      return;
    }
    this.typed = { ...this.typed, [id]: '' };
    const backend = this.storage?.backend;
    // Session-only keys never reach the store, whatever its name.
    const message = removal
      ? { key: 'aiSettings.removed' }
      : this.#store.settings?.session_only_keys
        ? { key: 'aiSettings.keptForSession' }
        : backend
          ? { key: 'aiSettings.savedTo', params: { backend } }
          : { key: 'aiSettings.savedToOs' };
    this.fieldStatus = { ...this.fieldStatus, [id]: { ok: true, ...message } };
    await this.afterCredentialChange(type, field, !removal);
  }

  async afterCredentialChange(type, field, stored) {
    const entry = this.#store.getProvider(type);
    if (stored && entry?.enabled) {
      await this.#store.setActiveProvider(type);
      if (field === 'api_key' && LIVE_LIST_TYPES.includes(type)) await this.refreshRemoteModels(type);
    } else if (!entry?.enabled && this.#store.settings.active_provider === type) {
      await this.#store.setActiveProvider(null);
    }
    if (!stored && field === 'api_key' && !entry?.has_api_key) {
      const { [/** @type {string} */ (type)]: _gone, ...rest } = this.liveLists;
      this.liveLists = rest;
    }
  }

  /** Whether "Make … the active provider" can act for this tab. */
  canActivate(type) {
    const entry = this.#store.getProvider(type);
    if (type === 'local') return !!entry?.model?.trim?.() || !!this.localChoice;
    return !!entry?.enabled;
  }

  /** Reads whether a downloaded model could serve the local provider (for the activation button). */
  async readLocalChoice() {
    try {
      const [models, recommended] = await Promise.all([this.#store.getDownloadedModels(), this.#store.getRecommendedModel().catch(() => null)]);
      this.localChoice = soleOrRecommended(models, recommended);
    } catch {
      this.localChoice = null;
    }
  }

  async activate(type) {
    if (type === 'local') return this.#store.activateLocal();
    if (this.#store.getProvider(type)?.enabled) await this.#store.setActiveProvider(type);
  }

  async deactivate(type) {
    await this.#store.updateProvider(type, { enabled: false });
    await this.#store.setActiveProvider(null);
  }

  async test(type) {
    this.#store.clearTestResults();
    await this.#store.testProvider(type);
  }

  async clearAll() {
    await this.#store.clearAllKeys();
    this.liveLists = {};
    this.fieldStatus = {};
    this.confirmingClear = false;
  }
}
