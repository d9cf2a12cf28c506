#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/clustering/kmeans.hpp"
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
