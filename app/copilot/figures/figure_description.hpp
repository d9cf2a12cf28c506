// The text the model gets for a figure Graph Builder drew: what it shows,
// every group's numbers, the test, normality checks, post-hoc comparisons and
// brackets in fixed number formats, Graph Builder's warnings and the notes of
// the argument checks, ending with how to use them. Values the page sent are
// copied unchanged.
#pragma once

#include <string>

#include "app/copilot/figures/figure_arguments.hpp"
#include "app/copilot/figures/figure_formats.hpp"

namespace qv::ai {

// For a report whose `ok` is true; cannot fail. No final line break.
std::string describe_figure_result(const PreparedFigure& figure, const FigureReport& report);

}  // namespace qv::ai
