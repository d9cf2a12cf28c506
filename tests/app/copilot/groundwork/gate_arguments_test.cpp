/*
 * Checks how tool-call arguments in JSON become channel indices, numbers and GateSpec values. The
 * readers are strict about JSON types: strings, booleans and floats do not stand in for integers,
 * and a required part that does not fit gives an empty result instead of an exception. The spec
 * helper unwraps read_gate_coordinates for the shapes that should build, and a separate list
 * covers arguments that should not. The last test changes a clone of a nested gate and looks at
 * the original afterwards.
 */
#include "app/copilot/groundwork/gate_arguments.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::ai {
namespace {

using Indices = std::vector<std::uint64_t>;

// The two indices are judged separately, and the result does not say which axis a lone value came
// from: in the first case 2.0 is dropped as a float and {1} is the y index. When both count, x
// comes first whatever the key order. The bound is exclusive, so 9 with a count of 9 is dropped.
TEST(GateArguments, AxisIndicesCountOnlyNonNegativeIntegersBelowTheBound) {
  struct Case {
    const char* args;
    std::uint64_t count;
    Indices want;
  } cases[] = {
      {R"({"x_parameter_index": 2.0, "y_parameter_index": 1})", 10, {1}},
      {R"({"x_parameter_index": 12})", 10, {}},
      {R"({"x_parameter_index": -1, "y_parameter_index": 0})", 10, {0}},
      {R"({"x_parameter_index": 3, "y_parameter_index": 4})", 10, {3, 4}},
      {R"({"y_parameter_index": 4, "x_parameter_index": 3})", 10, {3, 4}},
      {R"({"x_parameter_index": "3", "y_parameter_index": true})", 10, {}},
      {R"({"x_parameter_index": 1e2})", kNoChannelLimit, {}},
      {R"({"x_parameter_index": 18446744073709551615})", kNoChannelLimit, {}},  // not below the bound
      {R"({"x_parameter_index": 18446744073709551616})", kNoChannelLimit, {}},  // beyond 64 bits: a float
      {R"({"x_parameter_index": 9})", 9, {}},
      {R"([3, 4])", 10, {}},
  };
  for (const Case& c : cases) {
    // Adds the argument text to a failure message, since the cases share one expectation.
    SCOPED_TRACE(c.args);
    EXPECT_EQ(read_axis_indices(parse_json(c.args), c.count), c.want);
  }
}

// An integer such as 5 is read as 5.0, but "5" is not parsed and true does not become 1. A root
// that is not an object gives no value, just like a missing key.
TEST(GateArguments, NumberFieldsAreJsonNumbersOnly) {
  const Json o = parse_json(R"({"a": 5, "b": "5", "c": -2.5, "d": null, "e": [1], "f": true})");
  EXPECT_EQ(json_number_field(o, "a"), 5.0);
  EXPECT_EQ(json_number_field(o, "c"), -2.5);
  for (const char* k : {"b", "d", "e", "f", "missing"}) EXPECT_FALSE(json_number_field(o, k)) << k;
  EXPECT_FALSE(json_number_field(parse_json("[5]"), "a"));
}

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void. On failure it
// hands back an empty label gate, so the caller's comparison fails too and an empty optional is
// not dereferenced.
GateSpec spec(const char* args) {
  auto g = read_gate_coordinates(parse_json(args));
  EXPECT_TRUE(g) << args;
  return g ? *g : GateSpec{GateSpec::Label{}};
}

TEST(GateArguments, CoordinatesBuildEachShapeAsSent) {
  EXPECT_EQ(spec(R"({"gate_type": "range", "x_parameter_index": 2, "coordinates": {"min": 20, "max": 10}})"),
            GateSpec(GateSpec::Range{2, 20, 10}));  // inverted stays inverted
  EXPECT_EQ(spec(R"({"gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
                     "coordinates": {"x_min": 1, "x_max": 2.5, "y_min": -3, "y_max": 4}})"),
            GateSpec(GateSpec::Rectangle{0, 1, 1, 2.5, -3, 4}));
  // Rotation is the one optional coordinate here. Left out, or sent as the string "45" as in the
  // next case, it becomes 0 and the ellipse is still built; a wrong type in a required coordinate
  // refuses the gate instead.
  EXPECT_EQ(spec(R"({"gate_type": "ellipse", "x_parameter_index": 0, "y_parameter_index": 1,
                     "coordinates": {"center_x": 1, "center_y": 2, "radius_x": 3, "radius_y": 4}})"),
            GateSpec(GateSpec::Ellipse{0, 1, 1, 2, 3, 4, 0}));
  EXPECT_EQ(spec(R"({"gate_type": "ellipse", "x_parameter_index": 0, "y_parameter_index": 1,
                     "coordinates": {"center_x": 1, "center_y": 2, "radius_x": 3, "radius_y": 4, "rotation": "45"}})"),
            GateSpec(GateSpec::Ellipse{0, 1, 1, 2, 3, 4, 0}));
  EXPECT_EQ(spec(R"({"gate_type": "ellipse", "x_parameter_index": 0, "y_parameter_index": 1,
                     "coordinates": {"center_x": 1, "center_y": 2, "radius_x": 3, "radius_y": 4, "rotation": 0.5}})"),
            GateSpec(GateSpec::Ellipse{0, 1, 1, 2, 3, 4, 0.5}));
  // Only the first two numbers of a vertex are used, so [1, 2, 3] becomes the point (1, 2).
  EXPECT_EQ(spec(R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
                     "coordinates": {"vertices": [[1, 2, 3], [4, 5], [6, 7]]}})"),
            GateSpec(GateSpec::Polygon{0, 1, {{1, 2}, {4, 5}, {6, 7}}}));
  // An empty vertex list still builds a polygon, whereas a missing vertices key gives none. Code
  // that needs an area must check the number of points itself.
  EXPECT_EQ(spec(R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
                     "coordinates": {"vertices": []}})"),
            GateSpec(GateSpec::Polygon{0, 1, {}}));
  // The quadrant index sits beside gate_type, not inside coordinates. 3 is the highest value
  // accepted, as 4 is refused in the next test.
  EXPECT_EQ(spec(R"({"gate_type": "quadrant", "x_parameter_index": 0, "y_parameter_index": 1, "quadrant_index": 3,
                     "coordinates": {"center_x": 1, "center_y": 2}})"),
            GateSpec(GateSpec::Quadrant{0, 1, 1, 2, 3}));
  // No upper bound on the channel indices here.
  EXPECT_EQ(spec(R"({"gate_type": "range", "x_parameter_index": 900000, "coordinates": {"min": 1, "max": 2}})"),
            GateSpec(GateSpec::Range{900000, 1, 2}));
}

TEST(GateArguments, CoordinatesThatCannotBuildAGateGiveNone) {
  // One bad part refuses the whole gate: the vertex [1] fails a polygon whose other two points are
  // fine. Gate type names are case-sensitive, so "Range" is unknown. A channel index of 2.0 is
  // refused although it is a whole number, and a quadrant_index placed inside coordinates does not
  // count.
  for (const char* args : {
           R"({"gate_type": "rectangle", "x_parameter_index": 0,
               "coordinates": {"x_min": 1, "x_max": 2, "y_min": 3, "y_max": 4}})",
           R"({"gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
               "coordinates": {"x_min": 1, "x_max": 2, "y_min": 3}})",
           R"({"gate_type": "rectangle", "x_parameter_index": 0, "y_parameter_index": 1,
               "coordinates": {"x_min": "1", "x_max": 2, "y_min": 3, "y_max": 4}})",
           R"({"gate_type": "quadrant", "x_parameter_index": 0, "y_parameter_index": 1, "quadrant_index": 4,
               "coordinates": {"center_x": 1, "center_y": 2}})",
           R"({"gate_type": "quadrant", "x_parameter_index": 0, "y_parameter_index": 1,
               "coordinates": {"center_x": 1, "center_y": 2, "quadrant_index": 0}})",
           R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
               "coordinates": {"vertices": [[1, 2], [1], [3, 4]]}})",
           R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1,
               "coordinates": {"vertices": [[1, 2], [[3], 4], [3, 4]]}})",
           R"({"gate_type": "polygon", "x_parameter_index": 0, "y_parameter_index": 1, "coordinates": {}})",
           R"({"gate_type": "boolean", "x_parameter_index": 0, "y_parameter_index": 1, "coordinates": {}})",
           R"({"gate_type": "Range", "x_parameter_index": 0, "coordinates": {"min": 1, "max": 2}})",
           R"({"x_parameter_index": 0, "coordinates": {"min": 1, "max": 2}})",
           R"({"gate_type": "range", "x_parameter_index": 2.0, "coordinates": {"min": 1, "max": 2}})",
           R"({"gate_type": "range", "coordinates": {"min": 1, "max": 2}})",
           R"({"gate_type": "range", "x_parameter_index": 0, "coordinates": [1, 2]})",
           R"("a rectangle")",
       }) {
    EXPECT_FALSE(read_gate_coordinates(parse_json(args))) << args;
  }
}

TEST(GateArguments, CloneCopiesEveryVariantDeeply) {
  // The label lies two Boolean levels down, so the clone has to recurse through operands that are
  // themselves Boolean gates.
  GateSpec::Boolean inner{BooleanOperation::Not, {GateSpec{GateSpec::Label{"set-1", 4}}}};
  GateSpec::Boolean outer{
      BooleanOperation::And,
      {GateSpec{GateSpec::Polygon{0, 1, {{1, 2}, {3, 4}, {5, 6}}}}, GateSpec{inner},
       GateSpec{GateSpec::Quadrant{2, 3, 1, 1, 2}}, GateSpec{GateSpec::Range{4, 1, 2}},
       GateSpec{GateSpec::Ellipse{0, 1, 1, 2, 3, 4, 5}}, GateSpec{GateSpec::Rectangle{0, 1, 1, 2, 3, 4}}}};
  const GateSpec original{outer};
  GateSpec copy = clone_gate_spec(original);
  EXPECT_EQ(copy, original);
  // Changes the copy at two depths, a vertex in the first operand and a string inside the nested
  // Boolean. If the operands were shared with the original, both sides would change together and
  // the vertex read at the end would be 99 instead of 1.
  auto& ops = std::get<GateSpec::Boolean>(copy.value).operands;
  std::get<GateSpec::Polygon>(ops[0].value).vertices[0].first = 99;
  std::get<GateSpec::Label>(std::get<GateSpec::Boolean>(ops[1].value).operands[0].value).set_id = "other";
  EXPECT_NE(copy, original);
  EXPECT_EQ(std::get<GateSpec::Polygon>(original.as<GateSpec::Boolean>().operands[0].value).vertices[0].first, 1);
}

}  // namespace
}  // namespace qv::ai
