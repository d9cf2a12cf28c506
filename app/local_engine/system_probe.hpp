// A rough picture of the machine for the local engine: processors, memory
// (/proc/meminfo), NVIDIA (nvidia-smi) and Vulkan (vulkaninfo) GPUs, the size
// class of model it suits, and how many model layers to put on the GPU.
// Probes never fail: what cannot be read is 0, false or absent.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.hpp"

namespace qv {

enum class GpuVendor { Nvidia, Amd, Intel, Apple, Unknown };

struct GpuInfo {
  std::string name;
  GpuVendor vendor = GpuVendor::Unknown;
  std::uint64_t vram_mb = 0;
  std::vector<std::string> compute_api;
  bool vram_known = false;
  bool operator==(const GpuInfo&) const = default;
};

enum class ModelTier { Tiny, Small, Medium, Large };

struct SystemInfo {
  unsigned cpu_cores = 1;
  std::uint64_t total_ram_mb = 0;
  std::uint64_t available_ram_mb = 0;
  std::vector<GpuInfo> gpus;
  ModelTier recommended_tier = ModelTier::Tiny;
  std::string os = "linux";
  std::string arch = "x86_64";
};

Json to_json(const GpuInfo& g);
Json to_json(const SystemInfo& s);
std::string_view tier_name(ModelTier t);

// The probe programs' limits; settings so tests need not wait for them.
struct ProbeLimits {
  std::chrono::milliseconds nvidia_smi{8000};
  std::chrono::milliseconds vulkaninfo{6000};
  std::chrono::milliseconds vulkaninfo_summary{3000};
};
ProbeLimits& probe_limits();

SystemInfo probe_system();

// The largest vram_mb of the GPUs (0 when there are none).
std::uint64_t largest_vram_mb(const SystemInfo& s);

// 0 (CPU), a partial count of at least 4, or 999 (every layer).
std::uint32_t suggest_gpu_layers(std::uint64_t vram_mb, std::uint64_t model_bytes);

// The Vulkan GPU, probed once per process.
std::optional<GpuInfo> detect_vulkan_gpu();

struct VulkanDevice {
  std::string name;
  std::string vendor_id;
  std::string device_type;
  std::uint64_t device_local_mb = 0;
};

namespace detail {
// MemTotal and MemAvailable of /proc/meminfo text, in MiB.
std::pair<std::uint64_t, std::uint64_t> parse_meminfo(std::string_view text);
std::optional<GpuInfo> parse_nvidia_smi(std::string_view text);
ModelTier tier_for(const std::vector<GpuInfo>& gpus, std::uint64_t total_ram_mb);
std::vector<VulkanDevice> parse_vulkaninfo_devices(std::string_view text);
std::optional<GpuInfo> pick_vulkan_gpu(const std::vector<VulkanDevice>& devices);
// Drops the once-only Vulkan answer (tests that swap the fake program).
void reset_vulkan_cell();
}  // namespace detail

}  // namespace qv
