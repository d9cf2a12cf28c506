/*
 * Reduces a list of values to summary statistics and writes them as JSON. Both compute functions
 * drop non-finite values first, return the empty result if nothing is left, and differ in how they
 * accumulate mean and variance; the helpers then fill in the other fields of the same result. The
 * order statistics come last because they rearrange the working copy. A statistic that is
 * undefined stays NaN or absent until the JSON step turns it into null.
 */
#include "core/analysis/statistics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Puts the k-th smallest value at position k for every k in [kb, ke) (sorted,
// unique, relative to `first` plus `offset`). Selection instead of a full sort:
// the values at those positions are the order statistics either way.
void multiselect(double* first, double* last, const std::size_t* kb, const std::size_t* ke,
                 std::size_t offset) {
  if (kb == ke || last - first < 2) return;
  if (last - first <= 20) {
    std::sort(first, last);
    return;
  }
  const std::size_t* mid = kb + (ke - kb) / 2;
  double* nth = first + (*mid - offset);
  std::nth_element(first, nth, last);
  multiselect(first, nth, kb, mid, offset);
  multiselect(nth + 1, last, mid + 1, ke, offset + static_cast<std::size_t>(nth + 1 - first));
}

struct Positions {
  double pos;
  std::size_t i, j;
};

// Needs n >= 1, as n - 1 would wrap at zero. For n = 5 and p = 84.13, pos is 4 × 0.8413 = 3.3652,
// giving ranks 3 and 4 and later the weights 0.6348 and 0.3652.
Positions percentile_position(std::size_t n, double p) {
  double pos = static_cast<double>(n - 1) * (p / 100.0);
  double fl = std::floor(pos);
  double ce = std::ceil(pos);
  auto clamp = [n](double x) { return std::min<std::size_t>(static_cast<std::size_t>(x), n - 1); };
  return {pos, clamp(fl), clamp(ce)};
}

double interpolate(const Positions& p, double si, double sj) {
  if (p.i == p.j) return si;
  double f = p.pos - static_cast<double>(p.i);
  return (1.0 - f) * si + f * sj;
}

// Median and robust CV from a scratch copy of the finite values (reordered).
void order_fields(std::vector<double>& v, SummaryStatistics& s) {
  const std::size_t n = v.size();
  const bool robust = n >= 2;
  Positions hi{}, lo{};
  // Six slots suffice: at most two ranks for the median and two for each percentile. For n = 10
  // they are 5, 4, 7, 8, 1, 2.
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
  // multiselect needs ascending ranks without repeats; with n = 2, ranks 0 and 1 each turn up
  // three times.
  std::sort(ks, ks + nk);
  nk = static_cast<std::size_t>(std::unique(ks, ks + nk) - ks);
  multiselect(v.data(), v.data() + n, ks, ks + nk, 0);

  // From here only the positions listed in ks are sure to hold their sorted value.
  s.median = n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) * 0.5;
  if (robust && s.median != 0.0) {
    double h = interpolate(hi, v[hi.i], v[hi.j]);
    double l = interpolate(lo, v[lo.i], v[lo.j]);
    s.robust_cv = std::fabs((h - l) * 0.5 / s.median) * 100.0;
  }
}

// Averages logarithms so that no long product can overflow. Zero and negative values are skipped,
// and the count used is kept: 1, 100 and -5 give 10 with a count of 2.
void geometric_fields(const std::vector<double>& f, SummaryStatistics& s) {
  double sum_log = 0.0;
  std::uint64_t m = 0;
  for (double x : f) {
    if (x > 0.0) {
      sum_log += std::log(x);
      ++m;
    }
  }
  s.geometric_mean_n = m;
  if (m > 0) s.geometric_mean = std::exp(sum_log / static_cast<double>(m));
}

// Reads f[0], so the list must not be empty.
void min_max(const std::vector<double>& f, SummaryStatistics& s) {
  double lo = f[0], hi = f[0];
  for (double x : f) {
    if (x < lo) lo = x;
    if (x > hi) hi = x;
  }
  s.min = lo;
  s.max = hi;
}

double cv_of(double sd, double mean) { return mean != 0.0 ? std::fabs(sd / mean) * 100.0 : kNaN; }

}  // namespace

SummaryStatistics empty_summary_statistics() {
  SummaryStatistics s;
  s.count = 0;
  s.mean = s.median = s.std_dev = s.cv = s.min = s.max = kNaN;
  s.geometric_mean_n = 0;
  return s;
}

// The input must already be ascending; it is not checked.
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
  for (std::size_t k = 1; k <= n; ++k) m = m + (f[k - 1] - m) / static_cast<double>(k);
  s.mean = m;

  if (n == 1) {
    s.std_dev = kNaN;
  } else {
    // Adds up squared deviations in one pass without the final mean. For 2, 4, 9 the steps add 4 /
    // 2 = 2 and 144 / 6 = 24, and 26 equals 9 + 1 + 16 around the mean 5.
    double sum = f[0], acc = 0.0;
    for (std::size_t k = 2; k <= n; ++k) {
      double x = f[k - 1];
      double kd = static_cast<double>(k);
      sum = sum + x;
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

SummaryStatistics compute_population_statistics(std::vector<double> values) {
  // Compacts in place: the write index n never passes the element being read.
  std::size_t n = 0;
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
  // JSON has no NaN or infinity.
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
