/*
 * Checks automatic gating of two-parameter samples by k-means, Gaussian mixture and DBSCAN, and
 * the scans that suggest a cluster count. Samples pass through sample_two_columns, which also
 * stores the ranges used for unit scaling; the gates come back as ellipses in data units.
 * Percentages are shares of all sampled events, so rows left out of a fit show up as a sum below
 * 100. The scans run on the same samples and are checked for their clamps, suggestions and
 * behaviour without events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "core/clustering/auto_gate.hpp"
#include "core/clustering/cluster_scans.hpp"
#include "core/clustering/kmeans.hpp"

namespace qv {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A limit of 0 keeps every event, so the tests can count on exact row numbers and group sizes.
TwoParameterSample sample_of(const std::vector<double>& x, const std::vector<double>& y) {
  return sample_two_columns(x, y, 0);
}

// Three tight Gaussian groups.
TwoParameterSample three_groups(std::size_t per = 200) {
  std::vector<double> x, y;
  // Neighbouring centres are 400 apart in x while the standard deviations are 12 and 9, which
  // keeps the groups clearly apart and the expected event counts exact.
  const double cx[] = {100, 500, 900}, cy[] = {50, 400, 60};
  std::mt19937_64 rng(11);
  std::normal_distribution<double> noise(0.0, 1.0);
  for (std::size_t i = 0; i < per * 3; ++i) {
    // Events cycle through the groups, so each holds exactly per events and any run of three rows
    // touches all of them.
    const std::size_t g = i % 3;
    x.push_back(cx[g] + noise(rng) * 12);
    y.push_back(cy[g] + noise(rng) * 9);
  }
  return sample_of(x, y);
}

double percent_sum(const AutoGateResult& r) {
  double s = 0;
  for (const auto& g : r.gates) s += g.percent;
  return s;
}

TEST(Ellipse, FromCovarianceTable) {
  struct Case {
    double vx, vy, cov, rx, ry, rot;
  };
  // Radii are two standard deviations along the principal axes. Variances 2 and 2 with covariance
  // 1 have eigenvalues 3 and 1, giving radii 2√3 and 2 at 45 degrees. In the last row the
  // covariance is so small that it counts as none: the rotation is 0, not a diagonal.
  const std::vector<Case> cases{
      {1, 4, 0, 4, 2, std::numbers::pi / 2},  // spread along y: long radius in radius_x
      {4, 1, 0, 4, 2, 0},
      {0, 0, 0, 0, 0, 0},  // a single event
      {2, 2, 1, 2 * std::sqrt(3.0), 2, std::numbers::pi / 4},
      {1, 1, -1e-11, 2, 2, 0},
  };
  for (const auto& c : cases) {
    const EllipseAxes e = ellipse_from_covariance(c.vx, c.vy, c.cov);
    EXPECT_NEAR(e.radius_x, c.rx, 1e-12) << c.vx << " " << c.vy << " " << c.cov;
    EXPECT_NEAR(e.radius_y, c.ry, 1e-12);
    EXPECT_NEAR(e.rotation, c.rot, 1e-12);
  }
}

TEST(AutoGate, SamplingAndScaling) {
  std::vector<double> x(100), y(100);
  for (int i = 0; i < 100; ++i) {
    x[i] = i;
    y[i] = 7;
  }
  // Rows 50 and 60 are both among the ten sampled below, so the sample size of 10 also shows that
  // non-finite events are not dropped while sampling.
  x[50] = kNaN;
  y[60] = kInf;
  const auto s = sample_two_columns(x, y, 10);
  EXPECT_EQ(s.size(), 10u);
  // Sampled row 3 is event floor(3 × 100 / 10) = 30.
  EXPECT_EQ(s.x[3], 30.0);
  // Ranges over the finite values of every event; a constant column scales to 0.
  EXPECT_EQ(s.scaling.x_min, 0.0);
  // The last sampled x is 90, so a range of 99 can come only from the full column.
  EXPECT_EQ(s.scaling.r_x, 99.0);
  EXPECT_EQ(s.scaling.y_min, 7.0);
  // The tiny floor stands in for a zero range, so scaling divides (7 − 7) by 1e-10 and yields 0
  // instead of NaN.
  EXPECT_EQ(s.scaling.r_y, 1e-10);
  const auto scaled = min_max_unit_scale(s);
  // Scaled values are stored as x, y pairs, so row 3 starts at element 6.
  EXPECT_EQ(scaled[2 * 3], 30.0 / 99.0);
  EXPECT_EQ(scaled[2 * 3 + 1], 0.0);
  EXPECT_EQ(sample_two_columns(x, y, 0).size(), 100u);
  EXPECT_EQ(sample_two_columns(x, y, 500).size(), 100u);
  EXPECT_EQ(indices_with_cluster_label(std::vector<std::int32_t>{1, -1, 1, 0}, 1), (std::vector<std::size_t>{0, 2}));
}

TEST(AutoGate, KMeansGatesInDataUnits) {
  const auto s = three_groups();
  const auto r = auto_gate_kmeans(s, 3, 5, 3);
  EXPECT_EQ(r.n_clusters, 3u);
  ASSERT_EQ(r.gates.size(), 3u);
  for (const auto& g : r.gates) {
    EXPECT_EQ(g.event_count, 200u);
    EXPECT_NEAR(g.percent, 100.0 / 3.0, 1e-12);
    EXPECT_EQ(g.x_param_index, 3u);
    EXPECT_EQ(g.y_param_index, 5u);
    EXPECT_GT(g.radius_x, 10.0);
    EXPECT_LT(g.radius_x, 60.0);
  }
  EXPECT_EQ(r.gates[0].label, "Pop 1");
  EXPECT_EQ(r.gates[2].label, "Pop 3");
  EXPECT_NEAR(percent_sum(r), 100.0, 1e-9);
  EXPECT_FALSE(r.noise_count);
  // More clusters than events: at most n.
  const auto few = auto_gate_kmeans(sample_of({1, 2}, {1, 5}), 0, 1, 8);
  EXPECT_EQ(few.n_clusters, 2u);
  // No events or k = 0: nothing, and no error.
  EXPECT_EQ(auto_gate_kmeans(sample_of({}, {}), 0, 1, 3).n_clusters, 0u);
  EXPECT_EQ(auto_gate_kmeans(s, 0, 1, 0).gates.size(), 0u);
}

TEST(AutoGate, EmptyClustersKeepTheirNumbers) {
  // Identical events: every row in cluster 0; clusters 2 and 3 stay empty.
  const auto r = auto_gate_kmeans(sample_of({4, 4, 4, 4}, {2, 2, 2, 2}), 0, 1, 3);
  // n_clusters is the number of clusters fitted, while gates holds just those with events, so the
  // two may differ.
  EXPECT_EQ(r.n_clusters, 3u);
  ASSERT_EQ(r.gates.size(), 1u);
  EXPECT_EQ(r.gates[0].label, "Pop 1");
  EXPECT_EQ(r.gates[0].radius_x, 0.0);
  EXPECT_EQ(r.gates[0].rotation, 0.0);
  // Mixture: identical components share the events; ties go to the last.
  const auto g = auto_gate_gmm(sample_of({4, 4, 4, 4}, {2, 2, 2, 2}), 0, 1, 3);
  EXPECT_EQ(g.n_clusters, 3u);
  ASSERT_EQ(g.gates.size(), 1u);
  // The label follows the component number, not the position in gates: the first gate here is the
  // third component.
  EXPECT_EQ(g.gates[0].label, "Pop 3");
}

TEST(AutoGate, MixtureEllipsesMappedBackToData) {
  const auto r = auto_gate_gmm(sample_of({0, 0, 10, 10}, {0, 1, 10, 11}), 0, 1, 2);
  ASSERT_EQ(r.gates.size(), 2u);
  EXPECT_NEAR(r.gates[0].center_x, 0.0, 1e-6);
  EXPECT_NEAR(r.gates[0].center_y, 0.5, 1e-6);
  EXPECT_NEAR(r.gates[1].center_x, 10.0, 1e-6);
  EXPECT_NEAR(r.gates[1].center_y, 10.5, 1e-6);
  // Spread along y: var_y = 0.25 in data units (+ the regularisation scaled).
  EXPECT_NEAR(r.gates[0].rotation, std::numbers::pi / 2, 1e-9);
  // The y values 0 and 1 have variance 0.25, so two standard deviations make 1.0. The tolerance is
  // wider than for the centres because the regularisation adds a little to the variance.
  EXPECT_NEAR(r.gates[0].radius_x, 1.0, 1e-3);
  EXPECT_NEAR(percent_sum(r), 100.0, 1e-9);
}

TEST(AutoGate, DbscanNoiseAndLimits) {
  auto s = three_groups(100);
  s.x.push_back(5000);  // far away, within the range: noise
  s.y.push_back(5000);
  // Appending to x and y leaves the stored ranges as they were, so they must be computed again.
  // With the far event included, neighbouring group centres lie about 0.1 apart in scaled units,
  // twice the eps used below.
  s.scaling = unit_scaling_for(s.x, s.y);
  const auto r = auto_gate_dbscan(s, 0, 1, 0.05, 5);
  EXPECT_EQ(r.n_clusters, 3u);
  EXPECT_EQ(*r.noise_count, 1u);
  EXPECT_NEAR(*r.noise_percent, 100.0 / 301.0, 1e-12);
  EXPECT_NEAR(percent_sum(r) + *r.noise_percent, 100.0, 1e-9);
  EXPECT_EQ(r.gates[1].label, "Cluster 2");
  // min_samples above n: all noise.
  const auto all = auto_gate_dbscan(s, 0, 1, 0.05, 1000);
  EXPECT_TRUE(all.gates.empty());
  EXPECT_EQ(*all.noise_percent, 100.0);
  // No events.
  const auto none = auto_gate_dbscan(sample_of({}, {}), 0, 1, 0.05, 5);
  EXPECT_EQ(*none.noise_count, 0u);
  // With no events the share is defined as 0 rather than the result of 0 / 0.
  EXPECT_EQ(*none.noise_percent, 0.0);
  // eps enters squared; min_samples 1 on finite data leaves no noise.
  EXPECT_EQ(*auto_gate_dbscan(s, 0, 1, -0.05, 5).noise_count, 1u);
  // A row counts as its own neighbour, so the far event reaches a minimum of 1 and forms a cluster
  // alone.
  EXPECT_EQ(*auto_gate_dbscan(s, 0, 1, 0.05, 1).noise_count, 0u);
}

TEST(AutoGate, NonFiniteRowsStayOutOfTheFits) {
  auto base = three_groups(100);
  std::vector<double> x = base.x, y = base.y;
  // Rows 7, 8 and 9 belong to three different groups, so each group loses one event and keeps 99.
  x[7] = kNaN;
  y[8] = kInf;
  x[9] = -kInf;
  const auto s = sample_of(x, y);
  EXPECT_TRUE(std::isfinite(s.scaling.r_x) && std::isfinite(s.scaling.r_y));
  for (const auto& r : {auto_gate_kmeans(s, 0, 1, 3), auto_gate_gmm(s, 0, 1, 3)}) {
    ASSERT_EQ(r.gates.size(), 3u);
    for (const auto& g : r.gates) {
      EXPECT_TRUE(std::isfinite(g.center_x) && std::isfinite(g.center_y));
      EXPECT_TRUE(std::isfinite(g.radius_x) && std::isfinite(g.radius_y));
    }
    // The three left-out rows show as the missing share.
    EXPECT_NEAR(percent_sum(r), 297.0 / 300.0 * 100.0, 1e-9);
  }
  const auto d = auto_gate_dbscan(s, 0, 1, 0.05, 5);
  // DBSCAN has no separate count for unusable rows: the three non-finite ones are reported as
  // noise.
  EXPECT_EQ(*d.noise_count, 3u);
  const auto bic = gmm_bic_scan(s, 3);
  for (const auto& p : bic.points) EXPECT_TRUE(std::isfinite(p.bic));
  EXPECT_EQ(bic.suggested_k, 3u);
  const auto elbow = elbow_scan(s, 3);
  ASSERT_TRUE(elbow);
  for (const auto& p : *elbow) EXPECT_TRUE(std::isfinite(p.inertia));
}

TEST(AutoGate, ResultJsonKeysInOrder) {
  AutoGateResult r;
  ClusterEllipseGate g;
  g.label = "Cluster 1";
  // JSON has no NaN, so the rotation must be written as null.
  g.rotation = kNaN;
  r.gates.push_back(g);
  r.n_clusters = 2;
  r.noise_count = 3;
  r.noise_percent = 1.5;
  EXPECT_EQ(dump_json(auto_gate_result_json(r)),
            "{\"gates\":[{\"label\":\"Cluster 1\",\"x_param_index\":0,\"y_param_index\":0,\"center_x\":0.0,"
            "\"center_y\":0.0,\"radius_x\":0.0,\"radius_y\":0.0,\"rotation\":null,\"event_count\":0,"
            "\"percent\":0.0}],\"n_clusters\":2,\"noise_count\":3,\"noise_percent\":1.5}");
  r.noise_count.reset();
  r.noise_percent.reset();
  // Unset noise values drop their keys altogether instead of writing null, leaving gates and
  // n_clusters.
  EXPECT_EQ(auto_gate_result_json(r).size(), 2u);
}

TEST(ClusterScans, CountsClampsAndSuggestions) {
  const auto s = three_groups();
  const auto bic = gmm_bic_scan(s, 20);
  // The largest k is held to 10 in both scans. The smallest allowed maximum differs: 1 for the BIC
  // scan and 2 for the elbow scan, which needs at least two points here.
  EXPECT_EQ(bic.points.size(), 10u);
  EXPECT_EQ(bic.suggested_k, 3u);
  EXPECT_EQ(gmm_bic_scan(s, 1).points.size(), 1u);
  EXPECT_EQ(gmm_bic_scan(s, 0).points.size(), 1u);
  EXPECT_EQ(elbow_scan(s, 1)->size(), 2u);
  EXPECT_EQ(elbow_scan(s, 20)->size(), 10u);
  // No events: every BIC infinite (a tie: the smallest k), no elbow.
  const auto empty = gmm_bic_scan(sample_of({}, {}), 4);
  EXPECT_EQ(empty.points.size(), 4u);
  EXPECT_EQ(empty.suggested_k, 1u);
  EXPECT_TRUE(std::isinf(empty.points[2].bic));
  EXPECT_FALSE(elbow_scan(sample_of({}, {}), 4));
}

TEST(ClusterScans, ElbowInertiaIsInDataUnits) {
  // x spans a thousand times more than y: on raw values the k = 1 inertia is
  // 4 · (500² + 0.5²) = 1,000,001, and k = 2 cuts along x.
  const auto s = sample_of({0, 0, 1000, 1000, 500}, {0, 1, 0, 1, 0.5});
  const auto pts = elbow_scan(s, 2);
  ASSERT_TRUE(pts);
  ASSERT_EQ(pts->size(), 2u);
  EXPECT_EQ((*pts)[0].k, 1u);
  EXPECT_DOUBLE_EQ((*pts)[0].inertia, 1000001.0);
  EXPECT_EQ((*pts)[1].k, 2u);
  // Cutting along x, with the middle event joining one side, leaves about 166,668. A cut along y
  // would keep both x extremes in each half and leave about 1,000,000, so the bound tells the two
  // apart.
  EXPECT_LT((*pts)[1].inertia, 0.5 * (*pts)[0].inertia);
  EXPECT_GT((*pts)[1].inertia, 1.0);  // the split along x leaves (500, 0.5) 500 units from a centre
}

}  // namespace
}  // namespace qv
