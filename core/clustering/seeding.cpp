#include "core/clustering/seeding.hpp"

#include <limits>

#include "core/clustering/chunks.hpp"

namespace qv {

SeedDistances::SeedDistances(const double* x, std::size_t rows, std::size_t cols)
    : x_(x),
      rows_(rows),
      cols_(cols),
      d_(rows, std::numeric_limits<double>::max()),
      chunk_sums_(chunks::count(rows), 0.0) {}

void SeedDistances::add_centre(const double* centre) {
  chunks::for_each(
      rows_,
      [&](std::size_t c, std::size_t b, std::size_t e) {
        double sum = 0.0;
        for (std::size_t i = b; i < e; ++i) {
          const double dist = squared_distance(x_ + i * cols_, centre, cols_);
          if (dist < d_[i]) d_[i] = dist;  // NaN never lowers it
          sum += d_[i];
        }
        chunk_sums_[c] = sum;
      },
      3 * cols_);
}

double SeedDistances::total() const {
  double t = 0.0;
  for (double s : chunk_sums_) t += s;
  return t;
}

std::optional<std::size_t> SeedDistances::walk_to(double target) const {
  double running = 0.0;
  for (std::size_t c = 0; c < chunk_sums_.size(); ++c) {
    if (!(running + chunk_sums_[c] >= target)) {
      running += chunk_sums_[c];
      continue;
    }
    double within = 0.0;
    for (std::size_t i = chunks::begin(c), e = chunks::end(c, rows_); i < e; ++i) {
      within += d_[i];
      if (running + within >= target) return i;
    }
    running += chunk_sums_[c];
  }
  return std::nullopt;
}

}  // namespace qv
