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
  // Without branches: min(second, max(d, best)) is what the branches
  // "d < best: second = best; else d < second: second = d" give, NaN included.
  auto take = [&](double d, std::size_t j) {
    second = std::min(second, std::max(d, best));
    const bool nearer = d < best;
    best = nearer ? d : best;
    label = nearer ? static_cast<std::int32_t>(j) : label;
  };
  if (cols == 2) {
    const double x0 = row[0], x1 = row[1];
    for (std::size_t j = 0; j < k; ++j) {
      const double t0 = x0 - centres[2 * j], t1 = x1 - centres[2 * j + 1];
      take(t0 * t0 + t1 * t1, j);
    }
  } else {
    for (std::size_t j = 0; j < k; ++j) take(squared_distance(row, &centres[j * cols], cols), j);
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

// One chunk's rows of one cluster with their slacks, and the least of them,
// so an iteration passes over a cluster whose rows are all settled at once.
struct SlackQueue {
  std::vector<double> slack;
  std::vector<std::uint16_t> row;  // offsets in the chunk
  double least = std::numeric_limits<double>::infinity();

  void add(double s, std::uint16_t r) {
    slack.push_back(s);
    row.push_back(r);
    least = std::min(least, s);
  }
  // Moves to `out` the rows whose slack is not above `limit`.
  std::size_t take(double limit, std::uint16_t* out) {
    if (least > limit) return 0;
    std::size_t n = 0;
    double low = std::numeric_limits<double>::infinity();
    for (std::size_t p = 0; p < slack.size();) {
      if (slack[p] > limit) {
        low = std::min(low, slack[p]);
        ++p;
        continue;
      }
      out[n++] = row[p];
      slack[p] = slack.back();
      row[p] = row.back();
      slack.pop_back();
      row.pop_back();
    }
    least = low;
    return n;
  }
  // The same with four slacks a vector: the rows to take are found first,
  // then moved out from the highest position down.
  __attribute__((target("avx2"))) std::size_t take_avx2(double limit, std::uint16_t* out, std::uint16_t* where) {
    if (least > limit) return 0;
    const std::size_t size = slack.size();
    const __m256d lim = _mm256_set1_pd(limit), inf = _mm256_set1_pd(std::numeric_limits<double>::infinity());
    __m256d low = inf;
    std::size_t n = 0, p = 0;
    for (; p + 4 <= size; p += 4) {
      const __m256d v = _mm256_loadu_pd(slack.data() + p);
      const __m256d stays = _mm256_cmp_pd(v, lim, _CMP_GT_OQ);
      low = _mm256_min_pd(low, _mm256_blendv_pd(inf, v, stays));
      unsigned go = static_cast<unsigned>(_mm256_movemask_pd(stays)) ^ 0xFu;
      while (go != 0) {
        where[n++] = static_cast<std::uint16_t>(p + static_cast<std::size_t>(__builtin_ctz(go)));
        go &= go - 1;
      }
    }
    alignas(32) double lanes[4];
    _mm256_store_pd(lanes, low);
    double least_left = std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
    for (; p < size; ++p) {
      if (slack[p] > limit)
        least_left = std::min(least_left, slack[p]);
      else
        where[n++] = static_cast<std::uint16_t>(p);
    }
    for (std::size_t t = n; t-- > 0;) {
      const std::size_t q = where[t];
      out[t] = row[q];
      slack[q] = slack.back();
      row[q] = row.back();
      slack.pop_back();
      row.pop_back();
    }
    least = least_left;
    return n;
  }
};

// The nearest centre of a row of two values and the two least squared
// distances, as nearest_centre gives them when every value is finite:
// four centres a vector, the same subtraction, products and sum per lane.
// `cx`, `cy` hold the centres' columns, padded to a multiple of four with
// the largest double.
__attribute__((target("avx2"))) inline std::int32_t nearest_of_two_avx2(double x0, double x1, const double* cx,
                                                                        const double* cy, std::size_t blocks,
                                                                        double& best_out, double& second_out) {
  const __m256d v0 = _mm256_set1_pd(x0), v1 = _mm256_set1_pd(x1);
  __m256d lo = _mm256_set1_pd(std::numeric_limits<double>::max()), hi = lo;  // least, second least per lane
  __m256i lab = _mm256_setzero_si256();
  const __m256i step = _mm256_set1_epi64x(4);
  __m256i idx = _mm256_set_epi64x(3, 2, 1, 0);
  for (std::size_t q = 0; q < blocks; ++q) {
    const __m256d t0 = _mm256_sub_pd(v0, _mm256_loadu_pd(cx + 4 * q));
    const __m256d t1 = _mm256_sub_pd(v1, _mm256_loadu_pd(cy + 4 * q));
    const __m256d d = _mm256_add_pd(_mm256_mul_pd(t0, t0), _mm256_mul_pd(t1, t1));
    const __m256d nearer = _mm256_cmp_pd(d, lo, _CMP_LT_OQ);
    hi = _mm256_min_pd(hi, _mm256_max_pd(d, lo));
    lo = _mm256_blendv_pd(lo, d, nearer);
    lab = _mm256_castpd_si256(_mm256_blendv_pd(_mm256_castsi256_pd(lab), _mm256_castsi256_pd(idx), nearer));
    idx = _mm256_add_epi64(idx, step);
  }
  alignas(32) double l[4], h[4];
  alignas(32) std::int64_t g[4];
  _mm256_store_pd(l, lo);
  _mm256_store_pd(h, hi);
  _mm256_store_si256(reinterpret_cast<__m256i*>(g), lab);
  // Lanes in turn: the least value with its lowest index wins; the second
  // least is the least of everything else.
  double best = l[0], second = h[0];
  std::int64_t label = g[0];
  for (int t = 1; t < 4; ++t) {
    const bool nearer = l[t] < best || (l[t] == best && g[t] < label);
    second = std::min(second, std::min(h[t], nearer ? best : l[t]));
    label = nearer ? g[t] : label;
    best = nearer ? l[t] : best;
  }
  best_out = best;
  second_out = second;
  return static_cast<std::int32_t>(label);
}

}  // namespace

// Lloyd's iterations in which a row is measured only when its label might
// change. A measured row (against every centre, as Lloyd measures it) keeps
// one value, its slack: the gap between the distances to its nearest and
// second-nearest centres plus T[a], the movement accumulated so far for its
// cluster a (each iteration adds to T[a] the shift of centre a and the
// largest shift of any other centre). While slack > T[a] + margin no other
// centre can have come nearer, so the label is Lloyd's without measuring.
// Such rows are not touched at all: each chunk keeps its rows per cluster
// with the least of their slacks, and passes over a cluster whose least is
// above its limit. The centres are summed in row order as before, so labels
// and centres are Lloyd's bit for bit. Non-finite or huge values turn this
// off.
//
// The margin. u = 2^-53, S = twice the diagonal of the box of the rows and
// the origin (every centre lies in it: an empty cluster's centre is the
// origin), N = the iteration limit.
// - A measured distance fl(sqrt(fl(sum (x - c)^2))), and the real root of
//   the measured square, is within e = (cols + 4) u S + 2^-500 of the true
//   one: the sum's terms are not negative, so it errs by (cols + 2) u
//   relatively, plus at most cols * 2^-1074 where squares underflow, whose
//   root is below 2^-500.
// - Every value below is at most M = (2N + 2) S, so each operation errs by
//   at most r = u M + 2^-1074.
// A row measured at iteration p with label a (û, l̂ its two nearest
// distances) stores s = fl(fl(l̂ - û) + T_p[a]); T_t = fl(T_{t-1} + fl(δ̂ +
// δ̂')) with δ̂ the measured shift of centre a and δ̂' the largest measured
// shift of the others, so |T_t - T_p - sum(δ̂ + δ̂')| <= 2(t - p) r. If at
// iteration t the test s > fl(T_t[a] + margin) passes, then
// l̂ - û - (T_t - T_p) > margin - 3r, and with the true distances
// (its centre at most û + e away, every other at least l̂ - e, each true shift
// at most the measured one + e) and the triangle inequality, every other
// centre is
// farther from the row than centre a by more than
// margin - 3r - 2(t - p)(r + e) - 2e >= margin - (2N + 3) r - (2N + 2) e.
// With margin >= (2N + 3) r + (2N + 4) e that is more than 2e, so the
// measured squares order the same way, strictly, and Lloyd keeps label a.
// The margin is computed as twice that, for the rounding of its own sum.
// S < 2^500 keeps every square finite.
ClusteringResult fit_kmeans(const KMeansConfig& config, const MatrixView& view) {
  ClusteringResult out;
  if (view.rows == 0 || config.k == 0) return out;
  const std::size_t rows = view.rows, cols = view.cols;
  const std::size_t k = std::min(config.k, rows);
  const std::vector<double> x = to_row_major(view);
  std::vector<double> centres = kmeans_plus_plus_centres(x.data(), rows, cols, k, config.seed.value_or(42));

  const double spread = 2.0 * spread_of(x, rows, cols);
  const bool bounded = spread < 0x1p500 && k > 1;  // false for NaN too
  double margin = 0.0;
  if (bounded) {
    const double n = static_cast<double>(config.max_iterations);
    const double e = (static_cast<double>(cols) + 4.0) * 0x1p-53 * spread + 0x1p-500;
    const double r = 0x1p-53 * (2.0 * n + 2.0) * spread + 0x1p-1074;
    margin = 2.0 * ((2.0 * n + 3.0) * r + (2.0 * n + 4.0) * e);
  }

  std::vector<std::int32_t> labels(rows, 0);
  std::vector<double> drift(k, 0.0), moved(k, 0.0);
  const std::size_t nchunks = chunks::count(rows);
  std::vector<double> chunk_sums(nchunks * k * cols);
  std::vector<std::size_t> chunk_counts(nchunks * k);
  std::vector<std::uint8_t> chunk_dirty(nchunks * k, 1);
  // Each chunk's rows of each cluster, in row order, and by slack.
  std::vector<std::vector<std::uint16_t>> members(nchunks * k);
  std::vector<SlackQueue> queues(bounded ? nchunks * k : 0);
  static_assert(chunks::kRows <= 65536);
  std::vector<double> next(k * cols);
  // The centres by column for the vector search of two-column rows.
  static const bool avx2 = __builtin_cpu_supports("avx2");
  const bool two_lanes = bounded && cols == 2 && avx2;
  const std::size_t blocks = (k + 3) / 4;
  std::vector<double> cx(two_lanes ? 4 * blocks : 0, std::numeric_limits<double>::max()), cy(cx);
  for (std::size_t iter = 0; iter < config.max_iterations; ++iter) {
    const bool measure_all = !bounded || iter == 0;
    if (!measure_all) {
      // Each centre's shift plus the largest shift of another.
      std::size_t far = 0;
      double drift_max = 0.0, drift_second = 0.0;
      for (std::size_t j = 0; j < k; ++j) {
        if (drift[j] > drift_max) {
          drift_second = drift_max;
          drift_max = drift[j];
          far = j;
        } else if (drift[j] > drift_second) {
          drift_second = drift[j];
        }
      }
      for (std::size_t j = 0; j < k; ++j) moved[j] += drift[j] + (j == far ? drift_second : drift_max);
    }
    for (std::size_t j = 0; two_lanes && j < k; ++j) {
      cx[j] = centres[2 * j];
      cy[j] = centres[2 * j + 1];
    }
    chunks::for_each(
        rows,
        [&](std::size_t c, std::size_t b, std::size_t e) {
          std::int32_t* lab = labels.data();
          const double* xs = x.data();
          const double* cs = centres.data();
          std::uint8_t* dirty = &chunk_dirty[c * k];
          SlackQueue* queue = bounded ? &queues[c * k] : nullptr;
          if (measure_all) {
            std::fill(dirty, dirty + k, std::uint8_t{1});
            for (std::size_t j = 0; j < k; ++j) members[c * k + j].clear();
            if (bounded)
              for (std::size_t j = 0; j < k; ++j) queue[j] = SlackQueue{};
            // Labels and gaps first, so each list is allocated once.
            double gap[chunks::kRows];
            std::size_t* per = &chunk_counts[c * k];  // recounted below
            std::fill(per, per + k, std::size_t{0});
            for (std::size_t i = b; i < e; ++i) {
              double best = 0.0, second = 0.0;
              lab[i] = two_lanes
                           ? nearest_of_two_avx2(xs[2 * i], xs[2 * i + 1], cx.data(), cy.data(), blocks, best, second)
                           : nearest_centre(&xs[i * cols], cs, k, cols, best, second);
              ++per[lab[i]];
              if (bounded) gap[i - b] = std::sqrt(second) - std::sqrt(best);
            }
            for (std::size_t j = 0; j < k; ++j) {
              members[c * k + j].reserve(per[j]);
              if (bounded) {
                queue[j].slack.reserve(per[j]);
                queue[j].row.reserve(per[j]);
              }
            }
            for (std::size_t i = b; i < e; ++i) {
              members[c * k + static_cast<std::size_t>(lab[i])].push_back(static_cast<std::uint16_t>(i - b));
              if (bounded) queue[lab[i]].add(gap[i - b], static_cast<std::uint16_t>(i - b));
            }
          } else {
            // The rows whose slack no longer settles them, then measured.
            std::uint16_t unsure[chunks::kRows];
            std::size_t n_unsure = 0;
            if (avx2) {
              std::uint16_t where[chunks::kRows];
              for (std::size_t j = 0; j < k; ++j)
                n_unsure += queue[j].take_avx2(moved[j] + margin, unsure + n_unsure, where);
            } else {
              for (std::size_t j = 0; j < k; ++j) n_unsure += queue[j].take(moved[j] + margin, unsure + n_unsure);
            }
            for (std::size_t t = 0; t < n_unsure; ++t) {
              const std::size_t i = b + unsure[t];
              const std::size_t a = static_cast<std::size_t>(lab[i]);
              double best = 0.0, second = 0.0;
              const std::int32_t label =
                  two_lanes ? nearest_of_two_avx2(xs[2 * i], xs[2 * i + 1], cx.data(), cy.data(), blocks, best, second)
                            : nearest_centre(&xs[i * cols], cs, k, cols, best, second);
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
              queue[label].add((std::sqrt(second) - std::sqrt(best)) + moved[static_cast<std::size_t>(label)],
                               unsure[t]);
            }
          }
          // A cluster's sum over the chunk changes only when its rows do: the
          // others keep last iteration's sums, which are the same bits.
          bool any = false;
          for (std::size_t j = 0; j < k; ++j) any = any || dirty[j] != 0;
          if (!any) return;
          double* sums = &chunk_sums[c * k * cols];
          std::size_t* counts = &chunk_counts[c * k];
          const double* rx = xs + b * cols;
          if (cols == 2) {
            // Two-column sums of four dirty clusters side by side: each is
            // still added in row order, but the four chains overlap.
            std::size_t group[4], n_group = 0;
            auto flush = [&] {
              double s0[4] = {0.0, 0.0, 0.0, 0.0}, s1[4] = {0.0, 0.0, 0.0, 0.0};
              const std::uint16_t* list[4];
              std::size_t len[4], common = chunks::kRows;
              for (std::size_t q = 0; q < 4; ++q) {
                const auto& m = members[c * k + group[q]];
                list[q] = m.data();
                len[q] = m.size();
                common = std::min(common, len[q]);
              }
              for (std::size_t t = 0; t < common; ++t)
                for (std::size_t q = 0; q < 4; ++q) {
                  s0[q] += rx[2 * std::size_t{list[q][t]}];
                  s1[q] += rx[2 * std::size_t{list[q][t]} + 1];
                }
              for (std::size_t q = 0; q < 4; ++q) {
                for (std::size_t t = common; t < len[q]; ++t) {
                  s0[q] += rx[2 * std::size_t{list[q][t]}];
                  s1[q] += rx[2 * std::size_t{list[q][t]} + 1];
                }
                counts[group[q]] = len[q];
                sums[2 * group[q]] = s0[q];
                sums[2 * group[q] + 1] = s1[q];
              }
              n_group = 0;
            };
            for (std::size_t j = 0; j < k; ++j) {
              if (!dirty[j]) continue;
              group[n_group++] = j;
              if (n_group == 4) flush();
            }
            for (std::size_t q = 0; q < n_group; ++q) {
              const std::vector<std::uint16_t>& list = members[c * k + group[q]];
              double s0 = 0.0, s1 = 0.0;
              for (std::uint16_t i : list) {
                s0 += rx[2 * std::size_t{i}];
                s1 += rx[2 * std::size_t{i} + 1];
              }
              counts[group[q]] = list.size();
              sums[2 * group[q]] = s0;
              sums[2 * group[q] + 1] = s1;
            }
          } else {
            for (std::size_t j = 0; j < k; ++j) {
              if (!dirty[j]) continue;
              const std::vector<std::uint16_t>& list = members[c * k + j];
              counts[j] = list.size();
              double* s = sums + j * cols;
              std::fill(s, s + cols, 0.0);
              for (std::uint16_t i : list)
                for (std::size_t m = 0; m < cols; ++m) s[m] += rx[std::size_t{i} * cols + m];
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
