/*
 * Renders a prediction report as the plain text the assistant reads, with instructions next to the
 * figures. It goes from provenance and verdict to the proposed gates, then the populations, then
 * what was not attempted. A population's count and percentage are written only after
 * px9_not_answered finds no objection, and that check reads the verdict and gates of the same
 * report. Numbers go through to_chars, which ignores the locale.
 */
#include "app/model/report_text.hpp"

#include <cctype>
#include <charconv>
#include <string>

#include "app/model/px9_answered.hpp"

namespace qv::ai {

namespace {

std::string upper_ascii(std::string s) {
  // toupper is defined only for unsigned char values and EOF, so a negative char must be cast
  // first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string joined(const std::vector<std::string>& items, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += sep;
    out += items[i];
  }
  return out;
}

std::string chain_text(const std::vector<std::pair<std::string, float>>& chain) {
  std::string out;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    if (i) out += " & ";
    // A chain of Live at 0.5 and CD3 at 0.35 reads "Live>=0.5 & CD3>=0.35".
    out += chain[i].first + ">=" + shortest_float_text(chain[i].second);
  }
  return out;
}

// Why a population carries no figure, as the model is to repeat it.
std::string not_answered_text(const Px9NotAnswered& why) {
  switch (why.kind) {
    case Px9NotAnsweredKind::Blocked: return "the " + why.step + " step matched no cells";
    case Px9NotAnsweredKind::NoUsableGate:
      if (!why.gate_drawn)
        return "the model's own check does not hold there: no 2D boundary can be drawn from its call";
      return "the model's own check does not hold there: no 2D boundary fits its call (" +
             fixed_text(why.contamination * 100.0, 0) + "% contamination)";
    case Px9NotAnsweredKind::Abstained: break;
  }
  return "the model abstained on this file";
}

}  // namespace

std::string shortest_float_text(float value) {
  char buf[64];
  // Without a precision, to_chars writes the fewest digits that read back as the same float: 0.3f
  // gives "0.3", not 0.300000012.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (r.ec != std::errc()) return fixed_text(value, 6);
  return std::string(buf, r.ptr);
}

std::string fixed_text(double value, int digits) {
  // The largest double has 309 digits before the point, so 400 characters leave ample room for the
  // few decimals asked for here.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits);
  if (r.ec != std::errc()) return "nan";
  return std::string(buf, r.ptr);
}

std::string render_px9_prediction_report(const Px9Report& r) {
  std::string out;
  out += "PX-9 gating model \u2014 sample " + r.sample_id + " (" + std::to_string(r.n_cells) +
         " events)\nMODEL: " + r.model_provenance + "\n\n";
  // Only the printed verdict is in upper case; the test for "abstain" further down uses the stored
  // spelling.
  out += "COMPETENCE VERDICT: " + upper_ascii(r.verdict) + "\n" + r.headline + "\n";
  // The fraction is a 32-bit figure; its percentage is taken in 32 bits too.
  const float novel_percent = static_cast<float>(r.novel_fraction) * 100.0f;
  out += "Distributional fit: " + r.distribution_status + " (" + fixed_text(novel_percent, 1) +
         "% of cells outside the trained region; ~1% is normal).\n";
  if (!r.reasons.empty()) {
    out += "Why:\n";
    for (const std::string& reason : r.reasons) out += "  - " + reason + "\n";
  }
  out += "\nRECOMMENDED ACTION: " + r.recommended_action + "\n";

  if (!r.suggested_gates.empty()) {
    bool any_usable = false;
    // The heading tells the assistant to place gates, so it is written only when at least one gate
    // is usable.
    for (const auto& g : r.suggested_gates) any_usable = any_usable || g.usable;
    if (any_usable) {
      out +=
          "\nPROPOSED GATES - call `apply_model_gates` to place these. Do NOT hand-write geometry for these "
          "populations; the model's own boundaries are better than an estimate and carry measured fidelity:\n";
      for (const auto& g : r.suggested_gates) {
        if (!g.usable) continue;
        const std::string nest = g.parent_population ? ", nested under " + *g.parent_population : std::string();
        // The two percentages have different bases: 0.93 captured and 0.08 contamination mean that
        // the gate holds 93% of the model's cells, and that 8% of what the gate holds was not
        // selected by the model.
        out += "  " + g.population + " (" + g.x_name + " x " + g.y_name + ")" + nest + ": captures " +
               fixed_text(g.captured_fraction * 100.0, 0) + "% of the cells the model selected; " +
               fixed_text(g.contamination_fraction * 100.0, 0) + "% of what it selects was NOT selected by the model\n";
      }
    }
    for (const auto& g : r.suggested_gates) {
      if (g.usable) continue;
      out += "  NO usable gate for " + g.population +
             ": a 2D boundary there would take in more cells the model rejected than cells it selected (" +
             fixed_text(g.contamination_fraction * 100.0, 0) +
             "% contamination). Do not draw one yourself to fill the gap - say the model did not answer this "
             "population on this file, and quote no count or percentage for it.\n";
    }
    out += "\n";
  }

  if (r.populations.empty()) {
    out += "\nNo populations were evaluated.\n";
  } else if (r.verdict == "abstain") {
    // This branch comes before the per-population check, so an abstention prints labels alone,
    // without figures or separate reasons.
    out +=
        "\nThe model ABSTAINED, so it answered none of these populations. Present no count or percentage for them "
        "and write none into gates:\n";
    for (const auto& p : r.populations) out += "  (withheld) " + p.label + ": not answered\n";
  } else {
    out += "\nPopulations:\n";
    for (const auto& p : r.populations) {
      // A population for which no gate was suggested is caught here too, though the gate section
      // above says nothing of it.
      if (const std::optional<Px9NotAnswered> why = px9_not_answered(r, p)) {
        out +=
            "  " + p.label + ": NOT ANSWERED - " + not_answered_text(*why) + ". Quote no count or percentage for it.\n";
        continue;
      }
      // percent_of_total is already a percentage and is not scaled, unlike the gate fractions
      // above: 12.5 prints as "12.50%".
      out += "  " + p.label + ": " + fixed_text(p.percent_of_total, 2) + "% of events (" +
             std::to_string(p.event_count) + " cells), mean probability " + fixed_text(p.mean_probability, 3) + " [" +
             chain_text(p.threshold_chain) + "]\n";
    }
  }
  if (!r.not_trained.empty())
    out += "\nNOT ATTEMPTED (outside trained repertoire): " + joined(r.not_trained, ", ") + "\n";
  if (!r.markers_unreadable.empty())
    out += "Markers in this panel the model cannot read: " + joined(r.markers_unreadable, ", ") + "\n";
  return out;
}

}  // namespace qv::ai
