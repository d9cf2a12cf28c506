/*
 * Checks fit_dose_response_cmd, which fits a four-parameter curve to doses and responses. One
 * shared data set, with a zero dose in front, serves the full result, the argument checks and the
 * slope constraint. Short inline lists cover the refusals and the case where a fit is possible but
 * its confidence intervals are not.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/json.hpp"
#include "tests/support/call_command.hpp"
#include "tests/support/test_env.hpp"

namespace qv {
namespace {

using test::call_command;
using test::call_error;

// Nine doses. The first is 0, which has no logarithm, so the fit leaves it out and works with
// eight.
const Json kConc = Json::array({0, 0.01, 0.1, 1, 3, 10, 30, 100, 1000});
// The responses fall as the dose rises, which is what makes a "positive" slope constraint disagree
// with the data below.
const Json kResp = Json::array({100, 95, 92, 78, 55, 30, 12, 6, 4});

TEST(DoseResponseCommand, ResultRecord) {
  CallResult r = call_command("fit_dose_response_cmd", {{"concentrations", kConc}, {"responses", kResp}});
  ASSERT_TRUE(r.ok) << r.error;
  const Json& f = r.value;
  EXPECT_EQ(f["n_points"], 8);
  ASSERT_EQ(f["excluded"].size(), 1u);
  EXPECT_EQ(f["excluded"][0], (Json{{"index", 0}, {"concentration", 0.0}, {"reason", "non_positive_concentration"}}));
  // The fitted values and residuals keep the length of the input, with null at an excluded place,
  // so index i still belongs to dose i.
  EXPECT_TRUE(f["fitted_y"][0].is_null());
  EXPECT_TRUE(f["residuals"][0].is_null());
  EXPECT_FALSE(f["fitted_y"][1].is_null());
  EXPECT_TRUE(f["converged"].get<bool>());
  EXPECT_FALSE(f["slope_constraint_contradicted"].get<bool>());
  // Null means that there is no reason to give, because the intervals exist.
  EXPECT_TRUE(f["ci_unavailable"].is_null());
  const Json& ci = f["confidence_intervals"];
  EXPECT_EQ(ci["level"], 0.95);
  // Eight points used minus four fitted parameters.
  EXPECT_EQ(ci["degrees_of_freedom"], 4);
  for (const char* k : {"bottom", "top", "log_ec50", "hill_slope"}) {
    EXPECT_EQ(ci[k]["value"], f[k]) << k;
    EXPECT_LT(ci[k]["ci_lower"].get<double>(), ci[k]["ci_upper"].get<double>()) << k;
  }
  // The EC50 interval is the interval of its logarithm raised to powers of ten, so it is not
  // symmetric around the EC50.
  EXPECT_DOUBLE_EQ(ci["ec50"]["lower"].get<double>(), std::pow(10.0, ci["log_ec50"]["ci_lower"].get<double>()));
  EXPECT_DOUBLE_EQ(f["ec50"].get<double>(), std::pow(10.0, f["log_ec50"].get<double>()));
  EXPECT_EQ(f["curve_x"].size(), 100u);
  EXPECT_EQ(f["curve_y"].size(), 100u);
  EXPECT_GT(f["r_squared"].get<double>(), 0.99);
}

TEST(DoseResponseCommand, MessagesAndConstraintWords) {
  struct Case {
    Json args;
    std::string error;
  } cases[] = {
      {{{"concentrations", Json::array({1, 2})}, {"responses", Json::array({1})}},
       "Concentrations and responses must have same length"},
      {{{"concentrations", Json::array({0, 1, 2, 3})}, {"responses", Json::array({1, 2, 3, 4})}},
       "Need at least 4 data points for curve fitting"},
      {{{"concentrations", kConc}, {"responses", kResp}, {"constrainSlope", nullptr}}, ""},
  };
  // Four points are needed after exclusion: 0, 1, 2, 3 has four doses but only three above zero. A
  // null constrainSlope is the same as leaving it out.
  for (const auto& c : cases) EXPECT_EQ(call_error("fit_dose_response_cmd", c.args), c.error) << c.args.dump();
  // A missing list, a string among the numbers and a number in place of the word are all refused
  // while the arguments are read. Only the common start is compared, since the argument named
  // differs.
  for (const Json& bad :
       {Json{{"responses", kResp}}, Json{{"concentrations", Json::array({1, "2"})}, {"responses", kResp}},
        Json{{"concentrations", kConc}, {"responses", kResp}, {"constrainSlope", 1}}}) {
    const std::string e = call_error("fit_dose_response_cmd", bad);
    EXPECT_EQ(e.rfind("invalid args `", 0), 0u) << e;
  }
  // Fits the shared data under the given word and returns whether the data speak against it.
  auto contradicted = [](const char* word) {
    return call_command("fit_dose_response_cmd",
                        {{"concentrations", kConc}, {"responses", kResp}, {"constrainSlope", word}})
        .value["slope_constraint_contradicted"]
        .get<bool>();
  };
  EXPECT_TRUE(contradicted("positive"));
  EXPECT_FALSE(contradicted("Positive"));  // exact words only: free
  EXPECT_FALSE(contradicted("negative"));
  // Four points are enough for the four parameters but leave no degrees of freedom, so the fit
  // succeeds without intervals and gives the reason.
  const Json four = call_command("fit_dose_response_cmd", {{"concentrations", Json::array({1, 10, 100, 1000})},
                                                           {"responses", Json::array({5, 20, 70, 90})}})
                        .value;
  EXPECT_TRUE(four["confidence_intervals"].is_null());
  EXPECT_EQ(four["ci_unavailable"], "too_few_points");
}

}  // namespace
}  // namespace qv
