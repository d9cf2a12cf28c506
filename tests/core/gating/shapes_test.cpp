#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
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
  PolygonGate two("p2", {{0, 0}, {5, 5}}, ParamRef::index(0), ParamRef::index(1));
  EllipseGate flat("e", ParamRef::index(0), ParamRef::index(1), 0, 0, 2, 1, 0);
  EllipseGate upright("e2", ParamRef::index(0), ParamRef::index(1), 0, 0, 2, 1, std::numbers::pi / 2);
  EllipseGate negative("e3", ParamRef::index(0), ParamRef::index(1), 0, 0, -2, -1, 0);
  EllipseGate zero("e4", ParamRef::index(0), ParamRef::index(1), 0, 0, 0, 1, 0);

  struct Case {
    const GateShape* shape;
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
      xs.insert(x + 0.5);
      ys.insert(y + 0.5);
    }
    for (double x : xs)
      for (double y : ys)
        EXPECT_EQ(g.contains_xy(x, y), g.crossing_test(x, y)) << "polygon " << p << " " << x << "," << y;
  }
  // A zigzag of many teeth falls back to the plain test and still answers.
  std::vector<Vertex> zig;
  for (int i = 0; i < 400; ++i) zig.push_back({double(i), i % 2 ? 100.0 + i : -100.0 - i});
  PolygonGate z("z", zig, ParamRef::index(0), ParamRef::index(1));
  for (double y = -500; y <= 500; y += 37.5) EXPECT_EQ(z.contains_xy(150.25, y), z.crossing_test(150.25, y));
}

TEST(ShapeGates, Bounds) {
  RectangleGate rect("r", ParamRef::index(0), ParamRef::index(1), 1, 2, 3, 4);
  PolygonGate two("p", {{5, -1}, {kNaN, 7}}, ParamRef::index(0), ParamRef::index(1));
  PolygonGate none("p0", {}, ParamRef::index(0), ParamRef::index(1));
  EllipseGate tilted("e", ParamRef::index(0), ParamRef::index(1), 1, 1, 2, 1, std::numbers::pi / 4);
  EXPECT_EQ(rect.bounds(), (ShapeBounds{1, 2, 3, 4}));
  EXPECT_EQ(two.bounds(), (ShapeBounds{5, 5, -1, 7}));
  EXPECT_EQ(none.bounds(), (ShapeBounds{0, 0, 0, 0}));
  double h = 3 * std::cos(std::numbers::pi / 4);
  auto b = tilted.bounds();
  EXPECT_NEAR(b.x_min, 1 - h, 1e-12);
  EXPECT_NEAR(b.x_max, 1 + h, 1e-12);
  EXPECT_NEAR(b.y_min, 1 - h, 1e-12);
  EXPECT_NEAR(b.y_max, 1 + h, 1e-12);
  EXPECT_NEAR(h, 2.1213, 1e-4);
}

TEST(ShapeGates, JsonFormAndIdentity) {
  EllipseGate e("CD4+", ParamRef::index(3), ParamRef::name("FSC-A"), 1, 2, 3, 4, kNaN);
  std::string text = dump_json(e.to_json());
  std::string id = uuid_text(e.id());
  EXPECT_EQ(text, R"({"center_x":1.0,"center_y":2.0,"id":")" + id +
                      R"(","name":"CD4+","radius_x":3.0,"radius_y":4.0,"rotation":null,"type":"ellipse",)"
                      R"("x_param":{"Index":3},"y_param":{"Name":"FSC-A"}})");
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
  EXPECT_EQ(r.id(), before);
  EXPECT_EQ(r.parameters(), (std::vector<ParamRef>{ParamRef::index(0), ParamRef::index(1)}));
}

}  // namespace
}  // namespace qv
