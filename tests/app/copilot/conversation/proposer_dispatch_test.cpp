// The proposer-tool dispatcher on real files: find_threshold's default
// population in its order, the note only on success, the refusals that
// change nothing, proposal ids counted through the turn and anchors kept as
// the turn's values.
#include <gtest/gtest.h>

#include "app/copilot/proposals/active_file.hpp"
#include "app/copilot/proposals/pending_gates.hpp"
#include "app/copilot/conversation/proposer_dispatch.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// The cases below depend on this file's channels: parameter 4, for one, must be recognised as CD8
// for its row to get the CD3+ note.
constexpr const char* kMacsQuant = "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs";

// The workspace has no gates and no compensation; tests add what they need.
WorkspaceContext workspace_on(const std::filesystem::path& path) {
  WorkspaceContext w;
  w.active_file_path = path.string();
  return w;
}

// Leaves refused unchecked, because the refusal table uses this helper too.
ConversationToolOutcome call(ConversationProposals& turn, const WorkspaceContext& w, const char* tool,
                             const char* arguments) {
  return dispatch_proposer_tool(turn, ToolCall{"call-1", tool, parse_json(arguments)}, w);
}

// The CD3+ range that find_threshold measures on the whole file.
Json cd3_positive(const WorkspaceContext& w) {
  // Uses a turn of its own, so measuring the gate spends no proposal ids and leaves no cuts in the
  // caller's turn. Proposal 0 is the positive half of the cut, and it is returned by value because
  // the turn ends here.
  ConversationProposals turn;
  const ConversationToolOutcome o = call(turn, w, "find_threshold", R"({"marker": "CD3", "whole_file": true})");
  EXPECT_FALSE(o.refused) << o.text;
  return turn.proposals.at(0).arguments;
}

// Registers a gate directly, without create_gate, so a test can set up the pending list without
// any proposals. A failed ASSERT leaves only this helper; the calling test carries on.
void add_pending(ConversationProposals& turn, const WorkspaceContext& w, const Json& definition) {
  const auto file = active_file_channels(w);
  ASSERT_TRUE(file);
  register_pending_gate(turn.pending, definition, w.gates, &file->channels);
}

// Axes 1 and 2 are meant for kMacsQuant; the test on the other file replaces both indexes before
// using this gate.
const Json kCellsGate = Json{{"name", "Cells"},
                             {"gate_type", "rectangle"},
                             {"x_parameter_index", 1},
                             {"y_parameter_index", 2},
                             {"coordinates", Json{{"x_min", 0}, {"x_max", 1e9}, {"y_min", 0}, {"y_max", 1e9}}}};

// Both notes end in a newline because they stand in front of the proposer's own text, so the tests
// look for them as a prefix.
constexpr const char* kCd3Note =
    "No parent was named, so this was measured inside 'CD3+' (the CD3+ gate: CD4 and CD8 subsets are measured among "
    "T cells), not the whole file; pass \"parent_gate_name\" to choose another, or \"whole_file\": true.\n";
constexpr const char* kQcNote =
    "No parent was named, so this was measured inside 'Cells' (the deepest quality-control gate: debris and doublets "
    "fill the valley a whole-file histogram needs), not the whole file; pass \"parent_gate_name\" to choose another, "
    "or \"whole_file\": true.\n";

// The cases show the order of choice: a named parent or whole_file set to true wins; then CD4 and
// CD8 go to the CD3+ gate unless method cues are set; then comes the quality-control gate; and
// with none of these the whole file is measured.
TEST(ProposerDispatchRealFiles, FindThresholdDefaultPopulationInItsOrder) {
  QV_REQUIRE_SHARED_DATA(data);
  const WorkspaceContext w = workspace_on(data / kMacsQuant);
  // Measured once and reused in every case, since only the turn changes between them.
  const Json cd3 = cd3_positive(w);
  struct Case {
    const char* what;
    const char* tool;
    const char* arguments;
    bool cues;
    bool with_qc;
    const char* note;         // "" = none
    const char* measured_in;  // the proposals' parent; "" = the whole file
  };
  // The first row and the first method-cues row make the same call with the same gates pending.
  // Only the cues flag differs, and it moves the measurement from CD3+ to Cells.
  const std::vector<Case> cases = {
      {"CD4 under the pending CD3+ gate", "find_threshold", R"({"marker": "CD4"})", false, true, kCd3Note, "CD3+"},
      {"CD8 by index", "find_threshold", R"({"parameter_index": 4})", false, false, kCd3Note, "CD3+"},
      {"whole_file true", "find_threshold", R"({"marker": "CD4", "whole_file": true})", false, true, "", ""},
      {"whole_file as text is ignored", "find_threshold", R"({"marker": "CD4", "whole_file": "true"})", false, true,
       kCd3Note, "CD3+"},
      {"method cues skip the CD3+ gate", "find_threshold", R"({"marker": "CD4"})", true, true, kQcNote, "Cells"},
      {"method cues and no QC gate", "find_threshold", R"({"marker": "CD4"})", true, false, "", ""},
      {"CD45 goes to the QC gate", "find_threshold", R"({"marker": "CD45"})", false, true, kQcNote, "Cells"},
      {"a named parent has no default", "find_threshold", R"({"marker": "CD4", "parent_gate_name": "Cells"})", false,
       true, "", "Cells"},
      {"other proposers measure the whole file", "propose_scatter_gate", "{}", false, true, "", ""},
  };
  for (const Case& c : cases) {
    // A new turn for each case keeps proposals and pending gates from one row out of the next.
    ConversationProposals turn;
    turn.method_cues = c.cues;
    if (c.with_qc) add_pending(turn, w, kCellsGate);
    // The CD3+ gate is pending in every case, so a row measured elsewhere shows that it was passed
    // over and not that it was absent.
    add_pending(turn, w, cd3);
    const ConversationToolOutcome o = call(turn, w, c.tool, c.arguments);
    ASSERT_FALSE(o.refused) << c.what << ": " << o.text;
    EXPECT_EQ(o.call_id, "call-1");
    EXPECT_FALSE(o.only_pending);
    EXPECT_TRUE(o.actions.empty());
    // Converted to a string so that its content is tested; comparing the pointer with a literal
    // would not do that.
    const std::string note = c.note;
    if (note.empty())
      EXPECT_EQ(o.text.rfind("No parent was named", 0), std::string::npos) << c.what;
    else
      EXPECT_EQ(o.text.rfind(note, 0), 0u) << c.what << ": " << o.text;
    // Fatal, because the next line reads the first element.
    ASSERT_FALSE(turn.proposals.empty()) << c.what;
    // The note is only text; the parent stored in the proposal is what create_gate later works
    // from, so it is checked separately.
    const Json& parent = turn.proposals[0].arguments;
    if (std::string(c.measured_in).empty())
      EXPECT_FALSE(parent.contains("parent_gate_name")) << c.what;
    else
      EXPECT_EQ(parent.value("parent_gate_name", ""), c.measured_in) << c.what;
  }
}

// Ids and evidence belong to the turn: they build up across tools within one and start afresh in
// the next.
TEST(ProposerDispatchRealFiles, IdsCountThroughTheTurnAndAnchorsAreKept) {
  QV_REQUIRE_SHARED_DATA(data);
  const WorkspaceContext w = workspace_on(data / "fcs/instruments/Accuri - C6.fcs");
  ConversationProposals turn;
  const ConversationToolOutcome scatter = call(turn, w, "propose_scatter_gate", "{}");
  ASSERT_FALSE(scatter.refused) << scatter.text;
  const ConversationToolOutcome cut = call(turn, w, "find_threshold", R"({"parameter_index": 2, "whole_file": true})");
  ASSERT_FALSE(cut.refused) << cut.text;
  // One proposal from the scatter gate and two from the threshold, one for each side of the cut.
  ASSERT_EQ(turn.proposals.size(), 3u);
  EXPECT_EQ(turn.proposals[0].id, "P1");
  EXPECT_EQ(turn.proposals[1].id, "P2");
  EXPECT_EQ(turn.proposals[2].id, "P3");
  EXPECT_EQ(turn.proposal_counter, 3u);
  // The outcomes carry the proposals they made, id and gate name.
  ASSERT_EQ(scatter.proposed.size(), 1u);
  EXPECT_EQ(scatter.proposed[0].id, "P1");
  EXPECT_EQ(scatter.proposed[0].name, turn.proposals[0].arguments["name"]);
  ASSERT_EQ(cut.proposed.size(), 2u);
  EXPECT_EQ(cut.proposed[0].id, "P2");
  EXPECT_EQ(cut.proposed[1].id, "P3");
  // The positive side comes first and the negative second, which is why P2 is the plus gate.
  EXPECT_EQ(cut.proposed[0].name.back(), '+');
  EXPECT_EQ(cut.proposed[1].name.back(), '-');
  // The scatter anchor (FSC-A, debris cut), then the one cut both threshold proposals share.
  const std::vector<MeasuredCut> fsc{{turn.proposals[0].cuts[0].value, CutSource::proposal}};
  const MeasuredCut fl1{turn.proposals[1].cuts[0].value, CutSource::proposal};
  // Checked before the lookups below, because operator[] on a map adds a missing key and would
  // change the size.
  EXPECT_EQ(turn.evidence.measured_cuts.size(), 2u);
  EXPECT_EQ(turn.evidence.measured_cuts[0], fsc);
  // Key 2 is the parameter index passed to find_threshold. Its single cut is stored twice, once
  // for each of the two proposals, so equal values are not merged.
  EXPECT_EQ(turn.evidence.measured_cuts[2], (std::vector<MeasuredCut>{fl1, fl1}));

  ConversationProposals next_turn;
  call(next_turn, w, "propose_scatter_gate", "{}");
  ASSERT_EQ(next_turn.proposals.size(), 1u);
  // The counter lives in the turn, so the new turn begins at P1 although the earlier one reached
  // P3.
  EXPECT_EQ(next_turn.proposals[0].id, "P1");

  // propose_singlet_gate without a parent measures the whole file even with a quality-control gate.
  Json accuri_cells = kCellsGate;
  // On this file the gate needs parameters 0 and 1 to count as quality control.
  accuri_cells["x_parameter_index"] = 0;
  accuri_cells["y_parameter_index"] = 1;
  add_pending(next_turn, w, accuri_cells);
  // Confirms the premise: if the gate were not classed as quality control, the whole-file result
  // below would prove nothing.
  ASSERT_EQ(next_turn.pending.at(0).category, GateCategory::quality_control);
  const ConversationToolOutcome singlets = call(next_turn, w, "propose_singlet_gate", "{}");
  ASSERT_FALSE(singlets.refused) << singlets.text;
  // The scatter call above took P1 in this turn, so the singlet gate is P2; registering the
  // pending gate directly used no id.
  EXPECT_EQ(singlets.text.rfind("Proposal P2: 'Singlets'", 0), 0u) << singlets.text;
  EXPECT_NE(singlets.text.find("measured in the whole file."), std::string::npos);
  EXPECT_FALSE(next_turn.proposals.back().arguments.contains("parent_gate_name"));
}

// Each refusal must leave proposals, evidence, counter and pending gates as they were.
TEST(ProposerDispatchRealFiles, RefusalsChangeNothing) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext w = workspace_on(data / kMacsQuant);
  // The gate can be found by its id but has no population to measure in, which is a different
  // refusal from an unknown parent.
  GateContextEntry lost;
  lost.id = "g1";
  lost.name = "Lost";  // no population_gate
  w.gates.push_back(lost);
  // Channels are set without the matching values, so the compensation is incomplete and the call
  // must stop instead of measuring raw data. The copy is made after 'Lost' was added and so
  // includes that gate.
  WorkspaceContext half_compensated = w;
  half_compensated.spillover_channels = std::vector<std::string>{"FL1-A"};
  WorkspaceContext no_file;
  WorkspaceContext unreadable = workspace_on("/nonexistent/missing.fcs");
  // The workspace is held by pointer to the locals above, which lets the setup below recognise the
  // unreadable one by its address.
  struct Case {
    const WorkspaceContext* workspace;
    const char* tool;
    const char* arguments;
    const char* text;  // the start of the refusal
  };
  const std::vector<Case> cases = {
      {&no_file, "propose_scatter_gate", "{}", "No FCS file is currently loaded, or it cannot be read."},
      {&unreadable, "find_threshold", R"({"marker": "CD4"})", "No FCS file is currently loaded, or it cannot be read."},
      {&w, "find_threshold", R"({"marker": "CD4", "parent_gate_name": "Ghost"})",
       "Nothing was measured: parent 'Ghost' is neither a gate proposed earlier in this conversation nor exactly one "
       "existing gate. Omit it to measure the whole file, or use the exact name."},
      {&w, "propose_singlet_gate", R"({"parent_gate_id": "g1"})",
       "Nothing was measured: the population of existing gate 'Lost' is not available. Measure in its nearest existing "
       "ancestor, or "
       "omit the parent for the whole file."},
      {&half_compensated, "propose_scatter_gate", "{}", "Nothing was measured: "},
      // The proposer's own refusal carries no default-population note.
      {&w, "find_threshold", R"({"parameter_index": 8, "y_parameter_index": 8})",
       "The two axes are the same channel; omit y_parameter_index for a 1-D cut."},
  };
  for (const Case& c : cases) {
    ConversationProposals turn;
    // The CD3+ gate is added only where the file can be read, since add_pending needs its
    // channels. It is measured on w even for the half-compensated workspace, where find_threshold
    // itself would be refused.
    if (c.workspace->active_file_path && c.workspace != &unreadable) add_pending(turn, *c.workspace, cd3_positive(w));
    // Either 0 or 1 depending on the case, so the count is taken before the call and not written
    // into the table.
    const std::size_t pending = turn.pending.size();
    const ConversationToolOutcome o = call(turn, *c.workspace, c.tool, c.arguments);
    EXPECT_TRUE(o.refused) << c.arguments;
    // Matching at position 0 also proves that no default-population note stands in front of the
    // refusal.
    EXPECT_EQ(o.text.rfind(c.text, 0), 0u) << o.text;
    EXPECT_EQ(o.call_id, "call-1");
    EXPECT_TRUE(turn.proposals.empty());
    EXPECT_TRUE(turn.evidence.measured_cuts.empty());
    // A refused call uses up no id, so the next success in the turn would still be P1.
    EXPECT_EQ(turn.proposal_counter, 0u);
    EXPECT_EQ(turn.pending.size(), pending);
  }
}

// Makes the same call twice on one file, with and without the spillover in the workspace, so any
// difference in the text comes from the compensation.
TEST(ProposerDispatchRealFiles, TheAppliedCompensationReachesTheProposer) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext w = workspace_on(data / "fcs/compensation/test_comp_example.fcs");
  const auto file = get_or_load_fcs_file(*w.active_file_path);
  // The file must bring its own matrix, because the second half copies it into the workspace.
  ASSERT_TRUE(file->spillover);
  const char* args = R"({"marker": "CD4", "whole_file": true})";
  ConversationProposals raw;
  const ConversationToolOutcome r = call(raw, w, "find_threshold", args);
  ASSERT_FALSE(r.refused) << r.text;
  // The file has a matrix, yet the result is raw: what counts is the compensation set in the
  // workspace, not what the file contains.
  EXPECT_NE(r.text.find("raw, no compensation applied"), std::string::npos) << r.text;
  // Both fields are set together; channels without values are refused, as the half-compensated
  // case above shows.
  w.spillover_channels = file->spillover->channels;
  w.spillover_values = file->spillover->values;
  // A separate turn, so that nothing measured on raw data carries over into the compensated run.
  ConversationProposals compensated;
  const ConversationToolOutcome c = call(compensated, w, "find_threshold", args);
  ASSERT_FALSE(c.refused) << c.text;
  EXPECT_NE(c.text.find("compensated"), std::string::npos) << c.text;
  EXPECT_EQ(c.text.find("raw, no compensation applied"), std::string::npos);
}

}  // namespace
}  // namespace qv::ai
