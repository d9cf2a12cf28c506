import { describe, expect, it } from 'vitest';
import { GateStore } from './gateStore.svelte.js';
import { canCreateBoolean, emptyListKey, provenanceBadge, rowIndent, shareLine, shortFileName, visibleRows } from './listView.js';
import { GatingPanels } from './gatingPanels.svelte.js';
import { ChainEditor } from '$lib/px9/chainEditor.svelte.js';

describe('gate list rows', () => {
  const store = new GateStore({ invoke: async () => ({}) });
  const rect = { type: 'rectangle', x_param_index: 0, y_param_index: 1, x_min: 0, x_max: 1, y_min: 0, y_max: 1 };
  const root = store.addGate(rect, 'Root');
  store.addGate(rect, 'A', root);
  store.addGate(rect, 'B', root);

  it('indents children by 16 pixels and hides them under a closed parent', () => {
    const rows = visibleRows(store.getGateHierarchy(), new Set());
    expect(rows.map((r) => [r.gate.name, rowIndent(r.depth)])).toEqual([
      ['Root', 8],
      ['A', 24],
      ['B', 24]
    ]);
    expect(visibleRows(store.getGateHierarchy(), new Set([root])).map((r) => r.gate.name)).toEqual(['Root']);
  });

  it('shows the share per file, the share of the parent marked with p', () => {
    const files = [{ path: '/data/first.fcs' }, { path: '/data/second.fcs' }];
    store.results['/data/first.fcs'] = { [root]: { count: 10, total: 100, percent: 10, parentCount: 81, percentOfParent: 12.34 } };
    store.errors['/data/second.fcs'] = { [root]: 'Not counted on this file: …' };
    expect(shareLine(store, store.find(root), files, '/data/first.fcs')).toEqual([
      { text: 'first.fc: 12.3%p', active: true },
      { text: 'second.f: not counted', warn: true, title: 'Not counted on this file: …', active: false }
    ]);
    expect(shareLine(store, store.find(root), files.slice(0, 1), null)).toEqual([{ text: '12.3% of parent' }]);
    expect(shareLine(store, store.find(root), [], null)).toEqual([{ text: 'rectangle' }]);
  });

  it('shortens long file names and enables the builder only with enough gates', () => {
    expect(shortFileName('/x/a_really_long_file_name.fcs')).toBe('a_really_long_fil...');
    expect(shortFileName('C:\\d\\short.fcs')).toBe('short.fcs');
    expect([canCreateBoolean('not', ['a', 'b']), canCreateBoolean('and', ['a']), canCreateBoolean('not', ['a']), canCreateBoolean('or', ['a', 'b'])]).toEqual([false, false, true, true]);
  });
});

describe('provenance badges', () => {
  it.each([
    [{ dataProvenance: { method: 'valley', confidence: 'low', measuredIn: null } }, 'data-driven', true, /^Cut by Quarivent from the data in this file \(valley, low confidence\), measured in the whole file\./],
    [{ dataProvenance: { method: 'mixture', confidence: 'high', measuredIn: 'Lymphocytes', editedByUser: true } }, 'edited by you', false, /in Lymphocytes; that cut no longer describes this gate\.$/],
    [{ provenance: { source: 'px-9', population: 'T cells' } }, 'PX-9', false, /^Proposed by PX-9 for T cells, not edited since\.$/]
  ])('%j', (node, text, warn, title) => {
    const b = provenanceBadge(node);
    expect([b.text, b.warn]).toEqual([text, warn]);
    expect(b.title).toMatch(title);
  });
  it('no record, no badge', () => expect(provenanceBadge({})).toBe(null));
});

describe('the empty list', () => {
  const editor = (path, steps, accepted = {}) => {
    const e = new ChainEditor({});
    e.set([{ label: 'PX-9', steps }], path);
    e.accepted = accepted;
    return e;
  };
  const step = (id) => ({ id, name: id, parentStepId: null });
  it.each([
    ['no proposals', null, '/a.fcs', 'gating.list.empty'],
    ['steps waiting on the active file', editor('/a.fcs', [step('s1'), step('s2')]), '/a.fcs', 'gating.list.emptyProposals'],
    ['steps of another file', editor('/b.fcs', [step('s1')]), '/a.fcs', 'gating.list.empty'],
    ['every step accepted', editor('/a.fcs', [step('s1')], { s1: 'g1' }), '/a.fcs', 'gating.list.empty'],
    ['no active file', editor('/a.fcs', [step('s1')]), null, 'gating.list.empty']
  ])('%s', (_, chain, active, key) => {
    expect(emptyListKey(chain, active)).toBe(key);
  });
});

describe('the gate toolbar\'s panels', () => {
  it('the AI panel and a plot\'s auto-gating popover are never open at once', () => {
    const p = new GatingPanels();
    p.toggle('auto:a');
    expect(p.isOpen('auto:a')).toBe(true);
    p.toggle('ai');
    expect([p.isOpen('ai'), p.isOpen('auto:a')]).toEqual([true, false]);
    p.toggle('auto:b');
    expect([p.isOpen('ai'), p.isOpen('auto:b')]).toEqual([false, true]);
    p.close('ai');
    expect(p.isOpen('auto:b')).toBe(true);
    p.toggle('auto:b');
    expect(p.open).toBeNull();
  });
});
