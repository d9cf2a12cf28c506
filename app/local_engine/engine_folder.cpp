#include "app/local_engine/engine_folder.hpp"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/session/paths.hpp"
#include "core/fcs/text_util.hpp"

namespace qv {

namespace fs = std::filesystem;

fs::path engine_bin_dir() {
  auto d = app_data_dir();
  return (d ? *d : fs::path(".") / kBundleIdentifier) / "bin";
}

fs::path legacy_engine_bin_dir() {
  auto d = app_data_dir();
  return (d ? d->parent_path() : fs::path(".")) / "quarivent" / "bin";
}

std::pair<fs::path, fs::path> engine_side_dirs(const fs::path& dir) {
  fs::path d = dir;
  while (d.has_relative_path() && d.filename().empty()) d = d.parent_path();  // "bin/" -> "bin"
  fs::path last = d.filename();
  bool normal = !last.empty() && last != "." && last != "..";
  std::string name = normal ? fcs_text::lossy_utf8(last.native()) : std::string("bin");
  fs::path parent = d.has_relative_path() ? d.parent_path() : d;
  return {parent / (name + ".staging"), parent / (name + ".previous")};
}

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

constexpr std::array<const char*, 3> kCudaRuntimeFiles{"cudart64_12.dll", "cublas64_12.dll", "cublasLt64_12.dll"};

bool present(const fs::path& p) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return false;
  auto n = fs::file_size(p, ec);
  return !ec && n > 0;
}

bool cuda_build_present(const fs::path& dir) {
  std::error_code ec;
  auto marker = read_variant_marker(dir);
  return marker && *marker == "win-cuda" && fs::is_regular_file(dir / "llama-server", ec);
}

}  // namespace

std::optional<std::string> read_variant_marker(const fs::path& dir) {
  std::ifstream in(dir / ".variant", std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  std::string text = ss.str();
  if (!fcs_text::valid_utf8(text)) return std::nullopt;
  std::string_view t = trim(text);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

bool cuda_runtime_files_present(const fs::path& dir) {
  for (const char* f : kCudaRuntimeFiles) {
    if (!present(dir / f)) return false;
  }
  return true;
}

bool cuda_runtime_missing(const fs::path& dir) { return cuda_build_present(dir) && !cuda_runtime_files_present(dir); }

std::vector<fs::path> runtime_search_dirs() {
  std::vector<fs::path> out;
  if (const char* root = std::getenv("SystemRoot")) out.push_back(fs::path(root) / "System32");
  if (const char* path = std::getenv("PATH")) {
    std::string_view p(path);
    while (true) {
      std::size_t colon = p.find(':');
      std::string_view piece = p.substr(0, colon);
      if (!piece.empty()) out.emplace_back(std::string(piece));
      if (colon == std::string_view::npos) break;
      p.remove_prefix(colon + 1);
    }
  }
  return out;
}

CudaRuntimeState cuda_runtime_state_in(const fs::path& dir, const std::vector<fs::path>& search) {
  if (cuda_runtime_missing(dir)) {
    for (const char* f : kCudaRuntimeFiles) {
      bool found = present(dir / f);
      for (std::size_t i = 0; !found && i < search.size(); ++i) found = present(search[i] / f);
      if (!found) return CudaRuntimeState::Missing;
    }
    return CudaRuntimeState::OnSearchPath;
  }
  return cuda_build_present(dir) ? CudaRuntimeState::InEngineFolder : CudaRuntimeState::NotNeeded;
}

CudaRuntimeState cuda_runtime_state() { return cuda_runtime_state_in(engine_bin_dir(), runtime_search_dirs()); }

std::string_view engine_release_base_url() {
  if (const char* o = std::getenv("QUARIVENT_ENGINE_RELEASE_BASE_URL"); o && *o) return o;
  return "https://github.com/ggml-org/llama.cpp/releases/download/";
}

const std::vector<EngineAsset>& engine_assets() {
  // The digests are filled when the release is pinned for distribution;
  // installation refuses an asset whose digest is empty.
  static const std::vector<EngineAsset> assets{
      {"linux-cpu", "llama-b8233-bin-ubuntu-x64.zip", ""},
      {"linux-vulkan", "llama-b8233-bin-ubuntu-vulkan-x64.zip", ""},
      {"", "cudart-llama-bin-win-cuda-12.4-x64.zip", ""},
  };
  return assets;
}

std::optional<std::string> cuda_runtime_url(std::string_view variant) {
  if (variant != "win-cuda") return std::nullopt;
  return std::string(engine_release_base_url()) + ENGINE_RELEASE_TAG + "/cudart-llama-bin-win-cuda-12.4-x64.zip";
}

bool is_engine_payload_file(std::string_view member_path) {
  // ASCII folding covers every name of a release; other letters stay as they are.
  std::string p(member_path);
  for (char& c : p) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::string_view s(p);
  for (std::string_view end : {"llama-server", "llama-server.exe", ".dll", ".so", ".dylib", ".metal"}) {
    if (s.ends_with(end)) return true;
  }
  return s.find(".so.") != std::string_view::npos;
}

void mark_engine_executable(const fs::path& path, std::string_view file_name) {
  if (file_name.find("llama-server") == std::string_view::npos && !file_name.ends_with(".so")) return;
  ::chmod(path.c_str(), 0755);
}

Json to_json(const EngineVariant& v) {
  Json j = Json::object();
  j["id"] = v.id;
  j["name"] = v.name;
  j["description"] = v.description;
  j["download_url"] = v.download_url;
  j["size_mb"] = v.size_mb;
  j["gpu_support"] = v.gpu_support;
  return j;
}

std::vector<EngineVariant> engine_variants() {
  auto url = [](std::string_view variant) {
    for (const auto& a : engine_assets()) {
      if (a.variant == variant)
        return std::string(engine_release_base_url()) + ENGINE_RELEASE_TAG + "/" + std::string(a.name);
    }
    return std::string();
  };
  return {
      {"linux-cpu", "CPU Only", "For any 64-bit Intel or AMD Linux machine. CPU only.", url("linux-cpu"), 15, "none"},
      {"linux-vulkan", "Vulkan GPU", "For Linux machines with an AMD, Intel or NVIDIA graphics card.",
       url("linux-vulkan"), 30, "vulkan"},
  };
}

}  // namespace qv
