// The packed form of a back-end answer (app/dispatch/packed_reply.hpp): "QVPK",
// the JSON text's length (u32, little-endian), the JSON text, zero padding to
// a multiple of 8, then float64 blocks. Each {"__packed__": [offset, count]}
// in the text stands for a plain array of `count` numbers at `offset` bytes
// into the blocks, so the result equals what the JSON text alone would give.

export const PACKED_TYPE = 'application/x-quarivent-packed';
const KEY = '__packed__';

/**
 * @param {ArrayBuffer} buffer
 * @returns {any} the envelope
 */
export function decodePackedReply(buffer) {
  const bytes = new Uint8Array(buffer);
  if (bytes.length < 8 || bytes[0] !== 0x51 || bytes[1] !== 0x56 || bytes[2] !== 0x50 || bytes[3] !== 0x4b) {
    throw new Error('Malformed packed reply: no header');
  }
  const n = new DataView(buffer).getUint32(4, true);
  if (n > bytes.length - 8) throw new Error('Malformed packed reply: text longer than the reply');
  const envelope = JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + n)));
  const head = 8 + n;
  const start = head + ((8 - (head % 8)) % 8);
  if (start > bytes.length) throw new Error('Malformed packed reply: padding outside the reply');
  const blocks = buffer.byteLength - start;
  const view = new DataView(buffer, start);
  const restore = (v) => {
    if (Array.isArray(v)) {
      for (let i = 0; i < v.length; i++) v[i] = restore(v[i]);
      return v;
    }
    if (!v || typeof v !== 'object') return v;
    if (KEY in v) {
      const ref = v[KEY];
      if (Object.keys(v).length !== 1 || !Array.isArray(ref) || ref.length !== 2 || !ref.every((x) => Number.isInteger(x) && x >= 0)) {
        throw new Error('Malformed packed reply: bad placeholder');
      }
      const [offset, count] = ref;
      if (offset % 8 !== 0 || offset > blocks || count > (blocks - offset) / 8) throw new Error('Malformed packed reply: block outside the data');
      const out = new Array(count);
      for (let i = 0; i < count; i++) out[i] = view.getFloat64(offset + i * 8, true);
      return out;
    }
    for (const k of Object.keys(v)) v[k] = restore(v[k]);
    return v;
  };
  return restore(envelope);
}
