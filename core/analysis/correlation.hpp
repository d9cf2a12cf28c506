// Correlation matrices of parameters over a population: the reproducible
// event sample, the per-pair Pearson coefficient over complete pairs, and the
// Pearson or Spearman matrix of sampled, display-scaled columns.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/scaling.hpp"

namespace qv {

enum class CorrelationMethod : std::uint8_t { Spearman, Pearson };

// Pearson exactly for "pearson" in any ASCII letter case; anything else is
// Spearman.
CorrelationMethod parse_correlation_method(std::string_view word);
const char* correlation_method_word(CorrelationMethod m);

// The SplitMix64 state the sample starts from.
inline constexpr std::uint64_t kCorrelationSampleState = 202304116;

// k distinct positions below n, increasing: Floyd's algorithm on SplitMix64
// (a draw in 0..j is the high half of (j + 1)·z), so equal n and k always give
// the same positions. All of 0..n−1 when k ≥ n.
std::vector<std::uint64_t> sample_indices(std::uint64_t n, std::uint64_t k);

// The Pearson coefficient of the pairs below the shorter length in which both
// values are finite, clamped to [−1, 1]; NaN with fewer than two pairs or
// when either side is constant.
double correlation_of_pairs(std::span<const double> x, std::span<const double> y);

// In place: a non-Linear column goes to unit positions over the robust axis
// range of its own values, non-finite values to NaN; Linear is untouched.
void scale_sampled_column(std::vector<double>& values, AxisScale scale);

// Row-major size × size matrix; undefined coefficients are NaN. Spearman
// ranks every fully finite column once and ranks a pair involving any other
// column over its complete events.
std::vector<double> correlation_matrix(const std::vector<std::vector<double>>& columns, CorrelationMethod method);

}  // namespace qv
