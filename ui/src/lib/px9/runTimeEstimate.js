// How long a PX-9 run over n cells should take, learnt from this machine's
// own runs and kept in local storage, so the panel can say "~12s" and notice
// when a run overruns.
export const RATE_KEY = 'quarivent-px9-cells-per-second';
export const DEFAULT_CELLS_PER_SECOND = 3500;
// Small runs are dominated by start-up cost and would teach a rate far too low.
export const MIN_LEARNING_CELLS = 50000;

function storedRate(storage) {
  try {
    const v = Number(storage?.getItem(RATE_KEY));
    return Number.isFinite(v) && v > 0 ? v : null;
  } catch {
    return null;
  }
}

/** The estimator over a storage (localStorage or a stand-in); null storage keeps the default rate. */
export function createRunTimeEstimator(storage) {
  return {
    get cellsPerSecond() {
      return storedRate(storage) ?? DEFAULT_CELLS_PER_SECOND;
    },
    get calibrated() {
      return storedRate(storage) !== null;
    },
    /** Whole seconds expected for n cells, with a 20% margin; 0 for no cells. */
    estimateSeconds(n) {
      if (!(n > 0)) return 0;
      return Math.max(1, Math.round(n / (this.cellsPerSecond * 0.8)));
    },
    /** Learn from a finished run of n cells that took t seconds. */
    record(n, t) {
      if (!(n >= MIN_LEARNING_CELLS) || !(t > 0)) return;
      const observed = n / t;
      if (!Number.isFinite(observed) || observed <= 0) return;
      const current = storedRate(storage);
      const next = current === null ? observed : current * 0.4 + observed * 0.6;
      try {
        storage?.setItem(RATE_KEY, String(next));
      } catch {
        // a full or refused storage only costs the calibration
      }
    }
  };
}

function browserStorage() {
  try {
    return typeof localStorage !== 'undefined' ? localStorage : null;
  } catch {
    return null;
  }
}

export const px9RuntimeEstimate = createRunTimeEstimator(browserStorage());

/** The running button's elapsed text: key and parameters. */
export function elapsedText(elapsed, estimate) {
  if (!(estimate > 0)) return { key: 'aiGating.elapsed', params: { elapsed } };
  if (elapsed <= estimate) return { key: 'aiGating.elapsedOfEstimate', params: { elapsed, estimate } };
  return { key: 'aiGating.elapsedOverran', params: { elapsed } };
}
