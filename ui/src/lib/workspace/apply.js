// Applying a workspace document to the page, step by step, through a target
// that stands for the page's stores (files, gates, compensation, aliases,
// views, statistics table, groups, label sets, annotations).
import { t, localizedErrorText } from '$lib/i18n/index.svelte.js';
import { GATE_TYPES, groupLooseQuadrants, lastSegment, placeLabelSets, readCompensationSection, readGateNode } from './document.js';

const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

/**
 * @typedef {object} ApplyTarget
 * @property {() => void} clearAnnotations
 * @property {() => Promise<void>} clearLabelSets
 * @property {() => void} clearGates
 * @property {() => void} clearCompensation
 * @property {() => void} resetViews main view stack, plot panels and statistics table to their defaults
 * @property {() => void} clearGroups
 * @property {() => void} clearSelection
 * @property {(path: string) => Promise<void>} openFile throws when the file cannot be opened
 * @property {(paths: string[]) => Promise<any[]>} [openFiles] all at once, listed in order, the active file left as it was: each path's failure or null
 * @property {(path: string, name: string) => void} setDisplayName
 * @property {(path: string) => void} setActive
 * @property {() => string[]} openPaths
 * @property {() => string | null} activePath
 * @property {(path: string, snapshots: any[]) => Promise<any[]>} restoreLabelSets problems per snapshot
 * @property {(gates: any[], activePath: string | null) => void} restoreGates gates without channel names take the names of the file about to be shown
 * @property {(record: any) => boolean} [gateReadable] whether restoreGates would take the record
 * @property {() => void} clearHistory
 * @property {(states: Record<string, any>) => void} [checkCompensation] starts the checks restoreCompensation will wait for
 * @property {(states: Record<string, any>) => Promise<void>} restoreCompensation
 * @property {() => void} ensureCompensationDefaults
 * @property {(path: string | null) => void} activateCompensation
 * @property {(fileAliases: any, templates: any) => void} importAliases
 * @property {(views: any, plotView: any, activePath: string | null) => string[] | void} restoreViews for the file about to be shown;
 *   gives the saved channels of axes the files no longer have
 * @property {(section: any, activePath: string | null) => void} restoreStatsTable for the file about to be shown
 * @property {(name: string, paths: string[]) => void} createGroup
 * @property {(path: string, opts?: {after?: Promise<boolean>}) => Promise<void>} evaluateAllGates with `after`, asks
 *   once it settles (nothing when it gives false), the pass counting as under way meanwhile
 * @property {() => Promise<void>} [afterPaint] resolves once the page has drawn the active file's counts
 * @property {number} [shownCountsWaitMs] the longest the shown file waits for its counts before it is made active
 * @property {{error: Function}} [log]
 */

// How long a workspace's shown file waits for its counts before it is shown
// without them (a first count of a large file reads its events).
export const SHOWN_COUNTS_WAIT_MS = 250;

const nextTask = () => new Promise((ok) => setTimeout(ok, 0));

/** Resolves when `promise` settles or after `ms`, whichever comes first. */
function within(promise, ms) {
  let timer;
  return Promise.race([promise, new Promise((ok) => (timer = setTimeout(ok, ms)))]).finally(() => clearTimeout(timer));
}

/** Resolves once the page has drawn a frame (at once where nothing draws). */
export function afterPaint() {
  if (typeof requestAnimationFrame !== 'function') return Promise.resolve();
  return new Promise((ok) => {
    // a hidden page draws no frames
    const late = setTimeout(ok, 100);
    requestAnimationFrame(() =>
      setTimeout(() => {
        clearTimeout(late);
        ok();
      }, 0)
    );
  });
}

/**
 * Applies a checked document. Returns the paths that could not be opened and
 * the message for the error banner (null when everything was applied).
 * @param {any} doc
 * @param {ApplyTarget} target
 * Gates of kinds this version does not have are held back (`heldGates`)
 * for the next save instead of reaching the gate store.
 * @returns {Promise<{missing: string[], error: string | null, heldGates: any[]}>}
 */
export async function applyWorkspaceDocument(doc, target) {
  const log = target.log ?? console;
  const errors = [];

  target.clearAnnotations();
  // the back end's label sets are cleared while the files are read
  const labelsCleared = (async () => {
    try {
      await target.clearLabelSets();
    } catch (e) {
      log.error('Could not clear label sets:', e);
    }
  })();
  target.clearGates();
  target.clearCompensation();
  target.resetViews();
  target.clearGroups();
  target.clearSelection();

  const files = doc.files;
  // the saved matrices are checked while the files are read
  target.checkCompensation?.(readCompensationSection(doc.compensation, files, files.paths));
  const missing = [];
  let lastOpened = null;
  if (target.openFiles) {
    // read side by side, listed in the document's order
    const failed = await target.openFiles(files.paths);
    files.paths.forEach((p, i) => {
      if (failed[i] !== null) missing.push(p);
      else lastOpened = p;
    });
  } else {
    for (const p of files.paths) {
      try {
        await target.openFile(p);
        lastOpened = p;
      } catch {
        missing.push(p);
      }
    }
  }
  await labelsCleared;
  const open = () => target.openPaths();

  if (isObject(files.names)) {
    for (const [p, name] of Object.entries(files.names)) {
      if (typeof name === 'string' && open().includes(p)) target.setDisplayName(p, name);
    }
  }

  // The file to show is chosen now and made active once everything it shows
  // is restored, so that its plot is asked for once, with the restored state.
  const ai = files.activeIndex;
  const activeFromDoc = typeof ai === 'number' && Number.isInteger(ai) && ai >= 0 && ai < files.paths.length ? files.paths[ai] : null;
  const active = activeFromDoc !== null && open().includes(activeFromDoc) ? activeFromDoc : (target.activePath() ?? lastOpened);

  if (Array.isArray(doc.labelSets) && doc.labelSets.length > 0) {
    const fallback = active ?? open()[0] ?? null;
    const { byFile, unplaced } = placeLabelSets(doc.labelSets, open(), fallback);
    const problems = unplaced.map(({ snapshot, path }) =>
      t('workspace.persistence.labelFileNotOpen', {
        source: String(snapshot?.source ?? ''),
        path: path ?? t('workspace.persistence.unknownPath')
      })
    );
    for (const [p, snaps] of byFile) {
      try {
        const found = await target.restoreLabelSets(p, snaps);
        for (const problem of Array.isArray(found) ? found : []) problems.push(localizedErrorText(problem));
      } catch (e) {
        problems.push(`${p}: ${localizedErrorText(e)}`);
      }
    }
    if (problems.length > 0) errors.push(t('workspace.persistence.labelsNotRestored', { problems: problems.join('; ') }));
  }

  await target.restoreCompensation(readCompensationSection(doc.compensation, files, open()));
  target.ensureCompensationDefaults();
  target.activateCompensation(active);

  // The page draws the restored gates, views and active file once, after
  // the active file's counts have been asked for.
  const known = (g) => isObject(g.gate) && GATE_TYPES.includes(g.gate.type);
  // A record the gate store would refuse (a damaged field) is held back with
  // the unknown kinds, so the open goes on and the next save writes it back.
  const readable = target.gateReadable ?? (() => true);
  const records = doc.gates.filter(isObject);
  const unreadable = records.filter((g) => known(g) && !readable(readGateNode(g)));
  const heldGates = records.filter((g) => !known(g) || unreadable.includes(g));
  const gates = records.filter((g) => known(g) && !unreadable.includes(g)).map(readGateNode);
  if (unreadable.length > 0) {
    const names = unreadable.map((g) => (typeof g.name === 'string' && g.name !== '' ? g.name : String(g.id))).join(', ');
    errors.push(t('workspace.persistence.gatesKept', { names }));
  }
  if (gates.length > 0) target.restoreGates(groupLooseQuadrants(gates), active);
  target.clearHistory();

  if (isObject(doc.parameterAliases)) target.importAliases(doc.parameterAliases.fileAliases, doc.parameterAliases.templates);

  const evaluate = async (p, after) => {
    try {
      await (after ? target.evaluateAllGates(p, { after }) : target.evaluateAllGates(p));
    } catch (e) {
      log.error('Gate evaluation failed:', e);
    }
  };
  // The shown file's counts are asked for before anything of it is built,
  // and the file is made active once they are in (or have taken too long):
  // the frame that first shows its controls shows its counts, instead of
  // their answers waiting behind the building of the controls and the plot.
  const paths = open();
  const first = gates.length > 0 && active !== null && paths.includes(active) ? active : null;
  const firstCounts = first !== null ? evaluate(first) : null;
  // The other files' passes are begun now and held until the shown counts
  // are drawn, then let go one file per task (a file's five requests cost
  // the page several ms: input and frames are served between them). Begun
  // now, the page's settled-changes pass waits for them instead of asking
  // the same counts beside them. A file closed meanwhile is not asked for.
  /** @type {(v?: any) => void} */
  let release = () => {};
  const released = new Promise((ok) => (release = ok));
  let turn = released;
  const others =
    gates.length > 0
      ? paths
          .filter((q) => q !== first)
          .map((p, i) => {
            turn = turn.then(() => (i > 0 ? nextTask() : undefined));
            return evaluate(p, turn.then(() => target.openPaths().includes(p)));
          })
      : [];

  const lostAxes = target.restoreViews(doc.views, doc.plotView, active);
  if (Array.isArray(lostAxes) && lostAxes.length > 0) errors.push(t('workspace.persistence.axesNotKept', { channels: lostAxes.join(', ') }));
  target.restoreStatsTable(doc.statsTable, active);

  for (const g of Array.isArray(doc.groups) ? doc.groups : []) {
    if (!isObject(g) || typeof g.name !== 'string') continue;
    const listed = Array.isArray(g.filePaths) ? g.filePaths : [];
    target.createGroup(
      g.name,
      open().filter((p) => listed.includes(p))
    );
  }

  const shownBefore = target.activePath();
  if (firstCounts) await within(firstCounts, target.shownCountsWaitMs ?? SHOWN_COUNTS_WAIT_MS);

  // a file the analyst chose while the counts were out stays shown
  if (active !== null && active !== target.activePath() && target.activePath() === shownBefore) target.setActive(active);

  // The other files' counts once the page has drawn the shown ones (asking
  // for them is page work that would hold up that frame).
  if (firstCounts) {
    await firstCounts;
    await (target.afterPaint ?? afterPaint)();
  }
  release();
  await Promise.all(others);

  if (missing.length > 0) {
    errors.push(
      t('workspace.persistence.filesNotOpened', { count: missing.length, names: missing.map(lastSegment).join(', ') })
    );
  }
  return { missing, error: errors.length > 0 ? errors.join('\n') : null, heldGates };
}
