// The checks a plan's cut step applies to each proposal before creating its
// gate, read from the proposal's provenance: a LOW-confidence cut (also per
// axis, naming the markers), and a viability cut that would not keep a
// plausible dye-dim live majority. A note refuses the proposal and says why.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/gating_plan/plan_copilot.hpp"
#include "core/json.hpp"

namespace qv::ai {

std::optional<std::string> low_confidence_note(const Json& definition);

// `what` names the gates not proposed ("memory subsets").
std::optional<std::string> low_confidence_axes_note(const Json& definition, std::span<const ChannelLabel> channels,
                                                    std::string_view parent_name, std::string_view what,
                                                    PlanCopilot& copilot);

std::optional<std::string> viability_cut_note(const Json& definition);

}  // namespace qv::ai
