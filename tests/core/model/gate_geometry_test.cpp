// Suggested-gate geometry: axis markers, hulls (against scipy:
// tools/px9/reference_preprocess.py), trimming, the fit's counts, the pair
// search and the conversions between model space and data units.
#include "core/model/gate_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

using Point = std::pair<double, double>;

TEST(Px9GateAxes, MarkersOfAChain) {
  using L = std::vector<std::vector<std::string>>;
  using V = std::vector<std::string>;
  // Each expected pair is the last two markers of the chain read from front to back, whichever
  // steps they come from. A chain with a single marker yields just that one.
  EXPECT_EQ(gate_axis_markers(L{{"FSC-A", "SSC-A"}}), (V{"FSC-A", "SSC-A"}));
  EXPECT_EQ(gate_axis_markers(L{{"FSC-A", "SSC-A"}, {"VIABILITY"}}), (V{"SSC-A", "VIABILITY"}));
  EXPECT_EQ(gate_axis_markers(L{{"FSC-A", "SSC-A"}, {"CD14", "CD16"}}), (V{"CD14", "CD16"}));
  EXPECT_EQ(gate_axis_markers(L{{"CD3"}, {"CD4"}}), (V{"CD3", "CD4"}));
  EXPECT_EQ(gate_axis_markers(L{{"CD20"}}), (V{"CD20"}));
  // CD3 is named by both steps, yet the axes must still be two different markers.
  EXPECT_EQ(gate_axis_markers(L{{"CD3"}, {"CD3", "CD56"}}), (V{"CD3", "CD56"}));
  EXPECT_TRUE(gate_axis_markers(L{}).empty());
}

TEST(Px9GateCoordinates, ModelSpaceBackToDataUnits) {
  // The second value of the scale is the data value that model value 1 stands for, as the next
  // line shows.
  const AsinhScale s{350.0, 200000.0};
  EXPECT_NEAR(model_to_data_coordinate(kPx9AsinhData, std::nullopt, s, 1.0), 200000.0, 1e-6);
  // Without a stored scale the conversion falls back to a default whose top is 262144.
  EXPECT_NEAR(model_to_data_coordinate(kPx9AsinhData, std::nullopt, std::nullopt, 1.0), 262144.0, 1e-6);
  // This transform multiplies by its percentile scale; when there is none, the value passes
  // through unchanged.
  EXPECT_EQ(model_to_data_coordinate(kPx9LinearPctl, 150000.0, std::nullopt, 1.0), 150000.0);
  EXPECT_EQ(model_to_data_coordinate(kPx9LinearPctl, std::nullopt, std::nullopt, 0.7), 0.7);
  // Raw and linear channels ignore the scales even when they are given.
  EXPECT_EQ(model_to_data_coordinate(kPx9Raw, 3.0, s, 0.7), 0.7);
  EXPECT_EQ(model_to_data_coordinate(kPx9Linear, 3.0, s, -2.0), -2.0);
  // A round trip through model space, with a negative value and zero included. The tolerance is
  // relative for large values: 0.009 at 90000.
  for (double x : {-1200.0, 0.0, 17.5, 90000.0}) {
    const double m = px9_data_to_model(kPx9AsinhData, std::nullopt, s, x);
    EXPECT_NEAR(model_to_data_coordinate(kPx9AsinhData, std::nullopt, s, m), x, 1e-7 * std::max(1.0, std::fabs(x)));
  }
}

// Prepares points for the hull, which is handed sorted points without duplicates throughout these
// tests.
std::vector<Point> sorted_unique(std::vector<Point> p) {
  std::sort(p.begin(), p.end());
  p.erase(std::unique(p.begin(), p.end()), p.end());
  return p;
}

// Positive when o, a, b turn left, zero when they lie on a line. The magnitude is twice the area
// of the triangle: (0,0), (1,0), (0,1) gives 1.
double cross(const Point& o, const Point& a, const Point& b) {
  return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

TEST(Px9GateHull, VertexSetsMatchScipy) {
  const Json ref = parse_json(test::read_file(test::fixture("px9/hull_reference.json")));
  for (const Json& set : ref.at("sets")) {
    const std::string name = set.at("name").get<std::string>();
    std::vector<Point> pts;
    for (const Json& p : set.at("points")) pts.emplace_back(p[0].get<double>(), p[1].get<double>());
    const std::vector<Point> hull = detail::monotone_chain_hull(sorted_unique(pts));
    std::set<Point> want;
    for (const Json& p : set.at("hull")) want.emplace(p[0].get<double>(), p[1].get<double>());
    // Compared as sets, because the reference list may start at another vertex. The size check
    // after it catches a vertex that is returned twice, which the set would hide.
    EXPECT_EQ(std::set<Point>(hull.begin(), hull.end()), want) << name;
    EXPECT_EQ(hull.size(), want.size()) << name;
    // Counter-clockwise from the smallest point.
    ASSERT_GE(hull.size(), 3u);
    // `want` is ordered by x and then y, so its first element is the smallest point.
    EXPECT_EQ(hull.front(), *want.begin()) << name;
    // Strictly positive turns all the way round, wrapping at the end, mean that the order is
    // counter-clockwise and that no vertex lies on a line between its neighbours.
    for (std::size_t i = 0; i < hull.size(); ++i)
      EXPECT_GT(cross(hull[i], hull[(i + 1) % hull.size()], hull[(i + 2) % hull.size()]), 0.0) << name << " " << i;
  }
}

// The trimming rule restated plainly: rescan every vertex each round.
std::vector<Point> trim_by_rescanning(std::vector<Point> h, std::size_t limit) {
  // One vertex goes per round, the one forming the smallest triangle with its two neighbours.
  // Removing it changes the triangles of both neighbours, so areas from an earlier round cannot be
  // reused.
  while (h.size() > limit) {
    std::size_t best = 0;
    double best_area = 0.0;
    for (std::size_t i = 0; i < h.size(); ++i) {
      const Point& prev = h[i == 0 ? h.size() - 1 : i - 1];
      const Point& next = h[(i + 1) % h.size()];
      // Twice the area is enough, since only the order of the areas matters.
      const double a = std::fabs(cross(prev, h[i], next));
      // The strict comparison keeps the lowest index on ties; trim_hull has to break ties the same
      // way to match. Index 0 is taken unconditionally to start the search.
      if (i == 0 || a < best_area) {
        best = i;
        best_area = a;
      }
    }
    h.erase(h.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return h;
}

TEST(Px9GateHull, TrimmingKeepsTheLargestTriangles) {
  // Equal areas everywhere along a parabola: the first vertex goes on ties.
  std::vector<Point> parabola;
  // Each inner vertex has the doubled area 2, while the two ends have 756. Once a vertex is
  // removed, its neighbours rise to 6, so the next tie falls on a vertex further along.
  for (int i = -14; i <= 14; ++i) parabola.emplace_back(i, i * i);
  std::vector<Point> circle;
  // The seed is fixed, but the standard library may map the same generator to other numbers. The
  // test compares two procedures on one hull and so does not depend on the exact points.
  std::mt19937_64 gen(3);
  std::uniform_real_distribution<double> u(0.0, 6.283185307179586);
  for (int i = 0; i < 300; ++i) {
    const double t = u(gen);
    circle.emplace_back(std::cos(t), std::sin(t));
  }
  for (const auto& pts : {parabola, circle}) {
    const std::vector<Point> hull = detail::monotone_chain_hull(sorted_unique(pts));
    // Guards against a hull that is already small enough, for which the comparison would prove
    // nothing.
    ASSERT_GT(hull.size(), 20u);
    const std::vector<Point> got = detail::trim_hull(hull, 20);
    EXPECT_EQ(got.size(), 20u);
    EXPECT_EQ(got, trim_by_rescanning(hull, 20));
  }
  const std::vector<Point> small{{0, 0}, {1, 0}, {0, 1}};
  // A hull within the limit comes back unchanged, order included.
  EXPECT_EQ(detail::trim_hull(small, 20), small);
}

TEST(Px9GateHull, ParallelSortIsStable) {
  std::mt19937_64 gen(5);
  std::uniform_int_distribution<int> u(-40, 40);
  // The sizes cover a tiny input, both sides of 65536 and a large one that does not divide evenly.
  for (std::size_t n : {10u, 65536u, 65537u, 300001u}) {
    std::vector<Point> pts(n);
    for (Point& p : pts) {
      // Only 81 * 81 = 6561 different points exist on this grid, so the larger inputs are full of
      // equal points whose order a stable sort must keep.
      p = {u(gen) * 0.5, u(gen) * 0.25};
      if (p.first == 0.0 && u(gen) > 0) p.first = -0.0;  // equal to 0.0, told apart by its sign
    }
    std::vector<Point> want = pts;
    std::stable_sort(want.begin(), want.end());
    // Sorts in place, which is why `want` was copied from the unsorted points first.
    detail::stable_sort_points(pts);
    // This comparison treats -0.0 and 0.0 as equal and cannot see two such points swapped; the
    // sign check below can.
    ASSERT_EQ(pts, want) << n;
    for (std::size_t i = 0; i < n; ++i)
      ASSERT_EQ(std::signbit(pts[i].first), std::signbit(want[i].first)) << n << " at " << i;
  }
}

TEST(Px9GateHull, RayTestAndItsFlatEdgeFloor) {
  const std::vector<Point> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_TRUE(point_in_polygon(0.5, 0.5, square));
  EXPECT_FALSE(point_in_polygon(1.5, 0.5, square));
  EXPECT_FALSE(point_in_polygon(0.5, 1.0, square));  // on the top edge: py < y fails on both ends
  EXPECT_TRUE(point_in_polygon(0.5, 0.0, square));   // on the bottom edge
  // Comparisons with NaN are false, so a cell with a missing coordinate counts as outside.
  EXPECT_FALSE(point_in_polygon(std::nan(""), 0.5, square));
  // A nearly flat edge divides by the floor instead of by its tiny height.
  const std::vector<Point> sliver{{0, 0}, {1, 1e-300}, {0, 2e-300}};
  // By exact geometry this point lies between the left side and the tip at x = 1. The expected
  // false comes from the floor on the edge height.
  EXPECT_FALSE(point_in_polygon(0.5, 1e-300, sliver));
  EXPECT_FALSE(point_in_polygon(2.0, 5e-301, sliver));
}

// A sample of raw channels (values = model-space values), one per column.
PreprocessedSample sample_of(const std::vector<std::string>& tokens, const std::vector<std::vector<float>>& columns) {
  PreprocessedSample s;
  const std::size_t cells = columns.empty() ? 0 : columns[0].size();
  for (std::size_t j = 0; j < tokens.size(); ++j) {
    PanelChannel ch;
    ch.index = j;
    ch.name = "P" + std::to_string(j + 1);
    // An empty token leaves the channel without one, so that only the name P1, P2 and so on
    // identifies it.
    if (!tokens[j].empty()) ch.token = tokens[j];
    // With the raw transform, model space and data units coincide, so vertices can be compared
    // directly with the column values.
    ch.transform = kPx9Raw;
    s.channels.push_back(ch);
  }
  s.values.resize(cells * tokens.size());
  // Turns the columns into rows of one cell each. All columns must be as long as the first, which
  // sets the number of cells.
  for (std::size_t c = 0; c < cells; ++c)
    for (std::size_t j = 0; j < tokens.size(); ++j) s.values[c * tokens.size() + j] = columns[j][c];
  return s;
}

TEST(Px9GateFit, TooFewOrDegeneratePositivesGiveNoGate) {
  const std::vector<float> x{0, 1, 2, 3, 4, 5}, y{0, 1, 0, 5, 5, 5};
  const PreprocessedSample s = sample_of({"CD3", "CD4"}, {x, y});
  // The pair and the sample stay fixed, so the mask alone decides whether a gate results.
  auto fit = [&](std::vector<std::uint8_t> pos) {
    return fit_gate_for_pair(s, "p", "P", pos, std::nullopt, std::nullopt, s.channels[0], s.channels[1]);
  };
  EXPECT_FALSE(fit({1, 1, 0, 0, 0, 0}));  // two positives
  EXPECT_FALSE(fit({1, 1, 1}));           // mask of the wrong length
  EXPECT_FALSE(fit({0, 0, 0, 1, 1, 1}));  // on one line
  // Four positives, but only two distinct points: duplicates must not count towards the three a
  // polygon needs.
  const PreprocessedSample twice = sample_of({"CD3", "CD4"}, {{1, 1, 2, 2}, {3, 3, 4, 4}});
  const std::vector<std::uint8_t> all{1, 1, 1, 1};
  EXPECT_FALSE(
      fit_gate_for_pair(twice, "p", "P", all, std::nullopt, std::nullopt, twice.channels[0], twice.channels[1]));
  const auto tri = fit({1, 1, 1, 0, 0, 0});
  ASSERT_TRUE(tri);
  // The vertices follow the hull order: counter-clockwise from the smallest point, not in cell
  // order.
  EXPECT_EQ(tri->vertices, (std::vector<Point>{{0, 0}, {2, 0}, {1, 1}}));
  EXPECT_EQ(tri->n_model_positive, 3u);
}

TEST(Px9GateFit, CountsThroughTheRayTestAndTheParentMask) {
  // Three positives spanning a triangle; negatives inside and outside it.
  const std::vector<float> x{0, 4, 0, 1, 1, 3, 5, 0.5f}, y{0, 0, 4, 1, 2, 3, 5, 0.5f};
  const std::vector<std::uint8_t> pos{1, 1, 1, 0, 0, 0, 0, 0};
  const PreprocessedSample s = sample_of({"CD3", "CD4"}, {x, y});
  const auto g = fit_gate_for_pair(s, "cd3", "T", pos, std::nullopt, std::string("Live"), s.channels[0], s.channels[1]);
  ASSERT_TRUE(g);
  // The counts are redone with the ray test because a positive that forms a corner need not count
  // as inside. The corner (0, 4) does not, as no edge has an end above it.
  std::size_t inside = 0, inside_pos = 0;
  for (std::size_t c = 0; c < x.size(); ++c)
    if (point_in_polygon(x[c], y[c], g->vertices)) {
      ++inside;
      inside_pos += pos[c];
    }
  EXPECT_EQ(g->captured_fraction, static_cast<double>(inside_pos) / 3.0);
  // Here (1, 1), (1, 2) and (0.5, 0.5) are negatives inside, against at most two positives, so the
  // fraction is at least 3 / 5 and the gate is not usable.
  EXPECT_EQ(g->contamination_fraction, static_cast<double>(inside - inside_pos) / static_cast<double>(inside));
  EXPECT_EQ(g->usable, g->contamination_fraction <= 0.5);
  EXPECT_EQ(g->parent_population, "Live");
  EXPECT_EQ(g->x_name, "CD3");
  // Membership follows the polygon alone: cell 7 is a negative at (0.5, 0.5) and still counts,
  // while cell 6 at (5, 5) does not.
  EXPECT_EQ(cells_inside_gate(s, *g)[7], 1);
  EXPECT_EQ(cells_inside_gate(s, *g)[6], 0);

  // A parent mask without any cell. The hull still forms, so it does not depend on this mask; only
  // the counts do. Both fractions must then be 0 and not 0 / 0.
  const std::vector<std::uint8_t> nobody(x.size(), 0);
  const auto empty = fit_gate_for_pair(s, "cd3", "T", pos, std::span<const std::uint8_t>(nobody), std::nullopt,
                                       s.channels[0], s.channels[1]);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->captured_fraction, 0.0);
  EXPECT_EQ(empty->contamination_fraction, 0.0);
  EXPECT_TRUE(empty->usable);
}

TEST(Px9GateFit, VerticesInDataUnitsOfEachAxis) {
  PreprocessedSample s = sample_of({"CD3", "SSC-A"}, {{0, 1, 0, 0.5f}, {0, 0, 1, 0.2f}});
  // The two axes get different transforms, so a mix-up of their scales would show in the vertices.
  s.channels[0].transform = kPx9AsinhData;
  s.channels[0].asinh_scale = AsinhScale{200.0, 150000.0};
  s.channels[1].transform = kPx9LinearPctl;
  s.channels[1].percentile_scale = 180000.0;
  const std::vector<std::uint8_t> pos{1, 1, 1, 0};
  const auto g = fit_gate_for_pair(s, "p", "P", pos, std::nullopt, std::nullopt, s.channels[0], s.channels[1]);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->vertices.size(), 3u);
  // The hull order is (0, 0), (1, 0), (0, 1) in model space. Vertex 1 therefore carries the top of
  // the x axis and vertex 2 the top of the y axis.
  EXPECT_NEAR(g->vertices[1].first, 150000.0, 1e-6);
  EXPECT_EQ(g->vertices[2].second, 180000.0);
  EXPECT_EQ(g->vertices[0], (Point{0.0, 0.0}));
  // Back in model space the polygon holds the same cells.
  EXPECT_EQ(cells_inside_gate(s, *g)[3], 1);
}

TEST(Px9GateSuggest, PartnerOfASingleMarker) {
  // The positives are the corners of the unit square and the one negative is its centre. At least
  // the corner (0, 0) counts as inside, so contamination is at most 1 / 2 and the first pair is
  // kept.
  const std::vector<float> a{0, 1, 0, 1, 0.5f}, b{0, 0, 1, 1, 0.5f};
  const std::vector<std::uint8_t> pos{1, 1, 1, 1, 0};
  {
    const PreprocessedSample s = sample_of({"TIME", "FSC-A", "CD20"}, {a, b, a});
    // TIME comes first in the sample, yet the scatter channel is chosen as partner.
    const auto g = suggest_population_gate(s, "B-cell", "B cell", {"CD20"}, pos, std::nullopt, std::nullopt);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x_name, "CD20");
    EXPECT_EQ(g->y_name, "FSC-A");
  }
  {
    const PreprocessedSample s = sample_of({"", "CD20", "CD3"}, {a, b, a});
    const auto g = suggest_population_gate(s, "B-cell", "B cell", {"CD20"}, pos, std::nullopt, std::nullopt);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->y_name, "P1");  // the first other channel, even without a token
  }
  {
    // Without scatter (a mass cytometer), Time and event length are passed over.
    PreprocessedSample s = sample_of({"TIME", "", "CD20", "CD3"}, {b, b, a, b});
    s.channels[1].kind = IdentityKind::Technical;
    const auto g = suggest_population_gate(s, "B-cell", "B cell", {"CD20"}, pos, std::nullopt, std::nullopt);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->x_name, "CD20");
    EXPECT_EQ(g->y_name, "CD3");
  }
  {
    const PreprocessedSample s = sample_of({"SSC-A", "FSC-A"}, {a, b});
    // When the marker is itself a scatter channel, the partner has to be a different one.
    const auto g = suggest_population_gate(s, "x", "x", {"SSC-A"}, pos, std::nullopt, std::nullopt);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->y_name, "FSC-A");
  }
  const PreprocessedSample s = sample_of({"CD3", "CD4"}, {a, b});
  // No gate without a marker, with a marker the sample lacks, or without a second channel to pair
  // it with.
  EXPECT_FALSE(suggest_population_gate(s, "x", "x", {}, pos, std::nullopt, std::nullopt));
  EXPECT_FALSE(suggest_population_gate(s, "x", "x", {"CD20"}, pos, std::nullopt, std::nullopt));
  EXPECT_FALSE(suggest_population_gate(sample_of({"CD20"}, {a}), "x", "x", {"CD20"}, pos, std::nullopt, std::nullopt));
}

// Positives at the corners of the unit square and four inside it; the other
// cells sit in the middle on the planes given by `crowded`, far away on the rest.
PreprocessedSample search_sample(std::size_t negatives, const std::vector<std::size_t>& crowded_inside,
                                 std::vector<std::uint8_t>& pos,
                                 const std::vector<std::string>& names = {"CD3", "SSC-A", "CD4", "CD8"}) {
  // Under the ray test 5 of these 8 count as inside: the four inner points and the corner (0, 0).
  // With n negatives inside, contamination is n / (n + 5).
  const std::vector<Point> positives{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.3, 0.3}, {0.6, 0.3}, {0.3, 0.6}, {0.6, 0.6}};
  const std::size_t cells = positives.size() + negatives;
  std::vector<std::vector<float>> cols(4, std::vector<float>(cells));
  // Overwrites whatever the mask held, so a test can reuse one vector for several samples. It then
  // fits only the sample built last.
  pos.assign(cells, 0);
  for (std::size_t c = 0; c < positives.size(); ++c) {
    pos[c] = 1;
    cols[0][c] = static_cast<float>(positives[c].first);
    for (std::size_t j = 1; j < 4; ++j) cols[j][c] = static_cast<float>(positives[c].second);
  }
  for (std::size_t i = 0; i < negatives; ++i) {
    const std::size_t c = positives.size() + i;
    // Every negative sits at 0.45 on the first column, so entry 0 of `crowded_inside` is not read.
    // Whether a negative falls inside depends on the other column alone.
    cols[0][c] = 0.45f;
    // 0.45 is inside the unit square and 7 far above it, so entry j is exactly the number of
    // negatives let in when column j is paired with the first.
    for (std::size_t j = 1; j < 4; ++j) cols[j][c] = i < crowded_inside[j] ? 0.45f : 7.0f;
  }
  return sample_of(names, cols);
}

TEST(Px9GateSuggest, SearchKeepsOnlyStrictlyCleanerPairs) {
  std::vector<std::uint8_t> pos;
  // CD3 x SSC-A lets in 20 negatives, CD3 x CD4 and CD3 x CD8 4 each.
  const PreprocessedSample s = search_sample(20, {0, 20, 4, 4}, pos);
  const auto first = fit_gate_for_pair(s, "p", "P", pos, std::nullopt, std::nullopt, s.channels[0], s.channels[1]);
  ASSERT_TRUE(first);
  // 20 / 25 = 0.8 is over the limit of 0.5, and this is what sets off the search.
  EXPECT_FALSE(first->usable);
  const auto g = suggest_population_gate(s, "p", "P", {"CD3"}, pos, std::nullopt, std::nullopt);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->y_name, "CD4");  // CD8 is as clean, not cleaner
  // 4 / 9 = 0.44 against 0.8.
  EXPECT_LT(g->contamination_fraction, first->contamination_fraction);

  const PreprocessedSample s2 = search_sample(20, {0, 20, 4, 2}, pos);
  // CD4 is found first with 4 / 9, then CD8 replaces it with 2 / 7 = 0.29.
  EXPECT_EQ(suggest_population_gate(s2, "p", "P", {"CD3"}, pos, std::nullopt, std::nullopt)->y_name, "CD8");

  // A usable first pair is kept without a search.
  const PreprocessedSample s3 = search_sample(20, {0, 1, 0, 0}, pos);
  // One negative gives 1 / 6, which is within the limit. CD4 and CD8 would let in none, but they
  // are not tried.
  EXPECT_EQ(suggest_population_gate(s3, "p", "P", {"CD3"}, pos, std::nullopt, std::nullopt)->y_name, "SSC-A");
}

TEST(Px9GateSuggest, SearchPassesOverTimeAndTechnicalChannels) {
  // The third channel would give the cleanest pair; as Time or an event-length
  // channel it is no axis of a gate, so CD8 is kept.
  std::vector<std::uint8_t> pos;
  // The third channel would reach 1 / 6 against 4 / 9 for CD8. Its kind is left unset here, so
  // TIME has to be recognised by its token.
  PreprocessedSample time = search_sample(20, {0, 20, 1, 4}, pos, {"CD3", "SSC-A", "TIME", "CD8"});
  EXPECT_EQ(suggest_population_gate(time, "p", "P", {"CD3"}, pos, std::nullopt, std::nullopt)->y_name, "CD8");
  PreprocessedSample length = search_sample(20, {0, 20, 1, 4}, pos, {"CD3", "SSC-A", "Event_length", "CD8"});
  // This channel is passed over because of its kind, which is set by hand as sample_of does not
  // fill it in.
  length.channels[2].kind = IdentityKind::Technical;
  EXPECT_EQ(suggest_population_gate(length, "p", "P", {"CD3"}, pos, std::nullopt, std::nullopt)->y_name, "CD8");
  // The same sample with a marker there picks it: the third channel is cleaner.
  const PreprocessedSample marker = search_sample(20, {0, 20, 1, 4}, pos, {"CD3", "SSC-A", "CD4", "CD8"});
  EXPECT_EQ(suggest_population_gate(marker, "p", "P", {"CD3"}, pos, std::nullopt, std::nullopt)->y_name, "CD4");
}

TEST(Px9GateSuggest, ReplacingGateIsRefittedOnAllCells) {
  // 200,000 cells: the search looks at every 4th, the winner is fitted on all.
  const std::size_t cells = 200000;
  std::mt19937_64 gen(11);
  std::uniform_real_distribution<float> u(0.0f, 1.0f);
  std::vector<std::vector<float>> cols(3, std::vector<float>(cells));
  std::vector<std::uint8_t> pos(cells, 0);
  for (std::size_t c = 0; c < cells; ++c) {
    // Every third cell is positive. As 3 and 4 share no factor, a search over every 4th cell still
    // sees about a third of positives.
    const bool p = c % 3 == 0;
    pos[c] = p ? 1 : 0;
    cols[0][c] = u(gen);
    cols[1][c] = u(gen);                      // SSC-A mixes everything
    // Positives stay within 0..1 and negatives start at 2, so no negative can fall into a hull of
    // the positives. With SSC-A about two thirds of the cells inside are negative, which is over
    // the limit.
    cols[2][c] = p ? u(gen) : 2.0f + u(gen);  // CD4 separates
  }
  const PreprocessedSample s = sample_of({"CD3", "SSC-A", "CD4"}, cols);
  const auto g = suggest_population_gate(s, "p", "P", {"CD3"}, pos, std::nullopt, std::nullopt);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->y_name, "CD4");
  // The reference is a direct fit of the winning pair on all cells.
  const auto full = fit_gate_for_pair(s, "p", "P", pos, std::nullopt, std::nullopt, s.channels[0], s.channels[2]);
  ASSERT_TRUE(full);
  // A gate left over from the search would report only about a quarter of the positives.
  EXPECT_EQ(g->n_model_positive, full->n_model_positive);
  EXPECT_EQ(g->vertices, full->vertices);
  // The positives are cells 0, 3, 6 and so on, which is 200,000 / 3 rounded up: 66,667.
  EXPECT_EQ(g->n_model_positive, (cells + 2) / 3);
  // Even a hull over this many points is trimmed to 20 vertices.
  EXPECT_LE(g->vertices.size(), 20u);
}

}  // namespace
}  // namespace qv
