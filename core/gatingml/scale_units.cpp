#include "core/gatingml/scale_units.hpp"

#include <cmath>

namespace qv::gatingml {

double coordinate_gain(const FcsParameter& p) {
  if (p.derived || p.amplification || !p.gain) return 1.0;
  const double g = *p.gain;
  // A gain of 0, a negative or a non-finite one cannot be divided out.
  return std::isfinite(g) && g > 0.0 ? g : 1.0;
}

std::vector<double> coordinate_gains(const std::vector<FcsParameter>& params) {
  std::vector<double> out;
  out.reserve(params.size());
  for (const auto& p : params) out.push_back(coordinate_gain(p));
  return out;
}

}  // namespace qv::gatingml
