// The proposed steps of a Copilot reply: how each is described, where its gate
// lands, which ones "Apply all" takes, and carrying one out on the page's
// stores. Nothing here runs without the analyst's click; describing and
// resolving read the stores and never change them.
import { makeOrigin } from '$lib/gates/origin.js';
import { definitionAxes, definitionType, gateFromDefinition } from './gateDefinition.js';
import { readDataProvenance } from './dataProvenance.js';
import { bindingFor, channelIndexIn } from '$lib/gates/bindings.js';

const KNOWN_TYPES = ['rectangle', 'polygon', 'ellipse', 'range', 'quadrant', 'boolean'];
const isText = (v) => typeof v === 'string';
const trimmed = (v) => (isText(v) ? v.trim() : '');
const isNumber = (v) => typeof v === 'number' && Number.isFinite(v);

/** The key under which a step's state is kept. */
export const stepKey = (messageId, index) => `${messageId}:${index}`;

const defOf = (step) => (step?.type === 'create_gate' && step.definition && typeof step.definition === 'object' ? step.definition : null);

/** The identifiers a create_gate step proposed: `gate_ids` (text items) or `gate_id`. */
export function proposedIds(def) {
  if (Array.isArray(def?.gate_ids)) return def.gate_ids.filter(isText);
  return isText(def?.gate_id) && def.gate_id !== '' ? [def.gate_id] : [];
}

/** The names a create_gate step proposed: `names` (text items) or `name`. */
export function proposedNames(def) {
  if (Array.isArray(def?.names)) return def.names.filter(isText);
  return isText(def?.name) ? [def.name] : [];
}

function parentRef(def) {
  const id = trimmed(def?.parent_gate_id);
  const name = trimmed(def?.parent_gate_name);
  return { id, name: name !== '' ? name : id };
}

/** A destructive delete: left out of "Apply all", runs only by its own Apply. */
export const isDestructiveDelete = (step) => step?.type === 'delete_gate' && step.destructive === true;

// ---- description

function paramLabel(index, parameters, { display }) {
  if (!Number.isInteger(index)) return '?';
  const p = parameters?.[index];
  if (!p) return `[${index}]`;
  const short = p.short_name ?? p.name ?? `[${index}]`;
  const shown = p.display_name ?? p.label ?? short;
  return display && shown && shown !== short ? `${shown} (${short})` : short;
}

/**
 * The step's one-line description in the page's language.
 * @param {any} step
 * @param {{tr?: (key: string, params?: object) => string, parameters?: any, gates?: any}} [options]
 */
export function describeStep(step, { tr, parameters = null, gates = null } = {}) {
  switch (step?.type) {
    case 'create_gate': {
      const def = defOf(step) ?? {};
      const raw = def.gate_type;
      const typeName = raw === undefined || raw === null ? tr('copilot.steps.types.gate') : KNOWN_TYPES.includes(raw) ? tr(`copilot.steps.types.${raw}`) : String(raw);
      const name = isText(def.name) && def.name !== '' ? def.name : tr('copilot.steps.unnamed');
      const parent = trimmed(def.parent_gate_name);
      return parent !== '' ? tr('copilot.steps.describe.createUnder', { type: typeName, name, parent }) : tr('copilot.steps.describe.create', { type: typeName, name });
    }
    case 'set_plot_parameters':
      return tr('copilot.steps.describe.axes', {
        x: paramLabel(step.x_parameter, parameters, { display: true }),
        y: paramLabel(step.y_parameter, parameters, { display: true })
      });
    case 'set_transform':
      return tr('copilot.steps.describe.transform', { axis: String(step.axis ?? '').toUpperCase(), transform: String(step.transform_type ?? '') });
    case 'toggle_compensation':
      return tr(step.enable === true ? 'copilot.steps.describe.compOn' : step.enable === false ? 'copilot.steps.describe.compOff' : 'copilot.steps.describe.compToggle');
    case 'delete_gate': {
      const g = gates?.find?.(step.gate_id);
      return tr('copilot.steps.describe.delete', { id: g?.name ?? String(step.gate_id ?? '') });
    }
    case 'rename_gate':
      return tr('copilot.steps.describe.rename', { name: String(step.new_name ?? '') });
    default:
      return tr('copilot.steps.describe.unknown');
  }
}

/** The coordinate line of a create_gate step, or null. `format(n)`: at most one decimal, the system's locale. */
export function coordinateSummary(step, { tr, parameters = null, format }) {
  const def = defOf(step);
  const c = def?.coordinates;
  if (!c || typeof c !== 'object') return null;
  const X = paramLabel(def.x_parameter_index, parameters, { display: false });
  const Y = paramLabel(def.y_parameter_index, parameters, { display: false });
  const all = (...f) => f.every((k) => isNumber(c[k]));
  if (all('x_min', 'x_max', 'y_min', 'y_max')) return `${X} ${format(c.x_min)} – ${format(c.x_max)} · ${Y} ${format(c.y_min)} – ${format(c.y_max)}`;
  if (all('center_x', 'center_y', 'radius_x', 'radius_y')) return `${X} ${format(c.center_x)} ±${format(c.radius_x)} · ${Y} ${format(c.center_y)} ±${format(c.radius_y)}`;
  if (all('min', 'max')) return `${X} ${format(c.min)} – ${format(c.max)}`;
  if (Array.isArray(c.vertices)) return tr('copilot.steps.vertices', { x: X, y: Y, count: c.vertices.length });
  return null;
}

const METHODS = { valley: 'valley', mixture: 'mixture', lower_tail: 'lowerTail', upper_tail: 'upperTail', quadrants: 'quadrants' };

/** The badge after a description: {text, tooltip?, filled?} or null. */
export function stepBadge(step, { tr }) {
  const def = defOf(step);
  if (!def) return null;
  if (def.source === 'px-9') return { text: 'PX-9' };
  const dp = readDataProvenance(def.provenance);
  if (dp) {
    const method = METHODS[dp.method] ? tr(`copilot.steps.methods.${METHODS[dp.method]}`) : dp.method;
    const confidence = ['high', 'moderate', 'low'].includes(dp.confidence) ? tr(`copilot.steps.confidence.${dp.confidence}`) : dp.confidence;
    return {
      text: tr('copilot.steps.badges.dataDriven'),
      filled: dp.confidence === 'low',
      tooltip: tr('copilot.steps.badges.dataDrivenTip', { method, confidence, parent: dp.measuredIn ?? tr('copilot.steps.wholeFile') })
    };
  }
  if (def.confidence === 'low') return { text: tr('copilot.steps.badges.lowConfidence') };
  if (isText(def.computed_by)) return { text: tr('copilot.steps.badges.computed') };
  return null;
}

// ---- the file a step was proposed on

/**
 * The axes a step names by column index, as [key, index] pairs: the gate's
 * axes (one for a range) or the plot's two. Boolean gates and the other
 * steps name no channel.
 */
function stepAxes(step) {
  if (step?.type === 'set_plot_parameters') {
    return [
      ['x_parameter', step.x_parameter],
      ['y_parameter', step.y_parameter]
    ].filter(([, i]) => Number.isInteger(i));
  }
  const def = defOf(step);
  if (!def) return [];
  const type = definitionType(def);
  if (type === 'boolean') return [];
  const { x, y } = definitionAxes(def);
  return type === 'range' ? [['x_parameter_index', x]] : [
    ['x_parameter_index', x],
    ['y_parameter_index', y]
  ];
}

/** The parameters a reply's steps are shown with: its own file's, else the active file's. */
export function shownParameters(message, activeParameters) {
  return Array.isArray(message?.proposedOn?.parameters) ? message.proposedOn.parameters : activeParameters;
}

/**
 * A step's column indices are those of the file its turn measured
 * (`proposedOn`: {path, name, parameters}), which need not be the active file
 * when the analyst approves. Returns {step} with every axis moved to the
 * column of the same channel in `parameters` (the active file's), or
 * {missing: {channel, file}} when the active file lacks one. Without either
 * parameter list the step is taken as it stands.
 */
export function stepOnActiveFile(step, { proposedOn = null, parameters = null } = {}) {
  const from = proposedOn?.parameters;
  if (!Array.isArray(from) || !Array.isArray(parameters)) return { step };
  let out = step;
  for (const [key, index] of stepAxes(step)) {
    const binding = bindingFor(from, index);
    if (!binding) continue;
    const j = channelIndexIn(binding, index, parameters);
    if (j === null) return { missing: { channel: binding.name, file: proposedOn.name ?? proposedOn.path ?? '' } };
    if (j === index) continue;
    if (out === step) out = step.type === 'create_gate' ? { ...step, definition: { ...step.definition } } : { ...step };
    if (step.type === 'create_gate') out.definition[key] = j;
    else out[key] = j;
  }
  return { step: out };
}

// ---- structure of the list

/** Indices of the steps a later step proposing the same name replaces. */
export function supersededSteps(steps) {
  const out = new Set();
  const lastByName = new Map();
  (steps ?? []).forEach((step, i) => {
    const name = defOf(step)?.name;
    if (!isText(name) || name === '') return;
    if (lastByName.has(name)) out.add(lastByName.get(name));
    lastByName.set(name, i);
  });
  return out;
}

/** The nearest earlier create_gate step that `def` names as parent, or -1. */
function namedParentStep(steps, index, def) {
  const ref = parentRef(def);
  const rawName = trimmed(def?.parent_gate_name);
  if (ref.id === '' && ref.name === '') return -1;
  for (let p = index - 1; p >= 0; p--) {
    const d = defOf(steps[p]);
    if (!d) continue;
    if (ref.id !== '' && proposedIds(d).includes(ref.id)) return p;
    const names = proposedNames(d);
    if (rawName !== '' ? names.includes(rawName) : names.includes(ref.id)) return p;
  }
  return -1;
}

/** Indentation level of a step: how many proposed parents it hangs under (cycles stop the count). */
export function stepDepth(steps, index) {
  let depth = 0;
  const seen = new Set([index]);
  let at = index;
  for (;;) {
    const def = defOf(steps[at]);
    if (!def) break;
    const p = namedParentStep(steps, at, def);
    if (p < 0 || seen.has(p)) break;
    depth += 1;
    seen.add(p);
    at = p;
  }
  return depth;
}

/**
 * Where a create_gate step's gate goes: {parentId: null} at the top level,
 * {parentId} under a gate, or {unresolved: name}. `createdOf(p)` gives the
 * identifiers step p created (or undefined).
 */
export function resolveStepParent(steps, index, { gates, createdOf }) {
  const def = defOf(steps[index]);
  const { id, name } = parentRef(def);
  if (id === '' && name === '') return { parentId: null };
  const decide = (p, k) => {
    const made = createdOf(p)?.[k];
    return made && gates.find(made) ? { parentId: made } : { unresolved: name };
  };
  if (id !== '') {
    for (let p = index - 1; p >= 0; p--) {
      const d = defOf(steps[p]);
      if (!d) continue;
      const k = proposedIds(d).indexOf(id);
      if (k >= 0) return decide(p, k);
    }
    if (gates.find(id)) return { parentId: id };
  }
  if (name !== '') {
    for (let p = index - 1; p >= 0; p--) {
      const d = defOf(steps[p]);
      if (!d) continue;
      const k = proposedNames(d).indexOf(name);
      if (k >= 0) return decide(p, k);
    }
    const named = gates.gates.filter((g) => g.name === name);
    if (named.length === 1) return { parentId: named[0].id };
  }
  return { unresolved: name };
}

/** Whether "Apply all" takes the step now. */
export function takenByApplyAll(steps, index, { stateOf, superseded = supersededSteps(steps) }) {
  return !stateOf(index) && !superseded.has(index) && !isDestructiveDelete(steps[index]);
}

const isPx9Step = (step) => defOf(step)?.source === 'px-9';

// ---- carrying a step out

class StepFailure extends Error {}

function fail(tr, key, params) {
  return new StepFailure(tr(key, params));
}

/** A proposed identifier when no existing gate uses it, else undefined (the store makes one). */
function freeId(gates, id) {
  return isText(id) && id !== '' && !gates.find(id) ? id : undefined;
}

/**
 * Creates the step's gate(s); returns the created identifiers. `env`: gates,
 * tr, now, conversationId, assistant ({provider, model}) of the reply.
 */
export function applyCreateGate(steps, index, env) {
  const { gates, tr } = env;
  const here = stepOnActiveFile(steps[index], { proposedOn: env.proposedOn, parameters: env.parameters?.() ?? null });
  if (here.missing) throw fail(tr, 'copilot.steps.channelMissing', here.missing);
  const def = defOf(here.step);
  const type = definitionType(def);
  const shape = gateFromDefinition(def);
  if (shape.problem) throw fail(tr, shape.problem.key, shape.problem.params);
  const [name] = gates.importedNames([isText(def.name) && def.name !== '' ? def.name : 'AI Gate']);
  const at = env.now().toISOString();
  const origin = (tool) =>
    def.source === 'px-9'
      ? makeOrigin('px-9', at, { tool: 'apply_model_gates', conversationId: env.conversationId })
      : makeOrigin('copilot', at, { provider: env.assistant?.provider, model: env.assistant?.model, conversationId: env.conversationId, tool: tool ?? (isText(def.computed_by) ? def.computed_by : undefined) });
  const parent = resolveStepParent(steps, index, env);
  if (parent.unresolved !== undefined) throw fail(tr, 'copilot.steps.parentMissing', { parent: parent.unresolved });

  if (type === 'boolean') {
    const operands = Array.isArray(def.operand_gate_ids) ? def.operand_gate_ids.filter(isText) : [];
    const opNames = Array.isArray(def.operand_names) ? def.operand_names : [];
    if (operands.length === 0) throw fail(tr, 'copilot.steps.parentMissing', { parent: opNames.find(isText) ?? '' });
    const ids = operands.map((op, i) => {
      let mapped = op;
      for (let p = index - 1; p >= 0; p--) {
        const d = defOf(steps[p]);
        const k = d ? proposedIds(d).indexOf(op) : -1;
        if (k < 0) continue;
        const made = env.createdOf(p)?.[k];
        if (made) mapped = made;
        break;
      }
      if (!gates.find(mapped)) throw fail(tr, 'copilot.steps.parentMissing', { parent: isText(opNames[i]) ? opNames[i] : op });
      return mapped;
    });
    const operation = def.operation === 'or' || def.operation === 'not' ? def.operation : 'and';
    const id = gates.addBooleanGate(operation, ids, name, { withId: freeId(gates, def.gate_id), origin: origin('create_boolean_gate') });
    return [id];
  }
  if (type === 'quadrant') {
    const proposed = proposedIds(def);
    const names = Array.isArray(def.names) && def.names.length === 4 && def.names.every(isText) ? def.names : undefined;
    const groupId = isText(def.quadrant_group_id) ? def.quadrant_group_id : undefined;
    return gates.addQuadrantGates(shape.axes.x, shape.axes.y, shape.center.x, shape.center.y, parent.parentId, undefined, {
      groupId,
      names,
      ids: [0, 1, 2, 3].map((k) => freeId(gates, proposed[k])),
      origin: origin('create_quadrant_gates')
    });
  }
  const dataProvenance = readDataProvenance(def.provenance) ?? undefined;
  const id = gates.addGate(shape.gate, name, parent.parentId, freeId(gates, def.gate_id), undefined, dataProvenance, origin());
  return [id];
}

/**
 * Carries one step out. Returns {error: text} or {created: ids}, and whether
 * gates changed (so the caller re-evaluates). `env` adds to applyCreateGate's:
 * compensation {applied(), valid(), toggle()}, view {setAxes, setTransform},
 * parameters() (the active file's), proposedOn (the reply's file, see
 * stepOnActiveFile), localize.
 */
export function carryOutStep(steps, index, env) {
  const step = steps[index];
  const { tr } = env;
  try {
    switch (step?.type) {
      case 'set_plot_parameters': {
        if (!Number.isInteger(step.x_parameter) || !Number.isInteger(step.y_parameter)) return {};
        const here = stepOnActiveFile(step, { proposedOn: env.proposedOn, parameters: env.parameters?.() ?? null });
        if (here.missing) throw fail(tr, 'copilot.steps.channelMissing', here.missing);
        env.view.setAxes(here.step.x_parameter, here.step.y_parameter);
        return {};
      }
      case 'set_transform':
        if (isText(step.axis) && isText(step.transform_type) && step.transform_type !== '') env.view.setTransform(step.axis === 'x' ? 'x' : 'y', step.transform_type);
        return {};
      case 'create_gate':
        if (!defOf(step)) return {};
        return { created: applyCreateGate(steps, index, env), changed: true };
      case 'toggle_compensation': {
        const on = env.compensation.applied();
        const want = step.enable === true || step.enable === false ? step.enable : !on;
        if (want === on) return {};
        if (!env.compensation.valid()) throw fail(tr, 'copilot.steps.noMatrix');
        env.compensation.toggle();
        return {};
      }
      case 'delete_gate':
        if (!isText(step.gate_id) || !env.gates.find(step.gate_id)) return {};
        env.gates.removeGate(step.gate_id);
        return { changed: true };
      case 'rename_gate':
        if (!isText(step.gate_id) || !isText(step.new_name)) return {};
        if (!env.gates.find(step.gate_id)) throw fail(tr, 'copilot.steps.renameGone', { name: step.new_name });
        env.gates.renameGate(step.gate_id, step.new_name);
        return {};
      default:
        return {};
    }
  } catch (e) {
    if (e instanceof StepFailure) return { error: e.message };
    const action = describeStep(step, { tr, parameters: env.proposedOn?.parameters ?? env.parameters?.() ?? null, gates: env.gates });
    return { error: tr('copilot.steps.failed', { action, error: env.localize ? env.localize(e) : String(e?.message ?? e) }) };
  }
}

/**
 * The step states of the panel, kept under "{message id}:{index}": state
 * ("applied", "skipped", "error"), failure text and created identifiers.
 * `store` is any object with `states`, `errors`, `created` maps (the panel
 * passes reactive ones).
 */
export function stepBookOf(store, messageId) {
  return {
    stateOf: (i) => store.states[stepKey(messageId, i)],
    createdOf: (i) => store.created[stepKey(messageId, i)],
    set(i, state, { error, created } = /** @type {{error?: string, created?: string[]}} */ ({})) {
      const k = stepKey(messageId, i);
      store.states[k] = state;
      if (error !== undefined) store.errors[k] = error;
      if (created !== undefined) store.created[k] = created;
    }
  };
}

async function evaluate(env) {
  const path = env.activePath?.();
  if (path) await env.gates.evaluateAllGates(path);
}

function record(book, index, outcome) {
  if (outcome.error !== undefined) book.set(index, 'error', { error: outcome.error });
  else book.set(index, 'applied', outcome.created ? { created: outcome.created } : {});
}

/** Whether a pending PX-9 step may run now: true / false (held) / {error}. */
async function holdPx9Steps(env) {
  try {
    return (await env.px9Check()) === true;
  } catch (e) {
    return { error: env.localize ? env.localize(e) : String(e?.message ?? e) };
  }
}

/** Apply one step (the step's own button). */
export async function applyOne(steps, index, book, env) {
  if (book.stateOf(index)) return;
  if (isPx9Step(steps[index])) {
    const ok = await holdPx9Steps(env);
    if (ok === false) return;
    if (ok !== true) {
      book.set(index, 'error', { error: ok.error });
      return;
    }
  }
  const outcome = carryOutStep(steps, index, { ...env, createdOf: book.createdOf });
  record(book, index, outcome);
  if (outcome.changed) await evaluate(env);
}

/**
 * "Apply all": every pending step that is not superseded and not a
 * destructive delete, in order; gates are counted once at the end.
 */
export async function applyAll(steps, book, env) {
  const superseded = supersededSteps(steps);
  let selected = steps.map((_, i) => i).filter((i) => takenByApplyAll(steps, i, { stateOf: book.stateOf, superseded }));
  if (selected.length === 0) return;
  if (selected.some((i) => isPx9Step(steps[i]))) {
    const ok = await holdPx9Steps(env);
    if (ok === false) selected = selected.filter((i) => !isPx9Step(steps[i]));
    else if (ok !== true) {
      book.set(selected[0], 'error', { error: ok.error });
      return;
    }
  }
  let changed = false;
  for (const i of selected) {
    const outcome = carryOutStep(steps, i, { ...env, createdOf: book.createdOf });
    record(book, i, outcome);
    changed ||= !!outcome.changed;
  }
  if (changed) await evaluate(env);
}

/** Skip: nothing changes but the step's state. */
export function skipStep(book, index) {
  if (!book.stateOf(index)) book.set(index, 'skipped');
}

/**
 * Why a pending step's Apply is disabled, or null: the active file lacks a
 * channel the step was proposed on, or its parent is not there yet.
 */
export function applyBlocker(steps, index, { gates, createdOf, tr, proposedOn = null, parameters = null }) {
  const here = stepOnActiveFile(steps[index], { proposedOn, parameters });
  if (here.missing) return tr('copilot.steps.channelMissing', here.missing);
  if (!defOf(steps[index])) return null;
  const r = resolveStepParent(steps, index, { gates, createdOf });
  return r.unresolved !== undefined ? tr('copilot.steps.applyParentFirst', { parent: r.unresolved }) : null;
}
