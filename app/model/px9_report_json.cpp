#include "app/model/px9_report_json.hpp"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "app/model/px9_answered.hpp"
#include "core/text/decimal.hpp"

namespace qv::ai {

namespace {

// A float widened as is would print as 0.30000001192092896; the page should
// read the figure the model computed, so go through the float's own shortest
// text. Non-finite values stay non-finite, which the writer turns into null.
Json float_json(float v) {
  if (!std::isfinite(v)) return Json(static_cast<double>(v));
  // Read back without the locale: the window's toolkit sets LC_NUMERIC, and
  // strtod would stop at the point under a decimal-comma locale.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return Json(parse_decimal(std::string_view(buf, r.ptr - buf)).value_or(static_cast<double>(v)));
}

Json strings_json(const std::vector<std::string>& v) {
  Json a = Json::array();
  for (const auto& s : v) a.push_back(s);
  return a;
}

}  // namespace

Json px9_population_result_json(const Px9Report& r, const Px9PopulationResult& p) {
  Json o = Json::object();
  o["population"] = p.population;
  o["label"] = p.label;
  o["percent_of_total"] = p.percent_of_total;
  o["event_count"] = p.event_count;
  Json chain = Json::array();
  for (const auto& [gate, threshold] : p.threshold_chain) {
    Json pair = Json::array();
    pair.push_back(gate);
    pair.push_back(float_json(threshold));
    chain.push_back(std::move(pair));
  }
  o["threshold_chain"] = std::move(chain);
  o["mean_probability"] = float_json(p.mean_probability);
  o["blocked_by"] = p.blocked_by ? Json(*p.blocked_by) : Json(nullptr);
  // The page shows figures only where this is null, so it never decides again.
  const std::optional<Px9NotAnswered> why = px9_not_answered(r, p);
  o["not_answered"] = why ? Json(px9_not_answered_key(why->kind)) : Json(nullptr);
  return o;
}

Json px9_suggested_gate_json(const Px9SuggestedGate& g) {
  Json o = Json::object();
  o["population"] = g.population;
  o["parent_population"] = g.parent_population ? Json(*g.parent_population) : Json(nullptr);
  o["label"] = g.label;
  o["x_param_index"] = g.x_param_index;
  o["y_param_index"] = g.y_param_index;
  o["x_name"] = g.x_name;
  o["y_name"] = g.y_name;
  Json vertices = Json::array();
  for (const auto& [x, y] : g.vertices) {
    Json v = Json::array();
    v.push_back(x);
    v.push_back(y);
    vertices.push_back(std::move(v));
  }
  o["vertices"] = std::move(vertices);
  o["captured_fraction"] = g.captured_fraction;
  o["contamination_fraction"] = g.contamination_fraction;
  o["n_model_positive"] = g.n_model_positive;
  o["usable"] = g.usable;
  return o;
}

Json px9_report_json(const Px9Report& r) {
  Json o = Json::object();
  o["sample_id"] = r.sample_id;
  o["n_cells"] = r.n_cells;
  o["verdict"] = r.verdict;
  o["headline"] = r.headline;
  o["reasons"] = strings_json(r.reasons);
  o["recommended_action"] = r.recommended_action;
  o["novel_fraction"] = r.novel_fraction;
  o["distribution_status"] = r.distribution_status;
  o["calibration_caveat"] = r.calibration_caveat;
  o["markers_read"] = strings_json(r.markers_read);
  o["markers_unreadable"] = strings_json(r.markers_unreadable);
  o["not_trained"] = strings_json(r.not_trained);
  Json pops = Json::array();
  for (const auto& p : r.populations) pops.push_back(px9_population_result_json(r, p));
  o["populations"] = std::move(pops);
  Json gates = Json::array();
  for (const auto& g : r.suggested_gates) gates.push_back(px9_suggested_gate_json(g));
  o["suggested_gates"] = std::move(gates);
  o["chain_proposals"] = chain_proposals_json(r.chain_proposals);
  o["model_provenance"] = r.model_provenance;
  return o;
}

}  // namespace qv::ai
