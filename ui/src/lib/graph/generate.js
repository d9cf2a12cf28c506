// One Graph Builder generation: gathers the groups' values through the back
// end, runs the test and the pairwise comparisons, and answers the results
// the panel keeps. Services are passed in (invoke, gate and channel lookup,
// compensation), so the whole road is testable without a page.

import { comparisonKind, conditionTestWord, controlPosition, isPaired, needsControl, pairRows, populationValue, postHocInForce, sentTestWord, singleValueSummary, VALUES_PER_GROUP } from './options.js';

/**
 * @typedef {object} GraphServices
 * @property {(cmd: string, args: object) => Promise<any>} invoke
 * @property {(id: string) => any} findGate the gate node, or null
 * @property {(node: any, path: string) => any} resolveGate
 * @property {(id: string, path: string) => any} ancestorChain null without ancestors
 * @property {(file: any, paramIndex: number) => number} mapParameter throws when the file lacks the channel
 * @property {(path: string) => ({spilloverChannels: string[], spilloverValues: number[]} | null)} spillover
 * @property {(key: string, params?: object) => string} t
 * @property {(error: any) => string} errorText
 */

export function emptyResults() {
  return { kind: null, measure: null, summaries: [], values: [], groupIds: [], testResult: null, comparisons: [], method: null, methodName: null, control: null, pairwiseAsked: false, pairs: [], pairLabels: [], message: '' };
}

const gateFail = (label, text) => new Error(`${label}: ${text}`);

/** The `StatTestGroup` of a builder group in a parameter comparison. */
export function statTestGroup(group, ctx, services) {
  const file = ctx.files[group.fileIndex];
  if (!file) throw new Error(services.t('analysis.graph.errors.fileIndexMissing', { index: group.fileIndex }));
  let gate = null;
  let parentGate = null;
  let paramIndex;
  try {
    if (group.gateId != null) {
      const node = services.findGate(group.gateId);
      if (!node) throw new Error(services.t('analysis.graph.errors.gateNotFound'));
      gate = services.resolveGate(node, file.path);
      parentGate = services.ancestorChain(group.gateId, file.path) ?? null;
    }
    paramIndex = services.mapParameter(file, ctx.paramIndex);
  } catch (e) {
    throw gateFail(group.label, services.errorText(e));
  }
  const comp = services.spillover(file.path);
  return {
    label: group.label,
    file_path: file.path,
    gate,
    parent_gate: parentGate,
    param_index: paramIndex,
    spillover_channels: comp?.spilloverChannels ?? null,
    spillover_values: comp?.spilloverValues ?? null
  };
}

async function gateValue(file, gateId, measure, services) {
  const node = services.findGate(gateId);
  const stats = await services.invoke('get_gate_statistics', {
    path: file.path,
    gate: services.resolveGate(node, file.path),
    parentGate: services.ancestorChain(gateId, file.path) ?? null,
    parameterIndices: null,
    ...(services.spillover(file.path) ?? {})
  });
  return { value: populationValue(stats, measure), count: stats?.count ?? null };
}

/** Runs one generation; never throws: failures end up in `message`, results received so far stay. */
export async function generate(options, ctx, services) {
  const kind = comparisonKind(options);
  const out = emptyResults();
  out.kind = kind;
  out.measure = options.measure;
  const t = services.t;
  try {
    if (kind === 'condition') return await conditionComparison(options, ctx, services, out);
    const need = kind === 'parameter' ? 2 : 1;
    if (ctx.groups.length < need) {
      out.message = t(kind === 'parameter' ? 'analysis.graph.errors.needTwoGroups' : 'analysis.graph.errors.needOneGroup');
      return out;
    }
    if (kind === 'perFile') return await perFileComparison(options, ctx, services, out);
    return await parameterComparison(options, ctx, services, out);
  } catch (e) {
    out.message = services.errorText(e);
    return out;
  }
}

async function parameterComparison(options, ctx, services, out) {
  const groups = ctx.groups.map((g) => statTestGroup(g, ctx, services));
  const [summaries, values] = await Promise.all([
    services.invoke('get_group_summary', { groups }),
    services.invoke('get_group_values', { groups, maxPoints: VALUES_PER_GROUP })
  ]);
  out.summaries = summaries ?? [];
  out.values = (values ?? []).map((v) => v?.values ?? []);
  out.groupIds = ctx.groups.map((g) => g.id);
  const testType = sentTestWord(options.testType, groups.length);
  out.testResult = await services.invoke('run_statistical_test', { testType, groups });
  if (groups.length > 2) {
    const postHoc = postHocInForce({ ...options, testType });
    const control = controlPosition(out.groupIds, options.controlGroupId ?? out.groupIds[0]);
    const reply = await services.invoke('run_pairwise_tests', { testType, groups, postHoc, control });
    keepComparisons(out, reply, needsControl(postHoc) ? control : null);
  }
  return out;
}

function keepComparisons(out, reply, control) {
  out.comparisons = reply?.comparisons ?? [];
  out.method = reply?.method ?? null;
  out.methodName = reply?.method_name ?? null;
  out.control = control;
  out.pairwiseAsked = true;
}

async function perFileComparison(options, ctx, services, out) {
  const missing = [];
  for (const g of ctx.groups) {
    const file = ctx.files[g.fileIndex];
    if (!file || g.gateId == null || !services.findGate(g.gateId)) continue;
    try {
      const { value, count } = await gateValue(file, g.gateId, options.measure, services);
      if (value == null) missing.push(g.label);
      else {
        out.summaries.push(singleValueSummary(g.label, count, value));
        out.values.push(null);
        out.groupIds.push(g.id);
      }
    } catch {
      missing.push(g.label);
    }
  }
  const parts = [];
  if (!out.summaries.length && !missing.length) parts.push(services.t('analysis.graph.errors.needGateGroup'));
  if (missing.length) parts.push(services.t('analysis.graph.errors.noValueFor', { labels: missing.join(', ') }));
  out.message = parts.join(' ');
  return out;
}

async function conditionComparison(options, ctx, services, out) {
  const t = services.t;
  const sampleGroups = (ctx.sampleGroups ?? []).filter((g) => g.fileIds?.length);
  if (sampleGroups.length < 2) {
    out.message = t('analysis.graph.errors.needSampleGroups');
    return out;
  }
  if (options.conditionGateId == null) {
    out.message = t('analysis.graph.errors.selectConditionGate');
    return out;
  }
  if (!services.findGate(options.conditionGateId)) {
    out.message = t('analysis.graph.errors.gateNotFound');
    return out;
  }
  const failed = [];
  const paired = [];
  for (const sg of sampleGroups) {
    const files = [];
    for (const id of sg.fileIds) {
      const file = ctx.files.find((f) => f.id === id);
      if (!file) continue;
      const entry = { name: file.name, value: null };
      files.push(entry);
      try {
        entry.value = (await gateValue(file, options.conditionGateId, options.measure, services)).value;
      } catch {
        failed.push(file.name);
      }
    }
    paired.push({ id: sg.id, label: sg.name, files });
  }
  const withValues = paired.filter((p) => p.files.some((f) => f.value != null));
  const valueGroups = withValues.map((p) => ({ label: p.label, values: p.files.map((f) => f.value).filter((v) => v != null) }));
  out.summaries = valueGroups.length ? ((await services.invoke('get_value_group_summary', { groups: valueGroups })) ?? []) : [];
  out.values = valueGroups.map((g) => g.values);
  out.groupIds = withValues.map((p) => p.id);
  const parts = [];
  if (out.summaries.length < 2) {
    parts.push(t('analysis.graph.errors.needTwoGroupsWithData'));
  } else {
    const testType = conditionTestWord(options.testType, valueGroups.length);
    try {
      if (isPaired(testType)) {
        if (paired.length === 2) {
          out.pairs = pairRows(paired[0], paired[1]);
          out.pairLabels = [paired[0].label, paired[1].label];
        }
        out.testResult = await services.invoke('run_paired_test', { testType, groups: paired.map((p) => ({ label: p.label, values: p.files.map((f) => f.value) })) });
      } else {
        out.testResult = await services.invoke('run_test_on_value_groups', { testType, groups: valueGroups });
        if (valueGroups.length > 2) {
          const postHoc = postHocInForce({ ...options, testType });
          const controlId = options.controlGroupId ?? sampleGroups[0].id;
          if (needsControl(postHoc) && !out.groupIds.includes(controlId)) {
            const control = sampleGroups.find((g) => g.id === controlId);
            parts.push(t('analysis.graph.errors.controlNoValues', { group: control?.name ?? '' }));
          } else {
            const control = needsControl(postHoc) ? controlPosition(out.groupIds, controlId) : 0;
            const reply = await services.invoke('run_pairwise_on_value_groups', { testType, groups: valueGroups, postHoc, control });
            keepComparisons(out, reply, needsControl(postHoc) ? control : null);
          }
        }
      }
    } catch (e) {
      out.testResult = null;
      out.comparisons = [];
      parts.push(t('analysis.graph.errors.testFailed', { reason: services.errorText(e) }));
    }
  }
  if (failed.length) parts.push(t('analysis.graph.errors.noValueFor', { labels: failed.join(', ') }));
  out.message = parts.join(' ');
  return out;
}
