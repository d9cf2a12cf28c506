// The AI gating panel's suggestions turned into gates: where each one's
// parent is (an earlier suggestion of the same result first, then the gate
// tree), its shape through the one reader of proposed definitions (a missing
// coordinate refuses the gate instead of filling in a 0–100 box), and Apply /
// Apply all over the gate store. Pure over the `env` it is given.
import { gateFromDefinition } from './gateDefinition.js';
import { stepOnActiveFile } from './approval.js';
import { makeOrigin } from '$lib/gates/origin.js';

export const GATING_PANEL_TOOL = 'AI gating panel';
export const SUGGESTION_GATE_TYPES = ['rectangle', 'ellipse', 'range', 'polygon'];

const nameOf = (s) => (typeof s?.parent_gate_name === 'string' && s.parent_gate_name !== '' ? s.parent_gate_name : null);

/**
 * The parent of suggestion `index`: {parentId: null} at the top level,
 * {parentId} for a gate, or {unresolved: name}.
 * `applied`: position → created gate id; `gates`: the store (`gates`, `find`).
 */
export function resolveSuggestionParent(suggestions, index, { applied, gates }) {
  const name = nameOf(suggestions[index]);
  if (name === null) return { parentId: null };
  const earlier = [];
  for (let i = 0; i < index; i++) if (suggestions[i]?.name === name) earlier.push(i);
  if (earlier.length > 1) return { unresolved: name };
  if (earlier.length === 1) {
    const id = applied?.[earlier[0]];
    return id !== undefined && gates.find(id) ? { parentId: id } : { unresolved: name };
  }
  const existing = (gates.gates ?? []).filter((g) => g.name === name);
  return existing.length === 1 ? { parentId: existing[0].id } : { unresolved: name };
}

/** A model setting's bare file name: folders and a trailing ".gguf" (any case) removed. */
export function modelFileName(model) {
  if (typeof model !== 'string') return '';
  const base = model.slice(Math.max(model.lastIndexOf('/'), model.lastIndexOf('\\')) + 1);
  return base.replace(/\.gguf$/i, '');
}

/**
 * The gate description of a suggestion, or {problem: {key, params}}: an
 * unsupported type, or a coordinate that is missing or not a finite number.
 */
export function suggestionShape(suggestion) {
  const type = suggestion?.gate_type;
  if (!SUGGESTION_GATE_TYPES.includes(type)) {
    return { problem: { key: 'aiPanels.gating.unsupportedGateType', params: { type: String(type) } } };
  }
  return gateFromDefinition(suggestion);
}

/**
 * Creates suggestion `index` of `result`. Returns the new gate id, or null
 * when the parent does not resolve or the gate cannot be made (its text then
 * goes to env.setError). env: gates (store), applied() (position → id),
 * setApplied(index, id), setError(text), tr, localizeError, now, provider,
 * model, filePath; proposedOn (the file the suggestions were made on,
 * {path, name, parameters}) and parameters() (the active file's), so that a
 * suggestion lands on its own channels after a switch of the active file.
 */
export async function applySuggestion(result, index, env, { batch = false } = {}) {
  const suggestions = result?.suggestions ?? [];
  const s = suggestions[index];
  const parent = resolveSuggestionParent(suggestions, index, { applied: env.applied(), gates: env.gates });
  if (parent.unresolved !== undefined) return null;
  const here = stepOnActiveFile({ type: 'create_gate', definition: s }, { proposedOn: env.proposedOn, parameters: env.parameters?.() ?? null });
  if (here.missing) {
    env.setError(env.tr('copilot.steps.channelMissing', here.missing));
    return null;
  }
  const shape = suggestionShape(here.step.definition);
  if (shape.problem) {
    const text = env.tr(shape.problem.key, shape.problem.params);
    env.setError(shape.problem.key === 'aiPanels.gating.unsupportedGateType' ? text : env.tr('aiPanels.gating.createGateFailed', { error: text }));
    return null;
  }
  let id;
  try {
    const origin = makeOrigin('copilot', env.now().toISOString(), {
      tool: GATING_PANEL_TOOL,
      provider: env.provider,
      model: modelFileName(env.model)
    });
    id = env.gates.addGate(shape.gate, s.name, parent.parentId, undefined, undefined, undefined, origin);
    env.setApplied(index, id);
    if (!batch && env.filePath) await env.gates.evaluateAllGates(env.filePath);
  } catch (e) {
    env.setError(env.tr('aiPanels.gating.createGateFailed', { error: env.localizeError(e) }));
    return null;
  }
  return id;
}

/**
 * Applies every suggestion not yet applied, in list order: each parent is
 * resolved when its turn comes, so one applied earlier in the loop counts
 * and a child listed before its parent is skipped. One yield per item, one
 * evaluation at the end. `progress(current, total, label)` or null to clear.
 */
export async function applyAllSuggestions(result, env, progress, tick = () => new Promise((r) => setTimeout(r, 0))) {
  const suggestions = result?.suggestions ?? [];
  const todo = [];
  for (let i = 0; i < suggestions.length; i++) if (env.applied()[i] === undefined) todo.push(i);
  try {
    for (let k = 0; k < todo.length; k++) {
      const i = todo[k];
      progress({ current: k + 1, total: todo.length, label: env.tr('aiPanels.gating.applying', { name: suggestions[i].name }) });
      await applySuggestion(result, i, env, { batch: true });
      await tick();
    }
    progress({ current: todo.length, total: todo.length, label: env.tr('aiPanels.gating.evaluating') });
    if (env.filePath) await env.gates.evaluateAllGates(env.filePath);
  } finally {
    progress(null);
  }
}

/** Whether the explanation holds a run of three backticks. */
export const hasFencedBlock = (text) => typeof text === 'string' && text.includes('```');
