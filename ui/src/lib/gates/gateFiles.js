// Moving gates in and out of files: gate templates and Gating-ML. Each flow
// takes its collaborators (back end, dialogs, stores) as arguments, so the
// rules are tested without a window.
import { t } from '$lib/i18n/index.svelte.js';
import { parseGateTemplate } from './template.js';
import { matrixFitsFile, sameMatrix } from '$lib/compensation/matrix.js';

const copy = (m) => ({ channels: [...m.channels], values: [...m.values] });

/** The compensation space an export of this file's gates is written in. */
export function exportSpaceFor(state, own, parameters) {
  if (!state?.isApplied || !state.matrix) return { kind: 'uncompensated' };
  if (own && sameMatrix(own, state.matrix)) return { kind: 'acquisition' };
  if (matrixFitsFile(state.matrix.channels, parameters)) return { kind: 'matrix', ...copy(state.matrix) };
  return { kind: 'mismatch' };
}

export function currentMatrixFor(state) {
  return state?.isApplied && state.matrix ? copy(state.matrix) : null;
}

/** Text of a compensation space named by the reader ({kind, id?}). */
export function spaceText(ref) {
  if (ref?.kind === 'acquisition') return t('gating.gml.space.acquisition');
  if (ref?.kind === 'matrix') return t('gating.gml.space.matrix', { id: ref.id ?? '' });
  return t('gating.gml.space.uncompensated');
}

/** Text of a file's present compensation. */
export function currentSpaceText(state, own) {
  if (!state?.isApplied || !state.matrix) return t('gating.gml.space.uncompensated');
  if (own && sameMatrix(own, state.matrix)) return t('gating.gml.space.acquisition');
  return t('gating.gml.space.other');
}

export function reasonText(reason) {
  const code = reason?.code;
  const params = { ...reason };
  if (code === 'ambiguousMarker') params.channels = (reason.channels ?? []).join(', ');
  if (code === 'otherSpace') {
    params.declared = spaceText(reason.declared);
    params.chosen = spaceText(reason.chosen);
  }
  // Why the parent was skipped, when the reader says so (one level deep).
  const because = code === 'parentSkipped' && reason.because && typeof reason.because === 'object';
  if (because) params.because = reasonText(reason.because);
  const key = `gating.gml.reason.${because ? 'parentSkippedBecause' : code}`;
  const text = t(key, params);
  return text === key ? String(code ?? '') : text;
}

/** Gates whose parent chain reaches a root among the reply's gates, and the rest as skipped. */
export function filterParentChains(gates) {
  const byId = new Map(gates.map((g) => [g.id, g]));
  const reachesRoot = (g) => {
    const seen = new Set();
    let cur = g;
    while (cur) {
      if (seen.has(cur.id)) return false;
      seen.add(cur.id);
      if (cur.parentId === null || cur.parentId === undefined) return true;
      cur = byId.get(cur.parentId);
    }
    return false;
  };
  const kept = [];
  const skipped = [];
  for (const g of gates) {
    if (reachesRoot(g)) kept.push(g);
    else if (byId.has(g.parentId)) skipped.push({ id: g.id, name: g.name, reason: { code: 'parentSkipped', parent: byId.get(g.parentId).name } });
    else skipped.push({ id: g.id, name: g.name, reason: { code: 'parentMissing', parent: g.parentId ?? '' } });
  }
  return { kept, skipped };
}

export function exportMessage(reply) {
  const count = reply?.written ?? 0;
  const omitted = reply?.omitted ?? [];
  return omitted.length > 0 ? t('gating.gml.wroteOmitted', { count, omitted: omitted.join('; ') }) : t('gating.gml.wrote', { count });
}

export function importMessage({ imported, skipped, switchedTo, markerBindings }) {
  const count = imported + skipped.length;
  const parts = [];
  if (skipped.length === 0) parts.push(t('gating.gml.imported', { count }));
  else {
    // Read in a dialog: one line per reason, naming every gate skipped for it.
    const byReason = new Map();
    for (const s of skipped) {
      const reason = reasonText(s.reason);
      byReason.set(reason, [...(byReason.get(reason) ?? []), s.name]);
    }
    const list = [...byReason].map(([reason, names]) => t('gating.gml.skippedItem', { name: names.join(', '), reason })).join('\n');
    parts.push(t('gating.gml.importedSome', { imported, count, skipped: list }));
  }
  if (switchedTo) parts.push(t('gating.gml.switched', { space: spaceText(switchedTo) }));
  if (markerBindings?.length > 0) {
    parts.push(t('gating.gml.markerBindings', { bindings: markerBindings.map((b) => t('gating.gml.binding', b)).join('; ') }));
  }
  return parts.join(skipped.length === 0 ? ' ' : '\n');
}

const templateFilters = () => [{ name: t('gating.list.templateFilter'), extensions: ['qvr'] }];
const gmlFilters = () => [{ name: t('gating.gml.filter'), extensions: ['xml'] }];

/**
 * @typedef {{invoke: Function, gates: any, compensation: any, activeFile: () => ({path: string, info?: any} | null),
 *   openDialog: Function, saveDialog: Function, showError: (title: string, text: string) => any,
 *   confirm: (title: string, text: string, buttons: string[]) => Promise<string | null>, localize: (e: any) => string,
 *   newId: () => string, now?: () => string}} FlowDeps
 */

function failureText(what, e, localize) {
  const detail = localize(e) || t('gating.unknownError');
  return t('gating.exportFailed', { what, detail });
}

/** @param {FlowDeps} d */
export async function exportTemplate(d) {
  const what = t('gating.list.templateExport');
  try {
    const path = await d.saveDialog({ title: what, filters: templateFilters(), defaultPath: 'gates.qvr' });
    if (!path) return false;
    await d.invoke('write_gate_template', { path, contents: JSON.stringify(d.gates.exportGateTemplate(), null, 2) });
    return true;
  } catch (e) {
    console.error(`${what} failed:`, e);
    await d.showError(what, failureText(what, e, d.localize));
    return false;
  }
}

/** @param {FlowDeps} d */
export async function importTemplate(d) {
  const what = t('gating.list.templateImport');
  try {
    const chosen = await d.openDialog({ title: what, multiple: false, filters: templateFilters() });
    const path = Array.isArray(chosen) ? chosen[0] : chosen;
    if (!path) return null;
    const text = await d.invoke('read_gate_template', { path });
    return d.gates.importGateTemplate(parseGateTemplate(text));
  } catch (e) {
    console.error(`${what} failed:`, e);
    await d.showError(what, failureText(what, e, d.localize));
    return null;
  }
}

/** @param {FlowDeps} d @returns {Promise<string | null>} the message line, null when nothing is to be said */
export async function exportGatingMl(d) {
  const file = d.activeFile();
  if (!file) return null;
  try {
    const own = await d.compensation.loadEmbedded(file.path);
    const space = exportSpaceFor(d.compensation.stateOf(file.path), own, file.info?.parameters);
    if (space.kind === 'mismatch') return t('gating.gml.mismatch');
    const outPath = await d.saveDialog({ title: t('gating.list.exportGatingMl'), filters: gmlFilters(), defaultPath: 'gates.xml' });
    if (!outPath) return null;
    const gates = d.gates.gates.map((g) => ({ id: g.id, name: g.name, parentId: g.parentId ?? null, gate: d.gates.resolveGate(g, file.path) }));
    const reply = await d.invoke('export_gating_ml', { fcsPath: file.path, outPath, compensation: space, gates });
    return exportMessage(reply);
  } catch (e) {
    return d.localize(e);
  }
}

/** @param {FlowDeps} d */
export async function importGatingMl(d) {
  const file = d.activeFile();
  if (!file) return null;
  try {
    const chosen = await d.openDialog({ title: t('gating.list.importGatingMl'), multiple: false, filters: gmlFilters() });
    const xmlPath = Array.isArray(chosen) ? chosen[0] : chosen;
    if (!xmlPath) return null;
    const comp = d.compensation;
    const reply = await d.invoke('import_gating_ml', { fcsPath: file.path, xmlPath, currentMatrix: currentMatrixFor(comp.stateOf(file.path)) });
    const { kept, skipped: parentSkipped } = filterParentChains(reply.gates ?? []);
    const skipped = [...(reply.skipped ?? []), ...parentSkipped];
    const idMap = new Map(kept.map((g) => [g.id, d.newId()]));

    let switchedTo = null;
    if (reply.switchTo && kept.length > 0) {
      let own;
      try {
        own = await comp.loadEmbedded(file.path);
      } catch {
        own = undefined;
      }
      const target = spaceText(reply.switchTo);
      const answer = await d.confirm(
        t('gating.gml.switchTitle'),
        t('gating.gml.switchQuestion', { target, current: currentSpaceText(comp.stateOf(file.path), own) }),
        [t('gating.gml.switchAndImport'), t('gating.list.cancel')]
      );
      if (answer !== t('gating.gml.switchAndImport')) return t('gating.gml.cancelled', { space: target });
      let ok = true;
      if (reply.switchTo.kind === 'uncompensated') comp.setAppliedFor(file.path, false);
      else if (reply.switchTo.kind === 'acquisition') ok = await comp.useAcquisition(file.path);
      else ok = reply.switchMatrix ? await comp.useMatrix(file.path, reply.switchMatrix) : false;
      if (!ok) return t('gating.gml.switchFailed', { space: target });
      switchedTo = reply.switchTo;
    }

    const names = d.gates.importedNames(kept.map((g) => g.name));
    const origin = { kind: 'imported', at: (d.now ?? (() => new Date().toISOString()))(), format: 'Gating-ML' };
    kept.forEach((g, i) => {
      const parentId = g.parentId === null || g.parentId === undefined ? null : idMap.get(g.parentId);
      d.gates.addGate(g.gate, names[i], parentId, idMap.get(g.id), undefined, undefined, { ...origin });
    });
    return importMessage({ imported: kept.length, skipped, switchedTo, markerBindings: reply.markerBindings });
  } catch (e) {
    return d.localize(e);
  }
}
