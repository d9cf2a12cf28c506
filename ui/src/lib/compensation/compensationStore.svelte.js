// Compensation state of every open file, held by the page: the active file's
// state in the store itself, the others parked by path, each file's own
// (acquisition) matrix cached. Data commands learn about compensation only
// through spilloverArgs. Replies are applied to the file that was active when
// the call began, answers from before clear() are dropped, and coefficient
// edits run one after another per file so each starts from the previous reply.
import { copyMatrix, identityValues, sameMatrix } from './matrix.js';

const MATRIX_FILTERS = (tr) => [
  { name: tr('compensation.fileFilters.matrix'), extensions: ['csv', 'mtx', 'txt'] },
  { name: tr('compensation.fileFilters.all'), extensions: ['*'] }
];

export class CompensationStore {
  sourcePath = $state(null);
  matrix = $state(null);
  isApplied = $state(false);
  isLoading = $state(false);
  error = $state(null);
  showPanel = $state(false);
  version = $state(0);
  editRevision = $state(0);

  #parked = new Map();
  #embedded = new Map();
  #inflight = new Map();
  #generation = 0;
  #firstLoad = new Set();
  #revisions = new Map();
  #listeners = new Set();
  /** path → tail of that file's queue of coefficient edits */
  #edits = new Map();

  #invoke;
  #localize;
  #openDialog;
  #saveDialog;
  #tr;

  /**
   * @param {{invoke: Function, localize?: (e: any) => string, openDialog?: Function, saveDialog?: Function, tr?: Function}} deps
   */
  constructor({ invoke, localize = (e) => String(e?.message ?? e), openDialog = async () => null, saveDialog = async () => null, tr = (k) => k }) {
    this.#invoke = invoke;
    this.#localize = localize;
    this.#openDialog = openDialog;
    this.#saveDialog = saveDialog;
    this.#tr = tr;
  }

  // ---- reading

  stateOf(path) {
    void this.version;
    if (path === null || path === undefined) return undefined;
    if (path === this.sourcePath) return { matrix: this.matrix, isApplied: this.isApplied };
    return this.#parked.get(path);
  }

  revisionOf(path) {
    void this.version;
    return this.#revisions.get(path) ?? 0;
  }

  getValue(row, column) {
    const m = this.matrix;
    if (!m) return 0;
    return m.values[row * m.size + column] ?? 0;
  }

  embeddedOf(path) {
    void this.version;
    return this.#embedded.has(path) ? this.#embedded.get(path) : undefined;
  }

  onChange(listener) {
    this.#listeners.add(listener);
    return () => this.#listeners.delete(listener);
  }

  spilloverArgs(path = this.sourcePath) {
    const s = this.stateOf(path);
    if (!s?.isApplied || !s.matrix) return {};
    return { spilloverChannels: [...s.matrix.channels], spilloverValues: [...s.matrix.values] };
  }

  compKeyOf(path = this.sourcePath) {
    const a = this.spilloverArgs(path);
    return a.spilloverChannels ? JSON.stringify([a.spilloverChannels, a.spilloverValues]) : '';
  }

  // ---- own matrices

  seedEmbedded(path, matrix) {
    if (this.#embedded.has(path)) return;
    this.#embedded.set(path, copyMatrix(matrix));
    this.version += 1;
  }

  /** The file's own matrix (null: it has none); one request per file at a time. */
  loadEmbedded(path) {
    if (this.#embedded.has(path)) return Promise.resolve(this.#embedded.get(path));
    const pending = this.#inflight.get(path);
    if (pending) return pending;
    const generation = this.#generation;
    const request = Promise.resolve()
      .then(() => this.#invoke('get_spillover_matrix', { path }))
      .then((reply) => {
        const m = copyMatrix(reply ?? null);
        if (generation === this.#generation && !this.#embedded.has(path)) {
          this.#embedded.set(path, m);
          this.version += 1;
        }
        return m;
      })
      .finally(() => {
        if (this.#inflight.get(path) === request) this.#inflight.delete(path);
      });
    this.#inflight.set(path, request);
    return request;
  }

  // ---- states

  /** Sets a file's state; tells listeners unless nothing that counts changed. Returns whether it changed. */
  #setState(path, next, { edit = false } = {}) {
    const state = { matrix: copyMatrix(next.matrix), isApplied: !!next.isApplied && !!next.matrix?.is_valid };
    const prev = this.stateOf(path);
    const isActive = path === this.sourcePath;
    if (!isActive && prev && prev.isApplied === state.isApplied && (prev.matrix === state.matrix || sameMatrix(prev.matrix, state.matrix))) {
      return false;
    }
    if (isActive) {
      this.matrix = state.matrix;
      this.isApplied = state.isApplied;
    } else {
      this.#parked.set(path, state);
    }
    this.#revisions.set(path, (this.#revisions.get(path) ?? 0) + 1);
    this.version += 1;
    if (edit) this.editRevision += 1;
    // A parked file's matrix swapped while off changes no counts.
    const quiet = !isActive && !state.isApplied && !prev?.isApplied;
    if (!quiet) this.#tell(path);
    return true;
  }

  #hasState(path) {
    return path === this.sourcePath ? this.matrix !== null || this.isApplied : this.#parked.has(path);
  }

  #tell(path) {
    for (const l of [...this.#listeners]) {
      try {
        l(path);
      } catch (e) {
        console.error('Compensation listener failed:', e);
      }
    }
  }

  // ---- operations on the active matrix

  toggleApplied() {
    if (!this.sourcePath || !this.matrix?.is_valid) return;
    this.#setState(this.sourcePath, { matrix: this.matrix, isApplied: !this.isApplied }, { edit: true });
  }

  /**
   * Changes one coefficient of the active file's matrix. Edits of one file are
   * queued: each is sent with the matrix the previous reply left, so a slow
   * reply can never put back a value that a later edit changed. The edited
   * matrix is the file's state while its reply is on the way (the back end
   * sets the one value and checks the matrix can be inverted), so the plot and
   * counts are asked for with it at once; a refusal puts the matrix back, and a
   * reply that differs replaces it.
   */
  setSpilloverValue(row, column, value) {
    const path = this.sourcePath;
    if (!path || !this.matrix) return Promise.resolve();
    this.error = null;
    const generation = this.#generation;
    const run = async () => {
      if (generation !== this.#generation) return;
      const before = this.stateOf(path);
      const sent = before?.matrix;
      if (!sent) return;
      const n = sent.channels.length;
      const values = [...sent.values];
      const known = Number.isInteger(row) && Number.isInteger(column) && row >= 0 && column >= 0 && row < n && column < n && values.length === n * n;
      let shown = sent;
      if (known) {
        values[row * n + column] = value;
        this.#setState(path, { matrix: { ...sent, values, is_valid: true }, isApplied: before.isApplied }, { edit: true });
        shown = this.stateOf(path)?.matrix;
      }
      try {
        const reply = await this.#invoke('modify_spillover_value', {
          modification: {
            channels: [...sent.channels],
            values: [...sent.values],
            from_index: row,
            into_index: column,
            new_value: value
          }
        });
        if (generation !== this.#generation) return;
        const now = this.stateOf(path);
        // Reset, import or a new matrix since the call began: that later choice stands.
        if (!now || now.matrix !== shown) return;
        if (shown !== sent && sameMatrix(reply, shown) && !!reply?.is_valid === !!shown.is_valid) return;
        this.#setState(path, { matrix: reply, isApplied: now.isApplied }, { edit: true });
      } catch (e) {
        if (generation !== this.#generation) return;
        this.error = this.#localize(e);
        const now = this.stateOf(path);
        if (shown !== sent && now && now.matrix === shown) this.#setState(path, { matrix: sent, isApplied: before.isApplied }, { edit: true });
      }
    };
    // With no edit of this file on the way, the edit starts now, so its
    // request and the redraw's leave before the page renders the change.
    const queued = this.#edits.get(path);
    const tail = queued ? queued.then(run) : run();
    this.#edits.set(path, tail);
    tail.finally(() => {
      if (this.#edits.get(path) === tail) this.#edits.delete(path);
    });
    return tail;
  }

  resetToIdentity() {
    if (!this.sourcePath || !this.matrix) return;
    const n = this.matrix.size;
    this.#setState(
      this.sourcePath,
      { matrix: { channels: this.matrix.channels, values: identityValues(n), size: n, is_valid: true }, isApplied: this.isApplied },
      { edit: true }
    );
  }

  applyMatrix(channels, values) {
    if (!this.sourcePath) return;
    this.#setState(
      this.sourcePath,
      { matrix: { channels, values, size: channels.length, is_valid: true }, isApplied: this.isApplied },
      { edit: true }
    );
  }

  async importMatrix() {
    const path = this.sourcePath;
    if (!path) return;
    const chosen = await this.#openDialog({ multiple: false, filters: MATRIX_FILTERS(this.#tr) });
    const file = Array.isArray(chosen) ? chosen[0] : chosen;
    if (!file) return;
    const generation = this.#generation;
    try {
      const reply = await this.#invoke('import_compensation_matrix', { path: file });
      if (generation !== this.#generation) return;
      const now = this.stateOf(path);
      this.#setState(path, { matrix: reply, isApplied: now?.isApplied ?? false }, { edit: true });
      this.error = null;
    } catch (e) {
      if (generation === this.#generation) this.error = this.#localize(e);
    }
  }

  async exportMatrix() {
    const m = this.matrix;
    if (!m) return;
    const target = await this.#saveDialog({ defaultPath: 'compensation_matrix.csv', filters: MATRIX_FILTERS(this.#tr).map((f, i) => (i === 0 ? { ...f, extensions: ['csv'] } : f)) });
    if (!target) return;
    try {
      await this.#invoke('export_compensation_matrix', { path: target, channels: [...m.channels], values: [...m.values] });
      this.error = null;
    } catch (e) {
      this.error = this.#localize(e);
    }
  }

  togglePanel() {
    this.showPanel = !this.showPanel;
  }

  // ---- any file's state

  setAppliedFor(path, on) {
    const s = this.stateOf(path);
    if (on && !s?.matrix?.is_valid) return;
    if (!s) return;
    this.#setState(path, { matrix: s.matrix, isApplied: on }, { edit: true });
  }

  async useAcquisition(path) {
    let own;
    try {
      own = await this.loadEmbedded(path);
    } catch {
      return false;
    }
    if (!own?.is_valid) return false;
    this.#setState(path, { matrix: own, isApplied: true }, { edit: true });
    return true;
  }

  async useMatrix(path, { channels, values }) {
    let valid = false;
    try {
      valid = (await this.#invoke('spillover_matrix_is_valid', { channels, values })) === true;
    } catch {
      valid = false;
    }
    if (!valid) return false;
    this.#setState(path, { matrix: { channels, values, size: channels.length, is_valid: true }, isApplied: true }, { edit: true });
    return true;
  }

  applyActiveMatrixTo(paths) {
    const m = this.matrix;
    if (!m?.is_valid) return [];
    const done = [];
    for (const path of paths ?? []) {
      if (done.includes(path)) continue;
      done.push(path);
      this.#setState(path, { matrix: m, isApplied: true }, { edit: true });
    }
    return done;
  }

  // ---- life cycle

  activate(path, hasCompensation) {
    path = path ?? null;
    if (path === this.sourcePath) return;
    if (this.sourcePath !== null && (this.matrix !== null || this.isApplied)) {
      this.#parked.set(this.sourcePath, { matrix: this.matrix, isApplied: this.isApplied });
    }
    this.sourcePath = path;
    this.error = null;
    this.version += 1;
    const parked = path === null ? undefined : this.#parked.get(path);
    if (parked) {
      this.#parked.delete(path);
      this.matrix = parked.matrix;
      this.isApplied = parked.isApplied;
      if (parked.matrix === null && hasCompensation) this.#loadFirst(path);
      return;
    }
    this.matrix = null;
    this.isApplied = false;
    if (path === null) return;
    if (!hasCompensation) {
      this.seedEmbedded(path, null);
      this.showPanel = false;
      return;
    }
    this.#firstLoad.add(path);
    this.#loadFirst(path);
  }

  #loadFirst(path) {
    const generation = this.#generation;
    this.isLoading = true;
    this.error = null;
    this.loadEmbedded(path)
      .then((own) => {
        if (generation !== this.#generation) return;
        const first = this.#firstLoad.delete(path);
        const s = this.stateOf(path);
        if (s?.matrix) return;
        if (path === this.sourcePath || s || own) {
          this.#setState(path, { matrix: own, isApplied: first && !!own?.is_valid });
        }
      })
      .catch((e) => {
        if (generation === this.#generation) {
          this.#firstLoad.delete(path);
          if (path === this.sourcePath) this.error = this.#localize(e);
        }
      })
      .finally(() => {
        if (generation === this.#generation) this.isLoading = false;
      });
  }

  /** @param {Array<{path: string, hasEmbedded: boolean, embedded?: any}>} files */
  ensureDefaults(files) {
    const generation = this.#generation;
    for (const f of files ?? []) {
      if (!f?.path) continue;
      if (!f.hasEmbedded) {
        this.seedEmbedded(f.path, null);
        continue;
      }
      if (f.embedded !== undefined) this.seedEmbedded(f.path, f.embedded);
      this.loadEmbedded(f.path).then(
        (own) => {
          if (generation !== this.#generation || f.path === this.sourcePath || this.#hasState(f.path)) return;
          this.#setState(f.path, { matrix: own, isApplied: !!own?.is_valid });
        },
        () => {}
      );
    }
  }

  /** The back end's checks of saved matrices, by channels and values, kept until clear() */
  #checks = new Map();

  #savedMatrixIsValid(m) {
    const size = Number(m.size);
    if (!(Number.isInteger(size) && size > 0 && m.values.length === size * size)) return Promise.resolve(false);
    const key = JSON.stringify([m.channels, m.values]);
    let check = this.#checks.get(key);
    if (!check) {
      check = new Promise((ok) => ok(this.#invoke('spillover_matrix_is_valid', { channels: m.channels, values: m.values }))).then(
        (ok) => ok === true,
        () => false
      );
      this.#checks.set(key, check);
    }
    return check;
  }

  /** Starts checking the matrices of saved states, so that restoring them later need not wait for the answers. */
  checkSavedStates(saved) {
    for (const s of Object.values(saved ?? {})) {
      const m = s?.matrix;
      if (m && Array.isArray(m.channels) && Array.isArray(m.values)) void this.#savedMatrixIsValid(m);
    }
  }

  /** States saved in a workspace; saved matrices are checked again before they count as valid. */
  async restoreFileStates(saved) {
    const generation = this.#generation;
    const entries = Object.entries(saved ?? {});
    const checked = await Promise.all(
      entries.map(async ([path, s]) => {
        const m = s?.matrix;
        if (!m || !Array.isArray(m.channels) || !Array.isArray(m.values)) return [path, null, false];
        const valid = await this.#savedMatrixIsValid(m);
        return [path, { channels: m.channels, values: m.values, size: m.size, is_valid: valid }, !!s.isApplied && valid];
      })
    );
    if (generation !== this.#generation) return;
    for (const [path, matrix, applied] of checked) {
      this.#setState(path, { matrix, isApplied: applied });
      this.#firstLoad.delete(path);
    }
  }

  snapshot() {
    const out = {};
    const put = (path, s) => {
      if (this.#firstLoad.has(path) && !s.matrix && !s.isApplied) return;
      out[path] = { isApplied: s.isApplied, matrix: copyMatrix(s.matrix) };
    };
    for (const [path, s] of this.#parked) put(path, s);
    if (this.sourcePath !== null) put(this.sourcePath, { matrix: this.matrix, isApplied: this.isApplied });
    return out;
  }

  retainOnly(paths) {
    const keep = new Set(paths ?? []);
    let changed = false;
    for (const map of [this.#parked, this.#embedded, this.#revisions]) {
      for (const path of [...map.keys()]) {
        if (!keep.has(path)) {
          map.delete(path);
          changed = true;
        }
      }
    }
    for (const path of [...this.#firstLoad]) if (!keep.has(path) && path !== this.sourcePath) this.#firstLoad.delete(path);
    if (changed) this.version += 1;
  }

  clear() {
    const told = [...this.#parked.keys()];
    if (this.sourcePath !== null) told.unshift(this.sourcePath);
    this.#generation += 1;
    this.sourcePath = null;
    this.matrix = null;
    this.isApplied = false;
    this.isLoading = false;
    this.error = null;
    this.showPanel = false;
    this.#parked.clear();
    this.#embedded.clear();
    this.#inflight.clear();
    this.#checks.clear();
    this.#firstLoad.clear();
    this.#edits.clear();
    this.version += 1;
    for (const path of told) this.#tell(path);
  }
}
