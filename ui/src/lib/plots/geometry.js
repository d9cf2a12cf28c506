// Pixel geometry shared by the gate layer, the histogram and the figure
// export: tick-label thinning, label pills, gate shapes and label anchors.

export const LABEL_CLEARANCE = 4;

function rankOf(value) {
  if (value === 0) return { group: 0, mag: 0, neg: 0 };
  const a = Math.abs(value);
  const p = Math.pow(10, Math.round(Math.log10(a)));
  if (Number.isFinite(a) && Math.abs(a - p) <= 1e-9 * p) return { group: 1, mag: a, neg: value < 0 ? 1 : 0 };
  return { group: 2, mag: 0, neg: 0 };
}

/** Whether two label boxes come closer than the clearance. */
export function clash(a, b) {
  const g = LABEL_CLEARANCE;
  return a.x < b.x + b.width + g && b.x < a.x + a.width + g && a.y < b.y + b.height + g && b.y < a.y + a.height + g;
}

/**
 * Keep the tick labels that do not crowd each other: 0 first, then powers
 * of ten (larger first), then the rest in order.
 * @param {Array<{value: number, box: {x: number, y: number, width: number, height: number}}>} labels
 * @returns the kept labels in their incoming order
 */
export function thinTickLabels(labels) {
  const order = tickRankOrder(labels.map((l) => l.value));
  const kept = [];
  for (const i of order) {
    if (!kept.some((k) => clash(labels[k].box, labels[i].box))) kept.push(i);
  }
  return kept.sort((a, b) => a - b).map((i) => labels[i]);
}

/**
 * The order in which tick labels claim their place: 0 first, then powers of
 * ten (larger first, positive before negative), then the rest in order.
 * Any subset of the ticks keeps this relative order.
 */
export function tickRankOrder(values) {
  const r = values.map(rankOf);
  return values
    .map((_, i) => i)
    .sort((a, b) => {
      const ra = r[a];
      const rb = r[b];
      if (ra.group !== rb.group) return ra.group - rb.group;
      if (ra.group === 1) {
        if (ra.mag !== rb.mag) return rb.mag - ra.mag;
        if (ra.neg !== rb.neg) return ra.neg - rb.neg;
      }
      return a - b;
    });
}

/** Box of a text of size (w, h) placed at (x, y) with anchors. */
export function anchoredBox(x, y, width, height, anchorX, anchorY) {
  return { x: x - anchorX * width, y: y - anchorY * height, width, height };
}

/** Pill around a centred text box, moved to lie inside the viewport. */
export function labelPill(center, textWidth, textHeight, viewport) {
  if (!(textWidth > 0) || !(textHeight > 0)) return null;
  const width = textWidth + 8;
  const height = textHeight + 4;
  let x = center.x - width / 2;
  let y = center.y - height / 2;
  const fit = (start, size, vStart, vSize) => {
    if (size > vSize || start < vStart) return vStart;
    if (start + size > vStart + vSize) return vStart + vSize - size;
    return start;
  };
  x = fit(x, width, viewport.x, viewport.width);
  y = fit(y, height, viewport.y, viewport.height);
  return { x, y, width, height, radius: Math.min(height / 2, 8), textX: x + width / 2, textY: y + height / 2 };
}

/**
 * Move a label pill off the pills already placed: the nearest free spot
 * straight above or below, inside the viewport; where none is free it stays.
 */
export function clearOfPills(pill, placed, viewport) {
  const hits = (y) => placed.some((q) => pill.x < q.x + q.width && q.x < pill.x + pill.width && y < q.y + q.height && q.y < y + pill.height);
  if (!hits(pill.y)) return pill;
  const top = viewport.y;
  const bottom = viewport.y + viewport.height - pill.height;
  // candidate tops: just above or below each pill in the way
  const candidates = [];
  for (const q of placed) candidates.push(q.y + q.height + 1, q.y - pill.height - 1);
  let best = null;
  for (const y of candidates) {
    if (y < top || y > bottom || hits(y)) continue;
    if (best === null || Math.abs(y - pill.y) < Math.abs(best - pill.y)) best = y;
  }
  if (best === null) return pill;
  const dy = best - pill.y;
  return { ...pill, y: best, textY: pill.textY + dy };
}

function intersect(a, b) {
  const x0 = Math.max(a.x, b.x);
  const y0 = Math.max(a.y, b.y);
  const x1 = Math.min(a.x + a.width, b.x + b.width);
  const y1 = Math.min(a.y + a.height, b.y + b.height);
  if (![x0, y0, x1, y1].every(Number.isFinite) || x1 <= x0 || y1 <= y0) return null;
  return { x: x0, y: y0, width: x1 - x0, height: y1 - y0 };
}

/** The bounding box of pixel points. */
export function boxOf(points) {
  let x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
  for (const p of points) {
    if (p.x < x0) x0 = p.x;
    if (p.x > x1) x1 = p.x;
    if (p.y < y0) y0 = p.y;
    if (p.y > y1) y1 = p.y;
  }
  return { x: x0, y: y0, width: x1 - x0, height: y1 - y0 };
}

export const ELLIPSE_SAMPLES = 96;

/**
 * Boundary of an ellipse gate in data units, with its rotation: the curve
 * the back end's containment test has as its edge.
 */
export function ellipseBoundary(g, samples = ELLIPSE_SAMPLES) {
  const c = Math.cos(g.rotation || 0);
  const s = Math.sin(g.rotation || 0);
  const out = [];
  for (let k = 0; k < samples; k++) {
    const th = (2 * Math.PI * k) / samples;
    const a = g.radius_x * Math.cos(th);
    const b = g.radius_y * Math.sin(th);
    out.push({ x: g.center_x + a * c - b * s, y: g.center_y + a * s + b * c });
  }
  return out;
}

/**
 * A gate's shape in pixels. Ellipses are sampled in data space and mapped
 * point by point, so rotation and non-linear axes show the counted edge.
 */
export function gatePixelGeometry(gate, transform) {
  const b = transform.getDataBounds();
  switch (gate?.type) {
    case 'rectangle': {
      const r = transform.dataRectToPixelRect(
        Math.max(gate.x_min, b.xMin),
        Math.max(gate.y_min, b.yMin),
        Math.min(gate.x_max, b.xMax),
        Math.min(gate.y_max, b.yMax)
      );
      return { kind: 'rectangle', rect: r };
    }
    case 'polygon': {
      if (!Array.isArray(gate.vertices) || gate.vertices.length < 3) return null;
      return { kind: 'polygon', points: gate.vertices.map(([x, y]) => transform.dataToPixel(x, y)) };
    }
    case 'ellipse': {
      const centre = transform.dataToPixel(gate.center_x, gate.center_y);
      const points = ellipseBoundary(gate).map((p) => transform.dataToPixel(p.x, p.y));
      return { kind: 'ellipse', centre, points };
    }
    case 'range': {
      const a = transform.dataToPixel(gate.min, b.yMax);
      const z = transform.dataToPixel(gate.max, b.yMin);
      return { kind: 'range', rect: { x: a.x, y: a.y, width: z.x - a.x, height: z.y - a.y } };
    }
    case 'quadrant': {
      const centre = transform.dataToPixel(gate.center_x, gate.center_y);
      const left = transform.dataToPixel(b.xMin, b.yMax);
      const right = transform.dataToPixel(b.xMax, b.yMin);
      const edges = { left: left.x, right: right.x, top: left.y, bottom: right.y };
      const i = gate.quadrant_index ?? 0;
      const xs = i === 0 || i === 3 ? [centre.x, edges.right] : [edges.left, centre.x];
      const ys = i === 0 || i === 1 ? [edges.top, centre.y] : [centre.y, edges.bottom];
      const region = { x: xs[0], y: ys[0], width: xs[1] - xs[0], height: ys[1] - ys[0] };
      return { kind: 'quadrant', centre, edges, region };
    }
    default:
      return null;
  }
}

/** Where a gate's label sits, or null (no label when nothing is visible). */
export function gateLabelAnchor(gate, geometry, viewport, transform) {
  if (!geometry || geometry.kind === 'quadrant') return null;
  const shape = geometry.rect ?? boxOf(geometry.points);
  const visible = intersect(shape, viewport);
  if (!visible) return null;
  const centre = { x: visible.x + visible.width / 2, y: visible.y + visible.height / 2 };
  if (geometry.kind === 'rectangle' || geometry.kind === 'range') return centre;
  let p;
  if (geometry.kind === 'polygon') {
    const n = gate.vertices.length;
    const mx = gate.vertices.reduce((s, v) => s + v[0], 0) / n;
    const my = gate.vertices.reduce((s, v) => s + v[1], 0) / n;
    p = transform.dataToPixel(mx, my);
  } else p = geometry.centre;
  return {
    x: Math.min(visible.x + visible.width, Math.max(visible.x, p.x)),
    y: Math.min(visible.y + visible.height, Math.max(visible.y, p.y))
  };
}

/** Visible box of a quadrant's own quarter (its "Qn" label goes at its centre). */
export function quadrantLabelBox(geometry, viewport) {
  const r = geometry.region;
  const norm = {
    x: Math.min(r.x, r.x + r.width),
    y: Math.min(r.y, r.y + r.height),
    width: Math.abs(r.width),
    height: Math.abs(r.height)
  };
  return intersect(norm, viewport);
}
