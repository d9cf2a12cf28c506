// The page-wide editor of the gating chains PX-9 proposed for one file: which
// steps became gates, which were skipped, the percentiles last sent to the
// refit, and the actions that turn a step into a gate. Nothing of it is saved
// in the workspace. Page services come in through `deps`, so the rules run
// under Vitest without a page.
export const FAR = 1e9;
export const DEFAULT_PERCENTILE = 10;
export const STRICTNESS_LEVELS = [
  { name: 'Widest', percentile: 1 },
  { name: 'Inclusive', percentile: 5 },
  { name: 'Balanced', percentile: 10 },
  { name: 'Strict', percentile: 25 }
];

/** The rectangle gate of a cut step, in data units: "low" spans up to the threshold, anything else from it. */
export function gateInputFor(step) {
  const t = typeof step.threshold === 'number' && Number.isFinite(step.threshold) ? step.threshold : -FAR;
  const [x0, x1] = step.direction === 'low' ? [-FAR, t] : [t, FAR];
  return {
    type: 'rectangle',
    x_param_index: step.xParamIndex,
    y_param_index: step.yParamIndex,
    x_min: Math.min(x0, x1),
    x_max: Math.max(x0, x1),
    y_min: -FAR,
    y_max: FAR
  };
}

/** The four corners of a cut step's rectangle, in drawing order. */
export function boundsFor(step) {
  const g = gateInputFor(step);
  const [from, to] = step.direction === 'low' ? [-FAR, g.x_max] : [g.x_min, FAR];
  return [[from, -FAR], [to, -FAR], [to, FAR], [from, FAR]];
}

/** A threshold as the list writes it: none from 10, one from 1, two significant digits below; grouped from 1,000. */
export function thresholdText(value, locale = 'en') {
  if (typeof value !== 'number' || !Number.isFinite(value)) return '';
  const a = Math.abs(value);
  if (a >= 1000) return new Intl.NumberFormat(locale, { maximumFractionDigits: 0 }).format(value);
  const plain = (o) => new Intl.NumberFormat(locale, { useGrouping: false, ...o }).format(value);
  if (a >= 10) return plain({ maximumFractionDigits: 0 });
  if (a >= 1) return plain({ minimumFractionDigits: 1, maximumFractionDigits: 1 });
  if (a === 0) return plain({ maximumFractionDigits: 0 });
  return plain({ maximumSignificantDigits: 2 });
}

const hasThreshold = (s) => typeof s?.threshold === 'number' && Number.isFinite(s.threshold);
const hasAxes = (s) => s?.xParamIndex != null && s?.yParamIndex != null;

/**
 * @typedef {{invoke: (command: string, args?: object) => Promise<any>, gates?: any,
 *   checkCompensation: (path: string) => Promise<boolean>, localize: (e: any) => string,
 *   tr: (key: string, params?: object) => string, requestAxes: (x: number, y: number) => void,
 *   setDrawingMode: (mode: string | null) => void, now: () => Date}} ChainEditorDeps
 */

export class ChainEditor {
  proposals = $state([]);
  filePath = $state(null);
  accepted = $state({});
  skipped = $state([]);
  overrides = $state({});
  busy = $state(null);
  error = $state(null);
  awaitingDraw = $state(null);
  selectedStepId = $state(null);

  /** @type {ChainEditorDeps} */
  #deps;

  /**
   * deps: invoke(command, args); gates (addGate, evaluateAllGates, renameGate?, moveGate?, gates);
   * checkCompensation(path) → true to go on; localize(error) → text; tr(key, params) → text;
   * requestAxes(x, y); setDrawingMode(mode); now() → Date.
   * @param {Partial<ChainEditorDeps>} [deps]
   */
  constructor(deps = {}) {
    this.#deps = {
      invoke: async () => {
        throw new Error('no back end');
      },
      checkCompensation: async () => true,
      localize: (e) => String(e?.message ?? e),
      tr: (key, params) => `${key} ${JSON.stringify(params ?? {})}`,
      requestAxes: () => {},
      setDrawingMode: () => {},
      now: () => new Date(),
      ...deps
    };
  }

  // ---- derived

  get steps() {
    const seen = new Set();
    const out = [];
    for (const p of this.proposals) {
      for (const s of p?.steps ?? []) {
        if (seen.has(s.id)) continue;
        seen.add(s.id);
        out.push(s);
      }
    }
    return out;
  }

  get pending() {
    return this.steps.filter((s) => !(s.id in this.accepted));
  }

  get unavailable() {
    return this.proposals.filter((p) => p?.noStepsReason).map((p) => ({ label: p.label, reason: p.noStepsReason }));
  }

  describes(path) {
    return this.filePath !== null && this.filePath === path;
  }

  stepById(id) {
    return this.steps.find((s) => s.id === id) ?? null;
  }

  /** The step's ancestors, nearest first, each id once. */
  ancestorsOf(step) {
    const out = [];
    const seen = new Set([step.id]);
    let id = step.parentId;
    while (id != null && !seen.has(id)) {
      seen.add(id);
      const parent = this.stepById(id);
      if (!parent) break;
      out.push(parent);
      id = parent.parentId;
    }
    return out;
  }

  skippedAncestorOf(step) {
    return this.ancestorsOf(step).find((a) => this.skipped.includes(a.id)) ?? null;
  }

  statusOf(step) {
    if (step.id in this.accepted) return 'accepted';
    if (this.skipped.includes(step.id)) return 'skipped';
    if (this.skippedAncestorOf(step)) return 'orphaned';
    if (step.parentId == null || step.parentId in this.accepted) return 'ready';
    return 'blocked';
  }

  get nextUndecided() {
    return this.steps.find((s) => !['accepted', 'skipped', 'orphaned'].includes(this.statusOf(s)) && !s.skippedReason) ?? null;
  }

  percentileOf(step) {
    return this.overrides[step.id] ?? this.proposals[0]?.percentile ?? DEFAULT_PERCENTILE;
  }

  // ---- selection

  set(proposals, path) {
    this.proposals = [...(proposals ?? [])];
    this.filePath = path ?? null;
    this.accepted = {};
    this.skipped = [];
    this.overrides = {};
    this.error = null;
    this.awaitingDraw = null;
    this.selectedStepId = null;
    const first = this.steps[0];
    if (first) this.setSelection(first);
  }

  clear() {
    this.proposals = [];
    this.filePath = null;
    this.accepted = {};
    this.skipped = [];
    this.overrides = {};
    this.error = null;
    this.awaitingDraw = null;
    this.selectedStepId = null;
  }

  select(step) {
    if (this.selectedStepId === step.id) this.selectedStepId = null;
    else this.setSelection(step);
  }

  setSelection(step) {
    this.selectedStepId = step.id;
    if (hasAxes(step)) this.#deps.requestAxes(step.xParamIndex, step.yParamIndex);
  }

  advanceToNextUndecided() {
    const next = this.nextUndecided;
    if (next) this.setSelection(next);
  }

  // ---- actions

  #text(key, params) {
    return this.#deps.tr(key, params);
  }

  async apply(step, path) {
    if (this.busy !== null || this.statusOf(step) !== 'ready') return false;
    this.busy = step.id;
    this.error = null;
    try {
      if (!(await this.#deps.checkCompensation(path))) return false;
      const parentGate = step.parentId == null ? null : this.accepted[step.parentId];
      if (step.parentId != null && parentGate == null) {
        this.error = this.#text('px9.chain.needsParent', { label: step.label });
        return false;
      }
      if (!hasAxes(step)) {
        this.error = this.#text('px9.chain.noAxes', { label: step.label });
        return false;
      }
      const at = this.#deps.now().toISOString();
      const id = this.#deps.gates.addGate(
        gateInputFor(step),
        step.label,
        parentGate ?? null,
        undefined,
        { source: 'px-9', population: step.population, modelProvenance: `chain step ${step.id}`, proposedVertices: boundsFor(step), proposedAt: at },
        undefined,
        { kind: 'px-9', at, tool: 'chain step' }
      );
      this.accepted = { ...this.accepted, [step.id]: id };
      await this.#deps.gates.evaluateAllGates(path);
      this.advanceToNextUndecided();
      return true;
    } catch (e) {
      this.error = this.#text('px9.chain.couldNotCreate', { label: step.label, error: this.#deps.localize(e) });
      return false;
    } finally {
      this.busy = null;
    }
  }

  /** Waits for the analyst to draw a scatter step's gate on the plot, with the polygon tool. */
  draw(step) {
    if (this.busy !== null || this.statusOf(step) !== 'ready') return;
    if (!hasAxes(step)) {
      this.error = this.#text('px9.chain.noAxes', { label: step.label });
      return;
    }
    this.error = null;
    this.awaitingDraw = step.id;
    this.setSelection(step);
    this.#deps.setDrawingMode('polygon');
  }

  cancelDraw() {
    this.awaitingDraw = null;
    this.#deps.setDrawingMode(null);
  }

  /** The gate store's drawn-gate hook: a gate drawn while a step waits becomes that step's gate. */
  claimDrawnGate(gateId) {
    // the editor's own rectangles pass through the same hook
    if (this.busy !== null) return false;
    const step = this.awaitingDraw ? this.stepById(this.awaitingDraw) : null;
    if (!step) return false;
    this.awaitingDraw = null;
    const parentGate = step.parentId == null ? null : this.accepted[step.parentId];
    this.#deps.gates.renameGate?.(gateId, step.label);
    if (parentGate != null) this.#deps.gates.reparentGate?.(gateId, parentGate);
    this.accepted = { ...this.accepted, [step.id]: gateId };
    this.advanceToNextUndecided();
    return true;
  }

  /** A gate already drawn on the step's axes and not yet taken by another step. */
  existingGateFor(step, gateList) {
    if (!hasAxes(step)) return null;
    const taken = new Set(Object.values(this.accepted));
    return (gateList ?? []).find((g) => !taken.has(g.id) && g.gate?.x_param_index === step.xParamIndex && g.gate?.y_param_index === step.yParamIndex) ?? null;
  }

  useExisting(step, gateId) {
    if (this.busy !== null || this.statusOf(step) !== 'ready') return;
    this.accepted = { ...this.accepted, [step.id]: gateId };
    this.advanceToNextUndecided();
  }

  skip(step) {
    if (this.busy !== null) return;
    this.error = null;
    if (!this.skipped.includes(step.id)) this.skipped = [...this.skipped, step.id];
    this.advanceToNextUndecided();
  }

  unskip(step) {
    if (this.busy !== null || !this.skipped.includes(step.id)) return;
    this.error = null;
    this.skipped = this.skipped.filter((id) => id !== step.id);
    this.setSelection(step);
  }

  async #refit(busy, overrides, path, failKey, label) {
    this.busy = busy;
    this.error = null;
    try {
      const proposals = await this.#deps.invoke('ai_refit_chain', { filePath: path, overrides });
      this.overrides = overrides;
      this.proposals = [...(proposals ?? [])];
      return true;
    } catch (e) {
      this.error = this.#text(failKey, { label, error: this.#deps.localize(e) });
      return false;
    } finally {
      this.busy = null;
    }
  }

  async revise(step, percentile, path) {
    if (this.busy !== null) return false;
    return this.#refit(step.id, { ...this.overrides, [step.id]: percentile }, path, 'px9.chain.couldNotRefitStep', step.label);
  }

  async setBulkStrictness(percentile, path) {
    if (this.busy !== null) return false;
    const overrides = {};
    for (const s of this.steps) if (!(s.id in this.accepted) && hasThreshold(s)) overrides[s.id] = percentile;
    return this.#refit('bulk', overrides, path, 'px9.chain.couldNotRefit', undefined);
  }

  // ---- preview

  /** The ancestor parts the selected step's preview is drawn inside. */
  previewGrounding(path) {
    const step = this.selectedStepId ? this.stepById(this.selectedStepId) : null;
    const parts = [];
    const applied = [];
    const missing = [];
    if (!step || !this.describes(path)) return { parts, applied, missing };
    for (const a of this.ancestorsOf(step)) {
      const gateId = this.accepted[a.id];
      if (gateId != null) {
        const g = this.#deps.gates.populationGate?.(gateId, path) ?? null;
        if (g) {
          parts.push(g);
          applied.push(a.label);
          break;
        }
        missing.push(a.label);
        continue;
      }
      if (hasThreshold(a) && hasAxes(a)) {
        parts.push(gateInputFor(a));
        applied.push(a.label);
      } else missing.push(a.label);
    }
    return { parts, applied, missing };
  }

  previewAncestorGate(path) {
    const { parts } = this.previewGrounding(path);
    if (parts.length === 0) return null;
    if (parts.length === 1) return parts[0];
    return { type: 'boolean', operation: 'and', gate_ids: [], operands: parts };
  }

  previewKey(path) {
    if (!this.selectedStepId || !this.describes(path)) return '';
    const { parts } = this.previewGrounding(path);
    return `${this.selectedStepId}|${parts.length}|${JSON.stringify(parts)}`;
  }

  previewBoundary(path, x, y) {
    const step = this.selectedStepId ? this.stepById(this.selectedStepId) : null;
    if (!step || !this.describes(path) || step.id in this.accepted || !hasThreshold(step)) return null;
    if (step.xParamIndex !== x || step.yParamIndex !== y) return null;
    return gateInputFor(step);
  }
}
