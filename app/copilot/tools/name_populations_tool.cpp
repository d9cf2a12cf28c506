/*
 * Builds a text that asks the language model to name populations from the positive and negative
 * markers it passed for each gate. name_populations_tool first gathers the markers of all gates
 * and, when a file is open, refuses the whole call if the panel lacks one of them. Otherwise it
 * writes one profile per gate, with figures looked up in the workspace, and adds the naming
 * instruction.
 */
#include "app/copilot/tools/name_populations_tool.hpp"

#include <exception>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/groundwork/system_prompt.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "app/copilot/tools/gate_facts.hpp"
#include "app/copilot/groundwork/tool_result.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

namespace {

// The separator goes between items only; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& items, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += sep;
    out += items[i];
  }
  return out;
}

// A missing key gives an empty list, so callers need no null check.
std::vector<std::string> markers_of(const Json& gate, std::string_view key) {
  const Json* list = tool_argument(gate, key);
  return list ? text_elements(*list) : std::vector<std::string>{};
}

// The id, name and markers come from the model's arguments, the figures from the workspace.
// Missing text gets a placeholder instead of failing the call, and an id the workspace does not
// know leaves the figures out.
std::string profile_line(const Json& gate, const WorkspaceContext& context) {
  const std::string id = text_argument(gate, "gate_id").value_or("unknown");
  const std::string name = text_argument(gate, "current_name").value_or("unnamed");
  std::string stats;
  if (const GateContextEntry* g = find_context_gate(context, id))
    stats = " (" + std::to_string(g->event_count.value_or(0)) + " events, " +
            one_decimal(g->percent_of_parent.value_or(0.0)) + "%)";
  const auto positives = markers_of(gate, "positive_markers");
  const auto negatives = markers_of(gate, "negative_markers");
  std::string out = "Gate '" + name + "' [" + id + "]" + stats + ":\n";
  // Both lists share one line: positives CD3 and CD4 with negative CD8 give "  Positive: CD3, CD4
  // Negative: CD8". A gate without markers keeps just its heading.
  if (!positives.empty()) out += "  Positive: " + joined(positives, ", ");
  if (!negatives.empty()) out += "  Negative: " + joined(negatives, ", ");
  return out;
}

// Markers of the request that no channel of the file carries on its own;
// empty when the file's summary cannot be had (the check is then skipped).
std::vector<std::string> unmeasured_markers(const Json& gates, const WorkspaceContext& context,
                                            const std::string& path) {
  FcsInfo info;
  try {
    info = build_fcs_info(path);
  } catch (const std::exception&) {
    return {};
  }
  const auto panel = channel_alias_table(info.parameters, context);
  // The lookup works on running text, so the markers of all gates are joined with spaces and
  // checked in one pass.
  return markers_named_in_text(joined(marker_names_of_gates(gates), " "), panel);
}

}  // namespace

std::vector<std::string> marker_names_of_gates(const Json& gates) {
  std::vector<std::string> out;
  if (!gates.is_array()) return out;
  for (const auto& g : gates) {
    // This key order fixes the order of the result, positives before negatives within each gate,
    // and so the text handed to the marker check.
    for (auto key : {"positive_markers", "negative_markers"}) {
      auto list = markers_of(g, key);
      out.insert(out.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    }
  }
  return out;
}

ToolResult name_populations_tool(const Json& args, const WorkspaceContext& context,
                                 const std::optional<std::string>& path) {
  const Json* gates = tool_argument(args, "gates");
  // An empty array passes and gives the heading and the instruction without profiles; only a
  // missing or non-array value is refused.
  if (!gates || !gates->is_array()) return tool_error_result("gates array is required");
  // Runs before any profile is written, so one unmeasured marker in one gate withholds the
  // profiles of all gates.
  if (path) {
    const auto missing = unmeasured_markers(*gates, context, *path);
    if (!missing.empty())
      return tool_error_result(
          "Not measured on its own in this file: " + joined(missing, ", ") +
          ". No population here can be named or described by these markers. Tell the user plainly that the file "
          "does not measure them, and name populations only after markers list_parameters shows on their own "
          "channel.");
  }
  std::vector<std::string> lines;
  lines.reserve(gates->size());
  for (const auto& g : *gates) lines.push_back(profile_line(g, context));
  return tool_text_result(
      "Population marker profiles:\n" + joined(lines, "\n") +
      "\n\nBased on these marker expression patterns, suggest biologically meaningful names using standard "
      "immunology nomenclature (e.g., CD3+CD4+ T helper cells, CD3+CD8+ cytotoxic T cells, CD19+ B cells, "
      "CD3-CD56+ NK cells).");
}

}  // namespace qv::ai
