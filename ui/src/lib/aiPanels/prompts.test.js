import { describe, expect, it } from 'vitest';
import { MIXED_COMPENSATION_WARNING, batchCompensationState, batchMessage, gateReviewMessage, reportFileName, reportMessage, withLanguageInstruction } from './prompts.js';

const grouping = (n) => new Intl.NumberFormat('en-US').format(n);

describe('report request', () => {
  it('adds the trimmed focus after two line feeds, and nothing for a blank focus', () => {
    const base = reportMessage('qc', '');
    expect(base.startsWith('Generate a quality control summary:\n## Quality Control Assessment\n- Total events acquired')).toBe(true);
    expect(reportMessage('qc', '   ')).toBe(base);
    expect(reportMessage('qc', '  T cells  ')).toBe(`${base}\n\nAdditional focus: T cells`);
  });

  it('offers the file name without a final .fcs in any case, else "report"', () => {
    expect(reportFileName('Donor1.FCS')).toBe('Donor1_report.md');
    expect(reportFileName('a.fcs.fcs')).toBe('a.fcs_report.md');
    expect(reportFileName('sample.lmd')).toBe('sample.lmd_report.md');
    expect(reportFileName(null)).toBe('report_report.md');
  });

  it('appends the language instruction only when there is one', () => {
    expect(withLanguageInstruction('P', '')).toBe('P');
    expect(withLanguageInstruction('P', 'Respond in Japanese.')).toBe('P\n\nRespond in Japanese.');
  });
});

describe('batch message', () => {
  const on = { name: 'a.fcs', events: 1234567, parameters: 12, compensation: 'on', gates: [{ name: 'Lymphocytes', count: 5000, percentOfParent: 41.26 }, { name: 'Root', count: 10, percent: 2.04 }, { name: 'None', count: 0 }] };
  const off = { name: 'b.fcs', events: 999, parameters: 8, compensation: 'off', gates: [] };

  it('writes each file with its own compensation text and gate lines, and warns for a mixed batch', () => {
    const text = batchMessage([on, off], grouping);
    expect(text).toBe(
      [
        'Analyze this batch of 2 FCS files and provide cross-file comparison and insights.',
        '',
        'Batch files:',
        '- a.fcs (1,234,567 events, 12 params; compensation: ON (counts and MFIs are compensated))',
        '  Gate results:',
        '    Gate "Lymphocytes": 5000 events, 41.3% of parent',
        '    Gate "Root": 10 events, 2.0% of parent',
        '    Gate "None": 0 events, 0.0% of parent',
        '- b.fcs (999 events, 8 params; compensation: OFF (counts and MFIs are RAW, uncompensated))',
        '',
        MIXED_COMPENSATION_WARNING,
        '',
        "Use the available tools to get detailed statistics from the active file for reference. Compare the batch-level data I've provided above to identify trends, outliers, and batch effects."
      ].join('\n')
    );
  });

  it('adds no warning when all files share one state; a mismatch is its own state', () => {
    expect(batchMessage([off, { ...off, name: 'c.fcs' }], grouping)).not.toContain('IMPORTANT');
    const mixed = batchMessage([{ ...on, compensation: 'mismatch' }, on], grouping);
    expect(mixed).toContain('compensation: ON but the matrix does not fit this file, so it has no counts');
    expect(mixed).toContain('IMPORTANT');
  });

  it('reads the compensation state of a file', () => {
    expect(batchCompensationState(undefined, false)).toBe('off');
    expect(batchCompensationState({ isApplied: false, matrix: {} }, true)).toBe('off');
    expect(batchCompensationState({ isApplied: true, matrix: {} }, true)).toBe('on');
    expect(batchCompensationState({ isApplied: true, matrix: {} }, false)).toBe('mismatch');
  });
});

it('the gate review names the gate with its raw type', () => {
  expect(gateReviewMessage({ name: 'CD4+', id: 'g-1', type: 'polygon' })).toBe(
    'Review the gate "CD4+" (ID: g-1, type: polygon). Examine its statistics and the distributions of its parameters. Evaluate whether the gate placement is appropriate and suggest improvements if needed. Consider the experiment context.'
  );
});
