// Saving plots as SVG, PDF or PNG files: one plot through the save dialog, or
// every plot of the grid into one folder.
import { buildFigureSvg } from './svgFigure.js';
import { FIGURE_FONT_FAMILY, FigureTransform, exportLook, figureLayout, picturePixels, tooLargeMessage } from './figureLayout.js';
import { canvasMeasurer, drawBinsPicture, drawPointsPicture } from './pictures.js';

const FILTERS = {
  png: { key: 'plots.exportFile.pngFilter', ext: 'png' },
  svg: { key: 'plots.exportFile.svgFilter', ext: 'svg' },
  pdf: { key: 'plots.exportFile.pdfFilter', ext: 'pdf' }
};
const OPERATIONS = { png: 'plots.exportFile.pngExport', svg: 'plots.exportFile.svgExport', pdf: 'plots.exportFile.pdfExport' };

/**
 * The figure's SVG text, with its pictures drawn first. A figure whose
 * pictures or PNG raster would exceed the pixel cap is refused here, before
 * any canvas is made.
 */
export async function renderFigureSvg(scene, settings, format, draw = {}) {
  const layout = figureLayout(settings);
  const big =
    (format === 'png' && tooLargeMessage(layout.width, layout.height, settings.dpi)) ||
    (scene.kind !== 'histogram' && tooLargeMessage(layout.viewport.width, layout.viewport.height, settings.dpi));
  if (big) throw new Error(big);
  const measure = draw.measure ?? canvasMeasurer(FIGURE_FONT_FAMILY);
  const tools = { measure, axisTicks: draw.axisTicks };
  if (scene.kind !== 'histogram') {
    const points = (scene.events ?? []).filter((e) => e.kind === 'points' && (e.x?.length ?? 0) > 0);
    if (points.length) {
      const tr = new FigureTransform(layout.viewport, scene.x, scene.y, scene.view);
      const look = exportLook(settings.background);
      const px = {
        widthPx: picturePixels(layout.viewport.width, settings.dpi),
        heightPx: picturePixels(layout.viewport.height, settings.dpi),
        scale: settings.dpi / 72
      };
      const url = await (draw.pointsPicture ?? drawPointsPicture)(points, tr, look, px);
      tools.pointsPicture = () => url;
    }
    const bins = (scene.events ?? []).find((e) => e.kind === 'bins' && e.image);
    if (bins) {
      const url = await (draw.binsPicture ?? drawBinsPicture)(bins.image);
      tools.binsPicture = () => url;
    }
  }
  return buildFigureSvg(scene, settings, tools);
}

/** Writes one figure file at `path` through the back end. */
export async function writeFigure(format, svg, path, settings, invoke) {
  if (format === 'svg') return invoke('write_export_text', { path, contents: svg });
  if (format === 'pdf') return invoke('svg_to_pdf', { svgContent: svg, outputPath: path });
  return invoke('svg_to_png', { svgContent: svg, outputPath: path, dpi: settings.dpi });
}

/**
 * Export one plot. deps: {invoke, saveDialog, showFailure(what, detail), t, draw}
 * @returns {Promise<string | null>} the path written, or null
 */
export async function exportPlot(format, scene, settings, name, deps) {
  const what = deps.t(OPERATIONS[format]);
  if (!scene) {
    deps.showFailure(what, deps.t('plots.exportFile.renderFailed'));
    return null;
  }
  const f = FILTERS[format];
  const path = await deps.saveDialog({ filters: [{ name: deps.t(f.key), extensions: [f.ext] }], defaultPath: `${name || 'plot'}.${format}` });
  if (!path) return null;
  try {
    const svg = await renderFigureSvg(scene, settings, format, deps.draw);
    await writeFigure(format, svg, path, settings, deps.invoke);
    return path;
  } catch (e) {
    deps.showFailure(what, e);
    return null;
  }
}

export function joinFolder(folder, name) {
  return /[/\\]$/.test(folder) ? `${folder}${name}` : `${folder}/${name}`;
}

/**
 * Export many plots into `folder`, each write waiting for the previous one.
 * @param {Array<{index: number, scene: object | null, title: string}>} items
 * @param {any} format
 * @param {any} settings
 * @param {string} folder
 * @param {{isCancelled?: () => boolean, onProgress?: Function}} options
 * @param {any} deps
 * @returns {Promise<{written: string[], skipped: number[]}>}
 */
export async function exportPlots(items, format, settings, folder, { isCancelled, onProgress } = {}, deps) {
  const written = [];
  const skipped = [];
  for (let i = 0; i < items.length; i++) {
    if (isCancelled?.()) break;
    onProgress?.(i + 1, items.length);
    const item = items[i];
    if (!item.scene) {
      skipped.push(item.index + 1);
      continue;
    }
    const path = joinFolder(folder, `plot_${item.index + 1}.${format}`);
    const s = { ...settings, title: settings.titles ? item.title ?? '' : '' };
    const svg = await renderFigureSvg(item.scene, s, format, deps.draw);
    await writeFigure(format, svg, path, s, deps.invoke);
    written.push(path);
  }
  return { written, skipped };
}
