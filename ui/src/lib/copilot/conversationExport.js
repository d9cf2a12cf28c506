// The contents of a conversation export: the machine-readable document, the
// Markdown transcript rendered from it and the figure files, every text passed
// through the export's redactor. Pure functions; the dialog saves the entries.
import { ExportRedactor } from './exportRedactor.js';

export const EXPORT_SCHEMA = 'quarivent.copilot-conversation/1';
export const EXPERIMENTAL_FIGURE_NOTICE =
  'Figures from a local model are experimental: it may miss options you asked for, such as the error bars or the chart type. Check the figure in Graph Builder before you use it.';
const FIGURES_INCLUDED = 'Each figure as Graph Builder drew it when the Copilot built it (figures/).';
const FIGURES_MISSING =
  'The figures built in this conversation were not available to export; the build_figure calls record how each was made.';
const FIGURES_NONE = 'No figures were built in this conversation.';

const pad = (n, w = 2) => String(n).padStart(w, '0');

/** "copilot-conversation-{YYYY}-{MM}-{DD}-{HHmm}.zip" in local time. */
export function defaultExportFileName(date = new Date()) {
  return `copilot-conversation-${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}-${pad(date.getHours())}${pad(date.getMinutes())}.zip`;
}

const isoTime = (ms) => (Number.isFinite(ms) ? new Date(ms).toISOString() : null);
const count = (n) => Number(n ?? 0).toLocaleString('en-US');
/** "2026-01-02T03:04:05.678Z" → "2026-01-02 03:04:05 UTC". */
const shownTime = (iso) => (typeof iso === 'string' ? iso.replace('T', ' ').replace(/(\.\d+)?Z$/, ' UTC') : '');

function toolStatus(e) {
  if (e?.status) return e.status;
  if (!e?.is_error && String(e?.result ?? '').startsWith('Not run:')) return 'not_run';
  return e?.is_error ? 'failed' : 'ran';
}

function stepStatus(state) {
  if (state === 'applied') return 'applied';
  if (state === 'skipped') return 'rejected';
  if (state === 'error') return 'failed';
  return 'pending';
}

const getIn = (m, key) => (m instanceof Map ? m.get(key) : m?.[key]);

/**
 * @typedef {object} ExportInput
 * @property {any[]} messages the panel's messages (CopilotPanelMessage)
 * @property {Map<string,string>|Record<string,string>} [stepStates] "{message id}:{step index}" → applied / skipped / error
 * @property {Map<string,string>|Record<string,string>} [stepErrors] the same keys → failure text
 * @property {(step: any, message: any) => string} [describeStep] the step's one-line description in the UI language (the message: the reply holding it)
 * @property {(message: any, index: number) => boolean} [isSuperseded]
 * @property {(step: any) => boolean} [isDestructive]
 * @property {'copilot'|'tutor'} mode
 * @property {any} [experimentContext]
 * @property {{provider_type?: string|null, provider?: string|null, model?: string|null}} [assistant]
 * @property {string} conversationId
 * @property {string|null} [appVersion]
 * @property {string} [uiLanguage]
 * @property {string[]} [knownPaths] every open file's path and name
 * @property {boolean} redact
 * @property {Date} [exportedAt]
 */

function messageRecord(m, i, ctx, figureNames) {
  const user = m.role === 'user';
  const px9 = !user && m.px9Prediction != null;
  const rec = {
    index: i + 1,
    role: user ? 'user' : 'assistant',
    kind: user ? 'message' : px9 ? 'px9_result' : 'reply',
    text: String(m.content ?? ''),
    text_from_backend: !user && m.modelContent != null && m.modelContent !== m.content ? String(m.modelContent) : null,
    timestamp: isoTime(m.timestamp)
  };
  if (user) {
    const r = m.intent ?? null;
    const hint = m.intentHint ?? null;
    rec.intent =
      r == null && hint == null
        ? null
        : { intent: r?.intent ?? hint ?? 'unknown', source: r?.source ?? 'hint', latency_ms: r?.latency_ms ?? 0, hint };
    return rec;
  }
  rec.assistant = m.assistant ? { provider: m.assistant.provider ?? null, model: m.assistant.model ?? null } : null;
  rec.request = Number.isFinite(m.requestStartedAt)
    ? { sent_at: isoTime(m.requestStartedAt), duration_ms: Math.max(0, (m.timestamp ?? 0) - m.requestStartedAt) }
    : null;
  rec.usage = m.usage ?? null;
  rec.tool_calls = (m.toolExecutions ?? []).map((e) => ({
    name: e.tool_name ?? e.name ?? '',
    arguments: e.arguments ?? {},
    result: String(e.result ?? ''),
    status: toolStatus(e),
    duration_ms: e.duration_ms ?? null
  }));
  rec.proposals = (m.pendingActions ?? []).map((step, k) => {
    const key = `${m.id}:${k}`;
    const status = stepStatus(getIn(ctx.stepStates, key));
    const { type, ...proposal } = step ?? {};
    return {
      index: k + 1,
      type: type ?? null,
      description: ctx.describeStep ? String(ctx.describeStep(step, m)) : String(type ?? ''),
      proposal,
      status,
      error: status === 'failed' ? (getIn(ctx.stepErrors, key) ?? null) : null,
      superseded: status === 'pending' && !!ctx.isSuperseded?.(m, k),
      destructive: !!ctx.isDestructive?.(step)
    };
  });
  rec.notices = {
    moved_gates: m.movedGates ?? [],
    unmatched_numbers: m.unmatchedNumbers ?? [],
    experimental_figure: m.localFigure ? EXPERIMENTAL_FIGURE_NOTICE : null
  };
  if (px9) rec.px9 = px9Record(m.px9Prediction);
  if (figureNames.length) rec.figures = figureNames;
  return rec;
}

function px9Record(r) {
  return {
    n_cells: r.n_cells ?? null,
    verdict: r.verdict ?? null,
    headline: r.headline ?? null,
    reasons: r.reasons ?? [],
    recommended_action: r.recommended_action ?? null,
    novel_fraction: r.novel_fraction ?? null,
    distribution_status: r.distribution_status ?? null,
    calibration_caveat: r.calibration_caveat ?? null,
    markers_read: r.markers_read ?? [],
    markers_unreadable: r.markers_unreadable ?? [],
    not_trained: r.not_trained ?? [],
    populations: (r.populations ?? []).map((p) => ({
      population: p.population ?? null,
      label: p.label ?? null,
      percent_of_total: p.percent_of_total ?? null,
      event_count: p.event_count ?? null,
      mean_probability: p.mean_probability ?? null,
      blocked_by: p.blocked_by ?? null
    })),
    suggested_gates: (r.suggested_gates ?? []).length,
    chain_proposals: (r.chain_proposals ?? []).length,
    model_provenance: r.model_provenance ?? null
  };
}

/**
 * The export: `document` (the conversation.json object), `json` (its text),
 * `transcript` and `figures` ([{name, contents}]), plus `entries` in the
 * archive's order and the redactor's `fileCount`.
 * @param {ExportInput} input
 */
export function buildConversationExport(input) {
  const messages = input.messages ?? [];
  const redactor = new ExportRedactor({ enabled: !!input.redact, knownPaths: input.knownPaths ?? [] });
  const figures = [];
  const figureNamesOf = messages.map((m) =>
    m.role === 'user'
      ? []
      : (m.figures ?? []).map((svg) => {
          const name = `figures/figure-${figures.length + 1}.svg`;
          figures.push({ name, contents: redactor.text(String(svg)) });
          return name;
        })
  );
  const ranBuildFigure = messages.some((m) => (m.toolExecutions ?? []).some((e) => (e.tool_name ?? e.name) === 'build_figure'));
  const ctx = { stepStates: input.stepStates, stepErrors: input.stepErrors, describeStep: input.describeStep, isSuperseded: input.isSuperseded, isDestructive: input.isDestructive };
  const records = messages.map((m, i) => messageRecord(m, i, ctx, figureNamesOf[i]));
  const sum = (key) => messages.reduce((s, m) => s + (m.role === 'user' ? 0 : Number(m.usage?.[key] ?? 0) || 0), 0);
  const tutor = input.mode === 'tutor';
  const ec = input.experimentContext ?? {};
  const doc = {
    schema: EXPORT_SCHEMA,
    app: { name: 'Quarivent FCS', version: input.appVersion || 'unknown' },
    exported_at: (input.exportedAt ?? new Date()).toISOString(),
    conversation_id: input.conversationId ?? '',
    mode: tutor ? 'tutor' : 'copilot',
    ui_language: input.uiLanguage ?? 'en',
    assistant: {
      provider_type: input.assistant?.provider_type ?? null,
      provider: input.assistant?.provider ?? null,
      model: input.assistant?.model ?? null
    },
    privacy: {
      file_names_and_paths: redactor.enabled ? 'replaced' : 'kept',
      file_placeholders: 0,
      event_data: 'never_included',
      credentials: 'never_included'
    },
    experiment_context: tutor
      ? null
      : {
          experimentType: ec.experimentType ?? null,
          sampleType: ec.sampleType ?? null,
          species: ec.species ?? null,
          researchQuestion: ec.researchQuestion ?? null
        },
    totals: {
      messages: messages.length,
      tool_calls: records.reduce((s, r) => s + (r.tool_calls?.length ?? 0), 0),
      input_tokens: sum('input_tokens'),
      output_tokens: sum('output_tokens')
    },
    figures: {
      included: figures.length,
      note: figures.length ? FIGURES_INCLUDED : ranBuildFigure ? FIGURES_MISSING : FIGURES_NONE
    },
    messages: records
  };
  const document = redactor.value(doc);
  document.privacy.file_placeholders = redactor.enabled ? redactor.fileCount : 0;
  const json = JSON.stringify(document, null, 2) + '\n';
  const transcript = renderTranscript(document);
  const entries = [
    { name: 'conversation.json', contents: json },
    { name: 'transcript.md', contents: transcript },
    ...figures
  ];
  return { document, json, transcript, figures, entries, fileCount: redactor.fileCount };
}

/** A fenced block: the fence one backtick longer than the longest run inside, at least three. */
export function fenced(content, info = '') {
  const body = String(content).replace(/[\r\n]+$/, '');
  let longest = 0;
  for (const run of body.match(/`+/g) ?? []) longest = Math.max(longest, run.length);
  const fence = '`'.repeat(Math.max(3, longest + 1));
  return `${fence}${info}\n${body}\n${fence}`;
}

const quote = (text) =>
  String(text)
    .split('\n')
    .map((l) => (l === '' ? '>' : `> ${l}`))
    .join('\n');

const SOURCE_WORDS = {
  hint: 'suggestion chip',
  fast_path: 'fast path',
  model: 'model',
  cached: 'model (cached)',
  fallback: 'default: classifier unsure',
  timed_out: 'default: classifier timed out',
  skipped: 'default: not classified'
};
const TOOL_STATUS_WORDS = { ran: 'ran', not_run: 'not run', refused: 'refused', failed: 'failed' };

/** The Markdown transcript of a (redacted) export document. */
export function renderTranscript(doc) {
  const L = [];
  const a = doc.assistant ?? {};
  L.push('# Quarivent Copilot conversation', '');
  L.push(`- Exported: ${shownTime(doc.exported_at)}`);
  L.push(`- App: ${doc.app?.name ?? ''} ${doc.app?.version ?? ''}`);
  L.push(`- Mode: ${doc.mode === 'tutor' ? 'Tutor' : 'Copilot'}`);
  L.push(`- Assistant: ${a.provider ?? ''}${a.model ? ` (${a.model})` : ''}`);
  L.push(`- UI language: ${doc.ui_language}`);
  L.push(`- File names and folder paths: ${doc.privacy?.file_names_and_paths === 'replaced' ? 'replaced with placeholders' : 'kept as they were'}`);
  L.push(`- Tokens: ${count(doc.totals?.input_tokens)} in / ${count(doc.totals?.output_tokens)} out`);
  L.push(`- Figures: ${doc.figures?.note ?? ''}`);
  const ec = doc.experiment_context;
  const set = ec ? Object.entries(ec).filter(([, v]) => v !== null && v !== undefined && v !== '') : [];
  if (set.length) {
    L.push('', '**Experiment context**', '');
    for (const [k, v] of set) L.push(`- ${k}: ${v}`);
  }
  L.push('', 'Event-level data is never included. Tool results are shown as the model received them.', '');
  for (const m of doc.messages ?? []) renderMessage(L, m);
  const text = L.map((l) => l.replace(/\s+$/, '')).join('\n').replace(/\s+$/, '');
  return text + '\n';
}

function renderMessage(L, m) {
  const user = m.role === 'user';
  const who = user ? 'You' : m.kind === 'px9_result' ? 'Quarivent gating model (PX-9)' : 'Copilot';
  L.push('---', '', `### ${m.index}. ${who}`, '');
  const meta = [shownTime(m.timestamp)];
  if (!user) {
    if (m.request) meta.push(`${(Number(m.request.duration_ms ?? 0) / 1000).toFixed(1)} s`);
    if (m.usage) meta.push(`${count(m.usage.input_tokens)} in / ${count(m.usage.output_tokens)} out tokens`);
    if (m.assistant) meta.push(`${m.assistant.provider ?? ''}${m.assistant.model ? ` ${m.assistant.model}` : ''}`);
  }
  L.push(`_${meta.join(' · ')}_`, '');
  L.push(user ? quote(m.text) : String(m.text ?? ''), '');
  if (user && m.intent) {
    const source = SOURCE_WORDS[m.intent.source] ?? m.intent.source;
    L.push(`_Intent: ${m.intent.intent} (${source})_`, '');
  }
  if (m.text_from_backend != null) L.push('Backend wording (shown translated above):', '', quote(m.text_from_backend), '');
  if (m.px9) L.push('**PX-9 result**', '', fenced(JSON.stringify(m.px9, null, 2), 'json'), '');
  const notes = [];
  for (const g of m.notices?.moved_gates ?? []) notes.push(`Moved "${g.gate}" under "${g.parent}".`);
  if (m.notices?.unmatched_numbers?.length)
    notes.push(`Numbers in this reply that match nothing the app computed: ${m.notices.unmatched_numbers.join(', ')}`);
  if (m.notices?.experimental_figure) notes.push(m.notices.experimental_figure);
  if (notes.length) L.push('**Notes shown under the reply**', '', ...notes.map((n) => `- ${n}`), '');
  if (m.tool_calls?.length) {
    L.push('**Tool calls**', '');
    m.tool_calls.forEach((c, n) => {
      const ms = c.duration_ms != null ? `, ${c.duration_ms} ms` : '';
      L.push(`${n + 1}. \`${c.name}\` — ${TOOL_STATUS_WORDS[c.status] ?? c.status}${ms}`, '');
      L.push('Arguments:', '', fenced(JSON.stringify(c.arguments ?? {}, null, 2), 'json'), '');
      L.push('Result:', '', fenced(c.result ?? ''), '');
    });
  }
  if (m.proposals?.length) {
    L.push('**Proposed steps**', '');
    for (const p of m.proposals) {
      const flags = [p.superseded ? 'superseded' : null, p.destructive ? 'deletes a gate made elsewhere' : null].filter(Boolean);
      L.push(`${p.index}. ${p.description} — **${p.status}**${flags.length ? ` (${flags.join(', ')})` : ''}`);
      if (p.status === 'failed' && p.error) L.push(`   - Error: ${p.error}`);
    }
    L.push('');
  }
  if (m.figures?.length) L.push('**Figures**', '', ...m.figures.map((f) => `![${f}](${f})`), '');
}
