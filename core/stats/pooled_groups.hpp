// The pooled within-group variance of a list of groups, shared by the
// comparisons that use one common error estimate (Tukey, pooled t, Dunnett).
#pragma once

#include <cstddef>
#include <vector>

#include "core/stats/groups.hpp"

namespace qv {

struct PooledGroups {
  std::vector<std::vector<double>> values;  // finite values of each group, in order
  std::vector<double> n;                    // their counts
  std::vector<double> mean;                 // sum in input order / n (NaN for an empty group)
  std::size_t total = 0;                    // N
  double mse = 0;                           // SSW / (N - k), SSW accumulated group by group
  bool any_empty = false;
};

PooledGroups pool_groups(const std::vector<ValueGroup>& groups);

}  // namespace qv
