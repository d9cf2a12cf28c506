// The embedding commands: `compute_embedding` adds a UMAP embedding of chosen
// parameters to a cached file as the derived columns UMAP1 and UMAP2 (with a
// result cache and progress under the page's token), and
// `suggested_embedding_parameters` names the measured channels worth
// embedding on by default.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/session/embedding_cache.hpp"
#include "core/json.hpp"

namespace qv {

struct EmbedRequest {
  std::string path;
  std::vector<std::uint64_t> parameters;
  std::uint64_t seed = 42;
  std::uint64_t n_neighbors = 15;
  std::uint64_t max_points = 20000;
  std::string token;
};

namespace json {
template <>
struct Reader<EmbedRequest> {
  static EmbedRequest read(const Json& v);
};
}  // namespace json

struct EmbeddingRun {
  EmbeddingResult result;
  std::shared_ptr<const FcsFile> file;  // the instance put back into the file cache
};

// The job: takes the file out of the file cache (owning it without a copy
// when nothing else holds it), drops earlier derived columns, embeds and puts
// the file back. Throws CommandError with the failure text; the file is put
// back on every refusal after it was taken. `loaded`, when given, is the
// path's file as the caller already read it.
EmbeddingRun run_embedding(const EmbedRequest& req, std::shared_ptr<const FcsFile> loaded = nullptr);

// Stores the changed file under the path (in place when the path was read
// again meanwhile) and drops the path's compensated data.
std::shared_ptr<const FcsFile> replace_cached_file(const std::string& path, FcsFile file);

// Not derived, and the trimmed, upper-cased short name neither starts with
// FSC or SSC nor is TIME.
bool is_suggested_embedding_parameter(const FcsParameter& p);

}  // namespace qv
