// The statistics table's rows: cell values, their text, the geometric-mean
// coverage mark, the depth-first order with sorting within each parent, the
// header's sort cycle and row selection.
import { isPercentColumn } from './columns.js';

/**
 * The value of a cell, or null.
 * @param {any} entry merged result entry of the file for the gate
 * @param {any} column
 * @param {number | null} [fileIndex] where the column's parameter sits in this file (its own index when not given)
 */
export function cellValue(entry, column, fileIndex) {
  if (!entry || entry.error !== undefined) return null;
  if (column.kind === 'population') {
    const v = entry[column.key];
    return typeof v === 'number' ? v : null;
  }
  const index = fileIndex === undefined ? column.paramIndex : fileIndex;
  if (index === null) return null;
  const ps = (entry.parameter_stats ?? []).find((p) => p.param_index === index);
  const v = ps?.[column.stat];
  return typeof v === 'number' ? v : null;
}

/**
 * @param {any} column
 * @param {number | null} value
 * @param {(n: number, o?: Intl.NumberFormatOptions) => string} formatNumber the UI language's number format
 */
export function cellText(column, value, formatNumber) {
  if (value === null || value === undefined) return '-';
  if (column.kind === 'population' && column.key === 'count') return formatNumber(value, { maximumFractionDigits: 0 });
  if (Number.isNaN(value)) return '-';
  if (isPercentColumn(column)) return `${value.toFixed(2)}%`;
  return value.toLocaleString(undefined, { maximumFractionDigits: 2 });
}

export const GEO_MEAN_FLAG_SHARE = 0.1;

/** For a geometric-mean cell: {used, total, excluded, flagged}, or null when not known. */
export function geoMeanCoverage(entry, column, fileIndex) {
  if (column.kind !== 'parameter' || column.stat !== 'geometric_mean') return null;
  if (!entry || entry.error !== undefined || !(entry.count > 0)) return null;
  const index = fileIndex === undefined ? column.paramIndex : fileIndex;
  const ps = (entry.parameter_stats ?? []).find((p) => p.param_index === index);
  if (!ps || typeof ps.geometric_mean_n !== 'number') return null;
  const used = ps.geometric_mean_n;
  const total = entry.count;
  const excluded = (total - used) / total;
  return { used, total, excluded, flagged: excluded > GEO_MEAN_FLAG_SHARE };
}

const collator = new Intl.Collator(undefined, { numeric: true });

/** Compares two values where a missing one goes last whichever the direction. */
function compareMissingLast(a, b, descending, cmp) {
  const am = a === null || a === undefined || Number.isNaN(a);
  const bm = b === null || b === undefined || Number.isNaN(b);
  if (am || bm) return am === bm ? 0 : am ? 1 : -1;
  const c = cmp(a, b);
  return descending ? -c : c;
}

/**
 * The table's rows: files in scope, each with its gate hierarchy depth first.
 * @param {{files: any[], gates: any[], sortColumn: string | null, sortDescending: boolean,
 *   columns: any[], valueOf: (file: any, gate: any, column: any) => number | null}} p
 * @returns {Array<{key: string, gate: any, depth: number, file: any}>}
 */
export function buildRows({ files, gates, sortColumn, sortDescending, columns, valueOf }) {
  let ordered = [...files];
  if (sortColumn === 'file_name') {
    ordered.sort((a, b) => collator.compare(a.name, b.name) * (sortDescending ? -1 : 1));
  }
  const ids = new Set(gates.map((g) => g.id));
  const children = new Map();
  const roots = [];
  for (const g of gates) {
    if (g.parentId && ids.has(g.parentId) && g.parentId !== g.id) {
      if (!children.has(g.parentId)) children.set(g.parentId, []);
      children.get(g.parentId).push(g);
    } else {
      roots.push(g);
    }
  }
  const column = columns.find((c) => c.id === sortColumn) ?? null;
  const rows = [];
  for (const file of ordered) {
    const sortLevel = (list) => {
      if (sortColumn === 'gate_name') {
        return [...list].sort((a, b) => compareMissingLast(a.name, b.name, sortDescending, collator.compare));
      }
      if (column) {
        return [...list].sort((a, b) =>
          compareMissingLast(valueOf(file, a, column), valueOf(file, b, column), sortDescending, (x, y) => x - y)
        );
      }
      return list;
    };
    const seen = new Set();
    const walk = (list, depth) => {
      for (const g of sortLevel(list)) {
        if (seen.has(g.id)) continue;
        seen.add(g.id);
        rows.push({ key: `${file.path}\u0000${g.id}`, gate: g, depth, file });
        walk(children.get(g.id) ?? [], depth + 1);
      }
    };
    walk(roots, 0);
  }
  return rows;
}

/** The sort after a header click: descending → ascending → none (the direction kept); another column → it, descending. */
export function nextSort(sortColumn, sortDescending, clicked) {
  if (clicked !== sortColumn) return { column: clicked, descending: true };
  if (sortDescending) return { column: clicked, descending: false };
  return { column: null, descending: sortDescending };
}

export function sortMark(sortColumn, sortDescending, id) {
  if (sortColumn !== id) return '';
  return sortDescending ? ' ▾' : ' ▴';
}

/**
 * Row selection after a click.
 * @param {string[]} keys row keys in display order
 * @param {Set<string>} selected
 * @param {string | null} anchor
 * @param {string} key clicked row
 * @param {{toggle?: boolean, range?: boolean}} mods Ctrl/Cmd, Shift
 */
export function clickSelection(keys, selected, anchor, key, { toggle = false, range = false } = {}) {
  if (range && anchor !== null && keys.includes(anchor)) {
    const a = keys.indexOf(anchor);
    const b = keys.indexOf(key);
    const [lo, hi] = a <= b ? [a, b] : [b, a];
    return { selected: new Set(keys.slice(lo, hi + 1)), anchor };
  }
  if (toggle) {
    const next = new Set(selected);
    if (next.has(key)) next.delete(key);
    else next.add(key);
    return { selected: next, anchor: key };
  }
  return { selected: new Set([key]), anchor: key };
}
