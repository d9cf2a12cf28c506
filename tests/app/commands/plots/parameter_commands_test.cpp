// The parameter-data commands: thinning, summary, range and error order.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/commands/plots/plot_test_support.hpp"

namespace qv {
namespace {

using namespace plot_test;

TEST(ParameterDataCommands, ThinningStatsAndRange) {
  Fixture f(100000);
  Json p = ok("get_parameter_data", {{"path", f.path}, {"parameterIndex", 0}, {"maxEvents", 10000}});
  // This must be an ASSERT because the next lines index into the array. Thinning picks floor(i ×
  // 100000 / 10000) = 10 i, so entry 1 is event 10 and entry 9999 is event 99990.
  ASSERT_EQ(p["values"].size(), 10000u);
  EXPECT_EQ(p["values"][1], 10.0);
  EXPECT_EQ(p["values"][9999], 99990.0);
  EXPECT_EQ(p["population_events"], 100000);
  // The range comes from all 100,000 values, the stats from those returned.
  EXPECT_NEAR(p["range"]["min"].get<double>(), -0.02 * 99999, 1e-9);
  // The range is padded by 2 % of the span on each side: 99999 × 0.02 = 1999.98, giving −1999.98
  // and 101998.98.
  EXPECT_NEAR(p["range"]["max"].get<double>(), 99999 * 1.02, 1e-9);
  EXPECT_EQ(p["stats"]["max"], 99990.0);
  // The mean of 0, 10, ..., 99990 is 49995, whereas all 100,000 values would give 49999.5. This
  // tells the two sources apart.
  EXPECT_EQ(p["stats"]["mean"], 49995.0);

  // A limit equal to or above the event count, a null one and a zero one all mean "return
  // everything". Zero must not be read as "no events".
  for (Json m : {Json(100000), Json(200000), Json(nullptr), Json(0)}) {
    Json all = ok("get_parameter_data", {{"path", f.path}, {"parameterIndex", 2}, {"maxEvents", m}});
    EXPECT_EQ(all["values"].size(), 100000u) << m;
  }

  // The FSC-A values are 0, 1, 2, 3 and NaN. The NaN is returned as null and turns the mean into
  // null, but min, max and range skip it: 3 × 0.02 = 0.06 of padding on either side.
  Fixture g(4, {{kNaN, 1, 1}});
  Json n = ok("get_parameter_data", {{"path", g.path}, {"parameterIndex", 0}});
  EXPECT_TRUE(n["values"][4].is_null());
  EXPECT_TRUE(n["stats"]["mean"].is_null());
  EXPECT_EQ(n["stats"]["min"], 0.0);
  EXPECT_EQ(n["stats"]["max"], 3.0);
  EXPECT_EQ(n["range"], (Json{{"min", -0.06}, {"max", 3.06}}));

  Json e =
      ok("get_gated_parameter_data", {{"path", g.path}, {"parameterIndex", 0}, {"gate", rect(0, 1, 50, 60, 0, 1)}});
  EXPECT_EQ(e["values"], Json::array());
  // With no values, min and max are null but the mean is 0.0, unlike the null mean that a NaN
  // value causes.
  EXPECT_EQ(e["stats"], (Json{{"min", nullptr}, {"max", nullptr}, {"mean", 0.0}}));
  EXPECT_EQ(e["range"], (Json{{"min", 0.0}, {"max", 1.0}}));
  EXPECT_EQ(e["population_events"], 0);
  // Comparing the text also fixes the field order and the form "0.0", which a comparison of parsed
  // numbers would not notice.
  EXPECT_EQ(dump_json(e["stats"]), R"({"min":null,"max":null,"mean":0.0})");

  Json gated =
      ok("get_gated_parameter_data", {{"path", g.path}, {"parameterIndex", 1}, {"gate", rect(0, 1, 1, 2, 0, 100)}});
  // The gate spans 1 to 2 on FSC-A and keeps both events 1 and 2, so its edges are inclusive. The
  // values returned belong to FL1-A, a different parameter from the one that bounds the selection.
  EXPECT_EQ(gated["values"], (Json{10.0, 20.0}));
  EXPECT_EQ(gated["name"], "FL1-A");
}

TEST(ParameterDataCommands, ArgumentsAndErrorOrder) {
  Fixture f(10);
  struct Case {
    const char* cmd;
    Json args;
    std::string message;
  } cases[] = {
      {"get_gated_parameter_data",
       {{"path", f.path}, {"parameterIndex", 0}},
       "invalid args `gate` for command `get_gated_parameter_data`"},
      // The spillover size is checked before the index in the compensated command...
      {"get_compensated_parameter_data",
       {{"path", f.path},
        {"parameterIndex", 9},
        {"spilloverChannels", {"FSC-A", "FL1-A"}},
        {"spilloverValues", {1, 0, 1}}},
       "Invalid spillover matrix: expected 4 values for 2 channels"},
      // ... and after it in the gated one.
      {"get_gated_parameter_data",
       {{"path", f.path},
        {"parameterIndex", 9},
        {"gate", rect(0, 1, 0, 1, 0, 1)},
        {"spilloverChannels", {"FSC-A", "FL1-A"}},
        {"spilloverValues", {1, 0, 1}}},
       "Parameter index 9 out of range"},
      {"get_parameter_data", {{"path", f.path}, {"parameterIndex", 3}}, "Parameter index 3 out of range"},
      {"get_compensated_parameter_data",
       {{"path", f.path}, {"parameterIndex", 0}, {"spilloverChannels", {"FSC-A"}}},
       "invalid args `spilloverValues`"},
  };
  for (const auto& c : cases) {
    std::string err = call_error(c.cmd, c.args);
    // Only the start of the error is compared, because argument errors may carry further text
    // after the part listed in the table.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << c.cmd << " got: " << err;
  }
  // A gate but only spilloverChannels: uncompensated, no error.
  Json g =
      ok("get_gated_parameter_data",
         {{"path", f.path}, {"parameterIndex", 0}, {"gate", rect(0, 1, 0, 100, 0, 100)}, {"spilloverChannels", {"x"}}});
  EXPECT_EQ(g["population_events"], 10);

  // Compensation through a matrix where FL1-A spills 10 % into FL2-A.
  Json spill{{"spilloverChannels", {"FL1-A", "FL2-A"}}, {"spilloverValues", {1, 0.1, 0, 1}}};
  Json c = ok("get_compensated_parameter_data", {{"path", f.path},
                                                 {"parameterIndex", 2},
                                                 {"spilloverChannels", spill["spilloverChannels"]},
                                                 {"spilloverValues", spill["spilloverValues"]}});
  auto v = numbers(c["values"]);
  // The matrix is row by row, so its 0.1 is the share of FL1-A seen in FL2-A. For event 5 the raw
  // FL2-A is 95 and FL1-A is 50, so the compensated value is 95 − 5 = 90.
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], (100.0 - i) - 0.1 * 10 * i, 1e-9);
}

}  // namespace
}  // namespace qv
