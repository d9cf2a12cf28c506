// The reader against an independent GGUF parser: tools/reference/gguf_npm.mjs
// reads the files below with @huggingface/gguf into
// tests/data/gguf_npm_golden.json. Rewrite the fixture after changing the
// samples with
//   QV_WRITE_GGUF_SAMPLES=/tmp/gguf build/tests/quarivent_tests --gtest_filter=GgufReference.*
//   node tools/reference/gguf_npm.mjs /tmp/gguf   (with the package in NODE_PATH)
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/local_engine/gguf_metadata.hpp"
#include "core/json.hpp"
#include "tests/support/gguf_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;
using qv::test::GgufType;
using qv::test::GgufWriter;

// The samples come back as named writers, not files, so the test can write each one more than
// once. The names double as file names and as keys in the golden JSON, so renaming one means
// rewriting the fixture.
std::vector<std::pair<std::string, GgufWriter>> samples() {
  std::vector<std::pair<std::string, GgufWriter>> out;
  std::string vocab;
  // A GGUF string carries its own length, so plain concatenation forms the array's payload. The
  // loop count must equal the 1000 given to gguf_array below, or a parser would lose its place in
  // the keys after it.
  for (int i = 0; i < 1000; ++i) vocab += qv::test::gguf_str("tok" + std::to_string(i));
  out.emplace_back(
      "llama", GgufWriter()
                   .str("general.architecture", "llama")
                   .u32("general.file_type", 15)
                   .u32("llama.context_length", 131072)
                   .u32("llama.block_count", 32)
                   .u32("llama.attention.head_count", 32)
                   .u32("llama.attention.head_count_kv", 8)
                   .u32("llama.embedding_length", 4096)
                   .raw("tokenizer.ggml.tokens", GgufType::Array, qv::test::gguf_array(GgufType::String, 1000, vocab))
                   .str("tokenizer.chat_template", "{{ bos_token }}[INST] é ✓ [/INST]")
                   .tensor({"token_embd.weight", {4096, 1000}, 0, 0})
                   .data_bytes(4096));
  // context_length is stored as u64 here while fields() expects a 32-bit value, so the reader has
  // to accept either width. The nested value is an array of two u32 arrays, [1, 2] and [3], each
  // with its own element type and count; a reader must walk those inner headers to get past it.
  out.emplace_back("gemma3", GgufWriter()
                                 .str("general.architecture", "gemma3")
                                 .u64("gemma3.context_length", 8192)
                                 .u32("gemma3.block_count", 26)
                                 .u32("gemma3.attention.head_count", 4)
                                 .u32("gemma3.attention.head_count_kv", 1)
                                 .u32("gemma3.attention.key_length", 256)
                                 .u32("gemma3.attention.value_length", 256)
                                 .u32("gemma3.attention.sliding_window", 512)
                                 .raw("gemma3.rope.scaling", GgufType::F32, qv::test::gguf_le(0x3f800000, 4))
                                 .raw("nested", GgufType::Array,
                                      qv::test::gguf_array(GgufType::Array, 2,
                                                           qv::test::gguf_le(4, 4) + qv::test::gguf_le(2, 8) +
                                                               qv::test::gguf_le(1, 4) + qv::test::gguf_le(2, 4) +
                                                               qv::test::gguf_le(4, 4) + qv::test::gguf_le(1, 8) +
                                                               qv::test::gguf_le(3, 4))));
  GgufWriter moe;
  // file_type, context_length and head_count_kv are left out on purpose of this sample's key list,
  // which exercises absent keys. The 64 given to the writer and the 64 stored under
  // general.alignment must agree, because a parser finds the start of the tensor data from the
  // key.
  moe.str("general.architecture", "qwen3moe")
      .u32("qwen3moe.block_count", 3)
      .u32("qwen3moe.expert_count", 8)
      .u32("qwen3moe.attention.head_count", 16)
      .u32("qwen3moe.embedding_length", 2048)
      .alignment(64)
      .u32("general.alignment", 64);
  std::uint64_t off = 0;
  for (int b = 0; b < 3; ++b) {
    for (const char* k : {"attn_q", "ffn_up_exps", "ffn_down_exps", "ffn_gate_exps"}) {
      moe.tensor({"blk." + std::to_string(b) + "." + k + ".weight", {64, 64}, 0, off});
      // Tensors in block b are spaced 4096 × (b + 1) bytes apart: 4096, 8192, then 12288. With
      // three expert tensors per block, the spacing gives 12288, 24576 and 36864 bytes, so swapped
      // or merged layers show up. Each offset stays a multiple of 64.
      off += 4096 * static_cast<std::uint64_t>(b + 1);
    }
  }
  // off ends at 4 × 4096 × (1 + 2 + 3) = 98304, so the data is 99304 bytes long. The odd 1000
  // bytes follow the last tensor's step, and a size measured to the end of the data gives 13288
  // there instead of 12288.
  moe.data_bytes(off + 1000);
  out.emplace_back("moe", std::move(moe));
  return out;
}

// The key names and null convention must match what the fixture holds, since the test compares
// whole dumps. A field added here needs a rewritten fixture too.
qv::Json fields(const qv::GgufMetadata& m) {
  auto opt = [](const std::optional<std::uint32_t>& v) { return v ? qv::Json(*v) : qv::Json(nullptr); };
  qv::Json j = qv::Json::object();
  j["architecture"] = m.architecture;
  j["chat_template"] = m.chat_template ? qv::Json(*m.chat_template) : qv::Json(nullptr);
  j["file_type"] = opt(m.file_type);
  j["context_length"] = opt(m.context_length);
  j["block_count"] = opt(m.block_count);
  j["head_count_kv"] = opt(m.head_count_kv);
  j["head_count"] = opt(m.head_count);
  j["embedding_length"] = opt(m.embedding_length);
  j["key_length"] = opt(m.key_length);
  j["value_length"] = opt(m.value_length);
  j["sliding_window"] = opt(m.sliding_window);
  j["expert_count"] = opt(m.expert_count);
  // Starting from an explicit array makes a model without expert tensors print [] rather than
  // null.
  qv::Json e = qv::Json::array();
  for (auto b : m.expert_bytes_per_layer) e.push_back(b);
  j["expert_bytes_per_layer"] = e;
  return j;
}

TEST(GgufReference, SameValuesAsAnIndependentParser) {
  qv::test::TempDir d;
  const char* out = std::getenv("QV_WRITE_GGUF_SAMPLES");
  auto all = samples();
  // Samples are written before the golden file is read, so the export run still delivers them when
  // the fixture is missing or out of date.
  for (auto& [name, w] : all) {
    w.write(d / (name + ".gguf"));
    if (out) {
      fs::create_directories(out);
      w.write(fs::path(out) / (name + ".gguf"));
    }
  }
  auto golden = qv::parse_json(qv::test::read_file(qv::test::fixture("gguf_npm_golden.json")));
  for (auto& [name, w] : all) {
    // Stops the test at the first sample the fixture lacks, before golden[name] is used.
    ASSERT_TRUE(golden.contains(name)) << name;
    // Comparing text also catches a difference in number form, such as 32 against 32.0, which a
    // numeric comparison could let through.
    EXPECT_EQ(fields(qv::read_gguf_metadata(d / (name + ".gguf"))).dump(), golden[name].dump()) << name;
  }
}

}  // namespace
