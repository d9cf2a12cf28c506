import { describe, it, expect, vi } from 'vitest';
import { gateStoreOf, rect, params, entry } from './testFixtures.js';
import { csvField, csvNumber, tableCsv, allParametersCsv, copyText, statisticsFileName, compensationLabel } from './csv.js';
import { defaultColumns, parameterColumn, addParameterColumns, columnIndexIn } from './columns.js';
import { matrixCsv, shade, batchCellText, compact, fullCsvLines, FULL_HEADER } from './batch.js';
import { BatchAnalysis } from './batchAnalysis.svelte.js';
import { resolveChannelPlain } from './requests.js';
import { uniqueEventFileNames, createEventExport } from '$lib/exports/eventExport.js';

describe('CSV fields and numbers', () => {
  it.each([
    [null, ''],
    ['plain', 'plain'],
    ['a,b', '"a,b"'],
    ['say "hi"', '"say ""hi"""'],
    ['two\nlines', '"two\nlines"'],
    ['cr\r', '"cr\r"'],
    [12, '12']
  ])('csvField(%j)', (v, text) => expect(csvField(v)).toBe(text));

  it.each([
    [null, 2, ''],
    [NaN, 2, ''],
    [1, 2, '1.00'],
    [2.345678, 4, '2.3457'],
    [-0.5, 1, '-0.5']
  ])('csvNumber(%j, %i)', (v, d, text) => expect(csvNumber(v, d)).toBe(text));

  it.each([
    ['one file, table', [{ name: 'a.b.fcs' }], 'table', 'a.b_statistics.csv'],
    ['three files, all parameters', [{ name: 'a' }, { name: 'b' }, { name: 'c' }], 'all', '3_files_statistics_all_parameters.csv']
  ])('proposed name: %s', (_, files, layout, name) => expect(statisticsFileName(files, layout)).toBe(name));
});

describe('compensation label', () => {
  const file = (info) => ({ path: '/f.fcs', name: 'f.fcs', info: { parameters: params('FSC-A', 'FL1-A', 'FL2-A'), ...info } });
  const own = { channels: ['FL1-A', 'FL2-A'], values: [1, 0.1, 0, 1], size: 2, is_valid: true };
  const store = (state, embedded) => ({ stateOf: () => state, embeddedOf: () => embedded });
  it.each([
    ['not applied', store({ matrix: own, isApplied: false }, own), {}, 'off'],
    ['unreadable keyword', store(undefined, null), { warnings: [{ kind: 'spillover_unreadable' }] }, 'off (file matrix unreadable)'],
    ['channels not in file', store({ matrix: { ...own, channels: ['FL9-A', 'FL2-A'] }, isApplied: true }, own), {}, 'mismatch'],
    ['edited matrix', store({ matrix: { ...own, values: [1, 0.2, 0, 1] }, isApplied: true }, own), { has_compensation: true }, 'on*'],
    ['file has none', store({ matrix: own, isApplied: true }, undefined), { has_compensation: false }, 'on*'],
    ['own matrix', store({ matrix: own, isApplied: true }, own), { has_compensation: true }, 'on']
  ])('%s', (_, comp, info, label) => expect(compensationLabel(comp, file(info))).toBe(label));
});

describe('the panel’s exports', () => {
  const gates = gateStoreOf([
    { id: 'a', name: 'Lymph, "big"', parentId: null, gate: rect(0, 1) },
    { id: 'b', name: 'CD4\nhigh', parentId: 'a', gate: { type: 'range', param_index: 2, min: 0, max: 1 } },
    { id: 'c', name: 'Both', parentId: null, gate: { type: 'boolean', operation: 'and', gate_ids: ['a', 'b'] } }
  ]);
  const active = params('FSC-A', 'SSC-A', 'FL1-A:CD4');
  const activeName = (i) => active[i]?.long_name ?? active[i]?.short_name ?? `P${i + 1}`;
  const columnName = (c) => activeName(c.paramIndex);
  const stats = (param_index, param_name, median) => ({
    param_index,
    param_name,
    count: 10,
    mean: 1,
    median,
    geometric_mean: null,
    geometric_mean_n: 0,
    std_dev: 0.5,
    cv: 50,
    robust_cv: null,
    min: 0,
    max: 2
  });
  const files = [
    {
      file: { path: '/s1.fcs', name: 's1.fcs' },
      compLabel: 'off',
      indexOf: (c) => c.paramIndex,
      entries: [
        entry('a', 40, { percent_of_total: 40, parameter_stats: [stats(2, 'FL1-A', 12.345)] }),
        entry('b', 10, { percent_of_total: 10, parent_count: 40, percent_of_parent: 25, parameter_stats: [stats(2, 'FL1-A', 3)] }),
        { ...entry('c', 0), error: 'Boolean gate has no operands' }
      ]
    },
    // the same channel in another column of the second file
    {
      file: { path: '/s2.fcs', name: 's2.fcs' },
      compLabel: 'on',
      indexOf: (c) => (c.paramIndex === 2 ? 0 : null),
      entries: [entry('a', 50, { percent_of_total: 50, parameter_stats: [stats(0, 'FL1-A', 7)] })]
    }
  ];

  it('"This table" writes the leading columns, the shown parameter columns per file and the label', () => {
    const text = tableCsv({ files, columns: [...defaultColumns(), parameterColumn(2, 'median')], gateStore: gates, columnName, displayName: (_f, i) => activeName(i) });
    expect(text.split('\n')).toEqual([
      'File Name,Path,Gate Name,Type,X axis,Y axis,Count,% of Total,% of Parent,CD4 Median,Compensation',
      's1.fcs,"Lymph, ""big""","Lymph, ""big""",rectangle,FSC-A,SSC-A,40,40.00,,12.35,off',
      's1.fcs,"Lymph, ""big""/CD4',
      'high","CD4',
      'high",range,CD4,,10,10.00,25.00,3.00,off',
      's1.fcs,Both,Both,boolean,,,,,,,off',
      's2.fcs,"Lymph, ""big""","Lymph, ""big""",rectangle,FSC-A,SSC-A,50,50.00,,7.00,on',
      ''
    ]);
  });

  it('"This table" keeps each column on its channel in every file and writes "-" where a file lacks it', () => {
    const fileOf = (path, ...names) => ({ path, name: path.slice(1), info: { parameters: params(...names) } });
    const a = fileOf('/a.fcs', 'FSC-A', 'SSC-A', 'FITC-A');
    const b = fileOf('/b.fcs', 'FITC-A', 'FSC-A', 'SSC-A');
    const c = fileOf('/c.fcs', 'FL1-H', 'FL2-H', 'Time');
    const col = addParameterColumns([], [2], ['median'], a.info.parameters)[0];
    const gs = gateStoreOf([{ id: 'g', name: 'All', parentId: null, gate: { ...rect(0, 1), x_channel: { name: 'FSC-A' }, y_channel: { name: 'SSC-A' } } }]);
    const line = (file, median, idx) => ({
      file,
      compLabel: 'off',
      indexOf: (k) => columnIndexIn(k, file.info.parameters),
      entries: [entry('g', 5, { parameter_stats: idx === null ? [] : [stats(idx, 'FITC-A', median)] })]
    });
    const text = tableCsv({
      files: [line(a, 4, 2), line(b, 6, 0), line(c, 9, null)],
      columns: [col],
      gateStore: gs,
      columnName: (k) => k.channel.name,
      displayName: (f, i) => f.info.parameters[i].short_name
    });
    expect(text.trimEnd().split('\n')).toEqual([
      'File Name,Path,Gate Name,Type,X axis,Y axis,Count,% of Total,% of Parent,FITC-A Median,Compensation',
      'a.fcs,All,All,rectangle,FSC-A,SSC-A,5,5.00,,4.00,off',
      'b.fcs,All,All,rectangle,FSC-A,SSC-A,5,5.00,,6.00,off',
      // the gate cannot be counted there, but the axes still name its channels
      'c.fcs,All,All,rectangle,FSC-A,SSC-A,5,5.00,,-,off'
    ]);
  });

  it('"All parameters" writes one line per parameter and one empty line for an entry with an error', () => {
    const text = allParametersCsv({ files: files.slice(0, 1), gateStore: gates, displayName: (_f, i, fb) => (i === 2 ? 'CD4' : (fb ?? activeName(i))) });
    const lines = text.trimEnd().split('\n');
    expect(lines[0]).toBe(
      'File Name,Path,Gate Name,Type,X axis,Y axis,Count,% of Total,% of Parent,Marker,Detector,Mean,Median,Geo Mean,Std Dev,CV,rCV,Min,Max,Compensation'
    );
    expect(lines[1]).toBe('s1.fcs,"Lymph, ""big""","Lymph, ""big""",rectangle,FSC-A,SSC-A,40,40.00,,CD4,FL1-A,1.00,12.35,,0.50,50.00,,0.00,2.00,off');
    expect(lines.at(-1)).toBe('s1.fcs,Both,Both,boolean,,,,,,,,,,,,,,,,off');
    expect(lines.at(-1).split(',').length).toBe(20);
  });

  it('copied text is tab separated with the File column only when shown, no final line feed', () => {
    const rows = [
      { file: { name: 's1.fcs' }, gate: { id: 'a', name: 'Lymph' }, depth: 0 },
      { file: { name: 's1.fcs' }, gate: { id: 'b', name: 'CD4' }, depth: 1 }
    ];
    const columns = [defaultColumns()[0], defaultColumns()[2]];
    const valueOf = (row, c) => (c.key === 'count' ? (row.gate.id === 'a' ? 40 : 10) : row.gate.id === 'a' ? null : 25);
    expect(copyText({ rows, columns, showFile: false, columnName, valueOf })).toBe('Population\tCount\t% Parent\nLymph\t40\t\n  CD4\t10\t25');
    expect(copyText({ rows: rows.slice(0, 1), columns, showFile: true, columnName, valueOf })).toBe('File\tPopulation\tCount\t% Parent\ns1.fcs\tLymph\t40\t');
  });
});

describe('batch matrix', () => {
  it.each([
    [5, [5, 5, 5], null],
    [1, [1, 3], 'rgba(79, 195, 247, 0.05)'],
    [3, [1, 3], 'rgba(79, 195, 247, 0.45)'],
    [2, [1, 3, null], 'rgba(79, 195, 247, 0.25)'],
    [null, [1, 3], null]
  ])('shade(%j over %j)', (v, column, colour) => expect(shade(v, column)).toBe(colour));

  it.each([
    ['count', 12345, '12,345'],
    ['percent_of_total', 12.345, '12.35%'],
    ['percent_of_parent', null, '-'],
    ['median', 2_500_000, '2.5M'],
    ['mean', -1500, '-1.5K'],
    ['std_dev', 12.3456, '12.35'],
    ['cv', 33.33, '33.3%']
  ])('%s %j → %s', (metric, value, text) => {
    expect(batchCellText(metric, entry('a', 1), value)).toBe(metric === 'count' ? value.toLocaleString() : text);
  });

  it('writes values, labels and the summary block; one value leaves SD, SEM and CV% empty', () => {
    const gatesList = [
      { id: 'a', name: 'A, "x"' },
      { id: 'b', name: 'B' }
    ];
    const files = [{ name: 'one.fcs' }, { name: 'two "2".fcs' }];
    const values = { 'one.fcs': { a: 10, b: 4 }, 'two "2".fcs': { a: 30, b: null } };
    const text = matrixCsv({
      metric: 'median',
      paramName: 'CD4',
      files,
      gates: gatesList,
      valueOf: (f, g) => values[f.name][g.id],
      compLabel: (f) => (f.name === 'one.fcs' ? 'on' : 'off')
    });
    expect(text).toBe(
      [
        'Batch Analysis - Median (CD4)',
        'File,"A, ""x""","B",Compensation',
        '"one.fcs",10,4,on',
        '"two ""2"".fcs",30,,off',
        '',
        'Summary',
        'Statistic,"A, ""x""","B"',
        'Mean,20.0000,4.0000',
        'SD,14.1421,',
        'SEM,10.0000,',
        'CV%,70.7,',
        ''
      ].join('\n')
    );
    const one = matrixCsv({ metric: 'count', files: [{ name: 'x' }], gates: [{ id: 'a', name: 'A' }], valueOf: () => 5, compLabel: () => 'off' });
    expect(one.split('\n').slice(0, 1).concat(one.split('\n').slice(-5))).toEqual(['Batch Analysis - Count', 'Mean,5.0000', 'SD,', 'SEM,', 'CV%,', '']);
  });

  it('full lines skip entries with errors and write every parameter', () => {
    const byGate = new Map([
      ['a', entry('a', 4, { percent_of_total: 4, parameter_stats: [{ param_name: 'FL1-A', mean: 1, median: 2, geometric_mean: null, std_dev: 3, cv: 4.567, min: 0, max: 9 }] })],
      ['b', { ...entry('b', 0), error: 'x' }]
    ]);
    expect(FULL_HEADER).toBe('File,Gate,Count,% Total,% Parent,Parameter,Mean,Median,Geo Mean,Std Dev,CV,Min,Max,Compensation');
    expect(fullCsvLines({ name: 'f,1' }, [{ id: 'a', name: 'A' }, { id: 'b', name: 'B' }], byGate, 'on*')).toBe(
      '"f,1","A",4,4.00,,"FL1-A",1.0000,2.0000,,3.0000,4.57,0.0000,9.0000,on*\n'
    );
  });
});

describe('batch analysis dialog', () => {
  const activeParams = params('FSC-A', 'FL1-A:CD4', 'FL2-A:CD8');
  const files = [
    { path: '/a.fcs', name: 'a.fcs', info: { parameters: activeParams } },
    { path: '/b.fcs', name: 'b.fcs', info: { parameters: params('FSC-A', 'FL2-A:CD8', 'FL1-A:CD4') } },
    { path: '/c.fcs', name: 'c.fcs', info: { parameters: params('FSC-A', 'FL1-A:CD4') } }
  ];
  const gateStore = gateStoreOf([{ id: 'g', name: 'G', parentId: null, gate: rect(0, 1) }]);
  function make(invoke, extra = {}) {
    return new BatchAnalysis({
      invoke,
      localize: (e) => String(e?.message ?? e),
      gateStore: () => gateStore,
      files: () => files,
      activeFile: () => files[0],
      spilloverArgs: () => ({}),
      compLabel: () => 'off',
      resolveChannel: resolveChannelPlain,
      displayName: (_f, i, fb) => activeParams[i]?.long_name ?? fb,
      saveDialog: async () => '/tmp/out.csv',
      exportToFile: vi.fn(async () => true),
      ...extra
    });
  }
  const reply = (path) => ({
    results: [
      entry('g', 10, {
        parameter_stats: files
          .find((f) => f.path === path)
          .info.parameters.map((p) => ({ param_index: p.index, param_name: p.short_name, median: p.short_name === 'FL2-A' ? 200 : p.index * 10 }))
      })
    ]
  });

  it('resolves the chosen parameter per file by channel and says which file lacks it', async () => {
    const b = make(async (_cmd, args) => {
      expect(args.requests[0].parameter_indices).toBe(null);
      return reply(args.path);
    });
    await b.compute();
    b.metric = 'median';
    b.paramIndex = 2;
    expect(files.map((f) => b.valueOf(f, gateStore.gates[0]))).toEqual([200, 200, null]);
    expect(b.reasonOf(files[2], gateStore.gates[0])).toBe('This file has no FL2-A (CD8) channel.');
    expect(b.reasonOf(files[1], gateStore.gates[0])).toBe(null);
  });

  it('keeps the chosen parameter by channel name when the active file changes', async () => {
    let active = files[0];
    const b = make(async (_cmd, args) => reply(args.path), { activeFile: () => active, displayName: (_f, _i, fb) => fb });
    await b.compute();
    b.metric = 'median';
    b.paramIndex = 1; // FL1-A (CD4) in a.fcs
    const values = () => files.map((f) => b.valueOf(f, gateStore.gates[0]));
    expect(values()).toEqual([10, 20, 10]);
    // b.fcs has FL2-A at index 1: the choice stays FL1-A, now at index 2
    active = files[1];
    expect(b.paramIndex).toBe(2);
    expect(b.paramLabel()).toBe('FL1-A');
    expect(values()).toEqual([10, 20, 10]);
    b.paramIndex = 1; // FL2-A (CD8) chosen in b.fcs
    active = files[2];
    expect(b.paramIndex).toBe(null);
    expect(b.paramLabel()).toBe('FL2-A (CD8)');
    expect(values()).toEqual([200, 200, null]);
    expect(b.reasonOf(files[2], gateStore.gates[0])).toBe('This file has no FL2-A (CD8) channel.');
  });

  it('a cancel during computation keeps the previous table; a cancelled full export writes nothing', async () => {
    let n = 0;
    const b = make(async (_cmd, args) => {
      n += 1;
      if (n === 5) b.cancel();
      return reply(args.path);
    });
    await b.compute();
    const before = b.results;
    await b.compute();
    expect(b.results).toBe(before);
    expect([b.running, b.cancelRequested, b.progress]).toEqual([false, false, null]);

    const writer = vi.fn(async () => true);
    const c = make(async (_c, a) => reply(a.path), { exportToFile: writer });
    await c.compute();
    const run = c.exportFull();
    await Promise.resolve();
    c.cancelExport();
    expect(await run).toBe(false);
    expect(writer).not.toHaveBeenCalled();
    expect(await c.exportFull()).toBe(true);
    expect(writer.mock.calls[0][1]).toBe('/tmp/out.csv');
    expect(writer.mock.calls[0][2].split('\n').length).toBe(1 + 3 + 3 + 2 + 1);
  });

  it('a change while computing runs the computation once more afterwards', async () => {
    const paths = [];
    let b;
    b = make(async (_c, a) => {
      paths.push(a.path);
      if (paths.length === 1) {
        void b.compute();
        void b.compute();
      }
      return reply(a.path);
    });
    await b.compute();
    await new Promise((r) => setTimeout(r, 0));
    expect(paths).toEqual(['/a.fcs', '/b.fcs', '/c.fcs', '/a.fcs', '/b.fcs', '/c.fcs']);
  });

  it('a failing file keeps its message as the reason of its cells', async () => {
    const b = make(async (_c, a) => {
      if (a.path === '/b.fcs') throw new Error('File is 3 bytes');
      return reply(a.path);
    });
    await b.compute();
    expect(b.reasonOf(files[1], gateStore.gates[0])).toBe('File is 3 bytes');
    expect(b.valueOf(files[0], gateStore.gates[0])).toBe(10);
  });
});

describe('event export', () => {
  it('gives files with the same display name different output names', () => {
    expect(uniqueEventFileNames([{ name: 'a.fcs' }, { name: 'b.fcs' }, { name: 'a.fcs' }, { name: 'A.FCS' }])).toEqual([
      'a_events.csv',
      'b_events.csv',
      'a (2)_events.csv',
      'A (3)_events.csv'
    ]);
  });

  function make(invoke, dialogs = {}) {
    const status = [];
    const ex = createEventExport({
      invoke,
      saveDialog: async () => '/out/x.csv',
      openDialog: async () => '/out',
      t: (k, p) => `${k}${p ? JSON.stringify(p) : ''}`,
      localize: (e) => String(e?.message ?? e),
      formatNumber: (n) => String(n),
      spilloverArgs: (p) => (p === '/a.fcs' ? { spilloverChannels: ['FL1-A'], spilloverValues: [1] } : {}),
      populationGate: (id) => (id === 'g' ? { type: 'rectangle' } : null),
      status: (text, ms) => status.push([text, ms]),
      ...dialogs
    });
    return { ex, status };
  }

  it('exports a gate’s population with the file’s compensation and reports the count', async () => {
    const invoke = vi.fn(async () => 42);
    const saveDialog = vi.fn(async () => '/out/x.csv');
    const { ex, status } = make(invoke, { saveDialog });
    await ex.exportSingle({ path: '/a.fcs', name: 'a.fcs' }, { id: 'g', name: 'CD4' });
    expect(invoke).toHaveBeenCalledWith('export_events_csv', {
      path: '/a.fcs',
      outputPath: '/out/x.csv',
      gate: { type: 'rectangle' },
      parameterIndices: null,
      spilloverChannels: ['FL1-A'],
      spilloverValues: [1]
    });
    expect(saveDialog.mock.calls[0][0].defaultPath).toBe('a_CD4.csv');
    expect(status.at(-1)).toEqual(['workspace.toolbar.exported{"count":42,"n":"42"}', 3000]);
    await ex.exportSingle({ path: '/a.fcs', name: 'a.fcs' }, { id: 'gone', name: 'X' });
    expect(status.at(-1)).toEqual(['workspace.toolbar.exportFailed{"error":"analysis.graph.errors.gateNotFound"}', 5000]);
  });

  it('a batch writes one file per open file, adds the counts, and stops at the first failure', async () => {
    const invoke = vi.fn(async (_c, a) => {
      if (a.path === '/bad.fcs') throw new Error('Failed to create file: denied');
      return 10;
    });
    const { ex, status } = make(invoke);
    const twins = [
      { path: '/d1/a.fcs', name: 'a.fcs' },
      { path: '/d2/a.fcs', name: 'a.fcs' }
    ];
    await ex.exportBatch(twins);
    expect(invoke.mock.calls.map((c) => c[1].outputPath)).toEqual(['/out/a_events.csv', '/out/a (2)_events.csv']);
    expect(status.at(-1)).toEqual(['workspace.toolbar.batchExported{"count":2,"n":"20"}', 3000]);
    await ex.exportBatch([{ path: '/bad.fcs', name: 'bad.fcs' }, ...twins]);
    expect(invoke.mock.calls.length).toBe(3);
    expect(status.at(-1)).toEqual(['workspace.toolbar.batchExportFailed{"error":"Failed to create file: denied"}', 5000]);
  });
});
