// A scripted `TurnToolService` (the turn's tool service), which the page
// tests install with the command "copilot_test_tool_script" (registered only
// under --test-commands): each tool call takes the next outcome of the script
// (result, error flag, actions, only_pending); calls past its end are
// answered as an unknown tool. Loading a script replaces the binding of every
// later turn.
#pragma once

#include <vector>

#include "app/copilot/conversation/turn_tool_service.hpp"
#include "core/json.hpp"

namespace qv::ai {

// {"type": ..., ...} as the reply writes it; throws JsonError.
CopilotAction read_copilot_action(const Json& v);
// {"result", "is_error", "actions", "only_pending"}; all but result optional.
TurnToolOutcome read_turn_tool_outcome(const Json& v);

// {"outcomes": [OUTCOME...], "moved_gates": [{"gate", "parent"}...]}, or null
// to restore the production binding.
void install_scripted_tool_service(const Json& script);

// Registers "copilot_test_tool_script" {script}; once per process.
void register_copilot_test_commands();

}  // namespace qv::ai
