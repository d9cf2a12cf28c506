// The layout of a generated asset table (see tools/gen_assets.cpp): every file
// of the page's build output, Brotli-compressed, under "/" + its relative
// path, plus the script hashes the content security policy needs.
#pragma once

#include <cstddef>

namespace qv::shell {

struct AssetEntry {
  const char* key;  // "/index.html"
  const unsigned char* data;
  std::size_t size;  // compressed bytes
};

struct PageHashes {
  const char* key;  // page key
  const char* const* hashes;
  std::size_t count;
};

struct AssetTableData {
  const AssetEntry* entries;
  std::size_t entry_count;
  const char* const* global_hashes;  // one per JavaScript file
  std::size_t global_hash_count;
  const PageHashes* pages;  // inline scripts of each HTML file
  std::size_t page_count;
};

}  // namespace qv::shell
