// The proposer tools on real files read in place: find_threshold's cuts,
// counts and channel scales against numpy (tools/reference/
// find_threshold_counts.py), the CD4 x CD8 quadrants inside a CD3+ gate, and
// the singlet proposer's pair on each instrument's naming.
#include <gtest/gtest.h>

#include <cmath>

#include "app/copilot/proposers/channel_scale.hpp"
#include "app/copilot/proposers/find_threshold.hpp"
#include "app/copilot/proposers/quadrants.hpp"
#include "app/copilot/proposers/singlet_proposer.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Builds an ungated population from the file's own header. Channels are pushed in file order, so a
// position in the list is also the parameter index the tools take. A missing long name becomes an
// empty label. Spillover is attached only when the caller asks for it and the file carries one.
ProposerPopulation whole_file(const std::filesystem::path& path, bool own_spillover = false) {
  ProposerPopulation pop;
  pop.name = "All events";
  pop.path = path.string();
  auto file = get_or_load_fcs_file(pop.path);
  for (const FcsParameter& p : file->parameters) pop.channels.push_back({p.short_name, p.long_name.value_or("")});
  if (own_spillover && file->spillover)
    pop.spillover = SpilloverArgs{file->spillover->channels, file->spillover->values};
  return pop;
}

void expect_scale(const Json& want, const ChannelScale& got, const std::string& what) {
  // The bounds are compared exactly, without tolerance, so the reference file has to hold them at
  // full double precision.
  EXPECT_EQ(got.min, want["min"].get<double>()) << what;
  EXPECT_EQ(got.max, want["max"].get<double>()) << what;
  EXPECT_EQ(got.top, want["top"].get<double>()) << what;
}

// Each case runs the tool once and then checks the parts beneath it separately: the cut, the
// channel scale and the counts. A case without "y" is a single threshold; one with "y" must give
// four quadrant proposals that carry an x and a y cut.
TEST(ProposersRealFiles, CutsCountsAndScalesMatchNumpy) {
  QV_REQUIRE_SHARED_DATA(data);
  const Json fixture = parse_json(test::read_file(test::fixture("proposers/find_threshold_reference.json")));
  for (const Json& c : fixture["cases"]) {
    const std::string file = c["file"].get<std::string>();
    const std::uint64_t x = c["x"].get<std::uint64_t>();
    const ProposerPopulation pop = whole_file(data / file);
    Json args{{"parameter_index", x}};
    // The y key is added only when the case has one, because its presence is what turns the call
    // into a quadrant request.
    if (c.contains("y")) args["y_parameter_index"] = c["y"];
    std::uint64_t counter = 0;
    const ProposerOutcome o = run_find_threshold(args, pop, counter);
    ASSERT_FALSE(o.failed) << file << ": " << o.text;
    const Json& provenance = o.proposals.at(0).arguments["provenance"];
    // The tolerance is relative: a reference cut of 800 allows a difference of 8e-7. For a
    // reference of 0 it shrinks to nothing and the values must be equal.
    EXPECT_NEAR(o.proposals[0].cuts[0].value, c["cut_x"].get<double>(), 1e-9 * std::abs(c["cut_x"].get<double>()))
        << file;
    auto sx = measure_channel_scale(pop, x);
    ASSERT_TRUE(std::holds_alternative<ChannelScale>(sx)) << file;
    expect_scale(c["x_scale"], std::get<ChannelScale>(sx), file + " x");
    // A single threshold has no second cut or quadrants to compare, so its check ends with the
    // number of events above the cut.
    if (!c.contains("y")) {
      EXPECT_EQ(provenance["above"], c["above"]) << file;
      continue;
    }
    ASSERT_EQ(o.proposals.size(), 4u) << file;
    const double cy = o.proposals[0].cuts[1].value;
    EXPECT_NEAR(cy, c["cut_y"].get<double>(), 1e-9 * std::abs(c["cut_y"].get<double>())) << file;
    auto sy = measure_channel_scale(pop, c["y"].get<std::uint64_t>());
    ASSERT_TRUE(std::holds_alternative<ChannelScale>(sy)) << file;
    expect_scale(c["y_scale"], std::get<ChannelScale>(sy), file + " y");
    const PopulationColumns cols =
        load_population_columns(pop.path, {x, c["y"].get<std::uint64_t>()}, std::nullopt, std::nullopt);
    // Counted at the reference's cuts and not at the tool's. The two may differ within the
    // tolerance above, and an event lying between them would change a count that is compared
    // exactly.
    const auto counts =
        count_quadrants(cols.columns[0], cols.columns[1], c["cut_x"].get<double>(), c["cut_y"].get<double>());
    for (std::size_t q = 0; q < 4; ++q)
      EXPECT_EQ(counts[q], c["quadrants"][q].get<std::uint64_t>()) << file << " " << q;
  }
}

// Works in two stages as a user would: find the CD3 cut, gate on its positive side, then split
// that gate by CD4 and CD8.
TEST(ProposersRealFiles, Cd4Cd8QuadrantsInsideTheCd3Gate) {
  QV_REQUIRE_SHARED_DATA(data);
  ProposerPopulation pop = whole_file(data / "fcs/instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs");
  // The same counter serves both calls, so proposal numbers run on through the session. The
  // quadrants therefore start at P3 and do not reuse an earlier id.
  std::uint64_t counter = 0;
  const ProposerOutcome cd3 = run_find_threshold(parse_json(R"({"marker": "CD3"})"), pop, counter);
  ASSERT_FALSE(cd3.failed) << cd3.text;
  const GateProposal& cd3_plus = cd3.proposals[0];
  EXPECT_EQ(cd3_plus.arguments["name"], "CD3+");
  EXPECT_EQ(cd3_plus.arguments["x_parameter_index"], 5u);
  const Json& range = cd3_plus.arguments["coordinates"];
  // The name and parent name affect what is reported, while the gate is what restricts the events.
  // They have to be set together, or the text would claim a population that was not measured. The
  // gate takes its limits from the proposal's own coordinates, and its index 5 is the one checked
  // above.
  pop.name = "CD3+";
  pop.parent_gate_name = "CD3+";
  pop.gate = read_gate_spec(Json{{"type", "range"}, {"param_index", 5}, {"min", range["min"]}, {"max", range["max"]}});
  const ProposerOutcome q = run_find_threshold(parse_json(R"({"marker": "CD4", "y_marker": "CD8"})"), pop, counter);
  ASSERT_FALSE(q.failed) << q.text;
  ASSERT_EQ(q.proposals.size(), 4u);
  EXPECT_EQ(q.proposals[0].id, "P3");
  EXPECT_EQ(q.proposals[0].arguments["name"], "CD4+CD8-");
  EXPECT_EQ(q.proposals[0].arguments["x_parameter_index"], 8u);
  EXPECT_EQ(q.proposals[0].arguments["y_parameter_index"], 4u);
  EXPECT_EQ(q.proposals[0].arguments["parent_gate_name"], "CD3+");
  EXPECT_EQ(q.proposals[0].arguments["provenance"]["measuredIn"], "CD3+");
  EXPECT_NE(q.text.find("\"parent_gate_name\": \"CD3+\""), std::string::npos);
  // The four quadrants share every event of the gate.
  const PopulationColumns cols = load_population_columns(pop.path, {8, 4}, pop.gate, std::nullopt);
  // Splits the gated events at the cuts the tool proposed. The sum equals the population only if
  // an event lying exactly on a cut is counted in one quadrant, neither twice nor not at all.
  const auto counts =
      count_quadrants(cols.columns[0], cols.columns[1], q.proposals[0].cuts[0].value, q.proposals[0].cuts[1].value);
  EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3], cols.population_events);
  // The reply must quote the size of the gated population, not that of the file.
  EXPECT_NE(q.text.find("(" + std::to_string(cols.population_events) + " events, raw"), std::string::npos) << q.text;
}

TEST(ProposersRealFiles, SingletPairByInstrumentNaming) {
  QV_REQUIRE_SHARED_DATA(data);
  struct Case {
    const char* file;
    bool spill;
    std::size_t x, y;
    // True when the pair's second channel is a pulse width. Such a proposal carries one cut; an
    // area and height pair carries none.
    bool width;
  };
  const std::vector<Case> cases = {
      {"fcs/compensation/test_comp_example.fcs", true, 0, 1, true},
      {"fcs/instruments/Accuri - C6.fcs", false, 0, 6, false},
      {"fcs/instruments/Applied Biosystems - Attune.fcs", false, 2, 10, false},
      {"fcs/instruments/Beckman Coulter - MoFlo Astrios - linear settings.fcs", false, 15, 14, false},
      {"fcs/instruments/Saeys_11.fcs", false, 8, 9, false},
  };
  for (const Case& c : cases) {
    const ProposerPopulation pop = whole_file(data / c.file, c.spill);
    auto pair = choose_singlet_pair(Json::object(), pop.channels);
    // The streamed message is evaluated only when the assertion fails. That is why std::get may
    // ask for the string alternative here: on success it is not reached, and on failure it holds
    // the reason.
    ASSERT_TRUE(std::holds_alternative<SingletPair>(pair)) << c.file << ": " << std::get<std::string>(pair);
    EXPECT_EQ(std::get<SingletPair>(pair).x, c.x) << c.file;
    EXPECT_EQ(std::get<SingletPair>(pair).y, c.y) << c.file;
    EXPECT_EQ(std::get<SingletPair>(pair).width, c.width) << c.file;
    std::uint64_t counter = 0;
    const ProposerOutcome o = run_propose_singlet_gate(Json::object(), pop, counter);
    // A real file may give no usable singlet fit, so a refusal is accepted as long as it has the
    // fixed opening and leaves the counter at 0. The choice of channels has already been checked
    // by then.
    if (o.failed) {
      EXPECT_EQ(o.text.rfind("No singlet gate proposed: ", 0), 0u) << c.file << ": " << o.text;
      EXPECT_EQ(counter, 0u);
      continue;
    }
    ASSERT_EQ(o.proposals.size(), 1u);
    const GateProposal& p = o.proposals[0];
    EXPECT_EQ(p.id, "P1");
    EXPECT_EQ(p.arguments["name"], "Singlets");
    EXPECT_EQ(p.arguments["gate_type"], "polygon");
    EXPECT_EQ(p.arguments["coordinates"]["vertices"].size(), 4u);
    // A coordinate that is not finite would be written as null, so this catches a broken polygon
    // that still has four vertices.
    for (const Json& v : p.arguments["coordinates"]["vertices"]) EXPECT_TRUE(v[0].is_number() && v[1].is_number());
    EXPECT_EQ(p.cuts.size(), c.width ? 1u : 0u) << c.file;
    EXPECT_EQ(o.text.rfind("Proposal P1: 'Singlets', ", 0), 0u) << o.text;
  }
}

// Without a marker label the channel's own name stands in for it, both in the gate name, "APC-A+",
// and in the heading.
TEST(ProposersRealFiles, UnlabelledChannelIsNamedByItself) {
  QV_REQUIRE_SHARED_DATA(data);
  const ProposerPopulation pop = whole_file(data / "fcs/instruments/Saeys_11.fcs");
  std::uint64_t counter = 0;
  const ProposerOutcome o = run_find_threshold(parse_json(R"({"parameter_index": 0})"), pop, counter);
  ASSERT_FALSE(o.failed) << o.text;
  EXPECT_EQ(o.proposals[0].arguments["name"], "APC-A+");
  EXPECT_EQ(o.text.rfind("Threshold for [0] APC-A in All events: ", 0), 0u) << o.text;
  // No marker on the channel: no PX-9 note at all.
  EXPECT_EQ(o.text.find("PX-9"), std::string::npos);
}

}  // namespace
}  // namespace qv::ai
