// Every message key the page's sources name is a text in every table. A
// table built from several modules can lose a key without any table saying
// so (two spread groups of the same name: the second replaces the first),
// so the keys are read from the sources themselves: quoted dotted paths whose
// first part is a group of the tables. A key made in a template literal
// (`plots.tools.${m}`, or the base of several: `tutor.articles.${key}`)
// must match at least one text of every table. Comments are left out.
import { describe, it, expect } from 'vitest';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { messageTables } from './tables.js';

const src = join(dirname(fileURLToPath(import.meta.url)), '../..');

function sources(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const path = join(dir, e.name);
    if (e.isDirectory()) return e.name === 'messages' ? [] : sources(path);
    return /\.(svelte|js)$/.test(e.name) && !/\.test\.js$/.test(e.name) ? [path] : [];
  });
}

const CATEGORIES = new Set(['zero', 'one', 'two', 'few', 'many', 'other']);
const isText = (v) => typeof v === 'string' || (!!v && typeof v === 'object' && typeof v.other === 'string' && Object.keys(v).every((k) => CATEGORIES.has(k)));

/** The table's texts as dotted keys (a plural counts as one text). */
function textKeys(node, prefix = '') {
  return Object.entries(node).flatMap(([k, v]) => (isText(v) ? [`${prefix}${k}`] : v && typeof v === 'object' ? textKeys(v, `${prefix}${k}.`) : []));
}

const lookup = (table, key) => key.split('.').reduce((n, p) => (n && typeof n === 'object' ? n[p] : undefined), table);

const groups = new Set(Object.keys(messageTables.en ?? {}));
// a quoted dotted path: 'a.b', "a.b", `a.${x}.c`, or a prefix 'a.b.' that code completes
const QUOTED = /(['"`])([A-Za-z][\w-]*(?:\.(?:[\w-]|\$\{[^}`]*\})+)+\.?)\1/g;

/**
 * The keys named in one source text: {key, pattern} where pattern is null for
 * a whole key, else a regular expression for the keys a template can make.
 */
export function namedKeys(text) {
  const code = text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/<!--[\s\S]*?-->/g, '').replace(/^\s*\/\/.*$/gm, '');
  const out = [];
  for (const m of code.matchAll(QUOTED)) {
    const key = m[2];
    if (!groups.has(key.split('.')[0])) continue;
    const dynamic = m[1] === '`' && key.includes('${');
    if (!dynamic && !key.endsWith('.')) {
      out.push({ key, pattern: null });
      continue;
    }
    const parts = key.split(/\$\{[^}]*\}/).map((p) => p.replace(/[.*+?^$()|[\]\\{}]/g, '\\$&'));
    out.push({ key, pattern: new RegExp(`^${parts.join('[^.]+')}${key.endsWith('.') ? '.+' : '(\\..+)?'}$`) });
  }
  return out;
}

describe('message keys of the page', () => {
  const files = sources(src);
  const named = files.flatMap((f) => namedKeys(readFileSync(f, 'utf8')).map((k) => ({ ...k, file: relative(src, f) })));

  it('reads keys from the sources, whole and made in templates', () => {
    expect(files.length).toBeGreaterThan(50);
    expect(named.some((k) => k.key === 'plots.breadcrumb.nav' && k.file.endsWith('PlotPanel.svelte'))).toBe(true);
    expect(named.some((k) => k.pattern && k.key.startsWith('plots.tools.'))).toBe(true);
  });

  it.each(Object.keys(messageTables))('%s has a text for every key the page names', (tag) => {
    const table = messageTables[tag];
    const texts = textKeys(table);
    const missing = named
      .filter((k) => (k.pattern ? !texts.some((t) => k.pattern.test(t)) : !isText(lookup(table, k.key))))
      .map((k) => `${k.key} (${k.file})`);
    expect([...new Set(missing)]).toEqual([]);
  });
});

describe('reading keys from a source', () => {
  it.each([
    ["t('plots.breadcrumb.nav')", ['plots.breadcrumb.nav']],
    ['{ key: "aiSettings.removed" }', ['aiSettings.removed']],
    ['t(`plots.status.${drawn[mode] ?? "navigate"}`)', ['plots.status.${drawn[mode] ?? "navigate"}']],
    ["'plots.tools.' + m", ['plots.tools.']],
    ["/* `app.init` repeats none */ t('common.ok')", ['common.ok']],
    // not keys: a file name, a setting of the browser's storage, a sentence
    ["'ai_settings.json', 'quarivent.statsCollapsed', 'plots. Then'", []]
  ])('%s', (text, keys) => {
    expect(namedKeys(text).map((k) => k.key)).toEqual(keys);
  });
});
