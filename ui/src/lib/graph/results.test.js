import { describe, expect, it, vi } from 'vitest';
import en from './messages/en.js';
import { figureCaption, noTestTables, normalityRows, notComparedLine, pairTableRows, postHocDisplayName, testDisplayName, testRows } from './results.js';
import { bracketHelp, chartHelpLines, comparisonHint, postHocHelp, splitAtPlace, testHelpLines } from './help.js';
import { pairRows } from './options.js';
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

describe('results panel tables', () => {
  const result = (extra = {}) => ({
    test_name: "Welch's t-test",
    statistic: 2.5,
    p_value: 0.03,
    p_value_formatted: '0.030',
    significance: '*',
    degrees_of_freedom: null,
    denominator_degrees_of_freedom: null,
    method: null,
    group_labels: ['A', 'B'],
    normality: [],
    difference: null,
    ...extra
  });
  const shown = (r, measure = 'parameter') => Object.fromEntries(testRows(r, measure, t).map((row) => [row.label, row.remark ? `${row.value} ${row.remark}` : row.value]));

  it.each([
    ['Welch df with a fraction', result({ degrees_of_freedom: 17.3456 }), { 'Statistic:': '2.5000', 'p-value:': '0.030', 'Significance:': '*', 'df:': '17.35' }],
    ['ANOVA df pair', result({ test_name: 'One-way ANOVA', statistic: 12.34567, degrees_of_freedom: 2, denominator_degrees_of_freedom: 27 }), { 'Statistic:': '12.3457', 'df:': '2, 27' }],
    ['no df row without degrees of freedom', result(), { 'df:': undefined }],
    ['null statistic', result({ statistic: null }), { 'Statistic:': '-' }],
    ['exact p', result({ test_name: 'Mann-Whitney U', method: 'exact' }), { 'p-value:': '0.030 (exact)' }],
    ['approximate p', result({ test_name: 'Mann-Whitney U', method: 'normal_approximation' }), { 'p-value:': '0.030 (normal approximation, continuity- and tie-corrected)' }],
    ['paired t difference in the measure format', result({ test_name: 'Paired t-test', difference: 2.345, group_labels: ['Before', 'After'] }), { 'Mean difference (Before − After):': '2.3%' }, 'percent_of_total'],
    ['Wilcoxon difference is a median', result({ test_name: 'Wilcoxon signed-rank', difference: -1500, group_labels: ['x', 'y'] }), { 'Median difference (x − y):': '-1.5K' }, 'count'],
    ['no difference row when it is not finite', result({ test_name: 'Paired t-test', difference: null }), { 'Mean difference (A − B):': undefined }],
    ['no difference row without two labels', result({ test_name: 'Paired t-test', difference: 1, group_labels: ['A', 'B', 'C'] }), { 'Mean difference (A − B):': undefined }]
  ])('test rows: %s', (_, r, want, measure) => {
    const got = shown(r, measure);
    for (const [label, value] of Object.entries(want)) expect(got[label], label).toBe(value);
  });

  it('normality: W to four decimals, low p marked, refusals in words', () => {
    const r = result({
      normality: [
        { label: 'A', n: 10, w: 0.912345, p_value: 0.0301, p_value_formatted: '0.030', refusal: null },
        { label: 'B', n: 10, w: 0.98, p_value: 0.5, p_value_formatted: '0.500', refusal: null },
        { label: 'C', n: 2, w: null, p_value: null, p_value_formatted: null, refusal: 'too_few' },
        { label: 'D', n: 6000, w: null, p_value: null, p_value_formatted: null, refusal: 'too_many' },
        { label: 'E', n: 4, w: null, p_value: null, p_value_formatted: null, refusal: 'identical' }
      ]
    });
    expect(normalityRows(r, t)).toEqual([
      { label: 'A', n: 10, w: '0.9123', p: '0.030', low: true },
      { label: 'B', n: 10, w: '0.9800', p: '0.500', low: false },
      { label: 'C', n: 2, refusal: 'not run: fewer than 3 values' },
      { label: 'D', n: 6000, refusal: 'not run: more than 5,000 values (per-event data are never exactly normal; the check is meaningful for per-sample values)' },
      { label: 'E', n: 4, refusal: 'not run: every value is the same' }
    ]);
    expect(normalityRows(result(), t)).toEqual([]);
    expect(normalityRows(null, t)).toEqual([]);
  });

  it('pairs by list position: "-" for a missing file, the note after an incomplete pair', () => {
    const before = { files: [{ name: 'a1', value: 1 }, { name: 'a2', value: null }, { name: 'a3', value: 3 }] };
    const after = { files: [{ name: 'b1', value: 2 }, { name: 'b2', value: 5 }] };
    expect(pairTableRows({ pairs: pairRows(before, after) }, t)).toEqual([
      { a: 'a1', b: 'b1', note: null },
      { a: 'a2', b: 'b2', note: '(no value, pair left out)' },
      { a: 'a3', b: '-', note: '(no value, pair left out)' }
    ]);
  });

  it('without a test: condition groups by files, per-file values described', () => {
    const cond = noTestTables('condition', { summaries: [{ label: 'Ctl', count: 3, mean: 12.34, std_dev: 1.5 }, { label: 'Stim', count: 1, mean: 40, std_dev: null }] }, 'percent_of_parent', '% of Parent', t);
    expect(cond.title).toBe('% of Parent by group');
    expect(cond.columns).toEqual(['Group', 'Files', 'Mean', 'SD']);
    expect(cond.rows).toEqual([['Ctl', '3', '12.3%', '1.5'], ['Stim', '1', '40.0%', '-']]);
    expect(cond.line).toBe('Add ≥2 files per group for a significance test.');

    const perFile = noTestTables('perFile', { summaries: [{ label: 'f1', count: 1200, mean: 1200 }, { label: 'f2', count: 2400, mean: 2400 }, { label: 'f3', count: 600, mean: 600 }] }, 'count', 'Event count', t);
    expect(perFile.title).toBe('Event count across groups');
    // mean 1400, sample SD 916.5, SEM 529.2, CV 65.5
    expect(Object.fromEntries(perFile.description)).toEqual({ 'n:': '3', 'Mean:': '1.4K', 'SD:': '916.5', 'SEM:': '529.2', 'CV%:': '65.5', 'Min:': '600.0', 'Max:': '2.4K' });
    expect(perFile.columns).toEqual(['Group', 'Events', 'Event count']);
    expect(perFile.rows[1]).toEqual(['f2', '2.4K', '2.4K']);
    const one = noTestTables('perFile', { summaries: [{ label: 'f', count: 10, mean: 0 }] }, 'percent_of_total', '% of Total', t);
    expect(Object.fromEntries(one.description)).toMatchObject({ 'n:': '1', 'Mean:': '0.0%', 'SD:': '-', 'CV%:': '-' });

    expect(noTestTables('condition', { summaries: [{ label: 'x' }], testResult: {} }, 'count', 'm', t)).toBeNull();
    expect(noTestTables('perFile', { summaries: [] }, 'count', 'm', t)).toBeNull();
    expect(noTestTables('parameter', { summaries: [{ label: 'x' }] }, 'parameter', 'm', t)).toBeNull();
  });
});

describe('help lines', () => {
  it.each([
    ['t-test', 2, ["Two independent groups, roughly normal values. Welch's form does not assume equal spread."]],
    ['t-test', 3, ["Two independent groups, roughly normal values. Welch's form does not assume equal spread.", 'Auto-upgrades to ANOVA + pairwise comparisons']],
    ['mann-whitney', 4, ['Two independent groups, any distribution (rank-based).', 'Auto-upgrades to Kruskal-Wallis + pairwise comparisons']],
    ['anova', 3, ['Three or more independent groups, roughly normal values with similar spread.']],
    ['paired-t', 3, ['The same donors or samples measured twice (before/after, unstimulated/stimulated). The differences should be roughly normal.', 'Files are paired in the order they are listed in each sample group: first with first, second with second. Check the pairs in the results.']],
    ['wilcoxon', 2, ['The same donors or samples measured twice, any distribution (rank-based). Needs at least 6 pairs to reach p < 0.05.', 'Files are paired in the order they are listed in each sample group: first with first, second with second. Check the pairs in the results.']]
  ])('%s with %i groups', (test, k, lines) => {
    expect(testHelpLines(test, k, t)).toEqual(lines);
  });

  it('post-hoc, bracket and chart help have a text for every choice', () => {
    for (const p of ['tukey', 'dunnett', 'holm-sidak', 'fdr-bh', 'welch-bonferroni', 'dunn-bonferroni', 'dunn-control', 'dunn-holm', 'mann-whitney-bonferroni']) {
      expect(postHocHelp(p, t)).not.toMatch(/^analysis\./);
    }
    expect(postHocHelp('dunnett', t)).toBe('Each group against one control group only. Fewer comparisons, so more power than Tukey. Two-sided.');
    expect(bracketHelp('all', t)).toBe('Every comparison the test made. Non-significant pairs read "ns", or their p.');
    expect(bracketHelp('significant', t)).toBe('With two groups, the one test is always shown, significant or not.');
    expect(chartHelpLines('scatter', 'parameter', t)).toEqual(['Every value is a point, with the center line and error bars on top.', 'Per-event data: up to 500 evenly spaced events per group are drawn; the line and error bars use every event.']);
    expect(chartHelpLines('scatter', 'condition', t)).toHaveLength(1);
    expect(chartHelpLines('bar', 'parameter', t)).toEqual([]);
  });

  it('comparison hints carry the place of their button or link', () => {
    const perFile = comparisonHint('perFile', 'percent_of_parent', 0, t);
    expect(perFile.place).toBe('addFiles');
    expect(splitAtPlace(perFile.text, perFile.place)).toEqual(["One bar per file showing the gate's % of its parent population. Use ", ' to plot a gate across every open file.']);
    const cond = comparisonHint('condition', 'count', 1, t);
    expect(splitAtPlace(cond.text, cond.place)).toEqual(["Compares the gate's count across sample groups (mean ± error + significance test). Create groups and drag files into them in the ", ' (+ New Group).']);
    expect(comparisonHint('condition', 'percent_of_total', 1, t).text).toMatch(/^Compares the gate's % across/);
    expect(comparisonHint('condition', 'count', 2, t)).toBeNull();
    expect(comparisonHint('parameter', 'parameter', 0, t)).toBeNull();
    expect(splitAtPlace('no place here', 'x')).toEqual(['no place here', null]);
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
