/*
 * Pins which pieces of a text count as numbers and what is recorded for each: the raw text, the
 * value, the number of decimals and whether a percent sign belongs to it. A table covers the
 * boundary rules, and random inputs compare the scanner with the general decimal reader. Very long
 * inputs then show that size neither loses a token nor splits it.
 */
#include "core/ai/guard/number_scan.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/text/decimal.hpp"

namespace qv::ai {
namespace {

// The compared part of a scanned number. It owns its raw text, so expectations can be written as
// plain literals.
struct Tok {
  std::string raw;
  double value;
  unsigned decimals;
  bool percent;
};

std::vector<Tok> tokens_of(std::string_view text) {
  std::vector<Tok> out;
  for (const auto& t : scan_numbers(text)) out.push_back({t.raw, t.value, t.decimals, t.is_percent});
  return out;
}

void expect_tokens(std::string_view text, const std::vector<Tok>& want) {
  auto got = tokens_of(text);
  // The fatal check leaves this helper before the loop could index past the shorter list; the
  // calling test goes on with its next case.
  ASSERT_EQ(got.size(), want.size()) << text;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].raw, want[i].raw) << text;
    // Exact equality is intended: the value must be the very double the literal gives, not one
    // near it.
    EXPECT_EQ(got[i].value, want[i].value) << text << " #" << i;
    EXPECT_EQ(got[i].decimals, want[i].decimals) << text << " #" << i;
    EXPECT_EQ(got[i].percent, want[i].percent) << text << " #" << i;
  }
}

TEST(ScanNumbers, StartCommaPointLetterAndPercentRules) {
  struct Case {
    const char* text;
    std::vector<Tok> tokens;
  };
  // A comma joins only groups of exactly three digits: 1,234,567 is one number, while 1,23 and
  // 1,0000 split at the comma. A letter directly after the digits drops the number, but a space
  // saves it, so 10x gives nothing and 10 mL gives 10. A leading minus is not part of the token.
  const Case cases[] = {
      {"1,234,567 events", {{"1,234,567", 1234567, 0, false}}},
      {"45.2 % of all", {{"45.2 %", 45.2, 1, true}}},
      {"45% and 45 %", {{"45%", 45, 0, true}, {"45 %", 45, 0, true}}},
      {"1,23", {{"1", 1, 0, false}, {"23", 23, 0, false}}},
      {"2024-05-01", {{"2024", 2024, 0, false}, {"05", 5, 0, false}, {"01", 1, 0, false}}},
      {"-12%", {{"12%", 12, 0, true}}},
      {"10 mL", {{"10", 10, 0, false}}},
      {"10x 5th 3h 1e6 10\u00B5L 1.5e3", {}},
      {"CD45 FL1-A IL2 x.5", {}},
      {"1,000.0", {{"1,000.0", 1000, 1, false}}},
      {"1.2.3", {{"1.2", 1.2, 1, false}}},
      {"see sample.fcs, then 12.", {{"12", 12, 0, false}}},
      {"e.g., 3.5.", {{"3.5", 3.5, 1, false}}},
      {"1,0000", {{"1", 1, 0, false}, {"0000", 0, 0, false}}},
      {"50,000 and 1,00", {{"50,000", 50000, 0, false}, {"1", 1, 0, false}, {"00", 0, 0, false}}},
      {"12.% 7 .%", {{"12", 12, 0, false}, {"7", 7, 0, false}}},
      {"5  \uFF05", {{"5  \uFF05", 5, 0, true}}},
      {"0.50%", {{"0.50%", 0.5, 2, true}}},
      {"x\u00B27", {}},           // after a numeric character
      {"\u0663 and \u0967", {}},  // other scripts' digits start no number
      // Full-width digits, point and comma read like ASCII; the raw text stays.
      {"\uFF14\uFF15\uFF0E\uFF12\uFF05", {{"\uFF14\uFF15\uFF0E\uFF12\uFF05", 45.2, 1, true}}},
      {"\uFF11\uFF0C\uFF12\uFF13\uFF14\u4EF6", {{"\uFF11\uFF0C\uFF12\uFF13\uFF14", 1234, 0, false}}},
      {"CD\uFF14\uFF15", {}},
      // Chinese, Japanese and Korean words beside a number leave it a number.
      {"\u7D0412,000\u500B", {{"12,000", 12000, 0, false}}},
      {"\u30EA\u30F3\u30D1\u7403\u306F\uFF14\uFF15\uFF0E\uFF12\uFF05\u3067\u3059",
       {{"\uFF14\uFF15\uFF0E\uFF12\uFF05", 45.2, 1, true}}},
      {"\u306E45.2%\u3092 12,000\uAC1C", {{"45.2%", 45.2, 1, true}, {"12,000", 12000, 0, false}}},
      {"\uFF21\uFF11 1\uFF41", {}},  // full-width Latin letters are letters
      {"", {}},
  };
  for (const auto& c : cases) expect_tokens(c.text, c.tokens);
}

// Short numbers are read by a fast path; every value equals the full reader's.
TEST(ScanNumbers, ValuesEqualTheFullDecimalReader) {
  // The fixed seed gives the same digits on each run, so a failure can be repeated.
  std::mt19937_64 rng(5);
  for (int i = 0; i < 20000; ++i) {
    // One to twelve whole digits and none to eight decimals, leading zeros included; the longest
    // case has twenty digits.
    std::size_t whole = 1 + rng() % 12, frac = rng() % 9;
    std::string digits;
    for (std::size_t k = 0; k < whole; ++k) digits.push_back(static_cast<char>('0' + rng() % 10));
    // The point is added only when decimals follow, because a trailing point would not belong to
    // the token.
    if (frac) digits.push_back('.');
    for (std::size_t k = 0; k < frac; ++k) digits.push_back(static_cast<char>('0' + rng() % 10));
    auto t = scan_numbers(" " + digits + " ");
    ASSERT_EQ(t.size(), 1u) << digits;
    EXPECT_EQ(t[0].value, *parse_decimal(digits)) << digits;
  }
}

TEST(ScanNumbers, HugeNumbersStayTokens) {
  // Four hundred digits lie beyond the double range of about 1.8e308, so the value becomes
  // infinite while the raw text stays complete.
  std::string digits(400, '7');
  auto t = scan_numbers("about " + digits + " cells");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].raw, digits);
  EXPECT_TRUE(std::isinf(t[0].value));

  // Builds 400,001 characters, a 1 and 100,000 groups, which must come back as one token with the
  // percent sign as its additional character.
  std::string commas = "1";
  for (int i = 0; i < 100000; ++i) commas += ",000";
  t = scan_numbers(commas + "%");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].raw.size(), commas.size() + 1);
  EXPECT_TRUE(t[0].is_percent);
}

}  // namespace
}  // namespace qv::ai
