/*
 * Bins values on a scaled axis in two ways that share the same unit mapping and clamping. The
 * parallel version precomputes a binner and sums per-range tables, while the reference version
 * maps and counts one value at a time.
 */
#include "core/analysis/histogram.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/analysis/unit_binner.hpp"
#include "core/parallel.hpp"

namespace qv {

std::size_t histogram_bin_count(std::optional<std::uint64_t> requested) {
  if (!requested) return kDefaultHistogramBins;
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(*requested, 1, kMaxHistogramBins));
}

std::vector<std::uint64_t> histogram_counts(std::span<const double> values, AxisScale scale, double lo, double hi,
                                            std::size_t bins) {
  bins = std::max<std::size_t>(bins, 1);
  const UnitBinner binner = UnitBinner::times_bins(UnitMapping::for_histogram(scale, lo, hi), bins);
  std::vector<std::uint64_t> counts(bins, 0);
  std::mutex merge;
  // Each range fills its own table, so the lock is taken once per range instead of once per value.
  // The counts are integers, so merge order does not matter.
  parallel_for(values.size(), 32768, [&](std::size_t b, std::size_t e) {
    std::vector<std::uint64_t> local(bins, 0);
    for (std::size_t i = b; i < e; ++i) {
      const double v = values[i];
      if (!std::isfinite(v)) continue;
      if (binner.uses_edges()) {
        ++local[binner.bin(v)];
      } else {
        const double pos = binner.position(v);
        if (std::isnan(pos)) continue;
        ++local[clamp_bin(pos, bins)];
      }
    }
    std::lock_guard<std::mutex> g(merge);
    for (std::size_t k = 0; k < bins; ++k) counts[k] += local[k];
  });
  return counts;
}

std::vector<std::uint64_t> histogram_counts_reference(std::span<const double> values, AxisScale scale, double lo,
                                                      double hi, std::size_t bins) {
  bins = std::max<std::size_t>(bins, 1);
  const UnitMapping m = UnitMapping::for_histogram(scale, lo, hi);
  std::vector<std::uint64_t> counts(bins, 0);
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    const double u = m(v);
    if (std::isnan(u)) continue;
    // A unit position of 0.5 with 256 bins gives bin 128. A position of exactly 1 gives 256, one
    // past the end, and relies on the clamp.
    ++counts[clamp_bin(std::floor(u * static_cast<double>(bins)), bins)];
  }
  return counts;
}

}  // namespace qv
