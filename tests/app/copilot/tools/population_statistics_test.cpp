/*
 * Checks the Copilot tools that compute figures for a gated population: statistics of one
 * parameter, distribution blocks, two-parameter summaries and group tests. The tool tests write a
 * small FCS file whose values can be worked out by hand, put its path into a WorkspaceContext,
 * send JSON arguments through execute_tool and compare the answer text, often to the last
 * character. The gate argument runs through them: a missing or blank gate_id means the whole file,
 * while an ID that cannot be resolved is refused instead of widening the population. The last test
 * bypasses the executor and compares the underlying figures with stored reference numbers.
 */
#include "app/copilot/tools/population_statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/copilot/channels/analysis_task.hpp"
#include "app/copilot/tools/tool_executor.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/compensation_example.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

ToolResult run(const char* name, const WorkspaceContext& c, const std::string& args) {
  return execute_tool(ToolCall{"c1", name, parse_json(args)}, c);
}

// Passing std::nullopt builds a gate that is known by ID and name but has no definition to select
// events with, the case where a tool must refuse although the ID exists.
GateContextEntry gate(const std::string& id, const std::string& name, std::optional<GateSpec> population) {
  GateContextEntry g;
  g.id = id;
  g.name = name;
  g.gate_type = "range";
  g.population_gate = std::move(population);
  return g;
}

// Ten channels over 21 events (the quantile positions fall on ranks): channel
// 1 holds 1, 2, 3, 4 for the first four events, channel 2 zeros, channel 3
// one negative value and a range above 1000, channel 4 one NaN.
struct SmallFile {
  // Keeps small.fcs on disk. The context carries only the path, so each test holds its SmallFile
  // in a local that lives until the last tool call.
  test::TempDir dir;
  std::string path;
  SmallFile() {
    test::FcsSpec s;
    // Names run from P0-A to P9-A, so 9 is the last valid index and 10 the first one out of range.
    for (int p = 0; p < 10; ++p) s.params.push_back({"P" + std::to_string(p) + "-A"});
    for (int e = 0; e < 21; ++e) {
      std::vector<double> row(10, 0.0);
      // Channel 0 equals the event number, which lets a range gate on it pick events by position.
      row[0] = e;
      // The other 17 events hold 10, so the whole-file sum is 10 + 170 = 180 and the mean 180 / 21
      // = 8.57.
      row[1] = e < 4 ? e + 1 : 10;
      // One negative among 21 events is 4.8%. The sum is 21000 - 8 = 20992, hence the mean of
      // 999.6 expected further down.
      row[3] = e == 0 ? -8 : e * 100;
      // The finite values left are 1 to 20, with a mean of 10.5. Counting the NaN in would turn
      // the mean into NaN.
      row[4] = e == 0 ? std::nan("") : e;
      s.events.push_back(row);
    }
    path = test::write_fcs(dir / "small.fcs", s).string();
  }
  // The tools leave the file in a cache under its path. This body runs before dir is destroyed, so
  // the entry is dropped while the directory object is still alive.
  ~SmallFile() { evict_fcs_file(path); }
  WorkspaceContext context() const {
    WorkspaceContext c;
    c.active_file_path = path;
    // First four events: P0 from 0 to 3.
    c.gates.push_back(gate("g1", "First four", GateSpec(GateSpec::Range{0, -0.5, 3.5})));
    // The two ranges meet at 3.5, between events 3 and 4, so no event lies on an edge and it does
    // not matter whether bounds are inclusive. "First four" takes 4 events and "Rest" takes 4 to
    // 20, which is 17; together they cover all 21.
    c.gates.push_back(gate("g2", "Rest", GateSpec(GateSpec::Range{0, 3.5, 100})));
    c.gates.push_back(gate("g3", "Unresolved", std::nullopt));
    return c;
  }
};

// Blank is judged on the whole string: spaces, a tab and a no-break space count as no gate. An ID
// that is not blank is matched untrimmed, so " g1" is refused as unknown although g1 exists. Wrong
// JSON types are refused with the offending value printed back.
TEST(PopulationArgument, WholeFileGateOrRefusalNeverAFallback) {
  const SmallFile f;
  const WorkspaceContext c = f.context();
  struct Case {
    const char* args;
    const char* label_or_refusal;
  };
  for (const Case& k : {
           Case{R"({})", "full file (no gate)"},
           Case{R"({"gate_id": null})", "full file (no gate)"},
           Case{R"({"gate_id": ""})", "full file (no gate)"},
           Case{R"({"gate_id": " \t\u00a0"})", "full file (no gate)"},
           Case{R"({"gate_id": "g1"})", "gate 'First four' [g1], within all its ancestor gates"},
           Case{R"({"gate_id": 7})", "gate_id must be a gate ID string from list_gates, got 7"},
           Case{R"({"gate_id": ["g1"]})", R"(gate_id must be a gate ID string from list_gates, got ["g1"])"},
           Case{R"({"gate_id": " g1"})",
                "Gate ' g1' not found, so nothing was computed (not falling back to the whole file). Existing gates: "
                "First four [g1], Rest [g2], Unresolved [g3]."},
           Case{R"({"gate_id": "g3"})",
                "Gate 'Unresolved' [g3] exists, but its population definition was not available to this tool, so "
                "the analysis cannot be restricted to it. Nothing was computed (not falling back to the whole file)."},
       }) {
    SCOPED_TRACE(k.args);
    const auto r = read_population_argument(parse_json(k.args), c.gates);
    // The result is either a PopulationChoice or a refusal text. One expected string serves both,
    // so a case that lands on the wrong side still fails on its text.
    if (const auto* choice = std::get_if<PopulationChoice>(&r))
      EXPECT_EQ(choice->label, k.label_or_refusal);
    else
      EXPECT_EQ(std::get<std::string>(r), k.label_or_refusal);
  }
  // With no gates at all the message cannot list any, so it tells the caller to omit gate_id
  // instead.
  const auto none = read_population_argument(parse_json(R"({"gate_id": "x"})"), {});
  EXPECT_EQ(std::get<std::string>(none),
            "Gate 'x' not found, so nothing was computed (not falling back to the whole file). There are no gates "
            "yet; omit gate_id to analyze the whole file.");
}

TEST(GetStatisticsTool, PopulationSdCvAndExclusions) {
  const SmallFile f;
  const WorkspaceContext c = f.context();
  ToolResult r = run("get_statistics", c, R"({"parameter_index": 1, "gate_id": "g1"})");
  EXPECT_FALSE(r.is_error);
  // Worked from 1, 2, 3, 4: the mean is 10 / 4 = 2.5 and the squared deviations add up to 5.
  // Dividing by n = 4 gives sqrt(1.25) = 1.12; dividing by n - 1 would print 1.29. CV is 1.118 /
  // 2.5 = 44.7%, and 4 of 21 events is 19.05%.
  EXPECT_EQ(r.text,
            "Statistics for parameter [1] (P1-A):\n  Population: gate 'First four' [g1], within all its ancestor "
            "gates\n  Values: raw (no compensation applied)\n  Events: 4 of 21 events in the file (19.05%)\n"
            "  Mean: 2.50\n  Median: 2.50\n  Std Dev: 1.12\n  CV: 44.7%\n  Min: 1.00\n  Max: 4.00");
  // Channel 2 is all zeros, so CV would be 0 / 0; the tool has to say it is undefined. The blank
  // gate_id selects the whole file, and the event line then drops its "of 21" part.
  r = run("get_statistics", c, R"({"parameter_index": 2, "gate_id": "  "})");
  EXPECT_NE(r.text.find("  Population: full file (no gate)\n"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("  Events: 21 events\n"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("  CV: undefined (mean is 0)\n"), std::string::npos) << r.text;
  r = run("get_statistics", c, R"({"parameter_index": 4})");
  EXPECT_NE(r.text.find("\n  Excluded: 1 non-finite values (not part of the statistics)"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("  Mean: 10.50\n"), std::string::npos) << r.text;

  struct Refusal {
    const char* args;
    const char* text;
  };
  // The index must be a JSON integer: 1.0 and "1" get the same answer as a missing one. Index 10
  // has the right type and fails only against the channel count.
  for (const Refusal& k : {
           Refusal{R"({"parameter_index": 1.0})", "Error: parameter_index is required"},
           Refusal{R"({"parameter_index": "1"})", "Error: parameter_index is required"},
           Refusal{R"({"parameter_index": 1, "gate_id": 7})",
                   "Error: gate_id must be a gate ID string from list_gates, got 7"},
           Refusal{R"({"parameter_index": 10})", "Error: Parameter index 10 out of range"},
       }) {
    SCOPED_TRACE(k.args);
    r = run("get_statistics", c, k.args);
    EXPECT_TRUE(r.is_error);
    // Compares just the start of the answer, so an entry may leave out the tail of a longer
    // message.
    EXPECT_EQ(r.text.substr(0, std::string(k.text).size()), k.text);
  }
  WorkspaceContext no_file = c;
  no_file.active_file_path.reset();
  EXPECT_EQ(run("get_statistics", no_file, R"({"parameter_index": 1})").text,
            "Error: No FCS file is currently loaded. Please open a file first.");
  // Only the spillover channel names are set on this copy. The call must end in an error, not in
  // figures that ignore the request for compensation.
  WorkspaceContext half = c;
  half.spillover_channels = std::vector<std::string>{"P1-A"};
  r = run("get_statistics", half, R"({"parameter_index": 1})");
  EXPECT_TRUE(r.is_error) << r.text;
}

TEST(GetStatisticsTool, NoFiniteValues) {
  test::TempDir dir;
  test::FcsSpec s;
  s.params = {{"A"}, {"B"}};
  // Column A holds NaN and infinity, so nothing finite is left in it, while column B stays
  // ordinary. An empty set of values is a normal answer, not an error, and the event count still
  // says 2.
  s.events = {{std::nan(""), 1}, {std::numeric_limits<double>::infinity(), 2}};
  const std::string path = test::write_fcs(dir / "nan.fcs", s).string();
  WorkspaceContext c;
  c.active_file_path = path;
  const ToolResult r = run("get_statistics", c, R"({"parameter_index": 0})");
  EXPECT_FALSE(r.is_error);
  EXPECT_EQ(r.text,
            "Statistics for parameter [0] (A):\n  Population: full file (no gate)\n  Values: raw (no compensation "
            "applied)\n  Events: 2 events\n  No finite values in this population, so no statistics.");
  // No SmallFile here, so the cached entry has to be dropped by hand before dir goes out of scope.
  evict_fcs_file(path);
}

TEST(AnalyzeDistributionsTool, BlocksPerElementOutOfRangeAndHints) {
  const SmallFile f;
  const WorkspaceContext c = f.context();
  // The string "3" is skipped without a block, 99 gets an error block in its place, and the
  // repeated 1 gets a second full block. One bad element does not make the whole call an error.
  ToolResult r = run("analyze_distributions", c, R"({"parameter_indices": [1, 99, "3", 3, 1]})");
  EXPECT_FALSE(r.is_error);
  // Quantiles fall on ranks of the 21 sorted values: P5 is rank 0.05 * 20 = 1, the value 2, and
  // P25 is rank 5, already 10. P75 is 10 too, so the IQR and with it the spread are 0. For channel
  // 3 the spread is IQR over range, 1000 / 2008 = 0.50.
  const std::string one =
      "[1] P1-A (21 events):\n    Min: 1.0  P5: 2.0  P25: 10.0  Median: 10.0  P75: 10.0  P95: 10.0  Max: 10.0\n"
      "    Mean: 8.6  IQR: 0.0  Range: 9.0  Spread: 0.00\n    Negative: 0.0%";
  EXPECT_EQ(r.text,
            "Population: full file (no gate)\nValues: raw (no compensation applied)\nEvents: 21 events\n\n" + one +
                "\n\n[99]: Error - Parameter index 99 out of range (this file has 10 parameters, 0-9)\n\n"
                "[3] P3-A (21 events):\n    Min: -8.0  P5: 100.0  P25: 500.0  Median: 1000.0  P75: 1500.0  P95: "
                "1900.0  Max: 2000.0\n    Mean: 999.6  IQR: 1000.0  Range: 2008.0  Spread: 0.50\n"
                "    Negative: 4.8% (consider logicle transform)\n\n" +
                one);
  // With no valid index left, the header has no Events line, yet it still names the population.
  r = run("analyze_distributions", c, R"({"parameter_indices": [99], "gate_id": "g2"})");
  EXPECT_FALSE(r.is_error);
  EXPECT_EQ(r.text,
            "Population: gate 'Rest' [g2], within all its ancestor gates\nValues: raw (no compensation applied)\n\n"
            "[99]: Error - Parameter index 99 out of range (this file has 10 parameters, 0-9)");
  r = run("analyze_distributions", c, R"({"parameter_indices": [0], "gate_id": "g2"})");
  EXPECT_NE(r.text.find("\nEvents: 17 of 21 events in the file (80.95%)\n\n[0] P0-A (17 events):"), std::string::npos)
      << r.text;
  // The block counts 20 events, not 21, because its figures cover finite values only.
  r = run("analyze_distributions", c, R"({"parameter_indices": [4]})");
  EXPECT_NE(r.text.find("[4] P4-A (20 events):"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("\n    Excluded: 1 non-finite values"), std::string::npos) << r.text;
  // All values are equal, so the range is 0 and IQR / range has no value; the expected spread for
  // that case is 1.00.
  r = run("analyze_distributions", c, R"({"parameter_indices": [2]})");
  EXPECT_NE(r.text.find("Spread: 1.00"), std::string::npos) << r.text;

  EXPECT_EQ(run("analyze_distributions", c, R"({"parameter_indices": 1})").text,
            "Error: parameter_indices is required");
  EXPECT_EQ(run("analyze_distributions", c, R"({"parameter_indices": [-1, "a", 1.5]})").text,
            "Error: parameter_indices must list at least one non-negative parameter index");
}

// A list that repeats one index many times loads that channel once; the
// answer still has one block per element, in order.
TEST(AnalyzeDistributionsTool, RepeatedIndicesLoadOnce) {
  const std::vector<std::uint64_t> requested = {3, 1, 3, 99, 1, 3, 10, 0};
  // Keeps the first occurrence of each index in the order asked for and drops those at or above
  // the channel count: 99 and 10 go, and 3, 1, 0 remain.
  EXPECT_EQ(distinct_covered_indices(requested, 10), (std::vector<std::uint64_t>{3, 1, 0}));
  EXPECT_TRUE(distinct_covered_indices(requested, 0).empty());

  const SmallFile f;
  std::string args = R"({"parameter_indices": [)";
  for (int i = 0; i < 20000; ++i) args += i ? ",1" : "1";
  args += "]}";
  const ToolResult r = run("analyze_distributions", f.context(), args);
  EXPECT_FALSE(r.is_error);
  std::size_t blocks = 0;
  // The header and each block are followed by a blank line before the next block, so the pattern
  // also matches the first one. Moving on by one character is enough to leave the current match.
  for (std::size_t at = r.text.find("\n\n[1] P1-A (21 events):"); at != std::string::npos;
       at = r.text.find("\n\n[1] P1-A (21 events):", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 20000u);
}

TEST(AnalyzeBivariateTool, HeaderAndRefusalsWithThePopulation) {
  const SmallFile f;
  const WorkspaceContext c = f.context();
  ToolResult r = run("analyze_bivariate_distribution", c, R"({"x_parameter_index": 0, "y_parameter_index": 3})");
  EXPECT_FALSE(r.is_error);
  // rfind with position 0 can match only at the start, so this is a prefix check; the figures
  // after the header are left open.
  EXPECT_EQ(r.text.rfind("Bivariate summary: X=[0] P0-A, Y=[3] P3-A\nPopulation: full file (no gate)\nValues: raw "
                         "(no compensation applied)\nEvents: 21 events\nAnalyzed: 21 paired events\n",
                         0),
            0u)
      << r.text;
  // The gate leaves 4 pairs, under the minimum of 10. The refusal names the population, so the
  // reader can see that the gate caused the shortage.
  r = run("analyze_bivariate_distribution", c, R"({"x_parameter_index": 0, "y_parameter_index": 3, "gate_id": "g1"})");
  EXPECT_TRUE(r.is_error);
  EXPECT_EQ(r.text,
            "Error: only 4 events have finite X and Y values (need at least 10), so no reliable 2-D summary is "
            "possible (population: gate 'First four' [g1], within all its ancestor gates, 4 events)");
  EXPECT_EQ(run("analyze_bivariate_distribution", c, R"({"y_parameter_index": 3})").text,
            "Error: x_parameter_index is required and must be a non-negative integer parameter index from "
            "list_parameters");
  EXPECT_EQ(run("analyze_bivariate_distribution", c, R"({"x_parameter_index": 1, "y_parameter_index": -3})").text,
            "Error: y_parameter_index is required and must be a non-negative integer parameter index from "
            "list_parameters");
  EXPECT_EQ(run("analyze_bivariate_distribution", c, R"({"x_parameter_index": 2, "y_parameter_index": 2})").text,
            "Error: x_parameter_index and y_parameter_index are the same parameter; a 2-D summary needs two "
            "different parameters (use analyze_distributions for one)");
}

TEST(RunStatisticalTestTool, GroupsInOrderAndTheFirstFailingIdStops) {
  const SmallFile f;
  const WorkspaceContext c = f.context();
  // The number 5 among the IDs is skipped, leaving g1 and g2. Their channel 0 values are 0 to 3
  // (mean 1.5) and 4 to 20 (mean 12).
  ToolResult r = run("run_statistical_test", c,
                     R"({"test_type": "mann-whitney", "parameter_index": 0, "gate_ids": ["g1", 5, "g2"]})");
  EXPECT_FALSE(r.is_error) << r.text;
  EXPECT_EQ(r.text.rfind("Statistical Test: ", 0), 0u) << r.text;
  EXPECT_NE(r.text.find("\nTest statistic: "), std::string::npos);
  EXPECT_NE(r.text.find("\np-value method: "), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("\n\nGroup summaries (each gate within its ancestors; values raw (no compensation "
                        "applied)):\n  First four: n=4, mean=1.50, median=1.50, sd="),
            std::string::npos)
      << r.text;
  EXPECT_NE(r.text.find("\n  Rest: n=17, mean=12.00, median=12.00, sd="), std::string::npos) << r.text;

  // Welch reports degrees of freedom and no p-value method line; the rank test above has the
  // method line.
  r = run("run_statistical_test", c, R"({"test_type": "welch", "parameter_index": 0, "gate_ids": ["g1", "g2"]})");
  EXPECT_FALSE(r.is_error) << r.text;
  EXPECT_NE(r.text.find("\nDegrees of freedom: "), std::string::npos) << r.text;
  EXPECT_EQ(r.text.find("p-value method"), std::string::npos) << r.text;

  struct Refusal {
    const char* args;
    const char* text;
  };
  // IDs are resolved from left to right and the first failure ends the call: "nope" is named
  // before g3 in one entry, g3 before "nope" in another. Skipping the 5 leaves one ID, which is
  // under the minimum of two. The test type is case-sensitive.
  for (const Refusal& k : {
           Refusal{R"({"parameter_index": 0, "gate_ids": ["g1", "g2"]})", "Error: test_type is required"},
           Refusal{R"({"test_type": "welch", "gate_ids": ["g1", "g2"]})", "Error: parameter_index is required"},
           Refusal{R"({"test_type": "welch", "parameter_index": 0})", "Error: gate_ids is required"},
           Refusal{R"({"test_type": "welch", "parameter_index": 0, "gate_ids": ["g1", 5]})",
                   "Error: At least 2 gate_ids are required for comparison"},
           Refusal{R"({"test_type": "welch", "parameter_index": 0, "gate_ids": ["nope", "g3"]})",
                   "Error: Gate 'nope' not found. Use list_gates to see available gates."},
           Refusal{R"({"test_type": "welch", "parameter_index": 0, "gate_ids": ["g1", "g3", "nope"]})",
                   "Error: Gate 'Unresolved' [g3] exists, but its population definition was not available to this "
                   "tool, so it cannot be compared. Nothing was computed (not falling back to the whole file)."},
           Refusal{R"({"test_type": "Welch", "parameter_index": 0, "gate_ids": ["g1", "g2"]})",
                   "Error: Unknown test type: Welch"},
       }) {
    SCOPED_TRACE(k.args);
    r = run("run_statistical_test", c, k.args);
    EXPECT_TRUE(r.is_error);
    EXPECT_EQ(r.text, k.text);
  }
}

// The figures of the real compensation example, raw and compensated with the
// matrix of its CSV, against numpy (tools/reference/tool_numbers.py).
TEST(PopulationFigures, AgreeWithNumpyRawAndCompensated) {
  QV_REQUIRE_SHARED_DATA(data);
  const test::CompensationExample example = test::load_compensation_example(data);
  const Json& ref = example.reference;
  const std::string& path = example.path;
  const CompensationContext& comp = example.matrix;
  for (const char* space : {"raw", "compensated"}) {
    const std::optional<CompensationContext> c =
        std::string(space) == "raw" ? std::nullopt : std::optional<CompensationContext>(comp);
    for (const auto& [key, want] : ref[space].items()) {
      SCOPED_TRACE(std::string(space) + " " + key);
      const auto loaded = run_population_columns_task({std::stoull(key)}, path, std::nullopt, c);
      // The streamed std::get runs only when the assertion fails, which is when the variant holds
      // the error text. On success it would throw.
      ASSERT_TRUE(std::holds_alternative<PopulationColumns>(loaded)) << std::get<std::string>(loaded);
      // One index was requested, so its column is at position 0.
      const ValueFigures f = value_figures(std::get<PopulationColumns>(loaded).columns.at(0));
      EXPECT_EQ(f.count, want["count"].get<std::size_t>());
      // The tolerance is relative, with a floor for small numbers: at rel 1e-9 an expected 1000
      // allows 1e-6, while an expected 0.01 allows 1e-9, not 1e-11.
      const auto near = [](double got, double expected, double rel) {
        EXPECT_NEAR(got, expected, rel * std::max(1.0, std::abs(expected)));
      };
      // Mean and sd are sums over many events and gather rounding that depends on the order of
      // adding, so they get a wider bound than the order figures below.
      near(f.mean, want["mean"].get<double>(), 1e-9);
      near(f.sd, want["sd"].get<double>(), 1e-9);
      for (const auto& [name, got] :
           std::initializer_list<std::pair<const char*, double>>{{"min", f.min},
                                                                 {"p5", f.p5},
                                                                 {"p25", f.p25},
                                                                 {"median", f.median},
                                                                 {"p75", f.p75},
                                                                 {"p95", f.p95},
                                                                 {"max", f.max},
                                                                 {"negative_percent", f.negative_percent}}) {
        SCOPED_TRACE(name);
        near(got, want[name].get<double>(), 1e-12);
      }
    }
  }
}

}  // namespace
}  // namespace qv::ai
