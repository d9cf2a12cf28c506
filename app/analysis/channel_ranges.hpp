// The extent of one parameter's raw (uncompensated) values over every event
// of a file, as the plot-data commands read the column.
#pragma once

#include <cstddef>
#include <string>

namespace qv {

struct ChannelRanges {
  double min = 0;  // +inf when the column has no value other than NaN
  double max = 0;  // -inf then
};

// NaN is left out; infinities count. Throws CommandError: the file cache's
// message, "Parameter index {} out of range", "Failed to get parameter values".
ChannelRanges compute_channel_ranges(const std::string& path, std::size_t parameter_index);

}  // namespace qv
