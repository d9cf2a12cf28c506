// Who made a gate, as the gate list shows it and as the assistant is told.
import { t } from '$lib/i18n/index.svelte.js';

const clean = (s) => (typeof s === 'string' ? s.trim() : '');

/** An origin record with its optional texts trimmed and left out when empty. */
export function makeOrigin(kind, at, extra = {}) {
  const o = { kind, at };
  for (const k of ['tool', 'format', 'from', 'provider', 'model', 'conversationId']) {
    const v = clean(extra[k]);
    if (v !== '') o[k] = v;
  }
  return o;
}

/** The recorded origin, or the one implied by a gate's provenance records. */
export function originOf(node) {
  if (node?.origin) return node.origin;
  if (node?.provenance?.source === 'px-9') return { kind: 'px-9', at: node.provenance.proposedAt ?? '' };
  if (node?.dataProvenance) return makeOrigin('copilot', '', { tool: node.dataProvenance.tool });
  return null;
}

export function gateOriginText(node) {
  const o = originOf(node);
  if (!o) return t('gating.origin.unknown');
  switch (o.kind) {
    case 'drawn':
      return o.tool === 'quadrant' ? t('gating.origin.drawnQuadrant') : t('gating.origin.drawn');
    case 'px-9':
      return t('gating.origin.model');
    case 'copilot': {
      const model = [o.provider, o.model].filter(Boolean).join(', ');
      return model ? t('gating.origin.copilotModel', { model }) : t('gating.origin.copilot');
    }
    case 'imported':
      return o.format ? t('gating.origin.importedFormat', { format: o.format }) : t('gating.origin.imported');
    case 'clustering':
      return o.tool ? t('gating.origin.clusteringMethod', { method: o.tool }) : t('gating.origin.clustering');
    case 'copy':
      return t('gating.origin.copy', { name: o.from ?? '' });
    default:
      return t('gating.origin.unknown');
  }
}

/** Plain English for the assistant, whatever the page language. */
export function originForAssistant(node) {
  const o = originOf(node);
  if (!o) return 'not recorded (saved before gates recorded who made them)';
  switch (o.kind) {
    case 'drawn':
      if (o.tool === 'quadrant') return 'drawn by hand (quadrant tool)';
      if (o.tool === 'boolean') return 'made by hand (boolean of other gates)';
      return 'drawn by hand';
    case 'px-9':
      return 'PX-9, the gating model';
    case 'copilot': {
      const parts = [o.provider, o.model].filter(Boolean).join(', ');
      return parts ? `the Copilot (${parts}) in an earlier conversation` : 'the Copilot in an earlier conversation';
    }
    case 'imported':
      return o.format ? `imported (${o.format})` : 'imported';
    case 'clustering':
      return o.tool ? `clustering (${o.tool})` : 'clustering';
    case 'copy':
      return o.from ? `a copy the analyst made of '${o.from}'` : 'a copy the analyst made';
    default:
      return 'not recorded (saved before gates recorded who made them)';
  }
}
