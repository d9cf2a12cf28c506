#include "app/gating_plan/plan_copilot.hpp"

#include <exception>
#include <utility>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/copilot_turn.hpp"
#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/channels/pulse_channels.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/ascii.hpp"
#include "core/sync.hpp"

namespace qv::ai {

namespace {
Guarded<PlanCopilotFactory>& factory_slot() {
  static Guarded<PlanCopilotFactory> f;
  return f;
}
}  // namespace

TurnPlanCopilot::TurnPlanCopilot(const WorkspaceContext& workspace, TurnGateContext& gate_context,
                                 TurnToolService& gate_tools)
    : workspace_(workspace), gate_context_(gate_context), gate_tools_(gate_tools) {}

std::optional<GatingRequest> TurnPlanCopilot::analyze_gating_request(std::string_view text) {
  return qv::ai::analyze_gating_request(text);
}

std::optional<std::vector<ChannelLabel>> TurnPlanCopilot::file_channels(const std::string& path) {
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

TurnToolOutcome TurnPlanCopilot::execute_gate_tool(const ToolCall& call) {
  return gate_tools_.execute(gate_context_, call);
}

std::optional<QcKind> TurnPlanCopilot::qc_kind_by_channels(std::string_view gate_name,
                                                           std::span<const std::uint64_t> channel_indices,
                                                           std::span<const ChannelLabel> channels) {
  return qv::ai::qc_kind_by_channels(gate_name, channel_indices, channels);
}

bool TurnPlanCopilot::is_exclusion_population_name(std::string_view name) {
  return qv::ai::is_exclusion_population_name(name);
}

bool TurnPlanCopilot::is_marker_channel(const ChannelLabel& channel) { return qv::ai::is_marker_channel(channel); }

bool TurnPlanCopilot::is_viability_channel(const ChannelLabel& channel) {
  return qv::ai::is_viability_channel(channel);
}

std::optional<std::string> TurnPlanCopilot::single_marker_of_channel(const ChannelLabel& channel) {
  return qv::ai::single_marker_of_channel(channel);
}

std::optional<std::size_t> TurnPlanCopilot::find_scatter_pulse_channel(std::span<const ChannelLabel> channels,
                                                                       std::string_view detector) {
  std::vector<std::string> names;
  names.reserve(channels.size());
  for (const ChannelLabel& c : channels) names.push_back(c.name);
  return qv::ai::find_scatter_pulse_channel(names, detector);
}

std::optional<std::size_t> TurnPlanCopilot::resolve_marker_channel(const Json& arguments,
                                                                   std::span<const ChannelLabel> channels) {
  const std::vector<ChannelLabel> list(channels.begin(), channels.end());
  auto r = qv::ai::resolve_marker_channel(arguments, list);
  if (const std::size_t* i = std::get_if<std::size_t>(&r)) return *i;
  return std::nullopt;
}

std::optional<Json> TurnPlanCopilot::gate_proposal_definition(std::string_view id) {
  for (const GateProposal& p : gate_context_.proposals.proposals)
    if (ascii_iequals(p.id, id)) return p.arguments;
  return std::nullopt;
}

std::vector<std::string> TurnPlanCopilot::pending_gate_names() {
  std::vector<std::string> names;
  names.reserve(gate_context_.proposals.pending.size());
  for (const PendingGate& g : gate_context_.proposals.pending) names.push_back(g.name);
  return names;
}

PlanCopilotFactory set_plan_copilot_factory(PlanCopilotFactory factory) {
  return factory_slot().with([&](PlanCopilotFactory& f) { return std::exchange(f, std::move(factory)); });
}

std::unique_ptr<PlanCopilot> make_plan_copilot(const GatingPlanInput& input) {
  PlanCopilotFactory f = factory_slot().with([](PlanCopilotFactory& slot) { return slot; });
  if (!f) return nullptr;
  return f(input);
}

}  // namespace qv::ai
