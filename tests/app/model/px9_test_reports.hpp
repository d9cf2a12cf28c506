// Handcrafted PX-9 reports shared by the report, reuse and tool tests.
#pragma once

#include <string>

#include "app/model/px9_report.hpp"

namespace qv::ai::px9_fixtures {

// The result is not blocked unless the caller sets blocked_by afterwards. It carries no gate
// either, so it counts as answered only in a report that also holds a usable gate under the same
// key.
inline Px9PopulationResult population(std::string key, std::string label, double percent, std::uint64_t count,
                                      std::vector<std::pair<std::string, float>> chain = {}, float mean = 0.5f) {
  Px9PopulationResult p;
  p.population = std::move(key);
  p.label = std::move(label);
  p.percent_of_total = percent;
  p.event_count = count;
  p.threshold_chain = std::move(chain);
  p.mean_probability = mean;
  return p;
}

// The usable flag is taken as given and not worked out from the contamination, so a test can pair
// an unusable gate with a low figure such as 0.02. The fixed axis names appear in rendered text as
// "FSC-A x SSC-A".
inline Px9SuggestedGate gate(std::string key, std::string label, std::optional<std::string> parent, bool usable,
                             double captured = 0.9, double contamination = 0.1) {
  Px9SuggestedGate g;
  g.population = std::move(key);
  g.parent_population = std::move(parent);
  g.label = std::move(label);
  g.x_param_index = 0;
  g.y_param_index = 1;
  g.x_name = "FSC-A";
  g.y_name = "SSC-A";
  g.vertices = {{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}};
  g.captured_fraction = captured;
  g.contamination_fraction = contamination;
  g.n_model_positive = 7;
  g.usable = usable;
  return g;
}

// Reasons, gates, populations and marker lists stay empty for the caller to fill.
inline Px9Report answer_report(std::string verdict = "answer") {
  Px9Report r;
  r.sample_id = "S1";
  r.n_cells = 1000;
  r.verdict = std::move(verdict);
  r.headline = "The panel is readable.";
  r.recommended_action = "Report the populations.";
  // Rendered with one decimal as a percentage, this reads "1.2%".
  r.novel_fraction = 0.0123f;
  r.distribution_status = "in distribution";
  r.model_provenance = "trained on A + B (human); thresholds fit on C";
  return r;
}

}  // namespace qv::ai::px9_fixtures
