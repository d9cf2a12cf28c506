#include "core/proposer/number_text.hpp"

#include <cmath>
#include <cstdio>

namespace qv::proposer {

std::string fixed_text(double v, int decimals) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string adaptive_number_text(double v) {
  const double a = std::abs(v);
  if (a >= 1000) return fixed_text(v, 0);
  if (a >= 10) return fixed_text(v, 1);
  if (a >= 1) return fixed_text(v, 2);
  return fixed_text(v, 4);
}

}  // namespace qv::proposer
