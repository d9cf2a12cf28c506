// Data ↔ pixels for a two-parameter plot, with zoom and pan.
import { toUnit, fromUnit, logicleUnit, hyperlogUnit, asinhToUnit, effectiveTop, scaleWord } from './scales.js';

export const MIN_ZOOM = 0.1;
export const MAX_ZOOM = 100;
const clampZoom = (f) => Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, f));

export class PlotTransform {
  #dataBounds = { xMin: 0, xMax: 262144, yMin: 0, yMax: 262144 };
  #viewport = { x: 0, y: 0, width: 0, height: 0 };
  #scale = { x: 1, y: 1 };
  #offset = { x: 0, y: 0 };
  #xTransformType = 'linear';
  #yTransformType = 'linear';

  constructor(bounds, viewport) {
    if (bounds) this.setDataBounds(bounds);
    if (viewport) this.setViewport(viewport);
  }

  setXTransform(type) {
    this.#xTransformType = scaleWord(type);
  }
  setYTransform(type) {
    this.#yTransformType = scaleWord(type);
  }
  getTransformTypes() {
    return { x: this.#xTransformType, y: this.#yTransformType };
  }
  setDataBounds(b) {
    this.#dataBounds = { xMin: b.xMin, xMax: b.xMax, yMin: b.yMin, yMax: b.yMax };
  }
  setViewport(v) {
    this.#viewport = { x: v.x, y: v.y, width: v.width, height: v.height };
  }
  getViewport() {
    return { ...this.#viewport };
  }
  getDataBounds() {
    return { ...this.#dataBounds };
  }
  getScale() {
    return { ...this.#scale };
  }
  getOffset() {
    return { ...this.#offset };
  }

  xAxis() {
    return { type: this.#xTransformType, min: this.#dataBounds.xMin, max: this.#dataBounds.xMax };
  }
  yAxis() {
    return { type: this.#yTransformType, min: this.#dataBounds.yMin, max: this.#dataBounds.yMax };
  }
  applyTransformX(x) {
    return toUnit(x, this.xAxis());
  }
  applyTransformY(y) {
    return toUnit(y, this.yAxis());
  }
  applyInverseTransformX(u) {
    return fromUnit(u, this.xAxis());
  }
  applyInverseTransformY(u) {
    return fromUnit(u, this.yAxis());
  }

  /** Unit positions to pixels (the step shared by every drawing). */
  unitToPixel(ux, uy) {
    const v = this.#viewport;
    return {
      x: v.x + ux * v.width * this.#scale.x + this.#offset.x,
      y: v.y + v.height - uy * v.height * this.#scale.y - this.#offset.y
    };
  }
  /** unitToPixel's x alone, making no object (drawing that runs every frame). */
  unitToPixelX(ux) {
    const v = this.#viewport;
    return v.x + ux * v.width * this.#scale.x + this.#offset.x;
  }
  /** unitToPixel's y alone, making no object. */
  unitToPixelY(uy) {
    const v = this.#viewport;
    return v.y + v.height - uy * v.height * this.#scale.y - this.#offset.y;
  }
  /** Zoom and pan written into `out` ({sx, sy, ox, oy}), making no object. */
  readView(out) {
    out.sx = this.#scale.x;
    out.sy = this.#scale.y;
    out.ox = this.#offset.x;
    out.oy = this.#offset.y;
    return out;
  }
  /** Whether the viewport is this box. */
  viewportIs(v) {
    const w = this.#viewport;
    return !!v && w.x === v.x && w.y === v.y && w.width === v.width && w.height === v.height;
  }
  pixelToUnit(px, py) {
    const v = this.#viewport;
    return {
      x: (px - v.x - this.#offset.x) / (v.width * this.#scale.x),
      y: (v.y + v.height - py - this.#offset.y) / (v.height * this.#scale.y)
    };
  }
  dataToPixel(x, y) {
    return this.unitToPixel(this.applyTransformX(x), this.applyTransformY(y));
  }
  pixelToData(px, py) {
    const u = this.pixelToUnit(px, py);
    return { x: this.applyInverseTransformX(u.x), y: this.applyInverseTransformY(u.y) };
  }
  dataRectToPixelRect(xMin, yMin, xMax, yMax) {
    const a = this.dataToPixel(xMin, yMax);
    const b = this.dataToPixel(xMax, yMin);
    return { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y };
  }

  zoom(factor, pixel) {
    const v = this.#viewport;
    const u = this.pixelToUnit(pixel.x, pixel.y);
    this.#scale = { x: clampZoom(this.#scale.x * factor), y: clampZoom(this.#scale.y * factor) };
    this.#offset = {
      x: pixel.x - v.x - u.x * v.width * this.#scale.x,
      y: v.y + v.height - pixel.y - u.y * v.height * this.#scale.y
    };
  }
  pan(delta) {
    this.#offset = { x: this.#offset.x + delta.x, y: this.#offset.y - delta.y };
  }
  reset() {
    this.#scale = { x: 1, y: 1 };
    this.#offset = { x: 0, y: 0 };
  }
  matchZoom(scale, offset, fromViewport) {
    const v = this.#viewport;
    const rx = fromViewport?.width ? v.width / fromViewport.width : 1;
    const ry = fromViewport?.height ? v.height / fromViewport.height : 1;
    this.#scale = { x: scale.x, y: scale.y };
    this.#offset = { x: offset.x * rx, y: offset.y * ry };
  }
  isZoomed() {
    return this.#scale.x !== 1 || this.#scale.y !== 1 || this.#offset.x !== 0 || this.#offset.y !== 0;
  }

  /** (x, y) → pixel with the unit functions chosen once; reuses its result object. */
  createBatchTransformer() {
    const fx = unitFunction(this.#xTransformType, this.#dataBounds.xMin, this.#dataBounds.xMax);
    const fy = unitFunction(this.#yTransformType, this.#dataBounds.yMin, this.#dataBounds.yMax);
    const v = this.#viewport;
    const sx = v.width * this.#scale.x;
    const sy = v.height * this.#scale.y;
    const ox = v.x + this.#offset.x;
    const oy = v.y + v.height - this.#offset.y;
    const out = { x: 0, y: 0 };
    return (x, y) => {
      out.x = ox + fx(x) * sx;
      out.y = oy - fy(y) * sy;
      return out;
    };
  }
}

/** The unit function of one axis, constants computed once. */
export function unitFunction(type, min, max) {
  switch (type) {
    case 'log': {
      const d = Math.max(1, Math.ceil(Math.log10(max)));
      return (v) => (v <= 1 ? 0 : Math.log10(v) / d);
    }
    case 'logicle': {
      return logicleUnit(effectiveTop(max));
    }
    case 'hyperlog': {
      return hyperlogUnit(effectiveTop(max));
    }
    case 'asinh': {
      const top = effectiveTop(max);
      return (v) => asinhToUnit(v, 150, top);
    }
    default: {
      const span = max - min;
      return span === 0 ? () => 0.5 : (v) => (v - min) / span;
    }
  }
}
