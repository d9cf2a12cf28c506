/*
 * Turns test outcomes and normality checks into reply objects and holds the shared wording for p
 * values. Numbers pass through finite_or_null, while the text and the mark are derived from the
 * unrounded p value, so both helpers must cope with NaN themselves.
 */
#include "core/stats/results.hpp"

#include <cmath>
#include <cstdio>

namespace qv {

const char* normality_refusal_name(NormalityRefusal r) {
  switch (r) {
    case NormalityRefusal::TooFew: return "too_few";
    case NormalityRefusal::TooMany: return "too_many";
    case NormalityRefusal::Identical: return "identical";
  }
  // Reached only by a value outside the enumerators.
  return "identical";
}

std::string format_p_value(double p) {
  if (p < 0.0001) return "< 0.0001";
  // A NaN fails the comparison above and has to be caught before printing.
  if (std::isnan(p)) return "NaN";
  // printf rounds the exact binary value, ties to even.
  char buf[512];
  // Rounding can reach a threshold that the value itself has not: 0.0496 prints as "0.050" but is
  // still marked "*". The buffer holds even the largest double, with 309 digits before the point.
  std::snprintf(buf, sizeof buf, p < 0.001 ? "%.4f" : "%.3f", p);
  return buf;
}

// Strict bounds from the smallest up; a NaN fails them all and ends at "ns".
const char* significance_stars(double p) {
  if (p < 0.0001) return "****";
  if (p < 0.001) return "***";
  if (p < 0.01) return "**";
  if (p < 0.05) return "*";
  return "ns";
}

// Takes its arguments by value and moves them on, so a caller can hand over its vectors without a
// copy.
StatTestResult stat_test_result_from_outcome(TestOutcome outcome, std::vector<double> std_devs,
                                             std::vector<double> medians) {
  StatTestResult r;
  r.outcome = std::move(outcome);
  r.group_std_devs = std::move(std_devs);
  r.group_medians = std::move(medians);
  return r;
}

namespace {
Json numbers(const std::vector<double>& v) {
  Json a = Json::array();
  for (double x : v) a.push_back(finite_or_null(x));
  return a;
}
}  // namespace

Json normality_check_json(const NormalityCheck& c) {
  Json j = Json::object();
  j["label"] = c.label;
  j["n"] = c.n;
  j["w"] = finite_or_null(c.w);
  j["p_value"] = finite_or_null(c.p_value);
  // The optional is read only when present, since format_p_value takes a plain double.
  j["p_value_formatted"] = c.p_value ? Json(format_p_value(*c.p_value)) : Json(nullptr);
  j["refusal"] = c.refusal ? Json(normality_refusal_name(*c.refusal)) : Json(nullptr);
  return j;
}

Json stat_test_result_json(const StatTestResult& r) {
  const TestOutcome& o = r.outcome;
  Json j = Json::object();
  j["test_name"] = o.test_name;
  j["statistic"] = finite_or_null(o.statistic);
  j["p_value"] = finite_or_null(o.p_value);
  j["p_value_formatted"] = format_p_value(o.p_value);
  j["significance"] = significance_stars(o.p_value);
  j["degrees_of_freedom"] = finite_or_null(o.degrees_of_freedom);
  j["denominator_degrees_of_freedom"] = finite_or_null(o.denominator_degrees_of_freedom);
  j["method"] = o.method ? Json(*o.method) : Json(nullptr);
  j["significant"] = o.significant;
  j["group_labels"] = o.group_labels;
  j["group_sizes"] = o.group_sizes;
  j["group_means"] = numbers(o.group_means);
  j["group_std_devs"] = numbers(r.group_std_devs);
  j["group_medians"] = numbers(r.group_medians);
  Json norm = Json::array();
  for (const auto& c : r.normality) norm.push_back(normality_check_json(c));
  j["normality"] = std::move(norm);
  j["difference"] = finite_or_null(r.difference);
  return j;
}

}  // namespace qv
