/*
 * Computes summary statistics of a list of doubles and writes them as JSON. The compute functions
 * keep the finite values, take the mean and deviation from them in input order, and select the
 * median and percentiles last, because selection may reorder the list. These order statistics come
 * from radix_select, which narrows large lists by bits of the order key and leaves small ones to
 * multiselect. summary_order_fields_by turns ranks into median and robust CV and takes the
 * selection as a callback.
 */
#include "core/stats/descriptive.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace qv {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Puts the k-th smallest value at position k for every k in [kb, ke) (sorted,
// unique, relative to `first` plus `offset`). Selection instead of a full sort:
// the values at those positions are the order statistics either way.
void multiselect(double* first, double* last, const std::size_t* kb, const std::size_t* ke, std::size_t offset) {
  if (kb == ke || last - first < 2) return;
  if (last - first <= 20) {
    std::sort(first, last);
    return;
  }
  // The middle rank splits the values, so each side only has to serve its own ranks. For ranks 10,
  // 40 and 70 of 100 values, 40 is placed first, 10 is sought in the 40 values before it, and 70
  // in the 59 after it at 70 - 41 = 29.
  const std::size_t* mid = kb + (ke - kb) / 2;
  double* nth = first + (*mid - offset);
  std::nth_element(first, nth, last);
  multiselect(first, nth, kb, mid, offset);
  multiselect(nth + 1, last, mid + 1, ke, offset + static_cast<std::size_t>(nth + 1 - first));
}

// The k-th smallest value for each (sorted, unique) k in ks, by radix
// selection on 16 bits of the value's order key at a time: one counting pass
// and one gathering pass per level instead of a comparison partition of the
// whole list. Small lists fall back to selection by comparison.
void radix_select(std::span<double> v, const std::size_t* ks, std::size_t nk, double* out, int shift,
                  const std::uint32_t* top_histogram = nullptr) {
  constexpr std::size_t kSmall = 16384;
  // A negative shift means that the 64 key bits are used up, so the remaining values are equal and
  // cannot be split further.
  if (v.size() <= kSmall || shift < 0) {
    std::vector<std::size_t> rel(ks, ks + nk);
    multiselect(v.data(), v.data() + v.size(), rel.data(), rel.data() + nk, 0);
    for (std::size_t i = 0; i < nk; ++i) out[i] = v[ks[i]];
    return;
  }
  std::vector<std::uint32_t> own;
  const std::uint32_t* hist = top_histogram;
  // The caller's histogram counts the top 16 bits, so it fits the first level only; the recursive
  // call below passes none.
  if (!hist || shift != 48) {
    own.assign(65536, 0);
    for (double x : v) ++own[(order_key(x) >> shift) & 0xFFFF];
    hist = own.data();
  }
  // Bucket of each k and its rank inside the bucket.
  std::vector<std::uint32_t> bucket(nk);
  std::vector<std::size_t> rank(nk);
  {
    // Walks the buckets while counting the values below them. With counts 5, 0 and 7, rank 8 falls
    // into the third bucket at rank 8 - 5 = 3. ks must ascend, since the walk never goes back.
    std::size_t below = 0, i = 0;
    for (std::uint32_t b = 0; b < 65536 && i < nk; ++b) {
      while (i < nk && ks[i] < below + hist[b]) {
        bucket[i] = b;
        rank[i] = ks[i] - below;
        ++i;
      }
      below += hist[b];
    }
  }
  // -1 marks a bucket without a wanted rank; its values are left out of the gathering pass instead
  // of being copied.
  std::vector<std::int8_t> slot(65536, -1);
  std::vector<std::uint32_t> slot_bucket;
  for (std::size_t i = 0; i < nk; ++i) {
    if (slot[bucket[i]] < 0) {
      slot[bucket[i]] = static_cast<std::int8_t>(slot_bucket.size());
      slot_bucket.push_back(bucket[i]);
    }
  }
  std::vector<std::vector<double>> parts(slot_bucket.size());
  // The histogram already holds the size of each list, so a histogram that matches the values
  // spares push_back from reallocating.
  for (std::size_t s = 0; s < parts.size(); ++s) parts[s].reserve(hist[slot_bucket[s]]);
  for (double x : v) {
    std::int8_t s = slot[(order_key(x) >> shift) & 0xFFFF];
    if (s >= 0) parts[static_cast<std::size_t>(s)].push_back(x);
  }
  for (std::size_t s = 0; s < parts.size(); ++s) {
    std::vector<std::size_t> sub;
    std::vector<std::size_t> which;
    for (std::size_t i = 0; i < nk; ++i) {
      if (bucket[i] != slot_bucket[s]) continue;
      // Ranks within one bucket ascend because ks does, so sub has the sorted, unique form the
      // recursion needs, while which remembers the outputs to fill.
      if (sub.empty() || sub.back() != rank[i]) sub.push_back(rank[i]);
      which.push_back(i);
    }
    std::vector<double> got(sub.size());
    radix_select(parts[s], sub.data(), sub.size(), got.data(), shift - 16);
    for (std::size_t i : which)
      out[i] = got[static_cast<std::size_t>(std::lower_bound(sub.begin(), sub.end(), rank[i]) - sub.begin())];
  }
}

struct Positions {
  double pos;
  std::size_t i, j;
};

Positions percentile_position(std::size_t n, double p) {
  // n must be at least 1, or n - 1 wraps. For n = 5 and p = 84.13 the position is 4 * 0.8413 =
  // 3.3652, between ranks 3 and 4.
  double pos = static_cast<double>(n - 1) * (p / 100.0);
  double fl = std::floor(pos);
  double ce = std::ceil(pos);
  auto clamp = [n](double x) { return std::min<std::size_t>(static_cast<std::size_t>(x), n - 1); };
  return {pos, clamp(fl), clamp(ce)};
}

double interpolate(const Positions& p, double si, double sj) {
  // At a whole position both ranks coincide, and the value is returned without arithmetic.
  if (p.i == p.j) return si;
  double f = p.pos - static_cast<double>(p.i);
  return (1.0 - f) * si + f * sj;
}

}  // namespace

// Collects the ranks for both fields first, so that a single select call serves them. n must be at
// least 1, as an empty list would ask for rank n / 2 - 1.
void summary_order_fields_by(std::size_t n, SummaryStatistics& s, const OrderSelector& select) {
  const bool robust = n >= 2;
  Positions hi{}, lo{};
  std::size_t ks[6];
  std::size_t nk = 0;
  ks[nk++] = n / 2;
  if (n % 2 == 0) ks[nk++] = n / 2 - 1;
  if (robust) {
    hi = percentile_position(n, 84.13);
    lo = percentile_position(n, 15.87);
    ks[nk++] = hi.i;
    ks[nk++] = hi.j;
    ks[nk++] = lo.i;
    ks[nk++] = lo.j;
  }
  // At most six: an insertion sort (std::sort's unrolled first 16 make g++ 12
  // report a read past the array that cannot happen).
  for (std::size_t a = 1; a < nk; ++a)
    for (std::size_t b = a; b > 0 && ks[b - 1] > ks[b]; --b) std::swap(ks[b - 1], ks[b]);
  // Short lists repeat ranks, but select is promised unique ones: n = 2 collects 1, 0, 0, 1, 0, 1
  // and keeps 0 and 1.
  nk = static_cast<std::size_t>(std::unique(ks, ks + nk) - ks);
  double val[6];
  select(ks, nk, val);
  // Finds a rank's value by its place in ks, so it may be asked only for ranks collected above.
  auto at = [&](std::size_t k) { return val[std::lower_bound(ks, ks + nk, k) - ks]; };

  s.median = n % 2 == 1 ? at(n / 2) : (at(n / 2 - 1) + at(n / 2)) * 0.5;
  if (robust && s.median != 0.0) {
    double h = interpolate(hi, at(hi.i), at(hi.j));
    double l = interpolate(lo, at(lo.i), at(lo.j));
    // Half the distance between the two percentiles, relative to the median: 130 and 70 around 100
    // give 30 percent.
    s.robust_cv = std::fabs((h - l) * 0.5 / s.median) * 100.0;
  }
}

namespace {

// Median and robust CV from a scratch copy of the finite values (reordered).
void order_fields(std::span<double> v, SummaryStatistics& s, const std::uint32_t* top_histogram = nullptr) {
  summary_order_fields_by(v.size(), s, [&](const std::size_t* ks, std::size_t nk, double* out) {
    radix_select(v, ks, nk, out, 48, top_histogram);
  });
}

void geometric_fields(const std::vector<double>& f, SummaryStatistics& s) {
  double sum_log = 0.0;
  std::uint64_t m = 0;
  for (double x : f) {
    if (x > 0.0) {
      // Adding logarithms avoids the overflow of a long product: 1 and 100 give exp(4.605 / 2) =
      // 10.
      sum_log += std::log(x);
      ++m;
    }
  }
  s.geometric_mean_n = m;
  if (m > 0) s.geometric_mean = std::exp(sum_log / static_cast<double>(m));
}

// f must not be empty, as its first value seeds both extremes.
void min_max(const std::vector<double>& f, SummaryStatistics& s) {
  double lo = f[0], hi = f[0];
  for (double x : f) {
    if (x < lo) lo = x;
    if (x > hi) hi = x;
  }
  s.min = lo;
  s.max = hi;
}

// A zero mean allows no relative spread. The absolute value keeps the result positive for a
// negative mean, and a NaN deviation passes through.
double cv_of(double sd, double mean) { return mean != 0.0 ? std::fabs(sd / mean) * 100.0 : kNaN; }

}  // namespace

void select_order_statistics(std::span<double> values, const std::size_t* ks, std::size_t nk, double* out) {
  radix_select(values, ks, nk, out, 48);
}

void summary_order_fields(std::span<double> finite, SummaryStatistics& s, const std::uint32_t* top_histogram) {
  order_fields(finite, s, top_histogram);
}

SummaryStatistics empty_summary_statistics() {
  SummaryStatistics s;
  s.count = 0;
  s.mean = s.median = s.std_dev = s.cv = s.min = s.max = kNaN;
  s.geometric_mean_n = 0;
  return s;
}

double sorted_percentile(std::span<const double> sorted, double p) {
  if (sorted.empty()) return kNaN;
  Positions q = percentile_position(sorted.size(), p);
  return interpolate(q, sorted[q.i], sorted[q.j]);
}

SummaryStatistics compute_summary_statistics(std::span<const double> values) {
  std::vector<double> f;
  f.reserve(values.size());
  for (double x : values)
    if (std::isfinite(x)) f.push_back(x);
  const std::size_t n = f.size();
  if (n == 0) return empty_summary_statistics();

  SummaryStatistics s;
  s.count = n;
  double m = 0.0;
  // Moves the mean by each value's share instead of dividing one large sum, so m stays of the size
  // of the data.
  for (std::size_t k = 1; k <= n; ++k) m = m + (f[k - 1] - m) / static_cast<double>(k);
  s.mean = m;

  if (n == 1) {
    s.std_dev = kNaN;
  } else {
    double sum = f[0], acc = 0.0;
    for (std::size_t k = 2; k <= n; ++k) {
      double x = f[k - 1];
      double kd = static_cast<double>(k);
      sum = sum + x;
      // d * d / (k (k - 1)) is what the k-th value adds to the sum of squared deviations. For 1
      // and 3, d = 2 * 3 - 4 = 2 adds 4 / 2 = 2, and the deviation is sqrt(2 / 1) = 1.414.
      double d = kd * x - sum;
      acc = acc + d * d / (kd * (kd - 1.0));
    }
    s.std_dev = std::sqrt(acc / static_cast<double>(n - 1));
  }
  min_max(f, s);
  s.cv = cv_of(s.std_dev, s.mean);
  geometric_fields(f, s);
  order_fields(f, s);  // reorders f: last
  return s;
}

MedianAndStdDev median_and_std_dev(std::span<const double> values) {
  std::vector<double> f;
  f.reserve(values.size());
  for (double x : values)
    if (std::isfinite(x)) f.push_back(x);
  const std::size_t n = f.size();
  if (n == 0) return {kNaN, kNaN};
  // A single finite value keeps the NaN deviation; its median is still set below.
  MedianAndStdDev out{kNaN, kNaN};
  if (n >= 2) {
    // The running form of compute_summary_statistics, step for step.
    double sum = f[0], acc = 0.0;
    for (std::size_t k = 2; k <= n; ++k) {
      double x = f[k - 1];
      double kd = static_cast<double>(k);
      sum = sum + x;
      double d = kd * x - sum;
      acc = acc + d * d / (kd * (kd - 1.0));
    }
    out.std_dev = std::sqrt(acc / static_cast<double>(n - 1));
  }
  std::size_t ks[2];
  std::size_t nk = 0;
  // The lower middle rank goes first because radix_select needs ascending ranks; for odd n the
  // only rank lands in val[0].
  if (n % 2 == 0) ks[nk++] = n / 2 - 1;
  ks[nk++] = n / 2;
  double val[2];
  radix_select(f, ks, nk, val, 48);
  out.median = n % 2 == 1 ? val[0] : (val[0] + val[1]) * 0.5;
  return out;
}

SummaryStatistics compute_population_statistics(std::vector<double> values) {
  std::size_t n = 0;
  // The write index never passes the read position, so compacting in place overwrites only values
  // already read.
  for (double x : values)
    if (std::isfinite(x)) values[n++] = x;
  values.resize(n);
  if (n == 0) return empty_summary_statistics();

  SummaryStatistics s;
  s.count = n;
  double sum = 0.0;
  for (double x : values) sum += x;
  s.mean = sum / static_cast<double>(n);
  double dev = 0.0;
  for (double x : values) {
    // Deviations are taken from the finished mean in a second pass, so the last digits can differ
    // from compute_summary_statistics.
    double d = x - s.mean;
    dev += d * d;
  }
  s.std_dev = std::sqrt(dev / static_cast<double>(n - 1));  // n = 1: 0 / 0
  if (n == 1) s.std_dev = kNaN;
  s.cv = cv_of(s.std_dev, s.mean);
  min_max(values, s);
  geometric_fields(values, s);
  order_fields(values, s);
  return s;
}

void append_summary_json(Json& out, const SummaryStatistics& s) {
  // JSON has no NaN or infinity, so such values become null.
  auto num = [](double v) -> Json { return std::isfinite(v) ? Json(v) : Json(nullptr); };
  auto opt = [&](const std::optional<double>& v) -> Json { return v ? num(*v) : Json(nullptr); };
  out["count"] = s.count;
  out["mean"] = num(s.mean);
  out["median"] = num(s.median);
  out["geometric_mean"] = opt(s.geometric_mean);
  out["geometric_mean_n"] = s.geometric_mean_n;
  out["std_dev"] = num(s.std_dev);
  out["cv"] = num(s.cv);
  out["robust_cv"] = opt(s.robust_cv);
  out["min"] = num(s.min);
  out["max"] = num(s.max);
}

}  // namespace qv
