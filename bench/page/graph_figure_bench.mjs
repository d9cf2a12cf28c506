// Timing of the Graph Builder figure: buildFigure plus figureToSvg for 8
// violin groups of 500 points (goal 5 ms), and buildFigure alone (a canvas
// redraw's layout, goal one frame). "first draw" hands fresh value lists each
// run, so the violins' densities are computed every time; "redraw" reuses the
// lists as the panel does between generations.
// Run: node bench/page/graph_figure_bench.mjs
import { buildFigure, figureToSvg } from '../../ui/src/lib/graph/figure.js';
import { EXPORT_CHART_THEME } from '../../ui/src/lib/theme/themes.js';

function seeded(seed) {
  let s = seed >>> 0;
  return () => ((s = (Math.imul(s, 1664525) + 1013904223) >>> 0) / 4294967296);
}

function group(i, rand) {
  const values = Array.from({ length: 500 }, () => 100 + i * 10 + 30 * (rand() + rand() + rand() - 1.5));
  const sorted = [...values].sort((a, b) => a - b);
  const q = (p) => sorted[Math.floor(p * (sorted.length - 1))];
  const mean = values.reduce((s, v) => s + v, 0) / values.length;
  const sd = Math.sqrt(values.reduce((s, v) => s + (v - mean) ** 2, 0) / (values.length - 1));
  const summary = {
    label: `Group ${i + 1}`, count: 500, mean, median: q(0.5), std_dev: sd, sem: sd / Math.sqrt(500),
    min: sorted[0], max: sorted.at(-1), q1: q(0.25), q3: q(0.75), whisker_low: sorted[0], whisker_high: sorted.at(-1), outliers: []
  };
  return { summary, values };
}

const rand = seeded(7);
const groups = Array.from({ length: 8 }, (_, i) => group(i, rand));
const model = {
  summaries: groups.map((g) => g.summary), values: groups.map((g) => g.values),
  chartType: 'violin', centerType: 'median', errorBarType: 'iqr', showPoints: true, showN: true,
  brackets: [{ key: 'k', a: 0, b: 7, significance: '****', pFormatted: '< 0.0001', significant: true }],
  labelStyle: 'stars-p', caption: 'Kruskal-Wallis', yLabel: 'FSC-A', title: 'Bench'
};

function time(label, fn, runs = 200) {
  for (let i = 0; i < 20; i++) fn();
  const ms = [];
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    fn();
    ms.push(performance.now() - t0);
  }
  ms.sort((a, b) => a - b);
  console.log(`${label}: median ${ms[runs >> 1].toFixed(3)} ms, p95 ${ms[Math.floor(runs * 0.95)].toFixed(3)} ms`);
}

const fresh = () => ({ ...model, values: model.values.map((v) => v.slice()) });
time('first draw: buildFigure + figureToSvg, 8 violins x 500 points', () => figureToSvg(buildFigure(fresh(), 600, 400, EXPORT_CHART_THEME)));
time('redraw: buildFigure + figureToSvg', () => figureToSvg(buildFigure(model, 600, 400, EXPORT_CHART_THEME)));
time('first draw: buildFigure alone', () => buildFigure(fresh(), 900, 400, EXPORT_CHART_THEME));
time('redraw: buildFigure alone (canvas layout)', () => buildFigure(model, 900, 400, EXPORT_CHART_THEME));
