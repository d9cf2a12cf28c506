// What the PX-9 gating plan uses of the Copilot, and nothing more: the
// request analysis, the active file's channel table, the marker and channel
// tests of the gate tools, the conversation's proposals and pending gates,
// and the gate tool executor through which every plan step runs. A turn gets
// a plan only while a factory supplies a binding (set_plan_copilot_factory).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/conversation/turn_tool_service.hpp"
#include "app/copilot/proposals/gate_vocabulary.hpp"
#include "core/ai/chat.hpp"
#include "core/ai/request/gating_request.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

struct GatingPlanInput;

class PlanCopilot {
 public:
  virtual ~PlanCopilot() = default;

  // Request reading and the file's channels.
  virtual std::optional<GatingRequest> analyze_gating_request(std::string_view text) = 0;
  // The channel table of the file (name and marker text per channel); none
  // when the file cannot be loaded and described.
  virtual std::optional<std::vector<ChannelLabel>> file_channels(const std::string& path) = 0;
  virtual MarkerTokenSet channel_marker_tokens(const ChannelLabel& channel) = 0;
  virtual std::vector<std::string> markers_named_in_text(std::string_view text,
                                                         std::span<const ChannelLabel> channels) = 0;

  // One gate tool call in the conversation's executor context.
  virtual TurnToolOutcome execute_gate_tool(const ToolCall& call) = 0;

  // Channel and name tests of the gate tools.
  virtual std::optional<QcKind> qc_kind_by_channels(std::string_view gate_name,
                                                    std::span<const std::uint64_t> channel_indices,
                                                    std::span<const ChannelLabel> channels) = 0;
  virtual bool is_exclusion_population_name(std::string_view name) = 0;
  // Fluorescence by its name and no time channel by its name or label.
  virtual bool is_marker_channel(const ChannelLabel& channel) = 0;
  virtual bool is_viability_channel(const ChannelLabel& channel) = 0;
  virtual std::optional<std::string> single_marker_of_channel(const ChannelLabel& channel) = 0;
  // `detector` is "FSC" or "SSC".
  virtual std::optional<std::size_t> find_scatter_pulse_channel(std::span<const ChannelLabel> channels,
                                                                std::string_view detector) = 0;
  virtual std::optional<std::size_t> resolve_marker_channel(const Json& arguments,
                                                            std::span<const ChannelLabel> channels) = 0;

  // The conversation's proposals and pending gates.
  // The gate definition of proposal `id` ("P3"), ids compared ignoring ASCII case.
  virtual std::optional<Json> gate_proposal_definition(std::string_view id) = 0;
  // Names of the pending gates still counted, in list order.
  virtual std::vector<std::string> pending_gate_names() = 0;
};

// The binding to what exists: the request analysis of core/ai, the file
// cache's description with the assistant's channel table, the panel's marker
// tokens, the gate tools' channel tests, and the turn's tool service
// (`TurnToolService`).
// The proposals and pending gates are the turn's own (`gate_context`).
class TurnPlanCopilot : public PlanCopilot {
 public:
  TurnPlanCopilot(const WorkspaceContext& workspace, TurnGateContext& gate_context, TurnToolService& gate_tools);

  std::optional<GatingRequest> analyze_gating_request(std::string_view text) override;
  std::optional<std::vector<ChannelLabel>> file_channels(const std::string& path) override;
  MarkerTokenSet channel_marker_tokens(const ChannelLabel& channel) override;
  std::vector<std::string> markers_named_in_text(std::string_view text,
                                                 std::span<const ChannelLabel> channels) override;
  TurnToolOutcome execute_gate_tool(const ToolCall& call) override;

  // The gate tools' own channel and name tests.
  std::optional<QcKind> qc_kind_by_channels(std::string_view gate_name, std::span<const std::uint64_t> channel_indices,
                                            std::span<const ChannelLabel> channels) override;
  bool is_exclusion_population_name(std::string_view name) override;
  bool is_marker_channel(const ChannelLabel& channel) override;
  bool is_viability_channel(const ChannelLabel& channel) override;
  std::optional<std::string> single_marker_of_channel(const ChannelLabel& channel) override;
  std::optional<std::size_t> find_scatter_pulse_channel(std::span<const ChannelLabel> channels,
                                                        std::string_view detector) override;
  std::optional<std::size_t> resolve_marker_channel(const Json& arguments,
                                                    std::span<const ChannelLabel> channels) override;

  std::optional<Json> gate_proposal_definition(std::string_view id) override;
  std::vector<std::string> pending_gate_names() override;

 protected:
  const WorkspaceContext& workspace_;
  TurnGateContext& gate_context_;
  TurnToolService& gate_tools_;
};

// Makes the plan's binding for one turn; null gives the turn no plan.
using PlanCopilotFactory = std::function<std::unique_ptr<PlanCopilot>(const GatingPlanInput&)>;

// Replaces the factory (an empty one: no binding); the previous one back.
PlanCopilotFactory set_plan_copilot_factory(PlanCopilotFactory factory);
std::unique_ptr<PlanCopilot> make_plan_copilot(const GatingPlanInput& input);

}  // namespace qv::ai
