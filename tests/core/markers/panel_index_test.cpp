// The panel's marker index: token sets of labels, combined channels, the
// gate-name mentions read against the panel, axis matching and the notes the
// parameter listing ends with, on written labels and on real files.
#include <gtest/gtest.h>

#include "core/fcs/reader.hpp"
#include "core/markers/panel_index.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

using Tokens = MarkerTokenSet;

// Ends each non-empty notes text checked below. The tests compare whole strings for equality, so
// one changed character, even a space where two literals join, fails them.
const std::string kClosing =
    "- A marker not annotated above (by the file or an analyst's alias) is not measured here: do not gate it "
    "on another channel; tell the user it is missing. If the user says an unlabelled channel carries it, ask "
    "them to set that channel's display name (Edit Parameter Names). A child gate's name may restate markers "
    "its parent gates selected.";

// Builds the expected note for one combined channel. `i` is the zero-based position in the whole
// channel list, and `marker` is the first marker in the order the label is written, so
// "CD3/CD14/CD19" names CD3 although CD14 sorts before it.
std::string combined_line(std::size_t i, const std::string& name, const std::string& label, const std::string& marker) {
  return "- [" + std::to_string(i) + "] " + name + " (" + label +
         ") is a combined dump/lineage channel: it cannot show which of its markers is positive, so it "
         "cannot define " +
         marker + "+ (or any one of them) alone. Gate it only as a whole (e.g. 'Lin-').";
}

// Dye names add no token, CD8a folds into CD8, and a viability dye becomes the shared token
// VIABILITY instead of its own name. Scatter and empty text give an empty set, which means the
// channel measures no marker.
TEST(PanelMarkerIndex, TokensOfLabels) {
  const std::pair<const char*, Tokens> cases[] = {
      {"CD4 PE", {"CD4"}},
      {"CD8a-PE", {"CD8"}},
      {"CD3/CD14/CD19", {"CD14", "CD19", "CD3"}},
      {"VIVID / CD14", {"CD14", "VIABILITY"}},
      {"CCR7 FITC", {"CCR7"}},
      {"IL17_CD95", {"CD95"}},
      {"FSC-A", {}},
      {"", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text_marker_tokens(text), expected) << text;
  EXPECT_EQ(channel_marker_tokens({"CD4", ""}), Tokens{"CD4"});  // falls back to the name
  EXPECT_EQ(channel_marker_tokens({"FL1-A", "CD8 FITC"}), Tokens{"CD8"});
  // The viability part and the empty piece between the two commas leave no entry, so the result
  // lists real markers only.
  EXPECT_EQ(combined_channel_markers("VIVID / CD14,,CD3"), (std::vector<std::string>{"CD14", "CD3"}));
}

// Positions matter here: channel 0 carries three markers at once, channel 1 only CD4 and channel 2
// only CD3. The cases below show when a gate on one of them may claim a marker.
TEST(PanelMarkerIndex, AxisMatchingOfNamedMarkers) {
  const std::vector<ChannelLabel> channels{{"FL1-A", "CD3/CD14/CD19"}, {"FL2-A", "CD4 PE"}, {"FL3-A", "CD3"}};
  const PanelMarkerIndex index = build_panel_marker_index(channels);
  EXPECT_EQ(index.all_tokens, (Tokens{"CD14", "CD19", "CD3", "CD4"}));
  // Position 7 lies past the three channels. It has to be skipped without ending the search, so
  // that channel 0 after it is still looked at.
  const std::vector<std::size_t> dump{0}, cd4{1}, none{}, outside{7, 0};

  // Keeps only the markers of a gate name and drops their levels, so "CD3-" and "CD3+" both
  // contribute plain CD3. The level is passed to the matcher separately.
  auto named = [&](const char* name) {
    Tokens t;
    for (const auto& m : name_marker_mentions(index, name)) t.insert(m.marker);
    return t;
  };
  const Tokens neg = named("CD3- lymphocytes"), pos = named("CD3+ T cells"), all = named("CD3+CD14+CD19+");
  // A low signal on a combined channel means that every marker on it is low, so a negative CD3 can
  // be read there.
  EXPECT_TRUE(marker_on_channels(index.channel_tokens, dump, "CD3", MarkerLevel::negative, &neg));
  // A high signal could come from CD14 or CD19 just as well, so a name that mentions CD3 alone
  // cannot claim it.
  EXPECT_FALSE(marker_on_channels(index.channel_tokens, dump, "CD3", MarkerLevel::positive, &pos));
  // Here the name mentions all three markers the channel carries, so nothing on the channel is
  // left unexplained and the positive match holds.
  EXPECT_TRUE(marker_on_channels(index.channel_tokens, dump, "CD3", MarkerLevel::positive, &all));
  EXPECT_FALSE(marker_on_channels(index.channel_tokens, dump, "CD3", MarkerLevel::dim, nullptr));
  EXPECT_TRUE(marker_on_channels(index.channel_tokens, cd4, "CD4", MarkerLevel::positive, nullptr));
  // Negative is not a free pass: the marker must still be on one of the given channels, and CD4 PE
  // does not carry CD3.
  EXPECT_FALSE(marker_on_channels(index.channel_tokens, cd4, "CD3", MarkerLevel::negative, nullptr));
  EXPECT_FALSE(marker_on_channels(index.channel_tokens, none, "CD4", MarkerLevel::negative, nullptr));
  EXPECT_TRUE(marker_on_channels(index.channel_tokens, outside, "CD14", MarkerLevel::negative, nullptr));
  EXPECT_TRUE(channel_carries_marker_alone(index.channel_tokens, 2, "CD3", nullptr));
  EXPECT_FALSE(channel_carries_marker_alone(index.channel_tokens, 0, "CD3", nullptr));
  // The full name set helps only with a channel that carries the marker. Channel 1 has no CD3, so
  // the answer stays false.
  EXPECT_FALSE(channel_carries_marker_alone(index.channel_tokens, 1, "CD3", &all));
}

TEST(PanelMarkerIndex, NameMentionsSortedFirstKept) {
  const std::vector<ChannelLabel> channels{{"FL1-A", "CD4"}};
  // Four mentions give three entries. The bare CD4 counts as positive and folds into the CD4+
  // before it, while CD4- stays separate because its level differs. CD8 is reported although no
  // channel of this panel carries it.
  const auto m = name_marker_mentions(build_panel_marker_index(channels), "CD4+CD4 CD4- CD8dim");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], (MarkerMention{"CD4", MarkerLevel::positive, true}));  // first kept: explicit
  EXPECT_EQ(m[1], (MarkerMention{"CD4", MarkerLevel::negative, true}));
  EXPECT_EQ(m[2], (MarkerMention{"CD8", MarkerLevel::dim, true}));
}

TEST(PanelMarkerIndex, MarkerNotesOfWrittenPanels) {
  // Without any marker token there are no notes at all, not even the heading; a label that only
  // repeats the scatter name changes nothing.
  EXPECT_EQ(marker_notes(std::vector<ChannelLabel>{{"FSC-A", ""}, {"SSC-A", "SSC-A"}}), "");
  EXPECT_EQ(marker_notes(std::vector<ChannelLabel>{{"FL1-A", "CD4 PE"}}), "\n\nMarker notes:\n" + kClosing);
  const std::vector<ChannelLabel> channels{
      {"FSC-A", ""}, {"FL1-A", "CD3/CD14/CD19"}, {"FL2-A", "VIVID / CD14"}, {"FL3-A", "CD8"}};
  // Numbers count every channel, so FSC-A takes 0 and FL1-A is [1]. A viability dye next to a
  // single marker already makes a channel combined, while the plain CD8 channel gets no line.
  EXPECT_EQ(marker_notes(channels), "\n\nMarker notes:\n" + combined_line(1, "FL1-A", "CD3/CD14/CD19", "CD3") + "\n" +
                                        combined_line(2, "FL2-A", "VIVID / CD14", "CD14") + "\n" + kClosing);
}

std::vector<ChannelLabel> channels_of(const std::string& relative) {
  FcsFile f = read_fcs_file((test::shared_data_or_fail() / "fcs" / relative).string());
  std::vector<ChannelLabel> out;
  // One entry per parameter, in file order, so positions in the result are zero-based parameter
  // positions. A missing long name becomes an empty label, which makes token reading fall back to
  // the short name.
  for (const auto& p : f.parameters) out.push_back({p.short_name, p.long_name.value_or("")});
  return out;
}

TEST(PanelMarkerIndex, RealFiles) {
  QV_REQUIRE_SHARED_DATA(data);
  const auto mass = channels_of("mass/130515_C2_stim_CD19-.fcs");
  // Checked first and fatally, because the fixed positions below would otherwise read past the
  // end.
  ASSERT_EQ(mass.size(), 53u);
  const PanelMarkerIndex mi = build_panel_marker_index(mass);
  EXPECT_EQ(mi.channel_tokens[8], Tokens{"CD14"});
  EXPECT_EQ(mi.channel_tokens[10], Tokens{"CD14"});
  EXPECT_EQ(mi.channel_tokens[37], Tokens{"CD95"});  // IL17_CD95
  for (const char* m : {"CD3", "CD4", "CD8", "CD45RA", "CCR7", "CD127", "CD62L", "HLA-DR"}) {
    EXPECT_TRUE(mi.all_tokens.count(m)) << m;
  }
  // IL17_CD95 yields the single token CD95, so it does not count as combined, and two channels
  // sharing CD14 cause no note either. Only the closing line remains.
  EXPECT_EQ(marker_notes(mass), "\n\nMarker notes:\n" + kClosing);

  const auto macs = channels_of("instruments/Miltenyi Biotec - MACSQuant Analyzer.fcs");
  const PanelMarkerIndex ci = build_panel_marker_index(macs);
  ASSERT_EQ(ci.channel_tokens.size(), 10u);
  EXPECT_EQ(ci.channel_tokens[4], Tokens{"CD8"});  // "cd8 FITC-A"
  EXPECT_EQ(ci.channel_tokens[8], Tokens{"CD4"});
  EXPECT_EQ(ci.all_tokens, (Tokens{"CD3", "CD4", "CD45", "CD8"}));
  EXPECT_EQ(marker_notes(macs), "\n\nMarker notes:\n" + kClosing);

  const auto comp = channels_of("compensation/test_comp_example.fcs");
  const PanelMarkerIndex pi = build_panel_marker_index(comp);
  EXPECT_EQ(pi.all_tokens.count("CD20"), 1u);
  EXPECT_EQ(pi.all_tokens.count("CD33"), 1u);
  EXPECT_EQ(marker_notes(comp), "\n\nMarker notes:\n" + kClosing);
}

TEST(MarkersNamedInText, MarkersWithoutAChannelOfTheirOwnOnceInByteOrder) {
  std::vector<ChannelLabel> panel = {{"FSC-A", ""}, {"FL1-A", "CD3 FITC"}, {"FL2-A", "CD14/CD19"}, {"FL3-A", "CD4 PE"}};
  // CD3 and CD4 have their own channels and drop out. CD14 and CD19 are listed because they share
  // FL2-A, and CD56 because no channel has it. Its three mentions, with and without a level,
  // collapse into one.
  EXPECT_EQ(markers_named_in_text("CD56 CD3 CD19 CD56- CD14+ CD4 CD56bright", panel),
            (std::vector<std::string>{"CD14", "CD19", "CD56"}));
  EXPECT_TRUE(markers_named_in_text("CD3 CD4", panel).empty());
  EXPECT_TRUE(markers_named_in_text("", panel).empty());
  // A panel without any marker token cannot tell what is missing.
  std::vector<ChannelLabel> scatter = {{"FSC-A", ""}, {"SSC-A", ""}};
  EXPECT_TRUE(markers_named_in_text("CD56 CD19", scatter).empty());
}

}  // namespace
}  // namespace qv
