// The page benches' 1,000,000 × 30 float32 FCS 3.1 files with a 10-channel
// spillover: two populations, the first ten fluorescence channels spilling
// into their neighbours as the matrix says. `bigNames` are their channels.
import { writeFileSync } from 'node:fs';

const FL = (k) => `FL${k}-A`;
export const bigNames = ['FSC-A', 'SSC-A', ...Array.from({ length: 10 }, (_, k) => FL(k + 1)), 'FSC-H', 'SSC-H', ...Array.from({ length: 15 }, (_, k) => FL(k + 11)), 'Time'];
const SPILL = 10;
function spilloverText() {
  const v = [];
  for (let r = 0; r < SPILL; r++) for (let c = 0; c < SPILL; c++) v.push(r === c ? 1 : c === r + 1 ? 0.1 : c === r + 2 ? 0.02 : r === c + 1 ? 0.05 : 0);
  return [SPILL, ...Array.from({ length: SPILL }, (_, k) => FL(k + 1)), ...v].join(',');
}
export function writeBigFcs(path, n, seed0 = 12345) {
  const names = bigNames;
  let seed = seed0;
  const rand = () => ((seed = (Math.imul(seed, 1664525) + 1013904223) >>> 0) / 4294967296);
  const gauss = () => Math.sqrt(-2 * Math.log(rand() + 1e-12)) * Math.cos(2 * Math.PI * rand());
  const P = names.length;
  const data = new Float32Array(n * P);
  const fl = new Float64Array(25);
  for (let i = 0; i < n; i++) {
    const pop = rand() < 0.6 ? 0 : 1;
    for (let k = 0; k < 25; k++) fl[k] = Math.exp(6 + ((k % 3) + 1) * pop * 0.8 + 0.7 * gauss());
    // the first ten spill into their neighbours, as the matrix says
    for (let k = SPILL - 1; k > 0; k--) fl[k] += 0.1 * fl[k - 1];
    const fsc = 60000 + 20000 * pop + 8000 * gauss();
    const ssc = 40000 + 10000 * gauss();
    const o = i * P;
    data[o] = fsc;
    data[o + 1] = ssc;
    for (let k = 0; k < 10; k++) data[o + 2 + k] = fl[k];
    data[o + 12] = fsc * 0.8;
    data[o + 13] = ssc * 0.8;
    for (let k = 10; k < 25; k++) data[o + 4 + k] = fl[k];
    data[o + 29] = i / 1000;
  }
  const bytes = Buffer.from(data.buffer, data.byteOffset, data.byteLength);
  const kw = [
    ['$BYTEORD', '1,2,3,4'], ['$DATATYPE', 'F'], ['$MODE', 'L'], ['$NEXTDATA', '0'], ['$PAR', String(names.length)], ['$TOT', String(n)],
    ['$SPILLOVER', spilloverText()], ['$CYT', 'Bench']
  ];
  names.forEach((nm, k) => kw.push([`$P${k + 1}N`, nm], [`$P${k + 1}B`, '32'], [`$P${k + 1}E`, '0,0'], [`$P${k + 1}R`, '262144']));
  const textOf = (begin, end) => '|' + [...kw, ['$BEGINDATA', String(begin)], ['$ENDDATA', String(end)], ['$BEGINANALYSIS', '0'], ['$ENDANALYSIS', '0'], ['$BEGINSTEXT', '0'], ['$ENDSTEXT', '0']].map(([k, v]) => `${k}|${v}`).join('|') + '|';
  const textStart = 58;
  let begin = 0;
  let text = '';
  for (let i = 0; i < 4; i++) {
    text = textOf(begin, begin + bytes.length - 1);
    begin = textStart + Buffer.byteLength(text) + 1;
  }
  text = textOf(begin, begin + bytes.length - 1);
  const textEnd = textStart + Buffer.byteLength(text) - 1;
  const pad = (v) => String(v).padStart(8, ' ');
  const header = 'FCS3.1    ' + pad(textStart) + pad(textEnd) + pad(0) + pad(0) + pad(0) + pad(0);
  const gap = Buffer.alloc(begin - textEnd - 1, 0x20);
  writeFileSync(path, Buffer.concat([Buffer.from(header, 'latin1'), Buffer.from(text, 'latin1'), gap, bytes]));
}
