// Pure rules over compensation states: does a matrix fit a file, is it the
// file's own, and what the file list and exported tables say about a file.

/** A matrix with its own lists, so no two states ever share them. */
export function copyMatrix(m) {
  if (!m) return null;
  const channels = Array.isArray(m.channels) ? [...m.channels] : [];
  const values = Array.isArray(m.values) ? [...m.values] : [];
  return { channels, values, size: Number.isInteger(m.size) ? m.size : channels.length, is_valid: !!m.is_valid };
}

export function identityValues(n) {
  const v = new Array(n * n).fill(0);
  for (let i = 0; i < n; i++) v[i * n + i] = 1;
  return v;
}

/** Every matrix channel is, ignoring case, the short or long name of one of the file's parameters. */
export function matrixFitsFile(channels, parameters) {
  const names = new Set();
  for (const p of parameters ?? []) {
    if (typeof p?.short_name === 'string') names.add(p.short_name.toUpperCase());
    if (typeof p?.long_name === 'string' && p.long_name !== '') names.add(p.long_name.toUpperCase());
  }
  return (channels ?? []).every((c) => names.has(String(c).toUpperCase()));
}

export function sameMatrix(a, b) {
  if (!a || !b) return false;
  const ac = a.channels ?? [];
  const bc = b.channels ?? [];
  const av = a.values ?? [];
  const bv = b.values ?? [];
  if (ac.length !== bc.length || av.length !== bv.length) return false;
  for (let i = 0; i < ac.length; i++) if (ac[i] !== bc[i]) return false;
  for (let i = 0; i < av.length; i++) if (!Object.is(av[i], bv[i]) && av[i] !== bv[i]) return false;
  return true;
}

/** [files the matrix fits, the rest], each in list order. */
export function splitFilesByFit(channels, files) {
  const fit = [];
  const rest = [];
  for (const f of files ?? []) (matrixFitsFile(channels, f?.info?.parameters) ? fit : rest).push(f);
  return [fit, rest];
}

function fileMatrixUnreadable(info) {
  return (info?.warnings ?? []).some(
    (w) => (w?.kind === 'spillover_unreadable' && !w.used_instead) || w?.kind === 'legacy_comp_unsupported'
  );
}

/**
 * "on", "on*", "mismatch", "unreadable" or null.
 * @param {{matrix: any, isApplied: boolean} | null | undefined} state
 * @param {any} own the file's own matrix: undefined while unknown, null when it has none
 */
export function compensationStatus(state, own, info) {
  if (state?.isApplied && state.matrix) {
    if (!matrixFitsFile(state.matrix.channels, info?.parameters)) return 'mismatch';
    if (own !== undefined && !sameMatrix(state.matrix, own)) return 'on*';
    return 'on';
  }
  return fileMatrixUnreadable(info) ? 'unreadable' : null;
}

export function compensationStatusText(status) {
  switch (status) {
    case 'on':
    case 'on*':
    case 'mismatch':
      return status;
    case 'unreadable':
      return 'off (file matrix unreadable)';
    default:
      return 'off';
  }
}

/** Whether gates fitted on the acquisition matrix may be placed on the file as it stands. */
export function modelCompensationCheck(state, own, parameters) {
  if (own?.is_valid && matrixFitsFile(own.channels, parameters)) {
    return state?.isApplied && sameMatrix(state.matrix, own) ? 'ok' : 'use-acquisition';
  }
  return state?.isApplied ? 'use-raw' : 'ok';
}
