// find_threshold on small written files: the checks in order (each a refusal
// that uses no proposal number), one-dimensional ranges with widened record
// bounds, side-scatter rectangles, quadrants and the singlet proposer's pair
// choice and fits.
#include <gtest/gtest.h>

#include <random>

#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/proposals/gate_signature.hpp"
#include "app/model/px9_stores.hpp"
#include "app/copilot/proposers/find_threshold.hpp"
#include "app/copilot/proposers/proposal_json.hpp"
#include "app/copilot/proposers/quadrants.hpp"
#include "app/copilot/proposers/singlet_proposer.hpp"
#include "tests/support/fcs_writer.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// FSC-A, SSC-A, CD4 (two clear modes, whole-file maximum exactly 1000 ...
// scaled), CD8, Time. Events: lymphocytes with low SSC and granulocytes with
// high SSC.
struct Fixture {
  // Kept for as long as the fixture, because pop.path points to a file inside it.
  test::TempDir dir;
  ProposerPopulation pop;

  // Without FSC-A each later channel moves down by one: SSC-A becomes 0, CD4 1, CD8 2 and Time 3.
  // Tests that use fixed indices rely on the default layout.
  explicit Fixture(bool with_fsc = true, std::size_t n = 4000) {
    test::FcsSpec spec;
    if (with_fsc) spec.params.push_back({"FSC-A"});
    spec.params.push_back({"SSC-A"});
    spec.params.push_back({"FL1-A", "CD4"});
    spec.params.push_back({"FL2-A", "CD8"});
    spec.params.push_back({"Time"});
    std::mt19937 rng(11);
    std::normal_distribution<double> unit(0, 1);
    for (std::size_t i = 0; i < n; ++i) {
      // Three of four events are lymphocytes, 3000 of the default 4000. Their side scatter centres
      // on 1000, that of the others on about 31600.
      const bool lymph = i % 4 != 0;
      const double ssc = lymph ? std::pow(10.0, 3 + 0.06 * unit(rng)) : std::pow(10.0, 4.5 + 0.06 * unit(rng));
      // CD4 is high on odd i and CD8 on multiples of three. The two patterns are independent of
      // each other, which fixes the shares the tests expect: half for CD4+, a third for CD8+.
      const double cd4 = (i % 2 == 0) ? 20 + 5 * unit(rng) : 600 + 40 * unit(rng);
      const double cd8 = (i % 3 == 0) ? 700 + 40 * unit(rng) : 30 + 5 * unit(rng);
      std::vector<double> e;
      if (with_fsc) e.push_back(50000 + 3000 * unit(rng));
      // The cap at 990 leaves room for one known maximum, set below. Time is the event number, so
      // a gate on Time picks events by their position.
      e.insert(e.end(), {ssc, std::min(cd4, 990.0), cd8, static_cast<double>(i)});
      spec.events.push_back(std::move(e));
    }
    // Event 5 is odd and thus already CD4 high, so raising it to 1000 leaves the shares unchanged.
    // The column depends on whether FSC-A comes first.
    spec.events[5][with_fsc ? 2 : 1] = 1000;  // the whole file's CD4 maximum
    pop.name = "All events";
    pop.path = test::write_fcs(dir / "markers.fcs", spec).string();
    // The channel table is separate from the written file; tests below change names or labels here
    // while the file keeps its own.
    for (const auto& p : spec.params) pop.channels.push_back({p.name, p.long_name.value_or("")});
  }
};

// The counter holds the last proposal number given out and is updated in place: a call that starts
// at 3 and makes two proposals names them P4 and P5 and leaves 5.
ProposerOutcome call(const Fixture& f, const std::string& args, std::uint64_t& counter) {
  return run_find_threshold(parse_json(args), f.pop, counter);
}

TEST(FindThreshold, RefusalsInOrderUseNoNumber) {
  Fixture f;
  // Starts above zero so that a reset would show as well as an increment; after all refusals the
  // next proposal must still be P3.
  std::uint64_t counter = 2;
  const std::vector<std::pair<const char*, std::string>> cases = {
      {R"({"parameter_index": 0})",
       "[0] FSC-A is a scatter or technical channel; find_threshold is for marker channels. Use "
       "propose_scatter_gate or propose_singlet_gate for scatter."},
      {R"({"marker": "CD19"})",
       "No channel in this file carries CD19 on its own, so no threshold can be found for it. Tell the user it is "
       "not measured here."},
      {R"({"marker": "CD4", "y_marker": "CD19"})",
       "No channel in this file carries CD19 on its own, so no threshold can be found for it. Tell the user it is "
       "not measured here."},
      {R"({"marker": "CD4", "y_parameter_index": 9})", "y_parameter_index 9 is not a channel of this file (0-4)."},
      {R"({"marker": "CD4", "y_parameter_index": 2})",
       "The two axes are the same channel; omit y_parameter_index for a 1-D cut."},
      {R"({"marker": "CD4", "y_parameter_index": 4})",
       "[4] Time cannot be the second axis: use side scatter (SSC) or another marker channel."},
      {R"({"marker": "CD4", "y_parameter_index": 0})",
       "[0] FSC-A cannot be the second axis: use side scatter (SSC) or another marker channel."},
  };
  for (const auto& [args, text] : cases) {
    const ProposerOutcome o = call(f, args, counter);
    EXPECT_TRUE(o.failed) << args;
    EXPECT_TRUE(o.proposals.empty()) << args;
    EXPECT_EQ(o.text, text) << args;
  }
  EXPECT_EQ(counter, 2u);
}

// Some instruments name the time channel HDR-TM and label it "Time": it is no
// marker channel, as an axis of its own or as the second axis of quadrants.
TEST(FindThreshold, ATimeChannelKnownByItsLabelIsNoMarkerChannel) {
  Fixture f;
  // Only the table changes, the written file still says Time. The refusal thus comes from the name
  // and label in pop.channels.
  f.pop.channels[4] = {"HDR-TM", "Time"};
  std::uint64_t counter = 2;
  const std::vector<std::pair<const char*, std::string>> cases = {
      {R"({"parameter_index": 4})",
       " is a scatter or technical channel; find_threshold is for marker channels. Use propose_scatter_gate or "
       "propose_singlet_gate for scatter."},
      {R"({"marker": "CD4", "y_parameter_index": 4})",
       " cannot be the second axis: use side scatter (SSC) or another marker channel."},
  };
  for (const auto& [args, tail] : cases) {
    const ProposerOutcome o = call(f, args, counter);
    EXPECT_TRUE(o.failed) << args;
    EXPECT_TRUE(o.proposals.empty()) << args;
    EXPECT_TRUE(o.text.starts_with("[4] HDR-TM")) << o.text;
    EXPECT_TRUE(o.text.ends_with(tail)) << o.text;
  }
  EXPECT_EQ(counter, 2u);
  // A label counts as time regardless of case and of spaces around it. A name must match as a
  // whole: HDR-T counts, HDR-T2 does not. For these channels the marker test is the exact opposite
  // of the time test.
  for (const auto& [channel, time] : std::vector<std::pair<ChannelLabel, bool>>{{{"HDR-TM", "Time"}, true},
                                                                                {{"HDR-TM", " time "}, true},
                                                                                {{"Time", ""}, true},
                                                                                {{"HDR-T", ""}, true},
                                                                                {{"HDR-T2", ""}, false},
                                                                                {{"FL1-A", "CD4"}, false},
                                                                                {{"FL1-A", ""}, false}}) {
    EXPECT_EQ(is_time_channel(channel), time) << channel.name << " " << channel.label;
    EXPECT_EQ(is_marker_channel(channel), !time) << channel.name << " " << channel.label;
  }
}

TEST(FindThreshold, OneDimensionGivesUpperAndLowerRanges) {
  Fixture f;
  std::uint64_t counter = 3;
  const ProposerOutcome o = call(f, R"({"marker": "CD4"})", counter);
  ASSERT_FALSE(o.failed) << o.text;
  ASSERT_EQ(o.proposals.size(), 2u);
  EXPECT_EQ(counter, 5u);
  const GateProposal& up = o.proposals[0];
  const GateProposal& down = o.proposals[1];
  EXPECT_EQ(up.id, "P4");
  EXPECT_EQ(down.id, "P5");
  EXPECT_EQ(up.arguments["name"], "CD4+");
  EXPECT_EQ(down.arguments["name"], "CD4-");
  for (const GateProposal* p : {&up, &down}) {
    EXPECT_EQ(p->computed_by, "find_threshold");
    ASSERT_EQ(p->cuts.size(), 1u);
    EXPECT_EQ(p->cuts[0].parameter, 2u);
    EXPECT_EQ(p->arguments["gate_type"], "range");
    EXPECT_EQ(p->arguments["provenance"]["method"], "valley");
    EXPECT_TRUE(p->arguments["provenance"]["measuredIn"].is_null());
  }
  const double cut = up.cuts[0].value;
  // The modes are 20 with a spread of 5 and 600 with a spread of 40, so a cut between 60 and 500
  // separates them cleanly.
  EXPECT_GT(cut, 60);
  EXPECT_LT(cut, 500);
  // The gate reaches past the largest value, 1000, so that the top event is inside it, while the
  // text checked below reports the measured 1000.
  EXPECT_EQ(dump_json(up.arguments["coordinates"]["max"]), "1002.0");
  // Both ranges carry the identical number for the cut, so they meet without a gap between them.
  EXPECT_EQ(up.arguments["coordinates"]["min"], down.arguments["coordinates"]["max"]);
  EXPECT_NE(o.text.find("' range ["), std::string::npos);
  EXPECT_NE(o.text.find(", 1000]; P5 = 'CD4-' range ["), std::string::npos) << o.text;
  EXPECT_EQ(o.text.rfind("Threshold for [2] FL1-A (CD4) in All events: ", 0), 0u) << o.text;
  EXPECT_NE(o.text.find("(raw, no compensation applied)"), std::string::npos);
  // Follows from the fixture: odd events are CD4 high, 2000 of 4000.
  EXPECT_NE(o.text.find("Above the cut: 50.0% of 4000 analyzed events; below: 50.0%."), std::string::npos) << o.text;
  EXPECT_NE(o.text.find("\nPX-9 also models this marker; predict_populations reports its call for comparison.\n"),
            std::string::npos);
  EXPECT_NE(o.text.find("{\"from_proposal\": \"P4\", \"name\": \"CD4+\"}"), std::string::npos);
  EXPECT_TRUE(o.text.ends_with(kProvisionalCutSentence));
  EXPECT_NE(gate_signature_text(up.arguments), gate_signature_text(down.arguments));
}

// Puts a prediction of the fixture's file into the PX-9 cache for one test.
struct CachedPrediction {
  // The path and the file's identity are stored with the report, so the entry belongs to this very
  // file as it is on disk. The lock is local to the constructor and is free again before a test
  // reads the cache.
  explicit CachedPrediction(const ProposerPopulation& pop, Px9Report report) {
    auto c = px9_prediction_cache().lock();
    c->path = pop.path;
    c->stamp = read_file_identity(pop.path);
    c->report = std::move(report);
  }
  // Resets the shared cache even when an assertion leaves the test early, so no prediction reaches
  // another test. Two of these objects must not overlap: the second would overwrite the first, and
  // the first to go would clear both.
  ~CachedPrediction() { *px9_prediction_cache().lock() = Px9PredictionCache{}; }
};

ChainStep step(std::optional<std::string> marker, std::optional<double> threshold, std::optional<std::uint64_t> x,
               std::optional<std::string> direction = std::nullopt) {
  ChainStep s;
  s.marker = std::move(marker);
  s.threshold = threshold;
  s.x_param_index = x;
  s.direction = std::move(direction);
  return s;
}

TEST(FindThreshold, Px9NoteFromTheCachedPrediction) {
  Fixture f;
  Px9Report report;
  report.verdict = "answer";
  ChainProposal t;
  t.label = "CD4 T cells";
  t.percentile = 95;
  // Steps are chosen by marker, not by channel: CD4 at 5000 is reported although it lies on
  // channel 3, while the step without a marker on channel 2 is left out, as is CD3. The repeated
  // 312.4 appears once, and a step without a direction is reported as high.
  t.steps = {step("CD3", 900, 7), step("CD4", 312.4, 2), step("CD4", 312.4, 2), step(std::nullopt, 50, 2),
             step("CD4", 5000, 3, "low")};
  report.chain_proposals = {t};
  {
    CachedPrediction cached(f.pop, report);
    EXPECT_EQ(px9_threshold_note(f.pop, 2),
              "\nPX-9's own cut on this channel: 312.4 (high, CD4 step of PX-9's CD4 T cells chain, fitted at the "
              "95th percentile of the cells PX-9 selected); 5000 (low, CD4 step of PX-9's CD4 T cells chain, fitted "
              "at the 95th percentile of the cells PX-9 selected) (PX-9 fitted it in the file's acquisition "
              "compensation).");
    std::uint64_t counter = 0;
    EXPECT_NE(run_find_threshold(parse_json(R"({"marker": "CD4"})"), f.pop, counter).text.find("PX-9's own cut"),
              std::string::npos);
  }
  // The chain stays in the report, but with this verdict its cuts are no longer quoted and the
  // note falls back to the general sentence.
  report.verdict = "abstain";
  {
    CachedPrediction cached(f.pop, report);
    EXPECT_EQ(px9_threshold_note(f.pop, 2),
              "\nPX-9 also models this marker; predict_populations reports its call for comparison.");
  }
  f.pop.channels[2].label = "CD45";
  EXPECT_EQ(px9_threshold_note(f.pop, 2), "");
}

TEST(FindThreshold, EmptyPopulationIsTheSearchRefusal) {
  Fixture f;
  // Time runs from 0 upwards, so this gate selects no event. The failure comes from the search
  // itself, after the channel checks have passed, and still uses no number.
  f.pop.gate = read_gate_spec(parse_json(R"({"type":"range","param_index":4,"min":-10,"max":-5})"));
  std::uint64_t counter = 0;
  const ProposerOutcome o = call(f, R"({"marker": "CD8"})", counter);
  EXPECT_TRUE(o.failed);
  EXPECT_EQ(o.text, "No threshold found: only 0 events in this population; a threshold needs at least 100.");
  EXPECT_EQ(counter, 0u);
}

TEST(FindThreshold, SideScatterCutAmongLowScatterEvents) {
  // Each spelling must lead to the side-scatter channel. The call also passes index 3, the CD8
  // channel, so a rectangle on channel 1 shows that y_marker takes precedence over
  // y_parameter_index.
  for (const char* y_marker : {"SSC", "side scatter", "Side", "ssc-a"}) {
    Fixture f;
    std::uint64_t counter = 0;
    const ProposerOutcome o =
        call(f, std::string(R"({"marker": "CD4", "y_parameter_index": 3, "y_marker": ")") + y_marker + "\"}", counter);
    ASSERT_FALSE(o.failed) << y_marker << ": " << o.text;
    ASSERT_EQ(o.proposals.size(), 2u);
    const Json& args = o.proposals[0].arguments;
    EXPECT_EQ(args["gate_type"], "rectangle");
    EXPECT_EQ(args["y_parameter_index"], 1u);
    // The first cut is the CD4 threshold, the second the side-scatter edge. The cut keeps the full
    // value, while the coordinates and the provenance hold it rounded.
    ASSERT_EQ(o.proposals[0].cuts.size(), 2u);
    const double edge = o.proposals[0].cuts[1].value;
    // The clusters centre on 1000 and about 31600, so the edge must fall between them. The event
    // count checked below is stricter: 3000 means all lymphocytes and no granulocytes.
    EXPECT_GT(edge, 1300);
    EXPECT_LT(edge, 20000);
    EXPECT_EQ(args["coordinates"]["y_max"], qv::ai::json_rounded_number(edge));
    EXPECT_EQ(args["provenance"]["sideScatterMax"], qv::ai::json_rounded_number(edge));
    EXPECT_NE(o.text.find("Measured among the 3000 low-side-scatter events (SSC-A <= "), std::string::npos) << o.text;
  }
}

TEST(FindThreshold, SideScatterWithoutForwardScatterStillCuts) {
  Fixture f(/*with_fsc=*/false);
  std::uint64_t counter = 0;
  const ProposerOutcome o = call(f, R"({"marker": "CD4", "y_marker": "SSC"})", counter);
  EXPECT_FALSE(o.failed) << o.text;
  Fixture none(true);
  // Side scatter is looked up by name in this table, so renaming the entry is enough to make it
  // absent, although the file still has the column.
  none.pop.channels[1].name = "FL0-A";  // no side-scatter channel at all
  EXPECT_EQ(call(none, R"({"marker": "CD4", "y_marker": "SSC"})", counter).text,
            "This file has no side-scatter channel.");
}

TEST(FindThreshold, TooFewSideScatterValuesNameThePopulation) {
  Fixture f(true, 4000);
  f.pop.name = "Tiny";
  // Selects about 150 events by number: enough for the 100 a threshold needs, but fewer than the
  // 200 positive values the low-side-scatter edge needs. The refusal therefore concerns the
  // cluster and suggests the 1-D cut.
  f.pop.gate = read_gate_spec(parse_json(R"({"type":"range","param_index":4,"min":0,"max":150})"));
  std::uint64_t counter = 0;
  const ProposerOutcome o = call(f, R"({"marker": "CD4", "y_marker": "SSC"})", counter);
  EXPECT_EQ(o.text,
            "No low-side-scatter cluster found in Tiny; call find_threshold without y_parameter_index for a 1-D cut.");
  EXPECT_EQ(counter, 0u);
}

TEST(FindThreshold, QuadrantsInTheirOrderWithOneProvenance) {
  Fixture f;
  std::uint64_t counter = 2;
  const ProposerOutcome o = call(f, R"({"marker": "CD4", "y_marker": "CD8"})", counter);
  ASSERT_FALSE(o.failed) << o.text;
  ASSERT_EQ(o.proposals.size(), 4u);
  const std::vector<std::pair<const char*, const char*>> order = {
      {"P3", "CD4+CD8-"}, {"P4", "CD4-CD8+"}, {"P5", "CD4+CD8+"}, {"P6", "CD4-CD8-"}};
  // The order is part of the contract, since ids are given out in it: x only, y only, both,
  // neither. All four carry the same provenance, as they come from the same pair of cuts.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(o.proposals[i].id, order[i].first);
    EXPECT_EQ(o.proposals[i].arguments["name"], order[i].second);
    EXPECT_EQ(o.proposals[i].arguments["provenance"], o.proposals[0].arguments["provenance"]);
    EXPECT_EQ(o.proposals[i].cuts.size(), 2u);
  }
  const Json& prov = o.proposals[0].arguments["provenance"];
  EXPECT_EQ(prov["method"], "quadrants");
  ASSERT_EQ(prov["axes"].size(), 2u);
  EXPECT_EQ(prov["axes"][0]["parameter"], 2u);
  // Of every six events, two are CD4 high only, one is CD8 high only, one is both and two are
  // neither, which gives the 33.3, 16.7, 16.7 and 33.3 % below.
  EXPECT_EQ(prov["axes"][1]["parameter"], 3u);
  // Shares: CD4 on every second event, CD8 on every third.
  EXPECT_NE(o.text.find("P3 = 'CD4+CD8-' (33.3%); P4 = 'CD4-CD8+' (16.7%); P5 = 'CD4+CD8+' (16.7%); P6 = "
                        "'CD4-CD8-' (33.3%)"),
            std::string::npos)
      << o.text;
  EXPECT_EQ(o.text.rfind("Quadrants of [2] FL1-A (CD4) x [3] FL2-A (CD8) in All events (4000 events, raw", 0), 0u);
}

TEST(Quadrants, EventsOnACutOrNaNAreNotAbove) {
  const double nan = std::nan("");
  // cx = 10, cy = 5; the last x has no partner and is not counted.
  const std::vector<double> xs = {10, 11, 11, 10, nan, 11, 9, 12};
  const std::vector<double> ys = {6, 5, 6, 5, 7, nan, 4};
  // Same order as the proposals. The seven pairs fall as y only, x only, both, neither, y only, x
  // only, neither: a value equal to its cut or NaN counts as not above, but its event is still
  // counted, so the shares add up to the whole.
  EXPECT_EQ(count_quadrants(xs, ys, 10, 5), (std::array<std::uint64_t, 4>{2, 2, 1, 2}));
}

TEST(Quadrants, CombinedConfidenceIsTheLowerWord) {
  EXPECT_EQ(combined_confidence("high", "moderate"), "moderate");
  EXPECT_EQ(combined_confidence("moderate", "high"), "moderate");
  EXPECT_EQ(combined_confidence("moderate", "moderate"), "moderate");
  // The lowest word wins whatever it is paired with, and the position of the arguments plays no
  // part.
  EXPECT_EQ(combined_confidence("low", "other"), "low");
  EXPECT_EQ(combined_confidence("high", "low"), "low");
}

std::vector<ChannelLabel> named(std::vector<std::string> names) {
  std::vector<ChannelLabel> out;
  for (auto& n : names) out.push_back({std::move(n), ""});
  return out;
}

// Flattens the result to one string so a table can hold pairs and refusals alike, for example "0,1
// area". Width is tested first, as orientation only tells area on x from height on x when the pair
// is not a width pair.
std::string pair_text(const std::string& args, const std::vector<std::string>& names) {
  auto r = choose_singlet_pair(parse_json(args), named(names));
  if (auto* p = std::get_if<SingletPair>(&r))
    return std::to_string(p->x) + "," + std::to_string(p->y) +
           (p->width             ? " width"
            : p->orientation > 0 ? " area"
                                 : " height");
  return std::get<std::string>(r);
}

TEST(ChooseSingletPair, GivenAndAutomaticPairs) {
  const std::string none =
      "This file has no scatter parameter recorded as area (-A) with height (-H) or width (-W), so no singlet gate "
      "can be fitted. Tell the user doublet discrimination is not possible from the recorded channels.";
  const std::string beyond =
      "x_parameter_index or y_parameter_index is not a channel of this file; call list_parameters, or omit both to "
      "let the tool pick FSC-A vs FSC-H.";
  // These check the expected texts and not the tool: a space lost where two literals join would
  // fail here.
  EXPECT_EQ(none.size(), 203u);
  EXPECT_EQ(beyond.size(), 141u);
  const std::vector<std::string> full = {"FSC-A", "FSC-H", "SSC-A", "SSC-H", "FSC-W"};
  // FSC goes before FSC1, and FSC1 before SSC, wherever they stand in the file; area goes on x, so
  // FSC-H at 2 and FSC-A at 3 give "3,2". Indices count only if both are given as non-negative
  // integers: a lone index, 2.0 or -1 leads to the automatic choice. Two valid integers are taken
  // in the given order, and refused if they form no accepted pair or if one is past the last
  // channel.
  const std::vector<std::tuple<std::string, std::vector<std::string>, std::string>> cases = {
      {"{}", full, "0,1 area"},
      {"{}", {"SSC-A", "SSC-H"}, "0,1 area"},
      {"{}", {"SSC-A", "SSC-H", "FSC1-A", "FSC1-H"}, "2,3 area"},
      {"{}", {"FSC1-A", "FSC1-H", "FSC-H", "FSC-A"}, "3,2 area"},
      {"{}", {"FSC-A", "FSC-W"}, "0,1 width"},
      {"{}", {"FL1-A", "FL1-W"}, "0,1 width"},
      {"{}", {"BSC-A", "BSC-H"}, none},
      {"{}", {"FL1", "Time"}, none},
      {R"({"x_parameter_index": 3})", full, "0,1 area"},
      {R"({"x_parameter_index": 2.0, "y_parameter_index": 3})", full, "0,1 area"},
      {R"({"x_parameter_index": -1, "y_parameter_index": 3})", full, "0,1 area"},
      {R"({"x_parameter_index": 1, "y_parameter_index": 0})", full, "1,0 height"},
      {R"({"x_parameter_index": 1, "y_parameter_index": 4})", full, "1,4 width"},
      {R"({"x_parameter_index": 4, "y_parameter_index": 0})", full,
       "[4] FSC-W vs [0] FSC-A is not an area-vs-height pair of one parameter; this tool fits area vs height only "
       "(e.g. FSC-A vs FSC-H). Omit the indices to let it choose."},
      {R"({"x_parameter_index": 5, "y_parameter_index": 0})", full, beyond},
  };
  for (const auto& [args, names, want] : cases) EXPECT_EQ(pair_text(args, names), want) << args << " " << names[0];
}

}  // namespace
}  // namespace qv::ai
