/*
 * Runs the whole embedding for one file: samples usable events, standardizes their values, finds
 * neighbours, builds the graph, lays it out and appends the two coordinates as new parameters. Row
 * i stands for the same event, sample[i], from the matrix x through to the final positions. The
 * settings checks throw before the neighbour search, and the file gets its new columns only after
 * the layout has finished.
 */
#include "core/embedding/umap_pipeline.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "core/clustering/standardize.hpp"
#include "core/clustering/subsample.hpp"
#include "core/embedding/fuzzy_graph.hpp"
#include "core/embedding/knn.hpp"
#include "core/embedding/umap_layout.hpp"
#include "core/error.hpp"

namespace qv {

namespace {

void report(const UmapProgressSink& sink, std::uint8_t stage, float fraction, float overall) {
  if (sink) sink(UmapProgress{fraction, overall, stage});
}

}  // namespace

EmbeddingOutcome run_umap_pipeline(FcsFile& file, const UmapSettings& settings, const UmapProgressSink& sink) {
  const std::size_t d = settings.parameters.size();
  const std::size_t N = file.events.rows(), P = file.parameters.size();
  const std::size_t k = settings.n_neighbors;
  // initial_layout makes its second axis orthogonal to the first; with a single column that axis
  // would be all zeros.
  if (d < 2) throw CoreError::clustering("UMAP needs at least 2 parameters to reduce, got " + std::to_string(d));
  for (std::size_t p : settings.parameters) {
    if (p >= P || p >= file.events.cols()) {
      throw CoreError::clustering("parameter index " + std::to_string(p) + " is out of range for a file with " +
                                  std::to_string(P) + " parameters");
    }
  }
  // Only events whose chosen values are all finite can have true neighbours;
  // the sample is drawn from them.
  std::vector<std::size_t> eligible;
  eligible.reserve(N);
  for (std::size_t e = 0; e < N; ++e) {
    bool ok = true;
    for (std::size_t p : settings.parameters) ok = ok && std::isfinite(file.events.column(p)[e]);
    if (ok) eligible.push_back(e);
  }
  std::vector<std::size_t> sample = subsample_event_indices(eligible.size(), settings.max_points, settings.seed);
  // The sample holds positions in eligible until here: with eligible {0, 2, 5}, position 2 becomes
  // event 5.
  for (std::size_t& s : sample) s = eligible[s];
  const std::size_t n = sample.size();
  // A row has only n - 1 other rows to list, so with n = 15 the largest k accepted is 14.
  if (k >= n) {
    throw CoreError::clustering("need more than " + std::to_string(k) + " events to build a " + std::to_string(k) +
                                "-neighbour graph, have " + std::to_string(n));
  }
  std::vector<double> x(n * d);
  for (std::size_t c = 0; c < d; ++c) {
    const auto col = file.events.column(settings.parameters[c]);
    for (std::size_t i = 0; i < n; ++i) x[i * d + c] = col[sample[i]];
  }
  standardize_columns(x.data(), n, d);
  // k < n holds by now, so this is reached only by k = 0 with a single point; k = 0 with more
  // points fails the next check.
  if (n < 2) throw CoreError::clustering("k-NN needs at least 2 points, got " + std::to_string(n));
  if (k == 0) {
    throw CoreError::clustering("k must be in 1.." + std::to_string(n) +
                                " (a point cannot be its own neighbour), got " + std::to_string(k));
  }

  const NeighbourTable knn = exact_knn(x.data(), n, d, k, [&](std::size_t done) {
    const float fraction = std::min(1.0f, static_cast<float>(done) / static_cast<float>(n));
    // The search fills the overall bar up to 0.27, so half the rows show 0.135; later stages
    // continue from there.
    report(sink, 0, fraction, 0.27f * fraction);
  });
  report(sink, 1, 0.0f, 0.27f);
  const SmoothingValues smooth = smooth_knn_distances(knn);
  const EdgeList edges = fuzzy_edges(knn, smooth);
  report(sink, 1, 0.5f, 0.285f);
  std::vector<double> pos = initial_layout(x.data(), n, d, sink);
  const auto [a, b] = fit_curve_ab(settings.min_dist, settings.spread);
  LayoutSettings ls;
  ls.n_epochs = settings.n_epochs;
  ls.learning_rate = settings.learning_rate;
  ls.negative_sample_rate = settings.negative_sample_rate;
  ls.seed = settings.seed;
  optimize_layout(pos, edges, a, b, ls, sink);

  // Events outside the sample keep NaN, so both columns still have one value for each of the N
  // events.
  std::vector<double> ux(N, std::numeric_limits<double>::quiet_NaN()), uy = ux;
  for (std::size_t i = 0; i < n; ++i) {
    ux[sample[i]] = pos[2 * i];
    uy[sample[i]] = pos[2 * i + 1];
  }
  EmbeddingOutcome out;
  out.x_index = append_derived_parameter(file, "UMAP1", "UMAP 1", std::move(ux));
  out.y_index = append_derived_parameter(file, "UMAP2", "UMAP 2", std::move(uy));
  out.embedded = n;
  out.not_embedded = N - n;
  out.seed = settings.seed;
  out.n_neighbors = k;
  return out;
}

}  // namespace qv
