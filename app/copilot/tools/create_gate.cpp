/*
 * Turns a create_gate call into one result: an error listing what blocks the gate, or a pending
 * text carrying one action. An unresolved parent or arguments that are not an object end the call
 * at once. Without an open file, or when reading it fails, just the shape is checked. Otherwise
 * labels, marker index, ancestor selections and range cache are gathered first, because the full
 * validation reads them all.
 */
#include "app/copilot/tools/create_gate.hpp"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/channels/channel_range_cache.hpp"
#include "app/copilot/channels/compensation_context.hpp"
#include "app/copilot/groundwork/gate_arguments.hpp"
#include "app/copilot/tools/gate_validation.hpp"
#include "app/copilot/tools/gate_verdict_text.hpp"
#include "app/analysis/fcs_info.hpp"

namespace qv::ai {

namespace {

// Text, failure kind and missing channels are derived from the same codes, so they cannot
// disagree.
ToolResult refusal(const ToolCall& call, const std::vector<std::string>& reasons) {
  ToolResult r;
  r.tool_call_id = call.id;
  r.text = render_gate_refusal(reasons);
  r.is_error = true;
  r.failure = gate_refusal_kind(reasons);
  r.missing_channels = missing_marker_names(reasons);
  return r;
}

ToolResult prepared(const ToolCall& call, const std::vector<std::string>& warnings) {
  ToolResult r;
  r.tool_call_id = call.id;
  r.text = render_pending_gate_text(call.arguments) + render_placeholder_note(warnings);
  r.actions.emplace_back(CreateGateAction{call.arguments});
  return r;
}

ToolResult from_outcome(const ToolCall& call, const ValidationOutcome& outcome) {
  // A refusal does not mention the placeholder: the model has to resend anyway.
  return outcome.reasons.empty() ? prepared(call, outcome.warnings) : refusal(call, outcome.reasons);
}

}  // namespace

ToolResult prepare_create_gate(const ParentResolution& parent, const ToolCall& call, const WorkspaceContext& context) {
  if (parent.unresolved) return refusal(call, {"parent_unresolved:" + *parent.unresolved});
  const Json& args = call.arguments;
  if (!args.is_object()) return refusal(call, {"arguments_not_an_object"});
  if (!context.active_file_path) return from_outcome(call, validate_gate_shape(args));

  const std::string& path = *context.active_file_path;
  std::optional<FcsInfo> info;
  try {
    info = build_fcs_info(path);
  } catch (const std::exception&) {
    // The file's own trouble is reported by the tools that read it; the
    // shape can still be checked.
    return from_outcome(call, validate_gate_shape(args));
  }

  // Compensated ranges are put into the cache before validation, whose data check then looks
  // ranges up through this same cache.
  ChannelRangeCache cache;
  const CompensationCheck compensation = check_compensation_context(context);
  if (compensation.compensation) {
    const std::vector<std::uint64_t> axes = read_axis_indices(args, info->parameter_count);
    prefetch_compensated_ranges(path, axes, compensation.compensation, cache);
  }
  const std::vector<ChannelLabel> labels = channel_alias_table(info->parameters, context);
  const PanelMarkerIndex markers = build_panel_marker_index(labels);
  SelectedMarkers selected;
  // Selections accumulate over the whole ancestry, so a marker gated by a grandparent also counts.
  for (const AncestorEntry& entry : parent.ancestry) gate_axes_label(selected, entry, labels, markers);
  // The view holds references to path, markers and cache and a span over labels, so it must not
  // outlive these locals.
  const GateFileView file{path, info->parameter_count, labels, markers, cache};
  return from_outcome(call, validate_proposed_gate(args, file, &selected));
}

}  // namespace qv::ai
