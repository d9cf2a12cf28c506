// The Copilot's page side wired to the page's stores.
import { fileStore, parameterNames } from '$lib/files/index.svelte.js';
import { gateStore } from '$lib/gates/index.svelte.js';
import { compensationStore } from '$lib/compensation/index.svelte.js';
import { panelStates } from '$lib/views/panelState.svelte.js';
import { aiSettingsStore } from '$lib/ai/index.svelte.js';
import { workspaceContextOf } from './workspaceContext.js';

/** The main plot's current view. */
function mainPlotView() {
  const s = panelStates.main;
  return { xParamIndex: s.xIndex, yParamIndex: s.yIndex, xTransform: s.xTransform, yTransform: s.yTransform };
}

/**
 * The workspace context as it stands now. `includePlot: false` sends no plot;
 * `conversationId` marks the gates made in that conversation.
 * @param {{includePlot?: boolean, conversationId?: string}} [options]
 */
export function buildWorkspaceContext(options = {}) {
  return workspaceContextOf(
    { files: fileStore, gates: gateStore, compensation: compensationStore, names: parameterNames, plot: mainPlotView() },
    options
  );
}

// End-to-end checks build and send contexts through this.
if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_COPILOT__ = {
    buildWorkspaceContext,
    namePopulations: (filePath, gateIds, context) => aiSettingsStore.namePopulations(filePath, gateIds, context)
  };
}
