/*
 * Follows a singlet gate from an FCS file to its verdict. build_singlet_corridor_gate loads a
 * population and returns its trend or an error text, find_singlet_corridor fits a corridor to the
 * trend's points, and check_singlet_ellipse judges an ellipse against the trend. The context
 * passed between calls holds the cache and a load counter, which lets the tests tell a cached
 * answer from a fresh one. Generated pulses have a known slope; real files are checked only for a
 * plausible corridor.
 */
#include "app/copilot/channels/singlet_corridor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "app/copilot/channels/singlet_names.hpp"
#include "app/session/file_cache.hpp"
#include "core/fcs/fcs_file.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using proposer::PulsePairOrientation;

// FSC-A, FSC-H and a constant channel: singlets with height 0.87 × area,
// every seventh event a doublet of twice the area.
struct PulseFile {
  test::TempDir dir;
  std::string path;
  explicit PulseFile(int n) {
    test::FcsSpec s;
    s.params = {{"FSC-A"}, {"FSC-H"}, {"Flat"}};
    std::mt19937_64 rng(5);
    std::lognormal_distribution<double> area(std::log(50000.0), 0.35);
    std::normal_distribution<double> noise(0, 0.02);
    for (int i = 0; i < n; ++i) {
      const double a = area(rng), h = 0.87 * a * (1 + noise(rng));
      // The height is computed before the area is doubled, so a doublet keeps a singlet's height
      // and its ratio drops from 0.87 to about 0.435. One event in seven falls below the corridor
      // this way.
      s.events.push_back({i % 7 == 0 ? 2 * a : a, h, 7.0});
    }
    path = test::write_fcs(dir / "pulses.fcs", s).string();
  }
  // The destructor body runs before the members are destroyed, so the file is evicted while its
  // directory still exists.
  ~PulseFile() { evict_fcs_file(path); }
};

TEST(PopulationSingletTrend, CachedPerAxesAndParentFailuresToo) {
  const PulseFile f(120000);
  SingletTrendContext context;
  const auto first = build_singlet_corridor_gate(f.path, 0, 1, std::nullopt, context);
  ASSERT_TRUE(std::holds_alternative<SingletTrend>(first)) << std::get<std::string>(first);
  const SingletTrend& t = std::get<SingletTrend>(first);
  // The 120000 events are more than the trend keeps; its points stop at 50000.
  EXPECT_EQ(t.points.size(), 50000u);
  EXPECT_LT(t.x_lo, t.x_hi);
  EXPECT_EQ(context.loads, 1u);

  const auto again = build_singlet_corridor_gate(f.path, 0, 1, std::nullopt, context);
  EXPECT_EQ(context.loads, 1u);
  const SingletTrend& u = std::get<SingletTrend>(again);
  EXPECT_EQ(u.points, t.points);
  EXPECT_EQ(u.slope, t.slope);
  EXPECT_EQ(u.intercept, t.intercept);

  // The order of the axes is part of the cache key, since a fit of Y on X is not the inverse of X
  // on Y.
  const auto swapped = build_singlet_corridor_gate(f.path, 1, 0, std::nullopt, context);
  EXPECT_EQ(context.loads, 2u);
  EXPECT_NE(std::get<SingletTrend>(swapped).slope, t.slope);

  const GateSpec parent(GateSpec::Range{0, 0, 1e9});
  build_singlet_corridor_gate(f.path, 0, 1, parent, context);
  build_singlet_corridor_gate(f.path, 0, 1, parent, context);
  // Two calls with the parent add one load, from 2 to 3: the parent is part of the key, and the
  // second call finds the entry.
  EXPECT_EQ(context.loads, 3u);
  EXPECT_EQ(context.cache.size(), 3u);

  const auto flat = build_singlet_corridor_gate(f.path, 2, 1, std::nullopt, context);
  EXPECT_EQ(std::get<std::string>(flat), "no trend (too few events, or X has no spread, in the central sample)");
  build_singlet_corridor_gate(f.path, 2, 1, std::nullopt, context);
  // The constant channel has no trend, and that failure is stored as well: the first call raises
  // the count to 4 and the repeat leaves it there.
  EXPECT_EQ(context.loads, 4u);

  const auto missing = build_singlet_corridor_gate(f.path, 9, 1, std::nullopt, context);
  EXPECT_EQ(std::get<std::string>(missing).rfind("Parameter index 9 out of range", 0), 0u)
      << std::get<std::string>(missing);
}

TEST(PopulationSingletTrend, CompensationErrorIsAnsweredWithoutLoading) {
  SingletTrendContext context;
  context.compensation.error = "the compensation report is incomplete";
  for (int i = 0; i < 2; ++i) {
    // The file does not exist, so getting the compensation error rather than an open error shows
    // that it is answered first. The two calls leave one cache entry and no load.
    const auto r = build_singlet_corridor_gate("/nonexistent.fcs", 0, 1, std::nullopt, context);
    EXPECT_EQ(std::get<std::string>(r), "the compensation report is incomplete");
  }
  EXPECT_EQ(context.loads, 0u);
  EXPECT_EQ(context.cache.size(), 1u);
}

// The trend of the population and the corridor on its points, then an
// ellipse along the corridor passes and one across it is named.
TEST(PopulationSingletTrend, EllipseChecksOnTheFoundTrend) {
  const PulseFile f(30000);
  SingletTrendContext context;
  const auto r = build_singlet_corridor_gate(f.path, 0, 1, std::nullopt, context);
  const SingletTrend& t = std::get<SingletTrend>(r);
  const double inf = std::numeric_limits<double>::infinity();
  const auto c = proposer::find_singlet_corridor(t.points, PulsePairOrientation::XAreaYHeight, -inf, inf);
  ASSERT_TRUE(c);
  // Accepts roughly 0.853 to 0.887, so the doublets at half the ratio must not pull the slope
  // down.
  EXPECT_NEAR(c->slope, 0.87, 0.02 * 0.87);
  const double along = std::atan(c->slope);
  const GateSpec ok(GateSpec::Ellipse{0, 1, 50000, c->slope * 50000 + c->intercept, 25000, 2500, along});
  EXPECT_TRUE(proposer::check_singlet_ellipse(ok, t, PulsePairOrientation::XAreaYHeight).empty());
  // Only the angle differs from the accepted ellipse. Turning it by 1.4 rad, about 80 degrees,
  // lays the long axis across the corridor, so the single reason must come from the orientation.
  const GateSpec across(GateSpec::Ellipse{0, 1, 50000, c->slope * 50000 + c->intercept, 25000, 2500, along + 1.4});
  const auto reasons = proposer::check_singlet_ellipse(across, t, PulsePairOrientation::XAreaYHeight);
  ASSERT_EQ(reasons.size(), 1u);
  EXPECT_EQ(reasons[0].rfind("singlet_ellipse_across_corridor:", 0), 0u) << reasons[0];
}

// Real forward-scatter pulse pairs: a corridor is found on each.
TEST(PopulationSingletTrend, CorridorOnRealForwardScatterPairs) {
  QV_REQUIRE_SHARED_DATA(data);
  const char* files[] = {"fcs/instruments/Accuri - C6.fcs", "fcs/instruments/Saeys_11.fcs",
                         "fcs/compensation/Compensation Controls_Blue B Stained Control_005.fcs",
                         "fcs/compensation/Compensation Controls_Red A Stained Control_004.fcs"};
  for (const char* name : files) {
    SCOPED_TRACE(name);
    const std::string path = (data / name).string();
    const auto file = get_or_load_fcs_file(path);
    std::vector<ChannelLabel> channels;
    for (const auto& p : file->parameters) channels.push_back({p.short_name, ""});
    const FcsParameter* a = find_parameter(*file, "FSC-A");
    const FcsParameter* h = find_parameter(*file, "FSC-H");
    ASSERT_TRUE(a && h);
    // The name matters: pulse_pair_axis recognises a pair only in a gate called a singlet gate.
    const Json args{{"name", "Singlets"}, {"x_parameter_index", a->index}, {"y_parameter_index", h->index}};
    const PulsePairOrientation mode = pulse_pair_axis(args, channels);
    EXPECT_EQ(mode, PulsePairOrientation::XAreaYHeight);
    SingletTrendContext context;
    const auto r = build_singlet_corridor_gate(path, a->index, h->index, std::nullopt, context);
    ASSERT_TRUE(std::holds_alternative<SingletTrend>(r)) << std::get<std::string>(r);
    const SingletTrend& t = std::get<SingletTrend>(r);
    const double inf = std::numeric_limits<double>::infinity();
    const auto c = proposer::find_singlet_corridor(t.points, mode, -inf, inf);
    ASSERT_TRUE(c);
    // Real detectors have no known slope, so only its sign and the order of the X limits are
    // checked.
    EXPECT_GT(c->slope, 0);
    EXPECT_LT(c->x_lo, c->x_hi);
    evict_fcs_file(path);
  }
}

}  // namespace
}  // namespace qv::ai
