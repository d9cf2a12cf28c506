import { describe, it, expect, vi } from 'vitest';
import {
  parameterLabel,
  buildRequest,
  metricRows,
  unassignedLine,
  generationRows,
  chartLayout,
  CHART_MARGIN,
  CHART_HEIGHT
} from './proliferation.js';
import { ProliferationRun } from './proliferationRun.svelte.js';
import { GateChannelError, resolveBinding } from '$lib/gates/bindings.js';
import en from './messages/en.js';
import de from './messages/de.js';

const format = (v, o) => new Intl.NumberFormat('en-US', o).format(v);
const formatDe = (v, o) => new Intl.NumberFormat('de-DE', o).format(v);

const result = {
  generations: [
    { number: 0, mean_intensity: 51234.4, std_dev: 5120.6, peak_intensity: 50000.2, event_count: 3000, fraction: 0.25, precursors: 3000 },
    { number: 1, mean_intensity: 25100.5, std_dev: null, peak_intensity: 25000, event_count: 1, fraction: 1 / 12000, precursors: 0.5 },
    { number: 3, mean_intensity: 6400, std_dev: 700, peak_intensity: 6250, event_count: 8999, fraction: 8999 / 12000, precursors: 1124.875 }
  ],
  division_index: 1.23456,
  proliferation_index: null,
  percent_divided: 27.26,
  expansion_index: Number.NaN,
  replication_index: 3.5,
  precursor_count: 4125.375,
  peak_ratio: 0.5004,
  total_events: 1234567,
  unassigned_events: 20000,
  generations_modelled: 3
};

describe('dye parameter list', () => {
  it.each([
    [{ short_name: 'FL1-A', long_name: 'CFSE' }, 0, 'FL1-A'],
    [{ short_name: '  ', long_name: 'CFSE' }, 1, 'CFSE'],
    [{ short_name: '', long_name: '' }, 4, 'P5'],
    [{}, 0, 'P1']
  ])('%o at %i shows %s', (p, i, want) => expect(parameterLabel(p, i)).toBe(want));
});

describe('request', () => {
  const spillover = { spilloverChannels: ['A', 'B'], spilloverValues: [1, 0, 0, 1] };
  it('sends null for all events and the slider value', () => {
    const pop = vi.fn();
    expect(buildRequest({ path: '/a.fcs', paramIndex: 2, gateId: null, maxGenerations: 5, populationGate: pop, spillover: {} })).toEqual({
      args: { path: '/a.fcs', paramIndex: 2, gate: null, maxGenerations: 5 }
    });
    expect(pop).not.toHaveBeenCalled();
  });
  it('sends the population gate and the compensation only with both parts', () => {
    const gate = { type: 'range', param_index: 0, min: 0, max: 1 };
    const r = buildRequest({ path: '/a.fcs', paramIndex: 0, gateId: 'g1', maxGenerations: 8, populationGate: () => gate, spillover });
    expect(r.args).toEqual({ path: '/a.fcs', paramIndex: 0, gate, maxGenerations: 8, ...spillover });
    const half = buildRequest({ path: '/a.fcs', paramIndex: 0, gateId: null, maxGenerations: 8, populationGate: () => gate, spillover: { spilloverChannels: ['A'] } });
    expect(half.args.spilloverChannels).toBeUndefined();
  });
  it('a gate that is gone sends nothing', () => {
    expect(buildRequest({ path: '/a.fcs', paramIndex: 0, gateId: 'g1', maxGenerations: 8, populationGate: () => null, spillover: {} })).toEqual({ error: 'gateNotFound' });
  });
  it('a gate whose channel this file lacks sends nothing and keeps the reason', () => {
    const lacking = () => resolveBinding({ name: 'CFSE-A' }, 3, [{ index: 0, short_name: 'FSC-A', long_name: '' }]);
    const r = buildRequest({ path: '/a.fcs', paramIndex: 0, gateId: 'g1', maxGenerations: 8, populationGate: lacking, spillover: {} });
    expect(r.error).toBe('gateFailed');
    expect(r.cause).toBeInstanceOf(GateChannelError);
    expect(r.args).toBeUndefined();
  });
});

describe('texts of a result', () => {
  it('metrics in order with their formats; nulls and NaN show "-"', () => {
    const rows = metricRows(result, format);
    expect(rows.map((r) => r.key)).toEqual([
      'division_index', 'proliferation_index', 'percent_divided', 'expansion_index', 'replication_index', 'precursor_count', 'peak_ratio'
    ]);
    expect(rows.map((r) => r.value)).toEqual(['1.235', '-', '27.3%', '-', '3.500', '4,125', '0.500']);
    for (const r of rows) {
      expect(r.label).toBe(`proliferation.metrics.${r.key}.label`);
      expect(r.tip).toBe(`proliferation.metrics.${r.key}.tip`);
      expect(en.metrics[r.key].label).toMatch(/:$/);
    }
    expect(metricRows(result, formatDe)[5].value).toBe('4.125');
  });
  it('the table: grouping, one decimal percent, no decimals, "-" for one event', () => {
    expect(generationRows(result, format)).toEqual([
      { number: 0, events: '3,000', percent: '25.0%', peak: '50,000', mean: '51,234', sd: '5,121', precursors: '3,000' },
      { number: 1, events: '1', percent: '0.0%', peak: '25,000', mean: '25,101', sd: '-', precursors: '1' },
      { number: 3, events: '8,999', percent: '75.0%', peak: '6,250', mean: '6,400', sd: '700', precursors: '1,125' }
    ]);
  });
  it('a value that rounds to zero shows no minus sign', () => {
    const dim = { generations: [{ number: 7, event_count: 12, fraction: -1e-9, peak_intensity: -0.3, mean_intensity: -0.49, std_dev: 0.2, precursors: 0.09 }] };
    expect(generationRows(dim, format)).toEqual([{ number: 7, events: '12', percent: '0.0%', peak: '0', mean: '0', sd: '0', precursors: '0' }]);
    expect(generationRows({ generations: [{ ...dim.generations[0], peak_intensity: -0.7, mean_intensity: -12.4 }] }, format)[0]).toMatchObject({ peak: '-1', mean: '-12' });
    expect(metricRows({ ...result, division_index: -0.0004, expansion_index: -0.0006 }, format).map((r) => r.value)).toEqual(['0.000', '-', '27.3%', '-0.001', '3.500', '4,125', '0.500']);
  });
  it('the unassigned line and when to suggest a higher limit', () => {
    expect(unassignedLine(result, 3, format)).toEqual({ last: 2, events: '20,000', percent: '1.6%', raise: true });
    expect(unassignedLine(result, 8, format).raise).toBe(false);
    expect(unassignedLine({ ...result, unassigned_events: 0 }, 3, format)).toBeNull();
    expect(unassignedLine({ ...result, total_events: 0, unassigned_events: 5 }, 3, format).percent).toBe('500.0%');
  });
});

describe('chart layout', () => {
  it('bars scale to the largest fraction, five ticks, margins and bar width', () => {
    const width = 500;
    const l = chartLayout(result.generations, width, ['#a', '#b'], format);
    const plotW = width - CHART_MARGIN.left - CHART_MARGIN.right;
    const plotH = CHART_HEIGHT - CHART_MARGIN.top - CHART_MARGIN.bottom;
    expect(l.bars.map((b) => b.w)).toEqual([50, 50, 50]);
    expect(l.bars[2].h).toBeCloseTo(plotH);
    expect(l.bars[0].h).toBeCloseTo((0.25 / (8999 / 12000)) * plotH);
    expect(l.bars[0].cx).toBeCloseTo(CHART_MARGIN.left + plotW / 6);
    expect(l.bars.map((b) => b.colour)).toEqual(['#a', '#b', '#a']);
    expect(l.bars.map((b) => b.label)).toEqual(['Gen 0', 'Gen 1', 'Gen 3']);
    expect(l.bars[0].value).toBe('25.0%');
    expect(l.ticks.map((t) => t.text)).toEqual(['0%', '19%', '37%', '56%', '75%']);
    // many generations in a narrow chart: 70 % of the slot
    const many = Array.from({ length: 10 }, (_, i) => ({ number: i, fraction: 0.001 }));
    const narrow = chartLayout(many, 270, [], format);
    expect(narrow.bars[0].w).toBeCloseTo(((270 - 70) / 10) * 0.7);
    // the scale's top never falls below 1 %
    expect(narrow.ticks[4].text).toBe('1%');
    expect(narrow.bars[0].h).toBeCloseTo(0.1 * (CHART_HEIGHT - 70));
  });
});

describe('message tables', () => {
  it('German carries the same keys as English', () => {
    const keys = (o, p = '') => Object.entries(o).flatMap(([k, v]) => (typeof v === 'object' ? keys(v, `${p}${k}.`) : [`${p}${k}`]));
    expect(keys(de).sort()).toEqual(keys(en).sort());
  });
});

function deferred() {
  let resolve, reject;
  const promise = new Promise((a, b) => ((resolve = a), (reject = b)));
  return { promise, resolve, reject };
}

function runWith({ path = '/a.fcs', comp = '', invoke, populationGate = () => null } = {}) {
  const state = { path, comp };
  const run = new ProliferationRun({
    invoke,
    localize: (e) => `localized: ${e?.message ?? e}`,
    t: (k) => k,
    activePath: () => state.path,
    compKey: () => state.comp,
    spillover: () => ({}),
    populationGate
  });
  return { run, state };
}

describe('run store', () => {
  it('keeps a reply with the slider value it was asked with', async () => {
    const invoke = vi.fn(async () => result);
    const { run } = runWith({ invoke });
    run.maxGenerations = 3;
    await run.run();
    expect(invoke).toHaveBeenCalledWith('analyze_proliferation_cmd', { path: '/a.fcs', paramIndex: 0, gate: null, maxGenerations: 3 });
    expect(run.result).toBe(result);
    expect(run.resultMax).toBe(3);
    run.maxGenerations = 9;
    expect(run.resultMax).toBe(3);
  });

  it('a gate that cannot be built gives the message and no call', async () => {
    const invoke = vi.fn();
    const { run } = runWith({ invoke, populationGate: () => null });
    run.gateId = 'gone';
    await run.run();
    expect(invoke).not.toHaveBeenCalled();
    expect(run.error).toBe('proliferation.gateNotFound');
  });

  it('a gate drawn on a channel this file lacks names that channel, not a missing gate', async () => {
    const invoke = vi.fn();
    const populationGate = () => resolveBinding({ name: 'CFSE-A' }, 3, [{ index: 0, short_name: 'FSC-A', long_name: '' }]);
    const { run } = runWith({ invoke, populationGate });
    run.gateId = 'g1';
    await run.run();
    expect(invoke).not.toHaveBeenCalled();
    expect(run.error).toContain('CFSE-A');
    expect(run.error).not.toBe('proliferation.gateNotFound');
  });

  it('a failure shows the localised message and clears at the next run', async () => {
    const invoke = vi.fn().mockRejectedValueOnce(new Error('Parameter index 9 out of range')).mockResolvedValueOnce(result);
    const { run } = runWith({ invoke });
    await run.run();
    expect(run.error).toBe('localized: Parameter index 9 out of range');
    const p = run.run();
    expect(run.error).toBeNull();
    await p;
    expect(run.result).toBe(result);
  });

  it.each([
    ['the active file', (s) => (s.path = '/b.fcs')],
    ['the compensation', (s) => (s.comp = '[["A"],[1]]')]
  ])('a reply that lands after %s changed is dropped', async (_, change) => {
    const d = deferred();
    const { run, state } = runWith({ invoke: vi.fn(() => d.promise) });
    const p = run.run();
    expect(run.running).toBe(true);
    change(state);
    run.dataChanged();
    d.resolve(result);
    await p;
    expect(run.result).toBeNull();
    expect(run.running).toBe(false);
    // a failure of the old request is dropped too
    const e = deferred();
    const r2 = runWith({ invoke: vi.fn(() => e.promise) });
    const q = r2.run.run();
    change(r2.state);
    r2.run.dataChanged();
    e.reject(new Error('late'));
    await q;
    expect(r2.run.error).toBeNull();
  });

  it('a change of data clears the shown result; the same data keeps it', async () => {
    const { run, state } = runWith({ invoke: vi.fn(async () => result) });
    await run.run();
    run.dataChanged();
    expect(run.result).toBe(result);
    state.path = '/b.fcs';
    run.dataChanged();
    expect(run.result).toBeNull();
  });

  it('one run at a time; no run without a file', async () => {
    const d = deferred();
    const invoke = vi.fn(() => d.promise);
    const { run, state } = runWith({ invoke });
    const p = run.run();
    await run.run();
    expect(invoke).toHaveBeenCalledTimes(1);
    d.resolve(result);
    await p;
    state.path = null;
    await run.run();
    expect(invoke).toHaveBeenCalledTimes(1);
  });
});
