// Finite values and average ranks: the shared first steps of the rank tests,
// the post-hoc comparisons, the paired tests and rank correlation.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

// The finite values of a list, in their order.
std::vector<double> finite_values(std::span<const double> values);

// The first list followed by the second.
std::vector<double> concat_values(std::span<const double> first, std::span<const double> second);

struct AverageRanks {
  std::vector<double> ranks;             // 1-based; equal values share the mean of their ranks
  std::vector<std::uint64_t> tie_sizes;  // runs of two or more equal values, ascending by value
};

// Ranks by an index sort, the caller's list untouched. Equal means ==, so -0
// and +0 tie; a NaN (which callers never pass) sorts by its bit pattern and
// ties with nothing. Large lists are sorted on several threads; the result
// does not depend on how equal values are ordered.
AverageRanks average_ranks(std::span<const double> values);

}  // namespace qv
