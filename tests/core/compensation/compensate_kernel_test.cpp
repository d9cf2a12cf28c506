#include <gtest/gtest.h>

#include <random>

#include "core/compensation/matrix.hpp"

namespace qv {
namespace {

// The blocked kernel must give, bit for bit, the sum formed one event at a
// time in channel order, for every remainder of events and channel groups.
TEST(CompensationKernel, EqualsTheEventByEventSum) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> u(-500, 5000), s(0, 0.3);
  for (std::size_t n : {1u, 3u, 4u, 5u, 9u}) {
    for (std::size_t rows : {0u, 7u, 8u, 20003u}) {
      SCOPED_TRACE(std::to_string(n) + " channels, " + std::to_string(rows) + " events");
      std::size_t params = n + 2;
      std::vector<std::vector<double>> cols(params, std::vector<double>(rows));
      for (auto& c : cols)
        for (auto& v : c) v = u(rng);
      EventMatrix events(rows, cols);
      std::vector<std::string> names;
      std::vector<double> values(n * n);
      for (std::size_t i = 0; i < n; ++i) {
        names.push_back("C" + std::to_string(i));
        for (std::size_t j = 0; j < n; ++j) values[i * n + j] = i == j ? 1.0 : s(rng);
      }
      SpilloverMatrix m = spillover_matrix_from_values(names, values);
      std::vector<std::size_t> columns;
      for (std::size_t k = 0; k < n; ++k) columns.push_back((k * 3 + 1) % params);
      if (n == 9) columns.back() = columns.front();  // two channels on one column: the later wins

      EventMatrix got = apply_compensation(events, m, columns);
      const auto& inv = *m.inverse;
      for (std::size_t e = 0; e < rows; ++e) {
        std::vector<double> c(n);
        for (std::size_t j = 0; j < n; ++j) {
          double sum = 0.0;
          for (std::size_t k = 0; k < n; ++k) sum += events.at(e, columns[k]) * inv[k * n + j];
          c[j] = sum;
        }
        std::vector<double> want(params);
        for (std::size_t p = 0; p < params; ++p) want[p] = events.at(e, p);
        for (std::size_t j = 0; j < n; ++j) want[columns[j]] = c[j];
        for (std::size_t p = 0; p < params; ++p) ASSERT_EQ(got.at(e, p), want[p]) << "event " << e << " column " << p;
      }
    }
  }
}

}  // namespace
}  // namespace qv
