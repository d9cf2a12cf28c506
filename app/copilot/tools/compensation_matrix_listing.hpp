// get_compensation_matrix: the spillover matrix stored in the open file as a
// fixed-width table for the model, with its invertibility.
#pragma once

#include <string>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/compensation/matrix.hpp"

namespace qv::ai {

ToolResult get_compensation_matrix_tool(const std::string& path);

// Names right-aligned in 12 characters (row labels) and 8 (column heads),
// values with four decimals in 8; minimum widths, counted in characters.
std::string compensation_matrix_listing(const SpilloverMatrixInfo& matrix);

}  // namespace qv::ai
