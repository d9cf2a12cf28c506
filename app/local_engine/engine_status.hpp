// What the engine is doing, for the engine panel: whether an engine program
// is installed or on the search path, and the running engine's verdict
// (starting, on the GPU as planned, on the CPU, unverified, not running)
// read from its record and its log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace qv {

inline constexpr const char* kEngineLogName = "llama-server.log";
inline constexpr const char* kEnginePreviousLogName = "llama-server.previous.log";
inline constexpr std::size_t kEngineLogReadBytes = 1'048'576;

struct EngineLogSummary {
  std::optional<std::uint32_t> n_ctx;
  std::optional<std::string> cache_type_k;
  std::optional<std::string> cache_type_v;
  std::optional<bool> flash_attention;
  bool operator==(const EngineLogSummary&) const = default;
};
Json to_json(const EngineLogSummary& s);

// The first MiB of the log, invalid UTF-8 replaced; "" when unreadable.
std::string read_engine_log(const std::filesystem::path& path);
EngineLogSummary parse_engine_log(std::string_view text);

// What the log says of GPU offload.
struct GpuOffload {
  std::optional<std::uint32_t> offloaded_layers;
  std::optional<std::uint32_t> total_layers;
  bool gpu_ignored = false;
};
GpuOffload parse_gpu_offload(std::string_view text);

// The engine folder's "llama-server", else the first line of `which llama-server`.
std::optional<std::filesystem::path> find_llama_server();

// The two status replies.
Json llama_server_status();
Json llama_server_runtime_status();

namespace detail {
std::optional<std::string_view> text_after_word(std::string_view text, std::string_view word);
std::optional<std::string_view> text_in_parens_after(std::string_view text, std::string_view marker);
}  // namespace detail

}  // namespace qv
