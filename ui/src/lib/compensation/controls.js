// Rules of the compensation panel and the automatic-compensation dialog that
// do not need a page: channel choices and guesses, the call arguments, cell
// input and the display classes.

/** Short names of the active file's fluorescence parameters: scatter and time left out. */
export function channelChoices(parameters) {
  const out = [];
  for (const p of parameters ?? []) {
    const name = typeof p?.short_name === 'string' ? p.short_name : '';
    const up = name.toUpperCase();
    if (up === '' || up.startsWith('FSC') || up.startsWith('SSC') || up.startsWith('TIME')) continue;
    out.push(name);
  }
  return out;
}

export function lastComponent(path) {
  return String(path ?? '').split(/[/\\]/).pop() ?? '';
}

/** The channel a newly added control file most likely measures. */
export function guessChannel(choices, fileName, existingCount) {
  let guess = choices[existingCount] ?? choices[0] ?? '';
  const upper = String(fileName).toUpperCase();
  for (const c of choices) {
    const stem = c.replace(/-[AHW]$/, '').toUpperCase();
    if (stem !== '' && upper.includes(stem)) {
      guess = c;
      break;
    }
  }
  return guess;
}

/** Control rows for files added in one choice, in the dialog's order. */
export function addControls(list, paths, choices, key = 'channel') {
  const out = [...list];
  for (const path of paths) {
    const fileName = lastComponent(path);
    out.push({ [key]: guessChannel(choices, fileName, out.length), path, fileName });
  }
  return out;
}

function distinct(values) {
  return [...new Set(values)];
}

export function autoCompensateArgs(controls, unstainedPath, positivePercent, negativePercent) {
  return {
    controls: controls.map((c) => ({ channel: c.channel, path: c.path })),
    unstainedPath: unstainedPath ?? null,
    detectorChannels: distinct(controls.map((c) => c.channel)),
    positivePercent,
    negativePercent
  };
}

export function fmoArgs(controls, choices) {
  return {
    controls: controls.map((c) => ({ missing_channel: c.missingChannel, path: c.path })),
    detectorChannels: choices.length > 0 ? [...choices] : distinct(controls.map((c) => c.missingChannel))
  };
}

/** A typed coefficient: a number from 0 to 1 at the start of the text, else null. */
export function parseCoefficient(text) {
  const m = /^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)/.exec(String(text ?? ''));
  if (!m) return null;
  const v = Number(m[1]);
  return Number.isFinite(v) && v >= 0 && v <= 1 ? v : null;
}

/** Colour class of an off-diagonal coefficient. */
export function coefficientTone(value) {
  if (value > 0.4) return 'error';
  if (value > 0.2) return 'warning';
  return '';
}

export function shortLabel(name, max) {
  const s = String(name ?? '');
  return s.length > max ? `${s.slice(0, max - 1)}…` : s;
}

/** Stain index as shown: text and colour class. Null is an unbounded index. */
export function stainIndexCell(si) {
  if (si === null || si === undefined) return { text: '∞', tone: 'success' };
  const tone = si > 5 ? 'success' : si > 1 ? 'warning' : 'error';
  return { text: Number(si).toFixed(2), tone };
}

export function fmoQuality(spread) {
  if (spread < 100) return { key: 'tight', tone: 'success' };
  if (spread < 500) return { key: 'moderate', tone: 'warning' };
  return { key: 'wide', tone: 'error' };
}
