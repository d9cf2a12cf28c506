/*
 * Checks the rule that a gate's boundaries must come from somewhere: a cut measured on that
 * channel, a number the user gave, or the end of the axis. Small builders make the gate arguments
 * and the user numbers, and one runner passes them with a fixed channel list and range table to
 * check_boundary_provenance. The result carries one complaint for a channel that fails and a flag
 * for gates resting on px9 cuts alone. Complaints are compared word for word, so a change of
 * wording or number format shows up here.
 */
#include "app/copilot/proposals/boundary_provenance.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qv::ai {
namespace {

using S = std::vector<std::string>;

// Channel 0 FSC-A, 1 CD4 on FL1-A, 2 CD8 on FL2-A, 3 unlabelled FL3-A, 4 FL4-A labelled "Custom".
const std::vector<ChannelLabel> kChannels{
    {"FSC-A", ""}, {"FL1-A", "CD4"}, {"FL2-A", "CD8"}, {"FL3-A", ""}, {"FL4-A", ""}};

Json range_gate(std::uint64_t c, double lo, double hi) {
  return Json{{"gate_type", "range"}, {"x_parameter_index", c}, {"coordinates", {{"min", lo}, {"max", hi}}}};
}

// By default channels 1 to 4 span 0 to 10000 and channel 0 has no range. Passing `{}` as the table
// takes all ranges away, and with them the axis end as an explanation.
BoundaryCheck run(const std::vector<std::uint64_t>& channels, const ConversationEvidence& e, const Json& args,
                  ChannelRangeCache table = {{1, {0, 10000}}, {2, {0, 10000}}, {3, {0, 10000}}, {4, {0, 10000}}}) {
  return check_boundary_provenance(channels, e, args, kChannels, RangeSource{table, std::nullopt});
}

// No population stands for a message that named no marker. `words` holds the message's words in
// lower case, which can tie the number to a channel by its name.
UserNumber said(double v, std::optional<std::string> population, S words = {}) {
  return UserNumber{std::move(words), std::move(population), v};
}

TEST(BoundaryProvenance, Scenarios) {
  struct Case {
    const char* what;
    std::vector<std::uint64_t> channels;
    std::vector<std::pair<std::uint64_t, MeasuredCut>> cuts;
    std::vector<UserNumber> users;
    Json arguments;
    S complaints;
    bool px9_only = false;
  };
  // Shared by the cases that need one measured value; 1 % of it is 12, so 1211 still matches 1200.
  const MeasuredCut a{1200, CutSource::analysis};
  // A user number without a population serves any channel. One said about CD4+ does not serve the
  // CD8 channel unless its words name that channel, as "fl2-a" or just "fl2". It does serve an
  // unlabelled fluorescence channel when the gate uses only that one, but not when it uses both 3
  // and 4. An ellipse needs only its centre explained: 1200 passes although the edges 423 and 1977
  // match nothing. Without `radius_y` the other radius is used, so the Y values shown are 5000,
  // 5000 - 777 = 4223 and 5000 + 777 = 5777.
  const std::vector<Case> cases = {
      {"a measured cut and the axis end", {1}, {{1, a}}, {}, range_gate(1, 1200, 9960), {}, false},
      {"within 1 % of the cut", {1}, {{1, a}}, {}, range_gate(1, 1211, 9999), {}, false},
      {"model cuts only",
       {1},
       {{1, {1200, CutSource::px9}}, {1, {3000, CutSource::px9}}},
       {},
       range_gate(1, 1200, 3000),
       {},
       true},
      {"a model cut and an analysis value",
       {1},
       {{1, {1200, CutSource::px9}}, {1, {3000, CutSource::analysis}}},
       {},
       range_gate(1, 1200, 3000),
       {},
       false},
      {"the end of the axis records nothing", {1}, {}, {}, range_gate(1, 10, 9990), {}, false},
      {"a cut on another channel",
       {1},
       {{2, a}},
       {},
       range_gate(1, 1200, 9990),
       {"channel [1] FL1-A (CD4): its boundaries (1200, 9990) are not all a cut measured on that channel in this "
        "conversation, a number the user gave, or the end of the axis"}},
      {"no coordinates for a quadrant",
       {1, 2},
       {{1, a}},
       {},
       Json{{"gate_type", "quadrant"},
            {"x_parameter_index", 1},
            {"y_parameter_index", 2},
            {"coordinates", {{"center_x", 1200}, {"center_y", 5}}}},
       {"channel [1] FL1-A: no coordinates were given and no proposal was named",
        "channel [2] FL2-A: no coordinates were given and no proposal was named"}},
      {"a number from a message naming no marker", {2}, {}, {said(1200, std::nullopt)}, range_gate(2, 1200, 9990), {}},
      {"a CD4 number on the CD8 channel",
       {2},
       {},
       {said(1200, "CD4+")},
       range_gate(2, 1200, 9990),
       {"channel [2] FL2-A (CD8): its boundaries (1200, 9990) are not all a cut measured on that channel in this "
        "conversation, a number the user gave, or the end of the axis"}},
      {"a CD4 number whose words name the CD8 channel",
       {2},
       {},
       {said(1200, "CD4+", {"cut", "fl2-a", "at"})},
       range_gate(2, 1200, 9990),
       {}},
      {"a CD4 number by the base name", {2}, {}, {said(1200, "CD4+", {"fl2"})}, range_gate(2, 1200, 9990), {}},
      {"a CD8 number on the CD8 channel", {2}, {}, {said(1200, "CD8lo")}, range_gate(2, 1200, 9990), {}},
      {"the only unlabelled fluorescence channel", {3}, {}, {said(1200, "CD4+")}, range_gate(3, 1200, 9990), {}},
      {"one of two unlabelled fluorescence channels",
       {3, 4},
       {},
       {said(1200, "CD4+")},
       Json{{"gate_type", "rectangle"},
            {"x_parameter_index", 3},
            {"y_parameter_index", 4},
            {"coordinates", {{"x_min", 1200}, {"x_max", 9990}, {"y_min", 1}, {"y_max", 9999}}}},
       {"channel [3] FL3-A: its boundaries (1200, 9990) are not all a cut measured on that channel in this "
        "conversation, a number the user gave, or the end of the axis"}},
      {"an ellipse by its centre",
       {1},
       {},
       {said(1200, std::nullopt)},
       Json{{"gate_type", "ellipse"},
            {"x_parameter_index", 1},
            {"y_parameter_index", 2},
            {"coordinates", {{"center_x", 1200}, {"center_y", 5000}, {"radius_x", 777}}}},
       {}},
      {"an ellipse whose Y centre is unexplained",
       {1, 2},
       {},
       {said(1200, "CD4+")},
       Json{{"gate_type", "ellipse"},
            {"x_parameter_index", 1},
            {"y_parameter_index", 2},
            {"coordinates", {{"center_x", 1200}, {"center_y", 5000}, {"radius_x", 777}}}},
       {"channel [2] FL2-A (CD8): its boundaries (5000, 4223, 5777) are not all a cut measured on that channel in this "
        "conversation, a number the user gave, or the end of the axis"}},
  };
  for (const Case& c : cases) {
    // Fresh evidence for every case, since cuts left from an earlier one would explain boundaries
    // they should not.
    ConversationEvidence e;
    // A channel may occur twice in `cuts`; its values then join one list, as in the cases with
    // 1200 and 3000.
    for (const auto& [ch, cut] : c.cuts) e.measured_cuts[ch].push_back(cut);
    e.user_numbers = c.users;
    const BoundaryCheck r = run(c.channels, e, c.arguments);
    EXPECT_EQ(r.complaints, c.complaints) << c.what;
    EXPECT_EQ(r.px9_only, c.px9_only) << c.what;
  }
}

TEST(BoundaryProvenance, PolygonFourInFive) {
  ConversationEvidence e;
  for (double v : {100.0, 200.0, 300.0, 400.0, 500.0, 600.0, 700.0, 800.0}) e.file(1, v, CutSource::proposal);
  // Y is 50 on channel 0 throughout. The runs below check channel 1 only, so just the X values
  // count towards the share.
  auto polygon = [](std::vector<double> xs) {
    Json vertices = Json::array();
    for (double x : xs) vertices.push_back({x, 50});
    return Json{{"gate_type", "polygon"},
                {"x_parameter_index", 1},
                {"y_parameter_index", 0},
                {"coordinates", {{"vertices", vertices}}}};
  };
  // 8 of 10 explained.
  EXPECT_TRUE(run({1}, e, polygon({100, 200, 300, 400, 500, 600, 700, 800, 4321, 5432})).clean());
  // 7 of 10: the complaint shows the first four values.
  const BoundaryCheck seven = run({1}, e, polygon({4321, 200, 300, 400, 500, 600, 700, 800, 5432, 6543}));
  // The values keep the order of the vertices and include explained ones: 4321 is unexplained, but
  // 200 to 400 are measured cuts. The other two unexplained values, 5432 and 6543, fall beyond the
  // first four and are not shown.
  EXPECT_EQ(seven.complaints,
            (S{"channel [1] FL1-A (CD4): its boundaries (4321, 200.0, 300.0, 400.0) are not all a cut measured on "
               "that channel in this conversation, a number the user gave, or the end of the axis"}));
}

TEST(BoundaryProvenance, MissingRangeAndNonFiniteValues) {
  ConversationEvidence e;
  e.file(1, 0, CutSource::analysis);
  // No range: no end of axis, and the tolerance of a cut at 0 is 1e-9.
  EXPECT_TRUE(run({1}, e, range_gate(1, 0, 1e-9), {}).clean());
  // The lower bound 0 equals the cut in both checks, so the upper bound alone decides. A purely
  // relative 1 % of 0 would be no tolerance at all.
  EXPECT_FALSE(run({1}, e, range_gate(1, 0, 1e-6), {}).clean());

  // An infinite coordinate is never at the end of an axis, and no infinite
  // number explains anything.
  const double inf = std::numeric_limits<double>::infinity();
  ConversationEvidence told;
  told.user_numbers = {said(inf, std::nullopt)};
  told.measured_cuts[1].push_back({inf, CutSource::analysis});
  // 9990 is accepted as the axis end, which leaves the infinite bound to decide, even though the
  // same infinity was both measured and said.
  EXPECT_FALSE(run({1}, told, range_gate(1, 9990, inf)).clean());
  // Here 1234 decides. With a tolerance of 1 % of infinity, itself infinite, an infinite number
  // would lie within reach of every boundary.
  EXPECT_FALSE(run({1}, told, range_gate(1, 1234, 9990)).clean());
}

}  // namespace
}  // namespace qv::ai
