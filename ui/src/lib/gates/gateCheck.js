// Checks a stored gate the way the back end reads a gate description, so a
// gate from a template or workspace with a bad shape is refused on the way in
// instead of failing later on every plot and count.
import { t } from '$lib/i18n/index.svelte.js';
import { axesOf } from './bindings.js';

const FIELDS = {
  rectangle: { index: ['x_param_index', 'y_param_index'], number: ['x_min', 'x_max', 'y_min', 'y_max'] },
  polygon: { index: ['x_param_index', 'y_param_index'], number: [] },
  ellipse: { index: ['x_param_index', 'y_param_index'], number: ['center_x', 'center_y', 'radius_x', 'radius_y', 'rotation'] },
  range: { index: ['param_index'], number: ['min', 'max'] },
  quadrant: { index: ['x_param_index', 'y_param_index'], number: ['center_x', 'center_y'] },
  boolean: { index: [], number: [] },
  label: { index: [], number: [] }
};
const OPERATIONS = ['and', 'And', 'or', 'Or', 'not', 'Not'];

const isNumber = (v) => typeof v === 'number' && Number.isFinite(v);
const isIndex = (v, max = Number.MAX_SAFE_INTEGER) => Number.isInteger(v) && v >= 0 && v <= max;

/** Why the stored gate cannot be used, or null when it can. */
export function gateProblem(gate) {
  if (gate === null || typeof gate !== 'object' || Array.isArray(gate)) return t('gating.check.notObject');
  const fields = Object.hasOwn(FIELDS, gate.type) ? FIELDS[gate.type] : null;
  if (!fields) return t('gating.check.unknownType', { type: String(gate.type) });
  const missing = (f) => !Object.hasOwn(gate, f) || gate[f] === null;
  for (const f of [...fields.index, ...fields.number]) {
    if (missing(f)) return t('gating.check.missingField', { field: f });
  }
  for (const f of fields.index) if (!isIndex(gate[f])) return t('gating.check.badIndex', { field: f });
  for (const f of fields.number) if (!isNumber(gate[f])) return t('gating.check.badNumber', { field: f });
  switch (gate.type) {
    case 'polygon':
      if (missing('vertices')) return t('gating.check.missingField', { field: 'vertices' });
      if (!Array.isArray(gate.vertices) || !gate.vertices.every((v) => Array.isArray(v) && v.length === 2 && isNumber(v[0]) && isNumber(v[1]))) {
        return t('gating.check.badVertices');
      }
      break;
    case 'quadrant':
      if (missing('quadrant_index')) return t('gating.check.missingField', { field: 'quadrant_index' });
      if (!isIndex(gate.quadrant_index, 255)) return t('gating.check.badIndex', { field: 'quadrant_index' });
      break;
    case 'boolean':
      if (!OPERATIONS.includes(gate.operation)) return t('gating.check.badOperation', { operation: String(gate.operation) });
      if (!Array.isArray(gate.gate_ids) || !gate.gate_ids.every((id) => typeof id === 'string')) return t('gating.check.badGateIds');
      break;
    case 'label':
      if (typeof gate.set_id !== 'string') return t('gating.check.missingField', { field: 'set_id' });
      if (!isIndex(gate.code, 4294967295)) return t('gating.check.badIndex', { field: 'code' });
      break;
  }
  for (const [bkey] of axesOf(gate)) {
    const b = gate[bkey];
    if (b === undefined) continue;
    if (b === null || typeof b !== 'object' || typeof b.name !== 'string' || (b.marker !== undefined && typeof b.marker !== 'string')) {
      return t('gating.check.badBinding', { field: bkey });
    }
  }
  return null;
}

/** Every gate of a list whose description is unusable: [{name, problem}] in list order. */
export function badGates(records) {
  const out = [];
  for (const r of records) {
    const problem = gateProblem(r?.gate);
    if (problem) out.push({ name: r?.name ?? '', problem });
  }
  return out;
}

export function badGatesMessage(bad) {
  return t('gating.check.refused', { gates: bad.map((b) => t('gating.check.item', { name: b.name, problem: b.problem })).join('; ') });
}
