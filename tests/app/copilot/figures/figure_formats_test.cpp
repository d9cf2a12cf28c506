/*
 * Checks the JSON exchanged with Graph Builder in both directions: the build and export requests
 * that go out, and the reports that come back. Requests are compared as whole documents, so a
 * missing, extra or renamed key fails. The readers return a variant holding either the report or a
 * message, and the tests cover both sides. Unknown keys are let through, while a missing required
 * key or a wrong type gives a message that says where it happened.
 */
#include "app/copilot/figures/figure_formats.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qv::ai {
namespace {

TEST(FigureFormats, RequestWritesEveryKeyWithAbsentValuesAsNull) {
  // Chart type, centre, error bars, brackets and label style are not set here, so the expected
  // JSON also pins their defaults. Changing a default in FigureRequest breaks this test.
  FigureRequest r;
  r.measure = "percent_of_parent";
  // One group without a gate and one with, so gate_id is seen both as null and as text.
  r.groups = {{"A", "/d/a.fcs", std::nullopt}, {"B", "/d/b.fcs", "g-1"}};
  r.bracket_pairs = {{"A", "B"}};
  r.test = "t-test";
  // Writing to text and parsing again compares what a receiver would read, not just the value in
  // memory.
  const Json j = parse_json(dump_json(figure_request_json(r)));
  const Json expected = parse_json(R"({
    "measure": "percent_of_parent", "parameter_index": null, "freq_group_by": "files",
    "groups": [{"label": "A", "file_path": "/d/a.fcs", "gate_id": null},
               {"label": "B", "file_path": "/d/b.fcs", "gate_id": "g-1"}],
    "condition_gate_id": null, "chart_type": "bar", "center": "mean", "error_bars": "sem",
    "test": "t-test", "post_hoc": null, "control": null, "brackets": "significant",
    "bracket_pairs": [["A", "B"]], "label_style": "stars-p", "show_n": false, "show_points": false,
    "title": null})");
  EXPECT_EQ(j, expected);

  // The index is written whenever it is set, even though the measure is still a percentage that
  // left it null above.
  r.parameter_index = 7;
  EXPECT_EQ(figure_request_json(r)["parameter_index"], 7);
}

TEST(FigureFormats, ExportRequestSendsNonFiniteNumbersAsNull) {
  // JSON has no way to write infinity or NaN, so both go out as null, the same as a number that
  // was not given. The finite 600.5 beside them must survive.
  FigureExportRequest r{"png", std::numeric_limits<double>::infinity(), 600.5, std::nan("")};
  EXPECT_EQ(figure_export_request_json(r),
            parse_json(R"({"format": "png", "width": null, "height": 600.5, "dpi": null})"));
  EXPECT_EQ(figure_export_request_json({"svg", std::nullopt, std::nullopt, 300}),
            parse_json(R"({"format": "svg", "width": null, "height": null, "dpi": 300})"));
}

TEST(FigureFormats, FullReportReadsEveryField) {
  // Holds unknown keys at two levels, "extra" and "colour", which must not disturb the reading.
  // Some optional values are null and others are left out, as p_adjusted is, and both must come
  // back as nullopt.
  const Json answer = parse_json(R"({
    "ok": true, "error": null, "warnings": ["Too few points"], "extra": {"x": 1},
    "groups": [{"label": "A", "n": 1200, "mean": 3.5, "median": null, "sd": 1, "sem": 0.03,
                "ci95_half_width": 0.06, "q1": 2, "q3": 5, "colour": "red"}],
    "test": {"name": "Welch's t-test", "statistic": -2.5, "df": 11.9999999999, "df2": null,
             "p_value": 0.02, "p_formatted": "0.0200", "significance": "*", "method": null,
             "difference": 1.25},
    "normality": [{"label": "A", "n": 3, "w": null, "p_value": null, "refusal": "too_few"}],
    "post_hoc": {"method_name": "Tukey HSD",
                 "comparisons": [{"a": "A", "b": "B", "p_formatted": "0.1", "significance": "ns"}]},
    "brackets": [{"a": "A", "b": "B", "label": "* p = 0.0200"}],
    "chart_type": "box", "center": "median", "error_bars": "iqr"})");
  auto read = read_figure_report(answer);
  // On failure the variant holds the message, and printing it shows which key was refused.
  ASSERT_TRUE(std::holds_alternative<FigureReport>(read)) << std::get<std::string>(read);
  const FigureReport& r = std::get<FigureReport>(read);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.warnings, std::vector<std::string>{"Too few points"});
  ASSERT_EQ(r.groups.size(), 1u);
  EXPECT_EQ(r.groups[0].n, 1200u);
  EXPECT_EQ(r.groups[0].mean, 3.5);
  EXPECT_EQ(r.groups[0].median, std::nullopt);
  // Written as the integer 1 in the JSON, but read as a double.
  EXPECT_EQ(r.groups[0].sd, 1.0);
  EXPECT_EQ(r.groups[0].q3, 5.0);
  ASSERT_TRUE(r.test);
  EXPECT_EQ(r.test->name, "Welch's t-test");
  // The reader keeps the value unrounded; shortening it to 12 is left to the description.
  EXPECT_EQ(r.test->df, 11.9999999999);
  EXPECT_EQ(r.test->df2, std::nullopt);
  EXPECT_EQ(r.test->method, std::nullopt);
  EXPECT_EQ(r.test->difference, 1.25);
  ASSERT_EQ(r.normality.size(), 1u);
  EXPECT_EQ(r.normality[0].refusal, "too_few");
  ASSERT_TRUE(r.post_hoc);
  ASSERT_EQ(r.post_hoc->comparisons.size(), 1u);
  EXPECT_EQ(r.post_hoc->comparisons[0].p_adjusted, std::nullopt);
  ASSERT_EQ(r.brackets.size(), 1u);
  EXPECT_EQ(r.brackets[0].label, "* p = 0.0200");
  EXPECT_EQ(r.chart_type, "box");
  EXPECT_EQ(r.error_bars, "iqr");
}

TEST(FigureFormats, MinimalReportHasEmptyListsAndNothingElse) {
  // A null test or error equals an absent one. This leniency does not extend to lists: null for
  // warnings or groups is refused in the table further down.
  for (const char* text : {R"({"ok": true})", R"({"ok": true, "test": null, "error": null, "unknown": [1]})"}) {
    auto read = read_figure_report(parse_json(text));
    ASSERT_TRUE(std::holds_alternative<FigureReport>(read)) << text;
    const FigureReport& r = std::get<FigureReport>(read);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.warnings.empty() && r.groups.empty() && r.normality.empty() && r.brackets.empty());
    EXPECT_FALSE(r.test || r.post_hoc || r.error || r.chart_type || r.center || r.error_bars);
  }
  // A figure that could not be drawn is still a readable report. The reader returns it with ok
  // false, and its caller turns the error into a reply.
  auto failed = read_figure_report(parse_json(R"({"ok": false, "error": "file not open: /x.fcs"})"));
  ASSERT_TRUE(std::holds_alternative<FigureReport>(failed));
  EXPECT_FALSE(std::get<FigureReport>(failed).ok);
  EXPECT_EQ(std::get<FigureReport>(failed).error, "file not open: /x.fcs");
}

// Each unreadable answer, with a piece its message must hold (the key or the type).
TEST(FigureFormats, UnreadableReportsNameTheKeyOrType) {
  struct Case {
    const char* answer;
    const char* names;
  };
  // Paths count from zero, so "warnings[1]" is the second entry. A wrong value is reported under
  // its own key, as in "groups[0].mean", but a missing key under the object that lacks it, as in
  // "groups[1]: missing field `label`". The count n must be a whole number of zero or more: 12.5
  // fails by type and -1 by value. An array is not accepted in place of an object, even when it
  // lists the right names.
  const std::vector<Case> cases{
      {R"({})", "`ok`"},
      {R"({"ok": "true"})", "ok: invalid type: string"},
      {R"({"ok": null})", "ok: invalid type: null"},
      {R"({"ok": true, "warnings": null})", "warnings: invalid type: null"},
      {R"({"ok": true, "groups": null})", "groups: invalid type: null"},
      {R"({"ok": true, "warnings": ["a", 3]})", "warnings[1]: invalid type: integer"},
      {R"({"ok": true, "groups": [{"label": "A", "n": 12.5}]})", "groups[0].n: invalid type: floating point"},
      {R"({"ok": true, "groups": [{"label": "A", "n": -1}]})", "groups[0].n: invalid value: integer `-1`"},
      {R"({"ok": true, "groups": [{"label": "A", "n": 1}, {"n": 1}]})", "groups[1]: missing field `label`"},
      {R"({"ok": true, "groups": [{"label": "A", "n": 1, "mean": "3"}]})", "groups[0].mean: invalid type: string"},
      {R"({"ok": true, "groups": ["A"]})", "groups[0]: invalid type: string \"A\", expected a ReportGroup"},
      {R"({"ok": true, "test": {"name": "t", "significance": "*"}})", "test: missing field `p_formatted`"},
      {R"({"ok": true, "test": 3})", "test: invalid type: integer `3`, expected a ReportTest"},
      {R"({"ok": true, "post_hoc": {"method_name": "Tukey"}})", "post_hoc: missing field `comparisons`"},
      {R"({"ok": true, "post_hoc": {"method_name": "T", "comparisons": [{"a": "A", "b": "B", "significance": "ns"}]}})",
       "post_hoc.comparisons[0]: missing field `p_formatted`"},
      {R"({"ok": true, "normality": [{"label": "A", "n": 3, "refusal": 1}]})", "normality[0].refusal"},
      {R"({"ok": true, "brackets": [{"a": "A", "b": "B"}]})", "brackets[0]: missing field `label`"},
      {R"({"ok": true, "chart_type": false})", "chart_type: invalid type: boolean"},
      {R"(["ok", "groups"])", "invalid type: sequence, expected a FigureReport"},
      {R"(3)", "invalid type: integer `3`, expected a FigureReport"},
      {R"(null)", "invalid type: null, expected a FigureReport"},
      {R"("ok")", "invalid type: string"},
  };
  for (const Case& c : cases) {
    auto read = read_figure_report(parse_json(c.answer));
    // Stops the test at the first answer that was wrongly accepted, because the std::get below
    // would throw on it.
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.answer;
    const std::string& m = std::get<std::string>(read);
    EXPECT_TRUE(m.starts_with("unreadable figure report: ")) << m;
    // A piece is searched for, not the whole message, so the rest of the wording can change
    // without touching the table.
    EXPECT_NE(m.find(c.names), std::string::npos) << c.answer << " -> " << m;
  }
}

TEST(FigureFormats, ExportReportReadsAnyOutcome) {
  auto saved = read_export_report(parse_json(R"({"outcome": "saved"})"));
  ASSERT_TRUE(std::holds_alternative<ExportReport>(saved));
  EXPECT_EQ(std::get<ExportReport>(saved).outcome, "saved");
  EXPECT_EQ(std::get<ExportReport>(saved).file_name, std::nullopt);

  // The outcome is not checked against a list: any string is read, and run_figure_tool decides
  // what an unknown one means. The null file_name and the unknown key "z" do no harm.
  auto odd = read_export_report(parse_json(R"({"outcome": "exploded", "error": "disk", "file_name": null, "z": 1})"));
  ASSERT_TRUE(std::holds_alternative<ExportReport>(odd));
  EXPECT_EQ(std::get<ExportReport>(odd).outcome, "exploded");
  EXPECT_EQ(std::get<ExportReport>(odd).error, "disk");

  // Optional does not mean any type will do: a file_name of 2 makes the whole report unreadable,
  // although null would pass. The last two inputs are not objects at all.
  for (const char* text : {R"({})", R"({"outcome": 1})", R"({"outcome": "saved", "file_name": 2})", "[]", "null"}) {
    auto read = read_export_report(parse_json(text));
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
    EXPECT_TRUE(std::get<std::string>(read).starts_with("unreadable export report: ")) << text;
  }
  // One message is compared in full, to fix how the prefix and the reason are joined.
  EXPECT_EQ(std::get<std::string>(read_export_report(parse_json("{}"))),
            "unreadable export report: missing field `outcome`");
}

}  // namespace
}  // namespace qv::ai
