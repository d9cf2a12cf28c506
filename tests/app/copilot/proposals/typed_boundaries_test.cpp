/*
 * Feeds gates with typed coordinates to hand_typed_boundary_check and compares the complaints that
 * come back. open_file turns an FCS file into a path, a workspace context and a channel table; the
 * polygon helper or a JSON literal supplies the gate, and a ConversationEvidence holds what was
 * measured or typed in the conversation. Between calls the evidence, the gate or the context
 * changes, which ties a complaint to its cause. Channel names are asserted before use, because the
 * gates refer to channels by index and a shifted table would test the wrong columns.
 */
#include "app/copilot/proposals/typed_boundaries.hpp"

#include <gtest/gtest.h>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/channels/compensation_context.hpp"
#include "app/copilot/channels/singlet_corridor.hpp"
#include "app/copilot/proposals/gate_vocabulary.hpp"
#include "app/analysis/fcs_info.hpp"
#include "app/session/file_cache.hpp"
#include "tests/support/compensation_example.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

namespace fs = std::filesystem;
using S = std::vector<std::string>;

// The file as a turn sees it: its path and the channel table of the Copilot.
struct OpenFile {
  std::string path;
  WorkspaceContext context;
  std::vector<ChannelLabel> channels;
  GuardFile guard() const { return GuardFile{path, channels}; }
};

// The context is taken by value, so a caller can pass the same one again; whatever
// active_file_path it carried is replaced by p.
OpenFile open_file(const fs::path& p, WorkspaceContext context = {}) {
  OpenFile f;
  f.path = p.string();
  context.active_file_path = f.path;
  f.context = std::move(context);
  // Must come after the context is complete, since the table is built from it. A spillover matrix
  // set on f.context later would not reach f.channels.
  f.channels = channel_alias_table(build_fcs_info(f.path).parameters, f.context);
  return f;
}

// Channels and values come from the same CSV and are set together, as the values only have meaning
// against that channel list. Call it before open_file, which takes the context as it is at that
// moment.
void set_matrix(WorkspaceContext& context, const fs::path& csv_path) {
  SpilloverArgs matrix = test::read_spillover_csv(csv_path);
  context.spillover_channels = std::move(matrix.channels);
  context.spillover_values = std::move(matrix.values);
}

Json polygon(std::uint64_t x, std::uint64_t y, const std::vector<std::pair<double, double>>& points,
             const char* name = "Singlets") {
  Json vertices = Json::array();
  // Each point becomes a two-number array. The order of the points is kept, and complaints list a
  // channel's boundaries in this same vertex order.
  for (auto [a, b] : points) vertices.push_back({a, b});
  return Json{{"name", name},
              {"gate_type", "polygon"},
              {"x_parameter_index", x},
              {"y_parameter_index", y},
              {"coordinates", {{"vertices", vertices}}}};
}

// A band of half-width `width` (in y) around y = slope * x + intercept + shift.
std::vector<std::pair<double, double>> band(const proposer::SingletTrend& t, double shift, double width) {
  // With slope 0.5, intercept 100 and shift -50, x = 1000 gives y = 550. The corners run lower
  // left, lower right, upper right, upper left; swapping the last two would make the outline cross
  // itself.
  auto at = [&](double x) { return t.slope * x + t.intercept + shift; };
  return {{t.x_lo, at(t.x_lo) - width},
          {t.x_hi, at(t.x_hi) - width},
          {t.x_hi, at(t.x_hi) + width},
          {t.x_lo, at(t.x_lo) + width}};
}

TEST(TypedBoundaries, SingletGatesOnAreaAndHeight) {
  QV_REQUIRE_SHARED_DATA(data);
  const OpenFile file = open_file(data / "fcs" / "instruments" / "Accuri - C6.fcs");
  ASSERT_EQ(file.channels[0].name, "FSC-A");
  ASSERT_EQ(file.channels[6].name, "FSC-H");
  const std::string label = "[0] FSC-A vs [6] FSC-H";

  // The trend is fitted on the file itself, so the good and the bad polygon below are placed
  // relative to the measured diagonal and not at fixed coordinates.
  SingletTrendContext trend_context{check_compensation_context(file.context), {}, 0};
  const SingletTrendOutcome trend = build_singlet_corridor_gate(file.path, 0, 6, std::nullopt, trend_context);
  ASSERT_TRUE(std::holds_alternative<proposer::SingletTrend>(trend));
  const auto& t = std::get<proposer::SingletTrend>(trend);
  // The trend's FSC-H at the upper end of its x range, h. There `along` spans 0.96 h to 1.04 h,
  // while `off`, shifted down by half, spans 0.46 h to 0.54 h and so misses the diagonal by a wide
  // margin.
  const double height = t.slope * t.x_hi + t.intercept;
  const Json along = polygon(0, 6, band(t, 0, 0.04 * height));
  const Json off = polygon(0, 6, band(t, -0.5 * height, 0.04 * height));

  ConversationEvidence none;
  ConversationEvidence analysed;  // analysed in the other order
  // The record has FSC-H on x and FSC-A on y, the gate the reverse. The case "along the diagonal"
  // passes only because the pair is matched in either order.
  record_tool_values(analysed, "analyze_bivariate_distribution",
                     Json{{"x_parameter_index", 6}, {"y_parameter_index", 0}}, "X: min 1 max 2", false, "");

  Json rectangle{{"name", "Singlets"},
                 {"gate_type", "rectangle"},
                 {"x_parameter_index", 0},
                 {"y_parameter_index", 6},
                 {"coordinates", {{"x_min", 1}, {"x_max", 2}, {"y_min", 1}, {"y_max", 2}}}};
  // The vertices stay in place here; a gate type that is not text still gets the same complaint as
  // a gate without coordinates.
  Json numeric_type = along;
  numeric_type["gate_type"] = 7;
  Json no_coordinates = along;
  no_coordinates.erase("coordinates");
  Json scatter = along;
  scatter["y_parameter_index"] = 1;  // FSC-A vs SSC-A: no pulse pair, no marker

  struct Case {
    const char* what;
    // A reference to one of the two evidence objects above, which must outlive the case list.
    const ConversationEvidence& evidence;
    Json arguments;
    // Compared as a whole list, so an extra complaint or another order fails as well; an empty
    // list means the gate passes.
    S complaints;
  };
  const std::vector<Case> cases = {
      {"no coordinates",
       analysed,
       no_coordinates,
       {"no coordinates were given and no proposal was named for this singlet gate on " + label}},
      {"a gate type that is no text",
       analysed,
       numeric_type,
       {"no coordinates were given and no proposal was named for this singlet gate on " + label}},
      {"a rectangle",
       analysed,
       rectangle,
       {"a singlet gate on area vs height is a narrow diagonal band along " + label +
        "; a rectangle cannot follow it"}},
      {"never analysed",
       none,
       along,
       {"its vertices were not built from analyze_bivariate_distribution of " + label + " in this conversation"}},
      {"along the diagonal", analysed, along, {}},
      {"scatter gate", none, scatter, {}},
  };
  for (const Case& c : cases) {
    const BoundaryCheck r = hand_typed_boundary_check(c.evidence, {}, c.arguments, file.guard(), file.context);
    EXPECT_EQ(r.complaints, c.complaints) << c.what;
    EXPECT_FALSE(r.px9_only) << c.what;
  }

  // Same evidence as the passing polygon, so the position alone causes this complaint. Only its
  // beginning is compared, because the text goes on after the colon.
  const BoundaryCheck wrong = hand_typed_boundary_check(analysed, {}, off, file.guard(), file.context);
  ASSERT_EQ(wrong.complaints.size(), 1u);
  EXPECT_TRUE(wrong.complaints[0].starts_with("it does not follow this file's singlet diagonal on " + label +
                                              " (singlet_off_corridor:"))
      << wrong.complaints[0];
  evict_fcs_file(file.path);
}

// An area-width gate needs no earlier bivariate analysis; each axis is instead judged by whether
// its numbers can be explained, which gives one complaint per channel, x before y.
TEST(TypedBoundaries, WidthSingletGateByProvenance) {
  QV_REQUIRE_SHARED_DATA(data);
  const OpenFile file = open_file(data / "fcs" / "instruments" / "Applied Biosystems - Attune.fcs");
  ASSERT_EQ(file.channels[2].name, "FSC-A");
  ASSERT_EQ(file.channels[18].name, "FSC-W");
  const Json gate = polygon(2, 18, {{1e6, 20}, {4e6, 20}, {4e6, 60}, {1e6, 60}});

  ConversationEvidence none;
  const BoundaryCheck refused = hand_typed_boundary_check(none, {}, gate, file.guard(), file.context);
  ASSERT_EQ(refused.complaints.size(), 2u);
  // All four vertices are listed, repeats included, so x reads 1e6, 4e6, 4e6, 1e6. The text is
  // formatted by size: 1e6 appears as 1000000, while 20 on the width axis appears as 20.0.
  EXPECT_TRUE(refused.complaints[0].starts_with(
      "channel [2] FSC-A (FSC-A): its boundaries (1000000, 4000000, 4000000, 1000000)"))
      << refused.complaints[0];
  EXPECT_TRUE(refused.complaints[1].starts_with("channel [18] FSC-W (FSC-W): its boundaries (20.0, 20.0, 60.0, 60.0)"))
      << refused.complaints[1];

  // Cuts of the built-in model explain it, but a width gate never carries the model's flag.
  ConversationEvidence model;
  // Two cuts per channel suffice for four vertices, since each vertex uses one of two values per
  // axis. A cut is filed under its channel index, so 20 and 60 have to be under 18.
  for (double v : {1e6, 4e6}) model.file(2, v, CutSource::px9);
  for (double v : {20.0, 60.0}) model.file(18, v, CutSource::px9);
  const BoundaryCheck passed = hand_typed_boundary_check(model, {}, gate, file.guard(), file.context);
  EXPECT_TRUE(passed.clean());
  EXPECT_FALSE(passed.px9_only);
  evict_fcs_file(file.path);
}

TEST(TypedBoundaries, MarkerGateOnCompensatedRanges) {
  QV_REQUIRE_SHARED_DATA(data);
  const fs::path dir = data / "fcs" / "compensation";
  WorkspaceContext context;
  set_matrix(context, dir / "comp_complete_example.csv");
  const OpenFile file = open_file(dir / "test_comp_example.fcs", context);
  ASSERT_EQ(file.channels[11].name, "PacBlu-A");
  ASSERT_EQ(file.channels[11].label, "CD4");

  // The compensated extent (numpy) is -419.66 .. 5948.42; 5920 lies within
  // half a percent of its end but not of the raw column's end (5960).
  const Json gate{{"name", "CD4+"},
                  {"gate_type", "range"},
                  {"x_parameter_index", 11},
                  {"coordinates", {{"min", 1200}, {"max", 5920}}}};
  // One complaint covers both boundaries even where only one of them lacks a source: 1200 is
  // unexplained without evidence, though 5920 counts as the axis end.
  const std::string complaint =
      "channel [11] PacBlu-A (CD4): its boundaries (1200, 5920) are not all a cut measured on that channel in this "
      "conversation, a number the user gave, or the end of the axis";

  // Sends the text through the real request analysis, so the tests also cover how numbers are
  // read: "1,200" has to arrive as 1200, tied to the marker named beside it.
  auto told = [](const char* message) {
    RequestAnalysis request;
    analyze_recent_requests({ChatMessage{ChatRole::User, message, {}, {}, {}}}, request);
    ConversationEvidence e;
    e.user_numbers = request.typed_numbers;
    return e;
  };
  ConversationEvidence none;
  EXPECT_EQ(hand_typed_boundary_check(none, {}, gate, file.guard(), file.context).complaints, S{complaint});
  // Two different sources explain this gate: the user's 1200 for the lower boundary and the
  // compensated axis end for 5920, which lies 28.42 below 5948.42. No cut of the model is
  // involved.
  const BoundaryCheck cut = hand_typed_boundary_check(told("cut CD4 at 1,200"), {}, gate, file.guard(), file.context);
  EXPECT_TRUE(cut.clean()) << (cut.complaints.empty() ? "" : cut.complaints[0]);
  EXPECT_FALSE(cut.px9_only);
  // A number of another marker does not explain a CD4 boundary.
  EXPECT_EQ(hand_typed_boundary_check(told("cut CD3 at 1,200"), {}, gate, file.guard(), file.context).complaints,
            S{complaint});
  // A number past the double range explains nothing, even with no marker named.
  Json inner = gate;
  // 3000 is far from either end of the axis, so both boundaries now depend on what the user typed.
  inner["coordinates"]["max"] = 3000;
  EXPECT_FALSE(hand_typed_boundary_check(told("use 1e999 and 9^999"), {}, inner, file.guard(), file.context).clean());
  EXPECT_TRUE(hand_typed_boundary_check(told("use 1200 and 3000"), {}, inner, file.guard(), file.context).clean());

  // Without the matrix the raw range stands, whose end 5920 is not.
  const OpenFile raw = open_file(dir / "test_comp_example.fcs");
  EXPECT_EQ(hand_typed_boundary_check(told("cut CD4 at 1,200"), {}, gate, raw.guard(), raw.context).complaints,
            S{complaint});
  // An inconsistent compensation report leaves no ranges at all: 5920 is no axis end.
  WorkspaceContext broken = file.context;
  // Leaves the matrix one value short for its channel list. The channel table in guard() still
  // comes from the intact matrix, so the changed outcome is due to the ranges alone.
  broken.spillover_values->pop_back();
  EXPECT_EQ(hand_typed_boundary_check(told("cut CD4 at 1,200"), {}, gate, file.guard(), broken).complaints,
            S{complaint});
  evict_fcs_file(file.path);
}

// The MACSQuant file names its time channel HDR-TM and labels it "Time": a
// gate on it is no marker gate, and its typed boundaries need no evidence.
TEST(TypedBoundaries, TheTimeChannelOfTheMacsQuantFileIsNoMarkerChannel) {
  QV_REQUIRE_SHARED_DATA(data);
  const OpenFile file = open_file(data / "fcs" / "instruments" / "Miltenyi Biotec - MACSQuant Analyzer.fcs");
  ASSERT_EQ(file.channels[0].name, "HDR-TM");
  ASSERT_EQ(file.channels[0].label, "Time");
  ASSERT_EQ(file.channels[5].name, "FL3-A");
  // Builds a range gate whose min and max belong to the x axis. A y index can be added, but the
  // gate then still has no boundaries for y.
  auto range = [](const char* name, std::uint64_t x, std::optional<std::uint64_t> y) {
    Json g{{"name", name},
           {"gate_type", "range"},
           {"x_parameter_index", x},
           {"coordinates", {{"min", 12.5}, {"max", 345.5}}}};
    if (y) g["y_parameter_index"] = *y;
    return g;
  };
  struct Case {
    Json gate;
    GateCategory category;
    std::vector<std::string> complaints;
  };
  const std::string cd3 =
      "channel [5] FL3-A (cd3 PE-A): its boundaries (12.5, 345.5) are not all a cut measured on that channel in this "
      "conversation, a number the user gave, or the end of the axis";
  // The time channel alone, or with channel 1, gives no marker gate. Channel 5 on x is judged by
  // its numbers; channel 5 on y makes it a marker gate too, but min and max bound only x, so the
  // complaint there is that coordinates are absent.
  for (const Case& c : std::vector<Case>{
           {range("Stable flow", 0, std::nullopt), GateCategory::other, {}},
           {range("Stable flow", 0, 1), GateCategory::other, {}},
           {range("CD3+", 5, std::nullopt), GateCategory::marker, {cd3}},
           {range("CD3+", 0, 5),
            GateCategory::marker,
            {"channel [5] FL3-A: no coordinates were given and no proposal was named"}},
       }) {
    EXPECT_EQ(gate_category(c.gate, file.channels), c.category) << c.gate.dump();
    EXPECT_EQ(hand_typed_boundary_check({}, {}, c.gate, file.guard(), file.context).complaints, c.complaints)
        << c.gate.dump();
  }
  evict_fcs_file(file.path);
}

}  // namespace
}  // namespace qv::ai
