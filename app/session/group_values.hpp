// The values of one file-defined test group: its parameter over its
// population, compensated when the group carries a usable matrix.
#pragma once

#include <vector>

#include "core/stats/groups.hpp"

namespace qv {

// In event order, non-finite values kept (each test drops them itself).
// Throws CommandError with the population loading's message unchanged.
std::vector<double> load_group_values(const StatTestGroup& group);

}  // namespace qv
