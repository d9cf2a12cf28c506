#include "app/copilot/tools/tool_executor.hpp"

#include <exception>
#include <string>
#include <string_view>

#include "app/copilot/tools/create_gate.hpp"
#include "app/copilot/records/parent_resolution.hpp"
#include "app/copilot/tools/model_gates_tool.hpp"
#include "app/model/prediction_memory.hpp"
#include "app/model/report_text.hpp"
#include "app/copilot/tools/change_proposals.hpp"
#include "app/copilot/tools/compensation_matrix_listing.hpp"
#include "app/copilot/tools/file_facts.hpp"
#include "app/copilot/tools/gate_facts.hpp"
#include "app/copilot/tools/auto_gate_tool.hpp"
#include "app/copilot/tools/name_populations_tool.hpp"
#include "app/copilot/tools/population_statistics.hpp"
#include "app/copilot/records/tool_result.hpp"
#include "app/dispatch/blocking_call.hpp"
#include "app/dispatch/dispatcher.hpp"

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

ToolResult apply_model_gates_tool(const ToolCall& call, const WorkspaceContext& context) {
  Px9ToolOutcome o = run_px9_model_tool(std::nullopt, std::nullopt, call, context.active_file_path);
  ToolResult r;
  r.tool_call_id = std::move(o.tool_call_id);
  r.text = std::move(o.text);
  r.is_error = o.is_error;
  return r;
}

// The names as the model sent them (resolved by the task); text elements of a
// list only, no request without a list.
ToolResult predict_populations_tool(const ToolCall& call, const std::string& path) {
  std::optional<std::vector<std::string>> requested;
  if (call.arguments.is_object()) {
    const auto it = call.arguments.find("populations");
    if (it != call.arguments.end() && it->is_array()) {
      requested.emplace();
      for (const Json& v : *it)
        if (v.is_string()) requested->push_back(v.get<std::string>());
    }
  }
  // On the blocking pool: inference takes seconds and must not hold a worker.
  Px9TaskResult result;
  try {
    result = run_on_blocking_pool_as<Px9TaskResult>("the gating model task failed to complete",
                                                    [path, requested] { return run_px9_prediction_task(path, requested); });
  } catch (const CommandError& e) {
    return tool_error_result(e.what());
  }
  std::string text;
  if (result.reused)
    text = "(PX-9's prediction for this file from earlier in this session, reused: same file, same populations; no "
           "new inference.)\n";
  text += render_px9_prediction_report(result.report);
  return tool_text_result(std::move(text));
}

ToolResult dispatch(const ToolCall& call, const WorkspaceContext& context) {
  const std::string_view name = call.name;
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
  if (name == "name_populations") return name_populations_tool(args, context, file);
  if (name == "build_figure" || name == "export_figure") return tool_error_result(kFiguresRefusal);
  if (name == "create_quadrant_gates" || name == "create_boolean_gate")
    return tool_error_result(kConversationOnlyRefusal);
  // Their own preparation checks the file.
  if (name == "create_gate") return prepare_create_gate(resolve_parent_gate(args, context.gates), call, context);
  if (name == "apply_model_gates") return apply_model_gates_tool(call, context);

  // The open-file guard comes before any argument is read.
  if (name == "toggle_compensation")
    return file ? toggle_compensation_tool(call, *file) : tool_error_result("No file loaded");
  if (name == "list_parameters") return file ? list_parameters_tool(*file, context) : no_file();
  if (name == "get_sample_metadata") return file ? get_sample_metadata_tool(*file) : no_file();
  if (name == "suggest_gating_strategy") return file ? suggest_gating_strategy_tool(*file, args) : no_file();
  if (name == "predict_populations") return file ? predict_populations_tool(call, *file) : no_file();
  if (name == "get_compensation_matrix") return file ? get_compensation_matrix_tool(*file) : no_file();
  if (name == "get_statistics") return file ? get_statistics_tool(args, context, *file) : no_file();
  if (name == "analyze_distributions") return file ? analyze_distributions_tool(args, context, *file) : no_file();
  if (name == "analyze_bivariate_distribution")
    return file ? analyze_bivariate_distribution_tool(args, context, *file) : no_file();
  if (name == "run_statistical_test") return file ? run_statistical_test_tool(args, context, *file) : no_file();
  if (name == "run_auto_gate") return file ? run_auto_gate_tool(args, context, *file) : no_file();
  return unknown_tool(call);
}

}  // namespace

ToolResult execute_tool(const ToolCall& call, const WorkspaceContext& context) {
  try {
    return dispatch(call, context);
  } catch (const std::exception& e) {
    return tool_error_result(e.what());
  } catch (...) {
    return tool_error_result("the tool failed unexpectedly");
  }
}

}  // namespace qv::ai
