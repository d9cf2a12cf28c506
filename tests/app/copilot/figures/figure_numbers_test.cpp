/*
 * Checks the texts that figures use for numbers, p-values, degrees of freedom and percentages. A
 * fixture of reference strings gives breadth, and a table written by hand pins the switches of
 * notation, the signs and the missing values.
 */
#include "app/copilot/figures/figure_numbers.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// Reads with from_chars, which ignores the locale, and expects the whole text to be consumed, so
// that a malformed fixture entry is reported.
double read_double(const std::string& text) {
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  EXPECT_TRUE(r.ec == std::errc() && r.ptr == text.data() + text.size()) << text;
  return v;
}

// Python's correctly rounded format(), written by tools/reference/figure_numbers.py.
TEST(FigureNumbers, AgreeWithPythonOverEveryDecade) {
  std::ifstream in(test::fixture("figures/number_formats.json"), std::ios::binary);
  ASSERT_TRUE(in) << "missing fixture";
  std::stringstream ss;
  ss << in.rdbuf();
  const Json cases = parse_json(ss.str());
  // Without a minimum count an empty or cut-off fixture would pass with little or nothing
  // compared.
  ASSERT_GT(cases.size(), 3000u);
  for (const Json& c : cases) {
    const std::string text = c[0].get<std::string>();
    const double x = read_double(text);
    EXPECT_EQ(format_figure_number(x), c[1].get<std::string>()) << text;
    EXPECT_EQ(format_figure_p_value(x), c[2].get<std::string>()) << text;
    // Null in the last two columns means that the row has no reference text for that format.
    if (!c[3].is_null()) {
      EXPECT_EQ(format_figure_df(x), c[3].get<std::string>()) << text;
    }
    if (!c[4].is_null()) {
      EXPECT_EQ(format_figure_percent(x), c[4].get<std::string>()) << text;
    }
  }
}

TEST(FigureNumbers, FormatsOfTheDescription) {
  const double inf = std::numeric_limits<double>::infinity();
  // Four significant digits are kept, so 0.0001 gives "0.0001000"; smaller values and 12345678
  // take an exponent. Negative zero loses its sign, and NaN, infinity and no value all give "-".
  const std::vector<std::pair<std::optional<double>, std::string>> numbers{
      {0.0, "0"},
      {-0.0, "0"},
      {1234567.0, "1234567.0"},
      {12345678.0, "1.235e7"},
      {0.0001, "0.0001000"},
      {0.00001234, "1.234e-5"},
      {1.23456, "1.235"},
      {12.3456, "12.35"},
      {123.456, "123.5"},
      {0.0123456, "0.01235"},
      {-2.5, "-2.500"},
      {std::nan(""), "-"},
      {inf, "-"},
      {std::nullopt, "-"},
  };
  for (const auto& [x, text] : numbers) EXPECT_EQ(format_figure_number(x), text);
  // Below 0.0001 a p-value has three significant digits where a plain number has four.
  EXPECT_EQ(format_figure_p_value(0.00005), "5.00e-5");
  EXPECT_EQ(format_figure_p_value(0.000032), "3.20e-5");
  EXPECT_EQ(format_figure_p_value(0.0001), "0.0001000");
  EXPECT_EQ(format_figure_p_value(std::nullopt), "-");
  EXPECT_EQ(format_figure_percent(12.3456), "12.35%");
  EXPECT_EQ(format_figure_percent(std::nullopt), "-");
  EXPECT_EQ(format_figure_percent(inf), "-");
  EXPECT_EQ(format_figure_df(12), "12");
  // A value within rounding noise of a whole number prints as whole: 11.9999999999 gives "12", and
  // -1e-12 gives "0" without a minus sign. Others get two decimals.
  EXPECT_EQ(format_figure_df(11.9999999999), "12");
  EXPECT_EQ(format_figure_df(17.834), "17.83");
  EXPECT_EQ(format_figure_df(-2.5), "-2.50");
  EXPECT_EQ(format_figure_df(-1e-12), "0");
}

}  // namespace
}  // namespace qv::ai
