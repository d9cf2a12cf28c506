// Which open file each per-event label set was made for. Label codes are
// addressed by event index, so a set colours and counts only on its own file;
// the plots ask here before sending a set with another file's request.
export class LabelSetFiles {
  byId = $state({});

  note(setId, path) {
    if (typeof setId === 'string' && typeof path === 'string') this.byId = { ...this.byId, [setId]: path };
  }

  fileOf(setId) {
    return this.byId[setId] ?? null;
  }

  /** A file was located elsewhere: its sets follow it. */
  move(from, to) {
    const next = Object.fromEntries(Object.entries(this.byId).map(([id, p]) => [id, p === from ? to : p]));
    this.byId = next;
  }

  clear() {
    this.byId = {};
  }
}

export const labelSetFiles = new LabelSetFiles();

/**
 * The label set a plot of `path` colours by: that of the first visible label
 * gate whose set was made for this file, or null (no label colouring here).
 * @param {any[]} gates
 * @param {string | null} path
 * @param {{isVisible?: (id: string) => boolean, fileOf?: (id: string) => string | null}} [options]
 */
export function labelSetForFile(gates, path, { isVisible = () => true, fileOf = (id) => labelSetFiles.fileOf(id) } = {}) {
  for (const n of gates ?? []) {
    if (n.gate?.type !== 'label' || !isVisible(n.id)) continue;
    if (path && fileOf(n.gate.set_id) === path) return n.gate.set_id;
  }
  return null;
}
