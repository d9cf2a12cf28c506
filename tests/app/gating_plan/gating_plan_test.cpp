/*
 * Checks build_px9_gating_plan, which turns a user's request into a chain of tool calls and a
 * prompt section describing the gates it proposed. Most cases are rows of a table: a Scenario
 * holds the request, the channels, the existing gates and a script of tool outcomes, and the test
 * compares the calls made, the text, the progress reports and the number of actions. Outcomes are
 * consumed in order, so a script has to match the planner's sequence step for step. The later
 * tests bind the planner to the real Copilot classes and to a real file.
 */
#include "app/gating_plan/gating_plan.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <map>

#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "tests/support/scripted_plan_copilot.hpp"
#include "tests/support/test_env.hpp"
#include "tests/app/model/px9_test_reports.hpp"

namespace qv::ai {
namespace {

using plan_testing::created;
using plan_testing::fail;
using plan_testing::ok;
using plan_testing::proposals_made;
using plan_testing::ScriptedPlanCopilot;

// A channel's position in these tables is its parameter index, used by context_gate axes and by
// parameter_index in expected calls: here CD3 is 3, CD4 is 4, CD8 is 5 and the viability dye is 6.
// Inserting a channel in the middle would change what those numbers mean.
const std::vector<ChannelLabel> kFull{{"FSC-A", ""},          {"FSC-H", ""},       {"SSC-A", ""},
                                      {"FL1-A", "CD3 FITC"},  {"FL2-A", "CD4 PE"}, {"FL3-A", "CD8 APC"},
                                      {"FL4-A", "Zombie NIR"}};
// The same positions as kFull without the dye, so a live gate has no channel to be cut on.
const std::vector<ChannelLabel> kNoViability{{"FSC-A", ""},         {"FSC-H", ""},       {"SSC-A", ""},
                                             {"FL1-A", "CD3 FITC"}, {"FL2-A", "CD4 PE"}, {"FL3-A", "CD8 APC"}};
const std::vector<ChannelLabel> kNoSideScatter{
    {"FSC-A", ""}, {"FSC-H", ""}, {"FL1-A", "CD3 FITC"}, {"FL2-A", "CD4 PE"}, {"FL3-A", "CD8 APC"}};
// CD3, CD4 and CD8 keep positions 3, 4 and 5, so the lineage gates defined for kFull's order fit
// this table too.
const std::vector<ChannelLabel> kMemory{
    {"FSC-A", ""},       {"FSC-H", ""},        {"SSC-A", ""},           {"FL1-A", "CD3 FITC"},
    {"FL2-A", "CD4 PE"}, {"FL3-A", "CD8 APC"}, {"FL5-A", "CCR7 BV421"}, {"FL6-A", "CD45RA BV510"}};
// CD27 takes the place of CCR7 and CD45RO that of CD45RA. CD45RO marks the opposite side, so the
// naive quadrant here is CD45RO-.
const std::vector<ChannelLabel> kMemoryCd27{{"FSC-A", ""},       {"SSC-A", ""},           {"FL1-A", "CD3 FITC"},
                                            {"FL2-A", "CD4 PE"}, {"FL5-A", "CD27 BV421"}, {"FL6-A", "CD45RO BV510"}};
// CD4 is at position 2 here, which is the axis given to the gates of the Treg scenarios.
const std::vector<ChannelLabel> kTreg{
    {"FSC-A", ""}, {"SSC-A", ""}, {"FL1-A", "CD4 FITC"}, {"FL2-A", "CD25 PE"}, {"FL3-A", "CD127 APC"}};

// The fixed pieces of the prompt section, spelled out here because block is compared character for
// character, spaces at the ends included. A section is the header, then proposed(n) or kNoGates,
// the numbered items, the notes that start with a dash, and the closing instructions.
constexpr std::string_view kHeader = "\n\n## Gating plan for this request\n";
constexpr std::string_view kNoGates = "Quarivent checked this request against the file and proposed NO gates.\n";
// Closes a section without gates; it stands in place of kReply and the pieces that follow it.
constexpr std::string_view kShortReply =
    "Your reply: tell the user plainly what was found above (which markers are missing, or why PX-9 declined) and "
    "what can still be done. Do not invent gates or numbers.";
constexpr std::string_view kReply =
    "Your reply: describe this hierarchy in a few plain sentences -- which populations, in what order, gated on which "
    "markers -- and state any caveat. Do not write counts or percentages: Quarivent computes and shows each "
    "population's figures once the steps are approved, and a number retyped in prose can end up under the wrong "
    "population. ";
// Added when at least one proposed gate was cut from the data. A plan made of scatter, singlet and
// model gates leaves it out.
constexpr std::string_view kDataDriven =
    "Say plainly that the gates marked DATA-DRIVEN were cut by Quarivent from this file's density (with the "
    "confidence given), not by PX-9, and are provisional until the analyst reviews them against a control. ";
// Follows from what was requested, not from the absence of notes: a failed Cells gate that nobody
// asked for still ends with this sentence. kSayPlainly takes its place once something requested is
// missing.
constexpr std::string_view kEverything = "Everything requested was proposed: do not list other populations. ";
constexpr std::string_view kSayPlainly =
    "Say plainly what could NOT be gated and why (the items marked - above), and nothing else. ";
constexpr std::string_view kApprove =
    "Ask the analyst to review and approve the steps. (For you, not for the reply: Do NOT call create_gate, "
    "apply_model_gates or the propose tools for these steps: they are already proposed. Call tools only for "
    "something the user asked for that is listed as not covered.)";
// Replaces kApprove when the user described their own method, because the rest of the work then
// still has to be done with the tools.
constexpr std::string_view kApproveOwn =
    "Ask the analyst to review and approve these steps. Do NOT re-propose them; carry out the rest of the user's "
    "method with the tools.";

// n counts gates, not numbered lines: four memory quadrants share one line and still count as 4.
std::string proposed(std::size_t n) {
  return "Quarivent has ALREADY computed and proposed these " + std::to_string(n) +
         " gate(s) from the data, PENDING the analyst's approval, parents first:\n";
}
std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

// A gate that already exists in the workspace. No parent means the top level, and the axes are
// positions in the scenario's channel table.
GateContextEntry context_gate(std::string id, std::string name, std::optional<std::string> parent,
                              std::vector<std::uint64_t> axes) {
  GateContextEntry g;
  g.id = std::move(id);
  g.name = std::move(name);
  g.parent_id = std::move(parent);
  g.axis_indices = std::move(axes);
  return g;
}

// Starts from the fixture's report for the given verdict and replaces its gates. An empty list is
// a report that answered without suggesting a gate.
Px9Report report(std::vector<Px9SuggestedGate> gates, std::string verdict = "answer") {
  Px9Report r = px9_fixtures::answer_report(std::move(verdict));
  r.suggested_gates = std::move(gates);
  return r;
}
// usable = false stands for a population that the model reports but cannot draw, which sends the
// planner to a cut from the data. The default contamination of 0.05 is below the 0.15 up to which
// a Live gate is accepted.
Px9SuggestedGate suggested(std::string population, std::string label, bool usable = true, double contamination = 0.05) {
  return px9_fixtures::gate(std::move(population), std::move(label), std::nullopt, usable, 0.9, contamination);
}

// Builds the result of the request analysis by hand, so a scenario can test the planning without
// depending on how a sentence is read.
GatingRequest asks(std::vector<std::string> populations, bool singlets = false, bool live = false,
                   std::vector<SubsetSplit> subsets = {}) {
  GatingRequest r;
  r.populations = std::move(populations);
  r.wants_singlets = singlets;
  r.wants_live = live;
  r.subsets = std::move(subsets);
  return r;
}

// The closing "To propose it" sentence is meant for a chat model and must not reach the prompt
// section. It follows on the same line here and on a new line in the singlet text, so both layouts
// are covered.
constexpr std::string_view kScatterProposal =
    "Proposal P1: Cells on FSC-A x SSC-A, 91% of events. To propose it, call create_gate with from_proposal.";
constexpr std::string_view kSingletProposal =
    "Proposal P2: a singlet corridor on FSC-A x FSC-H.\nTo propose it, call create_gate with from_proposal.";
TurnToolOutcome scatter_proposed() { return proposals_made(std::string(kScatterProposal), {{"P1", "Cells"}}); }
TurnToolOutcome singlet_proposed() { return proposals_made(std::string(kSingletProposal), {{"P2", "Singlets"}}); }

// One row of the table. The defaults describe an action request on the full panel with no gates,
// no prediction and an expected plan, so a scenario sets only what differs.
struct Scenario {
  std::string name;
  std::string said;                      // the last user message
  // When this is empty the copilot analyses said itself, so such scenarios cover the reading of
  // the sentence as well.
  std::optional<GatingRequest> request;  // none: the real request analysis
  IntentSource source = IntentSource::Hint;
  bool read_only = false;
  std::vector<ChannelLabel> channels = kFull;
  std::vector<GateContextEntry> gates;
  std::map<std::string, QcKind> qc_kinds;
  std::vector<std::string> pending;
  // Outcomes handed out one per tool call, in order. One left over at the end fails the test.
  std::vector<TurnToolOutcome> script;
  // A report given back by the store's first read takes the place of a predict_populations call.
  // cached is what the second read gives, looked up by file path alone.
  std::optional<Px9Report> reusable;
  std::optional<Px9Report> cached;
  // Proposal records by id. The planner looks into their provenance, for instance to judge whether
  // a viability cut is plausible.
  std::map<std::string, Json> proposals;
  // What comes out.
  bool plan = true;
  // Left empty beside a non-empty script, the calls are not compared; empty beside an empty
  // script, it demands that no call was made.
  std::vector<std::string> calls;  // "id name arguments"
  std::string block;               // exact, when not empty
  std::vector<std::string> text_has;
  // The values given to the progress callback: true then false around a prediction that is run,
  // and nothing when none is needed.
  std::vector<bool> progress;
  // Counts the actions carried by the outcomes. created() brings one each, while a plain ok()
  // brings none, even when its text speaks of a proposed gate.
  std::size_t actions = 0;
};

Scenario scenario(std::string name, std::string said) {
  Scenario s;
  s.name = std::move(name);
  s.said = std::move(said);
  return s;
}

std::vector<Scenario> scenarios() {
  std::vector<Scenario> s;
  {
    // The flag does not reach the planner. It selects the read-only tool list, and the planner has
    // to conclude from that list that it cannot propose gates.
    Scenario c = scenario("read-only turn", "Gate the lymphocytes");
    c.read_only = true;
    c.plan = false;
    s.push_back(c);
  }
  {
    // The intent is passed as Action, but its source is Fallback, so it was assumed and not
    // recognised. A sentence that only asks for a number must then not start gating.
    Scenario c = scenario("a question under an assumed action", "how many CD4 T cells are there?");
    c.source = IntentSource::Fallback;
    c.plan = false;
    s.push_back(c);
  }
  {
    // An empty channel table also makes the scripted file fail to load, as the test sets
    // file_loads from it.
    Scenario c = scenario("no active file can be described", "CD4 T cells");
    c.channels.clear();
    c.plan = false;
    s.push_back(c);
  }
  // Gates on CD3 and on CD4 x CD8, the second inside the first: a T-cell hierarchy that is already
  // in place.
  const std::vector<GateContextEntry> lineage{context_gate("g1", "CD3+", std::nullopt, {3}),
                                              context_gate("g2", "CD4+ T cells", "g1", {4, 5})};
  {
    // The analyst's own lineage gates stop the plan, so no second hierarchy is proposed beside
    // them.
    Scenario c = scenario("an existing CD3 gate and a request for CD4 T cells", "CD4 T cells");
    c.gates = lineage;
    c.plan = false;
    s.push_back(c);
  }
  {
    // The same gates do not stop a subset split, which only needs a parent. The plan starts at the
    // cut, without prediction, scatter or singlet steps, and splits inside the existing CD4+ T
    // cells gate.
    Scenario c =
        scenario("an existing CD3 gate and memory subsets of CD4 T cells", "memory CD45RA vs CCR7 on CD4 T cells");
    c.channels = kMemory;
    c.gates = lineage;
    c.script = {proposals_made(
                    "Cut on CD45RA and CCR7 inside 'CD4+ T cells'.\nProposals: P1 = 'CD45RA+CCR7+', P2 = "
                    "'CD45RA-CCR7+', P3 = 'CD45RA-CCR7-', P4 = 'CD45RA+CCR7-'",
                    {{"P1", "CD45RA+CCR7+"}, {"P2", "CD45RA-CCR7+"}, {"P3", "CD45RA-CCR7-"}, {"P4", "CD45RA+CCR7-"}}),
                created("a"), created("b"), created("c"), created("d")};
    // CD45RA is on x because the user named it first. Quadrants are named by the signs of their
    // markers and not by position: P2 is 'CD45RA-CCR7+', so it becomes central memory.
    c.calls = {
        R"j(plan_1 find_threshold {"marker":"CD45RA","parent_gate_name":"CD4+ T cells","y_marker":"CCR7"})j",
        R"j(plan_2 create_gate {"from_proposal":"P1","name":"CD4 naive (CD45RA+CCR7+)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_3 create_gate {"from_proposal":"P2","name":"CD4 central memory (CD45RA-CCR7+)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_4 create_gate {"from_proposal":"P3","name":"CD4 effector memory (CD45RA-CCR7-)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_5 create_gate {"from_proposal":"P4","name":"CD4 TEMRA (CD45RA+CCR7-)","parent_gate_name":"CD4+ T cells"})j"};
    // The four gates form one numbered item, yet the opening line counts 4. The quoted tool text
    // ends before its "Proposals:" line, whose ids mean nothing to the reader.
    c.block =
        cat({kHeader, proposed(4),
             "1. CD4 naive (CD45RA+CCR7+), CD4 central memory (CD45RA-CCR7+), CD4 effector memory (CD45RA-CCR7-), "
             "CD4 TEMRA (CD45RA+CCR7-) (under CD4+ T cells) — DATA-DRIVEN quadrants on CD45RA x CCR7, both cuts "
             "measured inside 'CD4+ T cells' (not PX-9): Convention, by marker (whichever axis it is on): "
             "CD45RA+CCR7+ = naive, CD45RA-CCR7+ = central memory, CD45RA-CCR7- = effector memory, CD45RA+CCR7- "
             "= TEMRA. Cut on CD45RA and CCR7 inside 'CD4+ T cells'.\n",
             kReply, kDataDriven, kEverything, kApprove});
    c.actions = 4;
    s.push_back(c);
  }
  {
    // The user names a quality-control step and leaves the rest to gates of their own. Only the
    // singlet gate is proposed, at the top level and without a scatter gate before it, and the
    // closing text passes the remaining work on to the tools.
    Scenario c =
        scenario("singlets, then the analyst's existing gates", "Gate the singlets, then use my existing gates");
    c.script = {singlet_proposed(), created("Singlets")};
    c.calls = {R"j(plan_1 propose_singlet_gate {})j",
               R"j(plan_2 create_gate {"from_proposal":"P2","name":"Singlets"})j"};
    c.block = cat({kHeader, proposed(1), "1. Singlets: Proposal P2: a singlet corridor on FSC-A x FSC-H.\n",
                   "- The user described their own method (its existing gates): Quarivent proposed only the "
                   "quality-control steps they named and chose NO axes, parents or cuts for the rest. Do the rest with "
                   "the tools exactly as the user described (their axes and parents in find_threshold, their numbers, "
                   "their existing gates).\n",
                   kReply, kSayPlainly, kApproveOwn});
    c.actions = 1;
    s.push_back(c);
  }
  {
    // The same reference to existing gates without a quality-control step leaves nothing to
    // propose, so there is no plan at all.
    Scenario c = scenario("the analyst's existing gates without a quality-control step",
                          "Gate CD4 T cells using my existing gates");
    c.plan = false;
    s.push_back(c);
  }
  {
    // The cached report does suggest a Live gate, but with a contamination of 0.3, over the limit
    // of 0.15. With no dye channel to cut instead, the request ends in a note, and no scatter or
    // singlet gate is made for its own sake.
    Scenario c = scenario("a live gate without a viability dye", "Gate the live cells");
    c.request = asks({}, false, true);
    c.channels = kNoViability;
    c.cached = report({suggested("Live", "Live", true, 0.3)});
    c.script = {ok("PX-9 prediction for this file ...")};
    c.calls = {R"j(plan_1 predict_populations {"populations":["Live"]})j"};
    c.progress = {true, false};
    c.block =
        cat({kHeader, kNoGates,
             "- No viability dye channel was found in this file, so no live/dead gate was proposed.\n", kShortReply});
    s.push_back(c);
  }
  {
    // The script and the calls are both empty, so the test also proves that no tool ran. The text
    // equals that of the scenario above, which did run the prediction.
    Scenario c = scenario("a reused prediction runs nothing and reports no progress", "Gate the live cells");
    c.request = asks({}, false, true);
    c.channels = kNoViability;
    c.reusable = report({});
    c.cached = report({suggested("Live", "Live", true, 0.3)});
    c.block =
        cat({kHeader, kNoGates,
             "- No viability dye channel was found in this file, so no live/dead gate was proposed.\n", kShortReply});
    s.push_back(c);
  }
  {
    // The basic order of a full plan: prediction, scatter gate, singlet gate inside it, then the
    // model's gate inside the singlets. A proposal and its create_gate are two calls, so six calls
    // give three gates.
    Scenario c = scenario("PX-9 covers the whole request", "Gate NK cells");
    c.request = asks({"NK"});
    c.cached = report({suggested("NK", "CD3-CD56+ NK cells")});
    c.script = {ok("PX-9 prediction ..."),
                scatter_proposed(),
                created("Cells"),
                singlet_proposed(),
                created("Singlets"),
                ok("PX-9 proposed 1 gate: CD3-CD56+ NK cells under Singlets.", {plan_testing::gate_action("NK")})};
    c.calls = {R"j(plan_1 predict_populations {"populations":["NK"]})j",
               R"j(plan_2 propose_scatter_gate {"target":"cells"})j",
               R"j(plan_3 create_gate {"from_proposal":"P1","name":"Cells"})j",
               R"j(plan_4 propose_singlet_gate {"parent_gate_name":"Cells"})j",
               R"j(plan_5 create_gate {"from_proposal":"P2","name":"Singlets","parent_gate_name":"Cells"})j",
               R"j(plan_6 apply_model_gates {"parent_gate_name":"Singlets","populations":["NK"]})j"};
    c.progress = {true, false};
    // Items name their parent, and the top level is spelled out for Cells. The model's item quotes
    // the tool's text as it stands.
    c.block = cat({kHeader, proposed(3), "1. Cells (top level): Proposal P1: Cells on FSC-A x SSC-A, 91% of events.\n",
                   "2. Singlets (under Cells): Proposal P2: a singlet corridor on FSC-A x FSC-H.\n",
                   "3. PX-9 proposed 1 gate: CD3-CD56+ NK cells under Singlets.\n", kReply, kEverything, kApprove});
    c.actions = 3;
    s.push_back(c);
  }
  {
    // A failed quality-control step does not end the plan. The singlet call carries no
    // parent_gate_name because there is no Cells gate, and the model's gate still goes under
    // Singlets. Only the first line of the error is quoted.
    Scenario c = scenario("a failed scatter step keeps the parent and gives its first line", "Gate NK cells");
    c.request = asks({"NK"});
    c.cached = report({suggested("NK", "NK cells")});
    c.script = {ok("PX-9 prediction ..."), fail("Error: this file has no scatter channels\nSecond line."),
                singlet_proposed(), created("Singlets"), ok("PX-9 proposed NK cells.")};
    c.calls = {R"j(plan_1 predict_populations {"populations":["NK"]})j",
               R"j(plan_2 propose_scatter_gate {"target":"cells"})j", R"j(plan_3 propose_singlet_gate {})j",
               R"j(plan_4 create_gate {"from_proposal":"P2","name":"Singlets"})j",
               R"j(plan_5 apply_model_gates {"parent_gate_name":"Singlets","populations":["NK"]})j"};
    c.progress = {true, false};
    c.text_has = {"1. Singlets: Proposal P2", "- No Cells gate: Error: this file has no scatter channels\n",
                  std::string(kEverything)};
    // The last ok() carries no action, so only the singlet gate is counted.
    c.actions = 1;
    s.push_back(c);
  }
  {
    // An abstaining model ends the plan after the prediction, without scatter or singlet gates.
    // The note joins the headline and the reasons with spaces and points to find_threshold as the
    // remaining way.
    Scenario c = scenario("PX-9 abstains", "Gate NK cells");
    c.request = asks({"NK"});
    Px9Report r = report({}, "abstain");
    r.headline = "The panel is outside what PX-9 knows.";
    r.reasons = {"CD56 unreadable.", "Novel cells."};
    c.cached = r;
    c.script = {ok("PX-9 abstained.")};
    c.calls = {R"j(plan_1 predict_populations {"populations":["NK"]})j"};
    c.progress = {true, false};
    c.block = cat({kHeader, kNoGates,
                   "- PX-9 ABSTAINED on this file: The panel is outside what PX-9 knows. CD56 unreadable. Novel cells. "
                   "No lineage gates were proposed; offer find_threshold on the marker if the user wants a data-driven "
                   "cut.\n",
                   kShortReply});
    s.push_back(c);
  }
  {
    // No cached report is set, so there is nothing to plan from. As elsewhere, the error is quoted
    // up to its first line break and the sentence goes on after it.
    Scenario c = scenario("the prediction fails with a multi-line error", "Gate NK cells");
    c.request = asks({"NK"});
    c.script = {fail("Error: the gating model task failed to complete: panicked\nbacktrace")};
    c.calls = {R"j(plan_1 predict_populations {"populations":["NK"]})j"};
    c.progress = {true, false};
    c.text_has = {
        "- PX-9 could not read this file: Error: the gating model task failed to complete: panicked No "
        "lineage gates were proposed;"};
    s.push_back(c);
  }
  // Tool texts shared by several scenarios. The part before "Proposals:" is what the prompt
  // section quotes, and the ids must match the pairs handed to proposals_made.
  const std::string cd3_found = "Cut on CD3 at 2.1 inside 'Singlets'.\nProposals: P3 = 'CD3+', P4 = 'CD3-'";
  const std::string cd48_found =
      "Cut on CD4 at 1.5 and CD8 at 1.2 inside 'CD3+ T cells'.\nProposals: P5 = 'CD4+CD8-', P6 = 'CD4-CD8+', P7 = "
      "'CD4+CD8+', P8 = 'CD4-CD8-'";
  {
    // The longest chain: the model reports CD4-T as not usable, so the T cells are cut from the
    // data, first CD3, then CD4 x CD8 inside it, and the memory split goes inside the resulting
    // CD4 gate. The parent of a step is a gate proposed earlier in the same plan.
    Scenario c =
        scenario("data-driven T cells and memory subsets of CD4 T cells", "Gate memory subsets of CD4 T cells");
    c.request = asks({"CD4-T"}, false, false, {SubsetSplit{std::nullopt, "CD4-T", SplitKind::memory}});
    c.channels = kMemory;
    c.cached = report({suggested("CD4-T", "CD4 T", false)});
    c.script = {
        ok("PX-9 prediction ..."),
        scatter_proposed(),
        created("Cells"),
        singlet_proposed(),
        created("Singlets"),
        proposals_made(cd3_found, {{"P3", "CD3+"}, {"P4", "CD3-"}}),
        created("CD3+ T cells"),
        proposals_made(cd48_found, {{"P5", "CD4+CD8-"}, {"P6", "CD4-CD8+"}, {"P7", "CD4+CD8+"}, {"P8", "CD4-CD8-"}}),
        created("CD4+ T cells"),
        proposals_made(
            "Cut on CCR7 and CD45RA inside 'CD4+ T cells'.\nProposals: P9 = 'CCR7+CD45RA+', P10 = 'CCR7+CD45RA-', P11 "
            "= "
            "'CCR7-CD45RA-', P12 = 'CCR7-CD45RA+'",
            {{"P9", "CCR7+CD45RA+"}, {"P10", "CCR7+CD45RA-"}, {"P11", "CCR7-CD45RA-"}, {"P12", "CCR7-CD45RA+"}}),
        created("1"),
        created("2"),
        created("3"),
        created("4")};
    // The record says that the CD3 cut has high confidence. Item 3 of the text carries no remark
    // about confidence for it.
    c.proposals["P3"] = Json{{"provenance", {{"confidence", "high"}, {"method", "valley"}}}};
    // Fourteen calls make eight gates: two for quality control, CD3, CD4 and four memory
    // quadrants. The CD4 x CD8 cut offers four proposals, but only P5 is created because CD8 was
    // not asked for. With no axes named by the user, CCR7 goes on x and CD45RA on y.
    c.calls = {
        R"j(plan_1 predict_populations {"populations":["CD4-T"]})j",
        R"j(plan_2 propose_scatter_gate {"target":"cells"})j",
        R"j(plan_3 create_gate {"from_proposal":"P1","name":"Cells"})j",
        R"j(plan_4 propose_singlet_gate {"parent_gate_name":"Cells"})j",
        R"j(plan_5 create_gate {"from_proposal":"P2","name":"Singlets","parent_gate_name":"Cells"})j",
        R"j(plan_6 find_threshold {"marker":"CD3","parent_gate_name":"Singlets","y_marker":"SSC"})j",
        R"j(plan_7 create_gate {"from_proposal":"P3","name":"CD3+ T cells","parent_gate_name":"Singlets"})j",
        R"j(plan_8 find_threshold {"marker":"CD4","parent_gate_name":"CD3+ T cells","y_marker":"CD8"})j",
        R"j(plan_9 create_gate {"from_proposal":"P5","name":"CD4+ T cells","parent_gate_name":"CD3+ T cells"})j",
        R"j(plan_10 find_threshold {"marker":"CCR7","parent_gate_name":"CD4+ T cells","y_marker":"CD45RA"})j",
        R"j(plan_11 create_gate {"from_proposal":"P9","name":"CD4 naive (CCR7+CD45RA+)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_12 create_gate {"from_proposal":"P10","name":"CD4 central memory (CCR7+CD45RA-)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_13 create_gate {"from_proposal":"P11","name":"CD4 effector memory (CCR7-CD45RA-)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_14 create_gate {"from_proposal":"P12","name":"CD4 TEMRA (CCR7-CD45RA+)","parent_gate_name":"CD4+ T cells"})j"};
    c.progress = {true, false};
    // The note that the model could not draw CD4-T does not count as something missing, because
    // the data-driven gate covers it; the text therefore still ends with kEverything.
    c.block =
        cat({kHeader, proposed(8), "1. Cells (top level): Proposal P1: Cells on FSC-A x SSC-A, 91% of events.\n",
             "2. Singlets (under Cells): Proposal P2: a singlet corridor on FSC-A x FSC-H.\n",
             "3. CD3+ T cells (under Singlets) — DATA-DRIVEN (not PX-9): Cut on CD3 at 2.1 inside 'Singlets'.\n",
             "4. CD4+ T cells (under CD3+ T cells) — DATA-DRIVEN (not PX-9): Cut on CD4 at 1.5 and CD8 at 1.2 "
             "inside 'CD3+ T cells'.\n",
             "5. CD4 naive (CCR7+CD45RA+), CD4 central memory (CCR7+CD45RA-), CD4 effector memory (CCR7-CD45RA-), "
             "CD4 TEMRA (CCR7-CD45RA+) (under CD4+ T cells) — DATA-DRIVEN quadrants on CCR7 x CD45RA, both cuts "
             "measured inside 'CD4+ T cells' (not PX-9): Convention, by marker (whichever axis it is on): "
             "CCR7+CD45RA+ = naive, CCR7+CD45RA- = central memory, CCR7-CD45RA- = effector memory, CCR7-CD45RA+ "
             "= TEMRA. Cut on CCR7 and CD45RA inside 'CD4+ T cells'.\n",
             "- PX-9 reports CD4-T but cannot draw it safely in two dimensions on this file. Quarivent cut the "
             "T-cell gates from this file's data instead (marked DATA-DRIVEN below), NOT drawn by PX-9.\n",
             kReply, kDataDriven, kEverything, kApprove});
    c.actions = 8;
    s.push_back(c);
  }
  {
    // The split names no parent, and CD4+ T cells is taken from the two pending gates, not
    // Lymphocytes. The gate names have no "CD4" in front, as they do when the request itself names
    // the population.
    Scenario c = scenario("CD27 stands in for CCR7 against CD45RO", "Gate memory subsets");
    c.request = asks({}, false, false, {SubsetSplit{std::nullopt, std::nullopt, SplitKind::memory}});
    c.channels = kMemoryCd27;
    c.pending = {"Lymphocytes", "CD4+ T cells"};
    c.script = {
        proposals_made(
            "Cut.\nProposals: P1 = 'CD27+CD45RO-', P2 = 'CD27+CD45RO+', P3 = 'CD27-CD45RO+', P4 = 'CD27-CD45RO-'",
            {{"P1", "CD27+CD45RO-"}, {"P2", "CD27+CD45RO+"}, {"P3", "CD27-CD45RO+"}, {"P4", "CD27-CD45RO-"}}),
        created("1"), created("2"), created("3"), created("4")};
    // CD45RO runs opposite to CD45RA, so naive is CD27+CD45RO- and TEMRA is CD27-CD45RO-. Matching
    // the signs as if for CD45RA would swap naive with central memory.
    c.calls = {
        R"j(plan_1 find_threshold {"marker":"CD27","parent_gate_name":"CD4+ T cells","y_marker":"CD45RO"})j",
        R"j(plan_2 create_gate {"from_proposal":"P1","name":"Naive (CD27+CD45RO-)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_3 create_gate {"from_proposal":"P2","name":"Central memory (CD27+CD45RO+)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_4 create_gate {"from_proposal":"P3","name":"Effector memory (CD27-CD45RO+)","parent_gate_name":"CD4+ T cells"})j",
        R"j(plan_5 create_gate {"from_proposal":"P4","name":"TEMRA (CD27-CD45RO-)","parent_gate_name":"CD4+ T cells"})j"};
    c.text_has = {
        " CD27 stands in for CCR7 here: it is lost later in differentiation than CCR7, so some CD27+ memory "
        "cells are transitional effector memory rather than central memory. Cut.\n"};
    c.actions = 4;
    s.push_back(c);
  }
  {
    // A pending gate is there to serve as parent, so the missing marker alone is what stops the
    // split. It is noticed before a tool runs: the test expects no calls.
    Scenario c = scenario("no CCR7-class marker", "Gate memory subsets");
    c.request = asks({}, false, false, {SubsetSplit{std::nullopt, std::nullopt, SplitKind::memory}});
    c.channels = kNoViability;
    c.pending = {"Lymphocytes"};
    c.block =
        cat({kHeader, kNoGates,
             "- No memory subsets: this file has none of CCR7, CD27 or CD62L, so naive and memory cells cannot be "
             "told apart on it.\n",
             kShortReply});
    s.push_back(c);
  }
  {
    // The axes are the reverse of the usual naming, CD127 on x, so the proposal reads
    // 'CD127-CD25+'. The planner has to find the Treg corner by marker and sign; choosing by
    // position would pick the wrong quadrant.
    Scenario c = scenario("Tregs with CD127 on x and CD25 on y", "Gate Tregs");
    c.request =
        asks({}, false, false,
             {SubsetSplit{std::pair<std::string, std::string>{"CD127", "CD25"}, std::nullopt, SplitKind::treg}});
    c.channels = kTreg;
    c.pending = {"Lymphocytes"};
    c.script = {proposals_made("Cut on CD127 and CD25.\nProposals: P1 = 'CD127-CD25+', P2 = 'CD127+CD25-'",
                               {{"P1", "CD127-CD25+"}, {"P2", "CD127+CD25-"}}),
                created("Tregs")};
    // Only the Treg quadrant becomes a gate; P2 is offered by the cut and left alone.
    c.calls = {
        R"j(plan_1 find_threshold {"marker":"CD127","parent_gate_name":"Lymphocytes","y_marker":"CD25"})j",
        R"j(plan_2 create_gate {"from_proposal":"P1","name":"Tregs (CD25+ CD127lo)","parent_gate_name":"Lymphocytes"})j"};
    c.block = cat({kHeader, proposed(1),
                   "1. Tregs (CD25+ CD127lo) (under Lymphocytes) — DATA-DRIVEN quadrants on CD127 x CD25, both cuts "
                   "measured inside 'Lymphocytes' (not PX-9): Convention, by marker (whichever axis it is on): "
                   "CD127-CD25+ = Tregs (CD25+ CD127lo). FOXP3 is the reference where it is measured. Cut on CD127 and "
                   "CD25.\n",
                   kReply, kDataDriven, kEverything, kApprove});
    c.actions = 1;
    s.push_back(c);
  }
  {
    // A parent is available, as Lymphocytes is a scatter gate, so the missing marker names are the
    // one reason for the note. Quadrants have no default pair of markers, unlike the memory and
    // Treg splits.
    Scenario c = scenario("quadrants without markers", "Gate quadrants");
    c.request = asks({}, false, false, {SubsetSplit{std::nullopt, std::nullopt, SplitKind::quadrants}});
    c.gates = {context_gate("g1", "Lymphocytes", std::nullopt, {0, 2})};
    c.qc_kinds = {{"Lymphocytes", QcKind::scatter}};
    c.block = cat({kHeader, kNoGates, "- No quadrants: name the two markers to split on.\n", kShortReply});
    s.push_back(c);
  }
  {
    // A CD3 gate exists, so T cells are not gated anew, and without a CD8 gate the split has no
    // parent. It is not placed under CD3 instead, as that would mix CD4 cells into the subsets.
    Scenario c = scenario("memory subsets of CD8 T cells without a CD8 gate", "memory CD45RA vs CCR7 on CD8 T cells");
    c.channels = kMemory;
    c.gates = {context_gate("g1", "CD3+", std::nullopt, {3})};
    c.text_has = {"- No memory subsets: there is no CD8-T gate to split (it could not be gated on this file).\n"};
    s.push_back(c);
  }
  {
    // A parent is passed to the tools by name, so a name that two gates share cannot say which one
    // is meant. The planner treats the population as not gated and makes no call.
    Scenario c = scenario("two context gates named alike are never a parent", "Gate Tregs of CD4 T cells");
    c.request = asks({}, false, false, {SubsetSplit{std::nullopt, "CD4-T", SplitKind::treg}});
    c.channels = kTreg;
    c.gates = {context_gate("g1", "CD4+ T cells", std::nullopt, {2}),
               context_gate("g2", "CD4+ T cells", std::nullopt, {2})};
    c.text_has = {"- No Tregs: there is no CD4-T gate to split (it could not be gated on this file).\n"};
    s.push_back(c);
  }
  {
    // The CD3 cut normally takes SSC as its second axis. Without that channel find_threshold is
    // called with no y_marker, and the item says why the cut uses CD3 alone.
    Scenario c = scenario("a file without side scatter gets CD3 alone", "Gate T cells");
    c.request = asks({"CD3"});
    c.channels = kNoSideScatter;
    c.cached = report({});
    c.script = {ok("PX-9 ..."),         scatter_proposed(),
                created("Cells"),       singlet_proposed(),
                created("Singlets"),    proposals_made(cd3_found, {{"P3", "CD3+"}, {"P4", "CD3-"}}),
                created("CD3+ T cells")};
    c.calls = {R"j(plan_1 predict_populations {"populations":["CD3"]})j",
               R"j(plan_2 propose_scatter_gate {"target":"cells"})j",
               R"j(plan_3 create_gate {"from_proposal":"P1","name":"Cells"})j",
               R"j(plan_4 propose_singlet_gate {"parent_gate_name":"Cells"})j",
               R"j(plan_5 create_gate {"from_proposal":"P2","name":"Singlets","parent_gate_name":"Cells"})j",
               R"j(plan_6 find_threshold {"marker":"CD3","parent_gate_name":"Singlets"})j",
               R"j(plan_7 create_gate {"from_proposal":"P3","name":"CD3+ T cells","parent_gate_name":"Singlets"})j"};
    c.progress = {true, false};
    c.text_has = {
        "3. CD3+ T cells (under Singlets) — DATA-DRIVEN (not PX-9), on CD3 alone: this file has no side "
        "scatter: Cut on CD3 at 2.1 inside 'Singlets'.\n",
        std::string(kEverything)};
    c.actions = 3;
    s.push_back(c);
  }
  {
    // CD4 and CD8 are cut inside CD3, so without a CD3 gate the chain stops at that call. The two
    // quality-control gates stay proposed, and the closing text asks for the gap to be reported,
    // as the populations requested are missing.
    Scenario c = scenario("a failed CD3 cut makes no CD4 or CD8 step", "CD4 and CD8 T cells");
    c.cached = report({});
    c.script = {ok("PX-9 ..."),     scatter_proposed(),  created("Cells"),
                singlet_proposed(), created("Singlets"), fail("Error: no valley on CD3\nmore")};
    c.calls = {R"j(plan_1 predict_populations {"populations":["CD4-T","CD8-T"]})j",
               R"j(plan_2 propose_scatter_gate {"target":"cells"})j",
               R"j(plan_3 create_gate {"from_proposal":"P1","name":"Cells"})j",
               R"j(plan_4 propose_singlet_gate {"parent_gate_name":"Cells"})j",
               R"j(plan_5 create_gate {"from_proposal":"P2","name":"Singlets","parent_gate_name":"Cells"})j",
               R"j(plan_6 find_threshold {"marker":"CD3","parent_gate_name":"Singlets","y_marker":"SSC"})j"};
    c.progress = {true, false};
    c.text_has = {"- No CD3 gate: Error: no valley on CD3\n", std::string(kSayPlainly),
                  "- PX-9 reports CD4-T, CD8-T but cannot draw them safely"};
    c.actions = 2;
    s.push_back(c);
  }
  {
    // Only CD8-T is requested, but its cut needs a CD3 parent. The model has a usable CD3 gate, so
    // that one is applied and no CD3 cut is made from the data.
    Scenario c = scenario("CD8 T cells alone on a CD4 and CD8 panel, under PX-9's CD3 gate", "Gate CD8 T cells");
    c.request = asks({"CD8-T"});
    c.cached = report({suggested("CD3", "CD3+ T cells (PX-9)"), suggested("CD8-T", "CD8", false)});
    c.script = {
        ok("PX-9 ..."),
        scatter_proposed(),
        created("Cells"),
        singlet_proposed(),
        created("Singlets"),
        ok("PX-9 proposed CD3+ T cells (PX-9)."),
        proposals_made(cd48_found, {{"P5", "CD4+CD8-"}, {"P6", "CD4-CD8+"}, {"P7", "CD4+CD8+"}, {"P8", "CD4-CD8-"}}),
        created("CD8+ T cells")};
    // From here on the parent is the model's label, "CD3+ T cells (PX-9)", because gates are found
    // by name. CD4 and CD8 are cut together since the panel has both, and P6 is created as the CD8
    // single-positive corner.
    c.calls = {
        R"j(plan_1 predict_populations {"populations":["CD8-T"]})j",
        R"j(plan_2 propose_scatter_gate {"target":"cells"})j",
        R"j(plan_3 create_gate {"from_proposal":"P1","name":"Cells"})j",
        R"j(plan_4 propose_singlet_gate {"parent_gate_name":"Cells"})j",
        R"j(plan_5 create_gate {"from_proposal":"P2","name":"Singlets","parent_gate_name":"Cells"})j",
        R"j(plan_6 apply_model_gates {"parent_gate_name":"Singlets","populations":["CD3"]})j",
        R"j(plan_7 find_threshold {"marker":"CD4","parent_gate_name":"CD3+ T cells (PX-9)","y_marker":"CD8"})j",
        R"j(plan_8 create_gate {"from_proposal":"P6","name":"CD8+ T cells","parent_gate_name":"CD3+ T cells (PX-9)"})j"};
    c.progress = {true, false};
    c.text_has = {"4. CD8+ T cells (under CD3+ T cells (PX-9)) — DATA-DRIVEN (not PX-9): Cut on CD4",
                  "- PX-9 reports CD8-T but cannot draw it safely in two dimensions on this file. Quarivent cut CD8-T "
                  "from this file's data instead (marked DATA-DRIVEN below), NOT drawn by PX-9.\n",
                  "- Review the CD8 boundary of 'CD8+ T cells': CD3-dim CD8+ cells (often NK-like) sit just above the "
                  "PX-9 CD3 cut and are the usual false positives there.\n",
                  std::string(kEverything)};
    // Cells, Singlets and CD8+ T cells; the scripted outcome for the model's CD3 gate carries no
    // action.
    c.actions = 3;
    s.push_back(c);
  }
  // The viability cut is addressed by channel name, so its proposals are 'FL4-A-' and 'FL4-A+'.
  // The live cells are the dye-negative side, P3.
  const std::string live_found = "Cut on FL4-A at 1.8 inside 'Lymphocytes'.\nProposals: P3 = 'FL4-A-', P4 = 'FL4-A+'";
  // A cut that passes the plausibility check: 300 of 1000 events lie above it, so the live side
  // keeps 70% of the parent, and the cut at 1.8 lies between the two modes at 0.5 and 3.0.
  const Json plausible{{"provenance",
                        {{"above", 300},
                         {"analyzed", 1000},
                         {"method", "valley"},
                         {"modes", {0.5, 3.0}},
                         {"cuts", {{{"value", 1.8}}}}}}};
  {
    // A contamination of 0.1501 is just over the limit, so the model's Live gate is passed over
    // for a cut on the dye. The singlet gate failed, and the live gate moves up to the last gate
    // that exists, Lymphocytes.
    Scenario c = scenario("a failed singlet step puts the data-driven live gate under the scatter gate",
                          "gate live singlet lymphocytes");
    c.cached = report({suggested("Live", "Live (PX-9)", true, 0.1501)});
    c.proposals["P3"] = plausible;
    c.script = {ok("PX-9 ..."),
                scatter_proposed(),
                created("Lymphocytes"),
                fail("Error: no pulse pair\nmore"),
                proposals_made(live_found, {{"P3", "FL4-A-"}, {"P4", "FL4-A+"}}),
                created("Live cells")};
    // The word lymphocytes changes both the scatter target and the gate's name, which later steps
    // use as parent. The dye channel is passed as parameter_index 6 and not as a marker.
    c.calls = {R"j(plan_1 predict_populations {"populations":["Live"]})j",
               R"j(plan_2 propose_scatter_gate {"target":"lymphocytes"})j",
               R"j(plan_3 create_gate {"from_proposal":"P1","name":"Lymphocytes"})j",
               R"j(plan_4 propose_singlet_gate {"parent_gate_name":"Lymphocytes"})j",
               R"j(plan_5 find_threshold {"parameter_index":6,"parent_gate_name":"Lymphocytes"})j",
               R"j(plan_6 create_gate {"from_proposal":"P3","name":"Live cells","parent_gate_name":"Lymphocytes"})j"};
    c.progress = {true, false};
    // Singlets were asked for by name, so their failure counts as something missing and the text
    // ends with kSayPlainly. Where nobody asked for the gate that failed, the ending differs.
    c.block =
        cat({kHeader, proposed(2), "1. Lymphocytes (top level): Proposal P1: Cells on FSC-A x SSC-A, 91% of events.\n",
             "2. Live cells (under Lymphocytes) — DATA-DRIVEN (the dye-negative side of a cut on the viability "
             "channel; PX-9 had no confident live gate on this file): Cut on FL4-A at 1.8 inside 'Lymphocytes'.\n",
             "- No singlet gate: Error: no pulse pair\n", kReply, kDataDriven, kSayPlainly, kApprove});
    c.actions = 2;
    s.push_back(c);
  }
  {
    // 800 of 1000 events lie above the cut, so the negative side would keep 20% of the parent.
    // That is refused, no create_gate follows, and the script ends with the proposals. The calls
    // are not listed here, so only the drained script and the count of 2 actions confirm this.
    Scenario c = scenario("an implausible viability cut is refused", "gate live singlet lymphocytes");
    c.cached = report({});
    c.proposals["p3"] = Json{{"provenance", {{"above", 800}, {"analyzed", 1000}, {"method", "valley"}}}};
    c.script = {ok("PX-9 ..."),         scatter_proposed(),
                created("Lymphocytes"), singlet_proposed(),
                created("Singlets"),    proposals_made(live_found, {{"P3", "FL4-A-"}, {"P4", "FL4-A+"}})};
    c.progress = {true, false};
    c.text_has = {
        "- No live gate: the viability cut would keep 20% of the parent (valley), which is not a plausible "
        "live majority holding the dye-dim population; check the dye on a histogram\n"};
    c.actions = 2;
    s.push_back(c);
  }
  {
    // The limit itself is accepted: 0.15 uses the model's gate, where 0.1501 led to a cut from the
    // data. Together the two scenarios pin the comparison from both sides.
    Scenario c = scenario("a PX-9 Live gate at contamination 0.15 is confident", "gate live singlet lymphocytes");
    c.cached = report({suggested("Live", "Live (PX-9)", true, 0.15)});
    c.script = {ok("PX-9 ..."),
                scatter_proposed(),
                created("Lymphocytes"),
                singlet_proposed(),
                created("Singlets"),
                ok("PX-9 proposed Live (PX-9) under Singlets.", {plan_testing::gate_action("Live (PX-9)")})};
    // No find_threshold call appears although the panel has a dye: a confident model gate makes
    // the viability cut unnecessary.
    c.calls = {R"j(plan_1 predict_populations {"populations":["Live"]})j",
               R"j(plan_2 propose_scatter_gate {"target":"lymphocytes"})j",
               R"j(plan_3 create_gate {"from_proposal":"P1","name":"Lymphocytes"})j",
               R"j(plan_4 propose_singlet_gate {"parent_gate_name":"Lymphocytes"})j",
               R"j(plan_5 create_gate {"from_proposal":"P2","name":"Singlets","parent_gate_name":"Lymphocytes"})j",
               R"j(plan_6 apply_model_gates {"parent_gate_name":"Singlets","populations":["Live"]})j"};
    c.progress = {true, false};
    c.text_has = {"3. PX-9 proposed Live (PX-9) under Singlets.\n", std::string(kEverything)};
    c.actions = 3;
    s.push_back(c);
  }
  {
    // The added channel lands at position 6, after the six of kNoViability. Its label joins
    // lineage markers with the dye, so its negative side removes CD14+ and CD19+ cells along with
    // the dead ones.
    std::vector<ChannelLabel> dump = kNoViability;
    dump.push_back({"FL7-A", "CD14/CD19/Live-Dead"});
    Scenario c = scenario("a dump channel carrying the dye", "Gate live B cells and NK cells");
    c.request = asks({"B-cell", "NK"}, false, true);
    c.channels = dump;
    c.cached = report({suggested("B-cell", "B cells"), suggested("NK", "NK cells")});
    c.script = {ok("PX-9 ..."),
                scatter_proposed(),
                created("Cells"),
                singlet_proposed(),
                created("Singlets"),
                proposals_made("Cut on FL7-A.\nProposals: P3 = 'FL7-A-'", {{"P3", "FL7-A-"}}),
                created("Live/Dump-"),
                ok("PX-9 proposed NK cells."),
                ok("PX-9 proposed B cells.")};
    // The two populations need different parents. NK cells go under Live/Dump-, but B cells carry
    // CD19 and would be lost there, so they go under Singlets. The model's gates are therefore
    // applied in two calls.
    c.calls = {R"j(plan_1 predict_populations {"populations":["B-cell","NK","Live"]})j",
               R"j(plan_2 propose_scatter_gate {"target":"cells"})j",
               R"j(plan_3 create_gate {"from_proposal":"P1","name":"Cells"})j",
               R"j(plan_4 propose_singlet_gate {"parent_gate_name":"Cells"})j",
               R"j(plan_5 create_gate {"from_proposal":"P2","name":"Singlets","parent_gate_name":"Cells"})j",
               R"j(plan_6 find_threshold {"parameter_index":6,"parent_gate_name":"Singlets"})j",
               R"j(plan_7 create_gate {"from_proposal":"P3","name":"Live/Dump-","parent_gate_name":"Singlets"})j",
               R"j(plan_8 apply_model_gates {"parent_gate_name":"Live/Dump-","populations":["NK"]})j",
               R"j(plan_9 apply_model_gates {"parent_gate_name":"Singlets","populations":["B-cell"]})j"};
    c.progress = {true, false};
    c.text_has = {
        "3. Live/Dump- (under Singlets) — DATA-DRIVEN (the dye-negative side of a cut on a DUMP channel that "
        "also carries the viability dye, so it removes the dump's lineages too; PX-9 had no confident live "
        "gate on this file): Cut on FL7-A.\n"};
    c.actions = 3;
    s.push_back(c);
  }
  return s;
}

std::vector<ToolDefinition> tools_for(bool read_only) {
  return read_only ? build_read_only_tools() : build_tool_catalogue();
}

TEST(Px9GatingPlan, Scenarios) {
  for (const Scenario& sc : scenarios()) {
    // Puts the scenario's name in front of a failure, which otherwise would show only a line
    // shared by the whole table.
    SCOPED_TRACE(sc.name);
    ScriptedPlanCopilot copilot;
    copilot.channels = sc.channels;
    copilot.file_loads = !sc.channels.empty();
    copilot.request_override = sc.request;
    copilot.script.assign(sc.script.begin(), sc.script.end());
    copilot.qc_kinds = sc.qc_kinds;
    copilot.proposals = sc.proposals;
    copilot.pending = sc.pending;
    WorkspaceContext context;
    context.active_file_path = "/data/sample.fcs";
    context.gates = sc.gates;
    // The earlier user message has no gating words, so a planner that read the first message and
    // not the last would miss the request.
    const std::vector<ChatMessage> messages{{ChatRole::User, "Earlier request", {}, {}, {}},
                                            {ChatRole::Assistant, "Done.", {}, {}, {}},
                                            {ChatRole::User, sc.said, {}, {}, {}}};
    const std::vector<ToolDefinition> tools = tools_for(sc.read_only);
    std::vector<std::string> reads;
    // The two reads behind the planner's access to predictions: the first looks for a report to
    // reuse for a path and a list of populations, the second gives the report known for a path.
    Px9PredictionReads store{[&](const std::string& path, const std::vector<std::string>&) {
                               reads.push_back("reuse " + path);
                               return sc.reusable;
                             },
                             [&](const std::string&) { return sc.cached; }};
    std::vector<bool> progress;
    const PlanRequest request{messages, tools, context, IntentKind::Action, sc.source};
    std::optional<GatingPlan> plan =
        build_px9_gating_plan(request, copilot, store, [&](bool running) { progress.push_back(running); });

    // The assertion is fatal: plan is dereferenced below when one is expected. It leaves the whole
    // test, so later scenarios do not run after this failure.
    ASSERT_EQ(plan.has_value(), sc.plan);
    if (!sc.plan) {
      // Declining has to be free of side effects: no tool has run and no progress was shown.
      EXPECT_TRUE(copilot.calls.empty());
      EXPECT_TRUE(progress.empty());
      continue;
    }
    std::vector<std::string> calls;
    for (const ToolCall& t : copilot.calls) calls.push_back(t.id + " " + t.name + " " + dump_json(t.arguments));
    // A scenario with a script but no listed calls skips this comparison. With both empty the
    // comparison stays and demands that nothing was called.
    if (!sc.calls.empty() || sc.script.empty()) {
      EXPECT_EQ(calls, sc.calls);
    }
    EXPECT_TRUE(copilot.script.empty()) << copilot.script.size() << " scripted outcomes left";
    // Fatal, because the loop below uses the same index for both lists.
    ASSERT_EQ(plan->tool_executions.size(), copilot.calls.size());
    for (std::size_t i = 0; i < plan->tool_executions.size(); ++i) {
      EXPECT_EQ(plan->tool_executions[i].tool_name, copilot.calls[i].name);
      EXPECT_EQ(plan->tool_executions[i].arguments, copilot.calls[i].arguments);
    }
    EXPECT_EQ(plan->actions.size(), sc.actions);
    EXPECT_EQ(progress, sc.progress);
    if (!sc.block.empty()) {
      EXPECT_EQ(plan->prompt_section, sc.block);
    }
    // Looks for each expected fragment at whatever place it has in the section, for scenarios that
    // do not fix the whole text.
    for (const std::string& part : sc.text_has)
      EXPECT_NE(plan->prompt_section.find(part), std::string::npos) << part << "\n" << plan->prompt_section;
    EXPECT_TRUE(plan->prompt_section.starts_with(kHeader));
  }
}

// The bound half of the plan's Copilot on a real file: the channel table
// comes from the file cache, the tools through the turn's tool service;
// the gate tools' channel tests still come from the scripted rules.
class ScriptedGateTools : public TurnToolService {
 public:
  std::deque<TurnToolOutcome> outcomes;
  std::vector<ToolCall> calls;
  // Records the call before looking at the script, so calls that find it empty are recorded too.
  // They get an error outcome instead of an access to an empty queue, which lets a short script
  // stand for tools that fail from then on.
  TurnToolOutcome execute(TurnGateContext&, const ToolCall& call) override {
    calls.push_back(call);
    if (outcomes.empty()) return fail("Unknown tool: " + call.name);
    TurnToolOutcome o = std::move(outcomes.front());
    outcomes.pop_front();
    return o;
  }
  std::vector<MovedGate> collect_pending_gate_calls(TurnGateContext&, std::vector<CopilotAction>&) override {
    return {};
  }
};

// The production channel tests on a real file; only the proposal records are scripted.
class RealFileCopilot : public TurnPlanCopilot {
 public:
  using TurnPlanCopilot::TurnPlanCopilot;
  // Used for its proposal records and pending gate names only. The channel table and the marker
  // tests are not overridden and so run the base class's code.
  ScriptedPlanCopilot rules;
  std::optional<Json> gate_proposal_definition(std::string_view id) override {
    return rules.gate_proposal_definition(id);
  }
  std::vector<std::string> pending_gate_names() override { return rules.pending_gate_names(); }
};

// Uses TurnPlanCopilot itself, without the overrides of RealFileCopilot, so it covers the two
// lookups that the other bound tests replace.
TEST(Px9GatingPlan, TheTurnBindingReadsTheTurnsOwnProposalsAndPendingGates) {
  WorkspaceContext context;
  TurnGateContext gate_context;
  GateProposal p3;
  p3.id = "P3";
  p3.arguments = parse_json(R"({"name":"CD3+","gate_type":"range"})");
  gate_context.proposals.proposals.push_back(p3);
  for (const char* name : {"Cells", "Singlets"}) {
    PendingGate g;
    g.name = name;
    gate_context.proposals.pending.push_back(g);
  }
  ScriptedGateTools tools;
  TurnPlanCopilot copilot(context, gate_context, tools);
  // The id is matched regardless of case, so "p3" finds "P3", and as a whole, so "P33" does not.
  // Pending gates come back in the order they were added.
  ASSERT_TRUE(copilot.gate_proposal_definition("p3"));
  EXPECT_EQ(*copilot.gate_proposal_definition("p3"), p3.arguments);
  EXPECT_FALSE(copilot.gate_proposal_definition("P33"));
  EXPECT_EQ(copilot.pending_gate_names(), (std::vector<std::string>{"Cells", "Singlets"}));
}

TEST(Px9GatingPlan, RealFileChannelsThroughTheBoundCopilot) {
  QV_REQUIRE_SHARED_DATA(data);
  WorkspaceContext context;
  context.active_file_path = (data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
  TurnGateContext gate_context;
  ScriptedGateTools tools;
  RealFileCopilot copilot(context, gate_context, tools);
  const std::optional<std::vector<ChannelLabel>> channels = copilot.file_channels(*context.active_file_path);
  // Both checks are fatal because the lines after them dereference the table and read entry 5.
  ASSERT_TRUE(channels);
  ASSERT_EQ(channels->size(), 10u);
  EXPECT_EQ((*channels)[5].name, "FL3-A");
  EXPECT_EQ(copilot.channel_marker_tokens((*channels)[5]), MarkerTokenSet{"CD3"});
  // A file that cannot be read gives no table at all, which a caller can tell from a table without
  // channels.
  EXPECT_FALSE(copilot.file_channels((data / "fcs" / "no such file.fcs").string()));

  // The ids follow no sequence with the earlier ones on purpose of the script: the expected
  // create_gate calls repeat P4, P5 and P6, so the planner has to take ids from the outcomes and
  // not count them itself.
  tools.outcomes = {ok("PX-9 ..."),
                    scatter_proposed(),
                    created("Cells"),
                    singlet_proposed(),
                    created("Singlets"),
                    proposals_made("Cut on CD3.\nProposals: P4 = 'CD3+'", {{"P4", "CD3+"}}),
                    created("CD3+ T cells"),
                    proposals_made("Cut on CD4 and CD8.\nProposals: P5 = 'CD4+CD8-', P6 = 'CD4-CD8+'",
                                   {{"P5", "CD4+CD8-"}, {"P6", "CD4-CD8+"}}),
                    created("CD4+ T cells"),
                    created("CD8+ T cells")};
  const std::vector<ChatMessage> messages{{ChatRole::User, "Gate CD4 and CD8 T cells", {}, {}, {}}};
  const std::vector<ToolDefinition> catalogue = build_tool_catalogue();
  // Nothing can be reused, so the prediction is run, and the report then found holds no gates,
  // which leads to cuts from the data.
  const Px9PredictionReads store{
      [](const std::string&, const std::vector<std::string>&) { return std::optional<Px9Report>(); },
      [](const std::string&) { return std::optional<Px9Report>(report({})); }};
  // The progress callback is null here, which the planner accepts.
  std::optional<GatingPlan> plan = build_px9_gating_plan(
      PlanRequest{messages, catalogue, context, IntentKind::Action, IntentSource::Hint}, copilot, store, nullptr);
  ASSERT_TRUE(plan);
  std::vector<std::string> calls;
  for (const ToolCall& t : tools.calls) calls.push_back(t.name + " " + dump_json(t.arguments));
  // One CD4 x CD8 cut serves both populations, so ten calls make five gates. SSC as the y marker
  // comes from the real file's side scatter channel.
  EXPECT_EQ(
      calls,
      (std::vector<std::string>{
          R"j(predict_populations {"populations":["CD4-T","CD8-T"]})j", R"j(propose_scatter_gate {"target":"cells"})j",
          R"j(create_gate {"from_proposal":"P1","name":"Cells"})j",
          R"j(propose_singlet_gate {"parent_gate_name":"Cells"})j",
          R"j(create_gate {"from_proposal":"P2","name":"Singlets","parent_gate_name":"Cells"})j",
          R"j(find_threshold {"marker":"CD3","parent_gate_name":"Singlets","y_marker":"SSC"})j",
          R"j(create_gate {"from_proposal":"P4","name":"CD3+ T cells","parent_gate_name":"Singlets"})j",
          R"j(find_threshold {"marker":"CD4","parent_gate_name":"CD3+ T cells","y_marker":"CD8"})j",
          R"j(create_gate {"from_proposal":"P5","name":"CD4+ T cells","parent_gate_name":"CD3+ T cells"})j",
          R"j(create_gate {"from_proposal":"P6","name":"CD8+ T cells","parent_gate_name":"CD3+ T cells"})j"}));
  EXPECT_EQ(plan->actions.size(), 5u);
  // Two gates from the same cut and under the same parent share one numbered item.
  EXPECT_NE(plan->prompt_section.find(
                "4. CD4+ T cells and CD8+ T cells (under CD3+ T cells) — DATA-DRIVEN (not PX-9): Cut on CD4 "
                "and CD8.\n"),
            std::string::npos)
      << plan->prompt_section;
}

// A workspace gate on the MACSQuant file's time channel (HDR-TM, labelled
// "Time") is no lineage gate, so it does not stop the plan; a CD3 gate does.
TEST(Px9GatingPlan, AGateOnTheTimeChannelIsNoLineageGate) {
  QV_REQUIRE_SHARED_DATA(data);
  struct Case {
    const char* gate;
    std::vector<std::uint64_t> axes;
    bool plan;
  };
  // Axis 0 is the time channel and axis 5 is CD3. The case {0, 1} shows that a second axis beside
  // time does not turn the gate into a lineage gate.
  for (const Case& c :
       std::vector<Case>{{"Stable flow", {0}, true}, {"Stable flow", {0, 1}, true}, {"CD3+", {5}, false}}) {
    WorkspaceContext context;
    context.active_file_path = (data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs").string();
    context.gates = {context_gate("g1", c.gate, std::nullopt, c.axes)};
    TurnGateContext gate_context;
    ScriptedGateTools tools;
    RealFileCopilot copilot(context, gate_context, tools);
    // Only the prediction is scripted, so the steps after it receive errors. A plan is still
    // expected, since failed steps end up as notes in it.
    tools.outcomes = {ok("PX-9 ...")};
    const std::vector<ChatMessage> messages{{ChatRole::User, "Gate CD4 T cells", {}, {}, {}}};
    const std::vector<ToolDefinition> catalogue = build_tool_catalogue();
    const Px9PredictionReads store{
        [](const std::string&, const std::vector<std::string>&) { return std::optional<Px9Report>(); },
        [](const std::string&) { return std::optional<Px9Report>(report({})); }};
    const std::optional<GatingPlan> plan = build_px9_gating_plan(
        PlanRequest{messages, catalogue, context, IntentKind::Action, IntentSource::Hint}, copilot, store, nullptr);
    EXPECT_EQ(plan.has_value(), c.plan) << c.gate;
    if (c.plan) {
      // Fatal, as front() on an empty list is undefined. The first call being the prediction shows
      // that the plan started from the beginning.
      ASSERT_FALSE(tools.calls.empty());
      EXPECT_EQ(tools.calls.front().name, "predict_populations");
    }
  }
}

}  // namespace
}  // namespace qv::ai
