/*
 * Runs the two paired tests on the differences of complete pairs. Both first filter the input
 * through complete_pairs, then refuse data they cannot test by throwing PairedTestError, and fill
 * a common TestOutcome only after the p value is known. The error carries just numbers, so its
 * text is built separately with the group labels.
 */
#include "core/stats/paired.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/stats/distributions.hpp"
#include "core/stats/ranks.hpp"

namespace qv {

// The meaning of a and b depends on the kind: here the two lengths, for too_few_pairs the required
// and the found count, and otherwise unused zeros.
PairedTestError PairedTestError::length_mismatch(std::uint64_t first, std::uint64_t second) {
  return {Kind::LengthMismatch, first, second};
}
PairedTestError PairedTestError::too_few_pairs(std::uint64_t required, std::uint64_t found) {
  return {Kind::TooFewPairs, required, found};
}
PairedTestError PairedTestError::differences_without_spread() { return {Kind::DifferencesWithoutSpread, 0, 0}; }
PairedTestError PairedTestError::all_differences_zero() { return {Kind::AllDifferencesZero, 0, 0}; }

std::string display_paired_test_error(const PairedTestError& e, const std::string& first_label,
                                      const std::string& second_label) {
  switch (e.kind()) {
    case PairedTestError::Kind::LengthMismatch:
      return "A paired test needs the same number of values in both groups: '" + first_label + "' has " +
             std::to_string(e.a()) + ", '" + second_label + "' has " + std::to_string(e.b());
    case PairedTestError::Kind::TooFewPairs:
      return "A paired test needs at least " + std::to_string(e.a()) + " complete pairs; " + std::to_string(e.b()) +
             " found";
    case PairedTestError::Kind::DifferencesWithoutSpread:
      return "Every pair differs by the same amount, so the paired t-test is undefined (the differences have no "
             "spread)";
    case PairedTestError::Kind::AllDifferencesZero:
      return "Every pair has a difference of zero, so the Wilcoxon test has nothing to rank";
  }
  return {};
}

// Drops a whole pair when either side is not finite: {1, NaN, 3} with {2, 5, inf} keeps only (1,
// 2). The two results therefore stay aligned by index.
CompletePairs complete_pairs(std::span<const double> first, std::span<const double> second) {
  if (first.size() != second.size()) throw PairedTestError::length_mismatch(first.size(), second.size());
  CompletePairs p;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (std::isfinite(first[i]) && std::isfinite(second[i])) {
      p.first.push_back(first[i]);
      p.second.push_back(second[i]);
    }
  }
  return p;
}

namespace {

// Needs a non-empty vector, since 0 / 0 gives NaN; both tests check the pair count before they get
// here.
double mean_of(const std::vector<double>& x) {
  double s = 0;
  for (double v : x) s += v;
  return s / static_cast<double>(x.size());
}

// Sizes and means describe the complete pairs, not the raw input, so both sizes are equal.
TestOutcome outcome_of(const char* name, const std::string& fl, const std::string& sl, const CompletePairs& p) {
  TestOutcome o;
  o.test_name = name;
  o.group_labels = {fl, sl};
  o.group_sizes = {p.first.size(), p.first.size()};
  o.group_means = {mean_of(p.first), mean_of(p.second)};
  return o;
}

}  // namespace

TestOutcome paired_t_test(const std::string& first_label, std::span<const double> first,
                          const std::string& second_label, std::span<const double> second) {
  const CompletePairs p = complete_pairs(first, second);
  const std::size_t n = p.first.size();
  if (n < 2) throw PairedTestError::too_few_pairs(2, n);
  std::vector<double> d(n);
  for (std::size_t i = 0; i < n; ++i) d[i] = p.first[i] - p.second[i];
  const double dn = static_cast<double>(n);
  const double m = mean_of(d);
  double ss = 0;
  for (double v : d) ss += (v - m) * (v - m);
  const double var = ss / (dn - 1);
  if (!(var > 0)) throw PairedTestError::differences_without_spread();
  const double se = std::sqrt(var / dn);
  // Catches a spread that is only rounding. The differences 0.3 - 0.2 and 0.2 - 0.1 vary by about
  // 2.8e-17, so se is about 1.4e-17, below the limit of about 2.2e-16, and t would be meaningless.
  if (std::fabs(m) * 2.220446049250313e-15 > se) throw PairedTestError::differences_without_spread();
  const double t = m / se;
  const double df = dn - 1;
  const double pv = std::min(2 * student_t_upper_tail(std::fabs(t), df), 1.0);
  TestOutcome o = outcome_of("Paired t-test", first_label, second_label, p);
  o.statistic = t;
  o.p_value = pv;
  o.significant = pv < 0.05;
  o.degrees_of_freedom = df;
  return o;
}

TestOutcome wilcoxon_signed_rank(const std::string& first_label, std::span<const double> first,
                                 const std::string& second_label, std::span<const double> second) {
  const CompletePairs p = complete_pairs(first, second);
  const std::size_t n = p.first.size();
  if (n == 0) throw PairedTestError::too_few_pairs(1, 0);
  std::vector<double> d(n);
  bool all_zero = true;
  for (std::size_t i = 0; i < n; ++i) {
    d[i] = p.first[i] - p.second[i];
    all_zero = all_zero && d[i] == 0;
  }
  if (all_zero) throw PairedTestError::all_differences_zero();

  double w_plus = 0, pv;
  std::string method;
  // n still counts the zero differences, so m below can be less than 50.
  if (n >= 50) {
    std::vector<double> nz, abs_nz;
    for (double v : d)
      if (v != 0) {
        nz.push_back(v);
        abs_nz.push_back(std::fabs(v));
      }
    const double m = static_cast<double>(nz.size());
    const AverageRanks r = average_ranks(abs_nz);
    for (std::size_t i = 0; i < nz.size(); ++i)
      if (nz[i] > 0) w_plus += r.ranks[i];
    double ties = 0;
    for (auto t : r.tie_sizes) {
      const double dt = static_cast<double>(t);
      // An untied value adds 0; a tie of three adds 24 and so lowers the variance by 0.5.
      ties += dt * dt * dt - dt;
    }
    const double mu = m * (m + 1) / 4;
    const double var = m * (m + 1) * (2 * m + 1) / 24 - ties / 48;
    if (!(var > 0)) throw PairedTestError::all_differences_zero();
    const double dd = w_plus - mu;
    const double sign = dd > 0 ? 1.0 : dd < 0 ? -1.0 : 0.0;
    // Continuity correction: moves the sum half a step towards its mean. With dd = 0 the sign is 0
    // as well, giving z = 0 and p = 1.
    const double z = std::fabs(dd - 0.5 * sign) / std::sqrt(var);
    pv = std::min(2 * normal_cdf(z).upper, 1.0);
    method = "normal_approximation";
  } else {
    std::vector<double> abs_d(n);
    for (std::size_t i = 0; i < n; ++i) abs_d[i] = std::fabs(d[i]);
    // Zeros take part in the ranking and push the other ranks up, but get no sign below. For d =
    // {0, 1, -2, 3} the ranks are 1 to 4, w_plus is 2 + 4 = 6 and doubled is {4, 6, 8}.
    const AverageRanks r = average_ranks(abs_d);
    std::vector<std::uint64_t> doubled;
    std::uint64_t total_sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (d[i] > 0) w_plus += r.ranks[i];
      if (d[i] != 0) {
        // Average ranks can end in .5; doubling makes them whole numbers that can index the count
        // table.
        doubled.push_back(static_cast<std::uint64_t>(std::llround(2 * r.ranks[i])));
        total_sum += doubled.back();
      }
    }
    using U128 = unsigned __int128;
    // c[s] counts the sign choices whose positive doubled ranks sum to s. With at most 49 pairs,
    // total_sum is at most 49 * 50 = 2450.
    std::vector<U128> c(total_sum + 1, 0);
    c[0] = 1;
    std::uint64_t reached = 0;
    for (std::uint64_t rank : doubled) {
      // Runs downwards so that each rank is added at most once per choice; upwards, a sum just
      // formed would be extended by the same rank again. The loop form still visits s = 0 with an
      // unsigned index.
      for (std::uint64_t s = reached + 1; s-- > 0;)
        if (c[s] != 0) c[s + rank] += c[s];
      reached += rank;
    }
    U128 total = 0;
    for (const U128& v : c) total += v;
    const std::uint64_t o = std::min<std::uint64_t>(static_cast<std::uint64_t>(std::llround(2 * w_plus)), total_sum);
    U128 tail = 0;
    // Takes the tail on the observed side, including the observed sum. In the example o = 12 of
    // 18, the sums 12, 14 and 18 give 3 of 8 choices, and p = 0.75.
    if (2 * o > total_sum) {
      for (std::uint64_t s = o; s <= total_sum; ++s) tail += c[s];
    } else {
      for (std::uint64_t s = 0; s <= o; ++s) tail += c[s];
    }
    pv = std::min(2 * static_cast<double>(tail) / static_cast<double>(total), 1.0);
    method = "exact";
  }
  TestOutcome out = outcome_of("Wilcoxon signed-rank", first_label, second_label, p);
  out.statistic = w_plus;
  out.p_value = pv;
  out.significant = pv < 0.05;
  out.method = method;
  return out;
}

namespace json {
PairedValueGroup Reader<PairedValueGroup>::read(const Json& v) {
  if (v.is_array() && v.size() != 2)
    throw JsonError("invalid length " + std::to_string(v.size()) +
                    ", expected struct PairedValueGroup with 2 elements");
  ObjectReader r(v, "struct PairedValueGroup", {"label", "values"});
  PairedValueGroup g;
  g.label = r.req<std::string>("label");
  // A null keeps its place as NaN, so later values still face their partners and the length check
  // still holds.
  for (const auto& x : r.req<std::vector<std::optional<double>>>("values"))
    g.values.push_back(x.value_or(std::numeric_limits<double>::quiet_NaN()));
  return g;
}
}  // namespace json

}  // namespace qv
