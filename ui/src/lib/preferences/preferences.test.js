import { describe, it, expect } from 'vitest';
import { PreferencesStore, PREFERENCES_KEY, DEFAULT_PREFERENCES } from './preferences.svelte.js';
import { MemoryStorage } from '../../test/memoryStorage.js';

const load = (text) => new PreferencesStore(new MemoryStorage(text === undefined ? {} : { [PREFERENCES_KEY]: text })).values;

describe('preferences load', () => {
  it.each([
    ['nothing stored', undefined, {}],
    ['only the bins', '{"defaultHistogramBins":512}', { defaultHistogramBins: 512 }],
    ['text that is not JSON', '{oops', {}],
    ['JSON that is not an object', '[1,2]', {}],
    ['JSON null', 'null', {}],
    ['autosave off', '{"autoSaveInterval":0}', { autoSaveInterval: 0 }],
    ['every field', '{"defaultMaxEvents":10000,"defaultHistogramBins":1024,"autoSaveInterval":120,"defaultDpi":300,"defaultBackground":"black","other":1}',
      { defaultMaxEvents: 10000, defaultHistogramBins: 1024, autoSaveInterval: 120, defaultDpi: 300, defaultBackground: 'black' }]
  ])('%s', (_, text, changed) => {
    expect(load(text)).toEqual({ ...DEFAULT_PREFERENCES, ...changed });
  });

  // One bad stored value used to reach every plot request; each falls back on its own.
  it.each([
    ['defaultMaxEvents', '"50000"'],
    ['defaultMaxEvents', '-5'],
    ['defaultMaxEvents', '12.5'],
    ['defaultMaxEvents', '999999999'],
    ['defaultHistogramBins', '0'],
    ['defaultHistogramBins', 'null'],
    ['defaultHistogramBins', '1e9'],
    ['autoSaveInterval', '-1'],
    ['autoSaveInterval', 'true'],
    ['defaultDpi', '0'],
    ['defaultDpi', '{}'],
    ['defaultBackground', '"purple"'],
    ['defaultBackground', '0']
  ])('%s = %s falls back to its default, others load', (field, json) => {
    const text = `{"defaultDpi":300,"autoSaveInterval":60,"defaultHistogramBins":128,"${field}":${json}}`;
    const expected = { ...DEFAULT_PREFERENCES, defaultDpi: 300, autoSaveInterval: 60, defaultHistogramBins: 128 };
    expected[field] = DEFAULT_PREFERENCES[field];
    expect(load(text)).toEqual(expected);
  });
});

describe('preferences save and reset', () => {
  it('reset stores exactly the defaults', () => {
    const storage = new MemoryStorage({ [PREFERENCES_KEY]: '{"defaultDpi":72,"defaultBackground":"black"}' });
    const prefs = new PreferencesStore(storage);
    prefs.defaultMaxEvents = 20000;
    prefs.save();
    expect(JSON.parse(storage.getItem(PREFERENCES_KEY)).defaultMaxEvents).toBe(20000);
    prefs.reset();
    expect(JSON.parse(storage.getItem(PREFERENCES_KEY))).toEqual(DEFAULT_PREFERENCES);
    expect(new PreferencesStore(storage).values).toEqual(DEFAULT_PREFERENCES);
  });

  it('survives storage that cannot be used', () => {
    const prefs = new PreferencesStore(new MemoryStorage({}, { failing: true }));
    expect(prefs.values).toEqual(DEFAULT_PREFERENCES);
    prefs.defaultDpi = 300;
    expect(() => prefs.save()).not.toThrow();
    expect(() => prefs.reset()).not.toThrow();
  });

  it.each([
    [30, 30000],
    [0, null]
  ])('autosave every %s s → delay %s', (interval, delay) => {
    const prefs = new PreferencesStore(null);
    prefs.autoSaveInterval = interval;
    expect(prefs.autoSaveDelayMs).toBe(delay);
  });
});
