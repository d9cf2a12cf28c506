// The channel scale of find_threshold (base from the range, negative spread,
// cap at the top; min and max) and the upper edge of the low side-scatter
// cluster.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "app/copilot/proposers/channel_scale.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Evenly spaced values from lo to hi, both ends included, in ascending order when lo < hi. n must
// be at least 2, as the step divides by n - 1.
std::vector<double> spread(double lo, double hi, std::size_t n) {
  std::vector<double> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = lo + (hi - lo) * static_cast<double>(i) / static_cast<double>(n - 1);
  return v;
}

TEST(ChannelScale, BaseFromRangeNegativeSpreadAndTop) {
  // No negatives: B = 150, t = 0, cofactor min(150, top).
  ChannelScale s = channel_scale_of(spread(0, 100000, 5000), 262144);
  EXPECT_EQ(s.cofactor, 150);
  EXPECT_EQ(s.min, 0);
  EXPECT_EQ(s.max, 100000);
  // The top lies about 0.1 % below the maximum of evenly spread values, so it behaves like a high
  // percentile and not like the maximum.
  EXPECT_NEAR(s.top, 99900, 30);
  // Top below 150 caps the cofactor.
  EXPECT_NEAR(channel_scale_of(spread(0, 50, 5000), 262144).cofactor, channel_scale_of(spread(0, 50, 5000), 262144).top,
              0);
  // Range 1,024: B = 0.5859375; cofactor within [B, 4B].
  EXPECT_EQ(channel_scale_of(spread(0, 1000, 5000), 1024).cofactor, 0.5859375);
  // B scales with the range: 150 * 1024 / 262144 = 0.5859375. Fifty values of -100 would ask for
  // 2.9 * 100 = 290, far over the limit of 4B = 2.34375, so the limit is returned.
  std::vector<double> wide_negatives = spread(0, 1000, 5000);
  for (int i = 0; i < 50; ++i) wide_negatives.push_back(-100);
  EXPECT_EQ(channel_scale_of(wide_negatives, 1024).cofactor, 4 * 0.5859375);
  // Range missing, not finite or at most 1: B = 150.
  for (double r : {std::nan(""), std::numeric_limits<double>::infinity(), 1.0, 0.0})
    EXPECT_EQ(channel_scale_of(spread(0, 100000, 5000), r).cofactor, 150) << r;
}

TEST(ChannelScale, TwentyNegativesMakeTheSpread) {
  std::vector<double> v = spread(0, 100000, 5000);
  // Nineteen negatives are one too few to be used, so the cofactor stays at B even though their
  // size alone would give a larger one.
  for (int i = 0; i < 19; ++i) v.push_back(-100.0 - i);
  EXPECT_EQ(channel_scale_of(v, 262144).cofactor, 150);  // t = 0, B = 150
  v.push_back(-500);                                     // 20 magnitudes 100 … 118 and 500: median 109.5
  // The 10th and 11th magnitudes are 109 and 110, hence 109.5. The result, 317.55, lies between B
  // = 150 and 4B = 600 and is returned without clamping.
  EXPECT_DOUBLE_EQ(channel_scale_of(v, 262144).cofactor, 2.9 * 109.5);
  // Now 200 of 220 magnitudes are 1000, so the median is 1000 and 2.9 * 1000 = 2900 exceeds the
  // limit.
  for (int i = 0; i < 200; ++i) v.push_back(-1000);
  EXPECT_EQ(channel_scale_of(v, 262144).cofactor, 600);  // clamped at 4B
}

TEST(ChannelScale, NoFiniteValue) {
  const ChannelScale s = channel_scale_of(std::vector<double>(10, std::nan("")), 262144);
  // With nothing finite to compare, min stays above max, which a caller can use to recognise the
  // case; top falls back to the range passed in.
  EXPECT_EQ(s.min, std::numeric_limits<double>::infinity());
  EXPECT_EQ(s.max, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(s.top, 262144);
}

TEST(ChannelScale, MeasuredOverTheWholeFileNotTheGate) {
  test::TempDir dir;
  test::FcsSpec spec;
  spec.params = {{"FL1-A", "CD4"}};
  spec.params[0].range = "1024";
  for (int i = 0; i < 300; ++i) spec.events.push_back({static_cast<double>(i)});
  ProposerPopulation pop;
  pop.path = test::write_fcs(dir / "scale.fcs", spec).string();
  // The gate admits values from 0 to 10 only, yet the maximum expected below is 299, the last
  // event of the file. The cofactor comes from the "1024" range in the file.
  pop.gate = read_gate_spec(parse_json(R"({"type":"range","param_index":0,"min":0,"max":10})"));
  auto s = measure_channel_scale(pop, 0);
  ASSERT_TRUE(std::holds_alternative<ChannelScale>(s)) << std::get<std::string>(s);
  EXPECT_EQ(std::get<ChannelScale>(s).max, 299);
  EXPECT_EQ(std::get<ChannelScale>(s).cofactor, 0.5859375);
  // The file has a single channel, so index 4 yields the string alternative of the result and no
  // scale.
  auto bad = measure_channel_scale(pop, 4);
  ASSERT_TRUE(std::holds_alternative<std::string>(bad));
  EXPECT_EQ(std::get<std::string>(bad).rfind("Could not read the channel: ", 0), 0u) << std::get<std::string>(bad);
}

std::vector<double> log_normal_cluster(double centre, double sd, std::size_t n, std::mt19937& rng) {
  // The spread sd is in decades, as the draws are made on the log10 scale. The generator is shared
  // by reference, so each call continues its sequence and reordering calls changes the data.
  std::normal_distribution<double> d(std::log10(centre), sd);
  std::vector<double> v(n);
  for (double& x : v) x = std::pow(10.0, d(rng));
  return v;
}

TEST(LowScatterClusterEdge, NeedsTwoHundredPositiveValues) {
  std::vector<double> v = spread(100, 200, 199);
  // Put at the front to keep the values ascending. The vector now holds 201 values but still only
  // 199 positive ones, so the count must leave out zero and negatives.
  v.insert(v.begin(), {-5.0, 0.0});
  EXPECT_EQ(low_scatter_cluster_edge(v), std::nullopt);
  std::vector<double> enough = spread(100, 200, 200);
  EXPECT_TRUE(low_scatter_cluster_edge(enough).has_value());
}

TEST(LowScatterClusterEdge, ValleyBetweenClustersElseThreeSigmaAboveTheFirst) {
  std::mt19937 rng(7);
  std::vector<double> two = log_normal_cluster(1000, 0.08, 6000, rng);
  const std::vector<double> granulocytes = log_normal_cluster(30000, 0.08, 6000, rng);
  two.insert(two.end(), granulocytes.begin(), granulocytes.end());
  std::sort(two.begin(), two.end());
  const auto valley = low_scatter_cluster_edge(two);
  ASSERT_TRUE(valley);
  // Three standard deviations above the first cluster would be 10^3.24, about 1738. The bound of
  // 2000 therefore tells a real valley from that fallback.
  EXPECT_GT(*valley, 2000);
  EXPECT_LT(*valley, 15000);

  std::vector<double> one = log_normal_cluster(1000, 0.08, 6000, rng);
  std::sort(one.begin(), one.end());
  const auto tail = low_scatter_cluster_edge(one);
  ASSERT_TRUE(tail);
  // Three standard deviations (0.24 decades) above the mode, give or take a few bins.
  EXPECT_NEAR(std::log10(*tail), 3.24, 0.05);
}

}  // namespace
}  // namespace qv::ai
