/*
 * Checks how a name_populations call turns gates and their marker lists into text, mostly by
 * running it through execute_tool. A call ends in profiles followed by a fixed instruction, in a
 * refusal naming markers without a channel of their own, or in an error when gates is not a list.
 * The fixture writes a small FCS file for the marker check and supplies the event figures from a
 * workspace. Without a readable file the marker check does not refuse. The last two tests use a
 * real panel and call the marker collector directly.
 */
#include "app/copilot/tools/name_populations_tool.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/copilot/tools/tool_executor.hpp"
#include "app/copilot/groundwork/workspace_context.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Ends the reply even when the gate list is empty. It is compared as part of the full text, so it
// must match letter for letter.
const std::string kInstruction =
    "\n\nBased on these marker expression patterns, suggest biologically meaningful names using standard immunology "
    "nomenclature (e.g., CD3+CD4+ T helper cells, CD3+CD8+ cytotoxic T cells, CD19+ B cells, CD3-CD56+ NK cells).";

// The markers are passed as they should appear: sorted, without repeats and joined by a comma and
// a space.
std::string refusal(const char* markers) {
  return std::string("Error: Not measured on its own in this file: ") + markers +
         ". No population here can be named or described by these markers. Tell the user plainly that the file does "
         "not measure them, and name populations only after markers list_parameters shows on their own channel.";
}

class NamePopulationsTool : public ::testing::Test {
 protected:
  void SetUp() override {
    test::FcsSpec s;
    // The last label holds two markers on one channel, which is the case where neither counts as
    // measured alone.
    s.params = {{"FSC-A"}, {"FL1-A", "CD3 FITC"}, {"FL2-A", "CD4 PE"}, {"FL3-A", "CD8 APC"}, {"FL4-A", "CD14/CD20"}};
    s.events = {{1, 2, 3, 4, 5}};
    path_ = test::write_fcs(dir_ / "panel.fcs", s).string();
    // The second gate has no count or percentage, so its profile shows the defaults of 0 events
    // and 0.0%.
    context_ = read_workspace_context(parse_json(R"({"gates": [
      {"id": "g1", "name": "T cells", "gate_type": "polygon", "event_count": 1200, "percent_of_parent": 41.25},
      {"id": "g2", "name": "Bare", "gate_type": "polygon"}]})"));
  }
  // Works on a copy of the context, so a path set for one run does not leak into the next.
  ToolResult run(const std::string& args, bool with_file = true) {
    WorkspaceContext c = context_;
    if (with_file) c.active_file_path = path_;
    return execute_tool(ToolCall{"n1", "name_populations", parse_json(args)}, c);
  }
  test::TempDir dir_;
  std::string path_;
  WorkspaceContext context_;
};

TEST_F(NamePopulationsTool, ProfilesWithWorkspaceFigures) {
  ToolResult r = run(R"({"gates": [
    {"gate_id": "g1", "current_name": "T cells", "positive_markers": ["CD3", "CD4"], "negative_markers": ["CD8"]},
    {"gate_id": "g2", "current_name": "Bare", "positive_markers": ["CD3", 4, null]},
    {"gate_id": "elsewhere", "negative_markers": ["CD4"]},
    "plain text",
    {"gate_id": 7, "current_name": ["x"], "positive_markers": "CD3"}
  ]})");
  EXPECT_FALSE(r.is_error);
  EXPECT_TRUE(r.actions.empty());
  // Non-text markers are dropped, and a marker field that is not a list counts as empty. The gate
  // unknown to the workspace gets no figures. 41.25 is exact in binary and rounds to the even
  // digit, giving 41.2.
  EXPECT_EQ(r.text,
            "Population marker profiles:\n"
            "Gate 'T cells' [g1] (1200 events, 41.2%):\n  Positive: CD3, CD4  Negative: CD8\n"
            "Gate 'Bare' [g2] (0 events, 0.0%):\n  Positive: CD3\n"
            "Gate 'unnamed' [elsewhere]:\n  Negative: CD4\n"
            "Gate 'unnamed' [unknown]:\n\n"
            "Gate 'unnamed' [unknown]:\n" +
                kInstruction);
  EXPECT_EQ(run(R"({"gates": []})").text, "Population marker profiles:\n" + kInstruction);
}

TEST_F(NamePopulationsTool, WholeCallRefusedForMarkersWithoutAChannelOfTheirOwn) {
  // One unmeasured marker is enough to refuse all gates. CD56 occurs in two gates but is listed
  // once, and CD56bright adds no entry of its own.
  const std::string request = R"({"gates": [
    {"gate_id": "g1", "positive_markers": ["CD56", "CD3"]},
    {"gate_id": "g2", "positive_markers": ["CD19"], "negative_markers": ["CD56", "CD14"]},
    {"gate_id": "g3", "negative_markers": ["CD56bright"]}]})";
  ToolResult r = run(request);
  // CD14 is only inside the combined channel: not measured on its own.
  EXPECT_EQ(r.text, refusal("CD14, CD19, CD56"));
  EXPECT_TRUE(r.is_error);
  EXPECT_TRUE(r.actions.empty());

  // Without a file, or when the file cannot be read, the profiles come back.
  EXPECT_FALSE(run(request, false).is_error);
  WorkspaceContext broken = context_;
  broken.active_file_path = (dir_ / "missing.fcs").string();
  ToolResult b = execute_tool(ToolCall{"n1", "name_populations", parse_json(request)}, broken);
  EXPECT_FALSE(b.is_error);
  // Searching backwards from position 0 is a starts-with test. The name falls back to 'unnamed'
  // because the call gives none, while the figures still come from the workspace.
  EXPECT_EQ(b.text.rfind("Population marker profiles:\nGate 'unnamed' [g1] (1200 events, 41.2%):", 0), 0u);

  // Markers the panel measures alone pass; an alias can bring one in.
  EXPECT_FALSE(run(R"({"gates": [{"gate_id": "g1", "positive_markers": ["CD3", "CD4"], "negative_markers": ["CD8"]}]})")
                   .is_error);
  WorkspaceContext aliased = context_;
  aliased.active_file_path = path_;
  // Index 0 is FSC-A, which has no marker label in the file, so the alias alone makes CD56
  // acceptable.
  aliased.parameter_aliases = read_parameter_aliases(parse_json(R"([{"index": 0, "alias": "CD56"}])"));
  ToolResult a = execute_tool(
      ToolCall{"n1", "name_populations", parse_json(R"({"gates": [{"positive_markers": ["CD56"]}]})")}, aliased);
  EXPECT_FALSE(a.is_error) << a.text;
}

TEST_F(NamePopulationsTool, GatesMustBeAList) {
  for (const char* args : {"{}", R"({"gates": {"gate_id": "g1"}})", R"({"gates": "g1"})", "[]", "null"}) {
    SCOPED_TRACE(args);
    ToolResult r = run(args);
    EXPECT_EQ(r.text, "Error: gates array is required");
    EXPECT_TRUE(r.is_error);
  }
}

TEST(NamePopulationsToolRealFile, AnalyserPanelMeasuresItsFourCdMarkers) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext c;
  c.active_file_path = (data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  auto run = [&](const char* args) { return execute_tool(ToolCall{"n", "name_populations", parse_json(args)}, c); };
  ToolResult ok = run(R"({"gates": [{"gate_id": "t", "positive_markers": ["CD45", "CD3", "CD4"],
                                      "negative_markers": ["CD8"]}]})");
  EXPECT_FALSE(ok.is_error) << ok.text;
  // CD56 comes first in the request but second in the refusal, which shows the sorting.
  EXPECT_EQ(run(R"({"gates": [{"positive_markers": ["CD3", "CD56"]}, {"positive_markers": ["CD19", "CD56"]}]})").text,
            refusal("CD19, CD56"));
}

TEST(MarkerNamesOfGates, PositivesThenNegativesGateByGate) {
  Json gates = parse_json(R"([
    {"negative_markers": ["CD8"], "positive_markers": ["CD3", 1, "CD4"]},
    "x", null, {"positive_markers": "CD19"},
    {"negative_markers": [["CD5"], "CD7"]}])");
  // Order follows the gates and is not sorted: positives come first even where negatives are
  // written first. The nested list with CD5 is skipped, not unpacked.
  EXPECT_EQ(marker_names_of_gates(gates), (std::vector<std::string>{"CD3", "CD4", "CD8", "CD7"}));
  EXPECT_TRUE(marker_names_of_gates(parse_json(R"({"positive_markers": ["CD3"]})")).empty());
}

}  // namespace
}  // namespace qv::ai
