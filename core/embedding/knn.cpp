#include "core/embedding/knn.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "core/parallel.hpp"
#include "core/vector_clones.hpp"

namespace qv {

namespace {

constexpr std::size_t kLanes = 8;    // candidates per kernel call (two 4-wide vectors)
constexpr std::size_t kRows = 4;     // query rows per kernel call
constexpr std::size_t kGroup = 64;   // query rows sharing each candidate block
constexpr std::size_t kBlock = 512;  // candidates per block: d columns of them stay in L2

typedef double V4 __attribute__((vector_size(32)));
typedef long long M4 __attribute__((vector_size(32)));

// One row's kept list: distances ascending, the lower row first among
// equal ones.
struct Kept {
  double* d;
  std::uint32_t* i;
};

void offer(Kept kept, std::size_t k, double D, std::uint32_t j) {
  std::size_t pos = k - 1;
  while (pos > 0 && kept.d[pos - 1] > D) {
    kept.d[pos] = kept.d[pos - 1];
    kept.i[pos] = kept.i[pos - 1];
    --pos;
  }
  kept.d[pos] = D;
  kept.i[pos] = j;
}

// Squared distances from kRows query rows to the candidates [j0, j1) (j1 a
// multiple of kLanes within the padded columns), kRows × kLanes of them held
// in registers over the parameter loop. Each pair sums its terms in parameter
// order from 0, so every clone gives the exact distances of the plain loop;
// only a candidate below a row's current k-th distance goes to the scalar
// insertion, which also skips the row itself and the padding past n.
QV_VECTOR_CLONES
void scan_block(const double* __restrict x, const std::size_t* rows, const double* __restrict cols, std::size_t stride,
                std::size_t d, std::size_t n, std::size_t k, std::size_t j0, std::size_t j1, Kept* kept,
                std::size_t live) {
  const double* q0 = x + rows[0] * d;
  const double* q1 = x + rows[1] * d;
  const double* q2 = x + rows[2] * d;
  const double* q3 = x + rows[3] * d;
  for (std::size_t j = j0; j < j1; j += kLanes) {
    // Named accumulators, so they stay in registers.
    V4 a0l = {0, 0, 0, 0}, a0h = a0l, a1l = a0l, a1h = a0l, a2l = a0l, a2h = a0l, a3l = a0l, a3h = a0l;
    const double* col = cols + j;
    for (std::size_t c = 0; c < d; ++c, col += stride) {
      V4 lo, hi;
      __builtin_memcpy(&lo, col, sizeof lo);
      __builtin_memcpy(&hi, col + 4, sizeof hi);
      V4 q = {q0[c], q0[c], q0[c], q0[c]};
      V4 t0 = q - lo, t1 = q - hi;
      a0l += t0 * t0;
      a0h += t1 * t1;
      q = V4{q1[c], q1[c], q1[c], q1[c]};
      t0 = q - lo;
      t1 = q - hi;
      a1l += t0 * t0;
      a1h += t1 * t1;
      q = V4{q2[c], q2[c], q2[c], q2[c]};
      t0 = q - lo;
      t1 = q - hi;
      a2l += t0 * t0;
      a2h += t1 * t1;
      q = V4{q3[c], q3[c], q3[c], q3[c]};
      t0 = q - lo;
      t1 = q - hi;
      a3l += t0 * t0;
      a3h += t1 * t1;
    }
    const V4 acc[kRows][2] = {{a0l, a0h}, {a1l, a1h}, {a2l, a2h}, {a3l, a3h}};
    // One test for the whole tile: after the first blocks, candidates that
    // enter are rare. A short tile's repeated row only adds a false alarm.
    M4 any = {0, 0, 0, 0};
    for (std::size_t r = 0; r < kRows; ++r) {
      const double bound = kept[r].d[k - 1];
      const V4 b = {bound, bound, bound, bound};
      any |= (acc[r][0] < b) | (acc[r][1] < b);
    }
    if (((any[0] | any[1]) | (any[2] | any[3])) == 0) continue;
    for (std::size_t r = 0; r < live; ++r) {
      const double bound = kept[r].d[k - 1];
      const V4 b = {bound, bound, bound, bound};
      const M4 below = (acc[r][0] < b) | (acc[r][1] < b);
      if ((below[0] | below[1] | below[2] | below[3]) == 0) continue;
      double D[kLanes];
      __builtin_memcpy(D, &acc[r][0], sizeof acc[r][0]);
      __builtin_memcpy(D + 4, &acc[r][1], sizeof acc[r][1]);
      for (std::size_t l = 0; l < kLanes; ++l) {
        const std::size_t cand = j + l;
        if (!(D[l] < kept[r].d[k - 1]) || cand == rows[r] || cand >= n) continue;
        offer(kept[r], k, D[l], static_cast<std::uint32_t>(cand));
      }
    }
  }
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
  const std::size_t stride = (n + kLanes - 1) / kLanes * kLanes;
  std::vector<double> cols(stride * d, 0.0);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t c = 0; c < d; ++c) cols[c * stride + i] = x[i * d + c];

  std::mutex report_lock;
  std::size_t done = 0;
  const std::size_t groups = (n + kGroup - 1) / kGroup;
  parallel_for(groups, 1, [&](std::size_t gb, std::size_t ge) {
    std::vector<double> best_d(kGroup * k);
    std::vector<std::uint32_t> best_i(kGroup * k);
    for (std::size_t g = gb; g < ge; ++g) {
      const std::size_t i0 = g * kGroup, i1 = std::min(n, i0 + kGroup);
      std::fill(best_d.begin(), best_d.end(), std::numeric_limits<double>::infinity());
      std::fill(best_i.begin(), best_i.end(), kNoNeighbour);
      // Candidates in increasing order for every row: block by block, and
      // within a block in order.
      for (std::size_t j0 = 0; j0 < stride; j0 += kBlock) {
        const std::size_t j1 = std::min(stride, j0 + kBlock);
        for (std::size_t r0 = i0; r0 < i1; r0 += kRows) {
          const std::size_t live = std::min(kRows, i1 - r0);
          std::size_t rows[kRows];
          Kept kept[kRows];
          for (std::size_t r = 0; r < kRows; ++r) {
            rows[r] = r0 + std::min(r, live - 1);  // a short tile repeats its last row, unused
            kept[r] = {&best_d[(rows[r] - i0) * k], &best_i[(rows[r] - i0) * k]};
          }
          scan_block(x, rows, cols.data(), stride, d, n, k, j0, j1, kept, live);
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
        std::lock_guard<std::mutex> lock(report_lock);
        for (std::size_t i = i0; i < i1; ++i) rows_done(++done);
      }
    }
  });
  return t;
}

}  // namespace qv
