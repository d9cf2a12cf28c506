import { describe, expect, it, vi } from 'vitest';
import { AiSettingsStore } from './aiSettingsStore.svelte.js';
import { AiPanelState } from './aiPanelState.svelte.js';
import { defaultModelFor, isProviderPermitted, modelChoices } from './providerInfo.js';

const quiet = () => ({ error: vi.fn(), warn: vi.fn(), log: vi.fn() });
const entry = (type, more = {}) => ({ provider_type: type, enabled: false, model: null, has_api_key: false, ...more });
const settings = (providers, more = {}) => ({ active_provider: null, privacy_mode: 'standard', session_only_keys: false, total_input_tokens: 0, total_output_tokens: 0, providers, ...more });

/** A back end that keeps its own settings, as the real one does, and lists `models` for a stored key. */
function backendWith(initial, { models = [], storage = { available: true, backend: 'Secret Service', detail: null }, failCredential = null } = {}) {
  let state = structuredClone(initial);
  const calls = [];
  const invoke = vi.fn(async (cmd, args = {}) => {
    calls.push({ cmd, args: structuredClone(args) });
    switch (cmd) {
      case 'ai_load_settings':
        return structuredClone(state);
      case 'ai_local_backend':
        return 'unset';
      case 'ai_save_settings':
        state = structuredClone(args.settings);
        return null;
      case 'ai_credential_storage':
        return storage;
      case 'ai_list_remote_models':
        return models;
      case 'ai_set_credential': {
        if (failCredential) throw new Error(failCredential);
        const p = state.providers.find((x) => x.provider_type === args.providerType);
        p.has_api_key = args.value !== null;
        p.enabled = p.has_api_key;
        return structuredClone(state);
      }
      default:
        throw new Error(`unexpected ${cmd}`);
    }
  });
  return { invoke, calls, of: (c) => calls.filter((x) => x.cmd === c), state: () => state };
}

async function openPanel(initial, options, tab = null) {
  const backend = backendWith(initial, options);
  const store = new AiSettingsStore({ invoke: backend.invoke, console: quiet() });
  const panel = new AiPanelState(store, { localizeError: (e) => `localized: ${e.message}`, tab });
  await panel.open();
  await vi.waitFor(() => expect(panel.storage).not.toBeNull());
  return { backend, store, panel };
}

describe('storing and removing keys', () => {
  it('an Anthropic key makes Anthropic active, loads its live list and picks the first sonnet', async () => {
    const { panel, store, backend } = await openPanel(settings([entry('claude', { model: 'claude-retired-1' }), entry('openai')]), {
      models: ['claude-opus-5', 'claude-sonnet-5-5', 'claude-sonnet-4', 'claude-haiku-4-5']
    });
    panel.typed = { 'claude.api_key': ' sk-ant-xyz ' };
    await panel.commitCredential('claude', 'api_key', ' sk-ant-xyz ');
    expect(backend.of('ai_set_credential')[0].args.value).toBe('sk-ant-xyz');
    expect(store.settings.active_provider).toBe('claude');
    expect(panel.liveLists.claude).toHaveLength(4);
    expect(store.getProvider('claude').model).toBe('claude-sonnet-5-5');
    expect(backend.state()).toMatchObject({ active_provider: 'claude' });
    expect(backend.state().providers[0].model).toBe('claude-sonnet-5-5');
    expect(panel.typed['claude.api_key']).toBe('');
    expect(panel.fieldStatus['claude.api_key']).toEqual({ ok: true, key: 'aiSettings.savedTo', params: { backend: 'Secret Service' } });
  });

  it.each([
    ['session-only keys: kept in memory, whatever the store is called', true, { available: true, backend: 'an unencrypted file', detail: null }, { key: 'aiSettings.keptForSession' }],
    ['stored keys: the store that holds them', false, { available: true, backend: 'an unencrypted file', detail: null }, { key: 'aiSettings.savedTo', params: { backend: 'an unencrypted file' } }]
  ])('the key status says where the key is (%s)', async (_, sessionOnly, storage, message) => {
    const { panel } = await openPanel(settings([entry('claude')], { session_only_keys: sessionOnly }), { storage });
    await panel.commitCredential('claude', 'api_key', 'sk-ant-xyz');
    expect(panel.fieldStatus['claude.api_key']).toEqual({ ok: true, ...message });
  });

  it('removing the only key of the active OpenAI entry clears the active provider and forgets its list', async () => {
    const { panel, store } = await openPanel(
      settings([entry('claude'), entry('openai', { enabled: true, has_api_key: true, model: 'gpt-5.5' })], { active_provider: 'openai' }),
      { models: ['gpt-5.5', 'gpt-4o'] },
      'openai'
    );
    await vi.waitFor(() => expect(panel.liveLists.openai).toEqual(['gpt-5.5', 'gpt-4o']));
    await panel.commitCredential('openai', 'api_key', '');
    expect(store.settings.active_provider).toBeNull();
    expect(panel.liveLists.openai).toBeUndefined();
    expect(panel.choices('openai')).toEqual([]);
    expect(panel.fieldStatus['openai.api_key']).toMatchObject({ ok: true, key: 'aiSettings.removed' });
  });

  it('committing an empty field with nothing stored sends nothing', async () => {
    const { panel, backend } = await openPanel(settings([entry('claude')]));
    await panel.commitCredential('claude', 'api_key', '   ');
    expect(backend.of('ai_set_credential')).toHaveLength(0);
  });

  it('a refused key shows the localised reason and keeps the typed text', async () => {
    const { panel, store } = await openPanel(settings([entry('claude')]), { failCredential: 'Secret Service is locked' });
    panel.typed = { 'claude.api_key': 'sk-ant-1' };
    await panel.commitCredential('claude', 'api_key', 'sk-ant-1');
    expect(panel.fieldStatus['claude.api_key']).toEqual({ ok: false, message: 'localized: Secret Service is locked' });
    expect(panel.typed['claude.api_key']).toBe('sk-ant-1');
    expect(store.settings.active_provider).toBeNull();
  });
});

describe('live model lists', () => {
  it('loads once when the panel opens on a tab with a stored key; an empty answer is not retried by itself', async () => {
    const { panel, backend } = await openPanel(settings([entry('claude', { enabled: true, has_api_key: true, model: 'claude-x' })]), { models: [] });
    await vi.waitFor(() => expect(panel.loadingType).toBeNull());
    expect(backend.of('ai_list_remote_models')).toHaveLength(1);
    panel.autoRefresh();
    expect(backend.of('ai_list_remote_models')).toHaveLength(1);
    expect(panel.choices('claude')).toEqual(['claude-x']);
    // selecting the tab again tries once more
    panel.selectTab('openai');
    panel.selectTab('claude');
    await vi.waitFor(() => expect(backend.of('ai_list_remote_models')).toHaveLength(2));
  });

  it('keeps the configured model first when the list lacks it', () => {
    expect(modelChoices(entry('openai', { has_api_key: true, model: 'gpt-old' }), ['gpt-5.5'])).toEqual(['gpt-old', 'gpt-5.5']);
    expect(modelChoices(entry('openai', { has_api_key: false, model: 'gpt-old' }), ['gpt-5.5'])).toEqual([]);
  });

  it.each([
    ['claude', ['claude-opus-5', 'claude-haiku'], 'claude-opus-5'],
    ['claude', ['claude-opus-5', 'my-sonnet-x', 'claude-sonnet-5'], 'my-sonnet-x'],
    ['openai', ['gpt-4o', 'gpt-5.5', 'gpt-6.1-sol'], 'gpt-6.1-sol'],
    ['openai', ['gpt-4o', 'gpt-5.5'], 'gpt-5.5'],
    ['openai', ['o9', 'gpt-4o'], 'o9']
  ])('%s from %j defaults to %s', (type, list, model) => {
    expect(defaultModelFor(type, list)).toBe(model);
  });
});

describe('tests, activation and clearing', () => {
  it('a test started before a tab change shows no outcome on either tab', async () => {
    let answer;
    const { panel, store, backend } = await openPanel(settings([entry('claude', { enabled: true, has_api_key: true }), entry('openai')]));
    backend.invoke.mockImplementationOnce(() => new Promise((ok) => (answer = ok)));
    const testing = panel.test('claude');
    expect(store.isTesting).toBe(true);
    panel.selectTab('openai');
    answer('Claude connected: hi');
    await testing;
    expect(store.testResult).toBeNull();
    expect(store.isTesting).toBe(false);
  });

  it('deactivating turns the entry off and clears the active provider in one saved state', async () => {
    const { panel, backend } = await openPanel(settings([entry('claude', { enabled: true, has_api_key: true })], { active_provider: 'claude' }), { models: ['claude-sonnet-5'] });
    await panel.deactivate('claude');
    expect(backend.state()).toMatchObject({ active_provider: null });
    expect(backend.state().providers[0].enabled).toBe(false);
  });

  it('the strict mode permits only the local provider', () => {
    expect(['claude', 'openai', 'bedrock', 'local', 'managed'].filter((p) => isProviderPermitted('strict', p))).toEqual(['local']);
    expect(['claude', 'openai', 'bedrock', 'local', 'managed'].filter((p) => isProviderPermitted('enhanced', p))).toEqual(['bedrock', 'local', 'managed']);
    expect(isProviderPermitted('bogus', 'local')).toBe(false);
  });
});
