// The files a PX-9 run refuses: control tubes by name and path ("comp" as a
// word only), panels without marker names and panels with too few markers.
#include "core/model/decline.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Px9Decline, ControlTubesByNameAndPath) {
  struct Case {
    const char* sample;
    const char* path;
    bool control;
  };
  const Case cases[] = {
      {"Compensation Controls_FITC Stained Control", "", true},
      {"Compensation Controls_FITC Stained Control", "/data/run.fcs", true},
      {"sample 1", "/data/Comp/sample1.fcs", true},
      {"sample 1", "/data/COMP/sample1.fcs", true},
      {"Comp_FITC.fcs", "", true},
      {"CD4 single stained control", "", true},
      {"tube comp", "", true},
      {"comp2", "", true},
      // A folder or name that merely begins with the letters is an ordinary sample.
      {"sample 1", "/data/Compound study/sample1.fcs", false},
      {"Computed gates", "", false},
      {"decomposition", "", false},
      {"unknown", "/data/run/sample.fcs", false},
      // Unicode letters count as letters beside the word.
      {"\xc3\xa9"
       "comp",
       "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(looks_like_control_tube(c.sample, c.path), c.control) << c.sample << " " << c.path;
  // Text that is not UTF-8 is lower-cased without harm.
  EXPECT_TRUE(looks_like_control_tube("\xff\xfe COMP \xc3", ""));
  EXPECT_FALSE(looks_like_control_tube("\xff\xfe\x80 sample", ""));
  EXPECT_TRUE(contains_whole_word("x comp", "comp"));
  EXPECT_FALSE(contains_whole_word("compx", "comp"));
}

PanelChannel channel(std::string name, std::string label, IdentityKind kind, std::optional<std::string> token) {
  PanelChannel ch;
  ch.name = std::move(name);
  ch.label = std::move(label);
  ch.kind = kind;
  ch.token = std::move(token);
  ch.tokenizable = is_tokenizable_kind(kind) && ch.token.has_value();
  return ch;
}

TEST(Px9Decline, ReasonsInOrderAndTheMessage) {
  const std::vector<PanelChannel> scatter_only = {channel("FSC-A", "", IdentityKind::Scatter, "FSC-A"),
                                                  channel("SSC-A", "", IdentityKind::Scatter, "SSC-A"),
                                                  channel("Time", "", IdentityKind::Technical, std::nullopt)};
  using R = std::vector<DeclineReason>;
  const std::uint64_t none = count_identities(scatter_only).fluorescence_identities;
  EXPECT_EQ(px9_decline_reasons("s", "", scatter_only, none), (R{DeclineReason::NoMarkerNames}));
  EXPECT_EQ(px9_decline_reasons("Comp_FITC", "", scatter_only, none),
            (R{DeclineReason::ControlTube, DeclineReason::NoMarkerNames}));
  EXPECT_EQ(decline_message({DeclineReason::ControlTube, DeclineReason::NoMarkerNames}),
            "The model declined to read this file: this looks like a compensation or single-stain control tube, not a "
            "biological sample; this file's fluorescence channels have no $PnS marker names, so there is nothing to "
            "identify markers by. It was not gated.");

  // An unresolved channel with a label is a marker name, but no marker.
  std::vector<PanelChannel> labelled = scatter_only;
  labelled.push_back(channel("FL1", " Foo ", IdentityKind::Unresolved, std::nullopt));
  EXPECT_EQ(px9_decline_reasons("s", "", labelled, 0), (R{DeclineReason::TooFewMarkers}));
  labelled.back().label = "   ";
  EXPECT_EQ(px9_decline_reasons("s", "", labelled, 0), (R{DeclineReason::NoMarkerNames}));

  // CD3 on two detectors and CD19: two markers; with a dump channel: three.
  std::vector<PanelChannel> two = scatter_only;
  two.push_back(channel("FL1", "CD3", IdentityKind::Marker, "CD3"));
  two.push_back(channel("FL2", "CD3", IdentityKind::Marker, "CD3"));
  two.push_back(channel("FL3", "CD19", IdentityKind::Marker, "CD19"));
  EXPECT_EQ(px9_decline_reasons("s", "", two, count_identities(two).fluorescence_identities),
            (R{DeclineReason::TooFewMarkers}));
  two.push_back(channel("FL4", "CD14/CD16 dump", IdentityKind::Dump, "DUMP"));
  EXPECT_TRUE(px9_decline_reasons("s", "", two, count_identities(two).fluorescence_identities).empty());
  EXPECT_EQ(px9_decline_reasons("x stained control", "", two, count_identities(two).fluorescence_identities),
            (R{DeclineReason::ControlTube}));
}

}  // namespace
}  // namespace qv
