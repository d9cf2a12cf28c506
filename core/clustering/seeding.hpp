// The distance-weighted choice of starting centres shared by k-means and the
// Gaussian mixture: each row's smallest squared distance to the centres
// chosen so far (a running minimum), their total, and the walk that finds the
// row where the running sum reaches a target.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace qv {

class SeedDistances {
 public:
  // `x` is a row-major rows × cols buffer that outlives this object.
  SeedDistances(const double* x, std::size_t rows, std::size_t cols);

  // Lowers every row's distance by its squared distance to `centre` (cols
  // values); a NaN distance is skipped. Rows start at the largest finite double.
  void add_centre(const double* centre);
  // Σ D_i: in row order within fixed chunks, chunk totals added in order.
  double total() const;
  // The first row at which the running sum is not below `target` (the same
  // chunked sums as total(), so the last row's running sum is the total);
  // nothing when the walk ends without reaching it.
  std::optional<std::size_t> walk_to(double target) const;

 private:
  const double* x_;
  std::size_t rows_, cols_;
  std::vector<double> d_;
  std::vector<double> chunk_sums_;
};

// Squared Euclidean distance over `cols` values, summed in column order.
inline double squared_distance(const double* a, const double* b, std::size_t cols) {
  double s = 0.0;
  for (std::size_t c = 0; c < cols; ++c) {
    const double t = a[c] - b[c];
    s += t * t;
  }
  return s;
}

}  // namespace qv
