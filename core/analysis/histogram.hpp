// One-dimensional binning of a population's values on a scaled axis.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/scaling.hpp"

namespace qv {

inline constexpr std::size_t kDefaultHistogramBins = 256;
inline constexpr std::size_t kMaxHistogramBins = 4096;

// Absent gives 256; 0 becomes 1; above 4096 becomes 4096.
std::size_t histogram_bin_count(std::optional<std::uint64_t> requested);

// Counts of `values` in `bins` equal-width bins of unit position on the axis
// (lo, hi) under `scale` (logicle and hyperlog top: hi when positive, else
// 262144; log decades from max(hi, 10)). Non-finite values and values whose
// unit position is NaN are not counted; values below or above the axis go to
// the first or the last bin.
std::vector<std::uint64_t> histogram_counts(std::span<const double> values, AxisScale scale, double lo, double hi,
                                            std::size_t bins);

// The same counts, one value at a time, with no edge table and no threads:
// the reference the fast path is checked against.
std::vector<std::uint64_t> histogram_counts_reference(std::span<const double> values, AxisScale scale, double lo,
                                                      double hi, std::size_t bins);

}  // namespace qv
