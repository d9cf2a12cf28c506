/*
 * Runs plan steps against a scripted copilot that answers from a queue and records every call,
 * then checks both the returned variant and the state left behind. In the step tests the replies
 * go into the script first, a PlanState is built on the copilot, and one step consumes the replies
 * in call order. The call list therefore shows how far a step got before it succeeded or failed.
 * The remaining tests pass plain data to the note, selection and ancestry helpers, and the last
 * one sends progress events to a sink that can throw.
 */
#include "app/gating_plan/plan_steps.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/copilot/groundwork/gate_ancestry.hpp"
#include "app/gating_plan/plan_notes.hpp"
#include "app/gating_plan/plan_selection.hpp"
#include "app/model/progress_event.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "tests/support/scripted_plan_copilot.hpp"
#include "tests/app/model/px9_test_reports.hpp"

namespace qv::ai {
namespace {

using plan_testing::created;
using plan_testing::fail;
using plan_testing::ok;
using plan_testing::proposals_made;
using plan_testing::ScriptedPlanCopilot;

// Joins id, name and arguments into one string per call, so a single vector comparison checks
// numbering, order and payload together.
std::vector<std::string> call_ids(const ScriptedPlanCopilot& c) {
  std::vector<std::string> out;
  for (const ToolCall& t : c.calls) out.push_back(t.id + " " + t.name + " " + dump_json(t.arguments));
  return out;
}

TEST(PlanSteps, CallIdsCountEveryCallInOrderAndEachCallIsRecorded) {
  ScriptedPlanCopilot c;
  // The proposer step uses two replies, one for the proposal and one for create_gate. The third
  // reply is left for the plain tool step.
  c.script = {proposals_made("Proposal P3: a singlet corridor on FSC-A x FSC-H.\nTo propose it, call create_gate.",
                             {{"P3", "Singlets"}}),
              created("Singlets"), fail("Error: no file\nsecond line")};
  PlanState s(c);
  // The parent travels apart from the arguments, yet it must appear as parent_gate_name in both
  // calls. The empty object passed here is therefore not what the first call records.
  ProposerResult p = run_proposer_step(s, "propose_singlet_gate", Json::object(), "Singlets", std::string("Cells"));
  ASSERT_TRUE(std::holds_alternative<ProposerSuccess>(p));
  EXPECT_EQ(std::get<ProposerSuccess>(p).description, "Proposal P3: a singlet corridor on FSC-A x FSC-H.");
  StepText t = run_plan_tool_step(s, "predict_populations", Json{{"populations", Json::array({"NK"})}});
  EXPECT_TRUE(t.is_error);
  // A failing tool step hands back the full error, second line included; it is not cut to its
  // first line.
  EXPECT_EQ(t.text, "Error: no file\nsecond line");
  EXPECT_EQ(call_ids(c),
            (std::vector<std::string>{
                R"j(plan_1 propose_singlet_gate {"parent_gate_name":"Cells"})j",
                R"j(plan_2 create_gate {"from_proposal":"P3","name":"Singlets","parent_gate_name":"Cells"})j",
                R"j(plan_3 predict_populations {"populations":["NK"]})j"}));
  // Executions count failed calls as well, so there are three. Actions grow just with the created
  // gate, so there is one.
  ASSERT_EQ(s.executions.size(), 3u);
  EXPECT_EQ(s.executions[2].result, "Error: no file\nsecond line");
  EXPECT_TRUE(s.executions[2].is_error);
  ASSERT_EQ(s.actions.size(), 1u);
}

// The proposer step has to take the proposal id from the structured outcome and never from the
// prose, which serves only as the description or the failure text.
TEST(PlanSteps, ProposerTakesTheIdFromTheOutcomeAndCutsTheDescription) {
  struct Case {
    std::string text;
    std::vector<ProposedGate> made;
    std::optional<std::string> id;  // none: the step fails with the text
    std::string description;
  };
  // The instruction to propose is removed from the description. In the P12 case the following line
  // "more" goes with it, while in the first P2 case the line "To propose it later" is dropped and
  // "Kept line." is joined on with a space in place of the line break.
  const std::vector<Case> cases{
      {"Proposal P7", {{"P7", "Cells"}}, "P7", "Proposal P7"},
      {"Proposal P12: lymphocytes on FSC-A x SSC-A. To propose it, call create_gate.\nmore",
       {{"P12", "Cells"}},
       "P12",
       "Proposal P12: lymphocytes on FSC-A x SSC-A."},
      {"Proposal P2: a.\r\nTo propose it later\nKept line.", {{"P2", "Cells"}}, "P2", "Proposal P2: a. Kept line."},
      // The id is the outcome's, whatever the text says.
      {"Proposal P2: a.", {{"P5", "Cells"}}, "P5", "Proposal P2: a."},
      {"Proposal P7: a text alone proposes nothing.", {}, std::nullopt, ""},
      {"Proposals are not available", {}, std::nullopt, ""},
      {"No scatter channel in this file.", {}, std::nullopt, ""},
  };
  for (const Case& k : cases) {
    ScriptedPlanCopilot c;
    // A create_gate reply is queued even for the cases that must fail. The call count of 1 then
    // proves that the step stopped by itself and did not merely run out of replies.
    c.script = {proposals_made(k.text, k.made), created("Cells")};
    PlanState s(c);
    ProposerResult r = run_proposer_step(s, "propose_scatter_gate", Json{{"target", "cells"}}, "Cells", std::nullopt);
    if (!k.id) {
      ASSERT_TRUE(std::holds_alternative<StepFailure>(r)) << k.text;
      EXPECT_EQ(std::get<StepFailure>(r).text, k.text);
      EXPECT_EQ(c.calls.size(), 1u) << k.text;
      // The checks below dereference the optional id and read the success alternative, so a case
      // without an id has to leave the loop here.
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<ProposerSuccess>(r)) << k.text;
    EXPECT_EQ(std::get<ProposerSuccess>(r).description, k.description) << k.text;
    ASSERT_EQ(c.calls.size(), 2u);
    EXPECT_EQ(c.calls[1].arguments["from_proposal"], *k.id);
  }
  // A failed create_gate fails the step with its text.
  ScriptedPlanCopilot c;
  // Here the proposal itself is fine and the second call fails, so the failure carries the text of
  // create_gate and not that of the proposal.
  c.script = {proposals_made("Proposal P1: x", {{"P1", "Singlets"}}), fail("Not placed: parent 'Cells' is unknown.")};
  PlanState s(c);
  ProposerResult r = run_proposer_step(s, "propose_singlet_gate", Json::object(), "Singlets", std::string("Cells"));
  ASSERT_TRUE(std::holds_alternative<StepFailure>(r));
  EXPECT_EQ(std::get<StepFailure>(r).text, "Not placed: parent 'Cells' is unknown.");
}

// A cut step calls find_threshold once, resolves the requested labels to proposal ids, applies the
// confidence check, and then creates the gates. Since the refusals come before the first
// create_gate, a refused cut leaves no partial set of gates.
TEST(PlanSteps, CutStepCreatesEachRequestedLabelOrStopsBeforeAnyCreate) {
  const std::string found =
      "Cut on CD4 at 1.2 and CD8 at 0.8 inside 'CD3+ T cells'. A data-driven cut is provisional; an FMO or other "
      "control is the reference when one exists.\nProposals: P1 = 'CD4+CD8-', P2 = 'CD4-CD8+', P3 = 'CD4+CD8+'\n"
      "To propose it, call create_gate with from_proposal.";
  const std::vector<ProposedGate> made{{"P1", "CD4+CD8-"}, {"P2", "CD4-CD8+"}, {"P3", "CD4+CD8+"}};
  // The first string of a pair is the label searched for among the proposals and the second is the
  // name of the new gate. Nobody requests 'CD4+CD8+', so P3 gets no create_gate call.
  const std::vector<RequestedGate> both{{"CD4+CD8-", "CD4+ T cells"}, {"CD4-CD8+", "CD8+ T cells"}};
  {
    ScriptedPlanCopilot c;
    c.script = {proposals_made(found, made), created("CD4+ T cells"), created("CD8+ T cells")};
    PlanState s(c);
    // The confidence check is passed in as a function. No definition is scripted for P1 or P2
    // here, and the cut is allowed through.
    CutResult r = run_cut_step(s, Json{{"marker", "CD4"}, {"y_marker", "CD8"}}, std::string("CD3+ T cells"), both,
                               low_confidence_note);
    ASSERT_TRUE(std::holds_alternative<CutSuccess>(r));
    EXPECT_EQ(std::get<CutSuccess>(r).gate_names, (std::vector<std::string>{"CD4+ T cells", "CD8+ T cells"}));
    EXPECT_EQ(std::get<CutSuccess>(r).description, "Cut on CD4 at 1.2 and CD8 at 0.8 inside 'CD3+ T cells'.");
    // The expected arguments are in alphabetical key order: parent_gate_name stands between marker
    // and y_marker although it was passed separately from them.
    EXPECT_EQ(
        call_ids(c),
        (std::vector<std::string>{
            R"j(plan_1 find_threshold {"marker":"CD4","parent_gate_name":"CD3+ T cells","y_marker":"CD8"})j",
            R"j(plan_2 create_gate {"from_proposal":"P1","name":"CD4+ T cells","parent_gate_name":"CD3+ T cells"})j",
            R"j(plan_3 create_gate {"from_proposal":"P2","name":"CD8+ T cells","parent_gate_name":"CD3+ T cells"})j"}));
  }
  {  // The ids are the outcome's, whatever the text says.
    ScriptedPlanCopilot c;
    // The outcome lists the proposals in the opposite order to the request. Gates are created in
    // request order, so P9 is used before P8, and the P1 and P2 in the text are ignored.
    c.script = {proposals_made(found, {{"P8", "CD4-CD8+"}, {"P9", "CD4+CD8-"}}), created("CD4+ T cells"),
                created("CD8+ T cells")};
    PlanState s(c);
    CutResult r = run_cut_step(s, Json::object(), std::nullopt, both, nullptr);
    ASSERT_TRUE(std::holds_alternative<CutSuccess>(r));
    ASSERT_EQ(c.calls.size(), 3u);
    EXPECT_EQ(c.calls[1].arguments["from_proposal"], "P9");
    EXPECT_EQ(c.calls[2].arguments["from_proposal"], "P8");
  }
  {  // No pairs: find_threshold alone, a success without names.
    ScriptedPlanCopilot c;
    c.script = {proposals_made(found, made)};
    PlanState s(c);
    // Three proposals are on offer, but an empty request creates none of them. A caller can thus
    // run a cut just for its description.
    CutResult r = run_cut_step(s, Json{{"marker", "CD4"}}, std::nullopt, {}, low_confidence_note);
    ASSERT_TRUE(std::holds_alternative<CutSuccess>(r));
    EXPECT_TRUE(std::get<CutSuccess>(r).gate_names.empty());
    EXPECT_EQ(c.calls.size(), 1u);
  }
  {  // The second label has no proposal: nothing is created.
    ScriptedPlanCopilot c;
    c.script = {proposals_made("Cut on CD4 at 1.2.\nP1 = 'CD4+'", {{"P1", "CD4+"}})};
    PlanState s(c);
    // 'CD4+' does match P1, but it is not created because 'CD8+' is missing; the labels are
    // resolved together before any creation. The failure quotes just the first line of the tool
    // text.
    CutResult r = run_cut_step(s, Json{{"marker", "CD4"}}, std::nullopt, {{"CD4+", "a"}, {"CD8+", "b"}}, nullptr);
    ASSERT_TRUE(std::holds_alternative<StepFailure>(r));
    EXPECT_EQ(std::get<StepFailure>(r).text, "no 'CD8+' proposal in: Cut on CD4 at 1.2.");
    EXPECT_EQ(c.calls.size(), 1u);
  }
  {  // A proposal named only in the text is no proposal.
    ScriptedPlanCopilot c;
    c.script = {proposals_made("Cut on CD4 at 1.2.\nProposals: P1 = 'CD4+'", {})};
    PlanState s(c);
    CutResult r = run_cut_step(s, Json{{"marker", "CD4"}}, std::nullopt, {{"CD4+", "a"}}, nullptr);
    ASSERT_TRUE(std::holds_alternative<StepFailure>(r));
    EXPECT_EQ(std::get<StepFailure>(r).text, "no 'CD4+' proposal in: Cut on CD4 at 1.2.");
    EXPECT_EQ(c.calls.size(), 1u);
  }
  {  // A LOW-confidence proposal (id looked up ignoring case) is refused before any create_gate.
    ScriptedPlanCopilot c;
    c.script = {proposals_made(found, made)};
    // The low confidence belongs to P2, the second gate requested. P1 has no such mark and is
    // still not created, which shows that the check covers the whole request first. The method
    // "valley" reappears in parentheses in the message.
    c.proposals["P2"] = Json{{"provenance", {{"confidence", "low"}, {"method", "valley"}}}};
    PlanState s(c);
    CutResult r = run_cut_step(s, Json{{"marker", "CD4"}}, std::nullopt, both, low_confidence_note);
    ASSERT_TRUE(std::holds_alternative<StepFailure>(r));
    EXPECT_EQ(std::get<StepFailure>(r).text,
              "the cut has LOW confidence (valley), so no gate was proposed; review this marker on a plot or against "
              "a control");
    EXPECT_EQ(c.calls.size(), 1u);
  }
  {  // A failed create_gate keeps the gates made before it.
    ScriptedPlanCopilot c;
    c.script = {proposals_made(found, made), created("CD4+ T cells"), fail("Error: duplicate\nmore")};
    PlanState s(c);
    CutResult r = run_cut_step(s, Json::object(), std::nullopt, both, nullptr);
    ASSERT_TRUE(std::holds_alternative<StepFailure>(r));
    EXPECT_EQ(std::get<StepFailure>(r).text, "Error: duplicate\nmore");
    // There is no rollback: the first gate stays in the actions when the second creation fails. A
    // caller that gets a StepFailure must still look at the actions.
    EXPECT_EQ(s.actions.size(), 1u);
  }
}

// A carriage return before the line feed is not part of the line, and text that starts with a line
// feed has an empty first line.
TEST(PlanSteps, FirstLineAndCutSummary) {
  EXPECT_EQ(first_line("a\r\nb"), "a");
  EXPECT_EQ(first_line(""), "");
  EXPECT_EQ(first_line("one"), "one");
  EXPECT_EQ(first_line("\nb"), "");
  // Traced through: the first line loses its instruction and becomes "Cut at 3."; the blank line,
  // both "Proposals:" lines and the bare "To propose it" vanish. "To propose" is too short to
  // match and stays, and " Next" loses the provisional-cut sentence but keeps its leading space.
  EXPECT_EQ(cut_summary_lines("Cut at 3. To propose it, call create_gate.\r\n  \nProposals: P1 = 'a'\nProposals:\n"
                              "To propose it\nTo propose\n Next A data-driven cut is provisional; an FMO or other "
                              "control is the reference when one exists."),
            (std::vector<std::string>{"Cut at 3.", "To propose", " Next"}));
}

// The kept share is what lies below the cut: 300 of 1000 events above it leave 70%. An empty
// optional means that the cut is acceptable.
TEST(PlanNotes, ViabilityCutKeepsAPlausibleDimMajority) {
  const auto def = [](Json p) { return Json{{"provenance", std::move(p)}}; };
  // By default the modes stand on both sides of the cut, 0.5 below and 3.0 above the value 2.0, so
  // a single changed input decides each case.
  const auto prov = [](double above, std::string method) {
    return Json{
        {"above", above}, {"analyzed", 1000}, {"method", method}, {"modes", {0.5, 3.0}}, {"cuts", {{{"value", 2.0}}}}};
  };
  EXPECT_FALSE(viability_cut_note(def(prov(300, "valley"))));
  // The share is the same 70% as in the accepted case; the method "lower_tail" alone turns it into
  // a refusal.
  EXPECT_EQ(viability_cut_note(def(prov(300, "lower_tail"))).value_or(""),
            "the viability cut would keep 70% of the parent (lower_tail), which is not a plausible live majority "
            "holding the dye-dim population; check the dye on a histogram");
  // With 800 of 1000 events above the cut, 200 remain, which is 20% and too few even for the
  // "valley" method.
  EXPECT_EQ(viability_cut_note(def(prov(800, "valley"))).value_or("").substr(0, 34),
            "the viability cut would keep 20% o");
  // The bright mode first: refused even with a dim majority.
  Json bright = prov(300, "valley");
  // The first listed mode, 4.0, is now above the cut at 2.0. The share is still 70%, so the
  // position of that mode causes the refusal.
  bright["modes"] = {4.0, 0.5};
  EXPECT_TRUE(viability_cut_note(def(bright)));
  // No provenance at all: 0%, no method.
  EXPECT_EQ(viability_cut_note(Json{{"name", "x"}}).value_or("").substr(0, 46),
            "the viability cut would keep 0% of the parent ");
  // An absent method is printed as empty parentheses. The search also fails if no note is
  // returned, because the fallback text is empty.
  EXPECT_NE(viability_cut_note(Json::object()).value_or("").find("parent ()"), std::string::npos);
}

TEST(PlanNotes, LowConfidenceAxesNameTheirMarkers) {
  ScriptedPlanCopilot c;
  const std::vector<ChannelLabel> channels{{"FSC-A", ""}, {"FL1-A", "CD4 FITC"}, {"FL2-A", "CD8 PE"}};
  // A parameter is an index into the channel list. Indexes 1 and 2 are low and give CD4 and CD8;
  // index 0 is high, and 9 and -1 are outside the three channels, so they add no name. The overall
  // "medium" does not suppress the note.
  Json d{{"provenance",
          {{"confidence", "medium"},
           {"method", "valley"},
           {"axes",
            {{{"confidence", "low"}, {"parameter", 1}},
             {{"confidence", "low"}, {"parameter", 2}},
             {{"confidence", "high"}, {"parameter", 0}},
             {{"confidence", "low"}, {"parameter", 9}},
             {{"confidence", "low"}, {"parameter", -1}}}}}}};
  EXPECT_EQ(low_confidence_axes_note(d, channels, "CD4+ T cells", "memory subsets", c).value_or(""),
            "the cut on CD4 and CD8 has LOW confidence inside 'CD4+ T cells' (no clear valley between its positive "
            "and negative cells there), so no memory subsets were proposed; check CD4 and CD8 on a plot of 'CD4+ T "
            "cells' or against an FMO control");
  // No low axis: the whole cut's confidence decides.
  Json whole{{"provenance", {{"confidence", "low"}, {"axes", Json::array()}}}};
  EXPECT_EQ(low_confidence_axes_note(whole, channels, "P", "Tregs", c), low_confidence_note(whole));
  EXPECT_TRUE(low_confidence_note(whole));
  EXPECT_FALSE(low_confidence_note(Json{{"provenance", {{"confidence", "high"}}}}));
  // A provenance that is a string instead of an object counts as no information and must not
  // throw.
  EXPECT_FALSE(low_confidence_note(Json{{"provenance", "low"}}));
}

// Gates are linked through parent ids, with no parent for a root. The count stays unset unless
// given, which matters when equally deep gates are compared.
GateContextEntry gate(std::string id, std::string name, std::optional<std::string> parent,
                      std::optional<std::uint64_t> count = std::nullopt) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.parent_id = std::move(parent);
  g.event_count = count;
  return g;
}

TEST(PlanSelection, AncestryStopsAtRootsUnknownParentsAndCycles) {
  // C hangs under B and B under A; X and Y are each other's parent; O points to an id that no gate
  // has.
  const std::vector<GateContextEntry> gates{gate("a", "A", std::nullopt), gate("b", "B", "a"),
                                            gate("c", "C", "b"),          gate("x", "X", "y"),
                                            gate("y", "Y", "x"),          gate("o", "O", "missing")};
  // A chain starts with the gate itself and climbs, so C gives C, B, A. For X it is X, Y and then
  // a stop, because X has already been visited.
  EXPECT_EQ(gate_ancestry_chain(gates[2], gates).size(), 3u);
  EXPECT_EQ(gate_ancestry_chain(gates[0], gates).size(), 1u);
  EXPECT_EQ(gate_ancestry_chain(gates[3], gates).size(), 2u);
  EXPECT_EQ(gate_ancestry_chain(gates[5], gates).size(), 1u);
  EXPECT_EQ(gate_ancestry_chain(gates[2], gates)[1].name, "B");
  // A self-parent, and a parent id that two gates carry (the first counts).
  const std::vector<GateContextEntry> odd{gate("s", "Self", "s"), gate("d", "First", std::nullopt),
                                          gate("d", "Second", "s"), gate("k", "Kid", "d")};
  EXPECT_EQ(gate_ancestry_chain(odd[0], odd).size(), 1u);
  // Had the later "d" been chosen, the chain would be Kid, Second, Self with length 3. Length 2
  // confirms that the lookup takes the first match.
  const auto kid = gate_ancestry_chain(odd[3], odd);
  ASSERT_EQ(kid.size(), 2u);
  EXPECT_EQ(kid[1].name, "First");
  // The length is asked for the entry itself, so the second gate with id "d" is measured through
  // its own parent and not mistaken for the first.
  EXPECT_EQ(GateAncestry(odd).length(odd[2]), 2u);  // Second, then Self
}

TEST(PlanSelection, DeepestQcGateSkipsSharedNames) {
  ScriptedPlanCopilot c;
  c.qc_kinds = {{"Cells", QcKind::scatter},
                {"Singlets", QcKind::singlet},
                {"Live", QcKind::viability},
                {"Lymph", QcKind::scatter}};
  const std::vector<ChannelLabel> ch;
  // Depths are Cells 1, Singlets 2, the two Live gates 3 and 2, and Lymph 1. The result is a name,
  // and "Live" would not tell which of two gates is meant, so the depth-3 gate is passed over.
  std::vector<GateContextEntry> gates{gate("1", "Cells", std::nullopt), gate("2", "Singlets", "1"),
                                      gate("3", "Live", "2"), gate("4", "Live", "1"),
                                      gate("5", "Lymph", std::nullopt, 9)};
  EXPECT_EQ(deepest_qc_gate(gates, ch, std::nullopt, c), "Singlets");  // "Live" is shared
  EXPECT_EQ(deepest_qc_gate(gates, ch, QcKind::scatter, c), "Lymph");  // same depth, larger count
  gates[4].event_count.reset();
  EXPECT_EQ(deepest_qc_gate(gates, ch, QcKind::scatter, c), "Lymph");  // full tie: the later gate
  // Both viability gates share their name, so nothing is left to return.
  EXPECT_FALSE(deepest_qc_gate(gates, ch, QcKind::viability, c));
}

TEST(PlanSelection, PopulationsAndSuggestedGates) {
  const std::vector<std::string> asked{"CD3", "CD4-T", "CD8-T", "NK", "NK-T", "B-cell", "Monocyte"};
  // With the flag false the filter is empty whatever populations were asked for.
  EXPECT_TRUE(px9_population_filter(asked, false, {}).empty());
  EXPECT_EQ(px9_population_filter(asked, true, {"CD8"}),
            (std::vector<std::string>{"CD3", "CD4-T", "NK", "NK-T", "B-cell", "Monocyte"}));
  // "CD3" takes out CD3, CD4-T, CD8-T and NK-T, and "CD20" takes out B-cell, so NK and Monocyte
  // remain in their asked order.
  EXPECT_EQ(px9_population_filter(asked, true, {"CD3", "CD20"}), (std::vector<std::string>{"NK", "Monocyte"}));

  using px9_fixtures::gate;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Px9SuggestedGate> g{gate("Live", "Live", std::nullopt, true, 0.9, nan),
                                        gate("Live", "Live a", std::nullopt, true, 0.9, 0.1501),
                                        gate("Live", "Live b", std::nullopt, false, 0.9, 0.1),
                                        gate("CD3", "CD3+", std::nullopt, false),
                                        gate("CD3", "CD3 T", std::nullopt, true),
                                        gate("Live", "Live c", std::nullopt, true, 0.9, 0.15)};
  auto it = g.cbegin();
  const Px9SuggestedGate* live = next_confident_live_gate(it, g.cend());
  ASSERT_NE(live, nullptr);
  // The limit of 0.15 is inclusive: 0.1501 is rejected and 0.15 accepted. The NaN entry and the
  // one with a false flag are skipped too, although the latter has a lower value.
  EXPECT_EQ(live->label, "Live c");
  // The first call moved the iterator beyond its match, so this call resumes there and finds
  // nothing more.
  EXPECT_EQ(next_confident_live_gate(it, g.cend()), nullptr);
  // "CD3+" comes first in the list but its flag is false, so the later entry wins.
  EXPECT_EQ(cd3_gate_label(g), "CD3 T");
  // NK has no suggested gate and drops out. The result follows the order of the names passed in,
  // not that of the gates.
  EXPECT_EQ(usable_population_names({"NK", "CD3", "Live"}, g), (std::vector<std::string>{"CD3", "Live"}));
  EXPECT_EQ(names_not_in({"a", "b", "c"}, {"b"}), (std::vector<std::string>{"a", "c"}));

  std::vector<std::string> t{"NK", "CD4-T", "B-cell", "CD3", "CD8-T"};
  auto ti = std::as_const(t).begin();
  EXPECT_TRUE(next_t_cell_target(ti, std::as_const(t).end()));
  // The match was CD4-T; the iterator is left on the element after it, ready for the next search.
  EXPECT_EQ(*ti, "B-cell");
  // Removing elements can invalidate ti, so it is not used after this call.
  drop_t_cell_targets(t);
  EXPECT_EQ(t, (std::vector<std::string>{"NK", "B-cell"}));

  EXPECT_TRUE(name_has_positive_marker("CD4+ T cells", "CD4"));
  EXPECT_FALSE(name_has_positive_marker("CD4- T cells", "CD4"));
  // The plus must directly follow the marker: "CD45RA+" begins with CD4 but says nothing about it.
  EXPECT_FALSE(name_has_positive_marker("CD45RA+", "CD4"));
  std::vector<std::pair<std::size_t, std::string>> parts{{2, "CD127lo"}, {1, "CD25+"}, {1, "CD25+a"}, {0, "FOXP3+"}};
  sort_by_count_then_name(parts);
  EXPECT_EQ(parts.front().second, "FOXP3+");
  EXPECT_EQ(parts.back().second, "CD127lo");
}

class RecordingEvents : public EventSink {
 public:
  void emit(std::string_view event, const Json& payload) override {
    // The event is recorded before the throw, so the test can see that a failing sink was really
    // called.
    seen.push_back(std::string(event) + " " + dump_json(payload));
    if (throw_next) throw std::runtime_error("window gone");
  }
  std::vector<std::string> seen;
  bool throw_next = false;
};

TEST(Px9Progress, PayloadCarriesRunningAndTheRequestId) {
  RecordingEvents e;
  emit_px9_progress(&e, std::string("turn-3"), true);
  emit_px9_progress(&e, std::nullopt, false);
  e.throw_next = true;
  EXPECT_NO_THROW(emit_px9_progress(&e, std::nullopt, true));
  // A null sink is accepted and records nothing, which is why three entries are expected after
  // four calls. An absent request id is written as null, not left out.
  EXPECT_NO_THROW(emit_px9_progress(nullptr, std::nullopt, true));
  EXPECT_EQ(e.seen, (std::vector<std::string>{R"j(copilot-px9-progress {"request_id":"turn-3","running":true})j",
                                              R"j(copilot-px9-progress {"request_id":null,"running":false})j",
                                              R"j(copilot-px9-progress {"request_id":null,"running":true})j"}));
}

}  // namespace
}  // namespace qv::ai
