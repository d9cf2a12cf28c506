import { describe, it, expect, vi, beforeEach, afterEach } from 'vitest';
import { WorkspaceStore, isMissingFileError } from './workspaceStore.svelte.js';
import { applyWorkspaceDocument } from './apply.js';
import { checkGateRecords } from '$lib/gates/template.js';
import { RETIRED_SNAPSHOT } from './document.js';

const t = (key, p = {}) => `${key}${Object.keys(p).length ? ' ' + JSON.stringify(p) : ''}`;
const ORPHAN = '/data/unsaved-analysis.autosave';
const doc = (extra = {}) => ({ version: 2, savedAt: '2026-01-01T10:00:00.000Z', files: { paths: ['/d/a.fcs'], activeIndex: 0 }, gates: [], ...extra });

/** A page of open paths, a file system of texts, and a dialog that answers from a list. */
function setup({ files = {}, answers = [], interval = 30, failWrites = [], failReads = {}, openPaths = [], labelSets = null } = {}) {
  const fs = new Map(Object.entries(files));
  const open = [...openPaths];
  const invoke = vi.fn(async (cmd, a) => {
    if (cmd === 'load_workspace') {
      if (failReads[a.path]) throw new Error(failReads[a.path]);
      if (!fs.has(a.path)) throw new Error('Failed to load workspace: No such file or directory (os error 2)');
      return fs.get(a.path);
    }
    if (cmd === 'save_workspace') {
      if (failWrites.some((p) => a.path.startsWith(p))) throw new Error('Failed to write temporary workspace file: Permission denied (os error 13)');
      fs.set(a.path, a.data);
      return null;
    }
    throw new Error(`unexpected ${cmd}`);
  });
  const asked = [];
  const choose = vi.fn(async (text, opts) => {
    asked.push({ text, ...opts });
    return answers.shift() ?? null;
  });
  const target = {
    clearAnnotations() {},
    clearLabelSets: async () => {},
    clearGates() {},
    clearCompensation() {},
    resetViews() {},
    clearGroups() {},
    clearSelection() {},
    openFile: async (p) => {
      if (p.includes('missing')) throw new Error('no such file');
      open.push(p);
    },
    setDisplayName() {},
    setActive() {},
    openPaths: () => open,
    activePath: () => open[0] ?? null,
    restoreLabelSets: async () => [],
    restoreGates() {},
    clearHistory() {},
    restoreCompensation: async () => {},
    ensureCompensationDefaults() {},
    activateCompensation() {},
    importAliases() {},
    restoreViews() {},
    restoreStatsTable() {},
    createGroup() {},
    evaluateAllGates: async () => {}
  };
  const recent = { addWorkspace: vi.fn(), removeWorkspace: vi.fn() };
  const log = { error: vi.fn() };
  const store = new WorkspaceStore({
    invoke,
    labelSets,
    page: {
      collect: () => ({
        files: open.map((p) => ({ path: p, name: p.split('/').pop() })),
        activePath: open[0] ?? null,
        groups: [],
        gates: [],
        compensation: {},
        aliases: { fileAliases: '{}', templates: '{}' },
        plotView: null,
        views: {},
        statsTable: {}
      }),
      target,
      openFileCount: () => open.length,
      closeAllFiles: () => open.splice(0),
      relocate: async (from, to) => {
        open.push(to);
      },
      hasGates: () => false,
      evaluateAllGates: async () => {}
    },
    choose,
    saveDialog: vi.fn(async () => '/w/new.qvws'),
    openDialog: vi.fn(async () => null),
    dataDir: async () => '/data',
    join: async (a, b) => `${a}/${b}`,
    recent,
    autoSaveInterval: () => interval,
    appVersion: () => '2.0.0',
    updates: { available: () => false, updateNow: vi.fn() },
    t,
    localize: (e) => String(e?.message ?? e),
    formatWhen: (iso) => `when(${iso})`,
    settle: async () => {},
    now: () => new Date('2026-02-01T12:00:00.000Z'),
    log
  });
  return { store, fs, invoke, choose, asked, open, recent, log, target };
}

describe('label sets', () => {
  const labelGate = { id: 'g1', name: 'L', gate: { type: 'label', set_id: 's1', label: 'a' } };
  const withLabelGate = (store) => {
    const serialize = store.serializeWorkspace.bind(store);
    store.serializeWorkspace = () => ({ ...serialize(), gates: [labelGate] });
  };

  it('are snapshotted only through the label-set dependency, and not at all without one', async () => {
    const { store, invoke } = setup();
    withLabelGate(store);
    expect((await store.serializeWorkspaceWithLabels()).labelSets).toBeUndefined();
    expect(invoke).not.toHaveBeenCalled();

    const snapshot = vi.fn(async () => [{ setId: 's1', source: 'labels.csv' }]);
    const withSets = setup({ labelSets: { snapshot, restore: vi.fn() } });
    withLabelGate(withSets.store);
    expect((await withSets.store.serializeWorkspaceWithLabels()).labelSets).toEqual([{ setId: 's1', source: 'labels.csv' }]);
    expect(withSets.invoke).not.toHaveBeenCalled();
  });

  it('that no saved gate uses are left out of the workspace', async () => {
    const snapshot = vi.fn(async () => [
      { setId: 'old', source: 'earlier.csv' },
      { setId: 's1', source: 'labels.csv' }
    ]);
    const { store } = setup({ labelSets: { snapshot, restore: vi.fn() } });
    withLabelGate(store);
    expect((await store.serializeWorkspaceWithLabels()).labelSets).toEqual([{ setId: 's1', source: 'labels.csv' }]);

    const none = setup({ labelSets: { snapshot: vi.fn(async () => [{ setId: 'old', source: 'earlier.csv' }]), restore: vi.fn() } });
    withLabelGate(none.store);
    expect((await none.store.serializeWorkspaceWithLabels()).labelSets).toBeUndefined();
  });

  it('of a relocated file are restored through the page and their problems told', async () => {
    const sets = [{ source: 'labels.csv', sourceFile: { path: '/old/missing.fcs' } }];
    const withMissing = JSON.stringify(doc({ files: { paths: ['/d/a.fcs', '/old/missing.fcs'], activeIndex: 0 }, labelSets: sets }));
    const { store, target, invoke } = setup({ files: { '/w/m.qvws': withMissing } });
    target.restoreLabelSets = vi.fn(async () => ['labels.csv: Label set broken']);
    expect(await store.openWorkspacePath('/w/m.qvws')).toBe(true);
    expect(await store.relocateFile('/old/missing.fcs', '/new/found.fcs')).toBe(true);
    expect(target.restoreLabelSets).toHaveBeenLastCalledWith('/new/found.fcs', sets);
    expect(store.error).toMatch(/labelsNotRestored.*labels\.csv: Label set broken/);
    expect(invoke.mock.calls.map((c) => c[0])).not.toContain('restore_label_sets');
    store.destroy();
  });
});

describe('views the reopened files cannot show', () => {
  it('an axis on a computed column is reported beside the opened workspace', async () => {
    const { store, target } = setup({ files: { '/w/u.qvws': JSON.stringify(doc({ views: { layout: '1x1', main: {} } })) } });
    target.restoreViews = vi.fn(() => ['UMAP1', 'UMAP2']);
    expect(await store.openWorkspacePath('/w/u.qvws')).toBe(true);
    expect(store.error).toMatch(/The plot showed UMAP1, UMAP2, computed columns that a workspace does not keep/);
    store.destroy();
  });
});

const flush = async () => {
  for (let i = 0; i < 10; i++) await Promise.resolve();
};

describe('recovery snapshots', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('writes one snapshot an interval after the last edit, beside the workspace', async () => {
    const { store, fs } = setup({ openPaths: ['/d/a.fcs'] });
    store.currentPath = '/w/run.qvws';
    store.markDirty();
    await vi.advanceTimersByTimeAsync(20_000);
    store.markDirty();
    await vi.advanceTimersByTimeAsync(20_000);
    expect(fs.has('/w/run.qvws.autosave')).toBe(false);
    await vi.advanceTimersByTimeAsync(10_000);
    const snap = JSON.parse(fs.get('/w/run.qvws.autosave'));
    expect(snap.files.paths).toEqual(['/d/a.fcs']);
    expect(store.isDirty).toBe(true);
  });

  it('writes nothing with the interval at 0, and none while opted out until the next edit', async () => {
    const off = setup({ interval: 0 });
    off.store.markDirty();
    await vi.advanceTimersByTimeAsync(600_000);
    expect(off.fs.size).toBe(0);

    const { store, fs } = setup({ openPaths: ['/d/a.fcs'] });
    store.markDirty();
    await store.discardRecoverySnapshot();
    expect(fs.get(ORPHAN)).toBe(RETIRED_SNAPSHOT);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(fs.get(ORPHAN)).toBe(RETIRED_SNAPSHOT);
    store.markDirty();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(JSON.parse(fs.get(ORPHAN)).version).toBe(2);
  });

  it('a failed snapshot beside the workspace is told once and goes to the data folder', async () => {
    const { store, fs } = setup({ openPaths: ['/d/a.fcs'], failWrites: ['/w/'] });
    store.currentPath = '/w/run.qvws';
    store.markDirty();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(store.error).toContain('workspace.persistence.autoSaveFailed');
    expect(store.error).toContain('Permission denied');
    expect(JSON.parse(fs.get(ORPHAN)).files.paths).toEqual(['/d/a.fcs']);
    store.error = null;
    store.markDirty();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(store.error).toBeNull();
  });

  it('a snapshot that cannot be written anywhere is told, not taken for success', async () => {
    const { store } = setup({ openPaths: ['/d/a.fcs'], failWrites: ['/w/', '/data/'] });
    store.currentPath = '/w/run.qvws';
    store.markDirty();
    await vi.advanceTimersByTimeAsync(30_000);
    expect(store.error).toContain('workspace.persistence.autoSaveFailed');
    expect(await store.writeRecoverySnapshot()).toBe(false);
  });
});

describe('saving', () => {
  it('asks for a path the first time, then retires the orphan snapshot', async () => {
    const { store, fs, recent } = setup({ openPaths: ['/d/a.fcs'], files: { [ORPHAN]: JSON.stringify(doc()) } });
    store.markDirty();
    expect(await store.saveWorkspace()).toBe(true);
    expect(store.currentPath).toBe('/w/new.qvws');
    expect(store.isDirty).toBe(false);
    expect(JSON.parse(fs.get('/w/new.qvws')).files.paths).toEqual(['/d/a.fcs']);
    expect(fs.get(ORPHAN)).toBe(RETIRED_SNAPSHOT);
    expect(recent.addWorkspace).toHaveBeenCalledWith('/w/new.qvws');
    store.destroy();
  });

  it('asks before saving while files are missing; a failed save keeps the analysis dirty', async () => {
    const { store, fs, asked } = setup({ openPaths: ['/d/a.fcs'], answers: [null], failWrites: ['/w/'] });
    store.missingFiles = [{ originalPath: '/x/b.fcs', fileName: 'b.fcs' }];
    expect(await store.saveWorkspace()).toBe(false);
    expect(asked[0].title).toBe('workspace.persistence.missingOnSaveTitle');
    expect(asked[0].text).toContain('"names":"b.fcs"');
    store.missingFiles = [];
    store.markDirty();
    expect(await store.saveWorkspace()).toBe(false);
    expect(store.error).toContain('Permission denied');
    expect(store.isDirty).toBe(true);
    expect(fs.size).toBe(0);
    store.destroy();
  });
});

describe('opening', () => {
  const later = { ...doc(), savedAt: '2026-01-01T11:00:00.000Z', files: { paths: ['/d/b.fcs'], activeIndex: 0 } };

  it.each([
    ['a later snapshot taken', JSON.stringify(later), ['common.yes'], ['/d/b.fcs'], true],
    ['a later snapshot declined', JSON.stringify(later), ['common.no'], ['/d/a.fcs'], false],
    ['a snapshot of the same time is not offered', JSON.stringify(doc()), [], ['/d/a.fcs'], false],
    ['a snapshot without savedAt is not offered', JSON.stringify({ ...later, savedAt: undefined }), [], ['/d/a.fcs'], false],
    ['a retired snapshot is not offered', RETIRED_SNAPSHOT, [], ['/d/a.fcs'], false]
  ])('%s', async (_, snapshot, answers, opened, dirty) => {
    const { store, open, asked } = setup({ files: { '/w/run.qvws': JSON.stringify(doc()), '/w/run.qvws.autosave': snapshot }, answers: [...answers] });
    expect(await store.loadWorkspaceFromPath('/w/run.qvws')).toBe(true);
    expect(open).toEqual(opened);
    expect(asked.length).toBe(answers.length);
    expect(store.isDirty).toBe(dirty);
    expect(store.currentPath).toBe('/w/run.qvws');
    store.destroy();
  });

  it('asks before opening a newer version and keeps everything when declined', async () => {
    const newer = JSON.stringify({ ...doc(), version: 3, savedBy: '3.0.0', extra: 1 });
    const { store, open, asked } = setup({ files: { '/w/n.qvws': newer }, openPaths: ['/d/kept.fcs'], answers: ['Cancel'] });
    expect(await store.loadWorkspaceFromPath('/w/n.qvws')).toBe(false);
    expect(open).toEqual(['/d/kept.fcs']);
    expect(asked[0].buttons).toEqual(['workspace.newerVersion.openAnyway', 'common.cancel']);
  });

  it('holds back a damaged gate record, opens the rest, says so and writes the record back on save', async () => {
    const good = { id: 'g', name: 'Cells', gate: { type: 'range', param_index: 0, min: 0, max: 1 }, color: '#fff', parentId: null };
    const damaged = { id: 5, name: 'Broken', gate: { type: 'range', param_index: 0, min: 0, max: 1 }, color: '#fff', parentId: null };
    const { store, fs, target, open } = setup({ files: { '/w/d.qvws': JSON.stringify({ ...doc(), gates: [good, damaged] }) } });
    const restored = [];
    target.restoreGates = (list) => restored.push(...list);
    target.gateReadable = (r) => {
      try {
        checkGateRecords([r]);
        return true;
      } catch {
        return false;
      }
    };
    expect(await store.loadWorkspaceFromPath('/w/d.qvws')).toBe(true);
    expect(open).toEqual(['/d/a.fcs']);
    expect(restored.map((g) => g.id)).toEqual(['g']);
    expect(store.error).toBe('These gates could not be read, so they are not shown; they are kept in the file unchanged: Broken');
    expect(await store.saveWorkspace()).toBe(true);
    expect(JSON.parse(fs.get('/w/d.qvws')).gates).toContainEqual(damaged);
  });

  it('opens a newer version anyway and writes its version and unknown keys back', async () => {
    const spline = { id: 's', name: 'Blob', gate: { type: 'spline', knots: [1, 2] }, color: '#fff', parentId: null };
    const newer = JSON.stringify({ extra: { a: 1 }, ...doc(), version: 3, savedBy: '3.0.0', gates: [spline] });
    const { store, fs } = setup({ files: { '/w/n.qvws': newer }, answers: ['workspace.newerVersion.openAnyway'] });
    expect(await store.loadWorkspaceFromPath('/w/n.qvws')).toBe(true);
    expect(store.newerOrigin).toEqual({ version: 3, savedBy: '3.0.0' });
    expect(await store.saveWorkspace()).toBe(true);
    const saved = JSON.parse(fs.get('/w/n.qvws'));
    expect(saved.version).toBe(3);
    expect(saved.extra).toEqual({ a: 1 });
    expect(saved.gates).toEqual([spline]);
    store.detachWorkspace();
    expect(store.newerOrigin).toBeNull();
    expect(store.detachedFrom).toBe('/w/n.qvws');
  });

  it.each([
    ['not JSON', '{', /JSON/],
    ['not a workspace', '{"version":2}', /^This is not a usable workspace file: it has no file list\.$/]
  ])('an unusable file (%s) changes nothing', async (_, text, message) => {
    const { store, open } = setup({ files: { '/w/bad.qvws': text }, openPaths: ['/d/kept.fcs'] });
    expect(await store.loadWorkspaceFromPath('/w/bad.qvws')).toBe(false);
    expect(store.error).toMatch(message);
    expect(open).toEqual(['/d/kept.fcs']);
  });

  it('lists files that could not be opened and drops a vanished workspace from the recent list', async () => {
    const withMissing = JSON.stringify(doc({ files: { paths: ['/d/a.fcs', '/old/missing.fcs'], activeIndex: 1 } }));
    const { store, recent } = setup({ files: { '/w/m.qvws': withMissing } });
    expect(await store.openWorkspacePath('/w/m.qvws')).toBe(true);
    expect(store.missingFiles).toEqual([{ originalPath: '/old/missing.fcs', fileName: 'missing.fcs' }]);
    expect(store.error).toBe('Could not open 1 file: missing.fcs');
    expect(await store.relocateFile('/old/missing.fcs', '/new/found.fcs')).toBe(true);
    expect(store.missingFiles).toEqual([]);
    expect(await store.openWorkspacePath('/w/gone.qvws')).toBe(false);
    expect(recent.removeWorkspace).toHaveBeenCalledWith('/w/gone.qvws');
    store.destroy();
  });

  it.each([
    ['Failed to load workspace: No such file or directory (os error 2)', true],
    ['ENOENT: no such file', true],
    ['The system cannot find the file specified.', true],
    ['os error 21', false],
    ['Permission denied (os error 13)', false]
  ])('missing-file text %s', (text, want) => {
    expect(isMissingFileError(text)).toBe(want);
  });
});

describe('recovery at start', () => {
  const orphan = JSON.stringify(doc({ gates: [{ id: 'g' }] }));

  it.each([
    ['restored on yes and kept until the next snapshot', { [ORPHAN]: orphan }, {}, ['common.yes'], true, orphan],
    ['retired on no', { [ORPHAN]: orphan }, {}, ['common.no'], false, RETIRED_SNAPSHOT],
    ['a passing read failure keeps it', { [ORPHAN]: orphan }, { [ORPHAN]: 'Failed to load workspace: Input/output error (os error 5)' }, [], false, orphan],
    ['a snapshot without files is retired', { [ORPHAN]: JSON.stringify(doc({ files: { paths: [] } })) }, {}, [], false, RETIRED_SNAPSHOT],
    ['nothing there', {}, {}, [], false, undefined]
  ])('%s', async (_, files, failReads, answers, result, left) => {
    const { store, fs, asked } = setup({ files, failReads, answers: [...answers] });
    expect(await store.recoverUnsavedAnalysis()).toBe(result);
    expect(fs.get(ORPHAN)).toBe(left);
    expect(asked.length).toBe(answers.length);
    if (failReads[ORPHAN]) expect(store.error).toContain('workspace.persistence.snapshotUnreadable');
    if (result) {
      expect(asked[0].text).toContain('"files":"workspace.persistence.files {\\"count\\":1}"');
      expect(store.isDirty).toBe(true);
    }
    store.destroy();
  });

  it('sets an unreadable snapshot aside before retiring it', async () => {
    const { store, fs } = setup({ files: { [ORPHAN]: '{"version":2,"files":' } });
    expect(await store.recoverUnsavedAnalysis()).toBe(false);
    const aside = [...fs.keys()].find((k) => k.startsWith(`${ORPHAN}.unreadable-`));
    expect(fs.get(aside)).toBe('{"version":2,"files":');
    expect(fs.get(ORPHAN)).toBe(RETIRED_SNAPSHOT);
    expect(store.error).toContain('workspace.persistence.snapshotSetAside');
  });

  it('does nothing while files are open', async () => {
    const { store, fs } = setup({ files: { [ORPHAN]: orphan }, openPaths: ['/d/a.fcs'] });
    expect(await store.recoverUnsavedAnalysis()).toBe(false);
    expect(fs.get(ORPHAN)).toBe(orphan);
  });
});

describe('applying a document', () => {
  it('opens, names, activates, groups and reports in order', async () => {
    const { target } = setup();
    const calls = [];
    const spy = (name, fn = () => {}) => (...a) => {
      calls.push([name, ...a]);
      return fn(...a);
    };
    for (const k of ['setDisplayName', 'setActive', 'createGroup', 'restoreGates', 'restoreCompensation', 'restoreLabelSets']) target[k] = spy(k, target[k]);
    target.restoreLabelSets = spy('restoreLabelSets', async () => ['Label set broken']);
    const gate = (id, extra = {}) => ({ id, name: id, gate: { type: 'rectangle' }, color: '#fff', parentId: null, junk: 1, ...extra });
    const out = await applyWorkspaceDocument(
      {
        version: 2,
        files: { paths: ['/d/a.fcs', '/d/missing.fcs', '/d/b.fcs'], activeIndex: 1, names: { '/d/b.fcs': 'B', '/d/missing.fcs': 'M' } },
        gates: [gate('g1'), 'junk'],
        groups: [{ id: 'old', name: 'G', filePaths: ['/d/b.fcs', '/d/missing.fcs'] }],
        compensation: { isApplied: true, matrix: { channels: ['A'], values: [1], size: 1 } },
        labelSets: [{ source: 'labels.csv', sourceFile: { path: '/d/b.fcs' } }, { source: 'other.csv', sourceFile: { path: '/d/missing.fcs' } }]
      },
      target
    );
    expect(out.missing).toEqual(['/d/missing.fcs']);
    expect(calls.find((c) => c[0] === 'setActive')).toBeUndefined();
    expect(calls.filter((c) => c[0] === 'setDisplayName')).toEqual([['setDisplayName', '/d/b.fcs', 'B']]);
    expect(calls.find((c) => c[0] === 'createGroup')).toEqual(['createGroup', 'G', ['/d/b.fcs']]);
    expect(calls.find((c) => c[0] === 'restoreGates')[1]).toEqual([{ id: 'g1', name: 'g1', gate: { type: 'rectangle' }, color: '#fff', parentId: null }]);
    expect(Object.keys(calls.find((c) => c[0] === 'restoreCompensation')[1])).toEqual(['/d/a.fcs', '/d/b.fcs']);
    expect(out.error).toBe(
      'Some imported label populations could not be restored: other.csv: its file (/d/missing.fcs) is not open; Label set broken\nCould not open 1 file: missing.fcs'
    );
  });
});

describe('the order a document is applied in', () => {
  it('makes the shown file active once, after its gates, compensation and views are restored for it', async () => {
    const { target } = setup();
    const calls = [];
    let active = null;
    target.activePath = () => active;
    target.setActive = (p) => {
      calls.push(['setActive', p]);
      active = p;
    };
    for (const k of ['restoreGates', 'restoreCompensation', 'activateCompensation', 'restoreViews', 'restoreStatsTable', 'evaluateAllGates']) {
      const fn = target[k];
      target[k] = (...a) => {
        calls.push([k, ...a]);
        return fn(...a);
      };
    }
    const gate = { id: 'g1', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } };
    await applyWorkspaceDocument(
      { version: 2, files: { paths: ['/d/a.fcs', '/d/b.fcs', '/d/c.fcs'], activeIndex: 1 }, gates: [gate], compensation: {}, views: {}, plotView: null, statsTable: {} },
      target
    );
    const names = calls.map((c) => c[0]);
    expect(names.filter((n) => n === 'setActive')).toHaveLength(1);
    for (const before of ['restoreGates', 'restoreCompensation', 'activateCompensation', 'restoreViews', 'restoreStatsTable']) {
      expect(names.indexOf(before)).toBeLessThan(names.indexOf('setActive'));
    }
    // each restore is told which file will be shown, though none is active yet
    for (const k of ['restoreGates', 'activateCompensation', 'restoreViews', 'restoreStatsTable', 'evaluateAllGates']) {
      expect([k, calls.find((c) => c[0] === k).at(-1)]).toEqual([k, '/d/b.fcs']);
    }
  });

  it("asks for the other files' counts only once the shown file's are in and drawn", async () => {
    const { target } = setup();
    let active = null;
    target.activePath = () => active;
    target.setActive = (p) => (active = p);
    const asked = [];
    const answers = new Map();
    target.evaluateAllGates = async (p, o) => {
      if (o?.after && (await o.after) === false) return;
      asked.push(p);
      return new Promise((ok) => answers.set(p, ok));
    };
    let painted = () => {};
    target.afterPaint = () => {
      asked.push('paint');
      return new Promise((ok) => (painted = ok));
    };
    const gate = { id: 'g1', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } };
    const run = applyWorkspaceDocument({ version: 2, files: { paths: ['/d/a.fcs', '/d/b.fcs', '/d/c.fcs'], activeIndex: 1 }, gates: [gate] }, target);
    await vi.waitFor(() => expect(asked).toEqual(['/d/b.fcs']));
    answers.get('/d/b.fcs')();
    await vi.waitFor(() => expect(asked).toEqual(['/d/b.fcs', 'paint']));
    await new Promise((ok) => setTimeout(ok, 20));
    expect(asked).toEqual(['/d/b.fcs', 'paint']);
    painted();
    await vi.waitFor(() => expect(asked).toEqual(['/d/b.fcs', 'paint', '/d/a.fcs', '/d/c.fcs']));
    // the document is applied once every file's counts are in
    let done = false;
    run.then(() => (done = true));
    answers.get('/d/a.fcs')();
    await new Promise((ok) => setTimeout(ok, 20));
    expect(done).toBe(false);
    answers.get('/d/c.fcs')();
    await run;
  });

  it("makes the shown file active once its counts are in, so its controls are first drawn with them", async () => {
    const { target } = setup();
    let active = null;
    target.activePath = () => active;
    const events = [];
    target.setActive = (p) => {
      events.push(`active ${p}`);
      active = p;
    };
    const answers = new Map();
    target.evaluateAllGates = async (p, o) => {
      if (o?.after && (await o.after) === false) return;
      events.push(`count ${p} (shown: ${active})`);
      return new Promise((ok) => answers.set(p, ok));
    };
    target.afterPaint = async () => void events.push('paint');
    target.restoreViews = () => void events.push('views');
    const gate = { id: 'g1', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } };
    const run = applyWorkspaceDocument({ version: 2, files: { paths: ['/d/a.fcs', '/d/b.fcs'], activeIndex: 1 }, gates: [gate] }, target);
    await vi.waitFor(() => expect(events).toEqual(['count /d/b.fcs (shown: null)', 'views']));
    // not shown while its counts are out, though the wait is far from over
    await new Promise((ok) => setTimeout(ok, 20));
    expect(active).toBe(null);
    answers.get('/d/b.fcs')();
    await vi.waitFor(() => expect(events).toEqual(['count /d/b.fcs (shown: null)', 'views', 'active /d/b.fcs', 'paint', 'count /d/a.fcs (shown: /d/b.fcs)']));
    answers.get('/d/a.fcs')();
    await run;
  });

  it("begins the other files' passes, held back, before the shown file's counts are in", async () => {
    const { target } = setup();
    let active = null;
    target.activePath = () => active;
    target.setActive = (p) => (active = p);
    const begun = [];
    target.evaluateAllGates = (p, o) => {
      begun.push([p, !!o?.after]);
      return p === '/d/b.fcs' ? new Promise(() => {}) : Promise.resolve();
    };
    const gate = { id: 'g1', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } };
    void applyWorkspaceDocument({ version: 2, files: { paths: ['/d/a.fcs', '/d/b.fcs', '/d/c.fcs'], activeIndex: 1 }, gates: [gate] }, target);
    await vi.waitFor(() => expect(begun).toEqual([['/d/b.fcs', false], ['/d/a.fcs', true], ['/d/c.fcs', true]]));
    expect(active).toBe(null);
  });

  it("asks for each other file's counts in a task of its own, and not for a file closed meanwhile", async () => {
    const { target } = setup();
    let active = null;
    target.activePath = () => active;
    target.setActive = (p) => (active = p);
    const open = ['/d/a.fcs', '/d/b.fcs', '/d/c.fcs', '/d/d.fcs'];
    target.openFiles = async () => open.map(() => null);
    target.openPaths = () => open;
    // a count of the tasks that have run, to tell which task each file was asked in
    let turn = 0;
    let ticking = true;
    const tick = () => {
      turn += 1;
      if (ticking) setTimeout(tick, 0);
    };
    setTimeout(tick, 0);
    const asked = [];
    target.evaluateAllGates = async (p, o) => {
      if (o?.after && (await o.after) === false) return;
      asked.push([p, turn]);
      // the first other file's requests are sent: the page closes the third meanwhile
      if (p === '/d/b.fcs') open.splice(open.indexOf('/d/c.fcs'), 1);
    };
    target.afterPaint = async () => {};
    const gate = { id: 'g1', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } };
    await applyWorkspaceDocument({ version: 2, files: { paths: [...open], activeIndex: 0 }, gates: [gate] }, target);
    ticking = false;
    expect(asked.map(([p]) => p)).toEqual(['/d/a.fcs', '/d/b.fcs', '/d/d.fcs']);
    expect(asked[2][1]).toBeGreaterThan(asked[1][1]);
  });

  it('keeps a file the analyst made active while the shown file waited for its counts', async () => {
    const { target } = setup();
    let active = null;
    target.activePath = () => active;
    target.setActive = (p) => (active = p);
    let answer = () => {};
    target.evaluateAllGates = (p) => (p === '/d/b.fcs' ? new Promise((ok) => (answer = ok)) : Promise.resolve());
    target.afterPaint = async () => {};
    const gate = { id: 'g1', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } };
    const run = applyWorkspaceDocument({ version: 2, files: { paths: ['/d/a.fcs', '/d/b.fcs'], activeIndex: 1 }, gates: [gate] }, target);
    await new Promise((ok) => setTimeout(ok, 10));
    active = '/d/a.fcs';
    answer();
    await run;
    expect(active).toBe('/d/a.fcs');
  });

  it.each([
    ['counts that do not come', () => new Promise(() => {})],
    ['counts that fail', () => Promise.reject(new Error('the back end could not be reached'))]
  ])('shows the file all the same after %s', async (_, answer) => {
    const { target } = setup();
    let active = null;
    target.activePath = () => active;
    target.setActive = (p) => (active = p);
    target.shownCountsWaitMs = 30;
    target.evaluateAllGates = answer;
    const gate = { id: 'g1', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } };
    void applyWorkspaceDocument({ version: 2, files: { paths: ['/d/a.fcs', '/d/b.fcs'], activeIndex: 0 }, gates: [gate] }, { ...target, log: { error() {} } });
    await vi.waitFor(() => expect(active).toBe('/d/a.fcs'), { timeout: 1000 });
  });

  it.each([
    ['the document names no open file: the last one opened is shown', { paths: ['/d/a.fcs', '/d/b.fcs', '/d/missing.fcs'], activeIndex: 2 }, '/d/b.fcs'],
    ['the document names none at all', { paths: ['/d/a.fcs', '/d/b.fcs'] }, '/d/b.fcs']
  ])('%s', async (_, filesSection, shown) => {
    const { target } = setup();
    let active = null;
    target.activePath = () => active;
    target.setActive = (p) => (active = p);
    await applyWorkspaceDocument({ version: 2, files: filesSection, gates: [] }, target);
    expect(active).toBe(shown);
  });

  it('reads the document and its snapshot together, and reads the document again after saving the analysis first', async () => {
    const held = [];
    const { store, invoke, open } = setup({ files: { '/w/a.qvws': JSON.stringify(doc()), '/w/a.qvws.autosave': RETIRED_SNAPSHOT } });
    const answer = invoke.getMockImplementation();
    invoke.mockImplementation((cmd, a) => (cmd === 'load_workspace' ? new Promise((ok) => held.push(() => ok(answer(cmd, a)))) : answer(cmd, a)));
    const run = store.openWorkspacePath('/w/a.qvws');
    await vi.waitFor(() => expect(held).toHaveLength(2));
    expect(invoke.mock.calls.map((c) => c[1].path)).toEqual(['/w/a.qvws', '/w/a.qvws.autosave']);
    held.splice(0).forEach((h) => h());
    expect(await run).toBe(true);
    expect(open).toEqual(['/d/a.fcs']);
    expect(invoke.mock.calls).toHaveLength(2);

    // Saving first rewrites the file: what the probe read is not opened.
    invoke.mockImplementation(answer);
    const dirty = setup({ files: { '/w/a.qvws': JSON.stringify(doc()) }, openPaths: ['/d/kept.fcs'], answers: ['workspace.persistence.save'] });
    dirty.store.currentPath = '/w/a.qvws';
    dirty.store.markDirty();
    expect(await dirty.store.openWorkspacePath('/w/a.qvws')).toBe(true);
    expect(dirty.open).toEqual(['/d/kept.fcs']);
    dirty.store.destroy();
    store.destroy();
  });
});

describe('opening a workspace with gates', () => {
  it('counts the active file first, then the other files side by side', async () => {
    const gate = { id: 'g1', name: 'R', parentId: null, gate: { type: 'range', param_index: 0, min: 0, max: 1 } };
    const text = JSON.stringify(doc({ files: { paths: ['/d/a.fcs', '/d/b.fcs', '/d/c.fcs'], activeIndex: 1 }, gates: [gate] }));
    const { store, target } = setup({ files: { '/w/g.qvws': text } });
    let active = null;
    target.setActive = (p) => (active = p);
    target.activePath = () => active;
    const events = [];
    const held = [];
    target.evaluateAllGates = async (p, o) => {
      if (o?.after && (await o.after) === false) return;
      events.push(`start ${p}`);
      return new Promise((ok) =>
        held.push(() => {
          events.push(`end ${p}`);
          ok();
        })
      );
    };
    const run = store.openWorkspacePath('/w/g.qvws');
    await vi.waitFor(() => expect(events).toEqual(['start /d/b.fcs']));
    held.shift()();
    await vi.waitFor(() => expect(events).toEqual(['start /d/b.fcs', 'end /d/b.fcs', 'start /d/a.fcs', 'start /d/c.fcs']));
    held.forEach((h) => h());
    expect(await run).toBe(true);
  });
});
