/*
 * Pins the text that describe_figure_result writes from a prepared request and Graph Builder's
 * report. Both tests start from expression_figure, adjust it, and pass the report JSON through
 * read_figure_report, so the reader's rules apply here as well. The first compares a whole reply,
 * character by character; the second looks for pieces that must or must not appear as the measure,
 * chart, error bars and test change. The opening and closing texts are held in kHead and kEnd and
 * checked in both.
 */
#include "app/copilot/figures/figure_description.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

// Ends in a single newline, so the line that describes the figure follows at once.
constexpr const char* kHead =
    "Graph Builder is open showing this figure. Nothing in the workspace changed; the user can change any option "
    "there.\n";
// Starts with a newline. The line before it already ends in one, which leaves a blank line ahead
// of the closing advice.
constexpr const char* kEnd =
    "\nTell the user which test this is and why it fits the data, and quote these numbers as they are; do not "
    "compute or estimate any other statistic. To save the figure as a file, export_figure (the user picks where).";

// An unreadable report makes std::get throw, so a mistake in the JSON fails the test instead of
// being described.
FigureReport report(const char* json) { return std::get<FigureReport>(read_figure_report(parse_json(json))); }

// A per-event figure of one channel. Chart type, centre and error bars are left at their defaults,
// which read as "Bar chart, mean ± SEM" in the replies.
PreparedFigure expression_figure() {
  PreparedFigure p;
  p.request.measure = "parameter";
  p.request.parameter_index = 2;
  p.request.test = "t-test";
  p.request.show_n = true;
  p.channel_label = "FL1-A (CD4)";
  return p;
}

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

TEST(FigureDescription, ChannelFigureWithWelchTestReadsInFull) {
  PreparedFigure p = expression_figure();
  // The quotes inside the title are expected back as they are, without escaping.
  p.request.title = "CD4 \"MFI\"";
  p.notes = {"post_hoc was ignored: post-hoc tests follow a test of 3 or more groups.", "second note"};
  // 1400.25 is a tie in binary as well: it rounds to even.
  const FigureReport r = report(R"({"ok": true,
    "groups": [{"label": "A", "n": 1200, "mean": 1523, "median": 1400.25, "sd": 300.5, "sem": 8.675},
               {"label": "B", "n": 800, "mean": 0.0001, "median": null, "sd": 12345678, "sem": 0.00001234}],
    "test": {"name": "Welch's t-test", "statistic": -2.5, "df": 11.9999999999, "p_value": 0.000032,
             "p_formatted": "< 0.0001", "significance": "****", "method": "normal_approximation"},
    "normality": [{"label": "A", "n": 1200, "w": 0.98765, "p_value": 0.5},
                  {"label": "B", "n": 2, "refusal": "too_few"}],
    "brackets": [{"a": "A", "b": "B", "label": "**** p < 0.0001"}],
    "warnings": ["Few events."]})");
  // The formatted p value already carries its "<", so the text says "p < 0.0001" with no equals
  // sign; a bare "0.032" in the next test gets "p = 0.032". Underscores in the method and in the
  // refusal turn into spaces. Notes follow Graph Builder's own warnings and keep their order.
  EXPECT_EQ(describe_figure_result(p, r),
            std::string(kHead) +
                "Figure: Bar chart, mean \xC2\xB1 SEM of FL1-A (CD4) per event; title \"CD4 \"MFI\"\".\n\n"
                "Groups:\n"
                "- A: n = 1200 events, mean 1523.0, median 1400.2, SD 300.5, SEM 8.675\n"
                "- B: n = 800 events, mean 0.0001000, median -, SD 1.235e7, SEM 1.234e-5\n"
                "\nTest: Welch's t-test (normal approximation): statistic = -2.500, df = 12, p = 3.20e-5 (on the "
                "figure: p < 0.0001, ****).\n"
                "(Welch's t-test does not assume equal variances.)\n"
                "Shapiro-Wilk normality (shown with parametric tests): A: W = 0.9877, p = 0.5000; B: not run (too "
                "few).\n"
                "Brackets drawn: A vs B \"**** p < 0.0001\".\n"
                "Show n: on.\n"
                "Graph Builder says: Few events.\n"
                "Note: post_hoc was ignored: post-hoc tests follow a test of 3 or more groups.\n"
                "Note: second note\n" +
                kEnd);
}

TEST(FigureDescription, PiecesFollowTheModesAndTheReport) {
  struct Case {
    // Changes a new expression_figure, so a case states only how it differs from that figure.
    std::function<void(PreparedFigure&)> prepare;
    const char* report;
    std::vector<std::string> contains;
    std::vector<std::string> lacks;
  };
  // Some cases differ in one thing to isolate a rule. The same ci95_half_width is printed with
  // "ci95" error bars and left out with "none". The paired difference is called a mean for the
  // paired t-test and a median for Wilcoxon. A df2 without df prints no df part at all. A missing
  // adjusted p becomes a dash, while its formatted text is still quoted.
  const std::vector<Case> cases{
      // A percentage per file: one bar per file, percentages, the no-test line and no brackets line.
      {[](PreparedFigure& p) {
         // The grouping stays at its default, by files, so each bar is a single value: 12.3456
         // reads as 12.35%, and n counts the events in the gate. The report does carry a bracket,
         // but with no test the brackets line must stay away.
         p.request.measure = "percent_of_parent";
         p.request.test.reset();
         p.measured_gate_name = "CD4+";
         p.channel_label.reset();
       },
       R"({"ok": true, "groups": [{"label": "A", "n": 523, "mean": 12.3456}],
           "brackets": [{"a": "A", "b": "B", "label": "ns"}]})",
       {"Figure: Bar chart, one bar per file of % of parent of gate \"CD4+\".\n",
        "- A: 12.35% (523 events in the gate)\n", "\nNo test: each bar is one file's single value.\n"},
       {"Brackets drawn", "Welch"}},
      {[](PreparedFigure& p) {
         // No gate name is set, so the text falls back to "?". A count is printed as a plain
         // number, 1523.0, with no percent sign.
         p.request.measure = "count";
         p.request.test.reset();
         p.channel_label.reset();
       },
       R"({"ok": true, "groups": [{"label": "A", "n": 1523, "mean": 1523}]})",
       {"of event count of gate \"?\".", "- A: 1523.0 (1523 events in the gate)\n"},
       {}},
      // Sample groups: percentages for mean and median only.
      {[](PreparedFigure& p) {
         // Here n counts files, not events. The mean and median take percent signs with two
         // decimals, while SD and SEM stay plain: 12.35% beside 2.500. A df2 of 2.345 is shortened
         // to 2.35.
         p.request.measure = "percent_of_total";
         p.request.freq_group_by = "groups";
         p.request.test = "t-test";
         p.measured_gate_name = "B cells";
       },
       R"({"ok": true, "groups": [{"label": "Ctrl", "n": 3, "mean": 12.3456, "median": 1, "sd": 2.5, "sem": 1.25}],
           "test": {"name": "Welch's t-test", "df": 4, "df2": 2.345, "p_formatted": "0.032", "significance": "*"}})",
       {"of % of total of gate \"B cells\", one value per file, grouped by sample group.\n",
        "- Ctrl: n = 3 files, mean 12.35%, median 1.00%, SD 2.500, SEM 1.250\n",
        "statistic = -, df = 4, 2.35, p = - (on the figure: p = 0.032, *).\n", "Brackets drawn: none.\n"},
       {"(Welch's", "Note: "}},
      // The report's settings win; IQR and CI endings.
      {[](PreparedFigure& p) {
         // Box and SEM are asked for, but bar, median and IQR must be printed because the report
         // says so. The missing SEM still shows as a dash before the quartiles. A test was
         // requested and none came back, which gives the "No test result" line.
         p.request.chart_type = "box";
         p.request.error_bars = "sem";
       },
       R"({"ok": true, "chart_type": "bar", "center": "median", "error_bars": "iqr",
           "groups": [{"label": "A", "n": 5, "q1": 1, "q3": 3}]})",
       {"Figure: Bar chart, median \xC2\xB1 IQR of", ", SEM -, Q1 1.000 / Q3 3.000\n",
        "\nNo test result: Graph Builder could not run the test (see its message below).\n"},
       {"Brackets drawn"}},
      {[](PreparedFigure& p) { p.request.error_bars = "ci95"; },
       R"({"ok": true, "groups": [{"label": "A", "n": 5, "ci95_half_width": 0.5}]})",
       {", SEM -, 95% CI \xC2\xB1 0.5000\n"},
       {}},
      {[](PreparedFigure& p) { p.request.error_bars = "none"; },
       R"({"ok": true, "groups": [{"label": "A", "n": 5, "ci95_half_width": 0.5}]})",
       {"Bar chart, mean \xC2\xB1 no error bars of", ", SEM -\n"},
       {"95% CI \xC2\xB1"}},
      {[](PreparedFigure& p) { p.request.chart_type = "violin"; },
       R"({"ok": true})",
       {"Figure: Violin plot (median, quartiles, Tukey whiskers) of FL1-A (CD4) per event.\n"},
       {}},
      {[](PreparedFigure& p) {
         // Without a label the text speaks of "the channel" rather than leaving a gap.
         p.channel_label.reset();
         p.request.show_n = false;
       },
       R"({"ok": true, "chart_type": "scatter", "error_bars": "sd"})",
       {"Figure: Scatter-dot plot, mean \xC2\xB1 SD of the channel per event.\n", "Show n: off.\n"},
       {}},
      // Paired differences, a df2 without df, and three groups after a t-test request.
      {[](PreparedFigure& p) { p.request.test = "paired-t"; },
       R"({"ok": true, "test": {"name": "Paired t-test", "df2": 3, "difference": 1.5, "p_value": 0.0001,
                                "p_formatted": "", "significance": "ns"}})",
       {"statistic = -, p = 0.0001000 (on the figure: p = , ns).\nPaired difference, mean of first minus second: "
        "1.500\n"},
       {"df ="}},
      {[](PreparedFigure& p) { p.request.test = "wilcoxon"; },
       R"({"ok": true, "test": {"name": "Wilcoxon signed-rank", "difference": -0.25, "p_formatted": "0.5",
                                "significance": "ns"}})",
       {"Paired difference, median of first minus second: -0.2500\n"},
       {}},
      {[](PreparedFigure&) {},
       R"({"ok": true, "groups": [{"label": "A", "n": 1}, {"label": "B", "n": 1}, {"label": "C", "n": 1}],
           "test": {"name": "One-way ANOVA", "df": 2, "df2": 27, "p_formatted": "0.01", "significance": "*"},
           "post_hoc": {"method_name": "Tukey HSD", "comparisons": [
              {"a": "A", "b": "B", "p_adjusted": 0.00005, "p_formatted": "< 0.0001", "significance": "****"},
              {"a": "A", "b": "C", "p_formatted": "0.2", "significance": "ns"}]}})",
       {", df = 2, 27, p = - (on the figure: p = 0.01, *).\nPost-hoc: Tukey HSD:\n"
        "- A vs B: adjusted p = 5.00e-5 (on the figure: < 0.0001, ****)\n"
        "- A vs C: adjusted p = - (on the figure: 0.2, ns)\nBrackets drawn: none.\n"},
       {"Welch"}},
  };
  // The index goes into each failure message, since a prepare function cannot be printed to tell
  // the cases apart.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    PreparedFigure p = expression_figure();
    cases[i].prepare(p);
    const std::string text = describe_figure_result(p, report(cases[i].report));
    // The frame holds for the barest report too, such as the violin case with nothing but ok.
    EXPECT_TRUE(text.starts_with(kHead)) << i;
    EXPECT_TRUE(text.ends_with(kEnd)) << i;
    for (const std::string& piece : cases[i].contains)
      EXPECT_TRUE(has(text, piece)) << i << ": " << piece << "\n" << text;
    for (const std::string& piece : cases[i].lacks)
      EXPECT_FALSE(has(text, piece)) << i << ": " << piece << "\n" << text;
  }
}

}  // namespace
}  // namespace qv::ai
