/*
 * Routes a tool call by its exact name to the function that reads its arguments and answers with a
 * ToolResult. execute_tool calls dispatch, which scans kToolRoutes, a table built at compile time
 * from the shared tool list and the equally named functions in namespace body. Those functions
 * give tools with differing parameter lists one signature, and many of them refuse the call when
 * the snapshot has no active file. Exceptions from a tool are turned into error results in
 * execute_tool. Nothing is kept here between calls.
 */
#include "app/copilot/tools/tool_executor.hpp"

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "app/copilot/tools/create_gate.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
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
#include "app/copilot/groundwork/tool_result.hpp"
#include "app/copilot/groundwork/tool_table.hpp"
#include "app/dispatch/blocking_call.hpp"
#include "app/dispatch/dispatcher.hpp"

namespace qv::ai {

namespace {

constexpr std::string_view kFiguresRefusal = "Figures can be built only in the Copilot panel of the app.";
constexpr std::string_view kConversationOnlyRefusal = "This tool runs only inside a Copilot conversation.";

// Fills the result by hand so that it carries the id of the call it answers. Besides names absent
// from the table it also serves three listed tools, so the model gets the same answer for both.
ToolResult unknown_tool(const ToolCall& call) {
  ToolResult r;
  r.tool_call_id = call.id;
  r.text = "Unknown tool: " + call.name;
  r.is_error = true;
  return r;
}

// Makes no file check of its own: the active path goes on as an optional, empty when no file is
// open. The outcome's id, text and error flag are carried over unchanged, so a refusal from the
// model tool stays an error here.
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
  // Keeps "no list given" apart from "a list with no usable names". A missing or non-array
  // "populations" leaves this empty, while [] or [3] gives a present vector of size zero, and ["B
  // cells", 3] gives one name.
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
    // The lambda owns copies of the path and the names, so the pooled job does not depend on this
    // frame. A CommandError from the task keeps its message; another exception, say one reading
    // "out of memory", arrives as "the gating model task failed to complete: out of memory".
    result = run_on_blocking_pool_as<Px9TaskResult>("the gating model task failed to complete", [path, requested] {
      return run_px9_prediction_task(path, requested);
    });
  } catch (const CommandError& e) {
    return tool_error_result(e.what());
  }
  std::string text;
  // The notice goes ahead of the report, so the model reads a repeated answer as the earlier
  // prediction and not as a second run that confirms it.
  if (result.reused)
    text =
        "(PX-9's prediction for this file from earlier in this session, reused: same file, same populations; no "
        "new inference.)\n";
  text += render_px9_prediction_report(result.report);
  return tool_text_result(std::move(text));
}

// One body per row of the tool table, each under the tool's name.
namespace body {

using Call = const ToolCall&;
using Context = const WorkspaceContext&;

ToolResult no_file() { return tool_error_result(kNoFileLoadedMessage); }

// No file needed.
ToolResult list_gates(Call, Context context) { return list_gates_tool(context); }
ToolResult evaluate_gate(Call call, Context context) { return evaluate_gate_tool(call.arguments, context); }
ToolResult set_plot_parameters(Call call, Context) { return set_plot_parameters_tool(call); }
ToolResult set_transform(Call call, Context) { return set_transform_tool(call); }
ToolResult delete_gate(Call call, Context context) { return delete_gate_tool(call, context); }
ToolResult rename_gate(Call call, Context context) { return rename_gate_tool(call, context); }
// Passes the optional path on undereferenced, so a call without an open file still reaches the
// tool, unlike the bodies below that answer with no_file.
ToolResult name_populations(Call call, Context context) {
  return name_populations_tool(call.arguments, context, context.active_file_path);
}
// Refuses without looking at the arguments. The function must exist all the same, because the
// route table takes the address of a body for every row of the tool list.
ToolResult build_figure(Call, Context) { return tool_error_result(kFiguresRefusal); }
ToolResult export_figure(Call, Context) { return tool_error_result(kFiguresRefusal); }
ToolResult create_quadrant_gates(Call, Context) { return tool_error_result(kConversationOnlyRefusal); }
ToolResult create_boolean_gate(Call, Context) { return tool_error_result(kConversationOnlyRefusal); }
// The proposers run only in a conversation's executor; here they are unknown.
ToolResult propose_singlet_gate(Call call, Context) { return unknown_tool(call); }
ToolResult propose_scatter_gate(Call call, Context) { return unknown_tool(call); }
ToolResult find_threshold(Call call, Context) { return unknown_tool(call); }
// Their own preparation checks the file.
ToolResult create_gate(Call call, Context context) {
  // The parent is resolved first, from the raw arguments and the gates in the snapshot, and the
  // outcome is handed over as it is, so prepare_create_gate also receives a resolution that did
  // not succeed.
  return prepare_create_gate(resolve_parent_gate(call.arguments, context.gates), call, context);
}
ToolResult apply_model_gates(Call call, Context context) { return apply_model_gates_tool(call, context); }

// The open-file guard comes before any argument is read.
ToolResult toggle_compensation(Call call, Context context) {
  const auto& file = context.active_file_path;
  // The path is dereferenced only in the branch where it is present; dereferencing an empty
  // optional would be undefined behaviour. The guarded bodies below follow the same pattern.
  return file ? toggle_compensation_tool(call, *file) : tool_error_result("No file loaded");
}
ToolResult list_parameters(Call, Context context) {
  const auto& file = context.active_file_path;
  return file ? list_parameters_tool(*file, context) : no_file();
}
ToolResult get_sample_metadata(Call, Context context) {
  const auto& file = context.active_file_path;
  return file ? get_sample_metadata_tool(*file) : no_file();
}
ToolResult suggest_gating_strategy(Call call, Context context) {
  const auto& file = context.active_file_path;
  return file ? suggest_gating_strategy_tool(*file, call.arguments) : no_file();
}
ToolResult predict_populations(Call call, Context context) {
  const auto& file = context.active_file_path;
  return file ? predict_populations_tool(call, *file) : no_file();
}
ToolResult get_compensation_matrix(Call, Context context) {
  const auto& file = context.active_file_path;
  return file ? get_compensation_matrix_tool(*file) : no_file();
}
ToolResult get_statistics(Call call, Context context) {
  const auto& file = context.active_file_path;
  return file ? get_statistics_tool(call.arguments, context, *file) : no_file();
}
ToolResult analyze_distributions(Call call, Context context) {
  const auto& file = context.active_file_path;
  return file ? analyze_distributions_tool(call.arguments, context, *file) : no_file();
}
ToolResult analyze_bivariate_distribution(Call call, Context context) {
  const auto& file = context.active_file_path;
  return file ? analyze_bivariate_distribution_tool(call.arguments, context, *file) : no_file();
}
ToolResult run_statistical_test(Call call, Context context) {
  const auto& file = context.active_file_path;
  return file ? run_statistical_test_tool(call.arguments, context, *file) : no_file();
}
ToolResult run_auto_gate(Call call, Context context) {
  const auto& file = context.active_file_path;
  return file ? run_auto_gate_tool(call.arguments, context, *file) : no_file();
}

}  // namespace body

// One row of the dispatch table. The name views a string literal and the body is a plain function
// pointer, which lets the table be constexpr; a body must therefore match this signature exactly
// and cannot capture state.
struct ToolRoute {
  std::string_view name;
  ToolResult (*run)(const ToolCall&, const WorkspaceContext&);
};

// Turns a row into its text and its function: get_statistics becomes ToolRoute{"get_statistics",
// &body::get_statistics}. The three flags are ignored here. A row added to the tool list without a
// body of that name stops the build, so the two cannot drift apart unnoticed.
#define QV_TOOL_BODY_ROW(name, read_only, refusable, gate_making) ToolRoute{#name, &body::name},
constexpr std::array kToolRoutes{QV_COPILOT_TOOL_TABLE(QV_TOOL_BODY_ROW)};
#undef QV_TOOL_BODY_ROW

// The comparison is exact and case-sensitive: "Get_Statistics" matches no row and ends in
// unknown_tool. The first matching row wins.
ToolResult dispatch(const ToolCall& call, const WorkspaceContext& context) {
  for (const ToolRoute& r : kToolRoutes)
    if (r.name == call.name) return r.run(call, context);
  return unknown_tool(call);
}

}  // namespace

// The last barrier before the caller, which relies on getting a result and no exception. The text
// of a std::exception goes to the model word for word, so messages thrown by tools should be fit
// for it to read; anything else thrown gets a fixed sentence.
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
