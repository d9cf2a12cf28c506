import { describe, it, expect } from 'vitest';
import { stepDescription, stepFraction, ruleLines, indentOf, groundingText } from './stepLines.js';
import { pluralForm, translate } from '$lib/i18n/format.js';

const cut = (over) => ({ id: 'CD3:high', kind: 'step', marker: 'CD3', direction: 'high', threshold: 1234.6, capturedFraction: 0.95, contaminationFraction: 0.1, isDefining: false, ...over });

describe('chain step lines', () => {
  it.each([
    [{ skippedReason: 'no FSC-W channel' }, { text: 'no FSC-W channel' }],
    [{ kind: 'scatter', threshold: null }, { key: 'px9.list.scatterCleanup' }],
    [{ threshold: null, direction: 'low' }, { key: 'px9.list.cutNoValue', params: { marker: 'CD3', direction: 'low' } }],
    [{ direction: 'live' }, { key: 'px9.list.cut', params: { marker: 'CD3', direction: 'high', value: '1,235' } }],
    [{ threshold: 0.0123 }, { key: 'px9.list.cut', params: { marker: 'CD3', direction: 'high', value: '0.012' } }]
  ])('describes %o', (over, want) => expect(stepDescription(cut(over))).toEqual(want));

  it('writes thresholds in the locale: grouped from 1,000', () => {
    expect(stepDescription(cut({ threshold: 12345.4 }), 'de').params.value).toBe('12.345');
    expect(stepDescription(cut({ threshold: 2.25 }), 'de').params.value).toBe('2,3');
  });

  it.each([
    ['defining, extra at 0.25 is no warning', { isDefining: true, capturedFraction: 0.8, contaminationFraction: 0.25 }, ['px9.list.captured', 'px9.list.extra'], false],
    ['defining, extra above 0.25 warns', { isDefining: true, capturedFraction: 0.8, contaminationFraction: 0.2501 }, ['px9.list.captured', 'px9.list.extra'], true],
    ['defining, nothing captured', { isDefining: true, capturedFraction: 0, contaminationFraction: 0 }, ['px9.list.captured', 'px9.list.nothingSelected'], false],
    ['defining, all extra', { isDefining: true, capturedFraction: 0.5, contaminationFraction: 0.995 }, ['px9.list.captured', 'px9.list.extraAll'], true],
    ['other cut keeps 0.9: no warning', { capturedFraction: 0.9 }, ['px9.list.keeps'], false],
    ['other cut keeps less than 0.9', { capturedFraction: 0.899 }, ['px9.list.keeps'], true]
  ])('fractions: %s', (_, over, keys, warn) => {
    const f = stepFraction(cut(over));
    expect(f.parts.map((p) => p.key)).toEqual(keys);
    expect(f.warn).toBe(warn);
  });

  it('has no fraction line for scatter steps or without a captured fraction', () => {
    expect(stepFraction(cut({ kind: 'scatter' }))).toBeNull();
    expect(stepFraction(cut({ capturedFraction: null }))).toBeNull();
  });

  it('groups derived rules: gated on, also reads; warnings marked', () => {
    const r = ruleLines({
      derivedRule: [{ marker: 'CD3', direction: 'high', fromChainCut: true }, { marker: 'CD45RA', direction: 'low', fromChainCut: false }],
      ruleWarnings: [{ marker: 'CD45RA', direction: 'low', message: 'weak' }]
    });
    expect(r.groups.map((g) => g.key)).toEqual(['px9.list.gatedOn', 'px9.list.alsoReads']);
    expect(r.groups[1].rules).toEqual([{ marker: 'CD45RA', direction: 'low', warn: true }]);
    expect([r.nothingBeyond, r.warnings]).toEqual([false, ['weak']]);
    expect(ruleLines({ derivedRule: [{ marker: 'CD3', direction: 'high', fromChainCut: true }] }).nothingBeyond).toBe(true);
    expect(ruleLines({ derivedRule: [{ marker: 'CD3', direction: 'live', fromChainCut: false }] }).groups[0]).toEqual({ key: 'px9.list.readsAs', rules: [{ marker: 'CD3', direction: 'high', warn: false }] });
    expect(ruleLines({ derivedRule: [] }).none).toBe(true);
  });

  it('indents 12 px plus 12 per ancestor, at most three', () => {
    expect([0, 1, 3, 5].map(indentOf)).toEqual([12, 24, 48, 48]);
  });

  it.each([
    [{ threshold: null }, { applied: ['Scatter'], missing: [] }, 'px9.preview.noBoundary'],
    [{ threshold: 5 }, { applied: ['CD3+'], missing: ['Singlets'] }, 'px9.preview.insideButMissing'],
    [{ threshold: 5 }, { applied: ['CD3+'], missing: ['Singlets', 'Scatter'] }, 'px9.preview.insideButMissingMany'],
    [{ threshold: 5 }, { applied: ['CD3+'], missing: [] }, 'px9.preview.inside'],
    [{ threshold: 5 }, { applied: [], missing: ['Scatter'] }, 'px9.preview.allButMissing'],
    [{ threshold: 5 }, { applied: [], missing: ['Singlets', 'Scatter'] }, 'px9.preview.allButMissingMany'],
    [{ threshold: 5 }, { applied: [], missing: [] }, 'px9.preview.all']
  ])('grounding text %#', (step, parts, key) => expect(groundingText(step, parts).key).toBe(key));
});

describe('plural forms follow the number, not its formatted text', () => {
  const entry = { one: '{count} Zelle', other: '{count} Zellen' };
  it('a grouped count keeps its plural', () => {
    expect(translate({ de: { k: entry } }, 'de', 'de', 'k', { count: '1.000', n: 1000 })).toBe('1.000 Zellen');
    expect(translate({ en: { k: entry } }, 'en', 'en', 'k', { count: '1,001', n: 1001 })).toBe('1,001 Zellen');
    expect(translate({ de: { k: entry } }, 'de', 'de', 'k', { count: '1', n: 1 })).toBe('1 Zelle');
    expect(pluralForm(entry, 1, 'de')).toBe('{count} Zelle');
  });
});
