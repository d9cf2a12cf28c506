/*
 * Runs the two figure tools from raw arguments to the text the model reads. A build loads the
 * active file's channels, validates the arguments against them, sends the request through the
 * service and describes the report; an export checks format and sizes itself, then sends them and
 * words the outcome. Each service step yields a value or a message, and a message ends the call at
 * once as an error result. The service made here answers channel lookups but refuses both Graph
 * Builder steps.
 */
#include "app/copilot/figures/figure_calls.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "app/copilot/channels/channel_alias_table.hpp"
#include "app/copilot/figures/figure_arguments.hpp"
#include "app/copilot/figures/figure_description.hpp"
#include "app/copilot/figures/figure_options.hpp"
#include "app/analysis/fcs_info.hpp"
#include "core/markers/text.hpp"
#include "core/text/decimal.hpp"

namespace qv::ai {

namespace {

constexpr const char* kNoBridge = "could not reach Graph Builder: figures are not available in this build";

class UnboundFigureService final : public FigureService {
 public:
  // A file that cannot be read becomes the message alternative, so the exception does not leave
  // the service.
  FigureStep<std::vector<ChannelLabel>> channel_table(const std::string& path,
                                                      const WorkspaceContext& workspace) override {
    try {
      const FcsInfo info = build_fcs_info(path);
      return channel_alias_table(info.parameters, workspace);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
  }
  FigureStep<FigureReport> request_figure_build(const Json&) override { return std::string(kNoBridge); }
  FigureStep<ExportReport> request_figure_export(const std::string&, std::optional<double>, std::optional<double>,
                                                 std::optional<double>) override {
    return std::string(kNoBridge);
  }
};

ToolResult result(std::string text, bool is_error) {
  ToolResult r;
  r.text = std::move(text);
  r.is_error = is_error;
  return r;
}

// Callers pass bare messages; the "Error: " prefix is added here once for every failure.
ToolResult error(std::string text) { return result("Error: " + std::move(text), true); }

// The steps run in dependency order: the channel table needs an open file, and the validation
// needs the channels. The first failure returns, so Graph Builder is asked only for a request that
// passed.
ToolResult build_figure(const ToolCall& call, const WorkspaceContext& workspace, FigureService& service) {
  if (!workspace.active_file_path) return error("no FCS file is open. Open the files to plot first.");
  FigureStep<std::vector<ChannelLabel>> channels = service.channel_table(*workspace.active_file_path, workspace);
  if (auto* m = std::get_if<std::string>(&channels)) return error(*m);
  auto prepared = validate_figure_request(call.arguments, workspace, std::get<std::vector<ChannelLabel>>(channels));
  if (auto* r = std::get_if<FigureRefusal>(&prepared)) return error(r->text);
  const PreparedFigure& figure = std::get<PreparedFigure>(prepared);
  FigureStep<FigureReport> report = service.request_figure_build(figure_request_json(figure.request));
  if (auto* m = std::get_if<std::string>(&report)) return error(*m);
  const FigureReport& r = std::get<FigureReport>(report);
  // A readable report may still say the figure was not drawn; describe_figure_result expects ok to
  // be true, so the flag is checked first.
  if (r.ok) return result(describe_figure_result(figure, r), false);
  return error("Graph Builder could not draw this figure: " + r.error.value_or("no reason given"));
}

std::string upper_ascii(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

ToolResult export_figure(const ToolCall& call, FigureService& service) {
  std::optional<std::string> text = figure_argument_text(call.arguments, "format");
  if (!text) return error("format is required: svg, pdf or png");
  std::string format = full_lower(*text);
  // Drops leading dots: ".PNG" is lowered to ".png" and becomes "png". When the text is only dots,
  // find_first_not_of gives npos, min turns that into the whole length, and the empty rest is
  // refused below.
  format.erase(0, std::min(format.find_first_not_of('.'), format.size()));
  if (format != "svg" && format != "pdf" && format != "png") {
    return error("format \"" + format + "\" is not one of svg, pdf, png");
  }
  struct Bound {
    const char* key;
    double min;
    double max;
  };
  // The order fixes the slots in values: 0 width, 1 height, 2 dpi.
  constexpr std::array<Bound, 3> bounds{{{"width", 200, 4000}, {"height", 150, 4000}, {"dpi", 72, 1200}}};
  std::array<std::optional<double>, 3> values;
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    auto v = read_bounded_number(call.arguments, bounds[i].key, bounds[i].min, bounds[i].max);
    if (auto* m = std::get_if<std::string>(&v)) return error(*m);
    // Monostate leaves the slot empty, so an absent size reaches the service as no value.
    if (auto* d = std::get_if<double>(&v)) values[i] = *d;
  }
  const std::string upper = upper_ascii(format);
  std::vector<std::string> notes;
  // Runs after the range check, so an svg with dpi 50 is refused, while one with dpi 300 goes on
  // with a note and no dpi.
  if (values[2] && format != "png") {
    notes.push_back("dpi was ignored: a " + upper + " is vector.");
    values[2].reset();
  }
  constexpr std::array<const char*, 6> note_keys{"path", "file_path", "filename", "file_name", "directory", "folder"};
  for (const char* key : note_keys) {
    if (call.arguments.is_object() && call.arguments.contains(key)) {
      notes.push_back(std::string(key) + " was ignored: the user chooses where to save in the save dialog.");
    }
  }
  FigureStep<ExportReport> report = service.request_figure_export(format, values[0], values[1], values[2]);
  if (auto* m = std::get_if<std::string>(&report)) return error(*m);
  const ExportReport& r = std::get<ExportReport>(report);
  std::string out;
  if (r.outcome == "cancelled") {
    out = "The user cancelled the save dialog; no " + upper + " was written. Do not export again unless they ask.";
  } else if (r.outcome == "saved") {
    out = "The user saved the figure as " + upper;
    if (r.file_name) out += " (\"" + *r.file_name + "\")";
    out += ".";
  } else if (r.outcome == "no_figure") {
    return error("no figure is open in Graph Builder. Build one with build_figure first.");
  } else {
    return error("the " + upper + " export failed: " + r.error.value_or("no reason given"));
  }
  for (const std::string& n : notes) out += "\nNote: " + n;
  return result(std::move(out), false);
}

}  // namespace

std::unique_ptr<FigureService> make_unbound_figure_service() { return std::make_unique<UnboundFigureService>(); }

std::variant<std::monostate, double, std::string> read_bounded_number(const Json& arguments, std::string_view key,
                                                                      double min, double max) {
  const std::string refusal =
      std::string(key) + " must be a number from " + format_double(min) + " to " + format_double(max);
  if (!arguments.is_object()) return std::monostate{};
  auto it = arguments.find(std::string(key));
  if (it == arguments.end() || it->is_null()) return std::monostate{};
  double value = 0;
  if (it->is_number()) {
    value = it->get<double>();
  } else if (it->is_string()) {
    std::string_view t = trim_unicode(it->get_ref<const std::string&>());
    while (t.ends_with("pt")) t.remove_suffix(2);
    // Trimmed again for the blank before the unit: "300 pt" becomes "300 " and then "300".
    t = trim_unicode(t);
    std::optional<double> parsed = parse_decimal(t);
    if (!parsed) return refusal;
    value = *parsed;
  } else {
    return refusal;
  }
  // Both limits are allowed: for 72 to 1200, 72 passes and 71.9 is refused. NaN needs the isfinite
  // test, because both comparisons are false for it and would let it through.
  if (!std::isfinite(value) || value < min || value > max) return refusal;
  return value;
}

// Any name other than export_figure is taken as a build, so names should have passed
// is_figure_tool before this.
ToolResult run_figure_tool(const ToolCall& call, const WorkspaceContext& workspace, FigureService& service) {
  if (call.name == "export_figure") return export_figure(call, service);
  return build_figure(call, workspace, service);
}

}  // namespace qv::ai
