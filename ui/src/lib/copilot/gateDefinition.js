// The one reader of a proposed gate's definition (the assistant's create_gate
// steps, the AI gating panel's suggestions) into a gate description of the
// gate store. A coordinate the proposal lacks is never filled in: a guessed
// 0–100 box counts a population nobody measured, so the gate is refused with
// the missing value named.

export const DEFINITION_GATE_TYPES = ['rectangle', 'polygon', 'ellipse', 'range', 'quadrant', 'boolean'];

const isNumber = (v) => typeof v === 'number' && Number.isFinite(v);
const isIndex = (v) => Number.isInteger(v) && v >= 0;

/** The type a definition asks for: "rectangle" when it names none. */
export function definitionType(def) {
  const type = def?.gate_type;
  return type === undefined || type === null ? 'rectangle' : type;
}

/** The definition's axes: 0 and 1 when absent. */
export function definitionAxes(def) {
  return {
    x: isIndex(def?.x_parameter_index) ? def.x_parameter_index : 0,
    y: isIndex(def?.y_parameter_index) ? def.y_parameter_index : 1
  };
}

function numbers(coords, fields) {
  const out = {};
  for (const f of fields) {
    if (!isNumber(coords?.[f])) return { missing: f };
    out[f] = coords[f];
  }
  return { values: out };
}

/**
 * A drawable gate of the definition: {gate} for rectangle, ellipse, range and
 * polygon; {center} for a quadrant; {problem: {key, params}} when it cannot be
 * built (unknown type, missing or non-finite value, fewer than three vertices).
 * Boolean definitions carry no shape: {boolean: true}.
 */
export function gateFromDefinition(def) {
  const type = definitionType(def);
  if (typeof type !== 'string' || !DEFINITION_GATE_TYPES.includes(type)) {
    return { problem: { key: 'copilot.steps.unsupportedType', params: { type: String(type) } } };
  }
  if (type === 'boolean') return { boolean: true };
  const coords = def?.coordinates && typeof def.coordinates === 'object' && !Array.isArray(def.coordinates) ? def.coordinates : null;
  const missing = (field) => ({ problem: { key: 'copilot.steps.missingCoordinate', params: { field } } });
  const { x, y } = definitionAxes(def);
  switch (type) {
    case 'rectangle': {
      const r = numbers(coords, ['x_min', 'x_max', 'y_min', 'y_max']);
      if (r.missing) return missing(r.missing);
      return { gate: { type, x_param_index: x, y_param_index: y, ...r.values } };
    }
    case 'ellipse': {
      const r = numbers(coords, ['center_x', 'center_y', 'radius_x', 'radius_y']);
      if (r.missing) return missing(r.missing);
      const rotation = coords.rotation === undefined || coords.rotation === null ? 0 : coords.rotation;
      if (!isNumber(rotation)) return missing('rotation');
      return { gate: { type, x_param_index: x, y_param_index: y, ...r.values, rotation } };
    }
    case 'range': {
      const r = numbers(coords, ['min', 'max']);
      if (r.missing) return missing(r.missing);
      return { gate: { type, param_index: x, ...r.values } };
    }
    case 'polygon': {
      const list = Array.isArray(coords?.vertices) ? coords.vertices : null;
      const ok = list && list.every((v) => Array.isArray(v) && v.length >= 2 && isNumber(v[0]) && isNumber(v[1]));
      if (!ok || list.length < 3) return { problem: { key: 'copilot.steps.tooFewVertices', params: { count: ok ? list.length : 0 } } };
      return { gate: { type, x_param_index: x, y_param_index: y, vertices: list.map((v) => [v[0], v[1]]) } };
    }
    case 'quadrant': {
      const r = numbers(coords, ['center_x', 'center_y']);
      if (r.missing) return missing(r.missing);
      return { center: { x: r.values.center_x, y: r.values.center_y }, axes: { x, y } };
    }
  }
  return { problem: { key: 'copilot.steps.unsupportedType', params: { type } } };
}
