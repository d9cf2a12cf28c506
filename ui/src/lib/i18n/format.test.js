import { describe, it, expect } from 'vitest';
import { translate, formatNumberIn, fill } from './format.js';
import { messageTables } from './tables.js';

// a plural is an object of category names only; gating.gml.space has an "other" of its own beside three more texts
const CATEGORIES = new Set(['zero', 'one', 'two', 'few', 'many', 'other']);
const isPlural = (v) => typeof v.other === 'string' && Object.keys(v).every((k) => CATEGORIES.has(k));

const tables = {
  en: {
    greet: 'Hello {name}',
    files: { zero: 'No files', one: '{count} file', other: '{count} files' },
    nested: { only: 'English only' },
    noZero: { one: '{count} gate', other: '{count} gates' }
  },
  de: {
    greet: 'Hallo {name}',
    files: { zero: 'Keine Dateien', one: '{count} Datei', other: '{count} Dateien' },
    noZero: { one: '{count} Gate', other: '{count} Gates' }
  },
  fr: { files: { one: '{count} fichier', other: '{count} fichiers' } }
};

describe('translate', () => {
  it.each([
    ['en', 'greet', { name: 'Ada' }, 'Hello Ada'],
    ['de', 'greet', { name: 'Ada' }, 'Hallo Ada'],
    ['de', 'greet', {}, 'Hallo {name}'],
    ['de', 'nested.only', undefined, 'English only'],
    ['de', 'no.such.key', undefined, 'no.such.key'],
    ['de', 'nested', undefined, 'nested'],
    ['en', 'files', { count: 0 }, 'No files'],
    ['en', 'files', { count: 1 }, '1 file'],
    ['en', 'files', { count: 7 }, '7 files'],
    ['de', 'files', { count: 1 }, '1 Datei'],
    ['en', 'noZero', { count: 0 }, '0 gates'],
    // French counts 0 and 1 as singular; an explicit zero form would win, this table has none
    ['fr', 'files', { count: 0 }, '0 fichier'],
    ['fr', 'files', { count: 2 }, '2 fichiers']
  ])('%s %s %j → %s', (locale, key, params, expected) => {
    expect(translate(tables, locale, 'en', key, params)).toBe(expected);
  });

  it('picks the few and many forms where the language has them, else other', () => {
    const pl = {
      pl: {
        files: { zero: 'Brak plików', one: '{count} plik', few: '{count} pliki', many: '{count} plików', other: '{count} pliku' },
        noFew: { one: '{count} bramka', other: '{count} bramek' }
      }
    };
    expect.soft(translate(pl, 'pl', 'en', 'files', { count: 0 })).toBe('Brak plików');
    expect.soft(translate(pl, 'pl', 'en', 'files', { count: 1 })).toBe('1 plik');
    expect.soft(translate(pl, 'pl', 'en', 'files', { count: 2 })).toBe('2 pliki');
    expect.soft(translate(pl, 'pl', 'en', 'files', { count: 22 })).toBe('22 pliki');
    expect.soft(translate(pl, 'pl', 'en', 'files', { count: 5 })).toBe('5 plików');
    expect.soft(translate(pl, 'pl', 'en', 'files', { count: 12 })).toBe('12 plików');
    expect.soft(translate(pl, 'pl', 'en', 'files', { count: 1.5 })).toBe('1.5 pliku');
    expect.soft(translate(pl, 'pl', 'en', 'noFew', { count: 2 })).toBe('2 bramek');
    expect.soft(translate(pl, 'pl', 'en', 'noFew', { count: 5 })).toBe('5 bramek');
    // Latvian's zero category holds 10 too, but an entry's zero form is for the number 0 only
    expect.soft(translate({ lv: { k: { zero: 'Nav', one: '{count} fails', other: '{count} faili' } } }, 'lv', 'en', 'k', { count: 10 })).toBe('10 faili');
    // English has no "few": a category English never gives stays unused
    expect(translate({ en: { k: { one: '1', few: 'few', other: 'other' } } }, 'en', 'en', 'k', { count: 3 })).toBe('other');
  });

  it('leaves braces that are not placeholders alone', () => {
    expect(fill('a {b} {not valid} {}', { b: 1 })).toBe('a 1 {not valid} {}');
  });
});

describe('message tables', () => {
  function keys(obj, prefix = '') {
    return Object.entries(obj).flatMap(([k, v]) =>
      v && typeof v === 'object' && !isPlural(v) ? keys(v, `${prefix}${k}.`) : [`${prefix}${k}`]
    );
  }
  function placeholders(text) {
    const entry = typeof text === 'string' ? [text] : Object.values(text);
    return [...new Set(entry.flatMap((s) => [...s.matchAll(/\{(\w+)\}/g)].map((m) => m[1])))].sort();
  }

  it('every language carries the keys and placeholders of English', () => {
    const base = keys(messageTables.en);
    expect(base.length).toBeGreaterThan(0);
    for (const [tag, table] of Object.entries(messageTables)) {
      if (tag === 'en') continue;
      expect(keys(table).sort(), tag).toEqual([...base].sort());
      for (const key of base) {
        const en = key.split('.').reduce((n, p) => n[p], messageTables.en);
        const other = key.split('.').reduce((n, p) => n[p], table);
        const plural = typeof en !== 'string';
        // a plural's "one" form may leave the number out ("every second")
        if (!plural) expect(placeholders(other), `${tag} ${key}`).toEqual(placeholders(en));
      }
    }
  });
});

describe('plural forms of languages with few and many', () => {
  // Such a language's "other" is its fraction form, so an entry without "few"
  // would print "2 pliku" where "2 pliki" is meant.
  function plurals(obj, prefix = '') {
    return Object.entries(obj).flatMap(([k, v]) =>
      v && typeof v === 'object' ? (isPlural(v) ? [[`${prefix}${k}`, v]] : plurals(v, `${prefix}${k}.`)) : []
    );
  }
  const tags = Object.keys(messageTables).filter((tag) => new Intl.PluralRules(tag).resolvedOptions().pluralCategories.includes('few'));

  it('some language of the tables needs them', () => expect(tags).toContain('pl'));

  it.each(tags)('%s gives every category its rules select', (tag) => {
    const needed = new Intl.PluralRules(tag).resolvedOptions().pluralCategories.filter((c) => c === 'few' || c === 'many');
    const missing = plurals(messageTables[tag]).flatMap(([key, entry]) => needed.filter((c) => typeof entry[c] !== 'string').map((c) => `${key}.${c}`));
    expect(missing).toEqual([]);
  });
});

describe('formatNumberIn', () => {
  it.each([
    ['en', 1234567.5, undefined, '1,234,567.5'],
    ['de', 1234567.5, undefined, '1.234.567,5'],
    ['de', 0.25, { style: 'percent' }, '25\u00a0%'],
    // formatters are kept per locale and options: each set gives its own result
    ['de', 0.25, undefined, '0,25'],
    ['en', 1234.5678, { maximumFractionDigits: 1 }, '1,234.6'],
    ['en', 1234.5678, { maximumFractionDigits: 3 }, '1,234.568'],
    ['en', 1234.5678, { maximumFractionDigits: 1 }, '1,234.6'],
    ['en', NaN, undefined, '-'],
    ['en', Infinity, undefined, '-'],
    ['en', null, undefined, '-'],
    ['not a tag!', 12, undefined, '12'],
    ['not a tag!', 1234.5, undefined, '1,234.5']
  ])('%s %s', (locale, value, options, expected) => {
    expect(formatNumberIn(locale, value, options)).toBe(expected);
  });
});
