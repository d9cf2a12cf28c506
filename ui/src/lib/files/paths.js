// Path identity for open files: two paths name one file when they are equal as
// text or after normalisation. Windows-style paths fold case and resolve "..";
// POSIX paths keep ".." since a symbolic link may make it mean something else.

const DRIVE = /^[A-Za-z]:/;

export function isWindowsStyle(p) {
  return DRIVE.test(p) || p.startsWith('//') || p.includes('\\');
}

function normalizeWindows(p) {
  let s = p.replace(/\\/g, '/');
  if (s.startsWith('//?/') || s.startsWith('//./')) {
    s = s.slice(4);
    if (/^unc\//i.test(s)) s = '//' + s.slice(4);
  }
  let root = '';
  let rest = s;
  if (s.startsWith('//')) {
    const parts = s.slice(2).split('/');
    root = '//' + parts.slice(0, 2).join('/') + '/';
    rest = parts.slice(2).join('/');
  } else if (DRIVE.test(s)) {
    root = s.slice(0, 2) + (s[2] === '/' ? '/' : '');
    rest = s.slice(root.length);
  } else if (s.startsWith('/')) {
    root = '/';
    rest = s.slice(1);
  }
  const out = [];
  for (const seg of rest.split('/')) {
    if (seg === '' || seg === '.') continue;
    if (seg === '..') {
      if (out.length > 0 && out[out.length - 1] !== '..') out.pop();
      else if (!root) out.push('..');
      continue;
    }
    out.push(seg);
  }
  return (root + out.join('/')).toLowerCase();
}

function normalizePosix(p) {
  const segs = p.split('/').filter((s) => s !== '' && s !== '.');
  return (p.startsWith('/') ? '/' : '') + segs.join('/');
}

/** @param {string} p */
export function normalizePath(p) {
  const s = String(p ?? '');
  return isWindowsStyle(s) ? normalizeWindows(s) : normalizePosix(s);
}

export function samePath(a, b) {
  return a === b || normalizePath(a) === normalizePath(b);
}

/** The last path component, split at "/" or "\", or the whole path when that is empty. */
export function fileNameOf(p) {
  const s = String(p ?? '');
  const last = s.split(/[/\\]/).pop() ?? '';
  return last === '' ? s : last;
}

/** The folder part of a path (without its last component), split at "/" or "\"; "" when there is none. */
export function folderOf(p) {
  const s = String(p ?? '');
  const at = Math.max(s.lastIndexOf('/'), s.lastIndexOf('\\'));
  if (at < 0) return '';
  return at === 0 ? s[0] : s.slice(0, at);
}

/** The event count as the file list shows it: 2.3M, 1.5K or the plain number. */
export function compactCount(n) {
  const v = Number(n) || 0;
  if (v >= 1_000_000) return `${(v / 1_000_000).toFixed(1)}M`;
  if (v >= 1_000) return `${(v / 1_000).toFixed(1)}K`;
  return String(v);
}

/** "{n} event(s)" of the file list; the plural follows the count capped at 1,000. */
export function eventCountText(tr, total) {
  const n = Number(total) || 0;
  return tr('workspace.fileItem.events', { count: Math.min(n, 1000), n: compactCount(n) });
}

/**
 * A failed open's message, naming the file unless the message already does:
 * of several files chosen at once, the analyst must see which one failed.
 * @param {string} path
 * @param {string} text
 */
export function failureNamingFile(path, text) {
  const name = fileNameOf(path);
  return text.includes(path) || (name && text.includes(name)) ? text : `${name || path}: ${text}`;
}
