import { describe, it, expect, vi } from 'vitest';
import { FileStore } from './fileStore.svelte.js';
import { ParameterNameStore } from './parameterNames.svelte.js';

const info = (extra = {}) => ({
  total_events: 100,
  parameter_count: 2,
  parameters: [
    { index: 0, short_name: 'FL1-A', long_name: ' CD3 ' },
    { index: 1, short_name: 'FL2-A', long_name: '' }
  ],
  has_compensation: false,
  warnings: [],
  ...extra
});

function setup(reply = () => info()) {
  let n = 0;
  const calls = [];
  const invoke = vi.fn(async (cmd, args) => {
    calls.push([cmd, args]);
    if (cmd === 'open_fcs_file') return reply(args.path);
    return null;
  });
  const names = new ParameterNameStore();
  const store = new FileStore({ invoke, newId: () => `id${++n}`, parameterNames: names, localize: (e) => `L:${e}` });
  return { store, invoke, calls, names };
}

describe('opening files', () => {
  it('reads several files side by side and lists them in the order asked, whatever order the answers take', async () => {
    const waiting = new Map();
    const { store, invoke } = setup();
    invoke.mockImplementation((cmd, args) => new Promise((ok, fail) => waiting.set(args.path, { ok, fail })));
    const paths = ['/d/a.fcs', '/d/b.fcs', '/d/bad.fcs', '/d/c.fcs'];
    const run = store.openFiles(paths);
    await Promise.resolve();
    expect([...waiting.keys()]).toEqual(paths);
    waiting.get('/d/c.fcs').ok(info({ total_events: 3 }));
    waiting.get('/d/bad.fcs').fail('not an FCS file');
    waiting.get('/d/b.fcs').ok(info({ total_events: 2 }));
    waiting.get('/d/a.fcs').ok(info({ total_events: 1 }));
    const failed = await run;
    expect(failed).toEqual([null, null, 'not an FCS file', null]);
    expect(store.files.map((f) => [f.name, f.info.total_events])).toEqual([['a.fcs', 1], ['b.fcs', 2], ['c.fcs', 3]]);
    expect(store.activeFile.path).toBe('/d/c.fcs');
    // a file open already is not read again
    expect(await store.openFiles(['/d/b.fcs'])).toEqual([null]);
    expect(invoke).toHaveBeenCalledTimes(4);
    expect(store.activeFile.path).toBe('/d/b.fcs');
  });

  it('one entry per file however its path is written, a different text for ".."', async () => {
    const { store, calls } = setup();
    expect(await store.openFile('/data/run1.fcs')).toBe(true);
    await store.openFile('/data/other.fcs');
    for (const again of ['/data/run1.fcs', '/data/./run1.fcs', '/data//run1.fcs']) {
      expect(await store.openFile(again)).toBe(false);
      expect(store.activeFile.path).toBe('/data/run1.fcs');
    }
    expect(await store.openFile('/data/x/../run1.fcs')).toBe(true);
    expect(store.files.map((f) => f.name)).toEqual(['run1.fcs', 'other.fcs', 'run1.fcs']);
    expect(calls.filter(([c]) => c === 'open_fcs_file')).toHaveLength(3);
  });

  it('two opens of one file at once make one entry; a failure reaches both callers', async () => {
    let release;
    const gate = new Promise((r) => (release = r));
    const { store, invoke } = setup();
    invoke.mockImplementationOnce(async () => {
      await gate;
      return info();
    });
    const a = store.openFile('/d/a.fcs');
    const b = store.openFile('/d/./a.fcs');
    release();
    expect(await Promise.all([a, b])).toEqual([true, false]);
    expect(store.files).toHaveLength(1);

    invoke.mockImplementationOnce(async () => {
      throw 'Failed to open FCS file: bad';
    });
    const c = store.openFile('/d/b.fcs');
    const d = store.openFile('/d//b.fcs');
    await expect(c).rejects.toBe('Failed to open FCS file: bad');
    await expect(d).rejects.toBe('Failed to open FCS file: bad');
    expect(store.files).toHaveLength(1);
    expect(store.error).toBe('L:Failed to open FCS file: bad');
    expect(store.isLoading).toBe(false);
    expect(store.pendingOpens.size).toBe(0);
  });

  it('warnings become a notice, markers are registered trimmed', async () => {
    const w = [{ kind: 'legacy_comp_unsupported', message: 'x' }];
    const { store, names } = setup((p) => info(p.includes('warn') ? { warnings: w } : {}));
    await store.openFile('/d/plain.fcs');
    await store.openFile('/d/warn.fcs');
    expect(store.fileNotices).toEqual([{ fileId: 'id2', fileName: 'warn.fcs', warnings: w }]);
    expect(names.getDisplayName('/d/plain.fcs', 0, 'FL1-A')).toBe('CD3');
    expect(names.getDisplayName('/d/plain.fcs', 1, 'FL2-A')).toBe('FL2-A');
    store.dismissFileNotice('id2');
    expect(store.fileNotices).toEqual([]);
  });

  it('refresh replaces the information without a new notice; a failed refresh changes nothing', async () => {
    let events = 100;
    const { store, invoke } = setup(() => info({ total_events: events, warnings: [{ kind: 'log_range_invalid', message: 'm' }] }));
    await store.openFile('/d/a.fcs');
    store.dismissFileNotice(store.files[0].id);
    events = 200;
    await store.refreshFile('/d/./a.fcs');
    expect(store.files[0].info.total_events).toBe(200);
    expect(store.fileNotices).toEqual([]);
    invoke.mockImplementationOnce(async () => {
      throw 'gone';
    });
    await expect(store.refreshFile('/d/a.fcs')).rejects.toBe('gone');
    expect(store.files[0].info.total_events).toBe(200);
  });
});

describe('closing files', () => {
  async function five() {
    const s = setup();
    for (const n of [1, 2, 3, 4, 5]) await s.store.openFile(`/d/f${n}.fcs`);
    return s;
  }

  it.each([
    ['the active third of five', 2, 'f4.fcs'],
    ['the active last', 4, 'f4.fcs'],
    ['the active first', 0, 'f2.fcs']
  ])('closing %s activates the file now at its place', async (_, index, next) => {
    const { store } = await five();
    store.setActiveFile(store.files[index].id);
    store.closeFile(store.files[index].id);
    expect(store.activeFile.name).toBe(next);
  });

  it('evicts without waiting, ignores a failed eviction, leaves groups, notices and selection', async () => {
    const { store, invoke, names } = await five();
    invoke.mockImplementation(async (cmd) => {
      if (cmd === 'evict_fcs_file') throw 'evict failed';
      return info();
    });
    names.setAlias('/d/f2.fcs', 0, 'FL1-A', 'T cells');
    const id = store.files[1].id;
    const g = store.createGroup('G');
    store.addToGroup(g, [id, store.files[0].id]);
    store.toggleSelection(id);
    store.fileNotices.push({ fileId: id, fileName: 'f2.fcs', warnings: [] });
    store.setActiveFile(store.files[0].id);
    store.closeFile(id);
    await Promise.resolve();
    await new Promise((r) => setTimeout(r, 0));
    expect(invoke).toHaveBeenCalledWith('evict_fcs_file', { path: '/d/f2.fcs' });
    expect(store.groups[0].fileIds).toEqual([store.files[0].id]);
    expect(store.selectedFileIds.size).toBe(0);
    expect(store.fileNotices).toEqual([]);
    expect(store.activeFile.name).toBe('f1.fcs');
    expect(names.getDisplayName('/d/f2.fcs', 0, 'FL1-A')).toBe('T cells');
  });

  it('closing every file leaves none active', async () => {
    const { store } = await five();
    store.selectAll();
    store.closeFiles(store.selectedFiles.map((f) => f.id));
    expect(store.files).toEqual([]);
    expect(store.activeFileId).toBe(null);
    expect(store.selectedFileIds.size).toBe(0);
  });
});

describe('groups and selection', () => {
  it('moves, ungroups and deletes without repeats', async () => {
    const { store } = setup();
    for (const n of [1, 2, 3]) await store.openFile(`/d/f${n}.fcs`);
    const [a, b, c] = store.files.map((f) => f.id);
    const g1 = store.createGroup('Day 0');
    const g2 = store.createGroup('Day 1');
    store.addToGroup(g1, [a, b, a]);
    expect(store.groups[0]).toMatchObject({ name: 'Day 0', fileIds: [a, b], collapsed: false });
    store.moveToGroup(g2, [b, c]);
    expect(store.groups.map((g) => g.fileIds)).toEqual([[a], [b, c]]);
    expect(store.ungroupedFiles).toEqual([]);
    store.deleteGroup(g2);
    expect(store.ungroupedFiles.map((f) => f.id)).toEqual([b, c]);
    store.toggleGroupCollapsed(g1);
    expect(store.groups[0].collapsed).toBe(true);
    store.setActiveFile('nope');
    expect(store.activeFileId).toBe(c);
  });
});
