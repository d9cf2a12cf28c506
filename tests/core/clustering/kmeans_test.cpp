#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/clustering/kmeans.hpp"
#include "core/clustering/seeding.hpp"
#include "core/random.hpp"
#include "tests/core/clustering/reference_fixture.hpp"

namespace qv {
namespace {

ClusteringResult fit(const std::vector<double>& x, std::size_t cols, std::size_t k,
                     std::optional<std::uint64_t> seed = 42, std::size_t iters = 300, double tol = 0.0001) {
  KMeansConfig c;
  c.seed = seed;
  c.k = k;
  c.max_iterations = iters;
  c.tolerance = tol;
  return fit_kmeans(c, MatrixView::row_major(x.data(), x.size() / cols, cols));
}

TEST(KMeans, WorkedExample) {
  const std::vector<double> x{0, 0, 0, 1, 10, 10, 10, 11};
  // First draw picks row 2, the weighted second draw row 1.
  EXPECT_EQ(kmeans_plus_plus_centres(x.data(), 4, 2, 2, 42), (std::vector<double>{10, 10, 0, 1}));
  for (auto seed : {std::optional<std::uint64_t>{42}, std::optional<std::uint64_t>{}}) {
    const auto r = fit(x, 2, 2, seed);
    EXPECT_EQ(r.labels, (std::vector<std::int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(r.sizes, (std::vector<std::size_t>{2, 2}));
    EXPECT_EQ(r.n_clusters, 2u);
    ASSERT_TRUE(r.centres);
    EXPECT_EQ(*r.centres, (std::vector<double>{10, 10.5, 0, 0.5}));
  }
}

TEST(KMeans, EdgeCases) {
  // Empty input or k = 0: the empty result.
  for (const auto& r : {fit({}, 2, 3), fit({1, 2}, 2, 0)}) {
    EXPECT_TRUE(r.labels.empty());
    EXPECT_EQ(r.n_clusters, 0u);
    EXPECT_FALSE(r.centres);
  }
  // All rows identical: one cluster keeps them, the other centre becomes zero.
  auto same = fit({1, 1, 1, 1, 1, 1}, 2, 2);
  EXPECT_EQ(same.labels, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(same.sizes, (std::vector<std::size_t>{3, 0}));
  EXPECT_EQ(*same.centres, (std::vector<double>{1, 1, 0, 0}));
  // k above the row count: as many clusters as rows.
  auto many = fit({0, 0, 5, 5}, 2, 7);
  EXPECT_EQ(many.n_clusters, 2u);
  EXPECT_EQ(many.sizes.size(), 2u);
  // k = 1: the mean of all rows.
  auto one = fit({0, 0, 2, 4, 4, 8}, 2, 1);
  EXPECT_EQ(*one.centres, (std::vector<double>{2, 4}));
  EXPECT_EQ(one.sizes, (std::vector<std::size_t>{3}));
  // No iterations: every label 0, the initial centres.
  auto none = fit({0, 0, 0, 1, 10, 10, 10, 11}, 2, 2, 42, 0);
  EXPECT_EQ(none.labels, (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(*none.centres, (std::vector<double>{10, 10, 0, 1}));
  // A NaN row lands in cluster 0 and turns its centre into NaN.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto bad = fit({0, 0, 0, 1, 10, 10, nan, 11}, 2, 2);
  EXPECT_EQ(bad.labels[3], 0);
  EXPECT_TRUE(std::isnan((*bad.centres)[0]));
}

TEST(KMeans, StridedViewMatchesRowMajor) {
  // Column-major storage of the worked example.
  const std::vector<double> cm{0, 0, 10, 10, 0, 1, 10, 11};
  KMeansConfig c;
  c.k = 2;
  const auto r = fit_kmeans(c, MatrixView{cm.data(), 4, 2, 1, 4});
  EXPECT_EQ(*r.centres, (std::vector<double>{10, 10.5, 0, 0.5}));
}

TEST(KMeans, AgreesWithReferenceLloyd) {
  for (const auto& c : test::clustering_reference()["kmeans"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    std::size_t cols = 0;
    const auto x = test::fixture_rows(c, cols);
    const std::size_t k = c["k"].get<std::size_t>();
    // Same starting rows as the reference was given.
    const auto init = kmeans_plus_plus_centres(x.data(), x.size() / cols, cols, k, 42);
    for (std::size_t j = 0; j < k; ++j) {
      const std::size_t row = c["seed_rows"][j].get<std::size_t>();
      for (std::size_t m = 0; m < cols; ++m) ASSERT_EQ(init[j * cols + m], x[row * cols + m]);
    }
    // Tolerance 0 runs to the fixed point, where the reference stops.
    const auto r = fit(x, cols, k, 42, 300, 0.0);
    EXPECT_EQ(r.labels, c["labels"].get<std::vector<std::int32_t>>());
    for (std::size_t j = 0; j < k; ++j)
      for (std::size_t m = 0; m < cols; ++m)
        EXPECT_NEAR((*r.centres)[j * cols + m], c["centres"][j][m].get<double>(), 1e-12);
  }
}

// Plain Lloyd iterations, measuring every row against every centre, with the
// centres summed per block of 1,024 rows and the blocks added in order.
ClusteringResult plain_lloyd(const std::vector<double>& x, std::size_t cols, std::size_t k, std::size_t iters,
                             double tol) {
  const std::size_t rows = x.size() / cols;
  k = std::min(k, rows);
  std::vector<double> centres = kmeans_plus_plus_centres(x.data(), rows, cols, k, 42);
  std::vector<std::int32_t> labels(rows, 0);
  constexpr std::size_t kBlock = 1024;
  for (std::size_t it = 0; it < iters; ++it) {
    std::vector<double> total(k * cols, 0.0);
    std::vector<std::size_t> count(k, 0);
    for (std::size_t b = 0; b < rows; b += kBlock) {
      std::vector<double> part(k * cols, 0.0);
      for (std::size_t i = b; i < std::min(rows, b + kBlock); ++i) {
        double best = std::numeric_limits<double>::max();
        std::int32_t label = 0;
        for (std::size_t j = 0; j < k; ++j) {
          double d = 0.0;
          for (std::size_t m = 0; m < cols; ++m) {
            const double t = x[i * cols + m] - centres[j * cols + m];
            d += t * t;
          }
          if (d < best) {
            best = d;
            label = static_cast<std::int32_t>(j);
          }
        }
        labels[i] = label;
        ++count[label];
        for (std::size_t m = 0; m < cols; ++m) part[label * cols + m] += x[i * cols + m];
      }
      for (std::size_t t = 0; t < k * cols; ++t) total[t] += part[t];
    }
    double shift = 0.0;
    for (std::size_t j = 0; j < k; ++j) {
      double d = 0.0;
      for (std::size_t m = 0; m < cols; ++m) {
        if (count[j] > 0) total[j * cols + m] /= static_cast<double>(count[j]);
        const double t = total[j * cols + m] - centres[j * cols + m];
        d += t * t;
      }
      shift += std::sqrt(d);
    }
    centres = total;
    if (shift < tol) break;
  }
  ClusteringResult r;
  r.labels = labels;
  r.centres = centres;
  return r;
}

TEST(KMeans, BoundsGiveLloydsLabelsAndCentresExactly) {
  // Rows that skip measuring must end exactly where measuring puts them:
  // exact ties (a grid, duplicates, symmetric centres), near ties one step
  // apart, wide, tiny and extreme ranges, more rows than a block, one to five
  // columns.
  struct Case {
    const char* name;
    std::size_t rows, cols, k;
    std::function<double(std::size_t, std::size_t)> value;
  };
  const std::vector<Case> cases{
      {"integer grid", 2500, 2, 8, [](std::size_t i, std::size_t m) { return double(m ? i / 50 : i % 50); }},
      {"duplicates", 3000, 2, 5, [](std::size_t i, std::size_t m) { return double((i % 7) * (m + 1)); }},
      {"near ties", 4000, 2, 6,
       [](std::size_t i, std::size_t m) { return std::nextafter(double(i % 4), 10.0 * double(i % 3)) + double(m); }},
      {"blobs", 20000, 2, 8,
       [](std::size_t i, std::size_t m) {
         return std::fmod(double(i) * (m ? 0.4142135623 : 0.6180339887), 1.0) * 0.2 + double((i % 8) >> m);
       }},
      {"wide range", 5000, 3, 7,
       [](std::size_t i, std::size_t m) { return std::fmod(double(i * (m + 3)) * 0.7548776662, 1.0) * 262144.0; }},
      {"tiny range", 5000, 2, 4,
       [](std::size_t i, std::size_t m) { return 1.0 + std::fmod(double(i) * (m + 1) * 0.618, 1.0) * 1e-12; }},
      {"one column", 3000, 1, 9, [](std::size_t i, std::size_t) { return std::fmod(double(i) * 0.618, 1.0); }},
      // Squares that underflow (their rounding is absolute, not relative),
      // subnormal values, values just inside and far outside the range the
      // bounds accept, and a far group whose centre runs ahead of the rest.
      {"underflowing squares", 4000, 2, 6,
       [](std::size_t i, std::size_t m) {
         return std::fmod(double(i) * (m ? 0.4142135623 : 0.6180339887), 1.0) * 1e-160;
       }},
      {"subnormal values", 4000, 2, 5,
       [](std::size_t i, std::size_t m) { return double((i * (m + 3)) % 97) * 0x1p-1070; }},
      {"near the widest range", 4000, 2, 6,
       [](std::size_t i, std::size_t m) {
         return std::fmod(double(i) * (m ? 0.4142135623 : 0.6180339887), 1.0) * 1e149;
       }},
      {"squares overflow", 3000, 2, 4,
       [](std::size_t i, std::size_t m) {
         return std::fmod(double(i) * (m ? 0.4142135623 : 0.6180339887), 1.0) * 1e200;
       }},
      {"one far group", 12000, 2, 6,
       [](std::size_t i, std::size_t m) {
         const double u = std::fmod(double(i) * (m ? 0.4142135623 : 0.6180339887), 1.0);
         return i % 100 == 0 ? 50.0 + u : u;
       }},
      {"five columns", 6000, 5, 10,
       [](std::size_t i, std::size_t m) {
         return std::fmod(double(i) * (0.1 + 0.17 * double(m)), 1.0) + double(i % 3);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> x(c.rows * c.cols);
    for (std::size_t i = 0; i < c.rows; ++i)
      for (std::size_t m = 0; m < c.cols; ++m) x[i * c.cols + m] = c.value(i, m);
    for (double tol : {0.0001, 0.0}) {
      const auto got = fit(x, c.cols, c.k, 42, 300, tol);
      const auto want = plain_lloyd(x, c.cols, c.k, 300, tol);
      EXPECT_EQ(got.labels, want.labels);
      EXPECT_EQ(*got.centres, *want.centres);
    }
  }
}

// k-means++ as plainly written: each row's least squared distance, sums per
// block of 1,024 rows in row order, the blocks added in order, and the walk
// to the first row whose running sum reaches the draw. Gives the centres
// and the total at each draw.
struct PlainSeeding {
  std::vector<double> centres, totals;
};
PlainSeeding plain_seeding(const std::vector<double>& x, std::size_t cols, std::size_t k) {
  const std::size_t rows = x.size() / cols;
  Lcg64 rng(42);
  std::vector<double> centres, totals;
  auto take = [&](std::size_t row) { centres.insert(centres.end(), &x[row * cols], &x[row * cols] + cols); };
  take(static_cast<std::size_t>(rng.next() % rows));
  std::vector<double> d(rows, std::numeric_limits<double>::max());
  constexpr std::size_t kBlock = 1024;
  for (std::size_t c = 1; c < k; ++c) {
    const double* centre = &centres[(c - 1) * cols];
    std::vector<double> block_sums;
    for (std::size_t b = 0; b < rows; b += kBlock) {
      double sum = 0.0;
      for (std::size_t i = b; i < std::min(rows, b + kBlock); ++i) {
        double s = 0.0;
        for (std::size_t m = 0; m < cols; ++m) s += (x[i * cols + m] - centre[m]) * (x[i * cols + m] - centre[m]);
        if (s < d[i]) d[i] = s;
        sum += d[i];
      }
      block_sums.push_back(sum);
    }
    double total = 0.0;
    for (double s : block_sums) total += s;
    totals.push_back(total);
    const std::uint64_t draw = rng.next();
    if (total == 0.0) {
      take(static_cast<std::size_t>(draw % rows));
      continue;
    }
    const double target = static_cast<double>(draw) * 0x1p-64 * total;
    std::size_t chosen = 0;
    double running = 0.0;
    for (std::size_t b = 0, t = 0; b < rows; b += kBlock, ++t) {
      if (running + block_sums[t] >= target) {
        double within = 0.0;
        bool found = false;
        for (std::size_t i = b; i < std::min(rows, b + kBlock) && !found; ++i) {
          within += d[i];
          if (running + within >= target) {
            chosen = i;
            found = true;
          }
        }
        if (found) break;
      }
      running += block_sums[t];
    }
    take(chosen);
  }
  return {centres, totals};
}

TEST(KMeans, SeedingChoosesThePlainlyComputedRows) {
  // Row counts on both sides of one and of four blocks, a part block at the
  // end, inputs large enough to run on several threads, one to three
  // columns, a NaN row and all rows equal.
  struct Case {
    std::size_t rows, cols, k;
    std::function<double(std::size_t, std::size_t)> value;
  };
  auto spread = [](std::size_t i, std::size_t m) {
    return std::fmod(double(i) * (m ? 0.4142135623 : 0.6180339887), 1.0) + double((i % 5) * (m + 1));
  };
  const std::vector<Case> cases{
      {1, 2, 3, spread},
      {3, 2, 8, spread},
      {1023, 2, 8, spread},
      {1024, 2, 8, spread},
      {1025, 2, 8, spread},
      {4095, 2, 8, spread},
      {4096, 2, 8, spread},
      {4097, 2, 8, spread},
      {20000, 2, 8, spread},
      {20000, 1, 5, spread},
      {9000, 3, 6, spread},
      {300000, 2, 8, spread},
      {200000, 3, 4, spread},
      {5000, 2, 8, [](std::size_t, std::size_t) { return 0.5; }},
      {5000, 2, 8,
       [&](std::size_t i, std::size_t m) {
         return i == 2100 ? std::numeric_limits<double>::quiet_NaN() : spread(i, m);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.cols << " columns, k = " << c.k);
    std::vector<double> x(c.rows * c.cols);
    for (std::size_t i = 0; i < c.rows; ++i)
      for (std::size_t m = 0; m < c.cols; ++m) x[i * c.cols + m] = c.value(i, m);
    const auto want = plain_seeding(x, c.cols, std::min(c.k, c.rows));
    const auto got = kmeans_plus_plus_centres(x.data(), c.rows, c.cols, std::min(c.k, c.rows), 42);
    ASSERT_EQ(got.size(), want.centres.size());
    for (std::size_t t = 0; t < got.size(); ++t)
      EXPECT_TRUE(got[t] == want.centres[t] || (std::isnan(got[t]) && std::isnan(want.centres[t]))) << t;
    // The totals the draws were scaled by, bit for bit.
    SeedDistances dist(x.data(), c.rows, c.cols);
    for (std::size_t t = 0; t < want.totals.size(); ++t) {
      dist.add_centre(&want.centres[t * c.cols]);
      EXPECT_EQ(dist.total(), want.totals[t]) << "draw " << t + 1;
    }
  }
}

TEST(KMeans, LargeInputDoesNotDependOnThreads) {
  // More rows than one chunk: chunked sums must give the same bits each run.
  std::vector<double> x;
  for (std::size_t i = 0; i < 30000; ++i) {
    x.push_back(std::fmod(i * 0.6180339887, 1.0) + (i % 3) * 2.0);
    x.push_back(std::fmod(i * 0.4142135623, 1.0) + (i % 3));
  }
  const auto a = fit(x, 2, 4), b = fit(x, 2, 4);
  EXPECT_EQ(a.labels, b.labels);
  EXPECT_EQ(*a.centres, *b.centres);
}

}  // namespace
}  // namespace qv
