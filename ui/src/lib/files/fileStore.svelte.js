// The page's open files: opening (one entry per file however its path is
// written), the active file, selection, sample groups and the notices of file
// warnings. The back end holds no list of its own; closing only evicts caches.
import { normalizePath, samePath, fileNameOf } from './paths.js';

function defaultId() {
  return globalThis.crypto?.randomUUID?.() ?? `id-${Math.random().toString(16).slice(2)}-${Date.now()}`;
}

export class FileStore {
  files = $state([]);
  activeFileId = $state(null);
  isLoading = $state(false);
  loadProgress = $state(null);
  error = $state(null);
  selectedFileIds = $state(new Set());
  groups = $state([]);
  fileNotices = $state([]);
  /** normalised path → promise of the open under way */
  pendingOpens = new Map();

  activeFile = $derived(this.files.find((f) => f.id === this.activeFileId) ?? null);
  selectedFiles = $derived(this.files.filter((f) => this.selectedFileIds.has(f.id)));
  ungroupedFiles = $derived.by(() => {
    const grouped = new Set(this.groups.flatMap((g) => g.fileIds));
    return this.files.filter((f) => !grouped.has(f.id));
  });

  #invoke;
  #localize;
  #newId;
  #names;

  /**
   * @param {{invoke: (cmd: string, args?: object) => Promise<any>, localize?: (e: any) => string,
   *   newId?: () => string, parameterNames?: {registerMarkers: Function} | null}} deps
   */
  constructor({ invoke, localize = (e) => String(e?.message ?? e), newId = defaultId, parameterNames = null }) {
    this.#invoke = invoke;
    this.#localize = localize;
    this.#newId = newId;
    this.#names = parameterNames;
  }

  findByPath(path) {
    return this.files.find((f) => samePath(f.path, path)) ?? null;
  }

  /**
   * Opens several files: the back end reads them side by side, the entries
   * are made in the given order and the last one opened becomes active once
   * all are in (not each in turn: every activation redraws the plots).
   * `activate: false` leaves the active file as it was. `progress(i)` runs
   * before entry i is made. Gives each path's failure, or null.
   * @param {string[]} paths
   * @param {(i: number) => void} [progress]
   * @param {{activate?: boolean}} [options]
   */
  async openFiles(paths, progress = () => {}, { activate = true } = {}) {
    const reads = paths.map((p) =>
      this.findByPath(p) || this.pendingOpens.has(normalizePath(p))
        ? null
        : this.#invoke('open_fcs_file', { path: p }).then(
            (info) => ({ info }),
            (error) => ({ error })
          )
    );
    const failures = [];
    let last = null;
    for (let i = 0; i < paths.length; i++) {
      progress(i);
      try {
        await this.openFile(paths[i], reads[i], false);
        failures.push(null);
        last = this.findByPath(paths[i]);
      } catch (e) {
        failures.push(e);
      }
    }
    if (activate && last) this.activeFileId = last.id;
    return failures;
  }

  /**
   * Opens a file, or activates it when it is open already; true when a new
   * entry was made. `read` is the file's open_fcs_file answer already asked
   * for; `activate: false` only lists it.
   */
  async openFile(path, read = null, activate = true) {
    const open = this.findByPath(path);
    if (open) {
      if (activate) this.activeFileId = open.id;
      return false;
    }
    const key = normalizePath(path);
    const pending = this.pendingOpens.get(key);
    if (pending) {
      await pending;
      const entry = this.findByPath(path);
      if (entry && activate) this.activeFileId = entry.id;
      return false;
    }
    const run = this.addFile(path, read, activate);
    this.pendingOpens.set(key, run);
    try {
      return await run;
    } finally {
      if (this.pendingOpens.get(key) === run) this.pendingOpens.delete(key);
    }
  }

  async addFile(path, read = null, activate = true) {
    this.isLoading = true;
    this.error = null;
    try {
      const answer = read ? await read : { info: await this.#invoke('open_fcs_file', { path }) };
      if ('error' in answer) throw answer.error;
      const info = answer.info;
      const entry = { id: this.#newId(), path, name: fileNameOf(path), info };
      this.files.push(entry);
      if (activate) this.activeFileId = entry.id;
      if (Array.isArray(info?.warnings) && info.warnings.length > 0) {
        this.fileNotices.push({ fileId: entry.id, fileName: entry.name, warnings: info.warnings });
      }
      this.#names?.registerMarkers(path, info?.parameters ?? []);
      return true;
    } catch (e) {
      this.error = this.#localize(e);
      throw e;
    } finally {
      this.isLoading = false;
    }
  }

  async refreshFile(path) {
    const entry = this.findByPath(path);
    if (!entry) return;
    const info = await this.#invoke('open_fcs_file', { path: entry.path });
    const current = this.files.find((f) => f.id === entry.id);
    if (!current) return;
    current.info = info;
    this.#names?.registerMarkers(current.path, info?.parameters ?? []);
  }

  closeFile(id) {
    const index = this.files.findIndex((f) => f.id === id);
    if (index < 0) return;
    const [file] = this.files.splice(index, 1);
    // Never waits: a failed eviction only leaves a cache entry behind.
    Promise.resolve()
      .then(() => this.#invoke('evict_fcs_file', { path: file.path }))
      .catch(() => {});
    this.removeFromGroups(id);
    this.fileNotices = this.fileNotices.filter((n) => n.fileId !== id);
    if (this.selectedFileIds.has(id)) {
      const next = new Set(this.selectedFileIds);
      next.delete(id);
      this.selectedFileIds = next;
    }
    if (this.activeFileId === id) {
      this.activeFileId = this.files.length === 0 ? null : this.files[Math.min(index, this.files.length - 1)].id;
    }
  }

  closeFiles(ids) {
    for (const id of [...ids]) this.closeFile(id);
    this.clearSelection();
  }

  renameFile(id, name) {
    const f = this.files.find((x) => x.id === id);
    if (f) f.name = name;
  }

  setActiveFile(id) {
    if (this.files.some((f) => f.id === id)) this.activeFileId = id;
  }

  dismissFileNotice(fileId) {
    this.fileNotices = this.fileNotices.filter((n) => n.fileId !== fileId);
  }

  clearError() {
    this.error = null;
  }

  toggleSelection(id) {
    const next = new Set(this.selectedFileIds);
    if (next.has(id)) next.delete(id);
    else next.add(id);
    this.selectedFileIds = next;
  }

  selectAll() {
    this.selectedFileIds = new Set(this.files.map((f) => f.id));
  }

  clearSelection() {
    this.selectedFileIds = new Set();
  }

  createGroup(name) {
    const id = this.#newId();
    this.groups.push({ id, name, fileIds: [], collapsed: false });
    return id;
  }

  addToGroup(groupId, fileIds) {
    const g = this.groups.find((x) => x.id === groupId);
    if (!g) return;
    for (const id of fileIds) if (!g.fileIds.includes(id)) g.fileIds.push(id);
  }

  removeFromGroups(fileId) {
    this.removeFilesFromGroups([fileId]);
  }

  removeFilesFromGroups(fileIds) {
    const drop = new Set(fileIds);
    for (const g of this.groups) {
      if (g.fileIds.some((id) => drop.has(id))) g.fileIds = g.fileIds.filter((id) => !drop.has(id));
    }
  }

  moveToGroup(groupId, fileIds) {
    if (!this.groups.some((g) => g.id === groupId)) return;
    this.removeFilesFromGroups(fileIds);
    this.addToGroup(groupId, fileIds);
  }

  deleteGroup(id) {
    this.groups = this.groups.filter((g) => g.id !== id);
  }

  renameGroup(id, name) {
    const g = this.groups.find((x) => x.id === id);
    if (g) g.name = name;
  }

  toggleGroupCollapsed(id) {
    const g = this.groups.find((x) => x.id === id);
    if (g) g.collapsed = !g.collapsed;
  }
}
