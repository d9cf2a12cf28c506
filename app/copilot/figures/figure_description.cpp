/*
 * Turns a prepared request and the page's report into one plain text, built top to bottom: figure
 * line, groups, test, normality, post-hoc, brackets, warnings, notes and closing instructions.
 * Chart type, center and error bars come from the report when it gives them and otherwise from the
 * request; measure, grouping and title come from the request alone. Three group layouts exist, and
 * the flags file_mode and sample_groups pick among them.
 */
#include "app/copilot/figures/figure_description.hpp"

#include "app/copilot/figures/figure_numbers.hpp"

namespace qv::ai {

namespace {

// The measure "parameter" has no label here; describe_figure_result words it from the channel
// before this is reached.
std::string measure_label(std::string_view measure) {
  if (measure == "count") return "event count";
  if (measure == "percent_of_total") return "% of total";
  if (measure == "percent_of_parent") return "% of parent";
  return "";
}

std::string chart_name(std::string_view chart) {
  if (chart == "box") return "Box plot";
  if (chart == "violin") return "Violin plot";
  if (chart == "scatter") return "Scatter-dot plot";
  return "Bar chart";
}

// An unrecognised word falls through to SEM, as chart_name falls through to a bar chart.
std::string error_bar_label(std::string_view bars) {
  if (bars == "ci95") return "95% CI";
  if (bars == "none") return "no error bars";
  if (bars == "iqr") return "IQR";
  if (bars == "sd") return "SD";
  return "SEM";
}

std::string blanks_for_underscores(std::string s) {
  for (char& c : s) {
    if (c == '_') c = ' ';
  }
  return s;
}

// Puts sep between items only, so one item gets none and an empty list gives an empty string.
template <class T, class F>
std::string joined(const std::vector<T>& items, std::string_view sep, F text) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += sep;
    out += text(items[i]);
  }
  return out;
}

}  // namespace

std::string describe_figure_result(const PreparedFigure& figure, const FigureReport& report) {
  const FigureRequest& req = figure.request;
  // The report wins because it tells what was drawn: if the request says bar and the report says
  // box, the text says box plot.
  const std::string chart = report.chart_type.value_or(req.chart_type);
  const std::string center = report.center.value_or(req.center);
  const std::string bars = report.error_bars.value_or(req.error_bars);
  // Matches percent_of_total and percent_of_parent, whose means and medians get percent
  // formatting; count does not.
  const bool percentage = req.measure.starts_with("percent");
  // Grouping by files counts only for a frequency measure; with "parameter" the per-event layout
  // is used even if freq_group_by says files.
  const bool file_mode = req.measure != "parameter" && req.freq_group_by == "files";
  const bool sample_groups = req.freq_group_by == "groups";
  auto value = [&](const std::optional<double>& v) {
    return percentage ? format_figure_percent(v) : format_figure_number(v);
  };

  std::string out =
      "Graph Builder is open showing this figure. Nothing in the workspace changed; the user can change any option "
      "there.\n";
  out += "Figure: ";
  // Box and violin charts show fixed summaries, so center and error bars are left out of their
  // line.
  if (chart == "box" || chart == "violin") {
    out += chart_name(chart) + " (median, quartiles, Tukey whiskers)";
  } else if (file_mode) {
    out += "Bar chart, one bar per file";
  } else {
    out += chart_name(chart) + ", " + center + " \xC2\xB1 " + error_bar_label(bars);
  }
  out += " of ";
  if (req.measure == "parameter") {
    out += figure.channel_label.value_or("the channel") + " per event";
  } else {
    out += measure_label(req.measure) + " of gate \"" + figure.measured_gate_name.value_or("?") + "\"";
  }
  if (sample_groups) out += ", one value per file, grouped by sample group";
  if (req.title) out += "; title \"" + *req.title + "\"";
  out += ".\n\nGroups:\n";

  for (const ReportGroup& g : report.groups) {
    if (file_mode) {
      // A bar here stands for one value, which arrives as the group's mean; n is the gate's event
      // count, not a number of replicates.
      out += "- " + g.label + ": " + value(g.mean) + " (" + std::to_string(g.n) + " events in the gate)\n";
    } else if (sample_groups) {
      out += "- " + g.label + ": n = " + std::to_string(g.n) + " files, mean " + value(g.mean) + ", median " +
             value(g.median) + ", SD " + format_figure_number(g.sd) + ", SEM " + format_figure_number(g.sem) + "\n";
    } else {
      out += "- " + g.label + ": n = " + std::to_string(g.n) + " events, mean " + format_figure_number(g.mean) +
             ", median " + format_figure_number(g.median) + ", SD " + format_figure_number(g.sd) + ", SEM " +
             format_figure_number(g.sem);
      // Quartiles or the interval are added only when they are what the error bars show.
      if (bars == "iqr") {
        out += ", Q1 " + format_figure_number(g.q1) + " / Q3 " + format_figure_number(g.q3);
      } else if (bars == "ci95") {
        out += ", 95% CI \xC2\xB1 " + format_figure_number(g.ci95_half_width);
      }
      out += "\n";
    }
  }

  if (!report.test) {
    out += file_mode ? "\nNo test: each bar is one file's single value.\n"
                     : "\nNo test result: Graph Builder could not run the test (see its message below).\n";
  } else {
    const ReportTest& t = *report.test;
    out += "\nTest: " + t.name;
    if (t.method) out += " (" + blanks_for_underscores(*t.method) + ")";
    out += ": statistic = " + format_figure_number(t.statistic);
    // The second degrees of freedom are written only after the first, separated by a comma; df2
    // without df is left out.
    if (t.df) {
      out += ", df = " + format_figure_df(*t.df);
      if (t.df2) out += ", " + format_figure_df(*t.df2);
    }
    // p_formatted may carry its own sign: "<0.001" becomes "p <0.001", while "0.03" becomes "p =
    // 0.03".
    out += ", p = " + format_figure_p_value(t.p_value) + " (on the figure: p " +
           (t.p_formatted.starts_with("<") ? t.p_formatted : "= " + t.p_formatted) + ", " + t.significance + ").\n";
    if (t.difference) {
      // Only the name "Paired t-test" gives a mean; a difference from any other test is called a
      // median.
      out += std::string("Paired difference, ") + (t.name == "Paired t-test" ? "mean" : "median") +
             " of first minus second: " + format_figure_number(t.difference) + "\n";
    }
    if (req.test == "t-test" && report.groups.size() == 2) out += "(Welch's t-test does not assume equal variances.)\n";
  }

  if (!report.normality.empty()) {
    out += "Shapiro-Wilk normality (shown with parametric tests): " +
           joined(report.normality, "; ",
                  [](const ReportNormality& c) {
                    if (c.refusal) return c.label + ": not run (" + blanks_for_underscores(*c.refusal) + ")";
                    return c.label + ": W = " + format_figure_number(c.w) + ", p = " + format_figure_p_value(c.p_value);
                  }) +
           ".\n";
  }

  if (report.post_hoc) {
    out += "Post-hoc: " + report.post_hoc->method_name + ":\n";
    for (const ReportComparison& c : report.post_hoc->comparisons) {
      out += "- " + c.a + " vs " + c.b + ": adjusted p = " + format_figure_p_value(c.p_adjusted) +
             " (on the figure: " + c.p_formatted + ", " + c.significance + ")\n";
    }
  }

  // Without a test the line is dropped, so "none" means that a test result came back and no
  // bracket was drawn.
  if (report.test) {
    if (report.brackets.empty()) {
      out += "Brackets drawn: none.\n";
    } else {
      out += "Brackets drawn: " +
             joined(report.brackets, "; ",
                    [](const ReportBracket& b) { return b.a + " vs " + b.b + " \"" + b.label + "\""; }) +
             ".\n";
    }
  }

  out += std::string("Show n: ") + (req.show_n ? "on" : "off") + ".\n";
  if (!report.warnings.empty()) {
    out += "Graph Builder says: " + joined(report.warnings, " ", [](const std::string& w) { return w; }) + "\n";
  }
  for (const std::string& n : figure.notes) out += "Note: " + n + "\n";
  out +=
      "\nTell the user which test this is and why it fits the data, and quote these numbers as they are; do not "
      "compute or estimate any other statistic. To save the figure as a file, export_figure (the user picks where).";
  return out;
}

}  // namespace qv::ai
