// The records the assistant's tool, gate-proposal and figure services share:
// the workspace snapshot the page sends with every assistant request (files,
// gates with their populations, plot, compensation, aliases, groups), the
// workspace changes a tool proposes for the analyst's approval, and the
// outcome of one tool call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/gating/gate_description.hpp"
#include "core/json.hpp"

namespace qv::ai {

// One gate of the page's store, as the page saw it when it sent the request.
struct GateContextEntry {
  std::string id;
  std::string name;
  std::string gate_type;  // "rectangle", "polygon", "ellipse", "range", "quadrant", "boolean", "label"
  std::optional<std::string> parent_id;
  std::optional<std::uint64_t> event_count;
  std::optional<double> percent_of_parent;
  std::optional<std::string> axes;          // channel names in words
  std::optional<GateSpec> population_gate;  // the gate and its ancestors, for the active file
  std::optional<std::vector<std::uint64_t>> axis_indices;
  std::optional<std::string> origin;  // who made it, in words
  bool this_conversation = false;
};

struct PlotContext {
  std::uint64_t x_parameter = 0;
  std::uint64_t y_parameter = 0;
  std::string x_transform;
  std::string y_transform;
};

struct ParameterAlias {
  std::uint64_t index = 0;
  std::string alias;
};

struct OpenFileEntry {
  std::string name;
  std::string path;
};

struct SampleGroupEntry {
  std::string id;
  std::string name;
  std::vector<std::string> file_paths;
};

// A read-only snapshot for one command; nothing of it outlives the command.
struct WorkspaceContext {
  std::optional<std::string> active_file_path;
  std::vector<GateContextEntry> gates;
  std::optional<PlotContext> current_plot;
  std::optional<std::vector<std::string>> spillover_channels;
  std::optional<std::vector<double>> spillover_values;  // row-major
  std::optional<std::vector<ParameterAlias>> parameter_aliases;
  std::optional<std::vector<OpenFileEntry>> open_files;
  std::optional<std::vector<SampleGroupEntry>> sample_groups;
};

// The workspace changes a tool may propose; nothing is changed until the
// analyst approves one on the page.
struct CreateGateAction {
  Json definition;  // the tool's argument object as the gate-proposal service made it
  bool operator==(const CreateGateAction&) const = default;
};
struct SetPlotParametersAction {
  std::uint64_t x_parameter = 0;
  std::uint64_t y_parameter = 0;
  bool operator==(const SetPlotParametersAction&) const = default;
};
struct SetTransformAction {
  std::string axis;
  std::string transform_type;  // "linear", "log", "logicle" or "asinh"
  bool operator==(const SetTransformAction&) const = default;
};
struct ToggleCompensationAction {
  std::optional<bool> enable;  // none: toggle the current state
  bool operator==(const ToggleCompensationAction&) const = default;
};
struct DeleteGateAction {
  std::string gate_id;
  bool destructive = false;  // the gate was not made in this conversation
  bool operator==(const DeleteGateAction&) const = default;
};
struct RenameGateAction {
  std::string gate_id;
  std::string new_name;
  bool operator==(const RenameGateAction&) const = default;
};
using CopilotAction = std::variant<CreateGateAction, SetPlotParametersAction, SetTransformAction,
                                   ToggleCompensationAction, DeleteGateAction, RenameGateAction>;

// Why create_gate refused a gate, as the turn's stop notice words it.
enum class GateFailureKind : std::uint8_t { DisjointFromData = 0, PanelMismatch = 1, Mixed = 2, TypedByHand = 3 };

// A gate proposal a call made, as the proposer recorded it: its id ("P3")
// and the gate's name.
struct ProposedGate {
  std::string id;
  std::string name;
  bool operator==(const ProposedGate&) const = default;
};

// What execute_tool answers for one tool call: what the model reads, whether
// it is a refusal or failure, and the changes proposed for the analyst.
struct ToolResult {
  std::string tool_call_id;  // the call's id where the tool fills it, else empty
  std::string text;
  bool is_error = false;
  std::vector<CopilotAction> actions;
  // Set where a refusal's text is written; the turn decides on these, never
  // on the text.
  GateFailureKind failure = GateFailureKind::Mixed;
  std::vector<std::string> missing_channels{};  // markers this file does not measure, repeats kept
  bool operator==(const ToolResult&) const = default;
};

}  // namespace qv::ai
