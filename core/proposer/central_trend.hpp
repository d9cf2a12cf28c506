// The central trend of Y on X of a population: the residual-trimmed trend of
// the bivariate summary moved onto its median residual, with the X quartiles
// as its range and up to 50,000 of the events as its points.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "core/proposer/singlet_corridor.hpp"

namespace qv::proposer {

inline constexpr std::size_t kTrendMaxPoints = 50000;

// The trend, or the summary's refusal, "no trend (too few events, or X has no
// spread, in the central sample)" or "X has no spread between P25 and P75".
std::variant<SingletTrend, std::string> fit_central_trend(std::span<const double> xs, std::span<const double> ys);

}  // namespace qv::proposer
