/*
 * Tests the search for a cut between negative and positive events in one channel. The inputs are
 * mixtures with known centres, many drawn on the unit asinh scale and turned back into data units,
 * and the tests check which method the search settles on: a valley, a mixture crossing, a tail cut
 * or a refusal text. Confidence goes down in that order from high through moderate to low.
 * `finding_of` unwraps the result where a finding is required; tests that allow a refusal inspect
 * the variant themselves.
 */
#include "core/proposer/threshold_search.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/proposer/numerics.hpp"

namespace qv::proposer {
namespace {

// Every search here gets this same cofactor and scale top, and the conversions to and from the
// unit scale must use the same pair for their values to be comparable.
constexpr double kC = 150, kTop = 262144;

// Values drawn on the unit asinh scale, given back in data units.
std::vector<double> unit_normals(std::mt19937_64& rng, double mu, double sigma, int n) {
  std::normal_distribution<double> d(mu, sigma);
  std::vector<double> v(static_cast<std::size_t>(n));
  for (double& x : v) x = from_unit_asinh(d(rng), kC, kTop);
  return v;
}

void append(std::vector<double>& to, const std::vector<double>& from) { to.insert(to.end(), from.begin(), from.end()); }

// A refusal is recorded as a failure without ending the test, and an empty finding is handed back
// so the caller's checks can still run. The reference otherwise points into `r`, so callers keep
// the result in a named variable; a temporary would be gone by the next statement.
const ThresholdFinding& finding_of(const std::variant<ThresholdFinding, std::string>& r) {
  if (const auto* text = std::get_if<std::string>(&r)) ADD_FAILURE() << "refused: " << *text;
  static const ThresholdFinding none;
  return std::holds_alternative<ThresholdFinding>(r) ? std::get<ThresholdFinding>(r) : none;
}

TEST(ThresholdSearch, NegativesAndLognormalPositivesGiveAHighConfidenceValley) {
  std::mt19937_64 rng(11);
  std::normal_distribution<double> neg(0, 80);
  std::lognormal_distribution<double> pos(std::log(5000.0), 0.35);
  std::vector<double> v;
  for (int i = 0; i < 60000; ++i) v.push_back(neg(rng));
  for (int i = 0; i < 40000; ++i) v.push_back(pos(rng));
  std::shuffle(v.begin(), v.end(), rng);
  const auto r = threshold_search(v, kC, kTop);
  const ThresholdFinding& f = finding_of(r);
  EXPECT_EQ(f.method, "valley");
  EXPECT_EQ(f.confidence, "high");
  EXPECT_EQ(f.analyzed, 100000u);
  // About 40000 positives were drawn, and the count above the cut may differ by no more than 40.
  EXPECT_NEAR(static_cast<double>(f.above), 40000.0, 40.0);
  // The generating density is nearly empty between the two modes.
  EXPECT_GT(f.cut, 250);
  EXPECT_LT(f.cut, 1500);
  ASSERT_EQ(f.modes.size(), 2u);
  EXPECT_LT(f.modes[0], 250);
  EXPECT_GT(f.modes[1], 2500);
  ASSERT_TRUE(f.valley_ratio);
  EXPECT_LT(*f.valley_ratio, 0.25);
  std::size_t above = 0;
  for (double x : v) above += x > f.cut ? 1 : 0;
  EXPECT_EQ(f.above, above);  // strictly above, over every value (none thinned)
}

// The crossing of two weighted normal densities between their means.
double true_crossing(double m1, double s1, double m2, double s2) {
  auto g = [&](double x) {
    return std::exp(-(x - m1) * (x - m1) / (2 * s1 * s1)) / s1 - std::exp(-(x - m2) * (x - m2) / (2 * s2 * s2)) / s2;
  };
  double lo = m1, hi = m2;
  // 200 halvings go well past the precision of a double.
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (g(mid) > 0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(ThresholdSearch, OverlappingNormalsSplitAtTheMixtureCrossing) {
  std::mt19937_64 rng(12);
  std::vector<double> v = unit_normals(rng, 0.45, 0.03, 50000);
  append(v, unit_normals(rng, 0.55, 0.04, 50000));
  std::shuffle(v.begin(), v.end(), rng);
  const auto r = threshold_search(v, kC, kTop);
  const ThresholdFinding& f = finding_of(r);
  EXPECT_EQ(f.method, "mixture");
  EXPECT_EQ(f.confidence, "moderate");
  // A valley ratio belongs to the valley method, so it is absent here and the separation is filled
  // in instead.
  EXPECT_FALSE(f.valley_ratio);
  ASSERT_TRUE(f.separation);
  EXPECT_GE(*f.separation, 2.0);
  // The crossing lies near 0.496, not at the midpoint 0.5, because the left normal is narrower.
  EXPECT_NEAR(to_unit_asinh(f.cut, kC, kTop), true_crossing(0.45, 0.03, 0.55, 0.04), 0.005);
}

TEST(ThresholdSearch, CloserNormalsFallToTheTailOrTheDistributionRefusal) {
  std::mt19937_64 rng(13);
  std::vector<double> v = unit_normals(rng, 0.45, 0.03, 50000);
  append(v, unit_normals(rng, 0.53, 0.04, 50000));
  const auto r = threshold_search(v, kC, kTop);
  // With the means 0.08 apart a tail cut of low confidence and a refusal are both accepted; a
  // valley or mixture is not.
  if (const auto* f = std::get_if<ThresholdFinding>(&r)) {
    EXPECT_TRUE(f->method == "upper_tail" || f->method == "lower_tail") << f->method;
    EXPECT_EQ(f->confidence, "low");
  } else {
    EXPECT_EQ(std::get<std::string>(r).rfind("no reliable threshold: this population shows one mode near ", 0), 0u);
  }
}

TEST(ThresholdSearch, Refusals) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> few(99, 10.0);
  // The address offset is the element's index, so the values run from 10 to 108 and the channel
  // does have spread. The 500 NaNs and the infinity added next must not count as events.
  for (double& x : few) x += static_cast<double>(&x - few.data());
  few.insert(few.end(), 500, nan);
  few.push_back(std::numeric_limits<double>::infinity());
  EXPECT_EQ(std::get<std::string>(threshold_search(few, kC, kTop)),
            "only 99 events in this population; a threshold needs at least 100");

  const std::vector<double> constant(5000, 1234.0);
  EXPECT_EQ(std::get<std::string>(threshold_search(constant, kC, kTop)),
            "the channel has no spread in this population");

  // One tight mode: the only cut sits 3 σ above it and leaves about 0.1 % above.
  std::mt19937_64 rng(14);
  const std::vector<double> one = unit_normals(rng, 0.6, 0.02, 60000);
  const std::string text = std::get<std::string>(threshold_search(one, kC, kTop));
  EXPECT_EQ(text.rfind("no reliable threshold: this population shows one mode near ", 0), 0u) << text;
  const std::size_t at = text.find("% of the events above it and ");
  ASSERT_NE(at, std::string::npos);
  // Searches backwards from the percent sign for the nearest "leave " and steps over its six
  // characters, so `share` is just the number.
  const std::size_t left = text.rfind("leave ", at) + 6;
  const std::string share = text.substr(left, at - left);
  // From the point to the end are three characters, as in "0.13".
  EXPECT_EQ(share.size() - share.find('.'), 3u) << share;  // two decimals
  EXPECT_LT(std::stod(share), 0.5);
  EXPECT_NE(text.find("% below, which is not a positive/negative split. Distribution: 1st percentile "),
            std::string::npos);
  EXPECT_NE(
      text.find(" (asinh cofactor 150.0). Check the marker on a plot of this population or against an FMO control"),
      std::string::npos);
  // The text ends with the word "control", without a full stop.
  EXPECT_EQ(text.back(), 'l');
}

TEST(ThresholdSearch, SpreadAroundZeroIsOneMode) {
  std::mt19937_64 rng(15);
  // Two narrow modes on either side of zero must not be split by a valley or a mixture. A tail cut
  // or a refusal passes.
  std::vector<double> v = unit_normals(rng, -0.1, 0.02, 50000);
  append(v, unit_normals(rng, 0.12, 0.02, 50000));
  const auto r = threshold_search(v, kC, kTop);
  if (const auto* f = std::get_if<ThresholdFinding>(&r)) {
    EXPECT_NE(f->method, "valley");
    EXPECT_NE(f->method, "mixture");
  }
}

TEST(ThresholdSearch, ValleyOutsideTheCentralRangeIsNoCandidate) {
  std::mt19937_64 rng(16);
  std::vector<double> v = unit_normals(rng, 0.3, 0.05, 99700);
  // These 300 events are 0.3 % of the total. The gap before them is nearly empty, yet a cut there
  // would lie too far out in the distribution to be accepted as a valley.
  append(v, unit_normals(rng, 0.8, 0.004, 300));
  const auto r = threshold_search(v, kC, kTop);
  if (const auto* f = std::get_if<ThresholdFinding>(&r)) {
    EXPECT_NE(f->method, "valley");
  }
}

TEST(ThresholdSearch, AnalysesAtMostTwoHundredThousandValues) {
  std::mt19937_64 rng(17);
  std::vector<double> v = unit_normals(rng, 0.2, 0.03, 150000);
  append(v, unit_normals(rng, 0.7, 0.03, 150000));
  std::shuffle(v.begin(), v.end(), rng);
  const auto r = threshold_search(v, kC, kTop);
  const ThresholdFinding& f = finding_of(r);
  // 300000 values go in and 200000 are analysed. `above` counts within the analysed ones, hence
  // about 100000 and not 150000.
  EXPECT_EQ(f.analyzed, 200000u);
  EXPECT_EQ(f.method, "valley");
  EXPECT_NEAR(static_cast<double>(f.above), 100000.0, 1500.0);
}

TEST(ThresholdSearch, PercentileTextOfNoValues) {
  EXPECT_EQ(percentile_text({}, 0.5, kC, kTop), "nan");
  const std::vector<double> u = {to_unit_asinh(5000, kC, kTop)};
  // With a single value the percentile is that value, converted back from the unit scale and
  // printed as a whole number.
  EXPECT_EQ(percentile_text(u, 2.0, kC, kTop), "5000");
}

}  // namespace
}  // namespace qv::proposer
