// The Auto-Gate popover's rules: the three methods with their controls, the
// command each one calls, the suggested counts of the two scans with their
// bars, and the ellipse gates made from a reply.
export const AUTO_GATE_METHODS = [
  { id: 'kmeans', tool: 'k-means', command: 'auto_gate' },
  { id: 'dbscan', tool: 'DBSCAN', command: 'auto_gate_dbscan' },
  { id: 'gmm', tool: 'GMM', command: 'auto_gate_gmm' }
];

export const AUTO_GATE_DEFAULTS = { algorithm: 'kmeans', k: 3, eps: 0.05, minSamples: 5, components: 3 };
export const AUTO_GATE_MAX_EVENTS = 20000;
export const SCAN_MAX_K = 8;
export const SCAN_MAX_EVENTS = 10000;

/**
 * The command and its arguments for one run.
 * @returns {[string, object]}
 */
export function autoGateCall(algorithm, controls, path, xIndex, yIndex, spillover = {}) {
  const base = { path, xParamIndex: xIndex, yParamIndex: yIndex, maxEvents: AUTO_GATE_MAX_EVENTS, ...spillover };
  if (algorithm === 'dbscan') return ['auto_gate_dbscan', { ...base, eps: Number(controls.eps), minSamples: Number(controls.minSamples) }];
  if (algorithm === 'gmm') return ['auto_gate_gmm', { ...base, nComponents: Number(controls.components) }];
  return ['auto_gate', { ...base, nClusters: Number(controls.k) }];
}

/** The scans' arguments: the same file, axes and compensation, 8 counts on 10,000 events. */
export function scanArgs(path, xIndex, yIndex, spillover = {}) {
  return { path, xParamIndex: xIndex, yParamIndex: yIndex, maxK: SCAN_MAX_K, maxEvents: SCAN_MAX_EVENTS, ...spillover };
}

/**
 * The elbow: the k of the inner point with the largest positive second
 * difference (the earlier one on ties), else the second point's k; null with
 * fewer than three points.
 */
export function elbowPick(points) {
  if (!Array.isArray(points) || points.length < 3) return null;
  let best = null;
  let bestValue = 0;
  for (let i = 1; i < points.length - 1; i++) {
    const d = points[i - 1].inertia - 2 * points[i].inertia + points[i + 1].inertia;
    if (d > bestValue) {
      bestValue = d;
      best = points[i].k;
    }
  }
  return best ?? points[1].k;
}

/** Bars of the elbow chart: inertia as a percentage of the first point's. */
export function elbowBars(points, currentK) {
  const first = points[0]?.inertia || 1;
  return points.map((p) => ({
    k: p.k,
    height: (p.inertia / first) * 100,
    title: `k=${p.k}: ${Math.round(p.inertia)}`,
    current: p.k === currentK
  }));
}

/** Bars of the BIC chart: (largest − BIC) over the spread, at least 5 %. */
export function bicBars(points, suggestedK, current) {
  const values = points.map((p) => p.bic);
  const max = Math.max(...values);
  const spread = max - Math.min(...values) || 1;
  return points.map((p) => ({
    k: p.k,
    height: Math.max(5, ((max - p.bic) / spread) * 100),
    title: p.k === suggestedK ? `k=${p.k}: BIC=${Math.round(p.bic)} (best)` : `k=${p.k}: BIC=${Math.round(p.bic)}`,
    current: p.k === current
  }));
}

/** Root ellipse gates from a reply, named after their labels made unique. */
export function ellipseGatesFrom(result, uniqueNames) {
  const gates = Array.isArray(result?.gates) ? result.gates : [];
  const names = uniqueNames(gates.map((g) => g.label));
  return gates.map((g, i) => ({
    name: names[i],
    gate: {
      type: 'ellipse',
      x_param_index: g.x_param_index,
      y_param_index: g.y_param_index,
      center_x: g.center_x,
      center_y: g.center_y,
      radius_x: g.radius_x,
      radius_y: g.radius_y,
      rotation: g.rotation
    }
  }));
}

export function toolOf(algorithm) {
  return AUTO_GATE_METHODS.find((m) => m.id === algorithm)?.tool ?? 'k-means';
}
