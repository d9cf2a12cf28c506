// The four-parameter logistic fit of a titration, for the dose-response
// dialog.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/dispatch/dispatcher.hpp"
#include "core/analysis/dose_response.hpp"

namespace qv {

namespace {

// Fits a dose-response curve and turns the result into JSON. The request's concentrations and
// responses go to the fit together with the slope constraint, and the helpers here then convert
// numbers, lists and confidence intervals for the reply. Floating-point results pass through num,
// which sends null for a value that JSON cannot hold.
Json num(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
// A missing value and a present but non-finite one both end as null, so the reader cannot tell
// them apart.
Json num(const std::optional<double>& v) { return v ? num(*v) : Json(nullptr); }

Json numbers(const std::vector<double>& v) {
  Json out = Json::array();
  // Non-finite entries become null instead of being dropped, so positions stay aligned: {1, NaN,
  // 3} becomes [1, null, 3].
  for (double x : v) out.push_back(num(x));
  return out;
}

Json numbers(const std::vector<std::optional<double>>& v) {
  Json out = Json::array();
  for (const auto& x : v) out.push_back(num(x));
  return out;
}

Json interval_json(const ParameterInterval& p) {
  Json o = Json::object();
  o["value"] = num(p.value);
  o["std_error"] = num(p.std_error);
  o["ci_lower"] = num(p.ci_lower);
  o["ci_upper"] = num(p.ci_upper);
  return o;
}

Json confidence_json(const DoseResponseConfidence& c) {
  Json o = Json::object();
  o["level"] = c.level;
  o["degrees_of_freedom"] = c.degrees_of_freedom;
  o["t_critical"] = num(c.t_critical);
  o["bottom"] = interval_json(c.bottom);
  o["top"] = interval_json(c.top);
  o["log_ec50"] = interval_json(c.log_ec50);
  o["hill_slope"] = interval_json(c.hill_slope);
  // The EC50 gets bounds alone, without the value and standard error of the other intervals; its
  // estimate is in the top-level ec50 field.
  Json ec = Json::object();
  ec["lower"] = num(c.ec50_lower);
  ec["upper"] = num(c.ec50_upper);
  o["ec50"] = std::move(ec);
  return o;
}

Json fit_dose_response_cmd(Args& a) {
  auto conc = a.req<std::vector<double>>("concentrations");
  auto resp = a.req<std::vector<double>>("responses");
  // The constraint is parsed before the try block, so a bad word is not reported through the
  // DoseResponseError handler.
  const SlopeConstraint constraint = parse_slope_constraint(a.opt<std::string>("constrainSlope"));
  DoseResponseFit f;
  try {
    f = fit_dose_response(conc, resp, constraint);
  } catch (const DoseResponseError& e) {
    throw CommandError(e.message);
  }
  Json o = Json::object();
  o["bottom"] = num(f.params.bottom);
  o["top"] = num(f.params.top);
  o["log_ec50"] = num(f.params.log_ec50);
  o["ec50"] = num(f.ec50);
  o["hill_slope"] = num(f.params.hill_slope);
  o["r_squared"] = num(f.r_squared);
  o["fitted_y"] = numbers(f.fitted_y);
  o["residuals"] = numbers(f.residuals);
  o["n_points"] = static_cast<std::uint64_t>(f.n_points);
  o["iterations"] = static_cast<std::uint64_t>(f.iterations);
  o["converged"] = f.converged;
  o["slope_constraint_contradicted"] = f.slope_constraint_contradicted;
  Json ex = Json::array();
  // Points left out of the fit are listed with their index and a reason. The concentration goes
  // through num because it may itself be non-finite.
  for (const auto& e : f.excluded) {
    Json p = Json::object();
    p["index"] = static_cast<std::uint64_t>(e.index);
    p["concentration"] = num(e.concentration);
    p["reason"] = exclusion_reason_word(e.reason);
    ex.push_back(std::move(p));
  }
  o["excluded"] = std::move(ex);
  // The key is present either way: null stands for a fit without intervals, and ci_unavailable
  // carries the explanation when the fit supplied one.
  o["confidence_intervals"] = f.confidence ? confidence_json(*f.confidence) : Json(nullptr);
  o["ci_unavailable"] = f.ci_unavailable ? Json(*f.ci_unavailable) : Json(nullptr);
  o["curve_x"] = numbers(f.curve_x);
  o["curve_y"] = numbers(f.curve_y);
  return o;
}

const CommandRegistration reg_dose_response{"fit_dose_response_cmd", Completion::Task, fit_dose_response_cmd};

}  // namespace

}  // namespace qv
