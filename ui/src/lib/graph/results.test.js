import { describe, expect, it, vi } from 'vitest';
import en from './messages/en.js';
import { figureCaption, notComparedLine, postHocDisplayName, testDisplayName } from './results.js';
import { runExport } from './exporting.js';
import { attachFigureHandler, figureHandler, graphPanelRequests, onGraphPanelRequest, requestGraphPanel } from './figureBridge.js';

// A small stand-in for the page's t(): English texts with {name} filled in.
function t(key, params = {}) {
  const path = key.replace(/^analysis\./, '').split('.');
  let node = en;
  for (const p of path) node = node?.[p];
  if (typeof node !== 'string') return key;
  return node.replace(/\{(\w+)\}/g, (_, n) => String(params[n] ?? `{${n}}`));
}

const summaries = ['A', 'B', 'C'].map((label) => ({ label, count: 3 }));

describe('results texts', () => {
  it('names tests and methods', () => {
    expect(testDisplayName('Wilcoxon signed-rank', t)).toBe('Wilcoxon matched-pairs signed-rank');
    expect(testDisplayName('Some other test', t)).toBe('Some other test');
    expect(postHocDisplayName({ method: 'dunnett', comparisons: [{ group_a: 'Ctrl' }] }, t)).toBe("Dunnett's test, two-sided, vs control Ctrl");
    expect(postHocDisplayName({ method: 'dunn_control_bonferroni', comparisons: [{ group_a: 'K' }] }, t)).toBe("Dunn's test vs control K, Bonferroni-adjusted");
  });

  it('captions the test and its post hoc', () => {
    const r = { summaries, testResult: { test_name: 'One-way ANOVA' }, comparisons: [{ group_a: 'A' }], method: 'tukey_hsd' };
    expect(figureCaption(r, t)).toBe("One-way ANOVA; post hoc: Tukey's HSD");
    expect(figureCaption({ ...r, comparisons: [] }, t)).toBe('One-way ANOVA');
    expect(figureCaption({ testResult: null }, t)).toBeNull();
  });

  it('names the pairs a method did not compare', () => {
    const base = { summaries, testResult: {}, method: 'welch_bonferroni', pairwiseAsked: true, control: null };
    const comps = [{ group_a_index: 0, group_b_index: 1 }];
    expect(notComparedLine({ ...base, comparisons: comps }, t)).toBe('Not compared: A vs C, B vs C (too few values or no spread).');
    expect(notComparedLine({ ...base, comparisons: [] }, t)).toBe('Not compared: A vs B, A vs C, B vs C (too few values or no spread).');
    const all = [comps[0], { group_a_index: 0, group_b_index: 2 }, { group_a_index: 2, group_b_index: 1 }];
    expect(notComparedLine({ ...base, comparisons: all }, t)).toBeNull();
    expect(notComparedLine({ ...base, control: 0, comparisons: [{ group_a_index: 0, group_b_index: 2 }] }, t)).toBe('Not compared: A vs B (too few values or no spread).');
    expect(notComparedLine({ ...base, pairwiseAsked: false, comparisons: [] }, t)).toBeNull();
  });

  it('every key the modules use has an English text', () => {
    for (const key of ['analysis.graph.errors.imageFailed', 'analysis.graph.exportDialog.pdf', 'analysis.graph.result.notCompared']) expect(t(key)).not.toBe(key);
  });
});

describe('exports', () => {
  const model = { summaries: [{ label: 'x<y', count: 2, mean: 1 }], values: [], chartType: 'bar', centerType: 'mean', errorBarType: 'none', brackets: [], title: '' };
  const deps = (extra = {}) => ({
    model,
    askPath: vi.fn(async () => '/out/fig.svg'),
    writer: { writeExportFile: vi.fn(async () => {}), showExportFailure: vi.fn(async () => {}) },
    invoke: vi.fn(async () => null),
    rasterize: vi.fn(async () => new Uint8Array([137, 80, 78, 71])),
    t,
    errorText: (e) => String(e?.message ?? e),
    ...extra
  });

  it('SVG: 600 by 400 on white, escaped labels', async () => {
    const d = deps();
    expect(await runExport('svg', d)).toEqual({ outcome: 'saved', file: 'fig.svg' });
    expect(d.askPath).toHaveBeenCalledWith('graph.svg', 'svg');
    const svg = d.writer.writeExportFile.mock.calls[0][1];
    expect(svg).toContain('viewBox="0 0 600 400"');
    expect(svg).toContain('fill="#ffffff"');
    expect(svg).toContain('x&lt;y');
  });

  it('PDF and sized PNG go through the converters, plain PNG at three times the screen', async () => {
    const d = deps();
    await runExport('pdf', d);
    expect(d.invoke.mock.calls[0][0]).toBe('svg_to_pdf');
    expect(d.invoke.mock.calls[0][1]).toMatchObject({ outputPath: '/out/fig.svg' });
    await runExport('png', { ...d, request: { width: 800 } });
    expect(d.invoke.mock.calls[1][1]).toMatchObject({ dpi: 216 });
    expect(d.invoke.mock.calls[1][1].svgContent).toContain('viewBox="0 0 800 400"');
    await runExport('png', d);
    expect(d.rasterize).toHaveBeenCalledWith(model, 3);
    expect(d.writer.writeExportFile.mock.calls.at(-1)[1]).toBeInstanceOf(Uint8Array);
  });

  it('outcomes: no figure, cancelled, failed with the dialog', async () => {
    expect(await runExport('svg', deps({ model: null }))).toEqual({ outcome: 'no_figure' });
    expect(await runExport('svg', deps({ askPath: async () => null }))).toEqual({ outcome: 'cancelled' });
    const d = deps({ invoke: async () => { throw new Error('disk full'); } });
    expect(await runExport('pdf', d)).toEqual({ outcome: 'failed', error: 'disk full' });
    expect(d.writer.showExportFailure).toHaveBeenCalledWith('PDF export', expect.any(Error));
    const r = deps({ rasterize: async () => { throw new Error('no canvas'); } });
    expect(await runExport('png', r)).toEqual({ outcome: 'failed' });
    expect(r.writer.showExportFailure.mock.calls[0][1].message).toBe('The figure could not be rendered to an image.');
  });
});

describe('figure bridge', () => {
  it('attaches while open, detaches on close, counts open requests', () => {
    const h = { build: vi.fn(), export: vi.fn(), svg: vi.fn() };
    const detach = attachFigureHandler(h);
    expect(figureHandler()).toBe(h);
    const other = { build() {}, export() {}, svg() {} };
    const detachOther = attachFigureHandler(other);
    detach();
    expect(figureHandler()).toBe(other);
    detachOther();
    expect(figureHandler()).toBeNull();
    const seen = [];
    const off = onGraphPanelRequest((n) => seen.push(n));
    const before = graphPanelRequests();
    requestGraphPanel();
    off();
    requestGraphPanel();
    expect(seen).toEqual([before + 1]);
    expect(graphPanelRequests()).toBe(before + 2);
  });
});
