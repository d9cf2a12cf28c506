import { describe, expect, it } from 'vitest';
import { openModal } from './modalStack.js';

describe('modal stack', () => {
  it('gives Escape to the topmost dialog, and back to the one below when it closes in any order', () => {
    const a = openModal();
    const b = openModal();
    const c = openModal();
    expect([a.isTop(), b.isTop(), c.isTop()]).toEqual([false, false, true]);
    // one closed from the middle leaves the top as it was
    b.release();
    expect([a.isTop(), c.isTop()]).toEqual([false, true]);
    c.release();
    expect(a.isTop()).toBe(true);
    // releasing twice does not drop another dialog
    c.release();
    expect(a.isTop()).toBe(true);
    a.release();
    expect(a.isTop()).toBe(false);
  });
});
