/*
 * Measures each column's mean and population deviation over its finite values, and can apply them
 * in place as z-scores. The scales are also available alone, so other rows can be scaled with the
 * same numbers.
 */
#include "core/clustering/standardize.hpp"

#include <cmath>

namespace qv {

std::vector<ColumnScale> column_scales(const double* data, std::size_t rows, std::size_t cols) {
  std::vector<ColumnScale> out(cols);
  for (std::size_t c = 0; c < cols; ++c) {
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t r = 0; r < rows; ++r) {
      const double x = data[r * cols + c];
      if (std::isfinite(x)) {
        sum += x;
        ++count;
      }
    }
    // Leaves the default scale, with any_finite false, and avoids dividing by zero.
    if (count == 0) continue;
    const double mean = sum / static_cast<double>(count);
    double ss = 0.0;
    for (std::size_t r = 0; r < rows; ++r) {
      const double x = data[r * cols + c];
      if (std::isfinite(x)) ss += (x - mean) * (x - mean);
    }
    // Divides by the count itself: 1 and 3 give mean 2, squares summing to 2 and variance 1.
    const double variance = ss / static_cast<double>(count);
    out[c] = ColumnScale{mean, std::sqrt(variance), variance, true};
  }
  return out;
}

void standardize_columns(double* data, std::size_t rows, std::size_t cols) {
  if (rows == 0 || cols == 0) return;
  const auto scales = column_scales(data, rows, cols);
  for (std::size_t c = 0; c < cols; ++c) {
    if (!scales[c].any_finite) continue;
    for (std::size_t r = 0; r < rows; ++r) {
      double& x = data[r * cols + c];
      if (std::isfinite(x)) x = standardize_value(x, scales[c]);
    }
  }
}

}  // namespace qv
