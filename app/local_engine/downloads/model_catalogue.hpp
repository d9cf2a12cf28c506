// The GGUF models the built-in engine can download: the fixed catalogue with
// its tool-use evidence, the licence filter, and the pick for this machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/local_engine/system_probe.hpp"
#include "core/json.hpp"

namespace qv {

struct ModelEvidence {
  std::uint32_t attempted = 0;
  std::uint32_t runs = 0;
  std::uint32_t malformed = 0;
  std::uint32_t calls = 0;
  std::uint32_t hit_turn_limit = 0;
  std::string measured;
  std::optional<double> cd4_f1;
  std::optional<double> cd8_f1;
};

struct MinVramMb {
  std::uint64_t mb = 0;
};
struct CpuFallback {};
struct NeverRecommend {};
using RecommendRule = std::variant<MinVramMb, CpuFallback, NeverRecommend>;

struct ModelCatalogEntry {
  std::string id;
  std::string name;
  std::string description;
  std::uint64_t size_bytes = 0;
  ModelTier tier = ModelTier::Tiny;
  std::string quantization;
  std::string download_url;
  // Lower-case hex; empty when this version has no pinned digest, and then
  // the download is checked by size and as GGUF only.
  std::string sha256;
  bool supports_tool_use = false;
  std::optional<ModelEvidence> evidence;
  std::string license;
  std::string license_source;
  RecommendRule recommend;
};

Json to_json(const ModelCatalogEntry& e);

// The last path segment of the download link: the model's file name on disk.
std::string stored_file_name(const ModelCatalogEntry& e);

// A fresh list on every call, pins applied (asset_pins.hpp), licence-filtered.
std::vector<ModelCatalogEntry> model_catalogue();

// Only "MIT", "Apache-2.0" and "BSD-3-Clause", byte for byte.
std::vector<ModelCatalogEntry> filter_licences(std::vector<ModelCatalogEntry> entries);

// The id of the entry for a machine whose largest GPU has `best_vram_mb`.
std::optional<std::string> recommend_model(const std::vector<ModelCatalogEntry>& catalogue, std::uint64_t best_vram_mb);

}  // namespace qv
