// The Graph Builder's answers to the Copilot's figure requests, as pure
// steps: a build request applied to the settings and groups (with the
// builder's own couplings between steps), and the report of what was drawn.

import { samePath } from '$lib/files/paths.js';
import { bracketLabelText } from './figure.js';
import { bracketKey, coupleOptions, isParametric } from './options.js';

const baseName = (path) => String(path ?? '').split(/[\\/]/).pop();
const finiteOrNull = (v) => (typeof v === 'number' && Number.isFinite(v) ? v : null);
const nonEmpty = (v) => typeof v === 'string' && v !== '';

/**
 * Applies a `FigureRequest` to the builder's state.
 * @param {object} request the request's payload
 * @param {{ options: object, groups: object[] }} state the current settings and groups
 * @param {{ files: object[], gates: object[], sampleGroups: object[], newId: () => string, t: Function }} env
 * @returns {{ ok: true, options: object, groups: object[], chosenKeys: string[] | null } | { ok: false, error: string }}
 */
export function applyFigureRequest(request, state, env) {
  const r = request ?? {};
  let o = state.options;
  const step = (patch) => {
    o = coupleOptions({ ...o, ...patch }, o);
  };

  // 1. What is measured and how frequencies are grouped.
  const measure = r.measure ?? o.measure;
  step({
    measure,
    ...(measure === 'parameter' && Number.isInteger(r.parameter_index) ? { paramIndex: r.parameter_index } : {}),
    compareBy: r.freq_group_by === 'groups' ? 'groups' : 'files',
    conditionGateId: r.condition_gate_id ?? null
  });

  // 2. The groups, each on an open file and, when named, an existing gate.
  const groups = [];
  for (const g of Array.isArray(r.groups) ? r.groups : []) {
    const fileIndex = env.files.findIndex((f) => samePath(f.path, g.file_path));
    if (fileIndex < 0) return { ok: false, error: `file not open: ${baseName(g.file_path)}` };
    const gateId = g.gate_id ?? null;
    if (gateId != null && !env.gates.some((x) => x.id === gateId)) {
      return { ok: false, error: `${g.label}: ${env.t('analysis.graph.errors.gateNotFound')}` };
    }
    groups.push({ id: env.newId(), label: String(g.label ?? ''), fileIndex, gateId });
  }

  // 3, 4. Chart type (scatter first sets mean and SD), then centre and error bars.
  if (nonEmpty(r.chart_type)) step({ chartType: r.chart_type });
  step({
    ...(nonEmpty(r.center) ? { centerType: r.center } : {}),
    ...(nonEmpty(r.error_bars) ? { errorBarType: r.error_bars } : {})
  });

  // 5, 6. A null test or post-hoc method keeps the current one.
  if (nonEmpty(r.test)) step({ testType: r.test });
  if (nonEmpty(r.post_hoc)) step(isParametric(o.testType) ? { parametricPostHoc: r.post_hoc } : { rankPostHoc: r.post_hoc });

  // 7. The control, by label (a sample group's name in sample-group mode).
  const condition = o.measure !== 'parameter' && o.compareBy === 'groups';
  const named = condition
    ? (env.sampleGroups ?? []).filter((sg) => sg.fileIds?.length).map((sg) => ({ id: sg.id, label: sg.name }))
    : groups.map((g) => ({ id: g.id, label: g.label }));
  const idOf = (name) => (name == null ? null : (named.find((n) => n.label === name)?.id ?? null));
  step({ controlGroupId: idOf(r.control) });

  // 8. Label style and bracket mode; chosen pairs whose names both resolve.
  let chosenKeys = null;
  if (nonEmpty(r.label_style)) step({ labelStyle: r.label_style });
  if (nonEmpty(r.brackets)) step({ bracketMode: r.brackets });
  if (o.bracketMode === 'chosen') {
    chosenKeys = [];
    for (const pair of Array.isArray(r.bracket_pairs) ? r.bracket_pairs : []) {
      if (!Array.isArray(pair) || pair.length !== 2) continue;
      const a = idOf(pair[0]);
      const b = idOf(pair[1]);
      if (a != null && b != null) chosenKeys.push(bracketKey({ id: a }, { id: b }));
    }
  }

  // 9. Counts, points and the title.
  step({
    ...(typeof r.show_n === 'boolean' ? { showN: r.show_n } : {}),
    ...(typeof r.show_points === 'boolean' ? { showPoints: r.show_points } : {}),
    title: typeof r.title === 'string' ? r.title : ''
  });
  return { ok: true, options: o, groups, chosenKeys };
}

function reportGroup(s) {
  return {
    label: String(s.label ?? ''),
    n: Number.isInteger(s.count) && s.count >= 0 ? s.count : 0,
    mean: finiteOrNull(s.mean),
    median: finiteOrNull(s.median),
    sd: finiteOrNull(s.std_dev),
    sem: finiteOrNull(s.sem),
    ci95_half_width: finiteOrNull(s.ci95_half_width),
    q1: finiteOrNull(s.q1),
    q3: finiteOrNull(s.q3)
  };
}

function reportTest(t) {
  return {
    name: String(t.test_name ?? ''),
    statistic: finiteOrNull(t.statistic),
    df: finiteOrNull(t.degrees_of_freedom),
    df2: finiteOrNull(t.denominator_degrees_of_freedom),
    p_value: finiteOrNull(t.p_value),
    p_formatted: String(t.p_value_formatted ?? ''),
    significance: String(t.significance ?? ''),
    method: t.method ?? null,
    difference: finiteOrNull(t.difference)
  };
}

function reportNormality(c) {
  return {
    label: String(c.label ?? ''),
    n: Number.isInteger(c.n) && c.n >= 0 ? c.n : 0,
    w: finiteOrNull(c.w),
    p_value: finiteOrNull(c.p_value),
    refusal: c.refusal ?? null
  };
}

/**
 * The `FigureReport` of a finished build.
 * @param {object} results the generation's results (generate.js)
 * @param {object} options the settings after the couplings
 * @param {object[]} brackets the brackets drawn (options.js drawnBrackets)
 * @param {Function} t
 */
export function figureReport(results, options, brackets, t) {
  const notice = String(results?.message ?? '').trim();
  const summaries = results?.summaries ?? [];
  if (!summaries.length) {
    return {
      ok: false,
      error: notice || t('analysis.graph.result.configure'),
      warnings: [],
      groups: [],
      test: null,
      normality: [],
      post_hoc: null,
      brackets: [],
      chart_type: null,
      center: null,
      error_bars: null
    };
  }
  const test = results.testResult ?? null;
  const comparisons = results.comparisons ?? [];
  return {
    ok: true,
    error: null,
    warnings: notice ? [notice] : [],
    groups: summaries.map(reportGroup),
    test: test ? reportTest(test) : null,
    normality: (test?.normality ?? []).map(reportNormality),
    post_hoc: comparisons.length
      ? {
          method_name: String(results.methodName || results.method || ''),
          comparisons: comparisons.map((c) => ({
            a: String(c.group_a ?? ''),
            b: String(c.group_b ?? ''),
            p_adjusted: finiteOrNull(c.p_adjusted),
            p_formatted: String(c.p_value_formatted ?? ''),
            significance: String(c.significance ?? '')
          }))
        }
      : null,
    brackets: brackets.map((b) => ({
      a: String(b.labelA ?? ''),
      b: String(b.labelB ?? ''),
      label: bracketLabelText(b, options.labelStyle)
    })),
    chart_type: options.chartType,
    center: options.centerType,
    error_bars: options.errorBarType
  };
}

/** The `ExportReport` of an export's outcome (exporting.js runExport). */
export function exportReport(outcome) {
  return {
    outcome: outcome.outcome,
    file_name: outcome.file ?? null,
    error: outcome.error ?? null
  };
}
