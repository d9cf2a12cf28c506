// The JSON form of a proposed workspace change as the page receives it: an
// object whose first key is "type" (the tool's name), then the change's own
// fields.
#pragma once

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

// toggle_compensation writes "enable" as null for a toggle; delete_gate writes
// "destructive" only when it is true.
Json copilot_action_json(const CopilotAction& action);

// "create_gate", "set_plot_parameters", ...
const char* copilot_action_type(const CopilotAction& action);

}  // namespace qv::ai
