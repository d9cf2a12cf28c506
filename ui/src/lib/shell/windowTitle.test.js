import { describe, expect, it } from 'vitest';
import { titleSetter } from './windowTitle.js';

/** A setter whose deferred steps run when `flush` is called. */
function harness(shown = 'App') {
  const queued = [];
  const set = [];
  let fail = false;
  const show = titleSetter(
    (t) => {
      if (fail) throw new Error('window gone');
      set.push(t);
    },
    { shown, later: (fn) => queued.push(fn) }
  );
  const flush = async () => {
    while (queued.length) queued.shift()();
    await Promise.resolve();
    await Promise.resolve();
  };
  return { show, set, flush, queued, failNext: (v) => (fail = v) };
}

describe('titleSetter', () => {
  it('sets a new title only once the deferred step runs, and never the one shown', async () => {
    const h = harness('App');
    h.show('App');
    expect(h.queued).toHaveLength(0);
    h.show('* App');
    expect(h.set).toEqual([]);
    await h.flush();
    expect(h.set).toEqual(['* App']);
    h.show('* App');
    expect(h.queued).toHaveLength(0);
  });

  it('sets only the last of the titles asked for while one waits, and none when it went back', async () => {
    const h = harness('App');
    h.show('* App');
    h.show('* ws — App');
    h.show('ws — App');
    expect(h.queued).toHaveLength(1);
    await h.flush();
    expect(h.set).toEqual(['ws — App']);
    h.show('* ws — App');
    h.show('ws — App');
    await h.flush();
    expect(h.set).toEqual(['ws — App']);
  });

  it('keeps going after a title the window refused', async () => {
    const h = harness('App');
    h.failNext(true);
    h.show('* App');
    await h.flush();
    h.failNext(false);
    h.show('App');
    await h.flush();
    expect(h.set).toEqual(['App']);
  });
});
