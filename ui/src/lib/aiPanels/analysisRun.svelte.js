// One AI analysis dialog's run: preconditions, the single request through the
// Copilot's tool loop, and the result the dialog shows. Proposed actions in
// the reply are ignored: these dialogs never change the workspace.
import { buildTurnRequest } from '$lib/copilot/turn.js';
import { withLanguageInstruction } from './prompts.js';

/**
 * @typedef {{chat: (request: any) => Promise<any>, guidance: () => Promise<string>, context: (options: any) => any,
 *   instruction: () => string, localizeError: (e: any) => string}} RunDeps
 */
export class AnalysisRun {
  busy = $state(false);
  error = $state(null);
  result = $state(null);
  toolExecutions = $state([]);
  copied = $state(false);
  #deps;
  #copiedTimer = null;

  /** @param {RunDeps} deps */
  constructor(deps) {
    this.#deps = deps;
  }

  /**
   * Checks the preconditions (a list of [failed, message]; the first failing
   * one becomes the error, a null message stops quietly), then sends.
   * @param {{checks: Array<[boolean, string|null]>, systemPrompt: string, message: () => string,
   *   limits: {maxTokens: number, maxIterations: number, context: any}}} run
   */
  async run({ checks, systemPrompt, message, limits }) {
    if (this.busy) return;
    for (const [failed, text] of checks) {
      if (!failed) continue;
      if (text !== null) this.error = text;
      return;
    }
    this.busy = true;
    this.error = null;
    this.result = null;
    this.toolExecutions = [];
    try {
      const d = this.#deps;
      const request = buildTurnRequest({
        messages: [{ role: 'user', content: message() }],
        systemPrompt: withLanguageInstruction(systemPrompt, d.instruction()),
        guidance: await d.guidance(),
        workspaceContext: d.context(limits.context),
        intentHint: 'action',
        maxTokens: limits.maxTokens,
        maxIterations: limits.maxIterations,
        readOnly: false
      });
      const reply = await d.chat(request);
      this.result = typeof reply?.content === 'string' ? reply.content : '';
      this.toolExecutions = Array.isArray(reply?.tool_executions) ? reply.tool_executions : [];
    } catch (e) {
      this.error = this.#deps.localizeError(e);
    } finally {
      this.busy = false;
    }
  }

  /** Back to the start screen; nothing runs. */
  reset() {
    this.result = null;
    this.toolExecutions = [];
  }

  async copy(writeText) {
    if (this.result === null) return;
    try {
      await writeText(this.result);
    } catch {
      return;
    }
    this.copied = true;
    clearTimeout(this.#copiedTimer);
    this.#copiedTimer = setTimeout(() => (this.copied = false), 2000);
  }

  dispose() {
    clearTimeout(this.#copiedTimer);
  }
}
