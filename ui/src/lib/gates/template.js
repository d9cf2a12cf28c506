// Gate template files and the record form of gates in templates and
// workspaces.
import { t } from '$lib/i18n/index.svelte.js';
import { badGates, badGatesMessage } from './gateCheck.js';

export class GateTemplateError extends Error {
  constructor(message) {
    super(message);
    this.name = 'GateTemplateError';
  }
}

const isText = (v) => typeof v === 'string';
const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

/** Checks each record's frame and each gate's description; throws GateTemplateError. */
export function checkGateRecords(list) {
  list.forEach((r, i) => {
    const ok =
      isObject(r) &&
      isText(r.id) &&
      isText(r.name) &&
      isText(r.color) &&
      (r.parentId === null || isText(r.parentId)) &&
      isObject(r.gate) &&
      isText(r.gate.type);
    if (!ok) throw new GateTemplateError(t('gating.errors.templateGateMalformed', { n: i + 1 }));
  });
  const bad = badGates(list);
  if (bad.length > 0) throw new GateTemplateError(badGatesMessage(bad));
  return list;
}

/** The records of a template file's text. */
export function parseGateTemplate(text) {
  let value;
  try {
    value = JSON.parse(text);
  } catch {
    throw new GateTemplateError(t('gating.errors.templateNotJson'));
  }
  if (!Array.isArray(value)) throw new GateTemplateError(t('gating.errors.templateNotList'));
  return checkGateRecords(value);
}

/** A gate node in its saved key order; optional keys only when present (null counts as absent). */
export function writeGateNode(node, { template = false } = {}) {
  const out = { id: node.id, name: node.name, gate: node.gate, color: node.color, parentId: node.parentId ?? null };
  if (node.visible === false) out.visible = false;
  const keys = template ? ['quadrant_group_id'] : ['quadrant_group_id', 'provenance', 'dataProvenance', 'origin'];
  for (const k of keys) if (node[k] !== undefined && node[k] !== null) out[k] = node[k];
  return out;
}

/**
 * Quadrant gates saved without a group id: four with one parent, axes and
 * centre and quadrant indices 0..3 once each become "quadrants-{id of quadrant 0}".
 */
export function groupLooseQuadrants(records, existingGroupIds = new Set()) {
  const groups = new Map();
  for (const r of records) {
    const g = r?.gate;
    if (g?.type !== 'quadrant' || (r.quadrant_group_id !== undefined && r.quadrant_group_id !== null)) continue;
    const key = JSON.stringify([r.parentId ?? null, g.x_param_index, g.y_param_index, g.center_x, g.center_y]);
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(r);
  }
  const taken = new Set(existingGroupIds);
  for (const r of records) if (r?.quadrant_group_id !== undefined && r?.quadrant_group_id !== null) taken.add(r.quadrant_group_id);
  const assigned = new Map();
  for (const members of groups.values()) {
    if (members.length !== 4) continue;
    const indices = members.map((m) => m.gate.quadrant_index).sort();
    if (indices.join(',') !== '0,1,2,3') continue;
    const id = `quadrants-${members.find((m) => m.gate.quadrant_index === 0).id}`;
    if (taken.has(id)) continue;
    taken.add(id);
    for (const m of members) assigned.set(m, id);
  }
  if (assigned.size === 0) return records;
  return records.map((r) => (assigned.has(r) ? { ...r, quadrant_group_id: assigned.get(r) } : r));
}
