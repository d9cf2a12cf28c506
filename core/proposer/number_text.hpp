// How the proposers write numbers in texts for the model: a number of
// decimals that shrinks as the magnitude grows, or a fixed number of them.
#pragma once

#include <string>

namespace qv::proposer {

// |v| ≥ 1000: no decimals; ≥ 10: one; ≥ 1: two; otherwise (also 0 and NaN):
// four. Exact halves round away from zero.
std::string format_adaptive_number(double v);

// Fixed-point with `decimals` decimals, rounded to nearest.
std::string fixed_text(double v, int decimals);

}  // namespace qv::proposer
