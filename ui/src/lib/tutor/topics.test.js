import { describe, expect, it } from 'vitest';
import { translate } from '$lib/i18n/format.js';
import { messageTables } from '$lib/i18n/tables.js';
import { CATEGORIES, TOPICS, topicById, visibleTopics } from './topics.js';

const tr = (key, params) => translate(messageTables, 'en', 'en', key, params);
const utf8Length = (text) => new TextEncoder().encode(text).length;

describe('Tutor topics', () => {
  it('every related topic and category exists, and every article has its texts in every table', () => {
    const names = new Set(CATEGORIES.map((c) => c.name));
    for (const t of TOPICS) {
      expect(names.has(t.category)).toBe(true);
      for (const r of t.relatedTopics) expect(topicById(r)).not.toBeNull();
    }
    for (const [lang, table] of Object.entries(messageTables)) {
      for (const t of TOPICS) {
        const a = table.tutor?.articles?.[t.key];
        expect(typeof a?.title, `${lang} ${t.key}`).toBe('string');
        expect(typeof a?.summary, `${lang} ${t.key}`).toBe('string');
        // a whole article, not a stub: counted in UTF-8 bytes, since Han and Hangul say in one character what takes a word elsewhere
        expect(utf8Length(a?.body ?? ''), `${lang} ${t.key}`).toBeGreaterThan(600);
      }
    }
  });

  it('a search runs over title, summary and body across categories, and wins over the category', () => {
    const { list, heading } = visibleTopics({ search: '  FSC ', category: 'Analysis' }, tr);
    expect(heading).toEqual({ kind: 'results', count: list.length, query: 'FSC' });
    const ids = list.map((t) => t.id);
    expect(ids).toContain('scatter-parameters');
    expect(ids).toContain('doublet-discrimination');
    expect(ids).toContain('what-is-flow-cytometry');
    expect(new Set(list.map((t) => t.category)).size).toBeGreaterThan(1);
    // in table order
    expect(ids).toEqual(TOPICS.filter((t) => ids.includes(t.id)).map((t) => t.id));
  });

  it('lists a category, or all 16, without a search', () => {
    expect(visibleTopics({ search: ' ', category: 'Gating' }, tr).list.map((t) => t.id)).toEqual(['gating-basics', 'doublet-discrimination', 'viability-gating', 'gating-hierarchy']);
    const all = visibleTopics({ search: '', category: null }, tr);
    expect(all.list).toHaveLength(16);
    expect(all.heading).toEqual({ kind: 'all' });
    expect(visibleTopics({ search: 'zzzz-nothing', category: null }, tr).list).toEqual([]);
  });

  it('the heading counts results in the plural form', () => {
    expect(tr('tutor.panel.resultsFor', { count: 1, query: 'x' })).toBe('1 result for "x"');
    expect(tr('tutor.panel.resultsFor', { count: 3, query: 'fsc' })).toBe('3 results for "fsc"');
  });
});
