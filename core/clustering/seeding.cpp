/*
 * Keeps each row's smallest squared distance to the centres added so far, and one partial sum per
 * chunk of rows. Adding a centre lowers the distances and rebuilds the partial sums in the same
 * call, so the total and the walk read sums that are up to date. A caller can add a centre, take a
 * fraction of the total as target and walk to the row that reaches it.
 */
#include "core/clustering/seeding.hpp"

#include <immintrin.h>

#include <algorithm>
#include <limits>

#include "core/clustering/chunks.hpp"

namespace qv {

namespace {

// Lowers d[i] for rows [b, e) of two values by their squared distance to
// (c0, c1), four rows a vector with the scalar code's operations per lane.
__attribute__((target("avx2"))) void lower_two_avx2(const double* x, double* d, std::size_t b, std::size_t e, double c0,
                                                    double c1) {
  const __m256d v0 = _mm256_set1_pd(c0), v1 = _mm256_set1_pd(c1);
  std::size_t i = b;
  for (; i + 4 <= e; i += 4) {
    const __m256d p = _mm256_loadu_pd(x + 2 * i), q = _mm256_loadu_pd(x + 2 * i + 4);
    // (x0 y0 x1 y1), (x2 y2 x3 y3) -> (x0 x1 x2 x3), (y0 y1 y2 y3)
    const __m256d xs = _mm256_permute4x64_pd(_mm256_unpacklo_pd(p, q), 0xD8);
    const __m256d ys = _mm256_permute4x64_pd(_mm256_unpackhi_pd(p, q), 0xD8);
    const __m256d t0 = _mm256_sub_pd(xs, v0), t1 = _mm256_sub_pd(ys, v1);
    const __m256d dist = _mm256_add_pd(_mm256_mul_pd(t0, t0), _mm256_mul_pd(t1, t1));
    const __m256d old = _mm256_loadu_pd(d + i);
    // The ordered comparison is false for NaN, so such a lane keeps its old distance, just as the
    // scalar test below does.
    _mm256_storeu_pd(d + i, _mm256_blendv_pd(old, dist, _mm256_cmp_pd(dist, old, _CMP_LT_OQ)));
  }
  for (; i < e; ++i) {
    const double t0 = x[2 * i] - c0, t1 = x[2 * i + 1] - c1;
    const double dist = t0 * t0 + t1 * t1;
    if (dist < d[i]) d[i] = dist;
  }
}

}  // namespace

SeedDistances::SeedDistances(const double* x, std::size_t rows, std::size_t cols)
    : x_(x),
      rows_(rows),
      cols_(cols),
      d_(rows, std::numeric_limits<double>::max()),
      chunk_sums_(chunks::count(rows), 0.0) {}

void SeedDistances::add_centre(const double* centre) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  double* d = d_.data();
  // Four chunks at a time: each chunk's sum is still added in row order, but
  // the four chains of additions overlap.
  constexpr std::size_t kLanes = 4;
  // Rounded up: 10 chunks make 3 groups, the last with 2 chunks.
  const std::size_t n = chunk_sums_.size(), groups = (n + kLanes - 1) / kLanes;
  auto group = [&](std::size_t g) {
    const std::size_t c0 = g * kLanes, c1 = std::min(n, c0 + kLanes);
    // A group covers one unbroken run of rows and writes only those distances and its own chunk
    // sums, which lets groups run in parallel.
    const std::size_t b = chunks::begin(c0), e = chunks::end(c1 - 1, rows_);
    if (cols_ == 2 && avx2) {
      lower_two_avx2(x_, d, b, e, centre[0], centre[1]);
    } else {
      for (std::size_t i = b; i < e; ++i) {
        const double dist = squared_distance(x_ + i * cols_, centre, cols_);
        if (dist < d[i]) d[i] = dist;  // NaN never lowers it
      }
    }
    // The interleaved loop reads kRows values from each of four chunks lying end to end, so it
    // needs four chunks with a full last one. Other groups use the plain loop below, which adds in
    // the same row order.
    if (c1 - c0 == kLanes && chunks::end(c1 - 1, rows_) - chunks::begin(c1 - 1) == chunks::kRows) {
      const double *p0 = d + chunks::begin(c0), *p1 = p0 + chunks::kRows, *p2 = p1 + chunks::kRows,
                   *p3 = p2 + chunks::kRows;
      double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
      for (std::size_t i = 0; i < chunks::kRows; ++i) {
        s0 += p0[i];
        s1 += p1[i];
        s2 += p2[i];
        s3 += p3[i];
      }
      chunk_sums_[c0] = s0;
      chunk_sums_[c0 + 1] = s1;
      chunk_sums_[c0 + 2] = s2;
      chunk_sums_[c0 + 3] = s3;
      return;
    }
    for (std::size_t c = c0; c < c1; ++c) {
      double sum = 0.0;
      for (std::size_t i = chunks::begin(c), ce = chunks::end(c, rows_); i < ce; ++i) sum += d[i];
      chunk_sums_[c] = sum;
    }
  };
  if (rows_ * 3 * cols_ < chunks::kParallelWork || groups <= 1) {
    for (std::size_t g = 0; g < groups; ++g) group(g);
  } else {
    parallel_for(groups, 1, [&](std::size_t gb, std::size_t ge) {
      for (std::size_t g = gb; g < ge; ++g) group(g);
    });
  }
}

// A row whose distance to every centre is NaN still holds the largest double, so two such rows
// make the total infinite.
double SeedDistances::total() const {
  double t = 0.0;
  for (double s : chunk_sums_) t += s;
  return t;
}

std::optional<std::size_t> SeedDistances::walk_to(double target) const {
  double running = 0.0;
  for (std::size_t c = 0; c < chunk_sums_.size(); ++c) {
    // Written as a negated test so that a NaN target counts as not reached. With chunk sums 3 and
    // 5 and target 4, the first chunk is skipped and the second is searched for the row that adds
    // the missing 1.
    if (!(running + chunk_sums_[c] >= target)) {
      running += chunk_sums_[c];
      continue;
    }
    // Summed from zero, as the chunk sum was, so at the last row it equals that sum and meets the
    // test that led in here.
    double within = 0.0;
    for (std::size_t i = chunks::begin(c), e = chunks::end(c, rows_); i < e; ++i) {
      within += d_[i];
      if (running + within >= target) return i;
    }
    running += chunk_sums_[c];
  }
  return std::nullopt;
}

}  // namespace qv
