// The embedding's layout in the plane: start positions from the two leading
// principal components, the curve parameters a and b, and stochastic
// gradient descent over the graph's edges with negative sampling. One
// thread, edges in list order: deterministic for a seed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/embedding/fuzzy_graph.hpp"
#include "core/embedding/umap_progress.hpp"

namespace qv {

// Power iteration from q_j = 1 + 0.01·j, at most 64 steps, staying orthogonal
// to `u` when given; an axis vector (the first, or the second with `u`) when
// a step's norm falls below 1e-12. `c` is d × d, row-major.
std::vector<double> leading_eigenvector(const std::vector<double>& c, std::size_t d,
                                        const std::vector<double>* u = nullptr);

// n rows of (x, y), row-major: projections on the two leading components of
// the covariance (divided by n), scaled so the largest finite coordinate is
// ±10 and non-finite ones are 0; the quasi-random pattern inside [−1, 1)²
// when all are 0. Reports stage 1 at 1.0 (overall 0.30).
std::vector<double> initial_layout(const double* x, std::size_t n, std::size_t d, const UmapProgressSink& sink);

// Grid search, then the re-centring fine search, on 300 points of the
// reference curve. (min_dist 0.1, spread 1) gives a = 1.57, b = 0.895.
std::pair<double, double> fit_curve_ab(double min_dist, double spread);

struct LayoutSettings {
  std::size_t n_epochs = 200;
  double learning_rate = 1.0;
  std::size_t negative_sample_rate = 5;
  std::uint64_t seed = 42;
};

// Moves the heads of the edges in `embedding` (n rows of (x, y)) in place.
// Reports stage 2 after every epoch.
void optimize_layout(std::vector<double>& embedding, const EdgeList& edges, double a, double b,
                     const LayoutSettings& settings, const UmapProgressSink& sink);

}  // namespace qv
