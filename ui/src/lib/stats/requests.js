// The gate tree as one batch-statistics request per file, and the answers
// merged back in gate-store order with entries for gates that cannot be
// counted in that file.
import { t } from '$lib/i18n/index.svelte.js';

const messageOf = (e) => String(e?.message ?? e);

/**
 * @param {{gates: any[], resolveGate: Function, getAncestorIds: Function, find?: Function}} gateStore
 * @param {number[] | null} parameterIndices
 * @param {string} path
 * @param {(e: any) => string} [localize]
 * @returns {{requests: any[], uncountable: Map<string, string>}}
 */
export function buildGateStatsRequests(gateStore, parameterIndices, path, localize = messageOf) {
  const gates = gateStore.gates ?? [];
  const resolved = new Map();
  const uncountable = new Map();
  for (const g of gates) {
    try {
      resolved.set(g.id, gateStore.resolveGate(g, path));
    } catch (e) {
      uncountable.set(g.id, localize(e));
    }
  }
  const byId = new Map(gates.map((g) => [g.id, g]));
  const requests = [];
  for (const g of gates) {
    if (!resolved.has(g.id)) continue;
    const ancestors = gateStore.getAncestorIds(g.id);
    const failed = ancestors.find((a) => !resolved.has(a));
    if (failed !== undefined) {
      const parent = byId.get(failed)?.name ?? failed;
      uncountable.set(g.id, t('stats.errors.ancestorNotCounted', { parent }));
      continue;
    }
    requests.push({
      id: g.id,
      gate: resolved.get(g.id),
      ancestor_ids: [...ancestors],
      parameter_indices: parameterIndices === null ? null : [...parameterIndices]
    });
  }
  return { requests, uncountable };
}

/** The entries of one file in gate-store order; uncountable gates get an entry carrying their reason. */
export function mergeGateStatsResults(gateStore, results, uncountable) {
  const byId = new Map((results ?? []).map((r) => [r.gate_id, r]));
  const out = [];
  for (const g of gateStore.gates ?? []) {
    const reason = uncountable?.get(g.id);
    if (reason !== undefined) {
      out.push({
        gate_id: g.id,
        count: 0,
        total_events: 0,
        percent_of_total: 0,
        parent_count: null,
        percent_of_parent: null,
        parameter_stats: [],
        error: reason
      });
    } else if (byId.has(g.id)) {
      out.push(byId.get(g.id));
    }
  }
  return out;
}

/** Merged entries by gate id. */
export function entriesById(entries) {
  return new Map(entries.map((e) => [e.gate_id, e]));
}

// ---- parameters across files

const trimmed = (s) => (typeof s === 'string' ? s.trim() : '');

function parameterAt(parameters, index) {
  if (!Array.isArray(parameters)) return null;
  const at = parameters[index];
  if (at && at.index === index) return at;
  return parameters.find((p) => p?.index === index) ?? null;
}

/** The channel record of parameter `index`: {name, marker when it has one}, or null. */
export function parameterBinding(parameters, index) {
  const p = parameterAt(parameters, index);
  if (!p) return null;
  const b = { name: p.short_name };
  const marker = trimmed(p.long_name);
  if (marker !== '') b.marker = marker;
  return b;
}

/** A plain resolution of a channel record: the one parameter with that short name, else the one with that marker. */
export function resolveChannelPlain(binding, storedIndex, parameters) {
  const at = parameterAt(parameters, storedIndex);
  const marker = trimmed(binding.marker).toLowerCase();
  if (at && trimmed(at.short_name) === trimmed(binding.name) && (marker === '' || trimmed(at.long_name) === '' || trimmed(at.long_name).toLowerCase() === marker)) {
    return storedIndex;
  }
  const named = parameters.filter((p) => trimmed(p?.short_name) === trimmed(binding.name));
  if (named.length === 1) return named[0].index;
  const carriers = marker === '' ? [] : parameters.filter((p) => trimmed(p?.long_name).toLowerCase() === marker);
  if (carriers.length === 1) return carriers[0].index;
  throw new Error(`no channel ${binding.name}`);
}
