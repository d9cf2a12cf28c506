import { isPageLanguage, isUpgradeValue, systemLanguage } from './languages.js';

export const LOCALE_KEY = 'quarivent-locale';
export const UPGRADE_KEY = 'quarivent-locale-upgrade';
export const PROBE_KEY = 'quarivent-storage-probe';
export const DURABLE_GLOBAL = '__QUARIVENT_LANGUAGE_STATE__';
export const PRIOR_INSTALL_GLOBAL = '__QUARIVENT_PRIOR_INSTALL__';

// Keys an earlier version of the page kept: their presence means an upgrade.
export const EARLIER_PAGE_KEYS = [
  'quarivent-preferences',
  'quarivent-theme',
  'quarivent-recent-files',
  'quarivent-recent-workspaces',
  'quarivent-hide-getting-started',
  'quarivent-update-auto-check',
  'quarivent-px9-cells-per-second',
  'quarivent.copilotWidth',
  'quarivent.statsHeight',
  'quarivent.statsCollapsed',
  'quarivent.correlationHeight'
];

function storageGet(storage, key) {
  try {
    return storage ? storage.getItem(key) : null;
  } catch {
    return null;
  }
}

function storageSet(storage, key, value) {
  try {
    storage?.setItem(key, value);
  } catch {
    // The copy in local storage is a convenience; the durable state is the back end's.
  }
}

function storageRemove(storage, key) {
  try {
    storage?.removeItem(key);
  } catch {
    // see storageSet
  }
}

/**
 * The page's UI language: the analyst's preference ("system" or a page
 * language), how the first-run language was chosen, and the system language.
 */
export class LanguageStore {
  preference = $state('system');
  /** @type {string | null} */
  upgrade = $state(null);
  systemLocale = $state('en');
  locale = $derived(this.preference === 'system' ? this.systemLocale : this.preference);

  #storage;
  #hasDurable;
  #needsWrite = false;
  /** @type {((state: {preference: string, upgrade: string | null}) => Promise<unknown>) | null} */
  #writer = null;

  /**
   * @param {{window?: any, navigator?: any, storage?: Storage | null}} env
   */
  constructor(env = {}) {
    const win = env.window ?? null;
    const nav = env.navigator ?? win?.navigator ?? null;
    this.#storage = env.storage ?? null;
    this.systemLocale = systemLanguage(nav);
    if (win?.addEventListener) {
      win.addEventListener('languagechange', () => {
        this.systemLocale = systemLanguage(nav);
      });
    }

    this.#hasDurable = !!win && DURABLE_GLOBAL in win;
    const durable = this.#hasDurable ? win[DURABLE_GLOBAL] : null;
    const durableObject = durable !== null && typeof durable === 'object' && !Array.isArray(durable);

    if (durableObject && (durable.preference != null || durable.upgrade != null)) {
      this.preference = isPageLanguage(durable.preference) ? durable.preference : 'system';
      this.upgrade = isUpgradeValue(durable.upgrade) ? durable.upgrade : null;
      this.#copyToStorage();
      return;
    }

    const storedLocale = storageGet(this.#storage, LOCALE_KEY);
    const storedUpgrade = storageGet(this.#storage, UPGRADE_KEY);
    if (isPageLanguage(storedLocale) || isUpgradeValue(storedUpgrade)) {
      this.preference = isPageLanguage(storedLocale) ? storedLocale : 'system';
      this.upgrade = isUpgradeValue(storedUpgrade) ? storedUpgrade : null;
      this.#needsWrite = true;
      return;
    }

    const earlier =
      win?.[PRIOR_INSTALL_GLOBAL] === true ||
      EARLIER_PAGE_KEYS.some((k) => storageGet(this.#storage, k) !== null);
    if (earlier) {
      this.preference = 'en';
      this.upgrade = 'kept-english';
    } else {
      this.preference = 'system';
      this.upgrade = 'new';
    }
    this.#copyToStorage();
    this.#needsWrite = true;
  }

  get hasDurableStore() {
    return this.#hasDurable;
  }

  /** The state as the back end stores it. */
  get state() {
    return { preference: this.preference, upgrade: this.upgrade ?? null };
  }

  #copyToStorage() {
    if (this.preference === 'system') storageRemove(this.#storage, LOCALE_KEY);
    else storageSet(this.#storage, LOCALE_KEY, this.preference);
    if (this.upgrade) storageSet(this.#storage, UPGRADE_KEY, this.upgrade);
  }

  #write() {
    if (!this.#writer || !this.#needsWrite) return;
    this.#needsWrite = false;
    let pending;
    try {
      pending = Promise.resolve(this.#writer(this.state));
    } catch (e) {
      pending = Promise.reject(e);
    }
    // A failed write is retried by the next save or attach; the page shows nothing.
    pending.catch(() => {
      this.#needsWrite = true;
    });
  }

  /** Attaches the writer of the durable state and writes at once when the state is not yet stored. */
  attachDurableStore(writer) {
    this.#writer = writer;
    this.#write();
  }

  save() {
    this.#copyToStorage();
    this.#needsWrite = true;
    this.#write();
  }

  /** @param {string} tag a page language, or "system" */
  setPreference(tag) {
    if (tag !== 'system' && !isPageLanguage(tag)) return;
    this.preference = tag;
    this.save();
  }

  useSystemLanguage() {
    this.setPreference('system');
  }

  #canStore() {
    if (this.#hasDurable) return true;
    const s = this.#storage;
    if (!s) return false;
    try {
      s.setItem(PROBE_KEY, '1');
      const ok = s.getItem(PROBE_KEY) === '1';
      s.removeItem(PROBE_KEY);
      return ok;
    } catch {
      return false;
    }
  }

  /** The system language to offer to an analyst kept on English by an upgrade, or null. */
  get pendingUpgradeOffer() {
    if (this.upgrade !== 'kept-english' || this.preference !== 'en' || this.systemLocale === 'en') return null;
    return this.#canStore() ? this.systemLocale : null;
  }

  markUpgradeOfferShown() {
    if (this.upgrade !== 'kept-english') return;
    this.upgrade = 'offered';
    this.save();
  }
}
