// CD marker mentions in names and labels: the readings of signs, level words,
// "non", double groups and isoform letters, with and without a panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/error.hpp"
#include "core/fcs/reader.hpp"
#include "core/markers/matcher.hpp"
#include "core/markers/mentions.hpp"
#include "core/markers/vocabulary.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

// "CD4+" explicit positive, "CD16dim", "CD8-", "CD3" without a level.
std::string render(const std::vector<MarkerMention>& ms) {
  // Mentions are joined by single spaces in the order given, so one string checks markers, levels,
  // order and count together.
  std::string out;
  for (const auto& m : ms) {
    if (!out.empty()) out += ' ';
    out += m.marker;
    // A mention without a written level must still hold positive. Any other value adds a text that
    // no row expects, so the row fails.
    if (!m.is_explicit) {
      if (m.level != MarkerLevel::positive) out += "<bad level>";
      continue;
    }
    out += m.level == MarkerLevel::positive ? "+" : m.level == MarkerLevel::dim ? "dim" : "-";
  }
  return out;
}

// Used with and without a panel; expected is the output of render, and an empty string means no
// mention was found.
struct Case {
  const char* text;
  const char* expected;
};

TEST(CdMarkerMentions, ReadingsWithoutPanel) {
  const Case cases[] = {
      {"CD4+ CD8-", "CD4+ CD8-"},
      {"CD4/CD8+", "CD4+ CD8+"},
      {"CD4/8+", "CD4+ CD8+"},
      {"cd4/cd8++ T", "CD4+ CD8+"},
      {"CD56brightCD16dim", "CD56+ CD16dim"},
      {"CD3negCD19pos", "CD3- CD19+"},
      {"CD45RA+CD62L+", "CD45RA+ CD62L+"},
      {"CD45RA/RO", "CD45RA"},
      {"CD4 and CD8 double negative", "CD4- CD8-"},
      {"CD4+ and CD8 double negative", "CD4+ CD8-"},
      {"CD4 CD8 double positive", "CD4+ CD8+"},
      {"CD4/CD8 double negative", "CD4- CD8-"},
      {"CD4 or CD8 double negative", "CD4 CD8-"},
      {"CD8 double trouble", "CD8"},
      {"non-CD3 lymphocytes", "CD3-"},
      {"non CD19", "CD19-"},
      {"Non-CD14+", "CD14-"},
      {"non\u2011CD14", "CD14-"},
      {"anon CD3", "CD3"},
      {"nonCD3", ""},
      {"CD4-T cells", "CD4"},
      {"CD4-CD8", "CD4- CD8"},
      {"CD4-CCR7+", "CD4-"},
      {"CD4-neg", "CD4-"},
      {"CD56-bright", "CD56+"},
      {"CD4-", "CD4-"},
      {"CD4-/", "CD4-"},
      {"CD4-8", "CD4-"},
      {"CD4\u2013 CD8\u2212", "CD4- CD8-"},
      {"CD4 +", "CD4"},
      {"CD4 negative", "CD4-"},
      {"CD56 bright NK", "CD56+"},
      {"CD127lo", "CD127dim"},
      {"CD45RAneg", "CD45RA-"},
      {"CD4dim", "CD4dim"},
      {"CD4DIM", "CD4D"},
      {"CD4brightish", "CD4B"},
      {"CD45RAHLA", "CD45RA"},
      {"CD4hiHLA-DR+", "CD4+"},
      {"2CD4", ""},
      {"xCD4", ""},
      {"anti-CD3", "CD3"},
      {"(CD4)", "CD4"},
      {"CD4CD8", "CD4 CD8"},
      {"CD4+CD25+CD127lo", "CD4+ CD25+ CD127dim"},
      {"\u00e9CD4", ""},
      {"\u00b2CD4", ""},
      {"\u00b1CD4", "CD4"},
      {"cd", ""},
      {"the cd", ""},
      {"cdx4", ""},
      {"CD 4", ""},
      {"CD\uff14", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(render(cd_marker_mentions(c.text)), c.expected) << c.text;
  }
}

TEST(CdMarkerMentions, PanelSettlesAmbiguousReadings) {
  // The panel settles how letters after the number are read but does not filter: CD19 is missing
  // from it and is still reported.
  const MarkerTokenSet panel{"CD4", "CD8", "CD45RA", "CD3"};
  const Case cases[] = {
      {"CD4DIM", "CD4dim"},                      // the panel has CD4, not CD4D
      {"CD4a", "CD4"},                           // one lower-case letter more than a panel marker
      {"CD8a+ T", "CD8+"},    {"CD4B", "CD4B"},  // a capital is not the one-letter rule
      {"CD45RA+", "CD45RA+"}, {"CD3 CD19", "CD3 CD19"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(render(cd_marker_mentions(c.text, &panel)), c.expected) << c.text;
  }
}

// Level words match in any letter case but only as a whole, so "negativ" gives nothing. With a
// null panel, a suffix must be one accepted on general grounds, as "ro" is for CD45 and "X" is not
// for CD4; a panel that holds CD4X makes "x" acceptable too, whatever its case.
TEST(CdMarkerMentions, LevelWordsAndSuffixes) {
  EXPECT_EQ(marker_level_word("BRIGHT"), MarkerLevel::positive);
  EXPECT_EQ(marker_level_word("Int"), MarkerLevel::dim);
  EXPECT_EQ(marker_level_word("neg"), MarkerLevel::negative);
  EXPECT_EQ(marker_level_word(""), std::nullopt);
  EXPECT_EQ(marker_level_word("negativ"), std::nullopt);
  EXPECT_TRUE(accepts_cd_suffix("CD45", nullptr, ""));
  EXPECT_TRUE(accepts_cd_suffix("CD45", nullptr, "ro"));
  EXPECT_FALSE(accepts_cd_suffix("CD4", nullptr, "X"));
  const MarkerTokenSet panel{"CD4X"};
  EXPECT_TRUE(accepts_cd_suffix("CD4", &panel, "x"));
}

// A member's letters beyond the limit are not read: "hi" before capitals
// still gives a level up to it, not past it.
TEST(CdMarkerMentions, LongLetterRunsAreNotRead) {
  // "hi" already uses two letters, so the run after the digit is exactly kMaxCdLetters long.
  const std::string at_limit = "CD4hi" + std::string(kMaxCdLetters - 2, 'X');
  const std::string past_limit = at_limit + "X";
  EXPECT_EQ(render(cd_marker_mentions(at_limit)), "CD4+");
  // One letter more and the run is not read as a level, which leaves the bare marker.
  EXPECT_EQ(render(cd_marker_mentions(past_limit)), "CD4");
  // A huge run must not stop the scan. Its first letter is still taken as a suffix, the plus
  // behind it is not applied, and CD8- is found afterwards.
  EXPECT_EQ(render(cd_marker_mentions("CD4" + std::string(100000, 'b') + "+ CD8-")), "CD4B CD8-");
}

// The vocabulary lookup of the marker parser accepts only certain matches: it
// must answer as the whole matcher would, without its fuzzy notices.
TEST(CdMarkerMentions, VocabularyMarkerAgreesWithTheMatcherOnRealLabelsAndIsSilent) {
  QV_REQUIRE_SHARED_DATA(data);
  const VocabularyLoad& l = marker_vocabulary();
  ASSERT_TRUE(l.ok()) << l.error;
  // Fixed labels for the fuzzy, dump, combined and stripping paths, so these are covered whatever
  // the real files hold.
  std::set<std::string> texts{"CD4 FITCC", "CD3 PE-Cy7", "CD3/CD19/CD56", "Lin dump", "FXOP3", "CD45RA 450/50 nm"};
  for (const auto& e : fs::recursive_directory_iterator(data / "fcs")) {
    if (!e.is_regular_file() || e.path().extension() != ".fcs") continue;
    try {
      FcsFile f = read_fcs_file(e.path().string());
      for (const auto& p : f.parameters) {
        texts.insert(p.short_name);
        // The set drops labels that repeat between files.
        if (p.long_name) texts.insert(*p.long_name);
      }
    } catch (const CoreError&) {
    }
  }
  // Files that cannot be read are skipped silently above, so this makes sure enough labels were
  // gathered for the comparison to mean something.
  ASSERT_GT(texts.size(), 200u);
  // Each text and every "CD"+digits split of it, as the parser asks.
  std::set<std::string> probes = texts;
  for (const auto& t : texts) {
    // Adds every shorter beginning of the label, so "CD45" also asks for "C", "CD" and "CD4". The
    // cuts are made by byte and may fall inside a UTF-8 character, which both lookups must
    // survive.
    for (std::size_t i = 1; i < t.size(); ++i) probes.insert(t.substr(0, i));
  }
  std::size_t markers = 0;
  for (const auto& t : probes) {
    // The full matcher may announce fuzzy matches; they are expected here, and the captured text
    // is thrown away.
    testing::internal::CaptureStderr();
    // With an empty $PnN the label alone decides.
    MarkerMatch full = canonical_marker_for_channel(*l.vocabulary, "", t);
    testing::internal::GetCapturedStderr();
    std::optional<std::string> expected;
    // Fuzzy kinds and the other categories leave expected empty, so vocabulary_marker must refuse
    // them as well.
    if (full.category == MarkerCategory::Marker && full.canonical &&
        (full.match_kind == "exact" || full.match_kind == "config-stripped" || full.match_kind == "fluor-stripped")) {
      expected = *full.canonical;
      // vocabulary_marker answers in capitals. The cast is needed because toupper is undefined for
      // the negative values that bytes above 127 have where char is signed.
      for (char& c : *expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // A second capture, so that a notice from vocabulary_marker cannot be mixed up with one from
    // the matcher.
    testing::internal::CaptureStderr();
    std::optional<std::string> got = vocabulary_marker(t);
    const std::string notices = testing::internal::GetCapturedStderr();
    EXPECT_EQ(got, expected) << t;
    EXPECT_EQ(notices, "") << t;
    markers += got.has_value();
  }
  // Two empty answers also agree, so a minimum number of real hits is required.
  EXPECT_GT(markers, 50u);
}

}  // namespace
}  // namespace qv
