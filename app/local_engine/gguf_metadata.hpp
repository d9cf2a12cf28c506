// Reads the header and key/value metadata of a GGUF model file: the few
// values the engine's launch plan, template choice and model list need, and
// (for mixture-of-experts models) the bytes of expert weights per block.
// Tensor data is never read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {

struct GgufMetadata {
  std::string architecture;
  std::optional<std::string> chat_template;
  std::optional<std::uint32_t> file_type;
  std::optional<std::uint32_t> context_length;
  std::optional<std::uint32_t> block_count;
  std::optional<std::uint32_t> head_count_kv;
  std::optional<std::uint32_t> head_count;
  std::optional<std::uint32_t> embedding_length;
  std::optional<std::uint32_t> key_length;
  std::optional<std::uint32_t> value_length;
  std::optional<std::uint32_t> sliding_window;
  std::optional<std::uint32_t> expert_count;
  std::vector<std::uint64_t> expert_bytes_per_layer;

  bool operator==(const GgufMetadata&) const = default;
};

// The finished failure text of read_gguf_metadata.
class GgufError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Longest string kept from the metadata; longer ones are refused before
// anything is allocated.
inline constexpr std::uint64_t kGgufMaxStringBytes = 8'388'608;
// Arrays of arrays deeper than this are refused (a crafted file would
// otherwise recurse without bound).
inline constexpr int kGgufMaxArrayDepth = 8;

// Throws GgufError with the finished text ("{path}: {message}", except the
// open failure, which names the path itself).
GgufMetadata read_gguf_metadata(const std::filesystem::path& path);

namespace detail {
// The block N of an expert tensor name "blk.N.ffn_{up,down,gate}_[ch]exps...".
std::optional<std::uint32_t> gguf_expert_block(std::string_view name);
}  // namespace detail

}  // namespace qv
