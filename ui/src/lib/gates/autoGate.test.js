import { describe, expect, it } from 'vitest';
import { autoGateCall, elbowPick, elbowBars, bicBars, ellipseGatesFrom } from './autoGate.js';
import { dedupeImportedNames } from './names.js';

const pts = (values) => values.map((inertia, i) => ({ k: i + 1, inertia }));

describe('auto-gate rules', () => {
  it('picks the elbow by the largest positive second difference', () => {
    const cases = [
      [[100, 40, 30, 25, 22], 2],
      [[100, 90, 30, 25, 20], 3],
      [[100, 60, 20, 10, 0], 3], // zeros are not positive
      [[100, 80, 60, 40, 20], 2], // straight line: no positive value
      [[100, 50], null]
    ];
    for (const [values, k] of cases) expect(elbowPick(pts(values))).toBe(k);
    expect(elbowPick(pts([10, 5, 0, -5, -6]))).toBe(4);
  });

  it('calls each method with its controls, 20,000 events and the compensation', () => {
    const c = { k: 4, eps: 0.07, minSamples: 6, components: 2 };
    const sp = { spilloverChannels: ['A'], spilloverValues: [1] };
    expect(autoGateCall('kmeans', c, '/f', 0, 1, sp)).toEqual(['auto_gate', { path: '/f', xParamIndex: 0, yParamIndex: 1, maxEvents: 20000, ...sp, nClusters: 4 }]);
    expect(autoGateCall('dbscan', c, '/f', 0, 1)[1]).toEqual({ path: '/f', xParamIndex: 0, yParamIndex: 1, maxEvents: 20000, eps: 0.07, minSamples: 6 });
    expect(autoGateCall('gmm', c, '/f', 2, 3)).toEqual(['auto_gate_gmm', { path: '/f', xParamIndex: 2, yParamIndex: 3, maxEvents: 20000, nComponents: 2 }]);
  });

  it('draws the bars of both scans', () => {
    expect(elbowBars(pts([200, 100]), 2).map((b) => [b.height, b.title, b.current])).toEqual([
      [100, 'k=1: 200', false],
      [50, 'k=2: 100', true]
    ]);
    const bic = [{ k: 1, bic: 300 }, { k: 2, bic: 100 }, { k: 3, bic: 200.4 }];
    expect(bicBars(bic, 2, 3).map((b) => [b.height, b.title, b.current])).toEqual([
      [5, 'k=1: BIC=300', false],
      [100, 'k=2: BIC=100 (best)', false],
      [expect.closeTo(49.8, 6), 'k=3: BIC=200', true]
    ]);
    expect(bicBars([{ k: 1, bic: 7 }, { k: 2, bic: 7 }], 1, 1).map((b) => b.height)).toEqual([5, 5]);
  });

  it('names the gates uniquely and copies the ellipse', () => {
    const reply = {
      gates: [
        { label: 'Pop 1', x_param_index: 0, y_param_index: 1, center_x: 1, center_y: 2, radius_x: 3, radius_y: 4, rotation: 0.5, event_count: 9, percent: 90 },
        { label: 'Pop 3', x_param_index: 0, y_param_index: 1, center_x: 5, center_y: 6, radius_x: 7, radius_y: 8, rotation: 0, event_count: 1, percent: 10 }
      ],
      n_clusters: 3
    };
    const out = ellipseGatesFrom(reply, (names) => dedupeImportedNames(names, ['Pop 1', 'Pop 1 (2)']));
    expect(out.map((g) => g.name)).toEqual(['Pop 1 (3)', 'Pop 3']);
    expect(out[0].gate).toEqual({ type: 'ellipse', x_param_index: 0, y_param_index: 1, center_x: 1, center_y: 2, radius_x: 3, radius_y: 4, rotation: 0.5 });
  });
});
