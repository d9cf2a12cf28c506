/*
 * Checks how numbers from tool answers, model reports and gate proposals are filed as cuts in a
 * ConversationEvidence, under a channel index and with their source. Text answers are read line by
 * line, and the tool's name and arguments or a header in the text settle which channel a number
 * belongs to. Cuts are appended in the order they are read, so the expected lists depend on order.
 * Separate scenarios start from new evidence, because the calls add to what is already there.
 */
#include "app/copilot/proposals/conversation_evidence.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::ai {
namespace {

using Cuts = std::vector<MeasuredCut>;

Cuts analysis(std::vector<double> values) {
  Cuts out;
  for (double v : values) out.push_back({v, CutSource::analysis});
  return out;
}

// Uses find because the map is const, and gives an empty list for a channel that has no entry.
Cuts cuts_of(const ConversationEvidence& e, std::uint64_t c) {
  auto it = e.measured_cuts.find(c);
  return it == e.measured_cuts.end() ? Cuts{} : it->second;
}

TEST(ConversationEvidence, BivariateAnswerLines) {
  ConversationEvidence e;
  read_measured_cuts(e, 3, 5,
                     "FSC-A vs FSC-H, 10000 events\r\n"
                     "X: min 10 P1 20 P5 30 P25 40 P50 50 P75 60 P95 70 P99 80 max 90\n"
                     "Y: min 1 P1 2 P5 3 P25 4 P50 5 P75 6 P95 7 P99 8 max 9\r\n"
                     "Diagonal band vertices: [[1000,2000],[3000,4100]]\n"
                     "Densest cells:\n"
                     "  1. X 100..200 Y 50..80: 12.3%\n"
                     "Other text 77\n");
  // The summary lines come first, then the vertices split into X and Y, then the cell's bounds.
  // Digits that are not positions stay out: the event count, the 25 in P25, the cell's rank, its
  // 12.3 % and the 77 in the last line.
  EXPECT_EQ(cuts_of(e, 3), analysis({10, 20, 30, 40, 50, 60, 70, 80, 90, 1000, 3000, 100, 200}));
  EXPECT_EQ(cuts_of(e, 5), analysis({1, 2, 3, 4, 5, 6, 7, 8, 9, 2000, 4100, 50, 80}));
}

TEST(ConversationEvidence, DistributionHeadersChooseTheChannel) {
  // A header sets the channel for the lines after it, with spaces or a plus sign allowed around
  // the index. A blank line ends the block, so 5 is dropped. The bad headers `[12a]` and `[-1]`
  // must end it too; otherwise 43 and 44 would land on channel 7.
  ConversationEvidence e;
  record_tool_values(e, "analyze_distributions", Json::object(),
                     "Distributions of 3 channels\n"
                     "median 999\n"
                     "[ 12 ] CD4\n"
                     "  median 150 mad 20\n"
                     "\n"
                     "orphan 5\n"
                     "[+7] CD8\n"
                     "  p50 42\n"
                     "[12a] bad\n"
                     "  p50 43\n"
                     "[-1] bad\n"
                     "  p50 44\n",
                     false, "");
  EXPECT_EQ(cuts_of(e, 12), analysis({150, 20}));
  EXPECT_EQ(cuts_of(e, 7), analysis({42}));
  EXPECT_EQ(e.measured_cuts.size(), 2u);
}

TEST(ConversationEvidence, ToolAnswersByTool) {
  const char* auto_gate = "Cluster 1\n  Center: (100, 200)\n  Radius: 10, 20\nCluster 2\n  Radius: 1, 1\n";
  {
    ConversationEvidence e;
    record_tool_values(e, "run_auto_gate", Json{{"parameter_indices", {0, 1}}}, auto_gate, false, "");
    // Cluster 1 gives the centre 100 and 100 ± 10. Cluster 2 has no centre of its own, so its
    // radius 1 applies to the last one read and adds 99 and 101.
    EXPECT_EQ(cuts_of(e, 0), analysis({100, 90, 110, 99, 101}));
    EXPECT_EQ(cuts_of(e, 1), analysis({200, 180, 220, 199, 201}));
  }
  {
    ConversationEvidence e;  // the radius before any centre is ignored
    record_tool_values(e, "run_auto_gate", Json{{"parameter_indices", {0, 1}}}, "Radius: 5, 5\nCenter: 1, 2\n", false,
                       "");
    EXPECT_EQ(cuts_of(e, 0), analysis({1}));
  }
  {
    ConversationEvidence e;  // three indices, an error answer, an unknown tool, a negative index
    record_tool_values(e, "run_auto_gate", Json{{"parameter_indices", {0, 1, 2}}}, auto_gate, false, "");
    record_tool_values(e, "get_statistics", Json{{"parameter_index", 4}}, "mean 12", true, "");
    record_tool_values(e, "list_gates", Json{{"parameter_index", 4}}, "mean 12", false, "");
    record_tool_values(e, "get_statistics", Json{{"parameter_index", -4}}, "mean 12", false, "");
    // With only one of the two axes named, neither the value nor a pair is recorded.
    record_tool_values(e, "analyze_bivariate_distribution", Json{{"x_parameter_index", 1}}, "X: 5", false, "");
    EXPECT_TRUE(e.measured_cuts.empty());
    EXPECT_TRUE(e.analysed_pairs.empty());
  }
  {
    ConversationEvidence e;
    // The comma inside 1,234.5 groups thousands, while the one followed by a space ends the
    // number. 1e999 overflows a double and is left out without stopping the values after it.
    record_tool_values(e, "get_statistics", Json{{"parameter_index", 4}}, "mean 1,234.5, median 1e999, sd 12", false,
                       "");
    record_tool_values(e, "analyze_bivariate_distribution", Json{{"x_parameter_index", 1}, {"y_parameter_index", 2}},
                       "X: min 5", false, "");
    EXPECT_EQ(cuts_of(e, 4), analysis({1234.5, 12}));
    EXPECT_EQ(cuts_of(e, 1), analysis({5}));
    // The pair is stored in both orders, so a lookup need not know which channel was X.
    EXPECT_TRUE(e.analysed_pairs.count({1, 2}) && e.analysed_pairs.count({2, 1}));
  }
}

TEST(ConversationEvidence, ModelPredictionAndProposals) {
  Px9Report report;
  report.verdict = "answer";
  ChainProposal chain;
  ChainStep step;
  step.threshold = 850.0;
  step.x_param_index = 6;
  ChainStep no_channel;
  no_channel.threshold = 3.0;
  chain.steps = {step, no_channel};
  report.chain_proposals = {chain};
  Px9SuggestedGate gate;
  gate.x_param_index = 0;
  gate.y_param_index = 1;
  gate.vertices = {{1, 2}, {3, 4}};
  gate.usable = true;
  // Shares channels 0 and 1 with the usable gate, so a stray 9 would show up in the exact lists
  // below.
  Px9SuggestedGate unusable = gate;
  unusable.usable = false;
  unusable.vertices = {{9, 9}};
  report.suggested_gates = {gate, unusable};

  ConversationEvidence e;
  record_model_values(e, report);
  EXPECT_EQ(cuts_of(e, 6), (Cuts{{850, CutSource::px9}}));
  EXPECT_EQ(cuts_of(e, 0), (Cuts{{1, CutSource::px9}, {3, CutSource::px9}}));
  EXPECT_EQ(cuts_of(e, 1), (Cuts{{2, CutSource::px9}, {4, CutSource::px9}}));

  // Nothing but the verdict changes, so it alone must keep the thresholds and vertices out.
  report.verdict = "abstain";
  ConversationEvidence none;
  record_model_values(none, report);
  // This overload takes a file path; a missing file adds nothing and does not throw.
  record_model_values(none, std::string("/no/such/file.fcs"));
  EXPECT_TRUE(none.measured_cuts.empty());

  GateProposal p;
  // Only the finite cut may be filed; the infinite one on the same channel is dropped.
  p.cuts = {{2, 1500.0}, {2, std::numeric_limits<double>::infinity()}};
  record_proposal_cuts(none, p);
  EXPECT_EQ(cuts_of(none, 2), (Cuts{{1500, CutSource::proposal}}));
  EXPECT_EQ(cut_source_label(CutSource::px9), "px9");
}

}  // namespace
}  // namespace qv::ai
