/*
 * Maps a tool call's name to the function that answers it, passing on the arguments and workspace
 * data that function takes. Tools that can be answered without an open file are tried first, then
 * those that need one, each behind its own check of the active path. Some known names are refused
 * with a text of their own, so the model can tell them from a misspelt tool. Standard and other
 * exceptions stop at the outer function and come back as error results.
 */
#include "app/ai/tool_executor.hpp"

#include <exception>
#include <string>
#include <string_view>

#include "app/ai/tool_bodies/change_proposals.hpp"
#include "app/ai/tool_bodies/compensation_matrix_listing.hpp"
#include "app/ai/tool_bodies/file_facts.hpp"
#include "app/ai/tool_bodies/gate_facts.hpp"
#include "app/ai/tool_bodies/name_populations_tool.hpp"
#include "app/ai/tool_result.hpp"

namespace qv::ai {

namespace {

constexpr std::string_view kFiguresRefusal = "Figures can be built only in the Copilot panel of the app.";
constexpr std::string_view kConversationOnlyRefusal = "This tool runs only inside a Copilot conversation.";

ToolResult unknown_tool(const ToolCall& call) {
  ToolResult r;
  r.tool_call_id = call.id;
  r.text = "Unknown tool: " + call.name;
  r.is_error = true;
  return r;
}

// Tools whose bodies are not in this build yet: the gate preparation, the
// built-in model, and the statistics and clustering of the events.
ToolResult not_yet_available(std::string_view name) {
  return tool_error_result(std::string(name) +
                           " is not available in this version of the app. Tell the user it cannot be run here yet.");
}

ToolResult dispatch(const ToolCall& call, const WorkspaceContext& context) {
  const std::string_view name = call.name;
  // The shortest name handled below, list_gates, has 10 characters and the longest,
  // analyze_bivariate_distribution, has 30. A tool whose name falls outside that range is unknown
  // even if it is listed below, so the bounds must move with the names.
  if (name.size() < 10 || name.size() > 30) return unknown_tool(call);
  const Json& args = call.arguments;
  const auto& file = context.active_file_path;
  auto no_file = [] { return tool_error_result(kNoFileLoadedMessage); };

  // No file needed.
  if (name == "list_gates") return list_gates_tool(context);
  if (name == "evaluate_gate") return evaluate_gate_tool(args, context);
  if (name == "set_plot_parameters") return set_plot_parameters_tool(call);
  if (name == "set_transform") return set_transform_tool(call);
  if (name == "delete_gate") return delete_gate_tool(call, context);
  if (name == "rename_gate") return rename_gate_tool(call, context);
  // Gets the optional path as it is, so an absent file is left for the tool to handle.
  if (name == "name_populations") return name_populations_tool(args, context, file);
  if (name == "build_figure" || name == "export_figure") return tool_error_result(kFiguresRefusal);
  if (name == "create_quadrant_gates" || name == "create_boolean_gate")
    return tool_error_result(kConversationOnlyRefusal);
  // Their own preparation checks the file.
  if (name == "create_gate" || name == "apply_model_gates") return not_yet_available(name);

  // The open-file guard comes before any argument is read.
  if (name == "toggle_compensation")
    return file ? toggle_compensation_tool(call, *file) : tool_error_result("No file loaded");
  if (name == "list_parameters") return file ? list_parameters_tool(*file, context) : no_file();
  if (name == "get_sample_metadata") return file ? get_sample_metadata_tool(*file) : no_file();
  if (name == "suggest_gating_strategy") return file ? suggest_gating_strategy_tool(*file, args) : no_file();
  if (name == "get_compensation_matrix") return file ? get_compensation_matrix_tool(*file) : no_file();
  // A missing file is reported first, so get_statistics without an open file gives the no-file
  // text, while create_gate above gives the same refusal with or without one.
  if (name == "get_statistics" || name == "analyze_distributions" || name == "analyze_bivariate_distribution" ||
      name == "run_statistical_test" || name == "run_auto_gate" || name == "predict_populations")
    return file ? not_yet_available(name) : no_file();
  return unknown_tool(call);
}

}  // namespace

ToolResult execute_tool(const ToolCall& call, const WorkspaceContext& context) {
  try {
    return dispatch(call, context);
  } catch (const std::exception& e) {
    return tool_error_result(e.what());
  } catch (...) {
    // Takes what is thrown but does not derive from std::exception, which would otherwise escape
    // to the caller.
    return tool_error_result("the tool failed unexpectedly");
  }
}

}  // namespace qv::ai
