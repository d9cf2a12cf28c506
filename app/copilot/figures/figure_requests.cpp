/*
 * Sends figure build and export requests to the page and turns the answers into typed reports.
 * Both free functions take the same path: request_figure yields either a message, which is passed
 * on, or JSON, which goes to the matching reader. BridgeFigureService puts these two functions
 * behind the FigureService interface and leaves channel lookups to the service it wraps.
 */
#include "app/copilot/figures/figure_requests.hpp"

#include "app/copilot/figures/figure_calls.hpp"
#include "app/copilot/figures/figure_bridge.hpp"

namespace qv::ai {

namespace {

// Owns the wrapped service but only borrows the event sink, so the sink must outlive this object.
// The wrapped service must not be null, because channel_table calls straight through it.
class BridgeFigureService final : public FigureService {
 public:
  BridgeFigureService(EventSink* events, std::unique_ptr<FigureService> rest)
      : events_(events), rest_(std::move(rest)) {}

  FigureStep<std::vector<ChannelLabel>> channel_table(const std::string& path,
                                                      const WorkspaceContext& workspace) override {
    return rest_->channel_table(path, workspace);
  }
  FigureStep<FigureReport> request_figure_build(const Json& request) override {
    // The ai:: qualifier is needed: the bare name would find this one-argument member and hide the
    // free function.
    return ai::request_figure_build(events_, request);
  }
  FigureStep<ExportReport> request_figure_export(const std::string& format, std::optional<double> width,
                                                 std::optional<double> height, std::optional<double> dpi) override {
    return ai::request_figure_export(events_, format, width, height, dpi);
  }

 private:
  EventSink* events_;
  std::unique_ptr<FigureService> rest_;
};

}  // namespace

std::variant<FigureReport, std::string> request_figure_build(EventSink* events, const Json& request) {
  FigureAnswer answer = request_figure(events, "build", request, figure_wait_times().build);
  if (auto* m = std::get_if<std::string>(&answer)) return std::move(*m);
  return read_figure_report(std::get<Json>(answer));
}

std::variant<ExportReport, std::string> request_figure_export(EventSink* events, const std::string& format,
                                                              std::optional<double> width, std::optional<double> height,
                                                              std::optional<double> dpi) {
  FigureExportRequest request;
  request.format = format;
  request.width = width;
  request.height = height;
  request.dpi = dpi;
  FigureAnswer answer =
      request_figure(events, "export", figure_export_request_json(request), figure_wait_times().export_figure);
  if (auto* m = std::get_if<std::string>(&answer)) return std::move(*m);
  return read_export_report(std::get<Json>(answer));
}

std::unique_ptr<FigureService> make_bridge_figure_service(EventSink* events, std::unique_ptr<FigureService> rest) {
  return std::make_unique<BridgeFigureService>(events, std::move(rest));
}

}  // namespace qv::ai
