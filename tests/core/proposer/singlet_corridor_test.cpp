/*
 * Tests the search for the singlet line in area/height pairs and the check of an ellipse gate
 * against that line. `pulse_truth` makes pairs with a known doublet flag, the search sees the
 * pairs alone, and `singlet_share` uses the flags to measure how clean the found band is. The
 * orientation argument decides which of several ratio bands counts as the singlets. The ellipse
 * check returns a list of reasons, empty when the gate fits the corridor.
 */
#include "core/proposer/singlet_corridor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace qv::proposer {
namespace {

using Pair = std::pair<double, double>;

// `doublet[i]` belongs to `pairs[i]`; both grow together in `pulse_truth`.
struct Truth {
  std::vector<Pair> pairs;
  std::vector<bool> doublet;
};

// Singlets with height = 0.87 × area and a 2 % spread; 15 % doublets with
// twice the area at a singlet's height. `area_on_x` puts the area on X.
Truth pulse_truth(unsigned seed, int n, bool area_on_x) {
  std::mt19937_64 rng(seed);
  std::lognormal_distribution<double> area(std::log(50000.0), 0.35);
  std::normal_distribution<double> noise(0, 0.02);
  std::uniform_real_distribution<double> u(0, 1);
  Truth t;
  for (int i = 0; i < n; ++i) {
    double a = area(rng);
    // The height is taken before the area is doubled, so a doublet has a height/area ratio near
    // 0.435 instead of 0.87. That is 0.69 away in log units, far outside the ±0.12 band.
    const double h = 0.87 * a * (1 + noise(rng));
    const bool d = u(rng) < 0.15;
    if (d) a *= 2;
    t.pairs.push_back(area_on_x ? Pair{a, h} : Pair{h, a});
    t.doublet.push_back(d);
  }
  return t;
}

// The share of singlets among the events within the corridor's ±0.12 log
// band around its line.
double singlet_share(const Truth& t, const SingletTrend& c) {
  double in = 0, singlets = 0;
  for (std::size_t i = 0; i < t.pairs.size(); ++i) {
    const auto [x, y] = t.pairs[i];
    const double line = c.slope * x + c.intercept;
    // The sign tests come first so that the division and the logarithm get a positive line. The
    // band accepts y from about 0.887 to 1.127 times the line.
    if (x <= 0 || line <= 0 || std::abs(std::log(y / line)) > 0.12) continue;
    ++in;
    singlets += !t.doublet[i];
  }
  // An empty band yields 0, which fails the caller's 0.95 limit instead of dividing by zero.
  return in > 0 ? singlets / in : 0;
}

TEST(SingletCorridor, KnownTruthInBothAxisOrders) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    bool area_on_x;
    PulsePairOrientation mode;
    double slope;
  };
  // Swapping the axes inverts the slope, 1 / 0.87 ≈ 1.149. Without an orientation the singlets are
  // still found, since they make up about 85 % of the events.
  for (const Case& k :
       {Case{true, PulsePairOrientation::XAreaYHeight, 0.87}, Case{false, PulsePairOrientation::XHeightYArea, 1 / 0.87},
        Case{true, PulsePairOrientation::NotAPulsePair, 0.87},
        Case{false, PulsePairOrientation::NotAPulsePair, 1 / 0.87}}) {
    SCOPED_TRACE(static_cast<int>(k.mode));
    const Truth t = pulse_truth(11, 50000, k.area_on_x);
    const auto c = find_singlet_corridor(t.pairs, k.mode, -inf, inf);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->slope, k.slope, 0.02 * k.slope);
    EXPECT_GE(singlet_share(t, *c), 0.95);
    EXPECT_LT(c->x_lo, c->x_hi);
    EXPECT_TRUE(c->points.empty());
  }
}

TEST(SingletCorridor, MostPopulatedBandNeedsHalfTheEvents) {
  const double inf = std::numeric_limits<double>::infinity();
  // Three bands of ratio 1, 2 and 4 holding 49 %, 26 % and 25 %.
  std::vector<Pair> pairs;
  for (int i = 0; i < 1000; ++i) {
    const double x = 1000 + i;
    const double ratio = i < 490 ? 1 : i < 750 ? 2 : 4;
    pairs.emplace_back(x, ratio * x);
  }
  // With no orientation the largest band must hold half of the events, and 490 of 1000 falls
  // short.
  EXPECT_FALSE(find_singlet_corridor(pairs, PulsePairOrientation::NotAPulsePair, -inf, inf));
  // With area on Y doublets have the higher y/x, so the lowest band is taken as singlets; with
  // area on X it is the highest band, ratio 4.
  const auto low = find_singlet_corridor(pairs, PulsePairOrientation::XHeightYArea, -inf, inf);
  ASSERT_TRUE(low);
  EXPECT_NEAR(low->slope, 1.0, 1e-9);
  const auto high = find_singlet_corridor(pairs, PulsePairOrientation::XAreaYHeight, -inf, inf);
  ASSERT_TRUE(high);
  EXPECT_NEAR(high->slope, 4.0, 1e-9);
  // One broad band: no ±0.12 window holds max(15 %, 100) of the pairs.
  std::vector<Pair> broad;
  // The log ratio climbs evenly from −3 to 3 over 600 pairs, so a window 0.24 wide holds about 24
  // of them, well under the 100 required.
  for (int i = 0; i < 600; ++i) broad.emplace_back(1000 + i, (1000 + i) * std::exp(-3.0 + 6.0 * i / 599));
  EXPECT_FALSE(find_singlet_corridor(broad, PulsePairOrientation::NotAPulsePair, -inf, inf));
}

TEST(SingletCorridor, EllipseAlongAcrossOrBesideTheFoundCorridor) {
  const Truth t = pulse_truth(13, 50000, true);
  SingletTrend trend;
  trend.points = t.pairs;
  // A trend that misses the data on purpose: only the corridor search on
  // its points can put a gate on the singlet line.
  trend.slope = 0.2, trend.intercept = 0, trend.x_lo = 20000, trend.x_hi = 80000;
  const double along = std::atan(0.87);
  const GateSpec on_line(GateSpec::Ellipse{0, 1, 50000, 0.87 * 50000, 20000, 2000, along});
  EXPECT_TRUE(check_singlet_ellipse(on_line, trend, PulsePairOrientation::XAreaYHeight).empty());
  // A quarter turn takes the long axis from 41.0° to 131.0°. Only the start of the reason is
  // compared, because the corridor angle after it depends on the drawn data.
  const GateSpec across(GateSpec::Ellipse{0, 1, 50000, 0.87 * 50000, 20000, 2000, along + 1.5707963267948966});
  const auto a = check_singlet_ellipse(across, trend, PulsePairOrientation::XAreaYHeight);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].rfind("singlet_ellipse_across_corridor:long_axis_131.0deg_vs_corridor_", 0), 0u) << a[0];
  // The centre sits at y = 80000, well above the singlets. The expected reason quotes the line and
  // x range of the trend passed in, not those of the corridor found in its points.
  const GateSpec beside(GateSpec::Ellipse{0, 1, 50000, 1.6 * 50000, 20000, 2000, along});
  const auto b = check_singlet_ellipse(beside, trend, PulsePairOrientation::XAreaYHeight);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0], "singlet_off_corridor:y=0.2000*x+0_over_x[20000,80000]");
}

}  // namespace
}  // namespace qv::proposer
