#include "core/fcs/event_matrix.hpp"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A copy shares its columns until one side writes or replaces a column; a
// write never shows through the other matrix.
TEST(EventMatrix, CopiesShareColumnsUntilWritten) {
  EventMatrix a(3, std::vector<EventMatrix::Column>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  EventMatrix b = a;
  for (std::size_t c = 0; c < 3; ++c) EXPECT_TRUE(b.shares_column(c, a));
  EXPECT_EQ(b.column(1).data(), a.column(1).data());

  b.column_mut(0)[1] = -2;
  EXPECT_FALSE(b.shares_column(0, a));
  EXPECT_EQ(a.at(1, 0), 2);
  EXPECT_EQ(b.at(1, 0), -2);

  b.replace_column(2, {70, 80, 90});
  EXPECT_EQ(a.at(0, 2), 7);
  EXPECT_EQ(b.at(0, 2), 70);
  EXPECT_TRUE(b.shares_column(1, a));

  // An unshared column is written in place.
  const double* before = a.column(0).data();
  a.column_mut(0)[0] = 10;
  EXPECT_EQ(a.column(0).data(), before);

  EXPECT_THROW(b.replace_column(1, {1, 2}), std::invalid_argument);
  EXPECT_THROW(b.replace_column(5, {1, 2, 3}), std::out_of_range);
  EXPECT_EQ(EventMatrix(2, 2).at(1, 1), 0.0);
}

}  // namespace
}  // namespace qv
