// Statistic columns of the statistics table: ids, labels, the column-list
// edits of the add-statistics popover, and the workspace section that keeps
// them. A parameter column is bound to its channel (short name and marker)
// when it is added, so it means the same channel in every file whatever the
// active file; a file without that channel has no value for it.
import { bindingFor, bindingKey, channelIndexIn, parameterAt } from '$lib/gates/bindings.js';

export const POPULATION_STATS = ['count', 'percent_of_total', 'percent_of_parent'];
export const PARAMETER_STATS = ['median', 'mean', 'geometric_mean', 'cv', 'robust_cv', 'std_dev', 'min', 'max'];

/** Words of copied text and CSV headers: fixed English, never translated. */
export const POPULATION_WORDS = { count: 'Count', percent_of_total: '% Total', percent_of_parent: '% Parent' };
export const PARAMETER_WORDS = {
  mean: 'Mean',
  median: 'Median',
  geometric_mean: 'Geo Mean',
  std_dev: 'SD',
  cv: 'CV',
  robust_cv: 'rCV',
  min: 'Min',
  max: 'Max'
};

export const populationColumn = (key) => ({ id: `pop:${key}`, kind: 'population', key });
/**
 * A parameter column; `paramIndex` is where the channel sat in the file it was
 * added from, `channel` its binding (without one the index is all it has).
 */
export function parameterColumn(paramIndex, stat, channel = null) {
  if (!channel) return { id: `par:${paramIndex}:${stat}`, kind: 'parameter', stat, paramIndex };
  return { id: `par:${bindingKey(channel)}:${stat}`, kind: 'parameter', stat, paramIndex, channel };
}

/** Where a parameter column's channel sits in a file's parameters, or null when the file lacks it. */
export function columnIndexIn(column, parameters) {
  if (!Array.isArray(parameters)) return column.channel ? null : column.paramIndex;
  return channelIndexIn(column.channel ?? null, column.paramIndex, parameters);
}

/** The column's channel as text when no file names it: marker, else short name, else its number. */
export function columnChannelText(column) {
  const m = typeof column.channel?.marker === 'string' ? column.channel.marker.trim() : '';
  if (m) return m;
  return column.channel?.name ?? `P${column.paramIndex + 1}`;
}

export const defaultColumns = () => POPULATION_STATS.map(populationColumn);

export function isPercentColumn(col) {
  if (col.kind === 'population') return col.key !== 'count';
  return col.stat === 'cv' || col.stat === 'robust_cv';
}

/** The message key of a column's shown word. */
export function columnMessageKey(col) {
  return col.kind === 'population' ? `stats.populationStat.${col.key}` : `stats.parameterStat.${col.stat}`;
}

/** The English label of copied text and CSV: "Count", or "CD4 Median"; `columnName` names a parameter column's channel. */
export function englishLabel(col, columnName) {
  if (col.kind === 'population') return POPULATION_WORDS[col.key];
  return `${columnName(col)} ${PARAMETER_WORDS[col.stat]}`;
}

/**
 * Distinct indices the parameter columns mean in a file, ascending; without
 * `parameters` their stored indices.
 */
export function parameterIndicesOf(columns, parameters) {
  const set = new Set();
  for (const c of columns) {
    if (c.kind !== 'parameter') continue;
    const j = parameters === undefined ? c.paramIndex : columnIndexIn(c, parameters);
    if (j !== null) set.add(j);
  }
  return [...set].sort((a, b) => a - b);
}

/** A population toggle: removes the column when present, else adds it in canonical order before the parameter columns. */
export function togglePopulationColumn(columns, key) {
  const id = `pop:${key}`;
  if (columns.some((c) => c.id === id)) return columns.filter((c) => c.id !== id);
  const present = new Set(columns.filter((c) => c.kind === 'population').map((c) => c.key));
  present.add(key);
  return [...POPULATION_STATS.filter((k) => present.has(k)).map(populationColumn), ...columns.filter((c) => c.kind === 'parameter')];
}

/**
 * Appends, per chosen parameter (ascending) and statistic (offer order), the
 * columns not present yet, each bound to its channel in `parameters` (the
 * active file's).
 */
export function addParameterColumns(columns, paramIndices, stats, parameters = null) {
  const out = [...columns];
  const ids = new Set(out.map((c) => c.id));
  const indices = [...new Set(paramIndices)].sort((a, b) => a - b);
  const chosen = PARAMETER_STATS.filter((s) => stats.includes(s));
  for (const p of indices) {
    const channel = bindingFor(parameters, p);
    for (const s of chosen) {
      const c = parameterColumn(p, s, channel);
      if (!ids.has(c.id)) {
        ids.add(c.id);
        out.push(c);
      }
    }
  }
  return out;
}

// ---- workspace section

const trimmedText = (v) => (typeof v === 'string' ? v.trim() : '');

/** How the workspace names parameter `index` of a parameter list. */
export function parameterRefOf(parameters, index) {
  const ref = { paramIndex: index };
  const p = parameterAt(parameters, index);
  if (p) {
    ref.channel = p.short_name;
    const marker = trimmedText(p.long_name);
    if (marker !== '') ref.marker = p.long_name;
  }
  return ref;
}

/** The index a stored parameter means in a parameter list: a unique marker, else a unique channel, else the stored index. */
export function resolveParameterRef(ref, parameters) {
  const list = Array.isArray(parameters) ? parameters : [];
  if (list.length > 0) {
    if (typeof ref.marker === 'string') {
      const m = ref.marker.trim();
      const byMarker = list.filter((p) => trimmedText(p?.long_name) === m);
      if (byMarker.length === 1) return byMarker[0].index;
    }
    if (typeof ref.channel === 'string') {
      const byChannel = list.filter((p) => p?.short_name === ref.channel);
      if (byChannel.length === 1) return byChannel[0].index;
    }
  }
  return ref.paramIndex;
}

function channelRefOf(c) {
  const ref = { paramIndex: c.paramIndex, channel: c.channel.name };
  if (c.channel.marker) ref.marker = c.channel.marker;
  return ref;
}

export function writeStatsTableSection(store, parameters) {
  return {
    columns: store.columns.map((c) =>
      c.kind === 'population'
        ? { kind: 'population', key: c.key }
        : { kind: 'parameter', stat: c.stat, param: c.channel ? channelRefOf(c) : parameterRefOf(parameters, c.paramIndex) }
    ),
    scope: store.scope,
    sortColumn: store.sortColumn,
    sortDescending: store.sortDescending
  };
}

const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const isIndex = (v) => Number.isInteger(v) && v >= 0;

/** The stored table state for `restore`, or null when the section holds none. */
export function readStatsTableSection(section, parameters) {
  if (!isObject(section) || !Array.isArray(section.columns)) return null;
  const columns = [];
  const taken = new Set();
  /** id when saved → id now */
  const renamed = new Map();
  for (const el of section.columns) {
    if (!isObject(el)) continue;
    let col = null;
    let savedId = null;
    if (el.kind === 'population' && POPULATION_STATS.includes(el.key)) {
      col = populationColumn(el.key);
      savedId = col.id;
    } else if (el.kind === 'parameter' && PARAMETER_STATS.includes(el.stat) && isObject(el.param) && isIndex(el.param.paramIndex)) {
      const ref = {
        paramIndex: el.param.paramIndex,
        channel: typeof el.param.channel === 'string' ? el.param.channel : undefined,
        marker: typeof el.param.marker === 'string' ? el.param.marker : undefined
      };
      // A column saved with its channel keeps that channel whichever file is
      // active now (a file without it has no value for it); an older column
      // saved as an index alone means the channel there in the file shown.
      let channel;
      let index;
      if (ref.channel !== undefined) {
        channel = trimmedText(ref.marker) !== '' ? { name: ref.channel, marker: ref.marker.trim() } : { name: ref.channel };
        index = channelIndexIn(channel, ref.paramIndex, parameters) ?? ref.paramIndex;
      } else {
        index = resolveParameterRef(ref, parameters);
        channel = bindingFor(parameters, index);
      }
      col = parameterColumn(index, el.stat, channel);
      savedId = `par:${el.param.paramIndex}:${el.stat}`;
      // a sort saved by the channel's id
      if (ref.channel !== undefined) {
        const savedChannel = { name: ref.channel };
        if (trimmedText(ref.marker) !== '') savedChannel.marker = ref.marker;
        const channelId = parameterColumn(ref.paramIndex, el.stat, savedChannel).id;
        if (!renamed.has(channelId)) renamed.set(channelId, col.id);
      }
    }
    if (!col || taken.has(col.id)) continue;
    taken.add(col.id);
    columns.push(col);
    if (!renamed.has(savedId)) renamed.set(savedId, col.id);
  }
  let sortColumn = section.sortColumn ?? null;
  if (typeof sortColumn === 'string' && (sortColumn.startsWith('pop:') || sortColumn.startsWith('par:'))) {
    sortColumn = renamed.get(sortColumn) ?? null;
  } else if (sortColumn !== 'gate_name' && sortColumn !== 'file_name') {
    sortColumn = null;
  }
  return {
    columns,
    scope: section.scope === 'all' ? 'all' : 'active',
    sortColumn,
    sortDescending: typeof section.sortDescending === 'boolean' ? section.sortDescending : true
  };
}
