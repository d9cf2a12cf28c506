// Colours of a dot plot come from the same events as its points: the
// population, the compensation, the non-finite drop and the thinning.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/commands/plots/plot_test_support.hpp"

namespace qv {
namespace {

using namespace plot_test;

TEST(ScatterColours, FollowThePointsOfTheSameReply) {
  // Event i: A = i, B = 2 i, C = 1000 + i; event 3 has B NaN (dropped as a
  // point), event 5 has C NaN (kept as a point, no colour span).
  test::FcsSpec s;
  s.datatype = 'D';
  s.params = {{"A"}, {"B"}, {"C"}};
  for (int i = 0; i < 40; ++i) s.events.push_back({double(i), 2.0 * i, 1000.0 + i});
  s.events[3][1] = kNaN;
  s.events[5][2] = kNaN;
  test::TempDir dir;
  const std::string path = test::write_fcs(dir / "c.fcs", s).string();
  const Json gate = {{"type", "rectangle"}, {"x_param_index", 0}, {"y_param_index", 2}, {"x_min", 2},
                     {"x_max", 30},         {"y_min", 0},         {"y_max", 5000}};
  const Json identity = {{"spilloverChannels", {"A", "C"}}, {"spilloverValues", {1, 0, 0, 1}}};

  struct Case {
    std::string command;
    Json extra;
  } cases[] = {
      {"get_gated_scatter_data", {{"gate", gate}, {"maxEvents", 7}}},
      {"get_gated_scatter_data", {{"maxEvents", 1000}}},
      {"get_compensated_scatter_data", {{"gate", gate}, {"maxEvents", 5}}},
  };
  for (auto c : cases) {
    Json a = {{"path", path}, {"xIndex", 0}, {"yIndex", 1}, {"colorIndex", 2}};
    a.update(c.extra);
    if (c.command == "get_compensated_scatter_data") a.update(identity);
    const Json r = ok(c.command, a);
    const auto xs = numbers(r["x_values"]);
    const auto cs = numbers(r["color_values"]);
    ASSERT_EQ(cs.size(), xs.size()) << c.extra;
    double lo = INFINITY, hi = -INFINITY;
    for (std::size_t i = 0; i < xs.size(); ++i) {
      if (xs[i] == 5) {
        EXPECT_TRUE(std::isnan(cs[i]));
        continue;
      }
      EXPECT_EQ(cs[i], 1000 + xs[i]) << "point " << i << " of " << c.extra;  // the same event's colour
      lo = std::min(lo, cs[i]);
      hi = std::max(hi, cs[i]);
    }
    EXPECT_EQ(r["color_min"].get<double>(), lo);
    EXPECT_EQ(r["color_max"].get<double>(), hi);
    EXPECT_EQ(r["color_name"], "C");
  }

  // Without colorIndex the reply is as before; a bad index names the colour axis.
  const Json plain = ok("get_gated_scatter_data", {{"path", path}, {"xIndex", 0}, {"yIndex", 1}});
  EXPECT_FALSE(plain.contains("color_values"));
  CallResult bad =
      test::call_command("get_gated_scatter_data",
                         parse_json(dump_json(Json{{"path", path}, {"xIndex", 0}, {"yIndex", 1}, {"colorIndex", 9}})));
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.error.find("9"), std::string::npos) << bad.error;
}

}  // namespace
}  // namespace qv
