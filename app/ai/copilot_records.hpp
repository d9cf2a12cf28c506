// The records the assistant's tool, gate-proposal and figure services share:
// the workspace snapshot the page sends with every assistant request (files,
// gates with their populations, plot, compensation, aliases, groups) and the
// outcome of one tool call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/gating/gate_description.hpp"

namespace qv::ai {

// One gate of the page's store, as the page saw it when it sent the request.
struct GateContextEntry {
  std::string id;
  std::string name;
  std::string gate_type;  // "rectangle", "polygon", "ellipse", "range", "quadrant", "boolean", "label"
  std::optional<std::string> parent_id;
  std::optional<std::uint64_t> event_count;
  std::optional<double> percent_of_parent;
  std::optional<std::string> axes;  // channel names in words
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

// The outcome of one tool call, written for the model.
struct ToolResult {
  std::string text;
  bool is_error = false;
};

}  // namespace qv::ai
