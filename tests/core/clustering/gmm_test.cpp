#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/clustering/cluster_scans.hpp"
#include "core/clustering/gmm.hpp"
#include "tests/core/clustering/reference_fixture.hpp"

namespace qv {
namespace {

GmmConfig config(std::size_t k, std::size_t iters = 100, double tol = 0.0001) {
  GmmConfig c;
  c.n_components = k;
  c.max_iterations = iters;
  c.tolerance = tol;
  c.seed = 42;
  return c;
}

GmmFit fit(const std::vector<double>& x, std::size_t cols, const GmmConfig& c) {
  return fit_gaussian_mixture(c, MatrixView::row_major(x.data(), x.size() / cols, cols));
}

TEST(GaussianMixture, WorkedExample) {
  const std::vector<double> x{0, 0, 0, 1, 10, 10, 10, 11};
  const GmmFit a = fit(x, 2, config(2));
  EXPECT_EQ(a.labels, (std::vector<std::int32_t>{0, 0, 1, 1}));
  EXPECT_EQ(a.sizes, (std::vector<std::size_t>{2, 2}));
  EXPECT_EQ(a.n_samples, 4u);
  EXPECT_EQ(a.n_features, 2u);
  ASSERT_EQ(a.means.size(), 2u);
  EXPECT_NEAR(a.weights[0], 0.5, 1e-12);
  EXPECT_NEAR(a.weights[1], 0.5, 1e-12);
  EXPECT_NEAR(a.means[0][0], 0, 1e-9);
  EXPECT_NEAR(a.means[0][1], 0.5, 1e-9);
  EXPECT_NEAR(a.means[1][0], 10, 1e-9);
  EXPECT_NEAR(a.means[1][1], 10.5, 1e-9);
  for (const auto& c : a.covariances) {
    EXPECT_NEAR(c[0], 0.000001, 1e-12);
    EXPECT_NEAR(c[3], 0.250001, 1e-12);
    EXPECT_NEAR(c[1], 0.0, 1e-12);
  }
  EXPECT_NEAR(a.log_likelihood, 18.28, 0.01);
  EXPECT_EQ(*a.centres, (std::vector<double>{a.means[0][0], a.means[0][1], a.means[1][0], a.means[1][1]}));
  // Every run gives the same bits.
  const GmmFit b = fit(x, 2, config(2));
  EXPECT_EQ(a.log_likelihood, b.log_likelihood);
  EXPECT_EQ(a.covariances, b.covariances);
  // The clustering form: same labels, means as centres.
  const auto cr = gaussian_mixture_clusters(config(2), MatrixView::row_major(x.data(), 4, 2));
  EXPECT_EQ(cr.labels, a.labels);
  EXPECT_EQ(*cr.centres, *a.centres);
}

TEST(GaussianMixture, EdgeCases) {
  const GmmFit empty = fit({}, 2, config(3));
  EXPECT_EQ(empty.n_components, 0u);
  EXPECT_FALSE(empty.centres);
  EXPECT_EQ(empty.log_likelihood, 0.0);
  EXPECT_EQ(empty.n_features, 2u);
  EXPECT_EQ(fit({1, 2}, 2, config(0)).n_components, 0u);

  // All rows identical: components stay identical, ties go to the last one.
  const GmmFit same = fit({3, 3, 3, 3, 3, 3}, 2, config(3));
  EXPECT_EQ(same.labels, (std::vector<std::int32_t>{2, 2, 2}));
  EXPECT_EQ(same.sizes, (std::vector<std::size_t>{0, 0, 3}));

  // k above the row count keeps k components.
  const GmmFit many = fit({0, 0, 5, 5}, 2, config(4));
  EXPECT_EQ(many.n_components, 4u);
  EXPECT_EQ(many.sizes.size(), 4u);

  // One dimension, all rows equal: variance at least the regularisation.
  const GmmFit one = fit({2, 2, 2, 2}, 1, config(1));
  EXPECT_GE(one.variances[0][0], 0.000001);

  // max_iterations 1: labels from the starting means (0, 1) and (10, 11),
  // parameters after one maximisation with the wide starting variance.
  const GmmFit first = fit({0, 0, 0, 1, 10, 10, 10, 11}, 2, config(2, 1));
  EXPECT_EQ(first.labels, (std::vector<std::int32_t>{0, 0, 1, 1}));
  EXPECT_GT(first.means[1][0], 5.0);
  EXPECT_LT(first.means[1][0], 10.0);
  EXPECT_GT(first.covariances[1][0], 0.01);
}

TEST(GaussianMixture, ScoreMatchesFitLikelihood) {
  const std::vector<double> x{0, 0, 0, 1, 10, 10, 10, 11, 5, 5};
  const auto mc = fit_mixture_components(config(2), MatrixView::row_major(x.data(), 5, 2));
  std::vector<double> resp;
  const double ll = score_mixture(MatrixView::row_major(x.data(), 5, 2), mc.components, resp);
  ASSERT_EQ(resp.size(), 10u);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(resp[2 * i] + resp[2 * i + 1], 1.0, 1e-12);
  EXPECT_EQ(ll, fit(x, 2, config(2)).log_likelihood);
}

TEST(GaussianMixture, AgreesWithReferenceEm) {
  for (const auto& c : test::clustering_reference()["gmm"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    std::size_t d = 0;
    const auto x = test::fixture_rows(c, d);
    const std::size_t k = c["k"].get<std::size_t>();
    // Tolerance 0: exactly `iterations` expectation and maximisation steps.
    const GmmFit f = fit(x, d, config(k, c["iterations"].get<std::size_t>(), 0.0));
    for (std::size_t j = 0; j < k; ++j) {
      EXPECT_NEAR(f.weights[j], c["weights"][j].get<double>(), 1e-8);
      for (std::size_t m = 0; m < d; ++m) EXPECT_NEAR(f.means[j][m], c["means"][j][m].get<double>(), 1e-8);
      for (std::size_t a = 0; a < d; ++a)
        for (std::size_t b = 0; b < d; ++b)
          EXPECT_NEAR(f.covariances[j][a * d + b], c["covariances"][j][a][b].get<double>(), 1e-8);
    }
    const double ll = c["log_likelihood"].get<double>();
    EXPECT_NEAR(f.log_likelihood, ll, 1e-8 * std::max(1.0, std::fabs(ll)));
    const double bic = c["bic"].get<double>();
    EXPECT_NEAR(gmm_bic(f), bic, 1e-8 * std::max(1.0, std::fabs(bic)));
  }
}

TEST(GaussianMixture, ThreeDimensionsUseOffDiagonalCovariance) {
  // Two strongly correlated groups in three dimensions: a diagonal-only
  // density would score them far lower than the fitted full covariance.
  std::vector<double> x;
  for (int i = 0; i < 400; ++i) {
    const double t = std::sin(i * 1.7) * 2.0, u = std::cos(i * 0.9) * 0.05;
    const double off = i % 2 ? 6.0 : 0.0;
    x.insert(x.end(), {t + off, t + u, -t + 2 * u + off});
  }
  const GmmFit f = fit(x, 3, config(2));
  std::vector<double> resp;
  std::vector<GaussianComponent> comps(2);
  for (std::size_t j = 0; j < 2; ++j) {
    comps[j].mean = f.means[j];
    comps[j].covariance = f.covariances[j];
    comps[j].weight = f.weights[j];
  }
  const double full = score_mixture(MatrixView::row_major(x.data(), 400, 3), comps, resp);
  EXPECT_EQ(full, f.log_likelihood);
  for (auto& g : comps)
    for (std::size_t a = 0; a < 3; ++a)
      for (std::size_t b = 0; b < 3; ++b)
        if (a != b) g.covariance[a * 3 + b] = 0.0;
  const double diagonal = score_mixture(MatrixView::row_major(x.data(), 400, 3), comps, resp);
  EXPECT_GT(full, diagonal + 100.0);
  // A singular covariance (two equal columns) is floored, not NaN.
  std::vector<double> flat;
  for (int i = 0; i < 50; ++i) flat.insert(flat.end(), {double(i), double(i), 1.0});
  const GmmFit s = fit(flat, 3, config(1, 5));
  EXPECT_FALSE(std::isnan(s.log_likelihood));
}

TEST(GaussianMixture, LargeInputRepeatsBitForBit) {
  std::vector<double> x;
  for (std::size_t i = 0; i < 20000; ++i) {
    x.push_back(std::fmod(i * 0.6180339887, 1.0) * 0.1 + (i % 4) * 0.25);
    x.push_back(std::fmod(i * 0.4142135623, 1.0) * 0.1 + (i % 2) * 0.5);
  }
  const GmmFit a = fit(x, 2, config(4)), b = fit(x, 2, config(4));
  EXPECT_EQ(a.labels, b.labels);
  EXPECT_EQ(a.log_likelihood, b.log_likelihood);
  EXPECT_EQ(a.means, b.means);
}

std::vector<std::uint64_t> bits_of(const GmmFit& f) {
  std::vector<std::uint64_t> b{std::bit_cast<std::uint64_t>(f.log_likelihood)};
  for (double w : f.weights) b.push_back(std::bit_cast<std::uint64_t>(w));
  for (const auto& v : {f.means, f.covariances})
    for (const auto& c : v)
      for (double m : c) b.push_back(std::bit_cast<std::uint64_t>(m));
  return b;
}

// Two dimensions: the vector rows (four at a time, components in lanes) and
// the scalar rows give the same labels and the same bits in every figure,
// for component counts that fill one, two, three and more lane groups,
// partly and wholly, row counts that leave a partial group of rows, and a
// fit too large to keep its responsibilities.
TEST(GaussianMixture, VectorAndScalarRowsGiveTheSameBitsInTwoDimensions) {
  struct Case {
    std::size_t rows, k, iters;
  } cases[] = {{1, 1, 100},   {7, 3, 100},    {1003, 4, 100},  {1003, 5, 100}, {2001, 8, 100},
               {997, 9, 100}, {1500, 13, 50}, {5000, 12, 100}, {524300, 8, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rows " + std::to_string(c.rows) + ", k " + std::to_string(c.k));
    std::vector<double> x;
    for (std::size_t i = 0; i < c.rows; ++i) {
      x.push_back(std::fmod(static_cast<double>(i) * 0.6180339887, 1.0) * 0.1 + static_cast<double>(i % 4) * 0.25);
      x.push_back(std::fmod(static_cast<double>(i) * 0.4142135623, 1.0) * 0.1 + static_cast<double>(i % 3) * 0.3);
    }
    GmmConfig on = config(c.k, c.iters), off = on;
    off.vector_rows = false;
    const GmmFit a = fit(x, 2, on), b = fit(x, 2, off);
    EXPECT_EQ(a.labels, b.labels);
    EXPECT_EQ(bits_of(a), bits_of(b));
  }
}

}  // namespace
}  // namespace qv
