// Exports of the Graph Builder figure: SVG text, PDF and sized PNG through the
// back end's converters, plain PNG drawn at three times the screen size.
// Exports always use the light chart theme on white.

import { EXPORT_CHART_THEME } from '$lib/theme/themes.js';
import { buildFigure, exportSize, figureToSvg, levelCount } from './figure.js';

export const EXPORT_FORMATS = Object.freeze({
  svg: { defaultName: 'graph.svg', dialog: 'analysis.graph.exportDialog.svg' },
  png: { defaultName: 'graph.png', dialog: 'analysis.graph.exportDialog.png' },
  pdf: { defaultName: 'graph.pdf', dialog: 'analysis.graph.exportDialog.pdf' }
});
export const PNG_SCALE = 3;
export const DEFAULT_DPI = 216;

/** The export figure of a model: 600 wide and tall enough for its brackets, or the requested size. */
export function exportFigure(model, request = {}) {
  const hasTitle = String(model.title ?? '').trim() !== '';
  const { width, height } = exportSize(levelCount(model.brackets ?? []), hasTitle, request);
  return buildFigure(model, width, height, EXPORT_CHART_THEME);
}

const baseName = (path) => String(path).split(/[\\/]/).pop();

/**
 * Runs one export and answers its outcome: "saved" (with `file`), "cancelled",
 * "failed" (with `error` for PDF and sized PNG) or "no_figure".
 * @param {'svg'|'png'|'pdf'} format
 * @param {object} deps
 * @param {object | null} deps.model the figure model, null before a generation
 * @param {object} [deps.request] width, height, dpi asked for (assistant exports)
 * @param {(defaultName: string, format: string) => Promise<string | null>} deps.askPath
 * @param {{writeExportFile: Function, showExportFailure: Function}} deps.writer
 * @param {(cmd: string, args: object) => Promise<any>} deps.invoke
 * @param {(model: object, scale: number) => Promise<Uint8Array>} deps.rasterize the on-screen figure as PNG bytes
 * @param {(key: string, params?: object) => string} deps.t
 * @param {(e: any) => string} deps.errorText
 */
export async function runExport(format, { model, request = {}, askPath, writer, invoke, rasterize, t, errorText }) {
  const spec = EXPORT_FORMATS[format];
  if (!spec) return { outcome: 'failed', error: `unknown format ${format}` };
  if (!model || !(model.summaries ?? []).length) return { outcome: 'no_figure' };
  const path = request.path ?? (await askPath(spec.defaultName, format));
  if (!path) return { outcome: 'cancelled' };
  // A size or resolution asked for (zero counts as none) goes through the back end's converter.
  const sized = ['width', 'height', 'dpi'].some((k) => request[k] != null && request[k] !== 0);
  try {
    if (format === 'svg') {
      await writer.writeExportFile(path, figureToSvg(exportFigure(model, request)));
    } else if (format === 'pdf') {
      await invoke('svg_to_pdf', { svgContent: figureToSvg(exportFigure(model, request)), outputPath: path });
    } else if (sized) {
      await invoke('svg_to_png', { svgContent: figureToSvg(exportFigure(model, request)), outputPath: path, dpi: request.dpi ?? DEFAULT_DPI });
    } else {
      let bytes;
      try {
        bytes = await rasterize(model, PNG_SCALE);
      } catch {
        throw new Error(t('analysis.graph.errors.imageFailed'));
      }
      await writer.writeExportFile(path, bytes);
    }
  } catch (e) {
    await writer.showExportFailure(t(spec.dialog), e);
    const detailed = format === 'pdf' || (format === 'png' && sized);
    return detailed ? { outcome: 'failed', error: errorText(e) } : { outcome: 'failed' };
  }
  return { outcome: 'saved', file: baseName(path) };
}
