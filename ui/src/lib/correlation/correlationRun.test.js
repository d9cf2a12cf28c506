import { describe, expect, it } from 'vitest';
import { CorrelationRun } from './correlationRun.svelte.js';

function deferredInvoke() {
  const pending = [];
  const invoke = (cmd, args) =>
    new Promise((resolve, reject) => pending.push({ cmd, args, resolve, reject }));
  return { invoke, pending };
}

describe('CorrelationRun', () => {
  it('keeps only the latest request, whatever order the replies come in', async () => {
    const { invoke, pending } = deferredInvoke();
    const run = new CorrelationRun({ invoke, localize: (e) => `localized: ${e.message}` });
    const first = run.request({ path: '/a.fcs', method: 'spearman' });
    const second = run.request({ path: '/a.fcs', method: 'pearson' });
    await Promise.resolve();
    await Promise.resolve();
    expect(pending.map((p) => p.args.method)).toEqual(['spearman', 'pearson']);
    pending[1].resolve({ method: 'pearson' });
    await second;
    expect(run.result).toEqual({ method: 'pearson' });
    expect(run.loading).toBe(false);
    pending[0].reject(new Error('late failure'));
    await first;
    expect(run.result).toEqual({ method: 'pearson' });
    expect(run.error).toBeNull();
  });

  it('sends equal arguments once, shows the latest error, and forgets another file\'s table', async () => {
    const { invoke, pending } = deferredInvoke();
    const run = new CorrelationRun({ invoke, localize: (e) => `localized: ${e.message}` });
    const a = run.request({ path: '/a.fcs' });
    expect(run.request({ path: '/a.fcs' })).toBeNull();
    await Promise.resolve();
    pending[0].resolve({ size: 2 });
    await a;
    const b = run.request({ path: '/a.fcs', method: 'pearson' });
    expect(run.result).toEqual({ size: 2 }); // the earlier table stays while the next is computed
    await Promise.resolve();
    pending[1].reject(new Error('bad'));
    await b;
    expect(run.error).toBe('localized: bad');
    run.request({ path: '/b.fcs' });
    expect(run.result).toBeNull();
    expect(run.error).toBeNull();
    run.request(null);
    expect(run.loading).toBe(false);
  });
});
