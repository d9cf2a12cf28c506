// What the local engine is doing, in words: the runtime summary of the Local
// LLM tab and the assistant panel, and the rows of "Your Models". Pure; texts
// come through `text(key, params)`.

const R = 'aiSettings.runtime.';

/** Two model paths are the same after slashes are unified; drive-letter paths also ignore case. */
export function sameModelPath(a, b) {
  const norm = (p) => {
    const s = String(p).replace(/\\/g, '/');
    return /^[A-Za-z]:\//.test(s) ? s.toLowerCase() : s;
  };
  return norm(a) === norm(b);
}

function runtimeMissingText(text, engine) {
  return text(`${R}missingRuntime`, { engine });
}

function lacksRuntimeFiles(runtime) {
  return !!runtime?.runtime_incomplete && !runtime?.runtime_from_path;
}

function kvText(k, v) {
  if (k && v) return k === v ? k : `${k}/${v}`;
  return k || v || '?';
}

/**
 * @param {{backend: string, configuredModel?: string | null, installedVariant?: string | null, runtime?: any,
 *          ollamaRunning?: boolean | null, variantName?: (id: string) => string | null | undefined,
 *          modelLabel: (path: string) => string}} input
 * @param {(key: string, params?: object) => string} text
 * @param {(message: string) => string} [localize] shows a back-end error in the page's language
 */
export function summarizeLocalRuntime(input, text, localize = (m) => m) {
  const { backend, configuredModel = null, installedVariant = null, runtime = null, ollamaRunning = null } = input;
  const variantName = (id) => (id && input.variantName ? input.variantName(id) : null) || null;
  const label = configuredModel ? input.modelLabel(configuredModel) : null;
  const running = backend === 'builtin' && runtime?.running ? runtime : null;
  let heading, state, parts, detail = null;

  if (backend === 'ollama') {
    const on = ollamaRunning === true;
    heading = text(on ? `${R}runningOn` : `${R}configured`);
    state = on ? 'running' : 'configured';
    parts = ['Ollama', label];
    if (ollamaRunning === false) detail = text(`${R}ollamaNotRunning`);
  } else if (backend !== 'builtin') {
    heading = text(`${R}configured`);
    parts = [label];
    state = label ? 'configured' : 'empty';
  } else {
    const shown = runtime?.model_path ? input.modelLabel(runtime.model_path) : label;
    const builtin = text(`${R}builtinEngine`);
    const verdict = runtime?.verdict;
    if (running && verdict === 'verified_gpu') {
      heading = text(`${R}runningOn`);
      state = 'running';
      parts = [builtin, variantName(runtime.variant) ?? 'GPU', shown];
      const count = runtime.offloaded_layers ?? 0;
      detail = runtime.total_layers != null ? text(`${R}layersOf`, { count, total: runtime.total_layers }) : text(`${R}layers`, { count });
    } else if (running && verdict === 'cpu') {
      heading = text(`${R}runningOn`);
      state = 'running';
      parts = [builtin, 'CPU', shown];
    } else if (running && verdict === 'gpu_not_verified') {
      heading = text(`${R}gpuNotVerified`);
      state = 'warning';
      parts = [builtin, shown];
      const engine = variantName(runtime.variant) ?? 'GPU';
      let reason;
      if (lacksRuntimeFiles(runtime)) reason = runtimeMissingText(text, engine);
      else if (runtime.gpu_ignored) reason = text(`${R}gpuIgnored`, { engine });
      else if (runtime.offloaded_layers === 0)
        reason = runtime.total_layers != null ? text(`${R}zeroOf`, { total: runtime.total_layers, engine }) : text(`${R}zero`, { engine });
      else reason = text(`${R}noOffloadInLog`, { engine });
      detail = text(`${R}details`, { reason, logPath: runtime.log_path ?? '' });
    } else if (!running && runtime && verdict !== 'starting' && lacksRuntimeFiles(runtime) && !runtime.cpu_fallback) {
      heading = text(`${R}needsRepair`);
      state = 'warning';
      parts = [builtin, shown];
      detail = runtimeMissingText(text, variantName(installedVariant) ?? 'NVIDIA CUDA');
    } else if (!running && runtime && verdict !== 'starting' && runtime.last_error) {
      heading = text(`${R}failed`);
      state = 'warning';
      parts = [builtin, shown];
      detail = localize(runtime.last_error);
    } else {
      heading = text(`${R}configured`);
      state = 'configured';
      parts = [builtin, variantName(installedVariant), label];
      detail = text(verdict === 'starting' ? `${R}starting` : `${R}notStarted`);
    }
  }

  let engine = null;
  let engineWarning = null;
  const record = running?.engine;
  if (record && record.n_ctx != null) {
    const kv = kvText(record.cache_type_k, record.cache_type_v);
    const params = { ctx: record.n_ctx, kv };
    engine = text(record.flash_attention === true ? `${R}engineFlashOn` : record.flash_attention === false ? `${R}engineFlashOff` : `${R}engine`, params);
    if (record.planned_ctx_size != null && record.n_ctx < record.planned_ctx_size) {
      engineWarning = text(`${R}contextShort`, { actual: record.n_ctx, planned: record.planned_ctx_size });
    }
  }

  let pendingSwitch = null;
  if (running && configuredModel && running.model_path && !sameModelPath(configuredModel, running.model_path)) {
    pendingSwitch = text(`${R}pendingSwitch`, { model: label });
  }

  return { heading, state, parts: parts.filter((p) => typeof p === 'string' && p !== ''), detail, engine, engineWarning, pendingSwitch };
}

/** The last component of a path, with either slash. */
export function fileNameOf(path) {
  const parts = String(path).split(/[\\/]/);
  return parts[parts.length - 1] || String(path);
}

/**
 * The rows of "Your Models": downloaded models, then Ollama's when it runs;
 * a configured model that neither lists comes first, with its problem.
 */
export function localModelRows({ configuredModel, localBackend, downloaded = [], ollama = null }) {
  const configured = typeof configuredModel === 'string' && configuredModel.trim() !== '' ? configuredModel.trim() : null;
  const rows = [];
  for (const m of downloaded ?? []) {
    rows.push({
      value: m.path,
      source: 'builtin',
      name: m.name,
      builtinId: m.id,
      sizeBytes: m.size_bytes ?? null,
      quantization: m.quantization ?? null,
      tools: null,
      inUse: configured === m.path,
      problem: null
    });
  }
  if (ollama?.running) {
    for (const m of ollama.models ?? []) {
      rows.push({ value: m.name, source: 'ollama', name: m.name, builtinId: null, sizeBytes: null, quantization: null, tools: m.tools ?? null, inUse: configured === m.name, problem: null });
    }
  }
  if (configured && !rows.some((r) => r.value === configured)) {
    const source = localBackend === 'ollama' ? 'ollama' : 'builtin';
    let problem = null;
    if (localBackend === 'unset') problem = 'file_missing';
    else if (source === 'ollama' && ollama && !ollama.running) problem = 'ollama_not_running';
    rows.unshift({
      value: configured,
      source,
      name: source === 'builtin' ? fileNameOf(configured) : configured,
      builtinId: null,
      sizeBytes: null,
      quantization: null,
      tools: null,
      inUse: true,
      problem
    });
  }
  return rows;
}

/** A size in decimal units: one-decimal GB from 1e9 bytes, whole MB from 1e6, else bytes. */
export function decimalSize(bytes, formatNumber = (v, o) => v.toFixed(o?.maximumFractionDigits ?? 0)) {
  const n = Number(bytes) || 0;
  if (n >= 1e9) return `${formatNumber(n / 1e9, { minimumFractionDigits: 1, maximumFractionDigits: 1 })} GB`;
  if (n >= 1e6) return `${formatNumber(Math.round(n / 1e6), { maximumFractionDigits: 0 })} MB`;
  return `${formatNumber(n, { maximumFractionDigits: 0 })} B`;
}

const TIER_KEYS = { tiny: 'tiny', small: 'small', medium: 'medium', large: 'large' };

/** The system capability lines, [{label, value}], of a probed `SystemInfo`. */
export function systemCapabilityLines(info, text, formatNumber) {
  const S = 'aiSettings.system.';
  const mb = (v) => decimalSize((Number(v) || 0) * 1_048_576, formatNumber);
  const lines = [
    { label: text(`${S}cpu`), value: text(`${S}cores`, { count: info.cpu_cores, arch: info.arch }) },
    { label: text(`${S}ram`), value: text(`${S}ramValue`, { total: mb(info.total_ram_mb), free: mb(info.available_ram_mb) }) }
  ];
  const gpus = Array.isArray(info.gpus) ? info.gpus : [];
  for (const g of gpus) {
    lines.push({ label: text(`${S}gpu`), value: g.vram_known ? text(`${S}gpuVram`, { name: g.name, vram: mb(g.vram_mb) }) : text(`${S}gpuVramUnknown`, { name: g.name }) });
    lines.push({ label: text(`${S}compute`), value: (g.compute_api ?? []).join(', ') });
  }
  if (gpus.length === 0) lines.push({ label: text(`${S}gpu`), value: text(`${S}noGpu`) });
  const tier = TIER_KEYS[info.recommended_tier];
  if (tier) lines.push({ label: text(`${S}recommended`), value: text(`aiSettings.tiers.${tier}`) });
  return lines;
}
