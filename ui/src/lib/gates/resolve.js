// Polygons drawn on non-linear axes: an edge straight on the screen is a curve
// in data units, so it is sent as many short data-space segments.
import { axisTransform } from './axisTransform.js';

export const POINTS_PER_EDGE = 24;

export function needsDensifying(gate) {
  const s = gate?.scale;
  if (gate?.type !== 'polygon' || !s || typeof s !== 'object') return false;
  if (!Array.isArray(gate.vertices) || gate.vertices.length < 3) return false;
  return (s.x?.type ?? 'linear') !== 'linear' || (s.y?.type ?? 'linear') !== 'linear';
}

/** A polygon on scaled axes as a plain data-space polygon; others unchanged. */
export function densifyPolygon(gate) {
  if (!needsDensifying(gate)) return gate;
  const tx = axisTransform(gate.scale.x);
  const ty = axisTransform(gate.scale.y);
  const v = gate.vertices;
  const out = [];
  for (let i = 0; i < v.length; i++) {
    const [ax, ay] = v[i];
    const [bx, by] = v[(i + 1) % v.length];
    const ux0 = tx.forward(ax);
    const uy0 = ty.forward(ay);
    const ux1 = tx.forward(bx);
    const uy1 = ty.forward(by);
    for (let m = 0; m < POINTS_PER_EDGE; m++) {
      const f = m / POINTS_PER_EDGE;
      out.push([tx.inverse(ux0 + (ux1 - ux0) * f), ty.inverse(uy0 + (uy1 - uy0) * f)]);
    }
  }
  return { type: 'polygon', x_param_index: gate.x_param_index, y_param_index: gate.y_param_index, vertices: out };
}
