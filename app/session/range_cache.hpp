// Robust axis ranges of population columns, kept per file load, column,
// compensation and population, so redrawing a plot of a million events does
// not sort its columns again; a range being computed is waited for, not
// computed twice. A file dropped, replaced or re-read by the file cache takes
// its ranges with it; a range from another load of the path is never
// returned.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/session/compensated_cache.hpp"
#include "core/analysis/axis_range.hpp"
#include "core/clustering/auto_gate.hpp"
#include "core/fcs/fcs_file.hpp"
#include "core/gating/gate_description.hpp"

namespace qv {

// Where a population's values come from: one load of a file, its
// compensation and its gate. Not cacheable (always computed) when the gate
// reads a label set, whose codes can change under the same identifier.
struct RangeScope {
  std::string path;
  std::shared_ptr<const FcsFile> file;
  std::string population;  // compensation and gate, as text
  bool cacheable = false;
};

RangeScope range_scope(const std::string& path, std::shared_ptr<const FcsFile> file,
                       const std::optional<SpilloverArgs>& spillover, const std::optional<GateSpec>& gate);

// robust_axis_range(values), where `values` are the population's values of
// `column` in `scope`; taken from the cache when present.
AxisRange cached_robust_axis_range(const RangeScope& scope, std::size_t column, std::span<const double> values);

// finite_extent(values) of the population's `column` in `scope`, kept the
// same way, so the auto-gates' scaling does not read every event each time.
FiniteExtent cached_finite_extent(const RangeScope& scope, std::size_t column, std::span<const double> values);

// Bytes kept (a range with its key, about 300) before the least recent go.
inline constexpr std::size_t kRangeCacheLimit = std::size_t{2} << 20;

// For tests and diagnostics.
void remove_ranges_for_path(const std::string& path);
std::size_t range_computation_count();
std::size_t extent_computation_count();
std::size_t range_cache_size();

}  // namespace qv
