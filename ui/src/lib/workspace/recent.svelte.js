// Recently used workspaces and files, most recent first, kept in local storage.
import { lastSegment } from './document.js';

export const RECENT_WORKSPACES_KEY = 'quarivent-recent-workspaces';
export const RECENT_FILES_KEY = 'quarivent-recent-files';

const isEntry = (e) =>
  e !== null && typeof e === 'object' && typeof e.path === 'string' && typeof e.name === 'string' && typeof e.lastOpened === 'string';

export class RecentList {
  entries = $state([]);
  #storage;
  #key;
  #limit;
  #now;

  /** @param {{storage: Storage | null, key: string, limit: number, now?: () => Date}} opts */
  constructor({ storage, key, limit, now = () => new Date() }) {
    this.#storage = storage;
    this.#key = key;
    this.#limit = limit;
    this.#now = now;
    this.entries = this.#load();
  }

  #load() {
    try {
      const text = this.#storage?.getItem(this.#key);
      if (text === null || text === undefined) return [];
      const list = JSON.parse(text);
      return Array.isArray(list) ? list.filter(isEntry).slice(0, this.#limit) : [];
    } catch {
      return [];
    }
  }

  #store() {
    try {
      this.#storage?.setItem(this.#key, JSON.stringify(this.entries));
    } catch {
      // the list is kept for this session
    }
  }

  add(path) {
    const entry = { path, name: lastSegment(path) || path, lastOpened: this.#now().toISOString() };
    this.entries = [entry, ...this.entries.filter((e) => e.path !== path)].slice(0, this.#limit);
    this.#store();
  }

  remove(path) {
    this.entries = this.entries.filter((e) => e.path !== path);
    this.#store();
  }

  clear() {
    this.entries = [];
    this.#store();
  }

  // the names the workspace store uses
  addWorkspace(path) {
    this.add(path);
  }

  removeWorkspace(path) {
    this.remove(path);
  }
}

/** Per-plot annotations; not saved with a workspace, cleared when one is applied. */
export class AnnotationStore {
  annotations = $state({});
  #newId;

  constructor({ newId = () => globalThis.crypto.randomUUID() } = {}) {
    this.#newId = newId;
  }

  static key(path, kind, x, y) {
    return [path, kind, x, y].join('::');
  }

  getAnnotations(key) {
    return this.annotations[key] ?? [];
  }

  addAnnotation(key, record) {
    const id = this.#newId();
    this.annotations[key] = [...this.getAnnotations(key), { ...record, id }];
    return id;
  }

  removeAnnotation(key, id) {
    if (!this.annotations[key]) return;
    this.annotations[key] = this.annotations[key].filter((a) => a.id !== id);
  }

  updateAnnotation(key, id, changes) {
    if (!this.annotations[key]) return;
    this.annotations[key] = this.annotations[key].map((a) => (a.id === id ? { ...a, ...changes, id } : a));
  }

  clearAnnotations(key) {
    delete this.annotations[key];
  }

  clearAll() {
    this.annotations = {};
  }

  all() {
    return this.annotations;
  }
}
