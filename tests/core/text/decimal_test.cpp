/*
 * Checks that parse_decimal accepts a text only if the whole of it is a number. Values beyond the
 * range of a double become infinity or 0 instead of being refused. NaN needs a check of its own,
 * outside the table.
 */
#include "core/text/decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace qv {
namespace {

TEST(ParseDecimal, ReadsWholeTextsOnlyAndSaturatesOutOfRange) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // Digit count alone must not decide the range: 400 leading zeros before 7 still give 7. A 1
  // behind 400 decimal zeros is 1e-401 and becomes 0, but with e800 added it is 1e399 and becomes
  // infinity.
  const Case cases[] = {
      {"0.9", 0.9},
      {"+0.75", 0.75},
      {"-2", -2.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"1e-1", 0.1},
      {"inf", inf},
      {"1" + std::string(400, '0'), inf},
      {"0." + std::string(400, '0') + "1", 0.0},
      {std::string(400, '0') + "7", 7.0},
      {"1e999", inf},
      {"1e-999", 0.0},
      {"0." + std::string(400, '0') + "1e800", inf},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
      {"0.9.1", std::nullopt},
      {"0.9 ", std::nullopt},
      {" 0.9", std::nullopt},
      {".", std::nullopt},
      {"abc", std::nullopt},
      {"nan(1)", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const auto& c : cases) {
    auto v = parse_decimal(c.text);
    // ASSERT on presence comes first, so a wrong refusal ends the test with its text shown before
    // the values are compared.
    ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
    if (v) {
      EXPECT_EQ(*v, *c.value) << c.text;
    }
  }
  // NaN is unequal to itself, so the table's EXPECT_EQ could not check it.
  auto nan = parse_decimal("NaN");
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(*nan));
}

}  // namespace
}  // namespace qv
