// Whether a PX-9 population may be quoted with figures. A population's count
// and percentage are shown only where the model's own checks hold for it; a
// population they reject stays listed, as not answered, with the reason.
#pragma once

#include <optional>
#include <string>

#include "app/model/px9_report.hpp"

namespace qv::ai {

enum class Px9NotAnsweredKind {
  Abstained,     // the competence verdict declined the whole file
  Blocked,       // a step of its chain matched no cells
  NoUsableGate,  // no two-dimensional boundary fits the cells it called
};

struct Px9NotAnswered {
  Px9NotAnsweredKind kind;
  std::string step;            // Blocked: the step that matched no cells
  double contamination = 0.0;  // NoUsableGate: the gate's contamination fraction
  bool gate_drawn = true;      // NoUsableGate: false when no gate could be drawn from the call at all
};

/// Why the population's figures are withheld, or nothing when they hold.
std::optional<Px9NotAnswered> px9_not_answered(const Px9Report& report, const Px9PopulationResult& population);

/// The kind as the report's JSON carries it: "abstain", "blocked" or "unusable_gate".
const char* px9_not_answered_key(Px9NotAnsweredKind kind);

}  // namespace qv::ai
