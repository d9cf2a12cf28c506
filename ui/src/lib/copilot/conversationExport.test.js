import { describe, expect, it } from 'vitest';
import { buildConversationExport, defaultExportFileName, fenced, renderTranscript } from './conversationExport.js';

const PATH = '/Users/analyst/runs/Tube 3.fcs';
const T0 = Date.UTC(2026, 2, 4, 5, 6, 7, 0);

function conversation(overrides = {}) {
  return {
    messages: [
      { id: 'u1', role: 'user', content: `Gate ${PATH} please`, timestamp: T0, intentHint: 'action', intent: { intent: 'action', source: 'model', latency_ms: 12 } },
      {
        id: 'a1',
        role: 'assistant',
        content: 'Ich habe ein Gate vorgeschlagen.',
        modelContent: 'I proposed a gate on Tube 3.fcs.',
        timestamp: T0 + 2500,
        requestStartedAt: T0,
        assistant: { provider: 'Anthropic Claude', model: 'claude-x' },
        usage: { input_tokens: 1200, output_tokens: 34 },
        toolExecutions: [
          { tool_name: 'list_gates', arguments: { file: PATH }, result: 'read ```code``` from C:\\Data\\x.fcs', is_error: false, status: null, duration_ms: 5 },
          { tool_name: 'build_figure', arguments: {}, result: 'Not run: over budget', is_error: false }
        ],
        pendingActions: [
          { type: 'create_gate', name: 'Lymphocytes' },
          { type: 'delete_gate', gate_id: 'g1' }
        ],
        movedGates: [{ gate: 'CD3', parent: 'Singlets' }],
        unmatchedNumbers: ['42.5'],
        localFigure: true,
        figures: ['<svg><text>Tube 3.fcs</text></svg>', '<svg/>']
      },
      { id: 'p1', role: 'assistant', content: 'PX-9', timestamp: T0 + 4000, px9Prediction: { n_cells: 100, verdict: 'confident', populations: [{ population: 'T', label: 'T cells', percent_of_total: 40, event_count: 40, mean_probability: 0.9 }], suggested_gates: [{}, {}], chain_proposals: [] } }
    ],
    stepStates: new Map([['a1:1', 'error']]),
    stepErrors: new Map([['a1:1', 'Gate not found']]),
    describeStep: (s) => `Step ${s.type}`,
    isDestructive: (s) => s.type === 'delete_gate',
    mode: 'copilot',
    experimentContext: { experimentType: 'Immunophenotyping', sampleType: null, species: 'Human', researchQuestion: null },
    assistant: { provider_type: 'claude', provider: 'Anthropic Claude', model: 'claude-x' },
    conversationId: 'conv-1',
    appVersion: '1.2.3',
    uiLanguage: 'de',
    knownPaths: [PATH, 'Tube 3.fcs'],
    redact: true,
    exportedAt: new Date(T0 + 60000),
    ...overrides
  };
}

describe('buildConversationExport', () => {
  it('writes the document keys in order, the records and the entries', () => {
    const out = buildConversationExport(conversation());
    const d = out.document;
    expect(Object.keys(d)).toEqual(['schema', 'app', 'exported_at', 'conversation_id', 'mode', 'ui_language', 'assistant', 'privacy', 'experiment_context', 'totals', 'figures', 'messages']);
    expect(d.exported_at).toBe('2026-03-04T05:07:07.000Z');
    expect(d.privacy).toEqual({ file_names_and_paths: 'replaced', file_placeholders: 2, event_data: 'never_included', credentials: 'never_included' });
    expect(d.totals).toEqual({ messages: 3, tool_calls: 2, input_tokens: 1200, output_tokens: 34 });
    expect(d.figures.included).toBe(2);
    const [u, a, p] = d.messages;
    expect(Object.keys(u)).toEqual(['index', 'role', 'kind', 'text', 'text_from_backend', 'timestamp', 'intent']);
    expect(u.text).toBe('Gate <folder>/file-1.fcs please');
    expect(u.intent).toEqual({ intent: 'action', source: 'model', latency_ms: 12, hint: 'action' });
    expect(Object.keys(a)).toEqual(['index', 'role', 'kind', 'text', 'text_from_backend', 'timestamp', 'assistant', 'request', 'usage', 'tool_calls', 'proposals', 'notices', 'figures']);
    expect(a.text_from_backend).toBe('I proposed a gate on file-1.fcs.');
    expect(a.request).toEqual({ sent_at: '2026-03-04T05:06:07.000Z', duration_ms: 2500 });
    expect(a.tool_calls.map((c) => c.status)).toEqual(['ran', 'not_run']);
    expect(a.tool_calls[0].arguments).toEqual({ file: '<folder>/file-1.fcs' });
    expect(a.tool_calls[0].result).toBe('read ```code``` from <folder>/file-2.fcs');
    expect(a.proposals).toEqual([
      { index: 1, type: 'create_gate', description: 'Step create_gate', proposal: { name: 'Lymphocytes' }, status: 'pending', error: null, superseded: false, destructive: false },
      { index: 2, type: 'delete_gate', description: 'Step delete_gate', proposal: { gate_id: 'g1' }, status: 'failed', error: 'Gate not found', superseded: false, destructive: true }
    ]);
    expect(a.figures).toEqual(['figures/figure-1.svg', 'figures/figure-2.svg']);
    expect(p.kind).toBe('px9_result');
    expect(p.px9.suggested_gates).toBe(2);
    expect(p.px9.populations[0].blocked_by).toBeNull();
    expect(out.entries.map((e) => e.name)).toEqual(['conversation.json', 'transcript.md', 'figures/figure-1.svg', 'figures/figure-2.svg']);
    expect(out.entries[2].contents).toBe('<svg><text>file-1.fcs</text></svg>');
    expect(out.json.endsWith('}\n')).toBe(true);
    expect(out.json).toBe(JSON.stringify(d, null, 2) + '\n');
    for (const e of out.entries) expect(e.contents).not.toMatch(/Tube 3|analyst/);
  });

  it('keeps names when unticked, masks keys either way, and notes missing figures', () => {
    const c = conversation({ redact: false, mode: 'tutor' });
    c.messages[1].figures = [];
    c.messages[0].content = `key sk-ant-${'k'.repeat(20)} at ${PATH}`;
    const d = buildConversationExport(c).document;
    expect(d.messages[0].text).toBe(`key <redacted-key> at ${PATH}`);
    expect(d.privacy.file_names_and_paths).toBe('kept');
    expect(d.privacy.file_placeholders).toBe(0);
    expect(d.experiment_context).toBeNull();
    expect(d.figures.note).toBe('The figures built in this conversation were not available to export; the build_figure calls record how each was made.');
    expect(d.app.version).toBe('1.2.3');
    expect(buildConversationExport({ ...c, appVersion: null }).document.app.version).toBe('unknown');
  });
});

describe('renderTranscript', () => {
  it('renders the header, messages and sections from the redacted document', () => {
    const { transcript } = buildConversationExport(conversation());
    const lines = transcript.split('\n');
    expect(lines.slice(0, 11)).toEqual([
      '# Quarivent Copilot conversation',
      '',
      '- Exported: 2026-03-04 05:07:07 UTC',
      '- App: Quarivent FCS 1.2.3',
      '- Mode: Copilot',
      '- Assistant: Anthropic Claude (claude-x)',
      '- UI language: de',
      '- File names and folder paths: replaced with placeholders',
      '- Tokens: 1,200 in / 34 out',
      '- Figures: Each figure as Graph Builder drew it when the Copilot built it (figures/).',
      ''
    ]);
    expect(transcript).toContain('**Experiment context**\n\n- experimentType: Immunophenotyping\n- species: Human\n');
    expect(transcript).toContain('### 1. You\n\n_2026-03-04 05:06:07 UTC_\n\n> Gate <folder>/file-1.fcs please\n\n_Intent: action (model)_\n');
    expect(transcript).toContain('_2026-03-04 05:06:09 UTC · 2.5 s · 1,200 in / 34 out tokens · Anthropic Claude claude-x_');
    expect(transcript).toContain('Backend wording (shown translated above):\n\n> I proposed a gate on file-1.fcs.\n');
    expect(transcript).toContain('- Moved "CD3" under "Singlets".\n- Numbers in this reply that match nothing the app computed: 42.5\n- Figures from a local model');
    expect(transcript).toContain('1. `list_gates` — ran, 5 ms\n\nArguments:\n\n```json\n{\n  "file": "<folder>/file-1.fcs"\n}\n```\n\nResult:\n\n````\nread ```code``` from <folder>/file-2.fcs\n````\n');
    expect(transcript).toContain('2. `build_figure` — not run\n');
    expect(transcript).toContain('2. Step delete_gate — **failed** (deletes a gate made elsewhere)\n   - Error: Gate not found\n');
    expect(transcript).toContain('**Figures**\n\n![figures/figure-1.svg](figures/figure-1.svg)\n![figures/figure-2.svg](figures/figure-2.svg)\n');
    expect(transcript).toContain('### 3. Quarivent gating model (PX-9)');
    expect(transcript).toContain('**PX-9 result**\n\n```json\n{\n  "n_cells": 100,');
    expect(transcript.endsWith('\n')).toBe(true);
    expect(transcript.endsWith('\n\n')).toBe(false);
    expect(lines.every((l) => l === l.trimEnd())).toBe(true);
  });

  it('fences with one backtick more than the longest run, at least three', () => {
    expect(fenced('plain\n\n')).toBe('```\nplain\n```');
    expect(fenced('a ````` b', 'json')).toBe('``````json\na ````` b\n``````');
  });

  it('a translated reply keeps the back-end wording', () => {
    const doc = buildConversationExport(conversation({ redact: false })).document;
    expect(doc.messages[1].text_from_backend).toBe('I proposed a gate on Tube 3.fcs.');
    expect(renderTranscript(doc)).toContain('> I proposed a gate on Tube 3.fcs.');
  });
});

describe('defaultExportFileName', () => {
  it('uses local time', () => {
    expect(defaultExportFileName(new Date(2026, 0, 2, 3, 4))).toBe('copilot-conversation-2026-01-02-0304.zip');
  });
});
