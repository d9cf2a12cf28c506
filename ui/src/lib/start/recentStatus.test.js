import { describe, expect, it } from 'vitest';
import { RecentStatus, openedWhen, shownEntries } from './recentStatus.svelte.js';

describe('recent entries status', () => {
  it('marks only paths the back end says are gone, asking once per path', async () => {
    const calls = [];
    const s = new RecentStatus({
      invoke: async (cmd, args) => {
        calls.push([cmd, args]);
        return args.paths.map((p) => ({ path: p, exists: p !== '/gone.qvws' }));
      }
    });
    await s.refresh(['/a.qvws', '/gone.qvws', '/a.qvws']);
    expect(calls).toEqual([['paths_exist', { paths: ['/a.qvws', '/gone.qvws'] }]]);
    expect(s.isMissing('/gone.qvws')).toBe(true);
    expect(s.isMissing('/a.qvws')).toBe(false);
    expect(s.isMissing('/never-asked')).toBe(false);
  });

  it('keeps the newest answer when an older one arrives late, and marks nothing when the check fails', async () => {
    let release;
    const slow = new Promise((r) => (release = r));
    let n = 0;
    const s = new RecentStatus({
      invoke: async (_cmd, { paths }) => {
        if (n++ === 0) await slow;
        return paths.map((p) => ({ path: p, exists: false }));
      }
    });
    const first = s.refresh(['/old']);
    await s.refresh(['/new']);
    release();
    await first;
    expect(s.isMissing('/new')).toBe(true);
    expect(s.isMissing('/old')).toBe(false);

    const failing = new RecentStatus({ invoke: async () => { throw new Error('down'); } });
    await failing.refresh(['/x']);
    expect(failing.isMissing('/x')).toBe(false);
  });

  it('shows a stored text that is not a date as it stands', () => {
    expect(openedWhen('yesterday', 'en')).toBe('yesterday');
    expect(openedWhen('2026-12-01T10:00:00.000Z', 'en')).toMatch(/2026/);
  });

  it('formats a date as the locale does, whichever locale came before', () => {
    const iso = '2026-12-01T10:05:00.000Z';
    for (const locale of ['en', 'de', 'ja', 'en', 'fr-CA', 'de']) {
      expect(openedWhen(iso, locale)).toBe(new Date(iso).toLocaleString(locale, { dateStyle: 'medium', timeStyle: 'short' }));
    }
  });

  it('keeps the rows shown while the page is about to give way to the plots', () => {
    const before = [{ path: '/a.fcs' }];
    const after = [{ path: '/b.fcs' }, { path: '/a.fcs' }];
    expect(shownEntries(false, after, before)).toBe(after);
    expect(shownEntries(true, after, before)).toBe(before);
    // nothing shown yet (files already open when the page is made): the lists as they are
    expect(shownEntries(true, after, undefined)).toBe(after);
  });
});
