// Which channel a proposer call names (index, marker, the decision table and
// its three texts), single markers, and the byte rules of marker channels,
// scatter channels and the pulse measures of one detector.
#include <gtest/gtest.h>

#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/channels/pulse_channels.hpp"

namespace qv::ai {
namespace {

// Twelve channels: CD8 alone on 7, CD4 alone on 2 and 9, channel 5 names two markers.
std::vector<ChannelLabel> twelve() {
  return {{"FSC-A", ""}, {"SSC-A", ""},    {"FL1-A", "CD4"}, {"FL2-A", ""},    {"FL3-A", "CD45"}, {"FL4-A", "CD3 CD19"},
          {"FL5-A", ""}, {"FL6-A", "CD8"}, {"FL7-A", ""},    {"FL8-A", "cd4"}, {"FL9-A", ""},     {"Time", ""}};
}

// Folds the two outcomes, a channel index or an error text, into one string so that a single table
// can hold both.
std::string resolved(const std::string& args, const std::vector<ChannelLabel>& channels) {
  auto r = resolve_marker_channel(parse_json(args), channels);
  if (auto* i = std::get_if<std::size_t>(&r)) return std::to_string(*i);
  return std::get<std::string>(r);
}

TEST(ResolveMarkerChannel, FollowsTheDecisionTable) {
  const auto ch = twelve();
  const std::string required = "parameter_index is required (or name the marker, e.g. \"marker\": \"CD4\")";
  // An index counts only as a non-negative JSON integer, so 3.0, -1 and "3" are treated as
  // missing. A marker carried alone by exactly one channel overrides the index, even an invalid
  // 40. If the marker is ambiguous (CD4 on 2 and 9) or never alone (CD19), a valid index decides.
  // Tokens match whole, ignoring case, so CD45 is no candidate for CD4.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {R"({"parameter_index": 3})", "3"},
      {R"({"parameter_index": 3.0})", required},
      {R"({"parameter_index": -1})", required},
      {R"({"parameter_index": "3"})", required},
      {R"({"parameter_index": 3, "marker": "CD8"})", "7"},
      {R"({"parameter_index": 3, "marker": "CD4"})", "3"},
      {R"({"parameter_index": 3, "marker": "CD19"})", "3"},
      {R"({"parameter_index": 40})", "parameter_index 40 is not a channel of this file (0-11). Call list_parameters."},
      {R"({"parameter_index": 40, "marker": "cd8"})", "7"},
      {R"({"marker": " cd8 "})", "7"},
      {R"({"marker": "CD45"})", "4"},
      {R"({"marker": "CD19"})",
       "No channel in this file carries CD19 on its own, so no threshold can be found for it. Tell the user it is "
       "not measured here."},
      {R"({"marker": "Cd4"})", "Several channels carry Cd4; pass parameter_index (one of [2, 9])."},
      {R"({"marker": "   "})", required},
      {R"({"marker": 4})", required},
      {R"({})", required},
      {R"([3])", required},
  };
  for (const auto& [args, want] : cases) EXPECT_EQ(resolved(args, ch), want) << args;
  // With no channels the upper bound is printed as 0; an unsigned size minus one would wrap to a
  // huge number.
  EXPECT_EQ(resolved(R"({"parameter_index": 0})", {}),
            "parameter_index 0 is not a channel of this file (0-0). Call list_parameters.");
}

TEST(SingleMarkerOfChannel, NeedsExactlyOneToken) {
  EXPECT_EQ(single_marker_of_channel({"FL1-A", "CD4"}), "CD4");
  EXPECT_EQ(single_marker_of_channel({"FL5-A", "CD3 CD19"}), std::nullopt);
  const auto ch = twelve();
  // Channel 5 carries two markers, so neither can stand for it and the channel name is used
  // instead.
  EXPECT_EQ(marker_or_channel_name(ch, 5), "FL4-A");
  EXPECT_EQ(marker_or_channel_name(ch, 7), "CD8");
}

TEST(IsFluorescenceChannel, ByteRules) {
  for (const char* no : {"FSC-A", " ssc-h", "BSC-A", "Time", "TIME_MSW", "Event_length", "HDR-T", "Width"})
    EXPECT_FALSE(is_fluorescence_channel(no)) << no;
  // "TIME" sits in this list but is the one name expected to fail. "HDR-T2" passes although
  // "HDR-T" does not, and empty or blank names count as fluorescence.
  for (const char* yes : {"HDR-T2", "APC-A", "CD3", "FL1", "", "   ", "TIME"})
    EXPECT_EQ(is_fluorescence_channel(yes), std::string(yes) != "TIME") << yes;
  EXPECT_TRUE(is_scatter_channel(" bsc-a"));
  EXPECT_FALSE(is_scatter_channel("SS"));
}

std::vector<ChannelLabel> named(std::vector<std::string> names) {
  std::vector<ChannelLabel> out;
  for (auto& n : names) out.push_back({std::move(n), ""});
  return out;
}

TEST(PulseChannels, PairsWidthsAndScatterChoice) {
  const auto ch = named({"FSC-A", "FSC-H", "SSC-H", "FL1", "FSC-W"});
  // A pair needs two different measures of one detector: the same channel twice, FSC with SSC, and
  // FL1 without a suffix all fail. Index 9 lies past the five channels and must give false.
  EXPECT_TRUE(is_pulse_pair(ch, 0, 1));
  EXPECT_FALSE(is_pulse_pair(ch, 0, 0));
  EXPECT_FALSE(is_pulse_pair(ch, 0, 2));
  EXPECT_FALSE(is_pulse_pair(ch, 3, 0));
  EXPECT_FALSE(is_pulse_pair(ch, 0, 9));
  EXPECT_TRUE(is_width_channel(ch, 4));
  EXPECT_FALSE(is_width_channel(ch, 0));

  // The cases fix a ranking: area of the exact detector, area of a numbered one such as FSC1,
  // height, then the bare name. Width is never chosen, and between equals the first channel wins.
  const std::vector<std::pair<std::vector<std::string>, std::optional<std::size_t>>> choices = {
      {{"FSC1-A", "FSC-A"}, 1},  {{"FSC-H", "FSC1-A"}, 1},        {{"FSC", "FSC-H"}, 1},     {{"FSC", "FSC-W"}, 0},
      {{"FSC-W"}, std::nullopt}, {{"SSC-A", "FS"}, std::nullopt}, {{" fsc-a ", "FSC-A"}, 0},
  };
  for (const auto& [names, want] : choices) EXPECT_EQ(find_scatter_pulse_channel(names, "FSC"), want) << names[0];
}

}  // namespace
}  // namespace qv::ai
