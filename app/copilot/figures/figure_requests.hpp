// The figure tools' two requests to Graph Builder over the bridge: a build
// (a written FigureRequest in, a FigureReport back) and an export (a
// FigureExportRequest in, an ExportReport back). Bridge failures come back
// unchanged; an answer that cannot be read becomes "unreadable … report: {}".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/copilot/figures/figure_formats.hpp"
#include "core/json.hpp"

namespace qv {
class EventSink;
}

namespace qv::ai {

class FigureService;

// Kind "build", waiting figure_wait_times().build.
std::variant<FigureReport, std::string> request_figure_build(EventSink* events, const Json& request);

// Kind "export", waiting figure_wait_times().export_figure. Numbers that are
// absent or not finite are sent as null.
std::variant<ExportReport, std::string> request_figure_export(EventSink* events, const std::string& format,
                                                              std::optional<double> width, std::optional<double> height,
                                                              std::optional<double> dpi);

// `rest` with its two Graph Builder steps sent over the bridge to `events`.
std::unique_ptr<FigureService> make_bridge_figure_service(EventSink* events, std::unique_ptr<FigureService> rest);

}  // namespace qv::ai
