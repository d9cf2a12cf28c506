/*
 * Pins how a channel's $PnN and $PnS names become a marker identity, first through the whole
 * matcher and then through the helpers it builds on. The main table compares the complete
 * MarkerMatch record and the text written to stderr, because a fuzzy match must announce itself
 * and other matches must stay silent. Later tests take the edit distance, candidate rules, fuzzy
 * lookup, stripping of acquisition settings and exact lookup order one at a time. Most run against
 * the stored vocabulary, so a change to its aliases can change results here; the lookup order test
 * loads a small one of its own.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/markers/matcher.hpp"
#include "core/markers/text.hpp"
#include "core/markers/vocabulary.hpp"

namespace qv {
namespace {

using namespace detail;

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Throws when loading failed, so a test stops with the loader's message instead of dereferencing a
// missing vocabulary. The reference points into what marker_vocabulary() returns, so callers do
// not own it.
const MarkerVocabulary& stored() {
  const VocabularyLoad& l = marker_vocabulary();
  if (!l.ok()) throw std::runtime_error(l.error);
  return *l.vocabulary;
}

using Strings = std::vector<std::string>;
// Short names for the categories, so that a row of the big table fits on one line.
constexpr auto M = MarkerCategory::Marker;
constexpr auto S = MarkerCategory::Scatter;
constexpr auto T = MarkerCategory::Technical;
constexpr auto V = MarkerCategory::Viability;
constexpr auto D = MarkerCategory::Dump;
constexpr auto U = MarkerCategory::Unresolved;

// One row: the two input names, then the expected record field by field. Members with defaults
// come last, so a row may stop as soon as the rest is empty.
struct Case {
  std::string pnn, pns;
  // Expected record.
  std::optional<std::string> canonical;
  MarkerCategory category;
  // raw is the text that was matched, not always the input: outer white space is trimmed, and
  // after a fuzzy fluorophore cut it is what remains, so "CD4 FITCC" leaves "CD4".
  std::string kind, source, raw;
  // stripped lists the fluorophore keys in the order they were cut. It stays empty for dumps and
  // for a fuzzy cut, which is reported by its notice instead. components is sorted, so "VIVID /
  // CD14" gives CD14 before VIABILITY.
  Strings stripped = {}, components = {};
  // Expected notice lines, without the "[quarivent-core] " prefix.
  Strings notices = {};
};

// Writes out the fields of a record for failure messages. A field added to MarkerMatch should be
// added here too, or two records could differ while printing the same.
std::string show(const MarkerMatch& m) {
  std::ostringstream o;
  o << "{raw=\"" << m.raw << "\" source=" << m.source << " kind=\"" << m.match_kind
    << "\" canonical=" << m.canonical.value_or("<none>") << " category=" << marker_category_name(m.category)
    << " stripped=[";
  for (const auto& s : m.stripped_fluorophores) o << s << ",";
  o << "] components=[";
  for (const auto& s : m.dump_components) o << s << ",";
  o << "]}";
  return o.str();
}

TEST(ChannelMatch, ChannelNamesToIdentities) {
  // Rows to keep in mind when changing the matcher. "PerCP-Cy5.5-CD8 PE" loses percpcy55 in front
  // and pe behind, and the cd8 left over is an exact key. "IL4/IL5" is an alias as a whole, so it
  // is taken before any split at the slash. "CD3/CD8/APC" loses its conjugate and still has two
  // identities, so it is a dump, whereas "CD4/CD4" names one identity twice and stays unresolved.
  const std::vector<Case> cases = {
      // Scatter, technical and stained channels.
      {"FL1-A", "CD3 FITC", "CD3", M, "fluor-stripped", "PnS", "CD3 FITC", {"fitc"}},
      {"FSC-A", "", "FSC-A", S, "exact", "PnN", "FSC-A"},
      {"SSC LogA", "", "SSC-A", S, "exact", "PnN", "SSC LogA"},
      {"Time", "", "TIME", T, "exact", "PnN", "Time"},
      {"", "CD4 PE-Cy7", "CD4", M, "fluor-stripped", "PnS", "CD4 PE-Cy7", {"pecy7"}},
      // pecy7 is cut from the front before the shorter pe is tried.
      {"", "PE-Cy7 CD4", "CD4", M, "fluor-stripped", "PnS", "PE-Cy7 CD4", {"pecy7"}},
      {"", "BV421-A :: CD3", "CD3", M, "fluor-stripped", "PnS", "BV421-A :: CD3", {"bv421"}},
      {"", "CD45RA 450/50 nm", "CD45RA", M, "config-stripped", "PnS", "CD45RA 450/50 nm"},
      {"", "CD8 B PE", "CD8B", M, "fluor-stripped", "PnS", "CD8 B PE", {"pe"}},
      {"", "CD185 BV421", "CXCR5", M, "fluor-stripped", "PnS", "CD185 BV421", {"bv421"}},
      {"", "CXCR5", "CXCR5", M, "exact", "PnS", "CXCR5"},
      {"", "CD4+", "CD4", M, "exact", "PnS", "CD4+"},
      {"", "Live Dead", "VIABILITY", V, "exact", "PnS", "Live Dead"},
      // A combined detector that is an alias is never split.
      {"", "IL4/IL5", "IL4", M, "exact", "PnS", "IL4/IL5"},
      // Case and punctuation never matter.
      {"", "cd3 fitc", "CD3", M, "fluor-stripped", "PnS", "cd3 fitc", {"fitc"}},
      {"", "CD3-FITC", "CD3", M, "fluor-stripped", "PnS", "CD3-FITC", {"fitc"}},
      {"", "PerCP-Cy5.5-CD8 PE", "CD8", M, "fluor-stripped", "PnS", "PerCP-Cy5.5-CD8 PE", {"percpcy55", "pe"}},
      // Dumps and combinations.
      {"", "VIVID / CD14", "DUMP", D, "dump", "PnS", "VIVID / CD14", {}, {"CD14", "VIABILITY"}},
      {"", "DUMP DEAD CD19", "DUMP", D, "dump", "PnS", "DUMP DEAD CD19", {}, {"CD19", "VIABILITY"}},
      {"", "Dump", "DUMP", D, "dump", "PnS", "Dump"},
      {"FL3-A", "dump", "DUMP", D, "dump", "PnS", "dump"},
      {"", "CD3/CD19/CD56", "DUMP", D, "dump", "PnS", "CD3/CD19/CD56", {}, {"CD19", "CD3", "CD56"}},
      {"", "CD3 and CD8", "DUMP", D, "dump", "PnS", "CD3 and CD8", {}, {"CD3", "CD8"}},
      {"", "CD14+CD19 & CD3 FITC", "DUMP", D, "dump", "PnS", "CD14+CD19 & CD3 FITC", {}, {"CD14", "CD19", "CD3"}},
      {"", "CD4/CD4", std::nullopt, U, "", "PnS", "CD4/CD4"},
      // A hyphen splits neither dump pieces nor combined markers.
      {"", "DUMP-CD19", std::nullopt, U, "", "PnS", "DUMP-CD19"},
      {"", "CD3-CD19", std::nullopt, U, "", "PnS", "CD3-CD19"},
      // Fuzzy: one edit, announced, never a guess.
      {"", "CD4 FITCC", "CD4", M, "fuzzy-fluor", "PnS", "CD4", {}, {}, {"FITCC -> fitc"}},
      {"", "FXOP3", "FOXP3", M, "fuzzy", "PnS", "FXOP3", {}, {}, {"FXOP3 -> foxp3"}},
      {"", "CD45RB", std::nullopt, U, "", "PnS", "CD45RB"},     // as close to CD45RA as to CD45RO
      {"", "CD2O", std::nullopt, U, "", "PnS", "CD2O"},         // digit guard against CD20
      {"", "CD4S", std::nullopt, U, "", "PnS", "CD4S"},         // length differs from CD4
      {"FL1-A", "", std::nullopt, U, "", "PnN", "FL1-A"},       // generic detector names
      {"FITC-A", "", std::nullopt, U, "", "PnN", "FITC-A"},     // a fluorophore alone
      {"BL2-A", "BL2-A", std::nullopt, U, "", "PnS", "BL2-A"},  // laser-colour detectors too
      {"VL4-H", "", std::nullopt, U, "", "PnN", "VL4-H"},
      {"YL1-A", "CD4 PE", "CD4", M, "fluor-stripped", "PnS", "CD4 PE", {"pe"}},
      // A dye or marker and its conjugate written as a combined name: the
      // conjugate piece is cut, and only a lone identity is taken.
      {"FL4-A", "PI/PE-Cy5-A", "VIABILITY", V, "exact", "PnS", "PI/PE-Cy5-A"},
      {"", "PE-Cy5 / PI", "VIABILITY", V, "exact", "PnS", "PE-Cy5 / PI"},
      {"", "CD4/FITC", "CD4", M, "fluor-stripped", "PnS", "CD4/FITC", {"fitc"}},
      {"", "PE-Cy7 + CD8 B", "CD8B", M, "fluor-stripped", "PnS", "PE-Cy7 + CD8 B", {"pecy7"}},
      {"", "CD3/PE-Vio770-A", "CD3", M, "fluor-stripped", "PnS", "CD3/PE-Vio770-A", {"pevio770"}},
      {"", "FITC/PE", std::nullopt, U, "", "PnS", "FITC/PE"},
      {"", "PI/PE-Cy5/PI", std::nullopt, U, "", "PnS", "PI/PE-Cy5/PI"},
      {"", "PI/CD4 PE", "DUMP", D, "dump", "PnS", "PI/CD4 PE", {}, {"CD4", "VIABILITY"}},
      {"", "CD3/CD8/APC", "DUMP", D, "dump", "PnS", "CD3/CD8/APC", {}, {"CD3", "CD8"}},
      // LIVE/DEAD is one alias, never a dye and a conjugate.
      {"", "LIVE/DEAD", "VIABILITY", V, "exact", "PnS", "LIVE/DEAD"},
      {"", "Live/Dead-A", "VIABILITY", V, "config-stripped", "PnS", "Live/Dead-A"},
      {"", "LIVE/DEAD/PE", std::nullopt, U, "", "PnS", "LIVE/DEAD/PE"},
      // Conjugates named by other makers.
      {"FL1-A", "cd45 VioBlue-A", "CD45", M, "fluor-stripped", "PnS", "cd45 VioBlue-A", {"vioblue"}},
      {"", "CD4 VioGreen", "CD4", M, "fluor-stripped", "PnS", "CD4 VioGreen", {"viogreen"}},
      {"", "CD3 APC-Vio770", "CD3", M, "fluor-stripped", "PnS", "CD3 APC-Vio770", {"apcvio770"}},
      {"", "CD45 ECD", "CD45", M, "fluor-stripped", "PnS", "CD45 ECD", {"ecd"}},
      {"VioBlue-A", "", std::nullopt, U, "", "PnN", "VioBlue-A"},  // still no identity alone
      {"FSC-Log_Area", "FSC", "FSC-A", S, "exact", "PnN", "FSC-Log_Area"},
      {"SSC-Log_Height", "SSC", "SSC-H", S, "exact", "PnN", "SSC-Log_Height"},
      // Placeholders and empty names.
      {"FL1-A", "-----", std::nullopt, U, "", "PnN", "FL1-A"},
      {"FSC-A", "xxX", "FSC-A", S, "exact", "PnN", "FSC-A"},
      {"FL2-A", "xx", std::nullopt, U, "", "PnS", "xx"},
      {"", "-----", std::nullopt, U, "", "PnN", "-----"},
      {"", "", std::nullopt, U, "", "PnN", ""},
      {"  FSC-H\t", "  ", "FSC-H", S, "exact", "PnN", "FSC-H"},
      // $PnS wins over $PnN; $PnN decides when $PnS resolves to nothing.
      {"SSC-A", "CD19 APC", "CD19", M, "fluor-stripped", "PnS", "CD19 APC", {"apc"}},
      {"FSC-A", "Comp-unknown", "FSC-A", S, "exact", "PnN", "FSC-A"},
      // Unicode: white space trimmed, Unicode digits in filters, bytes that are not UTF-8.
      {"",
       "\xC2\xA0"
       "CD3 FITC\xE2\x80\x83",
       "CD3",
       M,
       "fluor-stripped",
       "PnS",
       "CD3 FITC",
       {"fitc"}},
      {"", "CD45RA \xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x90/\xEF\xBC\x95\xEF\xBC\x90 nm", "CD45RA", M, "config-stripped",
       "PnS", "CD45RA \xEF\xBC\x94\xEF\xBC\x95\xEF\xBC\x90/\xEF\xBC\x95\xEF\xBC\x90 nm"},
      {"", "CD3\xFF FITC", "CD3", M, "fluor-stripped", "PnS", "CD3\xFF FITC", {"fitc"}},
      // The Greek letter vanishes, and "ifn" alone would be a guess between IFNG and IFNA.
      {"", "IFN-\xCE\xB3 PE", std::nullopt, U, "", "PnS", "IFN-\xCE\xB3 PE"},
  };
  const MarkerVocabulary& v = stored();
  for (const auto& c : cases) {
    SCOPED_TRACE("$PnN \"" + c.pnn + "\" $PnS \"" + c.pns + "\"");
    // Capturing starts and ends around a single call, so the notices found belong to this row
    // alone.
    CaptureStderr();
    MarkerMatch m = canonical_marker_for_channel(v, c.pnn, c.pns);
    std::string err = GetCapturedStderr();
    // Filled member by member, since the table's column order follows the reader's eye and need
    // not match the order of the record's members.
    MarkerMatch want;
    want.raw = c.raw;
    want.source = c.source;
    want.match_kind = c.kind;
    want.stripped_fluorophores = c.stripped;
    want.dump_components = c.components;
    want.canonical = c.canonical;
    want.category = c.category;
    // Compares the whole record, so a right identity reached by the wrong step or from the wrong
    // name still fails.
    EXPECT_EQ(m, want);
    std::string notices;
    // Builds the full line from the short form in the row: "FITCC -> fitc" becomes
    // "[quarivent-core] fuzzy-matched FITCC -> fitc, verify".
    for (const auto& n : c.notices) notices += "[quarivent-core] fuzzy-matched " + n + ", verify\n";
    // An exact comparison: a row without notices demands that nothing at all was written.
    EXPECT_EQ(err, notices);
  }
}

// With fallbacks off only the three exact steps run, and nothing is announced.
TEST(ChannelMatch, FallbacksOffStopsBeforeFuzzyMatching) {
  const MarkerVocabulary& v = stored();
  CaptureStderr();
  // The same two labels resolve in the table above, where fallbacks are on, so the flag alone
  // makes the difference.
  EXPECT_EQ(canonicalise_channel_name(v, "FXOP3", "PnS", false).category, MarkerCategory::Unresolved);
  EXPECT_EQ(canonicalise_channel_name(v, "CD4 FITCC", "PnS", false).category, MarkerCategory::Unresolved);
  // Cutting an exactly spelled fluorophore is one of the exact steps and still works.
  EXPECT_EQ(*canonicalise_channel_name(v, "CD4 FITC", "PnS", false).canonical, "CD4");
  EXPECT_EQ(GetCapturedStderr(), "");
}

TEST(ChannelMatch, EditDistanceAndCandidateRules) {
  // Swapping two neighbours costs one edit, so foxp3 to fxop3 is 1 and abcd to badc is 2. The pair
  // ca and abc is 3, not 2, because letters that were swapped may not be edited again; an
  // unrestricted distance would allow an insertion between them.
  const std::tuple<const char*, const char*, std::size_t> distances[] = {
      {"foxp3", "fxop3", 1}, {"ca", "abc", 3},  {"cd45ra", "cd45ro", 1}, {"fitc", "fitcc", 1},
      {"", "abc", 3},        {"abc", "abc", 0}, {"abcd", "badc", 2}};
  for (const auto& [a, b, d] : distances) EXPECT_EQ(osa_distance(a, b), d) << a << " " << b;

  struct C {
    const char* probe;
    const char* key;
    VocabSection section;
    bool accepted;
  };
  // Three rules must all hold: at most one edit, the same digits in the same order, and a length
  // that suits the section. Markers and viability need equal length, while a fluorophore may be
  // one letter longer or shorter. So cd2o fails against cd20 on its digits, 2 against 20, and
  // cd3xyz fails against cd3zyx because it needs two edits.
  const C cases[] = {
      {"fxop3", "foxp3", VocabSection::Markers, true},
      {"cd4", "cd45", VocabSection::Markers, false},      // digits differ
      {"cd2o", "cd20", VocabSection::Markers, false},     // digits differ
      {"cd4s", "cd4", VocabSection::Markers, false},      // markers need equal length
      {"deadd", "dead", VocabSection::Viability, false},  // and so does viability
      {"fitcc", "fitc", VocabSection::Fluorophores, true},
      {"fic", "fitc", VocabSection::Fluorophores, true},
      {"fitccc", "fitc", VocabSection::Fluorophores, false},  // two longer
      {"cd3x", "cd3y", VocabSection::Markers, true},
      {"cd3xy", "cd3yx", VocabSection::Markers, true},  // one adjacent swap
      {"cd3xyz", "cd3zyx", VocabSection::Markers, false},
  };
  for (const auto& c : cases) {
    // The probe's digits are passed in beside it, and must come from the same probe or the digit
    // rule would compare the wrong text.
    auto r = fuzzy_candidate(c.probe, digit_sequence(c.probe), c.key, c.section, std::nullopt);
    EXPECT_EQ(r.has_value(), c.accepted) << c.probe << " vs " << c.key;
  }
  // Digits are joined across whatever stands between them.
  EXPECT_EQ(digit_sequence("CD4-5x6"), "456");
}

TEST(ChannelMatch, FuzzyHitRefusesShortGenericAndAmbiguousKeys) {
  const MarkerVocabulary& v = stored();
  // Too short a probe: with two letters, one edit would reach unrelated keys.
  EXPECT_FALSE(fuzzy_vocabulary_hit(v, "cd"));
  // Detector names are refused before distances count, or vl4 and its like could drift to a marker
  // spelled much the same.
  for (const char* generic : {"fl12", "bl2", "rl1", "vl4", "yl5", "ul6"}) {
    EXPECT_FALSE(fuzzy_vocabulary_hit(v, generic)) << generic;
  }
  auto il = fuzzy_vocabulary_hit(v, "il2x");  // one letter from no key: nothing
  EXPECT_FALSE(il);
  // cd45ra and cd45ro are both one edit away, and a tie gives no hit rather than the first one
  // found.
  EXPECT_FALSE(fuzzy_vocabulary_hit(v, "cd45rb"));
  auto h = fuzzy_vocabulary_hit(v, "bv42l");  // digit guard: 42 is not bv421's 421
  EXPECT_FALSE(h);
  auto f = fuzzy_vocabulary_hit(v, "fitcc");
  // Stops here if there is no hit, as the lines below dereference it.
  ASSERT_TRUE(f);
  EXPECT_EQ(f->section, VocabSection::Fluorophores);
  EXPECT_EQ(f->key, "fitc");
  // A fluorophore hit carries the key to cut but no identity, so a caller must not expect a
  // canonical name from every hit.
  EXPECT_FALSE(f->canonical);
  // One swap of neighbours away from "dead", with equal length and no digits, so the rules for
  // viability are met.
  auto dead = fuzzy_vocabulary_hit(v, "daed");
  ASSERT_TRUE(dead);
  EXPECT_EQ(dead->canonical, "VIABILITY");
}

TEST(ChannelMatch, AcquisitionConfigStripping) {
  const MarkerVocabulary& v = stored();
  // Laser wavelengths, filter bands and lone pulse letters are cut, even when nothing is left ("a
  // h w"). The separate word "Area" is kept, so "CD4 Area" gives cd4area.
  const std::pair<const char*, const char*> cases[] = {
      {"CD3 (488nm)", "cd3"}, {"CD3 488 nm", "cd3"},   {"CD3 530/30nm", "cd3"}, {"FSC LinH", "fsc"},
      {"BV421-A", "bv421"},   {"CD4 Area", "cd4area"}, {"a h w", ""},           {"CD45RA 450/50 nm", "cd45ra"}};
  for (const auto& [in, out] : cases) {
    // Squashing the result first removes case, spaces and punctuation, so the table need not fix
    // what spacing the stripping leaves behind.
    EXPECT_EQ(squash_key(strip_acquisition_config(v, in)), out) << in;
  }
}

// An edited vocabulary may hold a key in two sections: viability is asked first.
TEST(ChannelMatch, ExactLookupOrderForAnEditedVocabulary) {
  // The key aqua stands under both markers and viability. The key time is an alias of TIMEX and
  // also the squashed name of the technical entry TIME, which lists no aliases: an entry's own
  // name counts as a key.
  VocabularyLoad l = load_marker_vocabulary(
      "markers:\n  AQUA-M: {aliases: [Aqua]}\n  TIMEX: {aliases: [Time]}\n"
      "technical:\n  TIME:\nviability:\n  VIABILITY: {aliases: [Aqua]}\n");
  ASSERT_TRUE(l.ok()) << l.error;
  auto aqua = lookup_exact(*l.vocabulary, "aqua");
  ASSERT_TRUE(aqua);
  EXPECT_EQ(aqua->category, MarkerCategory::Viability);
  auto time = lookup_exact(*l.vocabulary, "time");
  ASSERT_TRUE(time);
  // The technical entry wins over the marker TIMEX, although the markers section comes first in
  // the text.
  EXPECT_EQ(time->canonical, "TIME");
  EXPECT_EQ(time->category, MarkerCategory::Technical);
}

}  // namespace

// googletest finds this through argument-dependent lookup, so it has to stand in MarkerMatch's own
// namespace, outside the unnamed one. Without it a failed comparison would not show the fields by
// name.
void PrintTo(const MarkerMatch& m, std::ostream* os) { *os << show(m); }

}  // namespace qv
