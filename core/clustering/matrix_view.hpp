// A read-only view of a matrix of 64-bit floats with any row and column
// strides (in elements), as the clustering fits take their input.
#pragma once

#include <cstddef>

namespace qv {

struct MatrixView {
  const double* data = nullptr;
  std::size_t rows = 0;
  std::size_t cols = 0;
  std::size_t row_stride = 0;  // elements between (i, j) and (i + 1, j)
  std::size_t col_stride = 1;  // elements between (i, j) and (i, j + 1)

  double operator()(std::size_t i, std::size_t j) const { return data[i * row_stride + j * col_stride]; }

  // A contiguous row-major buffer of rows × cols values.
  static MatrixView row_major(const double* data, std::size_t rows, std::size_t cols) {
    return MatrixView{data, rows, cols, cols, 1};
  }
};

}  // namespace qv
