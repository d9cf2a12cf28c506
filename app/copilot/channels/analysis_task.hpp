// The one way the assistant's tools load event values: the chosen channels of
// a population (the whole file, or the events inside a gate and all its
// ancestors), raw or compensated, loaded on the runtime's blocking pool from
// owned copies of the request while the tool's task waits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/copilot/channels/compensation_context.hpp"
#include "app/session/population.hpp"
#include "core/gating/gate_description.hpp"

namespace qv::ai {

// The columns in request order (event order, non-finite values kept), or the
// loader's message unchanged, or "the analysis task failed to complete: {}"
// when the task itself ended abnormally.
std::variant<PopulationColumns, std::string> run_population_columns_task(
    const std::vector<std::uint64_t>& indices, const std::string& path, const std::optional<GateSpec>& population,
    const std::optional<CompensationContext>& compensation);

}  // namespace qv::ai
