// The request-text primitives: the script boundary, word splitting, the two
// whitespace-free forms, negation, prefixes, concepts and the name token set;
// lower-casing, White_Space and the boundary against Python's Unicode tables.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/ai/request/request_text.hpp"
#include "core/ai/request/request_vocabulary.hpp"
#include "core/json.hpp"
#include "core/markers/text.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

using namespace std::string_view_literals;

// A space goes in only where an ASCII letter or digit meets a CJK character, on either side.
// Full-width and Greek letters do not trigger it, and an existing space is not doubled. The
// invalid byte 0xFF becomes U+FFFD, which is no ASCII letter, so no space follows it.
TEST(RequestText, SpaceBetweenScripts) {
  const std::pair<const char*, const char*> cases[] = {
      {"NK細胞", "NK 細胞"},
      {"細胞NK", "細胞 NK"},
      {"ＮＫ細胞", "ＮＫ細胞"},
      {"", ""},
      {"CD4양성", "CD4 양성"},
      {"T 細胞", "T 細胞"},
      {"ひらがなABC", "ひらがな ABC"},
      {"αβ日本", "αβ日本"},
      {"a\xff細胞", "a\xef\xbf\xbd細胞"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(space_between_scripts(in), out) << in;
}

// Hyphens belong to a word while splitting and are stripped from its ends afterwards. That is why
// "--" leaves an empty word, which still takes up an index: in "a -- b" the "b" is word 2, not 1.
// A plus sign separates, but a slash stays, hence "/CD8".
TEST(RequestText, SplitWords) {
  const std::pair<const char*, WordList> cases[] = {
      {"excluding dead-cells, CD3+", {"excluding", "dead-cells", "CD3"}},
      {"a -- b", {"a", "", "b"}},
      {"", {}},
      {"?!", {}},
      {"CD4+/CD8-", {"CD4", "/CD8"}},
      {"don't w/o T-cells", {"don't", "w/o", "T-cells"}},
      {"--x--", {"x"}},
      {"½ Ⅻ² naïve", {"½", "Ⅻ²", "naïve"}},
      {"日本語。テスト", {"日本語", "テスト"}},
      {"cd4×cd8 vs. cd3", {"cd4", "cd8", "vs", "cd3"}},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(split_words(in), out) << in;
}

TEST(RequestText, WhitespaceFreeForms) {
  // U+200B does not have the White_Space property, so both forms keep it. Of the rest,
  // whitespace_free drops the no-break space, the ideographic space and the tab too, while
  // without_spaces drops U+0020 alone.
  const std::string t = "a\u00a0b\u3000c d\t\u200be";
  EXPECT_EQ(whitespace_free(t), "abcd\u200be");
  EXPECT_EQ(without_spaces(t), "a\u00a0b\u3000cd\t\u200be");
}

TEST(RequestText, Negation) {
  // The index counts the words of split_words, and an index past the end, as with the empty text,
  // gives false.
  auto neg = [](const char* text, std::size_t i) { return is_negated(split_words(text), i); };
  EXPECT_FALSE(neg("no cd3", 0));
  EXPECT_TRUE(neg("no cd3", 1));
  EXPECT_FALSE(neg("nothing cd3", 1));
  EXPECT_TRUE(neg("no dead cells", 1));
  EXPECT_TRUE(neg("without the live gate", 2));
  // The look back covers three words. Here "the", "an" and "a" use them up before "not" is
  // reached; with one filler fewer, as in the next line, "not" is the third word back and counts.
  EXPECT_FALSE(neg("not a an the live", 4));
  EXPECT_TRUE(neg("not a an live", 3));
  EXPECT_FALSE(neg("no dead cells", 2));  // only the nearest non-filler is tested
  EXPECT_TRUE(neg("w/o singlets", 1));
  EXPECT_FALSE(neg("No live", 1));  // byte-exact: callers lower-case first
  EXPECT_FALSE(neg("", 0));
}

TEST(RequestText, PrefixesAndConcepts) {
  constexpr std::array prefixes{"sing"sv, "singlet"sv, "do"sv};
  // "singlets" fits two prefixes but its index is listed once. "doublets" is found through "do",
  // and "si" is shorter than "sing", so it fits nothing.
  EXPECT_EQ(prefix_word_indices(split_words("singlets and doublets do si"), prefixes),
            (std::vector<std::size_t>{0, 2, 3}));
  constexpr std::array singlet{"singlet"sv};
  // With no phrases in the concept, a match can only come from the word prefix, which is the part
  // that negation affects.
  const RequestConcept c{singlet, {}};
  auto mentions = [&](const char* text, const RequestConcept& k) {
    return mentions_concept(split_words(text), text, k);
  };
  EXPECT_TRUE(mentions("singlets please", c));
  EXPECT_FALSE(mentions("no singlets", c));
  // One mention that is not negated is enough, whatever the others say.
  EXPECT_TRUE(mentions("no singlets but singlet gate", c));
  // The phrase is found although a space splits it, so phrases are looked up in text freed of
  // white space.
  EXPECT_TRUE(mentions("単 球", vocab::MONOCYTE_CONCEPT));
  EXPECT_TRUE(mentions("no 単球", vocab::MONOCYTE_CONCEPT));  // phrases are not negated
  EXPECT_FALSE(mentions("", vocab::MONOCYTE_CONCEPT));
}

TEST(RequestText, NameTokenSet) {
  auto set = name_token_set("CD4+ CD8- CD4+");
  ASSERT_EQ(set.size(), 2u);
  EXPECT_EQ(set[0], (MarkerMention{"CD4", MarkerLevel::positive, true}));
  EXPECT_EQ(set[1], (MarkerMention{"CD8", MarkerLevel::negative, true}));
  // Ordered by marker bytes then level; of a run the last stays.
  set = name_token_set("CD45- CD4+ CD4 CD45dim CD4-");
  // Five tokens give four entries because "CD4+" and the bare "CD4" share marker and level. The
  // bare one comes later and replaces the other, so the last field of entry 0 is false.
  ASSERT_EQ(set.size(), 4u);
  EXPECT_EQ(set[0], (MarkerMention{"CD4", MarkerLevel::positive, false}));
  EXPECT_EQ(set[1], (MarkerMention{"CD4", MarkerLevel::negative, true}));
  EXPECT_EQ(set[2], (MarkerMention{"CD45", MarkerLevel::dim, true}));
  EXPECT_EQ(set[3], (MarkerMention{"CD45", MarkerLevel::negative, true}));
  EXPECT_TRUE(name_token_set("T cells").empty());
}

// Python's str.lower() and Unicode tables, written by tools/reference/request_text.py.
TEST(RequestText, AgreesWithPythonUnicodeTables) {
  // Binary mode keeps the bytes as written, with no line-end conversion on Windows.
  std::ifstream in(test::fixture("request_text_golden.json"), std::ios::binary);
  ASSERT_TRUE(in) << "missing fixture";
  std::stringstream ss;
  ss << in.rdbuf();
  const Json doc = parse_json(ss.str());
  // Without this floor an empty case list would pass, since the loop would check nothing.
  ASSERT_GT(doc.at("cases").size(), 20u);
  for (const auto& c : doc.at("cases")) {
    const std::string text = c.at("text").get<std::string>();
    EXPECT_EQ(full_lower(text), c.at("lower").get<std::string>()) << text;
    EXPECT_EQ(whitespace_free(text), c.at("whitespace_free").get<std::string>()) << text;
    EXPECT_EQ(space_between_scripts(text), c.at("spaced").get<std::string>()) << text;
    // Trimming text that is already free of white space must change nothing, so the two functions
    // have to agree on what white space is.
    EXPECT_EQ(trim_unicode(c.at("whitespace_free").get<std::string>()), c.at("whitespace_free").get<std::string>());
  }
}

// The one trim: ill-formed and overlong encodings are never white space.
TEST(RequestText, TrimStopsAtIllFormedBytes) {
  EXPECT_EQ(trim_unicode("\u3000\u00a0 x \u2029"), "x");
  EXPECT_EQ(trim_unicode("\xc0\xa0x\xc0\xa0"), "\xc0\xa0x\xc0\xa0");  // overlong U+0020
  // 0x80 is a lone continuation byte, and E3 80 is U+3000 without its last byte. Only the plain
  // leading space goes.
  EXPECT_EQ(trim_unicode(" \x80x\xe3\x80"), "\x80x\xe3\x80");
  EXPECT_EQ(trim_unicode(""), "");
}

}  // namespace
}  // namespace qv::ai
