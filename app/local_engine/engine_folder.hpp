// The engine folder and its builds: where the installed engine lives (and
// its staging and parking siblings), the `.variant` marker naming the build,
// the CUDA runtime checks, which archive members belong in the folder, and
// the builds offered on this platform with their release assets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/json.hpp"

namespace qv {

// "bin" in the data folder; "quarivent/bin" beside it for earlier versions.
// Neither is created.
std::filesystem::path engine_bin_dir();
std::filesystem::path legacy_engine_bin_dir();

// (staging, parking): "<name>.staging" and "<name>.previous" beside `dir`.
std::pair<std::filesystem::path, std::filesystem::path> engine_side_dirs(const std::filesystem::path& dir);

// The trimmed `.variant` marker of `dir`; none when missing, unreadable,
// not UTF-8 or blank.
std::optional<std::string> read_variant_marker(const std::filesystem::path& dir);

enum class CudaRuntimeState { NotNeeded = 0, InEngineFolder = 1, OnSearchPath = 2, Missing = 3 };

inline constexpr std::uint64_t kCudaRuntimeRepairMb = 373;

bool cuda_runtime_files_present(const std::filesystem::path& dir);
bool cuda_runtime_missing(const std::filesystem::path& dir);
// SystemRoot/System32 when set, then the non-empty PATH entries.
std::vector<std::filesystem::path> runtime_search_dirs();
CudaRuntimeState cuda_runtime_state_in(const std::filesystem::path& dir,
                                       const std::vector<std::filesystem::path>& search);
CudaRuntimeState cuda_runtime_state();
std::optional<std::string> cuda_runtime_url(std::string_view variant);

// An archive member that belongs in the engine folder.
bool is_engine_payload_file(std::string_view member_path);
// Mode 0755 for the engine program and ".so" libraries; errors are dropped.
void mark_engine_executable(const std::filesystem::path& path, std::string_view file_name);

struct EngineVariant {
  std::string id;
  std::string name;
  std::string description;
  std::string download_url;
  std::uint64_t size_mb = 0;
  std::string gpu_support;
};
Json to_json(const EngineVariant& v);

// The release every engine download comes from, and its assets. The digests
// stay on this side; installation checks each download against its asset's.
inline constexpr const char* ENGINE_RELEASE_TAG = "b8233";
struct EngineAsset {
  std::string_view variant;  // "" for an asset that is not a variant's own
  std::string_view name;
  std::string_view sha256;  // lower-case hex; empty until the release is pinned
};
std::string_view engine_release_base_url();
const std::vector<EngineAsset>& engine_assets();

std::vector<EngineVariant> engine_variants();

}  // namespace qv
