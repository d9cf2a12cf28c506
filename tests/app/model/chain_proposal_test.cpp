// Chain proposals: steps, ids and parents across populations of one call,
// the scatter pairs and their fallbacks, missing markers, the reasons for no
// measurable step, capture and contamination, and the JSON the page reads.
#include "app/model/chain_proposal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/markers/vocabulary.hpp"
#include "core/model/bundle.hpp"

namespace qv::ai {
namespace {

using Strings = std::vector<std::string>;

// One channel per token (raw transform: model space equals data units),
// values from f(cell, column).
template <class F>
PreprocessedSample sample_of(const Strings& tokens, std::size_t cells, F f) {
  // Values are stored cell by cell: with 3 tokens, column 1 of cell 2 sits at 2 * 3 + 1 = 7. A
  // channel's index is its column, which is what the steps report as xParamIndex and yParamIndex.
  PreprocessedSample s;
  for (std::size_t j = 0; j < tokens.size(); ++j) {
    PanelChannel ch;
    ch.name = tokens[j];
    ch.token = tokens[j];
    ch.tokenizable = true;
    ch.kind =
        tokens[j].starts_with("FSC") || tokens[j].starts_with("SSC") ? IdentityKind::Scatter : IdentityKind::Marker;
    ch.transform = kPx9Raw;
    ch.index = j;
    s.channels.push_back(ch);
  }
  s.values.resize(cells * tokens.size());
  for (std::size_t i = 0; i < cells; ++i)
    for (std::size_t j = 0; j < tokens.size(); ++j) s.values[i * tokens.size() + j] = static_cast<float>(f(i, j));
  return s;
}

// The population names handed to the builder as known gates. They are the short lower-case names;
// the display label, such as CD4-T for cd4, travels separately in ChainPopulation.
const NameSet& gates() {
  static const std::vector<std::string> names = {"lymphocytes", "intact", "live", "cd3", "cd4",
                                                 "cd8",         "bcell",  "nk",   "nkt", "monocyte"};
  static const NameSet set(names.begin(), names.end());
  return set;
}

// Built once from the marker vocabulary, which has to have loaded because it is dereferenced here.
// A test that needs a damaged set works on a copy.
const NameSet& identities() {
  static const NameSet ids = known_identity_set(*marker_vocabulary().vocabulary);
  return ids;
}

// Runs the builder with intact tables. An override maps a step id to the percentile its cut is
// fitted at, as in CD3:high to 25; without one the tests expect percentile 10.
ChainProposalsResult propose(const PreprocessedSample& s, const std::vector<ChainPopulation>& pops,
                             const ChainOverrides& overrides = {}) {
  EXPECT_TRUE(marker_vocabulary().ok());
  return build_chain_proposals(s, pops, gates(), identities(), overrides);
}

Strings ids_of(const ChainProposal& p) {
  Strings out;
  for (const ChainStep& s : p.steps) out.push_back(s.id);
  return out;
}

// Flags the first `members` cells and leaves the rest 0, so on ramp data the members are the cells
// with the lowest values. A count above `cells` is capped. Tests that need blocked_by set it
// afterwards.
ChainPopulation population(std::string name, std::string label, std::size_t cells, std::size_t members) {
  ChainPopulation p{std::move(name), std::move(label), std::vector<std::uint8_t>(cells, 0), std::nullopt, std::nullopt};
  for (std::size_t i = 0; i < members && i < cells; ++i) p.members[i] = 1;
  return p;
}

// 1,000 cells whose marker values rise with the cell number.
double ramp(std::size_t i, std::size_t) { return double(i); }

TEST(ChainProposal, TCellChainsShareTheirFirstSteps) {
  const auto s = sample_of({"FSC-A", "FSC-H", "SSC-A", "CD3", "CD4", "CD8"}, 1000, ramp);
  const auto r = propose(s, {population("cd4", "CD4-T", 1000, 1000), population("cd8", "CD8-T", 1000, 1000)});
  ASSERT_FALSE(r.error) << *r.error;
  ASSERT_EQ(r.proposals.size(), 2u);
  const ChainProposal& cd4 = r.proposals[0];
  EXPECT_EQ(cd4.geometry, "chain");
  // A step that can be shared is named by its marker and direction, or by the scatter prefix, with
  // no population in the id. That lets a second population find it already drawn.
  EXPECT_EQ(ids_of(cd4), (Strings{"scatter:Scatter", "scatter:Singlets", "CD3:high", "CD4:high"}));
  const ChainStep& scatter = cd4.steps[0];
  EXPECT_EQ(scatter.plot_x, "FSC-A");
  EXPECT_EQ(scatter.plot_y, "SSC-A");
  // Indices are positions in the panel, not in the plot: SSC-A is column 2 here because FSC-H lies
  // between it and FSC-A.
  EXPECT_EQ(scatter.x_param_index, 0u);
  EXPECT_EQ(scatter.y_param_index, 2u);
  EXPECT_FALSE(scatter.parent_id);
  EXPECT_EQ(cd4.steps[1].plot_y, "FSC-H");
  EXPECT_EQ(cd4.steps[1].parent_id, "scatter:Scatter");
  const ChainStep& cd3 = cd4.steps[2];
  EXPECT_EQ(cd3.plot_x, "CD3");
  // The first marker cut is drawn against side scatter, and the next one against the marker cut
  // before it, so CD4 is plotted over CD3.
  EXPECT_EQ(cd3.plot_y, "SSC-A");
  EXPECT_EQ(cd3.label, "CD3");
  EXPECT_EQ(cd3.kind, "step");
  EXPECT_FALSE(cd3.is_defining);
  EXPECT_EQ(cd3.y_param_index, 2u);
  const ChainStep& last = cd4.steps[3];
  EXPECT_EQ(last.plot_y, "CD3");
  EXPECT_EQ(last.y_param_index, 3u);
  // Only the last cut defines the population, and it carries the population's label; the CD3 cut
  // before it keeps the marker's own name.
  EXPECT_TRUE(last.is_defining);
  EXPECT_EQ(last.label, "CD4-T");
  EXPECT_EQ(last.parent_id, "CD3:high");
  // cd8 keeps only its own cut, hanging under cd4's CD3 step.
  const ChainProposal& cd8 = r.proposals[1];
  ASSERT_EQ(ids_of(cd8), (Strings{"CD8:high"}));
  // The parent lives in another proposal, so a reader of the result has to look up parent ids
  // across the whole call and not within one population.
  EXPECT_EQ(cd8.steps[0].parent_id, "CD3:high");
  EXPECT_FALSE(cd8.no_steps_reason);
}

TEST(ChainProposal, ScatterPairsFallBackAndSkippedStepsStay) {
  // FSC-H and FSC-W without FSC-A: Singlets on FSC-H x FSC-W under a skipped Scatter.
  const auto hw = sample_of({"FSC-H", "FSC-W", "SSC-A", "CD3"}, 1000, ramp);
  const auto r = propose(hw, {population("cd3", "CD3", 1000, 1000), population("nkt", "NK-T", 1000, 1000)});
  ASSERT_FALSE(r.error);
  const ChainProposal& cd3 = r.proposals[0];
  // A skipped step's id starts with its population, as in cd3!Scatter, while the steps that can be
  // drawn keep the shared form.
  ASSERT_EQ(ids_of(cd3), (Strings{"cd3!Scatter", "scatter:Singlets", "CD3:high"}));
  EXPECT_EQ(cd3.steps[0].skipped_reason, "this file has none of the parameter pairs SCATTER needs");
  EXPECT_EQ(cd3.steps[0].kind, "scatter");
  EXPECT_EQ(cd3.steps[0].plot_x, "");
  EXPECT_FALSE(cd3.steps[0].x_param_index);
  // A skipped step still acts as a parent, which keeps the chain in one piece even though there is
  // nothing to draw for it.
  EXPECT_EQ(cd3.steps[1].parent_id, "cd3!Scatter");
  EXPECT_EQ(cd3.steps[1].plot_x, "FSC-H");
  EXPECT_EQ(cd3.steps[1].plot_y, "FSC-W");
  // Skipped steps are never de-duplicated; the shared ones are.
  EXPECT_EQ(ids_of(r.proposals[1]), (Strings{"nkt!Scatter", "nkt!CD56"}));

  // Neither singlet pair: the optional Singlets step is left out, so the cut
  // hangs under Scatter instead of behind a step that can never be applied.
  const auto bare = sample_of({"FSC-A", "SSC-A", "CD3"}, 1000, ramp);
  const auto b = propose(bare, {population("cd3", "CD3", 1000, 1000)});
  ASSERT_EQ(ids_of(b.proposals[0]), (Strings{"scatter:Scatter", "CD3:high"}));
  EXPECT_EQ(b.proposals[0].steps[1].parent_id, "scatter:Scatter");
  EXPECT_EQ(b.proposals[0].steps[1].kind, "single");
  // The geometry follows the marker cuts that can be drawn: none gives scatterGate, one gives
  // singleGate, and CD3 followed by CD4 gives chain. Scatter steps do not count.
  EXPECT_EQ(b.proposals[0].geometry, "singleGate");
}

TEST(ChainProposal, ScatterOnlyAndMissingMarkerChains) {
  const auto s = sample_of({"FSC-A", "SSC-A", "CD19", "CD3"}, 1000, ramp);
  const auto r = propose(s, {population("lymphocytes", "Lymphocytes", 1000, 400),
                             population("bcell", "B-cell", 1000, 400), population("CD4-T", "CD4-T", 1000, 400)});
  ASSERT_FALSE(r.error);
  ASSERT_EQ(r.proposals.size(), 2u);  // a name without a chain has no proposal
  const ChainProposal& lym = r.proposals[0];
  EXPECT_EQ(lym.geometry, "scatterGate");
  EXPECT_EQ(ids_of(lym), (Strings{"scatter:Scatter"}));
  EXPECT_FALSE(lym.no_steps_reason);
  EXPECT_FALSE(lym.derived_rule.empty());  // scatter channels carry identities too

  const ChainProposal& b = r.proposals[1];
  EXPECT_EQ(b.geometry, "singleGate");
  // The marker the panel lacks is reported twice, here as a list for the population and below as a
  // skipped step in the chain.
  EXPECT_EQ(b.skipped_required, (Strings{"CD20"}));
  ASSERT_EQ(ids_of(b), (Strings{"CD19:high", "bcell!CD20"}));
  EXPECT_EQ(b.steps[0].kind, "single");
  // With CD20 missing, CD19 is the last cut that can be drawn, so it becomes the defining one and
  // takes the population's label.
  EXPECT_TRUE(b.steps[0].is_defining);
  EXPECT_EQ(b.steps[0].label, "B-cell");
  EXPECT_EQ(b.steps[0].parent_id, "scatter:Scatter");  // the shared scatter step went to lymphocytes
  const ChainStep& miss = b.steps[1];
  EXPECT_EQ(miss.marker, "CD20");
  EXPECT_EQ(miss.plot_x, "CD20");
  EXPECT_EQ(miss.plot_y, "");
  EXPECT_EQ(miss.kind, "step");
  EXPECT_EQ(miss.skipped_reason, "CD20 is not in this panel");
  EXPECT_EQ(miss.parent_id, "CD19:high");
}

TEST(ChainProposal, WhyNothingIsMeasurable) {
  const auto s = sample_of({"FSC-A", "SSC-A", "CD3", "CD4"}, 1000, ramp);
  // No cell is a member, and blocked_by names the step that emptied the population. The reason
  // shown to the user repeats that name.
  ChainPopulation blocked = population("cd4", "CD4-T", 1000, 0);
  blocked.blocked_by = "lymphocytes";
  // The panel has no CD8 either, but with 19 members the reason given is the shortage of cells,
  // not the missing marker.
  ChainPopulation few = population("cd8", "CD8-T", 1000, 19);
  ChainPopulation few_blocked = population("nkt", "NK-T", 1000, 5);
  few_blocked.blocked_by = "cd3";
  const auto r = propose(s, {blocked, few, few_blocked});
  ASSERT_EQ(r.proposals.size(), 3u);
  EXPECT_EQ(r.proposals[0].no_steps_reason, "not measurable: the lymphocytes step matched no cells");
  EXPECT_TRUE(r.proposals[0].truncated);
  EXPECT_EQ(r.proposals[1].no_steps_reason, "not measurable: too few cells survived to fit a cut on");
  EXPECT_TRUE(r.proposals[1].truncated);
  // blocked_by wins over truncation.
  EXPECT_EQ(r.proposals[2].no_steps_reason, "not measurable: the cd3 step matched no cells");
}

TEST(ChainProposal, CaptureAndContamination) {
  // 2,000 cells; CD3 is 1 for 1,200 cells (900 members among them), 0 for
  // the rest (100 members). A cut at percentile 10 of the members lands at 0
  // and keeps everything, so use 15: position 149.85 of 100 zeros then ones -> 1.
  const auto s = sample_of({"FSC-A", "SSC-A", "CD3"}, 2000, [](std::size_t i, std::size_t j) {
    // The two scatter columns only need to exist; the figures checked below come from the CD3
    // column alone.
    if (j < 2) return double(i);
    return i < 1200 ? 1.0 : 0.0;
  });
  ChainPopulation p = population("cd3", "CD3", 2000, 0);
  for (std::size_t i = 0; i < 900; ++i) p.members[i] = 1;
  for (std::size_t i = 1200; i < 1300; ++i) p.members[i] = 1;
  const auto r = propose(s, {p}, {{"CD3:high", 15.0}});
  ASSERT_FALSE(r.error);
  const ChainStep& cut = r.proposals[0].steps.back();
  EXPECT_EQ(cut.threshold, 1.0);
  // A cell equal to the threshold survives: all 1,200 cells at exactly 1 are kept by a cut at 1.
  EXPECT_EQ(cut.n_surviving, 1200u);
  // 900 of the 1,000 members survive, which gives 0.9. Of the 1,200 survivors 300 are not members,
  // and 300 / 1,200 is the 0.25 below.
  EXPECT_DOUBLE_EQ(cut.captured_fraction, 0.9);
  EXPECT_DOUBLE_EQ(cut.contamination_fraction, 0.25);
  EXPECT_FALSE(cut.count_conditioned);  // a scatter step comes first
}

TEST(ChainProposal, ThresholdInDataUnitsThroughTheChannelTransform) {
  // The stored values are in model space, 0 to 0.999. The scale set below makes one model unit
  // 5,000 data units.
  auto s = sample_of({"FSC-A", "SSC-A", "CD3"}, 1000, [](std::size_t i, std::size_t) { return double(i) / 1000.0; });
  s.channels[2].transform = kPx9LinearPctl;
  s.channels[2].percentile_scale = 5000.0;
  const auto r = propose(s, {population("cd3", "CD3", 1000, 1000)});
  const ChainStep& cut = r.proposals[0].steps.back();
  ASSERT_TRUE(cut.threshold_transformed);
  // Percentile 10 of 1,000 members falls at position 0.1 * 999 = 99.9, so the cut is 0.0999 in
  // model space and about 499.5 in data units. The tolerance is loose because the values are
  // stored as floats.
  EXPECT_NEAR(*cut.threshold_transformed, 0.0999, 1e-6);
  EXPECT_NEAR(*cut.threshold, *cut.threshold_transformed * 5000.0, 1e-9);
}

TEST(ChainProposal, OverridesRefitLaterCutsAndOutOfRangeIsRefused) {
  const auto s = sample_of({"FSC-A", "SSC-A", "CD3", "CD4", "CD8"}, 1000, ramp);
  const std::vector<ChainPopulation> pops = {population("cd4", "CD4-T", 1000, 1000),
                                             population("cd8", "CD8-T", 1000, 1000)};
  const auto base = propose(s, pops);
  // At percentile 25 the CD3 cut moves from 99.9 to 249.75, leaving cells 250 to 999. Percentile
  // 10 of those puts the CD4 cut at about 324.9, up from 189.9.
  const auto refit = propose(s, pops, {{"CD3:high", 25.0}});
  ASSERT_FALSE(refit.error);
  // Finds a cut by step id within one proposal. An id that is not there fails the test, and the
  // 0.0 only lets the function return.
  auto threshold = [](const ChainProposalsResult& r, std::size_t p, const std::string& id) {
    for (const ChainStep& st : r.proposals[p].steps)
      if (st.id == id) return *st.threshold;
    ADD_FAILURE() << id;
    return 0.0;
  };
  EXPECT_GT(threshold(refit, 0, "CD3:high"), threshold(base, 0, "CD3:high"));
  // CD4 and CD8 keep percentile 10 but are fitted on fewer survivors.
  EXPECT_GT(threshold(refit, 0, "CD4:high"), threshold(base, 0, "CD4:high"));
  // The cd8 proposal does not list the CD3 step, yet its own cut moves too: the override applies
  // to the shared cut wherever it is drawn.
  EXPECT_GT(threshold(refit, 1, "CD8:high"), threshold(base, 1, "CD8:high"));
  EXPECT_EQ(ids_of(refit.proposals[1]), (Strings{"CD8:high"}));
  // The same call twice gives the same proposals.
  EXPECT_EQ(dump_json(chain_proposals_json(propose(s, pops, {{"CD3:high", 25.0}}).proposals)),
            dump_json(chain_proposals_json(refit.proposals)));

  // One percentile out of range refuses the whole call, so no population comes back with only some
  // of its cuts refitted.
  const auto bad = propose(s, pops, {{"CD4:high", 101.0}});
  EXPECT_EQ(bad.error, "Percentile 101 for CD4:high is outside 0 to 100.");
  EXPECT_TRUE(bad.proposals.empty());
}

TEST(ChainProposal, JsonFieldsInOrderWithNulls) {
  const auto s = sample_of({"FSC-A", "SSC-A", "CD19"}, 1000, ramp);
  const auto r = propose(s, {population("bcell", "B-cell", 1000, 500)});
  const Json j = chain_proposals_json(r.proposals);
  ASSERT_EQ(j.size(), 1u);
  Strings keys;
  // The comparison includes the order of the keys, so the JSON type has to keep them in the order
  // they were written.
  for (const auto& [k, v] : j[0].items()) keys.push_back(k);
  EXPECT_EQ(keys, (Strings{"population", "label", "geometry", "steps", "skippedRequired", "truncated", "percentile",
                           "derivedRule", "ruleWarnings", "noStepsReason"}));
  const Json& steps = j[0]["steps"];
  // Scatter, the CD19 cut and the skipped CD20. The panel has no singlet pair, so that optional
  // step is absent.
  ASSERT_EQ(steps.size(), 3u);
  keys.clear();
  for (const auto& [k, v] : steps[0].items()) keys.push_back(k);
  EXPECT_EQ(keys,
            (Strings{"id", "population", "label", "parentId", "kind", "marker", "direction", "threshold",
                     "thresholdTransformed", "isDefining", "plotX", "plotY", "xParamIndex", "yParamIndex", "nSurviving",
                     "countConditioned", "capturedFraction", "contaminationFraction", "skippedReason"}));
  // The checks from here on read the text back, so they cover what the page is sent and not just
  // the object in memory.
  const std::string text = dump_json(j);
  const Json back = parse_json(text);
  // Scatter steps write null fractions, skipped steps 0.
  EXPECT_TRUE(back[0]["steps"][0]["capturedFraction"].is_null());
  EXPECT_TRUE(back[0]["steps"][0]["contaminationFraction"].is_null());
  EXPECT_TRUE(back[0]["steps"][0]["threshold"].is_null());
  EXPECT_TRUE(back[0]["steps"][0]["parentId"].is_null());
  EXPECT_EQ(back[0]["steps"][2]["id"], "bcell!CD20");
  EXPECT_EQ(back[0]["steps"][2]["capturedFraction"], 0);
  EXPECT_TRUE(back[0]["steps"][2]["xParamIndex"].is_null());
  EXPECT_EQ(back[0]["percentile"], 10);
  EXPECT_TRUE(back[0]["noStepsReason"].is_null());
  keys.clear();
  ASSERT_FALSE(back[0]["derivedRule"].empty());
  for (const auto& [k, v] : back[0]["derivedRule"][0].items()) keys.push_back(k);
  EXPECT_EQ(keys, (Strings{"marker", "direction", "tight", "shift", "fromChainCut"}));

  // A threshold that is not finite is written as null.
  ChainProposal p = r.proposals[0];
  // Step 1 is the CD19 cut. JSON has no way to write infinity, so the writer has to replace it.
  p.steps[1].threshold = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(parse_json(dump_json(chain_proposals_json({p})))[0]["steps"][1]["threshold"].is_null());
}

TEST(ChainProposal, BrokenTablesFailEveryCallWithTheFirstReport) {
  const auto s = sample_of({"FSC-A", "SSC-A", "CD3"}, 100, ramp);
  NameSet ids = identities();
  // Erased from a copy, so the shared set stays whole for the second call and for the other tests.
  ids.erase("CD56");
  ChainReportCell cell;
  // Only cd3 is asked for, yet the fault lies in the nk chain: the tables are checked as a whole
  // before any population is built. The cell belongs to this test, so the report it keeps stays
  // out of calls that use another one.
  const auto first = build_chain_proposals(s, {population("cd3", "CD3", 100, 100)}, gates(), ids, {}, cell);
  ASSERT_TRUE(first.error);
  EXPECT_NE(first.error->find("`nk` cuts on `CD56`"), std::string::npos);
  // The identities are whole again, but the same cell is passed, so the first report is returned
  // and the tables are not judged afresh.
  const auto second = build_chain_proposals(s, {population("cd4", "CD4-T", 100, 100)}, gates(), identities(), {}, cell);
  EXPECT_EQ(second.error, first.error);
  EXPECT_TRUE(second.proposals.empty());
}

}  // namespace
}  // namespace qv::ai
