#include "core/proposer/central_trend.hpp"

#include <algorithm>
#include <cmath>

#include "core/analysis/bivariate_summary.hpp"
#include "core/analysis/thinning.hpp"

namespace qv::proposer {

std::variant<SingletTrend, std::string> fit_central_trend(std::span<const double> xs, std::span<const double> ys) {
  auto summary = summarize_bivariate_geometry(xs, ys);
  if (auto* error = std::get_if<std::string>(&summary)) return std::move(*error);
  BivariateSummary& s = std::get<BivariateSummary>(summary);
  if (!s.trend) return std::string("no trend (too few events, or X has no spread, in the central sample)");
  if (s.x.p25 >= s.x.p75) return std::string("X has no spread between P25 and P75");
  SingletTrend t;
  // The summary's sample is the same evenly spaced choice of the finite pairs
  // over the common length, at most 50,000 of them.
  t.points = std::move(s.sample);
  t.slope = s.trend->slope;
  t.intercept = s.trend->intercept + s.trend->res_p50;
  t.x_lo = s.x.p25;
  t.x_hi = s.x.p75;
  return t;
}

}  // namespace qv::proposer
