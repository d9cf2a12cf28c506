// Axes of the two-parameter plots: background, grid, ticks, thinned labels
// and the titles that open the axis picker.
import { Graphics } from '$lib/platform/pixi.js';
import { TextPool } from './textPool.js';
import { axisTicks } from './scales.js';
import { anchoredBox, thinTickLabels } from './geometry.js';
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

export class AxisRenderer {
  #container;
  #g = new Graphics();
  #pool;
  #x = null;
  #y = null;
  #transform = null;
  #types = { x: 'linear', y: 'linear' };
  theme = DARK_PLOT_THEME;
  margins = PLOT_MARGINS;

  constructor(container, theme, margins) {
    this.#container = container;
    container.addChild(this.#g);
    this.#pool = new TextPool(container);
    if (theme) this.theme = theme;
    if (margins) this.margins = margins;
  }
  setTheme(t) {
    this.theme = t;
  }
  setAxes(x, y) {
    this.#x = x;
    this.#y = y;
  }
  setTransform(t) {
    this.#transform = t;
  }
  setTransformTypes(x, y) {
    this.#types = { x, y };
  }
  #text(s, size) {
    return this.#pool.get(s, size, this.theme.textColor);
  }
  /** Text objects made so far; a pan or zoom reuses them. */
  get textsMade() {
    return this.#pool.made;
  }
  /** Tick labels placed and thinned; returns the kept ones as {text, box}. */
  #tickLabels(ticks, place) {
    const cands = ticks.map((tk) => {
      const text = this.#text(tk.label, 11);
      const p = place(tk);
      text.anchor.set(p.ax, p.ay);
      text.position.set(p.x, p.y);
      return { value: tk.value, text, box: anchoredBox(p.x, p.y, text.width, text.height, p.ax, p.ay) };
    });
    const kept = new Set(thinTickLabels(cands));
    for (const c of cands) if (!kept.has(c)) c.text.visible = false;
  }
  update(width, height) {
    if (!this.#x || !this.#y || !this.#transform) return;
    const g = this.#g;
    g.clear();
    this.#pool.begin();
    const v = this.#transform.getViewport();
    const th = this.theme;
    g.rect(v.x, v.y, v.width, v.height).fill(th.plotBackgroundColor);
    const ticks = axisTickLayout(this.#transform, this.#x, this.#y, this.#types);
    for (const t of ticks.x) g.moveTo(t.px, v.y).lineTo(t.px, v.y + v.height);
    for (const t of ticks.y) g.moveTo(v.x, t.py).lineTo(v.x + v.width, t.py);
    g.stroke({ width: 1, color: th.gridColor });
    const bottom = v.y + v.height;
    g.moveTo(v.x, bottom).lineTo(v.x + v.width, bottom).moveTo(v.x, v.y).lineTo(v.x, bottom);
    for (const t of ticks.x) g.moveTo(t.px, bottom).lineTo(t.px, bottom + 5);
    for (const t of ticks.y) g.moveTo(v.x - 5, t.py).lineTo(v.x, t.py);
    g.stroke({ width: 1, color: th.axisColor });
    this.#tickLabels(ticks.x, (t) => ({ x: t.px, y: bottom + 8, ax: 0.5, ay: 0 }));
    this.#tickLabels(ticks.y, (t) => ({ x: v.x - 8, y: t.py, ax: 1, ay: 0.5 }));
    const xt = this.#text(`${this.#x.label ?? ''}${TITLE_MARK}`, 12);
    xt.anchor.set(0.5, 0);
    xt.position.set(v.x + v.width / 2, height - 20);
    const yt = this.#text(`${this.#y.label ?? ''}${TITLE_MARK}`, 12);
    yt.anchor.set(0.5, 1);
    yt.rotation = -Math.PI / 2;
    yt.position.set(15, v.y + v.height / 2);
    this.#pool.end();
    void width;
  }
  destroy() {
    this.#pool.destroy();
    this.#g.destroy();
  }
}
