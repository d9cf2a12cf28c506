// The page's one chain editor, wired to the bridge, the gate store and the
// compensation check the PX-9 card uses.
import { invoke } from '$lib/shell/index.js';
import { t, localizeError } from '$lib/i18n/index.svelte.js';
import { showMessage } from '$lib/dialogs/dialogs.svelte.js';
import { pageStores } from '$lib/stores/registry.svelte.js';
import { ChainEditor } from './chainEditor.svelte.js';
import { px9CompensationCheck } from './createGates.js';

/** Asks one of the compensation questions; true when the analyst confirms. */
export async function askCompensation({ message, confirm }) {
  const yes = t(confirm);
  return (await showMessage(t(message), { title: t('px9.compensation.title'), kind: 'warning', buttons: [yes, t('common.cancel')] })) === yes;
}

/** The compensation precondition for the active file (true when there is no such file to check). */
export async function checkActiveCompensation(path) {
  const file = pageStores.files?.files?.find((f) => f.path === path);
  if (!file || !pageStores.compensation) return true;
  return px9CompensationCheck(path, { compensation: pageStores.compensation, parameters: file.info?.parameters ?? [], ask: askCompensation });
}

/** The plot-parameter request: the main plot takes these axes whenever `seq` moves. */
export const plotAxisRequest = $state({ seq: 0, x: null, y: null });

export const chainEditor = new ChainEditor({
  invoke: (cmd, args) => invoke(cmd, args),
  // the gate store is registered after this module loads: look it up per call
  gates: {
    addGate: (...a) => pageStores.gates.addGate(...a),
    evaluateAllGates: (path) => pageStores.gates.evaluateAllGates(path),
    renameGate: (id, name) => pageStores.gates.renameGate(id, name),
    reparentGate: (id, parentId) => pageStores.gates.reparentGate(id, parentId),
    // a population gate that cannot be had counts as not drawn
    populationGate: (id, path) => {
      try {
        return pageStores.gates?.getPopulationGate(id, path) ?? null;
      } catch {
        return null;
      }
    }
  },
  checkCompensation: checkActiveCompensation,
  localize: (e) => localizeError(e),
  tr: (key, params) => t(key, params),
  setDrawingMode: (mode) => pageStores.gates?.setDrawingMode(mode),
  requestAxes: (x, y) => {
    plotAxisRequest.x = x;
    plotAxisRequest.y = y;
    plotAxisRequest.seq += 1;
  }
});

/** Hands the gates drawn by hand to the step waiting for one; once per gate store. */
export function installDrawnGateHook(gates) {
  if (gates && !gates.drawnGateHook) gates.drawnGateHook = (id) => chainEditor.claimDrawnGate(id);
}

// End-to-end checks read the editor's steps as the list does.
if (typeof window !== 'undefined' && /** @type {any} */ (window).__QUARIVENT_TEST__) {
  /** @type {any} */ (window).__QUARIVENT_CHAIN__ = chainEditor;
}
