import { describe, it, expect, vi, beforeEach, afterEach } from 'vitest';

// The loopback bridge as the page meets it: an address with its token, an
// event stream that opens a little later, and a fetch that records requests.
function bridgePage() {
  const requests = [];
  const streams = [];
  class FakeEventSource {
    constructor(url) {
      this.url = url;
      streams.push(this);
    }
    open() {
      this.onopen?.();
    }
  }
  const answer = () => ({ headers: { get: () => 'application/json' }, text: async () => JSON.stringify({ ok: 1 }) });
  vi.stubGlobal('window', {});
  vi.stubGlobal('location', { protocol: 'http:', hostname: '127.0.0.1', hash: '#token=abc', pathname: '/', search: '' });
  vi.stubGlobal('sessionStorage', { setItem() {}, getItem: () => 'abc' });
  vi.stubGlobal('history', { state: null, replaceState() {} });
  vi.stubGlobal('EventSource', FakeEventSource);
  vi.stubGlobal(
    'fetch',
    vi.fn(async (url) => {
      requests.push(url);
      return answer();
    })
  );
  return { requests, streams };
}

describe('commands over the loopback bridge', () => {
  beforeEach(() => vi.resetModules());
  afterEach(() => vi.unstubAllGlobals());

  it('wait for the event stream once; then each request leaves within the call, before work queued after it', async () => {
    const { requests, streams } = bridgePage();
    const { invoke, callsInFlight } = await import('./transport.js');
    const first = invoke('first_command');
    await Promise.resolve();
    expect(requests).toEqual([]);
    streams[0].open();
    expect(await first).toBe(1);
    expect(requests).toEqual(['/ipc/first_command?packed']);

    let queuedRan = false;
    queueMicrotask(() => (queuedRan = true));
    const second = invoke('plugin:group|op', { a: 1 });
    expect(requests).toEqual(['/ipc/first_command?packed', '/ipc/plugin:group|op?packed']);
    expect(queuedRan).toBe(false);
    expect(callsInFlight()).toBe(1);
    expect(await second).toBe(1);
    expect(callsInFlight()).toBe(0);
  });
});
