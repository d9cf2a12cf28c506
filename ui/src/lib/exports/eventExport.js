// Events of the active file, of one gate's population or of every open file
// written as CSV by export_events_csv.
import { baseName } from '$lib/stats/csv.js';

/** "{base}_{suffix}.csv", with " (2)", " (3)", ... after the base while the name is taken (compared without case). */
export function uniqueEventFileNames(files) {
  const taken = new Set();
  return files.map((f) => {
    const base = baseName(f.name);
    let name = `${base}_events.csv`;
    for (let n = 2; taken.has(name.toLowerCase()); n++) name = `${base} (${n})_events.csv`;
    taken.add(name.toLowerCase());
    return name;
  });
}

const joinPath = (folder, name) => `${folder.replace(/\/+$/, '')}/${name}`;

/**
 * @param {{invoke: Function, saveDialog: Function, openDialog: Function, t: Function, localize: (e: any) => string,
 *   formatNumber: (n: number) => string, spilloverArgs: (path: string) => object,
 *   populationGate: (gateId: string, path: string) => any, status: (text: string | null, ms?: number) => void}} deps
 */
export function createEventExport(deps) {
  const { invoke, t } = deps;

  /** The active file's events, or one gate's population in it. */
  async function exportSingle(file, gate) {
    if (!file) return;
    const base = baseName(file.name);
    const outputPath = await deps.saveDialog({
      filters: [{ name: 'CSV', extensions: ['csv'] }],
      defaultPath: gate ? `${base}_${gate.name}.csv` : `${base}_events.csv`
    });
    if (!outputPath) return;
    deps.status(t('workspace.toolbar.exporting'));
    try {
      let population = null;
      if (gate) {
        population = deps.populationGate(gate.id, file.path);
        if (!population) throw new Error(t('analysis.graph.errors.gateNotFound'));
      }
      const n = await invoke('export_events_csv', {
        path: file.path,
        outputPath,
        gate: population,
        parameterIndices: null,
        ...deps.spilloverArgs(file.path)
      });
      deps.status(t('workspace.toolbar.exported', { count: n, n: deps.formatNumber(n) }), 3000);
    } catch (e) {
      deps.status(t('workspace.toolbar.exportFailed', { error: deps.localize(e) }), 5000);
    }
  }

  /** Every open file's events into one folder; names made unique so no file replaces another. */
  async function exportBatch(files) {
    const folder = await deps.openDialog({ directory: true, title: t('workspace.toolbar.selectOutputFolder') });
    const chosen = Array.isArray(folder) ? folder[0] : folder;
    if (!chosen) return;
    deps.status(t('workspace.toolbar.batchExporting'));
    const names = uniqueEventFileNames(files);
    let total = 0;
    try {
      for (let i = 0; i < files.length; i++) {
        total += await invoke('export_events_csv', {
          path: files[i].path,
          outputPath: joinPath(chosen, names[i]),
          gate: null,
          parameterIndices: null,
          ...deps.spilloverArgs(files[i].path)
        });
      }
      deps.status(t('workspace.toolbar.batchExported', { count: files.length, n: deps.formatNumber(total) }), 3000);
    } catch (e) {
      deps.status(t('workspace.toolbar.batchExportFailed', { error: deps.localize(e) }), 5000);
    }
  }

  return { exportSingle, exportBatch };
}
