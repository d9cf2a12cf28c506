// Ascending sorts of the proposers' value lists. Large lists are sorted in
// fixed blocks on several threads and merged; the result is the same sorted
// list whatever the thread count.
#pragma once

#include <vector>

namespace qv::proposer {

// Sorts finite values ascending in place.
void sort_ascending(std::vector<double>& values);

}  // namespace qv::proposer
