// The page keeps its own copy of the axis scales, gate containment and the
// robust axis range. tests/data/parity/page_parity.json holds one table of
// inputs with the back end's answers: this test checks that the back end
// still gives them (and writes the table afresh with
// QV_WRITE_PARITY_TABLE=1), and the page's parity test checks its formulas
// against the same table.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/analysis/axis_range.hpp"
#include "core/fcs/event_matrix.hpp"
#include "core/gating/evaluation.hpp"
#include "core/gating/gate_description.hpp"
#include "core/json.hpp"
#include "core/scaling.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// JSON has no NaN or infinities: they travel as "nan", "inf" and "-inf".
Json number(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return v;
}
double number_of(const Json& j) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    return s == "nan" ? kNaN : s == "inf" ? kInf : -kInf;
  }
  return j.get<double>();
}

// ---- the inputs -----------------------------------------------------------

Json scale_rows() {
  const double values[] = {-1e6, -5000, -150,      -1,  -1e-3,  0,      1e-3, 0.5,  1,    9.99, 10,
                           150,  1000,  12345.678, 1e5, 262143, 262144, 1e6,  kNaN, kInf, -kInf};
  struct Axis {
    const char* scale;
    double min, max;
  } axes[] = {{"linear", 0, 262144}, {"linear", -100, 100}, {"linear", 5, 5},        {"log", 1, 262144},
              {"log", 1, 5},         {"log", 1, -10},       {"logicle", 0, 262144},  {"logicle", 0, 1000},
              {"logicle", 0, 0},     {"logicle", 0, 2},     {"hyperlog", 0, 262144}, {"hyperlog", 0, 50},
              {"asinh", 0, 262144},  {"asinh", 0, -5},      {"asinh", 0, 4096}};
  Json rows = Json::array();
  for (const auto& a : axes) {
    const AxisScale s = parse_axis_scale(a.scale);
    Json units = Json::array();
    for (double v : values) units.push_back(number(scale_to_unit(s, v, a.min, a.max)));
    Json vs = Json::array();
    for (double v : values) vs.push_back(number(v));
    rows.push_back(Json{{"scale", a.scale}, {"min", a.min}, {"max", a.max}, {"values", vs}, {"units", units}});
  }
  return rows;
}

Json gate_rows() {
  // Points on the edges and corners as well as inside and out: the page
  // draws what the back end counts only if both treat them alike.
  std::vector<std::pair<double, double>> points;
  for (double x : {-10.0, 0.0, 10.0, 25.0, 50.0, 50.0000001, 75.0, 100.0, 100.5, 200.0})
    for (double y : {-10.0, 0.0, 20.0, 40.0, 60.0, 80.0, 100.0, 150.0}) points.emplace_back(x, y);
  points.emplace_back(kNaN, 10.0);
  points.emplace_back(10.0, kInf);
  const char* gates[] = {
      R"({"type":"rectangle","x_param_index":0,"y_param_index":1,"x_min":0,"x_max":100,"y_min":0,"y_max":100})",
      R"({"type":"rectangle","x_param_index":0,"y_param_index":1,"x_min":25,"x_max":25,"y_min":-10,"y_max":150})",
      R"({"type":"polygon","x_param_index":0,"y_param_index":1,"vertices":[[0,0],[100,0],[100,100],[0,100]]})",
      R"({"type":"polygon","x_param_index":0,"y_param_index":1,"vertices":[[0,0],[100,20],[50,60],[100,100],[0,80],[25,40]]})",
      R"({"type":"polygon","x_param_index":0,"y_param_index":1,"vertices":[[0,0],[100,100],[100,0],[0,100]]})",
      R"({"type":"ellipse","x_param_index":0,"y_param_index":1,"center_x":50,"center_y":40,"radius_x":50,"radius_y":40,"rotation":0})",
      R"({"type":"ellipse","x_param_index":0,"y_param_index":1,"center_x":50,"center_y":50,"radius_x":60,"radius_y":20,"rotation":0.7853981633974483})",
      R"({"type":"range","param_index":0,"min":10,"max":75})",
      R"({"type":"range","param_index":0,"min":50,"max":50})",
  };
  std::vector<double> xs, ys;
  for (const auto& [x, y] : points) xs.push_back(x), ys.push_back(y);
  const EventMatrix events(points.size(), {xs, ys});
  Json rows = Json::array();
  for (const char* g : gates) {
    const Json gate = parse_json(g);
    const EventMask mask = evaluate_gate_spec(events, read_gate_spec(gate));
    Json inside = Json::array();
    for (std::uint8_t b : mask) inside.push_back(b != 0);
    Json ps = Json::array();
    for (const auto& [x, y] : points) ps.push_back(Json::array({number(x), number(y)}));
    rows.push_back(Json{{"gate", gate}, {"points", ps}, {"inside", inside}});
  }
  return rows;
}

Json range_rows() {
  std::vector<std::vector<double>> cases = {
      {}, {kNaN, kInf, -kInf}, {42}, {7, 7, 7, 7}, {-3, -1, 0, 2, 5}, {0, 1},
  };
  // Outliers that stretch the full range: the percentiles decide.
  std::vector<double> skewed;
  for (int i = 0; i < 700; ++i) skewed.push_back(std::sin(i * 0.37) * 100 + i * 0.05);
  skewed.push_back(1e7);
  skewed.push_back(-1e7);
  cases.push_back(skewed);
  std::vector<double> with_junk = skewed;
  with_junk.insert(with_junk.begin() + 100, kNaN);
  with_junk.push_back(kInf);
  cases.push_back(with_junk);
  std::vector<double> steps;
  for (int i = 0; i < 999; ++i) steps.push_back(std::floor(i / 100.0));
  cases.push_back(steps);
  Json rows = Json::array();
  for (const auto& c : cases) {
    const AxisRange r = robust_axis_range(c);
    Json vs = Json::array();
    for (double v : c) vs.push_back(number(v));
    rows.push_back(Json{{"values", vs}, {"min", number(r.min)}, {"max", number(r.max)}});
  }
  return rows;
}

Json table() { return Json{{"scales", scale_rows()}, {"gates", gate_rows()}, {"ranges", range_rows()}}; }

// ---- the check ------------------------------------------------------------

// The table holds the back end's own numbers, compared bit for bit (as JSON
// text rounds them: shortest round-trip form).
TEST(PageParity, TheTableHoldsTheBackEndsAnswers) {
  const auto path = test::fixture("parity/page_parity.json");
  const Json now = table();
  if (const char* w = std::getenv("QV_WRITE_PARITY_TABLE"); w && std::string(w) == "1") {
    std::ofstream(path) << dump_json(now) << "\n";
  }
  const Json committed = parse_json(test::read_file(path));
  ASSERT_TRUE(committed.is_object()) << path;
  for (const char* part : {"scales", "gates", "ranges"}) {
    ASSERT_EQ(committed[part].size(), now[part].size()) << part << ": write the table afresh";
    for (std::size_t i = 0; i < now[part].size(); ++i)
      EXPECT_EQ(committed[part][i], now[part][i]) << part << " row " << i << ": the back end answers otherwise";
  }
  // The table is not empty of the cases that matter.
  std::size_t inside = 0, outside = 0;
  for (const auto& g : committed["gates"])
    for (const auto& b : g["inside"]) (b.get<bool>() ? inside : outside)++;
  EXPECT_GT(inside, 50u);
  EXPECT_GT(outside, 50u);
  EXPECT_TRUE(std::isnan(number_of("nan")));
}

}  // namespace
}  // namespace qv
