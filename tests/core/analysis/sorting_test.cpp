#include "core/analysis/sorting.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

std::vector<std::uint64_t> bits_of(const std::vector<double>& v) {
  std::vector<std::uint64_t> out(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) std::memcpy(&out[i], &v[i], sizeof(double));
  return out;
}

// Lists either side of the size where the radix path starts and where the
// block sort starts, with repeats, both signs, subnormals and infinities:
// the sorted bits must be std::sort's.
TEST(SortAscending, SameBitsAsAComparisonSort) {
  std::mt19937_64 rng(7);
  std::normal_distribution<double> normal(0, 100);
  std::uniform_int_distribution<int> small(-5, 5);
  for (std::size_t n : {0u, 1u, 4095u, 4096u, 70000u, 200000u}) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) {
      switch (i % 6) {
        case 0: v[i] = normal(rng); break;
        case 1: v[i] = small(rng); break;                      // many repeats, and +0
        case 2: v[i] = std::ldexp(normal(rng), -1060); break;  // subnormals
        case 3: v[i] = i % 12 == 3 ? std::numeric_limits<double>::infinity() : -1e300; break;
        case 4: v[i] = -std::numeric_limits<double>::infinity(); break;
        default: v[i] = std::exp(normal(rng) / 20); break;
      }
    }
    std::vector<double> expected = v;
    std::sort(expected.begin(), expected.end());
    qv::sort_ascending(v);
    EXPECT_EQ(bits_of(v), bits_of(expected)) << n << " values";
  }
}

// A −0.0 among equal zeros: the list is still ascending and keeps every
// value (both zeros' signs are counted).
TEST(SortAscending, NegativeZeroKeepsEveryValue) {
  for (std::size_t n : {10u, 5000u, 100000u}) {
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = i % 3 == 0 ? -0.0 : i % 3 == 1 ? 0.0 : static_cast<double>(n - i) - 40;
    qv::sort_ascending(v);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    const auto negative_zeros = std::count_if(v.begin(), v.end(), [](double x) { return x == 0 && std::signbit(x); });
    EXPECT_EQ(static_cast<std::size_t>(negative_zeros), (n + 2) / 3) << n << " values";
  }
}

}  // namespace
