// Small text rules of the figure writer: numbers, colours, escaped text.

/** A number rounded to 2 decimals; non-finite and minus zero as "0". */
export function num(v) {
  if (!Number.isFinite(v)) return '0';
  const k = Math.round(v * 100);
  if (k === 0) return '0';
  // Figures write thousands of coordinates: below 2^31 hundredths the text is
  // built from the integer, which gives the same digits as String(k / 100)
  // (the shortest text of that double is the two-decimal one) without the
  // float-to-text conversion.
  if (k < 2147483648 && k > -2147483648) {
    const a = k < 0 ? -k : k;
    const whole = (a / 100) | 0;
    const cents = a - whole * 100;
    const sign = k < 0 ? '-' : '';
    if (cents === 0) return sign + whole;
    if (cents % 10 === 0) return `${sign}${whole}.${cents / 10}`;
    return `${sign}${whole}.${cents < 10 ? '0' : ''}${cents}`;
  }
  return String(k / 100);
}

/** A 24-bit colour number or a "#rrggbb" text as "#" and six lower-case digits. */
export function hex(c) {
  if (typeof c === 'string') {
    const m = /^#?([0-9a-fA-F]{6})$/.exec(c.trim());
    if (m) return `#${m[1].toLowerCase()}`;
    const s = /^#?([0-9a-fA-F])([0-9a-fA-F])([0-9a-fA-F])$/.exec(c.trim());
    if (s) return `#${s[1]}${s[1]}${s[2]}${s[2]}${s[3]}${s[3]}`.toLowerCase();
    return '#000000';
  }
  const n = Number.isFinite(c) ? Math.max(0, Math.min(0xffffff, Math.trunc(c))) : 0;
  return `#${n.toString(16).padStart(6, '0')}`;
}

// Control characters other than tab, newline and carriage return, and the
// two non-characters U+FFFE and U+FFFF, are not allowed in XML text.
// eslint-disable-next-line no-control-regex
const FORBIDDEN = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]/g;

// eslint-disable-next-line no-control-regex
const NEEDS_ESCAPE = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF&<>"]/;

/** Text for XML content and attribute values. */
export function escapeText(s) {
  const text = String(s ?? '');
  // Colours and most labels need nothing; skip the five passes for them.
  if (!NEEDS_ESCAPE.test(text)) return text;
  return text
    .replace(FORBIDDEN, '')
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
}
