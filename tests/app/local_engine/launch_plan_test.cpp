#include "app/local_engine/launch_plan.hpp"

#include <gtest/gtest.h>

namespace {

using qv::EngineLaunchPlan;
using qv::GgufMetadata;

// 32 layers × (128 + 128) × 8 heads × 2 bytes = 131,072 bytes per token.
GgufMetadata llama(std::optional<std::uint32_t> context = 32768) {
  GgufMetadata m;
  m.architecture = "llama";
  m.context_length = context;
  m.block_count = 32;
  m.head_count = 32;
  m.head_count_kv = 8;
  m.key_length = 128;
  m.value_length = 128;
  return m;
}

// 24 layers, half of them sliding-window (128 tokens): 24,576 bytes per token
// for the full-attention half, 15,728,640 bytes of window caches.
GgufMetadata gpt_oss() {
  GgufMetadata m;
  m.architecture = "gpt-oss";
  m.context_length = 131072;
  m.block_count = 24;
  m.head_count = 64;
  m.head_count_kv = 8;
  m.key_length = 64;
  m.value_length = 64;
  m.sliding_window = 128;
  return m;
}

EngineLaunchPlan plan(int gpu, std::uint32_t ctx, bool qk, bool qv, bool fa, std::uint32_t moe = 0) {
  EngineLaunchPlan p;
  p.gpu_layers = gpu;
  p.ctx_size = ctx;
  p.quantize_k_cache = qk;
  p.quantize_v_cache = qv;
  p.flash_attn_auto = fa;
  p.n_cpu_moe = moe;
  return p;
}

TEST(KvEstimates, FullAttentionAndSlidingWindows) {
  EXPECT_EQ(qv::kv_bytes_per_token(llama()), 131072u);
  EXPECT_EQ(qv::swa_cache_bytes(llama()), 0u);
  EXPECT_EQ(qv::kv_bytes_per_token(gpt_oss()), 24576u);
  EXPECT_EQ(qv::swa_cache_bytes(gpt_oss()), 12u * 640 * 128 * 8 * 2);

  GgufMetadata g3 = gpt_oss();
  g3.architecture = "gemma3";  // 5/6 of 24 = 20 window layers
  EXPECT_EQ(qv::kv_bytes_per_token(g3), 4u * 128 * 8 * 2);
  EXPECT_EQ(qv::swa_cache_bytes(g3), 20u * 640 * 128 * 8 * 2);

  GgufMetadata other = gpt_oss();
  other.architecture = "qwen2";  // a window on another architecture counts as full attention
  EXPECT_EQ(qv::kv_bytes_per_token(other), 24u * 128 * 8 * 2);
  EXPECT_EQ(qv::swa_cache_bytes(other), 0u);

  GgufMetadata derived = llama();  // key width from embedding / heads, value = key
  derived.key_length.reset();
  derived.value_length.reset();
  derived.head_count_kv.reset();
  derived.embedding_length = 4096;
  EXPECT_EQ(qv::kv_bytes_per_token(derived), 32u * 256 * 32 * 2);
  derived.embedding_length.reset();
  EXPECT_EQ(qv::kv_bytes_per_token(derived), std::nullopt);
}

TEST(LaunchPlan, WorkedExamples) {
  struct Case {
    const char* what;
    std::optional<GgufMetadata> m;
    std::uint64_t s, v, r;
    int g;
    EngineLaunchPlan want;
  };
  const Case cases[] = {
      // floor(floor((25,165,824,000 − 4e9 − 512 MiB)/2) / 69,632) = 148,128 tokens.
      {"4 GB model, 24,000 MB", llama(), 4'000'000'000, 24000, 16000, 99, plan(999, 16384, true, true, true)},
      {"no GPU layers asked", llama(), 4'000'000'000, 24000, 16000, 0, plan(0, 16384, false, false, true)},
      // CPU: 2,000 MB × 262,144 / 131,072 = 4,000 tokens, raised to 8,192.
      {"small memory", llama(), 4'000'000'000, 0, 2000, 99, plan(0, 8192, false, false, true)},
      // 5,000 MB → 10,000 tokens → 9,216.
      {"CPU rounding", llama(), 4'000'000'000, 0, 5000, 99, plan(0, 9216, false, false, true)},
      {"short training context", llama(4096), 4'000'000'000, 0, 64000, 99, plan(0, 8192, false, false, true)},
      {"long training context", llama(131072), 4'000'000'000, 0, 64000, 99, plan(0, 16384, false, false, true)},
      {"no context length", llama(std::nullopt), 4'000'000'000, 0, 64000, 99, plan(0, 16384, false, false, true)},
      {"unreadable model", std::nullopt, 4'000'000'000, 24000, 6000, 99, plan(999, 16384, true, true, true)},
      // Unreadable: CPU tokens = 2 × R = 12,000 → 11,264.
      {"unreadable model, no size", std::nullopt, 0, 24000, 6000, 99, plan(0, 11264, false, false, true)},
      // 20 GB does not fit in 4,095 MB; splitting needs 4,096 MB.
      {"4,095 MB", llama(), 20'000'000'000, 4095, 64000, 99, plan(0, 16384, false, false, true)},
      // Split (the whole model would leave 5,221 tokens): avail 6,979,321,856
      // − 262,144 × 16,384 of overhead, per layer 329,166,666 + 13,346,816
      // → 7 layers (minimum 6).
      {"gpt-oss split", gpt_oss(), 7'900'000'000, 8192, 16000, 99, plan(7, 16384, true, false, false)},
      {"gpt-oss whole", gpt_oss(), 2'000'000'000, 24000, 16000, 99, plan(999, 16384, true, true, true)},
      // Same file with less memory: the CPU share caps the context
      // (t_cpu = 5,029 → 8,192).
      {"gpt-oss split, little RAM", gpt_oss(), 7'900'000'000, 8192, 200, 99, plan(7, 8192, true, false, false)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qv::compute_launch_plan(c.m, c.s, c.v, c.r, c.g), c.want) << c.what;
  }
}

TEST(LaunchPlan, SplitsLlamaLayersWhenTheModelDoesNotFit) {
  // avail = 8,192 MiB − 1.5 GiB; per layer 20e9/32 + (69,632 × 16,384)/32
  // = 625,000,000 + 35,651,584 → floor(6,979,321,856 / 660,651,584) = 10.
  EXPECT_EQ(qv::compute_launch_plan(llama(), 20'000'000'000, 8192, 16000, 99), plan(10, 16384, true, true, true));
}

TEST(LaunchPlan, MixtureOfExpertsKeepsLeadingExpertsInMemory) {
  GgufMetadata m = llama();
  m.architecture = "qwen3moe";
  m.expert_count = 8;
  m.expert_bytes_per_layer = {2'000'000'000, 2'000'000'000, 2'000'000'000, 2'000'000'000};
  // dense 2e9 + kv 69,632 × 16,384 ≤ avail; excess 4,161,528,832 needs three blocks.
  EXPECT_EQ(qv::compute_launch_plan(m, 10'000'000'000, 8192, 16000, 99), plan(999, 16384, true, true, true, 3));

  // Large caches: the whole model misses 12,288 tokens (11,010) yet fits
  // with the full context, so the excess is 0 and still one block stays out.
  GgufMetadata big = m;
  big.block_count = 48;
  big.key_length = 256;
  big.value_length = 256;
  big.expert_bytes_per_layer = {500'000'000, 500'000'000, 500'000'000, 500'000'000};
  EXPECT_EQ(qv::compute_launch_plan(big, 3'453'063'680, 8192, 16000, 99), plan(999, 16384, true, true, true, 1));

  // Without expert sizes the same file is split by layers instead.
  big.expert_bytes_per_layer = {0, 0};
  EXPECT_EQ(qv::compute_launch_plan(big, 3'453'063'680, 8192, 16000, 99).n_cpu_moe, 0u);
}

TEST(LaunchPlan, AbsurdInputsNeitherWrapNorFail) {
  GgufMetadata m = llama();
  m.block_count = 0xffffffffu;
  m.key_length = 0xffffffffu;
  m.head_count_kv = 0xffffffffu;
  auto p = qv::compute_launch_plan(m, ~0ull, ~0ull, ~0ull, 99);
  EXPECT_GE(p.ctx_size, 8192u);
  EXPECT_LE(p.ctx_size, 16384u);
  EXPECT_FALSE(p.ubatch_size);
}

}  // namespace
