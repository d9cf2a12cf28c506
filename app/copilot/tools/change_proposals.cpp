/*
 * Answers five requests for workspace changes by describing the change and attaching it as an
 * action, without carrying it out. Each handler validates its arguments first and hands a valid
 * request to proposal(), the one place where an action is attached. Compensation is also checked
 * against the file, and deleting or renaming against the gates in the workspace context. A request
 * that fails a check returns early with text and no action.
 */
#include "app/copilot/tools/change_proposals.hpp"

#include <exception>
#include <string_view>

#include "app/copilot/groundwork/tool_arguments.hpp"
#include "app/copilot/tools/gate_facts.hpp"
#include "app/copilot/groundwork/tool_result.hpp"
#include "app/analysis/fcs_info.hpp"

namespace qv::ai {

namespace {

// Builds the success result. The call's id is set here and ties the action to the request; the
// early returns go through tool_error_result or tool_text_result, which are not given the id.
ToolResult proposal(const ToolCall& call, std::string text, CopilotAction action) {
  ToolResult r;
  r.tool_call_id = call.id;
  r.text = std::move(text);
  r.actions.push_back(std::move(action));
  return r;
}

// Exact, lower-case match; "Log" is rejected.
bool is_transform_type(std::string_view t) { return t == "linear" || t == "logicle" || t == "asinh" || t == "log"; }

}  // namespace

ToolResult set_plot_parameters_tool(const ToolCall& call) {
  auto x = index_argument(call.arguments, "x_parameter_index");
  auto y = index_argument(call.arguments, "y_parameter_index");
  // Tests presence and not value, so index 0 is a valid channel.
  if (!x || !y) return tool_error_result("Both x_parameter_index and y_parameter_index are required");
  return proposal(
      call, "Plot will be updated to show parameter [" + std::to_string(*x) + "] vs [" + std::to_string(*y) + "].",
      SetPlotParametersAction{*x, *y});
}

// Both arguments have defaults: a call without them proposes a linear transform on both axes.
ToolResult set_transform_tool(const ToolCall& call) {
  auto axis = text_argument(call.arguments, "axis").value_or("both");
  auto type = text_argument(call.arguments, "transform_type").value_or("linear");
  if (!is_transform_type(type))
    return tool_error_result("Invalid transform type: " + type + ". Use linear, log, logicle, or asinh.");
  // Composed before the next line moves type and axis into the action; in the reverse order the
  // sentence would be built from moved-from strings.
  std::string text = "Transform will be set to '" + type + "' on " + axis + " axis.";
  return proposal(call, std::move(text), SetTransformAction{std::move(axis), std::move(type)});
}

// The file is read before the argument, because without a matrix no value of "enable" makes sense.
// That case is an ordinary answer and not an error, while a file that cannot be read is an error.
ToolResult toggle_compensation_tool(const ToolCall& call, const std::string& path) {
  bool has_compensation = false;
  try {
    has_compensation = build_fcs_info(path).has_compensation;
  } catch (const std::exception& e) {
    return tool_error_result(std::string("Failed to read file info: ") + e.what());
  }
  if (!has_compensation)
    return tool_text_result(
        "This file does not contain a spillover/compensation matrix. Compensation cannot be applied.");
  // Three cases: absent asks for a toggle, true for on, false for off. The optional goes into the
  // action unchanged, so whoever applies it can still tell a toggle from an explicit off.
  auto enable = bool_argument(call.arguments, "enable");
  const char* sentence = !enable   ? "Compensation will be toggled."
                         : *enable ? "Compensation will be enabled."
                                   : "Compensation will be disabled.";
  return proposal(call, std::string(sentence) + " The frontend will apply this change to the active display.",
                  ToggleCompensationAction{enable});
}

// The gate must exist in the context. Its this_conversation flag then decides both the wording and
// the action's destructive flag.
ToolResult delete_gate_tool(const ToolCall& call, const WorkspaceContext& context) {
  auto id = text_argument(call.arguments, "gate_id");
  if (!id) return tool_error_result("gate_id is required");
  const GateContextEntry* g = find_context_gate(context, *id);
  if (!g) return tool_error_result(gate_not_found_message(*id));
  // A gate made in this conversation is deleted with an ordinary approval, so the flag is false.
  if (g->this_conversation)
    return proposal(call, "Gate '" + g->name + "' [" + *id + "] will be deleted when you approve the action.",
                    DeleteGateAction{*id, false});
  std::string text = "DESTRUCTIVE: gate '" + g->name + "' [" + *id +
                     "] was not made by you in this conversation (made by: " + g->origin.value_or("not recorded") +
                     "). Deleting it discards that work. It is shown to the analyst as a destructive step that needs "
                     "its own approval and is never part of ";
  text += "\"Apply all\"";
  text +=
      ". Only propose this when the user asked to delete this gate; to improve on it, propose a new gate beside it "
      "and let the analyst compare. Tell the user plainly that this deletes existing work.";
  // The true flag is what marks the step as destructive in the data; the text above only tells the
  // model about it, so the two must stay in agreement.
  return proposal(call, std::move(text), DeleteGateAction{*id, true});
}

// Both arguments are required before the lookup. Unlike deletion, renaming makes no distinction by
// who created the gate.
ToolResult rename_gate_tool(const ToolCall& call, const WorkspaceContext& context) {
  auto id = text_argument(call.arguments, "gate_id");
  if (!id) return tool_error_result("gate_id is required");
  auto new_name = text_argument(call.arguments, "new_name");
  if (!new_name) return tool_error_result("new_name is required");
  const GateContextEntry* g = find_context_gate(context, *id);
  if (!g) return tool_error_result(gate_not_found_message(*id));
  // The sentence shows the old name from the context next to the new one; the action itself
  // carries only the id and the new name.
  return proposal(
      call, "Gate '" + g->name + "' [" + *id + "] will be renamed to '" + *new_name + "' when you approve the action.",
      RenameGateAction{*id, *new_name});
}

}  // namespace qv::ai
