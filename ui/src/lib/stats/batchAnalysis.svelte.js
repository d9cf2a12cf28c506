// The batch analysis dialog's state: computing over every open file in turn
// (a cancel keeps the previous table), and the two CSV exports (a cancelled
// full export writes nothing).
import { t } from '$lib/i18n/index.svelte.js';
import { bindingFor, bindingText, channelIndexIn } from '$lib/gates/bindings.js';
import { buildGateStatsRequests, mergeGateStatsResults, entriesById } from './requests.js';
import { batchValue, matrixCsv, fullCsvLines, FULL_HEADER, metricOf } from './batch.js';

export class BatchAnalysis {
  metric = $state('percent_of_total');
  /** The parameter chosen, as a channel record: it keeps its meaning when the active file changes. */
  channel = $state(null);
  #storedIndex = $state(0);
  running = $state(false);
  progress = $state(null);
  cancelRequested = $state(false);
  exportProgress = $state(null);
  exportCancelRequested = $state(false);
  message = $state(null);
  /** path → Map(gate id → merged entry) */
  results = $state.raw(new Map());
  /** path → message */
  fileErrors = $state.raw(new Map());

  #deps;
  #again = false;

  /**
   * @param {{invoke: Function, localize: (e: any) => string, gateStore: () => any, files: () => any[],
   *   activeFile: () => any, spilloverArgs: (path: string) => object, compLabel: (file: any) => string,
   *   displayName: (file: any, index: number, fallback: string) => string,
   *   saveDialog: Function, exportToFile: (what: string, path: string, content: any) => Promise<boolean>}} deps
   */
  constructor(deps) {
    this.#deps = deps;
  }

  get hasResults() {
    return this.results.size > 0;
  }

  /** The active file's parameters (none without an active file). */
  get parameters() {
    return this.#deps.activeFile()?.info?.parameters ?? [];
  }

  /** The chosen parameter's channel record: the one chosen, else the active file's at the default index. */
  get binding() {
    return this.channel ?? bindingFor(this.parameters, this.#storedIndex);
  }

  /** The chosen parameter's index in the active file, or null when that file lacks the channel. */
  get paramIndex() {
    if (!this.channel) return this.#storedIndex;
    return channelIndexIn(this.channel, this.#storedIndex, this.parameters);
  }

  /** Choosing by index (the dialog's selector) binds the active file's channel there. */
  set paramIndex(index) {
    const i = Number(index);
    this.#storedIndex = i;
    this.channel = bindingFor(this.parameters, i);
  }

  /** Where the chosen parameter sits in a file, or null when the file has no such channel. */
  resolvedIndex(file) {
    const b = this.binding;
    if (!b) return null;
    return channelIndexIn(b, this.#storedIndex, file?.info?.parameters);
  }

  /** The chosen parameter's name in the dialog: its display name in the active file, else its short name. */
  paramLabel(index = this.paramIndex) {
    if (index === null || index === undefined) return this.channel ? bindingText(this.channel) : '';
    const active = this.#deps.activeFile();
    const p = this.parameters.find((x) => x.index === index);
    const short = p?.short_name ?? `P${index + 1}`;
    return active ? this.#deps.displayName(active, index, short) : short;
  }

  entryOf(file, gate) {
    return this.results.get(file.path)?.get(gate.id) ?? null;
  }

  valueOf(file, gate) {
    const m = metricOf(this.metric);
    return batchValue(this.entryOf(file, gate), this.metric, m.parameter ? this.resolvedIndex(file) : null);
  }

  /** Why a cell shows no value, or null. */
  reasonOf(file, gate) {
    const fileError = this.fileErrors.get(file.path);
    if (fileError) return fileError;
    const e = this.entryOf(file, gate);
    if (e?.error !== undefined) return e.error;
    if (metricOf(this.metric).parameter && e && this.resolvedIndex(file) === null) {
      const b = this.binding;
      const param = b ? bindingText(b) : String(this.#storedIndex + 1);
      return t('analysis.batch.noParameter', { param });
    }
    return null;
  }

  async compute() {
    const files = this.#deps.files();
    const gateStore = this.#deps.gateStore();
    if (files.length === 0 || !(gateStore?.gates?.length > 0)) return;
    // a change while computing is counted once this run ends
    if (this.running) {
      this.#again = true;
      return;
    }
    this.running = true;
    this.cancelRequested = false;
    this.message = null;
    this.progress = { current: 0, total: files.length };
    try {
      const results = new Map();
      const errors = new Map();
      for (let i = 0; i < files.length && !this.cancelRequested; i++) {
        const file = files[i];
        this.progress = { current: i + 1, total: files.length };
        const { requests, uncountable } = buildGateStatsRequests(gateStore, null, file.path, this.#deps.localize);
        try {
          const reply = await this.#deps.invoke('get_batch_gate_statistics', {
            path: file.path,
            requests,
            ...this.#deps.spilloverArgs(file.path)
          });
          results.set(file.path, entriesById(mergeGateStatsResults(gateStore, reply?.results ?? [], uncountable)));
        } catch (e) {
          errors.set(file.path, this.#deps.localize(e));
        }
      }
      if (!this.cancelRequested) {
        this.results = results;
        this.fileErrors = errors;
      }
    } catch (e) {
      this.message = this.#deps.localize(e);
    } finally {
      const cancelled = this.cancelRequested;
      this.running = false;
      this.cancelRequested = false;
      this.progress = null;
      if (this.#again && !cancelled) {
        this.#again = false;
        void this.compute();
      }
      this.#again = false;
    }
  }

  cancel() {
    if (this.running) this.cancelRequested = true;
  }

  cancelExport() {
    if (this.exportProgress) this.exportCancelRequested = true;
  }

  async exportMatrix() {
    const path = await this.#deps.saveDialog({ defaultPath: 'batch_analysis.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] });
    if (!path) return false;
    const gates = this.#deps.gateStore()?.gates ?? [];
    const text = matrixCsv({
      metric: this.metric,
      paramName: this.paramLabel(),
      files: this.#deps.files(),
      gates,
      valueOf: (f, g) => this.valueOf(f, g),
      compLabel: this.#deps.compLabel
    });
    return this.#deps.exportToFile(t('analysis.exportFailed.csv'), path, text);
  }

  async exportFull() {
    const path = await this.#deps.saveDialog({ defaultPath: 'batch_full_statistics.csv', filters: [{ name: 'CSV', extensions: ['csv'] }] });
    if (!path) return false;
    const files = this.#deps.files();
    const gates = this.#deps.gateStore()?.gates ?? [];
    this.exportCancelRequested = false;
    this.exportProgress = { current: 0, total: files.length, name: null };
    try {
      let text = `${FULL_HEADER}\n`;
      for (let i = 0; i < files.length; i++) {
        // lets the cancel button be pressed between files
        await new Promise((r) => setTimeout(r, 0));
        if (this.exportCancelRequested) return false;
        this.exportProgress = { current: i + 1, total: files.length, name: files[i].name };
        const byGate = this.results.get(files[i].path);
        if (byGate) text += fullCsvLines(files[i], gates, byGate, this.#deps.compLabel(files[i]));
      }
      if (this.exportCancelRequested) return false;
      return await this.#deps.exportToFile(t('analysis.exportFailed.csv'), path, text);
    } finally {
      this.exportProgress = null;
      this.exportCancelRequested = false;
    }
  }
}
