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

// Any set of channels, in any order and with repeats, gives each channel's
// column bit for bit as the whole matrix does, whatever it is grouped with.
TEST(CompensationKernel, SelectedChannelsEqualTheWholeMatrixColumns) {
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> u(-500, 5000), s(0, 0.3);
  const std::size_t n = 9, rows = 16411;  // a remainder after the blocks of eight
  std::vector<std::vector<double>> cols(n + 1, std::vector<double>(rows));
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
  for (std::size_t k = 0; k < n; ++k) columns.push_back(k + 1);
  const auto whole = compensate_columns(events, m, columns);

  const std::vector<std::vector<std::size_t>> picks = {
      {}, {0}, {8}, {3, 1}, {8, 7, 6, 5, 4}, {2, 2, 2, 2, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {5, 0, 8, 1, 7, 2}};
  for (const auto& pick : picks) {
    const auto got = compensate_channels(events, m, columns, pick);
    ASSERT_EQ(got.size(), pick.size());
    for (std::size_t q = 0; q < pick.size(); ++q) {
      SCOPED_TRACE("channel " + std::to_string(pick[q]) + " of a pick of " + std::to_string(pick.size()));
      ASSERT_EQ(got[q].size(), rows);
      for (std::size_t e = 0; e < rows; ++e) ASSERT_EQ(got[q][e], whole[pick[q]][e]) << "event " << e;
    }
  }
  try {
    compensate_channels(events, m, columns, {n});
    FAIL() << "a channel past the matrix was computed";
  } catch (const CoreError& e) {
    EXPECT_EQ(e.display(), "Compensation error: Index out of bounds");
  }
}

}  // namespace
}  // namespace qv
