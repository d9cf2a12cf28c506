// The two figure tools of a Copilot turn, build_figure and export_figure:
// their arguments are checked here, Graph Builder in the page carries them
// out through the figure service, and its answer becomes the text the model
// sees. Neither changes the analysis or proposes actions.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/ai/copilot_records.hpp"
#include "app/ai/figures/figure_formats.hpp"
#include "core/ai/chat.hpp"
#include "core/json.hpp"

namespace qv::ai {

// A value, or the message saying why there is none.
template <class T>
using FigureStep = std::variant<T, std::string>;

// What the figure tools need of the file descriptions and of Graph Builder.
class FigureService {
 public:
  virtual ~FigureService() = default;
  virtual FigureStep<Json> describe_file_for_assistant(const std::string& path) = 0;
  virtual Json channel_alias_table(const Json& description, const WorkspaceContext& workspace) = 0;
  // The checked FigureRequest.
  virtual FigureStep<Json> validate_figure_request(const Json& arguments, const WorkspaceContext& workspace,
                                                   const Json& channels) = 0;
  virtual FigureStep<FigureReport> request_figure_build(const Json& request) = 0;
  virtual std::string describe_figure_result(const Json& request, const FigureReport& report) = 0;
  virtual FigureStep<ExportReport> request_figure_export(const std::string& format, std::optional<double> width,
                                                         std::optional<double> height, std::optional<double> dpi) = 0;
};

// Answers every step with "could not reach Graph Builder: figures are not
// available in this build" until the figure bridge is bound.
std::unique_ptr<FigureService> make_unbound_figure_service();

// Absent (not an object, no member, null), a number, or
// "{key} must be a number from {min} to {max}". Strings may carry "pt".
std::variant<std::monostate, double, std::string> read_bounded_number(const Json& arguments, std::string_view key,
                                                                      double min, double max);

inline bool is_figure_tool(std::string_view name) { return name == "build_figure" || name == "export_figure"; }

// The call's result text and error flag; never throws for the call's own faults.
ToolResult run_figure_tool(const ToolCall& call, const WorkspaceContext& workspace, FigureService& service);

}  // namespace qv::ai
