// The pure rules of the bridge's in-page file chooser: which entries a
// filter shows, how a typed path is read against the folder on view, the
// save path proposed, and the folder remembered between dialogs.

/** @typedef {{name: string, extensions: string[]}} DialogFilter */
/** @typedef {{name: string, type: 'folder' | 'file'}} FolderEntry */

export const LAST_FOLDER_KEY = 'quarivent-chooser-folder';

/** @param {string} p */
export function isAbsolute(p) {
  return String(p).startsWith('/');
}

/**
 * `name` under `folder`, with "." and ".." steps resolved; an absolute
 * `name` stands as it is.
 * @param {string} folder absolute
 * @param {string} name
 */
export function resolveIn(folder, name) {
  const start = isAbsolute(name) ? [] : String(folder).split('/');
  const out = [];
  for (const part of [...start, ...String(name).split('/')]) {
    if (part === '' || part === '.') continue;
    if (part === '..') out.pop();
    else out.push(part);
  }
  return `/${out.join('/')}`;
}

/** @param {string} p absolute */
export function parentOf(p) {
  const s = resolveIn('/', p);
  const i = s.lastIndexOf('/');
  return i <= 0 ? '/' : s.slice(0, i);
}

/** @param {string} p */
export function baseName(p) {
  const s = String(p).replace(/\/+$/, '');
  return s.slice(s.lastIndexOf('/') + 1);
}

/**
 * Whether a file's name passes a filter: any of its extensions (without the
 * dot, case-insensitive; "*" passes all). No filter passes everything.
 * @param {string} name
 * @param {DialogFilter | null | undefined} filter
 */
export function passesFilter(name, filter) {
  const exts = (filter?.extensions ?? []).map((e) => String(e).replace(/^\*?\./, '').toLowerCase());
  if (!exts.length || exts.includes('*')) return true;
  const lower = String(name).toLowerCase();
  return exts.some((e) => lower.endsWith(`.${e}`));
}

/**
 * What the chooser shows: folders always (to walk into), files that pass the
 * filter; names starting with "." only when asked.
 * @param {FolderEntry[]} entries
 * @param {{filter?: DialogFilter | null, showHidden?: boolean, foldersOnly?: boolean}} [opts]
 */
export function visibleEntries(entries, opts = {}) {
  return (entries ?? []).filter((e) => {
    if (!opts.showHidden && e.name.startsWith('.')) return false;
    if (e.type === 'folder') return true;
    if (opts.foldersOnly) return false;
    return passesFilter(e.name, opts.filter);
  });
}

/** "FCS files (*.fcs, *.lmd)" */
export function filterLabel(filter) {
  const exts = filter?.extensions ?? [];
  return exts.length ? `${filter.name} (${exts.map((e) => `*.${e}`).join(', ')})` : filter?.name ?? 'All files';
}

/**
 * A typed path: absolute ones stand as typed, others are put under `folder`.
 * ".." is left for the back end, since a link may make it mean another folder.
 * @param {string} folder absolute
 * @param {string} typed
 */
export function typedIn(folder, typed) {
  if (isAbsolute(typed)) return typed;
  return `${String(folder).replace(/\/+$/, '')}/${typed}`;
}

/**
 * The paths in the chooser's field, one a line, each read against `folder`
 * when not absolute. Blank lines are dropped.
 * @param {string} text
 * @param {string} folder
 */
export function typedPaths(text, folder) {
  return String(text ?? '')
    .split('\n')
    .map((s) => s.trim())
    .filter(Boolean)
    .map((s) => typedIn(folder, s));
}

/**
 * The save dialog's proposal: an absolute default stands; a bare or relative
 * name goes into `folder`; none gives `fallbackName` there.
 * @param {string} folder absolute
 * @param {string | undefined} defaultPath
 * @param {string} [fallbackName]
 */
export function proposedSavePath(folder, defaultPath, fallbackName = 'untitled') {
  const d = String(defaultPath ?? '').trim();
  return typedIn(folder, d || fallbackName);
}

/**
 * Where a dialog starts: the folder of an absolute default path, else the
 * last folder used, else home.
 * @param {{defaultPath?: string, last?: string | null, home?: string | null, directory?: boolean}} o
 */
export function startFolder(o) {
  const d = String(o.defaultPath ?? '').trim();
  if (d && isAbsolute(d)) return o.directory ? resolveIn('/', d) : parentOf(d);
  if (o.last && isAbsolute(o.last)) return o.last;
  if (o.home && isAbsolute(o.home)) return o.home;
  return '/';
}

/**
 * The selection after a click on a file: a plain click selects only it; with
 * `toggle` (Ctrl or Cmd) in a multiple chooser it joins or leaves the
 * selection.
 * @param {string[]} selected
 * @param {string} path
 * @param {{multiple?: boolean, toggle?: boolean}} o
 */
export function clickSelection(selected, path, o) {
  if (!o.multiple || !o.toggle) return [path];
  return selected.includes(path) ? selected.filter((p) => p !== path) : [...selected, path];
}
