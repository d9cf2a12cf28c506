// The local engine's hot paths: reading a model-sized GGUF file's metadata
// (150,000-entry vocabulary, 300 tensors, 4 GiB of sparse data; goal under
// 20 ms, tensor data never touched) and a request reusing a healthy engine
// (goal under 2 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/local_engine/engine_manager.hpp"
#include "app/local_engine/gguf_metadata.hpp"
#include "app/local_engine/engine_process.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/gguf_writer.hpp"

namespace {

using namespace qv;
using namespace qv::test;

// Packs the three tokenizer arrays as raw bytes first, then hands them to the writer with their
// element count. That count must equal the number of loop passes, since a reader finds the end of
// an array from it.
void write_model(const std::filesystem::path& p) {
  std::string vocab, scores, types;
  for (int i = 0; i < 150'000; ++i) {
    vocab += gguf_str("tok" + std::to_string(i));
    // The array is declared F32, and these four bytes are the bit pattern of the float 1.0.
    scores += gguf_le(0x3f800000, 4);
    types += gguf_le(1, 4);
  }
  GgufWriter w;
  w.str("general.architecture", "qwen2")
      .u32("qwen2.context_length", 32768)
      .u32("qwen2.block_count", 36)
      .u32("qwen2.attention.head_count", 16)
      .u32("qwen2.attention.head_count_kv", 8)
      .u32("qwen2.embedding_length", 2048)
      .u32("qwen2.expert_count", 8)
      .raw("tokenizer.ggml.tokens", GgufType::Array, gguf_array(GgufType::String, 150'000, vocab))
      .raw("tokenizer.ggml.scores", GgufType::Array, gguf_array(GgufType::F32, 150'000, scores))
      .raw("tokenizer.ggml.token_type", GgufType::Array, gguf_array(GgufType::I32, 150'000, types))
      .str("tokenizer.chat_template", "{% for m in messages %}<|im_start|>{{ m.content }}{% endfor %}");
  // The ull suffix matters: 4 GiB does not fit in a 32-bit int, so a plain 4 << 30 would overflow.
  const std::uint64_t data = 4ull << 30;
  for (int i = 0; i < 300; ++i) {
    // Eight tensors share a block number, so i = 13 becomes blk.1.ffn_down_exps.weight. The 300
    // tensors fill blocks 0 to 36 and half of block 37.
    int blk = i / 8;
    const char* kinds[] = {"attn_q",      "attn_k",        "attn_v",        "attn_output",
                           "ffn_up_exps", "ffn_down_exps", "ffn_gate_exps", "ffn_norm"};
    // The last value spaces the tensors evenly over the data. The division comes first and rounds
    // down to 14,316,557, so the last one is placed at 4,280,650,543, still below 4 GiB.
    w.tensor({"blk." + std::to_string(blk) + "." + kinds[i % 8] + ".weight",
              {2048, 2048},
              8,
              data / 300 * static_cast<std::uint64_t>(i)});
  }
  w.data_bytes(data).write(p);
}

void BM_GgufMetadataOfModelSizedFile(benchmark::State& state) {
  TempDir d;
  auto p = d / "model.gguf";
  // Written before the loop, so only the reading is timed. The folder object d must outlive the
  // loop, as the model lies in it.
  write_model(p);
  for (auto _ : state) {
    auto m = read_gguf_metadata(p);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_GgufMetadataOfModelSizedFile)->Unit(benchmark::kMillisecond);

void BM_ReuseHealthyEngine(benchmark::State& state) {
  EngineFolder f;
  f.mode("ready_ms=50");
  // The first call brings the engine up outside the timing, so the loop does not pay for the
  // launch. A returned value is an error text and ends the benchmark.
  if (auto err = ensure_engine_for_model(f.model().string(), 0)) {
    state.SkipWithError(err->c_str());
    return;
  }
  // The three steps of a chat request that finds its engine running.
  for (auto _ : state) {
    auto r = ensure_engine_for_model(f.model().string(), 0);
    // The address is read after the engine has been ensured and then passed to the last step, so
    // the three calls depend on this order.
    auto h = engine_base_url();
    auto s = start_engine_for_request(h);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ReuseHealthyEngine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
