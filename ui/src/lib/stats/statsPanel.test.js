import { describe, it, expect, vi } from 'vitest';
import { gateStoreOf, rect, params, entry } from './testFixtures.js';
import { buildGateStatsRequests, mergeGateStatsResults } from './requests.js';
import {
  addParameterColumns,
  togglePopulationColumn,
  defaultColumns,
  parameterColumn,
  populationColumn,
  readStatsTableSection,
  writeStatsTableSection,
  parameterIndicesOf,
  columnIndexIn,
  englishLabel
} from './columns.js';
import { StatsTableStore } from './statsTable.svelte.js';
import { buildRows, cellText, cellValue, clickSelection, geoMeanCoverage, nextSort } from './table.js';
import { StatsLoader } from './loader.svelte.js';

const tree = () =>
  gateStoreOf([
    { id: 'a', name: 'Lymph', parentId: null, gate: rect(0, 1) },
    { id: 'b', name: 'CD3', parentId: 'a', gate: rect(2, 3) },
    { id: 'c', name: 'CD4', parentId: 'b', gate: rect(4, 5) },
    { id: 'd', name: 'Beads', parentId: null, gate: rect(0, 1) }
  ]);

describe('batch requests and merging', () => {
  it('sends every countable gate with its ancestors and marks the rest uncountable', () => {
    const store = gateStoreOf(tree().gates, { fails: { b: 'no channel FL2-A' } });
    const { requests, uncountable } = buildGateStatsRequests(store, [7], '/f.fcs');
    expect(requests.map((r) => [r.id, r.ancestor_ids, r.parameter_indices])).toEqual([
      ['a', [], [7]],
      ['d', [], [7]]
    ]);
    expect(uncountable.get('b')).toBe('no channel FL2-A');
    // the child names the first ancestor that failed, parent first
    expect(uncountable.get('c')).toBe('“CD3” cannot be counted, so neither can the populations inside it.');

    const merged = mergeGateStatsResults(store, [entry('d', 5), entry('a', 40)], uncountable);
    expect(merged.map((e) => [e.gate_id, e.count, e.error ?? null])).toEqual([
      ['a', 40, null],
      ['b', 0, 'no channel FL2-A'],
      ['c', 0, '“CD3” cannot be counted, so neither can the populations inside it.'],
      ['d', 5, null]
    ]);
    expect(merged[1]).toMatchObject({ total_events: 0, percent_of_total: 0, parent_count: null, percent_of_parent: null, parameter_stats: [] });
  });

  it('null parameter indices ask for every parameter; a gate missing from the reply yields no entry', () => {
    const { requests } = buildGateStatsRequests(tree(), null, '/f.fcs');
    expect(requests.every((r) => r.parameter_indices === null)).toBe(true);
    expect(mergeGateStatsResults(tree(), [entry('a', 1)], new Map()).map((e) => e.gate_id)).toEqual(['a']);
  });
});

describe('columns', () => {
  it('a parameter column keeps the channel it was added for whichever file is active', () => {
    // three panels: the channel elsewhere, absent, and another channel at the same index
    const added = params('FSC-A', 'SSC-A', 'FITC-A', 'PE-A');
    const moved = params('FSC-H', 'FITC-A', 'Time');
    const without = params('FL1-H', 'FL2-H', 'Time');
    let cols = addParameterColumns(defaultColumns(), [2], ['median'], added);
    const col = cols[3];
    expect(col).toMatchObject({ id: 'par:FITC-A:median', paramIndex: 2, channel: { name: 'FITC-A' } });
    expect([added, moved, without].map((ps) => columnIndexIn(col, ps))).toEqual([2, 1, null]);
    expect([added, moved, without].map((ps) => parameterIndicesOf(cols, ps))).toEqual([[2], [1], []]);
    // the same channel chosen again from a file where it sits elsewhere adds nothing
    expect(addParameterColumns(cols, [1], ['median'], moved)).toEqual(cols);
    // another channel at the index FITC-A had is another column
    cols = addParameterColumns(cols, [2], ['median'], without);
    expect(cols.slice(3).map((c) => c.id)).toEqual(['par:FITC-A:median', 'par:Time:median']);
    // an unknown file (no parameters yet) has no value for a bound column
    expect(columnIndexIn(col, null)).toBe(null);
    expect(englishLabel(col, (c) => c.channel.name)).toBe('FITC-A Median');
  });

  it('appends parameter columns by ascending index, statistics in offer order, without repeats', () => {
    let cols = addParameterColumns(defaultColumns(), [7, 3], ['mean', 'median']);
    expect(cols.slice(3).map((c) => c.id)).toEqual(['par:3:median', 'par:3:mean', 'par:7:median', 'par:7:mean']);
    cols = addParameterColumns(cols, [3], ['median', 'cv']);
    expect(cols.slice(3).map((c) => c.id)).toEqual(['par:3:median', 'par:3:mean', 'par:7:median', 'par:7:mean', 'par:3:cv']);
    expect(parameterIndicesOf(cols)).toEqual([3, 7]);
  });

  it('population toggles keep canonical order ahead of parameter columns', () => {
    let cols = [populationColumn('percent_of_parent'), parameterColumn(2, 'mean')];
    cols = togglePopulationColumn(cols, 'count');
    expect(cols.map((c) => c.id)).toEqual(['pop:count', 'pop:percent_of_parent', 'par:2:mean']);
    cols = togglePopulationColumn(cols, 'count');
    expect(cols.map((c) => c.id)).toEqual(['pop:percent_of_parent', 'par:2:mean']);
  });

  it('the store counts only real changes', () => {
    const s = new StatsTableStore();
    s.setScope('active');
    s.setSort(null, true);
    expect(s.revision).toBe(0);
    s.setScope('all');
    s.setSort('pop:count', true);
    s.setSort('pop:count', false);
    s.setColumns(s.columns);
    expect(s.revision).toBe(4);
    s.reset();
    expect([s.scope, s.sortColumn, s.sortDescending, s.columns.length, s.revision]).toEqual(['active', null, true, 3, 4]);
  });

  it('a saved parameter column and its sort keep their channel, found at its new index', () => {
    const saved = params('FSC-A', 'SSC-A', 'FL1-A', 'FL2-A', 'FL3-A', 'FL4-A', 'FL5-A', 'FL6-A:CD4');
    const store = new StatsTableStore();
    store.setColumns([...defaultColumns(), parameterColumn(7, 'median')]);
    store.setSort('par:7:median', false);
    store.setScope('all');
    const section = JSON.parse(JSON.stringify(writeStatsTableSection(store, saved)));
    expect(section.columns[3]).toEqual({ kind: 'parameter', stat: 'median', param: { paramIndex: 7, channel: 'FL6-A', marker: 'CD4' } });

    const reopened = params('FSC-A', 'SSC-A', 'FL1-A', 'FL2-A', 'FL3-A', 'FL4-A', 'FL5-A', 'FL7-A', 'FL8-A', 'FL6-A:CD4');
    const state = readStatsTableSection(section, reopened);
    expect(state.columns.map((c) => c.id)).toEqual(['pop:count', 'pop:percent_of_total', 'pop:percent_of_parent', 'par:FL6-A|cd4:median']);
    expect(columnIndexIn(state.columns[3], reopened)).toBe(9);
    expect([state.sortColumn, state.sortDescending, state.scope]).toEqual(['par:FL6-A|cd4:median', false, 'all']);
    // saved again and read back with the first file, the channel and the sort stay
    store.restore(state);
    const again = readStatsTableSection(JSON.parse(JSON.stringify(writeStatsTableSection(store, reopened))), saved);
    expect([again.columns[3].id, again.sortColumn, columnIndexIn(again.columns[3], saved)]).toEqual(['par:FL6-A|cd4:median', 'par:FL6-A|cd4:median', 7]);
  });

  // PE-A at 11 of the file it was added on; the embedded file has UMAP 2 at
  // 11 and no PE-A, another instrument SSC-H there.
  const stained = params('FSC-A', 'FSC-H', 'FSC-W', 'SSC-A', 'SSC-H', 'SSC-W', 'FITC-A', 'PerCP-A', 'APC-A', 'APC-Cy7-A', 'BV421-A', 'PE-A', 'PE-Cy7-A', 'Time');
  const embedded = params('Time', 'FSC-A', 'FSC-H', 'SSC-A', 'SSC-H', 'V1-A', 'V2-A', 'B1-A', 'B2-A', 'R1-A', 'UMAP 1', 'UMAP 2');
  const other = params('FSC-A', 'SSC-A', 'BL1-A', 'BL2-A', 'BL3-A', 'RL1-A', 'FSC-H', 'SSC-H2', 'BL1-H', 'BL2-H', 'BL3-H', 'SSC-H', 'Time');
  const files = { stained, embedded, other };
  it.each([
    ['stained', 'embedded'],
    ['embedded', 'embedded'],
    ['embedded', 'stained'],
    ['other', 'other'],
    ['stained', 'other']
  ])('a column added on PE-A, saved with the %s file active and opened with the %s file active, is PE-A in every file', (savedOn, openedOn) => {
    const store = new StatsTableStore();
    store.setColumns(addParameterColumns(defaultColumns(), [11], ['median'], stained));
    const section = JSON.parse(JSON.stringify(writeStatsTableSection(store, files[savedOn])));
    const col = readStatsTableSection(section, files[openedOn]).columns[3];
    expect(col.id).toBe('par:PE-A:median');
    expect([columnIndexIn(col, stained), columnIndexIn(col, embedded), columnIndexIn(col, other)]).toEqual([11, null, null]);
  });

  it('an older column saved as an index alone means the channel at that index of the file shown', () => {
    const section = { columns: [{ kind: 'parameter', stat: 'median', param: { paramIndex: 11 } }] };
    const col = readStatsTableSection(section, stained).columns[0];
    expect([col.id, columnIndexIn(col, stained), columnIndexIn(col, other)]).toEqual(['par:PE-A:median', 11, null]);
  });

  it.each([
    ['not an object', 'x', null],
    ['no column list', { scope: 'all' }, null],
    [
      'unknown or malformed columns skipped, repeats dropped, sort of a dropped column cleared',
      {
        columns: [
          { kind: 'population', key: 'count' },
          { kind: 'population', key: 'bogus' },
          { kind: 'parameter', stat: 'median', param: { paramIndex: -1 } },
          { kind: 'parameter', stat: 'median', param: { paramIndex: 2 } },
          { kind: 'parameter', stat: 'median', param: { paramIndex: 2 } },
          7
        ],
        sortColumn: 'par:5:mean',
        scope: 'everything',
        sortDescending: 'yes'
      },
      { ids: ['pop:count', 'par:C:median'], sortColumn: null, scope: 'active', sortDescending: true }
    ],
    ['gate_name sort stays', { columns: [], sortColumn: 'gate_name', sortDescending: false }, { ids: [], sortColumn: 'gate_name', scope: 'active', sortDescending: false }]
  ])('reading a section: %s', (_, section, expected) => {
    const state = readStatsTableSection(section, params('A', 'B', 'C'));
    if (expected === null) expect(state).toBe(null);
    else expect({ ids: state.columns.map((c) => c.id), sortColumn: state.sortColumn, scope: state.scope, sortDescending: state.sortDescending }).toEqual(expected);
  });
});

describe('cells', () => {
  const fmt = (n, o) => new Intl.NumberFormat('en', o).format(n);
  it.each([
    ['count', populationColumn('count'), 12345, '12,345'],
    ['percent', populationColumn('percent_of_total'), 12.3456, '12.35%'],
    ['null parent percent', populationColumn('percent_of_parent'), null, '-'],
    ['cv is a percentage', parameterColumn(0, 'cv'), 5, '5.00%'],
    ['NaN', parameterColumn(0, 'mean'), NaN, '-'],
    ['mean', parameterColumn(0, 'mean'), 1234.5678, (1234.5678).toLocaleString(undefined, { maximumFractionDigits: 2 })]
  ])('%s', (_, col, value, text) => {
    expect(cellText(col, value, fmt)).toBe(text);
  });

  it('parameter values come from the entry’s statistics of that parameter; errors give none', () => {
    const e = entry('a', 10, { parameter_stats: [{ param_index: 4, median: 33 }] });
    expect(cellValue(e, parameterColumn(2, 'median'), 4)).toBe(33);
    expect(cellValue(e, parameterColumn(4, 'median'))).toBe(33);
    expect(cellValue(e, parameterColumn(2, 'median'), null)).toBe(null);
    expect(cellValue({ ...e, error: 'x' }, populationColumn('count'))).toBe(null);
  });

  it.each([
    [95, false],
    [90, false],
    [89, true]
  ])('geometric mean over %i of 100 values flagged: %s', (used, flagged) => {
    const e = entry('a', 100, { parameter_stats: [{ param_index: 0, geometric_mean: 5, geometric_mean_n: used }] });
    expect(geoMeanCoverage(e, parameterColumn(0, 'geometric_mean'))).toMatchObject({ used, total: 100, flagged });
  });
});

describe('rows, sorting and selection', () => {
  const files = [
    { path: '/b10.fcs', name: 'b10.fcs' },
    { path: '/b9.fcs', name: 'b9.fcs' }
  ];
  const gates = [
    { id: 'r', name: 'root', parentId: null },
    { id: 'x', name: 'x2', parentId: 'r' },
    { id: 'y', name: 'x10', parentId: 'r' },
    { id: 'z', name: 'x1', parentId: 'r' },
    { id: 'o', name: 'orphan', parentId: 'gone' }
  ];
  const values = { x: 5, y: null, z: 1 };
  const col = parameterColumn(0, 'median');
  const rowsOf = (sortColumn, sortDescending, fs = files.slice(0, 1)) =>
    buildRows({ files: fs, gates, sortColumn, sortDescending, columns: [col], valueOf: (_f, g) => values[g.id] ?? null }).map(
      (r) => `${r.file.name}:${'.'.repeat(r.depth)}${r.gate.name}`
    );

  it('walks depth first in store order; a missing parent makes a root', () => {
    expect(rowsOf(null, true)).toEqual(['b10.fcs:root', 'b10.fcs:.x2', 'b10.fcs:.x10', 'b10.fcs:.x1', 'b10.fcs:orphan']);
  });

  it.each([
    [true, ['x2', 'x1', 'x10']],
    [false, ['x1', 'x2', 'x10']]
  ])('a missing value sorts last within its parent (descending %s)', (desc, order) => {
    expect(rowsOf(col.id, desc).slice(1, 4).map((s) => s.split('.').pop())).toEqual(order);
  });

  it('names and files sort with numeric collation', () => {
    expect(rowsOf('gate_name', false)).toEqual(['b10.fcs:orphan', 'b10.fcs:root', 'b10.fcs:.x1', 'b10.fcs:.x2', 'b10.fcs:.x10']);
    expect([...new Set(rowsOf('file_name', false, files).map((s) => s.split(':')[0]))]).toEqual(['b9.fcs', 'b10.fcs']);
  });

  it('header clicks cycle descending, ascending, none', () => {
    expect(nextSort(null, true, 'pop:count')).toEqual({ column: 'pop:count', descending: true });
    expect(nextSort('pop:count', true, 'pop:count')).toEqual({ column: 'pop:count', descending: false });
    expect(nextSort('pop:count', false, 'pop:count')).toEqual({ column: null, descending: false });
    expect(nextSort('pop:count', false, 'gate_name')).toEqual({ column: 'gate_name', descending: true });
  });

  it('plain, toggle and range clicks', () => {
    const keys = ['a', 'b', 'c', 'd'];
    let s = clickSelection(keys, new Set(), null, 'b');
    expect([[...s.selected], s.anchor]).toEqual([['b'], 'b']);
    s = clickSelection(keys, s.selected, s.anchor, 'd', { toggle: true });
    expect([[...s.selected], s.anchor]).toEqual([['b', 'd'], 'd']);
    s = clickSelection(keys, s.selected, 'd', 'b', { range: true });
    expect([...s.selected]).toEqual(['b', 'c', 'd']);
    // an anchor no longer listed: a plain selection
    s = clickSelection(keys, s.selected, 'gone', 'a', { range: true });
    expect([...s.selected]).toEqual(['a']);
  });
});

describe('reloading', () => {
  function setup() {
    const timers = [];
    const calls = [];
    const loader = new StatsLoader({
      invoke: (cmd, args) =>
        new Promise((resolve, reject) => calls.push({ cmd, args, resolve, reject })),
      setTimeout: (f, ms) => (timers.push({ f, ms, live: true }), timers.length - 1),
      clearTimeout: (h) => (timers[h].live = false),
      spilloverArgs: (p) => (p === '/comp.fcs' ? { spilloverChannels: ['A'], spilloverValues: [1] } : {}),
      log: { error: () => {} }
    });
    const fire = () => timers.filter((x) => x.live).forEach((x) => ((x.live = false), x.f()));
    return { loader, timers, calls, fire };
  }
  const store = gateStoreOf([{ id: 'a', name: 'A', parentId: null, gate: rect(0, 1) }]);
  const inputs = (files) => () => ({ files, gateStore: store, indicesFor: () => [] });

  it('two changes within the delay reload once; a late reply is dropped', async () => {
    const { loader, timers, calls, fire } = setup();
    loader.schedule(inputs([{ path: '/one.fcs' }]));
    loader.schedule(inputs([{ path: '/one.fcs' }]));
    expect(timers.filter((x) => x.live).map((x) => x.ms)).toEqual([120]);
    fire();
    expect(calls.length).toBe(1);
    const first = loader.reload(inputs([{ path: '/one.fcs' }])());
    void first;
    const older = calls[0];
    calls[1].resolve({ results: [entry('a', 7)] });
    await Promise.resolve();
    await new Promise((r) => setTimeout(r, 0));
    older.resolve({ results: [entry('a', 99)] });
    await new Promise((r) => setTimeout(r, 0));
    expect(loader.results.get('/one.fcs').get('a').count).toBe(7);
    expect(loader.updating).toBe(false);
  });

  it('a reply arriving after a newer change was seen is dropped, so it never hides the shown file’s results', async () => {
    // ecoli shown with its results, then beads active long enough for its
    // reload to leave, then ecoli again before the beads reply is back
    const { loader, calls, fire } = setup();
    loader.results = new Map([['/ecoli.fcs', new Map([['a', entry('a', 5)]])]]);
    loader.schedule(inputs([{ path: '/beads.fcs' }]));
    fire();
    expect(calls.map((c) => c.args.path)).toEqual(['/beads.fcs']);
    loader.schedule(inputs([{ path: '/ecoli.fcs' }]));
    expect(loader.updating).toBe(true);
    calls[0].resolve({ results: [entry('a', 1)] });
    await new Promise((r) => setTimeout(r, 0));
    expect([...loader.results.keys()]).toEqual(['/ecoli.fcs']);
    expect(loader.updating).toBe(true);

    fire();
    calls[1].resolve({ results: [entry('a', 6)] });
    await new Promise((r) => setTimeout(r, 0));
    expect(loader.results.get('/ecoli.fcs').get('a').count).toBe(6);
    expect(loader.updating).toBe(false);
  });

  it('asks every file in scope with its compensation; failing files get no results, all failing says so', async () => {
    const { loader, calls } = setup();
    const run = loader.reload(inputs([{ path: '/comp.fcs' }, { path: '/bad.fcs' }])());
    expect(calls.map((c) => [c.args.path, c.args.spilloverChannels ?? null])).toEqual([
      ['/comp.fcs', ['A']],
      ['/bad.fcs', null]
    ]);
    calls[0].resolve({ results: [entry('a', 3)] });
    calls[1].reject(new Error('boom'));
    await run;
    expect([...loader.results.keys()]).toEqual(['/comp.fcs']);
    expect(loader.message).toBe(null);

    const again = loader.reload(inputs([{ path: '/bad.fcs' }])());
    calls[2].reject(new Error('boom'));
    await again;
    expect(loader.message).toBe('No statistics could be computed for the open files.');
  });

  it('no file or no gate empties the results without asking', async () => {
    const { loader, calls } = setup();
    loader.results = new Map([['/x', new Map()]]);
    await loader.reload({ files: [], gateStore: store, indicesFor: () => [] });
    expect([loader.results.size, calls.length]).toEqual([0, 0]);
  });
});
