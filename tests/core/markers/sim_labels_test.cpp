// The simulator that trains the gating model writes channel names from
// tools/px9/labels.tsv and trains on each row's intended identity; every row
// must be read by the channel matcher as that identity and kind, or the model
// would learn under one token what it is later shown under another.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/markers/matcher.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv {
namespace {

TEST(SimulatorLabels, EveryLabelReadsAsItsIntendedIdentityAndKind) {
  const VocabularyLoad& l = marker_vocabulary();
  ASSERT_TRUE(l.ok()) << l.error;
  std::ifstream in(std::string(QV_SOURCE_DIR) + "/tools/px9/labels.tsv");
  ASSERT_TRUE(in) << "tools/px9/labels.tsv is missing";
  const std::map<std::string, MarkerCategory> kinds = {{"marker", MarkerCategory::Marker},
                                                       {"scatter", MarkerCategory::Scatter},
                                                       {"technical", MarkerCategory::Technical},
                                                       {"viability", MarkerCategory::Viability},
                                                       {"dump", MarkerCategory::Dump}};
  std::string line;
  std::size_t rows = 0;
  std::map<std::string, int> tokens;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string cell; std::getline(ss, cell, '\t');) f.push_back(cell);
    if (f.size() == 3) f.emplace_back();  // a trailing empty cell
    ASSERT_EQ(f.size(), 4u) << line;
    const auto kind = kinds.find(f[3]);
    ASSERT_NE(kind, kinds.end()) << line;
    ++rows;
    ++tokens[f[2]];
    testing::internal::CaptureStderr();
    const MarkerMatch m = canonical_marker_for_channel(*l.vocabulary, f[0], f[1]);
    const std::string noise = testing::internal::GetCapturedStderr();
    EXPECT_EQ(m.canonical.value_or("(none)"), f[2]) << "name '" << f[0] << "' label '" << f[1] << "'";
    EXPECT_STREQ(marker_category_name(m.category), marker_category_name(kind->second))
        << "name '" << f[0] << "' label '" << f[1] << "'";
    // A fuzzy hit is a guess; the simulator must not teach the model on guesses.
    EXPECT_NE(m.match_kind, "fuzzy") << f[1] << noise;
    EXPECT_NE(m.match_kind, "fuzzy-fluor") << f[1] << noise;
  }
  EXPECT_GT(rows, 200u);
  // Every lineage marker the gates need is present under several spellings.
  for (const char* t :
       {"CD3", "CD4", "CD8", "CD14", "CD16", "CD19", "CD20", "CD56", "VIABILITY", "FSC-A", "SSC-A", "DUMP"})
    EXPECT_GE(tokens[t], 2) << t;
}

}  // namespace
}  // namespace qv
