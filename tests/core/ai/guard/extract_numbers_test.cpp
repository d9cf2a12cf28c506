#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ai/guard/number_scan.hpp"

namespace qv::ai {
namespace {

using V = std::vector<double>;

// The readings of each token, token after token.
std::vector<V> readings(std::string_view text) {
  std::vector<V> out;
  for (const QuotedNumber& t : extract_numbers(text)) out.push_back(t.values);
  return out;
}

TEST(ExtractNumbers, WrittenForms) {
  struct Case {
    std::string text;
    std::vector<V> tokens;
  };
  const std::vector<Case> cases = {
      {"gate at 1,234.5 and \u2212"
       "200",
       {{1234.5}, {-200}}},
      {"CD4 above 2.5k", {{2500}}},
      {"5kg", {}},
      {"5 k", {{5}}},
      {"1e5", {{100000}}},
      {"1E5", {{100000}}},
      {"1e-3", {{0.001}}},
      // A plus before the exponent digits reads as a minus does.
      {"1e+5", {{100000}}},
      {"1.2e+05", {{120000}}},
      {"10^3", {{1000}}},
      {"-2^2", {{-4}}},
      {"1.500", {{1.5, 1500}}},
      {"1,500", {{1500, 1.5}}},
      {"1,5", {{1.5}}},
      {"1.234.567", {{1234567}}},
      {"12,34,567", {{1234567}}},
      {"1.234,5", {{1234.5}}},
      {"1.2.3", {{12.3}}},
      {"1-2", {{1}, {2}}},
      {"FSC-1", {{1}}},
      {"CD45RA", {}},
      {"P95", {}},
      {"3rd", {}},
      {"10x", {{10}}},
      {"50%", {{50}}},
      {"\uFF11\uFF12\uFF13", {{123}}},
      {"\uFF11\uFF12\uFF13\uFF0C\uFF15", {{123.5}}},
      {"2e" + std::string(40, '7'), {{2}}},
      // An "e" or "^" without an exponent is no thousand suffix.
      {"1e", {}},
      {"7^ cells", {{7}}},
      {"", {}},
      {"x5 and CD4 at 300", {{300}}},
  };
  for (const Case& c : cases) EXPECT_EQ(readings(c.text), c.tokens) << c.text;
}

TEST(ExtractNumbers, PositionsCountNormalisedCharacters) {
  auto t = extract_numbers(
      "gate at 1,234.5 and \u2212"
      "200");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].start, 8u);
  EXPECT_EQ(t[0].end, 15u);
  EXPECT_EQ(t[1].start, 20u);  // the minus sign is one character
  EXPECT_EQ(t[1].end, 24u);
  auto k = extract_numbers("at 2.5k now");
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].end, 7u);  // the k belongs to the number
}

// A reading past the double range would be infinitely tolerant; a token
// keeps only its finite readings and is left out without one.
TEST(ExtractNumbers, NonFiniteReadingsAreDropped) {
  EXPECT_EQ(readings("1e999"), std::vector<V>{});
  EXPECT_EQ(readings("9^999 and 4"), std::vector<V>{{4}});
  EXPECT_EQ(readings("-1e999"), std::vector<V>{});
  EXPECT_EQ(readings("1e-999"), std::vector<V>{{0}});
  EXPECT_EQ(numbers_in_text("1.500e400 then 2"), (V{2}));
}

TEST(ExtractNumbers, ExponentAndGroupReaders) {
  std::string s = "e-12x";
  auto e = read_exponent(s, 1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->first, -12);
  EXPECT_EQ(e->second, 4u);
  EXPECT_FALSE(read_exponent("e-", 1));
  EXPECT_FALSE(read_exponent("e+", 1));
  EXPECT_EQ(read_exponent("2147483648", 0)->first, 0);
  EXPECT_EQ(read_exponent("2147483647", 0)->first, 2147483647);
  EXPECT_TRUE(has_thousands_groups("12", ','));
  EXPECT_TRUE(has_thousands_groups("1,234,567", ','));
  EXPECT_FALSE(has_thousands_groups("1,23", ','));
  EXPECT_FALSE(has_thousands_groups("1,234,", ','));
}

}  // namespace
}  // namespace qv::ai
