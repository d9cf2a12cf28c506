// The bivariate geometry summary as the assistant reads it: the text block
// analyze_bivariate_distribution returns below its header lines, with numbers
// written by magnitude and a closing note that this is geometry, not a gate.
#pragma once

#include <string>
#include <string_view>

#include "core/analysis/bivariate_summary.hpp"

namespace qv::ai {

// "{label}: min … P1 … max …", each value written by magnitude.
std::string render_percentile_line(std::string_view label, const PercentileSummary& s);

// The lines of the summary joined by "\n", none after the last.
std::string render_bivariate_summary(const BivariateSummary& s);

}  // namespace qv::ai
