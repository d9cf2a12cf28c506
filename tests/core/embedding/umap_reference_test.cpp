// The embedding against scikit-learn and umap-learn on real files
// (tests/data/umap_reference.json, written by tools/reference/umap_check.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

#include "app/session/file_cache.hpp"
#include "core/clustering/standardize.hpp"
#include "core/clustering/subsample.hpp"
#include "core/embedding/knn.hpp"
#include "core/embedding/umap_pipeline.hpp"
#include "core/json.hpp"
#include "core/parallel.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

std::string shared_fcs(const std::string& rel) { return (test::shared_data_or_fail() / "fcs" / rel).string(); }

// The pipeline's sample: seeded selection among the events whose chosen
// values are all finite, standardised.
struct Sample {
  // File rows of the sampled events; row i of x, with one value per parameter, belongs to
  // events[i].
  std::vector<std::size_t> events;
  std::vector<double> x;
};
Sample sample_of(const FcsFile& f, const std::vector<std::size_t>& params, std::size_t max_points) {
  std::vector<std::size_t> eligible;
  for (std::size_t e = 0; e < f.events.rows(); ++e) {
    bool ok = true;
    for (std::size_t p : params) ok = ok && std::isfinite(f.events.at(e, p));
    if (ok) eligible.push_back(e);
  }
  Sample s;
  // The selection returns positions in eligible, not file rows: with eligible {0, 2, 5}, position
  // 1 means event 2. The seed has to match the pipeline's, or the neighbours and the embedding
  // would describe different events.
  for (std::size_t i : subsample_event_indices(eligible.size(), max_points, 42)) s.events.push_back(eligible[i]);
  const std::size_t d = params.size();
  s.x.resize(s.events.size() * d);
  for (std::size_t i = 0; i < s.events.size(); ++i)
    for (std::size_t c = 0; c < d; ++c) s.x[i * d + c] = f.events.at(s.events[i], params[c]);
  // Runs after sampling, so centre and scale come from the sampled events alone.
  standardize_columns(s.x.data(), s.events.size(), d);
  return s;
}

// scikit-learn's trustworthiness with k neighbours.
double trustworthiness(const std::vector<double>& x, std::size_t d, const std::vector<double>& emb, std::size_t k) {
  const std::size_t n = emb.size() / 2;
  const NeighbourTable near = exact_knn(emb.data(), n, 2, k);
  // Each point writes its own slot, so the threads need no lock, and adding the slots up in order
  // afterwards gives the same total however the work was divided.
  std::vector<double> penalty(n, 0.0);
  parallel_for(n, 16, [&](std::size_t b, std::size_t e) {
    std::vector<double> dist(n);
    std::vector<std::uint32_t> order(n), rank(n);
    for (std::size_t i = b; i < e; ++i) {
      for (std::size_t j = 0; j < n; ++j) {
        double s = 0;
        for (std::size_t c = 0; c < d; ++c) {
          const double t = x[i * d + c] - x[j * d + c];
          s += t * t;
        }
        // Squared distances rank the same as true ones. The -1 keeps the point ahead of exact
        // duplicates of itself, which lie at distance 0.
        dist[j] = j == i ? -1.0 : s;  // itself first, rank 0
      }
      std::iota(order.begin(), order.end(), 0u);
      // Equal distances are ordered by index, so the ranks do not depend on the sort.
      std::sort(order.begin(), order.end(),
                [&](auto a, auto c) { return dist[a] < dist[c] || (dist[a] == dist[c] && a < c); });
      for (std::size_t r = 0; r < n; ++r) rank[order[r]] = static_cast<std::uint32_t>(r);
      double p = 0;
      for (std::size_t s = 0; s < k; ++s) {
        // The k nearest points in the data have ranks 1 to k and cost nothing; with k = 15, an
        // embedding neighbour of rank 20 costs 5. The casts come first because unsigned
        // subtraction would wrap for small ranks.
        const double over = static_cast<double>(rank[near.row(i)[s]]) - static_cast<double>(k);
        if (over > 0) p += over;
      }
      penalty[i] = p;
    }
  });
  const double total = std::accumulate(penalty.begin(), penalty.end(), 0.0);
  const double dn = static_cast<double>(n), dk = static_cast<double>(k);
  // A penalty of 0 gives exactly 1. The scale is meaningful only while 2n exceeds 3k + 1.
  return 1.0 - total * (2.0 / (dn * dk * (2.0 * dn - 3.0 * dk - 1.0)));
}

TEST(UmapReference, NeighboursAndTrustworthiness) {
  const Json ref = parse_json(test::read_file(test::fixture("umap_reference.json")));
  ASSERT_EQ(ref["cases"].size(), 4u);
  for (const auto& c : ref["cases"]) {
    const std::string rel = c["file"].get<std::string>();
    const std::size_t max_points = c["max_points"].get<std::size_t>();
    SCOPED_TRACE(rel + " " + std::to_string(max_points));
    const auto file = get_or_load_fcs_file(shared_fcs(rel));
    const auto params = c["parameters"].get<std::vector<std::size_t>>();
    const std::size_t d = params.size();
    const Sample s = sample_of(*file, params, max_points);
    ASSERT_EQ(s.events.size(), c["n"].get<std::size_t>());

    const NeighbourTable knn = exact_knn(s.x.data(), s.events.size(), d, 15);
    for (const auto& r : c["rows"]) {
      const std::size_t i = r["row"].get<std::size_t>();
      const auto want = r["neighbours"].get<std::vector<std::uint32_t>>();
      const auto want_d = r["distances"].get<std::vector<double>>();
      const double next = r["next_distance"].get<double>();
      // Distances are compared place by place even among ties, since swapping tied neighbours
      // leaves the sorted distances unchanged.
      for (std::size_t q = 0; q < 15; ++q) EXPECT_NEAR(knn.dist(i)[q], want_d[q], 1e-12) << "row " << i;
      // Entries tied (within 1e-12) with the first one left out compare as a set.
      std::vector<std::uint32_t> ours(knn.row(i), knn.row(i) + 15), theirs = want;
      // When the 16th distance equals the 15th, either point may rightly be chosen. Both lists
      // then drop their entries at that distance: with 0.5, 0.7 and a next distance of 0.7, just
      // the neighbour at 0.5 is compared.
      if (next - want_d[14] <= 1e-12) {
        auto firm = [&](const std::vector<std::uint32_t>&) {
          std::vector<std::uint32_t> out;
          for (std::size_t q = 0; q < 15; ++q)
            if (want_d[14] - want_d[q] > 1e-12) out.push_back(want[q]);
          return out;
        };
        theirs = firm(want);
        std::vector<std::uint32_t> kept;
        for (std::size_t q = 0; q < 15; ++q)
          if (want_d[14] - knn.dist(i)[q] > 1e-12) kept.push_back(ours[q]);
        ours = kept;
      }
      // Neighbours at equal distances may be listed in either order, so the lists are compared
      // sorted.
      std::sort(ours.begin(), ours.end());
      std::sort(theirs.begin(), theirs.end());
      EXPECT_EQ(ours, theirs) << "row " << i;
    }

    // The pipeline adds its coordinates to the file it is given, so it works on a copy and the
    // loaded file stays as it was for the second run.
    FcsFile copy = *file;
    UmapSettings settings;
    settings.parameters = params;
    settings.max_points = max_points;
    const auto out = run_umap_pipeline(copy, settings, {});
    std::vector<double> emb;
    for (std::size_t e : s.events) {
      emb.push_back(copy.events.at(e, out.x_index));
      emb.push_back(copy.events.at(e, out.y_index));
    }
    // A finite pair for each sampled event also shows that the pipeline embedded the events chosen
    // here.
    for (double v : emb) ASSERT_TRUE(std::isfinite(v));
    const double ours_t = trustworthiness(s.x, d, emb, 15);
    const double theirs_t = c["umap_trustworthiness"].get<double>();
    std::printf("trustworthiness, %s, %zu events: ours %.4f, umap-learn %.4f\n", rel.c_str(), max_points, ours_t,
                theirs_t);
    // The bound is one-sided: a better score than the reference passes, and a worse one may fall
    // short by at most 0.01.
    EXPECT_GE(ours_t, theirs_t - 0.01);

    if (max_points == 5000) {  // two runs, identical columns
      FcsFile again = *file;
      run_umap_pipeline(again, settings, {});
      const auto a = copy.events.column(out.x_index), b = again.events.column(out.x_index);
      ASSERT_EQ(a.size(), b.size());
      // NaN differs from itself under ==, so two NaNs in the same row are accepted explicitly.
      EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(),
                             [](double u, double v) { return (std::isnan(u) && std::isnan(v)) || u == v; }));
    }
  }
}

}  // namespace
}  // namespace qv
