// Text the statistics panel hands out: CSV fields and numbers, the copied TSV,
// the two CSV layouts and the compensation label of a file.
import { englishLabel } from './columns.js';
import { cellValue } from './table.js';
import { channelIndexIn } from '$lib/gates/bindings.js';
import { compensationStatus, compensationStatusText } from '$lib/compensation/matrix.js';

/** A CSV field: quoted, inner quotes doubled, when it holds a quote, comma, line feed or carriage return. */
export function csvField(value) {
  if (value === null || value === undefined) return '';
  const s = String(value);
  return /[",\n\r]/.test(s) ? `"${s.replace(/"/g, '""')}"` : s;
}

/** A number with exactly `digits` decimals; empty for none or NaN. */
export function csvNumber(value, digits = 2) {
  if (value === null || value === undefined) return '';
  const n = Number(value);
  if (Number.isNaN(n)) return '';
  return n.toFixed(digits);
}

/** The compensation label of a file: "off", "off (file matrix unreadable)", "mismatch", "on*" or "on". */
export function compensationLabel(compensation, file) {
  const state = compensation?.stateOf?.(file.path);
  const own = compensation?.embeddedOf?.(file.path);
  // the file's own matrix is known once the file was opened: undefined there means none
  const ownKnown = own === undefined && file.info && !file.info.has_compensation ? null : own;
  return compensationStatusText(compensationStatus(state, ownKnown, file.info));
}

/** "a.fcs" → "a"; no extension or a leading dot only → the name itself. */
export function baseName(name) {
  const s = String(name ?? '');
  const dot = s.lastIndexOf('.');
  return dot > 0 ? s.slice(0, dot) : s;
}

/** The proposed name of a statistics export. */
export function statisticsFileName(files, layout) {
  const stem = files.length === 1 ? baseName(files[0].name) : `${files.length}_files`;
  return `${stem}_${layout === 'all' ? 'statistics_all_parameters' : 'statistics'}.csv`;
}

/** The names of a gate's ancestors from the root down and its own, joined by "/". */
export function gatePath(gateStore, gate) {
  const ancestors = gateStore.getAncestors?.(gate.id) ?? [];
  return [...ancestors.map((a) => a.name).reverse(), gate.name].join('/');
}

/** A gate's axes named in the row's file: the channel the gate is bound to, wherever that file has it. */
function axisNames(gate, file, displayName) {
  const g = gate?.gate ?? {};
  const name = (i, binding) => {
    if (typeof i !== 'number') return '';
    const j = binding ? channelIndexIn(binding, i, file?.info?.parameters ?? null) : i;
    if (j === null) return binding.name;
    return displayName(file, j);
  };
  if (g.type === 'range') return [name(g.param_index, g.channel), ''];
  if (g.type === 'boolean') return ['', ''];
  return [name(g.x_param_index, g.x_channel), name(g.y_param_index, g.y_channel)];
}

/**
 * The leading columns of both layouts.
 * @param {any} file
 * @param {any} entry
 * @param {{gateStore: any, displayName: (file: any, i: number, fallback?: string) => string}} ctx
 */
function leading(file, entry, ctx) {
  const gate = ctx.gateStore.gates.find((g) => g.id === entry.gate_id);
  const [x, y] = gate ? axisNames(gate, file, ctx.displayName) : ['', ''];
  const failed = entry.error !== undefined;
  return [
    csvField(file.name),
    csvField(gate ? gatePath(ctx.gateStore, gate) : entry.gate_id),
    csvField(gate ? gate.name : entry.gate_id),
    csvField(gate?.gate?.type ?? ''),
    csvField(x),
    csvField(y),
    failed ? '' : String(entry.count),
    failed ? '' : csvNumber(entry.percent_of_total),
    failed ? '' : csvNumber(entry.percent_of_parent)
  ];
}

const LEADING = ['File Name', 'Path', 'Gate Name', 'Type', 'X axis', 'Y axis', 'Count', '% of Total', '% of Parent'];

/**
 * "This table": one line per file and entry, the parameter columns as shown.
 * @param {{files: Array<{file: any, entries: any[], compLabel: string, indexOf: (column: any) => number | null}>,
 *   columns: any[], gateStore: any, columnName: (column: any) => string,
 *   displayName: (file: any, i: number, fallback?: string) => string}} ctx
 */
export function tableCsv(ctx) {
  const params = ctx.columns.filter((c) => c.kind === 'parameter');
  const lines = [[...LEADING, ...params.map((c) => csvField(englishLabel(c, ctx.columnName))), 'Compensation'].join(',')];
  for (const f of ctx.files) {
    for (const entry of f.entries) {
      // a file without the column's channel writes "-", as the panel shows it
      const values = params.map((c) => {
        const j = f.indexOf(c);
        return j === null && entry.error === undefined ? '-' : csvNumber(cellValue(entry, c, j));
      });
      lines.push([...leading(f.file, entry, ctx), ...values, f.compLabel].join(','));
    }
  }
  return `${lines.join('\n')}\n`;
}

/**
 * "All parameters": one line per entry and described parameter.
 * @param {{files: Array<{file: any, entries: any[], compLabel: string}>, gateStore: any,
 *   displayName: (file: any, i: number, fallback: string) => string}} ctx
 */
export function allParametersCsv(ctx) {
  const header = [...LEADING, 'Marker', 'Detector', 'Mean', 'Median', 'Geo Mean', 'Std Dev', 'CV', 'rCV', 'Min', 'Max', 'Compensation'];
  const lines = [header.join(',')];
  for (const f of ctx.files) {
    for (const entry of f.entries) {
      const lead = leading(f.file, entry, ctx);
      if (entry.error !== undefined) {
        lines.push([...lead, ...Array(10).fill(''), f.compLabel].join(','));
        continue;
      }
      for (const ps of entry.parameter_stats ?? []) {
        lines.push(
          [
            ...lead,
            csvField(ctx.displayName(f.file, ps.param_index, ps.param_name)),
            csvField(ps.param_name),
            ...['mean', 'median', 'geometric_mean', 'std_dev', 'cv', 'robust_cv', 'min', 'max'].map((k) => csvNumber(ps[k])),
            f.compLabel
          ].join(',')
        );
      }
    }
  }
  return `${lines.join('\n')}\n`;
}

/**
 * The copied text: tab-separated, no final line feed.
 * @param {{rows: any[], columns: any[], showFile: boolean, columnName: (column: any) => string,
 *   valueOf: (row: any, column: any) => number | null}} ctx
 */
export function copyText({ rows, columns, showFile, columnName, valueOf }) {
  const header = [...(showFile ? ['File'] : []), 'Population', ...columns.map((c) => englishLabel(c, columnName))];
  const lines = [header.join('\t')];
  for (const row of rows) {
    const cells = columns.map((c) => {
      const v = valueOf(row, c);
      return v === null || v === undefined ? '' : String(v);
    });
    lines.push([...(showFile ? [row.file.name] : []), `${'  '.repeat(row.depth)}${row.gate.name}`, ...cells].join('\t'));
  }
  return lines.join('\n');
}
