/*
 * Fits four-parameter dose-response curves and checks the results against stored reference values,
 * hand-worked cases and inputs that must be refused. Points with an unusable concentration or
 * response are set aside with a reason, and the rest go into the fit. Confidence intervals then
 * follow from the residuals and the degrees of freedom, or are left out with a reason. The helpers
 * beneath the fit, namely the model function, the 4x4 solver, the comparison of two fits and the
 * interval computation, are also called directly with inputs that a normal fit would rarely
 * produce.
 */
#include "core/analysis/dose_response.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/json.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The file is read and parsed on the first call only; the static object lives until the program
// ends, so the returned reference stays valid.
const Json& golden() {
  static const Json g = parse_json(test::read_file(test::fixture("correlation_dose_golden.json")));
  return g;
}

// The error is relative to b, so the reference value goes second. The floor of 1e-300 avoids 0 /
// 0: two zeros give an error of 0, while a nonzero a against b = 0 gives a huge one.
double rel_err(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-300); }

TEST(DoseResponseFit, AgreesWithLeastSquaresReference) {
  for (const Json& c : golden()["dose_response"]) {
    SCOPED_TRACE(c["name"].get<std::string>());
    const auto conc = c["concentrations"].get<std::vector<double>>();
    const auto resp = c["responses"].get<std::vector<double>>();
    const DoseResponseFit f = fit_dose_response(conc, resp, SlopeConstraint::Free);
    EXPECT_TRUE(f.converged);
    EXPECT_LT(rel_err(f.params.bottom, c["bottom"]), 1e-6);
    EXPECT_LT(rel_err(f.params.top, c["top"]), 1e-6);
    EXPECT_LT(rel_err(f.params.log_ec50, c["log_ec50"]), 1e-6);
    EXPECT_LT(rel_err(f.params.hill_slope, c["hill_slope"]), 1e-6);
    double ssr = 0;
    // Residuals are optional and empty for excluded points, so this sum relies on reference data
    // in which no point is excluded.
    for (const auto& r : f.residuals) ssr += *r * *r;
    // The tolerance is absolute for sums below 1 and relative above: a sum of 500 may differ by
    // 5e-7.
    EXPECT_NEAR(ssr, c["ssr"].get<double>(), 1e-9 * std::max(1.0, c["ssr"].get<double>()));
    ASSERT_TRUE(f.confidence.has_value()) << f.ci_unavailable.value_or("");
    const auto& ci = *f.confidence;
    EXPECT_EQ(ci.degrees_of_freedom, c["degrees_of_freedom"].get<std::uint64_t>());
    // scipy 1.10's t.ppf is itself off by about 2e-11 relative (R's qt and
    // tan(0.475 pi) at one degree agree with ours to the last digits).
    EXPECT_LT(rel_err(ci.t_critical, c["t_critical"]), 1e-9);
    const auto se = c["std_errors"].get<std::vector<double>>();
    // The order must match that of std_errors in the reference file, since the two are compared by
    // position.
    const ParameterInterval* got[4] = {&ci.bottom, &ci.top, &ci.log_ec50, &ci.hill_slope};
    for (int j = 0; j < 4; ++j) {
      EXPECT_LT(rel_err(got[j]->std_error, se[j]), 1e-6) << j;
      EXPECT_DOUBLE_EQ(got[j]->ci_lower, got[j]->value - ci.t_critical * got[j]->std_error);
    }
    // Plateaus are reported in ascending order even for a falling curve, whose direction shows in
    // the sign of the slope instead.
    EXPECT_LE(f.params.bottom, f.params.top);
    EXPECT_EQ(f.excluded.size(), 0u);
    ASSERT_EQ(f.curve_x.size(), 100u);
  }
}

TEST(DoseResponseFit, FivePointsHaveOneDegreeOfFreedom) {
  // Five points less four parameters leave one degree of freedom, the smallest number that still
  // allows an interval. Student's t is then the Cauchy distribution, whose 97.5 % quantile has the
  // closed form used below.
  const DoseResponseFit f = fit_dose_response(std::vector<double>{0.1, 1, 10, 100, 1000},
                                              std::vector<double>{2, 9, 48, 88, 97}, SlopeConstraint::Free);
  ASSERT_TRUE(f.confidence);
  EXPECT_EQ(f.confidence->degrees_of_freedom, 1u);
  EXPECT_NEAR(f.confidence->t_critical, 12.706204736174696, 1e-13);  // tan(0.475 pi)
}

TEST(DoseResponseFit, ExclusionsAndTheirReasons) {
  // Four of the twelve pairs are unusable: a zero concentration at 0, a NaN one at 4, a negative
  // one at 7, and a NaN response at 11. That leaves the 8 points expected in n_points.
  const std::vector<double> conc{0, 0.01, 0.1, 1, kNaN, 3, 10, -5, 30, 100, 1000, 0.001};
  const std::vector<double> resp{100, 95, 92, 78, 50, 55, 30, 1, 12, 6, 4, kNaN};
  const DoseResponseFit f = fit_dose_response(conc, resp, SlopeConstraint::Free);
  ASSERT_EQ(f.excluded.size(), 4u);
  EXPECT_EQ(f.excluded[0].index, 0u);
  EXPECT_EQ(f.excluded[0].reason, ExclusionReason::NonPositiveConcentration);
  EXPECT_EQ(f.excluded[0].concentration, 0.0);
  EXPECT_EQ(f.excluded[1].index, 4u);
  EXPECT_EQ(f.excluded[1].reason, ExclusionReason::NonFinite);
  // A NaN concentration is reported as an empty optional, while the zero and the negative one are
  // kept as numbers.
  EXPECT_FALSE(f.excluded[1].concentration);
  EXPECT_EQ(f.excluded[2].index, 7u);
  EXPECT_EQ(f.excluded[2].concentration, -5.0);
  EXPECT_EQ(f.excluded[3].index, 11u);
  EXPECT_EQ(f.excluded[3].reason, ExclusionReason::NonFinite);
  EXPECT_EQ(f.excluded[3].concentration, 0.001);  // a finite concentration is kept with a bad response
  EXPECT_EQ(f.n_points, 8u);
  // The per-point results keep the length and indexing of the input, with empty slots for excluded
  // points, so index i still means input pair i.
  for (std::size_t i : {0u, 4u, 7u, 11u}) {
    EXPECT_FALSE(f.fitted_y[i]);
    EXPECT_FALSE(f.residuals[i]);
  }
  EXPECT_TRUE(f.fitted_y[1]);
  // The curve spans the finite positive concentrations, the bad response's one included.
  EXPECT_NEAR(f.curve_x.front(), 0.0005, 1e-15);
  // The span runs from half the lowest concentration to twice the highest: 0.001 / 2 = 0.0005 and
  // 1000 * 2 = 2000.
  EXPECT_NEAR(f.curve_x.back(), 2000, 1e-9);
  // Same fit as without the excluded points.
  const DoseResponseFit g = fit_dose_response(std::vector<double>{0.01, 0.1, 1, 3, 10, 30, 100, 1000},
                                              std::vector<double>{95, 92, 78, 55, 30, 12, 6, 4}, SlopeConstraint::Free);
  // Exact equality is intended: an excluded point must not shift the result even in its last
  // digit.
  EXPECT_EQ(f.params.log_ec50, g.params.log_ec50);
}

TEST(DoseResponseFit, RefusalsAndFourPoints) {
  struct Case {
    std::vector<double> c, r;
    const char* message;
  } cases[] = {
      {{1, 2, 3}, {1, 2}, "Concentrations and responses must have same length"},
      {{0, 1, 10, 100}, {1, 2, 3, 4}, "Need at least 4 data points for curve fitting"},
      {{1, 10, 100, kNaN, 1000}, {1, 2, 3, 4, kNaN}, "Need at least 4 data points for curve fitting"},
      {{}, {}, "Need at least 4 data points for curve fitting"},
  };
  // The minimum of four applies to what is left after exclusion. The second case loses its zero
  // concentration and keeps 3 of 4 points; the third loses one pair to a NaN concentration and
  // another to a NaN response, keeping 3 of 5.
  for (const auto& cs : cases) {
    try {
      fit_dose_response(cs.c, cs.r, SlopeConstraint::Free);
      // Reached only if the fit did not throw; without it a missing refusal would pass unnoticed.
      ADD_FAILURE() << cs.message;
    } catch (const DoseResponseError& e) {
      EXPECT_EQ(e.message, cs.message);
    }
  }
  // Four points are enough for the fit but leave 4 - 4 = 0 degrees of freedom, so the curve is
  // returned without intervals.
  const DoseResponseFit f = fit_dose_response(std::vector<double>{1, 10, 100, 1000}, std::vector<double>{5, 20, 70, 90},
                                              SlopeConstraint::Free);
  EXPECT_FALSE(f.confidence);
  EXPECT_EQ(f.ci_unavailable, "too_few_points");
  EXPECT_EQ(f.n_points, 4u);
}

TEST(DoseResponseFit, SlopeConstraintAgainstTheData) {
  const std::vector<double> conc{0.01, 0.1, 1, 3, 10, 30, 100, 1000};
  const std::vector<double> falling{95, 92, 78, 55, 30, 12, 6, 4};
  const DoseResponseFit forced = fit_dose_response(conc, falling, SlopeConstraint::Positive);
  // A constraint that goes against the data does not fail the fit; the flag tells the caller, and
  // the slope is reported with its real, negative sign.
  EXPECT_TRUE(forced.slope_constraint_contradicted);
  EXPECT_LT(forced.params.hill_slope, 0);
  EXPECT_LE(forced.params.bottom, forced.params.top);
  const DoseResponseFit free = fit_dose_response(conc, falling, SlopeConstraint::Free);
  EXPECT_FALSE(free.slope_constraint_contradicted);
  EXPECT_LT(free.params.hill_slope, 0);
  const DoseResponseFit negative = fit_dose_response(conc, falling, SlopeConstraint::Negative);
  EXPECT_FALSE(negative.slope_constraint_contradicted);
  // The forced fit ran with a positive slope: plateaus swapped, same curve.
  EXPECT_NEAR(forced.params.log_ec50, free.params.log_ec50, 1e-6);
}

TEST(DoseResponseFit, FlatDataAndReplicatedPlateaus) {
  const DoseResponseFit flat = fit_dose_response(std::vector<double>{1, 10, 100, 1000, 10000},
                                                 std::vector<double>{7, 7, 7, 7, 7}, SlopeConstraint::Free);
  // With all responses equal the total variation is zero, and one minus a ratio of sums of squares
  // would be undefined. The result is defined as 0 here.
  EXPECT_EQ(flat.r_squared, 0);
  EXPECT_LE(flat.params.bottom, flat.params.top);
  const std::vector<double> x{0, 0, 1, 2, 3, 3}, y{4, 6, 20, 30, 90, 100};
  // Replicates at the same concentration are averaged: (4 + 6) / 2 = 5 at 0 and (90 + 100) / 2 =
  // 95 at 3. A concentration that does not occur gives NaN rather than 0, which could pass for a
  // real response.
  EXPECT_EQ(mean_response_at(x, y, 0).mean, 5);
  EXPECT_EQ(mean_response_at(x, y, 0).count, 2u);
  EXPECT_EQ(mean_response_at(x, y, 3).mean, 95);
  EXPECT_TRUE(std::isnan(mean_response_at(x, y, 7).mean));
}

TEST(DoseResponseFit, ModelStaysFiniteAtExtremeSlopes) {
  // The values are bottom, top, log EC50 and slope, and the model takes the logarithm of the
  // concentration. One unit away from the EC50 the exponent is a million, so the power of ten
  // overflows or vanishes; the result must settle on a plateau instead of becoming NaN. At the
  // EC50 itself it is the midpoint, (1 + 5) / 2 = 3.
  const FourPlParams p{1, 5, 0, 1e6};
  EXPECT_EQ(four_pl_model(p, -1), 1);
  EXPECT_EQ(four_pl_model(p, 1), 5);
  EXPECT_EQ(four_pl_model(p, 0), 3);
  const FourPlParams q{1, 5, 0, -1e6};
  EXPECT_EQ(four_pl_model(q, -1), 5);
}

TEST(Solve4x4, PivotingAndRefusals) {
  const Matrix4 a{{{2, 1, 0, 0}, {1, 3, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 5}}};
  // The right-hand side holds the row sums of the matrix, for example 1 + 3 + 1 = 5, so the
  // solution is all ones.
  const auto x = solve_4x4(a, {3, 5, 6, 6});
  ASSERT_TRUE(x);
  for (double v : *x) EXPECT_NEAR(v, 1, 1e-15);
  // A zero leading entry needs a row swap.
  const Matrix4 b{{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 1, 0}}};
  const auto y = solve_4x4(b, {1, 2, 3, 4});
  ASSERT_TRUE(y);
  // Row 0 reads x[1] = 1 and row 1 reads x[0] = 2; the lower two rows are crossed in the same way,
  // hence 2, 1, 4, 3.
  EXPECT_EQ(*y, (Vector4{2, 1, 4, 3}));
  struct Case {
    Matrix4 m;
    const char* why;
  } bad[] = {
      {Matrix4{}, "all zero"},
      {Matrix4{{{1, 2, 0, 0}, {2, 4, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}, "singular"},
      {Matrix4{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1e-15}}}, "pivot at most 1e-14 of the largest"},
      {Matrix4{{{std::numeric_limits<double>::infinity(), 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
       "infinite scale"},
      {Matrix4{{{kNaN, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}, "NaN entry"},
  };
  // A refusal is an empty result. In the singular case the second row is twice the first, so
  // elimination leaves a pivot of zero.
  for (const auto& cs : bad) EXPECT_FALSE(solve_4x4(cs.m, {1, 1, 1, 1})) << cs.why;
  // This pivot is just above the limit of 1e-14 times the largest entry, so it shows that the
  // check does not refuse too much.
  EXPECT_TRUE(solve_4x4(Matrix4{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2e-14}}}, {1, 1, 1, 1}));
}

TEST(DoseResponseFit, NanSsrNeverWins) {
  FourPlFit good{{0, 1, 0, 1}, 5.0, 10, false};
  FourPlFit nan_neg{{0, 1, 0, 1}, -std::numeric_limits<double>::quiet_NaN(), 3, true};
  FourPlFit nan_pos{{0, 1, 0, 1}, kNaN, 3, true};
  // Both signs of NaN are tried because a comparison by bits or by total order would rank a
  // negative NaN below all numbers and let it win. This line makes sure that the negation really
  // set the sign bit.
  ASSERT_TRUE(std::signbit(nan_neg.ssr));
  EXPECT_FALSE(better_fit(nan_neg, good));
  EXPECT_FALSE(better_fit(nan_pos, good));
  EXPECT_TRUE(better_fit(good, nan_neg));
  FourPlFit inf{{0, 1, 0, 1}, std::numeric_limits<double>::infinity(), 3, true};
  // Even an infinite sum of squares beats NaN.
  EXPECT_TRUE(better_fit(inf, nan_neg));
  // With equal sums the converged fit wins. Two identical fits do not beat each other, so the
  // comparison is strict.
  FourPlFit tie = good;
  tie.converged = true;
  EXPECT_TRUE(better_fit(tie, good));
  EXPECT_FALSE(better_fit(good, tie));
  EXPECT_FALSE(better_fit(good, good));
}

TEST(DoseResponseFit, IntervalsRefusedWhenSingular) {
  // A zero row and column mean that the data say nothing about the third parameter; in the next
  // matrix the first two parameters cannot be told apart. Neither can be inverted.
  Matrix4 a{{{4, 0, 0, 0}, {0, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 4}}};
  EXPECT_FALSE(dose_response_confidence(a, 1, 10, {0, 1, 0, 1}));
  Matrix4 b{{{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  EXPECT_FALSE(dose_response_confidence(b, 1, 10, {0, 1, 0, 1}));
  Matrix4 c{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  // Ten points less four parameters give 6 degrees of freedom. The inverse of the identity has
  // ones on its diagonal, so the standard error is the square root of the variance, 1.
  const auto ci = dose_response_confidence(c, 6, 10, {0, 1, 0, 1});
  ASSERT_TRUE(ci);
  EXPECT_DOUBLE_EQ(ci->top.std_error, 1.0);  // sigma² = 6 / 6
}

}  // namespace
}  // namespace qv
