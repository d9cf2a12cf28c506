// Choices of the Cluster into Populations dialog, apart from the component.

/** Parameters the dialog offers: measured columns only. */
export function clusterChoices(parameters) {
  return (Array.isArray(parameters) ? parameters : [])
    .filter((p) => !p.derived)
    .map((p) => {
      const long = typeof p.long_name === 'string' ? p.long_name.trim() : '';
      const short = long !== '' && long !== p.short_name ? p.short_name : null;
      return { index: p.index, label: long !== '' ? long : p.short_name, short, shortName: p.short_name, longName: long };
    });
}

/**
 * Markers only: neither scatter nor time. A time channel whose short name is
 * a detector code ("HDR-TM") is known by its long name "Time".
 */
export function markerSelection(choices) {
  return choices
    .filter((c) => {
      const s = String(c.shortName ?? '').trim().toUpperCase();
      const l = String(c.longName ?? '').trim().toUpperCase();
      return !s.startsWith('FSC') && !s.startsWith('SSC') && s !== 'TIME' && l !== 'TIME';
    })
    .map((c) => c.index);
}

export function canRun(selected, k, busy) {
  return selected.length > 0 && Number.isFinite(k) && k >= 2 && !busy;
}

export function clusterRequest(fcsPath, selected, algorithm, k, seed) {
  return { fcsPath, parameters: [...selected].sort((a, b) => a - b), algorithm, k, seed };
}

export function clusterOrigin(algorithm) {
  return { kind: 'clustering', tool: algorithm === 'gmm' ? 'GMM' : 'k-means' };
}
