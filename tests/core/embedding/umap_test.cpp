/*
 * Checks the embedding from the bottom up: neighbour search, smoothing, edge list, layout and then
 * the whole pipeline, on small synthetic files built in memory from fixed seeds. The neighbour
 * search and the layout optimizer are each held to a plain reference written out here, and their
 * results must agree bit for bit, not just closely. The pipeline tests run on an FcsFile that the
 * call changes in place, so where two runs are compared, each gets its own copy or a freshly built
 * equal file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "core/embedding/fixed_power.hpp"
#include "core/embedding/fuzzy_graph.hpp"
#include "core/embedding/knn.hpp"
#include "core/embedding/umap_layout.hpp"
#include "core/embedding/umap_pipeline.hpp"
#include "core/error.hpp"
#include "core/random.hpp"

namespace qv {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A file record with the given columns (no reading involved).
FcsFile file_of(const std::vector<std::vector<double>>& columns) {
  FcsFile f;
  // The first column alone sets the row count; without columns the file has 0 rows.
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

// Row i is raised by 6 in the columns c with c % 3 == i % 3, which gives three groups of rows. Row
// 4, for example, is raised in column 1. With d = 2 the rows with i % 3 == 2 get no shift and stay
// around the origin. The same seed gives the same values, which lets a test rebuild an input
// instead of copying it.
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

// Returns an empty string when the run succeeds, so comparing with a message also fails if nothing
// was thrown. An exception of another type is not caught and fails the calling test.
std::string error_of(FcsFile& f, const UmapSettings& s) {
  try {
    run_umap_pipeline(f, s, {});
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
  // 15 events are also too few for k = 15, so this text shows that the parameter count is checked
  // before the event count.
  EXPECT_EQ(error_of(f, settings_for({0})), "Clustering error: UMAP needs at least 2 parameters to reduce, got 1");
  // Both 7 and 9 are out of range; the first one in the list is named.
  EXPECT_EQ(error_of(f, settings_for({0, 7, 9})),
            "Clustering error: parameter index 7 is out of range for a file with 3 parameters");
  EXPECT_EQ(error_of(f, settings_for({0, 1}, 15)),
            "Clustering error: need more than 15 events to build a 15-neighbour graph, have 15");
  // With k = 0 one event passes the "more than k events" check, and then the point count is
  // refused before k itself.
  FcsFile one = blobs(1, 2);
  EXPECT_EQ(error_of(one, settings_for({0, 1}, 0)), "Clustering error: k-NN needs at least 2 points, got 1");
  EXPECT_EQ(error_of(f, settings_for({0, 1}, 0)),
            "Clustering error: k must be in 1..15 (a point cannot be its own neighbour), got 0");
  // Nothing changed by a failure.
  EXPECT_EQ(f.parameters.size(), before);
  // A column without its parameter record, or the reverse, would put the two lists out of step, so
  // both counts are compared.
  EXPECT_EQ(f.events.cols(), before);
}

TEST(UmapKnn, ExactListsAndTies) {
  // Row 0 at distance 1 from rows 1, 2 and 3: the lower rows win the tie.
  const std::vector<double> x{0, 0, 1, 0, 0, 1, -1, 0, 5, 5};
  // The callback receives the number of rows finished, not a row index: 1 to 5 for five rows.
  std::vector<std::size_t> reported;
  const auto t = exact_knn(x.data(), 5, 2, 2, [&](std::size_t c) { reported.push_back(c); });
  EXPECT_EQ(std::vector<std::uint32_t>(t.row(0), t.row(0) + 2), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(t.dist(0)[0], 1.0);
  EXPECT_EQ(t.dist(1)[0], 1.0);
  EXPECT_EQ(t.row(1)[1], 2u);  // √2 to row 2 and to row 3: row 2 first
  EXPECT_EQ(reported, (std::vector<std::size_t>{1, 2, 3, 4, 5}));
  // Duplicates: distance 0 first, and ρ the first positive distance.
  const std::vector<double> dup{0, 0, 0, 0, 0, 0, 3, 4};
  // Rows 0 to 2 coincide and row 3 lies at (3, 4), so row 0 has the distances 0, 0, 5. For row 3
  // every distance is 5, which makes its ρ 5 as well.
  const auto u = exact_knn(dup.data(), 4, 2, 3);
  EXPECT_EQ(u.dist(0)[0], 0.0);
  EXPECT_EQ(u.dist(0)[2], 5.0);
  const auto s = smooth_knn_distances(u);
  EXPECT_EQ(s.rho[0], 5.0);
  EXPECT_EQ(s.rho[3], 5.0);
}

// The plain brute force: every other row in increasing order, strictly
// smaller than the k-th to enter, after equal ones.
NeighbourTable plain_knn(const std::vector<double>& x, std::size_t n, std::size_t d, std::size_t k) {
  NeighbourTable t;
  t.n = n;
  t.k = k;
  // Free slots hold kNoNeighbour and infinity. Infinity lets the first k finite distances enter
  // without a separate count of filled slots.
  t.indices.assign(n * k, kNoNeighbour);
  t.distances.assign(n * k, std::numeric_limits<double>::infinity());
  for (std::size_t i = 0; i < n; ++i) {
    double* bd = &t.distances[i * k];
    std::uint32_t* bi = &t.indices[i * k];
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      double D = 0.0;
      for (std::size_t c = 0; c < d; ++c) {
        const double v = x[i * d + c] - x[j * d + c];
        D += v * v;
      }
      // Written as a negated "less than" so that a NaN distance is skipped too; it would pass a
      // test for D >= bd[k - 1] and be inserted.
      if (!(D < bd[k - 1])) continue;
      std::size_t pos = k - 1;
      // Equal distances are not shifted, so the earlier, lower row stays in front. Inserting 1
      // into {1, 4, ∞} moves 4 to the last slot, stops at the first 1 and gives {1, 1, 4}.
      while (pos > 0 && bd[pos - 1] > D) {
        bd[pos] = bd[pos - 1];
        bi[pos] = bi[pos - 1];
        --pos;
      }
      bd[pos] = D;
      bi[pos] = static_cast<std::uint32_t>(j);
    }
    // The scan orders squared distances and takes roots once at the end. Slots that were never
    // filled keep their infinity.
    for (std::size_t s = 0; s < k; ++s)
      if (bi[s] != kNoNeighbour) bd[s] = std::sqrt(std::max(bd[s], 0.0));
  }
  return t;
}

// The blocked kernel against the plain loop: sizes that leave short row
// tiles, short candidate vectors and several candidate blocks; small integer
// coordinates, so equal distances are everywhere; NaN rows; k as large as
// n − 1.
TEST(UmapKnn, BlockedScanEqualsPlainLoop) {
  // In the last case rows 3, 20, 37 and 54 are NaN. They find no neighbour, and each of the other
  // 62 rows finds 61, so 4 of its 65 slots stay free and must match as well.
  struct Case {
    std::size_t n, d, k;
    bool nan_rows;
  };
  for (const Case& cs : {Case{5, 2, 4, false}, Case{203, 3, 7, false}, Case{1031, 2, 15, true}, Case{700, 11, 5, false},
                         Case{66, 1, 65, true}}) {
    std::mt19937_64 rng(cs.n);
    // With coordinates 0 to 4 the squared distances are small whole numbers, exact in a double
    // whatever the order of the sum. Ties are therefore true ties, and comparing bits is fair.
    std::uniform_int_distribution<int> u(0, 4);
    std::vector<double> x(cs.n * cs.d);
    for (double& v : x) v = static_cast<double>(u(rng));
    if (cs.nan_rows)
      for (std::size_t i = 3; i < cs.n; i += 17) x[i * cs.d] = kNaN;
    const NeighbourTable got = exact_knn(x.data(), cs.n, cs.d, cs.k);
    const NeighbourTable want = plain_knn(x, cs.n, cs.d, cs.k);
    EXPECT_EQ(got.indices, want.indices) << cs.n;
    ASSERT_EQ(got.distances.size(), want.distances.size());
    for (std::size_t q = 0; q < got.distances.size(); ++q)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(got.distances[q]), std::bit_cast<std::uint64_t>(want.distances[q]))
          << cs.n << " entry " << q;
  }
}

// The tabled power against the library's, over exponents the curve fit can
// give, on values across cell and binade boundaries and outside the tables.
TEST(UmapLayout, FixedPowerIsCloseToPow) {
  // Includes the doubles next to 1 and just below 2, where the exponent changes, and 4e-320, which
  // is subnormal.
  std::vector<double> xs = {1.0,         2.0,   0.5,    1.0 + 0x1p-52, 2.0 - 0x1p-52, 1.00390625,
                            1.001953125, 3.0,   1e-3,   0.123456789,   7.5,           399.0,
                            1e-30,       1e-45, 1e-300, 4e-320,        1e30,          1e200};
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> e(-40.0, 12.0);
  // Drawing the exponent spreads the values evenly over the powers of two from 2^-40 to 2^12;
  // drawing x itself would leave hardly any small ones.
  for (int s = 0; s < 20000; ++s) xs.push_back(std::exp2(e(rng)));
  for (double b : {0.895, 0.05, 0.5, 1.0, 1.57, 3.05}) {
    const FixedPower p(b);
    double worst = 0.0;
    for (double x : xs) {
      const double want = std::pow(x, b), got = p(x);
      const double rel = std::fabs(got - want) / want;
      // A NaN ratio compares false and is passed over. It arises where both results are 0, as for
      // 1e-300 to the power 3.05, or both infinite, as for 1e200 to the same power.
      if (rel > worst) worst = rel;
    }
    // The bound is about 4.5 times the spacing of doubles at 1.
    EXPECT_LT(worst, 1e-15) << "b = " << b;
  }
}

// optimize_layout against the steps written out one after the other, with
// the same power, on graphs with coinciding points (the angle's draw) and
// sample counts that are not powers of two: the paired steps, the draws
// taken in advance and the modulo without division give the same bits.
TEST(UmapLayout, OptimizeEqualsPlainSteps) {
  // Positions are interleaved: point i has x at 2i and y at 2i + 1. Each step reads what earlier
  // steps have just written, so the order of edges and samples is part of the result.
  auto plain = [](std::vector<double>& pos, const EdgeList& edges, double a, double b, const LayoutSettings& st) {
    const std::size_t n = pos.size() / 2, E = edges.size();
    const FixedPower power(b);
    double w_max = 0.0;
    for (double w : edges.edge_weights) w_max = std::max(w_max, w);
    std::vector<double> per(E), next(E);
    // An edge's period is w_max over its weight, and it first falls due after one full period.
    // Weight 1 under w_max 1 runs at every epoch from 1 on; weight 0.5 runs at 2, 4, 6 and so on.
    // No period is below 1, so epoch 0 moves nothing.
    for (std::size_t e = 0; e < E; ++e) next[e] = per[e] = w_max / edges.edge_weights[e];
    auto clip = [](double v) { return std::min(4.0, std::max(-4.0, v)); };
    // One generator serves the whole run, so one draw more or less anywhere changes everything
    // after it.
    SplitMix64 rng(st.seed);
    for (std::size_t epoch = 0; epoch < st.n_epochs; ++epoch) {
      // The step size falls in a straight line from the learning rate to learning_rate / n_epochs
      // in the last epoch; it never reaches 0.
      const double alpha = st.learning_rate * (1.0 - static_cast<double>(epoch) / static_cast<double>(st.n_epochs));
      for (std::size_t e = 0; e < E; ++e) {
        if (!(next[e] <= static_cast<double>(epoch))) continue;
        // Adding the period, instead of restarting from the current epoch, keeps the fraction: a
        // period of 2.5 falls due at epochs 3, 5, 8 and 10.
        next[e] += per[e];
        const std::size_t j = edges.edge_heads[e], m = edges.edge_tails[e];
        const double dx = pos[2 * j] - pos[2 * m], dy = pos[2 * j + 1] - pos[2 * m + 1];
        const double D = dx * dx + dy * dy;
        double g = 0.0;
        // Coinciding ends would divide by zero; they keep g at 0 and do not attract.
        if (D > 0.0) {
          const double pb = power(D);
          // The minus sign pulls the head j towards the tail m. Only the head moves here; the tail
          // moves when the reverse edge has its turn.
          g = -(2.0 * a * b * pb) / (D * (a * pb + 1.0));
        }
        pos[2 * j] += alpha * clip(g * dx);
        pos[2 * j + 1] += alpha * clip(g * dy);
        for (std::size_t s = 0; s < st.negative_sample_rate; ++s) {
          // A draw that hits j itself is used up and not repeated, so such an edge gets fewer
          // repulsions.
          const std::size_t r = rng.next() % n;
          if (r == j) continue;
          // Point j is read again for every sample, because the attraction and the previous
          // samples have already moved it.
          const double rx = pos[2 * j] - pos[2 * r], ry = pos[2 * j + 1] - pos[2 * r + 1];
          const double Dr = rx * rx + ry * ry;
          double tx, ty;
          if (Dr > 0.0) {
            // The 0.001 limits the push between very close points: as Dr goes to 0, the factor
            // tends to 2b / 0.001, which is 1790 for b = 0.895.
            const double gr = 2.0 * b / ((0.001 + Dr) * (a * power(Dr) + 1.0));
            tx = clip(gr * rx);
            ty = clip(gr * ry);
          } else {
            // Coinciding points have no direction to part in, so an angle is drawn and the full
            // length 4 is used. This extra draw comes between two index draws and shifts the ones
            // that follow.
            const double theta = 2.0 * std::numbers::pi * rng.uniform();
            tx = 4.0 * std::cos(theta);
            ty = 4.0 * std::sin(theta);
          }
          pos[2 * j] += alpha * tx;
          pos[2 * j + 1] += alpha * ty;
        }
      }
    }
  };
  struct Case {
    std::size_t n, epochs, rate;
    bool coincide;
  };
  for (const Case& cs : {Case{37, 60, 5, false}, Case{37, 60, 5, true}, Case{300, 30, 5, false}, Case{129, 20, 3, true},
                         Case{50, 10, 17, false}}) {
    std::mt19937_64 rng(cs.n + cs.rate);
    std::uniform_real_distribution<double> u(-10.0, 10.0);
    std::vector<double> start(2 * cs.n);
    for (double& v : start) v = u(rng);
    // All points on one spot: at first every attraction is 0 and every
    // repulsion draws an angle.
    if (cs.coincide)
      for (std::size_t i = 0; i < cs.n; ++i) {
        start[2 * i] = 1.0;
        start[2 * i + 1] = 0.5;
      }
    EdgeList edges;
    std::uniform_real_distribution<double> w(0.05, 1.0);
    for (std::size_t i = 0; i < cs.n; ++i)
      for (std::size_t step : {1, 2, 5}) {
        const auto lo = static_cast<std::uint32_t>(i), hi = static_cast<std::uint32_t>((i + step) % cs.n);
        // The ring edges of step 1 fix w_max at exactly 1; the drawn weights stay below it and
        // give periods of up to about 20 epochs.
        const double weight = step == 1 ? 1.0 : w(rng);
        // Both directions get the same weight and sit next to each other, the arrangement that the
        // graph test below requires of fuzzy_edges.
        for (auto [h, t] : {std::pair{lo, hi}, std::pair{hi, lo}}) {
          edges.edge_heads.push_back(h);
          edges.edge_tails.push_back(t);
          edges.edge_weights.push_back(weight);
        }
      }
    LayoutSettings st;
    st.n_epochs = cs.epochs;
    st.negative_sample_rate = cs.rate;
    st.seed = 7 + cs.n;
    std::vector<double> got = start, want = start;
    optimize_layout(got, edges, 1.57, 0.895, st, {});
    plain(want, edges, 1.57, 0.895, st);
    for (std::size_t q = 0; q < got.size(); ++q)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(got[q]), std::bit_cast<std::uint64_t>(want[q])) << cs.n << " at " << q;
  }
}

TEST(UmapGraph, SmoothingAndEdges) {
  FcsFile f = blobs(300, 4);
  std::vector<double> x(300 * 4);
  // Events are stored by column, while the neighbour search takes its points row by row.
  for (std::size_t i = 0; i < 300; ++i)
    for (std::size_t c = 0; c < 4; ++c) x[i * 4 + c] = f.events.at(i, c);
  for (std::size_t k : {1u, 5u, 15u}) {
    const auto t = exact_knn(x.data(), 300, 4, k);
    const auto s = smooth_knn_distances(t);
    for (std::size_t i = 0; i < 300; ++i) {
      // With one neighbour the target log2(1) is 0, but that neighbour lies at distance ρ and
      // contributes 1 whatever σ is, so the search can only keep halving.
      if (k == 1) {
        EXPECT_EQ(s.sigma[i], 0x1p-64);  // never converges: halves 64 times
        continue;
      }
      // ρ is subtracted first, so the nearest neighbour counts as 1 and σ is tuned until the whole
      // sum is log2(k), about 2.32 for k = 5 and 3.91 for k = 15.
      double sum = 0;
      for (std::size_t j = 0; j < k; ++j) {
        const double d = t.dist(i)[j] - s.rho[i];
        sum += d > 0 ? std::exp(-d / s.sigma[i]) : 1.0;
      }
      EXPECT_NEAR(sum, std::log2(double(k)), 1e-5);
    }
    const auto e = fuzzy_edges(t, s);
    // An odd count would make the reads at q + 1 below run past the end, hence the assertion that
    // stops the test.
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
    // Looking at heads is enough, since each edge is also present with its ends swapped.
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
  // The layout is scaled until its largest coordinate is exactly 10 in size, so this is compared
  // without a tolerance.
  EXPECT_EQ(m, 10.0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].stage, 1);
  EXPECT_EQ(seen[0].overall, 0.30f);
  // All rows identical: the quasi-random start inside [−1, 1)².
  const std::vector<double> same(30, 2.5);
  const auto q = initial_layout(same.data(), 10, 3, {});
  EXPECT_EQ(q[0], -1.0);
  EXPECT_EQ(q[1], -1.0);
  // The second point takes the fraction of √2: 2 · (0.41421 − 0.5) is about −0.17157. The first
  // point has fraction 0, which gives −1 on both axes.
  EXPECT_EQ(q[2], 2.0 * ((std::numbers::sqrt2 - 1.0) - 0.5));
  for (double v : q) {
    EXPECT_GE(v, -1.0);
    EXPECT_LT(v, 1.0);
  }
  // Power iteration: the zero matrix gives the axis vectors.
  const std::vector<double> zero(9, 0.0);
  const auto e1 = leading_eigenvector(zero, 3);
  EXPECT_EQ(e1, (std::vector<double>{1, 0, 0}));
  // Given a first vector, the result has to be perpendicular to it, so the next axis is returned.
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
  // One epoch means epoch 0 alone, and the shortest period is 1, so no edge falls due.
  optimize_layout(pos, e, 1.57, 0.895, ls, {});
  EXPECT_EQ(pos, start);
  // Two epochs: only the weight-1 edges fall due at epoch 1.
  ls.n_epochs = 2;
  // Without negative samples, a change in point 0 can come only from its edge to point 1.
  ls.negative_sample_rate = 0;
  optimize_layout(pos, e, 1.57, 0.895, ls, {});
  EXPECT_NE(pos[0], start[0]);
  // Entries 4 and 6 are the x of points 2 and 3. Their edges have period 2, past the last epoch,
  // 1.
  EXPECT_EQ(pos[4], start[4]);
  EXPECT_EQ(pos[6], start[6]);
}

TEST(UmapPipeline, ColumnsProgressAndDeterminism) {
  FcsFile f = blobs(600, 4);
  UmapSettings s = settings_for({0, 1, 2, 3});
  s.max_points = 400;
  s.n_epochs = 50;
  std::vector<UmapProgress> seen;
  // Copied before the run, because the run appends two columns to f.
  FcsFile g = f;
  const auto out = run_umap_pipeline(f, s, [&](const UmapProgress& p) { seen.push_back(p); });
  EXPECT_EQ(out.x_index, 4u);
  EXPECT_EQ(out.y_index, 5u);
  EXPECT_EQ(out.embedded, 400u);
  EXPECT_EQ(out.not_embedded, 200u);
  // settings_for sets no seed, so this pins the default.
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
    // A row is embedded in both coordinates or in neither.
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
  // Equal neighbours are allowed: the last row report and the first one of stage 1 both stand at
  // 0.27.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].overall, seen[i - 1].overall);
  // Same inputs, same bits; another seed, another sample and layout.
  run_umap_pipeline(g, s, {});
  for (std::size_t i = 0; i < 600; ++i) {
    const double a = f.events.at(i, 4), b = g.events.at(i, 4);
    // NaN is unequal to itself, so rows left out of both runs need their own test.
    EXPECT_TRUE((std::isnan(a) && std::isnan(b)) || a == b);
  }
  FcsFile h = blobs(600, 4);
  s.seed = 7;
  run_umap_pipeline(h, s, {});
  std::size_t differ = 0;
  // Compares which rows are NaN, that is, which were sampled. h holds the same events as f did, so
  // the seed alone accounts for a difference.
  for (std::size_t i = 0; i < 600; ++i) differ += std::isnan(h.events.at(i, 4)) != std::isnan(f.events.at(i, 4));
  EXPECT_GT(differ, 0u);
}

TEST(UmapPipeline, EdgeCasesOfTheSample) {
  // k = n − 1: every row has all others as neighbours.
  FcsFile f = blobs(16, 2);
  // 16 events are the fewest that satisfy "more than 15".
  const auto out = run_umap_pipeline(f, settings_for({0, 1}, 15), {});
  EXPECT_EQ(out.embedded, 16u);
  // All rows identical: still edges, finite coordinates.
  FcsFile same = file_of({std::vector<double>(40, 3.0), std::vector<double>(40, 3.0)});
  run_umap_pipeline(same, settings_for({0, 1}, 5), {});
  for (std::size_t i = 0; i < 40; ++i) EXPECT_TRUE(std::isfinite(same.events.at(i, 2)));
  // k = 1.
  FcsFile one = blobs(50, 3);
  run_umap_pipeline(one, settings_for({0, 1, 2}, 1), {});
  // After three inputs the new columns are 3 and 4, so this reads the second coordinate.
  for (std::size_t i = 0; i < 50; ++i) EXPECT_TRUE(std::isfinite(one.events.at(i, 4)));
}

TEST(UmapPipeline, NonFiniteEventsAreNotEmbedded) {
  FcsFile f = blobs(100, 3);
  f.events.column_mut(1)[5] = kNaN;
  f.events.column_mut(2)[9] = std::numeric_limits<double>::infinity();
  f.events.column_mut(0)[11] = kNaN;  // not a chosen parameter: still embedded
  const auto out = run_umap_pipeline(f, settings_for({1, 2}), {});
  // Rows 5 and 9 drop out, one for NaN and one for infinity.
  EXPECT_EQ(out.embedded, 98u);
  EXPECT_EQ(out.not_embedded, 2u);
  EXPECT_TRUE(std::isnan(f.events.at(5, 3)));
  EXPECT_TRUE(std::isnan(f.events.at(9, 4)));
  EXPECT_TRUE(std::isfinite(f.events.at(11, 3)));
  // Too few finite events for k: the check counts the finite sample.
  FcsFile g = blobs(16, 2);
  // Leaves 15 finite rows out of 16, one too few for k = 15.
  g.events.column_mut(0)[0] = kNaN;
  EXPECT_EQ(error_of(g, settings_for({0, 1}, 15)),
            "Clustering error: need more than 15 events to build a 15-neighbour graph, have 15");
}

TEST(DerivedParameter, RangeAndErrors) {
  FcsFile f = file_of({{1, 2, 3}});
  EXPECT_EQ(append_derived_parameter(f, "A", "a", {-5, 2, kNaN}), 1u);
  EXPECT_EQ(*f.parameters[1].observed_min, -5.0);
  EXPECT_EQ(*f.parameters[1].observed_max, 2.0);
  // The range is the largest magnitude, 5, not the spread from −5 to 2, which is 7. NaN is left
  // out.
  EXPECT_EQ(f.parameters[1].range, 5.0);
  EXPECT_FALSE(f.parameters[1].amplification);
  EXPECT_EQ(append_derived_parameter(f, "B", std::nullopt, {0.1, 0.2, 0.3}), 2u);
  // The largest value is 0.3, yet the range does not go below 1.
  EXPECT_EQ(f.parameters[2].range, 1.0);
  append_derived_parameter(f, "C", std::nullopt, {kNaN, kNaN, std::numeric_limits<double>::infinity()});
  // Without a finite value there is no observed minimum, and a fixed range takes its place.
  EXPECT_EQ(f.parameters[3].range, 262144.0);
  EXPECT_FALSE(f.parameters[3].observed_min);
  try {
    append_derived_parameter(f, "D", std::nullopt, {1, 2});
    ADD_FAILURE();
  } catch (const CoreError& e) {
    EXPECT_EQ(e.display(), "Dimension mismatch: expected 3, got 2");
  }
  // The refused column leaves nothing behind: one original and three appended make 4.
  EXPECT_EQ(f.parameters.size(), 4u);
  EXPECT_EQ(f.events.cols(), 4u);
}

}  // namespace
}  // namespace qv
