// The UMAP dialog's rules: which parameters it lists and selects by default,
// its notes and the request it sends.
export const UMAP_DEFAULTS = { maxPoints: 20000, nNeighbors: 15, seed: 42 };
export const POLL_MS = 200;

const STAGE_KEYS = {
  'Finding nearest neighbours': 'embedding.stages.neighbours',
  'Building the neighbour graph': 'embedding.stages.graph',
  'Laying out the embedding': 'embedding.stages.layout'
};

/**
 * Measured channels but scatter and time. A time channel whose short name is
 * a detector code ("HDR-TM") is known by its long name "Time".
 */
export function isSuggestedParameter(p) {
  if (p?.derived) return false;
  const name = String(p?.short_name ?? '').trim().toUpperCase();
  const long = String(p?.long_name ?? '').trim().toUpperCase();
  return !name.startsWith('FSC') && !name.startsWith('SSC') && name !== 'TIME' && long !== 'TIME';
}

/** The listed parameters: not derived; trimmed long name, else short name. */
export function umapChoices(parameters) {
  return (parameters ?? [])
    .map((p, i) => ({ p, index: p.index ?? i }))
    .filter(({ p }) => !p.derived)
    .map(({ p, index }) => {
      const long = String(p.long_name ?? '').trim();
      return { index, label: long || p.short_name, shortName: long ? p.short_name : null, suggested: isSuggestedParameter(p) };
    });
}

export const suggestedSelection = (choices) => choices.filter((c) => c.suggested).map((c) => c.index);

export function embedRequest(path, selected, settings, token) {
  return {
    path,
    parameters: [...selected].sort((a, b) => a - b),
    maxPoints: Number(settings.maxPoints),
    nNeighbors: Number(settings.nNeighbors),
    seed: Number(settings.seed),
    token
  };
}

/** The stage's translated label key, or null for a text shown as it came. */
export const stageKey = (stage) => STAGE_KEYS[stage] ?? null;

export const percentOf = (progress) => Math.round((progress?.overall ?? 0) * 100);

export function newToken() {
  return globalThis.crypto?.randomUUID?.() ?? `${Date.now().toString(16)}-${Math.random().toString(16).slice(2)}`;
}
