// The records that travel between the figure tools and Graph Builder: the
// build request and its report, the export request and its report. Requests
// are written with every key (absent values as null); reports are read
// leniently (unknown keys ignored, missing lists empty) but strictly typed,
// and one bad field makes the whole report unreadable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/json.hpp"

namespace qv::ai {

// One group of a figure, in drawing order.
struct FigureGroup {
  std::string label;
  std::string file_path;
  std::optional<std::string> gate_id;  // none: all events of the file
};

// The payload of a "build" request. Option values are Graph Builder's
// canonical words ("t-test", "stars-p", ...).
struct FigureRequest {
  std::string measure = "parameter";  // "parameter", "percent_of_parent", "percent_of_total", "count"
  std::optional<std::uint64_t> parameter_index;
  std::string freq_group_by = "files";  // "files" or "groups" (sample-group mode)
  std::vector<FigureGroup> groups;
  std::optional<std::string> condition_gate_id;
  std::string chart_type = "bar";
  std::string center = "mean";
  std::string error_bars = "sem";
  std::optional<std::string> test;
  std::optional<std::string> post_hoc;
  std::optional<std::string> control;
  std::string brackets = "significant";
  std::vector<std::pair<std::string, std::string>> bracket_pairs;
  std::string label_style = "stars-p";
  bool show_n = false;
  bool show_points = false;
  std::optional<std::string> title;
};

struct ReportGroup {
  std::string label;
  std::uint64_t n = 0;
  std::optional<double> mean, median, sd, sem, ci95_half_width, q1, q3;
};

struct ReportTest {
  std::string name;
  std::optional<double> statistic, df, df2, p_value;
  std::string p_formatted;
  std::string significance;
  std::optional<std::string> method;
  std::optional<double> difference;
};

struct ReportNormality {
  std::string label;
  std::uint64_t n = 0;
  std::optional<double> w, p_value;
  std::optional<std::string> refusal;  // "too_few", "too_many", "identical"
};

struct ReportComparison {
  std::string a, b;
  std::optional<double> p_adjusted;
  std::string p_formatted;
  std::string significance;
};

struct ReportPostHoc {
  std::string method_name;
  std::vector<ReportComparison> comparisons;
};

struct ReportBracket {
  std::string a, b;
  std::string label;
};

// Graph Builder's answer to a build. A report whose `ok` is false is still a
// report; judging it is the caller's business.
struct FigureReport {
  bool ok = false;
  std::optional<std::string> error;
  std::vector<std::string> warnings;
  std::vector<ReportGroup> groups;
  std::optional<ReportTest> test;
  std::vector<ReportNormality> normality;
  std::optional<ReportPostHoc> post_hoc;
  std::vector<ReportBracket> brackets;
  std::optional<std::string> chart_type, center, error_bars;  // as drawn, after Graph Builder's adjustments
};

// The payload of an "export" request; a non-finite number is sent as null.
struct FigureExportRequest {
  std::string format;  // "svg", "png" or "pdf"
  std::optional<double> width, height, dpi;
};

struct ExportReport {
  std::string outcome;  // "saved", "cancelled", "no_figure", "failed" or any other text
  std::optional<std::string> file_name;
  std::optional<std::string> error;
};

Json figure_request_json(const FigureRequest& request);
Json figure_export_request_json(const FigureExportRequest& request);

// The report, or "unreadable figure report: {}" / "unreadable export report: {}"
// with a message naming the field path and what was wrong there.
std::variant<FigureReport, std::string> read_figure_report(const Json& answer);
std::variant<ExportReport, std::string> read_export_report(const Json& answer);

}  // namespace qv::ai
