/*
 * Checks the JSON form of gates in both directions. Text passes through parse_json and
 * read_gate_spec to become a GateSpec, and write_gate_spec turns a GateSpec back into text.
 * Reading accepts fields in a different order and extra ones such as "scale", but is strict about
 * types, number ranges, names and nesting depth, and refuses with a JsonError. Writing gives one
 * fixed form, so a gate read and written again may differ as text while the gate itself stays
 * equal.
 */
#include "core/gating/gate_description.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv {
namespace {

// Parsing and reading share one try block, so a JsonError from either step comes back as text.
// "(read)" marks a gate that was accepted.
std::string read_error(const std::string& text) {
  try {
    read_gate_spec(parse_json(text));
  } catch (const JsonError& e) {
    return e.what();
  }
  return "(read)";
}

TEST(GateSpecRead, ReadsEveryVariant) {
  struct Case {
    const char* text;
    GateSpec want;
  } cases[] = {
      {R"({"type":"range","param_index":2,"min":0,"max":10})", GateSpec::Range{2, 0.0, 10.0}},
      {R"({"x_param_index":0,"type":"rectangle","y_param_index":1,"x_min":-1.5,"x_max":2,"y_min":0,"y_max":1e3})",
       GateSpec::Rectangle{0, 1, -1.5, 2, 0, 1000}},
      {R"({"type":"polygon","x_param_index":3,"y_param_index":4,"vertices":[[0,0],[1,0.5],[1,1]],"scale":{"x":{}}})",
       GateSpec::Polygon{3, 4, {{0, 0}, {1, 0.5}, {1, 1}}}},
      {R"({"type":"ellipse","x_param_index":1,"y_param_index":2,"center_x":5,"center_y":6,"radius_x":2,"radius_y":1,"rotation":0.5})",
       GateSpec::Ellipse{1, 2, 5, 6, 2, 1, 0.5}},
      {R"({"type":"quadrant","x_param_index":0,"y_param_index":1,"center_x":5,"center_y":5,"quadrant_index":7})",
       GateSpec::Quadrant{0, 1, 5, 5, 7}},
      {R"({"type":"label","set_id":"labels-00ff","code":4294967295})", GateSpec::Label{"labels-00ff", 4294967295u}},
      {R"({"type":"boolean","operation":"And","gate_ids":["a","b"],"operands":[{"type":"label","set_id":"s","code":1}]})",
       GateSpec::Boolean{BooleanOperation::And, {GateSpec::Label{"s", 1}}}},
      {R"({"type":"boolean","operation":"Not","operands":[]})", GateSpec::Boolean{BooleanOperation::Not, {}}},
  };
  // Reading does not judge whether a gate can be evaluated: quadrant index 7 and a "Not" without
  // operands are both accepted, and the latter is refused only on evaluation. The label code
  // 4294967295 is the largest that fits 32 bits, and whole numbers such as 2 are taken for
  // coordinates.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read_gate_spec(parse_json(c.text)), c.want);
  }
}

TEST(GateSpecRead, RefusalsUseTheStandardWording) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"param_index":2,"min":0,"max":1})", "missing field `type`"},
      {R"({"type":"Range","param_index":2,"min":0,"max":1})",
       "unknown variant `Range`, expected one of `rectangle`, `polygon`, `ellipse`, `range`, `quadrant`, `boolean`, "
       "`label`"},
      {R"({"type":"range","param_index":2.0,"min":0,"max":1})", "invalid type: floating point `2.0`, expected usize"},
      {R"({"type":"range","param_index":-1,"min":0,"max":1})", "invalid value: integer `-1`, expected usize"},
      {R"({"type":"range","param_index":2,"max":1})", "missing field `min`"},
      {R"({"type":"range","param_index":null,"min":0,"max":1})", "invalid type: null, expected usize"},
      {R"({"type":"range","param_index":1,"min":"0","max":1})", "invalid type: string \"0\", expected f64"},
      {R"({"type":"quadrant","x_param_index":0,"y_param_index":1,"center_x":5,"center_y":5,"quadrant_index":256})",
       "invalid value: integer `256`, expected u8"},
      {R"({"type":"label","set_id":"s","code":4294967296})", "invalid value: integer `4294967296`, expected u32"},
      {R"({"type":"boolean","operation":"AND","operands":[]})",
       "unknown variant `AND`, expected one of `And`, `and`, `Or`, `or`, `Not`, `not`"},
      {R"({"type":"polygon","x_param_index":0,"y_param_index":1,"vertices":[[0,0],[1,2,3]]})",
       "invalid length 3, expected a tuple of size 2"},
      {R"({"type":"polygon","x_param_index":0,"y_param_index":1,"vertices":[[0,"a"]]})",
       "invalid type: string \"a\", expected f64"},
      {R"({"type":"boolean","operation":"or","operands":[{"type":"range"}]})", "missing field `param_index`"},
      {R"({"type":"range","param_index":1,"param_index":2,"min":0,"max":1})", "duplicate field `param_index`"},
      {R"("range")", "invalid type: string \"range\", expected internally tagged enum GateSpec"},
  };
  // An index must be written as an integer, so 2.0 is refused although its value is whole. Limits
  // fail one step past the end: 256 for 8 bits, 4294967296 for 32. Gate types must be in lower
  // case, while operations may also begin with a capital, so "And" is read and "AND" is not. Of
  // several missing fields the first is named, as for the operand that has only a type.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A duplicate key is refused by the strict parser before the reader runs.
    std::string got;
    try {
      got = read_error(c.text);
    } catch (const JsonError& e) {
      got = e.what();
    }
    EXPECT_EQ(got, c.message);
  }
}

TEST(GateSpecRead, DeepNestingIsRefusedNotFollowed) {
  std::string text;
  // Each level opens an object and an array, and the loop below closes both, so the text is well
  // formed and only its depth of 5000 can be the reason for the refusal.
  for (int i = 0; i < 5000; ++i) text += R"({"type":"boolean","operation":"not","operands":[)";
  text += R"({"type":"label","set_id":"s","code":0})";
  for (int i = 0; i < 5000; ++i) text += "]}";
  EXPECT_EQ(read_error(text), "gate nesting is deeper than 200 levels");
}

TEST(GateSpecWrite, FieldOrderAndNumbers) {
  // The keys come in a different order and are written in the fixed one. Limits are written as
  // floating point, so 5 becomes 5.0, while the parameter index stays an integer.
  EXPECT_EQ(write_gate_spec(read_gate_spec(parse_json(R"({"max": 5, "min": 1, "param_index": 0, "type": "range"})"))),
            R"({"type":"range","param_index":0,"min":1.0,"max":5.0})");
  // Covers numbers that are easily lost on the way: NaN has no JSON form and becomes null, 1e21 is
  // written with an exponent, and the sign of -0.0 is kept. The coordinate 3 is written as 3.0 but
  // the quadrant index as 3.
  GateSpec b =
      GateSpec::Boolean{BooleanOperation::Or,
                        {GateSpec::Polygon{1, 2, {{0.1, std::numeric_limits<double>::quiet_NaN()}, {1e21, -0.0}}},
                         GateSpec::Quadrant{0, 1, 2.5, 3, 3}, GateSpec::Label{"x", 9}}};
  EXPECT_EQ(
      write_gate_spec(b),
      R"({"type":"boolean","operation":"or","operands":[)"
      R"({"type":"polygon","x_param_index":1,"y_param_index":2,"vertices":[[0.1,null],[1e+21,-0.0]]},)"
      R"({"type":"quadrant","x_param_index":0,"y_param_index":1,"center_x":2.5,"center_y":3.0,"quadrant_index":3},)"
      R"({"type":"label","set_id":"x","code":9}]})");
  // Round trip of a gate read with "gate_ids" and "scale": neither is written back.
  auto g = read_gate_spec(parse_json(
      R"({"type":"boolean","operation":"Not","gate_ids":["a"],"operands":[{"type":"ellipse","x_param_index":1,)"
      R"("y_param_index":2,"center_x":5,"center_y":6,"radius_x":2,"radius_y":1,"rotation":0.25}]})"));
  // Compares gates, not text, because the text does change: the extra "gate_ids" disappears.
  EXPECT_EQ(read_gate_spec(parse_json(write_gate_spec(g))), g);
  EXPECT_EQ(write_gate_spec(g).find("gate_ids"), std::string::npos);
}

}  // namespace
}  // namespace qv
