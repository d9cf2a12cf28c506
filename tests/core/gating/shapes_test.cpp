/*
 * Checks the rectangle, polygon and ellipse gates: which points they contain, their bounds, and
 * their JSON form and identity. Polygons get the most work: contains_xy, the fast lookup for one
 * point, and contains_block, the one for arrays of events, are both compared with crossing_test,
 * the plain walk over the edges. That makes crossing_test the reference, while the first test pins
 * its edge rules by hand through contains. The generated polygons and points come from fixed
 * seeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <regex>
#include <set>

#include "core/gating/ellipse.hpp"
#include "core/gating/polygon.hpp"
#include "core/gating/rectangle.hpp"

namespace qv {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ShapeGates, ContainmentThroughTheInterface) {
  RectangleGate rect("r", ParamRef::index(0), ParamRef::index(1), 0, 10, 0, 5);
  PolygonGate square("p", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, ParamRef::index(0), ParamRef::index(1));
  // Two vertices enclose nothing, so even a point on the segment between them is outside.
  PolygonGate two("p2", {{0, 0}, {5, 5}}, ParamRef::index(0), ParamRef::index(1));
  EllipseGate flat("e", ParamRef::index(0), ParamRef::index(1), 0, 0, 2, 1, 0);
  // A quarter turn puts the radius of 2 along y, so (0, 1.9) is inside and (1.9, 0) is not.
  EllipseGate upright("e2", ParamRef::index(0), ParamRef::index(1), 0, 0, 2, 1, std::numbers::pi / 2);
  // Negative radii act by their size: (2, 0) is on the edge and inside, (0, 1.01) is outside.
  EllipseGate negative("e3", ParamRef::index(0), ParamRef::index(1), 0, 0, -2, -1, 0);
  // A radius of zero makes the gate empty, its own centre included.
  EllipseGate zero("e4", ParamRef::index(0), ParamRef::index(1), 0, 0, 0, 1, 0);

  struct Case {
    const GateShape* shape;
    // May be shorter or longer than the two coordinates a gate reads. Too short means outside;
    // extra coordinates are ignored.
    std::vector<double> point;
    bool inside;
  } cases[] = {
      {&rect, {0, 0}, true},
      {&rect, {10, 5}, true},
      {&rect, {0, 5}, true},
      {&rect, {10, 0}, true},
      {&rect, {10.0001, 1}, false},
      {&rect, {kNaN, 1}, false},
      {&rect, {1}, false},
      {&rect, {1, 1, 99}, true},
      {&rect, {}, false},
      // Left and lower edges are inside, right and upper edges outside.
      {&square, {0, 0.5}, true},
      {&square, {0.5, 0}, true},
      {&square, {0, 0}, true},
      {&square, {1, 0.5}, false},
      {&square, {0.5, 1}, false},
      {&square, {1, 1}, false},
      {&square, {0.5, 0.5}, true},
      {&square, {0.5, kNaN}, false},
      {&square, {0.5}, false},
      {&two, {1, 1}, false},
      {&flat, {2, 0}, true},
      {&flat, {0, 1}, true},
      {&flat, {0, 1.01}, false},
      {&flat, {kNaN, 0}, false},
      {&flat, {2}, false},
      {&upright, {0, 1.9}, true},
      {&upright, {1.9, 0}, false},
      {&negative, {2, 0}, true},
      {&negative, {0, 1.01}, false},
      {&zero, {0, 0}, false},
      {&zero, {0, 0.5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape->name() + " at " + std::to_string(c.point.size()) + " coordinates");
    EXPECT_EQ(c.shape->contains(c.point), c.inside);
  }
  EXPECT_EQ(rect.kind(), ShapeKind::Rectangle);
  // The numbers themselves are pinned, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(square.kind()), 1);
  EXPECT_EQ(static_cast<int>(flat.kind()), 2);
  EXPECT_FALSE(rect.reserved().has_value());
}

// The banded lookup must agree with the plain test over every edge, on
// points placed exactly on vertices, edges and band limits.
TEST(ShapeGates, BandedPolygonTestEqualsThePlainTest) {
  std::vector<std::vector<Vertex>> polygons = {
      {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},  // concave
      {{0, 0}, {3, 3}, {0, 3}, {3, 0}},          // self-crossing
      {{1, 1}, {2, 1}, {3, 1}},                  // flat
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},  // repeated closing vertex
      {{0, -1e300}, {1e300, 0}, {0, 1e300}, {-1e300, 0}},
      {{0, 0}, {2, 0}, {kNaN, 1}, {2, 2}, {0, 2}},  // NaN x: still banded
      {{0, 0}, {2, 0}, {1, kNaN}, {2, 2}, {0, 2}},  // NaN y: plain test only
  };
  for (std::size_t p = 0; p < polygons.size(); ++p) {
    PolygonGate g("p", polygons[p], ParamRef::index(0), ParamRef::index(1));
    std::set<double> xs = {-1, 5, kNaN}, ys = {-1, 5, kNaN};
    for (const auto& [x, y] : polygons[p]) {
      xs.insert(x);
      ys.insert(y);
      // Half a unit further on falls between the vertices of the small polygons, where a point is
      // on no vertex coordinate.
      xs.insert(x + 0.5);
      ys.insert(y + 0.5);
    }
    for (double x : xs)
      for (double y : ys)
        EXPECT_EQ(g.contains_xy(x, y), g.crossing_test(x, y)) << "polygon " << p << " " << x << "," << y;
  }
  // A zigzag of many teeth falls back to the plain test and still answers.
  std::vector<Vertex> zig;
  // All 400 edges, the closing one included, span y from -100 to 100, so a single band there would
  // have to list every edge.
  for (int i = 0; i < 400; ++i) zig.push_back({double(i), i % 2 ? 100.0 + i : -100.0 - i});
  PolygonGate z("z", zig, ParamRef::index(0), ParamRef::index(1));
  // The scan runs at x = 150.25, between two teeth, and starts at y = -500, below the lowest
  // vertex at -498.
  for (double y = -500; y <= 500; y += 37.5) EXPECT_EQ(z.contains_xy(150.25, y), z.crossing_test(150.25, y));
}

// The banded lookup against the plain test on polygons with tiny, huge,
// subnormal and nearly flat edges and on random ones, at points on, one step
// beside and between their vertices' coordinates.
TEST(ShapeGates, BandedPolygonTestEqualsThePlainTestOnExtremeAndRandomPolygons) {
  // The smallest positive double. Its small multiples have almost no precision left, so slopes
  // worked out from them round heavily.
  const double tiny = std::numeric_limits<double>::denorm_min();
  std::vector<std::vector<Vertex>> polygons = {
      {{250, 400}, {900, 350}, {1800, 900}, {2600, 2400}, {2000, 4200}, {900, 3600}, {350, 1500}},
      {{0, 0}, {1, 1e-140}, {2, 0}, {1, 3e-140}},                        // rises near the 2^-500 limit
      {{0, 0}, {1e-300, 1e-300}, {0, 3e-300}},                           // tiny everything
      {{1000 * tiny, 0}, {3000 * tiny, tiny}, {2000 * tiny, 5 * tiny}},  // subnormal
      {{-1e150, -1e150}, {1e150, -1e150}, {0, 1e150}},                   // rise × run overflows
      {{-3, 0}, {3, 1e-9}, {-3, 2e-9}, {3, 3e-9}},                       // nearly flat zigzag
      {{0.1, 0.7}, {0.3, 0.1}, {0.9, 0.2}, {0.7, 0.3}, {0.8, 0.9}},
  };
  // The seed fixes the engine's output, though the distribution may turn it into different numbers
  // under another standard library.
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int k = 0; k < 200; ++k) {
    // Gives 3 to 12 vertices, in random order, so many of these polygons cross themselves.
    std::vector<Vertex> v(3 + k % 10);
    // A power of two from 2^-60 to 2^59. Scaling by it changes only the exponent and keeps the
    // digits of each coordinate exact.
    const double scale = std::ldexp(1.0, static_cast<int>(rng() % 120) - 60);
    for (auto& p : v) p = {unit(rng) * scale, unit(rng) * scale};
    polygons.push_back(std::move(v));
  }
  for (std::size_t p = 0; p < polygons.size(); ++p) {
    PolygonGate g("p", polygons[p], ParamRef::index(0), ParamRef::index(1));
    std::vector<double> xs, ys;
    for (const auto& [x, y] : polygons[p]) {
      // The two neighbouring doubles catch an error of one rounding step. The factors 1 ± 2^-47
      // land some dozens of steps away for ordinary values, which probes the margin around an
      // edge.
      for (double d :
           {x, std::nextafter(x, -INFINITY), std::nextafter(x, INFINITY), x * (1 + 0x1p-47), x * (1 - 0x1p-47)})
        xs.push_back(d);
      for (double d : {y, std::nextafter(y, -INFINITY), std::nextafter(y, INFINITY)}) ys.push_back(d);
    }
    for (std::size_t i = 0; i + 1 < polygons[p].size(); ++i) {
      const auto [x0, y0] = polygons[p][i];
      const auto [x1, y1] = polygons[p][i + 1];
      // Points a quarter, half and three quarters along an edge, which lie on it up to rounding.
      // The loops below also pair every x with every y, so most pairs belong to different edges.
      for (double t : {0.25, 0.5, 0.75}) {
        xs.push_back(x0 + t * (x1 - x0));
        ys.push_back(y0 + t * (y1 - y0));
      }
    }
    for (double x : xs)
      for (double y : ys)
        ASSERT_EQ(g.contains_xy(x, y), g.crossing_test(x, y)) << "polygon " << p << " " << x << "," << y;
    const ShapeBounds b = g.bounds();
    for (int i = 0; i < 2000; ++i) {
      // The factor runs from -0.25 to 1.25, so the points cover the bounding box and a margin of a
      // quarter of its size on each side.
      const double x = b.x_min + (b.x_max - b.x_min) * (0.5 + 0.75 * unit(rng));
      const double y = b.y_min + (b.y_max - b.y_min) * (0.5 + 0.75 * unit(rng));
      ASSERT_EQ(g.contains_xy(x, y), g.crossing_test(x, y)) << "polygon " << p << " " << x << "," << y;
    }
  }
}

// Blocks of events (any length, so the four-at-a-time rows and the rest)
// against the plain test, on polygons of 3 to 17 vertices, both sides of the
// every-edge limit: NaN and infinite vertices and events, flat and repeated
// vertices, self-crossing, events on vertices and one step beside them.
TEST(ShapeGates, PolygonBlocksEqualThePlainTest) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<std::vector<Vertex>> polygons = {
      {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}},
      {{0, 0}, {3, 3}, {0, 3}, {3, 0}},
      {{1, 1}, {2, 1}, {3, 1}},
      {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
      {{0, 0}, {2, 0}, {kNaN, 1}, {2, 2}, {0, 2}},
      {{0, 0}, {2, 0}, {1, kNaN}, {2, 2}, {0, 2}},
      {{0, 0}, {inf, 1}, {0, 2}},
      {{0, -1e300}, {1e300, 0}, {0, 1e300}, {-1e300, 0}},
  };
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<double> unit(0.0, 4.0);
  for (std::size_t n = 3; n <= 17; ++n) {
    std::vector<Vertex> v(n);
    // Rounding to quarters leaves 17 possible values per axis, so vertices often share an x or a y
    // and edges come out level, upright or of zero length.
    for (auto& p : v) p = {std::round(unit(rng) * 4) / 4, std::round(unit(rng) * 4) / 4};  // shared coordinates
    polygons.push_back(std::move(v));
  }
  for (std::size_t p = 0; p < polygons.size(); ++p) {
    PolygonGate g("p", polygons[p], ParamRef::index(0), ParamRef::index(1));
    std::vector<double> xs = {-1, 5, kNaN, inf, -inf}, ys = {-1, 5, kNaN, inf, -inf};
    for (const auto& [x, y] : polygons[p]) {
      for (double d : {x, std::nextafter(x, -inf), std::nextafter(x, inf), x + 0.5}) xs.push_back(d);
      for (double d : {y, std::nextafter(y, -inf), std::nextafter(y, inf), y + 0.5}) ys.push_back(d);
    }
    // Parallel arrays, as contains_block takes them: event i is (ex[i], ey[i]). They start with
    // every pairing of the special coordinates.
    std::vector<double> ex, ey;
    for (double x : xs)
      for (double y : ys) {
        ex.push_back(x);
        ey.push_back(y);
      }
    for (int i = 0; i < 1000; ++i) {
      // Runs from -0.5 to 4.5, past the vertices' range of 0 to 4 on both sides.
      ex.push_back(unit(rng) * 1.25 - 0.5);
      ey.push_back(unit(rng) * 1.25 - 0.5);
    }
    // Lengths 1 and 3 never fill a group of four, and 7 is one group with three left over.
    for (std::size_t len : {ex.size(), std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
      // Filled with 9 so that an event the call leaves unwritten shows up; the result has to be
      // exactly 0 or 1.
      std::vector<std::uint8_t> got(len, 9);
      g.contains_block(ex.data(), ey.data(), len, got.data());
      for (std::size_t i = 0; i < len; ++i)
        ASSERT_EQ(got[i], g.crossing_test(ex[i], ey[i]) ? 1 : 0)
            << "polygon " << p << " event " << ex[i] << "," << ey[i] << " block of " << len;
    }
  }
}

TEST(ShapeGates, Bounds) {
  RectangleGate rect("r", ParamRef::index(0), ParamRef::index(1), 1, 2, 3, 4);
  PolygonGate two("p", {{5, -1}, {kNaN, 7}}, ParamRef::index(0), ParamRef::index(1));
  PolygonGate none("p0", {}, ParamRef::index(0), ParamRef::index(1));
  EllipseGate tilted("e", ParamRef::index(0), ParamRef::index(1), 1, 1, 2, 1, std::numbers::pi / 4);
  EXPECT_EQ(rect.bounds(), (ShapeBounds{1, 2, 3, 4}));
  // NaN is ignored per coordinate, not per vertex: the second vertex gives no x, but its y of 7
  // still sets the upper bound.
  EXPECT_EQ(two.bounds(), (ShapeBounds{5, 5, -1, 7}));
  // Without vertices the box is all zeros, not infinite or inverted limits.
  EXPECT_EQ(none.bounds(), (ShapeBounds{0, 0, 0, 0}));
  // Half the box is 2·cos 45° + 1·sin 45° = 2.1213, the reach of the rotated rectangle around the
  // ellipse. The ellipse itself reaches only about 1.58, so the box encloses it with room to
  // spare.
  double h = 3 * std::cos(std::numbers::pi / 4);
  auto b = tilted.bounds();
  EXPECT_NEAR(b.x_min, 1 - h, 1e-12);
  EXPECT_NEAR(b.x_max, 1 + h, 1e-12);
  EXPECT_NEAR(b.y_min, 1 - h, 1e-12);
  EXPECT_NEAR(b.y_max, 1 + h, 1e-12);
  EXPECT_NEAR(h, 2.1213, 1e-4);
}

TEST(ShapeGates, JsonFormAndIdentity) {
  // JSON has no NaN, so this rotation must be written as null.
  EllipseGate e("CD4+", ParamRef::index(3), ParamRef::name("FSC-A"), 1, 2, 3, 4, kNaN);
  std::string text = dump_json(e.to_json());
  std::string id = uuid_text(e.id());
  // The whole text is compared, which also pins the alphabetical key order and the ".0" on whole
  // numbers. The id differs on each run and is spliced in.
  EXPECT_EQ(text, R"({"center_x":1.0,"center_y":2.0,"id":")" + id +
                      R"(","name":"CD4+","radius_x":3.0,"radius_y":4.0,"rotation":null,"type":"ellipse",)"
                      R"("x_param":{"Index":3},"y_param":{"Name":"FSC-A"}})");
  // The fixed 4 and the 8, 9, a or b are the version and variant digits of a random UUID.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));

  PolygonGate p("poly", {{0, 1}, {2, 3}}, ParamRef::index(0), ParamRef::index(1));
  EXPECT_EQ(dump_json(p.to_json()), R"({"id":")" + uuid_text(p.id()) +
                                        R"(","name":"poly","type":"polygon","vertices":[[0.0,1.0],[2.0,3.0]],)"
                                        R"("x_param":{"Index":0},"y_param":{"Index":1}})");
  RectangleGate r("r", ParamRef::index(0), ParamRef::index(1), 0, 1, 2, 3);
  EXPECT_NE(r.id(), p.id());
  auto before = r.id();
  r.set_name("renamed");
  EXPECT_EQ(r.name(), "renamed");
  // Renaming must not change the id, so whatever refers to the gate by id still finds it.
  EXPECT_EQ(r.id(), before);
  EXPECT_EQ(r.parameters(), (std::vector<ParamRef>{ParamRef::index(0), ParamRef::index(1)}));
}

}  // namespace
}  // namespace qv
