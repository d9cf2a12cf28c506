/*
 * Fits the line that single events follow in a pair of pulse channels and checks a gate against
 * it. find_singlet_corridor limits x with robust_x_window, looks for dense bands of log(y/x),
 * picks one by orientation and fits a line through its members. check_singlet_ellipse samples that
 * line against the gate's shape and, on a miss, refits from trend.points before it reports a
 * reason. The trend returned by the fit has no points set here, so the caller has to supply them
 * for that second attempt.
 */
#include "core/proposer/singlet_corridor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>

#include "core/analysis/sorting.hpp"
#include "core/stats/descriptive.hpp"
#include "core/gating/ellipse.hpp"
#include "core/gating/polygon.hpp"
#include "core/gating/rectangle.hpp"

namespace qv::proposer {

namespace {

using Pair = std::pair<double, double>;

void sort_total(std::vector<double>& v) { sort_total_order(v); }

// The values at the given ranks of the IEEE total order (what a full sort
// would hold there), by selection; `v` is reordered.
std::vector<double> at_ranks(std::vector<double>& v, std::vector<std::size_t> ranks) {
  // Selection gets distinct ascending ranks, and the lookup restores the caller's order. With a
  // single value the 5 % and 99 % ranks are both 0, and one pick serves both.
  std::vector<std::size_t> ks = ranks;
  std::sort(ks.begin(), ks.end());
  ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
  std::vector<double> picked(ks.size());
  select_order_statistics(v, ks.data(), ks.size(), picked.data());
  std::vector<double> out;
  for (std::size_t r : ranks) out.push_back(picked[std::lower_bound(ks.begin(), ks.end(), r) - ks.begin()]);
  return out;
}

// Index of the nearest rank, halves away from zero.
std::size_t nearest(double pos) { return static_cast<std::size_t>(std::round(pos)); }

// Names and parameter references are fillers, since line_hits passes coordinates directly. Other
// gate kinds give null, which the caller must test.
std::unique_ptr<GateShape> shape_of(const GateSpec& gate) {
  const ParamRef none = ParamRef::index(0);
  if (gate.is<GateSpec::Rectangle>()) {
    const auto& r = gate.as<GateSpec::Rectangle>();
    return std::make_unique<RectangleGate>("", none, none, r.x_min, r.x_max, r.y_min, r.y_max);
  }
  if (gate.is<GateSpec::Polygon>())
    return std::make_unique<PolygonGate>("", gate.as<GateSpec::Polygon>().vertices, none, none);
  if (gate.is<GateSpec::Ellipse>()) {
    const auto& e = gate.as<GateSpec::Ellipse>();
    return std::make_unique<EllipseGate>("", none, none, e.center_x, e.center_y, e.radius_x, e.radius_y, e.rotation);
  }
  return nullptr;
}

// Tests 129 evenly spaced points including both ends; from 0 to 128,000 that is one every 1000, so
// a shorter overlap may go unnoticed.
bool line_hits(const GateShape& shape, double slope, double intercept, double x_lo, double x_hi) {
  for (int i = 0; i <= 128; ++i) {
    const double t = x_lo + i * (x_hi - x_lo) / 128;
    const double p[2] = {t, slope * t + intercept};
    if (shape.contains(p)) return true;
  }
  return false;
}

// The format must consume exactly one double. The largest finite value takes 309 digits under
// %.0f, which fits the buffer.
std::string printed(const char* format, double a) {
  char buf[400];
  std::snprintf(buf, sizeof buf, format, a);
  return buf;
}

}  // namespace

std::optional<std::pair<double, double>> robust_x_window(std::span<const Pair> pairs, double lo_limit,
                                                         double hi_limit) {
  if (pairs.empty()) return std::nullopt;
  std::vector<double> v(pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) v[i] = pairs[i].first;
  const double n1 = static_cast<double>(v.size() - 1);
  // For 1001 pairs these are ranks 50 and 990. NaN sits at the ends of the total order and can be
  // picked, in which case the caller's limit replaces it below.
  const std::vector<double> r = at_ranks(v, {nearest(0.05 * n1), nearest(0.99 * n1)});
  double lo = r[0], hi = r[1];
  if (std::isnan(lo) || lo < lo_limit) lo = lo_limit;
  if (std::isnan(hi) || hi > hi_limit) hi = hi_limit;
  if (lo < hi) return std::pair{lo, hi};
  return std::nullopt;
}

std::optional<SingletTrend> find_singlet_corridor(std::span<const Pair> pairs, PulsePairOrientation mode,
                                                  double lo_limit, double hi_limit) {
  const auto window = robust_x_window(pairs, lo_limit, hi_limit);
  if (!window) return std::nullopt;
  std::vector<Pair> kept;
  std::vector<double> ratio;
  // Both values must be positive for the logarithm. kept and ratio grow together, so index i means
  // the same event in both.
  for (const Pair& p : pairs)
    if (p.first >= window->first && p.first <= window->second && p.first > 0 && p.second > 0) {
      kept.push_back(p);
      ratio.push_back(std::log(p.second / p.first));
    }
  const std::size_t n = kept.size();
  if (n < 200) return std::nullopt;
  std::vector<double> sorted = ratio;
  sort_total(sorted);
  // Trims 1 % at each end so outliers do not stretch the bins: n = 1000 uses indices 10 and 989.
  const double a = sorted[n / 100], b = sorted[n - 1 - n / 100];

  std::vector<double> centres;
  if (a < b) {
    const double width = (b - a) / 64;
    std::vector<std::uint64_t> counts(64, 0);
    for (double r : ratio) {
      if (!(r >= a && r <= b)) continue;
      const double q = std::floor((r - a) / width);
      // r = b gives q = 64 and goes into the last bin.
      counts[q < 0 ? 0 : static_cast<std::size_t>(std::min(q, 63.0))]++;
    }
    std::vector<std::uint64_t> s(64);
    for (std::size_t j = 0; j < 64; ++j) s[j] = counts[j] + (j > 0 ? counts[j - 1] : 0) + (j < 63 ? counts[j + 1] : 0);
    // Works on three-bin sums to damp noise. Being strict on the right side alone, a plateau gives
    // one centre: 5, 9, 9, 4 peaks at the second 9. Centres come out ascending, which the choice
    // by orientation relies on.
    for (std::size_t j = 0; j < 64; ++j)
      if ((j == 0 || s[j] >= s[j - 1]) && (j == 63 || s[j] > s[j + 1]))
        centres.push_back(a + (static_cast<double>(j) + 0.5) * width);
  } else {
    // The trimmed ratios have no width to divide into bins, so their common value is the one
    // candidate.
    centres.push_back(a);
  }

  // A band's members, |r − centre| ≤ 0.12, form one run of the sorted ratios
  // (the rounded differences are monotone in r), so they are counted by
  // binary search and gathered, in event order, for the chosen band only.
  const auto band_size = [&](double centre) {
    // NaN ratios (inf/inf) sit at the ends of the total order and are no members.
    const auto lo = std::partition_point(sorted.begin(), sorted.end(),
                                         [&](double r) { return std::isnan(r) || centre - r > 0.12; });
    const auto hi =
        std::partition_point(lo, sorted.end(), [&](double r) { return !std::isnan(r) && !(r - centre > 0.12); });
    return static_cast<std::size_t>(hi - lo);
  };
  // 15 % of the events but at least 100: 150 for n = 1000, while n = 200 needs half of them.
  const std::size_t min_members = std::max<std::size_t>(15 * n / 100, 100);
  std::vector<std::pair<double, std::size_t>> bands;  // centre, members
  for (double centre : centres)
    if (const std::size_t size = band_size(centre); size >= min_members) bands.emplace_back(centre, size);
  if (bands.empty()) return std::nullopt;
  const std::pair<double, std::size_t>* chosen = nullptr;
  // Bands ascend in y/x. Two cells passing together add area more than height, so singlets are the
  // lowest band when y is area and the highest when y is height. Without an orientation the
  // fullest band is taken, the later one on a tie, and it must hold at least half the events.
  switch (mode) {
    case PulsePairOrientation::XHeightYArea: chosen = &bands.front(); break;
    case PulsePairOrientation::XAreaYHeight: chosen = &bands.back(); break;
    case PulsePairOrientation::NotAPulsePair:
      for (const auto& band : bands)
        if (chosen == nullptr || band.second >= chosen->second) chosen = &band;
      if (2 * chosen->second < n) return std::nullopt;
      break;
  }
  std::vector<Pair> m;
  m.reserve(chosen->second);
  // A distance of 0.12 in the logarithm keeps y/x between about 0.89 and 1.13 times the band's
  // centre.
  for (std::size_t i = 0; i < n; ++i)
    if (std::abs(ratio[i] - chosen->first) <= 0.12) m.push_back(kept[i]);
  // A NaN centre can pass band_size, as its comparisons are false, yet it gathers no members here;
  // stopping now avoids dividing by zero.
  if (m.size() < 2) return std::nullopt;
  double sx = 0, sy = 0;
  for (auto [x, y] : m) sx += x, sy += y;
  const double mx = sx / static_cast<double>(m.size()), my = sy / static_cast<double>(m.size());
  double sxx = 0, sxy = 0;
  for (auto [x, y] : m) sxx += (x - mx) * (x - mx), sxy += (x - mx) * (y - my);
  // Identical x values give sxx = 0 and infinite ones a non-finite sum; neither defines a slope.
  if (!std::isfinite(sxx) || !(sxx > 0)) return std::nullopt;
  const double slope = sxy / sxx, intercept = my - mx * slope;
  if (!std::isfinite(slope) || !std::isfinite(intercept)) return std::nullopt;
  std::vector<double> res(m.size()), xs(m.size());
  for (std::size_t i = 0; i < m.size(); ++i) {
    res[i] = m[i].second - (slope * m[i].first + intercept);
    xs[i] = m[i].first;
  }
  const double m1 = static_cast<double>(m.size() - 1);
  const std::vector<double> xr = at_ranks(xs, {nearest(0.05 * m1), nearest(0.95 * m1)});
  SingletTrend out;
  out.slope = slope;
  out.x_lo = xr[0];
  out.x_hi = xr[1];
  if (!(out.x_lo < out.x_hi)) return std::nullopt;
  // Moves the line by the median residual so that stragglers on one side do not pull it, leaving
  // the slope as fitted. With 200 members, position 99.5 rounds to rank 100, the upper middle
  // value.
  out.intercept = intercept + at_ranks(res, {nearest(0.5 * m1)})[0];
  return out;
}

// An empty result means no objection. A miss and a wrong tilt are separate reasons, and an ellipse
// can collect both.
std::vector<std::string> check_singlet_ellipse(const GateSpec& gate, const SingletTrend& trend,
                                               PulsePairOrientation orientation) {
  const std::unique_ptr<GateShape> shape = shape_of(gate);
  if (!shape) return {"singlet_geometry_unverifiable:not_a_2d_shape"};
  std::vector<std::string> reasons;
  double slope = trend.slope;
  bool on = line_hits(*shape, trend.slope, trend.intercept, trend.x_lo, trend.x_hi);
  if (!on) {
    // g0 and g1 become the gate's extent in x, whatever its shape.
    double g0 = 0, g1 = 0;
    bool extent = true;
    if (gate.is<GateSpec::Rectangle>()) {
      g0 = gate.as<GateSpec::Rectangle>().x_min;
      g1 = gate.as<GateSpec::Rectangle>().x_max;
    } else if (gate.is<GateSpec::Polygon>()) {
      g0 = std::numeric_limits<double>::infinity();
      g1 = -g0;
      bool any = false;
      // NaN vertices are skipped; if none remain there is no extent and no refit.
      for (auto [x, y] : gate.as<GateSpec::Polygon>().vertices)
        if (!std::isnan(x)) g0 = std::min(g0, x), g1 = std::max(g1, x), any = true;
      extent = any && g0 <= g1;
    } else {
      const auto& e = gate.as<GateSpec::Ellipse>();
      // Half-width of the rotated ellipse along x: radius_x at rotation 0, radius_y at a quarter
      // turn.
      const double half =
          std::sqrt(std::pow(e.radius_x * std::cos(e.rotation), 2) + std::pow(e.radius_y * std::sin(e.rotation), 2));
      g0 = e.center_x - half;
      g1 = e.center_x + half;
    }
    const auto window = extent ? robust_x_window(trend.points, g0, g1) : std::nullopt;
    if (window) {
      const double inf = std::numeric_limits<double>::infinity();
      auto c = find_singlet_corridor(trend.points, orientation, -inf, inf);
      // A corridor fitted to all points counts if its x range overlaps the gate's window;
      // otherwise the fit is repeated inside that window, so a gate on a smaller population is
      // judged by its own trend.
      if (!(c && c->x_hi >= window->first && window->second >= c->x_lo))
        c = find_singlet_corridor(trend.points, orientation, window->first, window->second);
      if (c && line_hits(*shape, c->slope, c->intercept, c->x_lo, c->x_hi)) {
        on = true;
        // The tilt test below must compare with the line the gate actually met.
        slope = c->slope;
      }
    }
    if (!on) {
      reasons.push_back("singlet_off_corridor:y=" + printed("%.4f", trend.slope) + "*x" +
                        printed("%+.0f", trend.intercept) + "_over_x[" + printed("%.0f", trend.x_lo) + "," +
                        printed("%.0f", trend.x_hi) + "]");
      slope = trend.slope;
    }
  }
  if (gate.is<GateSpec::Ellipse>()) {
    const auto& e = gate.as<GateSpec::Ellipse>();
    // A circle has no long axis to compare.
    if (!(e.radius_x == e.radius_y)) {
      const double pi = std::numbers::pi;
      const double l = e.radius_y < e.radius_x ? e.rotation : e.rotation + pi / 2;
      const double beta = std::atan(slope);
      // An axis has no direction, so angles are taken modulo 180° and folded to at most 90°: a
      // long axis at 170° and a corridor at 10° differ by 160°, hence 20°. More than 45° counts as
      // lying across.
      double d = std::fmod(l - beta, pi);
      if (d < 0) d += pi;
      const double other = pi - d;
      if (!std::isnan(other)) d = std::min(d, other);
      if (d > pi / 4)
        reasons.push_back("singlet_ellipse_across_corridor:long_axis_" + printed("%.1f", l * 180 / pi) +
                          "deg_vs_corridor_" + printed("%.1f", beta * 180 / pi) + "deg");
    }
  }
  return reasons;
}

}  // namespace qv::proposer
