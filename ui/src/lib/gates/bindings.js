// Channel bindings: which file column a stored gate means. Gates keep column
// indices, but files of one experiment do not always put a channel in the same
// column, so each axis also records the channel's short name and marker.
import { t } from '$lib/i18n/index.svelte.js';

export class GateChannelError extends Error {
  constructor(message) {
    super(message);
    this.name = 'GateChannelError';
  }
}

const TWO_AXES = [
  ['x_channel', 'x_param_index'],
  ['y_channel', 'y_param_index']
];
const ONE_AXIS = [['channel', 'param_index']];

/** [binding key, index key] of each axis of a gate type; none for boolean and label gates. */
export function axesOf(gate) {
  switch (gate?.type) {
    case 'range':
      return ONE_AXIS;
    case 'rectangle':
    case 'polygon':
    case 'ellipse':
    case 'quadrant':
      return TWO_AXES;
    default:
      return [];
  }
}

const trimmed = (s) => (typeof s === 'string' ? s.trim() : '');
const markerKey = (s) => trimmed(s).toLowerCase();

/** The parameter with that index field; the list entry at that position is tried first. */
export function parameterAt(parameters, index) {
  if (!Array.isArray(parameters)) return null;
  const at = parameters[index];
  if (at && at.index === index) return at;
  return parameters.find((p) => p?.index === index) ?? null;
}

export function bindingFor(parameters, index, inferred = false) {
  const p = parameterAt(parameters, index);
  if (!p) return null;
  const b = { name: p.short_name };
  const marker = trimmed(p.long_name);
  if (marker !== '') b.marker = marker;
  if (inferred) b.inferred = true;
  return b;
}

export function bindingText(b) {
  return b.marker ? `${b.name} (${b.marker})` : String(b.name);
}

export function columnText(p) {
  const long = trimmed(p?.long_name);
  return long ? `${p.short_name} (${long})` : String(p?.short_name);
}

/** The column index the binding means on a file, or a GateChannelError. */
export function resolveBinding(binding, storedIndex, parameters) {
  if (!binding) return storedIndex;
  const name = trimmed(binding.name);
  const marker = markerKey(binding.marker);
  const channel = bindingText(binding);
  const params = Array.isArray(parameters) ? parameters : [];
  const agrees = (p) => marker === '' || trimmed(p.long_name) === '' || markerKey(p.long_name) === marker;
  const hasName = (p) => trimmed(p?.short_name) === name;
  const at = parameterAt(params, storedIndex);

  if (binding.inferred) {
    if (at && hasName(at)) return storedIndex;
    throw new GateChannelError(
      t('gating.binding.inferredMismatch', { channel, n: storedIndex + 1, actual: at ? columnText(at) : t('gating.binding.absent') })
    );
  }
  if (at && hasName(at) && agrees(at)) return storedIndex;

  const named = params.filter(hasName);
  const carriers = marker === '' ? [] : params.filter((p) => markerKey(p.long_name) === marker);
  if (named.length === 1) {
    const only = named[0];
    const others = carriers.filter((p) => p !== only);
    if (agrees(only) || others.length === 0) return only.index;
    throw new GateChannelError(
      t('gating.binding.markerElsewhere', {
        channel,
        named: columnText(only),
        marker: binding.marker.trim(),
        elsewhere: others.map(columnText).join(', ')
      })
    );
  }
  if (named.length > 1) throw new GateChannelError(t('gating.binding.nameTwice', { channel, name }));
  if (carriers.length === 1) return carriers[0].index;
  if (carriers.length > 1) {
    throw new GateChannelError(
      t('gating.binding.markerAmbiguous', { channel, name, marker: binding.marker.trim(), channels: carriers.map(columnText).join(', ') })
    );
  }
  throw new GateChannelError(t('gating.binding.noChannel', { channel }));
}

/**
 * The column a channel record means on a file, or null when the file lacks it
 * (or names it ambiguously). Everything the page keeps per channel (statistics
 * columns, plot axes, colour-by, overlays) resolves through this, as gates do.
 */
export function channelIndexIn(binding, storedIndex, parameters) {
  if (!Array.isArray(parameters)) return null;
  if (!binding) return parameterAt(parameters, storedIndex) ? storedIndex : null;
  try {
    const j = resolveBinding(binding, storedIndex, parameters);
    return Number.isInteger(j) && parameterAt(parameters, j) ? j : null;
  } catch (e) {
    if (e instanceof GateChannelError) return null;
    throw e;
  }
}

/** A stable text key of a channel record, for ids and comparisons. */
export function bindingKey(b) {
  if (!b) return '';
  const marker = trimmed(b.marker);
  return marker ? `${trimmed(b.name)}|${marker.toLowerCase()}` : trimmed(b.name);
}

/** The gate with each axis re-bound to the file; binding keys kept. */
export function rebindGate(gate, parameters) {
  const axes = axesOf(gate);
  if (axes.length === 0 || !Array.isArray(parameters)) return gate;
  let out = gate;
  for (const [bkey, ikey] of axes) {
    const idx = resolveBinding(gate[bkey], gate[ikey], parameters);
    if (idx !== gate[ikey]) {
      if (out === gate) out = { ...gate };
      out[ikey] = idx;
    }
  }
  return out;
}

export function hasAllBindings(gate) {
  return axesOf(gate).every(([bkey]) => !!gate[bkey]);
}

/**
 * Bindings for axes that have none, from one file's parameters. With `openFiles`
 * (parameter lists of every open file) a binding is marked inferred unless every
 * open file has the same short name at that index.
 */
export function adoptBindings(gate, parameters, openFiles = null) {
  const axes = axesOf(gate);
  if (axes.length === 0 || hasAllBindings(gate) || !Array.isArray(parameters)) return gate;
  const out = { ...gate };
  for (const [bkey, ikey] of axes) {
    if (out[bkey]) continue;
    let inferred = false;
    if (openFiles) {
      const name = parameterAt(parameters, out[ikey])?.short_name;
      inferred = !openFiles.every((ps) => parameterAt(ps, out[ikey])?.short_name === name);
    }
    const b = bindingFor(parameters, out[ikey], inferred);
    if (b) out[bkey] = b;
  }
  return out;
}

/**
 * Bindings carried from the old gate to an edited one: a binding the new gate
 * lacks is kept when the index is unchanged or the old binding resolves to the
 * new index on the file; missing ones are then made from the file, and an
 * inferred binding the file confirms becomes firm.
 */
export function carryBindings(oldGate, newGate, parameters) {
  const axes = axesOf(newGate);
  if (axes.length === 0) return newGate;
  const out = { ...newGate };
  for (const [bkey, ikey] of axes) {
    if (!out[bkey] && oldGate?.[bkey]) {
      let keep = oldGate[ikey] === out[ikey];
      if (!keep && Array.isArray(parameters)) {
        try {
          keep = resolveBinding(oldGate[bkey], oldGate[ikey], parameters) === out[ikey];
        } catch {
          keep = false;
        }
      }
      if (keep) out[bkey] = oldGate[bkey];
    }
    if (!Array.isArray(parameters)) continue;
    if (!out[bkey]) {
      const b = bindingFor(parameters, out[ikey]);
      if (b) out[bkey] = b;
    } else if (out[bkey].inferred && parameterAt(parameters, out[ikey])?.short_name === out[bkey].name) {
      const b = bindingFor(parameters, out[ikey]);
      if (b) out[bkey] = b;
    }
  }
  return out;
}

/** Binding keys removed, for sending. */
export function withoutBindings(gate) {
  const axes = axesOf(gate);
  if (axes.length === 0) return gate;
  const out = { ...gate };
  for (const [bkey] of axes) delete out[bkey];
  return out;
}

/** Shown with x and y exchanged: coordinates and bindings swap together. */
export function swapBindings(gate) {
  if (axesOf(gate) !== TWO_AXES) return gate;
  const out = { ...gate };
  [out.x_channel, out.y_channel] = [gate.y_channel, gate.x_channel];
  if (out.x_channel === undefined) delete out.x_channel;
  if (out.y_channel === undefined) delete out.y_channel;
  return out;
}
