/*
 * Summarizes paired X and Y values by their spread, densest regions, correlation and central
 * trend. summarize_bivariate_geometry thins the finite pairs to one sample and derives the later
 * figures from it. The percentiles have to come first: P1 and P99 bound the density grid, and P5
 * and P95 select the central points for the trend and the covariance. Unusable input returns a
 * sentence instead of a summary, while a later part that cannot be computed is left out without
 * failing the rest.
 */
#include "core/analysis/bivariate_summary.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/analysis/sorting.hpp"
#include "core/stats/descriptive.hpp"
#include "core/analysis/thinning.hpp"

namespace qv {

namespace {

// `v` must be sorted and not empty. With 4 values and p = 0.25 the position is 0.75, giving 0.25 ·
// v[0] + 0.75 · v[1].
double at(std::span<const double> v, double p) {
  const double pos = p * static_cast<double>(v.size() - 1);
  const std::size_t lo = static_cast<std::size_t>(std::floor(pos));
  // At the last rank there is no upper neighbour, so the rank stands in for its own.
  const std::size_t hi = std::min(lo + 1, v.size() - 1);
  const double f = pos - static_cast<double>(lo);
  return (1 - f) * v[lo] + f * v[hi];
}

using Pairs = std::vector<std::pair<double, double>>;

struct Line {
  double slope, intercept;
};

std::optional<Line> least_squares(const Pairs& p) {
  if (p.size() < 2) return std::nullopt;
  // −0.0 is the exact neutral element of addition: a sum of only −0 values stays −0, where a start
  // of +0.0 would turn it into +0.
  double sx = -0.0, sy = -0.0;
  for (auto [x, y] : p) sx += x, sy += y;
  const double mx = sx / static_cast<double>(p.size()), my = sy / static_cast<double>(p.size());
  double sxx = -0.0, sxy = -0.0;
  for (auto [x, y] : p) sxx += (x - mx) * (x - mx), sxy += (x - mx) * (y - my);
  // Equal x values give sxx = 0 and no defined slope; values large enough to overflow the sum give
  // no line either.
  if (!std::isfinite(sxx) || !(sxx > 0)) return std::nullopt;
  const double slope = sxy / sxx, intercept = my - mx * slope;
  if (!std::isfinite(slope) || !std::isfinite(intercept)) return std::nullopt;
  return Line{slope, intercept};
}

// The interpolated values at p · (n − 1) for each p, from the two ranks
// around each position taken by selection: the numbers a full IEEE
// total-order sort gives, without sorting. `v` (not empty) is reordered.
std::vector<double> interpolated(std::vector<double>& v, std::initializer_list<double> ps) {
  const std::size_t n = v.size();
  std::vector<std::size_t> ks;
  for (double p : ps) {
    const std::size_t lo = static_cast<std::size_t>(std::floor(p * static_cast<double>(n - 1)));
    ks.push_back(lo);
    ks.push_back(std::min(lo + 1, n - 1));
  }
  // Sorted and without repeats, as the binary search below needs. Five values with p = 0.25 and
  // 0.5 ask for ranks 1, 2, 2, 3, which become 1, 2, 3.
  std::sort(ks.begin(), ks.end());
  ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
  std::vector<double> picked(ks.size());
  select_order_statistics(v, ks.data(), ks.size(), picked.data());
  const auto rank = [&](std::size_t k) { return picked[std::lower_bound(ks.begin(), ks.end(), k) - ks.begin()]; };
  std::vector<double> out;
  for (double p : ps) {
    const double pos = p * static_cast<double>(n - 1);
    // Has to be the same formula as in the first loop, because `rank` finds only ranks that were
    // collected there.
    const std::size_t lo = static_cast<std::size_t>(std::floor(pos));
    const std::size_t hi = std::min(lo + 1, n - 1);
    const double f = pos - static_cast<double>(lo);
    out.push_back(f == 0 ? rank(lo) : (1 - f) * rank(lo) + f * rank(hi));  // a rank (min, max) exactly
  }
  return out;
}

PercentileSummary selected_percentile_summary(std::vector<double>& v) {
  // The order has to match the fields of PercentileSummary, which are filled by position.
  const std::vector<double> q = interpolated(v, {0.0, 0.01, 0.05, 0.25, 0.5, 0.75, 0.95, 0.99, 1.0});
  return {q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8]};
}

}  // namespace

// Expects sorted, non-empty input, since the minimum and maximum are read from the ends;
// selected_percentile_summary takes unsorted values instead.
PercentileSummary percentile_summary(std::span<const double> v) {
  return {v.front(),   at(v, 0.01), at(v, 0.05), at(v, 0.25), at(v, 0.5),
          at(v, 0.75), at(v, 0.95), at(v, 0.99), v.back()};
}

std::variant<BivariateSummary, std::string> summarize_bivariate_geometry(std::span<const double> xs,
                                                                         std::span<const double> ys) {
  if (xs.size() != ys.size())
    return "X and Y are not paired (" + std::to_string(xs.size()) + " vs " + std::to_string(ys.size()) + " values)";
  if (xs.empty()) return std::string("the population contains no events, so there is nothing to summarize");
  // A pair counts only when both halves are finite, so one bad coordinate drops the whole event.
  const auto finite = [&](std::size_t i) { return std::isfinite(xs[i]) && std::isfinite(ys[i]); };
  const ThinnedPositions picked = thinned_positions_where(xs.size(), finite, kBivariateMaxPairs);
  if (picked.kept < 10)
    return "only " + std::to_string(picked.kept) +
           " events have finite X and Y values (need at least 10), so no reliable 2-D summary is possible";

  BivariateSummary s;
  s.finite = picked.kept;
  s.non_finite = xs.size() - picked.kept;
  s.analyzed = picked.positions.size();
  s.sampled = s.analyzed < s.finite;
  Pairs& sample = s.sample;
  sample.reserve(picked.positions.size());
  for (std::uint64_t i : picked.positions) sample.emplace_back(xs[i], ys[i]);
  const std::size_t n = sample.size();

  // Separate copies, because the selection reorders them and would break the pairing inside
  // `sample`.
  std::vector<double> sx(n), sy(n);
  for (std::size_t i = 0; i < n; ++i) sx[i] = sample[i].first, sy[i] = sample[i].second;
  s.x = selected_percentile_summary(sx);
  s.y = selected_percentile_summary(sy);

  // 10 × 10 grid over P1 … P99.
  if (s.x.p99 > s.x.p1 && s.y.p99 > s.y.p1) {
    const double wx = (s.x.p99 - s.x.p1) / 10, wy = (s.y.p99 - s.y.p1) / 10;
    std::array<std::uint64_t, 100> counts{};
    std::uint64_t outside = 0;
    for (auto [x, y] : sample) {
      // Points beyond P1 or P99 are counted apart instead of being pushed into the edge cells,
      // which would make those look dense.
      if (x < s.x.p1 || x > s.x.p99 || y < s.y.p1 || y > s.y.p99) {
        ++outside;
        continue;
      }
      // With P1 = 0 and P99 = 10, x = 3.7 falls in column 3. x = 10 would give column 10, so the
      // limit puts it in column 9.
      const std::size_t col = std::min<std::size_t>(static_cast<std::size_t>(std::min((x - s.x.p1) / wx, 9.0)), 9);
      const std::size_t row = std::min<std::size_t>(static_cast<std::size_t>(std::min((y - s.y.p1) / wy, 9.0)), 9);
      // Column 3 of row 2 is index 23; the division and remainder below undo this.
      ++counts[row * 10 + col];
    }
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < 100; ++k)
      if (counts[k] > 0) order.push_back(k);
    // Stable, so cells with equal counts stay in index order, lower row first and then lower
    // column, and the choice of five is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    DenseCells grid;
    for (std::size_t r = 0; r < std::min<std::size_t>(5, order.size()); ++r) {
      const std::size_t k = order[r], col = k % 10, row = k / 10;
      // Shares are of the whole sample, including the points outside the grid.
      grid.cells.push_back({s.x.p1 + static_cast<double>(col) * wx, s.x.p1 + static_cast<double>(col + 1) * wx,
                            s.y.p1 + static_cast<double>(row) * wy, s.y.p1 + static_cast<double>(row + 1) * wy,
                            static_cast<double>(counts[k]) / static_cast<double>(n) * 100});
    }
    grid.outside_percent = static_cast<double>(outside) / static_cast<double>(n) * 100;
    s.cells = grid;
  } else {
    s.cells = std::string("no joint-density grid: X or Y has no spread between P1 and P99");
  }

  // Pearson over the sample.
  if (n >= 2) {
    double ax = -0.0, ay = -0.0;
    for (auto [x, y] : sample) ax += x, ay += y;
    const double mx = ax / static_cast<double>(n), my = ay / static_cast<double>(n);
    double sxx = -0.0, syy = -0.0, sxy = -0.0;
    for (auto [x, y] : sample) sxx += (x - mx) * (x - mx), syy += (y - my) * (y - my), sxy += (x - mx) * (y - my);
    // No coefficient when either axis is constant or the product overflows.
    if (sxx > 0 && syy > 0 && std::isfinite(sxx * syy)) {
      // Separate roots survive small spreads: with both sums at 1e-200 the product would underflow
      // to 0, but the roots are 1e-100 each.
      const double r = sxy / (std::sqrt(sxx) * std::sqrt(syy));
      // Rounding can push a perfect correlation slightly past ±1.
      if (std::isfinite(r)) s.pearson = std::clamp(r, -1.0, 1.0);
    }
  }

  // The central sample.
  Pairs central;
  for (auto [x, y] : sample)
    if (x >= s.x.p5 && x <= s.x.p95 && y >= s.y.p5 && y <= s.y.p95) central.emplace_back(x, y);

  if (const auto first = least_squares(central)) {
    Line line = *first;
    std::vector<double> res(central.size());
    for (std::size_t i = 0; i < central.size(); ++i)
      res[i] = central[i].second - (line.slope * central[i].first + line.intercept);
    // `interpolated` reorders its input, and the trimming below still needs res[i] to belong to
    // central[i].
    std::vector<double> sorted_res = res;
    const std::vector<double> band = interpolated(sorted_res, {0.1, 0.9});
    const double lo = band[0], hi = band[1];
    // Keeps the middle 80 % of the residuals, so stray points pull less on the second fit. Of 101
    // distinct residuals, ranks 10 to 90 remain, which is 81 points.
    Pairs trimmed;
    for (std::size_t i = 0; i < central.size(); ++i)
      if (res[i] >= lo && res[i] <= hi) trimmed.push_back(central[i]);
    TrendSummary t;
    t.fit_count = central.size();
    // When the trimmed points give no line, the first fit and its count stand.
    if (const auto refit = least_squares(trimmed)) line = *refit, t.fit_count = trimmed.size();
    t.slope = line.slope;
    t.intercept = line.intercept;
    // Measured again from the final line over all central points, not just the trimmed ones, so
    // the band shows their full spread.
    for (std::size_t i = 0; i < central.size(); ++i)
      res[i] = central[i].second - (line.slope * central[i].first + line.intercept);
    const std::vector<double> q = interpolated(res, {0.05, 0.25, 0.5, 0.75, 0.95});
    t.res_p5 = q[0];
    t.res_p25 = q[1];
    t.res_p50 = q[2];
    t.res_p75 = q[3];
    t.res_p95 = q[4];
    const auto tr = [&](double x) { return line.slope * x + line.intercept; };
    // Corners run around the outline: lower left, lower right, upper right, upper left. With slope
    // 2, intercept 1, P5 = 0, P95 = 10 and residuals −1 and 3 they are (0, 0), (10, 20), (10, 24),
    // (0, 4).
    t.band = {{{s.x.p5, tr(s.x.p5) + t.res_p5},
               {s.x.p95, tr(s.x.p95) + t.res_p5},
               {s.x.p95, tr(s.x.p95) + t.res_p95},
               {s.x.p5, tr(s.x.p5) + t.res_p95}}};
    s.trend = t;
  }

  if (central.size() >= 2) {
    const double c = static_cast<double>(central.size());
    double ax = -0.0, ay = -0.0;
    for (auto [x, y] : central) ax += x, ay += y;
    const double mx = ax / c, my = ay / c;
    double vx = -0.0, vy = -0.0, cxy = -0.0;
    for (auto [x, y] : central) vx += (x - mx) * (x - mx), vy += (y - my) * (y - my), cxy += (x - mx) * (y - my);
    // Divides by the count, not the count minus one.
    vx /= c, vy /= c, cxy /= c;
    if (vx > 0 && vy > 0 && std::isfinite(vx * vy)) {
      double angle = 0.5 * std::atan2(2 * cxy, vx - vy);
      // Half of atan2 can be exactly −π/2, the same axis as π/2, so only the positive form is
      // kept.
      if (angle <= -std::numbers::pi / 2) angle += std::numbers::pi;
      // m + d and m − d are the eigenvalues of the covariance matrix, and their roots are the
      // spreads along the two main axes. Variances of 2 and a covariance of 1 give an angle of π/4
      // and eigenvalues 3 and 1.
      const double m = (vx + vy) / 2, d = std::sqrt(((vx - vy) / 2) * ((vx - vy) / 2) + cxy * cxy);
      // For points almost on a line, rounding can make m − d slightly negative, and its root would
      // be NaN without the lower limit.
      s.covariance = CovarianceSummary{central.size(), cxy, angle, std::sqrt(std::max(m + d, 0.0)),
                                       std::sqrt(std::max(m - d, 0.0))};
    }
  }
  return s;
}

}  // namespace qv
