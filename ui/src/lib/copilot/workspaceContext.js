// The workspace snapshot sent with every assistant request: every gate with
// its counts, channels, population and origin, the main plot, the applied
// compensation, the analyst's channel labels, the open files and the sample
// groups, read from the stores at the moment of sending.
import { originForAssistant, originOf } from '$lib/gates/origin.js';
import { parameterAt } from '$lib/gates/bindings.js';

const KNOWN_ORIGINS = new Set(['drawn', 'px-9', 'copilot', 'imported', 'clustering', 'copy']);

const isIndex = (v) => typeof v === 'number' && Number.isInteger(v) && v >= 0;

function parameterName(params, index) {
  const p = Array.isArray(params) ? parameterAt(params, index) : null;
  return typeof p?.short_name === 'string' && p.short_name !== '' ? p.short_name : `[${index}]`;
}

function axesOfGate(node, bound, params) {
  if (node.gate?.type === 'label') return [`label population ${node.gate.code} of set ${node.gate.set_id}`, null];
  if (!bound) return [null, null];
  if (bound.type === 'range' && isIndex(bound.param_index)) {
    return [parameterName(params, bound.param_index), [bound.param_index]];
  }
  if (isIndex(bound.x_param_index) && isIndex(bound.y_param_index)) {
    return [
      `${parameterName(params, bound.x_param_index)} vs ${parameterName(params, bound.y_param_index)}`,
      [bound.x_param_index, bound.y_param_index]
    ];
  }
  return [null, null];
}

function populationOf(gates, id, path) {
  if (!path) return null;
  try {
    return gates.getPopulationGate(id, path) ?? null;
  } catch (e) {
    console.warn(`[workspaceContext] could not resolve population for gate ${id}:`, e);
    return null;
  }
}

const num = (v) => (typeof v === 'number' && Number.isFinite(v) ? v : null);

/**
 * The context from the given stores: `files` (file list), `gates` (gate
 * store), `compensation`, `names` (channel aliases) and `plot` (the main
 * plot's current view: xParamIndex, yParamIndex, xTransform, yTransform).
 * @param {{files: any, gates: any, compensation: any, names: any, plot: any}} stores
 * @param {{includePlot?: boolean, conversationId?: string}} [options]
 */
export function workspaceContextOf({ files, gates, compensation, names, plot }, { includePlot, conversationId } = {}) {
  const active = files?.activeFile ?? null;
  const path = active?.path ?? null;
  const params = active?.info?.parameters ?? null;
  const bound = new Map();
  for (const g of path ? gates.displayGates(path) : gates.gates) bound.set(g.id, g.gate);

  const entries = gates.gates.map((node) => {
    const result = path ? gates.getGateResult(node.id, path) : null;
    const [axes, axisIndices] = axesOfGate(node, bound.get(node.id), params);
    const origin = originOf(node);
    const entry = {
      id: node.id,
      name: node.name,
      gate_type: node.gate?.type,
      parent_id: node.parentId ?? null,
      event_count: num(result?.count),
      percent_of_parent: num(result?.percentOfParent) ?? num(result?.percent),
      axes,
      axis_indices: axisIndices,
      population_gate: populationOf(gates, node.id, path)
    };
    if (!origin || KNOWN_ORIGINS.has(origin.kind)) entry.origin = originForAssistant(node);
    entry.this_conversation =
      typeof conversationId === 'string' && conversationId !== '' && origin?.conversationId === conversationId;
    return entry;
  });

  const spill = path ? compensation?.spilloverArgs?.(path) ?? {} : {};
  const applied = Array.isArray(spill.spilloverChannels) && Array.isArray(spill.spilloverValues);
  const aliases = path ? Object.entries(names?.getFileAliases?.(path) ?? {}) : [];
  const open = Array.isArray(files?.files) ? files.files : [];
  const pathOfId = new Map(open.map((f) => [f.id, f.path]));

  return {
    active_file_path: path,
    gates: entries,
    current_plot:
      includePlot === false || !plot
        ? null
        : { x_parameter: plot.xParamIndex, y_parameter: plot.yParamIndex, x_transform: plot.xTransform, y_transform: plot.yTransform },
    spillover_channels: applied ? [...spill.spilloverChannels] : null,
    spillover_values: applied ? [...spill.spilloverValues] : null,
    parameter_aliases: aliases.length > 0 ? aliases.map(([index, alias]) => ({ index: Number(index), alias })) : null,
    open_files: open.map((f) => ({ name: f.name, path: f.path })),
    sample_groups: (files?.groups ?? []).map((g) => ({
      id: g.id,
      name: g.name,
      file_paths: (g.fileIds ?? []).map((id) => pathOfId.get(id)).filter((p) => typeof p === 'string')
    }))
  };
}
