/*
 * Pins both the wording and the numbers of the two-column summary. Most tests push generated
 * columns through summarize_bivariate_geometry, which yields either a summary or a refusal text,
 * and then through render_bivariate_summary, whose lines are compared by position or searched for.
 * Exact lines, constant columns and two-point clouds make the right answer known by hand. The last
 * test instead loads real events, raw and compensated, and compares the summary's fields with
 * stored reference values.
 */
#include "app/copilot/channels/bivariate_summary.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "app/copilot/channels/analysis_task.hpp"
#include "core/proposer/number_text.hpp"
#include "tests/support/compensation_example.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

BivariateSummary summary_of(const std::vector<double>& xs, const std::vector<double>& ys) {
  // ADD_FAILURE only records the refusal text, which works in a function that returns a value,
  // where ASSERT macros cannot be used. The std::get below then throws on a refusal, so no caller
  // continues with a made-up summary.
  auto r = summarize_bivariate_geometry(xs, ys);
  if (auto* e = std::get_if<std::string>(&r)) ADD_FAILURE() << *e;
  return std::get<BivariateSummary>(r);
}

// A final newline adds no empty element, so back() is the last line of text; blank lines in
// between would be kept and would shift the indices.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  for (std::string line; std::getline(ss, line);) out.push_back(line);
  return out;
}

TEST(BivariateSummaryText, NumbersByMagnitude) {
  struct Case {
    double v;
    const char* text;
  };
  // The number of decimals follows the size before rounding: 999.96 is still below 1000, so it
  // keeps one decimal and becomes "1000.0", while 1234.56 has none. The sign does not count
  // towards the size: -2.5 gets two decimals just as 1.234 does.
  for (const Case& k : {Case{1234.56, "1235"}, Case{12.34, "12.3"}, Case{1.234, "1.23"}, Case{0.01234, "0.0123"},
                        Case{-2.5, "-2.50"}, Case{999.96, "1000.0"}, Case{std::nan(""), "nan"}})
    EXPECT_EQ(proposer::format_adaptive_number(k.v), k.text) << k.v;
}

TEST(BivariateSummaryText, RefusalsOfTheSummary) {
  const std::vector<double> three(3, 1.0), four(4, 1.0);
  EXPECT_EQ(std::get<std::string>(summarize_bivariate_geometry(three, four)), "X and Y are not paired (3 vs 4 values)");
  EXPECT_EQ(std::get<std::string>(summarize_bivariate_geometry({}, {})),
            "the population contains no events, so there is nothing to summarize");
  std::vector<double> x(1000, std::nan("")), y(1000, 1.0);
  // Finite X values sit at 0, 100, ..., 800 only. Every Y is finite, so exactly 9 pairs remain,
  // one short of the minimum of 10.
  for (int i = 0; i < 9; ++i) x[i * 100] = i;
  EXPECT_EQ(std::get<std::string>(summarize_bivariate_geometry(x, y)),
            "only 9 events have finite X and Y values (need at least 10), so no reliable 2-D summary is possible");
}

TEST(BivariateSummaryText, ExactLineSampledAndOneSided) {
  // 60,000 points on y = 2x + 1 and five non-finite pairs.
  std::vector<double> x, y;
  // X cycles through 0..996 and Y is computed from it without noise, so the correlation must be 1
  // and every residual percentile 0.
  for (int i = 0; i < 60000; ++i) x.push_back(i % 997), y.push_back(2.0 * (i % 997) + 1);
  // Only X is NaN here; one bad coordinate is enough to exclude the whole pair.
  for (int i = 0; i < 5; ++i) x.push_back(std::nan("")), y.push_back(1);
  const std::vector<std::string> lines = lines_of(render_bivariate_summary(summary_of(x, y)));
  // Stops the test before lines[0] to lines[9] could be read past the end.
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0],
            "Analyzed: 50000 paired events (evenly sampled from 60000 with finite X and Y); 5 non-finite pairs "
            "excluded");
  // rfind with position 0 can match only at the start, so this is a prefix test. It leaves the
  // rest of the line, such as percentiles or the sample size, unpinned.
  EXPECT_EQ(lines[1].rfind("X: min 0.0000 P1 ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[3], "Pearson r: 1.000");
  EXPECT_EQ(lines[5].rfind("Covariance (central X/Y P5-P95 sample, n=", 0), 0u) << lines[5];
  EXPECT_EQ(lines[6].rfind("Trend (least squares Y on X, central X/Y P5-P95 sample, residual-trimmed, n=", 0), 0u);
  EXPECT_NE(lines[6].find("): y = 2.000000*x + 1.00"), std::string::npos) << lines[6];
  EXPECT_EQ(lines[7], "Residual Y-trend: P5 0.0000 P25 0.0000 P50 0.0000 P75 0.0000 P95 0.0000");
  EXPECT_EQ(lines[8].rfind("Diagonal band vertices (X P5..P95, residual P5..P95) [[x,y],...]: [[", 0), 0u);
  EXPECT_EQ(lines[9].rfind("Densest cells (10x10 grid over X P1..P99, Y P1..P99; % of analyzed events; ", 0), 0u);
  EXPECT_EQ(lines.back(),
            "NOTE: this is DATA GEOMETRY in data units, not a gate and not a cell identity. The band and dense cells "
            "show where events lie; deciding which events are singlets, cells, or marker-positive is a separate "
            "judgement (controls, user intent).");

  // A cloud above the trend: residuals reach far further above than below.
  std::mt19937_64 rng(7);
  std::normal_distribution<double> noise(0, 1);
  std::vector<double> cx, cy;
  // X runs over 100..499 and every fourth event is lifted by at least 30, against noise of
  // standard deviation 1. A quarter of the events is enough to put the upper residual tail in the
  // cloud while the lower tail stays near the main line.
  for (int i = 0; i < 4000; ++i) {
    const double v = 100 + (i % 400);
    cx.push_back(v);
    cy.push_back(v + noise(rng) + (i % 4 == 0 ? 30 + 10 * std::abs(noise(rng)) : 0));
  }
  const std::string text = render_bivariate_summary(summary_of(cx, cy));
  EXPECT_NE(text.find("\nResiduals are one-sided: events reach more than twice as far above the trend as on the "
                      "other side (an off-trend cloud sits there; the P25..P75 residual band excludes more of it).\n"),
            std::string::npos)
      << text;
}

TEST(BivariateSummaryText, ConstantXHasNoGeometryAndP99IsInTheLastCell) {
  // Fifty finite pairs are enough to avoid a refusal, so the summary must come back with each part
  // that needs spread marked as undefined on its own.
  std::vector<double> x(50, 3.0), y;
  for (int i = 0; i < 50; ++i) y.push_back(i);
  const std::string text = render_bivariate_summary(summary_of(x, y));
  for (const char* line : {"\nPearson r: undefined (X or Y is constant)\n",
                           "\nCovariance: undefined (X or Y has no spread in the central sample)\n",
                           "\nTrend: none (too few events, or X has no spread, in the central sample)\n",
                           "\nDensest cells: no joint-density grid: X or Y has no spread between P1 and P99\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

  // 60 pairs at (0, 0) and 40 at (10, 10): P1 = 0 and P99 = 10, so the
  // pairs on P99 fall into the last cell, not outside.
  std::vector<double> g(100, 0.0);
  for (int i = 60; i < 100; ++i) g[i] = 10;
  const BivariateSummary s = summary_of(g, g);
  const auto& grid = std::get<DenseCells>(s.cells);
  // The cell width is (10 - 0) / 10 = 1, so a plain division puts the value 10 at index 10, one
  // past the last. It has to count in cell 9, which spans 9 to 10, or 40 percent would be reported
  // as outside.
  EXPECT_EQ(grid.outside_percent, 0.0);
  ASSERT_EQ(grid.cells.size(), 2u);
  EXPECT_EQ(grid.cells[0].x_lo, 0.0);
  EXPECT_EQ(grid.cells[0].percent, 60.0);
  EXPECT_EQ(grid.cells[1].x_lo, 9.0);
  EXPECT_EQ(grid.cells[1].y_hi, 10.0);
  EXPECT_EQ(grid.cells[1].percent, 40.0);
}

// The summary of the real compensation example, raw and compensated, against
// numpy and scipy (tools/reference/tool_numbers.py).
TEST(BivariateSummaryText, AgreesWithNumpyOnTheCompensationExample) {
  QV_REQUIRE_SHARED_DATA(data);
  const test::CompensationExample example = test::load_compensation_example(data);
  const Json& ref = example.reference;
  const std::string& path = example.path;
  const CompensationContext& comp = example.matrix;
  // The tolerance is relative, but never tighter than for a value of 1: with rel 1e-9, a wanted
  // 200000 allows 2e-4 and a wanted 0 still allows 1e-9.
  const auto near = [](double got, double want, double rel) {
    EXPECT_NEAR(got, want, rel * std::max(1.0, std::abs(want)));
  };
  for (const char* key : {"bivariate_raw", "bivariate_compensated"}) {
    SCOPED_TRACE(key);
    const Json& want = ref[key];
    // Wrapping the matrix in an optional gives both branches one type; nullopt makes the loader
    // return raw values.
    const auto c = std::string(key) == "bivariate_raw" ? std::nullopt : std::optional<CompensationContext>(comp);
    const auto loaded = run_population_columns_task(
        {want["x_index"].get<std::uint64_t>(), want["y_index"].get<std::uint64_t>()}, path, std::nullopt, c);
    // The streamed std::get runs only when the assertion fails. On success the variant holds
    // columns, and asking it for a string would throw.
    ASSERT_TRUE(std::holds_alternative<PopulationColumns>(loaded)) << std::get<std::string>(loaded);
    const auto& cols = std::get<PopulationColumns>(loaded).columns;
    const BivariateSummary s = summary_of(cols.at(0), cols.at(1));
    EXPECT_EQ(s.analyzed, want["analyzed"].get<std::uint64_t>());
    const auto fields = [](const PercentileSummary& p) {
      // This order has to match the reference arrays. The Y scale further down also relies on it,
      // taking index 0 as the minimum and 8 as the maximum.
      return std::vector<double>{p.min, p.p1, p.p5, p.p25, p.p50, p.p75, p.p95, p.p99, p.max};
    };
    const std::vector<double> px = fields(s.x), py = fields(s.y);
    for (std::size_t i = 0; i < 9; ++i) {
      near(px[i], want["x"][i].get<double>(), 1e-12);
      near(py[i], want["y"][i].get<double>(), 1e-12);
    }
    ASSERT_TRUE(s.pearson);
    near(*s.pearson, want["pearson"].get<double>(), 1e-9);
    ASSERT_TRUE(s.trend);
    const Json& t = want["trend"];
    EXPECT_EQ(s.trend->fit_count, t["fit_count"].get<std::uint64_t>());
    // Purely relative, unlike near: for a slope of 0.001 the floor of 1 would loosen the check
    // from 1e-9 to 1e-6 of the value.
    EXPECT_NEAR(s.trend->slope, t["slope"].get<double>(), 1e-9 * std::abs(t["slope"].get<double>()));
    // The intercept and residuals are differences of large numbers: compared
    // relative to the Y scale.
    const double y_scale = std::max(std::abs(py[8]), std::abs(py[0]));
    EXPECT_NEAR(s.trend->intercept, t["intercept"].get<double>(), 1e-9 * y_scale);
    const double res[5] = {s.trend->res_p5, s.trend->res_p25, s.trend->res_p50, s.trend->res_p75, s.trend->res_p95};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(res[i], t["residuals"][i].get<double>(), 1e-9 * y_scale) << i;
    ASSERT_TRUE(s.covariance);
    const Json& cv = want["covariance"];
    EXPECT_EQ(s.covariance->count, cv["count"].get<std::uint64_t>());
    near(s.covariance->cov_xy, cv["cov_xy"].get<double>(), 1e-9);
    EXPECT_NEAR(s.covariance->angle, cv["angle"].get<double>(), 1e-9);
    near(s.covariance->sd_major, cv["sd_major"].get<double>(), 1e-9);
    near(s.covariance->sd_minor, cv["sd_minor"].get<double>(), 1e-9);
    const auto& grid = std::get<DenseCells>(s.cells);
    near(grid.outside_percent, want["outside_percent"].get<double>(), 1e-12);
    ASSERT_EQ(grid.cells.size(), want["cells"].size());
    const double wx = (s.x.p99 - s.x.p1) / 10, wy = (s.y.p99 - s.y.p1) / 10;
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
      const Json& cell = want["cells"][i];
      // The reference stores grid positions, so a column becomes an edge as P1 + col * width. The
      // tolerance is a tiny part of one width, so a neighbouring cell cannot pass, and comparing
      // by index also fixes the order of the cells.
      EXPECT_NEAR(grid.cells[i].x_lo, s.x.p1 + cell["col"].get<double>() * wx, 1e-9 * std::abs(wx)) << i;
      EXPECT_NEAR(grid.cells[i].y_lo, s.y.p1 + cell["row"].get<double>() * wy, 1e-9 * std::abs(wy)) << i;
      near(grid.cells[i].percent, cell["percent"].get<double>(), 1e-12);
    }
  }
}

}  // namespace
}  // namespace qv::ai
