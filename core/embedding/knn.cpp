#include "core/embedding/knn.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "core/parallel.hpp"

namespace qv {

namespace {

constexpr std::size_t kBlock = 128;  // candidate rows per distance block
constexpr std::size_t kTile = 8;     // query rows sharing each candidate block while it is in cache

// Dot products of the tile's kTile query rows (row-major, d values each)
// with the kBlock candidates from j0 (columns padded to whole blocks), into
// dot[q * kBlock + j]: 4 × 8 blocks of sums stay in vector registers over
// the parameter loop.
__attribute__((target_clones("avx512f", "avx2", "default"), optimize("tree-vectorize", "vect-cost-model=dynamic")))
void block_dots(const double* __restrict q, const double* __restrict cols, std::size_t stride, std::size_t d,
                std::size_t j0, double* __restrict dot) {
  for (std::size_t jb = 0; jb < kBlock; jb += 8) {
    for (std::size_t qb = 0; qb < kTile; qb += 4) {
      double acc[4][8] = {};
      for (std::size_t c = 0; c < d; ++c) {
        const double* __restrict col = cols + c * stride + j0 + jb;
        for (std::size_t r = 0; r < 4; ++r) {
          const double v = q[(qb + r) * d + c];
          for (std::size_t j = 0; j < 8; ++j) acc[r][j] += v * col[j];
        }
      }
      for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t j = 0; j < 8; ++j) dot[(qb + r) * kBlock + jb + j] = acc[r][j];
    }
  }
}

// The squared distance as the table keeps it: the terms summed in parameter
// order, the same bits whichever candidates the screen lets through.
double exact_squared(const double* a, const double* b, std::size_t d) {
  double acc = 0.0;
  for (std::size_t c = 0; c < d; ++c) {
    const double t = a[c] - b[c];
    acc += t * t;
  }
  return acc;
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
  // Column-major copy: a parameter's values of consecutive rows side by
  // side; and each row's squared norm.
  const std::size_t stride = (n + kBlock - 1) / kBlock * kBlock;
  std::vector<double> cols(stride * d, 0.0), norms(n);
  for (std::size_t i = 0; i < n; ++i) {
    double s2 = 0.0;
    for (std::size_t c = 0; c < d; ++c) {
      cols[c * stride + i] = x[i * d + c];
      s2 += x[i * d + c] * x[i * d + c];
    }
    norms[i] = s2;
  }
  // |a|² + |b|² − 2 a·b screens the candidates: it differs from the exact
  // squared distance by far less than this share of |a|² + |b|² + the k-th
  // distance, so a candidate it rules out could never have entered the list.
  // Those it lets through are measured exactly and enter as before, in
  // candidate order: the table is that of measuring every pair exactly.
  const double slack = static_cast<double>(d + 4) * 0x1p-50;

  std::mutex report_lock;
  std::size_t done = 0;
  const std::size_t tiles = (n + kTile - 1) / kTile;
  parallel_for(tiles, 2, [&](std::size_t tb, std::size_t te) {
    std::vector<double> dot(kTile * kBlock), query(kTile * d, 0.0), best_d(kTile * k);
    std::vector<std::uint32_t> best_i(kTile * k);
    for (std::size_t tile = tb; tile < te; ++tile) {
      const std::size_t i0 = tile * kTile, i1 = std::min(n, i0 + kTile);
      std::fill(best_d.begin(), best_d.end(), std::numeric_limits<double>::infinity());
      std::fill(best_i.begin(), best_i.end(), kNoNeighbour);
      std::fill(query.begin(), query.end(), 0.0);
      std::copy(x + i0 * d, x + i1 * d, query.begin());
      for (std::size_t j0 = 0; j0 < n; j0 += kBlock) {
        const std::size_t m = std::min(kBlock, n - j0);
        block_dots(query.data(), cols.data(), stride, d, j0, dot.data());
        for (std::size_t i = i0; i < i1; ++i) {
          double* bd = &best_d[(i - i0) * k];
          std::uint32_t* bi = &best_i[(i - i0) * k];
          const double* g = &dot[(i - i0) * kBlock];
          const double ni = norms[i];
          for (std::size_t jj = 0; jj < m; ++jj) {
            const std::size_t j = j0 + jj;
            const double limit = bd[k - 1];
            const double nn = ni + norms[j];
            // NaN (non-finite rows) falls through to the exact measure.
            if ((nn - 2.0 * g[jj]) - slack * (nn + limit) >= limit) continue;
            const double D = exact_squared(x + i * d, x + j * d, d);
            if (!(D < limit)) continue;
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
