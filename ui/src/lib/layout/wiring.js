// What the root layout does when the open files, the active file, the gates or
// the compensation change: seed and activate compensation, give new files
// their default compensation, forget closed ones, and count gates on files
// that have no counts yet once the edits have settled.

export const EVALUATE_DELAY_MS = 150;

/**
 * @param {() => {files?: any, compensation?: any, gates?: any, workspace?: any}} getStores
 * @param {{setTimeout?: typeof setTimeout, clearTimeout?: typeof clearTimeout, now?: () => number, delay?: number}} [timers]
 */
export function createLayoutWiring(getStores, timers = {}) {
  const set = timers.setTimeout ?? setTimeout;
  const clear = timers.clearTimeout ?? clearTimeout;
  const now = timers.now ?? (() => Date.now());
  const delay = timers.delay ?? EVALUATE_DELAY_MS;
  let pending = null;
  let lastChange = -Infinity;

  const openFiles = () => {
    const list = getStores().files?.files;
    return Array.isArray(list) ? list : [];
  };

  return {
    /** The active file changed (or its information did). */
    activeFileChanged(file) {
      const comp = getStores().compensation;
      if (!comp) return;
      if (file?.path) {
        const info = file.info ?? {};
        if (Object.hasOwn(info, 'spillover')) comp.seedEmbedded?.(file.path, info.spillover ?? null);
        comp.activate?.(file.path, !!info.has_compensation);
      } else {
        comp.activate?.(null, false);
      }
    },

    /** The list of open files changed, or a workspace restore ended. */
    openFilesChanged() {
      const { compensation: comp, workspace } = getStores();
      if (!comp || workspace?.isRestoring) return;
      const files = openFiles();
      comp.ensureDefaults?.(
        files.map((f) => ({
          path: f.path,
          hasEmbedded: !!f.info?.has_compensation,
          embedded: f.info?.spillover ?? null
        }))
      );
      comp.retainOnly?.(files.map((f) => f.path));
    },

    /**
     * Gates, open files or compensation changed: count missing results once
     * they settle. `immediate` (a single edit such as a matrix cell, whose
     * counts the user waits for beside the redrawn plot) counts at once when
     * nothing changed in the last `delay` ms; a burst (a slider dragged)
     * still waits until it settles.
     */
    scheduleEvaluation({ immediate = false } = {}) {
      const t = now();
      const quiet = pending === null && t - lastChange >= delay;
      lastChange = t;
      if (pending !== null) clear(pending);
      pending = null;
      const run = () => {
        pending = null;
        const gates = getStores().gates;
        const paths = openFiles().map((f) => f.path);
        if (gates?.evaluateMissing && paths.length > 0) {
          Promise.resolve(gates.evaluateMissing(paths)).catch((e) => console.error('Gate evaluation failed:', e));
        }
      };
      if (immediate && quiet) run();
      else pending = set(run, delay);
    },

    dispose() {
      if (pending !== null) clear(pending);
      pending = null;
    }
  };
}
