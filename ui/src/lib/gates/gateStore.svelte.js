// The page's gate tree: gates with names, colours, parents and channel
// bindings; their counts on every open file; and an undo history of whole-list
// snapshots. Answers of evaluations that began before a change to their gate
// or file are dropped (epochs), whatever order they arrive in.
import { t } from '$lib/i18n/index.svelte.js';
import { adoptBindings, axesOf, bindingFor, carryBindings, hasAllBindings, rebindGate, withoutBindings } from './bindings.js';
import { defaultGateName, dedupeImportedNames, GATE_PALETTE, quadrantNames } from './names.js';
import { densifyPolygon } from './resolve.js';
import { makeOrigin } from './origin.js';
import { checkGateRecords, groupLooseQuadrants, writeGateNode } from './template.js';

export const HISTORY_LIMIT = 50;

function defaultId() {
  return globalThis.crypto?.randomUUID?.() ?? `${Date.now().toString(16)}-${Math.random().toString(16).slice(2)}`;
}

const clone = (v) => (v === undefined ? undefined : JSON.parse(JSON.stringify(v)));

export class GateStore {
  gates = $state([]);
  drawingMode = $state(null);
  selectedGateId = $state(null);
  /** path → gate id → evaluation result */
  results = $state({});
  /** path → gate id → localised error text */
  errors = $state({});
  isEvaluating = $state(false);
  undoStack = $state([]);
  redoStack = $state([]);
  colorIndex = 0;

  canUndo = $derived(this.undoStack.length > 0);
  canRedo = $derived(this.redoStack.length > 0);

  /** called with a gate id after every addGate */
  drawnGateHook = null;
  /** called with a gate id before the gate is removed (plot views forget it) */
  gateDeletedHook = null;
  /** called with a gate id and file path when a gate is chosen in the list (the plot view moves to it) */
  viewGateHook = null;
  /** set by the plot views: the plot shows the gate's population */
  drillDownHook = null;

  #global = 0;
  #gateEpochs = new Map();
  #fileEpochs = new Map();
  #deps;

  /**
   * @param {{invoke: Function, localize?: (e: any) => string, openFiles?: () => Array<{path: string, info?: any}>,
   *   activePath?: () => string | null, spilloverArgs?: (path: string) => object, newId?: () => string,
   *   now?: () => string, log?: {error: Function}}} deps
   */
  constructor(deps) {
    this.#deps = {
      localize: (e) => String(e?.message ?? e),
      openFiles: () => [],
      activePath: () => null,
      spilloverArgs: () => ({}),
      newId: defaultId,
      now: () => new Date().toISOString(),
      log: console,
      ...deps
    };
  }

  // ---- files

  parametersOf(path) {
    if (path === null || path === undefined) return null;
    const f = this.#deps.openFiles().find((x) => x.path === path);
    const ps = f?.info?.parameters;
    return Array.isArray(ps) ? ps : null;
  }

  #allParameters() {
    return this.#deps
      .openFiles()
      .map((f) => f?.info?.parameters)
      .filter(Array.isArray);
  }

  #adopt(gate, path) {
    return adoptBindings(gate, this.parametersOf(path), this.#allParameters());
  }

  // ---- history

  #snapshot() {
    this.undoStack.push(JSON.stringify(this.gates));
    if (this.undoStack.length > HISTORY_LIMIT) this.undoStack.splice(0, this.undoStack.length - HISTORY_LIMIT);
    this.redoStack = [];
  }

  undo() {
    if (this.undoStack.length === 0) return;
    this.redoStack.push(JSON.stringify(this.gates));
    this.gates = JSON.parse(this.undoStack.pop());
    this.selectedGateId = null;
    this.invalidateResults();
  }

  redo() {
    if (this.redoStack.length === 0) return;
    this.undoStack.push(JSON.stringify(this.gates));
    this.gates = JSON.parse(this.redoStack.pop());
    this.selectedGateId = null;
    this.invalidateResults();
  }

  clearHistory() {
    this.undoStack = [];
    this.redoStack = [];
  }

  // ---- reading

  find(id) {
    return this.gates.find((g) => g.id === id) ?? null;
  }

  getRootGates() {
    return this.gates.filter((g) => g.parentId === null || g.parentId === undefined);
  }

  getChildren(id) {
    return this.gates.filter((g) => g.parentId === id);
  }

  getParent(id) {
    const g = this.find(id);
    return g?.parentId ? this.find(g.parentId) : null;
  }

  hasChildren(id) {
    return this.gates.some((g) => g.parentId === id);
  }

  /** Ancestor records, nearest first; stops at a missing parent or a loop. */
  getAncestors(id) {
    const out = [];
    const seen = new Set([id]);
    let g = this.find(id);
    while (g?.parentId && !seen.has(g.parentId)) {
      const p = this.find(g.parentId);
      if (!p) break;
      seen.add(p.id);
      out.push(p);
      g = p;
    }
    return out;
  }

  getAncestorsOf(id) {
    return this.getAncestors(id).map((g) => g.id);
  }

  getAncestorIds(id) {
    return this.getAncestorsOf(id);
  }

  getQuadrantGroup(groupId) {
    return this.gates.filter((g) => g.quadrant_group_id === groupId);
  }

  /** Forest of {gate, children, depth}; gates on a parent loop have no root and are left out. */
  getGateHierarchy() {
    const ids = new Set(this.gates.map((g) => g.id));
    const build = (g, depth, seen) => ({
      gate: g,
      depth,
      children: this.gates.filter((c) => c.parentId === g.id && !seen.has(c.id)).map((c) => build(c, depth + 1, new Set([...seen, c.id])))
    });
    return this.gates.filter((g) => g.parentId === null || g.parentId === undefined || !ids.has(g.parentId)).map((g) => build(g, 0, new Set([g.id])));
  }

  dependentsOf(ids) {
    const set = new Set(ids);
    let grew = true;
    while (grew) {
      grew = false;
      for (const g of this.gates) {
        if (set.has(g.id)) continue;
        const viaParent = g.parentId !== null && g.parentId !== undefined && set.has(g.parentId);
        const viaOperand = g.gate?.type === 'boolean' && (g.gate.gate_ids ?? []).some((x) => set.has(x));
        if (viaParent || viaOperand) {
          set.add(g.id);
          grew = true;
        }
      }
    }
    return [...set];
  }

  /** The gates re-bound to a file; gates whose binding fails there are left out. */
  displayGates(path) {
    const params = this.parametersOf(path);
    if (!params) return this.gates;
    let changed = false;
    const out = [];
    for (const g of this.gates) {
      try {
        const gate = rebindGate(g.gate, params);
        if (gate !== g.gate) {
          changed = true;
          out.push({ ...g, gate });
        } else out.push(g);
      } catch {
        changed = true;
      }
    }
    return changed ? out : this.gates;
  }

  displayGate(id, path = this.#deps.activePath()) {
    return this.displayGates(path).find((g) => g.id === id) ?? null;
  }

  withChannels(gate, path = this.#deps.activePath()) {
    return adoptBindings(gate, this.parametersOf(path));
  }

  exportGateTemplate() {
    return this.gates.map((g) => clone(writeGateNode(g, { template: true })));
  }

  /** The gates in their workspace form. */
  exportGateNodes() {
    return this.gates.map((g) => clone(writeGateNode(g)));
  }

  importedNames(names) {
    return dedupeImportedNames(names, this.gates.map((g) => g.name));
  }

  getGateResult(id, path) {
    return this.results[path]?.[id] ?? null;
  }

  getGateError(id, path) {
    return this.errors[path]?.[id] ?? null;
  }

  isVisible(id) {
    return this.find(id)?.visible !== false;
  }

  // ---- changes

  #getNextColor() {
    const c = GATE_PALETTE[this.colorIndex % GATE_PALETTE.length];
    this.colorIndex += 1;
    return c;
  }

  #node(fields) {
    const node = { id: fields.id, name: fields.name, gate: fields.gate, color: fields.color, parentId: fields.parentId ?? null };
    for (const k of ['visible', 'quadrant_group_id', 'provenance', 'dataProvenance', 'origin']) {
      if (fields[k] !== undefined && fields[k] !== null) node[k] = fields[k];
    }
    if (node.visible !== false) delete node.visible;
    return node;
  }

  #freshId(id) {
    return id && !this.find(id) ? id : this.#deps.newId();
  }

  addGate(gate, name, parentId, id, provenance, dataProvenance, origin) {
    this.#snapshot();
    const node = this.#node({
      id: id ?? this.#deps.newId(),
      name: name ?? defaultGateName(this.gates.map((g) => g.name)),
      gate: this.withChannels(clone(gate)),
      color: this.#getNextColor(),
      parentId: parentId ?? null,
      provenance: clone(provenance),
      dataProvenance: clone(dataProvenance),
      origin: clone(origin)
    });
    this.gates.push(node);
    this.drawingMode = null;
    try {
      this.drawnGateHook?.(node.id);
    } catch (e) {
      this.#deps.log.error('Drawn-gate hook failed:', e);
    }
    return node.id;
  }

  addBooleanGate(operation, ids, name, { withId, origin } = /** @type {{withId?: string, origin?: object}} */ ({})) {
    const names = ids.map((x) => this.find(x)?.name ?? 'Gate');
    const defaultName = operation === 'not' ? `NOT ${names[0] ?? 'Gate'}` : names.join(operation === 'and' ? ' AND ' : ' OR ');
    const parents = ids.map((x) => this.find(x)?.parentId ?? null);
    const parentId = parents.length > 0 && parents.every((p) => p === parents[0]) ? parents[0] : null;
    this.#snapshot();
    const node = this.#node({
      id: this.#freshId(withId),
      name: name ?? defaultName,
      gate: { type: 'boolean', operation, gate_ids: [...ids] },
      color: this.#getNextColor(),
      parentId,
      origin: clone(origin)
    });
    this.gates.push(node);
    return node.id;
  }

  addQuadrantGates(xIndex, yIndex, centerX, centerY, parentId, axisNames, { groupId, names, ids, origin } = /** @type {{groupId?: string, names?: string[], ids?: string[], origin?: object}} */ ({})) {
    const params = this.parametersOf(this.#deps.activePath());
    const xb = bindingFor(params, xIndex);
    const yb = bindingFor(params, yIndex);
    let base;
    if (Array.isArray(names) && names.length === 4) base = names;
    else {
      // Display names come from the caller (aliases); else the marker, else the short name.
      const xs = xb?.name ?? '';
      const ys = yb?.name ?? '';
      base = quadrantNames(axisNames?.x ?? xb?.marker ?? xs, xs, axisNames?.y ?? yb?.marker ?? ys, ys);
    }
    const finalNames = this.importedNames(base);
    const group = groupId ?? this.#deps.newId();
    this.#snapshot();
    const out = [];
    for (let q = 0; q < 4; q++) {
      const gate = { type: 'quadrant', x_param_index: xIndex, y_param_index: yIndex, center_x: centerX, center_y: centerY, quadrant_index: q };
      if (xb) gate.x_channel = { ...xb };
      if (yb) gate.y_channel = { ...yb };
      const node = this.#node({
        id: this.#freshId(ids?.[q]),
        name: finalNames[q],
        gate,
        color: GATE_PALETTE[this.gates.length % GATE_PALETTE.length],
        parentId: parentId ?? null,
        quadrant_group_id: group,
        origin: clone(origin)
      });
      this.gates.push(node);
      out.push(node.id);
    }
    this.drawingMode = null;
    return out;
  }

  duplicateGate(id) {
    const g = this.find(id);
    if (!g) return null;
    this.#snapshot();
    const node = this.#node({
      id: this.#deps.newId(),
      name: `${g.name} (copy)`,
      gate: clone(g.gate),
      color: this.#getNextColor(),
      parentId: g.parentId ?? null,
      origin: makeOrigin('copy', this.#deps.now(), { from: g.name })
    });
    this.gates.push(node);
    return node.id;
  }

  renameGate(id, name) {
    const g = this.find(id);
    if (!g) return;
    this.#snapshot();
    g.name = name;
  }

  setGateColor(id, color) {
    const g = this.find(id);
    if (!g) return;
    this.#snapshot();
    g.color = color;
  }

  toggleVisibility(id) {
    const g = this.find(id);
    if (!g) return;
    if (g.visible === false) delete g.visible;
    else g.visible = false;
  }

  removeGate(id) {
    const g = this.find(id);
    if (!g) return;
    const dependents = this.dependentsOf([id]);
    this.#snapshot();
    try {
      this.gateDeletedHook?.(id);
    } catch (e) {
      this.#deps.log.error('Gate removal hook failed:', e);
    }
    for (const c of this.gates) if (c.parentId === id) c.parentId = g.parentId ?? null;
    this.gates = this.gates.filter((x) => x.id !== id);
    if (this.selectedGateId === id) this.selectedGateId = null;
    this.invalidateResults(dependents);
  }

  /** False when refused (onto itself or under one of its descendants). */
  reparentGate(id, parentId) {
    const g = this.find(id);
    if (!g || id === parentId) return false;
    if (parentId !== null && this.getAncestorsOf(parentId).includes(id)) return false;
    if ((g.parentId ?? null) === parentId) return true;
    const dependents = this.dependentsOf([id]);
    this.#snapshot();
    g.parentId = parentId;
    this.invalidateResults(dependents);
    return true;
  }

  updateGate(id, gate, path = this.#deps.activePath()) {
    const g = this.find(id);
    if (!g) return;
    const next = carryBindings($state.snapshot(g.gate), clone(gate), this.parametersOf(path));
    const changed = JSON.stringify(next) !== JSON.stringify(g.gate);
    const dependents = this.dependentsOf([id]);
    this.#snapshot();
    g.gate = next;
    if (changed) {
      if (g.provenance) g.provenance.editedByUser = true;
      if (g.dataProvenance) g.dataProvenance.editedByUser = true;
    }
    this.invalidateResults(dependents);
  }

  updateQuadrantCenter(groupId, x, y) {
    const members = this.getQuadrantGroup(groupId);
    for (const m of members) {
      m.gate.center_x = x;
      m.gate.center_y = y;
    }
    this.invalidateResults(this.dependentsOf(members.map((m) => m.id)));
  }

  async commitGateDrag(id, gate, path) {
    this.updateGate(id, gate, path);
    const g = this.find(id);
    if (g?.gate.type === 'quadrant' && g.quadrant_group_id) {
      this.updateQuadrantCenter(g.quadrant_group_id, g.gate.center_x, g.gate.center_y);
      await this.evaluateAllGates(path);
    } else {
      await this.evaluateGate(id, path).catch(() => {});
    }
  }

  clearGates() {
    this.#snapshot();
    this.gates = [];
    this.colorIndex = 0;
    this.selectedGateId = null;
    this.invalidateResults();
  }

  /** Adds a template's gates with new ids, as one undo step; returns the new ids. */
  importGateTemplate(records) {
    checkGateRecords(records);
    const grouped = groupLooseQuadrants(
      records.map((r) => clone(r)),
      new Set(this.gates.map((g) => g.quadrant_group_id).filter(Boolean))
    );
    const idMap = new Map(grouped.map((r) => [r.id, this.#deps.newId()]));
    const groupMap = new Map();
    const active = this.#deps.activePath();
    const names = this.importedNames(grouped.map((r) => r.name));
    const origin = makeOrigin('imported', this.#deps.now(), { format: 'gate template' });
    const nodes = grouped.map((r, i) => {
      const gate = { ...r.gate };
      delete gate.operands;
      if (gate.type === 'boolean') gate.gate_ids = gate.gate_ids.map((x) => idMap.get(x) ?? x);
      let group;
      if (r.quadrant_group_id !== undefined && r.quadrant_group_id !== null) {
        if (!groupMap.has(r.quadrant_group_id)) groupMap.set(r.quadrant_group_id, this.#deps.newId());
        group = groupMap.get(r.quadrant_group_id);
      }
      return this.#node({
        id: idMap.get(r.id),
        name: names[i],
        gate: this.#adopt(gate, active),
        color: r.color,
        parentId: r.parentId !== null && idMap.has(r.parentId) ? idMap.get(r.parentId) : null,
        visible: r.visible === false ? false : undefined,
        quadrant_group_id: group,
        origin: { ...origin }
      });
    });
    this.#snapshot();
    this.gates.push(...nodes);
    this.colorIndex = this.gates.length;
    return nodes.map((n) => n.id);
  }

  /**
   * One root gate per population of a label set, in code order, replacing the
   * set's earlier label gates; names kept unique against the other gates. One
   * undo step.
   */
  replaceLabelGates(setId, populations, originExtra = {}) {
    const stale = this.gates.filter((g) => g.gate?.type === 'label' && g.gate.set_id === setId).map((g) => g.id);
    const staleSet = new Set(stale);
    const keep = this.gates.filter((g) => !staleSet.has(g.id));
    const names = dedupeImportedNames(
      populations.map((p) => String(p.name)),
      keep.map((g) => g.name)
    );
    const origin = makeOrigin(originExtra.kind ?? 'imported', this.#deps.now(), originExtra);
    this.#snapshot();
    for (const id of stale) {
      try {
        this.gateDeletedHook?.(id);
      } catch (e) {
        this.#deps.log.error('Gate removal hook failed:', e);
      }
    }
    for (const c of keep) if (staleSet.has(c.parentId)) c.parentId = null;
    const nodes = populations.map((p, i) =>
      this.#node({
        id: this.#deps.newId(),
        name: names[i],
        gate: { type: 'label', set_id: setId, code: p.code },
        color: GATE_PALETTE[(this.colorIndex + i) % GATE_PALETTE.length],
        parentId: null,
        origin: { ...origin }
      })
    );
    this.gates = [...keep, ...nodes];
    this.colorIndex += nodes.length;
    if (staleSet.has(this.selectedGateId)) this.selectedGateId = null;
    this.invalidateResults(stale);
    return nodes.map((n) => n.id);
  }

  /** Whether restoreGates would take this record (a workspace holds back those it would refuse). */
  canRestore(record) {
    try {
      checkGateRecords([record]);
      return true;
    } catch {
      return false;
    }
  }

  /** Replaces the list (workspace load); refuses gates whose descriptions are unusable. */
  /** Replaces the gate tree; gates without channel names take those of `path`'s channels. */
  restoreGates(list, path = this.#deps.activePath()) {
    checkGateRecords(list);
    const grouped = groupLooseQuadrants(list.map((r) => clone(r)));
    const active = path;
    this.gates = grouped.map((r) => this.#node({ ...r, gate: hasAllBindings(r.gate) ? r.gate : this.#adopt(r.gate, active) }));
    this.colorIndex = this.gates.length;
    this.selectedGateId = null;
    this.invalidateResults();
  }

  selectGate(id) {
    this.selectedGateId = id ?? null;
  }

  setDrawingMode(mode) {
    this.drawingMode = mode ?? null;
  }

  // ---- what is sent

  resolveGate(node, path, seen = new Set()) {
    const g = node.gate;
    if (g.type === 'boolean') {
      if (seen.has(node.id)) throw new Error(t('gating.errors.booleanLoop'));
      const inner = new Set([...seen, node.id]);
      const operands = (g.gate_ids ?? []).map((oid) => {
        const op = this.find(oid);
        if (!op) throw new Error(t('gating.errors.booleanMissing', { id: oid }));
        const resolved = this.resolveGate(op, path, inner);
        const chain = this.getAncestorChainGate(oid, path);
        return chain ? { type: 'boolean', operation: 'and', gate_ids: [], operands: [resolved, chain] } : resolved;
      });
      return { type: 'boolean', operation: g.operation, gate_ids: [...(g.gate_ids ?? [])], operands };
    }
    let gate = $state.snapshot(g);
    const params = this.parametersOf(path);
    if (params && axesOf(gate).length > 0) gate = rebindGate(gate, params);
    gate = withoutBindings(gate);
    return densifyPolygon(gate);
  }

  getAncestorChainGate(id, path) {
    const parts = this.getAncestors(id).map((a) => {
      try {
        return this.resolveGate(a, path);
      } catch {
        throw new Error(t('gating.errors.ancestorNotCounted', { parent: a.name }));
      }
    });
    if (parts.length === 0) return null;
    if (parts.length === 1) return parts[0];
    return { type: 'boolean', operation: 'and', gate_ids: [], operands: parts };
  }

  getPopulationGate(id, path) {
    const node = id ? this.find(id) : null;
    if (!node) return null;
    const gate = this.resolveGate(node, path);
    const chain = this.getAncestorChainGate(id, path);
    return chain ? { type: 'boolean', operation: 'and', gate_ids: [], operands: [gate, chain] } : gate;
  }

  // ---- evaluation

  #epoch(id, path) {
    return `${this.#global}:${this.#gateEpochs.get(id) ?? 0}:${this.#fileEpochs.get(path) ?? 0}`;
  }

  #setIn(map, path, id, value) {
    if (!map[path]) map[path] = {};
    map[path][id] = value;
  }

  #dropIn(map, path, id) {
    if (map[path]) delete map[path][id];
  }

  #inFlight = 0;

  async evaluateGate(id, path) {
    const node = this.find(id);
    if (!node) throw new Error(`Gate ${id} not found`);
    this.#inFlight += 1;
    this.isEvaluating = true;
    const epoch = this.#epoch(id, path);
    try {
      const gate = this.resolveGate(node, path);
      const parentGate = this.getAncestorChainGate(id, path);
      const result = await this.#deps.invoke('evaluate_gate_with_parent', { path, gate, parentGate, ...this.#deps.spilloverArgs(path) });
      if (epoch === this.#epoch(id, path)) {
        this.#setIn(this.results, path, id, result);
        this.#dropIn(this.errors, path, id);
      }
      return result;
    } catch (e) {
      this.#dropIn(this.results, path, id);
      if (epoch === this.#epoch(id, path)) this.#setIn(this.errors, path, id, this.#deps.localize(e));
      throw e;
    } finally {
      // counts run side by side: busy until the last one is back
      this.#inFlight -= 1;
      this.isEvaluating = this.#inFlight > 0;
    }
  }

  // path → the evaluateAllGates pass under way for it
  #passes = new Map();

  /**
   * Counts every gate on `path`. With `after`, the pass waits for it before
   * asking (and asks nothing when it gives false), and counts as under way
   * meanwhile: the settled-changes pass waits for it instead of asking.
   * @param {string} path
   * @param {{after?: Promise<boolean | void>}} [opts]
   */
  async evaluateAllGates(path, { after } = {}) {
    const pass = after ? after.then((go) => (go === false ? undefined : this.#evaluateAll(path))) : this.#evaluateAll(path);
    this.#passes.set(path, pass);
    try {
      await pass;
    } finally {
      if (this.#passes.get(path) === pass) this.#passes.delete(path);
    }
  }

  async #evaluateAll(path) {
    delete this.results[path];
    delete this.errors[path];
    for (const g of this.gates) {
      if (!hasAllBindings(g.gate)) g.gate = this.#adopt($state.snapshot(g.gate), path);
    }
    // All at once: each count is its own request, and the back end answers
    // them side by side rather than one round trip after another.
    await Promise.all(
      [...this.gates].map(async (g) => {
        if (!this.find(g.id)) return;
        try {
          await this.evaluateGate(g.id, path);
        } catch (e) {
          this.#deps.log.error(`Failed to evaluate gate ${g.name}:`, e);
        }
      })
    );
  }

  #missingOn(path) {
    return this.gates.some((g) => !this.results[path]?.[g.id] && this.errors[path]?.[g.id] === undefined);
  }

  #running = new Map();

  async evaluateMissing(paths) {
    for (const path of paths) {
      const under = this.#passes.get(path);
      if (this.#running.has(path) || (!under && !this.#missingOn(path))) continue;
      const run = (async () => {
        // A pass asked for directly (a workspace's counts) is not asked again
        // beside it: its answers come first, then whatever it left without one.
        if (under) await under.catch(() => {});
        // A change during a pass leaves gates without counts: go round again, a few times at most.
        for (let pass = 0; pass < 3 && this.#missingOn(path); pass++) await this.evaluateAllGates(path);
      })();
      this.#running.set(path, run);
      try {
        await run;
      } finally {
        this.#running.delete(path);
      }
    }
  }

  invalidateFile(path) {
    this.#fileEpochs.set(path, (this.#fileEpochs.get(path) ?? 0) + 1);
    delete this.results[path];
    delete this.errors[path];
  }

  invalidateResults(ids) {
    if (!ids) {
      this.#global += 1;
      this.#gateEpochs.clear();
      this.results = {};
      this.errors = {};
      return;
    }
    for (const id of ids) {
      this.#gateEpochs.set(id, (this.#gateEpochs.get(id) ?? 0) + 1);
      for (const path of Object.keys(this.results)) this.#dropIn(this.results, path, id);
      for (const path of Object.keys(this.errors)) this.#dropIn(this.errors, path, id);
    }
  }
}
