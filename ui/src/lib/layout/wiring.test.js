import { describe, it, expect, vi, beforeEach, afterEach } from 'vitest';
import { createLayoutWiring } from './wiring.js';

function fakeStores() {
  return {
    files: {
      files: [
        { path: '/d/a.fcs', info: { has_compensation: true, spillover: { channels: ['FL1'], values: [1] } } },
        { path: '/d/b.fcs', info: { has_compensation: false } }
      ]
    },
    compensation: {
      seedEmbedded: vi.fn(),
      activate: vi.fn(),
      ensureDefaults: vi.fn(),
      retainOnly: vi.fn()
    },
    gates: { evaluateMissing: vi.fn() },
    workspace: { isRestoring: false }
  };
}

describe('layout wiring', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('seeds and activates compensation for the active file', () => {
    const stores = fakeStores();
    const w = createLayoutWiring(() => stores);
    w.activeFileChanged(stores.files.files[0]);
    expect(stores.compensation.seedEmbedded).toHaveBeenCalledWith('/d/a.fcs', { channels: ['FL1'], values: [1] });
    expect(stores.compensation.activate).toHaveBeenLastCalledWith('/d/a.fcs', true);
    // a file whose information has no spillover field is not seeded
    w.activeFileChanged(stores.files.files[1]);
    expect(stores.compensation.seedEmbedded).toHaveBeenCalledTimes(1);
    expect(stores.compensation.activate).toHaveBeenLastCalledWith('/d/b.fcs', false);
    w.activeFileChanged(null);
    expect(stores.compensation.activate).toHaveBeenLastCalledWith(null, false);
  });

  it('gives open files defaults and forgets closed ones, but not while a workspace is applied', () => {
    const stores = fakeStores();
    const w = createLayoutWiring(() => stores);
    stores.workspace.isRestoring = true;
    w.openFilesChanged();
    expect(stores.compensation.ensureDefaults).not.toHaveBeenCalled();
    expect(stores.compensation.retainOnly).not.toHaveBeenCalled();
    stores.workspace.isRestoring = false;
    w.openFilesChanged();
    expect(stores.compensation.ensureDefaults).toHaveBeenCalledWith([
      { path: '/d/a.fcs', hasEmbedded: true, embedded: { channels: ['FL1'], values: [1] } },
      { path: '/d/b.fcs', hasEmbedded: false, embedded: null }
    ]);
    expect(stores.compensation.retainOnly).toHaveBeenCalledWith(['/d/a.fcs', '/d/b.fcs']);
  });

  it('counts missing gate results 150 ms after the last of several changes', () => {
    const stores = fakeStores();
    const w = createLayoutWiring(() => stores);
    w.scheduleEvaluation();
    vi.advanceTimersByTime(100);
    w.scheduleEvaluation();
    vi.advanceTimersByTime(149);
    expect(stores.gates.evaluateMissing).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(stores.gates.evaluateMissing).toHaveBeenCalledOnce();
    expect(stores.gates.evaluateMissing).toHaveBeenCalledWith(['/d/a.fcs', '/d/b.fcs']);

    stores.files.files = [];
    w.scheduleEvaluation();
    vi.advanceTimersByTime(150);
    expect(stores.gates.evaluateMissing).toHaveBeenCalledOnce();

    w.scheduleEvaluation();
    w.dispose();
    vi.advanceTimersByTime(500);
    expect(stores.gates.evaluateMissing).toHaveBeenCalledOnce();
  });

  it('counts a single compensation edit at once, and a burst of edits once it settles', () => {
    const stores = fakeStores();
    const w = createLayoutWiring(() => stores);
    w.scheduleEvaluation({ immediate: true });
    expect(stores.gates.evaluateMissing).toHaveBeenCalledOnce();
    // a slider dragged: the next steps come within the delay and wait for the last one
    vi.advanceTimersByTime(40);
    w.scheduleEvaluation({ immediate: true });
    vi.advanceTimersByTime(40);
    w.scheduleEvaluation({ immediate: true });
    vi.advanceTimersByTime(149);
    expect(stores.gates.evaluateMissing).toHaveBeenCalledOnce();
    vi.advanceTimersByTime(1);
    expect(stores.gates.evaluateMissing).toHaveBeenCalledTimes(2);
    // quiet again: the next edit counts at once
    vi.advanceTimersByTime(150);
    w.scheduleEvaluation({ immediate: true });
    expect(stores.gates.evaluateMissing).toHaveBeenCalledTimes(3);
    // a pending ordinary change is not overtaken: an edit during it waits with it
    vi.advanceTimersByTime(150);
    w.scheduleEvaluation();
    vi.advanceTimersByTime(200);
    w.scheduleEvaluation();
    w.scheduleEvaluation({ immediate: true });
    expect(stores.gates.evaluateMissing).toHaveBeenCalledTimes(4);
    vi.advanceTimersByTime(150);
    expect(stores.gates.evaluateMissing).toHaveBeenCalledTimes(5);
  });

  it('does nothing while the stores do not exist yet', () => {
    const w = createLayoutWiring(() => ({ files: null, compensation: null, gates: null, workspace: null }));
    expect(() => {
      w.activeFileChanged({ path: '/x', info: {} });
      w.openFilesChanged();
      w.scheduleEvaluation();
      vi.advanceTimersByTime(200);
    }).not.toThrow();
  });
});
