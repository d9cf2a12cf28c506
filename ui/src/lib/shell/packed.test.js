import { describe, expect, it } from 'vitest';
import { decodePackedReply } from './packed.js';

// JSON text as the back end writes it: negative zero as "-0", which JSON.parse keeps.
const backEndText = (v) => JSON.stringify(v, (k, x) => (Object.is(x, -0) ? '\u0000-0' : x)).replaceAll('"\\u0000-0"', '-0');

// The back end's layout, written here as its encoder writes it: arrays of
// `min` or more finite numbers become blocks, in document order.
function pack(envelope, min = 4) {
  const blocks = [];
  const replace = (v) => {
    if (Array.isArray(v)) {
      if (v.length >= min && v.every((x) => typeof x === 'number' && Number.isFinite(x))) {
        const offset = blocks.length * 8;
        blocks.push(...v);
        return { __packed__: [offset, v.length] };
      }
      return v.map(replace);
    }
    if (v && typeof v === 'object') return Object.fromEntries(Object.entries(v).map(([k, x]) => [k, replace(x)]));
    return v;
  };
  const text = new TextEncoder().encode(backEndText(replace(envelope)));
  const head = 8 + text.length;
  const start = head + ((8 - (head % 8)) % 8);
  const buf = new ArrayBuffer(start + blocks.length * 8);
  const bytes = new Uint8Array(buf);
  bytes.set([0x51, 0x56, 0x50, 0x4b]);
  new DataView(buf).setUint32(4, text.length, true);
  bytes.set(text, 8);
  const view = new DataView(buf, start);
  blocks.forEach((x, i) => view.setFloat64(i * 8, x, true));
  return buf;
}

// What the JSON transport would hand the page for the same envelope.
const viaJson = (envelope) => JSON.parse(backEndText(envelope));

describe('decodePackedReply', () => {
  const awkward = [0.1, -0, 5e-324, 1.7976931348623157e308, -2.2250738585072014e-308, 9007199254740992, -3, 1 / 3, 262143.99999999997];

  it('gives the values of the JSON text, down to the bit', () => {
    const envelope = {
      ok: {
        x_values: awkward,
        y_values: awkward.map((v) => v / 7),
        short_with_zero: [-0, 1],
        x_range: { min: 0.5, max: 2 },
        name: 'FL1-A "quoted" é',
        short: [1, 2],
        nested: [{ values: [4, 5, 6, 7, 8] }, null, [9, 10, 11, 12]],
        empty: []
      },
      sent: { 3: 2 }
    };
    const got = decodePackedReply(pack(envelope));
    const json = viaJson(envelope);
    expect(got).toEqual(json);
    expect(Object.is(got.ok.x_values[1], -0) && Object.is(json.ok.x_values[1], -0)).toBe(true);
    expect(Array.isArray(got.ok.x_values)).toBe(true);
  });

  it('reads the blocks wherever the padding puts them', () => {
    // texts of every length modulo 8, so every padding width is met
    for (let pad = 0; pad < 8; pad++) {
      const envelope = { ok: { label: 'x'.repeat(pad), values: [1.5, 2.5, 3.5, 4.5, 5.5] } };
      expect(decodePackedReply(pack(envelope))).toEqual(viaJson(envelope));
    }
  });

  it('refuses malformed replies with a message', () => {
    const good = pack({ ok: { values: [1, 2, 3, 4] } });
    const bytes = new Uint8Array(good);
    const cases = [
      ['no header', new Uint8Array([0x51, 0x56, 0x50, 0x4a, 0, 0, 0, 0]).buffer],
      ['too short', new Uint8Array([0x51, 0x56]).buffer],
      ['text longer than the reply', (() => { const b = bytes.slice(); new DataView(b.buffer).setUint32(4, 1 << 20, true); return b.buffer; })()],
      ['block outside the data', bytes.slice(0, bytes.length - 8).buffer],
      ['bad placeholder', pack({ ok: { __packed__: [1, 2], more: 1 } }, 99)]
    ];
    for (const [label, buf] of cases) expect(() => decodePackedReply(buf), label).toThrow(/Malformed packed reply/);
  });
});
