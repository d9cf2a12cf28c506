import { describe, expect, it, vi } from 'vitest';
import { decimalSize, localModelRows, sameModelPath, summarizeLocalRuntime, systemCapabilityLines } from './localRuntime.js';
import { ModelDownloadTracker, runModelDownload } from './modelDownloadTracker.svelte.js';
import { messageTables } from '$lib/i18n/tables.js';
import { translate } from '$lib/i18n/format.js';

const english = (key, params) => translate(messageTables, 'en', 'en', key, params);
const modelLabel = (p) => `label(${p.split(/[\\/]/).pop()})`;
const variantName = (id) => ({ 'linux-vulkan': 'Vulkan', 'win-cuda': 'NVIDIA CUDA', 'linux-cpu': 'CPU Only' })[id];
const summary = (input) => summarizeLocalRuntime({ modelLabel, variantName, ...input }, english, (m) => `localized: ${m}`);
const run = (over = {}) => ({ running: true, verdict: 'verified_gpu', variant: 'linux-vulkan', model_path: '/m/a.gguf', log_path: '/logs/llama-server.log', ...over });

describe('the local runtime summary', () => {
  it.each([
    [
      'Ollama running',
      { backend: 'ollama', configuredModel: 'qwen2.5:7b', ollamaRunning: true },
      { heading: 'Running on', state: 'running', parts: ['Ollama', 'label(qwen2.5:7b)'], detail: null }
    ],
    [
      'Ollama stopped',
      { backend: 'ollama', configuredModel: 'qwen2.5:7b', ollamaRunning: false },
      { heading: 'Configured', state: 'configured', parts: ['Ollama', 'label(qwen2.5:7b)'], detail: 'Ollama is not running.' }
    ],
    ['Ollama unread', { backend: 'ollama', configuredModel: 'q', ollamaRunning: null }, { heading: 'Configured', state: 'configured', detail: null }],
    ['nothing configured', { backend: 'unset' }, { heading: 'Configured', state: 'empty', parts: [], detail: null }],
    ['unset with a model', { backend: 'unset', configuredModel: '/gone.gguf' }, { state: 'configured', parts: ['label(gone.gguf)'] }],
    [
      'GPU verified with a total',
      { backend: 'builtin', configuredModel: '/m/a.gguf', runtime: run({ offloaded_layers: 33, total_layers: 33 }) },
      { heading: 'Running on', state: 'running', parts: ['Built-in engine', 'Vulkan', 'label(a.gguf)'], detail: '33/33 layers on the GPU' }
    ],
    [
      'GPU verified, 24 layers, no total, unknown variant',
      { backend: 'builtin', configuredModel: '/m/a.gguf', runtime: run({ variant: 'odd', offloaded_layers: 24 }) },
      { parts: ['Built-in engine', 'GPU', 'label(a.gguf)'], detail: '24 layers on the GPU' }
    ],
    ['on the CPU', { backend: 'builtin', configuredModel: '/m/a.gguf', runtime: run({ verdict: 'cpu' }) }, { state: 'running', parts: ['Built-in engine', 'CPU', 'label(a.gguf)'], detail: null }],
    [
      'offload unverified, runtime files missing',
      { backend: 'builtin', runtime: run({ verdict: 'gpu_not_verified', variant: 'win-cuda', runtime_incomplete: true }) },
      {
        heading: 'Running — GPU offload not verified',
        state: 'warning',
        parts: ['Built-in engine', 'label(a.gguf)'],
        detail:
          'The NVIDIA CUDA engine is missing its NVIDIA runtime files, so it cannot use the GPU. Click Repair under Inference Engine below to download them. Details: /logs/llama-server.log'
      }
    ],
    [
      'offload unverified, CUDA from PATH, GPU ignored',
      { backend: 'builtin', runtime: run({ verdict: 'gpu_not_verified', runtime_incomplete: true, runtime_from_path: true, gpu_ignored: true }) },
      { detail: 'llama.cpp found no usable GPU for the Vulkan engine and is running on the CPU. Details: /logs/llama-server.log' }
    ],
    [
      'offload unverified, zero of a total',
      { backend: 'builtin', runtime: run({ verdict: 'gpu_not_verified', offloaded_layers: 0, total_layers: 28 }) },
      { detail: '0 of 28 layers offloaded — the Vulkan engine is running this model on the CPU. Details: /logs/llama-server.log' }
    ],
    [
      'offload unverified, zero, no total',
      { backend: 'builtin', runtime: run({ verdict: 'gpu_not_verified', offloaded_layers: 0 }) },
      { detail: '0 layers offloaded — the Vulkan engine is running this model on the CPU. Details: /logs/llama-server.log' }
    ],
    [
      'offload unverified, log silent',
      { backend: 'builtin', runtime: run({ verdict: 'gpu_not_verified' }) },
      { detail: 'The Vulkan engine is running, but its log does not show any layers offloaded to the GPU. Details: /logs/llama-server.log' }
    ],
    [
      'stopped, needs repair',
      { backend: 'builtin', configuredModel: '/m/b.gguf', installedVariant: 'odd', runtime: { running: false, verdict: 'not_running', runtime_incomplete: true } },
      { heading: 'Not running — the engine needs repair', state: 'warning', parts: ['Built-in engine', 'label(b.gguf)'], detail: expect.stringMatching(/^The NVIDIA CUDA engine is missing/) }
    ],
    [
      'stopped on the CPU fallback with an error',
      { backend: 'builtin', configuredModel: '/m/b.gguf', runtime: { running: false, verdict: 'not_running', runtime_incomplete: true, cpu_fallback: true, last_error: 'boom' } },
      { heading: 'Not running — the engine failed', detail: 'localized: boom' }
    ],
    [
      'starting',
      { backend: 'builtin', configuredModel: '/m/b.gguf', installedVariant: 'linux-cpu', runtime: { running: false, verdict: 'starting', last_error: 'old' } },
      { heading: 'Configured', state: 'configured', parts: ['Built-in engine', 'CPU Only', 'label(b.gguf)'], detail: 'Starting the engine…' }
    ],
    [
      'no status read',
      { backend: 'builtin', configuredModel: '/m/b.gguf' },
      { heading: 'Configured', parts: ['Built-in engine', 'label(b.gguf)'], detail: 'Not started yet — it starts with the first request or a test.' }
    ]
  ])('%s', (_name, input, expected) => {
    expect(summary(input)).toMatchObject(expected);
  });

  it.each([
    [{ n_ctx: 8192, cache_type_k: 'q8_0', cache_type_v: 'f16', flash_attention: true }, 'Context: 8192 tokens · KV cache: q8_0/f16 · flash attention on', null],
    [{ n_ctx: 4096, cache_type_k: 'q8_0', flash_attention: false }, 'Context: 4096 tokens · KV cache: q8_0 · flash attention off', null],
    [{ n_ctx: 4096, cache_type_k: 'f16', cache_type_v: 'f16' }, 'Context: 4096 tokens · KV cache: f16', null],
    [
      { n_ctx: 2048, planned_ctx_size: 8192 },
      'Context: 2048 tokens · KV cache: ?',
      'The engine started with 2048 tokens of context, less than the 8192 planned — the Copilot may stop early. Choose a smaller model, or see the engine log.'
    ],
    [{ cache_type_k: 'f16' }, null, null]
  ])('engine line of %j', (engine, line, warning) => {
    const s = summary({ backend: 'builtin', configuredModel: '/m/a.gguf', runtime: run({ engine }) });
    expect(s.engine).toBe(line);
    expect(s.engineWarning).toBe(warning);
  });

  it('announces a model switch only for a different file', () => {
    const pending = (configured, running) => summary({ backend: 'builtin', configuredModel: configured, runtime: run({ model_path: running }) }).pendingSwitch;
    expect(pending('c:/Models/A.gguf', 'C:\\models\\a.gguf')).toBeNull();
    expect(pending('/models/A.gguf', '/models/a.gguf')).toBe('Switches to label(A.gguf) on your next question.');
    expect(pending('/m/a.gguf', '/m/a.gguf')).toBeNull();
    expect(sameModelPath('D:\\X\\y.gguf', 'd:/x/Y.GGUF')).toBe(true);
  });
});

describe('"Your Models" rows', () => {
  const downloaded = [{ id: 'qwen2.5-7b-q4', name: 'Qwen 2.5 7B', path: '/models/qwen7.gguf', size_bytes: 4_680_000_000, quantization: 'Q4_K_M' }];
  const ollama = { installed: true, running: true, models: [{ name: 'llama3:8b', tools: 'yes' }, { name: 'phi:2', tools: 'no' }] };

  it('lists downloaded models, then Ollama\'s, marking the one in use', () => {
    const rows = localModelRows({ configuredModel: ' phi:2 ', localBackend: 'ollama', downloaded, ollama });
    expect(rows.map((r) => [r.source, r.value, r.inUse, r.tools, r.builtinId])).toEqual([
      ['builtin', '/models/qwen7.gguf', false, null, 'qwen2.5-7b-q4'],
      ['ollama', 'llama3:8b', false, 'yes', null],
      ['ollama', 'phi:2', true, 'no', null]
    ]);
    expect(rows[0]).toMatchObject({ sizeBytes: 4_680_000_000, quantization: 'Q4_K_M' });
  });

  it.each([
    ['a missing built-in file', '/old/gone.gguf', 'unset', ollama, { source: 'builtin', name: 'gone.gguf', problem: 'file_missing' }],
    ['an Ollama model while Ollama is down', 'mistral:7b', 'ollama', { installed: true, running: false, models: [] }, { source: 'ollama', name: 'mistral:7b', problem: 'ollama_not_running' }],
    ['an Ollama model with no status read', 'mistral:7b', 'ollama', null, { source: 'ollama', problem: null }],
    ['a Windows path of the built-in engine', 'C:\\m\\x.gguf', 'builtin', null, { source: 'builtin', name: 'x.gguf', problem: null }]
  ])('puts the configured model first when no list has it: %s', (_n, configuredModel, localBackend, status, row) => {
    const rows = localModelRows({ configuredModel, localBackend, downloaded, ollama: status });
    expect(rows[0]).toMatchObject({ value: configuredModel, inUse: true, ...row });
  });

  it('has no rows for a blank model and nothing downloaded', () => {
    expect(localModelRows({ configuredModel: '  ', localBackend: 'unset', downloaded: [], ollama: null })).toEqual([]);
  });
});

describe('the model download tracker', () => {
  const quiet = () => ({ error: vi.fn() });

  it('follows the events and ends a completed download with its after-step', async () => {
    const tracker = new ModelDownloadTracker({ console: quiet() });
    const seen = [];
    let release;
    const after = vi.fn();
    const running = tracker.start(
      'qwen2.5-7b-q4',
      async (emit) => {
        emit({ type: 'started', total_bytes: 1000 });
        emit({ type: 'progress', downloaded_bytes: 400, total_bytes: 1000 });
        seen.push([tracker.downloaded, tracker.total, tracker.busy]);
        emit({ type: 'verifying' });
        seen.push(tracker.verifying);
        await new Promise((ok) => (release = ok));
        emit({ type: 'completed' });
      },
      after
    );
    // a second start while one runs is ignored
    const ignored = vi.fn();
    await tracker.start('other', ignored);
    expect(ignored).not.toHaveBeenCalled();
    release();
    await running;
    expect(seen).toEqual([[400, 1000, true], true]);
    expect(tracker).toMatchObject({ modelId: null, busy: false, verifying: false, error: null, finished: 1 });
    expect(after).toHaveBeenCalledOnce();
  });

  it.each([
    ['a cancellation is no error', new Error('Download cancelled'), [], null],
    ['an empty rejection takes the error event\'s message', new Error(''), [{ type: 'error', message: 'The download stalled: no data arrived for 30 seconds.' }], 'The download stalled: no data arrived for 30 seconds.'],
    ['an empty rejection without events', '', [], 'The download failed for an unknown reason.'],
    ['the rejection text wins over an event', { message: 'disk full' }, [{ type: 'error', message: 'older' }], 'disk full']
  ])('%s', async (_n, rejection, events, message) => {
    const log = quiet();
    const tracker = new ModelDownloadTracker({ console: log });
    const after = vi.fn();
    await tracker.start(
      'm',
      async (emit) => {
        for (const e of events) emit(e);
        throw rejection;
      },
      after
    );
    expect(tracker.error).toEqual(message === null ? null : { modelId: 'm', message });
    expect(tracker.finished).toBe(1);
    expect(after).not.toHaveBeenCalled();
  });

  it('a failing after-step is logged and not shown', async () => {
    const log = quiet();
    const tracker = new ModelDownloadTracker({ console: log });
    await tracker.start('m', async () => {}, async () => {
      throw new Error('settings locked');
    });
    expect(tracker.error).toBeNull();
    expect(log.error).toHaveBeenCalledWith('After-download step failed:', expect.any(Error));
  });

  it('reports the outcome of a bare run', async () => {
    expect(await runModelDownload(async () => {}, () => {})).toEqual({ outcome: 'completed' });
  });
});

describe('sizes and system lines', () => {
  it.each([
    [999_999, '999999 B'],
    [1_000_000, '1 MB'],
    [4_680_000_000, '4.7 GB'],
    [999_499_999, '999 MB']
  ])('%d bytes read %s', (bytes, text) => {
    expect(decimalSize(bytes)).toBe(text);
  });

  it('describes a probed machine, with and without GPUs', () => {
    const fmt = (v, o) => new Intl.NumberFormat('en', o).format(v);
    const lines = (info) => systemCapabilityLines(info, english, fmt).map((l) => `${l.label}: ${l.value}`);
    const base = { cpu_cores: 1, arch: 'x86_64', total_ram_mb: 16384, available_ram_mb: 8000, recommended_tier: 'small' };
    expect(lines({ ...base, gpus: [] })).toEqual(['CPU: 1 core (x86_64)', 'RAM: 17.2 GB total, 8.4 GB free', 'GPU: No GPU detected (CPU only)', 'Recommended: Small models']);
    expect(
      lines({ ...base, cpu_cores: 8, gpus: [{ name: 'RTX 4060', vram_mb: 8188, vram_known: true, compute_api: ['cuda', 'vulkan'] }, { name: 'iGPU', vram_known: false, compute_api: [] }] })
    ).toEqual([
      'CPU: 8 cores (x86_64)',
      'RAM: 17.2 GB total, 8.4 GB free',
      'GPU: RTX 4060 (8.6 GB VRAM)',
      'Compute: cuda, vulkan',
      'GPU: iGPU (VRAM unknown)',
      'Compute: ',
      'Recommended: Small models'
    ]);
  });
});
