import { describe, it, expect } from 'vitest';
import { ThemeStore, THEME_KEY } from './theme.svelte.js';
import { EXPORT_CHART_THEME, LIGHT_CHART_THEME, hexColor } from './themes.js';
import { MemoryStorage } from '../../test/memoryStorage.js';

const media = (light) => () => ({ matches: light, addEventListener() {} });

describe('theme store', () => {
  it.each([
    [null, false, true],
    [null, true, false],
    ['dark', true, true],
    ['light', false, false],
    ['system', true, false],
    ['sepia', false, true]
  ])('stored %s, system prefers light %s → dark %s', (stored, prefersLight, dark) => {
    const storage = new MemoryStorage(stored ? { [THEME_KEY]: stored } : {});
    const store = new ThemeStore({ storage, matchMedia: media(prefersLight) });
    expect(store.isDark).toBe(dark);
    expect(store.plotTheme.plotBackgroundColor).toBe(dark ? 0x16213e : 0xf5f5f5);
    expect(store.chartTheme.background).toBe(dark ? '#16213e' : '#f5f5f5');
  });

  it('keeps the choice for the next start', () => {
    const storage = new MemoryStorage();
    const store = new ThemeStore({ storage, matchMedia: media(false) });
    store.toggle();
    expect(store.isDark).toBe(false);
    expect(new ThemeStore({ storage, matchMedia: media(false) }).isDark).toBe(false);
    store.setTheme('system');
    expect(storage.getItem(THEME_KEY)).toBe(null);
  });

  it('exports on white and parses gate colours', () => {
    expect(EXPORT_CHART_THEME).toEqual({ ...LIGHT_CHART_THEME, background: '#ffffff' });
    expect([hexColor('#4fc3f7'), hexColor('4fc3f7'), hexColor('#4fc3f')]).toEqual([0x4fc3f7, null, null]);
  });
});
