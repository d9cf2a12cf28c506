import { describe, expect, it, vi } from 'vitest';
import { translate } from '$lib/i18n/format.js';
import { messageTables } from '$lib/i18n/tables.js';
import { matchAiMessage } from '$lib/ai/aiMessages.js';
import { CopilotPanelState } from './panelState.svelte.js';
import { GateStore } from '$lib/gates/gateStore.svelte.js';
import { composeSystemPrompt, COPILOT_PROMPT, TUTOR_PROMPT } from './prompts.js';
import { languageInstruction } from '$lib/i18n/languageInstruction.js';
import { modelShortName, px9ElapsedLine, px9EstimateText, px9TurnMessage, splitRefusedGateCalls, suggestionChips } from './turn.js';

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
const NOTICE = 'I stopped after 25 steps without finishing that request.\n\nAsk me to continue, or try a narrower request — one population at a time is usually enough to finish.';

function panelIn(locale, { reply = { content: NOTICE, tool_executions: [], actions: [], moved_gates: [], unmatched_numbers: [], usage: null, intent: { intent: 'action' } }, ready = true, chat, proposalFile, stepEnv } = {}) {
  const tr = (key, params) => translate(messageTables, locale, 'en', key, params);
  const requests = [];
  const guidance = vi.fn().mockRejectedValueOnce(new Error('not yet')).mockResolvedValue('PX-9 GUIDANCE');
  const deps = {
    invoke: vi.fn(),
    chat: chat ?? (async (request) => (requests.push(structuredClone(request)), reply)),
    ai: { isReady: ready, activeProvider: () => 'Anthropic Claude', activeProviderType: () => 'claude', activeModel: () => 'models/claude-x.GGUF', downloadedBuiltinAlternative: async () => null, useBuiltinModel: async () => {} },
    workspaceContext: (conversationId) => ({ conversation_id: conversationId, gates: [] }),
    guidance: async () => {
      try {
        return await guidance();
      } catch {
        return '';
      }
    },
    locale: () => locale,
    localizeText: (text) => (locale === 'en' ? text : matchAiMessage(text, tr, locale) ?? text),
    localizeError: (e) => String(e?.message ?? e),
    tr,
    stepEnv: stepEnv ?? (() => ({})),
    proposalFile
  };
  return { panel: new CopilotPanelState(deps), requests };
}

describe('a turn', () => {
  it('sends every key, resends the back-end wording and shows it translated', async () => {
    const { panel, requests } = panelIn('de');
    panel.input = '  gate the T cells  ';
    await panel.sendTurn();
    panel.input = 'go on';
    await panel.sendTurn();
    const [first, second] = requests;
    expect(Object.keys(first)).toEqual(['messages', 'system_prompt', 'workspace_context', 'max_tokens', 'max_iterations', 'read_only', 'intent_hint', 'request_id']);
    expect(first).toMatchObject({ messages: [{ role: 'user', content: 'gate the T cells' }], max_tokens: null, max_iterations: 25, read_only: false, intent_hint: null });
    expect(first.workspace_context.conversation_id).toMatch(UUID);
    expect(first.request_id).toMatch(UUID);
    expect(second.request_id).not.toBe(first.request_id);
    // guidance: the failed first fetch leaves it out; the next turn has it
    expect(first.system_prompt.endsWith('in English.')).toBe(true);
    expect(second.system_prompt.endsWith('\n\nPX-9 GUIDANCE')).toBe(true);
    expect(first.system_prompt).toContain('Respond to the user in German.');
    expect(second.messages[1]).toEqual({ role: 'assistant', content: NOTICE });
    const shown = panel.messages[1];
    expect(shown.modelContent).toBe(NOTICE);
    expect(shown.content).not.toBe(NOTICE);
    expect(shown.content).toBe(translate(messageTables, 'de', 'en', 'copilot.backend.maxIterations', { iterations: '25' }));
    expect(shown.assistant).toEqual({ provider: 'Anthropic Claude', model: 'claude-x' });
    expect(panel.messages[0].intent).toEqual({ intent: 'action' });
  });

  it('Tutor mode, chips, blank input, no provider and Clear chat', async () => {
    const { panel, requests } = panelIn('en');
    panel.mode = 'tutor';
    panel.input = '   ';
    await panel.sendTurn();
    expect(requests).toHaveLength(0);
    await panel.sendTurn({ text: 'Why are my gate percentages what they are?', intent: 'data_question' });
    expect(requests[0]).toMatchObject({ max_iterations: 12, read_only: true, intent_hint: 'data_question' });
    expect(requests[0].system_prompt.startsWith(TUTOR_PROMPT)).toBe(true);
    expect(panel.messages[0].intentHint).toBe('data_question');
    const before = panel.conversationId;
    panel.clearChat();
    expect(panel.messages).toEqual([]);
    expect(panel.conversationId).not.toBe(before);
    const off = panelIn('en', { ready: false }).panel;
    off.input = 'hello';
    await off.sendTurn();
    expect(off.error).toBe('No AI provider configured. Click the settings icon to set up a provider.');
    expect(off.messages).toEqual([]);
  });

  it('a failed turn keeps the message, adds no reply and offers the right recovery', async () => {
    const { panel } = panelIn('en', { chat: async () => Promise.reject(new Error('The NVIDIA CUDA engine is missing its NVIDIA runtime files, so it cannot use the GPU. More.')) });
    panel.input = 'x';
    await panel.sendTurn();
    expect(panel.messages.map((m) => m.role)).toEqual(['user']);
    expect(panel.offerCpu).toBe(true);
    expect(panel.busy).toBe(false);
  });

  it('PX-9 progress only for the turn in flight', async () => {
    let release;
    const { panel } = panelIn('en', { chat: () => new Promise((ok) => (release = ok)) });
    panel.input = 'x';
    const turn = panel.sendTurn();
    await vi.waitFor(() => expect(panel.requestId).not.toBeNull());
    panel.onPx9Progress({ running: true, request_id: 'other' });
    panel.onPx9Progress({ running: true, request_id: null });
    expect(panel.turnPx9.running).toBe(false);
    panel.onPx9Progress({ running: true, request_id: panel.requestId });
    expect(panel.turnPx9.running).toBe(true);
    release({ content: 'done' });
    await turn;
    expect(panel.turnPx9.running).toBe(false);
    panel.dispose();
  });
});

describe('prompt and texts', () => {
  it('composes the prompt from mode, experiment context and language', () => {
    const experiment = { experimentType: 'Apoptosis', sampleType: null, species: 'Mouse', researchQuestion: '  why?  ' };
    expect(composeSystemPrompt({ mode: 'copilot', experiment, locale: 'en' })).toBe(`${COPILOT_PROMPT}\n\n## Experiment Context (provided by user)\nExperiment type: Apoptosis\nSpecies: Mouse\nResearch question: why?`);
    expect(composeSystemPrompt({ mode: 'tutor', experiment: { researchQuestion: '   ' }, locale: 'ja' })).toBe(`${TUTOR_PROMPT}\n\n${languageInstruction('ja')}`);
    expect(languageInstruction('ja')).toContain('Respond to the user in Japanese.');
    expect(languageInstruction('sr-Latn')).toContain('Serbian in Latin script (ekavian, as written in Serbia)');
    expect(languageInstruction('en')).toBe('');
  });

  it('model names, refused calls and the PX-9 texts', () => {
    expect(['C:\\m\\Qwen.gguf', 'a/b/c', '', null, 'x.GGUF'].map(modelShortName)).toEqual(['Qwen', 'c', null, null, 'x']);
    const ex = [
      { tool_name: 'create_gate', is_error: true, arguments: { name: ' CD4 ' } },
      { tool_name: 'create_gate', is_error: true, arguments: {} },
      { tool_name: 'create_gate', is_error: true, arguments: { name: 'CD4' } },
      { tool_name: 'create_gate', is_error: false, arguments: { name: 'B' } }
    ];
    expect(splitRefusedGateCalls(ex, [{ type: 'create_gate', definition: { name: 'CD4' } }], 'a gate')).toEqual([
      { key: 'copilot.panel.refusedRebuiltOne', params: { name: 'CD4' } },
      { key: 'copilot.panel.refusedDroppedOne', params: { name: 'a gate' } }
    ]);
    expect(px9TurnMessage({ verdict: 'abstain', populations: [{ population: 'cd4', label: '' }, { population: 'b', label: 'B cells' }] })).toBe(
      'The Quarivent gating model (PX-9) has run on this file, and its result is displayed above this message. It ABSTAINED — it will not stand behind gates for this file, and its figures are deliberately not shown. Populations it addressed: cd4, B cells. The figures, competence verdict and any proposed gates are already on screen for the analyst. Do NOT restate percentages, event counts or cut values — refer to what is shown. Help interpret it, or answer follow-up questions about it.'
    );
    const tr = (key, params) => translate(messageTables, 'en', 'en', key, params);
    expect(px9EstimateText(0, true, tr)).toBeNull();
    expect(px9EstimateText(80, true, tr)).toBe('about a minute');
    expect(px9EstimateText(100, true, tr)).toBe('about 2 minutes');
    expect(px9EstimateText(150, false, tr)).toBe('about 3 minutes (estimated)');
    expect(px9ElapsedLine(61, 30, true, tr)).toBe('61s elapsed · Taking longer than estimated — still working');
    expect(px9ElapsedLine(59, 30, true, tr)).toBe('59s elapsed · about a minute on this machine');
    expect(px9ElapsedLine(5, 0, true, tr)).toBe('5s elapsed');
  });

  it.each([
    ['tutor', null, 0, [], ['tutorNoFile.whatIsFlow', 'tutorNoFile.scatterVsFluorescence', 'tutorNoFile.panelDesign']],
    ['tutor', {}, 2, [], ['tutorWithGates.populations', 'tutorWithGates.percentages', 'tutorWithGates.improve']],
    ['copilot', null, 0, [], ['copilotNoFile.experimentTypes', 'copilotNoFile.getStarted', 'copilotNoFile.compensation']],
    ['copilot', {}, 0, [{ short_name: 'FSC-A' }, { short_name: 'time' }], ['suggestStrategy', 'identifyPopulations', 'showParameters']],
    ['copilot', {}, 3, [{ short_name: 'FSC-A' }, { short_name: 'FL1-A' }], ['transforms', 'summarize', 'expectedRanges']]
  ])('chips in %s mode', (mode, file, gateCount, parameters, keys) => {
    expect(suggestionChips({ mode, file, gateCount, parameters }).map((c) => c.key)).toEqual(keys);
  });
});

describe('proposed steps and the file they were proposed on', () => {
  const FILES = {
    '/d/a.fcs': [
      { index: 0, short_name: 'FSC-A' },
      { index: 1, short_name: 'PacBlu-A' }
    ],
    '/d/b.fcs': [
      { index: 0, short_name: 'PacBlu-A' },
      { index: 1, short_name: 'FSC-A' },
      { index: 2, short_name: 'FL4-H' }
    ]
  };
  const fileOf = (path) => ({ path, name: path.split('/').pop(), parameters: FILES[path] });

  it('the reply keeps the file active when the turn was sent; Apply after a switch binds that file’s channels', async () => {
    const at = { path: '/d/a.fcs' };
    let n = 0;
    const gates = new GateStore({
      invoke: vi.fn(async () => ({ count: 1 })),
      openFiles: () => Object.entries(FILES).map(([path, parameters]) => ({ path, info: { parameters } })),
      activePath: () => at.path,
      newId: () => `g${++n}`,
      now: () => '2026-01-01T00:00:00.000Z',
      log: { error: () => {} }
    });
    vi.spyOn(gates, 'evaluateAllGates').mockImplementation(async () => {});
    const tr = (key, params) => translate(messageTables, 'en', 'en', key, params);
    const step = { type: 'create_gate', definition: { name: 'Blue', gate_type: 'range', x_parameter_index: 1, coordinates: { min: 1200, max: 5920 } } };
    const { panel } = panelIn('en', {
      // the analyst switches files while the turn is in flight
      chat: async () => {
        const first = at.path === '/d/a.fcs';
        at.path = '/d/b.fcs';
        return { content: 'Proposed.', tool_executions: [], actions: first ? [step] : [] };
      },
      proposalFile: () => fileOf(at.path),
      stepEnv: () => ({ gates, tr, now: () => new Date('2026-02-02T10:00:00Z'), parameters: () => FILES[at.path], activePath: () => at.path })
    });
    panel.input = 'gate the blue ones';
    await panel.sendTurn();
    const reply = panel.messages[1];
    expect(reply.proposedOn).toEqual(fileOf('/d/a.fcs'));
    await panel.applyStep(reply, 0);
    expect(panel.steps.states[`${reply.id}:0`]).toBe('applied');
    expect(gates.gates[0].gate).toMatchObject({ type: 'range', param_index: 0, channel: { name: 'PacBlu-A' }, min: 1200, max: 5920 });
    // a reply without steps records no file
    panel.input = 'thanks';
    await panel.sendTurn();
    expect(panel.messages.at(-1).proposedOn).toBeUndefined();
  });
});
