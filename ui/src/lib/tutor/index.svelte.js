// The Tutor's dialogs wired to the page: open flags, the Help menu entry and
// the quiz's services.
import { t, language } from '$lib/i18n/index.svelte.js';
import { addMenuItem } from '$lib/layout/menus.svelte.js';
import { aiSettingsStore, localizeAiError } from '$lib/ai/index.svelte.js';
import { loadGatingModelGuidance } from '$lib/ai/gatingModelGuidance.js';
import { buildWorkspaceContext, copilotView } from '$lib/copilot/index.svelte.js';
import { copilotCalls } from '$lib/copilot/copilotCalls.js';
import { fileStore } from '$lib/files/index.svelte.js';
import { languageInstruction } from '$lib/i18n/languageInstruction.js';
import { QuizState } from './quizState.svelte.js';

export const tutorView = $state({ browserOpen: false, quizOpen: false });

addMenuItem('help', { id: 'open-tutor', label: () => t('tutor.panel.title'), run: () => (tutorView.browserOpen = true), order: 10 });

/**
 * "Ask AI" from the browser: closes it and opens the Copilot panel in Tutor
 * mode. The question goes nowhere; the analyst asks in the panel.
 */
export function askAiFromBrowser() {
  tutorView.browserOpen = false;
  Object.assign(copilotView, { open: true, initialMode: 'tutor' });
}

export function newQuizState() {
  return new QuizState({
    chat: (request) => copilotCalls.chatWithTools(request),
    guidance: loadGatingModelGuidance,
    context: () => buildWorkspaceContext(),
    instruction: () => languageInstruction(language.locale),
    ready: () => !!aiSettingsStore.isReady,
    hasFile: () => !!fileStore.activeFile,
    localizeError: localizeAiError,
    tr: t
  });
}
