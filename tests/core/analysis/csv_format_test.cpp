/*
 * Turns doubles and strings into CSV cells and compares them with the exact text expected. Numbers
 * must come out without an exponent yet parse back to the same bits, and text is quoted only for a
 * comma, a quote or a line break.
 */
#include "core/analysis/csv_format.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <random>

namespace qv {
namespace {

TEST(CsvFormat, NumbersInPlainNotation) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {5.0, "5"},
      {-12.0, "-12"},
      {1e21, "1000000000000000000000"},
      {0.1, "0.1"},
      {1e-7, "0.0000001"},
      {10.0 / 3.0, "3.3333333333333335"},
      {100.0 / 3.0, "33.333333333333336"},
      {-0.0, "-0"},
      {0.0, "0"},
      {1.0, "1"},
      {12.5, "12.5"},
      {123456789012.25, "123456789012.25"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(csv_number(c.v), c.text) << c.text;

  // NaN and infinity leave the string untouched here, whereas csv_number spells them out as text.
  std::string empty;
  append_csv_number_or_empty(empty, std::numeric_limits<double>::quiet_NaN());
  append_csv_number_or_empty(empty, -std::numeric_limits<double>::infinity());
  EXPECT_EQ(empty, "");
  append_csv_number_or_empty(empty, 50.0);
  EXPECT_EQ(empty, "50");
}

TEST(CsvFormat, ExtremesRoundTripWithoutExponent) {
  // The fixed seed makes a failing value come up again in the next run.
  std::mt19937_64 rng(7);
  std::vector<double> values = {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(), std::numeric_limits<double>::min()};
  for (int i = 0; i < 2000; ++i) {
    // Random bit patterns, unlike values drawn from a range, spread over the whole exponent range,
    // very small and very large numbers included. Patterns that happen to be NaN or infinity are
    // dropped, because they have no decimal digits to read back.
    std::uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    if (std::isfinite(d)) values.push_back(d);
  }
  for (double v : values) {
    std::string s = csv_number(v);
    EXPECT_EQ(s.find_first_of("eE"), std::string::npos) << s;
    double back = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), back);
    // Parsing must use up the whole string; a stop halfway could still yield a plausible number.
    ASSERT_EQ(r.ptr, s.data() + s.size());
    // Comparing bytes is stricter than ==, which would accept 0 for -0.
    EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << s;
  }
}

TEST(CsvFormat, FieldsQuotedOnlyWhenNeeded) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"CD4+ T cells", "CD4+ T cells"},
      {"", ""},
      {"FL1-A", "FL1-A"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"semi;colon", "semi;colon"},
  };
  for (const auto& c : cases) EXPECT_EQ(csv_field(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace qv
