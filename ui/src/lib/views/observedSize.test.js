import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// A stand-in observer the test drives, and elements that count their layout reads.
class FakeObserver {
  static last = null;
  constructor(callback) {
    this.callback = callback;
    this.targets = new Set();
    FakeObserver.last = this;
  }
  observe(el) {
    this.targets.add(el);
  }
  unobserve(el) {
    this.targets.delete(el);
  }
  report(...els) {
    this.callback(els.map((target) => ({ target })));
  }
}
function element(sizes) {
  const reads = [];
  const el = {};
  for (const [k, v] of Object.entries(sizes)) {
    Object.defineProperty(el, k, { get: () => (reads.push(k), el[`_${k}`] ?? v), configurable: true });
  }
  return { el, reads, set: (k, v) => (el[`_${k}`] = v) };
}

describe('observedSize', () => {
  let observedSize;
  beforeEach(async () => {
    vi.resetModules();
    vi.stubGlobal('ResizeObserver', FakeObserver);
    ({ observedSize } = await import('./observedSize.js'));
  });
  afterEach(() => vi.unstubAllGlobals());

  it('reads no size when attached, and every asked size each time the observer reports', () => {
    const { el, reads, set } = element({ clientWidth: 640, clientHeight: 300 });
    const got = [];
    observedSize({ clientWidth: (w) => got.push(['w', w]), clientHeight: (h) => got.push(['h', h]) })(el);
    expect(reads).toEqual([]);
    expect(got).toEqual([]);
    FakeObserver.last.report(el);
    expect(got).toEqual([['w', 640], ['h', 300]]);
    set('clientWidth', 700);
    FakeObserver.last.report(el);
    expect(got.slice(2)).toEqual([['w', 700], ['h', 300]]);
  });

  it('keeps one observation per element for several attachments, and ends it with the last', () => {
    const a = element({ clientWidth: 10 });
    const b = element({ clientHeight: 20 });
    const seen = [];
    const offA1 = observedSize({ clientWidth: (v) => seen.push(['a1', v]) })(a.el);
    const offA2 = observedSize({ clientWidth: (v) => seen.push(['a2', v]) })(a.el);
    const offB = observedSize({ clientHeight: (v) => seen.push(['b', v]) })(b.el);
    const ro = FakeObserver.last;
    expect([...ro.targets]).toEqual([a.el, b.el]);
    ro.report(a.el, b.el);
    expect(seen).toEqual([['a1', 10], ['a2', 10], ['b', 20]]);
    offA1();
    expect(ro.targets.has(a.el)).toBe(true);
    ro.report(a.el);
    expect(seen.slice(3)).toEqual([['a2', 10]]);
    offA2();
    offB();
    expect(ro.targets.size).toBe(0);
    // a report already queued for an element let go reaches nobody
    ro.report(a.el);
    expect(seen).toHaveLength(4);
  });
});
