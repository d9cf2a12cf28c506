// The Local LLM tab's decisions, apart from the view: what an engine row
// offers, when the GPU cannot help, how a catalogue entry reads (badges,
// progress, evidence) and which Ollama models are left to pull. Pure; texts
// come through `text(key, params)`.

export const TIER_ORDER = { tiny: 0, small: 1, medium: 2, large: 3 };

/** Ollama models offered for a pull, in this order. */
export const OLLAMA_PULL_MODELS = ['qwen2.5:14b', 'qwen2.5:7b'];

export const OLLAMA_SITE = 'ollama.com';
export const DEFAULT_OLLAMA_ENDPOINT = 'http://127.0.0.1:11434';

const VARIANT_DESCRIPTION_KEYS = {
  'win-cpu': 'winCpu',
  'win-vulkan': 'winVulkan',
  'win-cuda': 'winCuda',
  'macos-arm64': 'macosArm64',
  'macos-x64': 'macosX64',
  'linux-cpu': 'linuxCpu',
  'linux-vulkan': 'linuxVulkan'
};

const MODEL_DESCRIPTION_KEYS = {
  'ministral-3-3b-q4': 'ministral3b',
  'ministral-3-8b-q4': 'ministral8b',
  'qwen2.5-7b-q4': 'qwen7b',
  'qwen2.5-14b-q4': 'qwen14b'
};

/**
 * A back-end text shown through its key only when it is exactly that key's
 * English text; anything else (a newer wording) shows as received.
 * @param {(key: string) => string} english the key's English text
 */
function throughKey(received, key, text, english) {
  if (!key || typeof received !== 'string') return received ?? '';
  return english(key) === received ? text(key) : received;
}

export function variantDescription(variant, text, english) {
  const k = VARIANT_DESCRIPTION_KEYS[variant?.id];
  return throughKey(variant?.description, k && `aiSettings.engine.variants.${k}`, text, english);
}

export function modelDescription(model, text, english) {
  const k = MODEL_DESCRIPTION_KEYS[model?.id];
  return throughKey(model?.description, k && `aiSettings.models.descriptions.${k}`, text, english);
}

export function variantDisplayName(variant, text, english) {
  return throughKey(variant?.name, 'aiSettings.engine.cpuOnly', text, english);
}

/** What pressing an engine row does: "repair", "in_use", "switch" or "install". */
export function engineRowAction(variant, install) {
  if (install?.available && install.variant === variant.id) return install.runtime_incomplete ? 'repair' : 'in_use';
  return install?.available ? 'switch' : 'install';
}

/** The largest VRAM of the probed GPUs in MB, 0 without GPUs. */
export function largestVramMb(system) {
  const gpus = Array.isArray(system?.gpus) ? system.gpus : [];
  return gpus.reduce((m, g) => Math.max(m, Number(g.vram_mb) || 0), 0);
}

/** The GPU cannot hold even the smallest model offered (with 1 GB to spare for the context). */
export function gpuTooSmall(system, catalogue) {
  const vram = largestVramMb(system);
  if (vram === 0 || !Array.isArray(catalogue) || catalogue.length === 0) return false;
  const smallest = Math.min(...catalogue.map((m) => Number(m.size_bytes) || 0));
  return vram < smallest / 1_048_576 + 1024;
}

export function noGpuMemoryKnown(system) {
  return !!system && !(system.gpus ?? []).some((g) => g.vram_known);
}

/** The warning under a GPU variant's row, or null. */
export function variantGpuWarning(variant, action, system, catalogue, text, formatNumber) {
  if (action === 'repair' || !variant.gpu_support || variant.gpu_support === 'none') return null;
  if (gpuTooSmall(system, catalogue)) {
    const vram = formatNumber(largestVramMb(system) / 1024, { minimumFractionDigits: 1, maximumFractionDigits: 1 });
    return text('aiSettings.engine.gpuTooSmall', { vram, cpuOnly: text('aiSettings.engine.cpuOnly') });
  }
  if (noGpuMemoryKnown(system)) return text('aiSettings.engine.gpuMemoryUnknown');
  return null;
}

/** The Inference Engine status line: {tone: "success" | "warning", text}. */
export function engineStatusLine(install, text) {
  const E = 'aiSettings.engine.';
  if (install?.available && install.runtime_incomplete) {
    return { tone: 'warning', text: text(install.runtime_from_path ? `${E}repairRecommended` : `${E}needsRepair`) };
  }
  if (install?.available) return { tone: 'success', text: text(install.managed ? `${E}installed` : `${E}onPath`) };
  return { tone: 'warning', text: text(`${E}notInstalled`) };
}

/**
 * The repair box of a managed engine missing its runtime, or null:
 * {text, repairButton, cpuButton}.
 */
export function repairBox(install, variants, busy, text) {
  if (!install?.available || !install.managed || !install.runtime_incomplete) return null;
  const E = 'aiSettings.engine.';
  const size = install.runtime_repair_mb ?? 0;
  const body = install.runtime_from_path
    ? text(`${E}repairFromPath`, { size })
    : install.cpu_fallback
      ? text(`${E}repairCpuFallback`)
      : text(`${E}repairMissing`, { size });
  const rowOffersRepair = (variants ?? []).some((v) => v.id === install.variant);
  return {
    text: body,
    repairButton: !busy && !rowOffersRepair,
    cpuButton: !busy && !install.runtime_from_path && !install.cpu_fallback
  };
}

/** The badges of a catalogue entry: {recommended, tooLarge}. */
export function modelBadges(model, recommendedId, system) {
  const mine = TIER_ORDER[model.tier];
  const machine = TIER_ORDER[system?.recommended_tier];
  const tooLarge = mine != null && machine != null && mine > machine;
  return { recommended: model.id === recommendedId && !tooLarge, tooLarge };
}

/**
 * What the right side of a catalogue entry shows:
 * {kind: "downloaded"} | {kind: "verifying"} | {kind: "progress", percent: number | null} | {kind: "download", retry, blocked}.
 * `percent` is null while the total is unknown ("Starting…").
 */
export function downloadCell(model, downloaded, tracker) {
  if ((downloaded ?? []).some((d) => d.id === model.id)) return { kind: 'downloaded' };
  if (tracker.modelId === model.id) {
    if (tracker.verifying) return { kind: 'verifying' };
    return { kind: 'progress', percent: tracker.total > 0 ? Math.round((tracker.downloaded / tracker.total) * 100) : null };
  }
  return { kind: 'download', retry: tracker.error?.modelId === model.id, blocked: tracker.modelId != null };
}

/** The measured-evidence line of a catalogue entry. */
export function evidenceText(evidence, text, formatNumber) {
  const M = 'aiSettings.models.';
  if (!evidence) return text(`${M}notMeasured`);
  const calls = Number(evidence.calls) || 0;
  const params = {
    date: evidence.measured,
    attempted: evidence.attempted,
    runs: evidence.runs,
    malformed: calls > 0 ? Math.round(((Number(evidence.malformed) || 0) / calls) * 100) : 0
  };
  const withF1 = evidence.cd4_f1 != null && evidence.cd8_f1 != null;
  if (withF1) {
    const two = { minimumFractionDigits: 2, maximumFractionDigits: 2 };
    params.cd4 = formatNumber(evidence.cd4_f1, two);
    params.cd8 = formatNumber(evidence.cd8_f1, two);
  }
  const base = text(withF1 ? `${M}evidenceF1` : `${M}evidence`, params);
  const limit = Number(evidence.hit_turn_limit) || 0;
  if (limit <= 0) return base;
  return base.replace(/\.$/, '') + text(`${M}turnLimit`, { count: limit });
}

/** Offered Ollama models that the server does not list yet. */
export function ollamaPullChoices(status) {
  const have = new Set((status?.models ?? []).map((m) => m.name));
  return OLLAMA_PULL_MODELS.filter((m) => !have.has(m));
}

/** The tools warning when the local model is an Ollama model that cannot call tools, else null. */
export function ollamaNoToolsModel(status, localModel) {
  if (!localModel) return null;
  const m = (status?.models ?? []).find((x) => x.name === localModel);
  return m?.tools === 'no' ? localModel : null;
}

/** A model's size and quantization as the rows show them: "(4.5 GB, Q4_K_M)", or "(4.5 GB)" without one. */
export function sizeWithQuantization(size, quantization) {
  return quantization ? `(${size}, ${quantization})` : `(${size})`;
}
