// propose_scatter_gate: the target words, the channel choice and its
// refusals, the text and proposal of a fit (numbers by magnitude, shares of
// an empty fit), and the whole proposer on real files against the scatter
// fit run directly on the same events.
#include <gtest/gtest.h>

#include <cmath>

#include "app/copilot/proposers/proposal_json.hpp"
#include "app/copilot/proposers/scatter_proposer.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Builds an ungated population without spillover. Its name appears word for word in the replies,
// as "measured in the whole file", so the expected texts below depend on it.
ProposerPopulation whole_file(const std::filesystem::path& path) {
  ProposerPopulation pop;
  pop.name = "the whole file";
  pop.path = path.string();
  auto file = get_or_load_fcs_file(pop.path);
  for (const FcsParameter& p : file->parameters) pop.channels.push_back({p.short_name, p.long_name.value_or("")});
  return pop;
}

TEST(ScatterProposer, TargetWordsInTheirTestOrder) {
  struct Case {
    const char* target;
    std::optional<ScatterTargetKind> kind;
  };
  // The rows show that order matters. "white blood cells" and "lymph cells" both contain "cells"
  // but must reach their own kind first. Containing "cells" is not enough either: "B cells" and
  // "intact cells" match nothing, while " Intact" alone does once case and outer spaces are
  // ignored.
  const std::vector<Case> cases = {
      {"WBC", ScatterTargetKind::leukocytes},
      {"  Lymphocytes ", ScatterTargetKind::lymphocytes},
      {"leukocytes", ScatterTargetKind::leukocytes},
      {"white blood cells", ScatterTargetKind::leukocytes},
      {"cells without debris", ScatterTargetKind::cells},
      {"Cells", ScatterTargetKind::cells},
      {"no-debris events", ScatterTargetKind::cells},
      {" Intact", ScatterTargetKind::cells},
      {"lymph cells", ScatterTargetKind::lymphocytes},
      {"B cells", std::nullopt},
      {"intact cells", std::nullopt},
      {"monocytes", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(classify_scatter_target(c.target), c.kind) << "'" << c.target << "'";
}

TEST(ScatterProposer, RefusalsUseNoProposalNumber) {
  ProposerPopulation pop;
  pop.name = "the whole file";
  // No file exists at this path, so these refusals have to be decided from the arguments and the
  // channel list before any events are read.
  pop.path = "/nonexistent/never-read.fcs";
  // A channel is printed as "[2] FL1-A (CD3)" when it has a label and as "[3] FL2-A" when it has
  // none; the expected texts below cover both forms.
  pop.channels = {{"FSC-A", ""}, {"SSC-A", "Side"}, {"FL1-A", "CD3"}, {"FL2-A", ""}};
  struct Case {
    const char* arguments;
    const char* text;
  };
  // The last two rows differ in how much is wrong. In one, neither index is a scatter channel; in
  // the other only y is not. Both are refused, so a pair is never half accepted or silently
  // replaced.
  const std::vector<Case> cases = {
      {R"({"target": "B cells"})",
       "target 'B cells' is not one of cells, lymphocytes, leukocytes. Scatter alone cannot identify other "
       "populations; use the marker tools for them."},
      {R"({"x_parameter_index": 2, "y_parameter_index": 3})",
       "[2] FL1-A (CD3) vs [3] FL2-A are not forward and side scatter; omit the indices to use FSC vs SSC."},
      {R"({"x_parameter_index": 0, "y_parameter_index": 2})",
       "[0] FSC-A vs [2] FL1-A (CD3) are not forward and side scatter; omit the indices to use FSC vs SSC."},
  };
  for (const Case& c : cases) {
    // Starting at 4 and not 0 tells an untouched counter apart from one that was reset.
    std::uint64_t counter = 4;
    const ProposerOutcome o = run_propose_scatter_gate(parse_json(c.arguments), pop, counter);
    EXPECT_TRUE(o.failed) << c.arguments;
    EXPECT_EQ(o.text, c.text);
    EXPECT_TRUE(o.proposals.empty());
    EXPECT_EQ(counter, 4u);
  }
  // With the side-scatter channel gone and no indices given, the automatic choice finds no pair.
  // This has its own message, since telling the user to omit the indices would not help.
  pop.channels = {{"FSC-A", ""}, {"FL1-A", "CD3"}};
  std::uint64_t counter = 0;
  const ProposerOutcome o = run_propose_scatter_gate(Json::object(), pop, counter);
  EXPECT_TRUE(o.failed);
  EXPECT_EQ(o.text, "This file has no forward- and side-scatter pair, so no scatter gate can be fitted.");
}

// The fit is filled in by hand, so this covers only the step from a fit to its text and proposal;
// no events are read and the population needs no path.
TEST(ScatterProposer, TextAndProposalOfAFit) {
  ProposerPopulation pop;
  pop.name = "Live";
  pop.parent_gate_name = "Live";
  pop.channels = {{"FSC-A", ""}, {"SSC-A", "side scatter"}};
  proposer::ScatterFit fit;
  fit.polygon = {{100, 50}, {90000, 50}, {90000, 120000}, {100, 120000}};
  // The shares in the text come from these counts: 300 of 2000 below the cut is 15.0%, 20 of 2000
  // saturated is 1.0% and 1500 of 2000 inside is 75.0%.
  fit.analyzed = 2000;
  fit.inside = 1500;
  fit.below_cut = 300;
  fit.saturated = 20;
  fit.debris_valley = true;
  struct Cut {
    double value;
    const char* text;
  };
  // One value for each step of the number format: no decimals from 1000 up, then one, two and four
  // as the value shrinks. 0.012345 therefore reads "0.0123".
  for (const Cut& c : std::vector<Cut>{{1234.6, "1235"}, {12.345, "12.3"}, {1.2345, "1.23"}, {0.012345, "0.0123"}}) {
    fit.fsc_cut = c.value;
    // A counter of 2 means two numbers are already used, so this proposal becomes P3 and leaves
    // the counter at 3.
    std::uint64_t counter = 2;
    const ProposerOutcome o = scatter_proposal_outcome(fit, ScatterTargetKind::cells, 0, 1, pop, counter);
    EXPECT_EQ(counter, 3u);
    EXPECT_EQ(o.text,
              std::string("Proposal P3: 'Cells', polygon on [0] FSC-A vs [1] SSC-A (side scatter), measured in Live.\n"
                          "debris cut at FSC-A = ") +
                  c.text +
                  " (the density valley above a low forward-scatter debris mode; 15.0% of events below it). "
                  "Saturated events left out: 1.0%.\nInside: 75.0% of the 2000 analyzed events. It excludes debris "
                  "and saturated events only; it does not select a cell type.\nTo propose it, call create_gate with "
                  "{\"from_proposal\": \"P3\", \"name\": \"Cells\", \"parent_gate_name\": \"Live\"}. Do not retype "
                  "the coordinates.");
    ASSERT_EQ(o.proposals.size(), 1u);
    const GateProposal& p = o.proposals[0];
    EXPECT_EQ(p.id, "P3");
    EXPECT_EQ(p.computed_by, "propose_scatter_gate");
    // The stored cut keeps its full value; only the text rounds it. The 0 is the index of the x
    // parameter, the forward-scatter channel that the debris cut applies to.
    EXPECT_EQ(p.cuts, (std::vector<ProposalCut>{{0, c.value}}));
    EXPECT_EQ(p.arguments["gate_type"], "polygon");
    EXPECT_EQ(p.arguments["parent_gate_name"], "Live");
    EXPECT_EQ(p.arguments["coordinates"], vertices_coordinates(fit.polygon));
  }

  // An empty fit: both shares 0; no valley: the percentile sentence; the lymphocyte note.
  proposer::ScatterFit empty;
  // The other members keep their defaults, so there are no analyzed events to divide by. The
  // shares must still read 0.0% and not the result of 0/0.
  empty.fsc_cut = 7.5;
  std::uint64_t counter = 0;
  // Replaces the whole population so that the parent gate "Live" does not carry over. The hint at
  // the end of the text must then name no parent.
  pop = ProposerPopulation{};
  pop.name = "the whole file";
  pop.channels = {{"FSC-H", ""}, {"SSC-H", ""}};
  const ProposerOutcome o = scatter_proposal_outcome(empty, ScatterTargetKind::lymphocytes, 0, 1, pop, counter);
  EXPECT_EQ(o.text,
            "Proposal P1: 'Lymphocytes', polygon on [0] FSC-H vs [1] SSC-H, measured in the whole file.\nno separate "
            "debris population; the lower FSC-H edge is the 0.5th percentile (7.50). Saturated events left out: "
            "0.0%.\nInside: 0.0% of the 0 analyzed events. It is the densest LOW side-scatter cluster, grown until "
            "density rises toward the next cluster. Scatter cannot tell PBMC from lysed whole blood, and small "
            "monocytes border this cluster; check it on the plot.\nTo propose it, call create_gate with "
            "{\"from_proposal\": \"P1\", \"name\": \"Lymphocytes\"}. Do not retype the coordinates.");
  // The key has to be absent, not merely null, when the population has no parent gate.
  EXPECT_EQ(o.proposals.at(0).arguments.count("parent_gate_name"), 0u);
}

TEST(ScatterProposer, FitFailureIsRefusedWithTheGateName) {
  test::TempDir dir;
  test::FcsSpec spec;
  spec.params = {{"FSC-A"}, {"SSC-A"}};
  for (int i = 0; i < 40; ++i) spec.events.push_back({1000.0 + i, 500.0 + i});
  // Unlike the refusals above, this one arises in the fit itself, so it needs a real file with a
  // valid scatter pair: 40 events whose two values rise together.
  ProposerPopulation pop = whole_file(test::write_fcs(dir / "tiny.fcs", spec));
  std::uint64_t counter = 0;
  const ProposerOutcome o = run_propose_scatter_gate(Json::object(), pop, counter);
  EXPECT_TRUE(o.failed);
  // Only the opening and the closing advice are pinned. The reason between them comes from the fit
  // and may be reworded. The gate is called "Cells" because no target was given.
  EXPECT_EQ(o.text.rfind("No Cells gate proposed: ", 0), 0u) << o.text;
  EXPECT_NE(o.text.find(". Do not draw one by hand; tell the user what was found."), std::string::npos) << o.text;
  EXPECT_EQ(counter, 0u);
}

// Runs the whole tool, then the fit alone on the same two columns, and requires both to agree.
// This catches a wrong channel, swapped axes or a wrong target without storing reference numbers.
TEST(ScatterProposerRealFiles, ProposalMatchesTheFitOnTheSameEvents) {
  QV_REQUIRE_SHARED_DATA(data);
  struct Case {
    const char* file;
    const char* arguments;
    std::size_t x, y;
    // The target handed to the fit, which need not match the word in the request: "WBC" is fitted
    // and named as Cells, and its note says that scatter cannot identify leukocytes.
    proposer::ScatterTarget target;
    // The expected start of the reply. A label is printed even when it repeats the channel name,
    // as in "[0] FSC-A (FSC-A)".
    const char* head;
    const char* note;
  };
  const std::vector<Case> cases = {
      // Only one index given: both chosen automatically.
      {"fcs/instruments/Accuri - C6.fcs", R"({"x_parameter_index": 7})", 0, 1, proposer::ScatterTarget::Cells,
       "Proposal P1: 'Cells', polygon on [0] FSC-A (FSC-A) vs [1] SSC-A (SSC-A), measured in the whole file.\n",
       "It excludes debris"},
      {"fcs/instruments/Accuri - C6.fcs", R"({"x_parameter_index": 6, "y_parameter_index": 7, "target": "lymphs"})", 6,
       7, proposer::ScatterTarget::Lymphocytes,
       "Proposal P1: 'Lymphocytes', polygon on [6] FSC-H (FSC-H) vs [7] SSC-H (SSC-H), measured in the whole file.\n",
       "It is the densest LOW"},
      {"fcs/instruments/Saeys_11.fcs", R"({"target": "WBC"})", 8, 16, proposer::ScatterTarget::Cells,
       "Proposal P1: 'Cells', polygon on [8] FSC-A vs [16] SSC-A, measured in the whole file.\n",
       "Scatter cannot identify leukocytes"},
  };
  for (const Case& c : cases) {
    const ProposerPopulation pop = whole_file(data / c.file);
    std::uint64_t counter = 0;
    const ProposerOutcome o = run_propose_scatter_gate(parse_json(c.arguments), pop, counter);
    ASSERT_FALSE(o.failed) << c.file << ": " << o.text;
    EXPECT_EQ(o.text.rfind(c.head, 0), 0u) << o.text;
    EXPECT_NE(o.text.find(c.note), std::string::npos) << o.text;
    // Loaded without gate or spillover because the population has neither; otherwise the direct
    // fit would see different events. Columns come back in the order requested, x first.
    const PopulationColumns cols = load_population_columns(pop.path, {c.x, c.y}, std::nullopt, std::nullopt);
    auto direct = proposer::fit_scatter_gate(cols.columns[0], cols.columns[1], c.target);
    ASSERT_TRUE(std::holds_alternative<proposer::ScatterFit>(direct)) << std::get<std::string>(direct);
    const proposer::ScatterFit& fit = std::get<proposer::ScatterFit>(direct);
    ASSERT_EQ(o.proposals.size(), 1u);
    const GateProposal& p = o.proposals[0];
    // The doubles are compared exactly, since the same fit on the same events must give the same
    // cut.
    EXPECT_EQ(p.cuts, (std::vector<ProposalCut>{{c.x, fit.fsc_cut}})) << c.file;
    EXPECT_EQ(p.arguments["x_parameter_index"], c.x);
    EXPECT_EQ(p.arguments["y_parameter_index"], c.y);
    EXPECT_EQ(p.arguments["coordinates"], vertices_coordinates(fit.polygon));
    // Ties the count in the text to the direct fit; the percentage in front of it is not checked
    // here.
    const std::string counts = "% of the " + std::to_string(fit.analyzed) + " analyzed events.";
    EXPECT_NE(o.text.find(counts), std::string::npos) << o.text;
  }
}

}  // namespace
}  // namespace qv::ai
