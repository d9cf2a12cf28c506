import { describe, it, expect, vi } from 'vitest';
import { handleCloseRequest, prepareForUpdate } from './unsaved.js';
import { textIn } from '$lib/i18n/index.svelte.js';

// The English table itself, so a prompt text under a missing key shows.
const t = (key, params) => textIn('en', key, params);

function closing({ dirty, answer, saveResult = true, openFiles = 0 }) {
  const workspace = {
    isDirty: dirty,
    openFiles,
    saveWorkspace: vi.fn(async () => {
      if (saveResult instanceof Error) throw saveResult;
      return saveResult;
    }),
    discardRecoverySnapshot: vi.fn(async () => {})
  };
  const choose = vi.fn(async () => answer);
  const destroy = vi.fn();
  const event = { preventDefault: vi.fn() };
  return { workspace, choose, destroy, event, run: () => handleCloseRequest(event, { workspace, choose, t, destroy }) };
}

describe('closing the window', () => {
  it.each([
    ['no unsaved changes: closes at once', { dirty: false }, { held: false, asked: false, saved: false, discarded: false }],
    ['unsaved gates, no file open: asks', { dirty: true, answer: 'Cancel' }, { held: true, asked: true, saved: false, discarded: false, destroyed: false }],
    ['Save succeeds: closes', { dirty: true, answer: 'Save', openFiles: 2 }, { held: true, asked: true, saved: true, discarded: false, destroyed: true }],
    ['Save fails: stays open', { dirty: true, answer: 'Save', saveResult: false }, { held: true, asked: true, saved: true, destroyed: false }],
    ['Save throws: stays open', { dirty: true, answer: 'Save', saveResult: new Error('disk full') }, { held: true, asked: true, saved: true, destroyed: false }],
    ["Don't Save: discards the snapshot and closes", { dirty: true, answer: "Don't Save" }, { held: true, asked: true, saved: false, discarded: true, destroyed: true }],
    ['dialog dismissed: stays open', { dirty: true, answer: null }, { held: true, asked: true, saved: false, discarded: false, destroyed: false }]
  ])('%s', async (_, opts, expected) => {
    const c = closing(opts);
    await c.run();
    expect(c.event.preventDefault.mock.calls.length > 0).toBe(expected.held);
    expect(c.choose.mock.calls.length > 0).toBe(expected.asked);
    expect(c.workspace.saveWorkspace.mock.calls.length > 0).toBe(expected.saved);
    if ('discarded' in expected) expect(c.workspace.discardRecoverySnapshot.mock.calls.length > 0).toBe(expected.discarded);
    if ('destroyed' in expected) expect(c.destroy.mock.calls.length > 0).toBe(expected.destroyed);
  });

  it('asks with the window prompt texts and three buttons', async () => {
    const c = closing({ dirty: true, answer: 'Cancel' });
    await c.run();
    expect(c.choose).toHaveBeenCalledWith('You have unsaved changes. What would you like to do?', {
      title: 'Unsaved Changes',
      kind: 'warning',
      buttons: ['Save', "Don't Save", 'Cancel']
    });
  });
});

describe('before installing an update', () => {
  it.each([
    ["settled: the back end prepares", true, 1, true],
    ['not settled: nothing is stopped', false, 0, false]
  ])('%s', async (_, settled, prepares, result) => {
    const invoke = vi.fn(async () => null);
    const workspace = { isDirty: true, settleUnsavedWork: vi.fn(async () => settled) };
    expect(await prepareForUpdate({ workspace, choose: vi.fn(), t, invoke })).toBe(result);
    expect(workspace.settleUnsavedWork).toHaveBeenCalledWith('Installing the update closes Quarivent FCS. Save your work first?');
    expect(invoke).toHaveBeenCalledTimes(prepares);
    if (prepares) expect(invoke).toHaveBeenCalledWith('prepare_for_update');
  });

  it('without a workspace store there is nothing to settle', async () => {
    const invoke = vi.fn(async () => null);
    expect(await prepareForUpdate({ workspace: null, choose: vi.fn(), t, invoke })).toBe(true);
    expect(invoke).toHaveBeenCalledWith('prepare_for_update');
  });
});
