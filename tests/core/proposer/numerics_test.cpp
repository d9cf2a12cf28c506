/*
 * Runs the proposers' numeric helpers against two kinds of evidence. The golden tests take both
 * inputs and expected results from one JSON fixture, read through golden() and doubles(), and
 * compare them exactly or within a relative tolerance suited to the operation. The other tests use
 * small hand-made or seeded inputs to pin down edges the fixture does not name: ties, signed
 * zeros, NaN, empty ranges, refusals and cut-offs. Tests share nothing but the parsed fixture,
 * which none of them changes, so they can run in any order.
 */
#include "core/proposer/numerics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "core/analysis/sorting.hpp"
#include "core/json.hpp"
#include "core/proposer/scatter_fit.hpp"
#include "tests/support/test_env.hpp"

namespace qv::proposer {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The static is parsed on the first call and lives until the program ends, so references into it,
// such as g in the tests below, stay valid.
const Json& golden() {
  static const Json g = parse_json(test::read_file(test::fixture("proposers/numerics_golden.json")));
  return g;
}

std::vector<double> doubles(const Json& a) { return a.get<std::vector<double>>(); }

// The tolerance scales with b, so the expected value goes second. The equality arm accepts
// matching infinities, whose difference is NaN; an expected 0 leaves no tolerance, and a NaN on
// either side fails.
bool close_rel(double a, double b, double rel) { return std::abs(a - b) <= rel * std::abs(b) || a == b; }

TEST(ProposerNumericsGolden, PercentilesMatchLinearRule) {
  const Json& g = golden()["percentiles"];
  const std::vector<double> v = doubles(g["values"]), q = doubles(g["q"]), want = doubles(g["expected"]);
  // 4e-16 is just under two machine epsilons, so a result may differ by one to three units in the
  // last place, depending on where the value lies between powers of two.
  for (std::size_t i = 0; i < q.size(); ++i)
    EXPECT_TRUE(close_rel(interpolated_percentile(v, q[i]), want[i], 4e-16)) << "q " << q[i];
}

TEST(ProposerNumericsGolden, HistogramCountsMatchReference) {
  const Json& g = golden()["histogram"];
  const std::vector<double> got = histogram_counts(doubles(g["values"]), g["bins"].get<std::size_t>(),
                                                   g["lo"].get<double>(), g["hi"].get<double>());
  EXPECT_EQ(got, doubles(g["expected"]));
}

TEST(ProposerNumericsGolden, SmoothingMatchesRenormalisedCorrelation) {
  for (const Json& c : golden()["smooth"]) {
    const std::vector<double> got = gaussian_smooth(doubles(c["seq"]), c["sigma"].get<double>());
    const std::vector<double> want = doubles(c["expected"]);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_TRUE(close_rel(got[i], want[i], 1e-12)) << "sigma " << c["sigma"] << " bin " << i;
  }
}

TEST(ProposerNumericsGolden, MixtureMatchesSixtySphericalEmSteps) {
  for (const Json& c : golden()["mixture"]) {
    const auto fit = fit_two_gaussians(doubles(c["values"]), c["split"].get<double>());
    ASSERT_TRUE(fit) << c["name"];
    const std::vector<double> want = doubles(c["expected"]);
    // The order must follow the fixture's array, low component first, because a failure names the
    // field by its index alone.
    const double got[6] = {fit->w_lo, fit->mu_lo, fit->sigma_lo, fit->w_hi, fit->mu_hi, fit->sigma_hi};
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(close_rel(got[k], want[k], 1e-9)) << c["name"] << " field " << k;
  }
}

TEST(ProposerNumericsGolden, HullMatchesReferenceVertices) {
  const Json& g = golden()["hull"];
  std::vector<Point> pts;
  for (const Json& p : g["points"]) pts.emplace_back(p[0].get<double>(), p[1].get<double>());
  std::vector<Point> want;
  for (const Json& p : g["expected"]) want.emplace_back(p[0].get<double>(), p[1].get<double>());
  // Same counter-clockwise cycle; ours starts at the smallest x.
  const auto start = std::min_element(want.begin(), want.end());
  // Rotation changes the starting vertex but not the direction, so a hull listed clockwise would
  // still fail the exact comparison.
  std::rotate(want.begin(), start, want.end());
  EXPECT_EQ(convex_hull(pts), want);
}

TEST(ProposerNumerics, SelectionGivesTheSortedPercentiles) {
  std::mt19937_64 rng(3);
  std::normal_distribution<double> d(0, 1);
  for (std::size_t n : {1u, 2u, 7u, 1000u, 70001u}) {
    std::vector<double> v(n);
    // The values have a standard deviation of about 5 in steps of 0.1, so 70001 draws share a few
    // hundred distinct values.
    for (double& x : v) x = std::round(d(rng) * 50) / 10;  // many ties
    std::vector<double> sorted = v;
    sort_ascending(sorted);
    ASSERT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    for (double q : {0.0, 0.001, 0.5, 0.999, 1.0}) {
      // A new copy for each q keeps whatever one selection does to its input from reaching the
      // next.
      std::vector<double> copy = v;
      EXPECT_EQ(select_percentile(copy, q), interpolated_percentile(sorted, q)) << n << " " << q;
    }
  }
}

TEST(ProposerNumerics, TotalOrderSort) {
  // Plain < cannot give this order: it finds −0 and +0 equal, and NaN breaks the ordering a sort
  // relies on. The sign bit decides here, which puts −NaN before −inf and +NaN after +inf, and is
  // why the checks use signbit.
  std::vector<double> v = {kNaN, 1.0, -0.0, -kInf, 0.0, -kNaN, kInf, -1.0, 0.0, -0.0};
  sort_total_order(v);
  EXPECT_TRUE(std::isnan(v[0]) && std::signbit(v[0]));
  EXPECT_EQ(v[1], -kInf);
  EXPECT_EQ(v[2], -1.0);
  EXPECT_TRUE(v[3] == 0 && std::signbit(v[3]) && std::signbit(v[4]));
  EXPECT_TRUE(v[5] == 0 && !std::signbit(v[5]) && !std::signbit(v[6]));
  EXPECT_EQ(v[7], 1.0);
  EXPECT_EQ(v[8], kInf);
  EXPECT_TRUE(std::isnan(v[9]) && !std::signbit(v[9]));
}

TEST(ProposerNumerics, AsinhScaleEndsAndInverse) {
  EXPECT_DOUBLE_EQ(to_unit_asinh(262144, 150, 262144), 1.0);
  EXPECT_EQ(to_unit_asinh(0, 150, 262144), 0.0);
  EXPECT_LT(to_unit_asinh(-300, 150, 262144), 0.0);
  // The allowed error is 1e-9 up to magnitude 1 and relative above it, so 1e5 may come back off by
  // 1e-4.
  for (double x : {-5000.0, -3.0, 0.5, 150.0, 1e5})
    EXPECT_NEAR(from_unit_asinh(to_unit_asinh(x, 150, 262144), 150, 262144), x, 1e-9 * std::max(1.0, std::abs(x)));
}

TEST(ProposerNumerics, HistogramEdges) {
  struct Case {
    std::vector<double> values;
    double lo, hi;
    std::vector<double> want;
  };
  // With 4 bins over 0 to 1 each is 0.25 wide, and a value on an inner edge counts in the bin
  // above: 0.25 goes to bin 1 and 0.5 to bin 2. Values outside the range are dropped, not moved
  // into the end bins.
  const std::vector<Case> cases = {
      {{0.5, 1.0}, 1.0, 1.0, {0, 0, 0, 0}},        // lo = hi: nothing counted
      {{0.0, 1.0, 0.25}, 0.0, 1.0, {1, 1, 0, 1}},  // (hi − lo) / w = 4 at hi: the last bin
      {{-0.01, 1.01, kNaN, kInf, 0.5}, 0.0, 1.0, {0, 0, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(histogram_counts(c.values, 4, c.lo, c.hi), c.want);
}

TEST(ProposerNumerics, SmoothingKeepsConstantsAndCopiesWithoutSigma) {
  const std::vector<double> flat(30, 7.0);
  // Near the ends part of the kernel falls outside the sequence; without renormalised weights the
  // end bins would sink below 7.
  for (double v : gaussian_smooth(flat, 2.5)) EXPECT_NEAR(v, 7.0, 1e-12);
  const std::vector<double> seq = {1, 5, 2, 8};
  EXPECT_EQ(gaussian_smooth(seq, 0), seq);
  EXPECT_EQ(gaussian_smooth(seq, -1), seq);
}

TEST(ProposerNumerics, PeakFinding) {
  struct Case {
    const char* what;
    std::vector<double> seq;
    double f;
    std::vector<std::size_t> want;
  };
  // A dip is measured against the lower of its two peaks: 5.5 is 92 % of 6, so those peaks merge
  // although it is 61 % of 9. On a merge the higher peak survives, and the left one if they are
  // equal. In the last case 9 is 95 % of 9.5, so index 3 merges into index 1; the dip to 3 then
  // keeps 10 and 9.8 apart.
  const std::vector<Case> cases = {
      {"all zero", {0, 0, 0}, 0.03, {}},
      {"all negative", {-3, -1, -2}, 0.03, {}},
      {"85 % dip merges into the left", {1, 10, 8.5, 10, 1}, 0.03, {1}},
      {"79 % dip stays", {1, 10, 7.9, 10, 1}, 0.03, {1, 3}},
      {"rising: last index", {1, 2, 3, 4}, 0.03, {3}},
      {"falling: first index", {4, 3, 2, 1}, 0.03, {0}},
      {"plateau gives its right end", {0, 5, 5, 5, 0}, 0.03, {3}},
      {"below the fraction", {0, 1, 0, 100, 0}, 0.05, {3}},
      {"higher right peak wins the merge", {0, 6, 5.5, 9, 0}, 0.03, {3}},
      {"one element", {2}, 0.5, {0}},
      {"rescan from the start", {0, 10, 9, 9.5, 3, 9.8, 0}, 0.03, {1, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(find_peaks(c.seq, c.f), c.want) << c.what;
}

TEST(ProposerNumerics, ArgminBetweenTotalOrderFirstIndex) {
  const std::vector<double> seq = {5, 1, 3, 1, 0.0, -0.0, 9};
  EXPECT_EQ(argmin_between(seq, 0, 3), 1u);  // first of equal values
  EXPECT_EQ(argmin_between(seq, 2, 2), 2u);  // a = b
  EXPECT_EQ(argmin_between(seq, 4, 1), 4u);  // a > b
  EXPECT_EQ(argmin_between(seq, 4, 6), 5u);  // −0 below +0
  // A scan using plain < would stay at index 0, since no number compares less than NaN.
  const std::vector<double> nan_first = {kNaN, 2, 1};
  EXPECT_EQ(argmin_between(nan_first, 0, 2), 2u);  // NaN orders above every number
}

TEST(ProposerNumerics, MixtureRefusals) {
  std::vector<double> v(200);
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<double>(i);
  EXPECT_FALSE(fit_two_gaussians(v, 18.0));    // 19 values at or below the split
  EXPECT_TRUE(fit_two_gaussians(v, 19.0));     // 20
  EXPECT_FALSE(fit_two_gaussians(v, 1000.0));  // split above every value
}

TEST(ProposerNumerics, MixtureSeparationConditions) {
  const double c = 150, top = 262144;
  // The expected separation is 1.414 × 0.4 / 0.05, about 11.3. Each fit below breaks one
  // condition: a weight of 0.04, an upper mean that is not above zero, or a gap of 0.1 that is
  // just 2 σ.
  const TwoGaussianFit good{0.5, 0.2, 0.03, 0.5, 0.6, 0.04};
  ASSERT_TRUE(mixture_separation(good, c, top));
  EXPECT_NEAR(*mixture_separation(good, c, top), std::sqrt(2.0) * 0.4 / std::sqrt(0.03 * 0.03 + 0.04 * 0.04), 1e-12);
  TwoGaussianFit light = good;
  light.w_lo = 0.04, light.w_hi = 0.96;
  EXPECT_FALSE(mixture_separation(light, c, top));
  TwoGaussianFit negative{0.5, -0.6, 0.03, 0.5, -0.1, 0.04};
  EXPECT_FALSE(mixture_separation(negative, c, top));
  TwoGaussianFit zero{0.5, -0.6, 0.03, 0.5, 0.0, 0.04};
  EXPECT_FALSE(mixture_separation(zero, c, top));
  TwoGaussianFit close{0.5, 0.2, 0.05, 0.5, 0.3, 0.05};  // within 2.33 σ
  EXPECT_FALSE(mixture_separation(close, c, top));
}

TEST(ProposerNumerics, FiniteScatterPairs) {
  const std::vector<double> x = {1, kNaN, 3, 4, kInf, 6};
  const std::vector<double> y = {10, 20, 30, -kInf, 50};
  const auto p = finite_scatter_pairs(x, y);
  ASSERT_EQ(p.size(), 2u);  // common prefix of 5, three pairs dropped
  EXPECT_EQ(p[0].x, 1);
  EXPECT_EQ(p[1].y, 30);
  std::vector<double> big(450000, 1.0);
  // The marked first element shows that thinning 450000 pairs to 200000 keeps the first pair.
  big[0] = 7;
  const auto thinned = finite_scatter_pairs(big, big);
  EXPECT_EQ(thinned.size(), 200000u);
  EXPECT_EQ(thinned[0].x, 7);
}

TEST(ProposerNumerics, DebrisCut) {
  // 99 kept values: no valley, P0.5 clamped at zero.
  std::vector<double> few(99);
  // The values run from −10 to 88, so the 0.5th percentile is about −9.5 before the clamp.
  for (std::size_t i = 0; i < few.size(); ++i) few[i] = static_cast<double>(i) - 10;
  const DebrisCut small = debris_cut(few);
  EXPECT_FALSE(small.valley);
  EXPECT_EQ(small.cut, 0.0);

  // Debris mode near zero, cells around 60,000, a saturated pile at the top.
  std::mt19937_64 rng(5);
  std::normal_distribution<double> debris(4000, 1500), cells(60000, 8000);
  std::vector<double> v;
  for (int i = 0; i < 3000; ++i) v.push_back(std::abs(debris(rng)));
  for (int i = 0; i < 20000; ++i) v.push_back(cells(rng));
  std::vector<double> with_pile = v;
  for (int i = 0; i < 200; ++i) with_pile.push_back(262143);
  // Both samples are sorted before the call; the two short inputs in this test are already
  // ascending.
  std::sort(v.begin(), v.end());
  std::sort(with_pile.begin(), with_pile.end());
  const DebrisCut cut = debris_cut(v);
  EXPECT_TRUE(cut.valley);
  // The bounds are 2 σ above the debris mean and 2.5 σ below the cell mean, so the cut has to land
  // in the gap between the modes.
  EXPECT_GT(cut.cut, 7000);
  EXPECT_LT(cut.cut, 40000);
  // The pile (1 % of the values) takes no part in the percentiles, so the cut
  // stays where it was.
  EXPECT_EQ(debris_cut(with_pile).cut, cut.cut);
  EXPECT_EQ(debris_cut(std::vector<double>{5.0}).cut, 0.0);  // everything trimmed
}

}  // namespace
}  // namespace qv::proposer
