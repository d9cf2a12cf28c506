// The page's languages, as tags of the language state, each with its own name.
export const BASE_LANGUAGE = 'en';

export const PAGE_LANGUAGES = [
  'en', 'ja', 'es', 'fr', 'de', 'it', 'pt-PT', 'pt-BR',
  'sv', 'sr-Latn', 'zh-Hans', 'ko', 'nl', 'da', 'pl', 'cs'
];

export const LANGUAGE_NAMES = {
  en: 'English',
  ja: '日本語',
  es: 'Español',
  fr: 'Français',
  de: 'Deutsch',
  it: 'Italiano',
  'pt-PT': 'Português (Portugal)',
  'pt-BR': 'Português (Brasil)',
  sv: 'Svenska',
  'sr-Latn': 'Srpski (latinica)',
  'zh-Hans': '简体中文',
  ko: '한국어',
  nl: 'Nederlands',
  da: 'Dansk',
  pl: 'Polski',
  cs: 'Čeština'
};

export const UPGRADE_VALUES = ['new', 'kept-english', 'offered'];

export function isPageLanguage(tag) {
  return typeof tag === 'string' && PAGE_LANGUAGES.includes(tag);
}

export function isUpgradeValue(value) {
  return typeof value === 'string' && UPGRADE_VALUES.includes(value);
}

// Page languages that a plain primary subtag names directly.
const PLAIN = new Set(['en', 'ja', 'es', 'fr', 'de', 'it', 'sv', 'ko', 'nl', 'da', 'pl', 'cs']);
const TRADITIONAL_HINTS = new Set(['tw', 'hk', 'mo', 'cht']);

/** One browser language tag → a page language, or null when the page has none for it. */
export function pageLanguageForTag(tag) {
  if (typeof tag !== 'string' || tag === '') return null;
  const [primary, ...rest] = tag.toLowerCase().split(/[-_]/);
  if (primary === 'sr' || primary === 'zh') {
    let script = rest.find((s) => /^[a-z]{4}$/.test(s));
    if (!script && primary === 'zh') {
      script = 'hans';
      for (const s of rest) {
        if (TRADITIONAL_HINTS.has(s)) {
          script = 'hant';
          break;
        }
        if (s === 'chs') break;
      }
    }
    if (primary === 'zh' && script === 'hans') return 'zh-Hans';
    if (primary === 'sr' && script === 'latn') return 'sr-Latn';
    return null;
  }
  if (primary === 'pt') {
    const region = rest.find((s) => /^([a-z]{2}|\d{3})$/.test(s));
    return region === 'br' ? 'pt-BR' : 'pt-PT';
  }
  return PLAIN.has(primary) ? primary : null;
}

/** The system language from the browser's language list; English when none fits. */
export function systemLanguage(nav) {
  const list = nav?.languages?.length ? nav.languages : nav?.language ? [nav.language] : [];
  for (const tag of list) {
    const found = pageLanguageForTag(tag);
    if (found) return found;
  }
  return BASE_LANGUAGE;
}
