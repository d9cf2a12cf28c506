import { describe, expect, it, vi } from 'vitest';
import {
  bracketLabelText,
  bracketLevels,
  buildFigure,
  drawFigureOnCanvas,
  errorBarRange,
  exportSize,
  figureHeight,
  figureToSvg,
  fnv1a,
  groupName,
  jitterOffsets,
  niceAxis,
  violinDensity
} from './figure.js';
import { EXPORT_CHART_THEME, LIGHT_CHART_THEME } from '$lib/theme/themes.js';

const summary = (extra = {}) => ({
  label: 'A',
  count: 3,
  mean: 2,
  median: 2,
  std_dev: 1,
  sem: 0.5,
  ci95_half_width: 1.2,
  min: 1,
  max: 3,
  q1: 1.5,
  q3: 2.5,
  whisker_low: 1,
  whisker_high: 3,
  outliers: [],
  ...extra
});
const model = (extra = {}) => ({
  summaries: [summary()],
  values: [[1, 2, 3]],
  chartType: 'bar',
  centerType: 'mean',
  errorBarType: 'sem',
  showPoints: false,
  showN: true,
  brackets: [],
  labelStyle: 'stars-p',
  caption: null,
  yLabel: 'FSC-A',
  title: '',
  ...extra
});
const texts = (fig) => fig.items.filter((i) => i.type === 'text').map((i) => i.text);
const tickTexts = (fig) => fig.items.filter((i) => i.type === 'text' && i.anchor === 'end').map((i) => i.text);

describe('niceAxis', () => {
  it.each([
    ['a single value 5 with 0', 0, 5, 1, ['0', '1', '2', '3', '4', '5']],
    ['0 to 7', 0, 7, 1, ['0', '1', '2', '3', '4', '5', '6', '7']],
    ['0 to 0.3', 0, 0.3, 0.05, ['0.00', '0.05', '0.10', '0.15', '0.20', '0.25', '0.30']],
    ['both ends 0', 0, 0, 0.2, ['0.0', '0.2', '0.4', '0.6', '0.8', '1.0']],
    ['reversed ends', 10, 0, 2, ['0', '2', '4', '6', '8', '10']],
    ['non-finite ends', NaN, Infinity, 0.2, ['0.0', '0.2', '0.4', '0.6', '0.8', '1.0']],
    ['thousands', 0, 25000, 5000, ['0', '5K', '10K', '15K', '20K', '25K']],
    ['millions with decimals', 0, 2.5e6, 500000, ['0', '500K', '1.0M', '1.5M', '2.0M', '2.5M']],
    ['negative to zero', -3.2, 0, 0.5, ['-3.5', '-3.0', '-2.5', '-2.0', '-1.5', '-1.0', '-0.5', '0.0']]
  ])('%s', (_, lo, hi, step, labels) => {
    const axis = niceAxis(lo, hi);
    expect(axis.step).toBeCloseTo(step, 12);
    expect(axis.ticks.map((t) => t.label)).toEqual(labels);
    expect(axis.min).toBe(axis.ticks[0].value);
    expect(axis.max).toBe(axis.ticks.at(-1).value);
  });

  it('rounds ticks to 12 significant digits and writes minus zero as 0', () => {
    const axis = niceAxis(-0.3, 0.3);
    expect(axis.ticks.map((t) => t.value)).toContain(0.3);
    expect(axis.ticks.some((t) => Object.is(t.value, -0))).toBe(false);
    expect(axis.ticks.find((t) => t.value === 0).label).toBe('0.0');
    expect(niceAxis(0, 0.7).ticks.map((t) => t.value)).toEqual([0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7]);
  });

  it('widens a single non-zero value by half its size', () => {
    const axis = niceAxis(4, 4);
    expect(axis.min).toBeLessThanOrEqual(2);
    expect(axis.max).toBeGreaterThanOrEqual(6);
  });
});

describe('bracketLevels', () => {
  it.each([
    ['0-1, 1-2 and 0-2 take three levels', [[0, 1], [1, 2], [0, 2]], [0, 1, 2]],
    ['disjoint pairs share a level', [[0, 1], [2, 3]], [0, 0]],
    ['nested wider bracket goes up', [[0, 3], [1, 2]], [1, 0]],
    ['reversed ends count as their span', [[1, 0], [3, 2], [0, 3]], [0, 0, 1]],
    ['none', [], []]
  ])('%s', (_, pairs, levels) => {
    expect(bracketLevels(pairs.map(([a, b]) => ({ a, b })))).toEqual(levels);
  });
});

describe('bracket label text', () => {
  it.each([
    ['stars-p', '****', '< 0.0001', '**** (p < 0.0001)'],
    ['stars-p', 'ns', '0.321', 'ns'],
    ['stars-p', '*', '0.012', '* (p = 0.012)'],
    ['stars', '**', '0.0012', '**'],
    ['p', '****', '<0.0001', 'p < 0.0001'],
    ['p', '*', ' ≤  0.05 ', 'p ≤ 0.05'],
    ['p', 'ns', '0.500', 'p = 0.500']
  ])('%s with %s and %s', (style, significance, pFormatted, text) => {
    expect(bracketLabelText({ significance, pFormatted }, style)).toBe(text);
  });
});

describe('error bars', () => {
  const s = summary({ mean: 10, median: 8, sem: 1, std_dev: 3, ci95_half_width: 2, q1: 7, q3: 12 });
  it.each([
    ['sem', 'mean', { low: 9, high: 11 }],
    ['sd', 'median', { low: 5, high: 11 }],
    ['ci95', 'median', { low: 8, high: 12 }],
    ['iqr', 'median', { low: 7, high: 12 }],
    ['none', 'mean', null]
  ])('%s about the %s', (type, centre, range) => {
    expect(errorBarRange(s, centre, type)).toEqual(range);
  });
  it('gives none for a zero spread, a missing centre or q1 equal to q3', () => {
    expect(errorBarRange({ ...s, sem: 0 }, 'mean', 'sem')).toBeNull();
    expect(errorBarRange({ ...s, mean: null }, 'mean', 'sd')).toBeNull();
    expect(errorBarRange({ ...s, q1: 7, q3: 7 }, 'median', 'iqr')).toBeNull();
  });
});

describe('jitter', () => {
  it('hashes UTF-16 code units with FNV-1a and repeats for the same key', () => {
    expect(fnv1a('')).toBe(2166136261);
    expect(fnv1a('a')).toBe(0xe40c292c);
    expect(fnv1a('foobar')).toBe(0xbf9cf968);
    const a = jitterOffsets(50, '0:Group 1');
    expect(jitterOffsets(50, '0:Group 1')).toEqual(a);
    expect(jitterOffsets(50, '1:Group 1')).not.toEqual(a);
    expect(a.every((o) => o >= -0.5 && o < 0.5)).toBe(true);
    const h = fnv1a('0:Group 1') / 2 ** 32;
    expect(a[0]).toBeCloseTo(((h + 0.6180339887498949) % 1) - 0.5, 15);
  });

  it('places points at the same spots on every build', () => {
    const m = model({ chartType: 'scatter', values: [[1, 2, 3, 2.5]] });
    const dots = (f) => f.items.filter((i) => i.type === 'circle').map((i) => [i.cx, i.cy]);
    expect(dots(buildFigure(m, 400, 300, LIGHT_CHART_THEME))).toEqual(dots(buildFigure(m, 400, 300, LIGHT_CHART_THEME)));
  });
});

describe('buildFigure', () => {
  it('without groups is the background and title only', () => {
    const fig = buildFigure(model({ summaries: [], values: [], title: 'My title' }), 600, 400, EXPORT_CHART_THEME);
    expect(fig.items).toHaveLength(2);
    expect(fig.items[0]).toMatchObject({ type: 'rect', x: 0, y: 0, w: 600, h: 400, fill: '#ffffff' });
    expect(fig.items[1]).toMatchObject({ type: 'text', text: 'My title', y: 26, size: 14 });
  });

  it('a bar of the single value 5 stands on 0 with ticks 0 to 5', () => {
    const fig = buildFigure(model({ summaries: [summary({ mean: 5, sem: null })] }), 400, 300, LIGHT_CHART_THEME);
    expect(tickTexts(fig)).toEqual(['0', '1', '2', '3', '4', '5']);
    const bar = fig.items.find((i) => i.type === 'rect' && i.fillOpacity === 0.6);
    // top margin 60, plot height 300 - 60 - 60 = 180: the bar spans all of it
    expect(bar).toMatchObject({ y: 60, h: 180 });
  });

  it('all negative values hang down from 0 at the top', () => {
    const fig = buildFigure(model({ summaries: [summary({ mean: -4, sem: null })] }), 400, 300, LIGHT_CHART_THEME);
    expect(tickTexts(fig)[tickTexts(fig).length - 1]).toBe('0');
    const bar = fig.items.find((i) => i.type === 'rect' && i.fillOpacity === 0.6);
    expect(bar.y).toBe(60);
  });

  it('cuts long names and writes n under each group', () => {
    const fig = buildFigure(model({ summaries: [summary({ label: 'ABCDEFGHIJKLM', count: 12 })] }), 400, 300, LIGHT_CHART_THEME);
    expect(texts(fig)).toContain('ABCDEFGHIJK...');
    expect(texts(fig)).toContain('n=12');
    expect(groupName('ABCDEFGHIJKL')).toBe('ABCDEFGHIJKL');
  });

  it('violins: equal values draw nothing, one value draws a box', () => {
    const flat = summary({ min: 2, max: 2, q1: 2, q3: 2, median: 2, whisker_low: 2, whisker_high: 2 });
    const fig = buildFigure(model({ chartType: 'violin', summaries: [flat], values: [[2, 2, 2]] }), 400, 300, LIGHT_CHART_THEME);
    expect(fig.items.filter((i) => i.type === 'path' || i.type === 'circle')).toHaveLength(0);
    const one = buildFigure(model({ chartType: 'violin', values: [[2]] }), 400, 300, LIGHT_CHART_THEME);
    expect(one.items.some((i) => i.type === 'rect' && i.fillOpacity === 0.4)).toBe(true);
    const full = buildFigure(model({ chartType: 'violin', values: [[1, 2, 2, 3]] }), 400, 300, LIGHT_CHART_THEME);
    const outline = full.items.find((i) => i.type === 'path');
    expect(outline).toMatchObject({ closed: true, fillOpacity: 0.33 });
    expect(outline.points).toHaveLength(102);
  });

  it('violin density on 51 points with h = 1.06 sd n^-1/5', () => {
    const values = [1, 2, 4];
    const k = violinDensity(values, 1, 4);
    expect(k.grid).toHaveLength(51);
    expect(k.grid[50]).toBe(4);
    const sd = Math.sqrt(((1 - 7 / 3) ** 2 + (2 - 7 / 3) ** 2 + (4 - 7 / 3) ** 2) / 2);
    const h = 1.06 * sd * 3 ** -0.2;
    const at1 = values.reduce((s, v) => s + Math.exp(-0.5 * ((1 - v) / h) ** 2), 0) / (3 * h * Math.sqrt(2 * Math.PI));
    expect(k.density[0]).toBeCloseTo(at1, 14);
    expect(violinDensity(values, 2, 2)).toBeNull();
  });

  it('a redraw reuses densities only while the values are the same', () => {
    // The violin outline of a list changed in place must follow the new values.
    const values = [[1, 2, 2, 3, 5]];
    const m = model({ chartType: 'violin', values, summaries: [summary({ min: 1, max: 5 })] });
    const outline = (mm) => buildFigure(mm, 400, 300, LIGHT_CHART_THEME).items.find((i) => i.type === 'path').points;
    const first = outline(m);
    expect(outline(m)).toEqual(first);
    values[0][1] = 4;
    const fresh = outline(model({ ...m, values: [[1, 4, 2, 3, 5]] }));
    expect(fresh).not.toEqual(first);
    expect(outline(m)).toEqual(fresh);
    values[0].push(NaN);
    expect(outline(m)).toEqual(fresh);
  });

  it('stacks brackets above the plot and labels them', () => {
    const brackets = [
      { key: 'a', a: 0, b: 1, significance: '****', pFormatted: '< 0.0001', significant: true },
      { key: 'b', a: 1, b: 2, significance: 'ns', pFormatted: '0.4', significant: false },
      { key: 'c', a: 0, b: 2, significance: '*', pFormatted: '0.02', significant: true },
      { key: 'd', a: 0, b: 7, significance: '*', pFormatted: '0.02', significant: true },
      { key: 'e', a: 1, b: 1, significance: '*', pFormatted: '0.02', significant: true }
    ];
    const sums = [summary({ label: 'A' }), summary({ label: 'B' }), summary({ label: 'C' })];
    const fig = buildFigure(model({ summaries: sums, values: [], brackets }), 400, figureHeight(3, 280, 160), LIGHT_CHART_THEME);
    const paths = fig.items.filter((i) => i.type === 'path');
    expect(paths).toHaveLength(3);
    // five brackets without a title: levels 0, 1, 2 and 3 (d) → top margin 50 + 80 + 10
    const heights = paths.map((p) => p.points[1][1]);
    expect(heights).toEqual([...heights].sort((x, y) => x - y));
    expect(texts(fig)).toEqual(expect.arrayContaining(['**** (p < 0.0001)', 'ns', '* (p = 0.02)']));
    const label = fig.items.find((i) => i.text === '**** (p < 0.0001)');
    expect(label).toMatchObject({ bold: true, fill: LIGHT_CHART_THEME.accent });
    expect(fig.items.find((i) => i.text === 'ns').fill).toBe(LIGHT_CHART_THEME.bracket);
  });

  it('bar charts with a value formatter print the mean above the bar', () => {
    const fig = buildFigure(model({ valueLabel: (v) => `${v.toFixed(1)}%`, errorBarType: 'none' }), 400, 300, LIGHT_CHART_THEME);
    expect(texts(fig)).toContain('2.0%');
  });
});

describe('figure sizes', () => {
  it('screen and export heights', () => {
    expect(figureHeight(0, 280, 160)).toBe(280);
    expect(figureHeight(3, 280, 160)).toBe(50 + 60 + 10 + 160 + 60);
    expect(figureHeight(0, 400, 220, true)).toBe(400);
    expect(figureHeight(2, 0, 220, true)).toBe(50 + 40 + 10 + 24 + 220 + 60);
    expect(exportSize(0, false)).toEqual({ width: 600, height: 400 });
    expect(exportSize(2, false, { width: 800, height: 100 })).toEqual({ width: 800, height: 50 + 40 + 10 + 80 + 60 });
  });
});

describe('figureToSvg', () => {
  it('escapes text, drops control characters and writes short numbers', () => {
    const fig = {
      width: 600,
      height: 400,
      items: [
        { type: 'rect', x: 0, y: 0, w: 600, h: 400, fill: '#ffffff' },
        { type: 'text', x: 1.005, y: -0.001, text: 'a<b & "c"\u0001\u001f\uffff', size: 11, anchor: 'middle', fill: '#000' },
        { type: 'text', x: 18, y: 200, text: 'y', size: 12, anchor: 'middle', fill: '#000', rotate: -90, bold: true },
        { type: 'circle', cx: 1.5, cy: 2.25, r: 2.5, fill: null, stroke: '#111111', strokeWidth: 1 },
        { type: 'path', points: [[0, 0], [1.1, 2.2]], closed: true, fill: '#222222', fillOpacity: 0.33 },
        { type: 'line', x1: 0, y1: NaN, x2: 10.123, y2: 3, stroke: '#333333', strokeWidth: 0.5 }
      ]
    };
    const svg = figureToSvg(fig);
    const lines = svg.trim().split('\n');
    expect(lines[0]).toContain('xmlns="http://www.w3.org/2000/svg"');
    expect(lines[0]).toContain('viewBox="0 0 600 400"');
    expect(lines[0]).toContain("font-family=\"Arial, Helvetica, 'Liberation Sans', 'DejaVu Sans', sans-serif\"");
    expect(lines).toHaveLength(8);
    expect(lines[2]).toBe('<text x="1" y="0" text-anchor="middle" font-size="11" fill="#000">a&lt;b &amp; &quot;c&quot;</text>');
    expect(lines[3]).toContain('font-weight="bold"');
    expect(lines[3]).toContain('transform="rotate(-90 18 200)"');
    expect(lines[4]).toBe('<circle cx="1.5" cy="2.25" r="2.5" fill="none" stroke="#111111" stroke-width="1"/>');
    expect(lines[5]).toBe('<path d="M0,0 L1.1,2.2 Z" fill="#222222" fill-opacity="0.33"/>');
    expect(lines[6]).toBe('<line x1="0" y1="0" x2="10.12" y2="3" stroke="#333333" stroke-width="0.5"/>');
    expect(lines[7]).toBe('</svg>');
  });

  it('group labels with "<" and control characters are escaped in SVG and kept on canvas', () => {
    const fig = buildFigure(model({ summaries: [summary({ label: 'x<y\u0007' })] }), 400, 300, EXPORT_CHART_THEME);
    expect(figureToSvg(fig)).toContain('>x&lt;y</text>');
    const ctx = fakeContext();
    drawFigureOnCanvas(ctx, fig);
    expect(ctx.fillText).toHaveBeenCalledWith('x<y\u0007', 0, 0);
  });
});

function fakeContext() {
  const ctx = {};
  for (const m of ['save', 'restore', 'beginPath', 'rect', 'moveTo', 'lineTo', 'closePath', 'arc', 'fill', 'stroke', 'fillText', 'translate', 'rotate']) ctx[m] = vi.fn();
  return ctx;
}

describe('drawFigureOnCanvas', () => {
  it('fills with the opacity, then strokes; rotates text about its anchor', () => {
    const ctx = fakeContext();
    const alphas = [];
    ctx.fill = vi.fn(() => alphas.push(ctx.globalAlpha));
    drawFigureOnCanvas(ctx, {
      width: 10,
      height: 10,
      items: [
        { type: 'rect', x: 0, y: 0, w: 5, h: 5, fill: '#ff0000', fillOpacity: 0.6, stroke: '#00ff00', strokeWidth: 1.5 },
        { type: 'text', x: 18, y: 100, text: 'y', size: 12, anchor: 'end', bold: true, fill: '#000', rotate: -90 }
      ]
    });
    expect(alphas).toEqual([0.6]);
    expect(ctx.stroke).toHaveBeenCalledTimes(1);
    expect(ctx.font).toMatch(/^bold 12px Arial/);
    expect(ctx.textAlign).toBe('right');
    expect(ctx.translate).toHaveBeenCalledWith(18, 100);
    expect(ctx.rotate).toHaveBeenCalledWith(-Math.PI / 2);
  });
});
