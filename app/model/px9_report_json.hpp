// The JSON form of a PX-9 prediction report, as the page and the assistant's
// model tools read it: keys in the record's declared order, non-finite numbers
// null, 32-bit figures written in their own shortest form.
#pragma once

#include "app/model/px9_report.hpp"
#include "core/json.hpp"

namespace qv::ai {

/// One population, with "not_answered": why its figures are withheld
/// (`px9_not_answered_key`), or null when they may be quoted.
Json px9_population_result_json(const Px9Report& r, const Px9PopulationResult& p);
Json px9_suggested_gate_json(const Px9SuggestedGate& g);
Json px9_report_json(const Px9Report& r);

}  // namespace qv::ai
