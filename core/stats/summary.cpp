/*
 * Turns one group of numbers into the figures a chart needs and writes them out as JSON.
 * Descriptive statistics and the box are computed in parallel from the same input, then merged
 * into one GroupSummary. Both halves must agree on which values count, because the box of a
 * one-value group is filled from the count of the other half.
 */
#include "core/stats/summary.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/stats/descriptive.hpp"
#include "core/parallel.hpp"
#include "core/stats/distributions.hpp"
#include "core/stats/results.hpp"

namespace qv {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The two zero-based ranks around a quartile and the weight w of the upper one.
struct QuartilePosition {
  std::size_t lo, hi;
  double w;
};
// Needs k >= 1, as k - 1 is unsigned. For k = 6 and f = 0.25, h is 1.25, giving lo 1, hi 2 and w
// 0.25.
QuartilePosition quartile_position(std::size_t k, double f) {
  const double h = f * static_cast<double>(k - 1);
  const auto lo = static_cast<std::size_t>(std::floor(h)), hi = static_cast<std::size_t>(std::ceil(h));
  return {lo, hi, h - static_cast<double>(lo)};
}

}  // namespace

namespace {

// The box of k >= 2 finite values x (reordered).
void fill_box(std::vector<double>& x, GroupSummary& g) {
  const std::size_t k = x.size();
  // Quartiles by selection of the (at most four) order statistics, not a sort.
  const QuartilePosition p1 = quartile_position(k, 0.25), p3 = quartile_position(k, 0.75);
  // The ranks are sorted and made unique before the selection. For k = 2 they are 0, 1, 0, 1 and
  // shrink to 0, 1, so nk is 2.
  std::size_t ks[4] = {p1.lo, p1.hi, p3.lo, p3.hi};
  std::sort(ks, ks + 4);
  const std::size_t nk = static_cast<std::size_t>(std::unique(ks, ks + 4) - ks);
  double val[4];
  select_order_statistics(x, ks, nk, val);
  // Finds the slot of rank i in val; it works only for ranks that are in ks.
  auto at = [&](std::size_t i) { return val[std::lower_bound(ks, ks + nk, i) - ks]; };
  auto interpolate = [&](const QuartilePosition& p) {
    return p.lo == p.hi ? at(p.lo) : (1 - p.w) * at(p.lo) + p.w * at(p.hi);
  };
  g.q1 = interpolate(p1);
  g.q3 = interpolate(p3);
  const double iqr = g.q3 - g.q1;
  const double low_fence = g.q1 - 1.5 * iqr, high_fence = g.q3 + 1.5 * iqr;
  std::vector<double> low, high;
  // The whiskers end at the most extreme values inside the fences, not at the fences. Starting
  // from the infinities lets the first inside value replace both.
  double wl = std::numeric_limits<double>::infinity(), wh = -std::numeric_limits<double>::infinity();
  for (double v : x) {
    if (v < low_fence) {
      low.push_back(v);
    } else if (v > high_fence) {
      high.push_back(v);
    } else {
      wl = std::min(wl, v);
      wh = std::max(wh, v);
    }
  }
  g.whisker_low = wl;
  g.whisker_high = wh;
  std::vector<double> all = std::move(low);
  all.insert(all.end(), high.begin(), high.end());
  const std::uint64_t c = all.size();
  g.outlier_count = c;
  if (c <= kMaxSummaryOutliers) {
    std::sort(all.begin(), all.end());
    g.outliers = std::move(all);
    return;
  }
  // Only the kept ones, outlier floor(j (c - 1) / 999) of the ascending
  // list, are selected; the rest is never sorted.
  std::vector<std::size_t> ranks(kMaxSummaryOutliers);
  // c is above 1,000 here, so the ranks strictly increase and both extremes are kept. For c =
  // 1001, j = 998 gives rank 998 and j = 999 gives rank 1000, so only rank 999 is dropped.
  for (std::uint64_t j = 0; j < kMaxSummaryOutliers; ++j) ranks[j] = j * (c - 1) / 999;
  g.outliers.resize(kMaxSummaryOutliers);
  select_order_statistics(all, ranks.data(), ranks.size(), g.outliers.data());
}

}  // namespace

GroupSummary summarize_group(const std::string& label, std::span<const double> values) {
  GroupSummary g;
  g.label = label;
  // The descriptive statistics and the box are independent: side by side.
  SummaryStatistics s;
  std::vector<double> x;
  // Part 0 writes only s and part 1 only x and g, so the two can run at once. Nothing else may
  // touch g until both are done.
  parallel_for(2, 1, [&](std::size_t b, std::size_t e) {
    for (std::size_t part = b; part < e; ++part) {
      if (part == 0) {
        s = compute_summary_statistics(values);
        continue;
      }
      x.reserve(values.size());
      for (double v : values)
        if (std::isfinite(v)) x.push_back(v);
      // The box reorders its input, which is why it works on the filtered copy x and not on the
      // caller's values.
      if (x.size() >= 2) fill_box(x, g);
    }
  });
  g.count = s.count;
  g.mean = s.mean;
  g.median = s.median;
  g.std_dev = s.std_dev;
  g.min = s.min;
  g.max = s.max;
  g.cv = s.cv;
  g.geometric_mean = s.geometric_mean.value_or(kNaN);
  const std::size_t k = s.count;
  const double dk = static_cast<double>(k);
  g.sem = k >= 2 ? s.std_dev / std::sqrt(dk) : kNaN;
  // Student's t quantile times the standard error. With k = 4 and a standard deviation of 2 the
  // standard error is 1 and the half width about 3.18. A spread that is not finite gives NaN.
  g.ci95_half_width =
      k >= 2 && std::isfinite(s.std_dev) ? student_t_quantile(0.975, dk - 1) * s.std_dev / std::sqrt(dk) : kNaN;
  if (k == 0) g.q1 = g.q3 = g.whisker_low = g.whisker_high = kNaN;
  // A single value is its own box and whiskers; fill_box was not run for it.
  if (k == 1) g.q1 = g.q3 = g.whisker_low = g.whisker_high = x[0];
  return g;
}

Json group_summary_json(const GroupSummary& s) {
  Json j = Json::object();
  j["label"] = s.label;
  j["count"] = s.count;
  j["mean"] = finite_or_null(s.mean);
  j["median"] = finite_or_null(s.median);
  j["std_dev"] = finite_or_null(s.std_dev);
  j["sem"] = finite_or_null(s.sem);
  j["min"] = finite_or_null(s.min);
  j["max"] = finite_or_null(s.max);
  j["q1"] = finite_or_null(s.q1);
  j["q3"] = finite_or_null(s.q3);
  j["whisker_low"] = finite_or_null(s.whisker_low);
  j["whisker_high"] = finite_or_null(s.whisker_high);
  Json out = Json::array();
  for (double v : s.outliers) out.push_back(finite_or_null(v));
  j["outliers"] = std::move(out);
  // The full count, which can exceed the length of the outliers array.
  j["outlier_count"] = s.outlier_count;
  j["geometric_mean"] = finite_or_null(s.geometric_mean);
  j["cv"] = finite_or_null(s.cv);
  j["ci95_half_width"] = finite_or_null(s.ci95_half_width);
  return j;
}

}  // namespace qv
