/*
 * Turns an already computed BivariateSummary into text, in a fixed order from event counts down to
 * dense cells and the closing note. Events are not read here; only small values such as the IQR,
 * the angle in degrees and the one-sided residual test are derived while writing. A covariance,
 * trend or correlation that is absent still gets a line saying so, which lets the reader tell
 * "undefined" from "left out".
 */
#include "app/copilot/channels/bivariate_summary.hpp"

#include <variant>

#include "core/proposer/number_text.hpp"

namespace qv::ai {

namespace {

using proposer::fixed_text;
using proposer::format_adaptive_number;

constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

std::string render_percentile_line(std::string_view label, const PercentileSummary& s) {
  std::string out(label);
  // Each word carries its own spacing, so the label must come without a trailing colon or space.
  const std::pair<const char*, double> fields[] = {{": min ", s.min}, {" P1 ", s.p1},   {" P5 ", s.p5},
                                                   {" P25 ", s.p25},  {" P50 ", s.p50}, {" P75 ", s.p75},
                                                   {" P95 ", s.p95},  {" P99 ", s.p99}, {" max ", s.max}};
  for (const auto& [word, value] : fields) out += word + format_adaptive_number(value);
  return out;
}

std::string render_bivariate_summary(const BivariateSummary& s) {
  const auto num = format_adaptive_number;
  std::string out = "Analyzed: " + std::to_string(s.analyzed) + " paired events";
  // In a sampled summary the first number is the sample size, and s.finite is the count it was
  // drawn from.
  if (s.sampled) out += " (evenly sampled from " + std::to_string(s.finite) + " with finite X and Y)";
  if (s.non_finite != 0) out += "; " + std::to_string(s.non_finite) + " non-finite pairs excluded";
  out += "\n" + render_percentile_line("X", s.x);
  out += "\n" + render_percentile_line("Y", s.y);
  out += s.pearson ? "\nPearson r: " + fixed_text(*s.pearson, 3) : "\nPearson r: undefined (X or Y is constant)";
  out += "\nCenter (X P50, Y P50): [" + num(s.x.p50) + "," + num(s.y.p50) + "]  IQR: X " + num(s.x.p75 - s.x.p25) +
         " Y " + num(s.y.p75 - s.y.p25);
  if (const auto& c = s.covariance) {
    out += "\nCovariance (central X/Y P5-P95 sample, n=" + std::to_string(c->count) + "): cov_xy " + num(c->cov_xy) +
           "; principal axis " + fixed_text(c->angle * kDegreesPerRadian, 1) + " deg (" + fixed_text(c->angle, 4) +
           " rad) from +X; SD along major " + num(c->sd_major) + " minor " + num(c->sd_minor);
  } else {
    out += "\nCovariance: undefined (X or Y has no spread in the central sample)";
  }
  if (const auto& t = s.trend) {
    out += "\nTrend (least squares Y on X, central X/Y P5-P95 sample, residual-trimmed, n=" +
           std::to_string(t->fit_count) + "): y = " + fixed_text(t->slope, 6) + "*x + " + num(t->intercept);
    out += "\nResidual Y-trend: P5 " + num(t->res_p5) + " P25 " + num(t->res_p25) + " P50 " + num(t->res_p50) +
           " P75 " + num(t->res_p75) + " P95 " + num(t->res_p95);
    // Both distances start at the median residual, not at zero. With P5 -10, P50 0 and P95 4,
    // below is 10 and exceeds 2 * 4, so the side is "below"; with P5 -6 the test is 6 > 8 and no
    // sentence is written.
    const double below = t->res_p50 - t->res_p5, above = t->res_p95 - t->res_p50;
    const char* side = nullptr;
    // Exactly twice as far names no side, and the tests against zero keep a side without any reach
    // from being named.
    if (below > 0 && below > 2 * above)
      side = "below";
    else if (above > 2 * below && above > 0)
      side = "above";
    if (side)
      out += std::string("\nResiduals are one-sided: events reach more than twice as far ") + side +
             " the trend as on the other side (an off-trend cloud sits there; the P25..P75 residual band excludes "
             "more of it).";
    out += "\nDiagonal band vertices (X P5..P95, residual P5..P95) [[x,y],...]: [";
    // The first vertex takes no comma, so two vertices come out as [[x,y],[x,y]] once the outer
    // brackets are added.
    for (std::size_t i = 0; i < t->band.size(); ++i)
      out += (i ? ",[" : "[") + num(t->band[i].first) + "," + num(t->band[i].second) + "]";
    out += "]";
  } else {
    out += "\nTrend: none (too few events, or X has no spread, in the central sample)";
  }
  // The cells hold either a grid or a text; the text is written as it stands after the heading,
  // and std::get would throw if the variant held neither.
  if (const auto* grid = std::get_if<DenseCells>(&s.cells)) {
    out += "\nDensest cells (10x10 grid over X P1..P99, Y P1..P99; % of analyzed events; " +
           fixed_text(grid->outside_percent, 1) + "% fall outside the grid):";
    for (std::size_t i = 0; i < grid->cells.size(); ++i) {
      // Ranks shown to the reader start at 1 and follow the stored order; no sorting happens here.
      const DenseCell& c = grid->cells[i];
      out += "\n  " + std::to_string(i + 1) + ". X " + num(c.x_lo) + ".." + num(c.x_hi) + " Y " + num(c.y_lo) + ".." +
             num(c.y_hi) + ": " + fixed_text(c.percent, 1) + "%";
    }
  } else {
    out += "\nDensest cells: " + std::get<std::string>(s.cells);
  }
  out +=
      "\nNOTE: this is DATA GEOMETRY in data units, not a gate and not a cell identity. The band and dense cells show "
      "where events lie; deciding which events are singlets, cells, or marker-positive is a separate judgement "
      "(controls, user intent).";
  return out;
}

}  // namespace qv::ai
