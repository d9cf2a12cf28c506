// A Storage for the logic tests; `failing` makes every call throw, as a
// blocked or full local storage does.
export class MemoryStorage {
  constructor(entries = {}, { failing = false } = {}) {
    this.map = new Map(Object.entries(entries));
    this.failing = failing;
  }
  #check() {
    if (this.failing) throw new Error('storage unavailable');
  }
  getItem(k) {
    this.#check();
    return this.map.has(k) ? this.map.get(k) : null;
  }
  setItem(k, v) {
    this.#check();
    this.map.set(k, String(v));
  }
  removeItem(k) {
    this.#check();
    this.map.delete(k);
  }
  get length() {
    return this.map.size;
  }
  key(i) {
    return [...this.map.keys()][i] ?? null;
  }
}
