#include "core/clustering/kmeans.hpp"

#include <cmath>
#include <limits>

#include "core/clustering/chunks.hpp"
#include "core/clustering/seeding.hpp"
#include "core/random.hpp"

namespace qv {

std::vector<double> to_row_major(const MatrixView& x) {
  std::vector<double> out(x.rows * x.cols);
  for (std::size_t i = 0; i < x.rows; ++i)
    for (std::size_t j = 0; j < x.cols; ++j) out[i * x.cols + j] = x(i, j);
  return out;
}

std::vector<double> kmeans_plus_plus_centres(const double* x, std::size_t rows, std::size_t cols, std::size_t k,
                                             std::uint64_t seed) {
  Lcg64 rng(seed);
  std::vector<double> centres(k * cols);
  auto take = [&](std::size_t c, std::size_t row) {
    for (std::size_t j = 0; j < cols; ++j) centres[c * cols + j] = x[row * cols + j];
  };
  take(0, static_cast<std::size_t>(rng.next() % rows));
  if (k == 1) return centres;
  SeedDistances dist(x, rows, cols);
  for (std::size_t c = 1; c < k; ++c) {
    dist.add_centre(&centres[(c - 1) * cols]);
    const double total = dist.total();
    const std::uint64_t draw = rng.next();
    if (total == 0.0) {
      take(c, static_cast<std::size_t>(draw % rows));
      continue;
    }
    const double target = static_cast<double>(draw) * 0x1p-64 * total;
    take(c, dist.walk_to(target).value_or(0));
  }
  return centres;
}

ClusteringResult fit_kmeans(const KMeansConfig& config, const MatrixView& view) {
  ClusteringResult out;
  if (view.rows == 0 || config.k == 0) return out;
  const std::size_t rows = view.rows, cols = view.cols;
  const std::size_t k = std::min(config.k, rows);
  const std::vector<double> x = to_row_major(view);
  std::vector<double> centres = kmeans_plus_plus_centres(x.data(), rows, cols, k, config.seed.value_or(42));

  std::vector<std::int32_t> labels(rows, 0);
  const std::size_t nchunks = chunks::count(rows);
  std::vector<double> chunk_sums(nchunks * k * cols);
  std::vector<std::size_t> chunk_counts(nchunks * k);
  std::vector<double> next(k * cols);
  for (std::size_t iter = 0; iter < config.max_iterations; ++iter) {
    chunks::for_each(rows, [&](std::size_t c, std::size_t b, std::size_t e) {
      double* sums = &chunk_sums[c * k * cols];
      std::size_t* counts = &chunk_counts[c * k];
      std::fill(sums, sums + k * cols, 0.0);
      std::fill(counts, counts + k, 0);
      if (cols == 2) {  // the auto-gate case; the same sums in the same order
        for (std::size_t i = b; i < e; ++i) {
          const double x0 = x[2 * i], x1 = x[2 * i + 1];
          double best = std::numeric_limits<double>::max();
          std::int32_t label = 0;
          for (std::size_t j = 0; j < k; ++j) {
            const double t0 = x0 - centres[2 * j], t1 = x1 - centres[2 * j + 1];
            const double d = t0 * t0 + t1 * t1;
            if (d < best) {
              best = d;
              label = static_cast<std::int32_t>(j);
            }
          }
          labels[i] = label;
          ++counts[label];
          sums[2 * label] += x0;
          sums[2 * label + 1] += x1;
        }
        return;
      }
      for (std::size_t i = b; i < e; ++i) {
        const double* row = &x[i * cols];
        double best = std::numeric_limits<double>::max();
        std::int32_t label = 0;
        for (std::size_t j = 0; j < k; ++j) {
          const double d = squared_distance(row, &centres[j * cols], cols);
          if (d < best) {
            best = d;
            label = static_cast<std::int32_t>(j);
          }
        }
        labels[i] = label;
        ++counts[label];
        double* s = sums + static_cast<std::size_t>(label) * cols;
        for (std::size_t m = 0; m < cols; ++m) s[m] += row[m];
      }
    }, 3 * k * cols);
    double shift = 0.0;
    for (std::size_t j = 0; j < k; ++j) {
      std::size_t count = 0;
      for (std::size_t m = 0; m < cols; ++m) next[j * cols + m] = 0.0;
      for (std::size_t c = 0; c < nchunks; ++c) {
        count += chunk_counts[c * k + j];
        for (std::size_t m = 0; m < cols; ++m) next[j * cols + m] += chunk_sums[(c * k + j) * cols + m];
      }
      if (count > 0)
        for (std::size_t m = 0; m < cols; ++m) next[j * cols + m] /= static_cast<double>(count);
      shift += std::sqrt(squared_distance(&next[j * cols], &centres[j * cols], cols));
    }
    centres.swap(next);
    if (shift < config.tolerance) break;
  }

  out.labels = std::move(labels);
  out.sizes.assign(k, 0);
  for (std::int32_t l : out.labels) ++out.sizes[static_cast<std::size_t>(l)];
  out.n_clusters = k;
  out.centres = std::move(centres);
  return out;
}

}  // namespace qv
