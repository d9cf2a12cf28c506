// The figure writer: an ExportScene (what a plot view shows) as SVG text
// sized in points. Pictures (the points of a dot plot, the density image)
// are made by the caller's `pictures` functions and embedded as data URLs.
import { escapeText, hex, num } from './svgText.js';
import {
  FIGURE_FONT_FAMILY,
  FigureTransform,
  TEXT_SIZES,
  exportLook,
  figureLayout,
  picturePixels
} from './figureLayout.js';
// ticks and gate labels follow the plot on screen: the same tick rule and
// label texts, the same label anchors and the same way of keeping labels apart
import { axisTicks as screenAxisTicks } from '$lib/plots/scales.js';
import { clearOfPills, gateLabelAnchor, labelPill } from '$lib/plots/geometry.js';

const CLIP_ID = 'plot-clip';
const LINE = 1.2;
const BASELINE = 0.92;

/** Text width: a canvas measurer when given, else characters × size × 0.56. */
export function textWidth(text, size, measure) {
  const w = measure?.(String(text), size);
  return Number.isFinite(w) ? w : String(text).length * size * 0.56;
}

function anchorName(anchorX) {
  return anchorX === 0 ? 'start' : anchorX === 1 ? 'end' : 'middle';
}

/**
 * One text element whose box top is at `y` when anchorY is 0, its middle when
 * 0.5; lines as tspans.
 */
function textElement(text, x, y, { size, fill, anchorX = 0.5, anchorY = 0, bold = false, transform = '' }) {
  const lines = String(text).split('\n');
  const boxTop = y - anchorY * lines.length * LINE * size;
  const first = boxTop + BASELINE * size;
  const attrs = `font-size="${num(size)}" fill="${hex(fill)}" text-anchor="${anchorName(anchorX)}"${bold ? ' font-weight="bold"' : ''}${transform ? ` transform="${transform}"` : ''}`;
  if (lines.length === 1) return `<text x="${num(x)}" y="${num(first)}" ${attrs}>${escapeText(text)}</text>`;
  const spans = lines.map((l, i) => `<tspan x="${num(x)}" y="${num(first + i * LINE * size)}">${escapeText(l)}</tspan>`).join('');
  return `<text x="${num(x)}" y="${num(first)}" ${attrs}>${spans}</text>`;
}

function pill(cx, cy, label, color, look, size, measure) {
  const lines = String(label).split('\n');
  const w = Math.max(...lines.map((l) => textWidth(l, size, measure))) + 8;
  const h = lines.length * LINE * size + 4;
  return { cx, cy, w, h, label, color, size };
}

function clampPill(p, vp) {
  const cx = Math.min(Math.max(p.cx, vp.left + p.w / 2), vp.left + vp.width - p.w / 2);
  const cy = Math.min(Math.max(p.cy, vp.top + p.h / 2), vp.top + vp.height - p.h / 2);
  return { ...p, cx, cy };
}

function pillRect(p, look) {
  return `<rect x="${num(p.cx - p.w / 2)}" y="${num(p.cy - p.h / 2)}" width="${num(p.w)}" height="${num(p.h)}" rx="3" fill="${hex(look.pillFill)}" fill-opacity="0.85" stroke="${hex(p.color)}" stroke-opacity="0.9" stroke-width="1"/>`;
}

function pillText(p, look) {
  return textElement(p.label, p.cx, p.cy, { size: p.size, fill: look.theme.textColor, anchorY: 0.5 });
}

/** Labels whose boxes would overlap the previous kept one are left out. */
function thinLabels(ticks, pos, size, measure, vertical) {
  const out = [];
  let lastEnd = -Infinity;
  const sorted = [...ticks].sort((a, b) => pos(a) - pos(b));
  for (const tk of sorted) {
    const extent = vertical ? LINE * size : textWidth(tk.label, size, measure);
    const p = pos(tk);
    if (p - extent / 2 < lastEnd + 2) continue;
    out.push(tk);
    lastEnd = p + extent / 2;
  }
  return out;
}

function head(layout, look) {
  const { width, height, title, viewport: vp } = layout;
  const parts = [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.1" width="${num(width)}pt" height="${num(height)}pt" viewBox="0 0 ${num(width)} ${num(height)}" font-family="${escapeText(FIGURE_FONT_FAMILY)}">`
  ];
  if (title) parts.push(`<title>${escapeText(title)}</title>`);
  parts.push(`<defs><clipPath id="${CLIP_ID}"><rect x="${num(vp.left)}" y="${num(vp.top)}" width="${num(vp.width)}" height="${num(vp.height)}"/></clipPath></defs>`);
  if (look.pageFill !== null) parts.push(`<rect id="background" x="0" y="0" width="${num(width)}" height="${num(height)}" fill="${hex(look.pageFill)}"/>`);
  if (look.plotFill !== null) parts.push(`<rect id="plot-area" x="${num(vp.left)}" y="${num(vp.top)}" width="${num(vp.width)}" height="${num(vp.height)}" fill="${hex(look.plotFill)}"/>`);
  return parts;
}

function axesGroup(layout, look, xTicks, yTicks, xLabel, yLabel, measure) {
  const vp = layout.viewport;
  const bottom = vp.top + vp.height;
  const out = [];
  if (xTicks.length || yTicks.length) {
    const d = [
      ...xTicks.map((tk) => `M${num(tk.px)} ${num(vp.top)}V${num(bottom)}`),
      ...yTicks.map((tk) => `M${num(vp.left)} ${num(tk.py)}H${num(vp.left + vp.width)}`)
    ].join('');
    out.push(`<path id="grid" d="${d}" fill="none" stroke="${hex(look.theme.gridColor)}" stroke-width="1"/>`);
  }
  const axis = [
    `M${num(vp.left)} ${num(vp.top)}V${num(bottom)}H${num(vp.left + vp.width)}`,
    ...xTicks.map((tk) => `M${num(tk.px)} ${num(bottom)}v5`),
    ...yTicks.map((tk) => `M${num(vp.left)} ${num(tk.py)}h-5`)
  ].join('');
  const g = [`<g id="axes">`, `<path d="${axis}" fill="none" stroke="${hex(look.theme.axisColor)}" stroke-width="1"/>`];
  const size = TEXT_SIZES.tick;
  const xs = thinLabels(xTicks, (tk) => tk.px, size, measure, false);
  const ys = thinLabels(yTicks, (tk) => tk.py, size, measure, true);
  g.push('<g id="tick-labels">');
  for (const tk of xs) g.push(textElement(tk.label, tk.px, bottom + 8, { size, fill: look.theme.textColor }));
  for (const tk of ys) g.push(textElement(tk.label, vp.left - 8, tk.py, { size, fill: look.theme.textColor, anchorX: 1, anchorY: 0.5 }));
  g.push('</g>');
  const ts = TEXT_SIZES.axisTitle;
  g.push('<g id="axis-titles">');
  if (xLabel) g.push(textElement(xLabel, vp.left + vp.width / 2, layout.height - 20, { size: ts, fill: look.theme.textColor }));
  if (yLabel) {
    const cx = 15 - (LINE - BASELINE) * ts;
    const cy = vp.top + vp.height / 2;
    g.push(textElement(yLabel, cx, cy, { size: ts, fill: look.theme.textColor, anchorY: 0.5, transform: `rotate(-90 ${num(cx)} ${num(cy)})` }));
  }
  g.push('</g>', '</g>');
  return [...out, ...g];
}

function titleElement(layout, look) {
  if (!layout.title) return [];
  return [textElement(layout.title, layout.width / 2, 8, { size: TEXT_SIZES.title, fill: look.theme.textColor, bold: true })];
}

function swapped(gate, xIndex, yIndex) {
  return gate.x_param_index === yIndex && gate.y_param_index === xIndex && xIndex !== yIndex;
}

// Ellipse boundary sampled in data space, so rotation and non-linear axes
// draw the region the back end counts.
function ellipsePath(g, tr, swap) {
  const pts = [];
  const cos = Math.cos(g.rotation || 0);
  const sin = Math.sin(g.rotation || 0);
  for (let i = 0; i < 72; i++) {
    const a = (i / 72) * 2 * Math.PI;
    const ex = g.radius_x * Math.cos(a);
    const ey = g.radius_y * Math.sin(a);
    let x = g.center_x + ex * cos - ey * sin;
    let y = g.center_y + ex * sin + ey * cos;
    if (swap) [x, y] = [y, x];
    pts.push([tr.toPixelX(x), tr.toPixelY(y)]);
  }
  return pts;
}

function closedPath(pts) {
  return pts.map(([x, y], i) => `${i ? 'L' : 'M'}${num(x)} ${num(y)}`).join('') + 'Z';
}

function gateShapes2d(scene, tr, look, measure) {
  const shapes = [];
  const pills = [];
  const crosshairs = new Set();
  const vp = tr.viewport;
  const xIndex = scene.x?.index;
  const yIndex = scene.y?.index;
  const common = (c) => `fill="${hex(c)}" fill-opacity="0.15" stroke="${hex(c)}" stroke-width="2"`;
  const area = { x: vp.left, y: vp.top, width: vp.width, height: vp.height };
  const pixels = { dataToPixel: (x, y) => ({ x: tr.toPixelX(x), y: tr.toPixelY(y) }) };
  const placed = [];
  // a label centred on `at`, inside the plot and clear of the labels before it, as on screen
  const addLabel = (at, label, c) => {
    if (!at) return;
    const p = pill(0, 0, label, c, look, TEXT_SIZES.gateLabel, measure);
    let box = labelPill(at, p.w - 8, p.h - 4, area);
    if (!box) return;
    box = clearOfPills(box, placed, area);
    placed.push(box);
    pills.push({ ...p, cx: box.x + box.width / 2, cy: box.y + box.height / 2 });
  };
  (scene.gates ?? []).forEach((entry, i) => {
    const id = `gate-${i + 1}`;
    const g = entry.gate ?? {};
    const c = entry.color ?? '#ffffff';
    const swap = swapped(g, xIndex, yIndex);
    let anchor = null;
    switch (g.type) {
      case 'rectangle': {
        let [x0, x1, y0, y1] = swap ? [g.y_min, g.y_max, g.x_min, g.x_max] : [g.x_min, g.x_max, g.y_min, g.y_max];
        const clampX = (v) => Math.min(Math.max(v, scene.x.min), scene.x.max);
        const clampY = (v) => Math.min(Math.max(v, scene.y.min), scene.y.max);
        const px0 = tr.toPixelX(clampX(Math.min(x0, x1)));
        const px1 = tr.toPixelX(clampX(Math.max(x0, x1)));
        const py0 = tr.toPixelY(clampY(Math.max(y0, y1)));
        const py1 = tr.toPixelY(clampY(Math.min(y0, y1)));
        shapes.push(`<rect id="${id}" x="${num(px0)}" y="${num(py0)}" width="${num(px1 - px0)}" height="${num(py1 - py0)}" ${common(c)}/>`);
        anchor = gateLabelAnchor(g, { kind: 'rectangle', rect: { x: px0, y: py0, width: px1 - px0, height: py1 - py0 } }, area, pixels);
        break;
      }
      case 'polygon': {
        const v = (g.vertices ?? []).map(([x, y]) => (swap ? [y, x] : [x, y]));
        if (v.length < 3) break;
        const pts = v.map(([x, y]) => [tr.toPixelX(x), tr.toPixelY(y)]);
        shapes.push(`<path id="${id}" d="${closedPath(pts)}" stroke-linejoin="round" ${common(c)}/>`);
        anchor = gateLabelAnchor({ vertices: v }, { kind: 'polygon', points: pts.map(([x, y]) => ({ x, y })) }, area, pixels);
        break;
      }
      case 'ellipse': {
        const pts = ellipsePath(g, tr, swap);
        const linear = (scene.x?.type ?? 'linear') === 'linear' && (scene.y?.type ?? 'linear') === 'linear';
        if (linear && !g.rotation) {
          const cx = tr.toPixelX(swap ? g.center_y : g.center_x);
          const cy = tr.toPixelY(swap ? g.center_x : g.center_y);
          const rx = Math.abs(tr.toPixelX((swap ? g.center_y : g.center_x) + (swap ? g.radius_y : g.radius_x)) - cx);
          const ry = Math.abs(tr.toPixelY((swap ? g.center_x : g.center_y) + (swap ? g.radius_x : g.radius_y)) - cy);
          shapes.push(`<ellipse id="${id}" cx="${num(cx)}" cy="${num(cy)}" rx="${num(rx)}" ry="${num(ry)}" ${common(c)}/>`);
        } else {
          shapes.push(`<path id="${id}" d="${closedPath(pts)}" stroke-linejoin="round" ${common(c)}/>`);
        }
        const centre = { x: tr.toPixelX(swap ? g.center_y : g.center_x), y: tr.toPixelY(swap ? g.center_x : g.center_y) };
        anchor = gateLabelAnchor(g, { kind: 'ellipse', centre, points: pts.map(([x, y]) => ({ x, y })) }, area, pixels);
        break;
      }
      case 'range': {
        const onX = g.param_index === xIndex;
        if (onX) {
          const a = tr.toPixelX(g.min);
          const b = tr.toPixelX(g.max);
          shapes.push(`<g id="${id}"><rect x="${num(Math.min(a, b))}" y="${num(vp.top)}" width="${num(Math.abs(b - a))}" height="${num(vp.height)}" ${common(c)}/><path d="M${num(a)} ${num(vp.top)}V${num(vp.top + vp.height)}M${num(b)} ${num(vp.top)}V${num(vp.top + vp.height)}" fill="none" stroke="${hex(c)}" stroke-width="2"/></g>`);
          anchor = gateLabelAnchor(g, { kind: 'range', rect: { x: Math.min(a, b), y: vp.top, width: Math.abs(b - a), height: vp.height } }, area, pixels);
        } else if (g.param_index === yIndex) {
          const a = tr.toPixelY(g.min);
          const b = tr.toPixelY(g.max);
          shapes.push(`<g id="${id}"><rect x="${num(vp.left)}" y="${num(Math.min(a, b))}" width="${num(vp.width)}" height="${num(Math.abs(b - a))}" ${common(c)}/><path d="M${num(vp.left)} ${num(a)}H${num(vp.left + vp.width)}M${num(vp.left)} ${num(b)}H${num(vp.left + vp.width)}" fill="none" stroke="${hex(c)}" stroke-width="2"/></g>`);
          anchor = gateLabelAnchor(g, { kind: 'range', rect: { x: vp.left, y: Math.min(a, b), width: vp.width, height: Math.abs(b - a) } }, area, pixels);
        }
        break;
      }
      case 'quadrant': {
        const cxData = swap ? g.center_y : g.center_x;
        const cyData = swap ? g.center_x : g.center_y;
        const cx = tr.toPixelX(cxData);
        const cy = tr.toPixelY(cyData);
        const key = entry.quadrant_group_id ?? `${cxData},${cyData}`;
        if (!crosshairs.has(key)) {
          crosshairs.add(key);
          shapes.push(`<path id="${escapeText(entry.id ?? id)}-crosshair" d="M${num(cx)} ${num(vp.top)}V${num(vp.top + vp.height)}M${num(vp.left)} ${num(cy)}H${num(vp.left + vp.width)}" fill="none" stroke="${hex(c)}" stroke-opacity="0.6" stroke-width="1.5"/>`);
        }
        let q = Number(g.quadrant_index) || 0;
        if (swap) q = [0, 3, 2, 1][q];  // transposing mirrors the regions across the diagonal
        const right = q === 0 || q === 3;
        const upper = q === 0 || q === 1;
        const x0 = right ? Math.max(cx, vp.left) : vp.left;
        const x1 = right ? vp.left + vp.width : Math.min(cx, vp.left + vp.width);
        const y0 = upper ? vp.top : Math.max(cy, vp.top);
        const y1 = upper ? Math.min(cy, vp.top + vp.height) : vp.top + vp.height;
        if (x1 > x0 && y1 > y0) {
          shapes.push(`<rect id="${id}" x="${num(x0)}" y="${num(y0)}" width="${num(x1 - x0)}" height="${num(y1 - y0)}" fill="${hex(c)}" fill-opacity="0.08" stroke="none"/>`);
          addLabel({ x: (x0 + x1) / 2, y: (y0 + y1) / 2 }, `Q${q + 1}`, c);
        }
        break;
      }
      default:
        break;
    }
    if (entry.label && g.type !== 'quadrant') addLabel(anchor, entry.label, c);
  });
  return [
    `<g id="gate-layer" clip-path="url(#${CLIP_ID})">`,
    '<g id="gates">',
    ...shapes,
    '</g>',
    '<g id="gate-labels">',
    ...pills.map((p) => pillRect(p, look)),
    ...pills.map((p) => pillText(p, look)),
    '</g>',
    '</g>'
  ];
}

function ticksFor(axis, axisTicks) {
  return (axisTicks ?? screenAxisTicks)(axis?.type ?? 'linear', axis?.min ?? 0, axis?.max ?? 1);
}

/**
 * SVG text of a 2-D scene ("2d": dot plot, density kinds).
 * @param {object} scene
 * @param {{width: number, height: number, dpi: number, background: string, title?: string}} settings
 * @param {{pointsPicture?: Function, binsPicture?: Function, axisTicks?: Function, measure?: Function}} tools
 *   pointsPicture(events, transform, look, {widthPx, heightPx, scale}) → data URL;
 *   binsPicture(image) → data URL of the bins canvas enlarged 4 times
 */
export function buildFigureSvg2d(scene, settings, tools = {}) {
  const layout = figureLayout(settings);
  const look = exportLook(settings.background);
  const vp = layout.viewport;
  const tr = new FigureTransform(vp, scene.x, scene.y, scene.view);
  const parts = head(layout, look);

  const xTicks = ticksFor(scene.x, tools.axisTicks)
    .map((tk) => ({ ...tk, px: tr.toPixelX(tk.value) }))
    .filter((tk) => tk.px >= vp.left - 0.5 && tk.px <= vp.left + vp.width + 0.5);
  const yTicks = ticksFor(scene.y, tools.axisTicks)
    .map((tk) => ({ ...tk, py: tr.toPixelY(tk.value) }))
    .filter((tk) => tk.py >= vp.top - 0.5 && tk.py <= vp.top + vp.height + 0.5);
  const axes = axesGroup(layout, look, xTicks, yTicks, scene.x?.label ?? '', scene.y?.label ?? '', tools.measure);
  if (axes[0].startsWith('<path id="grid"')) parts.push(axes.shift());

  const events = [];
  for (const ev of scene.events ?? []) {
    if (ev.kind === 'bins' && ev.image && tools.binsPicture) {
      const b = ev.bounds;
      const x0 = tr.toPixelX(b.xMin);
      const y0 = tr.toPixelY(b.yMax);
      const x1 = tr.toPixelX(b.xMax);
      const y1 = tr.toPixelY(b.yMin);
      events.push(`<image x="${num(x0)}" y="${num(y0)}" width="${num(x1 - x0)}" height="${num(y1 - y0)}" preserveAspectRatio="none" image-rendering="optimizeQuality" xlink:href="${tools.binsPicture(ev.image)}"/>`);
    }
  }
  const pointEvents = (scene.events ?? []).filter((e) => e.kind === 'points' && (e.x?.length ?? 0) > 0);
  if (pointEvents.length && tools.pointsPicture) {
    const widthPx = picturePixels(vp.width, settings.dpi);
    const heightPx = picturePixels(vp.height, settings.dpi);
    const url = tools.pointsPicture(pointEvents, tr, look, { widthPx, heightPx, scale: settings.dpi / 72 });
    events.push(`<image x="${num(vp.left)}" y="${num(vp.top)}" width="${num(vp.width)}" height="${num(vp.height)}" preserveAspectRatio="none" xlink:href="${url}"/>`);
  }
  parts.push(`<g id="events" clip-path="url(#${CLIP_ID})">`, ...events, '</g>');

  if (scene.contours?.length) {
    parts.push(`<g id="contours" clip-path="url(#${CLIP_ID})">`);
    for (const c of scene.contours) {
      const pts = c.points ?? [];
      if (pts.length < 2) continue;
      const d = pts.map(([x, y], i) => `${i ? 'L' : 'M'}${num(tr.toPixelX(x))} ${num(tr.toPixelY(y))}`).join('') + (c.closed ? 'Z' : '');
      parts.push(`<path d="${d}" fill="none" stroke="${hex(c.color ?? 0)}" stroke-width="${num(c.width ?? 1)}" stroke-linejoin="round"/>`);
    }
    parts.push('</g>');
  }
  parts.push(...gateShapes2d(scene, tr, look, tools.measure));
  parts.push(...axes, ...titleElement(layout, look), '</svg>');
  return parts.join('\n');
}

function legendGroup(legend, vp, look, measure) {
  if (!legend?.length) return [];
  const size = TEXT_SIZES.legend;
  const w = 30 + Math.max(...legend.map((r) => textWidth(r.label, size, measure)));
  const h = 12 + legend.length * 15;
  const x = vp.left + vp.width - 8 - w;
  const y = vp.top + 8;
  const out = ['<g id="legend">', `<rect x="${num(x)}" y="${num(y)}" width="${num(w)}" height="${num(h)}" rx="3" fill="${hex(look.pillFill)}" fill-opacity="0.9" stroke="${hex(look.theme.gridColor)}" stroke-width="1"/>`];
  legend.forEach((r, i) => {
    const cy = y + 6 + i * 15 + 7.5;
    const alpha = r.alpha ?? 1;
    out.push(`<rect x="${num(x + 6)}" y="${num(cy - 4)}" width="12" height="8" rx="1.5" fill="${hex(r.color)}"${alpha < 1 ? ` fill-opacity="${num(alpha)}"` : ''}/>`);
    out.push(textElement(r.label, x + 24, cy, { size, fill: look.theme.textColor, anchorX: 0, anchorY: 0.5 }));
  });
  out.push('</g>');
  return out;
}

/** SVG text of a histogram scene. */
export function buildFigureSvgHistogram(scene, settings, tools = {}) {
  const layout = figureLayout(settings);
  const look = exportLook(settings.background);
  const vp = layout.viewport;
  const axis = scene.axis ?? { type: 'linear', min: 0, max: 1 };
  const tr = new FigureTransform(vp, axis, { type: 'linear', min: 0, max: 1 });
  const parts = head(layout, look);
  const maxCount = scene.maxCount > 0 ? scene.maxCount : 1;
  const bottom = vp.top + vp.height;
  const xTicks = ticksFor(axis, tools.axisTicks)
    .map((tk) => ({ ...tk, px: tr.toPixelX(tk.value) }))
    .filter((tk) => tk.px >= vp.left - 0.5 && tk.px <= vp.left + vp.width + 0.5);
  const yTicks = (scene.yTicks ?? [])
    .map((tk) => ({ ...tk, py: bottom - (tk.value / maxCount) * vp.height }))
    .filter((tk) => tk.py >= vp.top - 0.5 && tk.py <= bottom + 0.5);
  const axes = axesGroup(layout, look, xTicks, yTicks, scene.xLabel ?? '', scene.yLabel ?? 'Count', tools.measure);
  if (axes[0].startsWith('<path id="grid"')) parts.push(axes.shift());

  parts.push(`<g id="histogram" clip-path="url(#${CLIP_ID})">`);
  for (const s of scene.series ?? []) {
    const counts = s.counts ?? [];
    const n = counts.length;
    if (!n) continue;
    const w = vp.width / n;
    const bw = Math.max(0, w - (s.gap ?? 0));
    const fill = s.fill === 'theme' || s.fill == null ? look.theme.pointColor : s.fill;
    const alpha = s.alpha ?? 1;
    if (s.fill !== 'none') {
      let d = '';
      counts.forEach((c, i) => {
        const h = (c / maxCount) * vp.height;
        if (h > 0) d += `M${num(vp.left + i * w)} ${num(bottom - h)}h${num(bw)}v${num(h)}h${num(-bw)}Z`;
      });
      if (d) parts.push(`<path d="${d}" fill="${hex(fill)}"${alpha < 1 ? ` fill-opacity="${num(alpha)}"` : ''}/>`);
    }
    if (s.outline) {
      const o = s.outline;
      const pts = [[vp.left, bottom], ...counts.map((c, i) => [vp.left + (i + 0.5) * w, bottom - (c / maxCount) * vp.height]), [vp.left + vp.width, bottom]];
      parts.push(`<path d="${pts.map(([x, y], i) => `${i ? 'L' : 'M'}${num(x)} ${num(y)}`).join('')}" fill="none" stroke="${hex(o.color ?? fill)}" stroke-opacity="${num(o.alpha ?? 1)}" stroke-width="${num(o.width ?? 1.5)}" stroke-linejoin="round"/>`);
    }
  }
  parts.push('</g>');

  if (scene.rangeGates?.length) {
    parts.push(`<g id="gate-layer" clip-path="url(#${CLIP_ID})">`);
    const pills = [];
    scene.rangeGates.forEach((g, i) => {
      const a = Math.max(vp.left, Math.min(tr.toPixelX(g.min), tr.toPixelX(g.max)));
      const b = Math.min(vp.left + vp.width, Math.max(tr.toPixelX(g.min), tr.toPixelX(g.max)));
      if (!(b > a)) return;
      parts.push(`<g id="gate-${i + 1}"><rect x="${num(a)}" y="${num(vp.top)}" width="${num(b - a)}" height="${num(vp.height)}" fill="${hex(g.color)}" fill-opacity="0.2"/><path d="M${num(a)} ${num(vp.top)}V${num(bottom)}M${num(b)} ${num(vp.top)}V${num(bottom)}" fill="none" stroke="${hex(g.color)}" stroke-width="1.5"/></g>`);
      if (g.label) {
        const p = pill((a + b) / 2, 0, g.label, g.color, look, TEXT_SIZES.gateLabel, tools.measure);
        pills.push(clampPill({ ...p, cy: vp.top + 6 + p.h / 2 }, vp));
      }
    });
    parts.push(...pills.map((p) => pillRect(p, look)), ...pills.map((p) => pillText(p, look)), '</g>');
  }
  parts.push(...axes, ...legendGroup(scene.legend, vp, look, tools.measure), ...titleElement(layout, look), '</svg>');
  return parts.join('\n');
}

/** SVG text of any scene. */
export function buildFigureSvg(scene, settings, tools = {}) {
  return scene?.kind === 'histogram' ? buildFigureSvgHistogram(scene, settings, tools) : buildFigureSvg2d(scene, settings, tools);
}
