// The density commands: grid shape and counts, the compensated cache and error order.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/session/compensated_cache.hpp"
#include "tests/app/commands/plots/plot_test_support.hpp"

namespace qv {
namespace {

using namespace plot_test;

TEST(DensityCommands, GridShapeAndCounts) {
  // The extra event has no number for its first value, yet the totals below still count it: 1000 +
  // 1 = 1001.
  Fixture f(1000, {{kNaN, 5, 5}});
  Json base{{"path", f.path}, {"xIndex", 0}, {"yIndex", 1}};
  Json d = ok("get_density_data", base);
  std::vector<std::string> keys;
  for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"x_name", "y_name", "x_bins", "y_bins", "x_min", "x_max", "y_min", "y_max",
                                            "counts", "max_count", "total_events", "displayed_events"}));
  // Without bin counts in the request the grid is 256 by 256, which is 65536 cells.
  EXPECT_EQ(d["counts"].size(), 65536u);
  EXPECT_EQ(d["total_events"], 1001);
  EXPECT_EQ(d["displayed_events"], 1001);
  EXPECT_EQ(d["x_name"], "FSC-A");
  EXPECT_EQ(d["y_name"], "FL1-A");

  // Bin counts are held between 64 and 512, so 10 becomes 64 and 100000 becomes 512. The limits
  // themselves pass unchanged, and null means the default of 256.
  struct BinCase {
    Json x, y;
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
  // No event lies in this gate. The total still counts the whole file while the displayed count
  // drops to 0, and the axes fall back to the range 0 to 1.
  a["gate"] = rect(0, 1, 5000, 6000, 0, 1);
  Json e = ok("get_density_data", a);
  EXPECT_EQ(e["max_count"], 0);
  EXPECT_EQ(e["displayed_events"], 0);
  EXPECT_EQ(e["total_events"], 1001);
  EXPECT_EQ(e["x_min"], 0.0);
  EXPECT_EQ(e["y_max"], 1.0);
}

TEST(DensityCommands, CompensatedUsesTheCacheAndFailsInOrder) {
  Fixture f(500);
  Json args{{"path", f.path},
            {"xIndex", 1},
            {"yIndex", 2},
            {"spilloverChannels", {"FL1-A", "FL2-A"}},
            {"spilloverValues", {1, 0.1, 0, 1}},
            {"xScale", "logicle"},
            {"yScale", "asinh"}};
  // The counter may already have moved in earlier tests, so only its increase is checked.
  const std::size_t runs = compensation_run_count();
  Json first = ok("get_compensated_density_data", args);
  Json second = ok("get_compensated_density_data", args);
  EXPECT_EQ(first, second);
  EXPECT_EQ(compensation_run_count(), runs + 1) << "the second call reuses the cached compensation";

  // The compensated grid equals the plain grid of a file holding the
  // compensated values.
  test::FcsSpec s;
  // Type D stores doubles, so writing the compensated values to the file does not round them to
  // single precision.
  s.datatype = 'D';
  s.params = {{"FSC-A"}, {"FL1-A"}, {"FL2-A"}};
  // These are the values that compensation should give: a tenth of FL1-A is taken from FL2-A. For
  // i = 10, FL1-A is 100 and FL2-A goes from 90 to 90 - 10 = 80.
  for (int i = 0; i < 500; ++i) s.events.push_back({double(i), 10.0 * i, (100.0 - i) - 0.1 * 10 * i});
  test::TempDir dir;
  auto plain_path = test::write_fcs(dir / "comp.fcs", s).string();
  Json plain = ok("get_density_data",
                  {{"path", plain_path}, {"xIndex", 1}, {"yIndex", 2}, {"xScale", "logicle"}, {"yScale", "asinh"}});
  EXPECT_EQ(plain["counts"], first["counts"]);

  // Identity compensation gives the plain grid of the same file.
  Json id = args;
  id["spilloverValues"] = {1, 0, 0, 1};
  Json raw = args;
  raw.erase("spilloverChannels");
  raw.erase("spilloverValues");
  EXPECT_EQ(ok("get_compensated_density_data", id)["counts"], ok("get_density_data", raw)["counts"]);

  // Several patches hold two errors, and the expected message shows which check comes first:
  // matrix size and channel names before the axis indices, and the axis indices before the gate.
  // The four equal coefficients are singular because 1 x 1 - 1 x 1 = 0.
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
    // update replaces whole fields in the copy, so args stays valid for the next case.
    a.update(c.patch);
    EXPECT_EQ(call_error("get_compensated_density_data", a), c.message);
  }
  // The file has three parameters, 0 to 2, so index 3 is the first one out of range.
  EXPECT_EQ(call_error("get_density_data", {{"path", f.path}, {"xIndex", 3}, {"yIndex", 0}}),
            "X parameter index 3 out of range");
  // Unlike the plain command, this one requires the spillover fields, and the first one absent is
  // named in the error.
  EXPECT_EQ(call_error("get_compensated_density_data", {{"path", f.path}, {"xIndex", 0}, {"yIndex", 0}})
                .rfind("invalid args `spilloverChannels`", 0),
            0u);
}

}  // namespace
}  // namespace qv
