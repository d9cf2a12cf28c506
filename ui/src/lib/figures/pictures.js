// Pictures embedded in figures, drawn on 2-D canvases of the page.
import { hex } from './svgText.js';
import { MAX_EXPORT_PIXELS } from './figureLayout.js';

export const NO_CANVAS = 'Could not create a 2D canvas for the export image';

/** @typedef {CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D} Context2D */

/** @returns {HTMLCanvasElement | OffscreenCanvas} */
function makeCanvas(w, h) {
  if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(w, h);
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return c;
}

async function toDataUrl(canvas) {
  if (typeof canvas.toDataURL === 'function') return canvas.toDataURL('image/png');
  const blob = await canvas.convertToBlob({ type: 'image/png' });
  const bytes = new Uint8Array(await blob.arrayBuffer());
  let bin = '';
  for (let i = 0; i < bytes.length; i += 0x8000) bin += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return `data:image/png;base64,${btoa(bin)}`;
}

/** Square size and stride of the points, as the screen draws them. */
export function pointStyle(count) {
  return { stride: count > 100_000 ? Math.ceil(count / 100_000) : 1, size: count > 30_000 ? 1 : 2 };
}

/**
 * The points picture: every "points" event over the viewport, at the
 * figure's resolution. Backgate first, at alpha 0.3 in the look's colour.
 */
export async function drawPointsPicture(events, tr, look, { widthPx, heightPx, scale }, create = makeCanvas) {
  if (widthPx * heightPx > MAX_EXPORT_PIXELS) {
    throw new Error(`Export too large: ${widthPx} x ${heightPx} px. Lower the size or the DPI.`);
  }
  const canvas = create(widthPx, heightPx);
  const ctx = /** @type {Context2D | null | undefined} */ (canvas?.getContext?.('2d'));
  if (!ctx) throw new Error(NO_CANVAS);
  ctx.setTransform(scale, 0, 0, scale, -tr.viewport.left * scale, -tr.viewport.top * scale);
  const ordered = [...events].sort((a, b) => (a.role === 'backgate' ? -1 : 0) - (b.role === 'backgate' ? -1 : 0));
  for (const ev of ordered) {
    const n = Math.min(ev.x.length, ev.y.length);
    const { stride, size } = pointStyle(n);
    const backgate = ev.role === 'backgate';
    ctx.globalAlpha = backgate ? 0.3 : look.theme.pointAlpha;
    const uniform = hex(backgate ? look.backgateColor : look.theme.pointColor);
    ctx.fillStyle = uniform;
    for (let i = 0; i < n; i += stride) {
      const px = tr.toPixelX(ev.x[i]);
      const py = tr.toPixelY(ev.y[i]);
      if (!tr.inside(px, py, size)) continue;
      if (!backgate && ev.colors?.[i] != null) ctx.fillStyle = hex(ev.colors[i]);
      else if (!backgate && ev.colors) ctx.fillStyle = uniform;
      ctx.fillRect(px - size / 2, py - size / 2, size, size);
    }
  }
  ctx.globalAlpha = 1;
  return toDataUrl(canvas);
}

/** The density or zebra canvas enlarged 4 times with smoothing. */
export async function drawBinsPicture(image, create = makeCanvas) {
  const w = Math.max(1, (image?.width ?? 1) * 4);
  const h = Math.max(1, (image?.height ?? 1) * 4);
  const canvas = create(w, h);
  const ctx = /** @type {Context2D | null | undefined} */ (canvas?.getContext?.('2d'));
  if (!ctx) throw new Error(NO_CANVAS);
  ctx.imageSmoothingEnabled = true;
  ctx.imageSmoothingQuality = 'high';
  ctx.drawImage(image, 0, 0, w, h);
  return toDataUrl(canvas);
}

/** Text width in the figure's font through a canvas, or undefined. */
export function canvasMeasurer(family) {
  /** @type {Context2D | null} */
  let ctx = null;
  try {
    ctx = /** @type {Context2D | null} */ (makeCanvas(1, 1).getContext('2d'));
  } catch {
    ctx = null;
  }
  if (!ctx) return () => undefined;
  return (text, size) => {
    ctx.font = `${size}px ${family}`;
    return ctx.measureText(text).width;
  };
}
