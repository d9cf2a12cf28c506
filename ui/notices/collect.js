// The third-party notices: which npm packages a page build bundles (from the
// bundle's module ids) and which Debian packages the back end carries, each
// with its version and licence text, written as one Markdown file.

const LICENCE_FILE = /^(licen[cs]e|copying|notice)(\.(md|txt|markdown|mit|bsd))?$/i;

/** The package folder of a module id under node_modules, or null for the page's own code. */
export function packageDirOf(id) {
  const clean = String(id).replace(/^\0/, '').split('?')[0];
  const at = clean.lastIndexOf('/node_modules/');
  if (at < 0) return null;
  const rest = clean.slice(at + '/node_modules/'.length).split('/');
  const parts = rest[0].startsWith('@') ? rest.slice(0, 2) : rest.slice(0, 1);
  if (parts.length === 0 || parts.some((p) => !p)) return null;
  return clean.slice(0, at) + '/node_modules/' + parts.join('/');
}

/**
 * The bundled packages, sorted by name. `fs` gives readJson(path), list(dir)
 * and readText(path). A package without a licence (neither a licence file nor
 * a `license` field) is an error: the page must not ship what it cannot name.
 */
export function collectPackages(moduleIds, fs) {
  const dirs = new Set();
  for (const id of moduleIds) {
    const d = packageDirOf(id);
    if (d) dirs.add(d);
  }
  const byName = new Map();
  const problems = [];
  for (const dir of dirs) {
    const pkg = fs.readJson(`${dir}/package.json`);
    const name = pkg?.name ?? dir.slice(dir.lastIndexOf('/node_modules/') + 14);
    const version = String(pkg?.version ?? '');
    const files = fs.list(dir).filter((f) => LICENCE_FILE.test(f)).sort();
    const text = files.map((f) => fs.readText(`${dir}/${f}`).trim()).join('\n\n');
    const license = typeof pkg?.license === 'string' ? pkg.license : (pkg?.license?.type ?? '');
    if (!text && !license) {
      problems.push(`${name}@${version} has no licence file and no license field`);
      continue;
    }
    byName.set(`${name}@${version}`, { name, version, license, text });
  }
  if (problems.length > 0) throw new Error(`Third-party notices: ${problems.join('; ')}`);
  return [...byName.values()].sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

// Longer copyright files (Boost's lists every source file) keep their licence
// paragraphs and point at the full file.
const MAX_COPYRIGHT = 300_000;

/** A Debian copyright file cut to its stand-alone licence paragraphs when it is very long. */
export function shortenCopyright(text, path) {
  if (text.length <= MAX_COPYRIGHT) return text.trim();
  const paragraphs = text.split(/\n\s*\n/).filter((p) => /^License:/m.test(p) && !/^Files:/m.test(p));
  return `${paragraphs.join('\n\n').trim()}\n\n(The full list of copyright holders is in ${path}.)`;
}

const fence = (text) => {
  const longest = Math.max(2, ...[...text.matchAll(/`+/g)].map((m) => m[0].length));
  const f = '`'.repeat(longest + 1);
  return `${f}text\n${text}\n${f}`;
};

/** The notices file: page packages, then back-end packages; identical texts once. */
export function noticesMarkdown(pagePackages, debianPackages) {
  const out = [
    '# Third-party notices',
    '',
    'Quarivent FCS is built on the open-source components below. Each is listed with its version and licence.',
    '',
    '## Page components (npm)',
    ''
  ];
  for (const p of pagePackages) {
    out.push(`### ${p.name} ${p.version}`, '', `Licence: ${p.license || 'see text'}`, '');
    if (p.text) out.push(fence(p.text), '');
  }
  out.push('## Back-end libraries (Debian packages)', '');
  const seen = new Map();
  for (const d of debianPackages) {
    out.push(`### ${d.name} ${d.version}`, '');
    const earlier = seen.get(d.text);
    if (earlier) out.push(`Same copyright and licence as ${earlier}.`, '');
    else {
      seen.set(d.text, d.name);
      out.push(fence(d.text), '');
    }
  }
  return out.join('\n');
}
