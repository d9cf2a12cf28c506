import { describe, expect, it } from 'vitest';
import {
  downloadCell,
  engineRowAction,
  engineStatusLine,
  evidenceText,
  gpuTooSmall,
  modelBadges,
  modelDescription,
  noGpuMemoryKnown,
  ollamaNoToolsModel,
  ollamaPullChoices,
  repairBox,
  variantDescription,
  variantDisplayName,
  variantGpuWarning
} from './localPanels.js';
import { messageTables } from '$lib/i18n/tables.js';
import { translate } from '$lib/i18n/format.js';
import { formatNumberIn } from '$lib/i18n/format.js';

const english = (key, params) => translate(messageTables, 'en', 'en', key, params);
const german = (key, params) => translate(messageTables, 'de', 'en', key, params);
const fmtEn = (v, o) => formatNumberIn('en', v, o);
const fmtDe = (v, o) => formatNumberIn('de', v, o);

const vulkan = { id: 'linux-vulkan', name: 'Vulkan GPU', gpu_support: 'vulkan', description: 'For Linux machines with an AMD, Intel or NVIDIA graphics card.' };
const cpu = { id: 'linux-cpu', name: 'CPU Only', gpu_support: 'none', description: 'For any 64-bit Intel or AMD Linux machine. CPU only.' };
const gpu = (vram_mb, vram_known = true) => ({ name: 'G', vram_mb, vram_known, compute_api: ['Vulkan'] });

describe('engine rows', () => {
  it.each([
    ['none installed', null, vulkan, 'install'],
    ['another installed', { available: true, managed: true, variant: 'linux-cpu' }, vulkan, 'switch'],
    ['this one installed', { available: true, managed: true, variant: 'linux-vulkan' }, vulkan, 'in_use'],
    ['this one missing its runtime', { available: true, managed: true, variant: 'linux-vulkan', runtime_incomplete: true }, vulkan, 'repair'],
    ['not installed but a stale variant id', { available: false, variant: 'linux-vulkan' }, vulkan, 'install']
  ])('%s', (_, install, variant, action) => {
    expect(engineRowAction(variant, install)).toBe(action);
  });

  it('counts a 4 GB GPU too small for a catalogue whose smallest model is 4,000,000,000 bytes', () => {
    const catalogue = [{ size_bytes: 9e9 }, { size_bytes: 4e9 }];
    expect(gpuTooSmall({ gpus: [gpu(4096)] }, catalogue)).toBe(true);
    expect(gpuTooSmall({ gpus: [gpu(4096), gpu(8192)] }, catalogue)).toBe(false);
    expect(gpuTooSmall({ gpus: [] }, catalogue)).toBe(false);
    expect(gpuTooSmall({ gpus: [gpu(4096)] }, [])).toBe(false);
    const text = variantGpuWarning(vulkan, 'install', { gpus: [gpu(4096)] }, catalogue, english, fmtEn);
    expect(text).toBe('This GPU has 4.0 GB of VRAM — too little to hold any model we offer. CPU Only will be faster on this machine.');
    expect(variantGpuWarning(vulkan, 'install', { gpus: [gpu(4096)] }, catalogue, german, fmtDe)).toContain('4,0 GB');
  });

  it('warns about unknown GPU memory only on GPU rows that are not a repair', () => {
    const probed = { gpus: [gpu(0, false)] };
    expect(noGpuMemoryKnown(probed)).toBe(true);
    expect(noGpuMemoryKnown(null)).toBe(false);
    expect(variantGpuWarning(vulkan, 'install', probed, [], english, fmtEn)).toBe(
      "This machine's GPU memory could not be read, so this engine will run models on the CPU."
    );
    expect(variantGpuWarning(vulkan, 'repair', probed, [], english, fmtEn)).toBeNull();
    expect(variantGpuWarning(cpu, 'install', probed, [], english, fmtEn)).toBeNull();
    expect(variantGpuWarning(vulkan, 'install', { gpus: [gpu(16384)] }, [{ size_bytes: 4e9 }], english, fmtEn)).toBeNull();
  });

  it.each([
    ['nothing installed', null, 'warning', 'Not installed'],
    ['managed', { available: true, managed: true }, 'success', 'llama-server installed'],
    ['on PATH', { available: true, managed: false }, 'success', 'llama-server found on PATH'],
    ['runtime from PATH', { available: true, managed: true, runtime_incomplete: true, runtime_from_path: true }, 'warning', 'Repair recommended — using CUDA Toolkit from PATH'],
    ['runtime missing', { available: true, managed: true, runtime_incomplete: true }, 'warning', 'Needs repair — NVIDIA runtime missing']
  ])('status line: %s', (_, install, tone, text) => {
    expect(engineStatusLine(install, english)).toEqual({ tone, text });
  });

  it('offers the repair in the box only when no listed row can, and the CPU run only when the GPU is really lost', () => {
    const missing = { available: true, managed: true, variant: 'win-cuda', runtime_incomplete: true, runtime_repair_mb: 620 };
    const box = repairBox(missing, [vulkan], false, english);
    expect(box.text).toContain('Repair downloads only those files (620 MB)');
    expect(box).toMatchObject({ repairButton: true, cpuButton: true });
    expect(repairBox(missing, [{ ...vulkan, id: 'win-cuda' }], false, english).repairButton).toBe(false);
    expect(repairBox(missing, [], true, english)).toMatchObject({ repairButton: false, cpuButton: false });
    expect(repairBox({ ...missing, cpu_fallback: true }, [], false, english)).toMatchObject({ cpuButton: false });
    expect(repairBox({ ...missing, runtime_from_path: true }, [], false, english).text).toContain("engine's own copy (620 MB)");
    expect(repairBox({ ...missing, managed: false }, [], false, english)).toBeNull();
    expect(repairBox({ ...missing, runtime_incomplete: false }, [], false, english)).toBeNull();
  });

  it('shows a back-end description through its key only when it is the known English text', () => {
    expect(variantDescription(vulkan, german, english)).toBe('Für Linux-Rechner mit einer Grafikkarte von AMD, Intel oder NVIDIA.');
    expect(variantDescription({ ...vulkan, description: 'A newer wording.' }, german, english)).toBe('A newer wording.');
    expect(variantDisplayName(cpu, german, english)).toBe('Nur CPU');
    expect(variantDisplayName(vulkan, german, english)).toBe('Vulkan GPU');
    const qwen = { id: 'qwen2.5-7b-q4', description: english('aiSettings.models.descriptions.qwen7b') };
    expect(modelDescription(qwen, german, english)).toMatch(/^Schnell und leistungsfähig/);
    expect(modelDescription({ ...qwen, id: 'other' }, german, english)).toBe(qwen.description);
  });
});

describe('catalogue entries', () => {
  it.each([
    ['recommended and fitting', { id: 'a', tier: 'small' }, 'a', 'medium', { recommended: true, tooLarge: false }],
    ['recommended but too large', { id: 'a', tier: 'large' }, 'a', 'medium', { recommended: false, tooLarge: true }],
    ['same tier as the machine', { id: 'b', tier: 'medium' }, 'a', 'medium', { recommended: false, tooLarge: false }],
    ['machine not probed', { id: 'a', tier: 'large' }, 'a', undefined, { recommended: true, tooLarge: false }]
  ])('badges: %s', (_, model, rec, tier, badges) => {
    expect(modelBadges(model, rec, tier ? { recommended_tier: tier } : null)).toEqual(badges);
  });

  it('reads the download cell from the tracker', () => {
    const idle = { modelId: null, downloaded: 0, total: 0, verifying: false, error: null };
    const m = { id: 'm' };
    expect(downloadCell(m, [{ id: 'm' }], { ...idle, modelId: 'm' })).toEqual({ kind: 'downloaded' });
    expect(downloadCell(m, [], { ...idle, modelId: 'm' })).toEqual({ kind: 'progress', percent: null });
    expect(downloadCell(m, [], { ...idle, modelId: 'm', downloaded: 2, total: 3 })).toEqual({ kind: 'progress', percent: 67 });
    expect(downloadCell(m, [], { ...idle, modelId: 'm', downloaded: 3, total: 3, verifying: true })).toEqual({ kind: 'verifying' });
    expect(downloadCell(m, [], { ...idle, modelId: 'x' })).toEqual({ kind: 'download', retry: false, blocked: true });
    expect(downloadCell(m, [], { ...idle, error: { modelId: 'm', message: 'e' } })).toEqual({ kind: 'download', retry: true, blocked: false });
    expect(downloadCell(m, [], { ...idle, error: { modelId: 'x', message: 'e' } })).toMatchObject({ retry: false });
  });

  const ev = { measured: '2026-03-02', attempted: 9, runs: 10, malformed: 1, calls: 8, hit_turn_limit: 0, cd4_f1: 0.9, cd8_f1: 0.856 };
  it.each([
    [
      'both F1 values',
      ev,
      'Measured 2026-03-02: its CD4 T-cell gates matched expert gating at F1 0.90 (CD8 0.86); attempted a gate in 9 of 10 test runs; 13% of its tool calls were malformed.'
    ],
    ['one F1 value missing', { ...ev, cd8_f1: null }, 'Measured 2026-03-02: attempted a gate in 9 of 10 test runs; 13% of its tool calls were malformed.'],
    [
      'one run hit the turn limit',
      { ...ev, cd4_f1: null, hit_turn_limit: 1 },
      'Measured 2026-03-02: attempted a gate in 9 of 10 test runs; 13% of its tool calls were malformed; 1 run hit the turn limit.'
    ],
    ['three runs hit the turn limit', { ...ev, hit_turn_limit: 3 }, /malformed; 3 runs hit the turn limit\.$/],
    ['no tool calls at all', { ...ev, cd4_f1: null, malformed: 0, calls: 0 }, /; 0% of its tool calls/],
    ['not measured', null, "Not yet measured against this app's tools."]
  ])('evidence: %s', (_, evidence, expected) => {
    const text = evidenceText(evidence, english, fmtEn);
    if (expected instanceof RegExp) expect(text).toMatch(expected);
    else expect(text).toBe(expected);
  });

  it('writes the F1 values in the page number format and keeps the turn-limit tail in German', () => {
    const text = evidenceText({ ...ev, hit_turn_limit: 2 }, german, fmtDe);
    expect(text).toContain('F1 0,90 (CD8 0,86)');
    expect(text).toMatch(/fehlerhaft; 2 Läufe erreichten das Rundenlimit\.$/);
  });
});

describe('Ollama section', () => {
  it('offers only the models the server does not list, in order', () => {
    expect(ollamaPullChoices(null)).toEqual(['qwen2.5:14b', 'qwen2.5:7b']);
    expect(ollamaPullChoices({ models: [{ name: 'qwen2.5:14b' }] })).toEqual(['qwen2.5:7b']);
    expect(ollamaPullChoices({ models: [{ name: 'qwen2.5:7b' }, { name: 'qwen2.5:14b' }] })).toEqual([]);
  });

  it('warns about a chosen Ollama model without tools only', () => {
    const status = { running: true, models: [{ name: 'a', tools: 'no' }, { name: 'b', tools: 'unknown' }] };
    expect(ollamaNoToolsModel(status, 'a')).toBe('a');
    expect(ollamaNoToolsModel(status, 'b')).toBeNull();
    expect(ollamaNoToolsModel(status, null)).toBeNull();
  });
});
