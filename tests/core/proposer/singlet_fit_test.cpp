/*
 * Tests the fits that separate singlets from doublets: a band along the area/height ridge, a cut
 * on pulse width, and the central trend and ellipse checks around them. `pulses` supplies events
 * with known doublets; the band test counts both groups inside the fitted polygon through
 * `shares_inside` and compares the slope with the independent estimate of `theil_sen`. The fits
 * return either a result or a refusal text, and the refusal tests pin the exact wording. Small
 * hand-made inputs cover the limits on event counts, angles and thinning.
 */
#include "core/proposer/singlet_fit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "core/proposer/central_trend.hpp"
#include "core/proposer/scatter_fit.hpp"
#include "core/proposer/singlet_corridor.hpp"

namespace qv::proposer {
namespace {

// Four parallel columns, one entry per event in each.
struct PulsePairs {
  std::vector<double> area, height, width;
  std::vector<bool> doublet;
};

// Singlets on height = 0.8 × area with a 2 % log spread; every tenth event a
// doublet with 1.9 × the area, 1.15 × the height and `width_factor` × the width.
PulsePairs pulses(unsigned seed, int n, double width_factor) {
  // A doublet's height/area ratio falls by 1.15 / 1.9 ≈ 0.605, about 0.5 in log units, against a
  // singlet spread of 0.02. Which events are doublets follows from the index, so their number is
  // exact: 10000 of 100000.
  std::mt19937_64 rng(seed);
  std::lognormal_distribution<double> area(std::log(60000.0), 0.3);
  std::normal_distribution<double> spread(0, 0.02), w(100, 4);
  PulsePairs p;
  for (int i = 0; i < n; ++i) {
    const double a = area(rng), h = 0.8 * a * std::exp(spread(rng)), wd = w(rng);
    const bool d = i % 10 == 9;
    p.area.push_back(d ? 1.9 * a : a);
    p.height.push_back(d ? 1.15 * h : h);
    p.width.push_back(d ? width_factor * wd : wd);
    p.doublet.push_back(d);
  }
  return p;
}

// Median of the slopes between all pairs of points, which a minority of outliers hardly moves.
// Pairs with equal x are skipped to avoid dividing by zero, so the input needs at least two
// different x values. Time and memory grow with the square of the point count: 1500 points already
// make over 1.1 million pairs.
double theil_sen(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> slopes;
  for (std::size_t i = 0; i < x.size(); ++i)
    for (std::size_t j = i + 1; j < x.size(); ++j)
      if (x[j] != x[i]) slopes.push_back((y[j] - y[i]) / (x[j] - x[i]));
  // Partial sorting is enough, as just the middle element is read; for an even count that is the
  // upper of the two middle slopes.
  std::nth_element(slopes.begin(), slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2), slopes.end());
  return slopes[slopes.size() / 2];
}

struct Shares {
  double singlets, doublets;
};

// Returns the fraction of each group inside the band, each relative to its own size, so the data
// must contain both singlets and doublets.
Shares shares_inside(const SingletBandFit& f, const std::vector<double>& x, const std::vector<double>& y,
                     const std::vector<bool>& doublet) {
  const std::vector<Point> poly(f.vertices.begin(), f.vertices.end());
  double s = 0, d = 0, ns = 0, nd = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const bool in = polygon_contains(poly, x[i], y[i]);
    (doublet[i] ? nd : ns) += 1;
    (doublet[i] ? d : s) += in ? 1 : 0;
  }
  return {s / ns, d / nd};
}

TEST(SingletBand, AreaOnXFollowsTheRidgeAndLeavesTheDoubletsOut) {
  const PulsePairs p = pulses(31, 100000, 1.6);
  // +1 goes with area on X, where doublets lie below the ridge; the mirrored test passes −1 for
  // height on X, where they lie above it.
  const auto r = fit_singlet_band(p.area, p.height, +1);
  ASSERT_TRUE(std::holds_alternative<SingletBandFit>(r)) << std::get<std::string>(r);
  const SingletBandFit& f = std::get<SingletBandFit>(r);
  EXPECT_TRUE(f.valley);
  // `lower` and `upper` are log offsets from the ridge, so they must have opposite signs for the
  // ridge to run inside the band.
  EXPECT_LT(f.lower, 0);
  EXPECT_GT(f.upper, 0);
  const Shares in = shares_inside(f, p.area, p.height, p.doublet);
  EXPECT_GE(in.singlets, 0.97);
  EXPECT_LE(in.doublets, 0.03);
  // The reference slope uses the first 1500 true singlets, which keeps the pairwise estimate
  // affordable and free of doublets.
  std::vector<double> sx, sy;
  for (std::size_t i = 0; i < p.area.size() && sx.size() < 1500; ++i)
    if (!p.doublet[i]) sx.push_back(p.area[i]), sy.push_back(p.height[i]);
  EXPECT_NEAR(f.slope, theil_sen(sx, sy), 0.02 * theil_sen(sx, sy));
  EXPECT_EQ(f.analyzed, 100000u);
  EXPECT_GT(f.doublet_side, 8000u);
}

TEST(SingletBand, HeightOnXGivesTheMirror) {
  const PulsePairs p = pulses(32, 100000, 1.6);
  const auto r = fit_singlet_band(p.height, p.area, -1);
  ASSERT_TRUE(std::holds_alternative<SingletBandFit>(r)) << std::get<std::string>(r);
  const SingletBandFit& f = std::get<SingletBandFit>(r);
  EXPECT_TRUE(f.valley);
  const Shares in = shares_inside(f, p.height, p.area, p.doublet);
  EXPECT_GE(in.singlets, 0.97);
  EXPECT_LE(in.doublets, 0.03);
  // The tolerance is 2 % of the slope 1.25, that is 0.025.
  EXPECT_NEAR(f.slope, 1 / 0.8, 0.02 / 0.8);
  // The lower edge is e^(−upper) and the upper edge e^(−lower) of the ridge.
  const double px = f.slope * f.vertices[0].first + f.intercept;
  EXPECT_NEAR(f.vertices[0].second, std::exp(-f.upper) * px, 1e-9 * px);
  EXPECT_NEAR(f.vertices[3].second, std::exp(-f.lower) * px, 1e-9 * px);
}

TEST(SingletBand, Refusals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  PulsePairs p = pulses(33, 205, 1.6);
  // Even steps spoil a height and odd steps an area, in six different events, so 205 − 6 = 199
  // complete pairs remain.
  for (int i = 0; i < 6; ++i) (i % 2 ? p.area : p.height)[static_cast<std::size_t>(i) * 5] = nan;
  EXPECT_EQ(std::get<std::string>(fit_singlet_band(p.area, p.height, +1)),
            "only 199 events with finite values; a singlet band needs at least 200");

  // A falling diagonal.
  std::vector<double> x, y;
  std::mt19937_64 rng(34);
  std::uniform_real_distribution<double> u(1000, 100000);
  std::normal_distribution<double> e(0, 0.01);
  for (int i = 0; i < 5000; ++i) {
    const double v = u(rng);
    x.push_back(v);
    // y falls by about 1 for each unit of x, so the ridge slope in the refusal is negative.
    y.push_back((120000 - v) * std::exp(e(rng)));
  }
  const std::string text = std::get<std::string>(fit_singlet_band(x, y, +1));
  EXPECT_EQ(text.rfind("the events do not run along a rising diagonal (ridge slope -", 0), 0u) << text;
  EXPECT_NE(text.find("), so there is no singlet line to follow"), std::string::npos);
  const std::size_t dot = text.find('.');
  // The distance from the point to the bracket counts the point itself plus four digits.
  EXPECT_EQ(text.find(')') - dot, 5u);  // four decimals

  // X never changes here, so no slope can be computed although there are 1000 events.
  std::vector<double> flat(1000, 5000.0), any(1000);
  for (std::size_t i = 0; i < any.size(); ++i) any[i] = static_cast<double>(i);
  EXPECT_EQ(std::get<std::string>(fit_singlet_band(flat, any, +1)),
            "no trend (too few events, or X has no spread, in the central sample)");
}

TEST(WidthCut, DoubletWidthsGiveAValleyBetweenTheModes) {
  const PulsePairs p = pulses(35, 100000, 1.6);
  const auto r = fit_width_cut(p.area, p.width);
  ASSERT_TRUE(std::holds_alternative<WidthCutFit>(r)) << std::get<std::string>(r);
  const WidthCutFit& f = std::get<WidthCutFit>(r);
  EXPECT_TRUE(f.valley);
  // The cut has to fall between 108 and 147.2, two deviations inside the singlet mode at 100 ± 4
  // and the doublet mode at 160 ± 6.4.
  EXPECT_GT(f.cut, 100 + 2 * 4);
  EXPECT_LT(f.cut, 160 - 2 * 6.4);
  EXPECT_EQ(f.vertices[2].second, f.cut);
  // Out of 90000 singlets and 10000 doublets this leaves room for a few misplaced events on either
  // side.
  EXPECT_GE(f.inside, 89000u);
  EXPECT_GE(f.wider, 9500u);
}

TEST(WidthCut, OneModeAndRefusals) {
  // A width factor of 1 gives doublets the same widths as singlets, so no valley exists and the
  // cut comes from the spread of the single mode, near 112.
  const PulsePairs p = pulses(36, 20000, 1.0);
  const auto r = fit_width_cut(p.area, p.width);
  ASSERT_TRUE(std::holds_alternative<WidthCutFit>(r));
  const WidthCutFit& f = std::get<WidthCutFit>(r);
  EXPECT_FALSE(f.valley);
  EXPECT_NEAR(f.cut, 100 + 3 * 4, 3.0);  // 3 σ above the mode
  const std::vector<double> same(500, 80.0);
  EXPECT_EQ(std::get<std::string>(fit_width_cut(p.area, same)), "the width channel has no spread");
  // The columns differ in length, and the event count in the text follows the shorter one.
  EXPECT_EQ(std::get<std::string>(fit_width_cut(std::vector<double>(199, 1.0), std::vector<double>(300, 2.0))),
            "only 199 events with finite values; a singlet gate needs at least 200");
}

TEST(SingletCorridor, WindowAndCorridorEdgeCases) {
  using P = std::pair<double, double>;
  const std::vector<P> one = {{5, 5}};
  // A single point has no extent in x, so there is no window.
  EXPECT_FALSE(robust_x_window(one, -1e9, 1e9));
  std::vector<P> pairs;
  for (int i = 1; i <= 199; ++i) pairs.emplace_back(i * 10.0, i * 20.0);
  const double inf = std::numeric_limits<double>::infinity();
  // 199 pairs yield no corridor even though they lie exactly on one line; the same line with 400
  // pairs does.
  EXPECT_FALSE(find_singlet_corridor(pairs, PulsePairOrientation::XAreaYHeight, -inf, inf));
  for (int i = 200; i <= 400; ++i) pairs.emplace_back(i * 10.0, i * 20.0);
  const auto c = find_singlet_corridor(pairs, PulsePairOrientation::NotAPulsePair, -inf, inf);
  ASSERT_TRUE(c);  // equal ratios: one band and the line through it
  EXPECT_NEAR(c->slope, 2.0, 1e-12);
  EXPECT_NEAR(c->intercept, 0.0, 1e-6);
}

TEST(SingletCorridor, EllipseChecks) {
  // This trend carries no points, so the gate is judged against the trend's own line, which runs
  // at 45°.
  SingletTrend t;
  t.slope = 1.0, t.intercept = 0, t.x_lo = 1000, t.x_hi = 5000;
  const double deg = 3.141592653589793 / 180;
  struct Case {
    double cx, cy, rx, ry, rot;
    std::size_t reasons;
  };
  // The centres lie on the line y = x, so just the angle can add a reason. An axis has no
  // direction, which is why a turn of 135° is the same as one of 45° the other way.
  const Case cases[] = {
      {3000, 3000, 800, 300, (45 + 40) * deg, 0},   // 40° off the corridor
      {3000, 3000, 800, 300, (45 + 50) * deg, 1},   // 50° off
      {3000, 3000, 500, 500, 90 * deg, 0},          // a circle never runs across
      {3000, 3000, 800, 300, (45 + 135) * deg, 0},  // 135° counts as 45°
  };
  for (const Case& c : cases) {
    GateSpec::Ellipse e{0, 1, c.cx, c.cy, c.rx, c.ry, c.rot};
    EXPECT_EQ(check_singlet_ellipse(GateSpec(e), t, PulsePairOrientation::XAreaYHeight).size(), c.reasons)
        << c.rot / deg;
  }
  // Both faults at once: the centre is 6000 above the line and the axis stands at 90° to it. The
  // position is reported before the angle.
  GateSpec::Ellipse away{0, 1, 3000, 9000, 800, 300, (45 + 90) * deg};
  const auto both = check_singlet_ellipse(GateSpec(away), t, PulsePairOrientation::XAreaYHeight);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0], "singlet_off_corridor:y=1.0000*x+0_over_x[1000,5000]");
  EXPECT_EQ(both[1].rfind("singlet_ellipse_across_corridor:long_axis_135.0deg_vs_corridor_45.0deg", 0), 0u);
  // A range covers one axis only and cannot be compared with a line, so the answer is a reason and
  // not an empty list.
  GateSpec::Range range{0, 1, 2};
  EXPECT_EQ(check_singlet_ellipse(GateSpec(range), t, PulsePairOrientation::XAreaYHeight),
            std::vector<std::string>{"singlet_geometry_unverifiable:not_a_2d_shape"});
}

TEST(CentralTrend, ThinsToFiftyThousandPointsInEventOrder) {
  std::vector<double> x(120000), y(120000);
  // x repeats 1 to 1000 and y lies exactly on 2x + 1, so thinning cannot change the fitted line.
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i % 1000) + 1, y[i] = 2 * x[i] + 1;
  const auto r = fit_central_trend(x, y);
  ASSERT_TRUE(std::holds_alternative<SingletTrend>(r));
  const SingletTrend& t = std::get<SingletTrend>(r);
  // Kept indices step by 2.4 and round down: 0, 2, 4, 7, 9 and so on.
  ASSERT_EQ(t.points.size(), 50000u);
  EXPECT_EQ(t.points[1].first, x[2]);  // floor(1 × 120000 / 50000) = 2
  EXPECT_NEAR(t.slope, 2.0, 1e-9);
  EXPECT_NEAR(t.intercept, 1.0, 1e-6);
}

}  // namespace
}  // namespace qv::proposer
