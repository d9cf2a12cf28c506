import { describe, expect, it } from 'vitest';
import { AnalysisRun } from './analysisRun.svelte.js';
import { PANEL_LIMITS, DATA_CHECK_MESSAGE, DATA_CHECK_SYSTEM_PROMPT } from './prompts.js';

function runWith(reply, instruction = '') {
  const requests = [];
  const contexts = [];
  const run = new AnalysisRun({
    chat: async (request) => {
      requests.push(structuredClone(request));
      if (reply instanceof Error) throw reply;
      return reply;
    },
    guidance: async () => '',
    context: (options) => (contexts.push(options), { ctx: true }),
    instruction: () => instruction,
    localizeError: (e) => `failed: ${e.message}`
  });
  return { run, requests, contexts };
}

const send = (run, checks = []) => run.run({ checks, systemPrompt: DATA_CHECK_SYSTEM_PROMPT, message: () => DATA_CHECK_MESSAGE, limits: PANEL_LIMITS.dataCheck });

describe('analysis run', () => {
  it('sends one message with the dialog limits, no request id and the instruction after two line feeds; shows only content and tool executions', async () => {
    const { run, requests } = runWith({ content: '## Data Quality Summary', tool_executions: [{ tool_name: 'get_sample_metadata' }], actions: [{ kind: 'delete_gate' }] }, 'Respond to the user in Japanese.');
    await send(run);
    expect(requests).toHaveLength(1);
    expect(requests[0]).toMatchObject({ messages: [{ role: 'user', content: DATA_CHECK_MESSAGE }], max_tokens: 6144, max_iterations: 12, read_only: false, intent_hint: 'action', request_id: null });
    expect(requests[0].system_prompt).toBe(`${DATA_CHECK_SYSTEM_PROMPT}\n\nRespond to the user in Japanese.`);
    expect(run.result).toBe('## Data Quality Summary');
    expect(run.toolExecutions).toEqual([{ tool_name: 'get_sample_metadata' }]);
    run.reset();
    expect(run.result).toBeNull();
    expect(requests).toHaveLength(1);
  });

  it('the first failing precondition is the error and nothing is sent; a null text stops quietly', async () => {
    const { run, requests } = runWith({ content: 'x' });
    await send(run, [[false, 'A'], [true, 'No AI provider configured.'], [true, 'Gate not found.']]);
    expect(run.error).toBe('No AI provider configured.');
    await send(run, [[true, null]]);
    expect(run.error).toBe('No AI provider configured.');
    expect(requests).toHaveLength(0);
  });

  it('a failed request shows the localised error and no result', async () => {
    const { run } = runWith(new Error('boom'));
    await send(run);
    expect(run.error).toBe('failed: boom');
    expect(run.result).toBeNull();
    expect(run.busy).toBe(false);
  });

  it('the batch asks for a context without the plot', async () => {
    const { run, contexts } = runWith({ content: 'ok' });
    await run.run({ checks: [], systemPrompt: 'P', message: () => 'M', limits: PANEL_LIMITS.batch });
    expect(contexts).toEqual([{ includePlot: false }]);
  });
});
