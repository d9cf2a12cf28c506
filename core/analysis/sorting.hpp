// Ascending sorts of value lists: of finite values (by radix on their bits,
// or, with a −0.0 among them, large lists in fixed blocks on several threads,
// then merged; the same list whatever the thread count), and in IEEE total
// order.
#pragma once

#include <vector>

namespace qv {

// Sorts finite values ascending in place.
void sort_ascending(std::vector<double>& values);

// Sorts in IEEE total order (−NaN, −inf, …, −0, +0, …, +inf, NaN) in place.
void sort_total_order(std::vector<double>& values);

}  // namespace qv
