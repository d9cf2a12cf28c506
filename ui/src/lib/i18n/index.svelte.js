// The page's texts: message lookup in the current language, numbers in its format.
import { LanguageStore } from './language.svelte.js';
import { messageTables } from './tables.js';
import { BASE_LANGUAGE } from './languages.js';
import { translate, formatNumberIn } from './format.js';

function browserStorage() {
  try {
    return typeof localStorage !== 'undefined' ? localStorage : null;
  } catch {
    return null;
  }
}

export const language = new LanguageStore({
  window: typeof window !== 'undefined' ? window : null,
  storage: browserStorage()
});

/** The text of a message key in the current language, placeholders filled; reactive on the language. */
export function t(key, params) {
  return translate(messageTables, language.locale, BASE_LANGUAGE, key, params);
}

export const messageText = t;

/** The text of a key in one given language (the upgrade offer shows two at once). */
export function textIn(locale, key, params) {
  return translate(messageTables, locale, BASE_LANGUAGE, key, params);
}

/** A number in the current language's format. */
export function formatNumber(value, options) {
  return formatNumberIn(language.locale, value, options);
}

export { messageTables };

import { localizeWith } from './errors.js';
import { errorPatterns } from './errorPatterns.js';
export { errorMessage } from './errors.js';

/** The text of a failure for the analyst: back-end messages through the page's pattern table. */
export function localizedErrorText(error) {
  return localizeWith(t, language.locale, errorPatterns, error);
}

export const localizeError = localizedErrorText;
