#include "core/text/decimal.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace qv {

namespace {

// For a text from_chars found out of range: whether its magnitude is above
// the range (else below it).
bool too_large(std::string_view s) {
  long long digits = 0, point = -1, first = -1;
  std::size_t i = 0;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.') {
      point = digits;
    } else {
      if (first < 0 && s[i] != '0') first = digits;
      ++digits;
    }
  }
  if (first < 0) return false;
  if (point < 0) point = digits;
  long long exponent = 0;
  if (i < s.size()) {
    ++i;
    bool neg = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    for (; i < s.size(); ++i) exponent = std::min<long long>(exponent * 10 + (s[i] - '0'), 1'000'000'000);
    if (neg) exponent = -exponent;
  }
  // The first significant digit stands for 10^(point - first - 1).
  return point - first + exponent > 0;
}

}  // namespace

std::optional<double> parse_decimal(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
  // from_chars also takes "nan(...)"; only the bare words are numbers here.
  if (s.find('(') != std::string_view::npos) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (end != s.data() + s.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    v = too_large(s) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

}  // namespace qv
