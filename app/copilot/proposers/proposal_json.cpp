/*
 * Builds the JSON and the sentences that proposals are made of, without reading events or taking
 * proposal numbers. Coordinates, cut values and modes pass through json_rounded_number, so a
 * non-finite one becomes null instead of reaching the output. Rectangles start from the shared
 * argument object of proposal_arguments and add confidence and bounds; the provenance is a
 * separate object that the caller attaches.
 */
#include "app/copilot/proposers/proposal_json.hpp"

#include <cmath>
#include <limits>

#include "core/proposer/number_text.hpp"

namespace qv::ai {

using proposer::fixed_text;
using proposer::format_adaptive_number;

Json json_rounded_number(double v) {
  const double r = std::abs(v) >= 100 ? std::round(v * 10) / 10 : std::round(v * 10000) / 10000;
  if (!std::isfinite(r)) return nullptr;
  return r;
}

Json proposal_arguments(const std::string& name, const std::string& gate_type, std::uint64_t x,
                        std::optional<std::uint64_t> y, const ProposerPopulation& population) {
  Json a = Json::object();
  a["name"] = name;
  a["gate_type"] = gate_type;
  a["x_parameter_index"] = x;
  if (y) a["y_parameter_index"] = *y;
  // At most one parent key is written, and the name wins when both are set. With neither, the
  // object has no parent key at all.
  if (population.parent_gate_name)
    a["parent_gate_name"] = *population.parent_gate_name;
  else if (population.parent_gate_id)
    a["parent_gate_id"] = *population.parent_gate_id;
  return a;
}

Json vertices_coordinates(const std::vector<std::pair<double, double>>& points) {
  Json vertices = Json::array();
  for (const auto& [x, y] : points) vertices.push_back(Json::array({json_rounded_number(x), json_rounded_number(y)}));
  return Json{{"vertices", std::move(vertices)}};
}

Json rectangle_proposal(const std::string& name, std::uint64_t x, std::uint64_t y, const ProposerPopulation& population,
                        const RectangleBounds& b, const std::string& confidence) {
  Json a = proposal_arguments(name, "rectangle", x, y, population);
  a["confidence"] = confidence;
  a["coordinates"] = Json{{"x_min", json_rounded_number(b.x_min)},
                          {"x_max", json_rounded_number(b.x_max)},
                          {"y_min", json_rounded_number(b.y_min)},
                          {"y_max", json_rounded_number(b.y_max)}};
  return a;
}

// The measured cuts, counts and modes of one finding, from one axis. A caller that combines two
// axes overwrites method and confidence afterwards, as propose_quadrants does.
Json threshold_provenance(const proposer::ThresholdFinding& f, const std::optional<std::string>& measured_in,
                          const std::vector<ProposalCut>& cuts, double cofactor) {
  Json cut_list = Json::array();
  for (const ProposalCut& c : cuts)
    cut_list.push_back(Json{{"parameter", c.parameter}, {"value", json_rounded_number(c.value)}});
  Json modes = Json::array();
  for (double m : f.modes) modes.push_back(json_rounded_number(m));
  // Stays null when the finding has no separation or a non-finite one; otherwise it keeps two
  // decimals, so 2.346 is stored as 2.35.
  Json separation = nullptr;
  if (f.separation) {
    const double s = std::round(*f.separation * 100) / 100;
    if (std::isfinite(s)) separation = s;
  }
  return Json{{"source", "data-driven"},
              {"tool", "find_threshold"},
              {"method", f.method},
              {"confidence", f.confidence},
              {"measuredIn", measured_in ? Json(*measured_in) : Json(nullptr)},
              {"cuts", std::move(cut_list)},
              {"transform", "asinh, cofactor " + format_adaptive_number(cofactor)},
              {"analyzed", f.analyzed},
              {"above", f.above},
              {"modes", std::move(modes)},
              {"separation", std::move(separation)}};
}

std::optional<std::string> measured_in_name(const ProposerPopulation& population) {
  // The gate decides, not the name, because a population's name is also used in the texts when no
  // gate restricts it.
  if (!population.gate) return std::nullopt;
  return population.name;
}

std::string method_phrase(const proposer::ThresholdFinding& f) {
  // Stands in for a mode, ratio or separation the finding lacks, so a short modes list is never
  // indexed past its end.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::string m1 = format_adaptive_number(!f.modes.empty() ? f.modes[0] : nan);
  const std::string m2 = format_adaptive_number(f.modes.size() > 1 ? f.modes[1] : nan);
  if (f.method == "valley") {
    std::string s = "at the density valley between modes near " + m1 + " and " + m2 + " (valley/peak density " +
                    fixed_text(f.valley_ratio.value_or(nan), 2);
    if (f.separation) s += ", mixture separation D " + fixed_text(*f.separation, 1);
    return s + ")";
  }
  if (f.method == "mixture")
    return "where a two-component mixture separates populations near " + m1 + " and " + m2 + " (separation D " +
           fixed_text(f.separation.value_or(nan), 1) + "; the histogram shows a shoulder, not a valley)";
  if (f.method == "lower_tail")
    return "ONE mode only (near " + m1 +
           "), taken as the positives with a dim tail below: the cut is a provisional lower edge of that mode, not a "
           "valley";
  // Every method other than the three tested above gets this upper-tail wording, so a new method
  // needs its own branch before this line.
  return "ONE mode only (near " + m1 + "): the cut is a provisional upper tail of it, not a valley";
}

std::string create_gate_hint(const std::string& id, const std::string& name, const ProposerPopulation& population) {
  std::string parent;
  // dump_json adds the quotes and escapes, so a gate name that contains a quote still gives valid
  // JSON for the model to copy.
  if (population.parent_gate_name) parent = ", \"parent_gate_name\": " + dump_json(Json(*population.parent_gate_name));
  return "To propose it, call create_gate with {\"from_proposal\": " + dump_json(Json(id)) +
         ", \"name\": " + dump_json(Json(name)) + parent + "}. Do not retype the coordinates.";
}

}  // namespace qv::ai
