// Timing of the conversation export's redactor: one ExportRedactor.text pass
// over conversations of adversarial texts (paths of every shape, keys, long
// unbroken runs, many near-misses) of 1.25, 2.5 and 5 MB. Goal: 5 MB under
// 1 s, and time growing linearly with size.
// Run: node bench/page/export_redactor_bench.mjs
import { ExportRedactor } from '../../ui/src/lib/copilot/exportRedactor.js';

const known = ['/Users/analyst/runs/Tube 3.fcs', 'C:\\Users\\Ana Lab\\2024 runs\\PBMC_01.fcs', '\\\\lab-server\\share\\exp 7\\Donor-A.fcs'];
const pieces = [
  'Gated /Users/analyst/runs/Tube 3.fcs and "C:\\\\Users\\\\Ana Lab\\\\2024 runs\\\\PBMC_01.fcs"; compare sample_07.fcs. ',
  'See [report](/home/u/out dir/report 1.pdf), file:///Volumes/Disk/a b.wsp and ~/Desktop/x.csv). ',
  'Key sk-ant-api03-' + 'a'.repeat(40) + ' or sk-proj-' + 'b'.repeat(30) + ' or AKIA' + 'C'.repeat(16) + ' Bearer ' + 'd'.repeat(30) + '== api_key="' + 'e'.repeat(16) + '" ',
  'C:\\ C:\\ D:\\x C:\\Program Files\\Lab Data\\run 2.fcs \\\\srv\\a\\b\\c ',
  'C:\\' + 'dir\\'.repeat(40) + 'no extension here ',
  '/' + 'a/'.repeat(60) + 'b ',
  'x'.repeat(400) + '.fcs.bak #a#b#c.fcs ' + 'Tube 31 Tube 3 PBMC_01 Donor-A ',
  '"/Users/' + 'q'.repeat(300) + '" \'' + '/tmp/'.repeat(20) + '\' `~/a/b` ',
  'AIza' + 'f'.repeat(35) + ' hf_' + 'g'.repeat(25) + ' x-api-key: ' + 'h'.repeat(20) + '\n'
];

function conversationText(bytes) {
  const parts = [];
  let n = 0;
  for (let i = 0; n < bytes; i++) {
    const p = pieces[i % pieces.length];
    parts.push(p);
    n += p.length;
  }
  return parts.join('');
}

// Texts of message and tool-result size, as the export passes them one by one.
function asMessages(text) {
  const out = [];
  for (let i = 0; i < text.length; i += 20000) out.push(text.slice(i, i + 20000));
  return out;
}

function time(texts) {
  const r = new ExportRedactor({ enabled: true, knownPaths: known });
  const t0 = performance.now();
  let out = 0;
  for (const t of texts) out += r.text(t).length;
  return { ms: performance.now() - t0, out, files: r.fileCount };
}

const sizes = [1.25e6, 2.5e6, 5e6];
console.log('size (MB)  messages  ms (best of 3)  ns/byte  placeholders');
let prev = null;
for (const size of sizes) {
  const texts = asMessages(conversationText(size));
  time(texts);
  let best = Infinity, files = 0;
  for (let k = 0; k < 3; k++) {
    const r = time(texts);
    best = Math.min(best, r.ms);
    files = r.files;
  }
  const whole = time([conversationText(size)]);
  console.log(
    `${(size / 1e6).toFixed(2).padStart(9)}  ${String(texts.length).padStart(8)}  ${best.toFixed(1).padStart(14)}  ${((best * 1e6) / size).toFixed(1).padStart(7)}  ${String(files).padStart(12)}   one text: ${whole.ms.toFixed(1)} ms`
  );
  if (prev) console.log(`           x${(best / prev).toFixed(2)} for x2 size`);
  prev = best;
}
