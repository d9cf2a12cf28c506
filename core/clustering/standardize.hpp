// Column z-scores of a row-major event matrix, in place, over the finite
// values of each column (population variance).
#pragma once

#include <cstddef>
#include <vector>

namespace qv {

// Mean and population standard deviation of a column's finite values; both 0
// for a column without one.
struct ColumnScale {
  double mean = 0.0;
  double sd = 0.0;
  double variance = 0.0;
  bool any_finite = false;
};

std::vector<ColumnScale> column_scales(const double* data, std::size_t rows, std::size_t cols);

// (x − mean) / sd, or 0.0 when the variance is not above 0; non-finite x as is.
inline double standardize_value(double x, const ColumnScale& s) {
  if (!(x - x == 0.0)) return x;
  return s.variance > 0.0 ? (x - s.mean) / s.sd : 0.0;
}

// For each column: mean and population variance of its finite values; each
// finite value becomes (x − mean) / sd, or 0.0 when the computed variance is
// exactly 0. Non-finite values, and columns without a finite value, are left
// as they are. `data` holds rows × cols values, row r at r × cols.
void standardize_columns(double* data, std::size_t rows, std::size_t cols);

}  // namespace qv
