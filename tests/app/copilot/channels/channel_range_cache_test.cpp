#include "app/copilot/channels/channel_range_cache.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/analysis/channel_ranges.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/json.hpp"
#include "tests/support/compensation_example.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

namespace fs = std::filesystem;

// The reference holds numpy's extents of the recorded events and of their
// compensation by the example matrix.
TEST(ChannelRangeCache, RawAndCompensatedRangesMatchTheReference) {
  QV_REQUIRE_SHARED_DATA(data);
  const Json ref = parse_json(test::read_file(test::fixture("ai/channel_ranges.json")));
  const fs::path dir = data / "fcs";
  const std::string path = (dir / ref.at("file").get<std::string>()).string();
  const SpilloverArgs matrix = test::read_spillover_csv(dir / ref.at("matrix").get<std::string>());

  std::vector<std::uint64_t> all;
  for (const Json& c : ref.at("channels")) all.push_back(c.at("index").get<std::uint64_t>());
  ChannelRangeCache compensated;
  prefetch_compensated_ranges(path, all, matrix, compensated);
  ChannelRangeCache raw;
  bool below_raw = false;
  for (const Json& c : ref.at("channels")) {
    const auto i = c.at("index").get<std::uint64_t>();
    SCOPED_TRACE(c.at("name").get<std::string>());
    const auto r = lazy_channel_ranges(raw, path, i);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->min, c.at("raw_min").get<double>());
    EXPECT_EQ(r->max, c.at("raw_max").get<double>());
    ASSERT_TRUE(compensated.contains(i));
    const ChannelRange& k = compensated.at(i);
    const double want_min = c.at("compensated_min").get<double>(), want_max = c.at("compensated_max").get<double>();
    EXPECT_NEAR(k.min, want_min, 1e-9 * std::fabs(want_min));
    EXPECT_NEAR(k.max, want_max, 1e-9 * std::fabs(want_max));
    below_raw = below_raw || k.min < r->min;
    // The prefetched range wins: the lazy reader never recomputes a cached channel.
    EXPECT_EQ(lazy_channel_ranges(compensated, path, i), k);
  }
  EXPECT_TRUE(below_raw);  // the matrix does reach below the raw minimum
  evict_fcs_file(path);
}

TEST(ChannelRangeCache, RawRangesIgnoreNaNAndCountInfinities) {
  test::TempDir dir;
  test::FcsSpec s;
  s.datatype = 'D';
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  s.params = {{"A"}, {"B"}, {"C"}};
  s.events = {{nan, 5, nan}, {3, -inf, nan}, {-2, 7, nan}, {nan, 1, nan}};
  const std::string path = test::write_fcs(dir / "r.fcs", s).string();
  ChannelRangeCache cache;
  EXPECT_EQ(lazy_channel_ranges(cache, path, 0), (ChannelRange{-2, 3}));
  EXPECT_EQ(lazy_channel_ranges(cache, path, 1), (ChannelRange{-inf, 7}));
  EXPECT_EQ(lazy_channel_ranges(cache, path, 2), (ChannelRange{inf, -inf}));
  EXPECT_EQ(cache.size(), 3u);
  // A channel the file lacks, or a file that cannot be read, gives nothing and caches nothing.
  EXPECT_FALSE(lazy_channel_ranges(cache, path, 3));
  EXPECT_FALSE(lazy_channel_ranges(cache, (dir / "missing.fcs").string(), 4));
  EXPECT_EQ(cache.size(), 3u);
  // The compensated prefetch keeps finite values only (NaN and infinities
  // spread through the matrix product: inf * 0 is NaN), and leaves out a
  // channel with none; without a compensation it does nothing.
  ChannelRangeCache comp;
  const std::vector<std::uint64_t> channels = {1, 2, 0, 7};
  prefetch_compensated_ranges(path, channels, std::nullopt, comp);
  EXPECT_TRUE(comp.empty());
  prefetch_compensated_ranges(path, channels, SpilloverArgs{{"A", "B"}, {1, 0, 0, 1}}, comp);
  EXPECT_EQ(comp, (ChannelRangeCache{{0, {-2, -2}}, {1, {7, 7}}}));
  // A matrix the file cannot take leaves the cache as it was.
  ChannelRangeCache bad;
  prefetch_compensated_ranges(path, channels, SpilloverArgs{{"A", "Z"}, {1, 0, 0, 1}}, bad);
  prefetch_compensated_ranges(path, channels, SpilloverArgs{{"A", "B"}, {1, 0, 0}}, bad);
  EXPECT_TRUE(bad.empty());
  evict_fcs_file(path);
}

TEST(ChannelRanges, ErrorTexts) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"A"}, {"B"}};
  s.events = {{1, 2}};
  const std::string path = test::write_fcs(dir / "e.fcs", s).string();
  EXPECT_EQ(compute_channel_ranges(path, 1).max, 2.0);
  try {
    compute_channel_ranges(path, 2);
    ADD_FAILURE() << "no error";
  } catch (const CommandError& e) {
    EXPECT_STREQ(e.what(), "Parameter index 2 out of range");
  }
  try {
    compute_channel_ranges((dir / "missing.fcs").string(), 0);
    ADD_FAILURE() << "no error";
  } catch (const CommandError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Failed to open FCS file: ", 0), 0u) << e.what();
  }
  evict_fcs_file(path);
}

}  // namespace
}  // namespace qv::ai
