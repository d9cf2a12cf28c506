/*
 * Runs figure tool calls from the model's arguments through to the reply text and error flag, with
 * a scripted FigureService in place of Graph Builder. A test sets what the service answers, makes
 * the call, then reads the reply together with what the service recorded, so a call refused early
 * shows up as nothing sent. The bead test uses bead files from disk and the unbound service
 * instead, and the last test checks the number reader alone. What a ScriptedFigures recorded stays
 * until it is overwritten or reset, which matters wherever one object serves several calls.
 */
#include "app/copilot/figures/figure_calls.hpp"

#include "app/copilot/figures/figure_arguments.hpp"
#include "app/copilot/figures/figure_groups.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

// The ok flag has to be set by hand: a default FigureReport counts as a figure that could not be
// drawn, as the build test below shows with FigureReport{}.
FigureReport drawn() {
  FigureReport r;
  r.ok = true;
  return r;
}

// The file and Graph Builder's side, scripted: each step answers as told and records what it got.
class ScriptedFigures final : public FigureService {
 public:
  // A FigureStep holds either a value or an error string, so assigning a std::string to one of
  // these fields scripts a failure of that step. CD4 sits on the second channel, so a lookup that
  // fell back to index 0 would be noticed.
  FigureStep<std::vector<ChannelLabel>> channels = std::vector<ChannelLabel>{{"FSC-A", ""}, {"FL1-A", "CD4"}};
  FigureStep<FigureReport> build = drawn();
  FigureStep<ExportReport> exported = ExportReport{"saved", std::nullopt, std::nullopt};
  // Stays empty until a build request arrives, which separates a call refused by the checks from
  // one that failed after sending.
  std::optional<Json> sent;
  std::optional<std::string> export_format;
  std::optional<double> width, height, dpi;
  // A count rather than a flag, so that exporting twice for one call would fail too.
  int exports = 0;

  // The path and workspace are ignored, so these tests do not show which file the channels were
  // asked for.
  FigureStep<std::vector<ChannelLabel>> channel_table(const std::string&, const WorkspaceContext&) override {
    return channels;
  }
  // The request is recorded before the answer is given, so it can be inspected even when build
  // holds an error string.
  FigureStep<FigureReport> request_figure_build(const Json& request) override {
    sent = request;
    return build;
  }
  // Each call overwrites the format and all three numbers, also with nullopt, so old values cannot
  // pass for new ones.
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

// The active file is also the first of the two open files. A comparison by files that names none
// takes both, giving two groups.
WorkspaceContext with_file() {
  WorkspaceContext w;
  w.active_file_path = "/data/a.fcs";
  w.open_files = std::vector<OpenFileEntry>{{"a.fcs", "/data/a.fcs"}, {"b.fcs", "/data/b.fcs"}};
  return w;
}

// Bounds are checked after the format and stop at the first failure: width 50 is below 200 and
// height "x" is no number, yet the reply speaks of width alone. Notes about ignored arguments
// follow saved and cancelled replies, while the error replies in the table leave them out even
// when a path was given.
TEST(FigureCalls, ExportReadsTheFormatBoundsAndNotesInOrder) {
  struct Case {
    Json args;
    ExportReport report;
    std::string result;
    bool is_error;
    // Independent of is_error: a refused argument is an error with nothing sent, while a failed
    // export is an error after sending.
    bool sent;
  };
  const ExportReport saved{"saved", std::nullopt, std::nullopt};
  // " .PNG " loses its spaces, dot and capitals and is read as png. The number 5 is quoted back as
  // an unknown format, whereas true, blanks and a non-object count as no format at all. Notes come
  // as dpi, file_name, folder, although the call lists folder before file_name, and a null folder
  // still earns its note. An unknown outcome such as "exploded" is reported as a failed export,
  // with "no reason given" when the report has no error.
  const std::vector<Case> cases{
      {Json{{"format", " .PNG "}, {"dpi", 300}}, saved, "The user saved the figure as PNG.", false, true},
      {Json{{"format", "jpeg"}}, saved, "Error: format \"jpeg\" is not one of svg, pdf, png", true, false},
      {Json{{"format", 5}}, saved, "Error: format \"5\" is not one of svg, pdf, png", true, false},
      {Json{{"format", "  "}}, saved, "Error: format is required: svg, pdf or png", true, false},
      {Json{{"format", true}}, saved, "Error: format is required: svg, pdf or png", true, false},
      {Json::array(), saved, "Error: format is required: svg, pdf or png", true, false},
      {Json{{"format", "svg"}, {"width", 50}, {"height", "x"}}, saved, "Error: width must be a number from 200 to 4000",
       true, false},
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
    SCOPED_TRACE(c.args.dump());
    // A new service for each row keeps the export count at 0 or 1 for that row alone.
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
  // Text is accepted for a number, and a repeated unit does no harm: "800 ptpt" is read as 800. A
  // dpi of 72 is the lower bound itself and passes.
  run_figure_tool(call("export_figure", Json{{"format", "png"}, {"width", "800 ptpt"}, {"height", 600.5}, {"dpi", 72}}),
                  with_file(), figures);
  EXPECT_EQ(figures.export_format, "png");
  EXPECT_EQ(figures.width, 800.0);
  EXPECT_EQ(figures.height, 600.5);
  EXPECT_EQ(figures.dpi, 72.0);
  run_figure_tool(call("export_figure", Json{{"format", "pdf"}, {"dpi", 1200}}), with_file(), figures);
  // The service still held 72 from the PNG call, so nullopt proves that the PDF call went out
  // without its dpi, although 1200 is within range.
  EXPECT_EQ(figures.dpi, std::nullopt);
  // A string here means that no report came back. The reply is that string after "Error: ",
  // without the "export failed" wording used for a report.
  figures.exported = std::string("Graph Builder did not answer within 900 s");
  EXPECT_EQ(run_figure_tool(call("export_figure", Json{{"format", "svg"}}), with_file(), figures).text,
            "Error: Graph Builder did not answer within 900 s");
}

TEST(FigureCalls, BuildChecksSendsAndDescribesOrStopsAtTheFirstFailure) {
  // "welch" is another spelling of the t-test. The post_hoc value is there to be ignored, since
  // two files make two groups and post-hoc tests need three.
  const Json args = parse_json(R"({"measure": "MFI", "compare_by": "files", "parameter": "CD4", "test": "welch",
                                   "post_hoc": "tukey"})");
  ScriptedFigures figures;
  EXPECT_EQ(run_figure_tool(call("build_figure", args), WorkspaceContext{}, figures).text,
            "Error: no FCS file is open. Open the files to plot first.");
  EXPECT_FALSE(figures.sent);

  // The report goes through read_figure_report, and std::get throws if the JSON cannot be read, so
  // a typing mistake here cannot pass unnoticed.
  figures.build = std::get<FigureReport>(
      read_figure_report(parse_json(R"({"ok": true, "groups": [{"label": "a", "n": 10, "mean": 2.5}]})")));
  ToolResult r = run_figure_tool(call("build_figure", args), with_file(), figures);
  EXPECT_FALSE(r.is_error);
  ASSERT_TRUE(figures.sent);
  // CD4 is the label of FL1-A, the second channel, and indexes count from zero.
  EXPECT_EQ(figures.sent->at("parameter_index"), 1);
  EXPECT_EQ(figures.sent->at("test"), "t-test");
  EXPECT_EQ(figures.sent->at("groups").size(), 2u);
  EXPECT_TRUE(r.text.starts_with("Graph Builder is open showing this figure.")) << r.text;
  // The escaped bytes are the UTF-8 form of the plus-minus sign. Pieces are enough here because
  // the description tests compare a reply in full.
  EXPECT_NE(r.text.find("Figure: Bar chart, mean \xC2\xB1 SEM of FL1-A (CD4) per event.\n"), std::string::npos)
      << r.text;
  EXPECT_NE(r.text.find("- a: n = 10 events, mean 2.500,"), std::string::npos) << r.text;
  EXPECT_NE(r.text.find("Note: post_hoc was ignored: post-hoc tests follow a test of 3 or more groups.\n"),
            std::string::npos)
      << r.text;

  // Neither ok nor error is set, so the reply has to supply "no reason given" itself.
  figures.build = FigureReport{};
  EXPECT_EQ(run_figure_tool(call("build_figure", args), with_file(), figures).text,
            "Error: Graph Builder could not draw this figure: no reason given");
  FigureReport refused;
  refused.error = "file not open: /data/b.fcs";
  figures.build = refused;
  EXPECT_EQ(run_figure_tool(call("build_figure", args), with_file(), figures).text,
            "Error: Graph Builder could not draw this figure: file not open: /data/b.fcs");
  figures.build = std::string("Graph Builder closed before answering");
  EXPECT_EQ(run_figure_tool(call("build_figure", args), with_file(), figures).text,
            "Error: Graph Builder closed before answering");

  // A refusal never reaches the page.
  figures.sent.reset();
  r = run_figure_tool(
      call("build_figure", Json{{"measure", "MFI"}, {"compare_by", "files"}, {"parameter", "CD4"}, {"test", "chi2"}}),
      with_file(), figures);
  EXPECT_EQ(r.text,
            "Error: test \"chi2\" is not one of t_test, mann_whitney, anova, kruskal_wallis, paired_t, wilcoxon");
  EXPECT_TRUE(r.is_error);
  EXPECT_FALSE(figures.sent);

  figures.channels = std::string("cannot read a.fcs");
  r = run_figure_tool(call("build_figure", args), with_file(), figures);
  EXPECT_EQ(r.text, "Error: cannot read a.fcs");
  EXPECT_TRUE(r.is_error);
  EXPECT_FALSE(figures.sent);
}

// The four bead controls: the channel table comes from the file itself, the
// checks run on it, and without the bridge the build stops at Graph Builder.
TEST(FigureCalls, BeadControlsResolveTheirChannelsAndStopAtGraphBuilder) {
  const auto data = test::shared_data_dir();
  ASSERT_TRUE(data) << "the shared data folder is missing: " << test::shared_data_searched();
  std::vector<std::filesystem::path> beads;
  for (const auto& e : std::filesystem::directory_iterator(*data / "fcs" / "compensation")) {
    if (e.path().extension() == ".fcs" && e.path().filename().string().starts_with("Compensation Controls_")) {
      beads.push_back(e.path());
    }
  }
  // directory_iterator gives no fixed order, and the labels and paths checked below depend on
  // which file comes first.
  std::sort(beads.begin(), beads.end());
  ASSERT_EQ(beads.size(), 4u);
  WorkspaceContext w;
  w.active_file_path = beads[0].string();
  // open_files is optional, so the list has to be created before entries can be pushed into it.
  w.open_files.emplace();
  for (const auto& b : beads) w.open_files->push_back({b.filename().string(), b.string()});

  // This service can still read channels from a file; the build request is the step that fails.
  auto service = make_unbound_figure_service();
  auto table = service->channel_table(beads[0].string(), w);
  // The streamed std::get runs when the assertion fails, which is when the variant holds the
  // string.
  ASSERT_TRUE(std::holds_alternative<std::vector<ChannelLabel>>(table)) << std::get<std::string>(table);
  const auto& channels = std::get<std::vector<ChannelLabel>>(table);
  // The request below picks channel "[6]", so at least seven channels are needed.
  ASSERT_GT(channels.size(), 6u);

  const std::string stem0 = beads[0].stem().string(), stem1 = beads[1].stem().string();
  // The parameter is given by its zero-based index in brackets, the files by name without
  // extension, and the test with a capital letter. All three forms have to resolve.
  const Json two = {{"measure", "MFI"},
                    {"compare_by", "files"},
                    {"parameter", "[6]"},
                    {"files", Json::array({stem0, stem1})},
                    {"test", "Welch"}};
  auto prepared = validate_figure_request(two, w, channels);
  ASSERT_TRUE(std::holds_alternative<PreparedFigure>(prepared)) << std::get<FigureRefusal>(prepared).text;
  const PreparedFigure& f = std::get<PreparedFigure>(prepared);
  EXPECT_EQ(f.request.parameter_index, 6u);
  EXPECT_EQ(f.channel_label, channel_display_text(channels[6]));
  ASSERT_EQ(f.request.groups.size(), 2u);
  // The label keeps the short name while the path is the full one from open_files.
  EXPECT_EQ(f.request.groups[1].label, stem1);
  EXPECT_EQ(f.request.groups[1].file_path, beads[1].string());
  EXPECT_EQ(f.request.test, "t-test");
  EXPECT_TRUE(f.notes.empty());

  // With no files named, the four open ones are compared. ANOVA then gets a post-hoc test by
  // default, and the note tells the user so.
  Json all = two;
  all.erase("files");
  all["test"] = "anova";
  auto four = validate_figure_request(all, w, channels);
  ASSERT_TRUE(std::holds_alternative<PreparedFigure>(four));
  EXPECT_EQ(std::get<PreparedFigure>(four).notes,
            std::vector<std::string>{"post_hoc defaulted to Tukey's HSD (Graph Builder's default after ANOVA)."});

  // The request is valid, so the error comes from the service. The chi2 call after it is refused
  // by the checks and does not mention Graph Builder.
  ToolResult r = run_figure_tool(call("build_figure", two), w, *service);
  EXPECT_EQ(r.text, "Error: could not reach Graph Builder: figures are not available in this build");
  all["test"] = "chi2";
  EXPECT_EQ(run_figure_tool(call("build_figure", all), w, *service).text,
            "Error: test \"chi2\" is not one of t_test, mann_whitney, anova, kruskal_wallis, paired_t, wilcoxon");

  EXPECT_TRUE(std::holds_alternative<std::string>(service->channel_table("/no/such/file.fcs", w)));
}

TEST(FigureCalls, BoundedNumbers) {
  using R = std::variant<std::monostate, double, std::string>;
  // The message is built from the argument's name and its bounds. In R, monostate means absent, a
  // double is the value read and a string is the refusal.
  const std::string msg = "w must be a number from 0.5 to 10";
  // A null value and arguments that are not an object both count as absent, not as an error.
  EXPECT_EQ(read_bounded_number(Json{{"w", nullptr}}, "w", 0.5, 10), R{});
  EXPECT_EQ(read_bounded_number(Json::array({1}), "w", 0.5, 10), R{});
  // The upper bound is included.
  EXPECT_EQ(read_bounded_number(Json{{"w", 10}}, "w", 0.5, 10), R{10.0});
  EXPECT_EQ(read_bounded_number(Json{{"w", " 2.5e0 pt "}}, "w", 0.5, 10), R{2.5});
  // Infinity, a wrong type and 0.4, just under the lower bound, share one message.
  EXPECT_EQ(read_bounded_number(Json{{"w", "-inf"}}, "w", 0.5, 10), R{msg});
  EXPECT_EQ(read_bounded_number(Json{{"w", Json::array()}}, "w", 0.5, 10), R{msg});
  EXPECT_EQ(read_bounded_number(Json{{"w", 0.4}}, "w", 0.5, 10), R{msg});
}

}  // namespace
}  // namespace qv::ai
