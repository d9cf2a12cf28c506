// The report's JSON: key orders the page and the assistant rely on, nulls for
// non-finite figures, 32-bit figures in their own shortest form, and the
// provenance line.
#include "app/model/px9_report_json.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "app/model/gating_model.hpp"
#include "app/model/px9_answered.hpp"
#include "core/model/bundle.hpp"

namespace qv::ai {
namespace {

// Returns the keys in the order the object iterates them, so a comparison catches a reordered key
// as well as a missing or extra one.
std::vector<std::string> keys_of(const Json& o) {
  std::vector<std::string> k;
  for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
  return k;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One population and one gate carry the non-finite values. Key order is checked on the Json value,
// but nulls and number forms on the dumped text, because a NaN held in a Json number turns into
// null only when it is written.
TEST(Px9ReportJson, KeyOrdersAndNonFiniteNumbers) {
  Px9Report r;
  r.sample_id = "tube 1";
  r.n_cells = 10;
  r.verdict = "qualified";
  r.novel_fraction = kNaN;
  Px9PopulationResult p;
  p.population = "CD4-T";
  p.label = "CD4 T cells";
  p.percent_of_total = std::numeric_limits<double>::infinity();
  p.event_count = 3;
  // These are 32-bit values. Widened to double, 0.3f would be written as 0.30000001192092896, so
  // the expected "0.3" proves that the shortest float form is used.
  p.threshold_chain = {{"lymphocytes", 0.3f}, {"cd4", std::numeric_limits<float>::quiet_NaN()}};
  p.mean_probability = 0.7f;
  // CD4-T also gets a usable gate below, and the text must still say "blocked": an empty cascade
  // step outweighs a gate that fits.
  p.blocked_by = "lymphocytes";
  r.populations.push_back(p);
  Px9SuggestedGate g;
  g.population = "CD4-T";
  g.label = "CD4 T cells";
  // Only one coordinate is NaN. The vertex must stay a pair, [1.5,null], so that the polygon keeps
  // its number of points.
  g.vertices = {{1.5, kNaN}, {2.0, 3.0}};
  g.captured_fraction = 0.9;
  g.contamination_fraction = kNaN;
  g.usable = true;
  r.suggested_gates.push_back(g);

  const Json j = px9_report_json(r);
  EXPECT_EQ(keys_of(j),
            (std::vector<std::string>{"sample_id", "n_cells", "verdict", "headline", "reasons", "recommended_action",
                                      "novel_fraction", "distribution_status", "calibration_caveat", "markers_read",
                                      "markers_unreadable", "not_trained", "populations", "suggested_gates",
                                      "chain_proposals", "model_provenance"}));
  EXPECT_EQ(keys_of(j["populations"][0]),
            (std::vector<std::string>{"population", "label", "percent_of_total", "event_count", "threshold_chain",
                                      "mean_probability", "blocked_by", "not_answered"}));
  EXPECT_EQ(keys_of(j["suggested_gates"][0]),
            (std::vector<std::string>{"population", "parent_population", "label", "x_param_index", "y_param_index",
                                      "x_name", "y_name", "vertices", "captured_fraction", "contamination_fraction",
                                      "n_model_positive", "usable"}));
  // Written text: what the page actually parses.
  const std::string text = dump_json(j);
  EXPECT_NE(text.find("\"novel_fraction\":null"), std::string::npos) << text;
  EXPECT_NE(text.find("\"percent_of_total\":null"), std::string::npos) << text;
  EXPECT_NE(text.find("[\"lymphocytes\",0.3],[\"cd4\",null]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"mean_probability\":0.7,"), std::string::npos) << text;
  EXPECT_NE(text.find("\"blocked_by\":\"lymphocytes\",\"not_answered\":\"blocked\""), std::string::npos) << text;
  // The gate's parent was never set, and the key must still be written, with null as its value.
  EXPECT_NE(text.find("\"parent_population\":null"), std::string::npos) << text;
  EXPECT_NE(text.find("\"vertices\":[[1.5,null],[2.0,3.0]]"), std::string::npos) << text;
  EXPECT_NE(text.find("\"contamination_fraction\":null"), std::string::npos) << text;
  // A report without proposals writes an empty array, not null and not a missing key.
  EXPECT_EQ(j["chain_proposals"], Json::array());
}

// The page shows a population's figures only where "not_answered" is null, so
// the field must say what `px9_not_answered` decides, population by population.
TEST(Px9ReportJson, EachPopulationCarriesWhyItIsNotAnswered) {
  // Builds a gate whose contamination agrees with its flag: 0.1 when usable, 0.7 when not.
  auto gate = [](const std::string& pop, bool usable) {
    Px9SuggestedGate g;
    g.population = pop;
    g.label = pop;
    g.usable = usable;
    g.contamination_fraction = usable ? 0.1 : 0.7;
    return g;
  };
  struct Case {
    const char* name;
    std::string verdict;
    std::optional<std::string> blocked_by;
    std::vector<Px9SuggestedGate> gates;
    Json expected;
  };
  // The cases fix which reason wins when several apply. "blocked" beats an unusable gate, and
  // "abstain" beats both a blocked step and a usable gate. The verdict "qualified" alone withholds
  // nothing; without a usable gate of its own, a population is withheld under it.
  const std::vector<Case> cases = {
      {"answered, usable gate", "answer", std::nullopt, {gate("CD8-T", true)}, Json(nullptr)},
      // Too few called cells for any boundary: nothing checked the call.
      {"no gate could be drawn", "qualified", std::nullopt, {}, Json("unusable_gate")},
      {"unusable gate", "qualified", std::nullopt, {gate("CD8-T", false)}, Json("unusable_gate")},
      {"another population's unusable gate",
       "answer",
       std::nullopt,
       {gate("CD8-T", true), gate("CD4-T", false)},
       Json(nullptr)},
      {"blocked", "answer", std::string("cd3"), {gate("CD8-T", false)}, Json("blocked")},
      {"declined file", "abstain", std::string("cd3"), {gate("CD8-T", true)}, Json("abstain")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Px9Report r;
    r.verdict = c.verdict;
    Px9PopulationResult p;
    p.population = "CD8-T";
    p.label = "CD8+ T cell";
    p.blocked_by = c.blocked_by;
    // The second population copies the first but is never blocked, so a reason that leaks from one
    // population to the next would show up on it.
    Px9PopulationResult other = p;
    other.population = "NK";
    other.blocked_by = std::nullopt;
    r.populations = {p, other};
    r.suggested_gates = c.gates;
    // NK needs a usable gate of its own to count as answered; without one it would read
    // "unusable_gate" in each case. In the abstain case the verdict decides, so the gate is left
    // out.
    if (c.verdict != "abstain") r.suggested_gates.push_back(gate("NK", true));
    const Json j = px9_report_json(r);
    EXPECT_EQ(j["populations"][0]["not_answered"], c.expected);
    // Ties the JSON field to the function: null in one must mean no value in the other.
    EXPECT_EQ(px9_not_answered(r, r.populations[0]).has_value(), !c.expected.is_null());
    // The other population, with a usable gate of its own, is answered unless the file is declined.
    EXPECT_EQ(j["populations"][1]["not_answered"], c.verdict == "abstain" ? Json("abstain") : Json(nullptr));
  }
}

// Studies are joined with " + ". An empty manifest keeps the fixed words and punctuation, so
// "trained on  ()" has two spaces where the missing study list would stand.
TEST(Px9ReportJson, ProvenanceJoinsStudiesAndLeavesEmptyPlaces) {
  Manifest m;
  m.provenance.training_studies = {"study A", "study B"};
  m.provenance.species_trained = "human";
  m.calibration.thresholds_fit_on = "held-out tubes";
  EXPECT_EQ(px9_model_provenance(m), "trained on study A + study B (human); thresholds fit on held-out tubes");
  EXPECT_EQ(px9_model_provenance(Manifest{}), "trained on  (); thresholds fit on ");
}

}  // namespace
}  // namespace qv::ai
