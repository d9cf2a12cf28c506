// Clustering every event into populations: identifiers, the fit on a
// standardised sample, assignment of every event and the refusals.
#include "core/clustering/populations.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/error.hpp"
#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

// Builds a file in memory with one parameter per column, named P1, P2 and so on; the refusal test
// expects the name P2 in a message. The row count comes from the first column, so the columns need
// equal lengths.
FcsFile file_of(const std::vector<std::vector<double>>& columns, std::vector<bool> derived = {}) {
  FcsFile f;
  const std::size_t n = columns.empty() ? 0 : columns[0].size();
  for (std::size_t p = 0; p < columns.size(); ++p) {
    FcsParameter par;
    par.short_name = "P" + std::to_string(p + 1);
    // The length check comes first because derived may be shorter than columns; parameters past
    // its end count as measured.
    par.derived = p < derived.size() && derived[p];
    f.parameters.push_back(par);
  }
  f.events = EventMatrix(n, columns);
  return f;
}

// Four well separated blobs on two channels with very different scales.
FcsFile blobs(std::vector<int>& truth, std::size_t per = 2500) {
  // The seed is fixed, but the standard leaves the algorithm of normal_distribution open, so the
  // noise can differ between libraries. Tests should rely on the separation, not on exact values.
  std::mt19937_64 rng(5);
  std::normal_distribution<double> noise(0.0, 1.0);
  // Centres lie 40 noise widths apart on both channels: 40 against 1, and 4000 against 100.
  // Unscaled, the second channel's noise alone would exceed the whole gap on the first.
  const double cx[] = {0, 40, 0, 40}, cy[] = {0, 0, 4000, 4000};
  std::vector<std::vector<double>> cols(2);
  for (std::size_t i = 0; i < 4 * per; ++i) {
    // Rows cycle through blobs 0, 3, 2, 1, so each blob gets exactly per rows and neighbouring
    // events differ in blob.
    int b = static_cast<int>((i * 7) % 4);
    truth.push_back(b);
    cols[0].push_back(cx[b] + noise(rng));
    cols[1].push_back(cy[b] + 100 * noise(rng));
  }
  return file_of(cols);
}

// Only CoreError is turned into text; another exception type escapes and fails the calling test.
std::string clustering_error(const FcsFile& f, ClusterJob job) {
  try {
    cluster_populations(f, job);
  } catch (const CoreError& e) {
    return e.display();
  }
  return "";
}

TEST(ClusterPopulations, IdentifiersEqualPythonsSipHash) {
  Json g = parse_json(test::read_file(test::fixture("labels/label_sets_golden.json")));
  for (const auto& c : g["clusters"]) {
    ClusterJob job;
    // Any name other than k-means selects the Gaussian mixture.
    job.algorithm = c["algorithm"] == "k-means" ? ClusterAlgorithm::KMeans : ClusterAlgorithm::GaussianMixture;
    job.k = c["k"];
    for (const auto& p : c["parameters"]) job.parameters.push_back(p.get<std::size_t>());
    job.seed = c["seed"];
    job.max_fit_points = c["maxFitPoints"];
    // The identifier needs only the path and the job; no events are loaded.
    EXPECT_EQ(cluster_set_id(c["fcsPath"], job), c["id"].get<std::string>());
  }
}

TEST(ClusterPopulations, BothFitsRecoverSeparatedBlobsAndAssignEveryEvent) {
  std::vector<int> truth;
  FcsFile f = blobs(truth);
  for (auto algorithm : {ClusterAlgorithm::KMeans, ClusterAlgorithm::GaussianMixture}) {
    ClusterJob job;
    job.parameters = {0, 1};
    job.algorithm = algorithm;
    job.k = 4;
    job.max_fit_points = 2000;  // fit on a sample, assign all 10,000
    ClusterOutcome out = cluster_populations(f, job);
    ASSERT_EQ(out.codes.size(), truth.size());
    ASSERT_EQ(out.names.size(), 4u);
    // The partition equals the blobs (adjusted Rand index 1): a one-to-one map.
    std::map<int, std::uint32_t> code_of;
    std::map<std::uint32_t, int> blob_of;
    for (std::size_t i = 0; i < truth.size(); ++i) {
      // emplace keeps an existing entry, so the first event of a blob sets the code that later
      // ones must match. Both maps are needed: if events 0 and 1 (blobs 0 and 3) shared code 0,
      // code_of would accept it, but blob_of would hold 0 where 3 is expected.
      auto [a, fresh_a] = code_of.emplace(truth[i], out.codes[i]);
      auto [b, fresh_b] = blob_of.emplace(out.codes[i], truth[i]);
      ASSERT_EQ(a->second, out.codes[i]) << "event " << i;
      ASSERT_EQ(b->second, truth[i]) << "event " << i;
    }
    EXPECT_EQ(out.codes[0], 0u);  // code 0 is the cluster of event 0
    // The job sets no seed, so 42 here is the default.
    EXPECT_EQ(out.source, std::string(cluster_algorithm_name(algorithm)) + " (k=4), 2 parameters, seed 42");
  }
}

TEST(ClusterPopulations, NonFiniteRowsStayOutOfTheFitAndUnlabelled) {
  std::vector<int> truth;
  FcsFile f = blobs(truth, 500);
  auto col = f.events.column_mut(0);
  // One bad channel is enough to exclude a row; column 1 stays finite in both.
  col[3] = std::numeric_limits<double>::quiet_NaN();
  col[10] = std::numeric_limits<double>::infinity();
  ClusterJob job;
  job.parameters = {0, 1};
  job.k = 4;
  ClusterOutcome out = cluster_populations(f, job);
  EXPECT_EQ(out.codes[3], 0xFFFFFFFFu);
  EXPECT_EQ(out.codes[10], 0xFFFFFFFFu);
  std::map<std::uint32_t, int> sizes;
  for (auto c : out.codes) ++sizes[c];
  EXPECT_EQ(sizes.size(), 5u);  // four clusters and the two unlabelled events
  // Exactly two, so no finite row was left without a label.
  EXPECT_EQ(sizes[0xFFFFFFFFu], 2);
}

TEST(ClusterPopulations, RefusalsInOrder) {
  FcsFile f = file_of({{1, 2, 3, 4}, {1, 2, 3, 4}}, {false, true});
  // The first and fourth cases each hold two faults and fix which is reported: no parameters
  // before k = 1, and index 5 before the computed column 1.
  struct Case {
    std::vector<std::size_t> params;
    std::uint64_t k;
    const char* error;
  } cases[] = {
      {{}, 1, "Clustering error: clustering needs at least one parameter"},
      {{0}, 1, "Clustering error: clustering into 1 group is not a clustering; ask for at least 2"},
      {{0},
       1001,
       "Clustering error: clustering into 1001 groups would give more populations than the 1000 a label set can hold; "
       "ask for at most 1000"},
      {{0, 5, 1}, 2, "Clustering error: parameter index 5 is out of range for this file"},
      {{0, 1},
       2,
       "Clustering error: 'P2' is a computed column, which only covers the events in its subsample. Cluster on "
       "measured channels."},
  };
  for (const auto& c : cases) {
    ClusterJob job;
    job.parameters = c.params;
    job.k = c.k;
    EXPECT_EQ(clustering_error(f, job), c.error);
  }
}

}  // namespace
}  // namespace qv
