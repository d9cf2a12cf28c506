// Pointer input on a two-parameter plot: wheel zoom, drag to pan, clicks and
// double clicks, and presses the view takes for gates or drawing.

export const DOUBLE_CLICK_MS = 350;
export const DOUBLE_CLICK_GAP_PX = 8;
export const CLICK_MOVE_PX = 6;
export const CLICK_TOLERANCE_PX = 3;

export class PlotInteraction {
  mode = 'pan';
  isDragging = false;
  isInteractingWithGate = false;
  last = null;
  down = null;
  drawStart = null;
  lastClick = null;
  #handlers = null;

  constructor(canvas, transform, callbacks = {}, now = () => performance.now()) {
    this.canvas = canvas;
    this.transform = transform;
    this.callbacks = callbacks;
    this.now = now;
    this.#handlers = {
      wheel: (e) => this.wheel(e),
      pointerdown: (e) => this.press(e),
      pointermove: (e) => this.move(e),
      pointerup: (e) => this.release(e),
      pointerleave: (e) => this.release(e)
    };
    for (const [k, f] of Object.entries(this.#handlers)) canvas.addEventListener(k, f, k === 'wheel' ? { passive: false } : undefined);
    this.#cursor('grab');
  }
  #cursor(c) {
    if (this.canvas?.style) this.canvas.style.cursor = c;
  }
  #pos(e) {
    const r = this.canvas.getBoundingClientRect();
    return { x: e.clientX - r.left, y: e.clientY - r.top };
  }
  setMode(mode) {
    this.mode = mode === 'draw' ? 'draw' : 'pan';
    this.#cursor(this.mode === 'draw' ? 'crosshair' : 'grab');
  }
  getMode() {
    return this.mode;
  }
  setTransform(t) {
    this.transform = t;
  }
  setCallbacks(c) {
    this.callbacks = { ...this.callbacks, ...c };
  }
  wheel(e) {
    e.preventDefault?.();
    const p = this.#pos(e);
    this.transform.zoom(e.deltaY > 0 ? 0.9 : 1.1, p);
    this.callbacks.onZoom?.();
  }
  press(e) {
    const p = this.#pos(e);
    this.isDragging = true;
    this.last = p;
    this.down = p;
    try {
      this.canvas.setPointerCapture?.(e.pointerId);
    } catch {
      // synthetic events have no live pointer
    }
    this.isInteractingWithGate = !!this.callbacks.onPointerDown?.(p, e);
    if (this.isInteractingWithGate) this.#cursor('move');
    else if (this.mode === 'pan') this.#cursor('grabbing');
    else this.drawStart = p;
  }
  move(e) {
    if (!this.isDragging) return;
    const p = this.#pos(e);
    if (this.isInteractingWithGate) {
      this.callbacks.onPointerMove?.(p, e);
    } else if (this.mode === 'pan') {
      this.transform.pan({ x: p.x - this.last.x, y: p.y - this.last.y });
      this.callbacks.onPan?.();
    } else {
      this.callbacks.onPointerMove?.(p, e);
    }
    this.last = p;
  }
  release(e) {
    if (!this.isDragging) return;
    const p = this.#pos(e);
    if (this.isInteractingWithGate) {
      this.callbacks.onPointerUp?.(p, e);
      this.setMode(this.mode);
    } else if (this.mode === 'pan') {
      this.#cursor('grab');
    } else {
      this.callbacks.onPointerUp?.(p, e);
      this.drawStart = null;
    }
    if (!this.isInteractingWithGate && this.last && Math.abs(p.x - this.last.x) <= CLICK_TOLERANCE_PX && Math.abs(p.y - this.last.y) <= CLICK_TOLERANCE_PX) {
      this.callbacks.onClick?.(p, this.transform.pixelToData(p.x, p.y));
    }
    const moved = Math.hypot(p.x - this.down.x, p.y - this.down.y);
    if (moved < CLICK_MOVE_PX) {
      const t = this.now();
      const prev = this.lastClick;
      if (prev && t - prev.t < DOUBLE_CLICK_MS && Math.hypot(p.x - prev.x, p.y - prev.y) <= DOUBLE_CLICK_GAP_PX) {
        this.lastClick = null;
        this.callbacks.onDoubleClick?.(p, this.transform.pixelToData(p.x, p.y));
      } else this.lastClick = { t, x: p.x, y: p.y };
    } else this.lastClick = null;
    this.isDragging = false;
    this.last = this.down = null;
    this.isInteractingWithGate = false;
    try {
      this.canvas.releasePointerCapture?.(e.pointerId);
    } catch {
      // not captured
    }
  }
  destroy() {
    for (const [k, f] of Object.entries(this.#handlers)) this.canvas.removeEventListener(k, f);
  }
}
