#include "core/embedding/knn.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "core/parallel.hpp"
#include "core/vector_clones.hpp"

namespace qv {

namespace {

constexpr std::size_t kBlock = 128;  // candidate rows per distance block
constexpr std::size_t kTile = 8;     // query rows sharing each candidate block while it is in cache

// Squared distances from row i to the kBlock candidates from j0 (columns
// padded to whole blocks): the parameter loop is outside, so the inner loop
// runs across candidates in vector registers while each pair still sums its
// terms in parameter order, with the same IEEE operations in every clone.
QV_VECTOR_CLONES
void block_distances(const double* __restrict xi, const double* __restrict cols, std::size_t stride, std::size_t d,
                     std::size_t j0, double* __restrict out) {
  double acc[kBlock];
  for (std::size_t j = 0; j < kBlock; ++j) acc[j] = 0.0;
  for (std::size_t c = 0; c < d; ++c) {
    const double v = xi[c];
    const double* __restrict col = cols + c * stride + j0;
    for (std::size_t j = 0; j < kBlock; ++j) {
      const double t = v - col[j];
      acc[j] += t * t;
    }
  }
  for (std::size_t j = 0; j < kBlock; ++j) out[j] = acc[j];
}

}  // namespace

NeighbourTable exact_knn(const double* x, std::size_t n, std::size_t d, std::size_t k,
                         const std::function<void(std::size_t)>& rows_done) {
  NeighbourTable t;
  t.n = n;
  t.k = k;
  t.indices.assign(n * k, kNoNeighbour);
  t.distances.assign(n * k, std::numeric_limits<double>::infinity());
  if (n == 0 || k == 0) return t;
  // Column-major copy: a parameter's values of consecutive rows side by side.
  const std::size_t stride = (n + kBlock - 1) / kBlock * kBlock;
  std::vector<double> cols(stride * d, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t c = 0; c < d; ++c) cols[c * stride + i] = x[i * d + c];

  std::mutex report_lock;
  std::size_t done = 0;
  const std::size_t tiles = (n + kTile - 1) / kTile;
  parallel_for(tiles, 2, [&](std::size_t tb, std::size_t te) {
    std::vector<double> dist(kBlock), best_d(kTile * k);
    std::vector<std::uint32_t> best_i(kTile * k);
    for (std::size_t tile = tb; tile < te; ++tile) {
      const std::size_t i0 = tile * kTile, i1 = std::min(n, i0 + kTile);
      std::fill(best_d.begin(), best_d.end(), std::numeric_limits<double>::infinity());
      std::fill(best_i.begin(), best_i.end(), kNoNeighbour);
      for (std::size_t j0 = 0; j0 < n; j0 += kBlock) {
        const std::size_t m = std::min(kBlock, n - j0);
        for (std::size_t i = i0; i < i1; ++i) {
          double* bd = &best_d[(i - i0) * k];
          std::uint32_t* bi = &best_i[(i - i0) * k];
          block_distances(x + i * d, cols.data(), stride, d, j0, dist.data());
          for (std::size_t jj = 0; jj < m; ++jj) {
            const double D = dist[jj];
            if (!(D < bd[k - 1])) continue;
            const std::size_t j = j0 + jj;
            if (j == i) continue;
            // After every kept entry of equal distance.
            std::size_t pos = k - 1;
            while (pos > 0 && bd[pos - 1] > D) {
              bd[pos] = bd[pos - 1];
              bi[pos] = bi[pos - 1];
              --pos;
            }
            bd[pos] = D;
            bi[pos] = static_cast<std::uint32_t>(j);
          }
        }
      }
      for (std::size_t i = i0; i < i1; ++i) {
        const double* bd = &best_d[(i - i0) * k];
        const std::uint32_t* bi = &best_i[(i - i0) * k];
        for (std::size_t s = 0; s < k; ++s) {
          t.indices[i * k + s] = bi[s];
          t.distances[i * k + s] = bi[s] == kNoNeighbour ? bd[s] : std::sqrt(std::max(bd[s], 0.0));
        }
      }
      if (rows_done) {
        std::lock_guard<std::mutex> g(report_lock);
        for (std::size_t i = i0; i < i1; ++i) rows_done(++done);
      }
    }
  });
  return t;
}

}  // namespace qv
