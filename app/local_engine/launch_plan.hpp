// The launch plan of the built-in engine: how many layers go to the GPU, the
// context window, the cache types, flash attention and the blocks whose
// expert weights stay in system memory, decided from the model's metadata,
// its file size and the machine's GPU and memory. Pure computation.
#pragma once

#include <cstdint>
#include <optional>

#include "app/local_engine/gguf_metadata.hpp"

namespace qv {

struct EngineLaunchPlan {
  std::optional<std::uint32_t> ubatch_size;  // set only by the start's retry
  std::int32_t gpu_layers = 0;               // 999 = all
  std::uint32_t ctx_size = 8192;
  std::uint32_t n_cpu_moe = 0;
  bool quantize_k_cache = false;  // q8_0, else f16
  bool quantize_v_cache = false;
  bool flash_attn_auto = true;  // else off

  bool operator==(const EngineLaunchPlan&) const = default;
};

inline constexpr std::int32_t kAllGpuLayers = 999;

// Bytes of keys and values per token over the full-attention layers at 16
// bits per element; absent when the metadata lacks the layer count, the head
// counts or the key width.
std::optional<std::uint64_t> kv_bytes_per_token(const GgufMetadata& m);

// Bytes of the sliding-window layers' caches at 16 bits (window + 512
// tokens); 0 for models without such layers.
std::uint64_t swa_cache_bytes(const GgufMetadata& m);

// `metadata` absent = the model file could not be read. `model_bytes` 0 when
// the size is unknown; `vram_mb` the largest GPU's memory (0 = none);
// `available_ram_mb` the probe's free memory; `requested_gpu_layers` the
// caller's request, which only gates GPU use.
EngineLaunchPlan compute_launch_plan(const std::optional<GgufMetadata>& metadata, std::uint64_t model_bytes,
                                     std::uint64_t vram_mb, std::uint64_t available_ram_mb,
                                     std::int32_t requested_gpu_layers);

}  // namespace qv
