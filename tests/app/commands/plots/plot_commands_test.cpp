/*
 * Runs the histogram, parameter, density and scatter commands against small generated FCS files
 * and checks their replies, limits and error order. A Fixture writes a file whose values follow
 * from the event number, so expected results can be worked out by hand. Requests go through ok or
 * call_error, which share call_command and its trip through JSON text; replies from ok are parsed
 * back from text too. Some tests also touch state that outlives a single call: the compensation
 * run counter and the label sets. The last test goes through run_invoke instead, with real data
 * files.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/label_store.hpp"
#include "app/session/population.hpp"
#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// Payloads go through JSON text, as they arrive from the page.
CallResult call_command(const std::string& cmd, const Json& args) {
  // Dumping and parsing again drops the C++ types used to build the arguments, so an index made
  // from std::size_t and one made from int reach the command in the same form.
  return test::call_command(cmd, parse_json(dump_json(args)));
}
// A successful call yields an empty string, so a case that should fail but does not is caught by
// the message comparison in the tests.
std::string call_error(const std::string& cmd, const Json& args) {
  CallResult r = call_command(cmd, args);
  return r.ok ? std::string() : r.error;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A small double-precision file: event i has FSC-A = i, FL1-A = 10 i and
// FL2-A = 100 − i, except the NaN and outliers given.
struct Fixture {
  // The path below points into this directory, so a fixture has to stay in scope for as long as
  // commands read its file.
  test::TempDir dir;
  std::string path;
  // Extra rows are appended after the ramp and therefore take the event numbers from n upwards.
  // Each needs three values, one for every parameter, in the order FSC-A, FL1-A, FL2-A.
  explicit Fixture(std::size_t n, const std::vector<std::vector<double>>& extra = {}) {
    test::FcsSpec s;
    // Type D stores 64-bit floating point, so NaN, infinity and exact values survive the file and
    // the tests can compare with equality.
    s.datatype = 'D';
    s.params = {{"FSC-A"}, {"FL1-A", "CD3"}, {"FL2-A"}};
    for (std::size_t i = 0; i < n; ++i) {
      double d = static_cast<double>(i);
      s.events.push_back({d, 10 * d, 100 - d});
    }
    for (const auto& e : extra) s.events.push_back(e);
    // The counter is shared by all fixtures in the process, so no two of them use the same file
    // name.
    static int serial = 0;
    path = test::write_fcs(dir / ("f" + std::to_string(serial++) + ".fcs"), s).string();
  }
};

// A failure is recorded without stopping the test, and a null Json comes back. Checks that follow
// then run against null, so the first reported failure is the one to read.
Json ok(const std::string& cmd, const Json& args) {
  CallResult r = call_command(cmd, args);
  EXPECT_TRUE(r.ok) << cmd << ": " << r.error;
  return r.ok ? parse_json(dump_json(r.value)) : Json();
}

// The indices choose the parameters of the two axes. The bounds come as the x pair and then the y
// pair: rect(0, 1, 2, 9, 0, 1000) means FSC-A from 2 to 9 and FL1-A from 0 to 1000.
Json rect(std::size_t x, std::size_t y, double x0, double x1, double y0, double y1) {
  return Json{{"type", "rectangle"}, {"x_param_index", x}, {"y_param_index", y}, {"x_min", x0},
              {"x_max", x1},         {"y_min", y0},        {"y_max", y1}};
}

// JSON has no NaN, so non-finite values arrive as null and are turned back into NaN here. NaN
// never equals itself, so a vector holding one cannot pass a plain equality check.
std::vector<double> numbers(const Json& a) {
  std::vector<double> v;
  for (const auto& e : a) v.push_back(e.is_null() ? kNaN : e.get<double>());
  return v;
}

TEST(HistogramCommand, BinsAxisAndPopulation) {
  // FSC-A holds 0 to 99, then −5, 250 and NaN. The NaN event belongs to the population but to no
  // bin, hence 103 events against a total count of 102 further down.
  Fixture f(100, {{-5, -5, 0}, {250, 250, 0}, {kNaN, kNaN, 0}});
  Json base{{"path", f.path}, {"parameterIndex", 0}};

  Json d = ok("get_histogram_data", base);
  EXPECT_EQ(d["name"], "FSC-A");
  EXPECT_EQ(d["counts"].size(), 256u);
  EXPECT_EQ(d["population_events"], 103);
  EXPECT_EQ(d["range"], d["axis"]);
  auto keys = std::vector<std::string>{};
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  // This relies on Json keeping insertion order. Adding, removing or moving a field in the reply
  // breaks the check.
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "counts", "range", "axis", "population_events"}));

  struct BinCase {
    Json bins;
    // The requested number is clamped to 1 through 4096, and null selects 256.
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
    // True when the given ends must be used as they are; otherwise the axis must equal the data
    // range. Half a pair, equal ends and reversed ends all fall back without an error.
    bool fixed;
  } axis_cases[] = {{0, nullptr, false}, {5, 5, false}, {9, 3, false}, {nullptr, 100, false},
                    {0, 100, true}};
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
      // Bin 9 covers 90 to 100 and takes the ten ramp values 90 to 99 plus the clamped 250.
      // Dropping outliers instead of clamping them would leave 10.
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
  // The FSC-A window from 1000 to 2000 lies above every value in the file, so no event passes.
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
      {{{"path", f.path}, {"parameterIndex", 0}, {"spilloverChannels", {"FSC-A", "FL1-A", "FL2-A"}},
        {"spilloverValues", {1, 0, 0, 0, 1, 0, 0, 0}}},
       "Invalid spillover matrix: expected 9 values for 3 channels"},
      {{{"path", f.path}, {"parameterIndex", 0}, {"spilloverChannels", {"FSC-A", "Nope"}},
        {"spilloverValues", {1, 0, 0, 1}}},
       "Channel 'Nope' not found in FCS file"},
      {{{"path", f.path}, {"parameterIndex", 0}, {"gate", rect(0, 7, 0, 1, 0, 1)}},
       "Parameter index 7 out of range"},
      {{{"path", f.path}, {"parameterIndex", -1}}, "invalid args `parameterIndex` for command `get_histogram_data`"},
      {{{"path", f.path}, {"parameterIndex", 0}, {"axisMin", "0"}}, "invalid args `axisMin`"},
      {{{"parameterIndex", 0}}, "invalid args `path`"},
  };
  for (const auto& c : cases) {
    std::string err = call_error("get_histogram_data", c.args);
    // The expected text needs to match only the beginning, so the argument errors in the table can
    // be listed without their endings.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << "got: " << err;
  }
  // Only one half of the spillover pair: no compensation, no error.
  Json h = ok("get_histogram_data", {{"path", f.path}, {"parameterIndex", 0}, {"spilloverChannels", {"Nope"}}});
  EXPECT_EQ(h["population_events"], 10);
  std::string missing = call_error("get_histogram_data", {{"path", f.path + ".absent"}, {"parameterIndex", 0}});
  // The system error code is searched for anywhere in the message; 2 stands for a file that does
  // not exist.
  EXPECT_NE(missing.find("os error 2"), std::string::npos) << missing;
}

TEST(ParameterDataCommands, ThinningStatsAndRange) {
  Fixture f(100000);
  Json p = ok("get_parameter_data", {{"path", f.path}, {"parameterIndex", 0}, {"maxEvents", 10000}});
  ASSERT_EQ(p["values"].size(), 10000u);
  EXPECT_EQ(p["values"][1], 10.0);
  // Event numbers are floor(i × 100000 / 10000), so the last one kept is 99990 and not the final
  // event 99999. The maximum in the stats below follows from that.
  EXPECT_EQ(p["values"][9999], 99990.0);
  EXPECT_EQ(p["population_events"], 100000);
  // The range comes from all 100,000 values, the stats from those returned.
  EXPECT_NEAR(p["range"]["min"].get<double>(), -0.02 * 99999, 1e-9);
  EXPECT_NEAR(p["range"]["max"].get<double>(), 99999 * 1.02, 1e-9);
  EXPECT_EQ(p["stats"]["max"], 99990.0);
  EXPECT_EQ(p["stats"]["mean"], 49995.0);

  // None of these limits may thin the data: one equals the event count, one exceeds it, and null
  // and zero both mean no limit.
  for (Json m : {Json(100000), Json(200000), Json(nullptr), Json(0)}) {
    Json all = ok("get_parameter_data", {{"path", f.path}, {"parameterIndex", 2}, {"maxEvents", m}});
    EXPECT_EQ(all["values"].size(), 100000u) << m;
  }

  Fixture g(4, {{kNaN, 1, 1}});
  Json n = ok("get_parameter_data", {{"path", g.path}, {"parameterIndex", 0}});
  EXPECT_TRUE(n["values"][4].is_null());
  // The mean includes the NaN and so becomes null, while min and max ignore it and stay 0 and 3.
  EXPECT_TRUE(n["stats"]["mean"].is_null());
  EXPECT_EQ(n["stats"]["min"], 0.0);
  EXPECT_EQ(n["stats"]["max"], 3.0);
  EXPECT_EQ(n["range"], (Json{{"min", -0.06}, {"max", 3.06}}));

  Json e = ok("get_gated_parameter_data", {{"path", g.path}, {"parameterIndex", 0}, {"gate", rect(0, 1, 50, 60, 0, 1)}});
  EXPECT_EQ(e["values"], Json::array());
  EXPECT_EQ(e["stats"], (Json{{"min", nullptr}, {"max", nullptr}, {"mean", 0.0}}));
  // An empty selection has no span to pad, so the range falls back to 0 through 1.
  EXPECT_EQ(e["range"], (Json{{"min", 0.0}, {"max", 1.0}}));
  EXPECT_EQ(e["population_events"], 0);
  EXPECT_EQ(dump_json(e["stats"]), R"({"min":null,"max":null,"mean":0.0})");

  Json gated = ok("get_gated_parameter_data",
                  {{"path", g.path}, {"parameterIndex", 1}, {"gate", rect(0, 1, 1, 2, 0, 100)}});
  // Events 1 and 2 lie on the gate's FSC-A edges and both are kept. Their FL1-A values are 10 and
  // 20.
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
      {"get_gated_parameter_data", {{"path", f.path}, {"parameterIndex", 0}},
       "invalid args `gate` for command `get_gated_parameter_data`"},
      // The spillover size is checked before the index in the compensated command...
      {"get_compensated_parameter_data",
       {{"path", f.path}, {"parameterIndex", 9}, {"spilloverChannels", {"FSC-A", "FL1-A"}}, {"spilloverValues", {1, 0, 1}}},
       "Invalid spillover matrix: expected 4 values for 2 channels"},
      // ... and after it in the gated one.
      {"get_gated_parameter_data",
       {{"path", f.path}, {"parameterIndex", 9}, {"gate", rect(0, 1, 0, 1, 0, 1)},
        {"spilloverChannels", {"FSC-A", "FL1-A"}}, {"spilloverValues", {1, 0, 1}}},
       "Parameter index 9 out of range"},
      {"get_parameter_data", {{"path", f.path}, {"parameterIndex", 3}}, "Parameter index 3 out of range"},
      {"get_compensated_parameter_data", {{"path", f.path}, {"parameterIndex", 0}, {"spilloverChannels", {"FSC-A"}}},
       "invalid args `spilloverValues`"},
  };
  for (const auto& c : cases) {
    std::string err = call_error(c.cmd, c.args);
    // The command name is printed because the same index error is expected from more than one
    // command.
    EXPECT_EQ(err.rfind(c.message, 0), 0u) << c.cmd << " got: " << err;
  }
  // A gate but only spilloverChannels: uncompensated, no error.
  Json g = ok("get_gated_parameter_data",
              {{"path", f.path}, {"parameterIndex", 0}, {"gate", rect(0, 1, 0, 100, 0, 100)}, {"spilloverChannels", {"x"}}});
  // All ten events have FSC-A up to 9 and FL1-A up to 90, so they fall inside the gate. The
  // unknown channel "x" would matter only if values came with it.
  EXPECT_EQ(g["population_events"], 10);

  // Compensation through a matrix where FL1-A spills 10 % into FL2-A.
  Json spill{{"spilloverChannels", {"FL1-A", "FL2-A"}}, {"spilloverValues", {1, 0.1, 0, 1}}};
  Json c = ok("get_compensated_parameter_data",
              {{"path", f.path}, {"parameterIndex", 2}, {"spilloverChannels", spill["spilloverChannels"]},
               {"spilloverValues", spill["spilloverValues"]}});
  auto v = numbers(c["values"]);
  // Removing the spill takes 0.1 × FL1-A, which is i, from the raw FL2-A: event 3 goes from 97 to
  // 94.
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], (100.0 - i) - 0.1 * 10 * i, 1e-9);
}

TEST(DensityCommands, GridShapeAndCounts) {
  Fixture f(1000, {{kNaN, 5, 5}});
  Json base{{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}};
  Json d = ok("get_density_data", base);
  std::vector<std::string> keys;
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"x_name", "y_name", "x_bins", "y_bins", "x_min", "x_max", "y_min",
                                            "y_max", "counts", "max_count", "total_events", "displayed_events"}));
  // Without bin arguments both axes use 256 bins, and 256 × 256 = 65536 cells are returned as one
  // flat array.
  EXPECT_EQ(d["counts"].size(), 65536u);
  EXPECT_EQ(d["total_events"], 1001);
  // The event with a NaN x is included although it has no place on the x axis: this number reports
  // the selected events, not the sum of the cells.
  EXPECT_EQ(d["displayed_events"], 1001);
  EXPECT_EQ(d["x_name"], "FSC-A");
  EXPECT_EQ(d["y_name"], "FL1-A");

  struct BinCase {
    Json x, y;
    // Each axis is clamped separately to 64 through 512, and null gives 256. So 10 by 100000
    // becomes 64 by 512, both limits in one case.
    std::size_t cols, rows;
  } cases[] = {{10, 100000, 64, 512}, {64, 512, 64, 512}, {100, nullptr, 100, 256}};
  for (const auto& c : cases) {
    Json a = base;
    a["xBins"] = c.x;
    a["yBins"] = c.y;
    Json g = ok("get_density_data", a);
    EXPECT_EQ(g["x_bins"], c.cols);
    EXPECT_EQ(g["y_bins"], c.rows);
    EXPECT_EQ(g["counts"].size(), c.cols * c.rows);
  }

  // "Log" with a capital letter reads as linear.
  Json a = base;
  a["xScale"] = "Log";
  EXPECT_EQ(ok("get_density_data", a)["counts"], d["counts"]);

  a = base;
  a["gate"] = rect(0, 1, 5000, 6000, 0, 1);
  Json e = ok("get_density_data", a);
  EXPECT_EQ(e["max_count"], 0);
  EXPECT_EQ(e["displayed_events"], 0);
  // The total still describes the whole file, while the displayed number drops to 0 with the gate,
  // which lies above the largest FSC-A value, 999.
  EXPECT_EQ(e["total_events"], 1001);
  EXPECT_EQ(e["x_min"], 0.0);
  EXPECT_EQ(e["y_max"], 1.0);
}

TEST(DensityCommands, CompensatedUsesTheCacheAndFailsInOrder) {
  Fixture f(500);
  Json args{{"path", f.path}, {"xIndex", 1}, {"yIndex", 2}, {"spilloverChannels", {"FL1-A", "FL2-A"}},
            {"spilloverValues", {1, 0.1, 0, 1}}, {"xScale", "logicle"}, {"yScale", "asinh"}};
  // The counter covers the whole process and other tests may have raised it already, so only the
  // difference matters.
  const std::size_t runs = compensation_run_count();
  Json first = ok("get_compensated_density_data", args);
  Json second = ok("get_compensated_density_data", args);
  EXPECT_EQ(first, second);
  // Two equal requests may add one run and no more. If the result were not kept between calls, the
  // difference would be 2.
  EXPECT_EQ(compensation_run_count(), runs + 1) << "the second call reuses the cached compensation";

  // The compensated grid equals the plain grid of a file holding the
  // compensated values.
  test::FcsSpec s;
  s.datatype = 'D';
  s.params = {{"FSC-A"}, {"FL1-A"}, {"FL2-A"}};
  // FL2-A is written already compensated, using the same matrix as the request: event 100 has raw
  // FL2-A 0 and FL1-A 1000, so −100 is stored. Negative values like this also exercise the logicle
  // and asinh scales.
  for (int i = 0; i < 500; ++i) s.events.push_back({double(i), 10.0 * i, (100.0 - i) - 0.1 * 10 * i});
  test::TempDir dir;
  auto plain_path = test::write_fcs(dir / "comp.fcs", s).string();
  Json plain = ok("get_density_data", {{"path", plain_path}, {"xIndex", 1}, {"yIndex", 2}, {"xScale", "logicle"},
                                       {"yScale", "asinh"}});
  // Equal cells mean that scaling and binning work on compensated values exactly as on values read
  // from a file.
  EXPECT_EQ(plain["counts"], first["counts"]);

  // Identity compensation gives the plain grid of the same file.
  Json id = args;
  // With an identity matrix the compensated command must change nothing, so it has to agree with
  // the plain command given the same axes and scales.
  id["spilloverValues"] = {1, 0, 0, 1};
  Json raw = args;
  raw.erase("spilloverChannels");
  raw.erase("spilloverValues");
  EXPECT_EQ(ok("get_compensated_density_data", id)["counts"], ok("get_density_data", raw)["counts"]);

  struct Case {
    Json patch;
    std::string message;
  } cases[] = {
      {{{"spilloverValues", {1, 0, 1}}, {"xIndex", 9}}, "Invalid spillover matrix: expected 4 values for 2 channels"},
      {{{"spilloverValues", {1, 1, 1, 1}}},
       "Failed to create compensation matrix: Matrix is singular and cannot be inverted"},
      {{{"spilloverChannels", {"FL1-A", "PE-A"}}, {"xIndex", 9}}, "Channel 'PE-A' not found in FCS file"},
      {{{"xIndex", 3}}, "X parameter index 3 out of range"},
      {{{"yIndex", 3}, {"gate", rect(0, 8, 0, 1, 0, 1)}}, "Y parameter index 3 out of range"},
      {{{"gate", rect(0, 8, 0, 1, 0, 1)}}, "Parameter index 8 out of range"},
  };
  for (const auto& c : cases) {
    Json a = args;
    // The patch replaces whole top-level fields of a valid request. Several cases carry a second
    // error on purpose, to show which is reported first: matrix size and channel names come before
    // xIndex, and yIndex comes before the gate's own index.
    a.update(c.patch);
    // These messages are compared in full, unlike the prefix checks used for argument errors.
    EXPECT_EQ(call_error("get_compensated_density_data", a), c.message);
  }
  EXPECT_EQ(call_error("get_density_data", {{"path", f.path}, {"xIndex", 3}, {"yIndex", 0}}),
            "X parameter index 3 out of range");
  // Missing spillover arguments are an error here, whereas the histogram command accepts their
  // absence.
  EXPECT_EQ(call_error("get_compensated_density_data", {{"path", f.path}, {"xIndex", 0}, {"yIndex", 0}})
                .rfind("invalid args `spilloverChannels`", 0),
            0u);
}

TEST(ScatterCommands, ThinningNonFiniteAndRanges) {
  Fixture f(1000);
  Json base{{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}};
  Json a = base;
  a["maxEvents"] = 300;
  Json s = ok("get_gated_scatter_data", a);
  // ASSERT stops the test before the iterators below could run past a shorter array.
  ASSERT_EQ(s["x_values"].size(), 300u);
  EXPECT_EQ(numbers(s["x_values"]).at(3), 10.0);
  auto xs = numbers(s["x_values"]);
  std::vector<double> first5(xs.begin(), xs.begin() + 5);
  // Kept events are floor(i × 1000 / 300): 0, 3, 6, 10, 13. The uneven step comes from rounding
  // down each position separately rather than adding a fixed stride.
  EXPECT_EQ(first5, (std::vector<double>{0, 3, 6, 10, 13}));
  EXPECT_EQ(s["displayed_events"], 300);
  EXPECT_EQ(s["population_events"], 1000);
  EXPECT_EQ(s["omitted_nonfinite"], 0);
  // The field is left out altogether, not sent as null or empty, when the request names no label
  // set.
  EXPECT_FALSE(s.contains("label_codes"));
  std::vector<std::string> keys;
  for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"x_name", "y_name", "x_values", "y_values", "total_events",
                                            "population_events", "displayed_events", "omitted_nonfinite",
                                            "x_range", "y_range"}));
  // As with the parameter commands, a limit that is null, zero or at least the event count returns
  // all points.
  for (Json m : {Json(1000), Json(5000), Json(nullptr), Json(0)}) {
    a["maxEvents"] = m;
    EXPECT_EQ(ok("get_scatter_data", a)["displayed_events"], 1000) << m;
  }

  // Ten events, two with x NaN and one with y infinite: seven finite points
  // thinned to five at floor(i × 7 / 5) = 0, 1, 2, 4, 5.
  test::FcsSpec spec;
  spec.datatype = 'D';
  spec.params = {{"A"}, {"B"}};
  const double inf = std::numeric_limits<double>::infinity();
  // Events 1, 4 and 9 are unusable, which leaves x values 0, 2, 3, 5, 6, 7, 8. Taking positions 0,
  // 1, 2, 4, 5 of that list gives 0, 2, 3, 6, 7. Thinning before the removal would choose other
  // events.
  spec.events = {{0, 0}, {kNaN, 1}, {2, 2}, {3, 3}, {kNaN, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, inf}};
  test::TempDir dir;
  auto p = test::write_fcs(dir / "nf.fcs", spec).string();
  Json t = ok("get_scatter_data", {{"path", p}, {"xIndex", 0}, {"yIndex", 1}, {"maxEvents", 5}});
  EXPECT_EQ(t["omitted_nonfinite"], 3);
  EXPECT_EQ(numbers(t["x_values"]), (std::vector<double>{0, 2, 3, 6, 7}));
  // The population still counts the three omitted events; only the separate omitted number tells
  // of them.
  EXPECT_EQ(t["population_events"], 10);
  EXPECT_EQ(t["displayed_events"], 5);
  // The point with y = 8 is not among the five returned, yet it sets the upper end: 8 + 0.02 × 8 =
  // 8.16. So the range is taken before thinning, and the infinite y does not affect it.
  EXPECT_EQ(t["y_range"]["max"].get<double>(), 8 + 0.02 * 8);

  a = base;
  a["gate"] = rect(0, 1, 5000, 6000, 0, 1);
  Json e = ok("get_gated_scatter_data", a);
  EXPECT_EQ(e["x_values"], Json::array());
  EXPECT_EQ(e["population_events"], 0);
  EXPECT_EQ(e["x_range"], (Json{{"min", 0.0}, {"max", 1.0}}));
}

TEST(ScatterCommands, LabelCodesAndErrors) {
  Fixture f(10);
  // The loaded file is needed for its fingerprint, which is stored with the path to tie the label
  // set to this very file.
  auto file = get_or_load_fcs_file(f.path);
  auto labels = std::make_shared<LabelSet>();
  // Events 6 to 9 have no code. The request must still answer, giving those points a marker value
  // instead of reading past the end.
  labels->codes = {0, 1, 2, 0, 1, 2};  // fewer codes than events
  labels->names = {"a", "b", "c"};
  labels->source = "labels.csv";
  insert_label_set("set-1", SourceFile{f.path, file_fingerprint(*file)}, labels);

  Json args{{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}, {"labelSetId", "set-1"},
            {"gate", rect(0, 1, 2, 9, 0, 1000)}};
  Json s = ok("get_gated_scatter_data", args);
  // The gate keeps events 2 to 9. Codes are looked up by the event's number in the file, not by
  // its position after gating, so the list starts with 2, 0, 1, 2. The rest get 4294967295, the
  // largest 32-bit unsigned value, as the marker for no label.
  EXPECT_EQ(s["label_codes"], (Json{2, 0, 1, 2, 4294967295u, 4294967295u, 4294967295u, 4294967295u}));
  args["maxEvents"] = 3;
  Json t = ok("get_gated_scatter_data", args);
  EXPECT_EQ(t["label_codes"].size(), 3u);
  EXPECT_EQ(numbers(t["x_values"]), (std::vector<double>{2, 4, 7}));
  // Eight gated events thinned to three are positions 0, 2, 5, which are events 2, 4, 7. The codes
  // must follow the same selection: 2, 1 and the marker for event 7.
  EXPECT_EQ(t["label_codes"], (Json{2, 1, 4294967295u}));

  // Once the set is gone, a request naming it has to fail with an explanation rather than return
  // points without colours.
  drop_label_set("set-1");
  EXPECT_EQ(call_error("get_scatter_data", {{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}, {"labelSetId", "set-1"}}),
            "Label set 'set-1' is not loaded, so these points cannot be coloured by it. Re-import the labels for "
            "this file.");

  struct Case {
    const char* cmd;
    Json args;
    std::string message;
  } cases[] = {
      {"get_scatter_data", {{"path", f.path}, {"xIndex", 3}, {"yIndex", 9}}, "X parameter index 3 out of range"},
      {"get_gated_scatter_data", {{"path", f.path}, {"xIndex", 0}, {"yIndex", 9}}, "Y parameter index 9 out of range"},
      {"get_compensated_scatter_data",
       {{"path", f.path}, {"xIndex", 9}, {"yIndex", 0}, {"spilloverChannels", {"A"}}, {"spilloverValues", {1, 2}}},
       "Invalid spillover matrix: expected 1 values for 1 channels"},
      {"get_compensated_scatter_data",
       {{"path", f.path}, {"xIndex", 9}, {"yIndex", 0}, {"spilloverChannels", {"A"}}, {"spilloverValues", {1}}},
       "Channel 'A' not found in FCS file"},
      {"get_compensated_scatter_data",
       {{"path", f.path}, {"xIndex", 9}, {"yIndex", 0}, {"spilloverChannels", {"FL1-A"}}, {"spilloverValues", {1}}},
       "X parameter index 9 out of range"},
  };
  // In the compensated cases xIndex is 9 throughout, but its error appears only in the last one,
  // once the matrix size and the channel name are both valid.
  for (const auto& c : cases) EXPECT_EQ(call_error(c.cmd, c.args), c.message) << c.cmd;
}

TEST(ColoredScatterCommand, ThinningBoundsAndErrors) {
  // Events 8 and 9 have no usable colour, and event 9 also has an infinite y. They test what this
  // command does with non-finite values compared with the other scatter commands.
  Fixture f(8, {{8, 80, kNaN}, {9, std::numeric_limits<double>::infinity(), kNaN}});
  Json base{{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}, {"colorIndex", 2}};
  Json a = base;
  a["maxEvents"] = 4;
  Json c = ok("get_colored_scatter_data", a);
  // Positions are floor(i × 10 / 4): 0, 2, 5, 7. All ten events take part; removing event 9 first
  // would leave nine and give 0, 2, 4, 6.
  EXPECT_EQ(numbers(c["x_values"]), (std::vector<double>{0, 2, 5, 7}));
  // The kept events have FL2-A values 100, 98, 95 and 93, so the bounds are 93 and 100.
  EXPECT_EQ(c["color_min"], 93.0);
  EXPECT_EQ(c["color_max"], 100.0);
  EXPECT_EQ(c["displayed_events"], 4);
  EXPECT_EQ(c["color_name"], "FL2-A");

  Json all = ok("get_colored_scatter_data", base);
  EXPECT_EQ(all["displayed_events"], 10);
  EXPECT_TRUE(all["y_values"][9].is_null()) << "infinite x or y is still returned";
  // A point without a colour is still returned, with null in its place, so the x, y and colour
  // arrays stay aligned.
  EXPECT_TRUE(all["color_values"][8].is_null());
  EXPECT_EQ(all["color_min"], 93.0);

  // Only NaN colours among the kept events: both bounds null.
  Fixture g(0, {{1, 1, kNaN}, {2, 2, kNaN}});
  Json n = ok("get_colored_scatter_data", {{"path", g.path}, {"xIndex", 0}, {"yIndex", 1}, {"colorIndex", 2}});
  // Null tells the caller that there is no colour scale at all, which a pair of numbers such as 0
  // and 1 would hide.
  EXPECT_TRUE(n["color_min"].is_null());
  EXPECT_TRUE(n["color_max"].is_null());

  struct Case {
    Json patch;
    std::string message;
  } cases[] = {
      {{{"colorIndex", 3}}, "Color parameter index 3 out of range"},
      {{{"colorIndex", 3}, {"xIndex", 4}}, "X parameter index 4 out of range"},
      {{{"yIndex", 5}}, "Y parameter index 5 out of range"},
  };
  // The case with both colorIndex and xIndex out of range expects the X message, so the colour
  // index is not the first one checked.
  for (const auto& cs : cases) {
    Json b = base;
    b.update(cs.patch);
    EXPECT_EQ(call_error("get_colored_scatter_data", b), cs.message);
  }
}

// Every command answers, as a user would call it, on real files.
TEST(PlotCommandsOnRealFiles, AnswerThroughInvoke) {
  QV_REQUIRE_SHARED_DATA(data);
  const auto comp = (data / "fcs/compensation/test_comp_example.fcs").string();
  const auto face = (data / "fcs/face/faceflow--c4").string();
  for (const auto& path : {comp, face}) {
    Json p{{"path", path}};
    struct Call {
      const char* cmd;
      Json args;
    } calls[] = {
        {"get_histogram_data", {{"parameterIndex", 1}, {"scale", "logicle"}}},
        {"get_parameter_data", {{"parameterIndex", 1}, {"maxEvents", 100}}},
        {"get_gated_parameter_data", {{"parameterIndex", 1}, {"gate", rect(0, 1, 0, 1e9, 0, 1e9)}}},
        {"get_density_data", {{"xIndex", 0}, {"yIndex", 1}, {"xScale", "hyperlog"}}},
        {"get_scatter_data", {{"xIndex", 0}, {"yIndex", 1}, {"maxEvents", 1000}}},
        {"get_gated_scatter_data", {{"xIndex", 0}, {"yIndex", 1}, {"maxEvents", 1000}}},
        {"get_colored_scatter_data", {{"xIndex", 0}, {"yIndex", 1}, {"colorIndex", 2}, {"maxEvents", 50}}},
    };
    // Each table entry lists only what is particular to its command; the path is merged in, so one
    // table serves both files.
    for (const auto& c : calls) {
      Json args = p;
      args.update(c.args);
      // The request is passed as text, and the result is judged by exit code, output text and
      // error text instead of a CallResult.
      auto r = test::run_invoke(c.cmd, dump_json(args));
      // A failed run may have no JSON to parse, so the test stops here and reports the command,
      // the file and the error text.
      ASSERT_EQ(r.exit_code, 0) << c.cmd << " " << path << ": " << r.err;
      Json out = parse_json(r.out);
      EXPECT_TRUE(out.is_object()) << c.cmd;
    }
  }

  // The compensation example with its own acquisition matrix.
  auto info = parse_json(test::run_invoke("open_fcs_file", dump_json(Json{{"path", comp}})).out);
  // The channels and values are read from this object next, so the test cannot go on if the file
  // yields no matrix.
  ASSERT_TRUE(info["spillover"].is_object());
  // The matrix goes back exactly as open_fcs_file reported it, which checks that its form is
  // accepted as input by the plot commands.
  Json spill{{"spilloverChannels", info["spillover"]["channels"]}, {"spilloverValues", info["spillover"]["values"]}};
  struct Call {
    const char* cmd;
    Json args;
  } comp_calls[] = {
      {"get_compensated_parameter_data", {{"parameterIndex", 4}, {"maxEvents", 10}}},
      {"get_compensated_density_data", {{"xIndex", 4}, {"yIndex", 6}, {"xScale", "logicle"}, {"yScale", "logicle"}}},
      {"get_compensated_scatter_data", {{"xIndex", 4}, {"yIndex", 6}, {"maxEvents", 500}}},
      {"get_histogram_data", {{"parameterIndex", 4}, {"scale", "asinh"}}},
  };
  for (const auto& c : comp_calls) {
    Json args{{"path", comp}};
    // The spillover pair is added to every call, including get_histogram_data, where it is
    // optional. Having both halves there differs from the half-pair case tested earlier.
    args.update(spill);
    args.update(c.args);
    auto r = test::run_invoke(c.cmd, dump_json(args));
    ASSERT_EQ(r.exit_code, 0) << c.cmd << ": " << r.err;
    Json out = parse_json(r.out);
    EXPECT_TRUE(out.is_object()) << c.cmd;
  }
}

}  // namespace
}  // namespace qv
