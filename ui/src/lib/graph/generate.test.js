import { describe, expect, it } from 'vitest';
import { generate } from './generate.js';
import { defaultOptions } from './options.js';

const t = (key, params) => (params ? `${key}${JSON.stringify(params)}` : key);
const files = [
  { id: 'f1', name: 'a.fcs', path: '/d/a.fcs' },
  { id: 'f2', name: 'b.fcs', path: '/d/b.fcs' },
  { id: 'f3', name: 'c.fcs', path: '/d/c.fcs' },
  { id: 'f4', name: 'd.fcs', path: '/d/d.fcs' }
];
const gate = { id: 'g1', name: 'Lymph' };

function services(replies = {}) {
  const calls = [];
  return {
    calls,
    invoke: async (cmd, args) => {
      calls.push([cmd, args]);
      const r = replies[cmd];
      if (r instanceof Error) throw r;
      return typeof r === 'function' ? r(args) : r;
    },
    findGate: (id) => (id === 'g1' ? gate : null),
    resolveGate: (node, path) => ({ type: 'rect', at: path }),
    ancestorChain: () => null,
    mapParameter: (file, i) => i,
    spillover: () => null,
    t,
    errorText: (e) => String(e?.message ?? e)
  };
}
const summary = (label) => ({ label, count: 3, mean: 1, median: 1 });
const groups = (n) => Array.from({ length: n }, (_, i) => ({ id: `b${i}`, label: `G${i}`, fileIndex: i, gateId: 'g1' }));

describe('parameter comparison', () => {
  it('three groups with "t-test" are sent as "anova" with a pairwise call at the control position', async () => {
    const s = services({
      get_group_summary: (a) => a.groups.map((g) => summary(g.label)),
      get_group_values: (a) => a.groups.map((g) => ({ label: g.label, values: [1, 2] })),
      run_statistical_test: { test_name: 'One-way ANOVA', p_value: 0.01 },
      run_pairwise_tests: { method: 'tukey_hsd', method_name: "Tukey's HSD", comparisons: [{ group_a_index: 0, group_b_index: 1 }] }
    });
    const r = await generate({ ...defaultOptions(), controlGroupId: 'b2' }, { files, groups: groups(3), paramIndex: 4 }, s);
    expect(r.message).toBe('');
    const sent = Object.fromEntries(s.calls);
    expect(sent.run_statistical_test.testType).toBe('anova');
    expect(sent.run_pairwise_tests).toMatchObject({ testType: 'anova', postHoc: 'tukey', control: 2 });
    expect(sent.get_group_values.maxPoints).toBe(500);
    expect(sent.get_group_summary.groups[1]).toEqual({
      label: 'G1',
      file_path: '/d/b.fcs',
      gate: { type: 'rect', at: '/d/b.fcs' },
      parent_gate: null,
      param_index: 4,
      spillover_channels: null,
      spillover_values: null
    });
    expect(r.values).toEqual([[1, 2], [1, 2], [1, 2]]);
    expect(r.method).toBe('tukey_hsd');
  });

  it('two groups with "anova" send "anova" and make no pairwise call', async () => {
    const s = services({ get_group_summary: [summary('a'), summary('b')], get_group_values: null, run_statistical_test: {} });
    const r = await generate({ ...defaultOptions(), testType: 'anova' }, { files, groups: groups(2), paramIndex: 0 }, s);
    expect(s.calls.map((c) => c[0])).not.toContain('run_pairwise_tests');
    expect(s.calls.find((c) => c[0] === 'run_statistical_test')[1].testType).toBe('anova');
    expect(r.values).toEqual([]);
  });

  it('fails with the group label when its gate is gone, and asks for two groups', async () => {
    const s = services();
    const lost = [{ id: 'x', label: 'Lost', fileIndex: 0, gateId: 'nope' }, ...groups(1)];
    expect((await generate(defaultOptions(), { files, groups: lost, paramIndex: 0 }, s)).message).toBe('Lost: analysis.graph.errors.gateNotFound');
    expect((await generate(defaultOptions(), { files, groups: groups(1), paramIndex: 0 }, s)).message).toBe('analysis.graph.errors.needTwoGroups');
    const far = [{ id: 'x', label: 'Far', fileIndex: 9, gateId: null }, ...groups(1)];
    expect((await generate(defaultOptions(), { files, groups: far, paramIndex: 0 }, s)).message).toBe('analysis.graph.errors.fileIndexMissing{"index":9}');
  });
});

describe('per-file comparison', () => {
  it('one-value summaries; no gate means no bar and no message; a failed file is named', async () => {
    const s = services({
      get_gate_statistics: (a) => {
        if (a.path === '/d/c.fcs') throw new Error('boom');
        return { count: 10, percent_of_total: 5, percent_of_parent: 50, parent_count: 20 };
      }
    });
    const gs = [...groups(3), { id: 'n', label: 'NoGate', fileIndex: 0, gateId: null }];
    const r = await generate({ ...defaultOptions(), measure: 'percent_of_parent' }, { files, groups: gs }, s);
    expect(r.summaries.map((x) => [x.label, x.mean, x.count])).toEqual([['G0', 50, 10], ['G1', 50, 10]]);
    expect(r.message).toBe('analysis.graph.errors.noValueFor{"labels":"G2"}');
    expect(s.calls.every(([c]) => c === 'get_gate_statistics')).toBe(true);
    const none = await generate({ ...defaultOptions(), measure: 'count' }, { files, groups: [gs[3]] }, s);
    expect(none.message).toBe('analysis.graph.errors.needGateGroup');
  });
});

describe('condition comparison', () => {
  const opts = (extra = {}) => ({ ...defaultOptions(), measure: 'count', compareBy: 'groups', conditionGateId: 'g1', ...extra });
  const counts = { '/d/a.fcs': 10, '/d/b.fcs': 12, '/d/c.fcs': 20, '/d/d.fcs': 25 };
  const stats = (a) => ({ count: counts[a.path], percent_of_total: 1, parent_count: null });

  it('paired-t with two sample groups pairs by position and sends the nulls', async () => {
    const s = services({
      get_gate_statistics: (a) => (a.path === '/d/b.fcs' ? { count: null } : stats(a)),
      get_value_group_summary: (a) => a.groups.map((g) => summary(g.label)),
      run_paired_test: { test_name: 'Paired t-test' }
    });
    const sampleGroups = [
      { id: 's1', name: 'Before', fileIds: ['f1', 'f2'] },
      { id: 's2', name: 'After', fileIds: ['f3', 'f4'] }
    ];
    const r = await generate(opts({ testType: 'paired-t' }), { files, sampleGroups }, s);
    const paired = s.calls.find((c) => c[0] === 'run_paired_test')[1];
    expect(paired).toEqual({ testType: 'paired-t', groups: [{ label: 'Before', values: [10, null] }, { label: 'After', values: [20, 25] }] });
    expect(r.pairs).toEqual([
      { a: 'a.fcs', b: 'c.fcs', complete: true },
      { a: 'b.fcs', b: 'd.fcs', complete: false }
    ]);
    expect(r.testResult.test_name).toBe('Paired t-test');
    expect(r.message).toBe('');
  });

  it('three sample groups with paired-t keep summaries and figure values, with the refusal', async () => {
    const s = services({
      get_gate_statistics: stats,
      get_value_group_summary: (a) => a.groups.map((g) => summary(g.label)),
      run_paired_test: new Error('paired tests need exactly 2 groups')
    });
    const sampleGroups = [
      { id: 's1', name: 'A', fileIds: ['f1'] },
      { id: 's2', name: 'B', fileIds: ['f2'] },
      { id: 's3', name: 'C', fileIds: ['f3', 'f4'] },
      { id: 's4', name: 'Empty', fileIds: [] }
    ];
    const r = await generate(opts({ testType: 'paired-t' }), { files, sampleGroups }, s);
    expect(r.summaries).toHaveLength(3);
    expect(r.values).toEqual([[10], [12], [20, 25]]);
    expect(r.testResult).toBeNull();
    expect(r.message).toBe('analysis.graph.errors.testFailed{"reason":"paired tests need exactly 2 groups"}');
  });

  it('a control group without values gives the control message and no pairwise call', async () => {
    const s = services({
      get_gate_statistics: (a) => (a.path === '/d/a.fcs' ? { count: null } : stats(a)),
      get_value_group_summary: (a) => a.groups.map((g) => summary(g.label)),
      run_test_on_value_groups: { test_name: 'One-way ANOVA' }
    });
    const sampleGroups = [
      { id: 's1', name: 'Ctrl', fileIds: ['f1'] },
      { id: 's2', name: 'B', fileIds: ['f2'] },
      { id: 's3', name: 'C', fileIds: ['f3'] },
      { id: 's4', name: 'D', fileIds: ['f4'] }
    ];
    const r = await generate(opts({ parametricPostHoc: 'dunnett', controlGroupId: 's1' }), { files, sampleGroups }, s);
    expect(s.calls.map((c) => c[0])).not.toContain('run_pairwise_on_value_groups');
    expect(s.calls.find((c) => c[0] === 'run_test_on_value_groups')[1].testType).toBe('anova');
    expect(r.testResult).not.toBeNull();
    expect(r.message).toBe('analysis.graph.errors.controlNoValues{"group":"Ctrl"}');
  });

  it('asks for sample groups and a condition gate', async () => {
    const s = services();
    const one = [{ id: 's1', name: 'A', fileIds: ['f1'] }, { id: 's2', name: 'B', fileIds: [] }];
    expect((await generate(opts(), { files, sampleGroups: one }, s)).message).toBe('analysis.graph.errors.needSampleGroups');
    const two = [{ id: 's1', name: 'A', fileIds: ['f1'] }, { id: 's2', name: 'B', fileIds: ['f2'] }];
    expect((await generate(opts({ conditionGateId: null }), { files, sampleGroups: two }, s)).message).toBe('analysis.graph.errors.selectConditionGate');
    expect((await generate(opts({ conditionGateId: 'gone' }), { files, sampleGroups: two }, s)).message).toBe('analysis.graph.errors.gateNotFound');
  });
});
