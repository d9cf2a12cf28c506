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

// An absent column stays in place but cannot be read or written until it is
// replaced; copies keep it absent and it is never counted as shared.
TEST(EventMatrix, AbsentColumnsRefuseReadsUntilReplaced) {
  EventMatrix a(2, std::vector<EventMatrix::Column>{{1, 2}, {3, 4}});
  EventMatrix b = a;
  b.mark_absent(1);
  EXPECT_FALSE(b.has_column(1));
  EXPECT_TRUE(b.has_column(0));
  EXPECT_FALSE(b.has_column(2));
  EXPECT_EQ(b.cols(), 2u);
  EXPECT_THROW(b.column(1), std::logic_error);
  EXPECT_THROW(b.at(0, 1), std::logic_error);
  EXPECT_THROW(b.column_mut(1), std::logic_error);
  EXPECT_FALSE(b.shares_column(1, a));
  EXPECT_EQ(a.at(1, 1), 4);  // the other matrix keeps its column

  EventMatrix c = b;
  EXPECT_FALSE(c.has_column(1));
  EXPECT_FALSE(c.shares_column(1, b));  // two absent columns are no shared storage
  c.replace_column(1, {5, 6});
  EXPECT_EQ(c.at(1, 1), 6);
  EXPECT_FALSE(b.has_column(1));
  EXPECT_THROW(b.mark_absent(2), std::out_of_range);
}

}  // namespace
}  // namespace qv
