/*
 * Turns doubles into short texts, choosing the notation and number of decimals from the size of
 * the value. Each public function deals with non-finite input first, so the two conversion helpers
 * receive only finite values.
 */
#include "app/copilot/figures/figure_numbers.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace qv::ai {

namespace {

// Locale-free and correctly rounded.
std::string fixed(double x, int decimals) {
  // The largest double has 309 digits before the point, so sign, point and the few decimals asked
  // for here still fit.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

// "1.235e+07" written as "1.235e7", "1.234e-05" as "1.234e-5".
std::string scientific(double x, int decimals) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, decimals);
  std::string s(buf, r.ptr);
  const std::size_t e = s.find('e');
  if (e == std::string::npos) return s;
  std::string mantissa = s.substr(0, e);
  std::string_view exp(s.c_str() + e + 1);
  bool negative = false;
  if (!exp.empty() && (exp.front() == '+' || exp.front() == '-')) {
    negative = exp.front() == '-';
    exp.remove_prefix(1);
  }
  while (exp.size() > 1 && exp.front() == '0') exp.remove_prefix(1);
  return mantissa + "e" + (negative ? "-" : "") + std::string(exp);
}

}  // namespace

std::string format_figure_number(std::optional<double> x) {
  if (!x || !std::isfinite(*x)) return "-";
  if (*x == 0) return "0";
  const double l = std::floor(std::log10(std::fabs(*x)));
  const double lo = std::numeric_limits<std::int32_t>::min();
  const double hi = std::numeric_limits<std::int32_t>::max();
  const auto e = static_cast<std::int32_t>(l < lo ? lo : l > hi ? hi : l);
  if (e <= -5 || e >= 7) return scientific(*x, 3);
  // Decimals shrink as the exponent grows: 0.01234 has e = -2 and gets 5 decimals, while 1234.5
  // has e = 3 and gets 1.
  return fixed(*x, e < 3 ? 3 - e : 1);
}

std::string format_figure_p_value(std::optional<double> p) {
  if (!p || !std::isfinite(*p)) return "-";
  // Zero takes this branch too and comes out as "0.00e0", not as "0".
  if (*p < 0.0001) return scientific(*p, 2);
  return format_figure_number(p);
}

std::string format_figure_percent(std::optional<double> x) {
  if (!x || !std::isfinite(*x)) return format_figure_number(x);
  return fixed(*x, 2) + "%";
}

std::string format_figure_df(double x) {
  if (!std::isfinite(x)) return "-";
  const double r = std::round(x);
  // A tiny negative value rounds to negative zero, which would print as "-0"; the test for zero
  // prevents that.
  if (std::fabs(x - r) < 1e-9) return r == 0 ? std::string("0") : fixed(r, 0);
  return fixed(x, 2);
}

}  // namespace qv::ai
