import { describe, expect, it, vi } from 'vitest';
import { AiSettingsStore } from './aiSettingsStore.svelte.js';
import { isLocalSelectionUsable, soleOrRecommended } from './localSelection.js';
import { messageTables } from '$lib/i18n/tables.js';
import { translate } from '$lib/i18n/format.js';

const english = (key, params) => translate(messageTables, 'en', 'en', key, params);
const quiet = () => ({ error: vi.fn(), warn: vi.fn(), log: vi.fn() });

function settingsReply(overrides = {}) {
  return {
    active_provider: null,
    privacy_mode: 'standard',
    session_only_keys: false,
    total_input_tokens: 0,
    total_output_tokens: 0,
    providers: [
      { provider_type: 'claude', enabled: false, model: null, has_api_key: false },
      { provider_type: 'openai', enabled: false, model: null, has_api_key: false },
      { provider_type: 'bedrock', enabled: false, region: 'us-east-1', model: null },
      { provider_type: 'local', enabled: false, model: null, endpoint: 'http://127.0.0.1:11434' },
      { provider_type: 'managed', enabled: false, model: 'claude-sonnet-5-5' }
    ],
    ...overrides
  };
}

/** A back end whose answers are scripted per command; every call is recorded. */
function fakeBackend(handlers = {}) {
  const calls = [];
  const invoke = vi.fn(async (cmd, args) => {
    calls.push({ cmd, args: structuredClone(args ?? {}) });
    const h = handlers[cmd];
    if (h === undefined) throw new Error(`unexpected command ${cmd}`);
    return typeof h === 'function' ? h(args) : h;
  });
  return { invoke, calls, of: (cmd) => calls.filter((c) => c.cmd === cmd) };
}

function deferred() {
  let resolve, reject;
  const promise = new Promise((a, b) => ((resolve = a), (reject = b)));
  return { promise, resolve, reject };
}

async function loadedStore(handlers = {}, reply = settingsReply()) {
  const backend = fakeBackend({ ai_load_settings: reply, ai_local_backend: 'unset', ai_save_settings: null, ...handlers });
  const log = quiet();
  const store = new AiSettingsStore({ invoke: backend.invoke, console: log, text: english });
  await store.load();
  return { store, backend, log };
}

describe('loading the settings', () => {
  it('reads once per page life, also when asked twice at once, then reads the local back end', async () => {
    const backend = fakeBackend({ ai_load_settings: settingsReply({ active_provider: 'local' }), ai_local_backend: 'ollama' });
    const store = new AiSettingsStore({ invoke: backend.invoke, console: quiet(), text: english });
    await Promise.all([store.load(), store.load()]);
    await store.load();
    expect(backend.of('ai_load_settings')).toHaveLength(1);
    expect(store.isLoaded).toBe(true);
    expect(store.localBackend).toBe('ollama');
    expect(store.activeProviderName).toBe('Local LLM (Ollama)');
  });

  it('keeps its values and logs when the read fails, and tries again on the next opening', async () => {
    let fail = true;
    const backend = fakeBackend({
      ai_load_settings: () => {
        if (fail) throw new Error('disk on fire');
        return settingsReply({ privacy_mode: 'strict' });
      },
      ai_local_backend: () => {
        throw new Error('no such command');
      }
    });
    const log = quiet();
    const store = new AiSettingsStore({ invoke: backend.invoke, console: log, text: english });
    await store.load();
    expect(store.isLoaded).toBe(false);
    expect(store.settings.privacy_mode).toBe('standard');
    expect(log.error).toHaveBeenCalledWith('Failed to load AI settings:', expect.any(Error));
    fail = false;
    await store.load();
    expect(store.settings.privacy_mode).toBe('strict');
    expect(store.localBackend).toBe('unset');
    expect(log.error).toHaveBeenCalledWith('Failed to read local backend:', expect.any(Error));
  });
});

describe('saving', () => {
  it('keeps one save in flight and folds the changes made meanwhile into one save of the latest settings', async () => {
    const gates = [];
    let inFlight = 0;
    let most = 0;
    const { store, backend } = await loadedStore({
      ai_save_settings: () => {
        inFlight++;
        most = Math.max(most, inFlight);
        const d = deferred();
        gates.push(d);
        return d.promise.finally(() => inFlight--);
      }
    });
    const typing = ['e', 'eu', 'eu-', 'eu-west-1'].map((region) => store.updateProvider('bedrock', { region }));
    expect(backend.of('ai_save_settings')).toHaveLength(1);
    gates[0].resolve(null);
    await vi.waitFor(() => expect(gates).toHaveLength(2));
    gates[1].resolve(null);
    await Promise.all(typing);
    const saves = backend.of('ai_save_settings');
    expect(saves).toHaveLength(2);
    expect(most).toBe(1);
    const regionOf = (c) => c.args.settings.providers.find((p) => p.provider_type === 'bedrock').region;
    expect(regionOf(saves[0])).toBe('e');
    expect(regionOf(saves[1])).toBe('eu-west-1');
    // A change after the run ended starts a new save.
    const later = store.setPrivacyMode('enhanced');
    expect(backend.of('ai_save_settings')).toHaveLength(3);
    gates[2].resolve(null);
    await later;
    expect(backend.of('ai_save_settings')[2].args.settings.privacy_mode).toBe('enhanced');
  });

  it('goes on with the follow-up save after a failed one, logging the failure', async () => {
    let n = 0;
    const { store, backend, log } = await loadedStore({
      ai_save_settings: async () => {
        if (n++ === 0) throw new Error('read-only folder');
        return null;
      }
    });
    const first = store.setSessionOnlyKeys(true);
    const second = store.setActiveProvider('claude');
    await Promise.all([first, second]);
    expect(log.error).toHaveBeenCalledWith('Failed to save AI settings:', expect.any(Error));
    const last = backend.of('ai_save_settings').at(-1).args.settings;
    expect(last).toMatchObject({ session_only_keys: true, active_provider: 'claude' });
  });

  it('changes nothing for a provider the settings lack; a local model change re-reads the local back end', async () => {
    const { store, backend } = await loadedStore({}, settingsReply({ providers: [{ provider_type: 'local', enabled: false, model: null }] }));
    await store.updateProvider('claude', { model: 'x' });
    expect(backend.of('ai_save_settings')).toHaveLength(0);
    const reads = backend.of('ai_local_backend').length;
    await store.updateProvider('local', { enabled: true });
    expect(backend.of('ai_local_backend')).toHaveLength(reads);
    await store.updateProvider('local', { model: 'qwen2.5:7b' });
    expect(backend.of('ai_local_backend')).toHaveLength(reads + 1);
  });

  it('asks for the local back end only after the new model is saved, and drops a late earlier answer', async () => {
    // The back end answers from the model it holds: a read before the save lands would see the old one.
    let saved = 'C:/models/old.gguf';
    const save = deferred();
    const late = deferred();
    let reads = 0;
    const { store } = await loadedStore(
      {
        ai_save_settings: async ({ settings }) => {
          await save.promise;
          saved = settings.providers.find((p) => p.provider_type === 'local').model;
        },
        ai_local_backend: () => {
          reads++;
          if (reads === 2) return late.promise;
          return saved.endsWith('.gguf') ? 'builtin' : 'ollama';
        }
      },
      settingsReply({ providers: [{ provider_type: 'local', enabled: true, model: 'C:/models/old.gguf' }] })
    );
    expect(store.localBackend).toBe('builtin');
    const stale = store.refreshLocalBackend();
    const changed = store.updateProvider('local', { model: 'qwen2.5:7b' });
    save.resolve();
    await changed;
    expect(store.localBackend).toBe('ollama');
    late.resolve('builtin');
    await stale;
    expect(store.localBackend).toBe('ollama');
  });
});

describe('credentials', () => {
  it('sends the trimmed value, or null for a blank one, and adopts the reply', async () => {
    const replies = [settingsReply({ active_provider: null }), settingsReply()];
    replies[0].providers[0] = { provider_type: 'claude', enabled: true, has_api_key: true, model: null };
    let i = 0;
    const { store, backend } = await loadedStore({ ai_set_credential: () => replies[i++] });
    await store.setCredential('claude', 'api_key', '  sk-ant-123 \n');
    expect(store.getProvider('claude').has_api_key).toBe(true);
    await store.setCredential('claude', 'api_key', '   ');
    expect(backend.of('ai_set_credential').map((c) => c.args)).toEqual([
      { providerType: 'claude', field: 'api_key', value: 'sk-ant-123' },
      { providerType: 'claude', field: 'api_key', value: null }
    ]);
  });

  it('passes a failure on to the caller and keeps the settings', async () => {
    const { store } = await loadedStore({
      ai_set_credential: () => {
        throw new Error('Secret Service is locked');
      }
    });
    await expect(store.setCredential('openai', 'api_key', 'sk-1')).rejects.toThrow('Secret Service is locked');
    expect(store.getProvider('openai').has_api_key).toBe(false);
  });
});

describe('connection test', () => {
  it('shows the latest outcome only: a late answer after a clearing or a newer test is dropped', async () => {
    const answers = [];
    const { store } = await loadedStore({
      ai_test_provider: () => {
        const d = deferred();
        answers.push(d);
        return d.promise;
      }
    });
    const first = store.testProvider('claude');
    store.clearTestResults(); // the tab changed
    answers[0].resolve('Claude connected: hi');
    await first;
    expect(store.testResult).toBeNull();
    expect(store.isTesting).toBe(false);

    const older = store.testProvider('claude');
    const newer = store.testProvider('openai');
    answers[2].reject(new Error('OpenAI API error 401'));
    await newer;
    answers[1].resolve('Claude connected: late');
    await older;
    expect(store.testResult).toBeNull();
    expect(store.testError).toBe('OpenAI API error 401');
    expect(store.isTesting).toBe(false);
  });

  it('is cleared by a provider update and by a change of the active provider', async () => {
    const d = deferred();
    const { store } = await loadedStore({ ai_test_provider: () => d.promise });
    const running = store.testProvider('claude');
    await store.setActiveProvider('claude');
    d.resolve('Claude connected: hi');
    await running;
    expect(store.testResult).toBeNull();
  });
});

describe('derived values and reads', () => {
  it.each([
    [{ active_provider: null }, false, 'Not configured'],
    [{ active_provider: 'managed', providers: [{ provider_type: 'managed', enabled: true }] }, true, 'Quarivent Cloud'],
    [{ active_provider: 'claude', providers: [{ provider_type: 'claude', enabled: false }] }, false, 'Anthropic Claude'],
    [{ active_provider: 'bedrock', providers: [{ provider_type: 'bedrock', enabled: true }] }, true, 'AWS Bedrock'],
    [{ active_provider: 'local', providers: [{ provider_type: 'local', enabled: true }] }, true, 'Local LLM']
  ])('settings %j: ready %s, named %s', async (overrides, ready, name) => {
    const { store } = await loadedStore({}, settingsReply(overrides));
    expect(store.isReady).toBe(ready);
    expect(store.activeProviderName).toBe(name);
  });

  it('gives an empty live list when the account cannot be read', async () => {
    const { store, log } = await loadedStore({
      ai_list_remote_models: () => {
        throw new Error('401');
      }
    });
    expect(await store.listRemoteModels('openai')).toEqual([]);
    expect(log.warn).toHaveBeenCalledWith('Could not fetch live model list for openai:', expect.any(Error));
  });
});

describe('local model selection', () => {
  it.each([
    [{ configuredModel: null, backend: 'builtin', ollama: null }, false],
    [{ configuredModel: '   ', backend: 'ollama', ollama: null }, false],
    [{ configuredModel: '/m/a.gguf', backend: 'builtin', ollama: null }, true],
    [{ configuredModel: 'qwen2.5:7b', backend: 'ollama', ollama: null }, true],
    [{ configuredModel: 'qwen2.5:7b', backend: 'ollama', ollama: { installed: false, running: false } }, false],
    [{ configuredModel: 'qwen2.5:7b', backend: 'ollama', ollama: { installed: true, running: false } }, true],
    [{ configuredModel: 'x', backend: 'unset', ollama: null }, false]
  ])('%j is usable: %s', (selection, usable) => {
    expect(isLocalSelectionUsable(selection)).toBe(usable);
  });

  it('picks the only model, else the recommended one, else none', () => {
    const a = { id: 'a', path: '/a' };
    const b = { id: 'b', path: '/b' };
    expect(soleOrRecommended([a], 'zzz')).toBe(a);
    expect(soleOrRecommended([a, b], 'b')).toBe(b);
    expect(soleOrRecommended([a, b], 'c')).toBeNull();
    expect(soleOrRecommended([], 'a')).toBeNull();
  });

  const models = [
    { id: 'qwen2.5-7b-q4', path: '/models/qwen7.gguf' },
    { id: 'ministral-3-3b-q4', path: '/models/min3.gguf' }
  ];
  const ollamaLocal = (model) => settingsReply({ providers: [{ provider_type: 'local', enabled: true, model }] });

  it.each([
    ['the recommended model replaces a usable Ollama choice', 'qwen2.5-7b-q4', 'qwen2.5:14b', 'ollama', true],
    ['another model leaves a usable Ollama choice alone', 'ministral-3-3b-q4', 'qwen2.5:14b', 'ollama', false],
    ['the recommended model leaves a usable built-in choice alone', 'qwen2.5-7b-q4', '/models/min3.gguf', 'builtin', false],
    ['any model is adopted when nothing usable is chosen', 'ministral-3-3b-q4', null, 'unset', true],
    ['a model that is not downloaded is not adopted', 'nope', null, 'unset', false]
  ])('%s', async (_name, id, configured, backendKind, adopted) => {
    const { store } = await loadedStore(
      { ai_local_backend: backendKind, ai_downloaded_models: models, ai_recommended_model: 'qwen2.5-7b-q4', ai_ollama_status: { installed: true, running: true } },
      ollamaLocal(configured)
    );
    expect(await store.adoptDownloadedModel(id)).toBe(adopted);
    const expected = adopted ? models.find((m) => m.id === id).path : configured;
    expect(store.getProvider('local').model).toBe(expected);
    expect(store.settings.active_provider).toBeNull();
  });

  it('activating with two downloaded models and no recommendation among them only turns the provider on', async () => {
    const { store, backend } = await loadedStore(
      { ai_downloaded_models: models, ai_recommended_model: 'qwen2.5-14b-q4' },
      settingsReply({ providers: [{ provider_type: 'local', enabled: false, model: null }] })
    );
    await store.activateLocal();
    expect(store.getProvider('local')).toMatchObject({ enabled: true, model: null });
    expect(store.settings.active_provider).toBe('local');
    expect(backend.of('ai_save_settings').at(-1).args.settings.active_provider).toBe('local');
  });

  it('activating still works when the model reads fail', async () => {
    const { store, log } = await loadedStore(
      {
        ai_downloaded_models: () => {
          throw new Error('no such command');
        }
      },
      settingsReply({ providers: [{ provider_type: 'local', enabled: false, model: null }] })
    );
    await store.activateLocal();
    expect(store.settings.active_provider).toBe('local');
    expect(log.warn).toHaveBeenCalledWith('Could not check the local model before activating:', expect.any(Error));
  });
});
