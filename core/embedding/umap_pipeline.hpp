// A two-dimensional UMAP embedding of a file's events on chosen parameters:
// a seeded sample of events whose chosen values are all finite, standardised,
// exact neighbours, the fuzzy neighbour graph and its layout; the
// coordinates are appended to the file as the derived columns UMAP1 and
// UMAP2 (NaN for events outside the sample).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/embedding/umap_progress.hpp"
#include "core/fcs/fcs_file.hpp"

namespace qv {

struct UmapSettings {
  std::vector<std::size_t> parameters;
  std::size_t max_points = 20000;
  std::size_t n_neighbors = 15;
  std::size_t n_epochs = 200;
  double learning_rate = 1.0;
  double min_dist = 0.1;
  double spread = 1.0;
  std::size_t negative_sample_rate = 5;
  std::uint64_t seed = 42;
};

struct EmbeddingOutcome {
  std::size_t x_index = 0, y_index = 0;  // columns of UMAP1 and UMAP2
  std::size_t embedded = 0;
  std::size_t not_embedded = 0;
  std::uint64_t seed = 0;
  std::size_t n_neighbors = 0;
};

// Changes `file` (the caller's own copy) only on success. Throws CoreError of
// the Clustering kind: "UMAP needs at least 2 parameters to reduce, got {}",
// "parameter index {} is out of range for a file with {} parameters",
// "need more than {} events to build a {}-neighbour graph, have {}",
// "k-NN needs at least 2 points, got {}",
// "k must be in 1..{} (a point cannot be its own neighbour), got {}".
EmbeddingOutcome run_umap_pipeline(FcsFile& file, const UmapSettings& settings, const UmapProgressSink& sink);

}  // namespace qv
