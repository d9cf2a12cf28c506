// Two-dimensional binning of a population on the axes of a density plot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/scaling.hpp"

namespace qv {

struct DensityGrid {
  // y_bins rows of x_bins cells, row 0 the lowest y; cell (c, r) is r × x_bins + c.
  std::vector<std::uint32_t> counts;
  std::size_t x_bins = 0, y_bins = 0;
  double x_min = 0, x_max = 1;  // data units, from robust_axis_range
  double y_min = 0, y_max = 1;
  std::uint32_t max_count = 0;
};

// Counts the events (x_values[i], y_values[i]) on a grid laid out evenly in
// each axis's unit positions over its robust range. Events with a non-finite
// coordinate or outside either range are not counted. Throws
// std::invalid_argument ("X and Y arrays must have same length") when the
// lists differ in length.
DensityGrid density_grid(std::span<const double> x_values, std::span<const double> y_values, std::size_t x_bins,
                         std::size_t y_bins, AxisScale x_scale, AxisScale y_scale);

// The same grid, one event at a time through scale_to_unit: the reference the
// fast path is checked against.
DensityGrid density_grid_reference(std::span<const double> x_values, std::span<const double> y_values,
                                   std::size_t x_bins, std::size_t y_bins, AxisScale x_scale, AxisScale y_scale);

}  // namespace qv
