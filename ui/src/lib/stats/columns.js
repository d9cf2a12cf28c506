// Statistic columns of the statistics table: ids, labels, the column-list
// edits of the add-statistics popover, and the workspace section that keeps
// them. A parameter column names a parameter of the active file by index; the
// workspace also keeps its channel and marker so that a file with another
// parameter order finds it again.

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
export const parameterColumn = (paramIndex, stat) => ({ id: `par:${paramIndex}:${stat}`, kind: 'parameter', stat, paramIndex });

export const defaultColumns = () => POPULATION_STATS.map(populationColumn);

export function isPercentColumn(col) {
  if (col.kind === 'population') return col.key !== 'count';
  return col.stat === 'cv' || col.stat === 'robust_cv';
}

/** The message key of a column's shown word. */
export function columnMessageKey(col) {
  return col.kind === 'population' ? `stats.populationStat.${col.key}` : `stats.parameterStat.${col.stat}`;
}

/** The English label of copied text and CSV: "Count", or "CD4 Median". */
export function englishLabel(col, displayName) {
  if (col.kind === 'population') return POPULATION_WORDS[col.key];
  return `${displayName(col.paramIndex)} ${PARAMETER_WORDS[col.stat]}`;
}

/** Distinct parameter indices of the parameter columns, ascending. */
export function parameterIndicesOf(columns) {
  const set = new Set();
  for (const c of columns) if (c.kind === 'parameter') set.add(c.paramIndex);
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

/** Appends, per chosen parameter (ascending) and statistic (offer order), the columns not present yet. */
export function addParameterColumns(columns, paramIndices, stats) {
  const out = [...columns];
  const ids = new Set(out.map((c) => c.id));
  const indices = [...new Set(paramIndices)].sort((a, b) => a - b);
  const chosen = PARAMETER_STATS.filter((s) => stats.includes(s));
  for (const p of indices) {
    for (const s of chosen) {
      const c = parameterColumn(p, s);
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

function parameterAt(parameters, index) {
  if (!Array.isArray(parameters)) return null;
  const at = parameters[index];
  if (at && at.index === index) return at;
  return parameters.find((p) => p?.index === index) ?? null;
}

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

export function writeStatsTableSection(store, parameters) {
  return {
    columns: store.columns.map((c) =>
      c.kind === 'population'
        ? { kind: 'population', key: c.key }
        : { kind: 'parameter', stat: c.stat, param: parameterRefOf(parameters, c.paramIndex) }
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
      col = parameterColumn(resolveParameterRef(ref, parameters), el.stat);
      savedId = `par:${el.param.paramIndex}:${el.stat}`;
    }
    if (!col || taken.has(col.id)) continue;
    taken.add(col.id);
    columns.push(col);
    if (!renamed.has(savedId)) renamed.set(savedId, col.id);
  }
  let sortColumn = section.sortColumn ?? null;
  if (typeof sortColumn === 'string' && (sortColumn.startsWith('pop:') || /^par:\d+:.+$/.test(sortColumn))) {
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
