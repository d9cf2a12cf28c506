import { DARK_PLOT_THEME, LIGHT_PLOT_THEME, DARK_CHART_THEME, LIGHT_CHART_THEME } from './themes.js';

export const THEME_KEY = 'quarivent-theme';
const CHOICES = ['dark', 'light', 'system'];

/**
 * The page's theme: the analyst's choice ("dark", "light" or "system", kept in
 * local storage) and the system's preference. Dark unless the analyst chose
 * light or follows a system that prefers light.
 */
export class ThemeStore {
  choice = $state('system');
  systemPrefersLight = $state(false);
  isDark = $derived(this.choice === 'dark' || (this.choice === 'system' && !this.systemPrefersLight));
  theme = $derived(this.isDark ? 'dark' : 'light');
  plotTheme = $derived(this.isDark ? DARK_PLOT_THEME : LIGHT_PLOT_THEME);
  chartTheme = $derived(this.isDark ? DARK_CHART_THEME : LIGHT_CHART_THEME);

  #storage;

  /** @param {{storage?: Storage | null, matchMedia?: (q: string) => MediaQueryList}} env */
  constructor(env = {}) {
    this.#storage = env.storage ?? null;
    try {
      const stored = this.#storage?.getItem(THEME_KEY);
      if (CHOICES.includes(stored)) this.choice = stored;
    } catch {
      // unreadable storage keeps the default
    }
    const query = env.matchMedia?.('(prefers-color-scheme: light)');
    if (query) {
      this.systemPrefersLight = !!query.matches;
      query.addEventListener?.('change', (e) => {
        this.systemPrefersLight = !!e.matches;
      });
    }
  }

  /** @param {"dark" | "light" | "system"} choice */
  setTheme(choice) {
    if (!CHOICES.includes(choice)) return;
    this.choice = choice;
    try {
      if (choice === 'system') this.#storage?.removeItem(THEME_KEY);
      else this.#storage?.setItem(THEME_KEY, choice);
    } catch {
      // the choice holds for this session
    }
  }

  toggle() {
    this.setTheme(this.isDark ? 'light' : 'dark');
  }
}

function browserEnv() {
  if (typeof window === 'undefined') return {};
  let storage = null;
  try {
    storage = window.localStorage;
  } catch {
    storage = null;
  }
  return { storage, matchMedia: window.matchMedia?.bind(window) };
}

export const themeStore = new ThemeStore(browserEnv());
