// The one model download of the page: which model, how far, whether it is
// being verified, and how the last one ended. A second start while one runs
// is ignored.
import { errorMessage } from '$lib/i18n/errors.js';

/**
 * Runs a download and reads its outcome: completed, cancelled (the back
 * end's "Download cancelled") or failed with the best message at hand.
 * @param {(onEvent: (e: any) => void) => Promise<any>} run
 * @param {(e: any) => void} onEvent
 * @returns {Promise<{outcome: "completed" | "cancelled" | "failed", message?: string}>}
 */
export async function runModelDownload(run, onEvent) {
  let lastError = null;
  try {
    await run((event) => {
      if (event?.type === 'error' && typeof event.message === 'string') lastError = event.message;
      onEvent(event);
    });
    return { outcome: 'completed' };
  } catch (e) {
    const text = errorMessage(e);
    if (text === 'Download cancelled') return { outcome: 'cancelled' };
    if (text.trim() === '' && lastError) return { outcome: 'failed', message: lastError };
    return { outcome: 'failed', message: text || 'The download failed for an unknown reason.' };
  }
}

export class ModelDownloadTracker {
  modelId = $state(null);
  downloaded = $state(0);
  total = $state(0);
  verifying = $state(false);
  /** {modelId, message} of the last failed download */
  error = $state(null);
  /** raised by one whenever a download ends */
  finished = $state(0);
  busy = $derived(this.modelId !== null);

  #console;

  constructor({ console: log = globalThis.console } = {}) {
    this.#console = log;
  }

  #onEvent(e) {
    switch (e?.type) {
      case 'started':
        this.total = e.total_bytes ?? 0;
        break;
      case 'progress':
        this.downloaded = e.downloaded_bytes ?? 0;
        this.total = e.total_bytes ?? this.total;
        break;
      case 'verifying':
        this.verifying = true;
        break;
      case 'cancelled':
      case 'completed':
      case 'error':
        this.verifying = false;
        break;
    }
  }

  /**
   * @param {string} modelId
   * @param {(onEvent: (e: any) => void) => Promise<any>} run starts the download
   * @param {() => Promise<any> | any} [after] a step for a completed download
   */
  async start(modelId, run, after) {
    if (this.busy) return;
    this.modelId = modelId;
    this.downloaded = 0;
    this.total = 0;
    this.verifying = false;
    this.error = null;
    const result = await runModelDownload(run, (e) => this.#onEvent(e));
    if (result.outcome === 'failed') {
      this.#console.error('Download failed:', result.message);
      this.error = { modelId, message: result.message };
    }
    this.modelId = null;
    this.verifying = false;
    this.finished++;
    if (result.outcome === 'completed' && after) {
      try {
        await after();
      } catch (e) {
        this.#console.error('After-download step failed:', e);
      }
    }
  }
}
