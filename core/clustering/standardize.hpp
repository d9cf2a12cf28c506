// Column z-scores of a row-major event matrix, in place, over the finite
// values of each column (population variance).
#pragma once

#include <cstddef>

namespace qv {

// For each column: mean and population variance of its finite values; each
// finite value becomes (x − mean) / sd, or 0.0 when the computed variance is
// exactly 0. Non-finite values, and columns without a finite value, are left
// as they are. `data` holds rows × cols values, row r at r × cols.
void standardize_columns(double* data, std::size_t rows, std::size_t cols);

}  // namespace qv
