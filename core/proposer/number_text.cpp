#include "core/proposer/number_text.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace qv::proposer {

std::string fixed_text(double v, int decimals) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

namespace {

// printf rounds an exact tie to even; the model's texts round it away from
// zero. A tie has a short exact expansion (a 5 after the kept digits, then
// zeros), so 40 more digits tell it apart from any neighbouring double.
std::string half_away_text(double v, int decimals) {
  if (!std::isfinite(v)) return fixed_text(v, decimals);
  const int width = std::snprintf(nullptr, 0, "%.*f", decimals + 40, v);
  if (width <= 40) return fixed_text(v, decimals);  // snprintf failed
  std::string s(static_cast<std::size_t>(width), '\0');
  // Into the string's own terminator: size() + 1 bytes are writable.
  std::snprintf(s.data(), s.size() + 1, "%.*f", decimals + 40, v);
  const std::size_t tail = s.size() - 40;
  bool tie = s[tail] == '5';
  for (std::size_t i = tail + 1; tie && i < s.size(); ++i) tie = s[i] == '0';
  if (!tie) return fixed_text(v, decimals);
  return fixed_text(
      std::nextafter(v, v > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity()),
      decimals);
}

}  // namespace

std::string format_adaptive_number(double v) {
  const double a = std::abs(v);
  if (a >= 1000) return half_away_text(v, 0);
  if (a >= 10) return half_away_text(v, 1);
  if (a >= 1) return half_away_text(v, 2);
  return half_away_text(v, 4);
}

}  // namespace qv::proposer
