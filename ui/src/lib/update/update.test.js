import { describe, it, expect, vi } from 'vitest';
import { UpdateStore, updateDialogContent, AUTO_CHECK_KEY } from './update.svelte.js';
import { MemoryStorage } from '../../test/memoryStorage.js';

function fakeUpdate({ events = [], downloadError, installError } = {}) {
  return {
    version: '0.6.0',
    body: 'Faster plots',
    download: vi.fn(async (onEvent) => {
      for (const e of events) onEvent(e);
      if (downloadError) throw new Error(downloadError);
    }),
    install: vi.fn(async () => {
      if (installError) throw installError;
    })
  };
}

function setup({ found = null, checkError, storage = new MemoryStorage(), relaunchError } = {}) {
  const updater = { check: vi.fn(async () => { if (checkError) throw checkError; return found; }) };
  const process = { relaunch: vi.fn(async () => { if (relaunchError) throw relaunchError; }) };
  return { store: new UpdateStore({ updater, process, storage }), updater, process, storage };
}

describe('update check', () => {
  it.each([
    ['manual, none found', true, {}, { stage: 'idle', upToDate: true, failedAt: null }],
    ['automatic, none found', false, {}, { stage: 'idle', upToDate: false, failedAt: null }],
    ['manual, feed fails', true, { checkError: 'No update feed is configured.' }, { stage: 'failed', failedAt: 'check', error: 'No update feed is configured.' }],
    ['automatic, feed fails silently', false, { checkError: 'offline' }, { stage: 'idle', failedAt: null, error: null }],
    ['found', false, { found: fakeUpdate() }, { stage: 'available', version: '0.6.0', notes: 'Faster plots' }]
  ])('%s', async (_, manual, opts, expected) => {
    const { store } = setup(opts);
    await store.check(manual);
    expect(store).toMatchObject(expected);
  });

  it('automatic checks can be turned off, manual ones still run', async () => {
    const { store, updater, storage } = setup();
    store.setAutoCheck(false);
    expect(storage.getItem(AUTO_CHECK_KEY)).toBe('off');
    await store.check(false);
    expect(updater.check).not.toHaveBeenCalled();
    await store.check(true);
    expect(updater.check).toHaveBeenCalledOnce();
    expect(setup({ storage: new MemoryStorage({ [AUTO_CHECK_KEY]: 'off' }) }).store.autoCheck).toBe(false);
  });
});

describe('download and install', () => {
  it('reports progress, then installs and restarts once the prepare hook agrees', async () => {
    const progress = [];
    const update = fakeUpdate({
      events: [
        { event: 'Started', data: { contentLength: 200 } },
        { event: 'Progress', data: { chunkLength: 50 } },
        { event: 'Progress', data: { chunkLength: 101 } },
        { event: 'Progress', data: { chunkLength: 200 } },
        { event: 'Finished' }
      ]
    });
    const { store, process } = setup({ found: update });
    await store.check(false);
    const origDownload = update.download;
    update.download = vi.fn(async (onEvent) => origDownload((e) => { onEvent(e); progress.push(store.progress); }));
    await store.updateNow();
    expect(progress).toEqual([null, 25, 76, 100, 100]);
    expect(store.stage).toBe('ready');

    // a later check reports the downloaded update at once
    store.dismiss();
    await store.check(false);
    expect(store.stage).toBe('ready');

    const prepare = vi.fn(async () => true);
    store.setPrepareForInstall(prepare);
    await store.installAndRestart();
    expect(prepare).toHaveBeenCalledOnce();
    expect(update.install).toHaveBeenCalledOnce();
    expect(process.relaunch).toHaveBeenCalledOnce();
  });

  it('progress stays unknown without a total length', async () => {
    const { store } = setup({ found: fakeUpdate({ events: [{ event: 'Started', data: {} }, { event: 'Progress', data: { chunkLength: 10 } }] }) });
    await store.check(true);
    const seen = [];
    const dl = store.download();
    seen.push(store.progress);
    await dl;
    expect(seen).toEqual([null]);
  });

  it.each([
    ['declined', async () => false, { stage: 'ready', error: null }],
    ['failed', async () => { throw new Error('save failed'); }, { stage: 'ready', error: 'save failed' }]
  ])('a %s prepare hook installs nothing', async (_, hook, expected) => {
    const update = fakeUpdate();
    const { store, process } = setup({ found: update });
    await store.check(true);
    await store.download();
    store.setPrepareForInstall(hook);
    await store.installAndRestart();
    expect(store).toMatchObject(expected);
    expect(update.install).not.toHaveBeenCalled();
    expect(process.relaunch).not.toHaveBeenCalled();
  });

  it.each([
    ['download', { downloadError: 'connection reset' }, 'download', 'connection reset'],
    ['install', { installError: 'bad signature' }, 'install', 'bad signature']
  ])('a failed %s is recorded where it failed', async (_, failing, failedAt, error) => {
    const { store } = setup({ found: fakeUpdate(failing) });
    await store.check(true);
    await store.download();
    await store.installAndRestart();
    expect(store).toMatchObject({ stage: 'failed', failedAt, error });
    store.dismiss();
    expect(store).toMatchObject({ stage: 'idle', failedAt: null, error: null });
  });
});

describe('update dialog', () => {
  const base = { stage: 'idle', upToDate: false, failedAt: null, version: '0.6.0', notes: null, error: null };
  it.each([
    [{}, null],
    [{ stage: 'downloading' }, null],
    [{ upToDate: true }, 'update.upToDateTitle'],
    [{ stage: 'failed', failedAt: 'check' }, 'update.checkFailedTitle'],
    [{ stage: 'failed', failedAt: 'download' }, 'update.downloadFailedTitle'],
    [{ stage: 'failed', failedAt: 'install' }, 'update.installFailedTitle'],
    [{ stage: 'installing' }, 'update.installingTitle'],
    [{ stage: 'ready' }, 'update.readyTitle'],
    [{ stage: 'available' }, 'update.availableTitle']
  ])('%j → %s', (state, title) => {
    const content = updateDialogContent({ ...base, ...state });
    expect(content?.title[0] ?? null).toBe(title);
  });

  it('explains failures by where they happened and offers the right buttons', () => {
    expect(updateDialogContent({ ...base, stage: 'failed', failedAt: 'install', error: 'x' }).body[0][0]).toBe('update.installFailedHint');
    expect(updateDialogContent({ ...base, stage: 'failed', failedAt: 'check' }).body[0][0]).toBe('update.offlineHint');
    expect(updateDialogContent({ ...base, stage: 'installing' }).buttons).toEqual([]);
    expect(updateDialogContent({ ...base, stage: 'ready' }).buttons.map((b) => b[1])).toEqual(['dismiss', 'installAndRestart']);
    expect(updateDialogContent({ ...base, stage: 'available' }).buttons.map((b) => b[1])).toEqual(['dismiss', 'download']);
  });
});
