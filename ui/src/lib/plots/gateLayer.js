// Gates on a two-parameter plot: shapes, handles, labels, the gate being
// drawn and proposed gates.
import { Graphics } from '$lib/platform/pixi.js';
import { TextPool } from './textPool.js';
import { clearOfPills, gatePixelGeometry, gateLabelAnchor, labelPill, quadrantLabelBox } from './geometry.js';
import { gateHandles } from './drawing.js';
import { colorNumber, DARK_PLOT_THEME } from './theme.js';

export class GateLayer {
  #shapes = new Graphics();
  #pills = new Graphics();
  #temp = new Graphics();
  #container;
  #pool;
  #renderer;
  #placed = [];
  entries = [];
  transform = null;
  theme = DARK_PLOT_THEME;

  constructor(container, renderer) {
    this.#container = container;
    this.#renderer = renderer;
    container.addChild(this.#shapes, this.#temp, this.#pills);
    this.#pool = new TextPool(container);
  }
  setGates(entries) {
    this.entries = entries ?? [];
  }
  setTheme(t) {
    this.theme = t;
  }
  setTransform(t) {
    this.transform = t;
  }
  #text(s) {
    const t = this.#pool.get(s, 11, this.theme.textColor, 'center');
    t.anchor.set(0.5, 0.5);
    return t;
  }
  #label(text, at, color, viewport) {
    const t = this.#text(text);
    let pill = labelPill(at, t.width, t.height, viewport);
    if (!pill) {
      t.visible = false;
      return;
    }
    // labels of nested or neighbouring gates would otherwise sit on each other
    pill = clearOfPills(pill, this.#placed, viewport);
    this.#placed.push(pill);
    this.#pills
      .roundRect(pill.x, pill.y, pill.width, pill.height, pill.radius)
      .fill({ color: this.theme.plotBackgroundColor, alpha: 0.85 })
      .stroke({ width: 1, color, alpha: 0.9 });
    t.position.set(pill.textX, pill.textY);
  }
  /** The label pills of the last update, in drawing order. */
  labelBoxes() {
    return this.#placed.map(({ x, y, width, height }) => ({ x, y, width, height }));
  }
  hitTest(pixel, hit) {
    // a proposed boundary is shown, not edited
    return hit(this.entries.filter((e) => !e.proposed), pixel, this.transform);
  }
  update() {
    const g = this.#shapes.clear();
    this.#pills.clear();
    this.#placed = [];
    this.#pool.begin();
    const tr = this.transform;
    if (!tr) return this.#pool.end();
    const v = tr.getViewport();
    const crosshairs = new Set();
    for (const e of this.entries) {
      const geo = gatePixelGeometry(e.gate, tr);
      if (!geo) continue;
      const color = colorNumber(e.color);
      const width = e.selected ? 2.5 : 2;
      if (geo.kind === 'rectangle' || geo.kind === 'range') {
        const r = geo.rect;
        g.rect(r.x, r.y, r.width, r.height).fill({ color, alpha: 0.15 });
        if (geo.kind === 'rectangle') g.rect(r.x, r.y, r.width, r.height).stroke({ width, color });
        else g.moveTo(r.x, r.y).lineTo(r.x, r.y + r.height).moveTo(r.x + r.width, r.y).lineTo(r.x + r.width, r.y + r.height).stroke({ width: 2, color });
      } else if (geo.kind === 'polygon' || geo.kind === 'ellipse') {
        const flat = geo.points.flatMap((p) => [p.x, p.y]);
        g.poly(flat, true).fill({ color, alpha: 0.15 }).stroke({ width, color });
      } else if (geo.kind === 'quadrant') {
        const key = e.quadrantGroup ?? `${e.gate.center_x},${e.gate.center_y}`;
        if (!crosshairs.has(key)) {
          crosshairs.add(key);
          g.moveTo(geo.centre.x, geo.edges.top).lineTo(geo.centre.x, geo.edges.bottom).moveTo(geo.edges.left, geo.centre.y).lineTo(geo.edges.right, geo.centre.y);
          g.stroke({ width: e.selected ? 2 : 1.5, color, alpha: 0.6 });
        }
        const r = geo.region;
        g.rect(r.x, r.y, r.width, r.height).fill({ color, alpha: 0.08 });
        const box = quadrantLabelBox(geo, v);
        if (box) this.#label(`Q${(e.gate.quadrant_index ?? 0) + 1}`, { x: box.x + box.width / 2, y: box.y + box.height / 2 }, color, v);
      }
      if (e.selected) this.#handles(g, e.gate, color);
      if (e.label && geo.kind !== 'quadrant') {
        const at = gateLabelAnchor(e.gate, geo, v, tr);
        if (at) this.#label(e.label, at, color, v);
      }
    }
    this.#pool.end();
    this.#renderer?.invalidate?.();
  }
  #handles(g, gate, color) {
    const tr = this.transform;
    const b = tr.getDataBounds();
    for (const h of gateHandles(gate)) {
      const y = h.y ?? (b.yMin + b.yMax) / 2;
      const p = tr.dataToPixel(h.x, gate.type === 'range' ? b.yMin : y);
      const py = gate.type === 'range' ? tr.getViewport().y + tr.getViewport().height / 2 : p.y;
      if (h.type === 'vertex' || (h.type === 'center' && gate.type === 'ellipse')) g.circle(p.x, py, 4).fill(0xffffff).stroke({ width: 1, color });
      else g.rect(p.x - 4, py - 4, 8, 8).fill(0xffffff).stroke({ width: 1, color });
    }
  }
  /** The gate being drawn, in the theme's point colour (null clears it). */
  renderTempGate(gate, color = this.theme.pointColor) {
    const g = this.#temp.clear();
    const tr = this.transform;
    if (gate && tr) {
      if (gate.type === 'polygon') {
        const pts = gate.vertices.map(([x, y]) => tr.dataToPixel(x, y));
        if (pts.length >= 2) {
          g.moveTo(pts[0].x, pts[0].y);
          for (const p of pts.slice(1)) g.lineTo(p.x, p.y);
          g.stroke({ width: 1.5, color });
        }
        for (const p of pts) g.circle(p.x, p.y, 4).fill(0xffffff);
      } else {
        const geo = gatePixelGeometry(gate, tr);
        if (geo?.kind === 'quadrant') {
          g.moveTo(geo.centre.x, geo.edges.top).lineTo(geo.centre.x, geo.edges.bottom).moveTo(geo.edges.left, geo.centre.y).lineTo(geo.edges.right, geo.centre.y);
          g.stroke({ width: 1.5, color, alpha: 0.6 });
        } else if (geo?.rect) g.rect(geo.rect.x, geo.rect.y, geo.rect.width, geo.rect.height).fill({ color, alpha: 0.1 }).stroke({ width: 1.5, color });
        else if (geo?.points) g.poly(geo.points.flatMap((p) => [p.x, p.y]), true).fill({ color, alpha: 0.1 }).stroke({ width: 1.5, color });
      }
    }
    this.#renderer?.invalidate?.();
  }
  destroy() {
    this.#pool.destroy();
    this.#shapes.destroy();
    this.#pills.destroy();
    this.#temp.destroy();
  }
}
