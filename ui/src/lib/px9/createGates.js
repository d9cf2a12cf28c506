// Turning the usable gates of a PX-9 report into polygon gates of the gate
// store, nested as the report says. A gate whose parent population was not
// created here (unusable, or itself skipped) is skipped too: placed at the top
// it would count a different population than the model meant.
import { gateFromDefinition } from '$lib/copilot/gateDefinition.js';

export const PX9_CREATE_TOOL = 'Create these gates';

/**
 * Creates the gates; returns the ids by population.
 * `gates`: the usable suggested gates in report order; `store`: addGate,
 * importedNames, evaluateAllGates; `onProgress(label, done, total)`.
 * @param {{gates: any[], modelProvenance?: string, filePath: string, store: any, now?: () => Date,
 *   onProgress?: (label: string, done: number, total: number) => void}} request
 */
export async function createPx9Gates({ gates, modelProvenance, filePath, store, now = () => new Date(), onProgress = () => {} }) {
  const list = (gates ?? []).filter((g) => g?.usable !== false);
  const created = new Map();
  if (list.length === 0) return created;
  const names = store.importedNames(list.map((g) => g.label));
  for (let i = 0; i < list.length; i++) {
    const g = list[i];
    onProgress(g.label, i, list.length);
    let parentId = null;
    if (g.parent_population != null) {
      parentId = created.get(g.parent_population) ?? null;
      if (parentId === null) continue;
    }
    // the one reader of proposed shapes: a polygon short of three usable vertices is not drawn
    const shape = gateFromDefinition({ gate_type: 'polygon', x_parameter_index: g.x_param_index, y_parameter_index: g.y_param_index, coordinates: { vertices: g.vertices } });
    if (!shape.gate) continue;
    const at = now().toISOString();
    const id = store.addGate(
      shape.gate,
      names[i],
      parentId,
      undefined,
      { source: 'px-9', population: g.population, modelProvenance: modelProvenance ?? '', proposedVertices: g.vertices.map(([x, y]) => [x, y]), proposedAt: at },
      undefined,
      { kind: 'px-9', at, tool: PX9_CREATE_TOOL }
    );
    created.set(g.population, id);
  }
  onProgress('', list.length, list.length);
  await store.evaluateAllGates(filePath);
  return created;
}

/**
 * The compensation precondition: 'ok' to go on, or the dialog to ask first
 * ('use-acquisition' / 'use-raw'), from the matrix module's check.
 */
export const COMPENSATION_DIALOGS = {
  'use-acquisition': { message: 'px9.compensation.useAcquisition', confirm: 'px9.compensation.useAcquisitionConfirm' },
  'use-raw': { message: 'px9.compensation.useRaw', confirm: 'px9.compensation.useRawConfirm' }
};

import { modelCompensationCheck } from '$lib/compensation/matrix.js';

/**
 * Brings the file's compensation to what PX-9 fitted on, asking first.
 * `ask({ message, confirm })` resolves true to go on. Returns false when the
 * analyst declines; reading the file's own matrix may throw.
 */
export async function px9CompensationCheck(path, { compensation, parameters, ask }) {
  const own = await compensation.loadEmbedded(path);
  const verdict = modelCompensationCheck(compensation.stateOf(path), own, parameters);
  if (verdict === 'ok') return true;
  if (!(await ask(COMPENSATION_DIALOGS[verdict]))) return false;
  if (verdict === 'use-acquisition') return compensation.useAcquisition(path);
  compensation.setAppliedFor(path, false);
  return true;
}
