// Gates on a two-parameter plot: shapes, handles, labels, the gate being
// drawn and proposed gates.
//
// A gate's pixel shape is its data points mapped through the view, and a pan
// or zoom changes that mapping by a scale and a shift per axis. So the fills
// are drawn once for a view and then only moved and scaled; the outlines are
// strips (one sprite per edge, as wide as the stroke) whose ends are mapped
// the same way and placed again, so they keep their pixel width. Labels and
// handles, which keep their pixel size and stay inside the plot area, are
// drawn once and placed.
import { Container, Graphics, Sprite, Texture } from '$lib/platform/pixi.js';
import { TextPool } from './textPool.js';
import { boxOf, clearOfPills, gatePixelGeometry, gateLabelAnchor, labelPill, quadrantLabelBox } from './geometry.js';
import { gateHandles } from './drawing.js';
import { colorNumber, DARK_PLOT_THEME } from './theme.js';

/** The pixel box `r` (drawn at view `a`) as it lies in view `b` of the same viewport. */
export function movedBox(r, v, a, b) {
  const kx = b.sx / a.sx;
  const ky = b.sy / a.sy;
  const bottom = v.y + v.height;
  return {
    x: v.x + b.ox + (r.x - v.x - a.ox) * kx,
    y: bottom - b.oy - (bottom - a.oy - r.y) * ky,
    width: r.width * kx,
    height: r.height * ky
  };
}

/** Display objects kept from one drawing to the next and handed out again by key. */
class Kept {
  #parent;
  #make;
  #old = new Map();
  #now = new Map();
  constructor(parent, make) {
    this.#parent = parent;
    this.#make = make;
  }
  begin() {
    this.#old = this.#now;
    this.#now = new Map();
  }
  get(key) {
    let o = this.#old.get(key)?.pop();
    if (!o) {
      o = this.#make(key);
      this.#parent.addChild(o);
    }
    o.visible = true;
    const list = this.#now.get(key);
    if (list) list.push(o);
    else this.#now.set(key, [o]);
    return o;
  }
  /** Destroys what this drawing did not ask for. */
  end() {
    for (const list of this.#old.values()) for (const o of list) o.destroy();
    this.#old = new Map();
  }
}

/**
 * One edge of an outline, from (x0, y0) to (x1, y1) in the pixels of the view
 * it was drawn in: a strip `width` wide along it, reaching `cap` past each end
 * (half the width where edges meet at a corner, none at a line's own ends).
 */
function edge(kept, x0, y0, x1, y1, width, cap, color, alpha) {
  const s = kept.get('edge');
  s.tint = color;
  s.alpha = alpha;
  return { s, x0, y0, x1, y1, width, cap };
}

/** Places an edge for the view that maps a pixel x of its drawing to kx·x + bx (and y alike). */
function placeEdge(e, kx, bx, ky, by) {
  const ax = kx * e.x0 + bx;
  const ay = ky * e.y0 + by;
  const dx = kx * e.x1 + bx - ax;
  const dy = ky * e.y1 + by - ay;
  const len = Math.hypot(dx, dy);
  const ux = len > 0 ? dx / len : 1;
  const uy = len > 0 ? dy / len : 0;
  e.s.rotation = Math.atan2(uy, ux);
  e.s.position.set(ax - ux * e.cap, ay - uy * e.cap);
  e.s.width = len + 2 * e.cap;
  e.s.height = e.width;
}

export class GateLayer {
  #shapes = new Graphics();
  #edges = new Container();
  #edgeList = [];
  #handles = new Container();
  #keptEdges = new Kept(this.#edges, () => {
    const s = new Sprite(Texture.WHITE);
    s.anchor.set(0, 0.5);
    return s;
  });
  #keptHandles = new Kept(this.#handles, (key) => {
    const [kind, color] = key.split('|');
    const g = new Graphics();
    if (kind === 'circle') g.circle(0, 0, 4).fill(0xffffff).stroke({ width: 1, color: Number(color) });
    else g.rect(-4, -4, 8, 8).fill(0xffffff).stroke({ width: 1, color: Number(color) });
    return g;
  });
  #temp = new Graphics();
  #pills = new Container();
  #keptPills = new Kept(this.#pills, (key) => {
    const [w, h, r, color, bg] = key.split('|').map(Number);
    return new Graphics().roundRect(0, 0, w, h, r).fill({ color: bg, alpha: 0.85 }).stroke({ width: 1, color, alpha: 0.9 });
  });
  #container;
  #pool;
  #renderer;
  #placed = [];
  /** the view the shapes were drawn in ({sx, sy, ox, oy} and the viewport) */
  #drawnAt = null;
  #now = { sx: 1, sy: 1, ox: 0, oy: 0 };
  /** labels and handles of the last update, placed again per frame */
  #labels = [];
  #handleList = [];
  #tempShown = false;
  entries = [];
  transform = null;
  theme = DARK_PLOT_THEME;
  /** times the shapes were drawn again (a pan or zoom draws none; the benchmark reads it) */
  rebuilds = 0;

  constructor(container, renderer) {
    this.#container = container;
    this.#renderer = renderer;
    container.addChild(this.#shapes, this.#edges, this.#handles, this.#temp, this.#pills);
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
  /** The label pills of the last update, in drawing order. */
  labelBoxes() {
    return this.#placed.map(({ x, y, width, height }) => ({ x, y, width, height }));
  }
  hitTest(pixel, hit) {
    // a proposed boundary is shown, not edited
    return hit(this.entries.filter((e) => !e.proposed), pixel, this.transform);
  }

  /** A label: its text and its pill (drawn once at the origin, then moved). */
  #makeLabel(text, color) {
    const t = this.#pool.get(text, 11, this.theme.textColor, 'center');
    t.anchor.set(0.5, 0.5);
    const size = labelPill({ x: 0, y: 0 }, t.width, t.height, { x: 0, y: 0, width: Infinity, height: Infinity });
    // a text without size gets an empty pill, never shown
    const pill = this.#keptPills.get(size ? `${size.width}|${size.height}|${size.radius}|${color}|${this.theme.plotBackgroundColor}` : '0|0|0|0|0');
    return { text: t, pill };
  }
  /** Puts a label at `at` (or hides it), clear of the labels placed before it. */
  #placeLabel(label, at, viewport) {
    const t = label.text;
    let pill = at && labelPill(at, t.width, t.height, viewport);
    if (!pill) {
      t.visible = false;
      label.pill.visible = false;
      return;
    }
    // labels of nested or neighbouring gates would otherwise sit on each other
    pill = clearOfPills(pill, this.#placed, viewport);
    this.#placed.push(pill);
    t.visible = true;
    label.pill.visible = true;
    label.pill.position.set(pill.x, pill.y);
    t.position.set(pill.textX, pill.textY);
  }

  /** Draws every shape for the view as it is, and makes the labels and handles. */
  update() {
    this.rebuilds += 1;
    const g = this.#shapes.clear();
    g.position.set(0, 0);
    g.scale.set(1, 1);
    for (const k of [this.#keptPills, this.#keptHandles, this.#keptEdges]) k.begin();
    this.#edgeList = [];
    this.#labels = [];
    this.#handleList = [];
    this.#pool.begin();
    const tr = this.transform;
    this.#drawnAt = null;
    if (!tr) {
      this.#placed = [];
      for (const k of [this.#keptPills, this.#keptHandles, this.#keptEdges]) k.end();
      return this.#pool.end();
    }
    const crosshairs = new Set();
    const edges = this.#edgeList;
    const strip = (x0, y0, x1, y1, width, cap, color, alpha = 1) => edges.push(edge(this.#keptEdges, x0, y0, x1, y1, width, cap, color, alpha));
    // a closed outline, its corners filled as a mitred stroke fills them at right angles
    const outline = (pts, width, color) => {
      for (let i = 0; i < pts.length; i++) {
        const a = pts[i];
        const b = pts[(i + 1) % pts.length];
        strip(a.x, a.y, b.x, b.y, width, width / 2, color);
      }
    };
    for (const e of this.entries) {
      const geo = gatePixelGeometry(e.gate, tr);
      if (!geo) continue;
      const color = colorNumber(e.color);
      const width = e.selected ? 2.5 : 2;
      if (geo.kind === 'rectangle' || geo.kind === 'range') {
        const r = geo.rect;
        g.rect(r.x, r.y, r.width, r.height).fill({ color, alpha: 0.15 });
        const right = r.x + r.width;
        const bottom = r.y + r.height;
        if (geo.kind === 'rectangle')
          outline(
            [
              { x: r.x, y: r.y },
              { x: right, y: r.y },
              { x: right, y: bottom },
              { x: r.x, y: bottom }
            ],
            width,
            color
          );
        else {
          strip(r.x, r.y, r.x, bottom, 2, 0, color);
          strip(right, r.y, right, bottom, 2, 0, color);
        }
      } else if (geo.kind === 'polygon' || geo.kind === 'ellipse') {
        const flat = geo.points.flatMap((p) => [p.x, p.y]);
        g.poly(flat, true).fill({ color, alpha: 0.15 });
        outline(geo.points, width, color);
      } else if (geo.kind === 'quadrant') {
        const key = e.quadrantGroup ?? `${e.gate.center_x},${e.gate.center_y}`;
        if (!crosshairs.has(key)) {
          crosshairs.add(key);
          const w = e.selected ? 2 : 1.5;
          strip(geo.centre.x, geo.edges.top, geo.centre.x, geo.edges.bottom, w, 0, color, 0.6);
          strip(geo.edges.left, geo.centre.y, geo.edges.right, geo.centre.y, w, 0, color, 0.6);
        }
        const r = geo.region;
        g.rect(r.x, r.y, r.width, r.height).fill({ color, alpha: 0.08 });
        this.#labels.push({ kind: 'quadrant', region: r, ...this.#makeLabel(`Q${(e.gate.quadrant_index ?? 0) + 1}`, color) });
      }
      if (e.selected) this.#makeHandles(e.gate, color);
      if (e.label && geo.kind !== 'quadrant') {
        // the shape's box in this view: the label's anchor comes from it
        const box = geo.rect ?? boxOf(geo.points);
        this.#labels.push({ kind: geo.kind, gate: e.gate, box, centre: geo.centre ?? null, ...this.#makeLabel(e.label, color) });
      }
    }
    this.#pool.end();
    for (const k of [this.#keptPills, this.#keptHandles, this.#keptEdges]) k.end();
    this.#drawnAt = { ...tr.readView({}), viewport: tr.getViewport() };
    this.#place();
  }

  /**
   * A pan or zoom: the shapes are moved and scaled from the view they were
   * drawn in, labels and handles placed again. Anything else (a new viewport)
   * draws them again.
   */
  follow() {
    const tr = this.transform;
    const d = this.#drawnAt;
    if (!tr || !d || !tr.viewportIs(d.viewport)) return this.update();
    this.#place();
  }

  #place() {
    const tr = this.transform;
    const d = this.#drawnAt;
    const v = d.viewport;
    const now = tr.readView(this.#now);
    const kx = now.sx / d.sx;
    const ky = now.sy / d.sy;
    const bottom = v.y + v.height;
    const bx = v.x + now.ox - (v.x + d.ox) * kx;
    const by = bottom - now.oy - (bottom - d.oy) * ky;
    this.#shapes.scale.set(kx, ky);
    this.#shapes.position.set(bx, by);
    for (const e of this.#edgeList) placeEdge(e, kx, bx, ky, by);
    this.#placed = [];
    for (const l of this.#labels) {
      if (l.kind === 'quadrant') {
        const box = quadrantLabelBox({ region: movedBox(l.region, v, d, now) }, v);
        this.#placeLabel(l, box && { x: box.x + box.width / 2, y: box.y + box.height / 2 }, v);
      } else {
        const geo = { kind: l.kind, rect: movedBox(l.box, v, d, now), centre: l.centre && movedPoint(l.centre, v, d, now) };
        this.#placeLabel(l, gateLabelAnchor(l.gate, geo, v, tr), v);
      }
    }
    const b = tr.getDataBounds();
    for (const h of this.#handleList) {
      const range = h.gate.type === 'range';
      const p = tr.dataToPixel(h.x, range ? b.yMin : (h.y ?? (b.yMin + b.yMax) / 2));
      h.g.position.set(p.x, range ? v.y + v.height / 2 : p.y);
    }
    this.#renderer?.invalidate?.();
  }

  #makeHandles(gate, color) {
    for (const h of gateHandles(gate)) {
      const round = h.type === 'vertex' || (h.type === 'center' && gate.type === 'ellipse');
      const g = this.#keptHandles.get(`${round ? 'circle' : 'square'}|${color}`);
      this.#handleList.push({ g, gate, x: h.x, y: h.y });
    }
  }

  /** The gate being drawn, in the theme's point colour (null clears it). */
  renderTempGate(gate, color = this.theme.pointColor) {
    // nothing drawn and nothing to draw: a pan or zoom frame leaves it alone
    if (!gate && !this.#tempShown) return;
    const g = this.#temp.clear();
    const tr = this.transform;
    this.#tempShown = !!(gate && tr);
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
    this.#edges.destroy({ children: true });
    this.#handles.destroy({ children: true });
    this.#pills.destroy({ children: true });
    this.#temp.destroy();
  }
}

function movedPoint(p, v, a, b) {
  const r = movedBox({ x: p.x, y: p.y, width: 0, height: 0 }, v, a, b);
  return { x: r.x, y: r.y };
}
