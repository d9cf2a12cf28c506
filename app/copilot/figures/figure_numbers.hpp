// The fixed number formats of a figure's description for the model, so that
// it quotes exactly what Graph Builder computed: values, p-values,
// percentages and degrees of freedom. Absent or non-finite values are "-".
#pragma once

#include <optional>
#include <string>

namespace qv::ai {

// 4 significant figures: fixed between 1e-4 and 1e7 (at least one decimal),
// else scientific with 3 decimals ("1.235e7", "1.234e-5"); zero is "0".
std::string format_figure_number(std::optional<double> x);
// Below 0.0001 scientific with 2 decimals ("3.20e-5"), else as a number.
std::string format_figure_p_value(std::optional<double> p);
// Fixed with 2 decimals and "%"; absent or non-finite as a number ("-").
std::string format_figure_percent(std::optional<double> x);
// A whole number (within 1e-9, halves away from zero) without a point, else 2 decimals.
std::string format_figure_df(double x);

}  // namespace qv::ai
