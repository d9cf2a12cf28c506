// The AI analysis dialogs wired to the page: which one is open, and the
// facts and services their runs use.
import { aiSettingsStore, localizeAiError } from '$lib/ai/index.svelte.js';
import { loadGatingModelGuidance } from '$lib/ai/gatingModelGuidance.js';
import { buildWorkspaceContext } from '$lib/copilot/index.svelte.js';
import { copilotCalls } from '$lib/copilot/copilotCalls.js';
import { languageInstruction } from '$lib/i18n/languageInstruction.js';
import { language, t, formatNumber } from '$lib/i18n/index.svelte.js';
import { AnalysisRun } from './analysisRun.svelte.js';

export { aiPanelsView } from './view.svelte.js';

export function newAnalysisRun() {
  return new AnalysisRun({
    chat: (request) => copilotCalls.chatWithTools(request),
    guidance: loadGatingModelGuidance,
    context: (options) => buildWorkspaceContext(options),
    instruction: () => languageInstruction(language.locale),
    localizeError: localizeAiError
  });
}

export const providerReady = () => !!aiSettingsStore.isReady;

export async function writeClipboard(text) {
  await navigator.clipboard.writeText(text);
}

/** "{n} events" with the count in the page's number format and the plural chosen by the number. */
export function eventsText(count) {
  const n = Number(count) || 0;
  return t('aiPanels.shared.events', { count: n, n: formatNumber(n) });
}
