#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "core/embedding/fuzzy_graph.hpp"
#include "core/embedding/knn.hpp"
#include "core/embedding/umap_layout.hpp"
#include "core/embedding/umap_pipeline.hpp"
#include "core/error.hpp"

namespace qv {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A file record with the given columns (no reading involved).
FcsFile file_of(const std::vector<std::vector<double>>& columns) {
  FcsFile f;
  const std::size_t n = columns.empty() ? 0 : columns[0].size();
  f.total_events = static_cast<std::uint32_t>(n);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    FcsParameter p;
    p.index = c;
    p.short_name = "P" + std::to_string(c + 1);
    f.parameters.push_back(p);
  }
  f.events = EventMatrix(n, columns);
  return f;
}

FcsFile blobs(std::size_t n, std::size_t d, std::uint64_t seed = 3) {
  std::mt19937_64 rng(seed);
  std::normal_distribution<double> g(0, 1);
  std::vector<std::vector<double>> cols(d, std::vector<double>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t c = 0; c < d; ++c) cols[c][i] = g(rng) + (i % 3 == c % 3 ? 6.0 : 0.0);
  return file_of(cols);
}

UmapSettings settings_for(std::vector<std::size_t> params, std::size_t k = 15) {
  UmapSettings s;
  s.parameters = std::move(params);
  s.n_neighbors = k;
  return s;
}

std::string error_of(FcsFile& f, const UmapSettings& s) {
  try {
    umap_embed_file(f, s, {});
  } catch (const CoreError& e) {
    EXPECT_EQ(e.kind(), CoreError::Kind::Clustering);
    return e.display();
  }
  return "";
}

TEST(UmapCurve, WorkedValues) {
  const auto [a, b] = fit_curve_ab(0.1, 1.0);
  EXPECT_NEAR(a, 1.57, 1e-12);
  EXPECT_NEAR(b, 0.895, 1e-12);
}

TEST(UmapPipeline, ChecksInOrder) {
  FcsFile f = blobs(15, 3);
  const std::size_t before = f.parameters.size();
  EXPECT_EQ(error_of(f, settings_for({0})), "Clustering error: UMAP needs at least 2 parameters to reduce, got 1");
  EXPECT_EQ(error_of(f, settings_for({0, 7, 9})),
            "Clustering error: parameter index 7 is out of range for a file with 3 parameters");
  EXPECT_EQ(error_of(f, settings_for({0, 1}, 15)),
            "Clustering error: need more than 15 events to build a 15-neighbour graph, have 15");
  FcsFile one = blobs(1, 2);
  EXPECT_EQ(error_of(one, settings_for({0, 1}, 0)), "Clustering error: k-NN needs at least 2 points, got 1");
  EXPECT_EQ(error_of(f, settings_for({0, 1}, 0)),
            "Clustering error: k must be in 1..15 (a point cannot be its own neighbour), got 0");
  // Nothing changed by a failure.
  EXPECT_EQ(f.parameters.size(), before);
  EXPECT_EQ(f.events.cols(), before);
}

TEST(UmapKnn, ExactListsAndTies) {
  // Row 0 at distance 1 from rows 1, 2 and 3: the lower rows win the tie.
  const std::vector<double> x{0, 0, 1, 0, 0, 1, -1, 0, 5, 5};
  std::vector<std::size_t> reported;
  const auto t = exact_knn(x.data(), 5, 2, 2, [&](std::size_t c) { reported.push_back(c); });
  EXPECT_EQ(std::vector<std::uint32_t>(t.row(0), t.row(0) + 2), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(t.dist(0)[0], 1.0);
  EXPECT_EQ(t.dist(1)[0], 1.0);
  EXPECT_EQ(t.row(1)[1], 2u);  // √2 to row 2 and to row 3: row 2 first
  EXPECT_EQ(reported, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
  // Duplicates: distance 0 first, and ρ the first positive distance.
  const std::vector<double> dup{0, 0, 0, 0, 0, 0, 3, 4};
  const auto u = exact_knn(dup.data(), 4, 2, 3);
  EXPECT_EQ(u.dist(0)[0], 0.0);
  EXPECT_EQ(u.dist(0)[2], 5.0);
  const auto s = smooth_knn_distances(u);
  EXPECT_EQ(s.rho[0], 5.0);
  EXPECT_EQ(s.rho[3], 5.0);
}

TEST(UmapGraph, SmoothingAndEdges) {
  FcsFile f = blobs(300, 4);
  std::vector<double> x(300 * 4);
  for (std::size_t i = 0; i < 300; ++i)
    for (std::size_t c = 0; c < 4; ++c) x[i * 4 + c] = f.events.at(i, c);
  for (std::size_t k : {1u, 5u, 15u}) {
    const auto t = exact_knn(x.data(), 300, 4, k);
    const auto s = smooth_knn_distances(t);
    for (std::size_t i = 0; i < 300; ++i) {
      if (k == 1) {
        EXPECT_EQ(s.sigma[i], 0x1p-64);  // never converges: halves 64 times
        continue;
      }
      double sum = 0;
      for (std::size_t j = 0; j < k; ++j) {
        const double d = t.dist(i)[j] - s.rho[i];
        sum += d > 0 ? std::exp(-d / s.sigma[i]) : 1.0;
      }
      EXPECT_NEAR(sum, std::log2(double(k)), 1e-5);
    }
    const auto e = fuzzy_edges(t, s);
    ASSERT_EQ(e.size() % 2, 0u);
    for (std::size_t q = 0; q < e.size(); q += 2) {
      EXPECT_LT(e.edge_heads[q], e.edge_tails[q]);
      EXPECT_EQ(e.edge_heads[q], e.edge_tails[q + 1]);
      EXPECT_EQ(e.edge_tails[q], e.edge_heads[q + 1]);
      EXPECT_EQ(e.edge_weights[q], e.edge_weights[q + 1]);
      EXPECT_GT(e.edge_weights[q], 0.0);
      EXPECT_LE(e.edge_weights[q], 1.0);
    }
    // Every row has an edge of weight 1 (its nearest neighbour).
    std::vector<char> full(300, 0);
    for (std::size_t q = 0; q < e.size(); ++q)
      if (e.edge_weights[q] > 1.0 - 1e-12) full[e.edge_heads[q]] = 1;
    for (char c : full) EXPECT_TRUE(c);
  }
}

TEST(UmapLayout, StartPositions) {
  FcsFile f = blobs(200, 3);
  std::vector<double> x(600);
  for (std::size_t i = 0; i < 200; ++i)
    for (std::size_t c = 0; c < 3; ++c) x[i * 3 + c] = f.events.at(i, c);
  std::vector<UmapProgress> seen;
  const auto pos = initial_layout(x.data(), 200, 3, [&](const UmapProgress& p) { seen.push_back(p); });
  double m = 0;
  for (double v : pos) {
    EXPECT_LE(std::fabs(v), 10.0);
    m = std::max(m, std::fabs(v));
  }
  EXPECT_EQ(m, 10.0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].stage, 1);
  EXPECT_EQ(seen[0].overall, 0.30f);
  // All rows identical: the quasi-random start inside [−1, 1)².
  const std::vector<double> same(30, 2.5);
  const auto q = initial_layout(same.data(), 10, 3, {});
  EXPECT_EQ(q[0], -1.0);
  EXPECT_EQ(q[1], -1.0);
  EXPECT_EQ(q[2], 2.0 * ((std::numbers::sqrt2 - 1.0) - 0.5));
  for (double v : q) {
    EXPECT_GE(v, -1.0);
    EXPECT_LT(v, 1.0);
  }
  // Power iteration: the zero matrix gives the axis vectors.
  const std::vector<double> zero(9, 0.0);
  const auto e1 = leading_eigenvector(zero, 3);
  EXPECT_EQ(e1, (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(leading_eigenvector(zero, 3, &e1), (std::vector<double>{0, 1, 0}));
}

TEST(UmapLayout, EpochZeroMovesNothingAndSchedules) {
  // Edge 0 has the largest weight, edge 2 half of it.
  EdgeList e;
  e.edge_heads = {0, 1, 2, 3};
  e.edge_tails = {1, 0, 3, 2};
  e.edge_weights = {1.0, 1.0, 0.5, 0.5};
  std::vector<double> pos{0, 0, 1, 0, 5, 5, 6, 5};
  LayoutSettings ls;
  ls.n_epochs = 1;
  const auto start = pos;
  optimize_layout(pos, e, 1.57, 0.895, ls, {});
  EXPECT_EQ(pos, start);
  // Two epochs: only the weight-1 edges fall due at epoch 1.
  ls.n_epochs = 2;
  ls.negative_sample_rate = 0;
  optimize_layout(pos, e, 1.57, 0.895, ls, {});
  EXPECT_NE(pos[0], start[0]);
  EXPECT_EQ(pos[4], start[4]);
  EXPECT_EQ(pos[6], start[6]);
}

TEST(UmapPipeline, ColumnsProgressAndDeterminism) {
  FcsFile f = blobs(600, 4);
  UmapSettings s = settings_for({0, 1, 2, 3});
  s.max_points = 400;
  s.n_epochs = 50;
  std::vector<UmapProgress> seen;
  FcsFile g = f;
  const auto out = umap_embed_file(f, s, [&](const UmapProgress& p) { seen.push_back(p); });
  EXPECT_EQ(out.x_index, 4u);
  EXPECT_EQ(out.y_index, 5u);
  EXPECT_EQ(out.embedded, 400u);
  EXPECT_EQ(out.not_embedded, 200u);
  EXPECT_EQ(out.seed, 42u);
  EXPECT_EQ(out.n_neighbors, 15u);
  ASSERT_EQ(f.parameters.size(), 6u);
  EXPECT_EQ(f.parameters[4].short_name, "UMAP1");
  EXPECT_EQ(*f.parameters[4].long_name, "UMAP 1");
  EXPECT_EQ(f.parameters[5].short_name, "UMAP2");
  EXPECT_EQ(*f.parameters[5].long_name, "UMAP 2");
  EXPECT_TRUE(f.parameters[5].derived);
  std::size_t nan = 0;
  for (std::size_t i = 0; i < 600; ++i) {
    const double a = f.events.at(i, 4), b = f.events.at(i, 5);
    EXPECT_EQ(std::isnan(a), std::isnan(b));
    nan += std::isnan(a);
  }
  EXPECT_EQ(nan, 200u);
  // Progress: 400 rows, then 0.27, 0.285, 0.30, then one per epoch.
  ASSERT_EQ(seen.size(), 400u + 3 + 50);
  EXPECT_EQ(seen[0].stage, 0);
  EXPECT_EQ(seen[399].overall, 0.27f);
  EXPECT_EQ(seen[400].stage, 1);
  EXPECT_EQ(seen[401].overall, 0.285f);
  EXPECT_EQ(seen[402].overall, 0.30f);
  EXPECT_EQ(seen.back().stage, 2);
  EXPECT_EQ(seen.back().overall, 1.0f);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].overall, seen[i - 1].overall);
  // Same inputs, same bits; another seed, another sample and layout.
  umap_embed_file(g, s, {});
  for (std::size_t i = 0; i < 600; ++i) {
    const double a = f.events.at(i, 4), b = g.events.at(i, 4);
    EXPECT_TRUE((std::isnan(a) && std::isnan(b)) || a == b);
  }
  FcsFile h = blobs(600, 4);
  s.seed = 7;
  umap_embed_file(h, s, {});
  std::size_t differ = 0;
  for (std::size_t i = 0; i < 600; ++i) differ += std::isnan(h.events.at(i, 4)) != std::isnan(f.events.at(i, 4));
  EXPECT_GT(differ, 0u);
}

TEST(UmapPipeline, EdgeCasesOfTheSample) {
  // k = n − 1: every row has all others as neighbours.
  FcsFile f = blobs(16, 2);
  const auto out = umap_embed_file(f, settings_for({0, 1}, 15), {});
  EXPECT_EQ(out.embedded, 16u);
  // All rows identical: still edges, finite coordinates.
  FcsFile same = file_of({std::vector<double>(40, 3.0), std::vector<double>(40, 3.0)});
  umap_embed_file(same, settings_for({0, 1}, 5), {});
  for (std::size_t i = 0; i < 40; ++i) EXPECT_TRUE(std::isfinite(same.events.at(i, 2)));
  // k = 1.
  FcsFile one = blobs(50, 3);
  umap_embed_file(one, settings_for({0, 1, 2}, 1), {});
  for (std::size_t i = 0; i < 50; ++i) EXPECT_TRUE(std::isfinite(one.events.at(i, 4)));
}

TEST(UmapPipeline, NonFiniteEventsAreNotEmbedded) {
  FcsFile f = blobs(100, 3);
  f.events.column_mut(1)[5] = kNaN;
  f.events.column_mut(2)[9] = std::numeric_limits<double>::infinity();
  f.events.column_mut(0)[11] = kNaN;  // not a chosen parameter: still embedded
  const auto out = umap_embed_file(f, settings_for({1, 2}), {});
  EXPECT_EQ(out.embedded, 98u);
  EXPECT_EQ(out.not_embedded, 2u);
  EXPECT_TRUE(std::isnan(f.events.at(5, 3)));
  EXPECT_TRUE(std::isnan(f.events.at(9, 4)));
  EXPECT_TRUE(std::isfinite(f.events.at(11, 3)));
  // Too few finite events for k: the check counts the finite sample.
  FcsFile g = blobs(16, 2);
  g.events.column_mut(0)[0] = kNaN;
  EXPECT_EQ(error_of(g, settings_for({0, 1}, 15)),
            "Clustering error: need more than 15 events to build a 15-neighbour graph, have 15");
}

TEST(DerivedParameter, RangeAndErrors) {
  FcsFile f = file_of({{1, 2, 3}});
  EXPECT_EQ(append_derived_parameter(f, "A", "a", {-5, 2, kNaN}), 1u);
  EXPECT_EQ(*f.parameters[1].observed_min, -5.0);
  EXPECT_EQ(*f.parameters[1].observed_max, 2.0);
  EXPECT_EQ(f.parameters[1].range, 5.0);
  EXPECT_FALSE(f.parameters[1].amplification);
  EXPECT_EQ(append_derived_parameter(f, "B", std::nullopt, {0.1, 0.2, 0.3}), 2u);
  EXPECT_EQ(f.parameters[2].range, 1.0);
  append_derived_parameter(f, "C", std::nullopt, {kNaN, kNaN, std::numeric_limits<double>::infinity()});
  EXPECT_EQ(f.parameters[3].range, 262144.0);
  EXPECT_FALSE(f.parameters[3].observed_min);
  try {
    append_derived_parameter(f, "D", std::nullopt, {1, 2});
    ADD_FAILURE();
  } catch (const CoreError& e) {
    EXPECT_EQ(e.display(), "Dimension mismatch: expected 3, got 2");
  }
  EXPECT_EQ(f.parameters.size(), 4u);
  EXPECT_EQ(f.events.cols(), 4u);
}

}  // namespace
}  // namespace qv
