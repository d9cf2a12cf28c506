// Every plot-data command through quarivent-invoke on real files.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace qv
