import { describe, it, expect, vi } from 'vitest';
import { LanguageStore, LOCALE_KEY, UPGRADE_KEY } from './language.svelte.js';
import { pageLanguageForTag, systemLanguage } from './languages.js';
import { MemoryStorage } from '../../test/memoryStorage.js';

describe('system language', () => {
  it.each([
    ['de-DE', 'de'],
    ['EN_us', 'en'],
    ['pt-BR', 'pt-BR'],
    ['pt', 'pt-PT'],
    ['pt-AO', 'pt-PT'],
    ['zh', 'zh-Hans'],
    ['zh-CN', 'zh-Hans'],
    ['zh-Hans-HK', 'zh-Hans'],
    ['zh-TW', null],
    ['zh-Hant', null],
    ['zh-CHT', null],
    ['zh-CHS', 'zh-Hans'],
    ['sr-Latn-RS', 'sr-Latn'],
    ['sr', null],
    ['sr-Cyrl', null],
    ['fi-FI', null],
    ['', null]
  ])('%s → %s', (tag, expected) => {
    expect(pageLanguageForTag(tag)).toBe(expected);
  });

  it.each([
    [{ languages: ['zh-TW', 'fi', 'sv-SE', 'de'] }, 'sv'],
    [{ languages: [], language: 'ko-KR' }, 'ko'],
    [{ languages: ['sr'] }, 'en'],
    [null, 'en']
  ])('first usable entry of %j → %s', (nav, expected) => {
    expect(systemLanguage(nav)).toBe(expected);
  });
});

function win(extra = {}, languages = ['de-DE']) {
  return { navigator: { languages }, addEventListener() {}, ...extra };
}

describe('language state at page start', () => {
  it.each([
    ['durable state wins over local storage', win({ __QUARIVENT_LANGUAGE_STATE__: { preference: 'fr', upgrade: 'offered' } }), { [LOCALE_KEY]: 'it' }, 'fr', 'offered', false],
    ['unknown durable language follows the system', win({ __QUARIVENT_LANGUAGE_STATE__: { preference: 'xx', upgrade: 'bogus' } }), {}, 'system', null, false],
    ['durable null falls back to local storage', win({ __QUARIVENT_LANGUAGE_STATE__: null }), { [LOCALE_KEY]: 'it' }, 'it', null, true],
    ['only unknown durable keys count as missing', win({ __QUARIVENT_LANGUAGE_STATE__: { colour: 'red' } }), { [UPGRADE_KEY]: 'offered' }, 'system', 'offered', true],
    ['fresh machine follows the system', win({ __QUARIVENT_LANGUAGE_STATE__: null }), {}, 'system', 'new', true],
    ['earlier installation keeps English', win({ __QUARIVENT_LANGUAGE_STATE__: null, __QUARIVENT_PRIOR_INSTALL__: true }), {}, 'en', 'kept-english', true],
    ['earlier page keys keep English', win({ __QUARIVENT_LANGUAGE_STATE__: null }), { 'quarivent.statsHeight': '300' }, 'en', 'kept-english', true],
    ['invalid stored language is not a choice', win({ __QUARIVENT_LANGUAGE_STATE__: null }), { [LOCALE_KEY]: 'klingon' }, 'system', 'new', true]
  ])('%s', (_, w, stored, preference, upgrade, writes) => {
    const storage = new MemoryStorage(stored);
    const store = new LanguageStore({ window: w, storage });
    expect(store.preference).toBe(preference);
    expect(store.upgrade).toBe(upgrade);
    expect(store.locale).toBe(preference === 'system' ? 'de' : preference);
    const writer = vi.fn(() => Promise.resolve(null));
    store.attachDurableStore(writer);
    expect(writer).toHaveBeenCalledTimes(writes ? 1 : 0);
    // local storage mirrors the state
    if (!writes || upgrade === 'new' || upgrade === 'kept-english') {
      expect(storage.getItem(LOCALE_KEY)).toBe(preference === 'system' ? null : preference);
    }
    if (upgrade) expect(storage.getItem(UPGRADE_KEY)).toBe(upgrade);
  });

  it('has no durable store outside the application', () => {
    const store = new LanguageStore({ window: win(), storage: new MemoryStorage() });
    expect(store.hasDurableStore).toBe(false);
    expect(new LanguageStore({ window: win({ __QUARIVENT_LANGUAGE_STATE__: null }) }).hasDurableStore).toBe(true);
  });
});

describe('writing the state back', () => {
  it('writes on change and retries after a failed write', async () => {
    const storage = new MemoryStorage();
    const store = new LanguageStore({ window: win({ __QUARIVENT_LANGUAGE_STATE__: { preference: 'en', upgrade: 'new' } }), storage });
    const writer = vi.fn().mockRejectedValueOnce('disk full').mockResolvedValue(null);
    store.attachDurableStore(writer);
    expect(writer).not.toHaveBeenCalled();

    store.setPreference('de');
    expect(writer).toHaveBeenLastCalledWith({ preference: 'de', upgrade: 'new' });
    expect(storage.getItem(LOCALE_KEY)).toBe('de');
    await Promise.resolve();
    await Promise.resolve();

    // the failed write is repeated by the next attach
    store.attachDurableStore(writer);
    expect(writer).toHaveBeenCalledTimes(2);

    store.useSystemLanguage();
    expect(writer).toHaveBeenLastCalledWith({ preference: 'system', upgrade: 'new' });
    expect(storage.getItem(LOCALE_KEY)).toBe(null);

    store.setPreference('tlh');
    expect(store.preference).toBe('system');
    expect(writer).toHaveBeenCalledTimes(3);
  });
});

describe('upgrade offer', () => {
  const kept = { preference: 'en', upgrade: 'kept-english' };
  it.each([
    ['German system, kept on English', kept, ['de-DE'], true, 'de'],
    ['English system', kept, ['en-GB'], true, null],
    ['fresh installation', { preference: 'system', upgrade: 'new' }, ['de-DE'], true, null],
    ['already offered', { preference: 'en', upgrade: 'offered' }, ['de-DE'], true, null],
    ['picked English deliberately', { preference: 'fr', upgrade: 'kept-english' }, ['de-DE'], true, null]
  ])('%s', (_, state, languages, durable, offer) => {
    const w = win(durable ? { __QUARIVENT_LANGUAGE_STATE__: state } : {}, languages);
    expect(new LanguageStore({ window: w, storage: new MemoryStorage() }).pendingUpgradeOffer).toBe(offer);
  });

  it('needs somewhere to remember that it was shown', () => {
    const w = win({}, ['de-DE']);
    const prior = { [LOCALE_KEY]: 'en', [UPGRADE_KEY]: 'kept-english' };
    expect(new LanguageStore({ window: w, storage: new MemoryStorage(prior) }).pendingUpgradeOffer).toBe('de');
    const blocked = new MemoryStorage(prior);
    const store = new LanguageStore({ window: w, storage: blocked });
    blocked.failing = true;
    expect(store.pendingUpgradeOffer).toBe(null);
  });

  it('is offered once: showing it moves the state forward for good', () => {
    const storage = new MemoryStorage();
    const store = new LanguageStore({ window: win({ __QUARIVENT_LANGUAGE_STATE__: { preference: 'en', upgrade: 'kept-english' } }), storage });
    const writer = vi.fn(() => Promise.resolve(null));
    store.attachDurableStore(writer);
    store.markUpgradeOfferShown();
    expect(store.upgrade).toBe('offered');
    expect(store.locale).toBe('en');
    expect(writer).toHaveBeenLastCalledWith({ preference: 'en', upgrade: 'offered' });
    expect(store.pendingUpgradeOffer).toBe(null);
    store.markUpgradeOfferShown();
    expect(writer).toHaveBeenCalledTimes(1);
  });
});
