// The scatter commands: thinning, non-finite points, ranges, label codes and colours.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/file_cache.hpp"
#include "app/session/label_store.hpp"
#include "app/session/population.hpp"
#include "tests/app/commands/plots/plot_test_support.hpp"

namespace qv {
namespace {

using namespace plot_test;

// An x value names its event, because the fixture has x = i and y = 10 i; the checks below use
// that to tell which events a reply kept.
TEST(ScatterCommands, ThinningNonFiniteAndRanges) {
  Fixture f(1000);
  Json base{{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}};
  Json a = base;
  a["maxEvents"] = 300;
  Json s = ok("get_gated_scatter_data", a);
  ASSERT_EQ(s["x_values"].size(), 300u);
  // Point k is event floor(k × 1000 / 300), so k = 3 gives event 10 and k = 4 gives event 13. A
  // fixed stride of 3 would give 9 and 12 and never reach the end of the file.
  EXPECT_EQ(numbers(s["x_values"]).at(3), 10.0);
  auto xs = numbers(s["x_values"]);
  std::vector<double> first5(xs.begin(), xs.begin() + 5);
  EXPECT_EQ(first5, (std::vector<double>{0, 3, 6, 10, 13}));
  EXPECT_EQ(s["displayed_events"], 300);
  EXPECT_EQ(s["population_events"], 1000);
  EXPECT_EQ(s["omitted_nonfinite"], 0);
  EXPECT_FALSE(s.contains("label_codes"));
  std::vector<std::string> keys;
  for (auto it = s.begin(); it != s.end(); ++it) keys.push_back(it.key());
  // Comparing the keys as a list pins their order as well as their names. The order is not
  // alphabetical, so this also relies on Json keeping keys as they were inserted.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"x_name", "y_name", "x_values", "y_values", "total_events", "population_events",
                                      "displayed_events", "omitted_nonfinite", "x_range", "y_range"}));
  // A limit equal to the population, above it, null or 0 leaves the events unthinned; 0 means no
  // limit, not an empty plot.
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
  spec.events = {{0, 0}, {kNaN, 1}, {2, 2}, {3, 3}, {kNaN, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, inf}};
  test::TempDir dir;
  auto p = test::write_fcs(dir / "nf.fcs", spec).string();
  Json t = ok("get_scatter_data", {{"path", p}, {"xIndex", 0}, {"yIndex", 1}, {"maxEvents", 5}});
  EXPECT_EQ(t["omitted_nonfinite"], 3);
  // Those positions count the surviving x values 0, 2, 3, 5, 6, 7, 8, not the file's events, so 5
  // and 8 are the two left out.
  EXPECT_EQ(numbers(t["x_values"]), (std::vector<double>{0, 2, 3, 6, 7}));
  EXPECT_EQ(t["population_events"], 10);
  EXPECT_EQ(t["displayed_events"], 5);
  // The range comes from the seven finite points before thinning: their largest y is 8, though the
  // largest one displayed is 7. The margin is 2% of the span, 0.02 × (8 − 0), and the infinite y
  // plays no part.
  EXPECT_EQ(t["y_range"]["max"].get<double>(), 8 + 0.02 * 8);

  a = base;
  // The largest x is 999, so this gate selects nothing. An empty population is a valid reply with
  // empty arrays and the range 0 to 1, not an error.
  a["gate"] = rect(0, 1, 5000, 6000, 0, 1);
  Json e = ok("get_gated_scatter_data", a);
  EXPECT_EQ(e["x_values"], Json::array());
  EXPECT_EQ(e["population_events"], 0);
  EXPECT_EQ(e["x_range"], (Json{{"min", 0.0}, {"max", 1.0}}));
}

TEST(ScatterCommands, LabelCodesAndErrors) {
  Fixture f(10);
  auto file = get_or_load_fcs_file(f.path);
  auto labels = std::make_shared<LabelSet>();
  labels->codes = {0, 1, 2, 0, 1, 2};  // fewer codes than events
  labels->names = {"a", "b", "c"};
  labels->source = "labels.csv";
  // The set is stored under its id together with the file's path and fingerprint; the requests
  // below name only the id.
  insert_label_set("set-1", SourceFile{f.path, file_fingerprint(*file)}, labels);

  Json args{
      {"path", f.path}, {"xIndex", 0}, {"yIndex", 1}, {"labelSetId", "set-1"}, {"gate", rect(0, 1, 2, 9, 0, 1000)}};
  Json s = ok("get_gated_scatter_data", args);
  // The gate keeps events 2 to 9. Events 2 to 5 have the codes 2, 0, 1, 2, and events 6 to 9 lie
  // past the end of the codes, so they get the largest 32-bit unsigned value as the mark for no
  // label.
  EXPECT_EQ(s["label_codes"], (Json{2, 0, 1, 2, 4294967295u, 4294967295u, 4294967295u, 4294967295u}));
  args["maxEvents"] = 3;
  Json t = ok("get_gated_scatter_data", args);
  EXPECT_EQ(t["label_codes"].size(), 3u);
  // Eight gated events thinned to three are taken at floor(i × 8 / 3) = 0, 2, 5, which are events
  // 2, 4 and 7. The codes must be picked at the same positions, giving 2, 1 and the no-label mark.
  EXPECT_EQ(numbers(t["x_values"]), (std::vector<double>{2, 4, 7}));
  EXPECT_EQ(t["label_codes"], (Json{2, 1, 4294967295u}));

  // Once the set is gone, a request that still names it must fail instead of returning points
  // without their colours.
  drop_label_set("set-1");
  EXPECT_EQ(call_error("get_scatter_data", {{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}, {"labelSetId", "set-1"}}),
            "Label set 'set-1' is not loaded, so these points cannot be coloured by it. Re-import the labels for "
            "this file.");

  // Several cases hold more than one mistake, so they fix the order of the checks: X before Y, and
  // for the compensated command the matrix size, then the channel names, then the axis indices.
  // Index 3 is the first one past the fixture's three parameters.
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
  for (const auto& c : cases) EXPECT_EQ(call_error(c.cmd, c.args), c.message) << c.cmd;
}

// This command thins all events, non-finite ones included, unlike the scatter commands above. The
// two extra events have NaN as their colour, and the last one also has an infinite y.
TEST(ColoredScatterCommand, ThinningBoundsAndErrors) {
  Fixture f(8, {{8, 80, kNaN}, {9, std::numeric_limits<double>::infinity(), kNaN}});
  Json base{{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}, {"colorIndex", 2}};
  Json a = base;
  a["maxEvents"] = 4;
  Json c = ok("get_colored_scatter_data", a);
  // Ten events thinned to four are taken at floor(i × 10 / 4) = 0, 2, 5, 7. Had the event with
  // infinite y been dropped first, nine events would give 0, 2, 4, 6.
  EXPECT_EQ(numbers(c["x_values"]), (std::vector<double>{0, 2, 5, 7}));
  // The colour is 100 − x, so the kept events 0 and 7 give the bounds 100 and 93.
  EXPECT_EQ(c["color_min"], 93.0);
  EXPECT_EQ(c["color_max"], 100.0);
  EXPECT_EQ(c["displayed_events"], 4);
  EXPECT_EQ(c["color_name"], "FL2-A");

  Json all = ok("get_colored_scatter_data", base);
  EXPECT_EQ(all["displayed_events"], 10);
  EXPECT_TRUE(all["y_values"][9].is_null()) << "infinite x or y is still returned";
  // JSON has no NaN, so a missing colour arrives as null while its point stays in the reply.
  EXPECT_TRUE(all["color_values"][8].is_null());
  EXPECT_EQ(all["color_min"], 93.0);

  // Only NaN colours among the kept events: both bounds null.
  Fixture g(0, {{1, 1, kNaN}, {2, 2, kNaN}});
  Json n = ok("get_colored_scatter_data", {{"path", g.path}, {"xIndex", 0}, {"yIndex", 1}, {"colorIndex", 2}});
  EXPECT_TRUE(n["color_min"].is_null());
  EXPECT_TRUE(n["color_max"].is_null());

  // Each patch overwrites keys of the valid request. The second one breaks both the colour and the
  // X index, which shows that the axes are checked before the colour.
  struct Case {
    Json patch;
    std::string message;
  } cases[] = {
      {{{"colorIndex", 3}}, "Color parameter index 3 out of range"},
      {{{"colorIndex", 3}, {"xIndex", 4}}, "X parameter index 4 out of range"},
      {{{"yIndex", 5}}, "Y parameter index 5 out of range"},
  };
  for (const auto& cs : cases) {
    Json b = base;
    b.update(cs.patch);
    EXPECT_EQ(call_error("get_colored_scatter_data", b), cs.message);
  }
}

}  // namespace
}  // namespace qv
