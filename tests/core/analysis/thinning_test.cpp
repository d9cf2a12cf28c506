/*
 * Checks how long lists are thinned to a bounded number of entries. Index lists are compared with
 * floor(i × count / n) worked out in 128 bits, and the one-call thinning of predicate positions
 * with a two-step form built from positions_where and evenly_spaced_indices. That makes the index
 * tests the ground on which the position test stands. The column helpers are checked on short
 * literal lists.
 */
#include "core/analysis/thinning.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(EvenlySpacedIndices, Table) {
  // Each index is floor(i × count / n): for 10 and 4 the products give 0, 2.5, 5 and 7.5, hence 0,
  // 2, 5, 7. An n of 0, or one at or above count, returns every index.
  struct Case {
    std::uint64_t count, n;
    std::vector<std::uint64_t> expected;
  } cases[] = {
      {10, 3, {0, 3, 6}},      {10, 4, {0, 2, 5, 7}},   {5, 5, {0, 1, 2, 3, 4}},
      {5, 8, {0, 1, 2, 3, 4}}, {5, 0, {0, 1, 2, 3, 4}}, {0, 3, {}},
      {1000000, 1, {0}},       {8, 5, {0, 1, 3, 4, 6}},
  };
  for (const auto& c : cases) EXPECT_EQ(evenly_spaced_indices(c.count, c.n), c.expected) << c.count << "," << c.n;
}

TEST(EvenlySpacedIndices, ExactForHugeCounts) {
  // i × count passes 2^64 here; the indices must still be exact and increasing.
  const std::uint64_t count = (1ull << 62) + 12345;
  auto idx = evenly_spaced_indices(count, 1000);
  // Stops the test here on a short list, since idx[999] is read below.
  ASSERT_EQ(idx.size(), 1000u);
  EXPECT_EQ(idx[0], 0u);
  EXPECT_EQ(idx[999], static_cast<std::uint64_t>(static_cast<unsigned __int128>(999) * count / 1000));
  for (std::size_t i = 1; i < idx.size(); ++i) EXPECT_LT(idx[i - 1], idx[i]);
  EXPECT_LT(idx.back(), count);
}

TEST(EvenlySpacedIndices, EveryIndexIsTheProductFormula) {
  // With 20001 and 20000 the step is barely above one, so index i stays i and just the last
  // position, 20000, is left out. The last pair uses the largest 64-bit count.
  const std::pair<std::uint64_t, std::uint64_t> cases[] = {
      {1000000, 20000}, {1000003, 20000}, {999999, 7}, {20001, 20000}, {(1ull << 62) + 12345, 1000}, {~0ull, 999}};
  for (const auto& [count, n] : cases) {
    const auto idx = evenly_spaced_indices(count, n);
    ASSERT_EQ(idx.size(), n);
    for (std::uint64_t i = 0; i < n; ++i)
      ASSERT_EQ(idx[i], static_cast<std::uint64_t>(static_cast<unsigned __int128>(i) * count / n)) << count << "," << i;
  }
}

TEST(ThinnedPositionsWhere, EqualsEvenSpacingOverTheKeptPositions) {
  // The straightforward form: every kept position, then evenly spaced
  // indices among them. Patterns with whole chunks kept, whole chunks
  // dropped and scattered drops, across chunk boundaries.
  struct Case {
    std::size_t n;
    int pattern;
    std::uint64_t max;
  };
  auto keep = [](int pattern, std::size_t i) {
    switch (pattern) {
      case 0: return true;
      case 1: return i % 7 != 3;
      case 2: return i < 70000 || i > 200000;  // a gap over whole chunks
      case 3: return i % 100000 == 5;
      default: return false;
    }
  };
  // Pattern 3 keeps 5, 100005 and 200005 out of 300000, so a max of 2 must thin them to 5 and
  // 100005, while a max of 3 returns them all.
  const Case cases[] = {{0, 0, 5},          {10, 0, 3},          {10, 1, 0},        {10, 1, 100},   {300000, 0, 50000},
                        {300000, 1, 50000}, {300000, 2, 50000},  {300000, 2, 1},    {300000, 3, 2}, {300000, 3, 3},
                        {300000, 4, 10},    {300000, 1, 299999}, {131072, 1, 65536}};
  for (const auto& c : cases) {
    auto pred = [&](std::size_t i) { return keep(c.pattern, i); };
    std::vector<std::uint64_t> all = positions_where(c.n, pred);
    std::vector<std::uint64_t> want;
    // A max of 0 means no limit, not an empty result.
    if (c.max > 0 && c.max < all.size()) {
      for (std::uint64_t i : evenly_spaced_indices(all.size(), c.max)) want.push_back(all[i]);
    } else {
      want = all;
    }
    ThinnedPositions got = thinned_positions_where(c.n, pred, c.max);
    // kept is the number of matches before thinning, so it can exceed the number of positions
    // returned.
    EXPECT_EQ(got.kept, all.size()) << c.n << " " << c.pattern << " " << c.max;
    EXPECT_EQ(got.positions, want) << c.n << " " << c.pattern << " " << c.max;
  }
}

TEST(ColumnHelpers, StridedCopyGatherAndSubsample) {
  // Four events of three parameters stored row by row: the third column.
  const double rows[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  // Starting at offset 2 with a stride of 3 reads offsets 2, 5, 8 and 11.
  EXPECT_EQ(column_to_vec(StridedColumn{rows + 2, 4, 3}), (std::vector<double>{3, 6, 9, 12}));
  EXPECT_EQ(column_to_vec(StridedColumn{rows, 0, 3}), std::vector<double>{});
  EXPECT_EQ(column_to_vec(std::span<const double>(rows, 3)), (std::vector<double>{1, 2, 3}));

  std::vector<double> seven{10, 11, 12, 13, 14, 15, 16};
  // Two of seven gives indices 0 and floor(7 / 2) = 3.
  EXPECT_EQ(subsample_column(seven, 2), (std::vector<double>{10, 13}));
  EXPECT_EQ(subsample_column(seven, 0), seven);
  std::vector<std::uint64_t> idx{6, 0, 3};
  EXPECT_EQ(gather_by_indices(idx, seven), (std::vector<double>{16, 10, 13}));

  std::vector<std::uint8_t> mask{1, 0, 1, 1};
  // The mask is shorter than the column; values beyond its end are not in the result.
  EXPECT_EQ(filter_by_mask<double>(seven, mask), (std::vector<double>{10, 12, 13}));
}

}  // namespace
}  // namespace qv
