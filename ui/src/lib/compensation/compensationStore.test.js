import { describe, it, expect, vi } from 'vitest';
import { CompensationStore } from './compensationStore.svelte.js';
import { compensationStatus } from './matrix.js';

const own = { channels: ['FL1-A', 'FL2-A'], values: [1, 0.1, 0.05, 1], size: 2, is_valid: true };
const singular = { channels: ['A', 'B'], values: [1, 1, 1, 1], size: 2, is_valid: false };
const flush = () => new Promise((r) => setTimeout(r, 0));

function isSingular(values) {
  return values.length === 4 && values[0] * values[3] - values[1] * values[2] === 0;
}

/** A back end that answers like the real commands; modify replies can be held back. */
function backEnd({ embedded = { '/a.fcs': own, '/b.fcs': own }, holdModify = false } = {}) {
  const held = [];
  const calls = [];
  const invoke = vi.fn(async (cmd, args) => {
    calls.push([cmd, structuredClone(args)]);
    switch (cmd) {
      case 'get_spillover_matrix':
        return structuredClone(embedded[args.path] ?? null);
      case 'spillover_matrix_is_valid':
        return !isSingular(args.values);
      case 'import_compensation_matrix':
        return structuredClone(own);
      case 'modify_spillover_value': {
        const m = args.modification;
        const values = [...m.values];
        values[m.from_index * m.channels.length + m.into_index] = m.new_value;
        const answer = () => {
          if (isSingular(values)) throw 'Failed to modify spillover: Matrix is singular and cannot be inverted';
          return { channels: m.channels, values, size: m.channels.length, is_valid: true };
        };
        if (!holdModify) return answer();
        return new Promise((resolve, reject) => held.push(() => { try { resolve(answer()); } catch (e) { reject(e); } }));
      }
      default:
        return null;
    }
  });
  return { invoke, calls, held };
}

function store(opts) {
  const be = backEnd(opts);
  const s = new CompensationStore({ invoke: be.invoke, localize: (e) => `L:${e}`, openDialog: vi.fn(async () => '/m.csv'), saveDialog: vi.fn(async () => '/out.csv') });
  return { s, ...be };
}

describe('first activation', () => {
  it('a file with an invertible own matrix starts compensated with a copy of it', async () => {
    const { s } = store();
    s.activate('/a.fcs', true);
    expect(s.isLoading).toBe(true);
    await flush();
    expect(s.isLoading).toBe(false);
    expect(s.isApplied).toBe(true);
    expect(s.matrix).toEqual(own);
    expect(s.spilloverArgs()).toEqual({ spilloverChannels: own.channels, spilloverValues: own.values });
    expect(s.compKeyOf('/a.fcs')).toBe(JSON.stringify([own.channels, own.values]));
    expect(s.editRevision).toBe(0);
  });

  it('a singular own matrix is kept but off; no compensation keywords means no state', async () => {
    const { s } = store({ embedded: { '/s.fcs': singular } });
    s.activate('/s.fcs', true);
    await flush();
    expect([s.matrix?.is_valid, s.isApplied, s.spilloverArgs(), s.compKeyOf()]).toEqual([false, false, {}, '']);
    s.toggleApplied();
    expect(s.isApplied).toBe(false);
    s.activate('/none.fcs', false);
    expect(s.embeddedOf('/none.fcs')).toBe(null);
    expect(s.stateOf('/none.fcs')).toEqual({ matrix: null, isApplied: false });
    expect(Object.keys(s.snapshot())).toEqual(['/s.fcs', '/none.fcs']);
  });

  it('switching away and back keeps each file its state; loads are shared', async () => {
    const { s, calls } = store();
    s.activate('/a.fcs', true);
    s.activate('/b.fcs', true);
    s.activate('/a.fcs', true);
    await flush();
    expect(s.stateOf('/b.fcs')?.isApplied).toBe(true);
    expect(s.isApplied).toBe(true);
    s.toggleApplied();
    s.activate('/b.fcs', true);
    expect(s.stateOf('/a.fcs').isApplied).toBe(false);
    expect(calls.filter(([c]) => c === 'get_spillover_matrix')).toHaveLength(2);
  });
});

describe('edits of the analyst', () => {
  async function active() {
    const x = store({ holdModify: true });
    x.s.activate('/a.fcs', true);
    await flush();
    return x;
  }

  it('overlapping edits each start from the previous reply, so none is lost', async () => {
    const { s, held, calls } = await active();
    const e1 = s.setSpilloverValue(0, 1, 0.2);
    const e2 = s.setSpilloverValue(1, 0, 0.3);
    await flush();
    expect(held).toHaveLength(1);
    held.shift()();
    await flush();
    held.shift()();
    await Promise.all([e1, e2]);
    expect(s.matrix.values).toEqual([1, 0.2, 0.3, 1]);
    const sent = calls.filter(([c]) => c === 'modify_spillover_value').map(([, a]) => a.modification.values);
    expect(sent).toEqual([[1, 0.1, 0.05, 1], [1, 0.2, 0.05, 1]]);
    expect(s.editRevision).toBe(2);
  });

  it('an edit with none on the way is the state, told and sent in the same turn; a queued one waits for the reply before it', async () => {
    const { s, held, calls } = await active();
    const told = [];
    s.onChange((p) => told.push([p, calls.filter(([c]) => c === 'modify_spillover_value').length]));
    const e1 = s.setSpilloverValue(0, 1, 0.2);
    // before any await: the redraw can be asked for now, and the edit is out
    expect(s.matrix.values).toEqual([1, 0.2, 0.05, 1]);
    expect(told).toEqual([['/a.fcs', 0]]);
    expect(calls.filter(([c]) => c === 'modify_spillover_value')).toHaveLength(1);
    const e2 = s.setSpilloverValue(1, 0, 0.3);
    expect(s.matrix.values).toEqual([1, 0.2, 0.05, 1]);
    expect(calls.filter(([c]) => c === 'modify_spillover_value')).toHaveLength(1);
    held.shift()();
    await e1;
    await flush();
    expect(s.matrix.values).toEqual([1, 0.2, 0.3, 1]);
    held.shift()();
    await e2;
    expect(s.matrix.values).toEqual([1, 0.2, 0.3, 1]);
  });

  it('an edit is the state while its reply is on the way; the reply, or a refusal, settles it', async () => {
    for (const { value, refused, values } of [
      { value: 0.25, refused: false, values: [1, 0.25, 0.05, 1] },
      { value: 20, refused: true, values: own.values }
    ]) {
      const { s, held } = await active();
      const told = [];
      s.onChange((p) => told.push([p, [...s.stateOf(p).matrix.values]]));
      const e = s.setSpilloverValue(0, 1, value);
      await flush();
      // the plot and counts can be asked for now, with the edited matrix
      expect(s.matrix.values).toEqual([1, value, 0.05, 1]);
      expect(told).toEqual([['/a.fcs', [1, value, 0.05, 1]]]);
      held.shift()();
      await e;
      expect(s.matrix.values).toEqual(values);
      expect(s.error).toBe(refused ? 'L:Failed to modify spillover: Matrix is singular and cannot be inverted' : null);
      // an answer that agrees asks for nothing again; a refusal puts the matrix back
      expect(told.length).toBe(refused ? 2 : 1);
    }
  });

  it('an edit reply lands on the file where it began', async () => {
    const { s, held } = await active();
    const e = s.setSpilloverValue(0, 1, 0.25);
    await flush();
    s.activate('/b.fcs', true);
    await flush();
    held.shift()();
    await e;
    expect(s.stateOf('/a.fcs').matrix.values).toEqual([1, 0.25, 0.05, 1]);
    expect(s.matrix.values).toEqual(own.values);
  });

  it('a reset made while an edit is under way stands', async () => {
    const { s, held } = await active();
    const e = s.setSpilloverValue(0, 1, 0.25);
    await flush();
    s.resetToIdentity();
    held.shift()();
    await e;
    expect(s.matrix.values).toEqual([1, 0, 0, 1]);
  });

  it('a singular edit reports the message and changes nothing', async () => {
    const { s, held } = await active();
    const e = s.setSpilloverValue(0, 1, 20);
    await flush();
    held.shift()();
    await e;
    expect(s.error).toBe('L:Failed to modify spillover: Matrix is singular and cannot be inverted');
    expect(s.matrix).toEqual(own);
  });

  it('an import started on one file goes to that file', async () => {
    const { s } = store();
    s.activate('/b.fcs', false);
    s.applyMatrix(['FL1-A', 'FL2-A'], [1, 0.3, 0, 1]);
    const p = s.importMatrix();
    s.activate('/a.fcs', true);
    await p;
    await flush();
    expect(s.stateOf('/b.fcs').matrix).toEqual(own);
    expect(s.matrix).toEqual(own);
  });

  it('export sends the active matrix; a failure becomes the error', async () => {
    const { s, invoke } = store();
    s.activate('/a.fcs', true);
    await flush();
    await s.exportMatrix();
    expect(invoke).toHaveBeenCalledWith('export_compensation_matrix', { path: '/out.csv', channels: own.channels, values: own.values });
    invoke.mockImplementationOnce(async () => {
      throw 'Parent directory does not exist: /x';
    });
    await s.exportMatrix();
    expect(s.error).toBe('L:Parent directory does not exist: /x');
  });
});

describe('status through edits', () => {
  it('own → edited → reset → an imported copy of the own matrix is "on" again', async () => {
    const { s } = store();
    const info = { parameters: [{ short_name: 'FL1-A' }, { short_name: 'FL2-A' }] };
    const status = () => compensationStatus(s.stateOf('/a.fcs'), s.embeddedOf('/a.fcs'), info);
    s.seedEmbedded('/a.fcs', own);
    s.activate('/a.fcs', true);
    await flush();
    expect(status()).toBe('on');
    await s.setSpilloverValue(0, 1, 0.3);
    expect(status()).toBe('on*');
    s.resetToIdentity();
    expect(status()).toBe('on*');
    await s.importMatrix();
    expect(status()).toBe('on');
    expect(s.editRevision).toBe(3);
  });
});

describe('states of other files', () => {
  it('ensureDefaults gives compensated defaults, never overwriting a state', async () => {
    const { s } = store();
    s.activate('/b.fcs', true);
    await flush();
    s.applyMatrix(['FL1-A'], [1]);
    s.ensureDefaults([
      { path: '/a.fcs', hasEmbedded: true, embedded: own },
      { path: '/b.fcs', hasEmbedded: true, embedded: own },
      { path: '/n.fcs', hasEmbedded: false, embedded: null }
    ]);
    await flush();
    expect(s.stateOf('/a.fcs')).toEqual({ matrix: own, isApplied: true });
    expect(s.matrix.channels).toEqual(['FL1-A']);
    expect(s.stateOf('/n.fcs')).toBe(undefined);
  });

  it('apply-to copies the active matrix and switches on; a singular one goes nowhere', async () => {
    const { s } = store();
    const seen = [];
    s.onChange((p) => seen.push(p));
    s.activate('/a.fcs', true);
    await flush();
    expect(s.applyActiveMatrixTo(['/a.fcs', '/c.fcs', '/c.fcs'])).toEqual(['/a.fcs', '/c.fcs']);
    expect(s.stateOf('/c.fcs')).toEqual({ matrix: own, isApplied: true });
    expect(s.stateOf('/c.fcs').matrix.values).not.toBe(s.matrix.values);
    const before = seen.length;
    expect(s.applyActiveMatrixTo(['/c.fcs'])).toEqual(['/c.fcs']);
    expect(seen.length).toBe(before);
    s.applyMatrix(['A', 'B'], [1, 1, 1, 1]);
    s.matrix.is_valid = false;
    expect(s.applyActiveMatrixTo(['/c.fcs'])).toEqual([]);
  });

  it.each([
    ['valid, saved on', { size: 2, values: [1, 0.1, 0, 1], isApplied: true }, true, true],
    ['valid, saved off', { size: 2, values: [1, 0.1, 0, 1], isApplied: false }, true, false],
    ['size 2 with three values', { size: 2, values: [1, 0, 1], isApplied: true }, false, false],
    ['size 0', { size: 0, values: [], isApplied: true }, false, false],
    ['singular', { size: 2, values: [1, 1, 1, 1], isApplied: true }, false, false]
  ])('restoring a workspace state: %s', async (_, saved, valid, applied) => {
    const { s } = store();
    await s.restoreFileStates({ '/w.fcs': { isApplied: saved.isApplied, matrix: { channels: ['A', 'B'], values: saved.values, size: saved.size, is_valid: true } } });
    expect(s.stateOf('/w.fcs').matrix.is_valid).toBe(valid);
    expect(s.stateOf('/w.fcs').isApplied).toBe(applied);
  });

  it('checks saved matrices ahead once each; the restore then waits for no further answer, and clear forgets the checks', async () => {
    const { s, calls } = store();
    const m = { channels: ['A', 'B'], values: [1, 0.1, 0, 1], size: 2 };
    const saved = { '/a.fcs': { isApplied: true, matrix: m }, '/b.fcs': { isApplied: true, matrix: { ...m } }, '/c.fcs': { isApplied: false, matrix: null } };
    s.checkSavedStates(saved);
    const checks = () => calls.filter((c) => c[0] === 'spillover_matrix_is_valid').length;
    expect(checks()).toBe(1);
    await s.restoreFileStates(saved);
    expect(checks()).toBe(1);
    expect([s.stateOf('/a.fcs').isApplied, s.stateOf('/b.fcs').isApplied, s.stateOf('/c.fcs').isApplied]).toEqual([true, true, false]);
    s.clear();
    await s.restoreFileStates(saved);
    expect(checks()).toBe(2);
  });

  it('answers after clear are dropped; retainOnly forgets closed files', async () => {
    const { s } = store();
    s.activate('/a.fcs', true);
    s.clear();
    await flush();
    expect(s.sourcePath).toBe(null);
    expect(s.embeddedOf('/a.fcs')).toBe(undefined);
    s.ensureDefaults([{ path: '/b.fcs', hasEmbedded: true }]);
    await flush();
    s.retainOnly([]);
    expect([s.stateOf('/b.fcs'), s.embeddedOf('/b.fcs')]).toEqual([undefined, undefined]);
  });
});
