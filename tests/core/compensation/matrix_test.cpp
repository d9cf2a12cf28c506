/*
 * Checks building, inverting, editing and applying a spillover matrix. Values are stored row by
 * row, and applying the matrix multiplies each event's chosen columns by the stored inverse, so
 * most cases turn on whether that inverse exists. Building refuses a matrix that cannot be
 * inverted, while an edit can leave one without its inverse until a later edit restores it.
 * error_of turns a CoreError into text, with an empty string for success.
 */
#include "core/compensation/matrix.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

std::string error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const CoreError& e) {
    return e.display();
  }
  return "";
}

TEST(SpilloverMatrix, BuildInvertAndValidity) {
  auto m = spillover_matrix_from_values({"A", "B"}, {1, 0.1, 0, 1});
  ASSERT_TRUE(m.inverse);
  EXPECT_DOUBLE_EQ((*m.inverse)[1], -0.1);
  struct Case {
    std::size_t n;
    std::vector<double> values;
    bool valid;
  } cases[] = {
      {0, {}, true},
      {1, {0}, false},
      {1, {2}, true},
      {2, {1, 2, 2, 4}, false},
      {3, {1, 0, 0, 0, 1, 0, 0, 0, 0}, false},
      {5, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1}, true},
      {5, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}, false},
      {2, {1, std::numeric_limits<double>::quiet_NaN(), 0, 1}, false},
      {2, {1, std::numeric_limits<double>::infinity(), 0, 1}, false},
      {1, {1e-320}, false},  // the inverse overflows
  };
  // The 5 by 5 cases differ in the last row: {1, 0, 0, 0, 1} is independent of the others, while
  // {0, 0, 0, 1, 0} repeats the fourth. An empty matrix counts as valid.
  for (const auto& c : cases) {
    std::vector<std::string> ch(c.n, "X");
    EXPECT_EQ(spillover_values_are_valid(ch, c.values), c.valid) << c.n << " " << c.values.size();
  }
  EXPECT_EQ(error_of([] { spillover_matrix_from_values({"A"}, {0}); }), "Matrix is singular and cannot be inverted");
  EXPECT_EQ(error_of([] {
              spillover_matrix_from_values({"A", "B"}, {1, NAN, 0, 1});
            }),
            "Compensation error: Spillover coefficient at row 1, column 2 is not a finite number");
  // The info describes a singular matrix with is_valid false, where building it would throw.
  auto info = spillover_matrix_info({"A", "B"}, {1, 2, 2, 4});
  EXPECT_EQ(dump_json(to_json(info)), R"({"channels":["A","B"],"values":[1.0,2.0,2.0,4.0],"size":2,"is_valid":false})");
  EXPECT_TRUE(spillover_matrix_info(identity_spillover_matrix({})).is_valid);
}

TEST(SpilloverMatrix, SetEntry) {
  auto m = identity_spillover_matrix({"A", "B"});
  EXPECT_EQ(error_of([&] { set_spillover_entry(m, 2, 0, 0.5); }), "Compensation error: Index out of bounds");
  EXPECT_EQ(m.values, (std::vector<double>{1, 0, 0, 1}));
  EXPECT_TRUE(m.inverse);
  EXPECT_EQ(error_of([&] { set_spillover_entry(m, 0, 0, 0); }), "Matrix is singular and cannot be inverted");
  // Unlike the index error above, this failure leaves its mark: the 0 is stored and the inverse
  // dropped, so applying the matrix is refused until an edit makes it invertible.
  EXPECT_EQ(m.values[0], 0.0);
  EXPECT_FALSE(m.inverse);
  EventMatrix ev(1, std::vector<std::vector<double>>{{1}, {2}});
  EXPECT_EQ(error_of([&] { apply_compensation(ev, m, {0, 1}); }), "Compensation error: Inverse matrix not computed");
  set_spillover_entry(m, 0, 0, 1);
  EXPECT_TRUE(m.inverse);
}

TEST(SpilloverMatrix, ApplyCompensation) {
  EventMatrix ev(2, std::vector<std::vector<double>>{{7, 8}, {100, INFINITY}, {30, 5}});
  auto m = spillover_matrix_from_values({"A", "B"}, {1, 0.1, 0, 1});
  auto out = apply_compensation(ev, m, {1, 2});
  EXPECT_EQ(out.at(0, 0), 7.0);  // not a matrix channel
  EXPECT_DOUBLE_EQ(out.at(0, 1), 100.0);
  // The inverse is {1, -0.1, 0, 1}, so the event (100, 30) becomes 100 and 30 - 0.1 * 100 = 20.
  EXPECT_DOUBLE_EQ(out.at(0, 2), 20.0);
  EXPECT_EQ(ev.at(0, 2), 30.0);  // input unchanged
  auto id = apply_compensation(ev, identity_spillover_matrix({"A", "B"}), {1, 2});
  EXPECT_EQ(id.at(0, 2), 30.0);
  EXPECT_TRUE(std::isnan(id.at(1, 2)));  // 0 * inf
  auto halve = apply_compensation(ev, spillover_matrix_from_values({"A"}, {2}), {0});
  EXPECT_EQ(halve.at(1, 0), 4.0);
  EXPECT_EQ(apply_compensation(ev, identity_spillover_matrix({}), {}).at(1, 0), 8.0);
  auto three = identity_spillover_matrix({"A", "B", "C"});
  EXPECT_EQ(error_of([&] { apply_compensation(ev, three, {0, 1}); }), "Dimension mismatch: expected 3, got 2");
  EXPECT_EQ(error_of([&] { apply_compensation(ev, m, {0, 3}); }), "Invalid parameter index: 3");
  // Two channels on one column: the later channel's value is stored.
  auto dup = apply_compensation(ev, spillover_matrix_from_values({"A", "B"}, {2, 0, 0, 4}), {0, 0});
  EXPECT_EQ(dup.at(0, 0), 7.0 / 4);
  // The result is indexed by matrix channel, not by file column: cols[1] is B, taken from column
  // 2.
  auto cols = compensate_columns(ev, m, {1, 2});
  EXPECT_DOUBLE_EQ(cols[1][0], 20.0);
}

}  // namespace
}  // namespace qv
