// Layout, look and coordinate transform of an exported figure. The figure's
// rules are fixed and independent of the screen, except that the zoom and pan
// seen on screen are kept.
import { axisTransform } from '$lib/gates/axisTransform.js';
import { DARK_PLOT_THEME, LIGHT_PLOT_THEME } from '$lib/theme/themes.js';

export const FIGURE_FONT_FAMILY = "Arial, Helvetica, 'Liberation Sans', 'DejaVu Sans', sans-serif";
export const FIGURE_MARGINS = Object.freeze({ left: 60, right: 20, top: 20, bottom: 50 });
export const TITLE_SPACE = 24;
export const TEXT_SIZES = Object.freeze({ tick: 11, axisTitle: 12, gateLabel: 11, title: 13, legend: 10 });

// More pixels than this in one exported picture is refused before any canvas
// or raster is made (the back end holds the same limit for PNG files).
export const MAX_EXPORT_PIXELS = 400_000_000;

/** Colours of a figure from its background. */
export function exportLook(background) {
  if (background === 'black') {
    return { theme: DARK_PLOT_THEME, pageFill: 0x000000, plotFill: 0x000000, pillFill: 0x000000, backgateColor: 0x555555 };
  }
  const fill = background === 'white' ? 0xffffff : null;
  return { theme: LIGHT_PLOT_THEME, pageFill: fill, plotFill: fill, pillFill: 0xffffff, backgateColor: 0xbbbbbb };
}

/** Figure size, margins and the viewport inside them. */
export function figureLayout(settings) {
  const width = Math.max(1, Number(settings?.width) || 1);
  const height = Math.max(1, Number(settings?.height) || 1);
  const title = String(settings?.title ?? '').trim();
  const top = FIGURE_MARGINS.top + (title ? TITLE_SPACE : 0);
  const viewport = {
    left: FIGURE_MARGINS.left,
    top,
    width: Math.max(1, width - FIGURE_MARGINS.left - FIGURE_MARGINS.right),
    height: Math.max(1, height - top - FIGURE_MARGINS.bottom)
  };
  return { width, height, title, viewport };
}

/** Pixels of a picture `pt` points wide at `dpi` (at least 1). */
export function picturePixels(pt, dpi) {
  return Math.max(1, Math.round((pt * dpi) / 72));
}

/**
 * The figure's message when a picture of w × h points at `dpi` would exceed
 * the pixel cap, else null.
 */
export function tooLargeMessage(wPt, hPt, dpi) {
  const w = picturePixels(wPt, dpi);
  const h = picturePixels(hPt, dpi);
  return w * h > MAX_EXPORT_PIXELS ? `Export too large: ${w} x ${h} px. Lower the size or the DPI.` : null;
}

/**
 * Data ↔ figure coordinates over one viewport. `view` is the screen
 * transform's {viewport, scale, offset}: zoom factors are copied and offsets
 * scaled by the ratio of the viewports, so the figure shows what the screen
 * showed.
 */
export class FigureTransform {
  constructor(viewport, xAxis, yAxis, view = null) {
    this.viewport = viewport;
    this.x = axisTransform({ type: xAxis?.type ?? 'linear', min: xAxis?.min ?? 0, max: xAxis?.max ?? 1 });
    this.y = axisTransform({ type: yAxis?.type ?? 'linear', min: yAxis?.min ?? 0, max: yAxis?.max ?? 1 });
    this.xAxis = xAxis;
    this.yAxis = yAxis;
    this.zoom = { x: 1, y: 1 };
    this.offset = { x: 0, y: 0 };
    if (view) this.matchZoom(view);
  }

  matchZoom(view) {
    const sx = Number(view?.scale?.x);
    const sy = Number(view?.scale?.y);
    this.zoom = { x: sx > 0 ? sx : 1, y: sy > 0 ? sy : 1 };
    const vw = Number(view?.viewport?.width);
    const vh = Number(view?.viewport?.height);
    const ox = Number(view?.offset?.x) || 0;
    const oy = Number(view?.offset?.y) || 0;
    this.offset = { x: vw > 0 ? (ox * this.viewport.width) / vw : 0, y: vh > 0 ? (oy * this.viewport.height) / vh : 0 };
  }

  #unitX(v) {
    const a = this.x.forward(this.xAxis?.min ?? 0);
    const b = this.x.forward(this.xAxis?.max ?? 1);
    return b === a ? 0.5 : (this.x.forward(v) - a) / (b - a);
  }

  #unitY(v) {
    const a = this.y.forward(this.yAxis?.min ?? 0);
    const b = this.y.forward(this.yAxis?.max ?? 1);
    return b === a ? 0.5 : (this.y.forward(v) - a) / (b - a);
  }

  toPixelX(v) {
    return this.viewport.left + this.#unitX(v) * this.viewport.width * this.zoom.x + this.offset.x;
  }

  toPixelY(v) {
    return this.viewport.top + (1 - this.#unitY(v)) * this.viewport.height * this.zoom.y + this.offset.y;
  }

  /** Data value at a figure x (the inverse of toPixelX). */
  fromPixelX(px) {
    const u = (px - this.viewport.left - this.offset.x) / (this.viewport.width * this.zoom.x);
    const a = this.x.forward(this.xAxis?.min ?? 0);
    const b = this.x.forward(this.xAxis?.max ?? 1);
    return this.x.inverse(a + u * (b - a));
  }

  fromPixelY(py) {
    const u = 1 - (py - this.viewport.top - this.offset.y) / (this.viewport.height * this.zoom.y);
    const a = this.y.forward(this.yAxis?.min ?? 0);
    const b = this.y.forward(this.yAxis?.max ?? 1);
    return this.y.inverse(a + u * (b - a));
  }

  inside(px, py, pad = 0) {
    const { left, top, width, height } = this.viewport;
    return px >= left - pad && px <= left + width + pad && py >= top - pad && py <= top + height + pad;
  }
}
