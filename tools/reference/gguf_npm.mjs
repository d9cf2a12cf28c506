// Reads the GGUF samples of tests/app/local_engine/gguf_reference_test.cpp with
// the independent npm parser @huggingface/gguf and writes the values the
// engine keeps to tests/data/gguf_npm_golden.json.
//
//   mkdir /tmp/gguf-npm && (cd /tmp/gguf-npm && npm install @huggingface/gguf)
//   QV_WRITE_GGUF_SAMPLES=/tmp/gguf build/tests/quarivent_tests --gtest_filter=GgufReference.*
//   NODE_PATH=/tmp/gguf-npm/node_modules node tools/reference/gguf_npm.mjs /tmp/gguf
//
// The package is installed outside the repository; CI never needs it.
import { createRequire } from "node:module";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const require = createRequire(path.join(process.env.NODE_PATH ?? ".", "x.js"));
const { gguf } = await import(require.resolve("@huggingface/gguf"));

const dir = process.argv[2];
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const out = path.join(root, "tests/data/gguf_npm_golden.json");

function u32(v) {
  if (typeof v === "bigint") return Number(v & 0xffffffffn);
  if (typeof v === "number" && Number.isInteger(v)) return v >>> 0;
  return null;  // not an integer type
}

function fields(metadata, tensorInfos, tensorDataOffset, fileSize) {
  const f = {
    architecture: "", chat_template: null, file_type: null, context_length: null, block_count: null,
    head_count_kv: null, head_count: null, embedding_length: null, key_length: null, value_length: null,
    sliding_window: null, expert_count: null, expert_bytes_per_layer: [],
  };
  const suffixes = [
    [".context_length", "context_length"], [".block_count", "block_count"],
    [".attention.head_count_kv", "head_count_kv"], [".attention.head_count", "head_count"],
    [".embedding_length", "embedding_length"], [".attention.key_length", "key_length"],
    [".attention.value_length", "value_length"], [".attention.sliding_window", "sliding_window"],
    [".expert_count", "expert_count"],
  ];
  for (const [key, value] of Object.entries(metadata)) {
    if (key === "general.architecture" && typeof value === "string") { f.architecture = value; continue; }
    if (key === "tokenizer.chat_template" && typeof value === "string") { f.chat_template = value; continue; }
    if (key === "general.file_type") { f.file_type = u32(value); continue; }
    const hit = suffixes.find(([s]) => key.endsWith(s));
    if (hit) f[hit[1]] = u32(value);
  }
  if (f.expert_count) {
    const t = tensorInfos.map((x, i) => ({ name: x.name, offset: BigInt(x.offset), i }))
      .sort((a, b) => (a.offset < b.offset ? -1 : a.offset > b.offset ? 1 : a.i - b.i));
    const dataSize = BigInt(fileSize) - BigInt(tensorDataOffset);
    const per = [];
    t.forEach((x, k) => {
      const end = k + 1 < t.length ? t[k + 1].offset : dataSize;
      const bytes = end > x.offset ? end - x.offset : 0n;
      const m = /^blk\.(\d+)\.ffn_(up|down|gate)_(ch)?exps/.exec(x.name);
      if (!m || Number(m[1]) >= 4096) return;
      const b = Number(m[1]);
      while (per.length <= b) per.push(0n);
      per[b] += bytes;
    });
    f.expert_bytes_per_layer = per.map(Number);
  }
  return f;
}

const result = {};
for (const name of fs.readdirSync(dir).filter((n) => n.endsWith(".gguf")).sort()) {
  const file = path.join(dir, name);
  const { metadata, tensorInfos, tensorDataOffset } = await gguf(file, { allowLocalFile: true });
  result[path.basename(name, ".gguf")] = fields(metadata, tensorInfos, tensorDataOffset, fs.statSync(file).size);
}
fs.writeFileSync(out, JSON.stringify(result, null, 1) + "\n");
console.log("wrote", out);
