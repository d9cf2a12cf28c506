import { describe, it, expect } from 'vitest';
import { verdictLook, distributionLine, populationLines, distinctStepCount, proposedGateLines, unusableLabels, cardSections } from './reportCard.js';

const fmt = (v, o) => new Intl.NumberFormat('en', o).format(v);

const gate = (over) => ({ population: 'P', parent_population: null, label: 'P', x_name: 'CD4', y_name: 'CD8', captured_fraction: 0.9, contamination_fraction: 0.1, usable: true, ...over });

describe('PX-9 report card', () => {
  it.each([
    ['answer', 'success', 'confident'],
    ['qualified', 'warning', 'qualified'],
    ['abstain', 'error', 'declined'],
    ['something new', 'warning', 'qualified'],
    [undefined, 'warning', 'qualified']
  ])('verdict %s looks %s', (v, tone, word) => {
    expect(verdictLook(v)).toMatchObject({ tone, word });
  });

  it.each([
    ['unknown', 0.5, 'px9.card.distribution.unknown', null],
    ['not_comparable', 0.0234, 'px9.card.distribution.notComparable', { key: 'px9.card.distribution.partialNote', params: { pct: '2.3' } }],
    ['typical', 0.0104, 'px9.card.distribution.typical', { key: 'px9.card.distribution.note', params: { pct: '1.0' } }],
    ['shifted', 0.2, 'px9.card.distribution.shifted', { key: 'px9.card.distribution.note', params: { pct: '20.0' } }],
    ['far_outside', null, 'px9.card.distribution.farOutside', { key: 'px9.card.distribution.note', params: { pct: '—' } }]
  ])('distribution %s', (status, novel, key, note) => {
    expect(distributionLine({ distribution_status: status, novel_fraction: novel }, fmt)).toEqual({ status: key, note });
  });

  it('shows a blocked population by its step instead of a share', () => {
    const lines = populationLines(
      {
        populations: [
          { label: 'CD4 T cells', percent_of_total: 12.3456, event_count: 8169, blocked_by: null, not_answered: null },
          { label: 'B cells', percent_of_total: 0, event_count: 0, blocked_by: 'lymphocytes', not_answered: 'blocked' },
          { label: 'NK', percent_of_total: null, event_count: 0, blocked_by: null, not_answered: null }
        ]
      },
      fmt
    );
    expect(lines).toEqual([
      { label: 'CD4 T cells', pct: '12.35', count: 8169 },
      { label: 'B cells', blockedBy: 'lymphocytes' },
      { label: 'NK', pct: '—', count: 0 }
    ]);
  });

  // The back end decides which populations carry figures ("not_answered");
  // the page follows that field alone, whatever the verdict and gates say.
  it.each([
    ['answered', 'qualified', [{ population: 'CD8-T', usable: true }], null, null, { pct: '0.05', count: 30 }],
    ['answered although its gate reads unusable', 'qualified', [{ population: 'CD8-T', usable: false }], null, null, { pct: '0.05', count: 30 }],
    ['answered on a declined file', 'abstain', [], null, null, { pct: '0.05', count: 30 }],
    ['no field', 'abstain', [{ population: 'CD8-T', usable: false }], 'cd3', undefined, { pct: '0.05', count: 30 }],
    ['no usable gate', 'qualified', [{ population: 'CD8-T', usable: true }], null, 'unusable_gate', { notAnswered: 'unusableGate' }],
    ['blocked', 'answer', [], 'cd3', 'blocked', { blockedBy: 'cd3' }],
    ['declined file', 'answer', [], null, 'abstain', { notAnswered: 'abstain' }],
    ['a reason this page does not know', 'answer', [], null, 'new_reason', { notAnswered: 'unusableGate' }]
  ])('population line: %s', (_, verdict, gates, blocked, notAnswered, line) => {
    const report = {
      verdict,
      suggested_gates: gates,
      populations: [{ population: 'CD8-T', label: 'CD8+ T cells', percent_of_total: 0.0453, event_count: 30, blocked_by: blocked, not_answered: notAnswered }]
    };
    expect(populationLines(report, fmt)).toEqual([{ label: 'CD8+ T cells', ...line }]);
  });

  it('counts distinct step ids across proposals', () => {
    const proposals = [
      { steps: [{ id: 'scatter:Scatter' }, { id: 'CD3:high' }, { id: 'CD4:high' }] },
      { steps: [{ id: 'scatter:Scatter' }, { id: 'CD3:high' }, { id: 'CD8:high' }] }
    ];
    expect(distinctStepCount(proposals)).toBe(4);
    expect(distinctStepCount(undefined)).toBe(0);
  });

  it.each([
    [0.3, true, '30'],
    [0.25, false, '25'], // the boundary itself is not a warning
    [0.2501, true, '25'],
    [null, false, '—']
  ])('contamination %s warns: %s', (c, warn, extra) => {
    const [line] = proposedGateLines({ suggested_gates: [gate({ contamination_fraction: c })] }, fmt);
    expect(line.warn).toBe(warn);
    expect(line.extra).toBe(extra);
    expect(line.captured).toBe('90');
  });

  it('lists only usable gates, names the unusable ones', () => {
    const r = { suggested_gates: [gate({ label: 'A' }), gate({ label: 'B', usable: false }), gate({ label: 'C', usable: false })] };
    expect(proposedGateLines(r, fmt).map((l) => l.label)).toEqual(['A']);
    expect(unusableLabels(r)).toEqual(['B', 'C']);
  });

  it('chooses sections: decline box alone for abstain, steps over gates, gates only with the action', () => {
    const base = { populations: [{ label: 'x' }], suggested_gates: [gate()], not_trained: ['DC'] };
    expect(cardSections({ ...base, verdict: 'abstain', chain_proposals: [] }, { canCreate: true })).toEqual({
      declineBox: true, calls: false, steps: 0, gates: false, unusable: false, notTrained: true
    });
    expect(cardSections({ ...base, verdict: 'answer', chain_proposals: [{ steps: [{ id: 'a' }] }] }, { canCreate: true })).toMatchObject({ steps: 1, gates: false });
    expect(cardSections({ ...base, verdict: 'answer', chain_proposals: [] }, { canCreate: true })).toMatchObject({ steps: 0, gates: true });
    expect(cardSections({ ...base, verdict: 'answer', chain_proposals: [] }, { canCreate: false })).toMatchObject({ gates: false });
  });
});
