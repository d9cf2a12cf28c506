// What the pointer gestures of a two-parameter plot do with gates: drawing
// through the drawing tool, selecting and dragging through the handle
// editor, drilling on a double click, and storing what was drawn or moved.
// One per view; the view supplies the stores and redraws.
import { makeOrigin } from '$lib/gates/origin.js';
import { hitTestGates } from './drawing.js';
import { gateContains, transposeGate } from './gateGeometry.js';

/**
 * deps: store() gate store; dotPlot() whether the view is a dot plot;
 * tool, editor, transform; entries() the plot's gate entries; path();
 * axes() {x, y}; population() the shown population (null: all events);
 * drill(id); redraw(); preview(Map | null) the dragged gates shown in place
 * of the stored ones; markerNames() names for quadrants or null.
 */
export class PlotPointerHandler {
  /** gate entries fixed at the press of a drag, so a move costs only the redraw */
  #dragEntries = null;

  constructor(deps) {
    this.d = deps;
  }
  get #mode() {
    return this.d.store()?.drawingMode ?? null;
  }
  /** Whether the drawing tool takes presses in this mode. */
  #drawsOnPress(mode) {
    if (!mode) return false;
    if (this.d.dotPlot()) return mode !== 'range' && mode !== 'quadrant';
    return true;
  }

  /** The drawing mode changed: arm or cancel the tool; returns the interaction mode. */
  modeChanged(mode) {
    const tool = this.d.tool;
    const { x, y } = this.d.axes();
    tool.setParamIndices(x, y);
    if (mode && !(this.d.dotPlot() && mode === 'range')) tool.startDrawing(mode);
    else tool.cancel();
    return mode ? 'draw' : 'pan';
  }

  onPointerDown(p) {
    const mode = this.#mode;
    const store = this.d.store();
    if (!store) return false;
    if (mode && !this.#drawsOnPress(mode)) return false;
    if (mode) {
      this.d.tool.handleDrawStart(p);
      return true;
    }
    const list = this.d.entries();
    const selected = list.find((e) => e.id === store.selectedGateId);
    if (selected) {
      const h = this.d.editor.getHandleAt(selected.gate, p);
      if (h) {
        this.#dragEntries = list;
        this.d.editor.startDrag(selected.id, selected.gate, p, h.type, h.index);
        return true;
      }
    }
    const hit = hitTestGates(list, p, this.d.transform);
    if (hit) {
      store.selectGate(hit);
      this.#dragEntries = list;
      this.d.editor.startDrag(hit, list.find((e) => e.id === hit).gate, p, 'body', 0);
      this.d.redraw();
      return true;
    }
    if (store.selectedGateId) {
      store.selectGate(null);
      this.d.redraw();
    }
    return false;
  }

  onPointerMove(p) {
    if (this.#mode && this.#drawsOnPress(this.#mode)) return this.d.tool.handleDrawMove(p);
    if (this.#mode === 'quadrant') return this.d.tool.handleDrawMove(p);
    if (this.d.editor.isDragging()) this.d.editor.drag(p);
  }

  /** Entries to draw while a drag is under way (the press's list), else null. */
  dragEntries() {
    return this.#dragEntries;
  }

  onPointerUp(p) {
    if (this.#mode && this.#drawsOnPress(this.#mode)) return this.d.tool.handleDrawEnd(p);
    const done = this.d.editor.endDrag();
    this.#dragEntries = null;
    const store = this.d.store();
    if (!done || !store?.selectedGateId) {
      this.d.preview(null);
      this.d.redraw();
      return null;
    }
    // One store change per drag, none for a click on a gate; the count is
    // evaluated once, here.
    if (JSON.stringify(done.gate) === JSON.stringify(done.original)) {
      this.d.preview(null);
      this.d.redraw();
      return null;
    }
    const path = this.d.path();
    const shown = store.displayGates?.(path)?.find((n) => n.id === done.id)?.gate ?? store.find(done.id)?.gate;
    const { x } = this.d.axes();
    const gate = shown && shown.x_param_index !== x ? transposeGate(done.gate) : done.gate;
    const committed = store.commitGateDrag(done.id, gate, path);
    this.d.preview(null);
    this.d.redraw();
    return Promise.resolve(committed).then(() => this.d.redraw());
  }

  onClick(p) {
    // On the dot plot the quadrant's crosshairs are placed by a click, so a
    // press that pans does not place one.
    if (this.#mode === 'quadrant' && this.d.dotPlot()) this.d.tool.handleDrawStart(p);
  }

  onDoubleClick(p) {
    const mode = this.#mode;
    const tool = this.d.tool;
    if (mode === 'polygon') {
      if (tool.pendingVertexCount >= 3 || !this.d.dotPlot()) {
        tool.handleDoubleClick(p);
        return 'closed';
      }
    }
    const list = this.d.entries();
    let hit = null;
    if (this.d.dotPlot()) {
      const at = this.d.transform.pixelToData(p.x, p.y);
      hit = list.find((e) => e.gate.type !== 'quadrant' && gateContains(e.gate, at.x, at.y))?.id ?? null;
    }
    hit ??= hitTestGates(list, p, this.d.transform);
    if (mode === 'polygon') tool.startDrawing('polygon');
    if (hit) {
      this.d.drill(hit);
      return 'drill';
    }
    this.d.transform.reset();
    this.d.redraw();
    return 'reset';
  }

  /** A gate the tool completed: stored under the shown population and counted. */
  async complete(gate) {
    const store = this.d.store();
    if (!store) return;
    const parent = this.d.population() ?? null;
    const path = this.d.path();
    const when = new Date().toISOString();
    if (gate.type === 'quadrant') {
      const names = this.d.markerNames?.() ?? undefined;
      const ids = store.addQuadrantGates(gate.x_param_index, gate.y_param_index, gate.center_x, gate.center_y, parent, names ?? undefined, {
        origin: makeOrigin('drawn', when, { tool: 'quadrant' })
      });
      for (const id of ids ?? []) await store.evaluateGate(id, path)?.catch?.(() => {});
    } else {
      if (gate.type === 'polygon' && this.d.dotPlot()) {
        const b = this.d.transform.getDataBounds();
        const types = this.d.transform.getTransformTypes();
        gate.scale = { x: { type: types.x, min: b.xMin, max: b.xMax }, y: { type: types.y, min: b.yMin, max: b.yMax } };
      }
      const id = store.addGate(gate, undefined, parent, undefined, undefined, undefined, makeOrigin('drawn', when, { tool: gate.type }));
      await store.evaluateGate(id, path)?.catch?.(() => {});
    }
    this.d.redraw();
  }
}
