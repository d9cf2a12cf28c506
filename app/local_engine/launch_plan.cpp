/*
 * Chooses where a model runs by trying placements from the most GPU use to none: the whole model,
 * the dense part with some expert blocks in system memory, some of the layers, then the CPU. The
 * first one that fits is returned, and a failed test falls through to the next. Costs come from
 * kv_bytes_per_token (growing with the context) and swa_cache_bytes (fixed), both at 16 bits and
 * scaled down where the cache is quantized.
 */
#include "app/local_engine/launch_plan.hpp"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

using u64 = std::uint64_t;
constexpr u64 kMax = std::numeric_limits<u64>::max();

// Absurd inputs saturate instead of wrapping.
u64 mul(u64 a, u64 b) { return (a != 0 && b > kMax / a) ? kMax : a * b; }
u64 add(u64 a, u64 b) { return a > kMax - b ? kMax : a + b; }
// A shortage reads as a budget of 0 instead of wrapping to a huge one.
u64 sub_pos(u64 a, u64 b) { return a > b ? a - b : 0; }
u64 round_1024(u64 x) { return x / 1024 * 1024; }
std::uint32_t to_u32(u64 x) {
  return static_cast<std::uint32_t>(std::min<u64>(x, std::numeric_limits<std::uint32_t>::max()));
}

constexpr u64 kMiB = 1'048'576;
constexpr u64 kWholeModelReserve = 536'870'912;  // 512 MiB
constexpr u64 kGpuReserve = 1'610'612'736;       // 1.5 GiB kept free
constexpr u64 kMinCtx = 8192;
constexpr u64 kMaxCtx = 16384;
constexpr u64 kWholeModelMinTokens = 12288;
constexpr u64 kSplitMinVramMb = 4096;
constexpr u64 kQuarterOfMbInBytes = 262'144;  // R MB × this = a quarter of R in bytes

// Sliding-window layer count for the architectures that have them.
std::optional<u64> sliding_layers(const std::string& arch, u64 blocks) {
  if (arch == "gemma2" || arch == "gpt-oss") return blocks / 2;
  // Multiplied before dividing to lose less: 26 blocks give 130 / 6 = 21, where 26 / 6 × 5 would
  // give 20.
  if (arch == "gemma3") return 5 * blocks / 6;
  return std::nullopt;
}

struct Widths {
  u64 heads;
  u64 k;
  u64 v;
};

// Without a stored key width it is derived, for example 4096 / 32 heads = 128; the value width
// falls back to the key width. No head count or no key width means no result.
std::optional<Widths> widths(const GgufMetadata& m) {
  std::optional<u64> heads;
  if (m.head_count_kv)
    heads = *m.head_count_kv;
  else if (m.head_count)
    heads = *m.head_count;
  if (!heads) return std::nullopt;
  std::optional<u64> k;
  if (m.key_length)
    k = *m.key_length;
  else if (m.embedding_length && m.head_count)
    k = *m.embedding_length / std::max<u64>(*m.head_count, 1);
  if (!k) return std::nullopt;
  u64 v = m.value_length ? *m.value_length : *k;
  return Widths{*heads, *k, v};
}

// The q8_0 size of x bytes of 16-bit cache, rounded down to an even number.
u64 q8(u64 x) { return 2 * (mul(x / 2, 17) / 32); }

}  // namespace

// 32 blocks, 8 key/value heads and widths of 128 + 128 give 32 × 256 × 8 × 2 = 131,072.
// Sliding-window layers are subtracted because swa_cache_bytes counts them; a window on an
// architecture sliding_layers does not know leaves every block counted here.
std::optional<std::uint64_t> kv_bytes_per_token(const GgufMetadata& m) {
  if (!m.block_count) return std::nullopt;
  auto w = widths(m);
  if (!w) return std::nullopt;
  u64 b = *m.block_count;
  u64 n = 0;
  if (m.sliding_window && *m.sliding_window != 0) n = sliding_layers(m.architecture, b).value_or(0);
  return mul(mul(mul(b - n, add(w->k, w->v)), w->heads), 2);
}

std::uint64_t swa_cache_bytes(const GgufMetadata& m) {
  if (!m.block_count || !m.sliding_window || *m.sliding_window == 0) return 0;
  u64 b = *m.block_count;
  auto n = sliding_layers(m.architecture, b);
  if (!n) return 0;
  // Both tests drop a model too small for a sliding layer: one block gives 5 / 6 = 0 for gemma3
  // and 1 / 2 = 0 for the others.
  if (m.architecture == "gemma3" ? *n < 1 : b < 2) return 0;
  auto w = widths(m);
  if (!w) return 0;
  return mul(mul(mul(mul(*n, add(*m.sliding_window, 512)), add(w->k, w->v)), w->heads), 2);
}

EngineLaunchPlan compute_launch_plan(const std::optional<GgufMetadata>& metadata, std::uint64_t model_bytes,
                                     std::uint64_t vram_mb, std::uint64_t available_ram_mb,
                                     std::int32_t requested_gpu_layers) {
  const u64 s = model_bytes;
  const u64 v = vram_mb;
  const u64 r = available_ram_mb;
  const std::optional<u64> kv16 = metadata ? kv_bytes_per_token(*metadata) : std::nullopt;
  const u64 swa16 = metadata ? swa_cache_bytes(*metadata) : 0;
  // The fallback matches the CPU path's 131,072 bytes after q8: 65,536 × 17 / 32 = 34,816,
  // doubled. The floor of 1 keeps the divisions below valid.
  const u64 tok_q = kv16 ? std::max<u64>(q8(*kv16), 1) : 69'632;
  const u64 swa_q = q8(swa16);
  u64 ctx_cap = kMaxCtx;
  if (metadata && metadata->context_length) {
    // A model stating 4096 tokens is planned with 8192, one stating 131,072 with 16,384.
    ctx_cap = std::clamp<u64>(*metadata->context_length, kMinCtx, kMaxCtx);
  }
  const bool gpt_oss = metadata && metadata->architecture == "gpt-oss";

  // Every returned plan passes through here, so none has a context below kMinCtx.
  auto finish = [](EngineLaunchPlan p) {
    p.ctx_size = std::max<std::uint32_t>(p.ctx_size, kMinCtx);
    p.ubatch_size.reset();
    return p;
  };
  auto gpu_plan = [](std::int32_t layers, u64 ctx) {
    EngineLaunchPlan p;
    p.gpu_layers = layers;
    p.ctx_size = to_u32(ctx);
    p.quantize_k_cache = p.quantize_v_cache = true;
    p.flash_attn_auto = true;
    return p;
  };

  const bool gpu_possible = requested_gpu_layers > 0 && s != 0 && v != 0;
  if (gpu_possible) {
    const u64 vb = mul(v, kMiB);
    // Whole model on the GPU.
    if (vb > add(s, kWholeModelReserve)) {
      // Half of what is left goes to the cache. 12,288 MB with an 8 GiB model leaves 3,758,096,384
      // bytes; half of that at 69,632 per token is 26,985 tokens, then capped. The test above
      // keeps the subtraction from wrapping.
      u64 tokens = sub_pos((vb - s - kWholeModelReserve) / 2, swa_q) / tok_q;
      // A smaller window than this is not accepted for full offload; the placements below get
      // their turn.
      if (tokens >= std::min(ctx_cap, kWholeModelMinTokens)) {
        return finish(gpu_plan(kAllGpuLayers, round_1024(std::min(ctx_cap, tokens))));
      }
    }
    const u64 avail = sub_pos(vb, kGpuReserve);
    // Mixture of experts with part of the expert weights in system memory.
    if (metadata && metadata->expert_count && *metadata->expert_count > 0 && v >= kSplitMinVramMb) {
      const auto& per_layer = metadata->expert_bytes_per_layer;
      if (std::any_of(per_layer.begin(), per_layer.end(), [](u64 b) { return b != 0; })) {
        u64 e = 0;
        for (u64 b : per_layer) e = add(e, b);
        const u64 dense = sub_pos(s, e);
        const u64 kv = add(mul(tok_q, ctx_cap), swa_q);
        // Expert weights can move out, but the dense weights and the full cache have to fit.
        if (add(dense, kv) <= avail) {
          const u64 excess = sub_pos(add(add(dense, e), kv), avail);
          u64 k = per_layer.size();
          u64 sum = 0;
          // Blocks leave from block 0 upward until the excess is covered: 5 GiB over with 2 GiB
          // per block sums to 2, 4, 6, so k = 3. An excess of 0 still gives k = 1.
          for (std::size_t i = 0; i < per_layer.size(); ++i) {
            sum = add(sum, per_layer[i]);
            if (sum >= excess) {
              k = i + 1;
              break;
            }
          }
          EngineLaunchPlan p = gpu_plan(kAllGpuLayers, round_1024(ctx_cap));
          p.n_cpu_moe = to_u32(k);
          return finish(p);
        }
      }
    }
    // Some layers on the GPU.
    const u64 layers = metadata && metadata->block_count ? std::max<u64>(*metadata->block_count, 1) : 35;
    u64 tok_p = tok_q;
    u64 swa_p = swa_q;
    u64 overhead = 0;
    // Here just the keys are quantized, so half of the cache keeps its 16-bit size: 65,536 becomes
    // 34,816 + 65,536 = 100,352 bytes per token. The overhead is also per context token; 262,144 ×
    // 16,384 reserves 4 GiB.
    if (gpt_oss) {
      const u64 h = kv16 ? *kv16 / 2 : 65'536;
      const u64 hw = swa16 / 2;
      tok_p = std::max<u64>(add(mul(h, 17) / 32, h), 1);
      swa_p = add(mul(hw, 17) / 32, hw);
      overhead = metadata->head_count ? mul(*metadata->head_count, 4096) : 262'144;
    }
    const u64 budget = sub_pos(avail, mul(overhead, ctx_cap));
    const u64 per_layer = std::max<u64>(add(s / layers, add(mul(tok_p, ctx_cap), swa_p) / layers), 1);
    // At least one layer stays off the GPU, which keeps layers - gl below from being 0; the
    // minimum of 4 does the same for gl.
    const u64 gl = std::min(budget / per_layer, layers - 1);
    const u64 minimum = std::max<u64>(layers / 4, 4);
    if (v >= kSplitMinVramMb && gl >= minimum) {
      // Capped at 998 because 999 stands for all layers.
      if (!gpt_oss) return finish(gpu_plan(static_cast<std::int32_t>(std::min<u64>(gl, 998)), ctx_cap));
      // Each side holds its share of the layers' cache, so its memory is scaled by layers over
      // that share. The GPU side counts what its weights leave free, the CPU side a quarter of the
      // available memory; the smaller result limits the context.
      const u64 t_gpu = sub_pos(mul(sub_pos(avail, mul(s / layers, gl)), layers) / gl, swa_q) / tok_q;
      const u64 t_cpu = sub_pos(mul(mul(r, kQuarterOfMbInBytes), layers) / (layers - gl), swa_q) / tok_q;
      EngineLaunchPlan p;
      p.gpu_layers = static_cast<std::int32_t>(std::min<u64>(gl, 998));
      p.quantize_k_cache = true;
      p.quantize_v_cache = false;
      p.flash_attn_auto = false;
      p.ctx_size = to_u32(std::max(kMinCtx, round_1024(std::min({t_gpu, t_cpu, ctx_cap}))));
      return finish(p);
    }
  }
  // CPU.
  u64 tokens;
  if (!metadata) {
    // Two tokens per MB: 6000 MB gives 12,000, rounded down to 11,264.
    tokens = mul(2, r);
  } else {
    // The CPU cache stays at 16 bits, so the unscaled cost applies. With the fallback, 4000 MB
    // gives 1,048,576,000 / 131,072 = 8000 tokens, raised to 8192.
    const u64 tok16 = kv16 ? std::max<u64>(*kv16 & ~u64{1}, 1) : 131'072;
    tokens = sub_pos(mul(r, kQuarterOfMbInBytes), swa16 & ~u64{1}) / tok16;
  }
  EngineLaunchPlan p;
  p.gpu_layers = 0;
  p.ctx_size = to_u32(std::max(kMinCtx, round_1024(std::min(tokens, ctx_cap))));
  p.quantize_k_cache = p.quantize_v_cache = false;
  p.flash_attn_auto = true;
  return finish(p);
}

}  // namespace qv
