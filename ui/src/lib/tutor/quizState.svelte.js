// The open quiz dialog's state: settings, the current question with its
// hidden answer key, the evaluation and the running score. Lost on close.
import { buildTurnRequest } from '$lib/copilot/turn.js';
import { CHECK_LIMITS, CHECK_MESSAGE, QUESTION_LIMITS, evaluatorPrompt, parseQuizQuestion, parseQuizVerdict, questionMessage, quizMasterPrompt } from './quiz.js';

/**
 * @typedef {{chat: (request: any) => Promise<any>, guidance: () => Promise<string>, context: () => any,
 *   instruction: () => string, ready: () => boolean, hasFile: () => boolean, localizeError: (e: any) => string,
 *   tr: (key: string) => string}} QuizDeps
 */
export class QuizState {
  difficulty = $state('beginner');
  topic = $state('general');
  question = $state(null);
  hint = $state(null);
  answerKey = $state(null);
  hintShown = $state(false);
  answer = $state('');
  evaluation = $state(null);
  verdict = $state(null);
  toolExecutions = $state([]);
  number = $state(0);
  score = $state({ correct: 0, total: 0 });
  generating = $state(false);
  checking = $state(false);
  error = $state(null);
  #deps;

  /** @param {QuizDeps} deps */
  constructor(deps) {
    this.#deps = deps;
  }

  #clearRound() {
    this.question = null;
    this.hint = null;
    this.answerKey = null;
    this.answer = '';
    this.evaluation = null;
    this.verdict = null;
    this.hintShown = false;
    this.error = null;
    this.toolExecutions = [];
  }

  async #send(message, systemPrompt, limits) {
    const d = this.#deps;
    const request = buildTurnRequest({
      messages: [{ role: 'user', content: message }],
      systemPrompt,
      guidance: await d.guidance(),
      workspaceContext: d.context(),
      intentHint: 'action',
      maxTokens: limits.maxTokens,
      maxIterations: limits.maxIterations,
      readOnly: false
    });
    return d.chat(request);
  }

  async generate() {
    const d = this.#deps;
    if (this.generating || this.checking) return;
    if (!d.hasFile()) {
      this.error = d.tr('tutor.quiz.errors.noFile');
      return;
    }
    if (!d.ready()) {
      this.error = d.tr('tutor.quiz.errors.noProvider');
      return;
    }
    this.#clearRound();
    this.generating = true;
    try {
      const reply = await this.#send(
        questionMessage(this.difficulty, this.topic),
        quizMasterPrompt(this.difficulty, this.topic, d.instruction()),
        QUESTION_LIMITS
      );
      this.toolExecutions = Array.isArray(reply?.tool_executions) ? reply.tool_executions : [];
      const parsed = parseQuizQuestion(reply?.content);
      if (parsed.question === '') {
        this.error = d.tr('tutor.quiz.errors.parse');
        return;
      }
      this.question = parsed.question;
      this.hint = parsed.hint;
      this.answerKey = parsed.answerKey;
      this.number += 1;
    } catch (e) {
      this.error = d.localizeError(e);
    } finally {
      this.generating = false;
    }
  }

  get canCheck() {
    return !!this.question && this.answer.trim() !== '' && !this.checking;
  }

  async check() {
    const d = this.#deps;
    if (this.checking || !this.question || this.answer.trim() === '' || !this.answerKey) return;
    if (!d.ready()) {
      this.error = d.tr('tutor.quiz.errors.noProvider');
      return;
    }
    this.checking = true;
    this.error = null;
    this.evaluation = null;
    this.verdict = null;
    try {
      const reply = await this.#send(CHECK_MESSAGE, evaluatorPrompt(this.question, this.answer, this.answerKey, d.instruction()), CHECK_LIMITS);
      const text = typeof reply?.content === 'string' ? reply.content : '';
      const verdict = parseQuizVerdict(text);
      this.evaluation = text;
      this.verdict = verdict;
      this.score = { correct: this.score.correct + (verdict === 'correct' ? 1 : 0), total: this.score.total + 1 };
    } catch (e) {
      this.error = d.localizeError(e);
    } finally {
      this.checking = false;
    }
  }

  changeSettings() {
    this.#clearRound();
  }

  resetScore() {
    this.#clearRound();
    this.number = 0;
    this.score = { correct: 0, total: 0 };
  }
}
