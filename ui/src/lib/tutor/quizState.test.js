import { describe, expect, it } from 'vitest';
import { translate } from '$lib/i18n/format.js';
import { messageTables } from '$lib/i18n/tables.js';
import { QuizState } from './quizState.svelte.js';

function quizWith(replies, { ready = true, hasFile = true, instruction = '' } = {}) {
  const requests = [];
  const queue = [...replies];
  const quiz = new QuizState({
    chat: async (request) => {
      requests.push(structuredClone(request));
      const next = queue.shift();
      if (next instanceof Error) throw next;
      return next;
    },
    guidance: async () => 'GUIDANCE',
    context: () => ({ active_file_path: '/a.fcs' }),
    instruction: () => instruction,
    ready: () => ready,
    hasFile: () => hasFile,
    localizeError: (e) => `failed: ${e.message}`,
    tr: (key, params) => translate(messageTables, 'en', 'en', key, params)
  });
  return { quiz, requests };
}

const question = { content: 'QUESTION: Which channel shows size?\nHINT: scatter\nANSWER_KEY: FSC', tool_executions: [{ tool_name: 'list_parameters', arguments: {}, result: '{}', is_error: false }], actions: [{ kind: 'create_gate' }] };

describe('quiz round', () => {
  it('sends the question and the check with their limits, hint and no request id, and counts the score', async () => {
    const { quiz, requests } = quizWith([question, { content: '**Verdict:** Partially correct. Close.' }, question, { content: 'VERDICT: Correct' }], { instruction: 'Respond to the user in Japanese.' });
    quiz.topic = 'gating';
    await quiz.generate();
    expect(quiz.question).toBe('Which channel shows size?');
    expect(quiz.number).toBe(1);
    expect(quiz.toolExecutions).toHaveLength(1);
    expect(requests[0]).toMatchObject({
      messages: [{ role: 'user', content: 'Generate a beginner-level quiz question about gating using my current data.' }],
      max_tokens: 4096,
      max_iterations: 8,
      read_only: false,
      intent_hint: 'action',
      request_id: null,
      workspace_context: { active_file_path: '/a.fcs' }
    });
    expect(requests[0].system_prompt.endsWith('each at the start of a line.\nRespond to the user in Japanese.\n\nGUIDANCE')).toBe(true);

    quiz.answer = '  forward scatter ';
    await quiz.check();
    expect(requests[1]).toMatchObject({ messages: [{ role: 'user', content: 'Evaluate my answer to the quiz question.' }], max_tokens: 4096, max_iterations: 4, read_only: false, request_id: null });
    expect(requests[1].system_prompt).toContain("Student's answer: forward scatter\nCorrect answer: FSC\n");
    expect(quiz.verdict).toBe('partial');
    expect(quiz.score).toEqual({ correct: 0, total: 1 });

    await quiz.generate();
    expect(quiz.number).toBe(2);
    quiz.answer = 'FSC';
    await quiz.check();
    expect(quiz.score).toEqual({ correct: 1, total: 2 });
  });

  it('a failed check leaves the score; an evaluation without a verdict still counts', async () => {
    const { quiz } = quizWith([question, new Error('offline'), { content: 'Well, hmm.' }]);
    await quiz.generate();
    quiz.answer = 'x';
    await quiz.check();
    expect(quiz.error).toBe('failed: offline');
    expect(quiz.score).toEqual({ correct: 0, total: 0 });
    await quiz.check();
    expect(quiz.verdict).toBeNull();
    expect(quiz.score).toEqual({ correct: 0, total: 1 });
  });

  it('an unparsable reply gives the parse error and keeps the question number', async () => {
    const { quiz } = quizWith([{ content: 'I could not think of one.' }]);
    await quiz.generate();
    expect(quiz.error).toBe('Could not parse question from AI response. Try again.');
    expect(quiz.number).toBe(0);
    expect(quiz.question).toBeNull();
  });

  it('without an answer key the check does nothing', async () => {
    const { quiz, requests } = quizWith([{ content: 'QUESTION: Why?' }]);
    await quiz.generate();
    quiz.answer = 'because';
    await quiz.check();
    expect(requests).toHaveLength(1);
    expect(quiz.evaluation).toBeNull();
  });

  it('checks the file before the provider, and sends nothing', async () => {
    const none = quizWith([], { hasFile: false, ready: false });
    await none.quiz.generate();
    expect(none.quiz.error).toBe('No file loaded. Open an FCS file first.');
    const noProvider = quizWith([], { ready: false });
    await noProvider.quiz.generate();
    expect(noProvider.quiz.error).toBe('No AI provider configured.');
    expect(none.requests.length + noProvider.requests.length).toBe(0);
  });

  it('"Change Settings" keeps the score and number; "Reset Score" clears them', async () => {
    const { quiz } = quizWith([question, { content: 'VERDICT: correct' }]);
    await quiz.generate();
    quiz.answer = 'FSC';
    await quiz.check();
    quiz.changeSettings();
    expect(quiz.question).toBeNull();
    expect(quiz.score).toEqual({ correct: 1, total: 1 });
    expect(quiz.number).toBe(1);
    quiz.resetScore();
    expect(quiz.score).toEqual({ correct: 0, total: 0 });
    expect(quiz.number).toBe(0);
  });
});
