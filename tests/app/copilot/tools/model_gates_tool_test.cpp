// apply_model_gates: refusals, the selection that follows usable parents,
// the argument objects, the counts under a parent gate with the file's own
// compensation (handcrafted reports seeded as the latest prediction on a real
// file's events), a touched file, and a full run on the simulated file.
#include "app/copilot/tools/model_gates_tool.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/model/report_text.hpp"
#include "app/model/px9_stores.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "tests/app/model/px9_test_reports.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using px9_fixtures::gate;
using px9_fixtures::population;
namespace fs = std::filesystem;

// Successful outcomes echo the id "call_7" back as tool_call_id. The default "{}" carries no
// populations key, which the tool treats as no request.
ToolCall call(const std::string& args = "{}") { return ToolCall{"call_7", "apply_model_gates", Json::parse(args)}; }

// Replaces the whole cache entry under its lock, so a second seed drops the first report. The
// file's identity is read here, so the file must already exist, and touching it afterwards makes
// the entry stale. The report is taken by value, which lets a test go on editing its own copy and
// seed again.
void seed(const std::string& path, Px9Report r) {
  *px9_prediction_cache().lock() = Px9PredictionCache{path, read_file_identity(path), std::move(r)};
}

// Builds a drawable rectangle with capture 0.9 and contamination 0.05, which the text later shows
// as 90% and 5%. The axis names are made from the indices, so parameters 1 and 4 read "X1 x Y4".
Px9SuggestedGate box(std::string key, std::string label, std::optional<std::string> parent, std::uint64_t x,
                     std::uint64_t y, double x0, double x1, double y0, double y1) {
  Px9SuggestedGate g = gate(std::move(key), std::move(label), std::move(parent), true, 0.9, 0.05);
  g.x_param_index = x;
  g.y_param_index = y;
  g.x_name = "X" + std::to_string(x);
  g.y_name = "Y" + std::to_string(y);
  // The corners run around the outline. Swapping the last two would make the polygon cross itself
  // and change which events fall inside.
  g.vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return g;
}

// Lymphocytes and CD3 on their own; CD4-T under CD3; NK not drawable.
Px9Report lineage_report() {
  Px9Report r = px9_fixtures::answer_report();
  // The third argument is the parent's key, not its label: CD4-T points at "CD3", while outputs
  // show "CD3+ T cell". The flag after it says whether the gate is usable, and the last two
  // numbers are the captured share and the contamination.
  r.suggested_gates = {gate("Lymphocytes", "Lymphocytes", std::nullopt, true, 0.95, 0.04),
                       gate("CD3", "CD3+ T cell", std::nullopt, true, 0.9, 0.1),
                       gate("NK", "NK cell", std::nullopt, false, 0.3, 0.7),
                       gate("CD4-T", "CD4+ T cell", "CD3", true, 0.8, 0.2)};
  // NK has a gate but no population entry here. A test that requests NK has to add one, or the
  // cached report does not cover the request.
  r.populations = {population("Lymphocytes", "Lymphocytes", 60.0, 600), population("CD3", "CD3+ T cell", 40.0, 400),
                   population("CD4-T", "CD4+ T cell", 25.0, 250)};
  return r;
}

// Keeps the order of the arguments, so comparisons against it also check that parents come before
// children.
std::vector<std::string> names_of(const Px9ToolOutcome& o) {
  std::vector<std::string> out;
  for (const Json& g : o.gate_arguments) out.push_back(g["name"].get<std::string>());
  return out;
}

// The file on disk is plain text, not FCS. An answer can therefore come only from the seeded
// report, and a call that gets past the cache ends in an error.
class Px9ModelTool : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (dir / "seeded.fcs").string();
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before seed reads its identity.
    std::ofstream(path) << "not read: the seeded report answers";
  }
  // The cache outlives each test, so an entry left behind would still be there for the next one.
  void TearDown() override { *px9_prediction_cache().lock() = Px9PredictionCache{}; }
  test::TempDir dir;
  std::string path;
};

TEST_F(Px9ModelTool, Refusals) {
  const Px9ToolOutcome none = run_px9_model_tool(std::nullopt, std::nullopt, call(), std::nullopt);
  EXPECT_EQ(none.text, "Error: No FCS file is currently loaded. Please open a file first.");
  EXPECT_TRUE(none.is_error);

  // The report keeps its usable gates and its populations, so the refusal below comes from the
  // verdict alone. The headline is quoted in parentheses as the reason.
  Px9Report abstained = lineage_report();
  abstained.verdict = "abstain";
  abstained.headline = "Too few markers read.";
  seed(path, abstained);
  const Px9ToolOutcome a = run_px9_model_tool(std::nullopt, std::nullopt, call(), path);
  EXPECT_EQ(
      a.text,
      "Error: the model ABSTAINED on this file, so it proposed no gates (Too few markers read.). Do not draw them "
      "yourself: tell the user the model declined and why.");
  EXPECT_TRUE(a.is_error);
  // A refusal carries neither the call id nor any gate, unlike the successful outcome in the next
  // test.
  EXPECT_TRUE(a.tool_call_id.empty());
  EXPECT_TRUE(a.gate_arguments.empty());

  // With the population added, the report covers the request and the tool reaches the drawability
  // check. The 70% in the message is the NK gate's contamination of 0.7.
  Px9Report undrawable = lineage_report();
  undrawable.populations.push_back(population("NK", "NK cell", 5.0, 50));
  seed(path, undrawable);
  const Px9ToolOutcome n = run_px9_model_tool(std::nullopt, std::nullopt, call(R"({"populations": ["NK"]})"), path);
  EXPECT_EQ(
      n.text,
      "Error: the model reported populations but none of the requested ones can be drawn safely in two dimensions "
      "on this file: NK cell (70% contamination). Say so rather than substituting your own geometry; "
      "find_threshold can propose a data-driven cut on the marker instead.");
  EXPECT_TRUE(n.gate_arguments.empty());
}

TEST_F(Px9ModelTool, RequestFollowsUsableParentsInReportOrder) {
  seed(path, lineage_report());
  // Only the child is requested. CD3 is added because CD4-T hangs under it, while Lymphocytes is
  // usable but not an ancestor and stays out.
  const Px9ToolOutcome o = run_px9_model_tool(std::nullopt, std::nullopt, call(R"({"populations": ["CD4-T"]})"), path);
  ASSERT_FALSE(o.is_error) << o.text;
  EXPECT_EQ(o.tool_call_id, "call_7");
  EXPECT_EQ(names_of(o), (std::vector<std::string>{"CD3+ T cell", "CD4+ T cell"}));
  // No caller's gate was passed, so the topmost gate has no parent to name.
  EXPECT_FALSE(o.gate_arguments[0].contains("parent_gate_name"));
  // Comparing the whole object also catches extra keys. The parent is given by its label, the same
  // string the first gate carries as its name.
  EXPECT_EQ(
      o.gate_arguments[1],
      Json::parse(
          R"({"name":"CD4+ T cell","gate_type":"polygon","x_parameter_index":0,"y_parameter_index":1,)"
          R"("coordinates":{"vertices":[[0.0,0.0],[1.0,0.0],[1.0,1.0]]},"source":"px-9","parent_gate_name":"CD3+ T cell"})"));
  EXPECT_EQ(
      o.text,
      "Placed 2 gate(s) from PX-9's own boundaries (verdict: answer), PENDING the analyst's approval:\n"
      "  CD3+ T cell (FSC-A x SSC-A): captures 90% of the cells PX-9 selected, 10% contamination. PX-9 called 400 "
      "cells (40.0% of all events).\n"
      "  CD4+ T cell (FSC-A x SSC-A), under CD3+ T cell: captures 80% of the cells PX-9 selected, 20% "
      "contamination. PX-9 called 250 cells (25.0% of all events).\n"
      "Do not call apply_model_gates again for these, and do not re-create them with create_gate.");
}

TEST_F(Px9ModelTool, NoRequestPlacesEveryUsableGate) {
  Px9Report r = lineage_report();
  r.verdict = "qualified";
  r.n_cells = 0;
  // The gate names a parent key that no gate in the report has, and there is no Monocyte
  // population either, so both fallbacks are exercised at once.
  r.suggested_gates.push_back(gate("Monocyte", "Monocyte", "INTACT", true));  // parent without a gate
  seed(path, r);
  // A list without text is no request; so is a missing key.
  for (const char* args : {R"({"populations": [42]})", "{}", R"({"populations": "CD3"})"}) {
    // Puts the current argument string into any failure message, since the three calls share the
    // same checks.
    SCOPED_TRACE(args);
    const Px9ToolOutcome o = run_px9_model_tool(std::nullopt, std::nullopt, call(args), path);
    ASSERT_FALSE(o.is_error) << o.text;
    EXPECT_EQ(names_of(o), (std::vector<std::string>{"Lymphocytes", "CD3+ T cell", "CD4+ T cell", "Monocyte"}));
    // n_cells 0 counts against 1; the gate's own model count stands in for a missing population.
    EXPECT_NE(o.text.find("PX-9 called 600 cells (60000.0% of all events)."), std::string::npos);
    // With no gate to supply a label, the parent appears under its bare key INTACT. The gate's own
    // count of 7 against a total of 1 gives 700.0%. Likewise the 600 lymphocytes above give
    // 60000.0% although their population stores 60.0, so the percentage is computed from the
    // counts.
    EXPECT_NE(o.text.find("  Monocyte (FSC-A x SSC-A), under INTACT: captures 90% of the cells PX-9 selected, 10% "
                          "contamination. PX-9 called 7 cells (700.0% of all events)."),
              std::string::npos);
    // INTACT is mentioned in the text but left out of the arguments, because no gate of that name
    // is placed for Monocyte to attach to.
    EXPECT_FALSE(o.gate_arguments[3].contains("parent_gate_name"));
    // An empty caveat adds nothing; the unusable gate is named.
    EXPECT_EQ(o.text.find("Caveat"), std::string::npos);
    // NK is named although nobody asked for it by name. The surrounding newlines pin this
    // paragraph directly before the closing instruction.
    EXPECT_NE(o.text.find("\nNot drawn: NK cell. A 2D boundary there would be more wrong than right, so the model "
                          "did not answer those populations: say so, quote no count or percentage for them, and do "
                          "not draw a substitute.\nDo not call"),
              std::string::npos);
    // Measured counts and a quoted parent name belong to calls that pass a caller's gate. Parents
    // taken from the report are written without quotes.
    EXPECT_EQ(o.text.find("Drawn under"), std::string::npos);
    EXPECT_EQ(o.text.find(", under '"), std::string::npos);
  }
  // The cache holds its own copy of the report, so the changed caveat takes effect only after
  // seeding again.
  r.calibration_caveat = "thresholds were fit on blood";
  seed(path, r);
  const Px9ToolOutcome q = run_px9_model_tool(std::nullopt, std::nullopt, call(), path);
  EXPECT_NE(q.text.find("(verdict: qualified)"), std::string::npos);
  EXPECT_NE(q.text.find("\nCaveat to state with these numbers: thresholds were fit on blood\nNot drawn:"),
            std::string::npos);
}

TEST_F(Px9ModelTool, ACachedReportMissingARequestedPopulationIsNotUsed) {
  seed(path, lineage_report());
  // The fresh prediction runs and fails on this file: its message, not the cache.
  const Px9ToolOutcome o =
      run_px9_model_tool(std::nullopt, std::nullopt, call(R"({"populations": ["Monocyte"]})"), path);
  // The exact wording of the failure is left open. The checks only rule out the two texts that an
  // answer from the cached report could give.
  EXPECT_TRUE(o.is_error);
  EXPECT_EQ(o.text.find("Error: the model reported"), std::string::npos) << o.text;
  EXPECT_EQ(o.text.find("Placed"), std::string::npos) << o.text;
}

TEST_F(Px9ModelTool, ATouchedFileIsNotServedFromMemory) {
  seed(path, lineage_report());
  // This first call shows that the seeded report is served, so the error after the touch can be
  // put down to the changed timestamp.
  ASSERT_FALSE(run_px9_model_tool(std::nullopt, std::nullopt, call(), path).is_error);
  // The content stays the same and only the write time moves. A shift of whole seconds also shows
  // on file systems with coarse timestamps.
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(3));
  const Px9ToolOutcome o = run_px9_model_tool(std::nullopt, std::nullopt, call(), path);
  EXPECT_TRUE(o.is_error);
  EXPECT_EQ(o.text.find("Placed"), std::string::npos) << o.text;
}

// All four comparisons are strict. The edges used below end in .37, so a whole-number value cannot
// lie on one and the treatment of borders does not matter for it.
struct Rect {
  double x0, x1, y0, y1;
  bool has(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
};

TEST(Px9ModelToolCounts, UnderAParentGateWithTheFilesOwnCompensation) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "gatingml/data2.fcs").string();
  // FSC-A 1, SSC-A 4, FITC-A 7, PE-A 8; the file carries an 8-channel spillover matrix.
  const Rect scatter{30000.37, 200000.37, 0.37, 120000.37};
  // The lower limit on the second axis is negative because compensation can push values below
  // zero.
  const Rect stain{150.37, 50000.37, -500.37, 20000.37};
  Px9Report r = px9_fixtures::answer_report();
  // This matches the number of events in the file and is the base for each "of all events" share
  // below.
  r.n_cells = 10000;
  r.suggested_gates = {
      box("Lymphocytes", "Lymphocytes", std::nullopt, 1, 4, scatter.x0, scatter.x1, scatter.y0, scatter.y1),
      box("CD4-T", "CD4+ T cell", "Lymphocytes", 7, 8, stain.x0, stain.x1, stain.y0, stain.y1)};
  r.populations = {population("Lymphocytes", "Lymphocytes", 50.0, 5000),
                   population("CD4-T", "CD4+ T cell", 20.0, 2000)};
  *px9_prediction_cache().lock() = Px9PredictionCache{path, read_file_identity(path), r};

  // Independent counts: the compensated columns, the rectangles tested here.
  const std::optional<SpilloverArgs> none;
  // Columns come back in the requested order, so positions 0 to 3 hold parameters 1, 4, 7 and 8.
  // No matrix is passed here, and these values serve only as the contrast to the compensated ones.
  const PopulationColumns raw = load_population_columns(path, {1, 4, 7, 8}, std::nullopt, none);
  ASSERT_EQ(raw.columns.size(), 4u);
  const auto& fsc = raw.columns[0];
  // The counts nest: a is the caller's gate, m adds the scatter rectangle, and n adds the stain
  // rectangle on compensated values. n_raw repeats n with uncompensated stains.
  std::uint64_t a = 0, m = 0, n_raw = 0;
  const std::vector<std::string> channels{"FITC-A", "PE-A",      "PE-Cy5-A",    "PE-Cy7-A",
                                          "APC-A",  "APC-Cy7-A", "Alexa-405-A", "AmCyan-A"};
  std::uint64_t n = 0;
  {
    // The file's own matrix as the reader keeps it.
    const auto file = get_or_load_fcs_file(path);
    ASSERT_TRUE(file->spillover);
    const std::optional<SpilloverArgs> file_matrix = SpilloverArgs{file->spillover->channels, file->spillover->values};
    ASSERT_TRUE(file_matrix);
    EXPECT_EQ(file_matrix->channels, channels);
    const PopulationColumns comp = load_population_columns(path, {1, 4, 7, 8}, std::nullopt, file_matrix);
    for (std::size_t i = 0; i < fsc.size(); ++i) {
      // This limit has to match the lower bound of the "Cells" range below. It lies inside the
      // scatter rectangle, so an event at 35000 is within Lymphocytes but is not counted in m.
      const bool parent = comp.columns[0][i] > 40000.37;
      if (parent) ++a;
      const bool lymph = scatter.has(comp.columns[0][i], comp.columns[1][i]);
      if (parent && lymph) ++m;
      if (parent && lymph && stain.has(comp.columns[2][i], comp.columns[3][i])) ++n;
      if (parent && lymph && stain.has(raw.columns[2][i], raw.columns[3][i])) ++n_raw;
    }
  }
  // These guards keep the expected shares away from a trivial 0% or 100%, so a wrong denominator
  // or a skipped gate would show.
  ASSERT_GT(n, 0u);
  ASSERT_LT(n, m);
  ASSERT_NE(n, n_raw) << "the fixture must tell compensated from raw counts";

  const GateSpec cells = GateSpec::Range{1, 40000.37, 1e9};
  const Px9ToolOutcome o = run_px9_model_tool("Cells", cells, call(R"({"populations": ["CD4-T"]})"), path);
  ASSERT_FALSE(o.is_error) << o.text;
  EXPECT_EQ(names_of(o), (std::vector<std::string>{"Lymphocytes", "CD4+ T cell"}));
  EXPECT_EQ(o.gate_arguments[0]["parent_gate_name"], "Cells");
  EXPECT_EQ(o.gate_arguments[1]["parent_gate_name"], "Lymphocytes");
  // Shares are formatted to one decimal as in the tool's text: 2000 of 10000 becomes "20.0".
  auto pct = [](std::uint64_t x, std::uint64_t y) { return fixed_text(double(x) * 100.0 / double(y), 1); };
  // The 5000 is the model's own count from the report, while m is measured on the file.
  // Lymphocytes sits directly under 'Cells', so it gets two shares and no separate one for its
  // parent.
  EXPECT_NE(o.text.find("  Lymphocytes (X1 x Y4), under 'Cells': captures 90% of the cells PX-9 selected, 5% "
                        "contamination. PX-9 called 5000 cells (50.0% of all events). Drawn under 'Cells', these gates "
                        "select " +
                        std::to_string(m) + " (" + pct(m, a) + "% of 'Cells', " + pct(m, 10000) + "% of all events)."),
            std::string::npos)
      << o.text;
  // The nested gate gets three shares, each with its own denominator: m for its parent, a for the
  // caller's gate and 10000 for the file.
  EXPECT_NE(o.text.find("  CD4+ T cell (X7 x Y8), under Lymphocytes: captures 90% of the cells PX-9 selected, 5% "
                        "contamination. PX-9 called 2000 cells (20.0% of all events). Drawn under 'Cells', these gates "
                        "select " +
                        std::to_string(n) + " (" + pct(n, m) + "% of its parent 'Lymphocytes', " + pct(n, a) +
                        "% of 'Cells', " + pct(n, 10000) + "% of all events)."),
            std::string::npos)
      << o.text;
  *px9_prediction_cache().lock() = Px9PredictionCache{};
}

TEST(Px9ModelToolCounts, CountPopulationEventsFailsQuietly) {
  QV_REQUIRE_SHARED_DATA(data);
  const std::string path = (data / "gatingml/data2.fcs").string();
  // The range is wide enough to take in all 10000 events, so the empty results below are not
  // caused by the gate.
  const GateSpec all = GateSpec::Range{1, -1e12, 1e12};
  EXPECT_EQ(count_population_events(path, all, 1, std::nullopt), 10000u);
  EXPECT_EQ(count_population_events(path, all, 99, std::nullopt), std::nullopt);
  EXPECT_EQ(count_population_events(path + ".missing", all, 1, std::nullopt), std::nullopt);
}

// The model itself on the training pipeline's simulated file: asked for
// CD4-T under a caller's gate, it places CD3 first and nests CD4-T under it.
TEST(Px9ModelToolRun, SimulatedFileNestsTheChildUnderItsParent) {
  *px9_prediction_cache().lock() = Px9PredictionCache{};
  const std::string path = test::fixture("px9/sim_golden.fcs").string();
  const GateSpec everything = GateSpec::Range{0, -1e30, 1e30};
  const Px9ToolOutcome o = run_px9_model_tool("All events", everything, call(R"({"populations": ["CD4-T"]})"), path);
  ASSERT_FALSE(o.is_error) << o.text;
  ASSERT_EQ(o.gate_arguments.size(), 2u) << o.text;
  // The label is read from the result rather than written out, so the nesting checks follow
  // whatever name the report gives the parent.
  const std::string parent_label = o.gate_arguments[0]["name"].get<std::string>();
  EXPECT_EQ(o.gate_arguments[0]["parent_gate_name"], "All events");
  EXPECT_EQ(o.gate_arguments[1]["parent_gate_name"], parent_label);
  EXPECT_NE(o.text.find(", under " + parent_label + ":"), std::string::npos) << o.text;
  EXPECT_NE(o.text.find("% of its parent '" + parent_label + "', "), std::string::npos) << o.text;
  // The run left its report as the latest prediction: a second call reuses it.
  const Px9ToolOutcome again =
      run_px9_model_tool("All events", everything, call(R"({"populations": ["CD4-T"]})"), path);
  EXPECT_EQ(again.text, o.text);
}

// A real file outside the training domain: the mass cytometry file (no
// scatter) is read, and the model's CD3 and CD4-T calls there fit
// two-dimensional gates: CD3 first under the caller's gate, CD4-T nested
// under it, each with the share of the model's cells it captures and its
// contamination. (Calls that fit no gate are refused: Px9ModelTool.Refusals.)
TEST(Px9ModelToolRun, MassFileDrawsCd4TNestedUnderCd3) {
  QV_REQUIRE_SHARED_DATA(data);
  *px9_prediction_cache().lock() = Px9PredictionCache{};
  const std::string path = (data / "fcs/mass/130515_C2_stim_CD19-.fcs").string();
  const GateSpec everything = GateSpec::Range{0, -1e30, 1e30};
  const Px9ToolOutcome o = run_px9_model_tool("All events", everything, call(R"({"populations": ["CD4-T"]})"), path);
  ASSERT_FALSE(o.is_error) << o.text;
  ASSERT_EQ(o.gate_arguments.size(), 2u) << o.text;
  const std::string parent_label = o.gate_arguments[0]["name"].get<std::string>();
  EXPECT_EQ(o.gate_arguments[0]["parent_gate_name"], "All events");
  EXPECT_EQ(o.gate_arguments[1]["parent_gate_name"], parent_label);
  // The opening parenthesis finds the line that introduces each gate. A mention as parent ends in
  // a colon instead and does not match.
  const std::size_t cd3 = o.text.find("CD3 ("), cd4 = o.text.find("CD4+ T cell (");
  ASSERT_NE(cd3, std::string::npos) << o.text;
  ASSERT_NE(cd4, std::string::npos) << o.text;
  EXPECT_LT(cd3, cd4) << o.text;
  EXPECT_NE(o.text.find("% contamination."), std::string::npos) << o.text;
  EXPECT_NE(o.text.find(", under " + parent_label + ":"), std::string::npos) << o.text;
  *px9_prediction_cache().lock() = Px9PredictionCache{};
}

}  // namespace
}  // namespace qv::ai
