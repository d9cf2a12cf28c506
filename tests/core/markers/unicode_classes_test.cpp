/*
 * Checks the UTF-8 decoder, the character classes and the lower-casing that marker text handling
 * relies on. The first test walks multilingual samples from a fixture and compares every character
 * with recorded flags. The second feeds broken byte sequences and expects the same code points
 * whether the text is read forwards or backwards.
 */
#include <gtest/gtest.h>

#include "core/json.hpp"
#include "core/markers/text.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Perl's Unicode tables (tools/reference/unicode_classes.pl) against ICU's.
TEST(UnicodeClasses, AgreeWithPerlOnMultilingualSamples) {
  Json doc = parse_json(test::read_file(test::fixture("text/unicode_classes.json")));
  ASSERT_GE(doc["samples"].size(), 10u);
  for (const auto& sample : doc["samples"]) {
    std::string text = sample["text"].get<std::string>();
    std::size_t pos = 0;
    // Each entry holds a code point and a string of flag letters: a for alphabetic, n for numeric,
    // w for white space. A missing letter means the class must be false.
    for (const auto& c : sample["chars"]) {
      ASSERT_LT(pos, text.size()) << text;
      Utf8Char d = utf8_at(text, pos);
      char32_t cp = c[0].get<char32_t>();
      std::string flags = c[1].get<std::string>();
      EXPECT_EQ(static_cast<std::uint32_t>(d.cp), static_cast<std::uint32_t>(cp)) << text;
      EXPECT_EQ(qv::is_alphabetic(cp), flags.find('a') != std::string::npos)
          << "U+" << std::hex << static_cast<std::uint32_t>(cp);
      EXPECT_EQ(qv::is_numeric(cp), flags.find('n') != std::string::npos)
          << "U+" << std::hex << static_cast<std::uint32_t>(cp);
      EXPECT_EQ(qv::is_white_space(cp), flags.find('w') != std::string::npos)
          << "U+" << std::hex << static_cast<std::uint32_t>(cp);
      // Stepping back from the end of this character must land on the same one.
      EXPECT_EQ(static_cast<std::uint32_t>(utf8_before(text, pos + d.len).cp), static_cast<std::uint32_t>(cp));
      pos += d.len;
    }
    // Bytes left over would mean the sample lists too few characters.
    EXPECT_EQ(pos, text.size());
    EXPECT_EQ(qv::full_lower(text), sample["lower"].get<std::string>()) << text;
  }
}

TEST(UnicodeClasses, IllFormedBytesAreOneReplacementEach) {
  struct Case {
    std::string text;
    std::vector<char32_t> cps;
  };
  // A bad sequence is never replaced as a whole: each of its bytes gives one replacement, so the
  // three bytes of the surrogate give three and the "!" after them survives.
  const Case cases[] = {
      {"a\x80z", {'a', kReplacement, 'z'}},
      {"\xC0\xAF", {kReplacement, kReplacement}},                                      // overlong "/"
      {"\xED\xA0\x80!", {kReplacement, kReplacement, kReplacement, '!'}},              // a surrogate
      {"\xF4\x90\x80\x80", {kReplacement, kReplacement, kReplacement, kReplacement}},  // past U+10FFFF
      {"\xE3\x81", {kReplacement, kReplacement}},                                      // cut short
      {"\xE3\x81\xAF", {0x306F}},
  };
  for (const auto& c : cases) {
    std::vector<std::uint32_t> got, want(c.cps.begin(), c.cps.end());
    for (std::size_t i = 0; i < c.text.size();) {
      Utf8Char d = utf8_at(c.text, i);
      got.push_back(d.cp);
      i += d.len;
    }
    EXPECT_EQ(got, want) << c.text;
    std::vector<std::uint32_t> back;
    // Walks from the end and inserts at the front, so the result can be compared with the forward
    // order.
    for (std::size_t i = c.text.size(); i > 0;) {
      Utf8Char d = utf8_before(c.text, i);
      back.insert(back.begin(), d.cp);
      i -= d.len;
    }
    EXPECT_EQ(back, want) << c.text;
  }
  // Lower-casing writes the replacement character out as its three UTF-8 bytes instead of passing
  // the bad byte through.
  EXPECT_EQ(qv::full_lower("A\xFF"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace qv
