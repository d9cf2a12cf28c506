// The unpaired tests: Welch's t-test and the Mann-Whitney U test for two
// groups, one-way ANOVA and Kruskal-Wallis for two or more. Each drops the
// values that are not finite and gives no outcome when the data do not allow
// the test. Labels are copied into the outcome as given.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/stats/results.hpp"

namespace qv {

std::optional<TestOutcome> welch_t_test(std::span<const double> first, std::span<const double> second,
                                        const std::string& first_label, const std::string& second_label);

// Exact p value while both groups hold at most 49 finite values, else the
// normal approximation with tie correction and continuity correction.
std::optional<TestOutcome> mann_whitney_test(std::span<const double> first, std::span<const double> second,
                                             const std::string& first_label, const std::string& second_label);

std::optional<TestOutcome> one_way_anova(const std::vector<std::vector<double>>& groups,
                                         const std::vector<std::string>& labels);

std::optional<TestOutcome> kruskal_wallis_test(const std::vector<std::vector<double>>& groups,
                                               const std::vector<std::string>& labels);

// The exact two-sided Mann-Whitney p value from doubled ranks: m-element
// subsets of the pool counted (in 128 bits) by their doubled-rank sum, t the
// reference group's sum.
double exact_rank_sum_p_value(std::span<const std::uint64_t> doubled_ranks, std::size_t m, std::uint64_t t);

}  // namespace qv
