/*
 * Reduces each group to its finite values, count and mean, and pools the squared deviations into
 * one variance.
 */
#include "core/stats/pooled_groups.hpp"

#include "core/stats/ranks.hpp"

namespace qv {

PooledGroups pool_groups(const std::vector<ValueGroup>& groups) {
  PooledGroups p;
  double ssw = 0;
  for (const auto& g : groups) {
    std::vector<double> x = finite_values(g.values);
    double sum = 0;
    for (double v : x) sum += v;
    const double n = static_cast<double>(x.size());
    const double mean = sum / n;
    for (double v : x) ssw += (v - mean) * (v - mean);
    p.any_empty = p.any_empty || x.empty();
    p.total += x.size();
    p.n.push_back(n);
    p.mean.push_back(mean);
    p.values.push_back(std::move(x));
  }
  // Not guarded: N = k divides by zero, so callers must check total and mse before use.
  p.mse = ssw / (static_cast<double>(p.total) - static_cast<double>(groups.size()));
  return p;
}

}  // namespace qv
