// A small gate store and files for the statistics tests.
export function gateStoreOf(gates, { fails = {} } = {}) {
  const byId = new Map(gates.map((g) => [g.id, g]));
  const ancestors = (id) => {
    const out = [];
    const seen = new Set([id]);
    let p = byId.get(id)?.parentId;
    while (p && byId.has(p) && !seen.has(p)) {
      out.push(byId.get(p));
      seen.add(p);
      p = byId.get(p).parentId;
    }
    return out;
  };
  return {
    gates,
    find: (id) => byId.get(id),
    getAncestors: ancestors,
    getAncestorIds: (id) => ancestors(id).map((a) => a.id),
    resolveGate(node, path) {
      const why = fails[`${node.id}@${path}`] ?? fails[node.id];
      if (why) throw new Error(why);
      return { ...node.gate };
    }
  };
}

export const rect = (x, y) => ({ type: 'rectangle', x_param_index: x, y_param_index: y, x_min: 0, x_max: 1, y_min: 0, y_max: 1 });

export const params = (...names) =>
  names.map((n, index) => {
    const [short_name, long_name] = n.split(':');
    return { index, short_name, long_name: long_name ?? null };
  });

export const entry = (gate_id, count, extra = {}) => ({
  gate_id,
  count,
  total_events: 100,
  percent_of_total: count,
  parent_count: null,
  percent_of_parent: null,
  parameter_stats: [],
  ...extra
});
