// The correlation panel's rules as pure functions: which parameters it
// correlates, the scale of each, the request it sends, and the texts and
// colours of its cells, scope line and legend.

const SCALE_OR_TIME = (name) => {
  const up = String(name ?? '').toUpperCase();
  return up.startsWith('FSC') || up.startsWith('SSC') || up === 'TIME';
};

/** Whether a short name is a scatter or time channel (left out unless asked for). */
export const isScatterOrTime = SCALE_OR_TIME;

/** The parameters to correlate: all, or all but scatter and time. */
export function chooseParameters(parameters, includeScatterAndTime) {
  const list = Array.isArray(parameters) ? parameters : [];
  return includeScatterAndTime ? list.slice() : list.filter((p) => !SCALE_OR_TIME(p.short_name));
}

/** A parameter's scale: the view's x axis, else its y axis, else the suggestion, else linear. */
export function scaleFor(index, view, suggestions) {
  if (view && view.xIndex === index && view.xTransform) return view.xTransform;
  if (view && view.yIndex === index && view.yTransform) return view.yTransform;
  const s = suggestions?.[index];
  return typeof s === 'string' && s ? s : 'linear';
}

/** The arguments of one matrix request, or null when fewer than two parameters are left. */
export function correlationRequest({ path, parameters, view, suggestions, method, population, spillover }) {
  if (!path || !Array.isArray(parameters) || parameters.length < 2) return null;
  const parameterIndices = parameters.map((p) => p.index);
  const args = {
    path,
    parameterIndices,
    maxEvents: 10000,
    population: population ?? null,
    scales: parameterIndices.map((i) => scaleFor(i, view, suggestions)),
    method: method === 'pearson' ? 'pearson' : 'spearman'
  };
  if (spillover?.spilloverChannels && spillover?.spilloverValues) {
    args.spilloverChannels = spillover.spilloverChannels;
    args.spilloverValues = spillover.spilloverValues;
  }
  return args;
}

/** Entry (row, column) of a reply when it is a finite number, else null. */
export function cellValue(result, row, column) {
  const v = result?.values?.[row * result.size + column];
  return typeof v === 'number' && Number.isFinite(v) ? v : null;
}

/** A cell's text: "-" when undefined, "1.0" on the diagonal, else two decimals. */
export function cellText(r, diagonal) {
  if (r === null) return '-';
  if (diagonal) return '1.0';
  return r.toFixed(2);
}

/** A cell's tooltip; `t` gives the texts. */
export function cellTooltip(x, y, r, t) {
  return r === null ? t('correlation.undefinedTip', { x, y }) : t('correlation.cellTip', { x, y, r: r.toFixed(3) });
}

/** Background and text colour of a cell of value r (null: transparent). */
export function cellColour(r) {
  if (r === null || !Number.isFinite(r)) return { background: 'transparent', text: '#ccc' };
  const c = Math.floor(Math.abs(r) * 200 + 0.5);
  const d = c / 3;
  const background = r > 0 ? `rgb(${100 - d}, ${130 - d}, 255)` : `rgb(255, ${130 - d}, ${100 - d})`;
  return { background, text: Math.abs(r) > 0.5 ? 'white' : '#ccc' };
}

/** The legend's swatches, each drawn with the cells' own rule. */
export function legendSwatches() {
  return [
    { label: '-1', colour: cellColour(-1).background },
    { label: '0', colour: cellColour(0).background },
    { label: '+1', colour: cellColour(1).background }
  ];
}

/** The scope line under the title; `format` is the page's number format. */
export function scopeLine(result, populationName, t, format) {
  const n = result?.n_events ?? 0;
  const total = typeof result?.population_events === 'number' ? result.population_events : n;
  const params = { population: populationName, n: format(n) };
  return total > n ? t('correlation.scopeSampled', { ...params, count: format(total) }) : t('correlation.scope', params);
}
