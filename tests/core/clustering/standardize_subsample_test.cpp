#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/clustering/standardize.hpp"
#include "core/clustering/subsample.hpp"
#include "core/random.hpp"

namespace qv {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(Random, GeneratorsFirstDraws) {
  Lcg64 lcg(42);
  EXPECT_EQ(lcg.next(), 0xE9C97F1AD483DDDEULL);
  EXPECT_EQ(lcg.next(), 0xA2179147C7DCA355ULL);
  // State seed + 1, wrapping.
  Lcg64 wrap(~std::uint64_t{0});
  EXPECT_EQ(wrap.next(), 1442695040888963407ULL);
  // SplitMix64 from state seed XOR increment: seed = increment gives state 0,
  // whose first draw is the published first output for seed 0.
  SplitMix64 sm(kSplitMixIncrement);
  EXPECT_EQ(sm.next(), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(SplitMix64::unit_double(~std::uint64_t{0}), 1.0 - 0x1p-53);
}

TEST(Standardize, ColumnsTable) {
  // 1, 2, 3: population sd √(2/3).
  std::vector<double> a{1, 2, 3};
  standardize_columns(a.data(), 3, 1);
  EXPECT_EQ(a, (std::vector<double>{-1.224744871391589, 0.0, 1.224744871391589}));

  // Three 0.1: computed mean 0.10000000000000002, a tiny positive variance.
  std::vector<double> b{0.1, 0.1, 0.1};
  standardize_columns(b.data(), 3, 1);
  EXPECT_EQ(b, (std::vector<double>{-1.0, -1.0, -1.0}));

  // Two columns, row-major: constant 5 → 0; NaN and infinities kept in place,
  // the finite values standardised by their own statistics.
  std::vector<double> c{5, 1, 5, kNaN, 5, 3, 5, kInf, 5, -kInf};
  standardize_columns(c.data(), 5, 2);
  EXPECT_EQ(c[0], 0.0);
  EXPECT_EQ(c[2], 0.0);
  EXPECT_EQ(c[8], 0.0);
  EXPECT_EQ(c[1], -1.0);
  EXPECT_EQ(c[5], 1.0);
  EXPECT_TRUE(std::isnan(c[3]));
  EXPECT_EQ(c[7], kInf);
  EXPECT_EQ(c[9], -kInf);

  // Single finite value → 0; a column without finite values is untouched.
  std::vector<double> d{7, kNaN, kNaN, kInf};
  standardize_columns(d.data(), 2, 2);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_TRUE(std::isnan(d[1]) && std::isnan(d[2]));
  EXPECT_EQ(d[3], kInf);

  // rows or cols 0: nothing read or written.
  standardize_columns(nullptr, 0, 3);
  standardize_columns(nullptr, 3, 0);
}

TEST(Subsample, WorkedValuesAndEdges) {
  struct Case {
    std::size_t total, target;
    std::uint64_t seed;
    std::vector<std::size_t> want;
  };
  const std::vector<Case> cases{
      {10, 3, 42, {0, 3, 9}}, {10, 3, 7, {3, 4, 7}},   {100, 5, 42, {3, 53, 58, 62, 79}}, {5, 0, 42, {}},
      {0, 3, 42, {}},         {4, 4, 1, {0, 1, 2, 3}}, {4, 9, 1, {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(subsample_event_indices(c.total, c.target, c.seed), c.want)
        << c.total << " " << c.target << " " << c.seed;
  }
}

TEST(Subsample, LengthOrderAndSeed) {
  const auto a = subsample_event_indices(100000, 777, 42);
  const auto b = subsample_event_indices(100000, 777, 42);
  const auto c = subsample_event_indices(100000, 777, 43);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (const auto* v : {&a, &c}) {
    ASSERT_EQ(v->size(), 777u);
    for (std::size_t i = 1; i < v->size(); ++i) ASSERT_LT((*v)[i - 1], (*v)[i]);
    EXPECT_LT(v->back(), 100000u);
  }
  // Almost every candidate needed: the tail is taken whole.
  const auto d = subsample_event_indices(50, 49, 3);
  EXPECT_EQ(d.size(), 49u);
}

}  // namespace
}  // namespace qv
