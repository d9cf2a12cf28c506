// The statistics panel's results: a reload 120 ms after the last change of
// what they depend on, all files in scope asked at once, and replies dropped
// once a newer change has been seen (a reload started since, or one only
// scheduled): a late reply for the file shown before would otherwise replace
// the results of the file shown now until its own reload lands.
import { t } from '$lib/i18n/index.svelte.js';
import { buildGateStatsRequests, mergeGateStatsResults, entriesById } from './requests.js';

export const RELOAD_DELAY_MS = 120;

export class StatsLoader {
  /** path → Map(gate id → merged entry) */
  results = $state.raw(new Map());
  message = $state(null);
  updating = $state(false);

  #deps;
  #pending = null;
  #generation = 0;

  /**
   * @param {{invoke: Function, localize?: (e: any) => string, spilloverArgs?: (path: string) => object,
   *   setTimeout?: typeof setTimeout, clearTimeout?: typeof clearTimeout, log?: {error: Function}, delay?: number}} deps
   */
  constructor(deps) {
    this.#deps = {
      localize: (e) => String(e?.message ?? e),
      spilloverArgs: () => ({}),
      setTimeout: (f, ms) => setTimeout(f, ms),
      clearTimeout: (h) => clearTimeout(h),
      log: console,
      delay: RELOAD_DELAY_MS,
      ...deps
    };
  }

  /** Schedules a reload; `inputs` is read when it runs. A newer call replaces a pending one. */
  schedule(inputs) {
    this.cancel();
    this.#generation += 1;
    this.updating = true;
    this.#pending = this.#deps.setTimeout(() => {
      this.#pending = null;
      void this.reload(inputs());
    }, this.#deps.delay);
  }

  cancel() {
    if (this.#pending !== null) this.#deps.clearTimeout(this.#pending);
    this.#pending = null;
  }

  get pending() {
    return this.#pending !== null;
  }

  /**
   * @param {{files: any[], gateStore: any, indicesFor: (file: any) => number[]}} inputs
   */
  async reload({ files, gateStore, indicesFor }) {
    const gates = gateStore?.gates ?? [];
    if (files.length === 0 || gates.length === 0) {
      this.#generation += 1;
      this.results = new Map();
      this.updating = false;
      return;
    }
    const generation = ++this.#generation;
    this.updating = true;
    this.message = null;
    try {
      const replies = await Promise.all(
        files.map(async (file) => {
          const { requests, uncountable } = buildGateStatsRequests(gateStore, indicesFor(file), file.path, this.#deps.localize);
          try {
            const reply = await this.#deps.invoke('get_batch_gate_statistics', {
              path: file.path,
              requests,
              ...this.#deps.spilloverArgs(file.path)
            });
            return [file.path, entriesById(mergeGateStatsResults(gateStore, reply?.results ?? [], uncountable))];
          } catch (e) {
            this.#deps.log.error(`Statistics failed for ${file.path}:`, e);
            return null;
          }
        })
      );
      if (generation !== this.#generation) return;
      const next = new Map(/** @type {Array<[string, any]>} */ (replies.filter((r) => r !== null)));
      this.results = next;
      if (next.size === 0) this.message = t('stats.errors.noStatistics');
    } catch (e) {
      if (generation === this.#generation) this.message = this.#deps.localize(e);
    } finally {
      if (generation === this.#generation) this.updating = false;
    }
  }

  /** Closing the panel: nothing pending, late replies dropped. */
  dispose() {
    this.cancel();
    this.#generation += 1;
    this.updating = false;
  }
}
