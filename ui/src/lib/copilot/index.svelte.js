// The Copilot's page side wired to the page's stores.
import { fileStore, parameterNames } from '$lib/files/index.svelte.js';
import { gateStore } from '$lib/gates/index.svelte.js';
import { compensationStore } from '$lib/compensation/index.svelte.js';
import { panelStates } from '$lib/views/panelState.svelte.js';
import { aiSettingsStore } from '$lib/ai/index.svelte.js';
import { workspaceContextOf } from './workspaceContext.js';
import { invoke, listen } from '$lib/shell/index.js';
import { t, language, formatNumber } from '$lib/i18n/index.svelte.js';
import { localizeAiError, localizeAiText } from '$lib/ai/index.svelte.js';
import { loadGatingModelGuidance } from '$lib/ai/gatingModelGuidance.js';
import { px9RuntimeEstimate } from '$lib/px9/runTimeEstimate.js';
import { chainEditor, checkActiveCompensation } from '$lib/px9/index.svelte.js';
import { gateOriginText } from '$lib/gates/origin.js';
import { figureBridge } from '$lib/graph/figureBridge.js';
import { CopilotPanelState } from './panelState.svelte.js';
import { copilotCalls } from './copilotCalls.js';
import { applyAll, applyOne, stepBookOf } from './approval.js';

/** Whether the Copilot panel is mounted, and the mode it opens in. */
export const copilotView = $state({ open: false, initialMode: 'copilot' });

export function toggleCopilot(mode = 'copilot') {
  if (copilotView.open && mode === copilotView.initialMode) copilotView.open = false;
  else Object.assign(copilotView, { open: true, initialMode: mode });
}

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

/** The active file's parameters with the names the analyst sees (aliases, markers). */
export function stepParameters() {
  const file = fileStore.activeFile;
  const list = file?.info?.parameters;
  if (!Array.isArray(list)) return null;
  return list.map((p, i) => ({ ...p, display_name: parameterNames.getDisplayName(file.path, i, p.short_name) }));
}

/** The active file as a reply's steps remember it: path, file name and the parameters as shown. */
export function stepFile() {
  const file = fileStore.activeFile;
  const parameters = stepParameters();
  return file && parameters ? { path: file.path, name: file.name, parameters } : null;
}

/** The approval environment over the page's stores: gates, compensation and the main plot. */
export function stepEnvironment() {
  const comp = compensationStore;
  return {
    gates: gateStore,
    tr: t,
    now: () => new Date(),
    compensation: {
      applied: () => !!comp.isApplied,
      valid: () => !!comp.matrix?.is_valid,
      toggle: () => comp.toggleApplied()
    },
    view: {
      setAxes: (x, y) => {
        panelStates.setAxis(panelStates.main, 'x', x);
        panelStates.setAxis(panelStates.main, 'y', y);
      },
      setTransform: (axis, type) => panelStates.setScale(panelStates.main, axis, type, true)
    },
    parameters: stepParameters,
    activePath: () => fileStore.activeFile?.path ?? null,
    localize: localizeAiError,
    px9Check: async () => {
      const path = fileStore.activeFile?.path;
      if (!path) return false;
      return checkActiveCompensation(path);
    },
    gateOriginText,
    format: (n) => formatNumber(n, { maximumFractionDigits: 1 })
  };
}

/** A panel's state over the page's stores and the back end. */
let mountedPanel = null;

export function createCopilotPanelState(initialMode) {
  const ai = aiSettingsStore;
  return (mountedPanel = new CopilotPanelState(
    {
      invoke,
      chat: (request) => copilotCalls.chatWithTools(request),
      ai: {
        get isReady() {
          return ai.isReady;
        },
        activeProvider: () => ai.activeProviderName,
        activeProviderType: () => ai.settings.active_provider,
        activeModel: () => ai.getProvider(ai.settings.active_provider)?.model ?? null,
        downloadedBuiltinAlternative: () => ai.downloadedBuiltinAlternative(),
        useBuiltinModel: (path) => ai.useBuiltinModel(path)
      },
      workspaceContext: (conversationId) => buildWorkspaceContext({ conversationId }),
      guidance: loadGatingModelGuidance,
      locale: () => language.locale,
      localizeText: localizeAiText,
      localizeError: localizeAiError,
      tr: t,
      // The figures Graph Builder built for this turn, kept for the conversation export.
      figuresSince: (from) => figureBridge.builtBetween(from, Date.now()).map((f) => f.svg),
      stepEnv: stepEnvironment,
      proposalFile: stepFile,
      estimator: px9RuntimeEstimate,
      px9Chain: chainEditor
    },
    { initialMode }
  ));
}

/** Subscribes to an event; the returned function ends it (a failed subscription gives a no-op). */
export async function listenTo(name, callback) {
  try {
    const stop = await listen(name, (payload) => callback(payload));
    return typeof stop === 'function' ? stop : () => {};
  } catch {
    return () => {};
  }
}

// End-to-end checks build and send contexts through this.
if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_COPILOT__ = {
    buildWorkspaceContext,
    parameterNames,
    view: copilotView,
    get panel() {
      return mountedPanel;
    },
    panelStates,
    approval: { applyAll, applyOne, stepBookOf, stepEnvironment },
    namePopulations: (filePath, gateIds, context) => copilotCalls.namePopulations(filePath, gateIds, context)
  };
}
