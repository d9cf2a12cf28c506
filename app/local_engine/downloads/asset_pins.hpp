// Where downloads come from and the digests they must match: the committed
// tables (engine assets in engine_folder, catalogue models in
// model_catalogue) with an optional local pin file over them. A pin file,
// named by QUARIVENT_ASSET_PINS, is JSON:
//   {"engine": {"<asset file name>": "<sha256>"},
//    "models": {"<catalogue id>": {"download_url": "...", "sha256": "...",
//                                  "size_bytes": N}}}
// It is how a release is pinned before its digests are committed, and how
// tests aim downloads at their own servers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct ModelPin {
  std::optional<std::string> download_url;
  std::optional<std::string> sha256;
  // The pinned file's size, checked like the catalogue's.
  std::optional<std::uint64_t> size_bytes;
};

// The pin file's digest of an engine asset; none without a file or entry.
// An unreadable or malformed pin file pins nothing (a warning says why).
std::optional<std::string> pinned_engine_digest(std::string_view asset_name);
ModelPin pinned_model(std::string_view model_id);

// 64 lower-case hexadecimal digits.
bool is_sha256_hex(std::string_view text);

}  // namespace qv
