import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { createFigureBridge, failedFigureReport, FIGURE_REQUEST_EVENT, OPEN_WAIT_MS } from './figureBridge.js';

const okReport = (extra = {}) => ({ ok: true, error: null, warnings: [], groups: [], ...extra });

function setup({ clock = () => 1000 } = {}) {
  const log = { error: vi.fn() };
  const bridge = createFigureBridge({ now: clock, log });
  const replies = [];
  let deliver = null;
  const shell = {
    listen: vi.fn(async (name, fn) => {
      expect(name).toBe(FIGURE_REQUEST_EVENT);
      deliver = fn;
      return () => (deliver = null);
    }),
    invoke: vi.fn(async (cmd, args) => {
      expect(cmd).toBe('ai_figure_reply');
      replies.push(args);
      return null;
    })
  };
  return { bridge, log, shell, replies, send: (e) => deliver(e) };
}

// A Graph Builder stand-in whose builds and exports finish when told to.
function graphBuilder() {
  const calls = [];
  const h = {
    calls,
    svgText: '<svg/>',
    build: vi.fn(async (p) => {
      calls.push(['build', p]);
      return p?.fail ? { ok: false, error: p.fail } : okReport({ drawn: p });
    }),
    export: vi.fn(async (p) => {
      calls.push(['export', p]);
      return { outcome: 'saved', file_name: 'graph.png' };
    }),
    svg: vi.fn(() => h.svgText)
  };
  return h;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('figure bridge', () => {
  it('answers each event under its own id; unknown kinds fail', async () => {
    const { bridge, shell, replies, send } = setup();
    await bridge.listen(shell);
    bridge.attach(graphBuilder());
    send({ request_id: 'r1', kind: 'build', payload: { n: 1 } });
    send({ request_id: 'r2', kind: 'plot', payload: {} });
    send({ request_id: 'r3', kind: 'export', payload: { format: 'png' } });
    await vi.runAllTimersAsync();
    const byId = Object.fromEntries(replies.map((r) => [r.requestId, r.reply]));
    expect(byId.r1).toEqual(okReport({ drawn: { n: 1 } }));
    expect(byId.r2).toEqual({ outcome: 'failed', error: 'unknown request plot' });
    expect(byId.r3).toEqual({ outcome: 'saved', file_name: 'graph.png' });
  });

  it('runs builds and exports one after another, in the order they came', async () => {
    const { bridge, shell, replies, send } = setup();
    await bridge.listen(shell);
    const h = graphBuilder();
    let running = 0;
    let most = 0;
    h.build = vi.fn(async (p) => {
      running += 1;
      most = Math.max(most, running);
      await new Promise((r) => setTimeout(r, p.delay));
      running -= 1;
      return okReport({ drawn: p.n });
    });
    bridge.attach(h);
    send({ request_id: 'slow', kind: 'build', payload: { n: 1, delay: 500 } });
    send({ request_id: 'fast', kind: 'build', payload: { n: 2, delay: 10 } });
    await vi.runAllTimersAsync();
    expect(most).toBe(1);
    expect(replies.map((r) => [r.requestId, r.reply.drawn])).toEqual([['slow', 1], ['fast', 2]]);
  });

  it('shows the Graph Builder when closed and builds once it attaches', async () => {
    const { bridge } = setup();
    const seen = [];
    bridge.onOpenRequest((n) => seen.push(n));
    const answer = bridge.build({ n: 5 });
    await vi.advanceTimersByTimeAsync(100);
    expect(seen).toEqual([1]);
    expect(bridge.waiting).toBe(1);
    const h = graphBuilder();
    bridge.attach(h);
    expect(await answer).toEqual(okReport({ drawn: { n: 5 } }));
    expect(bridge.lastBuild).toEqual({ n: 5 });
    expect(bridge.waiting).toBe(0);
  });

  it('gives up after 10,000 ms: the build fails, the export fails with the same text', async () => {
    const { bridge } = setup();
    const build = bridge.build({ n: 1 });
    await vi.advanceTimersByTimeAsync(OPEN_WAIT_MS - 1);
    expect(bridge.waiting).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(await build).toEqual(failedFigureReport('Graph Builder did not open'));
    expect(bridge.waiting).toBe(0);

    // An export with a last build but no Graph Builder shows it, then gives up.
    const h = graphBuilder();
    const detach = bridge.attach(h);
    await bridge.build({ n: 2 });
    detach();
    const exported = bridge.export({ format: 'pdf' });
    await vi.advanceTimersByTimeAsync(OPEN_WAIT_MS);
    expect(await exported).toEqual({ outcome: 'failed', error: 'Graph Builder did not open' });
  });

  it('exports without a figure as no_figure and without showing anything', async () => {
    const { bridge } = setup();
    const seen = [];
    bridge.onOpenRequest((n) => seen.push(n));
    expect(await bridge.export({ format: 'svg' })).toEqual({ outcome: 'no_figure' });
    expect(seen).toEqual([]);
  });

  it('redraws the last build before exporting with the Graph Builder closed', async () => {
    const { bridge } = setup();
    const first = graphBuilder();
    const detach = bridge.attach(first);
    await bridge.build({ n: 7 });
    detach();
    bridge.onOpenRequest(() => queueMicrotask(() => bridge.attach(second)));
    const second = graphBuilder();
    expect(await bridge.export({ format: 'png', width: 1200 })).toEqual({ outcome: 'saved', file_name: 'graph.png' });
    expect(second.calls).toEqual([['build', { n: 7 }], ['export', { format: 'png', width: 1200 }]]);
  });

  it('reports a failed redraw and exceptions as failed exports and failed builds', async () => {
    const { bridge } = setup();
    const h = graphBuilder();
    const detach = bridge.attach(h);
    await bridge.build({ n: 1 });
    detach();
    const broken = graphBuilder();
    broken.build = vi.fn(async () => ({ ok: false, error: 'file not open: a.fcs' }));
    bridge.onOpenRequest(() => bridge.attach(broken));
    expect(await bridge.export({ format: 'svg' })).toEqual({ outcome: 'failed', error: 'file not open: a.fcs' });
    expect(broken.export).not.toHaveBeenCalled();

    broken.build = vi.fn(async () => {
      throw new Error('boom');
    });
    expect(await bridge.build({})).toEqual(failedFigureReport('boom'));
    broken.export = vi.fn(async () => {
      throw 'not an error';
    });
    expect(await bridge.export({ format: 'svg' })).toEqual({ outcome: 'failed', error: 'not an error' });
  });

  it('keeps the last 20 figures built and finds them by time', async () => {
    let clock = 0;
    const { bridge } = setup({ clock: () => clock });
    const h = graphBuilder();
    bridge.attach(h);
    for (let i = 1; i <= 21; i++) {
      clock = i * 10;
      h.svgText = `<svg id="${i}"/>`;
      await bridge.build({ n: i });
    }
    expect(bridge.built.map((f) => f.svg)).toEqual(Array.from({ length: 20 }, (_, k) => `<svg id="${k + 2}"/>`));
    expect(bridge.builtBetween(50, 70).map((f) => f.at)).toEqual([50, 60, 70]);

    // A failed build or an empty SVG adds nothing; a throwing svg() is logged only.
    h.svgText = '';
    await bridge.build({ n: 22 });
    await bridge.build({ fail: 'no groups' });
    expect(bridge.built).toHaveLength(20);
    expect(bridge.built.at(-1).svg).toBe('<svg id="21"/>');
  });

  it('logs a figure it cannot keep and a reply it cannot send, and answers anyway', async () => {
    const { bridge, log, shell, send } = setup();
    shell.invoke = vi.fn(async () => {
      throw new Error('window gone');
    });
    await bridge.listen(shell);
    const h = graphBuilder();
    h.svg = () => {
      throw new Error('no svg');
    };
    bridge.attach(h);
    const reply = await bridge.handle({ request_id: 'x', kind: 'build', payload: { n: 1 } });
    expect(reply.ok).toBe(true);
    expect(log.error.mock.calls.map((c) => c[0])).toEqual([
      '[figureBridge] could not keep the figure for export:',
      '[figureBridge] could not answer the Copilot:'
    ]);
    void send;
  });

  it('logs a failed subscription; requests then stay unanswered', async () => {
    const { bridge, log } = setup();
    const stop = await bridge.listen({ listen: async () => { throw new Error('no events'); }, invoke: vi.fn() });
    expect(typeof stop).toBe('function');
    expect(log.error).toHaveBeenCalledWith('Copilot figures are unavailable:', expect.any(Error));
  });

  it('detaching clears only the same handler', () => {
    const { bridge } = setup();
    const a = graphBuilder();
    const b = graphBuilder();
    const detachA = bridge.attach(a);
    bridge.attach(b);
    detachA();
    expect(bridge.handler).toBe(b);
    expect(bridge.isAttached()).toBe(true);
  });
});
