// What the chain editor's list writes for one step: its description, its
// fraction line, the defining step's derived rules and the preview's
// grounding. Pure: message keys and parameters, filled in by the component.
import { thresholdText } from './chainEditor.svelte.js';

const pct = (v) => Math.round(v * 100);
const finite = (v) => typeof v === 'number' && Number.isFinite(v);
const dirWord = (d) => (d === 'low' ? 'low' : 'high');

/** {key, params} of the step's description. */
export function stepDescription(step, locale = 'en') {
  if (step.skippedReason) return { text: step.skippedReason };
  if (step.kind === 'scatter') return { key: 'px9.list.scatterCleanup' };
  const params = { marker: step.marker ?? '', direction: dirWord(step.direction) };
  if (!finite(step.threshold)) return { key: 'px9.list.cutNoValue', params };
  return { key: 'px9.list.cut', params: { ...params, value: thresholdText(step.threshold, locale) } };
}

/** The fraction line of a cut step, or null: {parts: [{key, params}], warn}. */
export function stepFraction(step) {
  if (step.kind === 'scatter' || !finite(step.capturedFraction)) return null;
  if (step.isDefining) {
    const c = step.contaminationFraction;
    let extra;
    if (step.capturedFraction <= 0) extra = { key: 'px9.list.nothingSelected' };
    else if (finite(c) && c * 100 >= 99.5) extra = { key: 'px9.list.extraAll' };
    else extra = { key: 'px9.list.extra', params: { percent: pct(finite(c) ? c : 0) } };
    return { parts: [{ key: 'px9.list.captured', params: { percent: pct(step.capturedFraction) } }, extra], warn: finite(c) && c > 0.25 };
  }
  return { parts: [{ key: 'px9.list.keeps', params: { percent: pct(step.capturedFraction) } }], warn: step.capturedFraction < 0.9 };
}

/** The derived-rule lines of a proposal, shown on its defining step. */
export function ruleLines(proposal) {
  const rules = proposal?.derivedRule ?? [];
  const warnings = proposal?.ruleWarnings ?? [];
  const warned = new Set(warnings.map((w) => w.marker));
  if (rules.length === 0) return { none: true, groups: [], warnings: warnings.map((w) => w.message) };
  const item = (r) => ({ marker: r.marker, direction: dirWord(r.direction), warn: warned.has(r.marker) });
  const gated = rules.filter((r) => r.fromChainCut).map(item);
  const other = rules.filter((r) => !r.fromChainCut).map(item);
  const groups = [];
  if (gated.length) groups.push({ key: 'px9.list.gatedOn', rules: gated });
  if (other.length) groups.push({ key: gated.length ? 'px9.list.alsoReads' : 'px9.list.readsAs', rules: other });
  return { none: false, nothingBeyond: other.length === 0, groups, warnings: warnings.map((w) => w.message) };
}

/** The proposal whose defining step this is, or null. */
export function definingProposal(step, proposals) {
  if (!step?.isDefining) return null;
  return (proposals ?? []).find((p) => (p.steps ?? []).some((s) => s.id === step.id && s.isDefining)) ?? null;
}

/** Indentation in pixels: 12 plus 12 per ancestor, at most three. */
export function indentOf(ancestorCount) {
  return 12 + 12 * Math.min(3, ancestorCount);
}

/** The text under the selected step: {key, params}; names joined by `join`. */
export function groundingText(step, { applied, missing }, join = (names) => names.join(', ')) {
  if (!finite(step?.threshold)) return { key: 'px9.preview.noBoundary' };
  const names = join(missing);
  const many = missing.length > 1 ? 'Many' : '';
  if (applied.length && missing.length) return { key: `px9.preview.insideButMissing${many}`, params: { population: applied[0], names } };
  if (applied.length) return { key: 'px9.preview.inside', params: { population: applied[0] } };
  if (missing.length) return { key: `px9.preview.allButMissing${many}`, params: { names } };
  return { key: 'px9.preview.all' };
}
