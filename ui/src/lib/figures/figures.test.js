import { describe, expect, it, vi } from 'vitest';
import { escapeText, hex, num } from './svgText.js';
import { figureLayout, tooLargeMessage } from './figureLayout.js';
import { buildFigureSvg } from './svgFigure.js';
import { exportPlot, exportPlots, renderFigureSvg } from './exportFigure.js';

const scene2d = (extra = {}) => ({
  kind: '2d',
  x: { label: 'FSC-A', type: 'linear', min: 0, max: 1000, index: 0 },
  y: { label: 'SSC-A', type: 'linear', min: 0, max: 1000, index: 1 },
  view: null,
  events: [{ kind: 'points', role: 'main', x: [100, 500, 900], y: [100, 500, 900], colors: null }],
  gates: [],
  ...extra
});
const settings = (extra = {}) => ({ width: 400, height: 300, dpi: 300, background: 'white', title: '', ...extra });
const count = (s, what) => s.split(what).length - 1;

describe('figure text rules', () => {
  it('numbers, colours and escaped text', () => {
    const numbers = [[1.005, '1'], [2.345, '2.35'], [-0, '0'], [-0.001, '0'], [NaN, '0'], [Infinity, '0'], [12, '12'], [-3.5, '-3.5']];
    for (const [v, want] of numbers) expect(num(v)).toBe(want);
    expect([hex(0xff), hex('#ABCDEF'), hex('#abc'), hex(0x1565c0)]).toEqual(['#0000ff', '#abcdef', '#aabbcc', '#1565c0']);
    expect(escapeText('a<b & "c">\u0001\u0007\tz\uffff')).toBe('a&lt;b &amp; &quot;c&quot;&gt;\tz');
  });

  it('numbers built from hundredths read as the rounded double would', () => {
    // The integer road must give exactly String(round(v*100)/100), on both
    // sides of the 2^31-hundredths switch and at x.x05 rounding edges.
    const plain = (v) => {
      const r = Math.round(v * 100) / 100;
      return r === 0 ? '0' : String(r);
    };
    let s = 12345;
    const rand = () => ((s = (Math.imul(s, 1664525) + 1013904223) >>> 0) / 4294967296);
    const values = [0.005, -0.005, 0.015, 1.995, -1.995, 0.1, 0.07, -0.07, 99.99, 21474836.47, 21474836.48, -21474836.48, 123456789.125, 1e15 + 0.25];
    for (let i = 0; i < 20000; i++) values.push((rand() - 0.5) * 10 ** Math.floor(rand() * 12 - 3));
    expect(values.filter((v) => num(v) !== plain(v)).map((v) => [v, num(v), plain(v)])).toEqual([]);
  });
});

describe('figure layout and SVG', () => {
  it('a 400 by 300 pt figure at 300 DPI embeds a 1333 by 958 pixel points picture', async () => {
    const pointsPicture = vi.fn(async () => 'data:image/png;base64,AAAA');
    const svg = await renderFigureSvg(scene2d(), settings(), 'png', { pointsPicture, measure: () => undefined });
    expect(figureLayout(settings()).viewport).toEqual({ left: 60, top: 20, width: 320, height: 230 });
    expect(pointsPicture.mock.calls[0][3]).toEqual({ widthPx: 1333, heightPx: 958, scale: 300 / 72 });
    expect(svg).toContain('width="400pt" height="300pt" viewBox="0 0 400 300"');
    expect(svg).toContain(`font-family="Arial, Helvetica, 'Liberation Sans', 'DejaVu Sans', sans-serif"`);
    expect(svg).toContain('<image x="60" y="20" width="320" height="230" preserveAspectRatio="none" xlink:href="data:image/png;base64,AAAA"/>');
    expect(svg.startsWith('<?xml version="1.0" encoding="UTF-8"?>')).toBe(true);
  });

  it('title space, backgrounds and escaping', () => {
    const cases = [
      { s: settings({ title: '  CD4 <T> & \u0002co ' }), bg: 1, area: 1, vp: 206, title: '<title>CD4 &lt;T&gt; &amp; co</title>' },
      { s: settings({ background: 'transparent' }), bg: 0, area: 0, vp: 230, title: null },
      { s: settings({ background: 'black' }), bg: 1, area: 1, vp: 230, title: null }
    ];
    for (const c of cases) {
      const svg = buildFigureSvg(scene2d(), c.s, {});
      expect(count(svg, 'id="background"')).toBe(c.bg);
      expect(count(svg, 'id="plot-area"')).toBe(c.area);
      expect(figureLayout(c.s).viewport.height).toBe(c.vp);
      if (c.title) {
        expect(svg).toContain(c.title);
        expect(svg).toContain('font-weight="bold"');
      } else expect(svg).not.toContain('<title>');
    }
    expect(buildFigureSvg(scene2d(), settings({ background: 'black' }), {})).toContain('fill="#000000"');
  });

  it('gates: a quadrant group draws one crosshair and four labelled regions; labels are escaped', () => {
    const q = (i) => ({
      id: `q${i}`,
      gate: { type: 'quadrant', x_param_index: 0, y_param_index: 1, center_x: 500, center_y: 500, quadrant_index: i },
      color: '#ff0000',
      label: `Q${i + 1}`,
      quadrant_group_id: 'grp'
    });
    const rect = {
      id: 'r',
      gate: { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 100, x_max: 300, y_min: 100, y_max: 300 },
      color: '#00ff00',
      label: 'A<B & C'
    };
    const svg = buildFigureSvg(scene2d({ gates: [q(0), q(1), q(2), q(3), rect] }), settings(), {});
    expect(count(svg, '-crosshair"')).toBe(1);
    expect(count(svg, 'fill-opacity="0.08"')).toBe(4);
    for (const l of ['Q1', 'Q2', 'Q3', 'Q4']) expect(svg).toContain(`>${l}</text>`);
    expect(svg).toContain('>A&lt;B &amp; C</text>');
    // Rectangle gate 5 on a 320 × 230 viewport: x 100..300 → 92..156, y 300..100 → 181..227.
    expect(svg).toContain('<rect id="gate-5" x="92" y="181" width="64" height="46"');
    // A rectangle drawn with the axes swapped is transposed.
    const swapped = { ...rect, gate: { ...rect.gate, x_param_index: 1, y_param_index: 0, x_min: 0, x_max: 100, y_min: 500, y_max: 1000 } };
    expect(buildFigureSvg(scene2d({ gates: [swapped] }), settings(), {})).toContain('<rect id="gate-1" x="220" y="227" width="160" height="23"');
  });

  it('gate labels and ticks as on screen: labels of nested gates kept apart, ticks in K', () => {
    const box = (id, lo, hi, label) => ({ id, gate: { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: lo, x_max: hi, y_min: lo, y_max: hi }, color: '#1565c0', label });
    const x = { label: 'FSC-A', type: 'linear', min: 0, max: 262144, index: 0 };
    // three gates about one centre, two of them of the same top edge: their labels would sit on each other
    const scene = scene2d({ x, y: { ...x, label: 'SSC-A', index: 1 }, gates: [box('a', 40000, 200000, 'Gate 1\n76.4 %'), box('b', 60000, 200000, 'Gate 11\n68.3 %'), box('c', 80000, 180000, 'Gate 2\n12.0 %')] });
    const svg = buildFigureSvg(scene, settings(), {});
    const rects = [...svg.split('<g id="gate-labels">')[1].matchAll(/<rect x="([-\d.]+)" y="([-\d.]+)" width="([\d.]+)" height="([\d.]+)"/g)].map((m) => m.slice(1).map(Number));
    expect(rects).toHaveLength(3);
    for (let i = 0; i < rects.length; i++)
      for (let j = 0; j < i; j++) {
        const [[ax, ay, aw, ah], [bx, by, bw, bh]] = [rects[i], rects[j]];
        expect(ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah, `labels ${j} and ${i} overlap: ${JSON.stringify(rects)}`).toBe(false);
      }
    const tickTexts = [...svg.split('<g id="tick-labels">')[1].split('</g>')[0].matchAll(/>([^<]+)<\/text>/g)].map((m) => m[1]);
    expect(tickTexts).toEqual(expect.arrayContaining(['0', '50K', '100K', '150K', '200K', '250K']));
    expect(tickTexts.filter((t) => /e\d/.test(t))).toEqual([]);
  });

  it('zoom of the screen is kept: offsets scale with the viewport', () => {
    const view = { viewport: { width: 640, height: 460 }, scale: { x: 2, y: 2 }, offset: { x: -640, y: 0 } };
    const svg = buildFigureSvg(scene2d({ events: [], view, gates: [{ gate: { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 500, x_max: 1000, y_min: 500, y_max: 1000 }, color: '#000000' }] }), settings(), {});
    // x 500 → 60 + 0.5 × 320 × 2 − 320 = 60; y 1000 → 20.
    expect(svg).toContain('<rect id="gate-1" x="60" y="20" width="320"');
  });

  it('histogram: bars, range gates, legend and count ticks', () => {
    const scene = {
      kind: 'histogram',
      xLabel: 'CD3',
      yLabel: 'Count',
      axis: { type: 'linear', min: 0, max: 4 },
      maxCount: 10,
      yTicks: [{ value: 0, label: '0' }, { value: 10, label: '10' }],
      series: [{ counts: [0, 5, 10, 2], fill: 'theme', alpha: 1, gap: 1 }, { counts: [1, 1, 1, 1], fill: '#e57373', alpha: 0.4, gap: 0, outline: { color: '#e57373', alpha: 0.7, width: 1.5 } }],
      rangeGates: [{ min: 1, max: 2, color: '#00ff00', label: 'Pos' }, { min: 10, max: 20, color: '#0000ff', label: 'gone' }],
      legend: [{ label: 'All events (17)', color: '#555555', alpha: 0.5 }, { label: 'file-0 <x>', color: '#e57373', alpha: 0.7 }]
    };
    const svg = buildFigureSvg(scene, settings({ background: 'transparent' }), {});
    expect(count(svg, 'h79v')).toBe(3); // three bars of positive height, width 80 − 1
    expect(svg).toContain('fill-opacity="0.4"');
    expect(svg).toContain('id="gate-1"');
    expect(svg).not.toContain('id="gate-2"'); // outside the axis after clamping
    expect(svg).toContain('<g id="legend">');
    expect(svg).toContain('file-0 &lt;x&gt;');
    expect(svg).not.toContain('id="background"');
  });
});

describe('export flows', () => {
  const t = (k) => k;
  it('a too large PNG is refused before any picture or write', async () => {
    const invoke = vi.fn();
    const showFailure = vi.fn();
    const pointsPicture = vi.fn();
    const out = await exportPlot('png', scene2d(), settings({ width: 8000, height: 8000 }), 'plot', {
      invoke, t, showFailure, saveDialog: async () => '/tmp/p.png', draw: { pointsPicture, measure: () => undefined }
    });
    expect(out).toBeNull();
    expect(invoke).not.toHaveBeenCalled();
    expect(pointsPicture).not.toHaveBeenCalled();
    expect(showFailure.mock.calls[0][0]).toBe('plots.exportFile.pngExport');
    expect(String(showFailure.mock.calls[0][1].message)).toBe('Export too large: 33333 x 33333 px. Lower the size or the DPI.');
    expect(tooLargeMessage(8000, 8000, 72)).toBeNull();
  });

  it('one plot: dialog filter, command per format, no scene and cancelled dialog', async () => {
    const cases = [
      ['svg', 'write_export_text', (a) => a.path === '/x/f.svg' && a.contents.startsWith('<?xml')],
      ['pdf', 'svg_to_pdf', (a) => a.outputPath === '/x/f.pdf' && a.svgContent.includes('<svg')],
      ['png', 'svg_to_png', (a) => a.outputPath === '/x/f.png' && a.dpi === 300]
    ];
    for (const [format, command, check] of cases) {
      const invoke = vi.fn(async () => null);
      const saveDialog = vi.fn(async () => `/x/f.${format}`);
      const path = await exportPlot(format, scene2d(), settings(), 'density_plot', { invoke, t, saveDialog, showFailure: vi.fn(), draw: { pointsPicture: async () => 'data:,', measure: () => undefined } });
      expect(path).toBe(`/x/f.${format}`);
      expect(saveDialog.mock.calls[0][0].defaultPath).toBe(`density_plot.${format}`);
      expect(invoke.mock.calls[0][0]).toBe(command);
      expect(check(invoke.mock.calls[0][1])).toBe(true);
    }
    const showFailure = vi.fn();
    const saveDialog = vi.fn();
    await exportPlot('png', null, settings(), 'plot', { invoke: vi.fn(), t, saveDialog, showFailure });
    expect(showFailure).toHaveBeenCalledWith('plots.exportFile.pngExport', 'plots.exportFile.renderFailed');
    expect(saveDialog).not.toHaveBeenCalled();
    const invoke = vi.fn();
    expect(await exportPlot('svg', scene2d(), settings(), 'plot', { invoke, t, saveDialog: async () => null, showFailure })).toBeNull();
    expect(invoke).not.toHaveBeenCalled();
  });

  it('many plots: skipped plots reported, titles, folder separator, cancel and progress', async () => {
    const invoke = vi.fn(async () => null);
    const draw = { pointsPicture: async () => 'data:,', measure: () => undefined };
    const items = [
      { index: 0, scene: scene2d(), title: 'a.fcs' },
      { index: 1, scene: null, title: 'b.fcs' },
      { index: 2, scene: scene2d(), title: 'c.fcs: CD4' }
    ];
    const progress = [];
    const r = await exportPlots(items, 'svg', { ...settings(), titles: true }, '/out/', { onProgress: (i, n) => progress.push(`${i}/${n}`) }, { invoke, draw });
    expect(r).toEqual({ written: ['/out/plot_1.svg', '/out/plot_3.svg'], skipped: [2] });
    expect(progress).toEqual(['1/3', '2/3', '3/3']);
    expect(invoke.mock.calls[1][1].contents).toContain('<title>c.fcs: CD4</title>');

    invoke.mockClear();
    let calls = 0;
    const r2 = await exportPlots(items, 'pdf', { ...settings(), titles: false }, 'C:\\out', { isCancelled: () => calls++ >= 1 }, { invoke, draw });
    expect(r2).toEqual({ written: ['C:\\out/plot_1.pdf'], skipped: [] });
    expect(invoke.mock.calls[0][1].svgContent).not.toContain('<title>');
  });
});
