// The assistant's page store and message helpers, wired to the back end and
// the page's language.
import { Channel, invoke, listen } from '$lib/shell/index.js';
import { t, language, localizedErrorText } from '$lib/i18n/index.svelte.js';
import { errorMessage } from '$lib/i18n/errors.js';
import { AiSettingsStore } from './aiSettingsStore.svelte.js';
import { ModelDownloadTracker } from './modelDownloadTracker.svelte.js';
import { localizeAiWith, matchAiMessage } from './aiMessages.js';

export const aiSettingsStore = new AiSettingsStore({ invoke, Channel, listen, text: t });

/** The page's one model download. */
export const modelDownloads = new ModelDownloadTracker();

/** A back-end AI message in the page's language; unmatched ones go through the general error texts. */
export function localizeAiError(error) {
  return localizeAiWith(error, t, language.locale, localizedErrorText);
}

/** The same for texts that are not errors: unmatched ones show as they came. */
export function localizeAiText(text) {
  return localizeAiWith(text, t, language.locale, errorMessage);
}

export { isRuntimeIncompleteMessage } from './aiMessages.js';
export { matchAiMessage };

if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_AI_SETTINGS__ = aiSettingsStore;
}
