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
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/figures/figure_formats.hpp"
#include "core/ai/chat.hpp"
#include "core/json.hpp"
#include "core/markers/panel_index.hpp"

namespace qv::ai {

// A value, or the message saying why there is none.
template <class T>
using FigureStep = std::variant<T, std::string>;

// What the figure tools need of the open file and of Graph Builder; the
// argument checks and the result description are pure and run in the turn.
class FigureService {
 public:
  virtual ~FigureService() = default;
  // The active file's channels as the figure tools name them, or why not.
  virtual FigureStep<std::vector<ChannelLabel>> channel_table(const std::string& path,
                                                              const WorkspaceContext& workspace) = 0;
  // `request` is a written FigureRequest.
  virtual FigureStep<FigureReport> request_figure_build(const Json& request) = 0;
  virtual FigureStep<ExportReport> request_figure_export(const std::string& format, std::optional<double> width,
                                                         std::optional<double> height, std::optional<double> dpi) = 0;
};

// Reads the channel table from the file cache; the Graph Builder steps
// answer "could not reach Graph Builder: figures are not available in this
// build" until the figure bridge is bound.
std::unique_ptr<FigureService> make_unbound_figure_service();

// Absent (not an object, no member, null), a number, or
// "{key} must be a number from {min} to {max}". Strings may carry "pt".
std::variant<std::monostate, double, std::string> read_bounded_number(const Json& arguments, std::string_view key,
                                                                      double min, double max);

inline bool is_figure_tool(std::string_view name) { return name == "build_figure" || name == "export_figure"; }

// The call's result text and error flag; never throws for the call's own faults.
ToolResult run_figure_tool(const ToolCall& call, const WorkspaceContext& workspace, FigureService& service);

}  // namespace qv::ai
