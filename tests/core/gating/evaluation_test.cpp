/*
 * Checks gate evaluation against masks written by hand, against per-event shape tests and against
 * combinations of separate evaluations. A gate is read from JSON or built directly as a GateSpec,
 * then evaluated over a matrix of event columns to give a mask with one 0 or 1 per event. Boolean
 * gates combine the results of their operands, and label gates look up a named set of codes passed
 * in beside the matrix. Refusals are exceptions whose wording and order are checked too. The large
 * cases use fixed formulas instead of random numbers, so a failing event number is the same on
 * each run.
 */
#include "core/gating/evaluation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/gating/ellipse.hpp"
#include "core/gating/polygon.hpp"

namespace qv {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The row count comes from the first column and has to be taken before the columns are moved away.
// No columns means no rows.
EventMatrix matrix(std::vector<std::vector<double>> cols) {
  std::size_t n = cols.empty() ? 0 : cols[0].size();
  return EventMatrix(n, std::move(cols));
}

GateSpec gate(const char* text) { return read_gate_spec(parse_json(text)); }

// Gives the refusal's text, or "(evaluated)" when there is none, so an expected error that does
// not come shows as a mismatch. Exceptions other than GateSpecError pass through.
std::string error_of(const EventMatrix& m, const GateSpec& g, const LabelCodeMap& labels = {}) {
  try {
    evaluate_gate_spec(m, g, labels);
  } catch (const GateSpecError& e) {
    return display_gate_spec_error(e);
  }
  return "(evaluated)";
}

TEST(GateEvaluation, MembershipPerVariant) {
  // Events (x, y): on boundaries, inside, outside and with NaN.
  EventMatrix m = matrix({{0, 10, 5, 5, 4, 5, 11, kNaN, 0.5, 2, 0}, {0, 10, 5, 4, 5, 6, 0, 1, 0.5, 0, 1.01}});
  // Both ends of an interval belong to it: the rectangle holds (0,0) and (10,10), and the range
  // from 5 to 5 holds the events with x equal to 5. An inverted range holds nothing. The ellipse
  // keeps its edge as well: (2,0) gives 2*2/4 = 1 and is in, while (0,1.01) gives 1.0201 and is
  // out.
  struct Case {
    const char* gate;
    // Quadrants count from the upper right: 0 is x >= 5 and y >= 5, 1 is x < 5 and y >= 5, 2 is
    // both below, 3 is x >= 5 and y < 5. Index 7 is no error and holds no event. A polygon of two
    // vertices is empty too, even for (5,5), which lies on its line.
    EventMask want;
  } cases[] = {
      {R"({"type":"rectangle","x_param_index":0,"y_param_index":1,"x_min":0,"x_max":10,"y_min":0,"y_max":10})",
       {1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1}},
      {R"({"type":"range","param_index":0,"min":5,"max":5})", {0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0}},
      {R"({"type":"range","param_index":0,"min":6,"max":5})", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {R"({"type":"quadrant","x_param_index":0,"y_param_index":1,"center_x":5,"center_y":5,"quadrant_index":0})",
       {0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
      {R"({"type":"quadrant","x_param_index":0,"y_param_index":1,"center_x":5,"center_y":5,"quadrant_index":1})",
       {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {R"({"type":"quadrant","x_param_index":0,"y_param_index":1,"center_x":5,"center_y":5,"quadrant_index":2})",
       {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
      {R"({"type":"quadrant","x_param_index":0,"y_param_index":1,"center_x":5,"center_y":5,"quadrant_index":3})",
       {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}},
      {R"({"type":"quadrant","x_param_index":0,"y_param_index":1,"center_x":5,"center_y":5,"quadrant_index":7})",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {R"({"type":"polygon","x_param_index":0,"y_param_index":1,"vertices":[[0,0],[1,0],[1,1],[0,1]]})",
       {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {R"({"type":"polygon","x_param_index":0,"y_param_index":1,"vertices":[[0,0],[10,10]]})",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {R"({"type":"ellipse","x_param_index":0,"y_param_index":1,"center_x":0,"center_y":0,"radius_x":2,"radius_y":1,"rotation":0})",
       {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}},
      {R"({"type":"boolean","operation":"not","operands":[{"type":"range","param_index":0,"min":5,"max":5},{"type":"range","param_index":99,"min":0,"max":1}]})",
       {1, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1}},
      {R"({"type":"boolean","operation":"or","operands":[{"type":"range","param_index":0,"min":10,"max":11},{"type":"range","param_index":1,"min":-1,"max":0}]})",
       {1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0}},
      {R"({"type":"boolean","operation":"and","operands":[{"type":"range","param_index":0,"min":0,"max":5},{"type":"range","param_index":1,"min":5,"max":10},{"type":"range","param_index":0,"min":4,"max":4}]})",
       {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
  };
  // A NaN coordinate fails each shape that reads it, so event 7 is inside the "not" gate. That
  // gate uses its first operand only: the second names parameter 99, which does not exist, and no
  // error comes of it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gate);
    EXPECT_EQ(evaluate_gate_spec(m, gate(c.gate)), c.want);
  }
}

TEST(GateEvaluation, QuadrantsPartitionEventsWithoutNaN) {
  EventMatrix m = matrix({{5, 5, 4, 4, 6, kNaN, 5}, {5, 4, 5, 4, 6, 5, kNaN}});
  std::vector<int> seen(m.rows(), 0);
  for (int q = 0; q < 4; ++q) {
    // The centre lies on the coordinates of some events, which tests the edges: (5,5), (5,4),
    // (4,5) and (4,4) must each fall into a different quadrant.
    auto mask = evaluate_gate_spec(m, GateSpec::Quadrant{0, 1, 5, 5, static_cast<std::uint8_t>(q)});
    for (std::size_t i = 0; i < mask.size(); ++i) seen[i] += mask[i];
  }
  // A sum of 2 would mean overlapping quadrants and 0 a gap. Only the two events with a NaN, in x
  // or in y, are in none.
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 1, 1, 0, 0}));
}

TEST(GateEvaluation, ErrorsAndTheirOrder) {
  EventMatrix m = matrix({{1, 2, 3}, {1, 2, 3}});
  std::vector<std::uint32_t> three = {0, 1, 0}, two = {0, 1};
  // The matrix has three events, so the set "ok" fits it and "short", with two codes, does not.
  LabelCodeMap labels = {{"ok", three}, {"short", two}};
  struct Case {
    const char* gate;
    const char* message;
  } cases[] = {
      {R"({"type":"rectangle","x_param_index":2,"y_param_index":0,"x_min":0,"x_max":1,"y_min":0,"y_max":1})",
       "Parameter index 2 out of range"},
      {R"({"type":"ellipse","x_param_index":5,"y_param_index":9,"center_x":0,"center_y":0,"radius_x":1,"radius_y":1,"rotation":0})",
       "Parameter index 5 out of range"},
      {R"({"type":"quadrant","x_param_index":0,"y_param_index":3,"center_x":0,"center_y":0,"quadrant_index":9})",
       "Parameter index 3 out of range"},
      {R"({"type":"boolean","operation":"and","operands":[]})", "Boolean gate has no operands"},
      {R"({"type":"boolean","operation":"or","operands":[]})", "Boolean gate has no operands"},
      {R"({"type":"boolean","operation":"not","operands":[]})", "Boolean gate has no operands"},
      {R"({"type":"boolean","operation":"and","operands":[{"type":"range","param_index":7,"min":0,"max":1},{"type":"label","set_id":"gone","code":0}]})",
       "Parameter index 7 out of range"},
      {R"({"type":"boolean","operation":"or","operands":[{"type":"label","set_id":"ok","code":0},{"type":"label","set_id":"gone","code":0}]})",
       "Label set 'gone' is not loaded, so the population it defines cannot be evaluated. Re-import the labels for "
       "this file."},
      {R"({"type":"label","set_id":"short","code":0})",
       "these labels describe 2 events and this has 3 -- they were computed for a different file, so they cannot be "
       "counted here"},
  };
  // The first problem found is the one reported. The x index comes before the y index, hence 5 and
  // not 9, and an earlier operand comes before a later one, hence parameter 7 and not the set
  // "gone". A quadrant index of 9 is no problem in itself, so that case reports parameter 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gate);
    EXPECT_EQ(error_of(m, gate(c.gate), labels), c.message);
  }
  // The codes are 0, 1, 0, so only the middle event carries code 1.
  EXPECT_EQ(evaluate_gate_spec(m, GateSpec::Label{"ok", 1}, labels), (EventMask{0, 1, 0}));
  try {
    evaluate_gate_spec(m, GateSpec::Label{"short", 0}, labels);
    FAIL();
  } catch (const GateSpecError& e) {
    // The counts are also available as numbers, so a caller need not take them out of the message.
    EXPECT_EQ(e.kind(), GateSpecError::Kind::LabelCountMismatch);
    EXPECT_EQ(e.labels(), 2u);
    EXPECT_EQ(e.events(), 3u);
  }
}

TEST(GateEvaluation, NoEventsGiveEmptyMasksAfterTheParameterCheck) {
  // Two columns with no rows: parameters 0 and 1 exist although there is nothing to read from
  // them.
  EventMatrix empty(0, 2);
  std::vector<std::uint32_t> none;
  LabelCodeMap labels = {{"s", none}};
  for (const GateSpec& g : {GateSpec(GateSpec::Rectangle{0, 1, 0, 1, 0, 1}), GateSpec(GateSpec::Range{1, 0, 1}),
                            GateSpec(GateSpec::Label{"s", 0}),
                            GateSpec(GateSpec::Boolean{BooleanOperation::Not, {GateSpec::Range{0, 0, 1}}})}) {
    EXPECT_TRUE(evaluate_gate_spec(empty, g, labels).empty());
  }
  // Parameter 2 is refused even with no events, so an invalid gate does not pass for one that
  // merely selects nothing.
  EXPECT_EQ(error_of(empty, GateSpec::Range{2, 0, 1}), "Parameter index 2 out of range");
}

// Large enough to run on several threads, with chunk and block edges at
// awkward places: every event must match the per-event shape test.
TEST(GateEvaluation, ParallelChunksAgreeWithTheShapeTests) {
  const std::size_t n = 300007;
  std::vector<double> x(n), y(n);
  for (std::size_t i = 0; i < n; ++i) {
    // Both coordinates stay within -10 and 10, and the different steps spread the points over that
    // square instead of along one curve.
    x[i] = std::sin(i * 0.37) * 10;
    y[i] = std::cos(i * 0.11) * 10;
  }
  EventMatrix m(n, {x, y});
  std::vector<std::pair<double, double>> star;
  for (int k = 0; k < 96; ++k) {
    // Odd vertices lie at radius 8 and even ones at 3, and 96 steps of pi/48 make one full turn.
    // The outline is strongly concave, so a test of its hull or bounding box would give wrong
    // answers.
    double r = k % 2 ? 8 : 3, a = k * std::numbers::pi / 48;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  GateSpec g =
      GateSpec::Boolean{BooleanOperation::And,
                        {GateSpec::Polygon{0, 1, star}, GateSpec::Rectangle{0, 1, -6, 9, -7, 7},
                         GateSpec::Boolean{BooleanOperation::Not, {GateSpec::Ellipse{0, 1, 1, 1, 2, 1, 0.3}}}}};
  auto mask = evaluate_gate_spec(m, g);
  PolygonGate p("p", star, ParamRef::index(0), ParamRef::index(1));
  EllipseGate e("e", ParamRef::index(0), ParamRef::index(1), 1, 1, 2, 1, 0.3);
  std::size_t inside = 0;
  for (std::size_t i = 0; i < n; ++i) {
    bool want =
        p.crossing_test(x[i], y[i]) && x[i] >= -6 && x[i] <= 9 && y[i] >= -7 && y[i] <= 7 && !e.contains_xy(x[i], y[i]);
    // Stops at the first event that differs instead of printing up to 300007 failures.
    ASSERT_EQ(mask[i], want ? 1 : 0) << "event " << i;
    inside += want;
  }
  // Agreement would prove little if the gate held nearly nothing or everything, so more than 15000
  // events must be inside, and not all.
  EXPECT_GT(inside, n / 20);
  EXPECT_LT(inside, n);
}

// A gate under its parent: the parent's mask as evaluated alone and the gate's
// mask cut to it, for each kind of gate on either side, over enough events
// for several threads; errors come as the gate's first, then the parent's.
TEST(GateEvaluation, GateWithinItsParentIsBothMasksTogether) {
  const std::size_t n = 200003;
  std::vector<double> x(n), y(n);
  for (std::size_t i = 0; i < n; ++i) {
    x[i] = std::sin(i * 0.37) * 10;
    // Each 97th event has no y. Such an event is outside the polygon but inside its negation, and
    // the "or" gate can still take it through its range on x, so the gate and the parent can
    // disagree on it.
    y[i] = i % 97 == 0 ? kNaN : std::cos(i * 0.11) * 10;
  }
  EventMatrix m(n, {x, y});
  std::vector<std::uint32_t> codes(n);
  // The codes run 0, 1, 2 and repeat, so label 1 takes events 1, 4, 7 and so on.
  for (std::size_t i = 0; i < n; ++i) codes[i] = static_cast<std::uint32_t>(i % 3);
  LabelCodeMap labels = {{"set", codes}};
  std::vector<std::pair<double, double>> star;
  for (int k = 0; k < 24; ++k) {
    double r = k % 2 ? 8 : 3, a = k * std::numbers::pi / 12;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  const std::vector<GateSpec> gates = {
      GateSpec::Polygon{0, 1, star},
      GateSpec::Rectangle{0, 1, -6, 9, -7, 7},
      GateSpec::Ellipse{0, 1, 1, 1, 5, 3, 0.3},
      GateSpec::Label{"set", 1},
      GateSpec::Boolean{BooleanOperation::Not, {GateSpec::Polygon{0, 1, star}}},
      GateSpec::Boolean{BooleanOperation::Or, {GateSpec::Range{0, -1, 1}, GateSpec::Polygon{0, 1, star}}},
  };
  // All 36 pairs are tried, a gate as its own parent included; the inner mask must then equal the
  // parent's.
  for (std::size_t g = 0; g < gates.size(); ++g)
    for (std::size_t p = 0; p < gates.size(); ++p) {
      SCOPED_TRACE("gate " + std::to_string(g) + " parent " + std::to_string(p));
      const NestedMasks got = evaluate_gate_within(m, gates[g], gates[p], labels);
      const EventMask inner = evaluate_gate_spec(m, gates[g], labels), outer = evaluate_gate_spec(m, gates[p], labels);
      ASSERT_EQ(got.parent, outer);
      EventMask both(n);
      // Masks hold 0 or 1, so a bitwise and gives the events that are in both.
      for (std::size_t i = 0; i < n; ++i) both[i] = inner[i] & outer[i];
      ASSERT_EQ(got.inner, both);
    }
  auto error_within = [&](const GateSpec& g, const GateSpec& p) {
    try {
      evaluate_gate_within(m, g, p, labels);
    } catch (const GateSpecError& e) {
      return display_gate_spec_error(e);
    }
    return std::string("(evaluated)");
  };
  // Both gates are invalid here, and parameter 4 of the inner gate is reported, not 5 of the
  // parent. The next check has a valid inner gate, so the parent's error comes through.
  EXPECT_EQ(error_within(GateSpec::Range{4, 0, 1}, GateSpec::Range{5, 0, 1}), "Parameter index 4 out of range");
  EXPECT_EQ(error_within(gates[0], GateSpec::Range{5, 0, 1}), "Parameter index 5 out of range");
  EXPECT_TRUE(evaluate_gate_within(EventMatrix(0, 2), gates[1], gates[0]).inner.empty());
}

// A matrix with a column not computed: gates on the other columns evaluate
// as on the full matrix; a gate on the absent one is refused, never read.
TEST(GateEvaluation, AbsentColumnsAreRefusedOnlyWhenAGateReadsThem) {
  EventMatrix full(3, std::vector<EventMatrix::Column>{{0.5, 2, 0.2}, {0.5, 0.5, 3}, {9, 9, 9}});
  EventMatrix partial = full;
  // Only the copy is marked, so the full matrix still gives the reference result.
  partial.mark_absent(2);
  const GateSpec on_present = GateSpec::Rectangle{0, 1, 0, 1, 0, 1};
  EXPECT_EQ(evaluate_gate_spec(partial, on_present), evaluate_gate_spec(full, on_present));
  // Index 2 is one of the three columns the matrix was built with, so this is not the out of range
  // refusal. The second check shows that a gate nested in a boolean one is covered as well.
  EXPECT_THROW(evaluate_gate_spec(partial, GateSpec(GateSpec::Range{2, 0, 10})), std::logic_error);
  EXPECT_THROW(
      evaluate_gate_spec(partial, GateSpec(GateSpec::Boolean{BooleanOperation::Not, {GateSpec::Range{2, 0, 10}}})),
      std::logic_error);
}

}  // namespace
}  // namespace qv
