/*
 * Checks the figure tools of the assistant by running them against a scripted figure service
 * instead of a real window. A test sets the answer of each step, calls run_figure_tool, and
 * compares the text, the error flag and what the service received. Without changes, every scripted
 * step succeeds, so a test spells out only the step it wants to differ.
 */
#include "app/ai/figure_calls.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

FigureReport drawn() {
  FigureReport r;
  r.ok = true;
  return r;
}

// Graph Builder's side, scripted: each step answers as told and records what it got.
class ScriptedFigures final : public FigureService {
 public:
  // A step holds either its value or a string with the reason it failed; assigning a std::string
  // to one of these members makes that step fail.
  FigureStep<Json> describe = Json{{"channels", 3}};
  FigureStep<Json> validated = Json{{"kind", "dot"}};
  FigureStep<FigureReport> build = drawn();
  FigureStep<ExportReport> exported = ExportReport{"saved", std::nullopt, std::nullopt};
  // What the latest export call passed on; a later call overwrites all of it, including with empty
  // values.
  std::optional<std::string> export_format;
  std::optional<double> width, height, dpi;
  // Tells a refusal made before the service was asked from one the service itself answered.
  int exports = 0;

  FigureStep<Json> describe_file_for_assistant(const std::string&) override { return describe; }
  Json channel_alias_table(const Json&, const WorkspaceContext&) override { return Json::array(); }
  FigureStep<Json> validate_figure_request(const Json&, const WorkspaceContext&, const Json&) override {
    return validated;
  }
  FigureStep<FigureReport> request_figure_build(const Json&) override { return build; }
  std::string describe_figure_result(const Json& request, const FigureReport&) override {
    // Reads the kind from the request it is given. The build test passes empty arguments and still
    // expects a dot plot, so the validated request must arrive here, not the raw arguments.
    return "Built a " + request["kind"].get<std::string>() + " plot.";
  }
  FigureStep<ExportReport> request_figure_export(const std::string& format, std::optional<double> w,
                                                 std::optional<double> h, std::optional<double> d) override {
    ++exports;
    export_format = format;
    width = w;
    height = h;
    dpi = d;
    return exported;
  }
};

ToolCall call(const char* name, Json args) { return ToolCall{"id", name, std::move(args)}; }

// The path only has to be present: the scripted service answers without opening a file.
WorkspaceContext with_file() {
  WorkspaceContext w;
  w.active_file_path = "/data/a.fcs";
  return w;
}

// Each row pairs arguments and a scripted report with the exact answer. The rows cover the format
// spelling, the bounds, then the notes and the ways an export can end.
TEST(FigureCalls, ExportReadsTheFormatBoundsAndNotesInOrder) {
  struct Case {
    Json args;
    ExportReport report;
    std::string result;
    bool is_error;
    // Separate from is_error: a request can reach the service and still end in an error, as with
    // no_figure.
    bool sent;
  };
  const ExportReport saved{"saved", std::nullopt, std::nullopt};
  // The first row shows that spaces, a leading dot and upper case are accepted in a format. When
  // width and height are both bad only width is reported. Notes come in the order dpi, file_name,
  // folder even though folder is given first, a null folder still earns one, and error answers
  // carry none. An unknown status such as "exploded" reads as a failed export.
  const std::vector<Case> cases{
      {Json{{"format", " .PNG "}, {"dpi", 300}}, saved, "The user saved the figure as PNG.", false, true},
      {Json{{"format", "jpeg"}}, saved, "Error: format \"jpeg\" is not one of svg, pdf, png", true, false},
      {Json{{"format", 5}}, saved, "Error: format \"5\" is not one of svg, pdf, png", true, false},
      {Json{{"format", "  "}}, saved, "Error: format is required: svg, pdf or png", true, false},
      {Json{{"format", true}}, saved, "Error: format is required: svg, pdf or png", true, false},
      {Json::array(), saved, "Error: format is required: svg, pdf or png", true, false},
      {Json{{"format", "svg"}, {"width", 50}, {"height", "x"}}, saved,
       "Error: width must be a number from 200 to 4000", true, false},
      {Json{{"format", "svg"}, {"height", "100pt"}}, saved, "Error: height must be a number from 150 to 4000", true,
       false},
      {Json{{"format", "svg"}, {"dpi", "nan"}}, saved, "Error: dpi must be a number from 72 to 1200", true, false},
      {Json{{"format", "pdf"}, {"dpi", 300}, {"folder", nullptr}, {"file_name", "x.pdf"}},
       ExportReport{"saved", "fig.pdf", std::nullopt},
       "The user saved the figure as PDF (\"fig.pdf\").\nNote: dpi was ignored: a PDF is vector.\nNote: file_name was "
       "ignored: the user chooses where to save in the save dialog.\nNote: folder was ignored: the user chooses where "
       "to save in the save dialog.",
       false, true},
      {Json{{"format", "svg"}, {"path", "/tmp/x"}}, ExportReport{"cancelled", std::nullopt, std::nullopt},
       "The user cancelled the save dialog; no SVG was written. Do not export again unless they ask.\nNote: path was "
       "ignored: the user chooses where to save in the save dialog.",
       false, true},
      {Json{{"format", "svg"}, {"path", "/tmp/x"}}, ExportReport{"no_figure", std::nullopt, std::nullopt},
       "Error: no figure is open in Graph Builder. Build one with build_figure first.", true, true},
      {Json{{"format", "png"}, {"path", "/tmp/x"}}, ExportReport{"failed", std::nullopt, "disk full"},
       "Error: the PNG export failed: disk full", true, true},
      {Json{{"format", "png"}}, ExportReport{"exploded", std::nullopt, std::nullopt},
       "Error: the PNG export failed: no reason given", true, true},
  };
  for (const Case& c : cases) {
    // Prints the arguments with a failure, since all rows share the same expectations.
    SCOPED_TRACE(c.args.dump());
    // A new service for each row, so that the export count starts at 0.
    ScriptedFigures figures;
    figures.exported = c.report;
    ToolResult r = run_figure_tool(call("export_figure", c.args), with_file(), figures);
    EXPECT_EQ(r.text, c.result);
    EXPECT_EQ(r.is_error, c.is_error);
    EXPECT_EQ(figures.exports, c.sent ? 1 : 0);
  }
}

TEST(FigureCalls, ExportSendsTheNumbersReadAndDropsAVectorDpi) {
  ScriptedFigures figures;
  // The width shows that a repeated unit is still read as 800, and dpi 72 sits on the lower bound,
  // which is allowed.
  run_figure_tool(call("export_figure", Json{{"format", "png"}, {"width", "800 ptpt"}, {"height", 600.5}, {"dpi", 72}}),
                  with_file(), figures);
  EXPECT_EQ(figures.export_format, "png");
  EXPECT_EQ(figures.width, 800.0);
  EXPECT_EQ(figures.height, 600.5);
  EXPECT_EQ(figures.dpi, 72.0);
  run_figure_tool(call("export_figure", Json{{"format", "pdf"}, {"dpi", 1200}}), with_file(), figures);
  // 1200 is within the bounds, yet a PDF export must pass no dpi. The 72 of the call before would
  // still stand here if the second call had not reached the service.
  EXPECT_EQ(figures.dpi, std::nullopt);
  // A string instead of a report stands for a step that gave no answer; its text is passed on
  // after "Error: ".
  figures.exported = std::string("Graph Builder did not answer within 900 s");
  EXPECT_EQ(run_figure_tool(call("export_figure", Json{{"format", "svg"}}), with_file(), figures).text,
            "Error: Graph Builder did not answer within 900 s");
}

// The steps are broken from the last to the first and stay broken. Each new message therefore
// shows that the earlier step ends the run before the later failure can be reached.
TEST(FigureCalls, BuildFailsAtTheFirstStepThatCannotGoOn) {
  ScriptedFigures figures;
  EXPECT_EQ(run_figure_tool(call("build_figure", Json::object()), WorkspaceContext{}, figures).text,
            "Error: no FCS file is open. Open the files to plot first.");
  ToolResult r = run_figure_tool(call("build_figure", Json::object()), with_file(), figures);
  EXPECT_EQ(r.text, "Built a dot plot.");
  EXPECT_FALSE(r.is_error);
  // A report that is not ok and has no reason, as opposed to the string below, where no report
  // came back at all.
  figures.build = FigureReport{};
  EXPECT_EQ(run_figure_tool(call("build_figure", Json::object()), with_file(), figures).text,
            "Error: Graph Builder could not draw this figure: no reason given");
  figures.build = std::string("Graph Builder closed before answering");
  EXPECT_EQ(run_figure_tool(call("build_figure", Json::object()), with_file(), figures).text,
            "Error: Graph Builder closed before answering");
  // The build step is still set to fail, so this text appears only if validation stops the run
  // first.
  figures.validated = std::string("x_channel is not a channel of this file");
  EXPECT_EQ(run_figure_tool(call("build_figure", Json::object()), with_file(), figures).text,
            "Error: x_channel is not a channel of this file");
  figures.describe = std::string("cannot read a.fcs");
  r = run_figure_tool(call("build_figure", Json::object()), with_file(), figures);
  EXPECT_EQ(r.text, "Error: cannot read a.fcs");
  EXPECT_TRUE(r.is_error);
}

// The reader has three outcomes: nothing given (monostate), a number within the bounds, or the
// message for the user.
TEST(FigureCalls, BoundedNumbers) {
  using R = std::variant<std::monostate, double, std::string>;
  const std::string msg = "w must be a number from 0.5 to 10";
  // Null counts as not given, and so do arguments that are not an object.
  EXPECT_EQ(read_bounded_number(Json{{"w", nullptr}}, "w", 0.5, 10), R{});
  EXPECT_EQ(read_bounded_number(Json::array({1}), "w", 0.5, 10), R{});
  // The upper bound itself is allowed, and an integer comes back as a double.
  EXPECT_EQ(read_bounded_number(Json{{"w", 10}}, "w", 0.5, 10), R{10.0});
  // Text is accepted with outer spaces, an exponent and a trailing unit.
  EXPECT_EQ(read_bounded_number(Json{{"w", " 2.5e0 pt "}}, "w", 0.5, 10), R{2.5});
  // An infinity gets the same message as a value of the wrong type or one just below the range.
  EXPECT_EQ(read_bounded_number(Json{{"w", "-inf"}}, "w", 0.5, 10), R{msg});
  EXPECT_EQ(read_bounded_number(Json{{"w", Json::array()}}, "w", 0.5, 10), R{msg});
  EXPECT_EQ(read_bounded_number(Json{{"w", 0.4}}, "w", 0.5, 10), R{msg});
}

}  // namespace
}  // namespace qv::ai
