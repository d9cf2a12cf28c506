// The page's controller of workspace files: save, open, unsaved changes,
// recovery snapshots written one interval after the last edit, the recovery
// offers, recent workspaces and files that could not be found.
import {
  RETIRED_SNAPSHOT,
  WORKSPACE_VERSION,
  buildWorkspaceDocument,
  checkWorkspaceShape,
  collectUnknownFields,
  describeNewerWorkspace,
  hasLabelGates,
  isNewerWorkspace,
  lastSegment,
  newerVersionName,
  parseWorkspaceText,
  readCompensationSection,
  workspaceText
} from './document.js';
import { applyWorkspaceDocument } from './apply.js';

export const ORPHAN_SNAPSHOT = 'unsaved-analysis.autosave';
export const WORKSPACE_EXTENSION = 'qvws';

/** A failure text that says the file does not exist. */
export function isMissingFileError(text) {
  const s = String(text ?? '');
  return /os error 2(?!\d)/i.test(s) || /\bENOENT\b/i.test(s) || /cannot find the file specified/i.test(s) || /no such file or directory/i.test(s);
}

const errorText = (e) => String(e?.message ?? e);

/**
 * @typedef {object} WorkspaceDeps
 * @property {(cmd: string, args?: object) => Promise<any>} invoke
 * @property {null | {snapshot: () => Promise<any[]>, restore: (fcsPath: string, snapshots: any[]) => Promise<any[]>}} [labelSets]
 *   the back end's label sets; without it a workspace keeps none
 * @property {{collect: (loaded: any) => any, target: import('./apply.js').ApplyTarget, openFileCount: () => number,
 *   closeAllFiles: () => void, relocate: (from: string, to: string, state: any, doc: any) => Promise<void>,
 *   hasGates: () => boolean, evaluateAllGates: (path: string) => Promise<void>}} page
 * @property {(text: string, opts: {title?: string, kind?: 'error' | 'info' | 'warning', buttons?: string[]}) => Promise<string | null>} choose
 * @property {(opts: any) => Promise<string | null>} saveDialog
 * @property {(opts: any) => Promise<string | string[] | null>} openDialog
 * @property {() => Promise<string>} dataDir
 * @property {(a: string, b: string) => Promise<string>} join
 * @property {{addWorkspace: Function, removeWorkspace: Function}} recent
 * @property {() => number} autoSaveInterval seconds
 * @property {() => string | null} appVersion
 * @property {{available: () => boolean, updateNow: () => void}} updates
 * @property {(key: string, params?: object) => string} t
 * @property {(e: any) => string} localize
 * @property {(iso: string) => string} formatWhen
 * @property {() => Promise<void>} settle waits until the page's change watchers have run
 * @property {() => void} [clearAnnotations]
 * @property {() => Date} [now]
 * @property {{setTimeout: Function, clearTimeout: Function}} [timers]
 * @property {{error: Function, warn?: Function}} [log]
 */

export class WorkspaceStore {
  currentPath = $state(null);
  isDirty = $state(false);
  isBusy = $state(false);
  isRestoring = $state(false);
  error = $state(null);
  missingFiles = $state([]);
  missingFilesDismissed = $state(false);
  newerOrigin = $state(null);

  loadedState = null;
  unknownFields = null;
  detachedFrom = null;
  autoSaveTimer = null;
  autoSaveSuspendDepth = 0;
  autoSaveOptedOut = false;
  /** Snapshots go to the data folder after writing one beside the workspace failed. */
  autoSaveFallback = false;
  /** Gates of kinds this version does not have, written back unchanged by the next save. */
  heldGates = [];
  #autoSaveFailureTold = false;

  workspaceName = $derived(this.currentPath === null ? null : lastSegment(this.currentPath));

  /** @type {WorkspaceDeps} */
  #d;

  /** @param {WorkspaceDeps} deps */
  constructor(deps) {
    this.#d = deps;
  }

  get #timers() {
    return this.#d.timers ?? { setTimeout: (f, ms) => setTimeout(f, ms), clearTimeout: (id) => clearTimeout(id) };
  }

  get #log() {
    return this.#d.log ?? console;
  }

  #now() {
    return (this.#d.now ?? (() => new Date()))();
  }

  // ---- changes

  markDirty() {
    if (this.isRestoring) return;
    this.isDirty = true;
    if (this.autoSaveSuspendDepth === 0) this.autoSaveOptedOut = false;
    this.#scheduleAutoSave();
  }

  dismissError() {
    this.error = null;
  }

  // ---- the document

  serializeWorkspace() {
    const page = this.#d.page.collect(this.loadedState);
    if (this.heldGates.length > 0) page.gates = [...page.gates, ...this.heldGates];
    return buildWorkspaceDocument(page, {
      savedAt: this.#now().toISOString(),
      savedBy: this.#d.appVersion(),
      version: this.newerOrigin ? this.newerOrigin.version : WORKSPACE_VERSION,
      carry: this.unknownFields
    });
  }

  async serializeWorkspaceWithLabels() {
    const doc = this.serializeWorkspace();
    if (!hasLabelGates(doc.gates) || !this.#d.labelSets) return doc;
    try {
      // The engine keeps every set of the session (a reloaded page's, deleted
      // gates'); only those the saved gates use belong in this workspace.
      const used = new Set(doc.gates.filter((g) => g?.gate?.type === 'label').map((g) => g.gate.set_id));
      const sets = await this.#d.labelSets.snapshot();
      const kept = Array.isArray(sets) ? sets.filter((s) => used.has(s?.setId)) : [];
      if (kept.length > 0) doc.labelSets = kept;
    } catch (e) {
      this.#log.error('Could not save label sets with the workspace:', e);
      this.error = this.#d.t('workspace.persistence.labelsNotSaved');
    }
    return doc;
  }

  async deserializeWorkspace(doc) {
    this.isRestoring = true;
    try {
      this.loadedState = doc;
      this.unknownFields = collectUnknownFields(doc);
      this.newerOrigin = isNewerWorkspace(doc)
        ? { version: doc.version, savedBy: newerVersionName(doc.savedBy, this.#d.appVersion()) }
        : null;
      this.missingFiles = [];
      this.missingFilesDismissed = false;
      this.#d.clearAnnotations?.();
      this.heldGates = [];
      const { missing, error, heldGates } = await applyWorkspaceDocument(doc, { ...this.#d.page.target, clearAnnotations: () => {}, log: this.#log });
      this.heldGates = heldGates;
      this.missingFiles = missing.map((p) => ({ originalPath: p, fileName: lastSegment(p) }));
      if (error !== null) this.error = error;
      await this.#d.settle();
    } finally {
      this.isRestoring = false;
    }
  }

  // ---- snapshots

  #interval() {
    const s = Number(this.#d.autoSaveInterval());
    return Number.isFinite(s) && s > 0 ? s * 1000 : 0;
  }

  #cancelAutoSave() {
    if (this.autoSaveTimer !== null) this.#timers.clearTimeout(this.autoSaveTimer);
    this.autoSaveTimer = null;
  }

  #scheduleAutoSave() {
    this.#cancelAutoSave();
    const ms = this.#interval();
    if (this.autoSaveSuspendDepth > 0 || this.autoSaveOptedOut || ms === 0) return;
    this.autoSaveTimer = this.#timers.setTimeout(() => {
      this.autoSaveTimer = null;
      if (this.autoSaveSuspendDepth > 0 || this.autoSaveOptedOut || !this.isDirty) return;
      void this.writeRecoverySnapshot();
    }, ms);
  }

  async #orphanPath() {
    return this.#d.join(await this.#d.dataDir(), ORPHAN_SNAPSHOT);
  }

  /** Where the next snapshot goes, or null when the data folder cannot be found. */
  async resolveRecoveryPath() {
    if (this.currentPath !== null && !this.autoSaveFallback) return `${this.currentPath}.autosave`;
    try {
      return await this.#orphanPath();
    } catch (e) {
      this.#log.error('Could not resolve a recovery path:', e);
      return null;
    }
  }

  #tellAutoSaveFailure(key, e) {
    if (this.#autoSaveFailureTold) return;
    this.#autoSaveFailureTold = true;
    this.error = this.#d.t(key, { error: this.#d.localize(e) });
  }

  async writeRecoverySnapshot() {
    const path = await this.resolveRecoveryPath();
    if (path === null) {
      this.#tellAutoSaveFailure('workspace.persistence.autoSaveFallbackFailed', this.#d.t('workspace.persistence.unknownPath'));
      return false;
    }
    let data;
    try {
      data = workspaceText(await this.serializeWorkspaceWithLabels());
      await this.#d.invoke('save_workspace', { path, data });
      return true;
    } catch (e) {
      this.#log.error('Auto-save snapshot failed:', e);
      // A snapshot that cannot be written beside the workspace goes to the
      // data folder, where the start-up recovery finds it.
      if (data !== undefined && this.currentPath !== null && !this.autoSaveFallback) {
        this.autoSaveFallback = true;
        this.#tellAutoSaveFailure('workspace.persistence.autoSaveFailed', e);
        const fallback = await this.resolveRecoveryPath();
        if (fallback === null) return false;
        try {
          await this.#d.invoke('save_workspace', { path: fallback, data });
          return true;
        } catch (e2) {
          this.#log.error('Auto-save snapshot failed:', e2);
          return false;
        }
      }
      this.#tellAutoSaveFailure('workspace.persistence.autoSaveFallbackFailed', e);
      return false;
    }
  }

  async #retire(path) {
    try {
      await this.#d.invoke('save_workspace', { path, data: RETIRED_SNAPSHOT });
    } catch {
      // a snapshot that stays is offered again, never lost
    }
  }

  async withAutoSaveSuspended(task) {
    this.autoSaveSuspendDepth += 1;
    this.#cancelAutoSave();
    try {
      return await task();
    } finally {
      this.autoSaveSuspendDepth -= 1;
      if (this.autoSaveSuspendDepth === 0 && this.isDirty && !this.autoSaveOptedOut) this.#scheduleAutoSave();
    }
  }

  declineAutoSave() {
    this.#cancelAutoSave();
    this.autoSaveOptedOut = true;
  }

  async discardRecoverySnapshot() {
    this.declineAutoSave();
    const path = await this.resolveRecoveryPath();
    if (path !== null) await this.#retire(path);
  }

  destroy() {
    this.#cancelAutoSave();
  }

  // ---- save

  saveWorkspace() {
    return this.withAutoSaveSuspended(async () => {
      const t = this.#d.t;
      if (this.missingFiles.length > 0) {
        const names = this.missingFiles.map((m) => m.fileName).join(', ');
        const picked = await this.#d.choose(t('workspace.persistence.missingOnSaveBody', { count: this.missingFiles.length, names }), {
          title: t('workspace.persistence.missingOnSaveTitle'),
          kind: 'warning',
          buttons: [t('workspace.persistence.saveAnyway'), t('common.cancel')]
        });
        if (picked !== t('workspace.persistence.saveAnyway')) return false;
      }
      const hadPath = this.currentPath !== null;
      let target = this.currentPath;
      if (target === null) {
        target = await this.#d.saveDialog({
          filters: [{ name: t('workspace.persistence.fileFilter'), extensions: [WORKSPACE_EXTENSION] }],
          defaultPath: this.detachedFrom ?? `workspace.${WORKSPACE_EXTENSION}`
        });
        if (!target) return false;
      }
      this.isBusy = true;
      this.error = null;
      try {
        const doc = await this.serializeWorkspaceWithLabels();
        await this.#d.invoke('save_workspace', { path: target, data: workspaceText(doc) });
        const usedFallback = this.autoSaveFallback;
        this.currentPath = target;
        this.detachedFrom = null;
        this.#d.recent.addWorkspace(target);
        this.isDirty = false;
        this.autoSaveOptedOut = false;
        this.autoSaveFallback = false;
        this.#autoSaveFailureTold = false;
        if (!hadPath || usedFallback) {
          const orphan = await this.#orphanPath().catch(() => null);
          if (orphan !== null) await this.#retire(orphan);
        }
        return true;
      } catch (e) {
        this.error = this.#d.localize(e);
        return false;
      } finally {
        this.isBusy = false;
      }
    });
  }

  // ---- open

  async confirmOpenNewer(doc) {
    const t = this.#d.t;
    const { title, body } = describeNewerWorkspace(doc, this.#d.appVersion());
    const canUpdate = this.#d.updates.available();
    const updateNow = t('workspace.newerVersion.updateNow');
    const openAnyway = t('workspace.newerVersion.openAnyway');
    const buttons = canUpdate ? [updateNow, openAnyway, t('common.cancel')] : [openAnyway, t('common.cancel')];
    const picked = await this.#d.choose(body, { title, kind: 'warning', buttons });
    if (picked === openAnyway) return true;
    if (picked === updateNow && canUpdate) this.#d.updates.updateNow();
    return false;
  }

  settleUnsavedWork(question) {
    return this.withAutoSaveSuspended(async () => {
      if (!this.isDirty || this.#d.page.openFileCount() === 0) return true;
      const t = this.#d.t;
      const save = t('workspace.persistence.save');
      const dontSave = t('workspace.persistence.dontSave');
      const picked = await this.#d.choose(question, {
        title: t('workspace.persistence.unsavedTitle'),
        kind: 'warning',
        buttons: [save, dontSave, t('common.cancel')]
      });
      if (picked === save) return await this.saveWorkspace();
      if (picked === dontSave) {
        await this.discardRecoverySnapshot();
        return true;
      }
      return false;
    });
  }

  loadWorkspace() {
    return this.withAutoSaveSuspended(async () => {
      if (!(await this.settleUnsavedWork(this.#d.t('workspace.persistence.saveBeforeOpening')))) return false;
      const chosen = await this.#d.openDialog({
        multiple: false,
        filters: [{ name: this.#d.t('workspace.persistence.fileFilter'), extensions: [WORKSPACE_EXTENSION] }]
      });
      const path = Array.isArray(chosen) ? chosen[0] : chosen;
      if (!path) return false;
      return this.loadWorkspaceFromPath(path);
    });
  }

  openWorkspacePath(path) {
    return this.withAutoSaveSuspended(async () => {
      // The snapshot beside it is read at the same time as the probe.
      const reads = this.#readWithSnapshot(path);
      let text;
      try {
        text = await reads.text;
      } catch (e) {
        this.error = this.#d.t('workspace.persistence.couldNotOpen', { name: lastSegment(path), error: this.#d.localize(e) });
        if (isMissingFileError(errorText(e))) this.#d.recent.removeWorkspace(path);
        return false;
      }
      // With nothing to ask, nothing is written before the open: what the probe read is the document.
      const asksNothing = !this.isDirty || this.#d.page.openFileCount() === 0;
      if (!(await this.settleUnsavedWork(this.#d.t('workspace.persistence.saveBeforeOpening')))) return false;
      return this.loadWorkspaceFromPath(path, asksNothing ? { text: reads.text, snapshot: reads.snapshot } : null);
    });
  }

  /** Reads a workspace and the snapshot beside it side by side. */
  #readWithSnapshot(path) {
    const text = this.#d.invoke('load_workspace', { path });
    const snapshot = this.#d.invoke('load_workspace', { path: `${path}.autosave` });
    // either may go unused
    text.catch(() => {});
    snapshot.catch(() => {});
    return { text, snapshot };
  }

  /** The snapshot beside a workspace when it is later than the saved document and the analyst takes it. */
  async #maybeRecover(path, doc, read = null) {
    let snap;
    try {
      snap = JSON.parse(await (read ?? this.#d.invoke('load_workspace', { path: `${path}.autosave` })));
    } catch {
      return null;
    }
    if (checkWorkspaceShape(snap) !== null) return null;
    if (typeof doc.savedAt !== 'string' || typeof snap.savedAt !== 'string') return null;
    const a = Date.parse(snap.savedAt);
    const b = Date.parse(doc.savedAt);
    if (!(a > b)) return null;
    const t = this.#d.t;
    const yes = t('common.yes');
    const picked = await this.#d.choose(t('workspace.persistence.recoverBody', { when: this.#d.formatWhen(snap.savedAt) }), {
      title: t('workspace.persistence.recoverTitle'),
      kind: 'warning',
      buttons: [yes, t('common.no')]
    });
    return picked === yes ? snap : null;
  }

  /**
   * Opens a workspace file. `read` holds the document's text and its
   * snapshot's, already asked for; without it both are read here.
   * @param {string} path
   * @param {{text: Promise<string>, snapshot: Promise<string>} | null} [read]
   */
  loadWorkspaceFromPath(path, read = null) {
    return this.withAutoSaveSuspended(async () => {
      this.isBusy = true;
      this.error = null;
      let closed = false;
      try {
        const reads = read ?? this.#readWithSnapshot(path);
        const doc = parseWorkspaceText(await reads.text);
        const confirmed = isNewerWorkspace(doc);
        if (confirmed && !(await this.confirmOpenNewer(doc))) return false;
        // after a question the snapshot is read again: it may have been written meanwhile
        const snap = await this.#maybeRecover(path, doc, confirmed ? null : reads.snapshot);
        const chosen = snap ?? doc;
        if (isNewerWorkspace(chosen) && !confirmed && !(await this.confirmOpenNewer(chosen))) return false;
        this.#d.page.closeAllFiles();
        closed = true;
        await this.deserializeWorkspace(chosen);
        this.currentPath = path;
        this.detachedFrom = null;
        this.#d.recent.addWorkspace(path);
        await this.#d.settle();
        if (snap) {
          this.isDirty = true;
        } else {
          this.isDirty = false;
          this.#cancelAutoSave();
        }
        this.autoSaveOptedOut = false;
        return true;
      } catch (e) {
        this.error = this.#d.localize(e);
        if (closed) this.currentPath = null;
        return false;
      } finally {
        this.isBusy = false;
      }
    });
  }

  // ---- recovery at start

  async recoverUnsavedAnalysis() {
    if (this.currentPath !== null || this.#d.page.openFileCount() > 0) return false;
    let path;
    try {
      path = await this.#orphanPath();
    } catch (e) {
      this.#log.error('Could not resolve a recovery path:', e);
      return false;
    }
    let text;
    try {
      text = await this.#d.invoke('load_workspace', { path });
    } catch (e) {
      // Nothing there, or a passing read failure: the snapshot stays for the next start.
      if (!isMissingFileError(errorText(e))) {
        this.error = this.#d.t('workspace.persistence.snapshotUnreadable', { error: this.#d.localize(e) });
      }
      return false;
    }
    if (text === RETIRED_SNAPSHOT) return false;
    let doc;
    try {
      doc = JSON.parse(text);
    } catch (e) {
      await this.#setAside(path, text, e);
      return false;
    }
    if (checkWorkspaceShape(doc) !== null) {
      await this.#setAside(path, text, checkWorkspaceShape(doc));
      return false;
    }
    if (doc.files.paths.length === 0) {
      await this.#retire(path);
      return false;
    }
    const t = this.#d.t;
    const gates = Array.isArray(doc.gates) ? doc.gates.length : 0;
    const when = typeof doc.savedAt === 'string' ? this.#d.formatWhen(doc.savedAt) : t('workspace.persistence.earlierSession');
    const yes = t('common.yes');
    const picked = await this.#d.choose(
      t('workspace.persistence.restoreBody', {
        when,
        files: t('workspace.persistence.files', { count: doc.files.paths.length }),
        gates: t('workspace.persistence.gates', { count: gates })
      }),
      { title: t('workspace.persistence.restoreTitle'), kind: 'warning', buttons: [yes, t('common.no')] }
    );
    if (picked !== yes) {
      await this.#retire(path);
      return false;
    }
    return this.withAutoSaveSuspended(async () => {
      if (isNewerWorkspace(doc) && !(await this.confirmOpenNewer(doc))) return false;
      try {
        await this.deserializeWorkspace(doc);
      } catch (e) {
        // The snapshot is kept: the analyst can try again at the next start.
        this.error = this.#d.localize(e);
        return false;
      }
      await this.#d.settle();
      this.markDirty();
      return true;
    });
  }

  /** An unusable snapshot is copied aside before its place is retired. */
  async #setAside(path, text, problem) {
    const stamp = this.#now().toISOString().replace(/[:.]/g, '-');
    const aside = `${path}.unreadable-${stamp}`;
    try {
      await this.#d.invoke('save_workspace', { path: aside, data: text });
    } catch (e) {
      this.#log.error('Could not set an unreadable recovery snapshot aside:', e);
      this.error = this.#d.t('workspace.persistence.snapshotUnreadable', { error: this.#d.localize(e) });
      return;
    }
    this.error = this.#d.t('workspace.persistence.snapshotSetAside', { error: this.#d.localize(problem), path: aside });
    await this.#retire(path);
  }

  // ---- missing files

  dismissMissingFiles() {
    this.missingFilesDismissed = true;
  }

  async relocateFile(oldPath, newPath) {
    try {
      const doc = this.loadedState;
      const state = doc ? (readCompensationSection(doc.compensation, doc.files, [oldPath])[oldPath] ?? null) : null;
      await this.#d.page.relocate(oldPath, newPath, state, doc);
      this.missingFiles = this.missingFiles.filter((m) => m.originalPath !== oldPath);
      const sets = Array.isArray(doc?.labelSets) ? doc.labelSets.filter((s) => s?.sourceFile?.path === oldPath) : [];
      if (sets.length > 0) {
        try {
          const problems = await this.#d.page.target.restoreLabelSets(newPath, sets);
          if (Array.isArray(problems) && problems.length > 0) {
            this.error = this.#d.t('workspace.persistence.labelsNotRestored', { problems: problems.map(this.#d.localize).join('; ') });
          }
        } catch (e) {
          this.error = this.#d.t('workspace.persistence.labelsNotRestored', { problems: `${newPath}: ${this.#d.localize(e)}` });
        }
      }
      if (this.#d.page.hasGates()) await this.#d.page.evaluateAllGates(newPath);
      this.markDirty();
      return true;
    } catch (e) {
      this.error = this.#d.localize(e);
      return false;
    }
  }

  detachWorkspace() {
    if (this.currentPath !== null) this.detachedFrom = this.currentPath;
    this.currentPath = null;
    this.unknownFields = null;
    this.newerOrigin = null;
    this.heldGates = [];
  }
}
