import { describe, it, expect, vi } from 'vitest';
import { ParameterNameStore } from './parameterNames.svelte.js';

const params = [
  { index: 0, short_name: 'FL1-A', long_name: 'CD3' },
  { index: 1, short_name: 'FL2-A', long_name: '  ' },
  { index: 2, short_name: 'FL3-A' }
];

describe('display names', () => {
  it.each([
    ['an alias', 'T cells', 'T cells'],
    ['blanks remove it', '   ', 'CD3'],
    ['the short name removes it', 'FL1-A', 'CD3'],
    ['text kept as typed', ' x ', ' x ']
  ])('%s', (_, alias, shown) => {
    const s = new ParameterNameStore();
    s.registerMarkers('/a.fcs', params);
    s.setAlias('/a.fcs', 0, 'FL1-A', 'old');
    s.setAlias('/a.fcs', 0, 'FL1-A', alias);
    expect(s.getDisplayName('/a.fcs', 0, 'FL1-A')).toBe(shown);
  });

  it('falls back to the short name for a blank marker', () => {
    const s = new ParameterNameStore();
    s.registerMarkers('/a.fcs', params);
    expect([1, 2].map((i) => s.getDisplayName('/a.fcs', i, params[i].short_name))).toEqual(['FL2-A', 'FL3-A']);
  });

  it('moving aliases keeps those of a path that has its own', () => {
    const s = new ParameterNameStore();
    s.setAlias('/old.fcs', 0, 'FL1-A', 'A');
    s.moveFileAliases('/old.fcs', '/new.fcs');
    expect(s.getFileAliases('/new.fcs')).toEqual({ 0: 'A' });
    expect(s.hasAliases('/old.fcs')).toBe(false);
    s.setAlias('/old2.fcs', 0, 'FL1-A', 'B');
    s.moveFileAliases('/old2.fcs', '/new.fcs');
    expect(s.getFileAliases('/new.fcs')).toEqual({ 0: 'A' });
    expect(s.hasAliases('/old2.fcs')).toBe(false);
  });
});

describe('templates and workspace texts', () => {
  it('saves by short name and applies only the names a file has', () => {
    const s = new ParameterNameStore();
    s.saveAsTemplate('/a.fcs', 'none', params);
    expect(s.getTemplates()).toEqual([]);
    s.setAlias('/a.fcs', 0, 'FL1-A', 'T');
    s.setAlias('/a.fcs', 2, 'FL3-A', 'Live');
    s.saveAsTemplate('/a.fcs', 'panel', params);
    expect(s.getTemplate('panel').mappings).toEqual({ 'FL1-A': 'T', 'FL3-A': 'Live' });
    expect(s.getAppliedTemplate('/a.fcs')).toBe('panel');
    s.setAlias('/b.fcs', 5, 'X', 'gone');
    s.applyTemplate('/b.fcs', 'panel', [{ index: 4, short_name: 'FL3-A' }]);
    expect(s.getFileAliases('/b.fcs')).toEqual({ 4: 'Live' });
  });

  it('round-trips through its texts; text that is not JSON leaves the table', () => {
    const s = new ParameterNameStore();
    s.setAlias('/a.fcs', 3, 'FL4', 'CD8');
    s.setAlias('/b.fcs', 0, 'FL1-A', 'T');
    s.saveAsTemplate('/b.fcs', 'tp', params);
    const aliases = s.exportFileAliases();
    expect(JSON.parse(aliases)).toEqual({ '/a.fcs': { aliases: { 3: 'CD8' } }, '/b.fcs': { aliases: { 0: 'T' }, appliedTemplate: 'tp' } });
    expect(aliases).toContain('\n  "/a.fcs"');
    const other = new ParameterNameStore({ console: { error: vi.fn() } });
    other.importFileAliases(aliases);
    other.importTemplates(s.exportTemplates());
    expect(other.exportFileAliases()).toBe(aliases);
    expect(other.getTemplate('tp').mappings).toEqual({ 'FL1-A': 'T' });
    const out = { error: vi.fn() };
    const broken = new ParameterNameStore({ console: out });
    broken.importFileAliases(aliases);
    broken.importFileAliases('{oops');
    broken.importTemplates('[');
    expect(broken.exportFileAliases()).toBe(aliases);
    expect(out.error.mock.calls.map((c) => c[0])).toEqual(['Failed to import file aliases:', 'Failed to import templates:']);
  });
});
