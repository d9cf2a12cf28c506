// k-means clustering: seeded k-means++ starting centres, then Lloyd
// iterations. Deterministic for a given seed; the result records are shared
// with the Gaussian mixture's clustering form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/clustering/matrix_view.hpp"

namespace qv {

struct KMeansConfig {
  std::optional<std::uint64_t> seed;  // 42 when absent
  std::size_t k = 0;
  std::size_t max_iterations = 300;
  double tolerance = 0.0001;  // on the summed centre movement
};

struct ClusteringResult {
  std::vector<std::int32_t> labels;  // one per row, 0 … n_clusters − 1
  std::vector<std::size_t> sizes;    // rows per cluster
  std::size_t n_clusters = 0;
  std::optional<std::vector<double>> centres;  // n_clusters × cols, row-major; absent when empty
};

// Empty result when rows or k is 0; otherwise min(k, rows) clusters. Never
// fails: non-finite values follow the comparison rules (a NaN distance never
// wins), so a row holding NaN lands in cluster 0.
ClusteringResult fit_kmeans(const KMeansConfig& config, const MatrixView& x);

// The k-means++ starting centres (k × cols, row-major) that fit_kmeans uses
// for a contiguous row-major buffer; k already at most rows, rows > 0.
std::vector<double> kmeans_plus_plus_centres(const double* x, std::size_t rows, std::size_t cols, std::size_t k,
                                             std::uint64_t seed);

// A contiguous row-major copy of a view.
std::vector<double> to_row_major(const MatrixView& x);

}  // namespace qv
