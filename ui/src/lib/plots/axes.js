// Axes of the two-parameter plots: background, grid, ticks, thinned labels
// and the titles that open the axis picker. A pan or zoom moves what is
// there: the ticks of an axis are those of its data bounds whatever the
// view, so their lines, marks and labels are made once per axis and only
// placed (and shown or hidden) per frame.
import { Container, Graphics, Sprite, Texture } from '$lib/platform/pixi.js';
import { TextPool } from './textPool.js';
import { axisTicks } from './scales.js';
import { clash, tickRankOrder } from './geometry.js';
import { DARK_PLOT_THEME, PLOT_MARGINS } from './theme.js';

export const TITLE_MARK = ' \u2304';

/** Ticks of both axes with their pixel positions (only those inside the viewport get grid lines). */
export function axisTickLayout(transform, xAxis, yAxis, types) {
  const v = transform.getViewport();
  const xt = axisTicks(types.x, xAxis.min, xAxis.max).map((t) => ({ ...t, px: transform.dataToPixel(t.value, yAxis.min).x }));
  const yt = axisTicks(types.y, yAxis.min, yAxis.max).map((t) => ({ ...t, py: transform.dataToPixel(xAxis.min, t.value).y }));
  const inX = (p) => p >= v.x && p <= v.x + v.width;
  const inY = (p) => p >= v.y && p <= v.y + v.height;
  return { x: xt.filter((t) => inX(t.px)), y: yt.filter((t) => inY(t.py)) };
}

/** A 1-pixel-wide stroke as a white sprite tinted: moved, never rebuilt. */
function lineSprite(parent, color) {
  const s = new Sprite(Texture.WHITE);
  s.tint = color;
  parent.addChild(s);
  return s;
}

/** A tick label's box at (x, y) with its anchors, as anchoredBox gives it, written in place. */
function setBox(t, x, y, ax, ay) {
  t.box.x = x - ax * t.w;
  t.box.y = y - ay * t.h;
  t.box.width = t.w;
  t.box.height = t.h;
}

function place(s, x, y, w, h) {
  s.position.set(x, y);
  s.width = w;
  s.height = h;
}

export class AxisRenderer {
  #container;
  /** plot background and the two axis lines: drawn again only when the viewport or theme changes */
  #back = new Graphics();
  #grid = new Container();
  #frame = new Graphics();
  #marks = new Container();
  #pool;
  #x = null;
  #y = null;
  #transform = null;
  #types = { x: 'linear', y: 'linear' };
  /** ticks of both axes with their sprites and labels, or null when the axes changed */
  #ticks = null;
  #frameAt = { x: NaN, y: NaN, width: NaN, height: NaN };
  #kept = [];
  #titles = null;
  theme = DARK_PLOT_THEME;
  margins = PLOT_MARGINS;
  /** times the ticks or the background were made again (a pan or zoom makes neither; the benchmark reads it) */
  rebuilds = 0;

  constructor(container, theme, margins) {
    this.#container = container;
    container.addChild(this.#back, this.#grid, this.#frame, this.#marks);
    this.#pool = new TextPool(container);
    if (theme) this.theme = theme;
    if (margins) this.margins = margins;
  }
  setTheme(t) {
    this.theme = t;
    this.#ticks = null;
    this.#frameAt.x = NaN;
  }
  setAxes(x, y) {
    const same = (a, b) => !!a && !!b && a.label === b.label && a.min === b.min && a.max === b.max;
    if (!same(x, this.#x) || !same(y, this.#y)) this.#ticks = null;
    this.#x = x;
    this.#y = y;
  }
  setTransform(t) {
    this.#transform = t;
    this.#ticks = null;
  }
  setTransformTypes(x, y) {
    if (x !== this.#types.x || y !== this.#types.y) this.#ticks = null;
    this.#types = { x, y };
  }
  /** Text objects made so far; a pan or zoom reuses them. */
  get textsMade() {
    return this.#pool.made;
  }

  /** Ticks, their unit positions, sprites and texts, for the axes as they are now. */
  #build() {
    this.rebuilds += 1;
    const tr = this.#transform;
    const th = this.theme;
    this.#pool.begin();
    const axis = (type, a, unit) => {
      const ticks = axisTicks(type, a.min, a.max).map((tk) => {
        const text = this.#pool.get(tk.label, 11, th.textColor);
        return { value: tk.value, unit: unit(tk.value), text, w: text.width, h: text.height, box: { x: 0, y: 0, width: 0, height: 0 }, inside: false, grid: null, mark: null };
      });
      return { ticks, order: tickRankOrder(ticks.map((t) => t.value)) };
    };
    const x = axis(this.#types.x, this.#x, (v) => tr.applyTransformX(v));
    const y = axis(this.#types.y, this.#y, (v) => tr.applyTransformY(v));
    for (const t of x.ticks) t.text.anchor.set(0.5, 0);
    for (const t of y.ticks) t.text.anchor.set(1, 0.5);
    const xt = this.#pool.get(`${this.#x.label ?? ''}${TITLE_MARK}`, 12, th.textColor);
    xt.anchor.set(0.5, 0);
    const yt = this.#pool.get(`${this.#y.label ?? ''}${TITLE_MARK}`, 12, th.textColor);
    yt.anchor.set(0.5, 1);
    yt.rotation = -Math.PI / 2;
    this.#pool.end();
    this.#titles = { x: xt, y: yt };
    // one grid line and one tick mark per tick, kept while the axes stay
    const sprites = (parent, n, color) => {
      while (parent.children.length > n) parent.children.at(-1).destroy();
      while (parent.children.length < n) lineSprite(parent, color);
      for (const s of parent.children) s.tint = color;
      return parent.children;
    };
    const n = x.ticks.length + y.ticks.length;
    const grid = sprites(this.#grid, n, th.gridColor);
    const marks = sprites(this.#marks, n, th.axisColor);
    [...x.ticks, ...y.ticks].forEach((t, i) => {
      t.grid = grid[i];
      t.mark = marks[i];
    });
    this.#ticks = { x, y };
  }

  #drawFrame(v) {
    this.rebuilds += 1;
    const th = this.theme;
    this.#back.clear().rect(v.x, v.y, v.width, v.height).fill(th.plotBackgroundColor);
    const bottom = v.y + v.height;
    this.#frame.clear().moveTo(v.x, bottom).lineTo(v.x + v.width, bottom).moveTo(v.x, v.y).lineTo(v.x, bottom).stroke({ width: 1, color: th.axisColor });
    Object.assign(this.#frameAt, v);
  }

  /** Shows the labels that do not crowd each other, as thinTickLabels keeps them. */
  #thin(axis) {
    const kept = this.#kept;
    kept.length = 0;
    for (const i of axis.order) {
      const t = axis.ticks[i];
      if (!t.inside) continue;
      let free = true;
      for (const k of kept) {
        if (clash(k.box, t.box)) {
          free = false;
          break;
        }
      }
      t.text.visible = free;
      if (free) kept.push(t);
    }
  }

  update(width, height) {
    if (!this.#x || !this.#y || !this.#transform) return;
    const tr = this.#transform;
    const v = tr.getViewport();
    if (!this.#ticks) this.#build();
    if (!tr.viewportIs(this.#frameAt)) this.#drawFrame(v);
    const bottom = v.y + v.height;
    const right = v.x + v.width;
    for (const t of this.#ticks.x.ticks) {
      const px = tr.unitToPixelX(t.unit);
      t.inside = px >= v.x && px <= right;
      t.grid.visible = t.mark.visible = t.inside;
      t.text.visible = false;
      if (!t.inside) continue;
      place(t.grid, px - 0.5, v.y, 1, v.height);
      place(t.mark, px - 0.5, bottom, 1, 5);
      t.text.position.set(px, bottom + 8);
      setBox(t, px, bottom + 8, 0.5, 0);
    }
    for (const t of this.#ticks.y.ticks) {
      const py = tr.unitToPixelY(t.unit);
      t.inside = py >= v.y && py <= bottom;
      t.grid.visible = t.mark.visible = t.inside;
      t.text.visible = false;
      if (!t.inside) continue;
      place(t.grid, v.x, py - 0.5, v.width, 1);
      place(t.mark, v.x - 5, py - 0.5, 5, 1);
      t.text.position.set(v.x - 8, py);
      setBox(t, v.x - 8, py, 1, 0.5);
    }
    this.#thin(this.#ticks.x);
    this.#thin(this.#ticks.y);
    this.#titles.x.position.set(v.x + v.width / 2, height - 20);
    this.#titles.y.position.set(15, v.y + v.height / 2);
    void width;
  }
  destroy() {
    this.#pool.destroy();
    this.#back.destroy();
    this.#frame.destroy();
    this.#grid.destroy({ children: true });
    this.#marks.destroy({ children: true });
  }
}
