// Names and colours of new gates.
export const GATE_PALETTE = ['#3b82f6', '#059669', '#ec4899', '#d27306', '#8b5cf6', '#619c0c', '#0891b2', '#ef4444'];

export const PICKER_COLORS = [
  '#4fc3f7', '#81c784', '#ffb74d', '#f06292', '#ba68c8',
  '#4dd0e1', '#aed581', '#ff8a65', '#e57373', '#fff176',
  '#90a4ae', '#ce93d8', '#80cbc4', '#ffcc80', '#ef5350'
];

/** "Gate {n}": past both the highest numbered default name and the gate count. */
export function defaultGateName(names) {
  let highest = 0;
  for (const n of names) {
    const m = /^Gate (\d+)$/.exec(n);
    if (m) highest = Math.max(highest, Number(m[1]));
  }
  return `Gate ${Math.max(highest, names.length) + 1}`;
}

/** Incoming names that clash with existing ones get one "{name} ({k})" each, shared by all that carry it. */
export function dedupeImportedNames(incoming, existing) {
  const taken = new Set(existing);
  const incomingSet = new Set(incoming);
  const given = new Map();
  return incoming.map((name) => {
    if (name === '' || !taken.has(name)) return name;
    if (given.has(name)) return given.get(name);
    let k = 2;
    while (taken.has(`${name} (${k})`) || incomingSet.has(`${name} (${k})`)) k += 1;
    const next = `${name} (${k})`;
    taken.add(next);
    given.set(name, next);
    return next;
  });
}

const LEVEL = /(bright|high|dim|low|neg|pos|int|hi|lo)$/i;
const CD = /^CD\d+[A-Za-z]*$/i;

function plainMarker(s) {
  if (!/^[A-Za-z0-9./]+$/.test(s) || !/[A-Za-z]/.test(s)) return false;
  if (CD.test(s)) {
    const rest = s.replace(/^CD\d+/i, '');
    if (LEVEL.test(rest)) return false;
  }
  return true;
}

/** A marker name in a channel label ("CD4 PE-Cy7" → "CD4"), or null. */
export function markerLikeName(text) {
  const s = typeof text === 'string' ? text.trim() : '';
  if (s === '') return null;
  if (plainMarker(s)) return s;
  const m = /^(CD\d+[A-Za-z]*)[ _-]+([A-Za-z].*)$/i.exec(s);
  if (!m) return null;
  const [, cd, second] = m;
  if (!plainMarker(cd)) return null;
  const firstWord = second.split(/[ _-]+/)[0];
  if (LEVEL.test(firstWord)) return null;
  if (/^(pos|neg)/i.test(second)) return null;
  return cd;
}

/** Names of the four quadrants 0..3 (upper right, upper left, lower left, lower right). */
export function quadrantNames(xDisplay, xShort, yDisplay, yShort) {
  const x = markerLikeName(xDisplay) ?? markerLikeName(xShort);
  const y = markerLikeName(yDisplay) ?? markerLikeName(yShort);
  if (x && y) return [`${x}+ ${y}+`, `${x}- ${y}+`, `${x}- ${y}-`, `${x}+ ${y}-`];
  return ['Q1: UR', 'Q2: UL', 'Q3: LL', 'Q4: LR'];
}
