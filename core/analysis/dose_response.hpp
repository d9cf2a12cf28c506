// The four-parameter logistic (4PL) dose-response model on log10 dose: its
// Levenberg-Marquardt fit from one start, and the whole fit of a titration
// (exclusions, six starts, the best fit, goodness of fit, confidence
// intervals and the curve to draw).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv {

enum class SlopeConstraint : std::uint8_t { Free, Positive, Negative };

// Exact words "positive" and "negative"; anything else is Free.
SlopeConstraint parse_slope_constraint(const std::optional<std::string>& word);

struct FourPlParams {
  double bottom = 0;
  double top = 0;
  double log_ec50 = 0;
  double hill_slope = 0;
};

struct DoseFitOptions {
  std::uint32_t max_iterations = 500;
  double tolerance = 1e-8;
  SlopeConstraint slope_constraint = SlopeConstraint::Free;
};

struct FourPlFit {
  FourPlParams params;
  double ssr = 0;
  std::uint32_t iterations = 0;
  bool converged = false;
};

// The model at x = log10(dose), without an exponential of a positive number.
double four_pl_model(const FourPlParams& p, double x);

using Matrix4 = std::array<std::array<double, 4>, 4>;
using Vector4 = std::array<double, 4>;

struct NormalEquations {
  Matrix4 a{};  // JᵀJ, parameters in the order bottom, top, log_ec50, hill_slope
  Vector4 g{};  // Jᵀr, r = y − model
  double ssr = 0;
};

// Over the pairs i below the shorter length.
NormalEquations normal_equations_4pl(std::span<const double> x, std::span<const double> y, const FourPlParams& p);

// Gaussian elimination with partial pivoting; nothing when a pivot is at most
// 1e-14 of the largest entry, the matrix has no finite scale, or the solution
// is not finite.
std::optional<Vector4> solve_4x4(const Matrix4& a, const Vector4& b);

struct MeanResponse {
  double mean = 0;  // NaN when no x matches
  std::size_t count = 0;
};
MeanResponse mean_response_at(std::span<const double> x, std::span<const double> y, double x0);

// One damped least-squares fit from `start`.
FourPlFit fit_four_parameter_logistic(std::span<const double> x, std::span<const double> y,
                                      const DoseFitOptions& options, FourPlParams start);

// True when fit a is to be kept over fit b: smaller SSR, every NaN after every
// number (a NaN with its sign bit set must not win); on equal SSR a converged
// fit beats one that did not converge.
bool better_fit(const FourPlFit& a, const FourPlFit& b);

enum class ExclusionReason : std::uint8_t { NonFinite, NonPositiveConcentration };
const char* exclusion_reason_word(ExclusionReason r);

struct ExcludedPoint {
  std::size_t index = 0;
  std::optional<double> concentration;  // absent when not finite
  ExclusionReason reason = ExclusionReason::NonFinite;
};

struct ParameterInterval {
  double value = 0, std_error = 0, ci_lower = 0, ci_upper = 0;
};

struct DoseResponseConfidence {
  double level = 0.95;
  std::uint64_t degrees_of_freedom = 0;
  double t_critical = 0;
  ParameterInterval bottom, top, log_ec50, hill_slope;
  double ec50_lower = 0, ec50_upper = 0;
};

struct DoseResponseFit {
  FourPlParams params;  // bottom never above top
  double ec50 = 0;
  double r_squared = 0;
  std::vector<std::optional<double>> fitted_y;   // one per input point
  std::vector<std::optional<double>> residuals;  // one per input point
  std::size_t n_points = 0;
  std::uint32_t iterations = 0;
  bool converged = false;
  bool slope_constraint_contradicted = false;
  std::vector<ExcludedPoint> excluded;
  std::optional<DoseResponseConfidence> confidence;
  std::optional<std::string> ci_unavailable;  // "too_few_points", "not_converged", "singular"
  std::vector<double> curve_x, curve_y;
};

struct DoseResponseError {
  std::string message;
};

// The fit of a titration. Throws DoseResponseError "Concentrations and
// responses must have same length" or "Need at least 4 data points for curve
// fitting".
DoseResponseFit fit_dose_response(std::span<const double> concentrations, std::span<const double> responses,
                                  SlopeConstraint constraint);

// The interval estimates from A = JᵀJ at the reported parameters: nothing
// when the scaled matrix is not positive definite enough or a bound is not
// finite.
std::optional<DoseResponseConfidence> dose_response_confidence(const Matrix4& a, double ssr, std::size_t n,
                                                               const FourPlParams& p);

}  // namespace qv
