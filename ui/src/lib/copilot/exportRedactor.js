// What leaves the page in a conversation export: credentials masked in every
// text, and (by default) file names and folder paths replaced with numbered
// placeholders, the same one for the same file throughout the export.
//
// Every pattern here is a single pass without nested unbounded repeats, so a
// hostile text costs time linear in its length.

export const REDACTED_KEY = '<redacted-key>';
export const FOLDER = '<folder>';

/** @type {Array<[RegExp, (match: string, ...groups: any[]) => string]>} */
const CREDENTIAL_RULES = [
  // Anthropic before OpenAI: both start with "sk-".
  [/sk-ant-[A-Za-z0-9_-]{10,}/g, () => REDACTED_KEY],
  [/sk-(?:proj-)?[A-Za-z0-9_-]{20,}/g, () => REDACTED_KEY],
  [/\b(?:AKIA|ASIA)[A-Z0-9]{16}\b/g, () => REDACTED_KEY],
  [/\bAIza[A-Za-z0-9_-]{35}\b/g, () => REDACTED_KEY],
  [/\bhf_[A-Za-z0-9]{20,}\b/g, () => REDACTED_KEY],
  [/(Bearer\s+)[A-Za-z0-9._~+/-]{20,}=*/g, (_m, head) => head + REDACTED_KEY],
  [
    /((?:x-api-key|api[_-]?key|aws[_-]?secret[_-]?access[_-]?key|secret[_-]?access[_-]?key|session[_-]?token)["']? *[:=] *["']?)[^\s"',;]{8,}/gi,
    (_m, head) => head + REDACTED_KEY
  ]
];

/**
 * The text with every credential of a known shape replaced by "<redacted-key>"
 * (for key names and "Bearer", only the secret after them).
 * @param {string} text
 */
export function maskCredentials(text) {
  let out = String(text);
  for (const [re, fn] of CREDENTIAL_RULES) out = out.replace(re, fn);
  return out;
}

const PATH_ROOTS = [
  'Users', 'home', 'Volumes', 'mnt', 'media', 'private', 'tmp', 'var', 'opt', 'srv', 'data', 'root', 'net', 'run',
  'Library', 'Applications'
];
const SHORT_ROOTS = PATH_ROOTS.filter((r) => r !== 'Library' && r !== 'Applications');
const KNOWN_EXTENSIONS = [
  'fcs', 'lmd', 'wsp', 'wspt', 'acs', 'mqd', 'cyt', 'qvr', 'qvws',
  'csv', 'tsv', 'txt', 'json', 'svg', 'png', 'pdf', 'zip', 'xls', 'xlsx', 'doc', 'docx', 'xml', 'gml'
];
const CYTOMETRY_EXTENSIONS = ['fcs', 'lmd', 'wsp', 'wspt', 'acs', 'mqd', 'cyt', 'qvr', 'qvws'];
const COMMON_SAMPLE_WORDS = new Set([
  'control', 'controls', 'unstained', 'stained', 'sample', 'samples', 'blank', 'beads', 'compensation', 'comp',
  'single', 'singles', 'test', 'data', 'tube', 'tubes', 'specimen', 'isotype', 'negative', 'positive', 'live',
  'dead', 'viability', 'baseline', 'stimulated', 'unstimulated', 'treated', 'untreated', 'experiment', 'panel',
  'export'
]);

// Longer alternatives first, so "wspt" is not cut to "wsp" and "xlsx" to "xls".
const alternation = (list) => [...list].sort((a, b) => b.length - a.length).join('|');
const EXT = `(?:${alternation(KNOWN_EXTENSIONS)})`;
const CYTO_EXT = `(?:${alternation(CYTOMETRY_EXTENSIONS)})`;
const ROOTS_ALL = `(?:${PATH_ROOTS.join('|')})`;
const ROOTS_SHORT = `(?:${SHORT_ROOTS.join('|')})`;

// A name character: anything but separators, white space, quotes, < > | * ? and the backtick.
const NAME = '[^/\\\\\\s"\'<>|*?`]';
const SEP = '[/\\\\]+';
const FILE_URL = '(?:file:/{2,3})';
// A root: drive letter and ":", 2-4 backslashes and a server name, "~", or "/" and a path root.
const ROOT = `(?:[A-Za-z]:|\\\\{2,4}${NAME}+|~|/${ROOTS_ALL})`;
// Windows' path limit bounds the shortest-run searches (they would otherwise rescan a long line from every start).
const RUN = '{0,260}?';
const PATH_RUN_CHAR = '[^\\n"\'<>|*?`]';
// A path component of one to six words, then a separator run; then the last component.
const WORD = '[^/\\\\\\s"\'<>|*?`,;]+';
const COMPONENTS = (sep) => `(?:${WORD}(?: ${WORD}){0,5}${sep}){0,64}`;
const LAST = '[^/\\\\\\s"\'<>|*?`,;)\\]}]*';
const NOT_AFTER_PATHY = '(?<![A-Za-z0-9_.:/\\\\+-])';
// A drive letter stands alone ("https:" is no drive).
const DRIVE = '(?<![A-Za-z0-9])[A-Za-z]:';

const WHOLE_TEXT_PATH = new RegExp(`^ *${FILE_URL}?${ROOT}${SEP}[^\\n"'<>|*?\`]{0,260}$`, 'i');
const QUOTED_PATHS = ['"', "'", '`'].map(
  (q) => new RegExp(`${q}(${FILE_URL}?${ROOT}${SEP}[^\\n${q === '`' ? '`' : q}<>|*?]*)${q}`, 'g')
);
const SHAPES = [
  new RegExp(`${FILE_URL}[^\\s"'<>\`]+`, 'gi'),
  new RegExp(`${DRIVE}${SEP}${PATH_RUN_CHAR}${RUN}\\.${EXT}(?![A-Za-z0-9])`, 'gi'),
  new RegExp(`(?<![A-Za-z0-9])\\\\{2,4}${NAME}+(?:${SEP}${NAME}+)*`, 'g'),
  new RegExp(`${DRIVE}${SEP}${COMPONENTS(SEP)}${LAST}`, 'g'),
  new RegExp(`${NOT_AFTER_PATHY}(?:~|/${ROOTS_SHORT})/${PATH_RUN_CHAR}${RUN}\\.${EXT}(?![A-Za-z0-9])`, 'g'),
  new RegExp(`${NOT_AFTER_PATHY}(?:~/|/${ROOTS_ALL}/)${COMPONENTS('/')}${LAST}`, 'g'),
  new RegExp(`${NOT_AFTER_PATHY}/${NAME}+(?:/${NAME}+)+`, 'g')
];
// The last shape's last name must end in a known extension; the scan cuts the match there.
const LAST_SHAPE_END = new RegExp(`\\.${EXT}(?![A-Za-z0-9])`, 'i');
const TRAILING_PUNCTUATION = /[.,:;!?)\]}]+$/;
const LEADING_FILE_URL = /^file:\/{2,3}/i;
const EXTENSION = /\.([A-Za-z0-9]{1,12})$/;
const PLACEHOLDER_NAME = /^file-\d+\./i;
const CYTO_TOKEN = new RegExp(
  `(?<![A-Za-z0-9_.-])[^\\s"'<>/\\\\|:*?\`()\\[\\]{},;]{1,255}?\\.${CYTO_EXT}(?![A-Za-z0-9_-])(?!\\.[A-Za-z])`,
  'gi'
);

const escapeRegExp = (s) => s.replace(/[.*+?^${}()|[\]\\/-]/g, '\\$&');
const byLengthDesc = (a, b) => b.length - a.length;

/** The last component of a path (separators "/" and "\"), ignoring trailing separators. */
function lastComponent(path) {
  const parts = path.split(/[/\\]+/).filter((p) => p !== '');
  return parts.length ? parts[parts.length - 1] : '';
}

/**
 * A known path as its root's pattern, how that root is written with "/" and
 * its components; `firstFolder` is the least number of components a folder
 * below the root has (a UNC path's server is part of its root).
 */
function splitKnownPath(path) {
  const parts = (rest) => rest.split(/[/\\]+/).filter(Boolean);
  const drive = /^([A-Za-z]:)[/\\]*/.exec(path);
  if (drive) return { prefix: escapeRegExp(drive[1]) + SEP, lead: drive[1] + '/', parts: parts(path.slice(drive[0].length)), firstFolder: 1 };
  if (/^[/\\]{2,}/.test(path)) return { prefix: '[/\\\\]{2,4}', lead: '//', parts: parts(path), firstFolder: 2 };
  if (path.startsWith('~')) return { prefix: '~' + SEP, lead: '~/', parts: parts(path.slice(1)), firstFolder: 1 };
  if (/^[/\\]/.test(path)) {
    // "/Users", "/home", ... are roots themselves: the first folder below one has two components.
    const p = parts(path);
    return { prefix: SEP, lead: '/', parts: p, firstFolder: p.length && PATH_ROOTS.includes(p[0]) ? 2 : 1 };
  }
  return { prefix: '', lead: '', parts: parts(path), firstFolder: 1 };
}

function stemCounts(stem) {
  if (stem.length < 4) return null;
  const special = /[0-9 _-]/.test(stem);
  if (special && !/^[0-9 _-]+$/.test(stem)) return 'any-case';
  if (!/^[A-Z0-9]+$/.test(stem) && !COMMON_SAMPLE_WORDS.has(stem.toLowerCase())) return 'as-written';
  return null;
}

export class ExportRedactor {
  /**
   * @param {{enabled: boolean, knownPaths?: string[]}} options
   *   knownPaths: every open file's path and name, in the order of the open files.
   */
  constructor({ enabled, knownPaths = [] }) {
    this.enabled = !!enabled;
    /** @type {Map<string, number>} file name in lower case → placeholder number */
    this.numbers = new Map();
    this.rules = [];
    if (!this.enabled) return;
    const known = knownPaths.filter((p) => typeof p === 'string' && p !== '');
    const names = [];
    for (const p of known) {
      const name = lastComponent(p);
      if (name === '') continue;
      this.filePlaceholder(name);
      if (!names.some((n) => n.toLowerCase() === name.toLowerCase())) names.push(name);
    }
    this.buildRules(known, names);
  }

  /** The number of distinct file placeholders handed out so far. */
  get fileCount() {
    return this.numbers.size;
  }

  /** "file-{n}" plus the lower-case extension; numbers by first meeting, names compared in lower case. */
  filePlaceholder(name) {
    const key = name.toLowerCase();
    let n = this.numbers.get(key);
    if (n === undefined) {
      n = this.numbers.size + 1;
      this.numbers.set(key, n);
    }
    const ext = EXTENSION.exec(name);
    return ext ? `file-${n}.${ext[1].toLowerCase()}` : `file-${n}`;
  }

  /** "<folder>/" plus the last component's placeholder when it has an extension, else "<folder>". */
  pathPlaceholder(path) {
    const last = lastComponent(path);
    return last !== '' && EXTENSION.test(last) ? `${FOLDER}/${this.filePlaceholder(last)}` : FOLDER;
  }

  /** A matched path: trailing punctuation set aside, "file:" dropped, the rest a path placeholder. */
  replacePath(match) {
    if (match.startsWith(FOLDER)) return match;
    const tail = TRAILING_PUNCTUATION.exec(match);
    const aside = tail ? tail[0] : '';
    let rest = match.slice(0, match.length - aside.length).trim();
    rest = rest.replace(LEADING_FILE_URL, '');
    return this.pathPlaceholder(rest) + aside;
  }

  buildRules(known, names) {
    const sepJoined = (parts) => parts.map(escapeRegExp).join(SEP);
    // 1. Known paths with a separator, any separator run in place of each.
    for (const p of known.filter((k) => /[/\\]/.test(k)).sort(byLengthDesc)) {
      const { prefix, parts } = splitKnownPath(p);
      if (!parts.length) continue;
      const re = new RegExp(prefix + sepJoined(parts), 'gi');
      const placeholder = this.pathPlaceholder(p);
      this.rules.push({ step: 1, re, fn: () => placeholder });
    }
    // 2. Known folders, from each file's own folder up to the one below the root.
    const folders = new Map();
    for (const p of known) {
      const { prefix, lead, parts, firstFolder } = splitKnownPath(p);
      for (let k = parts.length - 1; k >= firstFolder; k--) {
        const shown = lead + parts.slice(0, k).join('/');
        if (shown.length <= 3 || !shown.includes('/')) continue;
        const key = shown.toLowerCase();
        if (!folders.has(key)) folders.set(key, { shown, source: prefix + sepJoined(parts.slice(0, k)) });
      }
    }
    for (const { source } of [...folders.values()].sort((a, b) => byLengthDesc(a.shown, b.shown))) {
      const re = new RegExp(`(?<![A-Za-z0-9_.:\\\\/-])${source}(?![A-Za-z0-9_-])(${SEP})?`, 'gi');
      this.rules.push({ step: 2, re, fn: (_m, sep) => (sep ? `${FOLDER}/` : FOLDER) });
    }
    // 6. Known file names.
    this.nameRules = [];
    for (const name of [...names].sort(byLengthDesc)) {
      const re = new RegExp(`(?<![A-Za-z0-9_.-])${escapeRegExp(name)}(?![A-Za-z0-9_-])`, 'gi');
      const placeholder = this.filePlaceholder(name);
      this.nameRules.push({ re, fn: () => placeholder });
    }
    // 7. Distinctive stems.
    this.stemRules = [];
    const stems = [];
    for (const name of names) {
      const ext = EXTENSION.exec(name);
      if (!ext) continue;
      const stem = name.slice(0, name.length - ext[0].length);
      const kind = stemCounts(stem);
      if (kind) stems.push({ stem, kind, placeholder: this.filePlaceholder(name).replace(EXTENSION, '') });
    }
    for (const { stem, kind, placeholder } of stems.sort((a, b) => byLengthDesc(a.stem, b.stem))) {
      const re = new RegExp(`(?<![A-Za-z0-9_.-])${escapeRegExp(stem)}(?![A-Za-z0-9_-])`, kind === 'any-case' ? 'gi' : 'g');
      this.stemRules.push({ re, fn: () => placeholder });
    }
  }

  /** One text, masked and, when redaction is on, with names and paths replaced. */
  text(value) {
    let s = maskCredentials(value);
    if (!this.enabled) return s;
    for (const { re, fn } of this.rules) s = s.replace(re, fn);
    // 3. The whole text is one path.
    if (WHOLE_TEXT_PATH.test(s)) {
      const body = s.replace(/^ +/, '');
      if (!/[.,;:!?] /.test(body)) return this.afterPaths(this.replacePath(body.replace(/ +$/, '')));
    }
    // 4. Quoted paths.
    for (const re of QUOTED_PATHS) s = s.replace(re, (m, inner) => m[0] + this.replacePath(inner) + m[0]);
    // 5. Path shapes anywhere.
    for (let i = 0; i < SHAPES.length; i++) {
      if (i === SHAPES.length - 1) s = s.replace(SHAPES[i], (m) => this.cutLastShape(m));
      else s = s.replace(SHAPES[i], (m) => this.replacePath(m));
    }
    return this.afterPaths(s);
  }

  /** "/a/b/c.fcs…": only up to the first later name that ends in a known extension. */
  cutLastShape(m) {
    const firstEnd = m.indexOf('/', 1);
    const hit = LAST_SHAPE_END.exec(m.slice(firstEnd));
    if (!hit) return m;
    const end = firstEnd + hit.index + hit[0].length;
    // The extension must end the name it is in, or stand before a "/".
    return this.replacePath(m.slice(0, end)) + m.slice(end);
  }

  afterPaths(s) {
    for (const { re, fn } of this.nameRules) s = s.replace(re, fn);
    for (const { re, fn } of this.stemRules) s = s.replace(re, fn);
    // 8. Any other cytometry file name.
    return s.replace(CYTO_TOKEN, (m) => (PLACEHOLDER_NAME.test(m) ? m : this.filePlaceholder(m)));
  }

  /** Any JSON value: every text and every object key, at any depth, through `text`. */
  value(v) {
    if (typeof v === 'string') return this.text(v);
    if (Array.isArray(v)) return v.map((e) => this.value(e));
    if (v !== null && typeof v === 'object') {
      const out = {};
      for (const [k, e] of Object.entries(v)) out[this.text(k)] = this.value(e);
      return out;
    }
    return v;
  }
}
