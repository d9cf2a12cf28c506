/*
 * Holds dbscan_labels to the exact labels of a plain DBSCAN pass written out below, and to stored
 * reference labels. The plain pass relies on dbscan_region_query, which is first checked on its
 * own against literal lists. Whole label vectors are compared, so cluster numbering and the owner
 * of each border row must match, not just the grouping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/clustering/dbscan.hpp"
#include "tests/core/clustering/reference_fixture.hpp"

namespace qv {
namespace {

// The textbook pass over brute-force region queries, step by step.
std::vector<std::int32_t> textbook(const MatrixView& x, double eps, std::size_t min_samples) {
  const double eps2 = eps * eps;
  std::vector<std::int32_t> labels(x.rows, -1);
  std::int32_t c = 0;
  for (std::size_t p = 0; p < x.rows; ++p) {
    // A label of −1 means both unvisited and noise, so a row passed over as noise can still be
    // claimed later as the border of a cluster.
    if (labels[p] != -1) continue;
    const auto nb = dbscan_region_query(x, p, eps2);
    // The count includes the row itself. With a minimum of 0 even a NaN row, which has no
    // neighbours, passes and becomes a cluster of its own; with 1 it stays noise.
    if (nb.size() < min_samples) continue;
    labels[p] = c;
    std::vector<std::size_t> seeds;
    for (std::size_t q : nb)
      if (q != p) seeds.push_back(q);
    // seeds grows inside this loop, so it is walked by index with the size read again each time;
    // iterators could be invalidated by push_back.
    for (std::size_t s = 0; s < seeds.size(); ++s) {
      const std::size_t q = seeds[s];
      if (labels[q] == -1) {
        labels[q] = c;
      } else if (labels[q] != c) {
        // The first neighbours are queued without a look at their labels, so some may belong to an
        // earlier cluster. They keep that label and are not expanded.
        continue;
      }
      const auto qn = dbscan_region_query(x, q, eps2);
      if (qn.size() >= min_samples) {
        for (std::size_t r : qn) {
          if (labels[r] == -1) {
            // Labelling on queueing stops later queries from queueing the row again.
            labels[r] = c;
            seeds.push_back(r);
          }
        }
      }
    }
    ++c;
  }
  return labels;
}

TEST(Dbscan, RegionQueryInIndexOrder) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<double> x{0, 0, 0.5, 0, 3, 3, 0, 0.5, nan, 0, 0, 0};
  const auto v = MatrixView::row_major(x.data(), 6, 2);
  // The radius is inclusive: rows 1 and 3 lie at a squared distance of exactly 0.25. Row 5
  // duplicates row 0.
  EXPECT_EQ(dbscan_region_query(v, 0, 0.25), (std::vector<std::size_t>{0, 1, 3, 5}));
  EXPECT_EQ(dbscan_region_query(v, 4, 0.25), (std::vector<std::size_t>{}));  // NaN: not even itself
  EXPECT_EQ(dbscan_region_query(v, 0, 0.0), (std::vector<std::size_t>{0, 5}));
}

TEST(Dbscan, GridGivesTheTextbookLabels) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Points on a 0.05 lattice (many distances exactly ε), duplicates, a NaN
  // and an infinite row, and a scattered background.
  std::vector<double> x;
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 6; ++j) x.insert(x.end(), {0.05 * i, 0.05 * j});
  for (int i = 0; i < 300; ++i) x.insert(x.end(), {std::fmod(i * 0.7548776662, 1.0), std::fmod(i * 0.5698402910, 1.0)});
  x.insert(x.end(), {0.3, 0.3, 0.3, 0.3, nan, 0.2, inf, 0.1, 0.9, 0.9, 0.9, 0.9});
  const auto v = MatrixView::row_major(x.data(), x.size() / 2, 2);
  // The extremes matter: 0.0 joins only duplicates, 5.0 reaches across all finite rows, and a
  // minimum of 1000 exceeds the row count, so everything is noise.
  for (double eps : {0.05, -0.05, 0.0, 0.031, 0.08, 0.3, 5.0})
    for (std::size_t ms : {0u, 1u, 2u, 4u, 7u, 1000u}) {
      SCOPED_TRACE(::testing::Message() << "eps " << eps << " min " << ms);
      EXPECT_EQ(dbscan_labels(v, eps, ms), textbook(v, eps, ms));
    }
  // Dense groups: whole cells of core rows, borders between them, and a
  // one-dimensional column.
  std::vector<double> dense;
  for (int i = 0; i < 3000; ++i) {
    // Groups start 0.12 apart and are up to 0.08 wide, leaving a gap of about 0.04 that the
    // largest eps here, 0.03, cannot bridge.
    const double g = (i % 3) * 0.12;
    dense.insert(dense.end(), {g + std::fmod(i * 0.7548776662, 1.0) * 0.08, std::fmod(i * 0.5698402910, 1.0) * 0.1});
  }
  const auto dv = MatrixView::row_major(dense.data(), 3000, 2);
  for (double eps : {0.004, 0.01, 0.03})
    for (std::size_t ms : {3u, 10u, 40u}) {
      SCOPED_TRACE(::testing::Message() << "dense eps " << eps << " min " << ms);
      EXPECT_EQ(dbscan_labels(dv, eps, ms), textbook(dv, eps, ms));
    }
  // A row stride of 2 steps over the y of each pair, so the view holds x alone.
  const MatrixView column{dense.data(), 3000, 1, 2, 1};
  EXPECT_EQ(dbscan_labels(column, 0.0005, 4), textbook(column, 0.0005, 4));
  // Three dimensions: the grid uses two, the distance all three.
  std::vector<double> y;
  // Third coordinates two steps apart differ by 0.08, more than the eps of 0.07, so rows close in
  // the first two dimensions must still be told apart.
  for (int i = 0; i < 200; ++i) y.insert(y.end(), {std::fmod(i * 0.61, 1.0), std::fmod(i * 0.37, 1.0), (i % 5) * 0.04});
  const auto w = MatrixView::row_major(y.data(), 200, 3);
  EXPECT_EQ(dbscan_labels(w, 0.07, 3), textbook(w, 0.07, 3));
}

TEST(Dbscan, BorderRowGoesToTheFirstCluster) {
  // Two dense groups; row 6 lies within ε of one core row of each.
  const std::vector<double> x{0, 0, 0.1, 0, 0, 0.1, 1, 0, 1.1, 0, 1, 0.1, 0.5, 0};
  const auto labels = dbscan_labels(MatrixView::row_major(x.data(), 7, 2), 0.45, 3);
  EXPECT_EQ(labels, (std::vector<std::int32_t>{0, 0, 0, 1, 1, 1, 0}));
}

TEST(Dbscan, AgreesWithReference) {
  for (const auto& c : test::clustering_reference()["dbscan"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    std::size_t cols = 0;
    // Also sets cols, which the row count on the next line divides by.
    const auto x = test::fixture_rows(c, cols);
    const auto v = MatrixView::row_major(x.data(), x.size() / cols, cols);
    const auto want = c["labels"].get<std::vector<std::int32_t>>();
    EXPECT_EQ(dbscan_labels(v, c["eps"].get<double>(), c["min_samples"].get<std::size_t>()), want);
    std::int32_t clusters = 0;
    // Labels count up from 0, so the highest plus one is the number of clusters; noise gives −1 +
    // 1 = 0 and adds nothing.
    for (auto l : want) clusters = std::max(clusters, l + 1);
    EXPECT_GE(clusters, 2);  // the case exercises several clusters and noise
  }
}

}  // namespace
}  // namespace qv
