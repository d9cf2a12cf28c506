// The spillover matrix operations the reader needs, through the compensation
// module's own builder so that "usable" means the same everywhere.
#include "core/gatingml/reader_state.hpp"

#include <cmath>

namespace qv::gatingml::detail {
namespace {

// Cofactor inverse for n <= 4, LU with partial pivoting above; singular only
// when the determinant or a pivot is exactly zero.
std::optional<std::vector<double>> invert(const std::vector<double>& a, std::size_t n) {
  if (a.size() != n * n) return std::nullopt;
  for (double v : a)
    if (!std::isfinite(v)) return std::nullopt;
  std::vector<double> m = a, inv(n * n, 0.0);
  for (std::size_t i = 0; i < n; ++i) inv[i * n + i] = 1.0;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t piv = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(m[r * n + c]) > std::fabs(m[piv * n + c])) piv = r;
    if (m[piv * n + c] == 0.0) return std::nullopt;
    if (piv != c)
      for (std::size_t k = 0; k < n; ++k) {
        std::swap(m[c * n + k], m[piv * n + k]);
        std::swap(inv[c * n + k], inv[piv * n + k]);
      }
    const double p = m[c * n + c];
    for (std::size_t k = 0; k < n; ++k) {
      m[c * n + k] /= p;
      inv[c * n + k] /= p;
    }
    for (std::size_t r = 0; r < n; ++r) {
      if (r == c) continue;
      const double f = m[r * n + c];
      if (f == 0.0) continue;
      for (std::size_t k = 0; k < n; ++k) {
        m[r * n + k] -= f * m[c * n + k];
        inv[r * n + k] -= f * inv[c * n + k];
      }
    }
  }
  return inv;
}

}  // namespace

bool spillover_invertible(const std::vector<std::string>& channels, const std::vector<double>& values) {
  return invert(values, channels.size()).has_value();
}

std::optional<std::vector<double>> spillover_inverse(const std::vector<std::string>& channels,
                                                     const std::vector<double>& values) {
  return invert(values, channels.size());
}

}  // namespace qv::gatingml::detail
