// Every plot-data command through quarivent-invoke on real files.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/compensated_cache.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/range_cache.hpp"
#include "tests/app/commands/plots/plot_test_support.hpp"

namespace qv {
namespace {

using namespace plot_test;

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
    for (const auto& c : calls) {
      Json args = p;
      args.update(c.args);
      auto r = test::run_invoke(c.cmd, dump_json(args));
      ASSERT_EQ(r.exit_code, 0) << c.cmd << " " << path << ": " << r.err;
      Json out = parse_json(r.out);
      EXPECT_TRUE(out.is_object()) << c.cmd;
    }
  }

  // The compensation example with its own acquisition matrix.
  auto info = parse_json(test::run_invoke("open_fcs_file", dump_json(Json{{"path", comp}})).out);
  ASSERT_TRUE(info["spillover"].is_object());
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
    args.update(spill);
    args.update(c.args);
    auto r = test::run_invoke(c.cmd, dump_json(args));
    ASSERT_EQ(r.exit_code, 0) << c.cmd << ": " << r.err;
    Json out = parse_json(r.out);
    EXPECT_TRUE(out.is_object()) << c.cmd;
  }
}

// A matrix edit leaves an axis outside the matrix as it was (the population
// too, when the gate reads no matrix channel): its range is the uncompensated
// plot's, not computed again; an axis the matrix moves, or any axis of a
// population gated on a matrix channel, gets the edited matrix's range.
TEST(PlotCommandsOnRealFiles, MatrixEditKeepsTheRangesOfAxesItLeavesAlone) {
  QV_REQUIRE_SHARED_DATA(data);
  const auto path = (data / "fcs/compensation/test_comp_example.fcs").string();
  Json info = ok("open_fcs_file", {{"path", path}});
  ASSERT_TRUE(info["spillover"].is_object());
  Json values = info["spillover"]["values"];
  auto spill = [&](double v) {
    Json vs = values;
    vs[1] = v;
    return Json{{"spilloverChannels", info["spillover"]["channels"]}, {"spilloverValues", vs}};
  };
  // Columns 0 and 1 are scatter channels, 4 and 6 in the matrix.
  const Json scatter_gate = rect(0, 1, 0, 1e9, 0, 1e9), matrix_gate = rect(4, 6, -1e9, 1e9, -1e9, 1e9);
  struct Case {
    std::size_t x, y;
    Json gate;
    std::size_t computed;  // ranges computed again by the edit
  } cases[] = {{4, 0, nullptr, 1}, {0, 1, scatter_gate, 0}, {0, 6, scatter_gate, 1}, {0, 1, matrix_gate, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + dump_json(c.gate));
    remove_ranges_for_path(path);
    Json args{{"path", path}, {"xIndex", c.x}, {"yIndex", c.y}, {"maxEvents", 500}, {"gate", c.gate}};
    Json raw = ok("get_gated_scatter_data", args);
    args.update(spill(0.11));
    ok("get_compensated_scatter_data", args);
    const std::size_t n = range_computation_count();
    args.update(spill(0.12));
    Json edited = ok("get_compensated_scatter_data", args);
    EXPECT_EQ(range_computation_count(), n + c.computed);
    // A fresh cache gives the edited plot the same ranges.
    remove_ranges_for_path(path);
    EXPECT_EQ(ok("get_compensated_scatter_data", args)["x_range"], edited["x_range"]);
    EXPECT_EQ(ok("get_compensated_scatter_data", args)["y_range"], edited["y_range"]);
    if (c.computed == 0) {
      EXPECT_EQ(edited["y_range"], raw["y_range"]);
    }
  }
  evict_fcs_file(path);
}

// A compensated dot plot whose channels the matrix leaves alone reads the
// file's own columns without compensating; its reply is the one the
// compensated events give, and bad matrices are refused with the same words.
TEST(PlotCommandsOnRealFiles, CompensatedScatterOfChannelsOutsideTheMatrix) {
  QV_REQUIRE_SHARED_DATA(data);
  const auto path = (data / "fcs/instruments/Saeys_11.fcs").string();
  Json info = ok("open_fcs_file", Json{{"path", path}});
  ASSERT_TRUE(info["spillover"].is_object());
  Json base{{"path", path},
            {"spilloverChannels", info["spillover"]["channels"]},
            {"spilloverValues", info["spillover"]["values"]},
            {"maxEvents", 20000}};
  auto fresh = [&] {
    remove_ranges_for_path(path);
    remove_compensated_events_for_path(path);
  };
  // FSC-A 8, FSC-H 9, SSC-A 16, Time 19 lie outside the 13-channel matrix.
  const std::vector<std::pair<int, int>> outside = {{8, 16}, {16, 8}, {9, 19}, {8, 8}};
  for (auto [x, y] : outside) {
    Json a = base;
    a["xIndex"] = x;
    a["yIndex"] = y;
    fresh();
    const std::size_t runs = compensation_run_count();
    Json quick = ok("get_compensated_scatter_data", a);
    EXPECT_EQ(compensation_run_count(), runs) << x << "," << y;
    // The same plot coloured by a matrix channel goes through the compensated events.
    fresh();
    Json b = a;
    b["colorIndex"] = 7;  // FITC-A
    Json full = ok("get_compensated_scatter_data", b);
    EXPECT_EQ(compensation_run_count(), runs + 1);
    for (const char* k : {"x_name", "y_name", "x_values", "y_values", "x_range", "y_range", "total_events",
                          "population_events", "displayed_events", "omitted_nonfinite"})
      EXPECT_EQ(dump_json(quick[k]), dump_json(full[k])) << k << " at " << x << "," << y;
    // and the raw plot of these channels is the same too
    Json raw = ok("get_gated_scatter_data", Json{{"path", path}, {"xIndex", x}, {"yIndex", y}, {"maxEvents", 20000}});
    EXPECT_EQ(dump_json(quick["x_values"]), dump_json(raw["x_values"]));
    EXPECT_EQ(dump_json(quick["y_range"]), dump_json(raw["y_range"]));
  }

  // Gated on scatter channels, or gated and coloured by a matrix channel: the
  // gate's columns are read as they are, and only the colour channel is
  // computed; the gated reply is the same whatever else the entry holds.
  Json gated = base;
  gated["xIndex"] = 8;
  gated["yIndex"] = 16;
  gated["gate"] = Json{{"type", "rectangle"}, {"x_param_index", 8}, {"y_param_index", 16}, {"x_min", 20000.0},
                       {"x_max", 200000.0},   {"y_min", 5000.0},    {"y_max", 200000.0}};
  fresh();
  std::size_t runs = compensation_run_count();
  Json gated_quick = ok("get_compensated_scatter_data", gated);
  EXPECT_EQ(compensation_run_count(), runs);
  EXPECT_GT(gated_quick["population_events"].get<std::int64_t>(), 0);
  EXPECT_LT(gated_quick["population_events"].get<std::int64_t>(), 50000);
  Json matrix_pair = base;
  matrix_pair["xIndex"] = 7;  // FITC-A
  matrix_pair["yIndex"] = 16;
  ok("get_compensated_scatter_data", matrix_pair);
  EXPECT_EQ(compensation_run_count(), runs + 1);
  Json gated_after = ok("get_compensated_scatter_data", gated);
  EXPECT_EQ(compensation_run_count(), runs + 1);
  EXPECT_EQ(dump_json(gated_quick), dump_json(gated_after));

  // Bad matrices: the words of the compensated path, whichever channels are plotted.
  Json bad_size = base;
  bad_size["spilloverValues"] = Json::array({1.0, 0.0});
  Json unknown = base;
  unknown["spilloverChannels"][0] = "Nope-A";
  Json singular = base;
  for (auto& v : singular["spilloverValues"]) v = 0.0;
  for (const Json& bad : {bad_size, unknown, singular}) {
    Json out = bad, in = bad;
    out["xIndex"] = 8;
    out["yIndex"] = 16;
    in["xIndex"] = 7;
    in["yIndex"] = 16;
    fresh();
    const std::string a = call_error("get_compensated_scatter_data", out);
    fresh();
    const std::string b = call_error("get_compensated_scatter_data", in);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
  }
  // An index past the parameters is still refused after the matrix checks.
  Json far = base;
  far["xIndex"] = 99;
  far["yIndex"] = 16;
  EXPECT_NE(call_error("get_compensated_scatter_data", far).find("out of range"), std::string::npos)
      << call_error("get_compensated_scatter_data", far);
  fresh();  // the caches are the process's: leave none of this file's entries to later tests
}

}  // namespace
// Compensated plot data on cold caches, where only the columns a command
// reads are computed, is the data given with every matrix channel already
// computed, for each plot command and with gates on either kind of channel.
TEST(PlotCommandsOnRealFiles, CompensatedRepliesDoNotDependOnWhatTheCacheHolds) {
  QV_REQUIRE_SHARED_DATA(data);
  const auto path = (data / "fcs/instruments/Saeys_11.fcs").string();
  auto file = get_or_load_fcs_file(path);
  ASSERT_TRUE(file->spillover.has_value());
  const SpilloverArgs spill{file->spillover->channels, file->spillover->values};
  const Json scatter_gate{{"type", "rectangle"}, {"x_param_index", 8}, {"y_param_index", 16}, {"x_min", 20000.0},
                          {"x_max", 200000.0},   {"y_min", 5000.0},    {"y_max", 200000.0}};
  const Json marker_gate{{"type", "range"}, {"param_index", 7}, {"min", 500.0}, {"max", 1e9}};
  const std::vector<std::pair<const char*, Json>> calls = {
      {"get_compensated_scatter_data", {{"xIndex", 7}, {"yIndex", 16}, {"gate", marker_gate}, {"colorIndex", 3}}},
      {"get_compensated_scatter_data", {{"xIndex", 8}, {"yIndex", 16}, {"gate", marker_gate}}},
      {"get_histogram_data", {{"parameterIndex", 5}, {"gate", scatter_gate}, {"scale", "logicle"}}},
      {"get_histogram_data", {{"parameterIndex", 8}, {"gate", marker_gate}}},
      {"get_compensated_density_data", {{"xIndex", 7}, {"yIndex", 4}, {"gate", scatter_gate}}},
      {"get_compensated_parameter_data", {{"parameterIndex", 6}, {"maxEvents", 5000}}},
  };
  for (const auto& [cmd, extra] : calls) {
    SCOPED_TRACE(cmd + (" " + extra.dump()));
    Json args{{"path", path}, {"spilloverChannels", spill.channels}, {"spilloverValues", spill.values}};
    args.update(extra);
    remove_ranges_for_path(path);
    remove_compensated_events_for_path(path);
    Json cold = ok(cmd, args);
    remove_ranges_for_path(path);
    get_or_compute_compensated_events(path, file, spill);  // every matrix channel
    Json warm = ok(cmd, args);
    EXPECT_EQ(dump_json(cold), dump_json(warm));
  }
  remove_ranges_for_path(path);
  remove_compensated_events_for_path(path);
}

}  // namespace qv
