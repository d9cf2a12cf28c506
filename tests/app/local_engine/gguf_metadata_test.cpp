/*
 * Checks the GGUF reader on files built byte by byte, with the writer for well-formed ones and raw
 * strings for damaged ones. The reader walks the key-value entries in order, keeps a few fields
 * and has to step over everything else exactly, since one wrong length would misplace all that
 * follows. Only when an expert count is present does it go on to the tensor table, to add up
 * expert sizes per block. Damaged metadata raises an error that names the file, while a damaged
 * tensor table only costs the sizes.
 */
#include "app/local_engine/gguf_metadata.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/gguf_writer.hpp"
#include "tests/support/test_env.hpp"

namespace {

namespace fs = std::filesystem;
using qv::GgufMetadata;
using qv::test::gguf_array;
using qv::test::gguf_le;
using qv::test::gguf_str;
using qv::test::GgufType;
using qv::test::GgufWriter;

// Turns the outcome into text. A read that succeeds gives a marker that equals no expected
// message, so a missing failure shows up as a mismatch.
std::string read_error(const fs::path& p) {
  try {
    qv::read_gguf_metadata(p);
  } catch (const qv::GgufError& e) {
    return e.what();
  }
  return "(no error)";
}

void write_bytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

TEST(GgufMetadata, ReadsTheFieldsAndSkipsEverythingElse) {
  qv::test::TempDir dir;
  std::string vocab;
  // Strings differ in length, so the reader can't skip this array with one multiplication; it has
  // to step over each string by its own length.
  for (int i = 0; i < 1000; ++i) vocab += gguf_str("tok" + std::to_string(i));
  GgufWriter w;
  w.str("general.architecture", "qwen2")
      .str("general.name", "tiny")
      .raw("general.file_type", GgufType::U32, gguf_le(15, 4))
      .u32("foo.bar.context_length", 4096)  // prefix need not be the architecture
      .u32("qwen2.context_length", 32768)   // last occurrence wins
      .u32("qwen2.block_count", 28)
      .u32("qwen2.attention.head_count_kv", 4)
      .u32("qwen2.attention.head_count", 28)
      .u64("qwen2.embedding_length", 3584)
      .raw("qwen2.attention.key_length", GgufType::U16, gguf_le(128, 2))
      .raw("qwen2.attention.value_length", GgufType::I32, gguf_le(128, 4))
      .raw("qwen2.attention.sliding_window", GgufType::I16, gguf_le(0xffff, 2))
      .raw("tokenizer.ggml.tokens", GgufType::Array, gguf_array(GgufType::String, 1000, vocab))
      .raw("tokenizer.ggml.scores", GgufType::Array, gguf_array(GgufType::F32, 100'000, std::string(400'000, '\0')))
      .raw("nested", GgufType::Array,
           gguf_array(GgufType::Array, 2, gguf_array(GgufType::U8, 3, "abc") + gguf_array(GgufType::String, 0, "")))
      .raw("general.flag", GgufType::Bool, std::string(1, '\1'))
      .str("tokenizer.chat_template", "{{ messages }} \xff end")
      .tensor({"blk.0.ffn_up_exps.weight", {4, 4}, 0, 0})
      .data_bytes(1 << 20);
  w.write(dir / "m.gguf");

  GgufMetadata want;
  want.architecture = "qwen2";
  // The lone byte 0xFF is not valid UTF-8 and becomes the replacement character U+FFFD, while the
  // text around it is kept.
  want.chat_template = "{{ messages }} \xEF\xBF\xBD end";
  want.file_type = 15;
  want.context_length = 32768;
  want.block_count = 28;
  want.head_count_kv = 4;
  want.head_count = 28;
  want.embedding_length = 3584;
  want.key_length = 128;
  want.value_length = 128;
  want.sliding_window = 65535;  // INT16 keeps its bit pattern
  // No expert_count: the tensor table is not read.
  EXPECT_EQ(qv::read_gguf_metadata(dir / "m.gguf"), want);
}

TEST(GgufMetadata, IntegerAndTypeRules) {
  struct Case {
    const char* what;
    GgufWriter w;
    GgufMetadata want;
  };
  auto meta = [](auto set) {
    GgufMetadata m;
    set(m);
    return m;
  };
  std::vector<Case> cases;
  cases.push_back({"architecture not a string", GgufWriter().u32("general.architecture", 7), GgufMetadata{}});
  // The later entry wins even when its type is not accepted: the 5 stored as UINT8 is dropped and
  // also removes the earlier 9.
  cases.push_back({"block count as UINT8 is absent",
                   GgufWriter().u32("llama.block_count", 9).raw("llama.block_count", GgufType::U8, "\x05"),
                   GgufMetadata{}});
  // 4,294,967,297 is 2^32 + 1, so the low 32 bits hold 1.
  cases.push_back({"UINT64 keeps its low 32 bits", GgufWriter().u64("llama.block_count", 4'294'967'297ull),
                   meta([](GgufMetadata& m) { m.block_count = 1; })});
  cases.push_back({"head_count_kv is not head_count", GgufWriter().u32("llama.attention.head_count_kv", 8),
                   meta([](GgufMetadata& m) { m.head_count_kv = 8; })});
  cases.push_back({"file type as FLOAT32 is absent",
                   GgufWriter().raw("general.file_type", GgufType::F32, gguf_le(0, 4)), GgufMetadata{}});
  cases.push_back(
      {"template as an array is skipped",
       GgufWriter().raw("tokenizer.chat_template", GgufType::Array, gguf_array(GgufType::String, 1, gguf_str("x"))),
       GgufMetadata{}});
  qv::test::TempDir dir;
  for (auto& c : cases) {
    c.w.write(dir / "c.gguf");
    EXPECT_EQ(qv::read_gguf_metadata(dir / "c.gguf"), c.want) << c.what;
  }
}

TEST(GgufMetadata, FailuresNameThePath) {
  qv::test::TempDir dir;
  // Magic, version 3 and a tensor count of 0; each case adds its own entry count and entries.
  const std::string head = "GGUF" + gguf_le(3, 4) + gguf_le(0, 8);
  const std::string eof = "unexpected end of GGUF metadata: unexpected end of file";
  std::string deep = gguf_le(9, 4);
  // Each round declares an array holding one more array. 100 levels go far past the limit of 8, so
  // the error must come from the depth check and not from the end of the file.
  for (int i = 0; i < 100; ++i) deep += gguf_le(9, 4) + gguf_le(1, 8);
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  // "magic" is padded to 24 bytes, a full header, so only its first four bytes are at fault. "cut"
  // promises a string of 10 bytes and delivers 3. The two long strings declare 8,388,609 bytes,
  // one above the limit, and are refused by the declared length before any content is missed.
  // "huge array" declares 2^64 - 1 elements of 8 bytes, a size that can't be skipped.
  const Case cases[] = {
      {"short", "GGU", eof},
      {"magic", "GGML" + std::string(20, '\0'), "not a GGUF file"},
      {"cut", head + gguf_le(2, 8) + gguf_str("general.architecture") + gguf_le(8, 4) + gguf_le(10, 8) + "qwe", eof},
      {"long key", head + gguf_le(1, 8) + gguf_le(8'388'609, 8), "implausible string length in GGUF metadata: 8388609"},
      {"long kept string",
       head + gguf_le(1, 8) + gguf_str("general.architecture") + gguf_le(8, 4) + gguf_le(8'388'609, 8),
       "implausible string length in GGUF metadata: 8388609"},
      {"type", head + gguf_le(1, 8) + gguf_str("x") + gguf_le(13, 4), "unknown GGUF value type 13"},
      {"element type", head + gguf_le(1, 8) + gguf_str("x") + gguf_le(9, 4) + gguf_le(99, 4) + gguf_le(1, 8),
       "unknown GGUF value type 99"},
      {"deep", head + gguf_le(1, 8) + gguf_str("x") + deep, "GGUF metadata nests arrays deeper than 8 levels"},
      {"huge array", head + gguf_le(1, 8) + gguf_str("x") + gguf_le(9, 4) + gguf_le(10, 4) + gguf_le(~0ull, 8),
       "could not skip GGUF metadata: Invalid argument"},
  };
  for (const auto& c : cases) {
    fs::path p = dir / c.name;
    write_bytes(p, c.bytes);
    EXPECT_EQ(read_error(p), p.string() + ": " + c.message) << c.name;
  }
  EXPECT_EQ(read_error(dir / "missing.gguf"),
            "could not open " + (dir / "missing.gguf").string() + ": No such file or directory");
}

TEST(GgufMetadata, StringLimitsApplyOnlyToKeptStrings) {
  qv::test::TempDir dir;
  // 8,388,608 bytes is exactly 8 MiB, the longest string that is still kept.
  std::string at_limit(8'388'608, 'a');
  GgufWriter()
      .str("tokenizer.chat_template", at_limit)
      .str("general.description", std::string(20'000'000, 'b'))  // skipped by seeking
      .u32("llama.block_count", 3)
      .write(dir / "s.gguf");
  auto m = qv::read_gguf_metadata(dir / "s.gguf");
  EXPECT_EQ(m.chat_template, at_limit);
  // The block count comes after the 20,000,000 skipped bytes, so reading 3 proves that the skip
  // ended at the right place.
  EXPECT_EQ(m.block_count, 3u);
}

TEST(GgufMetadata, ExpertBytesPerBlockFromTheTensorTable) {
  qv::test::TempDir dir;
  // Table order differs from data order; sizes come from the next offset.
  GgufWriter w;
  w.u32("qwen3moe.expert_count", 8)
      .u32("general.alignment", 0)  // 0 means 1: data starts right after the table
      .tensor({"blk.1.ffn_gate_chexps.weight", {8}, 0, 3000})
      .tensor({"blk.0.ffn_up_exps.weight", {8}, 0, 0})
      .tensor({"blk.1.attn_q.weight", {8}, 0, 5000})
      .tensor({"blk.0.ffn_down_exps.weight", {8}, 0, 1000})
      .tensor({"blk.3.ffn_norm_exps.weight", {8}, 0, 6000})
      .tensor({"blk.-1.ffn_up_exps.weight", {8}, 0, 6100})
      .tensor({"blk.4096.ffn_down_exps.weight", {8}, 0, 6200})
      .tensor({"blk.+4.ffn_down_exps", {8}, 0, 6300})
      .alignment(0)
      .data_bytes(6400);
  // 32 is the usual GGUF alignment. If the header ended on a multiple of it, the data would start
  // at the same place with or without the override, and the test would prove nothing.
  ASSERT_NE(w.header().size() % 32, 0u) << "the fixture must show the alignment";
  w.write(dir / "moe.gguf");
  auto m = qv::read_gguf_metadata(dir / "moe.gguf");
  EXPECT_EQ(m.expert_count, 8u);
  // Block 0 gets 1000 - 0 plus 3000 - 1000 = 3000, and block 1 gets 5000 - 3000 = 2000. Blocks 2
  // and 3 have no tensor that counts and stay 0. Block 4 gets 6400 - 6300 = 100, where the end of
  // the data closes the last tensor.
  EXPECT_EQ(m.expert_bytes_per_layer, (std::vector<std::uint64_t>{3000, 2000, 0, 0, 100}));

  // Cut inside the tensor table: the metadata still reads, without sizes.
  std::string head = w.header();
  // The last table entry is longer than 40 bytes, so the cut falls inside it and the key-value
  // entries before the table stay whole.
  write_bytes(dir / "cut.gguf", head.substr(0, head.size() - 40));
  auto cut = qv::read_gguf_metadata(dir / "cut.gguf");
  EXPECT_EQ(cut.expert_count, 8u);
  EXPECT_TRUE(cut.expert_bytes_per_layer.empty());
}

TEST(GgufMetadata, ExpertBlockNames) {
  // Block numbers run up to 4095. A plus sign is accepted and a minus is not; an empty number or
  // one too large for 32 bits gives no block. The .weight ending is optional, but the name must
  // end its tensor part in "exps" or "chexps" after up, down or gate.
  const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
      {"blk.4095.ffn_down_exps.weight", 4095},
      {"blk.4096.ffn_down_exps.weight", std::nullopt},
      {"blk.-1.ffn_up_exps.weight", std::nullopt},
      {"blk.3.ffn_norm_exps.weight", std::nullopt},
      {"blk.2.ffn_gate_chexps.weight", 2},
      {"blk.+7.ffn_up_exps", 7},
      {"blk.99999999999.ffn_up_exps", std::nullopt},
      {"blk..ffn_up_exps", std::nullopt},
      {"blk.1.ffn_up_exp", std::nullopt},
  };
  for (const auto& [name, want] : cases) {
    EXPECT_EQ(qv::detail::gguf_expert_block(name), want) << name;
  }
}

}  // namespace
