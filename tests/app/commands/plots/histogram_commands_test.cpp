// get_histogram_data: bins, axis, population and its errors.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/commands/plots/plot_test_support.hpp"

namespace qv {
namespace {

using namespace plot_test;

TEST(HistogramCommand, BinsAxisAndPopulation) {
  // The three extra rows sit outside the ramp of 100 events: one below it, one far above it and
  // one NaN. They raise the population to 103 while only 102 FSC-A values can be binned.
  Fixture f(100, {{-5, -5, 0}, {250, 250, 0}, {kNaN, kNaN, 0}});
  Json base{{"path", f.path}, {"parameterIndex", 0}};

  Json d = ok("get_histogram_data", base);
  EXPECT_EQ(d["name"], "FSC-A");
  EXPECT_EQ(d["counts"].size(), 256u);
  EXPECT_EQ(d["population_events"], 103);
  // With no axisMin or axisMax in the request, the axis falls back to the data range, so both
  // objects must match.
  EXPECT_EQ(d["range"], d["axis"]);
  auto keys = std::vector<std::string>{};
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  // The comparison is ordered and the list is not alphabetical, so it also pins the order in which
  // the command writes its fields.
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "counts", "range", "axis", "population_events"}));

  struct BinCase {
    Json bins;
    // Zero is raised to 1, 10000 is cut to 4096, 7 passes through, and null means the default of
    // 256.
    std::size_t expected;
  } bin_cases[] = {{0, 1}, {10000, 4096}, {7, 7}, {nullptr, 256}};
  for (const auto& c : bin_cases) {
    Json a = base;
    a["bins"] = c.bins;
    Json h = ok("get_histogram_data", a);
    EXPECT_EQ(h["counts"].size(), c.expected);
    std::uint64_t total = 0;
    for (auto& x : h["counts"]) total += x.get<std::uint64_t>();
    EXPECT_EQ(total, 102u) << "every finite value is counted";
  }

  // An axis is used only when both ends are given, finite and ordered.
  struct AxisCase {
    Json min, max;
    bool fixed;
  } axis_cases[] = {{0, nullptr, false}, {5, 5, false}, {9, 3, false}, {nullptr, 100, false}, {0, 100, true}};
  for (const auto& c : axis_cases) {
    Json a = base;
    a["axisMin"] = c.min;
    a["axisMax"] = c.max;
    a["bins"] = 10;
    Json h = ok("get_histogram_data", a);
    if (c.fixed) {
      EXPECT_EQ(h["axis"], (Json{{"min", 0.0}, {"max", 100.0}}));
      // −5 in the first bin and 250 in the last; NaN nowhere.
      EXPECT_EQ(h["counts"][0], 10 + 1);
      // Ten bins over 0 to 100 are 10 wide, so the last one holds the values 90 to 99, ten events,
      // plus the outlier 250 clamped into it, which makes 11.
      EXPECT_EQ(h["counts"][9], 10 + 1);
    } else {
      EXPECT_EQ(h["axis"], h["range"]) << c.min << " " << c.max;
    }
  }

  // The scale changes the counts only, never the range or axis.
  Json lin = ok("get_histogram_data", base);
  Json a = base;
  a["scale"] = "logicle";
  Json lg = ok("get_histogram_data", a);
  EXPECT_EQ(lin["range"], lg["range"]);
  EXPECT_EQ(lin["axis"], lg["axis"]);
  EXPECT_NE(lin["counts"], lg["counts"]);

  // An empty population: zero counts, (0, 1), no events.
  a = base;
  // No FSC-A value reaches 1000, the largest being 250, so this gate selects nothing.
  a["gate"] = rect(0, 1, 1000, 2000, 0, 1);
  Json e = ok("get_histogram_data", a);
  EXPECT_EQ(e["population_events"], 0);
  EXPECT_EQ(e["range"], (Json{{"min", 0.0}, {"max", 1.0}}));
  for (auto& x : e["counts"]) EXPECT_EQ(x, 0);
}

TEST(HistogramCommand, Errors) {
  Fixture f(10);
  struct Case {
    Json args;
    std::string message;
  } cases[] = {
      {{{"path", f.path}, {"parameterIndex", 3}}, "Parameter index 3 out of range"},
      {{{"path", f.path},
        {"parameterIndex", 0},
        {"spilloverChannels", {"FSC-A", "FL1-A", "FL2-A"}},
        {"spilloverValues", {1, 0, 0, 0, 1, 0, 0, 0}}},
       "Invalid spillover matrix: expected 9 values for 3 channels"},
      {{{"path", f.path},
        {"parameterIndex", 0},
        {"spilloverChannels", {"FSC-A", "Nope"}},
        {"spilloverValues", {1, 0, 0, 1}}},
       "Channel 'Nope' not found in FCS file"},
      {{{"path", f.path}, {"parameterIndex", 0}, {"gate", rect(0, 7, 0, 1, 0, 1)}}, "Parameter index 7 out of range"},
      {{{"path", f.path}, {"parameterIndex", -1}}, "invalid args `parameterIndex` for command `get_histogram_data`"},
      {{{"path", f.path}, {"parameterIndex", 0}, {"axisMin", "0"}}, "invalid args `axisMin`"},
      {{{"parameterIndex", 0}}, "invalid args `path`"},
  };
  for (const auto& c : cases) {
    std::string err = call_error("get_histogram_data", c.args);
    // rfind with position 0 matches only at the start, so this is a prefix test: text after the
    // expected message is allowed. An unexpected success gives an empty error and fails here.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << "got: " << err;
  }
  // Only one half of the spillover pair: no compensation, no error.
  Json h = ok("get_histogram_data", {{"path", f.path}, {"parameterIndex", 0}, {"spilloverChannels", {"Nope"}}});
  // The channel "Nope" does not exist and is rejected above when values accompany it. Getting 10
  // events back shows the lone half is ignored before any channel lookup.
  EXPECT_EQ(h["population_events"], 10);
  std::string missing = call_error("get_histogram_data", {{"path", f.path + ".absent"}, {"parameterIndex", 0}});
  // Code 2 is the system's "file not found" on both POSIX and Windows, so the check does not
  // depend on the wording around it.
  EXPECT_NE(missing.find("os error 2"), std::string::npos) << missing;
}

}  // namespace
}  // namespace qv
