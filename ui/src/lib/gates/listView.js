// What the gate list shows: visible rows of the tree, shares and file names.
import { t } from '$lib/i18n/index.svelte.js';

export const ROW_INDENT_PX = 8;
export const DEPTH_INDENT_PX = 16;
export const DRAG_START_PX = 4;

export const rowIndent = (depth) => ROW_INDENT_PX + DEPTH_INDENT_PX * depth;

/** The rows of the hierarchy in order, children only below open parents. */
export function visibleRows(hierarchy, collapsed) {
  const out = [];
  const walk = (nodes) => {
    for (const n of nodes) {
      out.push(n);
      if (!collapsed.has(n.gate.id)) walk(n.children);
    }
  };
  walk(hierarchy);
  return out;
}

export function formatShare(value) {
  return typeof value === 'number' && Number.isFinite(value) ? `${value.toFixed(1)}%` : '—';
}

export function shortFileName(path) {
  const base = String(path ?? '').split(/[\\/]/).pop() ?? '';
  return base.length > 20 ? `${base.slice(0, 17)}...` : base;
}

/** Share of the parent when the result has one, else of all events: [text, ofParent]. */
export function shareOf(result) {
  if (typeof result?.percentOfParent === 'number') return [formatShare(result.percentOfParent), true];
  return [formatShare(result?.percent), false];
}

/**
 * The share line under a gate's name.
 * @returns {Array<{text: string, warn?: boolean, title?: string, active?: boolean}>}
 */
export function shareLine(store, node, files, activePath) {
  const id = node.id;
  if (files.length === 0) {
    const g = node.gate;
    return [{ text: g.type === 'boolean' ? t('gating.list.booleanType', { operation: g.operation }) : t(`gating.list.types.${g.type}`) }];
  }
  if (files.length === 1) {
    const path = files[0].path;
    const err = store.getGateError(id, path);
    if (err) return [{ text: t('gating.list.notCounted'), warn: true, title: err }];
    const r = store.getGateResult(id, path);
    if (!r) return [];
    const [text, ofParent] = shareOf(r);
    return [{ text: ofParent ? t('gating.list.ofParent', { percent: text }) : text }];
  }
  const out = [];
  for (const f of files) {
    const file = shortFileName(f.path).slice(0, 8);
    const err = store.getGateError(id, f.path);
    const r = store.getGateResult(id, f.path);
    const active = f.path === activePath;
    if (err) out.push({ text: t('gating.list.fileNotCounted', { file }), warn: true, title: err, active });
    else if (r) {
      const [percent, ofParent] = shareOf(r);
      out.push({ text: t(ofParent ? 'gating.list.fileShareParent' : 'gating.list.fileShare', { file, percent }), active });
    }
  }
  return out;
}

/** Whether the create button of the boolean builder is enabled. */
export function canCreateBoolean(operation, chosen) {
  return operation === 'not' ? chosen.length === 1 : chosen.length >= 2;
}

/** The badge of a gate with a provenance record: {text, title, warn}, or null. */
export function provenanceBadge(node) {
  const d = node?.dataProvenance;
  if (d) {
    const params = { method: d.method ?? '', confidence: d.confidence ?? '', parent: d.measuredIn ?? t('gating.list.wholeFile') };
    if (d.editedByUser) return { text: t('gating.list.badgeEdited'), title: t('gating.list.tipDataEdited', params), warn: false };
    return { text: t('gating.list.badgeData'), title: t('gating.list.tipData', params), warn: d.confidence === 'low' };
  }
  const p = node?.provenance;
  if (p) {
    const params = { population: p.population ?? '' };
    if (p.editedByUser) return { text: t('gating.list.badgeEdited'), title: t('gating.list.tipModelEdited', params), warn: false };
    return { text: t('gating.list.badgeModel'), title: t('gating.list.tipModel', params), warn: false };
  }
  return null;
}

/**
 * The empty list's text: the proposal steps of the built-in model wait for
 * the analyst on the active file, or there is simply nothing drawn yet.
 * @param {{describes?: (path: string) => boolean, pending?: any[]} | null} chain
 */
export function emptyListKey(chain, activePath) {
  const waiting = !!activePath && !!chain?.describes?.(activePath) && (chain.pending?.length ?? 0) > 0;
  return waiting ? 'gating.list.emptyProposals' : 'gating.list.empty';
}
