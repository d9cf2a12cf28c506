// Gate shapes in data units: containment of points (the rules the back end
// counts by), the quadrant split and the transposition of a gate drawn with
// the axes swapped. Drawing, hit tests and colouring by gate all use these.
import { densifyScaledPolygon } from './scales.js';

/** Even-odd ray crossing. */
export function pointInPolygon(x, y, vertices) {
  let inside = false;
  for (let i = 0, j = vertices.length - 1; i < vertices.length; j = i++) {
    const [xi, yi] = vertices[i];
    const [xj, yj] = vertices[j];
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

/** Quarter of a crosshair: 0 right-up, 1 left-up, 2 left-down, 3 right-down (right and up inclusive). */
export function quadrantOf(x, y, cx, cy) {
  const right = x >= cx;
  const up = y >= cy;
  if (up) return right ? 0 : 1;
  return right ? 3 : 2;
}

/** Data-space vertices of a polygon, following its on-screen edges when it carries the scales it was drawn on. */
export function polygonVertices(g) {
  if (!Array.isArray(g?.vertices)) return [];
  return g.scale ? densifyScaledPolygon(g).vertices : g.vertices;
}

/**
 * A predicate (x, y) → boolean for one gate. The x and y indices say which
 * axis a range gate's parameter lies on; boolean gates combine their
 * operands; label and unknown gates hold nothing.
 */
export function gatePredicate(g, xIndex = null, yIndex = null) {
  switch (g?.type) {
    case 'rectangle':
      return (x, y) => x >= g.x_min && x <= g.x_max && y >= g.y_min && y <= g.y_max;
    case 'polygon': {
      const v = polygonVertices(g);
      if (v.length < 3) return () => false;
      return (x, y) => pointInPolygon(x, y, v);
    }
    case 'ellipse': {
      const c = Math.cos(g.rotation || 0);
      const s = Math.sin(g.rotation || 0);
      return (x, y) => {
        const dx = x - g.center_x;
        const dy = y - g.center_y;
        const u = (dx * c + dy * s) / g.radius_x;
        const w = (dy * c - dx * s) / g.radius_y;
        return u * u + w * w <= 1;
      };
    }
    case 'quadrant': {
      const q = g.quadrant_index ?? 0;
      return (x, y) => quadrantOf(x, y, g.center_x, g.center_y) === q;
    }
    case 'range': {
      // Without axis indices a range lies along x (histograms and hit tests).
      if (xIndex === null || g.param_index === xIndex) return (x) => x >= g.min && x <= g.max;
      if (g.param_index === yIndex) return (_x, y) => y >= g.min && y <= g.max;
      return () => false;
    }
    case 'boolean': {
      const ops = (g.operands ?? []).map((o) => gatePredicate(o, xIndex, yIndex));
      if (!ops.length) return () => false;
      if (g.operation === 'or') return (x, y) => ops.some((f) => f(x, y));
      if (g.operation === 'not') return (x, y) => !ops[0](x, y);
      return (x, y) => ops.every((f) => f(x, y));
    }
    default:
      return () => false;
  }
}

/** Whether one data point lies in a gate. */
export function gateContains(g, x, y, xIndex = null, yIndex = null) {
  return gatePredicate(g, xIndex, yIndex)(x, y);
}

/** Membership mask of a list of points. */
export function containsPoints(g, xs, ys, xIndex = null, yIndex = null) {
  const n = Math.min(xs?.length ?? 0, ys?.length ?? 0);
  const out = new Array(n).fill(false);
  if (!g) return out;
  const f = gatePredicate(g, xIndex, yIndex);
  for (let i = 0; i < n; i++) out[i] = f(xs[i], ys[i]);
  return out;
}

const swapPair = (v) => [v[1], v[0]];
// The quarter a region becomes when x and y swap: right-down ↔ left-up.
const TRANSPOSED_QUADRANT = [0, 3, 2, 1];

/**
 * A gate drawn on (Y, X) as it shows on (X, Y): indices, coordinates and
 * channel bindings swapped, rotation negated. Applying it twice gives the
 * gate back, so a dragged transposed gate is stored through it again.
 */
export function transposeGate(g) {
  const t = JSON.parse(JSON.stringify(g));
  t.x_param_index = g.y_param_index;
  t.y_param_index = g.x_param_index;
  delete t.x_channel;
  delete t.y_channel;
  if (g.y_channel !== undefined) t.x_channel = g.y_channel;
  if (g.x_channel !== undefined) t.y_channel = g.x_channel;
  switch (g.type) {
    case 'rectangle':
      [t.x_min, t.x_max, t.y_min, t.y_max] = [g.y_min, g.y_max, g.x_min, g.x_max];
      break;
    case 'polygon':
      t.vertices = (g.vertices ?? []).map(swapPair);
      if (g.scale) t.scale = { x: g.scale.y, y: g.scale.x };
      break;
    case 'ellipse':
      [t.center_x, t.center_y, t.radius_x, t.radius_y] = [g.center_y, g.center_x, g.radius_y, g.radius_x];
      t.rotation = g.rotation ? -g.rotation : 0;
      break;
    case 'quadrant':
      [t.center_x, t.center_y] = [g.center_y, g.center_x];
      t.quadrant_index = TRANSPOSED_QUADRANT[g.quadrant_index ?? 0] ?? g.quadrant_index;
      break;
  }
  return t;
}

export const SHAPE_TYPES = ['rectangle', 'polygon', 'ellipse', 'quadrant'];

/**
 * A two-parameter gate as it shows on (x, y): itself, transposed, or null
 * when it lies on other axes or is not a shape.
 */
export function gateOnAxes(g, x, y) {
  if (!SHAPE_TYPES.includes(g?.type)) return null;
  if (g.x_param_index === x && g.y_param_index === y) return g;
  if (g.x_param_index === y && g.y_param_index === x && x !== y) return transposeGate(g);
  return null;
}
