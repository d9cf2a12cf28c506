// The Shapiro-Wilk normality check (W with Royston's p value) and the
// per-group checks that the parametric test results carry.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/stats/results.hpp"

namespace qv {

struct ShapiroWilk {
  double w = 0;
  double p_value = 0;
  std::uint64_t n = 0;  // finite values used
};

// Over the finite values, 3 to 5,000 of them; refused otherwise, or when
// they have no spread.
std::variant<ShapiroWilk, NormalityRefusal> shapiro_wilk_test(std::span<const double> values);

NormalityCheck normality_of_group(const std::string& label, std::span<const double> values);

// One check per group for the words of the parametric tests ("ttest",
// "welch", "anova", "t-test", byte for byte), none for any other word.
std::vector<NormalityCheck> normality_checks_for_test(const std::string& word, const std::vector<std::string>& labels,
                                                      const std::vector<std::vector<double>>& values);

// The standard normal quantile (Wichura's PPND16), for 0 < p < 1.
double normal_quantile(double p);

}  // namespace qv
