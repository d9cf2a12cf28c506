export const PREFERENCES_KEY = 'quarivent-preferences';

export const BACKGROUNDS = ['transparent', 'white', 'black'];

export const DEFAULT_PREFERENCES = Object.freeze({
  defaultMaxEvents: 50_000,
  defaultHistogramBins: 256,
  autoSaveInterval: 30,
  defaultDpi: 150,
  defaultBackground: 'white'
});

// What the Preferences dialog offers.
export const AUTO_SAVE_CHOICES = [0, 15, 30, 60, 120];
export const DPI_CHOICES = [72, 150, 300];
export const MAX_EVENTS_RANGE = { min: 1_000, max: 10_000_000, step: 10_000 };
export const HISTOGRAM_BINS_RANGE = { min: 16, max: 4_096, step: 16 };

const isInt = (v, min, max) => Number.isInteger(v) && v >= min && v <= max;

// A stored value is taken only when a plot request or a timer can use it;
// anything else falls back to the field's default so one bad entry cannot
// break every plot after a restart.
const VALID = {
  defaultMaxEvents: (v) => isInt(v, MAX_EVENTS_RANGE.min, MAX_EVENTS_RANGE.max),
  defaultHistogramBins: (v) => isInt(v, HISTOGRAM_BINS_RANGE.min, HISTOGRAM_BINS_RANGE.max),
  autoSaveInterval: (v) => isInt(v, 0, 86_400),
  defaultDpi: (v) => isInt(v, 36, 2_400),
  defaultBackground: (v) => BACKGROUNDS.includes(v)
};

export const PREFERENCE_FIELDS = Object.keys(DEFAULT_PREFERENCES);

/** Whether a value is acceptable for a preference field. */
export function isValidPreference(field, value) {
  return Object.hasOwn(VALID, field) && VALID[field](value);
}

/** The page's analysis defaults that outlive a workspace, kept in local storage. */
export class PreferencesStore {
  defaultMaxEvents = $state(DEFAULT_PREFERENCES.defaultMaxEvents);
  defaultHistogramBins = $state(DEFAULT_PREFERENCES.defaultHistogramBins);
  autoSaveInterval = $state(DEFAULT_PREFERENCES.autoSaveInterval);
  defaultDpi = $state(DEFAULT_PREFERENCES.defaultDpi);
  defaultBackground = $state(DEFAULT_PREFERENCES.defaultBackground);

  #storage;

  /** @param {Storage | null} storage */
  constructor(storage = null) {
    this.#storage = storage;
    this.load();
  }

  load() {
    let stored;
    try {
      const text = this.#storage?.getItem(PREFERENCES_KEY);
      if (typeof text !== 'string') return;
      stored = JSON.parse(text);
    } catch {
      return;
    }
    if (stored === null || typeof stored !== 'object' || Array.isArray(stored)) return;
    for (const field of PREFERENCE_FIELDS) {
      if (stored[field] === undefined) continue;
      this[field] = isValidPreference(field, stored[field]) ? stored[field] : DEFAULT_PREFERENCES[field];
    }
  }

  /** All fields as one plain object. */
  get values() {
    return Object.fromEntries(PREFERENCE_FIELDS.map((f) => [f, this[f]]));
  }

  save() {
    try {
      this.#storage?.setItem(PREFERENCES_KEY, JSON.stringify(this.values));
    } catch {
      // a full or blocked storage keeps the values for this session
    }
  }

  reset() {
    for (const field of PREFERENCE_FIELDS) this[field] = DEFAULT_PREFERENCES[field];
    this.save();
  }

  /** The autosave timer's delay in milliseconds, or null when autosave is off. */
  get autoSaveDelayMs() {
    return this.autoSaveInterval > 0 ? this.autoSaveInterval * 1000 : null;
  }
}

function browserStorage() {
  try {
    return typeof localStorage !== 'undefined' ? localStorage : null;
  } catch {
    return null;
  }
}

export const preferences = new PreferencesStore(browserStorage());
