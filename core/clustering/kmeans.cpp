#include "core/clustering/kmeans.hpp"

#include <immintrin.h>

#include <algorithm>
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

namespace {

// Lloyd's assignment of one row: the nearest centre by squared distance,
// the lowest index on a tie, a NaN distance never winning. `second` gets
// the next smallest squared distance (the largest double when k = 1).
inline std::int32_t nearest_centre(const double* row, const double* centres, std::size_t k, std::size_t cols,
                                   double& best_out, double& second_out) {
  double best = std::numeric_limits<double>::max(), second = best;
  std::int32_t label = 0;
  if (cols == 2) {
    const double x0 = row[0], x1 = row[1];
    for (std::size_t j = 0; j < k; ++j) {
      const double t0 = x0 - centres[2 * j], t1 = x1 - centres[2 * j + 1];
      const double d = t0 * t0 + t1 * t1;
      if (d < best) {
        second = best;
        best = d;
        label = static_cast<std::int32_t>(j);
      } else if (d < second) {
        second = d;
      }
    }
  } else {
    for (std::size_t j = 0; j < k; ++j) {
      const double d = squared_distance(row, &centres[j * cols], cols);
      if (d < best) {
        second = best;
        best = d;
        label = static_cast<std::int32_t>(j);
      } else if (d < second) {
        second = d;
      }
    }
  }
  best_out = best;
  second_out = second;
  return label;
}

// Largest distance between any two of the rows and the origin (which an
// empty cluster's centre becomes), as the diagonal of their bounding box;
// infinite or NaN when a value is not finite.
double spread_of(const std::vector<double>& x, std::size_t rows, std::size_t cols) {
  std::vector<double> lo(cols, 0.0), hi(cols, 0.0);
  for (std::size_t i = 0; i < rows; ++i)
    for (std::size_t m = 0; m < cols; ++m) {
      const double v = x[i * cols + m];
      if (!std::isfinite(v)) return std::numeric_limits<double>::infinity();
      lo[m] = std::min(lo[m], v);
      hi[m] = std::max(hi[m], v);
    }
  double s = 0.0;
  for (std::size_t m = 0; m < cols; ++m) s += (hi[m] - lo[m]) * (hi[m] - lo[m]);
  return std::sqrt(s);
}

// Moves the bounds of rows [b, e) by their centres' shifts and lists, from
// b, the rows they no longer settle; returns how many. Without branches.
using MoveBounds = std::size_t (*)(const std::int32_t* lab, double* up, double* lo, const double* dr,
                                   const double* fall, const double* gap, double margin, std::size_t b, std::size_t e,
                                   std::uint16_t* unsure);

// Rows [from, e), listed by their offset from b.
inline std::size_t move_bounds_rows(const std::int32_t* lab, double* up, double* lo, const double* dr,
                                    const double* fall, const double* gap, double margin, std::size_t b,
                                    std::size_t from, std::size_t e, std::uint16_t* unsure) {
  std::size_t n = 0;
  for (std::size_t i = from; i < e; ++i) {
    const std::size_t a = static_cast<std::size_t>(lab[i]);
    const double u = up[i] + dr[a];
    const double l = lo[i] - fall[a];
    up[i] = u;
    lo[i] = l;
    unsure[n] = static_cast<std::uint16_t>(i - b);
    n += !(u + margin < std::max(gap[a], l));
  }
  return n;
}

std::size_t move_bounds_scalar(const std::int32_t* lab, double* up, double* lo, const double* dr, const double* fall,
                               const double* gap, double margin, std::size_t b, std::size_t e, std::uint16_t* unsure) {
  return move_bounds_rows(lab, up, lo, dr, fall, gap, margin, b, b, e, unsure);
}

// The masked gather with a zero source: GCC 12 warns on the plain one's
// undefined source.
__attribute__((target("avx2"))) inline __m256d gather(const double* base, __m128i a) {
  return _mm256_mask_i32gather_pd(_mm256_setzero_pd(), base, a, _mm256_castsi256_pd(_mm256_set1_epi64x(-1)), 8);
}

// Four rows at a time: the same additions, subtractions and comparison in
// every lane, so the same bounds and the same list. max(l, gap) picks l only
// when l > gap, as std::max(gap, l) does.
__attribute__((target("avx2"))) std::size_t move_bounds_avx2(const std::int32_t* lab, double* up, double* lo,
                                                             const double* dr, const double* fall, const double* gap,
                                                             double margin, std::size_t b, std::size_t e,
                                                             std::uint16_t* unsure) {
  std::size_t n = 0, i = b;
  const __m256d m = _mm256_set1_pd(margin);
  for (; i + 4 <= e; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lab + i));
    const __m256d u = _mm256_add_pd(_mm256_loadu_pd(up + i), gather(dr, a));
    const __m256d l = _mm256_sub_pd(_mm256_loadu_pd(lo + i), gather(fall, a));
    _mm256_storeu_pd(up + i, u);
    _mm256_storeu_pd(lo + i, l);
    const __m256d bound = _mm256_max_pd(l, gather(gap, a));
    const unsigned settled =
        static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(_mm256_add_pd(u, m), bound, _CMP_LT_OQ)));
    const auto row = static_cast<std::uint16_t>(i - b);
    for (unsigned t = 0; t < 4; ++t) {
      unsure[n] = static_cast<std::uint16_t>(row + t);
      n += ((settled >> t) & 1u) ^ 1u;
    }
  }
  return n + move_bounds_rows(lab, up, lo, dr, fall, gap, margin, b, i, e, unsure + n);
}

MoveBounds pick_move_bounds() { return __builtin_cpu_supports("avx2") ? move_bounds_avx2 : move_bounds_scalar; }

}  // namespace

// Lloyd's iterations with Hamerly's bounds: each row keeps an upper bound on
// its distance to its own centre and a lower bound on the distance to every
// other, moved by the centres' shifts. A row whose upper bound stays below
// the lower one (or below half the distance from its centre to the nearest
// other centre) keeps its label without measuring. A bound is trusted only
// by a margin above every rounding its arithmetic can have made, so a
// skipped row's label is exactly the one Lloyd's measurements would give;
// all other rows are measured as Lloyd measures them, and the centres are
// summed in row order as before. Non-finite values turn the bounds off.
ClusteringResult fit_kmeans(const KMeansConfig& config, const MatrixView& view) {
  ClusteringResult out;
  if (view.rows == 0 || config.k == 0) return out;
  const std::size_t rows = view.rows, cols = view.cols;
  const std::size_t k = std::min(config.k, rows);
  const std::vector<double> x = to_row_major(view);
  std::vector<double> centres = kmeans_plus_plus_centres(x.data(), rows, cols, k, config.seed.value_or(42));

  // Rows and centres lie within `spread` of each other (twice the box, for
  // the means' own rounding). Each operation on a bound errs by at most a
  // few units in the last place of `spread`; the margin allows for them all
  // over every iteration, many times over.
  const double spread = 2.0 * spread_of(x, rows, cols);
  const bool bounded = std::isfinite(spread) && k > 1;
  const double margin = bounded ? spread * (2.0 * static_cast<double>(config.max_iterations) + 8.0) *
                                      static_cast<double>(cols + 8) * 0x1p-48
                                : 0.0;

  std::vector<std::int32_t> labels(rows, 0);
  std::vector<double> upper(bounded ? rows : 0), lower(bounded ? rows : 0);
  std::vector<double> drift(k, 0.0), drop(k, 0.0), half_gap(k, 0.0);
  const std::size_t nchunks = chunks::count(rows);
  std::vector<double> chunk_sums(nchunks * k * cols);
  std::vector<std::size_t> chunk_counts(nchunks * k);
  std::vector<std::uint8_t> chunk_dirty(nchunks * k, 1);
  // Each chunk's rows of each cluster, in row order.
  std::vector<std::vector<std::uint16_t>> members(nchunks * k);
  static_assert(chunks::kRows <= 65536);
  std::vector<double> next(k * cols);
  static const MoveBounds move_bounds = pick_move_bounds();
  for (std::size_t iter = 0; iter < config.max_iterations; ++iter) {
    const bool measure_all = !bounded || iter == 0;
    // How far each row's lower bound falls: the largest shift of a centre
    // other than its own.
    std::size_t far = 0;
    double drift_max = 0.0, drift_second = 0.0;
    if (!measure_all) {
      for (std::size_t j = 0; j < k; ++j) {
        if (drift[j] > drift_max) {
          drift_second = drift_max;
          drift_max = drift[j];
          far = j;
        } else if (drift[j] > drift_second) {
          drift_second = drift[j];
        }
      }
      for (std::size_t j = 0; j < k; ++j) drop[j] = j == far ? drift_second : drift_max;
      for (std::size_t j = 0; j < k; ++j) {
        double g = std::numeric_limits<double>::infinity();
        for (std::size_t t = 0; t < k; ++t)
          if (t != j) g = std::min(g, std::sqrt(squared_distance(&centres[j * cols], &centres[t * cols], cols)));
        half_gap[j] = 0.5 * g;
      }
    }
    chunks::for_each(
        rows,
        [&](std::size_t c, std::size_t b, std::size_t e) {
          std::int32_t* lab = labels.data();
          const double* xs = x.data();
          const double* cs = centres.data();
          std::uint8_t* dirty = &chunk_dirty[c * k];
          if (measure_all) {
            std::fill(dirty, dirty + k, std::uint8_t{1});
            for (std::size_t j = 0; j < k; ++j) members[c * k + j].clear();
            for (std::size_t i = b; i < e; ++i) {
              double best = 0.0, second = 0.0;
              lab[i] = nearest_centre(&xs[i * cols], cs, k, cols, best, second);
              members[c * k + static_cast<std::size_t>(lab[i])].push_back(static_cast<std::uint16_t>(i - b));
              if (bounded) {
                upper[i] = std::sqrt(best);
                lower[i] = std::sqrt(second);
              }
            }
          } else {
            double* up = upper.data();
            double* lo = lower.data();
            const double* dr = drift.data();
            const double* gap = half_gap.data();
            const double* fall = drop.data();
            // Bounds moved for every row first, without branches; the rows
            // they no longer settle are listed and measured after.
            std::uint16_t unsure[chunks::kRows];
            const std::size_t n_unsure = move_bounds(lab, up, lo, dr, fall, gap, margin, b, e, unsure);
            for (std::size_t t = 0; t < n_unsure; ++t) {
              const std::size_t i = b + unsure[t];
              const std::size_t a = static_cast<std::size_t>(lab[i]);
              const double bound = std::max(gap[a], lo[i]);
              double u = std::sqrt(squared_distance(&xs[i * cols], &cs[a * cols], cols));
              if (!(u + margin < bound)) {
                double best = 0.0, second = 0.0;
                const std::int32_t label = nearest_centre(&xs[i * cols], cs, k, cols, best, second);
                u = std::sqrt(best);
                lo[i] = std::sqrt(second);
                if (static_cast<std::size_t>(label) != a) {
                  dirty[a] = 1;
                  dirty[label] = 1;
                  lab[i] = label;
                  const auto row = static_cast<std::uint16_t>(i - b);
                  auto& from = members[c * k + a];
                  from.erase(std::lower_bound(from.begin(), from.end(), row));
                  auto& to = members[c * k + static_cast<std::size_t>(label)];
                  to.insert(std::lower_bound(to.begin(), to.end(), row), row);
                }
              }
              up[i] = u;
            }
          }
          // A cluster's sum over the chunk changes only when its rows do: the
          // others keep last iteration's sums, which are the same bits.
          bool any = false;
          for (std::size_t j = 0; j < k; ++j) any = any || dirty[j] != 0;
          if (!any) return;
          double* sums = &chunk_sums[c * k * cols];
          std::size_t* counts = &chunk_counts[c * k];
          for (std::size_t j = 0; j < k; ++j) {
            if (!dirty[j]) continue;
            const std::vector<std::uint16_t>& list = members[c * k + j];
            const double* cx = xs + b * cols;
            counts[j] = list.size();
            double* s = sums + j * cols;
            if (cols == 2) {
              double s0 = 0.0, s1 = 0.0;
              for (std::uint16_t i : list) {
                s0 += cx[2 * std::size_t{i}];
                s1 += cx[2 * std::size_t{i} + 1];
              }
              s[0] = s0;
              s[1] = s1;
            } else {
              std::fill(s, s + cols, 0.0);
              for (std::uint16_t i : list)
                for (std::size_t m = 0; m < cols; ++m) s[m] += cx[std::size_t{i} * cols + m];
            }
          }
          std::fill(dirty, dirty + k, std::uint8_t{0});
        },
        3 * k * cols);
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
      drift[j] = std::sqrt(squared_distance(&next[j * cols], &centres[j * cols], cols));
      shift += drift[j];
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
