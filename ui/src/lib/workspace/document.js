// The workspace file: the analysis written as one JSON document, its shape
// check, the keys of newer versions carried through a save, and the section
// readers and writers. Pure functions; the workspace store drives them.
import { groupLooseQuadrants, writeGateNode } from '$lib/gates/template.js';
import { t } from '$lib/i18n/index.svelte.js';

export const WORKSPACE_VERSION = 2;
export const RETIRED_SNAPSHOT = '{"retired":true}';

const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);
const isText = (v) => typeof v === 'string';

/** The last segment of a path, split on "/" or "\". */
export function lastSegment(path) {
  const parts = String(path ?? '').split(/[\\/]/);
  return parts[parts.length - 1] || String(path ?? '');
}

const PANEL_KEYS = ['plotType', 'colorMode', 'colorParam', 'compareFiles', 'showBackgate', 'densityPalette', 'contourPalette', 'zebraPalette', 'zebraBands'];

export const KNOWN_KEYS = {
  top: ['version', 'savedAt', 'savedBy', 'labelSets', 'files', 'groups', 'gates', 'compensation', 'parameterAliases', 'plotView', 'views', 'statsTable'],
  files: ['paths', 'activeIndex', 'names'],
  compensation: ['isApplied', 'matrix', 'files'],
  parameterAliases: ['fileAliases', 'templates'],
  plotView: ['populationGateId', 'xParamIndex', 'yParamIndex'],
  views: ['layout', 'main', 'grid'],
  statsTable: ['columns', 'scope', 'sortColumn', 'sortDescending'],
  viewsMain: [...PANEL_KEYS, 'viewStack'],
  viewsGrid: [...PANEL_KEYS, 'filePath', 'viewStack'],
  gate: ['id', 'name', 'gate', 'color', 'parentId', 'visible', 'quadrant_group_id', 'provenance', 'dataProvenance', 'origin'],
  group: ['id', 'name', 'filePaths']
};
export const SECTIONS = ['files', 'compensation', 'parameterAliases', 'plotView', 'views', 'statsTable'];
export const GATE_TYPES = ['rectangle', 'polygon', 'ellipse', 'range', 'quadrant', 'boolean', 'label'];

// ---- shape check

/** The first problem that makes a value unusable as a workspace, or null. */
export function checkWorkspaceShape(doc) {
  if (!isObject(doc) && !Array.isArray(doc)) return t('workspace.shape.notObject');
  const v = doc.version;
  if (typeof v !== 'number' || !Number.isInteger(v) || v < 1) return t('workspace.shape.noVersion');
  if (!isObject(doc.files)) return t('workspace.shape.noFileList');
  if (!Array.isArray(doc.files.paths) || !doc.files.paths.every(isText)) return t('workspace.shape.fileListMalformed');
  const ai = doc.files.activeIndex;
  if (ai !== null && ai !== undefined && typeof ai !== 'number') return t('workspace.shape.activeFileMalformed');
  if (!Array.isArray(doc.gates)) return t('workspace.shape.noGateList');
  if (Object.hasOwn(doc, 'groups') && !Array.isArray(doc.groups)) return t('workspace.shape.groupsMalformed');
  if (doc.labelSets !== undefined && doc.labelSets !== null && !Array.isArray(doc.labelSets)) {
    return t('workspace.shape.labelSetsMalformed');
  }
  return null;
}

// ---- keys this version does not know

function unknownOf(obj, known) {
  const out = {};
  let any = false;
  for (const [k, v] of Object.entries(obj)) {
    if (!known.includes(k)) {
      out[k] = v;
      any = true;
    }
  }
  return any ? out : null;
}

/** The entries of a document that this version does not know, to be written back by the next save. */
export function collectUnknownFields(doc) {
  const carry = { top: {}, sections: {}, viewsMain: null, viewsGrid: [], gates: {}, groups: {} };
  if (!isObject(doc)) return carry;
  carry.top = unknownOf(doc, KNOWN_KEYS.top) ?? {};
  for (const s of SECTIONS) {
    if (!isObject(doc[s])) continue;
    const u = unknownOf(doc[s], KNOWN_KEYS[s]);
    if (u) carry.sections[s] = u;
  }
  if (isObject(doc.views)) {
    if (isObject(doc.views.main)) carry.viewsMain = unknownOf(doc.views.main, KNOWN_KEYS.viewsMain);
    if (Array.isArray(doc.views.grid)) {
      carry.viewsGrid = doc.views.grid.map((g) => (isObject(g) ? (unknownOf(g, KNOWN_KEYS.viewsGrid) ?? {}) : {}));
    }
  }
  for (const g of Array.isArray(doc.gates) ? doc.gates : []) {
    if (!isObject(g) || !isText(g.id)) continue;
    const u = unknownOf(g, KNOWN_KEYS.gate);
    if (u) carry.gates[g.id] = u;
  }
  for (const g of Array.isArray(doc.groups) ? doc.groups : []) {
    if (!isObject(g) || !isText(g.name)) continue;
    const u = unknownOf(g, KNOWN_KEYS.group);
    if (u) carry.groups[g.name] = u;
  }
  return carry;
}

/** Display names of the carried keys ("views.main.x", "gates.y", ...), without duplicates. */
export function listUnknownFieldNames(carry) {
  if (!carry) return [];
  const names = [];
  const add = (n) => {
    if (!names.includes(n)) names.push(n);
  };
  for (const k of Object.keys(carry.top ?? {})) add(k);
  for (const [s, entries] of Object.entries(carry.sections ?? {})) for (const k of Object.keys(entries)) add(`${s}.${k}`);
  for (const k of Object.keys(carry.viewsMain ?? {})) add(`views.main.${k}`);
  for (const g of carry.viewsGrid ?? []) for (const k of Object.keys(g ?? {})) add(`views.grid.${k}`);
  for (const g of Object.values(carry.gates ?? {})) for (const k of Object.keys(g)) add(`gates.${k}`);
  for (const g of Object.values(carry.groups ?? {})) for (const k of Object.keys(g)) add(`groups.${k}`);
  return names;
}

const hasEntries = (o) => isObject(o) && Object.keys(o).length > 0;

/** The document with the carried entries put back, each before the written ones of its level. */
export function mergeUnknownFields(doc, carry) {
  if (!carry) return doc;
  const out = { ...(carry.top ?? {}), ...doc };
  for (const s of SECTIONS) {
    if (hasEntries(carry.sections?.[s]) && isObject(out[s])) out[s] = { ...carry.sections[s], ...out[s] };
  }
  const grid = carry.viewsGrid ?? [];
  if (isObject(out.views) && (hasEntries(carry.viewsMain) || grid.some(hasEntries))) {
    const views = { ...out.views };
    if (isObject(views.main)) views.main = { ...(carry.viewsMain ?? {}), ...views.main };
    if (Array.isArray(views.grid)) views.grid = views.grid.map((g, i) => (isObject(g) ? { ...(grid[i] ?? {}), ...g } : g));
    out.views = views;
  }
  if (hasEntries(carry.gates) && Array.isArray(out.gates)) {
    out.gates = out.gates.map((g) => (isObject(g) && Object.hasOwn(carry.gates, g.id) ? { ...carry.gates[g.id], ...g } : g));
  }
  if (hasEntries(carry.groups) && Array.isArray(out.groups)) {
    out.groups = out.groups.map((g) => (isObject(g) && Object.hasOwn(carry.groups, g.name) ? { ...carry.groups[g.name], ...g } : g));
  }
  return out;
}

// ---- newer versions

export function isNewerWorkspace(doc) {
  return isObject(doc) && typeof doc.version === 'number' && doc.version > WORKSPACE_VERSION;
}

const VERSION_RE = /^v?(\d+)\.(\d+)\.(\d+)(?:-([0-9A-Za-z.-]+))?(?:\+([0-9A-Za-z.-]+))?$/;

function compareNatural(a, b) {
  const pa = a.match(/\d+|\D+/g) ?? [];
  const pb = b.match(/\d+|\D+/g) ?? [];
  for (let i = 0; i < Math.min(pa.length, pb.length); i++) {
    const x = pa[i];
    const y = pb[i];
    if (x === y) continue;
    const nx = /^\d/.test(x);
    const ny = /^\d/.test(y);
    if (nx && ny) {
      const d = BigInt(x) - BigInt(y);
      if (d !== 0n) return d < 0n ? -1 : 1;
      continue;
    }
    return x < y ? -1 : 1;
  }
  return Math.sign(pa.length - pb.length);
}

/** −1, 0 or 1 for two versions of the three-number form, else null. */
export function compareVersions(a, b) {
  if (!isText(a) || !isText(b)) return null;
  const ma = a.trim().match(VERSION_RE);
  const mb = b.trim().match(VERSION_RE);
  if (!ma || !mb) return null;
  for (let i = 1; i <= 3; i++) {
    const d = BigInt(ma[i]) - BigInt(mb[i]);
    if (d !== 0n) return d < 0n ? -1 : 1;
  }
  const ra = ma[4];
  const rb = mb[4];
  if (ra === rb) return 0;
  if (ra === undefined) return 1;
  if (rb === undefined) return -1;
  return compareNatural(ra, rb);
}

/** The version to name in the newer-version warning, or null. */
export function newerVersionName(savedBy, appVersion) {
  if (!isText(savedBy) || savedBy.trim() === '') return null;
  if (!isText(appVersion) || appVersion.trim() === '') return savedBy;
  return compareVersions(savedBy, appVersion) === 1 ? savedBy : null;
}

/** The warning shown before a workspace of a newer version is opened. */
export function describeNewerWorkspace(doc, appVersion) {
  const name = newerVersionName(doc?.savedBy, appVersion);
  const title = name ? t('workspace.newerVersion.titleNamed', { version: name }) : t('workspace.newerVersion.title');
  const unknown = listUnknownFieldNames(collectUnknownFields(doc));
  const paragraphs = [t('workspace.newerVersion.body')];
  paragraphs.push(
    unknown.length > 0 ? t('workspace.newerVersion.notShown', { fields: unknown.join(', ') }) : t('workspace.newerVersion.nothingUnknown')
  );
  const strange = (Array.isArray(doc?.gates) ? doc.gates : []).filter(
    (g) => isObject(g) && isObject(g.gate) && isText(g.gate.type) && !GATE_TYPES.includes(g.gate.type)
  );
  if (strange.length > 0) {
    const names = strange.map((g) => (isText(g.name) ? g.name : String(g.id))).join(', ');
    paragraphs.push(t('workspace.newerVersion.unknownGates', { count: strange.length, names }));
  }
  return { title, body: paragraphs.join('\n\n'), unknownFieldNames: unknown };
}

// ---- gates

// One saved form for gate records, shared with gate templates.
export { groupLooseQuadrants, writeGateNode };

/** The page's gate record of a saved gate node (the same keys, copied by the same rules). */
export function readGateNode(node) {
  return writeGateNode(node);
}

// ---- compensation

const writeMatrix = (m) => (m ? { channels: m.channels, values: m.values, size: m.size } : null);

/** The compensation section from the per-file states of the open files. */
export function writeCompensationSection(states, activePath, openPaths) {
  const active = activePath !== null && activePath !== undefined ? states?.[activePath] : undefined;
  const out = { isApplied: !!active?.isApplied, matrix: writeMatrix(active?.matrix) };
  const files = {};
  let any = false;
  for (const p of openPaths) {
    const s = states?.[p];
    if (!s) continue;
    files[p] = { isApplied: !!s.isApplied, matrix: writeMatrix(s.matrix) };
    any = true;
  }
  if (any) out.files = files;
  return out;
}

/** The per-file states a saved compensation section gives the open paths. */
export function readCompensationSection(section, filesSection, openPaths) {
  const out = {};
  const sec = isObject(section) ? section : {};
  if (isObject(sec.files)) {
    for (const p of openPaths) if (Object.hasOwn(sec.files, p) && sec.files[p] !== null) out[p] = sec.files[p];
    return out;
  }
  const matrix = isObject(sec.matrix) ? sec.matrix : null;
  if (matrix && sec.isApplied === true) {
    for (const p of openPaths) out[p] = { isApplied: true, matrix };
    return out;
  }
  const ai = filesSection?.activeIndex;
  const paths = Array.isArray(filesSection?.paths) ? filesSection.paths : [];
  const activePath = typeof ai === 'number' ? paths[ai] : undefined;
  for (const p of openPaths) out[p] = { isApplied: false, matrix: p === activePath ? matrix : null };
  return out;
}

// ---- label sets

/** Snapshots by the file they belong to; those whose file is not open are unplaced. */
export function placeLabelSets(snapshots, openPaths, fallbackPath) {
  const byFile = new Map();
  const unplaced = [];
  for (const s of Array.isArray(snapshots) ? snapshots : []) {
    const named = isObject(s?.sourceFile) && isText(s.sourceFile.path) ? s.sourceFile.path : null;
    const path = named ?? fallbackPath ?? null;
    if (path === null || !openPaths.includes(path)) {
      unplaced.push({ snapshot: s, path: named });
      continue;
    }
    if (!byFile.has(path)) byFile.set(path, []);
    byFile.get(path).push(s);
  }
  return { byFile, unplaced };
}

// ---- the whole document

/**
 * The workspace document of the page's state.
 * @param {{files: Array<{path: string, name: string}>, activePath: string | null,
 *   groups: Array<{id: string, name: string, filePaths: string[]}>, gates: any[],
 *   compensation: Record<string, any>, aliases: {fileAliases: string, templates: string},
 *   plotView: any, views: any, statsTable: any}} page
 * @param {{savedAt: string, savedBy?: string | null, version?: number, carry?: any}} meta
 */
export function buildWorkspaceDocument(page, meta) {
  const paths = page.files.map((f) => f.path);
  const activeIndex = page.activePath === null || page.activePath === undefined ? -1 : paths.indexOf(page.activePath);
  const files = { paths, activeIndex: activeIndex >= 0 ? activeIndex : null };
  const names = {};
  for (const f of page.files) if (isText(f.name) && f.name !== lastSegment(f.path)) names[f.path] = f.name;
  if (Object.keys(names).length > 0) files.names = names;

  const doc = { version: meta.version ?? WORKSPACE_VERSION, savedAt: meta.savedAt };
  if (isText(meta.savedBy) && meta.savedBy !== '') doc.savedBy = meta.savedBy;
  doc.files = files;
  if (page.groups.length > 0) {
    const open = new Set(paths);
    doc.groups = page.groups.map((g) => ({ id: g.id, name: g.name, filePaths: g.filePaths.filter((p) => open.has(p)) }));
  }
  doc.gates = page.gates.map((n) => writeGateNode(n));
  doc.compensation = writeCompensationSection(page.compensation, page.activePath, paths);
  doc.parameterAliases = { fileAliases: page.aliases.fileAliases, templates: page.aliases.templates };
  doc.plotView = page.plotView;
  doc.views = page.views;
  doc.statsTable = page.statsTable;
  return mergeUnknownFields(doc, meta.carry ?? null);
}

export const hasLabelGates = (gates) => gates.some((g) => g?.gate?.type === 'label');

/** The text written for a document. */
export const workspaceText = (doc) => JSON.stringify(doc, null, 2);

/** Parses and checks a workspace text; throws the message the analyst sees. */
export function parseWorkspaceText(text) {
  const doc = JSON.parse(text);
  const problem = checkWorkspaceShape(doc);
  if (problem !== null) throw new Error(t('workspace.persistence.notUsable', { problem }));
  return doc;
}
