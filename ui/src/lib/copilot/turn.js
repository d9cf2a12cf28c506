// One Copilot turn as the panel sees it: the request it sends, the message a
// reply becomes, and the notices shown under a reply. No store is touched.

/** A version-4 UUID. */
export function newUuid() {
  if (typeof crypto !== 'undefined' && typeof crypto.randomUUID === 'function') return crypto.randomUUID();
  const b = new Uint8Array(16);
  crypto.getRandomValues(b);
  b[6] = (b[6] & 0x0f) | 0x40;
  b[8] = (b[8] & 0x3f) | 0x80;
  const h = [...b].map((x) => x.toString(16).padStart(2, '0')).join('');
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}

/**
 * The `ChatWithToolsRequest` of a turn, with every key present. Replies go
 * back as the back end wrote them (`modelContent`), not as shown. The Tutor
 * quiz and the analysis dialogs give their own limits and no request id.
 * @param {{messages: Array<{role: string, content: string, modelContent?: string}>, systemPrompt: string,
 *   guidance?: string | null, workspaceContext: any, mode?: string, intentHint?: string | null,
 *   requestId?: string | null, maxTokens?: number | null, maxIterations?: number, readOnly?: boolean}} turn
 */
export function buildTurnRequest({ messages, systemPrompt, guidance, workspaceContext, mode, intentHint = null, requestId = null, maxTokens = null, maxIterations, readOnly }) {
  return {
    messages: messages.map((m) => ({ role: m.role, content: typeof m.modelContent === 'string' ? m.modelContent : m.content })),
    system_prompt: guidance ? `${systemPrompt}\n\n${guidance}` : systemPrompt,
    workspace_context: workspaceContext,
    max_tokens: maxTokens,
    max_iterations: maxIterations ?? (mode === 'tutor' ? 12 : 25),
    read_only: readOnly ?? mode === 'tutor',
    intent_hint: intentHint ?? null,
    request_id: requestId
  };
}

/** The configured model without its folders or ".gguf", or null. */
export function modelShortName(model) {
  if (typeof model !== 'string' || model === '') return null;
  const base = model.slice(Math.max(model.lastIndexOf('/'), model.lastIndexOf('\\')) + 1);
  const out = base.replace(/\.gguf$/i, '');
  return out === '' ? null : out;
}

const nonEmpty = (list) => Array.isArray(list) && list.length > 0;

/** Whether the local-figure notice applies to a reply. */
export function localFigureNoticeNeeded(providerType, executions) {
  return providerType === 'local' && (executions ?? []).some((e) => (e.tool_name === 'build_figure' || e.tool_name === 'export_figure') && !e.is_error);
}

/**
 * The assistant message of a reply. `localize(text)` gives the shown text
 * (unchanged when no back-end notice matches); `proposedOn` is the file the
 * turn ran on ({path, name, parameters}).
 */
export function replyMessage(reply, { id, now, localize, assistant, providerType, requestStartedAt, figures = [], proposedOn = null }) {
  const content = typeof reply?.content === 'string' ? reply.content : '';
  const msg = {
    id,
    role: 'assistant',
    content: localize(content),
    modelContent: content,
    timestamp: now,
    assistant,
    localFigure: localFigureNoticeNeeded(providerType, reply?.tool_executions),
    requestStartedAt,
    usage: reply?.usage ?? null,
    figures
  };
  if (nonEmpty(reply?.tool_executions)) msg.toolExecutions = reply.tool_executions;
  if (nonEmpty(reply?.actions)) {
    msg.pendingActions = reply.actions;
    // The steps name columns of the file the turn measured; kept so they are
    // shown and applied on that file's channels after the analyst switches.
    if (proposedOn) msg.proposedOn = proposedOn;
  }
  if (nonEmpty(reply?.moved_gates)) msg.movedGates = reply.moved_gates;
  if (nonEmpty(reply?.unmatched_numbers)) msg.unmatchedNumbers = reply.unmatched_numbers;
  return msg;
}

/**
 * The notices of refused create_gate calls: names rebuilt by a later step of
 * the reply and names dropped. Returns [{key, params}].
 */
export function splitRefusedGateCalls(executions, actions, aGate) {
  const names = [];
  for (const e of executions ?? []) {
    if (e?.tool_name !== 'create_gate' || e.is_error !== true) continue;
    const raw = typeof e.arguments?.name === 'string' ? e.arguments.name.trim() : '';
    const name = raw === '' ? aGate : raw;
    if (!names.includes(name)) names.push(name);
  }
  const proposed = new Set((actions ?? []).filter((a) => a?.type === 'create_gate').map((a) => a.definition?.name));
  const rebuilt = names.filter((n) => proposed.has(n));
  const dropped = names.filter((n) => !proposed.has(n));
  const out = [];
  if (rebuilt.length === 1) out.push({ key: 'copilot.panel.refusedRebuiltOne', params: { name: rebuilt[0] } });
  else if (rebuilt.length > 1) out.push({ key: 'copilot.panel.refusedRebuiltMany', params: { count: rebuilt.length, names: rebuilt.join(', ') } });
  if (dropped.length === 1) out.push({ key: 'copilot.panel.refusedDroppedOne', params: { name: dropped[0] } });
  else if (dropped.length > 1) out.push({ key: 'copilot.panel.refusedDroppedMany', params: { count: dropped.length, names: dropped.join(', ') } });
  return out;
}

/** The notices under a reply, in their order: moved gates, unmatched numbers, local figure, refused calls. */
export function replyNotices(msg, aGate) {
  const out = [];
  for (const m of msg.movedGates ?? []) out.push({ key: 'copilot.panel.movedGate', params: { gate: m.gate, parent: m.parent } });
  if (nonEmpty(msg.unmatchedNumbers)) out.push({ key: 'copilot.panel.unmatched', params: { numbers: msg.unmatchedNumbers.join(', ') } });
  if (msg.localFigure) out.push({ key: 'copilot.panel.localFigure' });
  out.push(...splitRefusedGateCalls(msg.toolExecutions, msg.pendingActions, aGate));
  return out;
}

/** The English text that stands for a PX-9 run in later turns. */
export function px9TurnMessage(report) {
  const verdict =
    report?.verdict === 'abstain'
      ? 'It ABSTAINED — it will not stand behind gates for this file, and its figures are deliberately not shown.'
      : report?.verdict === 'qualified'
        ? 'It answered with qualifications.'
        : 'It answered normally.';
  const labels = (report?.populations ?? []).map((p) => (typeof p?.label === 'string' && p.label !== '' ? p.label : p?.population)).filter((s) => typeof s === 'string' && s !== '');
  return [
    'The Quarivent gating model (PX-9) has run on this file, and its result is displayed above this message.',
    verdict,
    labels.length ? `Populations it addressed: ${labels.join(', ')}.` : 'It named no populations.',
    'The figures, competence verdict and any proposed gates are already on screen for the analyst.',
    'Do NOT restate percentages, event counts or cut values — refer to what is shown. Help interpret it, or answer follow-up questions about it.'
  ].join(' ');
}

const CHIP_INTENTS = {
  'tutorNoFile.whatIsFlow': 'question',
  'tutorNoFile.scatterVsFluorescence': 'question',
  'tutorNoFile.panelDesign': 'question',
  'tutorNoGates.walkThrough': 'question',
  'tutorNoGates.parameters': 'data_question',
  'tutorNoGates.compensation': 'question',
  'tutorWithGates.populations': 'data_question',
  'tutorWithGates.percentages': 'data_question',
  'tutorWithGates.improve': 'data_question',
  'copilotNoFile.experimentTypes': 'question',
  'copilotNoFile.getStarted': 'question',
  'copilotNoFile.compensation': 'question',
  suggestStrategy: 'action',
  identifyPopulations: 'action',
  transforms: 'data_question',
  summarize: 'data_question',
  expectedRanges: 'data_question',
  omip: 'data_question',
  showParameters: 'data_question'
};

/** The suggestion chips for the panel's state: [{key, intent}] (keys under "copilot.suggestions."). */
export function suggestionChips({ mode, file, gateCount, parameters }) {
  const group = (g) => Object.keys(CHIP_INTENTS).filter((k) => k.startsWith(`${g}.`));
  let keys;
  if (mode === 'tutor') keys = group(!file ? 'tutorNoFile' : gateCount > 0 ? 'tutorWithGates' : 'tutorNoGates');
  else if (!file) keys = group('copilotNoFile');
  else {
    const list = [];
    if (gateCount === 0) list.push('suggestStrategy', 'identifyPopulations');
    if ((parameters ?? []).some((p) => !/^(fsc|ssc|time)/i.test(p?.short_name ?? ''))) list.push('transforms');
    if (gateCount > 0) list.push('summarize', 'expectedRanges', 'omip');
    list.push('showParameters');
    keys = list.slice(0, 3);
  }
  return keys.map((key) => ({ key, intent: CHIP_INTENTS[key] }));
}

/** The estimate's text: {key, params} pieces resolved by `tr`. Null without an estimate. */
export function px9EstimateText(seconds, calibrated, tr) {
  if (!(seconds > 0)) return null;
  const minutes = Math.round(seconds / 60);
  const base = minutes >= 2 ? tr('copilot.px9.minutes', { count: minutes }) : tr('copilot.px9.aMinute');
  return calibrated ? base : tr('copilot.px9.estimated', { estimate: base });
}

/** Whether a run has overrun its estimate. */
export function px9Overrun(elapsed, estimate) {
  if (!(estimate > 0)) return false;
  const minutes = Math.round(estimate / 60);
  return elapsed > Math.max(estimate, (minutes >= 2 ? minutes : 1) * 60);
}

/** The progress card's elapsed line. */
export function px9ElapsedLine(elapsed, estimate, calibrated, tr) {
  if (px9Overrun(elapsed, estimate)) return tr('copilot.px9.overrun', { seconds: elapsed });
  const text = px9EstimateText(estimate, calibrated, tr);
  return text ? tr('copilot.px9.withEstimate', { seconds: elapsed, estimate: text }) : tr('copilot.px9.elapsed', { seconds: elapsed });
}

const TOOL_ICONS = {
  list_parameters: '📋',
  get_sample_metadata: '📄',
  get_statistics: '📊',
  create_gate: '🚪',
  create_quadrant_gates: '🚪',
  create_boolean_gate: '🚪',
  evaluate_gate: '🎯',
  list_gates: '🗂',
  set_plot_parameters: '📈',
  set_transform: '🔄',
  suggest_gating_strategy: '💡',
  build_figure: '📊',
  export_figure: '💾'
};

export const toolIcon = (name) => TOOL_ICONS[name] ?? '🔧';
