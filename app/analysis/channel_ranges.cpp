/*
 * Scans one raw column of a cached file in a single pass for its smallest and largest value.
 */
#include "app/analysis/channel_ranges.hpp"

#include <limits>

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "core/error.hpp"

namespace qv {

ChannelRanges compute_channel_ranges(const std::string& path, std::size_t parameter_index) {
  auto file = get_or_load_fcs_file(path);
  if (parameter_index >= file->parameters.size()) throw CommandError(parameter_index_out_of_range(parameter_index));
  if (parameter_index >= file->events.cols()) throw CommandError("Failed to get parameter values");
  // With the ends inverted, the first value sets both: a lone 5 gives min 5 and max 5.
  ChannelRanges r{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  // NaN fails both comparisons, so it never moves either end.
  for (double v : file->events.column(parameter_index)) {
    if (v < r.min) r.min = v;
    // Not an else branch, since one value may have to move both ends.
    if (v > r.max) r.max = v;
  }
  return r;
}

}  // namespace qv
