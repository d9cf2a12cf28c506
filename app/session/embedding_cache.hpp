// Results of earlier embeddings, one per file path: a repeated request with
// the same settings is answered from here as long as the cached file still
// carries that result's columns. Lock order: this cache before the file cache.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/fcs/fcs_file.hpp"
#include "core/json.hpp"

namespace qv {

// What a result is matched on; the token is not part of it.
struct EmbeddingKey {
  std::string path;
  std::vector<std::uint64_t> parameters;  // as sent: order and repeats count
  std::uint64_t max_points = 0;
  std::uint64_t n_neighbors = 0;
  std::uint64_t seed = 0;
  bool operator==(const EmbeddingKey&) const = default;
};

struct EmbeddingResult {
  std::uint64_t x_index = 0, y_index = 0;
  std::string x_name, y_name;
  std::uint64_t embedded = 0, not_embedded = 0;
  std::uint64_t seed = 0, n_neighbors = 0;
  std::string summary;
};

// {"xIndex", "yIndex", "xName", "yName", "embedded", "notEmbedded", "seed",
// "nNeighbors", "summary", "cached"}.
Json embedding_result_json(const EmbeddingResult& r, bool cached);

// The stored result for the key when it still describes the cached file: the
// file the cache holds now is the very one the result was put back with, and
// it has the derived columns at the result's indices under its names. An
// entry for the path that fails this is removed (a fetch error counts as
// failing); one with another key is left. Throws CommandError
// "Embedding cache lock error: {}".
std::optional<EmbeddingResult> cached_embedding(const EmbeddingKey& key);

// Stores the result as the path's entry, tied to the file instance that
// carries its columns. A poisoned lock skips it.
void remember_embedding(const EmbeddingKey& key, const EmbeddingResult& result,
                        const std::shared_ptr<const FcsFile>& file);

}  // namespace qv
