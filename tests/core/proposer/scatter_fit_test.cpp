/*
 * Runs the scatter gate fit on synthetic blood with known cell kinds, and checks the grid and
 * polygon helpers on small inputs worked out by hand. `blood` draws the events and remembers the
 * kind of each, while `fit_scatter_gate` sees just the two scatter columns, so the tests can count
 * per kind what the fitted polygon holds. The fit answers with a variant, either a `ScatterFit` or
 * a refusal text, and each test reads the alternative it expects. Fixed seeds make the draws
 * repeatable.
 */
#include "core/proposer/scatter_fit.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace qv::proposer {
namespace {

// The three columns run in parallel: index i is the same event in each.
struct Blood {
  std::vector<double> fsc, ssc;
  std::vector<int> kind;  // 0 debris, 1 lymphocytes, 2 monocytes, 3 granulocytes
};

// Draws 100000 events in four populations. Side scatter is lognormal, so `ssc` is the median of a
// population and `ssc_log_sd` its spread in log units.
Blood blood(unsigned seed) {
  std::mt19937_64 rng(seed);
  struct Pop {
    double fsc, fsc_sd, ssc, ssc_log_sd;
    int n;
  };
  const Pop pops[] = {{6000, 3000, 2000, 0.6, 10000},
                      {50000, 5000, 8000, 0.15, 40000},
                      {85000, 8000, 30000, 0.2, 15000},
                      {100000, 10000, 100000, 0.15, 35000}};
  Blood b;
  for (int k = 0; k < 4; ++k) {
    std::normal_distribution<double> f(pops[k].fsc, pops[k].fsc_sd);
    std::lognormal_distribution<double> s(std::log(pops[k].ssc), pops[k].ssc_log_sd);
    for (int i = 0; i < pops[k].n; ++i) {
      // Debris at 6000 ± 3000 reaches below zero about two deviations down; the absolute value
      // folds that tail back to positive.
      b.fsc.push_back(std::abs(f(rng)));
      b.ssc.push_back(s(rng));
      b.kind.push_back(k);
    }
  }
  // Event order mixed, as a cytometer records them.
  std::vector<std::size_t> order(b.fsc.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), rng);
  Blood out;
  // One permutation serves all three columns, so an event keeps its kind after the mixing.
  for (std::size_t i : order) out.fsc.push_back(b.fsc[i]), out.ssc.push_back(b.ssc[i]), out.kind.push_back(b.kind[i]);
  return out;
}

TEST(ScatterFit, LymphocytePolygonHoldsTheLymphocytesOnly) {
  const Blood b = blood(21);
  const auto r = fit_scatter_gate(b.fsc, b.ssc, ScatterTarget::Lymphocytes);
  // The streamed `std::get` is evaluated only when the check fails, when `r` does hold the text;
  // on a successful fit it would throw.
  ASSERT_TRUE(std::holds_alternative<ScatterFit>(r)) << std::get<std::string>(r);
  const ScatterFit& f = std::get<ScatterFit>(r);
  EXPECT_TRUE(f.debris_valley);
  EXPECT_GE(f.polygon.size(), 3u);
  EXPECT_LE(f.polygon.size(), 16u);
  std::size_t in[4] = {}, total[4] = {};
  for (std::size_t i = 0; i < b.fsc.size(); ++i) {
    ++total[b.kind[i]];
    in[b.kind[i]] += polygon_contains(f.polygon, b.fsc[i], b.ssc[i]) ? 1 : 0;
  }
  // In events: at least 34000 of the 40000 lymphocytes, at most 300 of the 15000 monocytes and not
  // one granulocyte.
  EXPECT_GE(in[1], 0.85 * total[1]);
  EXPECT_LE(in[2], 0.02 * total[2]);
  EXPECT_EQ(in[3], 0u);
  EXPECT_EQ(f.analyzed, b.fsc.size());
  // The fit's own count must agree with `polygon_contains` over all events, debris included.
  EXPECT_EQ(f.inside, in[0] + in[1] + in[2] + in[3]);
}

TEST(ScatterFit, CellsRectangleKeepsTheCellsAboveTheDebrisCut) {
  const Blood b = blood(22);
  for (ScatterTarget t : {ScatterTarget::Cells}) {
    const auto r = fit_scatter_gate(b.fsc, b.ssc, t);
    ASSERT_TRUE(std::holds_alternative<ScatterFit>(r));
    const ScatterFit& f = std::get<ScatterFit>(r);
    ASSERT_EQ(f.polygon.size(), 4u);
    // Vertex 0 is the lower left corner, so the debris cut is the left edge of the rectangle.
    EXPECT_EQ(f.polygon[0].first, f.fsc_cut);
    double smallest = b.ssc[0];
    for (double y : b.ssc) smallest = std::min(smallest, y);
    // The bottom edge lies under the smallest value by 1 % of it, but by at least 1. A smallest
    // value of 500 gives 495, one of 50 gives 49.
    EXPECT_EQ(f.polygon[0].second, smallest - std::max(0.01 * smallest, 1.0));
    EXPECT_TRUE(f.debris_valley);
    std::size_t cells = 0, kept = 0, below = 0;
    for (std::size_t i = 0; i < b.fsc.size(); ++i) {
      // Counted before debris is skipped, because `below_cut` covers events of every kind. An
      // event exactly on the cut is not below it.
      below += b.fsc[i] < f.fsc_cut ? 1 : 0;
      if (b.kind[i] == 0) continue;
      ++cells;
      kept += polygon_contains(f.polygon, b.fsc[i], b.ssc[i]) ? 1 : 0;
    }
    EXPECT_GE(kept, 0.99 * cells);
    EXPECT_EQ(f.below_cut, below);
    EXPECT_EQ(f.saturated, 0u);  // neither axis piles up at its top
  }
}

TEST(ScatterFit, SaturatedAxisIsCutBelowItsPile) {
  Blood b = blood(23);
  // Overwrites 500 separate events, every seventh up to index 3493, so the pile has a known size.
  for (std::size_t i = 0; i < 500; ++i) b.ssc[i * 7] = 262143;  // 0.5 % at the top
  const auto r = fit_scatter_gate(b.fsc, b.ssc, ScatterTarget::Cells);
  ASSERT_TRUE(std::holds_alternative<ScatterFit>(r));
  const ScatterFit& f = std::get<ScatterFit>(r);
  // Vertex 2 is the upper right corner. The top edge drops to 99.9 % of the pile's value, about
  // 261880.9, which leaves all 500 piled events outside.
  EXPECT_EQ(f.polygon[2].second, 0.999 * 262143);
  EXPECT_EQ(f.saturated, 500u);
  double top_fsc = 0;
  for (double x : b.fsc) top_fsc = std::max(top_fsc, x);
  EXPECT_GT(f.polygon[1].first, top_fsc);  // FSC not saturated: limit above every value
}

TEST(ScatterFit, TooFewFinitePairs) {
  std::vector<double> x(520, 1000.0), y(520, 2000.0);
  // Spoils 21 different pairs, 11 through x and 10 through y, never both in one pair. Dropping a
  // pair when either value is not finite leaves 520 − 21 = 499, one short of the minimum.
  for (std::size_t i = 0; i < 21; ++i) {
    if (i % 2 == 0)
      x[i * 3] = std::numeric_limits<double>::quiet_NaN();
    else
      y[i * 3] = std::numeric_limits<double>::infinity();
  }
  EXPECT_EQ(std::get<std::string>(fit_scatter_gate(x, y, ScatterTarget::Lymphocytes)),
            "only 499 events with finite scatter values; a scatter gate needs at least 500");
}

TEST(ScatterFit, FailureTextsOfTheLymphocyteSearch) {
  std::mt19937_64 rng(24);
  std::normal_distribution<double> f(50000, 5000);
  std::vector<double> x(5000), y(5000, 7000.0);
  for (double& v : x) v = f(rng);
  // Side scatter flat from P0.2 to P99.5, with a few values above so that
  // the axis does not count as saturated.
  for (std::size_t i = 0; i < 10; ++i) y[i * 500] = 8000 + 1200.0 * static_cast<double>(i);
  EXPECT_EQ(std::get<std::string>(fit_scatter_gate(x, y, ScatterTarget::Lymphocytes)),
            "scatter has no spread to find a cluster in");
  // A constant side scatter piles up at its top: saturated, so no candidates.
  const std::vector<double> flat(5000, 7000.0);
  EXPECT_EQ(std::get<std::string>(fit_scatter_gate(x, flat, ScatterTarget::Lymphocytes)),
            "fewer than 500 events remain after debris exclusion");
}

TEST(ScatterFit, GridNeighboursInOrderAndInRange) {
  using N = std::vector<std::pair<int, int>>;
  // Indices run from 0 to 79 on both axes. The first index varies fastest, the cell itself is left
  // out, and a corner keeps three of its eight neighbours.
  EXPECT_EQ(grid_neighbours(0, 0), (N{{1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(grid_neighbours(5, 5), (N{{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}));
  EXPECT_EQ(grid_neighbours(79, 79), (N{{78, 78}, {79, 78}, {78, 79}}));
}

TEST(ScatterFit, HullAndSimplification) {
  // One cell's four corners: a square, counter-clockwise from the smallest x.
  const std::vector<Point> square = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  // The input repeats (1, 1) and adds an inner point and one on the bottom edge; none of these may
  // become a vertex of its own.
  EXPECT_EQ(convex_hull({{2, 2}, {1, 1}, {1, 2}, {2, 1}, {1, 1}, {1.5, 1.5}, {1.5, 1}}), square);
  // Two distinct points have no area, and the hull is then just those two in order of x.
  EXPECT_EQ(convex_hull({{3, 3}, {1, 1}, {3, 3}}), (std::vector<Point>{{1, 1}, {3, 3}}));
  // A 40-gon comes down to 16 vertices, order kept.
  std::vector<Point> ring;
  for (int i = 0; i < 40; ++i) ring.emplace_back(std::cos(i * 0.157 + 0.01 * (i % 3)), std::sin(i * 0.157));
  const std::vector<Point> hull = convex_hull(ring);
  const std::vector<Point> small = simplify_polygon(hull, 16);
  ASSERT_EQ(small.size(), 16u);
  std::size_t at = 0;
  // `at` only moves forward through the hull, so a vertex that is new or out of order runs it to
  // the end and fails the check.
  for (const Point& p : small) {
    while (at < hull.size() && hull[at] != p) ++at;
    ASSERT_LT(at, hull.size());
  }
  // Of a square with one extra vertex on an edge, the extra one goes first.
  EXPECT_EQ(simplify_polygon({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4),
            (std::vector<Point>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
}

// Left and bottom edges count as inside, right and top edges as outside, so two rectangles sharing
// an edge do not both claim an event on it. A NaN coordinate is outside.
TEST(ScatterFit, EvenOddRuleOnTheRectangleEdges) {
  const std::vector<Point> rect = {{0, 0}, {10, 0}, {10, 5}, {0, 5}};
  EXPECT_TRUE(polygon_contains(rect, 0, 2));    // left edge
  EXPECT_FALSE(polygon_contains(rect, 10, 2));  // right edge
  EXPECT_TRUE(polygon_contains(rect, 5, 0));    // bottom edge
  EXPECT_FALSE(polygon_contains(rect, 5, 5));   // top edge
  EXPECT_FALSE(polygon_contains(rect, std::numeric_limits<double>::quiet_NaN(), 2));
}

}  // namespace
}  // namespace qv::proposer
