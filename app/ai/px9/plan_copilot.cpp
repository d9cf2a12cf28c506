/*
 * Lets the gating planner use the turn's text analysis, channel reading and gate tools through one
 * interface, mostly by forwarding. A guarded process-wide slot holds the factory that makes the
 * planner's helper; with no factory set, none is made.
 */
#include "app/ai/px9/plan_copilot.hpp"

#include <exception>
#include <utility>

#include "app/ai/channel_alias_table.hpp"
#include "app/ai/copilot_turn.hpp"
#include "app/commands/files/file_commands.hpp"
#include "core/sync.hpp"

namespace qv::ai {

namespace {
Guarded<PlanCopilotFactory>& factory_slot() {
  static Guarded<PlanCopilotFactory> f;
  return f;
}
}  // namespace

TurnPlanCopilot::TurnPlanCopilot(const WorkspaceContext& workspace, TurnGateContext& gate_context,
                                 GateToolService& gate_tools)
    : workspace_(workspace), gate_context_(gate_context), gate_tools_(gate_tools) {}

std::optional<GatingRequest> TurnPlanCopilot::analyze_gating_request(std::string_view text) {
  // The full qualification is needed: the bare name would find this method and recurse. The same
  // holds for the two marker forwarders below.
  return qv::ai::analyze_gating_request(text);
}

std::optional<std::vector<ChannelLabel>> TurnPlanCopilot::file_channels(const std::string& path) {
  // A standard exception while reading the file becomes an empty result, so the planner sees
  // missing channels and not an error.
  try {
    const FcsInfo info = build_fcs_info(path);
    return channel_alias_table(info.parameters, workspace_);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

MarkerTokenSet TurnPlanCopilot::channel_marker_tokens(const ChannelLabel& channel) {
  return qv::channel_marker_tokens(channel);
}

std::vector<std::string> TurnPlanCopilot::markers_named_in_text(std::string_view text,
                                                                std::span<const ChannelLabel> channels) {
  return qv::markers_named_in_text(text, channels);
}

ToolOutcome TurnPlanCopilot::execute_gate_tool(const ToolCall& call) { return gate_tools_.execute(gate_context_, call); }

PlanCopilotFactory set_plan_copilot_factory(PlanCopilotFactory factory) {
  // Gives back the factory it replaces, so a caller can put it back later.
  return factory_slot().with([&](PlanCopilotFactory& f) { return std::exchange(f, std::move(factory)); });
}

std::unique_ptr<PlanCopilot> make_plan_copilot(const GatingPlanInput& input) {
  PlanCopilotFactory f = factory_slot().with([](PlanCopilotFactory& slot) { return slot; });
  // Null is a normal answer here, and callers must test for it.
  if (!f) return nullptr;
  return f(input);
}

}  // namespace qv::ai
