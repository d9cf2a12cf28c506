import { errorMessage } from '../i18n/errors.js';

export const AUTO_CHECK_KEY = 'quarivent-update-auto-check';

/**
 * The self-update flow: check the release feed, download in the background,
 * then install and restart once unsaved work is settled by the prepare hook.
 */
export class UpdateStore {
  /** @type {"idle" | "checking" | "available" | "downloading" | "ready" | "installing" | "failed"} */
  stage = $state('idle');
  version = $state(null);
  notes = $state(null);
  progress = $state(null);
  error = $state(null);
  upToDate = $state(false);
  /** @type {"check" | "download" | "install" | null} */
  failedAt = $state(null);
  autoCheck = $state(true);

  #update = null;
  #downloaded = false;
  #prepare = null;
  #updater;
  #process;
  #storage;

  /** @param {{updater: any, process: any, storage?: Storage | null}} deps */
  constructor({ updater, process, storage = null }) {
    this.#updater = updater;
    this.#process = process;
    this.#storage = storage;
    try {
      this.autoCheck = storage?.getItem(AUTO_CHECK_KEY) !== 'off';
    } catch {
      this.autoCheck = true;
    }
  }

  get downloaded() {
    return this.#downloaded;
  }

  /** @param {boolean} manual */
  async check(manual = false) {
    if (this.stage === 'checking' || this.stage === 'downloading' || this.stage === 'installing') return;
    if (!manual && !this.autoCheck) return;
    if (this.#downloaded) {
      this.stage = 'ready';
      return;
    }
    this.stage = 'checking';
    this.error = null;
    this.upToDate = false;
    try {
      const found = await this.#updater.check();
      if (!found) {
        this.stage = 'idle';
        if (manual) this.upToDate = true;
        return;
      }
      this.#update = found;
      this.version = found.version ?? null;
      this.notes = found.body ?? found.notes ?? null;
      this.stage = 'available';
    } catch (e) {
      if (manual) {
        this.stage = 'failed';
        this.failedAt = 'check';
        this.error = errorMessage(e);
      } else {
        this.stage = 'idle';
      }
    }
  }

  async download() {
    if (!this.#update || this.stage === 'downloading' || this.stage === 'installing') return;
    this.stage = 'downloading';
    this.progress = null;
    let total = 0;
    let received = 0;
    const onEvent = (ev) => {
      const kind = String(ev?.event ?? '').toLowerCase();
      if (kind === 'started') {
        total = Number(ev.data?.contentLength) || 0;
      } else if (kind === 'progress') {
        received += Number(ev.data?.chunkLength) || 0;
        this.progress = total > 0 ? Math.min(100, Math.round((received / total) * 100)) : null;
      } else if (kind === 'finished') {
        this.progress = 100;
      }
    };
    try {
      await this.#update.download(onEvent);
      this.#downloaded = true;
      this.stage = 'ready';
    } catch (e) {
      this.stage = 'failed';
      this.failedAt = 'download';
      this.error = errorMessage(e);
    }
  }

  async updateNow() {
    if (this.#downloaded) {
      this.stage = 'ready';
      return;
    }
    await this.download();
  }

  async installAndRestart() {
    if (this.stage !== 'ready' || !this.#downloaded) return;
    this.stage = 'installing';
    this.error = null;
    if (this.#prepare) {
      let go;
      try {
        go = await this.#prepare();
      } catch (e) {
        this.stage = 'ready';
        this.error = errorMessage(e);
        return;
      }
      if (go === false) {
        this.stage = 'ready';
        return;
      }
    }
    try {
      await this.#update.install();
      this.#downloaded = false;
      await this.#process.relaunch();
    } catch (e) {
      this.stage = 'failed';
      this.failedAt = 'install';
      this.error = errorMessage(e);
    }
  }

  dismiss() {
    if (this.stage === 'installing') return;
    this.stage = 'idle';
    this.upToDate = false;
    this.error = null;
    this.failedAt = null;
  }

  /** @param {boolean} on */
  setAutoCheck(on) {
    this.autoCheck = !!on;
    try {
      this.#storage?.setItem(AUTO_CHECK_KEY, on ? 'on' : 'off');
    } catch {
      // kept for this session
    }
  }

  /** @param {(() => Promise<boolean>) | null} hook */
  setPrepareForInstall(hook) {
    this.#prepare = hook;
  }
}

/** What the update dialog shows for a state, or null when no dialog is open. */
export function updateDialogContent(s) {
  if (s.upToDate) {
    return { title: ['update.upToDateTitle'], body: [['update.upToDateBody']], buttons: [['common.close', 'dismiss']] };
  }
  if (s.stage === 'failed') {
    const title =
      s.failedAt === 'download'
        ? 'update.downloadFailedTitle'
        : s.failedAt === 'install'
          ? 'update.installFailedTitle'
          : 'update.checkFailedTitle';
    const hint = s.failedAt === 'install' ? 'update.installFailedHint' : 'update.offlineHint';
    return { title: [title], body: [[hint]], error: s.error, buttons: [['common.close', 'dismiss']] };
  }
  const v = { version: s.version ?? '' };
  if (s.stage === 'installing') {
    return { title: ['update.installingTitle', v], body: [['update.installingBody']], buttons: [] };
  }
  if (s.stage === 'ready') {
    return {
      title: ['update.readyTitle', v],
      body: [['update.readyBody']],
      error: s.error,
      buttons: [
        ['update.later', 'dismiss'],
        ['update.installAndRestart', 'installAndRestart']
      ]
    };
  }
  if (s.stage === 'available') {
    return {
      title: ['update.availableTitle', v],
      body: [['update.availableBody']],
      notes: s.notes,
      buttons: [
        ['update.notNow', 'dismiss'],
        ['update.download', 'download']
      ]
    };
  }
  return null;
}
