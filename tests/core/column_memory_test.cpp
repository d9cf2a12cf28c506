#include "core/column_memory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/fcs/event_matrix.hpp"
#include "core/memory.hpp"

namespace qv {
namespace {

double value_of(std::size_t column, std::size_t row) {
  return static_cast<double>(column) * 1e7 + static_cast<double>(row);
}

// Columns made side by side: sizes just under, at and over the mapping
// threshold, and odd lengths whose ends fall inside a page. Each column holds
// its own values (no two overlap), freeing one leaves its neighbours whole,
// and a copy, a grown column and a shrunk one keep their values.
TEST(ColumnMemory, ColumnsMadeTogetherAreIndependentAndFreeAlone) {
  const std::size_t threshold_rows = column_memory::kMappedBytes / sizeof(double);
  for (std::size_t rows : {std::size_t{1}, std::size_t{1000}, threshold_rows - 1, threshold_rows, threshold_rows + 1,
                           std::size_t{1000003}}) {
    SCOPED_TRACE("rows " + std::to_string(rows));
    auto cols = make_column_vectors(rows, 5);
    ASSERT_EQ(cols.size(), 5u);
    for (std::size_t j = 0; j < cols.size(); ++j) {
      ASSERT_EQ(cols[j].size(), rows);
      for (std::size_t i = 0; i < rows; ++i) cols[j][i] = value_of(j, i);
    }
    for (std::size_t j = 0; j < cols.size(); ++j)
      for (std::size_t i = 0; i < rows; ++i) ASSERT_EQ(cols[j][i], value_of(j, i)) << "column " << j << " row " << i;

    // The middle column and the first go; the others are read in full.
    cols[2] = ColumnVector();
    cols[0].clear();
    cols[0].shrink_to_fit();
    for (std::size_t j : {1, 3, 4})
      for (std::size_t i = 0; i < rows; ++i) ASSERT_EQ(cols[j][i], value_of(j, i)) << "column " << j << " row " << i;

    const ColumnVector copy = cols[3];
    cols[3] = ColumnVector();
    cols[4].push_back(-1.0);  // grows into a new block; the old one goes
    cols[1].resize(rows / 2);
    for (std::size_t i = 0; i < rows; ++i) {
      ASSERT_EQ(copy[i], value_of(3, i));
      ASSERT_EQ(cols[4][i], value_of(4, i));
    }
    ASSERT_EQ(cols[4].back(), -1.0);
    for (std::size_t i = 0; i < rows / 2; ++i) ASSERT_EQ(cols[1][i], value_of(1, i));
  }
}

// Large columns are memory of their own: once written and then freed, the
// process's resident memory falls by about their size at once.
TEST(ColumnMemory, FreedColumnsGoBackToTheSystem) {
  constexpr std::size_t rows = 4'000'000, count = 4;  // 128 MB
  const std::size_t bytes = rows * count * sizeof(double);
  std::size_t written = 0;
  {
    EventMatrix m(rows, make_column_vectors(rows, count));
    for (std::size_t j = 0; j < count; ++j) {
      auto c = m.column_mut(j);
      for (std::size_t i = 0; i < rows; ++i) c[i] = static_cast<double>(i + j);
    }
    written = resident_bytes();
  }
  const std::size_t after = resident_bytes();
  ASSERT_GT(written, 0u);
  EXPECT_GT(written, after + bytes * 9 / 10) << "resident " << written << " bytes while held, " << after << " after";
}

// A matrix's columns read back what was decoded into them, and the zeros of
// a new matrix are zeros.
TEST(ColumnMemory, EventMatrixColumnsKeepTheirValues) {
  constexpr std::size_t rows = 600'000;
  EventMatrix zeros(rows, 3);
  for (std::size_t j = 0; j < 3; ++j)
    for (double v : zeros.column(j)) ASSERT_EQ(v, 0.0);
  EventMatrix m(rows, make_column_vectors(rows, 3));
  for (std::size_t j = 0; j < 3; ++j) {
    auto c = m.column_mut(j);
    for (std::size_t i = 0; i < rows; ++i) c[i] = value_of(j, i);
  }
  EventMatrix shared = m;
  shared.column_mut(1)[7] = -7.0;  // copied on write; m keeps its value
  EXPECT_EQ(m.at(7, 1), value_of(1, 7));
  EXPECT_EQ(shared.at(7, 1), -7.0);
  for (std::size_t j = 0; j < 3; ++j)
    for (std::size_t i = 0; i < rows; ++i) ASSERT_EQ(shared.at(i, j), j == 1 && i == 7 ? -7.0 : value_of(j, i));
}

}  // namespace
}  // namespace qv
