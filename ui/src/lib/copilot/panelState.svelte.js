// The Copilot panel's state while it is mounted: the conversation, the turn
// in flight, the recoveries of a failed turn, the PX-9 runs and the states of
// the proposed steps. The conversation lives only here.
import { composeSystemPrompt, emptyExperimentContext } from './prompts.js';
import { buildTurnRequest, modelShortName, newUuid, px9TurnMessage, replyMessage } from './turn.js';
import { applyAll, applyOne, skipStep, stepBookOf } from './approval.js';

const OLLAMA_MISSING = 'Ollama is not installed. ';
const RUNTIME_INCOMPLETE = 'The NVIDIA CUDA engine is missing its NVIDIA runtime files, so it cannot use the GPU.';

export class CopilotPanelState {
  /** @type {'copilot' | 'tutor'} */
  mode = $state('copilot');
  conversationId = $state(newUuid());
  messages = $state([]);
  input = $state('');
  busy = $state(false);
  requestId = $state(null);
  error = $state(null);
  offerModel = $state(null);
  ollamaMissingNoModel = $state(false);
  offerCpu = $state(false);
  info = $state(null);
  switchedModel = $state(null);
  px9Run = $state({ running: false, elapsed: 0, error: null });
  turnPx9 = $state({ running: false, elapsed: 0 });
  engineLoadingSecs = $state(null);
  dismissed = $state(new Set());
  steps = $state({ states: {}, errors: {}, created: {} });
  stepsBusy = $state(false);
  experiment = $state(emptyExperimentContext());

  #deps;
  #turnTimer = null;
  #engineTimer = null;
  #px9Timer = null;

  /**
   * deps: invoke, chat(request), ai ({isReady, activeProvider(), activeProviderType(), activeModel(), downloadedBuiltinAlternative(), useBuiltinModel(path)}),
   * workspaceContext(conversationId), guidance(), locale(), localizeText(text), localizeError(e),
   * figuresSince(ms), stepEnv() (the approval environment of the page's stores), proposalFile() (the active file a turn measures: {path, name, parameters}), estimator, px9Chain, activeFile(), now()
   */
  constructor(deps, { initialMode = 'copilot' } = {}) {
    this.#deps = deps;
    this.mode = initialMode === 'tutor' ? 'tutor' : 'copilot';
  }

  #now() {
    return this.#deps.now?.() ?? Date.now();
  }

  #stopTurnTimer() {
    if (this.#turnTimer) clearInterval(this.#turnTimer);
    this.#turnTimer = null;
  }

  #stopEngineTimer() {
    if (this.#engineTimer) clearInterval(this.#engineTimer);
    this.#engineTimer = null;
  }

  dispose() {
    this.#stopTurnTimer();
    this.#stopEngineTimer();
    if (this.#px9Timer) clearInterval(this.#px9Timer);
    this.#px9Timer = null;
  }

  /** The system prompt of the next turn (before the guidance). */
  systemPrompt() {
    return composeSystemPrompt({ mode: this.mode, experiment: this.experiment, locale: this.#deps.locale() });
  }

  async sendTurn(chip = null) {
    const text = (chip ? chip.text : this.input).trim();
    if (text === '' || this.busy) return;
    const ai = this.#deps.ai;
    if (!ai.isReady) {
      this.error = this.#deps.tr('copilot.panel.noProvider');
      return;
    }
    const user = { id: newUuid(), role: 'user', content: text, timestamp: this.#now(), intent: null };
    if (chip?.intent) user.intentHint = chip.intent;
    this.messages.push(user);
    if (!chip) this.input = '';
    this.error = null;
    this.offerModel = null;
    this.ollamaMissingNoModel = false;
    this.switchedModel = null;
    this.busy = true;
    const requestId = newUuid();
    const mode = this.mode;
    try {
      const guidance = await this.#deps.guidance();
      // Taken with the workspace context: the turn's tools measure this file.
      const proposedOn = this.#deps.proposalFile?.() ?? null;
      const request = buildTurnRequest({
        messages: this.messages,
        systemPrompt: this.systemPrompt(),
        guidance,
        workspaceContext: this.#deps.workspaceContext(this.conversationId),
        mode,
        intentHint: chip?.intent ?? null,
        requestId
      });
      const assistant = { provider: ai.activeProvider(), model: modelShortName(ai.activeModel()) };
      this.requestId = requestId;
      const reply = await this.#deps.chat(request);
      const stored = this.messages.find((m) => m.id === user.id);
      if (stored) stored.intent = reply?.intent ?? null;
      this.messages.push(
        replyMessage(reply, {
          id: newUuid(),
          now: this.#now(),
          localize: this.#deps.localizeText,
          assistant,
          providerType: ai.activeProviderType(),
          requestStartedAt: user.timestamp,
          figures: this.#deps.figuresSince?.(user.timestamp) ?? [],
          proposedOn
        })
      );
    } catch (e) {
      await this.#failed(e);
    } finally {
      this.busy = false;
      this.requestId = null;
      this.#stopTurnTimer();
      this.turnPx9 = { running: false, elapsed: 0 };
      this.#stopEngineTimer();
      this.engineLoadingSecs = null;
    }
  }

  async #failed(e) {
    const raw = String(e?.message ?? e);
    this.error = this.#deps.localizeError(e);
    if (raw.startsWith(RUNTIME_INCOMPLETE)) this.offerCpu = true;
    if (raw.startsWith(OLLAMA_MISSING)) {
      const model = await this.#deps.ai.downloadedBuiltinAlternative();
      if (model) this.offerModel = model;
      else this.ollamaMissingNoModel = true;
    }
  }

  async useOfferedModel() {
    const model = this.offerModel;
    if (!model) return;
    try {
      await this.#deps.ai.useBuiltinModel(model.path ?? model.id);
      this.error = null;
      this.offerModel = null;
      this.switchedModel = model.name ?? model.id;
    } catch (e) {
      this.error = this.#deps.localizeError(e);
    }
  }

  async runOnCpu() {
    try {
      await this.#deps.invoke('ai_llama_server_run_on_cpu', {});
      this.offerCpu = false;
      this.error = null;
      this.info = this.#deps.tr('copilot.panel.cpuNotice');
    } catch (e) {
      this.error = this.#deps.localizeError(e);
    }
  }

  clearChat() {
    this.messages = [];
    this.conversationId = newUuid();
    this.error = null;
    this.offerModel = null;
    this.ollamaMissingNoModel = false;
  }

  /** "copilot-px9-progress": only for the turn in flight. */
  onPx9Progress(payload) {
    if (!this.busy || !payload || payload.request_id == null || payload.request_id !== this.requestId) return;
    this.#stopTurnTimer();
    if (payload.running) {
      this.turnPx9 = { running: true, elapsed: 0 };
      this.#turnTimer = setInterval(() => (this.turnPx9.elapsed += 1), 1000);
    } else {
      this.turnPx9 = { running: false, elapsed: 0 };
    }
  }

  /** "llama-engine-state": the loading counter follows the engine's verdict. */
  async onEngineState() {
    try {
      const status = await this.#deps.invoke('ai_llama_server_runtime_status', {});
      this.#stopEngineTimer();
      if (status?.verdict === 'starting') {
        this.engineLoadingSecs = Number(status.starting_secs ?? 0) || 0;
        this.#engineTimer = setInterval(() => (this.engineLoadingSecs += 1), 1000);
      } else {
        this.engineLoadingSecs = null;
      }
    } catch {
      // no counter then
    }
  }

  canRunPx9(file) {
    return !!file && Number(file.info?.total_events ?? 0) > 0 && !this.px9Run.running;
  }

  dismissPx9(path) {
    this.dismissed = new Set([...this.dismissed, path]);
  }

  async runPx9FromPanel(file) {
    if (!this.canRunPx9(file)) return;
    const path = file.path;
    this.dismissPx9(path);
    this.px9Run = { running: true, elapsed: 0, error: null };
    this.#deps.px9Chain?.clear();
    this.#px9Timer = setInterval(() => (this.px9Run.elapsed += 1), 1000);
    const started = this.#now();
    try {
      const report = await this.#deps.invoke('ai_predict_populations', { filePath: path });
      this.#deps.px9Chain?.set(report?.chain_proposals ?? [], path);
      this.#deps.estimator?.record(Number(report?.n_cells ?? 0), (this.#now() - started) / 1000);
      this.messages.push({ id: newUuid(), role: 'assistant', content: px9TurnMessage(report), timestamp: this.#now(), px9Prediction: report });
    } catch (e) {
      this.px9Run.error = this.#deps.localizeError(e);
    } finally {
      if (this.#px9Timer) clearInterval(this.#px9Timer);
      this.#px9Timer = null;
      this.px9Run.running = false;
    }
  }

  // ---- proposed steps

  #stepEnv(message) {
    return { ...this.#deps.stepEnv(), conversationId: this.conversationId, assistant: message.assistant ?? null, proposedOn: message.proposedOn ?? null };
  }

  async #withSteps(run) {
    if (this.stepsBusy) return;
    this.stepsBusy = true;
    try {
      await run();
    } finally {
      this.stepsBusy = false;
    }
  }

  book(message) {
    return stepBookOf(this.steps, message.id);
  }

  applyStep(message, index) {
    return this.#withSteps(() => applyOne(message.pendingActions, index, this.book(message), this.#stepEnv(message)));
  }

  applyAllSteps(message) {
    return this.#withSteps(() => applyAll(message.pendingActions, this.book(message), this.#stepEnv(message)));
  }

  skipStep(message, index) {
    if (!this.stepsBusy) skipStep(this.book(message), index);
  }
}
