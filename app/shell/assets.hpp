// Serving the page out of the asset table compiled into the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/shell/asset_data.hpp"
#include "app/shell/config.hpp"

namespace qv::shell {

class AssetTable {
 public:
  explicit AssetTable(const AssetTableData& data);

  // The uncompressed content, decompressed anew on every call; nothing when
  // the key is absent or its bytes fail to decompress. A key without the
  // leading "/" names the same asset.
  std::optional<std::string> get(std::string_view key) const;
  // The hashes of every page followed by those of this page.
  std::vector<std::string> script_hashes(std::string_view page_key) const;
  // Every key with its stored (compressed) bytes.
  std::vector<std::pair<std::string_view, std::string_view>> list() const;
  std::size_t size() const { return data_.entry_count; }

 private:
  const AssetEntry* find(std::string_view key) const;
  const AssetTableData& data_;
  std::unordered_map<std::string_view, const AssetEntry*> by_key_;
};

// The table of the page built into this program.
const AssetTable& page_assets();

struct ServedAsset {
  std::string key;  // the key that answered
  std::string body;
  std::string content_type;
  std::optional<std::string> csp;  // set for HTML
};

// Answers a request path of the page at the application's origin: one
// trailing "/" dropped, percent-decoded, then the path, path + ".html",
// path + "/index.html" and finally "index.html". Nothing only when even the
// entry page is missing.
std::optional<ServedAsset> serve_asset(const AssetTable& table, const AppConfig& config, std::string_view path);

std::string content_type_for(std::string_view key);

// Percent-decoding; invalid UTF-8 in the result becomes U+FFFD.
std::string percent_decode(std::string_view s);

// Brotli decompression with fixed-size working buffers; nothing on corrupt
// or truncated input.
std::optional<std::string> brotli_decompress(std::string_view compressed);

}  // namespace qv::shell
