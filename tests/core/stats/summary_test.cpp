/*
 * Checks the summary of one group: quartiles, whiskers, outliers and spread, and its JSON form.
 * Small samples are worked by hand, including those too small for some statistics, which become
 * null in JSON. A large sample shows how a long outlier list is thinned while its full count is
 * kept. The last test compares the results with stored reference summaries.
 */
#include "core/stats/summary.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/core/stats/golden.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using V = std::vector<double>;

TEST(GroupSummary, BoxAndWhiskers) {
  // Quartiles interpolate between sorted values at position (n - 1) * q. For 1 to 4, q1 sits at
  // 0.75, giving 1.75, and q3 at 2.25, giving 3.25. The input is unsorted on purpose.
  GroupSummary s = summarize_group("g", V{4, 2, 3, 1});
  EXPECT_EQ(s.q1, 1.75);
  EXPECT_EQ(s.q3, 3.25);
  EXPECT_EQ(s.whisker_low, 1);
  EXPECT_EQ(s.whisker_high, 4);
  EXPECT_TRUE(s.outliers.empty());
  // The square root of the count, 4, is exactly 2, so exact equality holds.
  EXPECT_EQ(s.sem, s.std_dev / 2);

  // Here q1 = 2 and q3 = 4, so the upper fence is 4 + 1.5 * 2 = 7. The value 100 lies outside it,
  // and the whisker ends at 4, the largest value inside, not at the fence.
  s = summarize_group("g", V{1, 2, 3, 4, 100});
  EXPECT_EQ(s.q1, 2);
  EXPECT_EQ(s.q3, 4);
  EXPECT_EQ(s.whisker_high, 4);
  EXPECT_EQ(s.outliers, V{100});
  EXPECT_EQ(s.outlier_count, 1u);

  // On the fence (q3 4 + 1.5 x 2 = 7): inside.
  s = summarize_group("g", V{1, 2, 3, 4, 7});
  EXPECT_EQ(s.whisker_high, 7);
  EXPECT_EQ(s.outlier_count, 0u);

  // The NaN is dropped, leaving one value. Quartiles and whiskers collapse onto it, while the
  // statistics of spread need two values and become null.
  s = summarize_group("one", V{5, kNaN});
  EXPECT_EQ(s.count, 1u);
  EXPECT_EQ(s.q1, 5);
  EXPECT_EQ(s.q3, 5);
  EXPECT_EQ(s.whisker_low, 5);
  EXPECT_EQ(s.whisker_high, 5);
  Json j = group_summary_json(s);
  for (const char* k : {"std_dev", "sem", "cv", "ci95_half_width"}) EXPECT_TRUE(j[k].is_null()) << k;

  // Infinity is dropped like NaN, so the group is empty: its count is 0, its numbers are null, and
  // outliers stays an empty array.
  j = group_summary_json(summarize_group("none", V{kNaN, std::numeric_limits<double>::infinity()}));
  EXPECT_EQ(j["count"], 0);
  for (const char* k : {"mean", "median", "std_dev", "sem", "min", "max", "q1", "q3", "whisker_low", "whisker_high",
                        "geometric_mean", "cv", "ci95_half_width"})
    EXPECT_TRUE(j[k].is_null()) << k;
  EXPECT_TRUE(j["outliers"].empty());

  // A geometric mean needs positive values, so it alone is missing here; the quartiles are still
  // given.
  j = group_summary_json(summarize_group("neg", V{-3, -1, 0, -2}));
  EXPECT_TRUE(j["geometric_mean"].is_null());
  EXPECT_FALSE(j["q1"].is_null());
  // The coefficient of variation divides by the mean, which is 0 here.
  EXPECT_TRUE(group_summary_json(summarize_group("zero mean", V{-1, 1}))["cv"].is_null());
  // j still holds the "neg" summary, because the line above used a temporary. The order of the
  // keys is part of what is checked.
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"label", "count", "mean", "median", "std_dev", "sem", "min", "max", "q1",
                                            "q3", "whisker_low", "whisker_high", "outliers", "outlier_count",
                                            "geometric_mean", "cv", "ci95_half_width"}));
}

TEST(GroupSummary, OutliersThinnedToOneThousand) {
  // The 20000 zeros keep both quartiles at 0, since the 2500 extra values on each side are only a
  // tenth of the 25000. The fences then collapse to 0, and each nonzero value is an outlier.
  V x(20000, 0.0);
  for (int i = 0; i < 2500; ++i) {
    x.push_back(-1000.0 - i);
    x.push_back(1000.0 + i);
  }
  GroupSummary s = summarize_group("g", x);
  // outlier_count reports the number before thinning, whereas outliers holds at most 1000 entries,
  // with the lowest and highest kept.
  EXPECT_EQ(s.outlier_count, 5000u);
  ASSERT_EQ(s.outliers.size(), 1000u);
  EXPECT_EQ(s.outliers.front(), -3499.0);
  EXPECT_EQ(s.outliers.back(), 3499.0);
  EXPECT_TRUE(std::is_sorted(s.outliers.begin(), s.outliers.end()));
  // Entry j is outlier floor(j * 4999 / 999) of the ascending list.
  EXPECT_EQ(s.outliers[1], -3499.0 + 5);
  // Integer division gives 500 * 4999 / 999 = 2502. The first 2500 outliers are the negative ones,
  // so this is entry 2 of the positive ones, 1002.
  EXPECT_EQ(s.outliers[500], 1000.0 + (500 * 4999 / 999 - 2500));
}

TEST(GroupSummary, AgreesWithTheReference) {
  for (const auto& c : test::comparisons_golden()["summaries"]) {
    GroupSummary s = summarize_group("g", test::doubles(c["values"]));
    SCOPED_TRACE(c["count"].dump());
    EXPECT_TRUE(test::close_rel(s.q1, c["q1"].get<double>(), 1e-14));
    EXPECT_TRUE(test::close_rel(s.q3, c["q3"].get<double>(), 1e-14));
    // Whiskers are values taken from the data, so they must match exactly; quartiles are
    // interpolated and get a tolerance.
    EXPECT_EQ(s.whisker_low, c["whisker_low"].get<double>());
    EXPECT_EQ(s.whisker_high, c["whisker_high"].get<double>());
    EXPECT_EQ(s.outlier_count, c["outlier_count"].get<std::uint64_t>());
    EXPECT_TRUE(test::close_rel(s.ci95_half_width, c["ci95_half_width"].get<double>(), 1e-12));
  }
}

}  // namespace
}  // namespace qv
