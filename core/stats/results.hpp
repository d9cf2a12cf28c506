// Results of the statistical tests: the core outcome of one test, the result
// record the test commands answer with (with per-group normality checks), the
// p-value text and the significance marks shared by every statistics reply.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace qv {

// A test that cannot be run on the groups given; what() is the message the
// command answers with.
struct StatTestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TestOutcome {
  std::string test_name;
  double statistic = 0;
  double p_value = 0;
  bool significant = false;
  std::optional<double> degrees_of_freedom;
  std::optional<double> denominator_degrees_of_freedom;
  std::optional<std::string> method;  // "exact" or "normal_approximation"
  std::vector<std::string> group_labels;
  std::vector<std::uint64_t> group_sizes;  // finite values used
  std::vector<double> group_means;
};

enum class NormalityRefusal { TooFew, TooMany, Identical };
const char* normality_refusal_name(NormalityRefusal r);  // "too_few", "too_many", "identical"

struct NormalityCheck {
  std::string label;
  std::uint64_t n = 0;  // finite values in the group
  std::optional<double> w;
  std::optional<double> p_value;
  std::optional<NormalityRefusal> refusal;  // set when w and p are absent
};

struct StatTestResult {
  TestOutcome outcome;
  std::vector<double> group_std_devs;
  std::vector<double> group_medians;
  std::vector<NormalityCheck> normality;
  std::optional<double> difference;
};

// "< 0.0001" below 0.0001, four decimals below 0.001, else three; rounded
// from the exact binary value, ties to even. NaN gives "NaN".
std::string format_p_value(double p);

// "****" < 0.0001 <= "***" < 0.001 <= "**" < 0.01 <= "*" < 0.05 <= "ns" (also NaN).
const char* significance_stars(double p);

// The outcome with its groups' standard deviations and medians; normality
// empty and difference absent until the caller fills them.
StatTestResult stat_test_result_from_outcome(TestOutcome outcome, std::vector<double> std_devs,
                                             std::vector<double> medians);

Json normality_check_json(const NormalityCheck& c);
// Every key always present, in the fixed order of the reply.
Json stat_test_result_json(const StatTestResult& r);

}  // namespace qv
