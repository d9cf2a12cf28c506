#include "app/model/px9_answered.hpp"

namespace qv::ai {

std::optional<Px9NotAnswered> px9_not_answered(const Px9Report& report, const Px9PopulationResult& population) {
  if (report.verdict == "abstain") return Px9NotAnswered{Px9NotAnsweredKind::Abstained, {}, 0.0};
  if (population.blocked_by) return Px9NotAnswered{Px9NotAnsweredKind::Blocked, *population.blocked_by, 0.0};
  // The gate fit is the check of the per-cell call: a call no boundary can
  // hold without taking in more rejected cells than selected ones (or one
  // nested in such a gate) is not a figure to quote.
  bool drawn = false;
  for (const Px9SuggestedGate& g : report.suggested_gates) {
    if (g.population != population.population) continue;
    if (!g.usable) return Px9NotAnswered{Px9NotAnsweredKind::NoUsableGate, {}, g.contamination_fraction};
    drawn = true;
  }
  // No gate at all: the call has too few cells (or they lie on a line) for a
  // boundary, so nothing checked it. Measured on simulated files, such calls
  // of 0-2 cells stood for populations of hundreds to thousands.
  if (!drawn) return Px9NotAnswered{Px9NotAnsweredKind::NoUsableGate, {}, 0.0, false};
  return std::nullopt;
}

const char* px9_not_answered_key(Px9NotAnsweredKind kind) {
  switch (kind) {
    case Px9NotAnsweredKind::Abstained: return "abstain";
    case Px9NotAnsweredKind::Blocked: return "blocked";
    case Px9NotAnsweredKind::NoUsableGate: return "unusable_gate";
  }
  return "unusable_gate";
}

}  // namespace qv::ai
