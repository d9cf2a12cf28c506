/*
 * Computes four unpaired significance tests and packs each into a TestOutcome. Every test first
 * filters its groups to finite values, returns an empty optional when too little data or no spread
 * is left, then derives a statistic and its p value. The two rank tests pool their groups in order
 * and rank the pool, so a group's ranks are found by position. Mann-Whitney can also count its p
 * value exactly instead of using the normal curve.
 */
#include "core/stats/unpaired_tests.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/stats/distributions.hpp"
#include "core/stats/ranks.hpp"

namespace qv {

namespace {

// An empty vector would give 0 / 0, NaN; the tests turn away empty groups before calling this.
double mean_of(const std::vector<double>& x) {
  double s = 0;
  for (double v : x) s += v;
  return s / static_cast<double>(x.size());
}

double squared_deviations(const std::vector<double>& x, double m) {
  double s = 0;
  for (double v : x) s += (v - m) * (v - m);
  return s;
}

// Sum of k^3 - k over the tie sizes, the term both rank tests use to correct for ties. Sizes 2 and
// 3 give 6 + 24 = 30; a size of 1 adds nothing.
double tie_term(const std::vector<std::uint64_t>& ties) {
  double t = 0;
  for (std::uint64_t k : ties) {
    const double d = static_cast<double>(k);
    t += d * d * d - d;
  }
  return t;
}

}  // namespace

std::optional<TestOutcome> welch_t_test(std::span<const double> first, std::span<const double> second,
                                        const std::string& first_label, const std::string& second_label) {
  const std::vector<double> a = finite_values(first), b = finite_values(second);
  const std::size_t na = a.size(), nb = b.size();
  if (na < 2 || nb < 2) return std::nullopt;
  const double ma = mean_of(a), mb = mean_of(b);
  const double dna = static_cast<double>(na), dnb = static_cast<double>(nb);
  const double va = squared_deviations(a, ma) / (dna - 1), vb = squared_deviations(b, mb) / (dnb - 1);
  const double ea = va / dna, eb = vb / dnb, e = ea + eb;
  // Zero when both groups are constant, which would leave t and nu undefined.
  if (e == 0) return std::nullopt;
  // Welch-Satterthwaite degrees of freedom, usually not whole. Two groups of 5 with equal
  // variances give 4 / (1/4 + 1/4) = 8, the same as na + nb - 2.
  const double nu = e * e / (ea * ea / (dna - 1) + eb * eb / (dnb - 1));
  // Written as a negation so that NaN, as from 0 / 0 after an underflow, is refused too.
  if (!(nu > 0)) return std::nullopt;
  const double t = (ma - mb) / std::sqrt(e);
  const double p = std::min(1.0, 2.0 * student_t_upper_tail(std::fabs(t), nu));

  TestOutcome o;
  o.test_name = "Welch's t-test";
  o.statistic = t;
  o.p_value = p;
  o.significant = p < 0.05;
  o.degrees_of_freedom = nu;
  o.group_labels = {first_label, second_label};
  o.group_sizes = {na, nb};
  o.group_means = {ma, mb};
  return o;
}

// Counts subsets by dynamic programming: c[j * width + s] is the number of j-element subsets with
// sum s. Needs m <= d.size(). For d = 2, 4, 6 with m = 1 and t = 2, the lower tail holds 1 of 3
// subsets and the upper all 3, so p is 2/3.
double exact_rank_sum_p_value(std::span<const std::uint64_t> d, std::size_t m, std::uint64_t t) {
  using U128 = unsigned __int128;
  const std::size_t n = d.size();
  std::vector<std::uint64_t> sorted(d.begin(), d.end());
  // Descending order puts the m largest first; their sum bounds every reachable sum and fixes the
  // row width.
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  std::uint64_t s_max = 0;
  for (std::size_t i = 0; i < m; ++i) s_max += sorted[i];
  const std::size_t width = s_max + 1;
  // 64 bits are too few: two groups of 49 have about 2.5e28 possible subsets.
  std::vector<U128> c((m + 1) * width, 0);
  c[0] = 1;
  // reach[j]: the largest sum that j of the elements seen so far can have;
  // rows that can no longer grow to m elements are skipped.
  std::vector<std::uint64_t> reach(m + 1, 0);
  for (std::size_t e = 0; e < n; ++e) {
    const std::uint64_t de = d[e];
    const std::size_t j_hi = std::min(m, e + 1);
    const std::size_t left_after = n - 1 - e;
    // With left_after elements still to come, a row below m - left_after cannot reach m. For the
    // last element only row m is updated.
    const std::size_t j_lo = m > left_after ? std::max<std::size_t>(1, m - left_after) : 1;
    // j must go down: row j - 1 then still holds the counts without element e. Going up would use
    // the same element twice in one subset.
    for (std::size_t j = j_hi; j >= j_lo; --j) {
      const std::uint64_t hi = std::min<std::uint64_t>(s_max, reach[j - 1] + de);
      U128* row = &c[j * width];
      const U128* prev = &c[(j - 1) * width];
      // The test comes before the decrement, so s runs from hi down to de inclusive, also when de
      // is 0.
      for (std::uint64_t s = hi + 1; s-- > de;) row[s] += prev[s - de];
      reach[j] = std::max(reach[j], hi);
      if (j == 1) break;
    }
  }
  U128 total = 0, lower = 0, upper = 0;
  const U128* last = &c[m * width];
  for (std::uint64_t s = 0; s <= s_max; ++s) {
    total += last[s];
    // Subsets with sum t are counted in both tails, so twice the smaller tail can exceed the
    // total; the result is capped at 1.
    if (s <= t) lower += last[s];
    if (s >= t) upper += last[s];
  }
  const double ft = static_cast<double>(total), fl = static_cast<double>(lower), fu = static_cast<double>(upper);
  return std::min(1.0, 2.0 * std::min(fl, fu) / ft);
}

std::optional<TestOutcome> mann_whitney_test(std::span<const double> first, std::span<const double> second,
                                             const std::string& first_label, const std::string& second_label) {
  const std::vector<double> a = finite_values(first), b = finite_values(second);
  const std::size_t na = a.size(), nb = b.size();
  if (na == 0 || nb == 0) return std::nullopt;
  const std::vector<double> pool = concat_values(a, b);
  const std::size_t n = pool.size();
  const AverageRanks ranks = average_ranks(pool);
  double r1 = 0;
  for (std::size_t i = 0; i < na; ++i) r1 += ranks.ranks[i];
  const double dna = static_cast<double>(na), dnb = static_cast<double>(nb);
  // The rank sum less its smallest possible value. For 1, 2 against 3, 4 the rank sum is 3, so u1
  // is 0, u2 is 4 and the statistic is 0.
  const double u1 = r1 - dna * (dna + 1) / 2;
  const double u2 = dna * dnb - u1;
  const double u = std::min(u1, u2);

  double p;
  std::string method;
  if (na < 50 && nb < 50) {
    std::vector<std::uint64_t> doubled(n);
    // Average ranks are whole or end in .5, so doubling makes them integers: a tie at 1.5 becomes
    // 3.
    for (std::size_t i = 0; i < n; ++i) doubled[i] = static_cast<std::uint64_t>(std::llround(2 * ranks.ranks[i]));
    const bool first_is_reference = na <= nb;
    // Counting over the smaller group keeps the table small; the p value is the same for either
    // group, since the two rank sums have a fixed total.
    const std::size_t m = first_is_reference ? na : nb;
    std::uint64_t t = 0;
    for (std::size_t i = first_is_reference ? 0 : na, e = first_is_reference ? na : n; i < e; ++i) t += doubled[i];
    p = exact_rank_sum_p_value(doubled, m, t);
    method = "exact";
  } else {
    const double dn = static_cast<double>(n);
    const double var = (dna * dnb / 12) * ((dn + 1) - tie_term(ranks.tie_sizes) / (dn * (dn - 1)));
    // When the whole pool is one tie the variance falls to 0 and there is no outcome, whereas the
    // exact branch gives p = 1 for such data.
    if (!(var > 0)) return std::nullopt;
    const double sigma = std::sqrt(var);
    const double dd = u1 - dna * dnb / 2;
    const double sign = dd > 0 ? 1.0 : dd < 0 ? -1.0 : 0.0;
    // The continuity correction moves the difference half a unit towards 0: 3 becomes 2.5. A
    // difference of 0 has sign 0 and stays 0.
    const double z = std::fabs(dd - 0.5 * sign) / sigma;
    if (std::isnan(z)) {
      p = 1;
    } else if (std::isinf(z)) {
      p = 0;
    } else {
      p = std::min(1.0, erfc_of(z / std::sqrt(2.0)));
    }
    method = "normal_approximation";
  }

  TestOutcome o;
  o.test_name = "Mann-Whitney U";
  o.statistic = u;
  o.p_value = p;
  o.significant = p < 0.05;
  o.method = method;
  o.group_labels = {first_label, second_label};
  o.group_sizes = {na, nb};
  o.group_means = {mean_of(a), mean_of(b)};
  return o;
}

// F compares the spread between group means with the spread inside groups. For 1, 3 and 5, 7 the
// sums of squares are 16 and 4 with 1 and 2 degrees of freedom, so F is 8. One group with fewer
// than 2 finite values refuses the whole test.
std::optional<TestOutcome> one_way_anova(const std::vector<std::vector<double>>& groups,
                                         const std::vector<std::string>& labels) {
  const std::size_t k = groups.size();
  if (k < 2) return std::nullopt;
  std::vector<std::vector<double>> x;
  x.reserve(k);
  for (const auto& g : groups) {
    x.push_back(finite_values(g));
    if (x.back().size() < 2) return std::nullopt;
  }
  std::size_t n = 0;
  double total = 0;
  std::vector<double> means;
  std::vector<std::uint64_t> sizes;
  for (const auto& g : x) {
    n += g.size();
    for (double v : g) total += v;
    means.push_back(mean_of(g));
    sizes.push_back(g.size());
  }
  // The mean of all values, not of the group means, so larger groups weigh more.
  const double grand = total / static_cast<double>(n);
  double ssb = 0, ssw = 0;
  for (std::size_t i = 0; i < k; ++i) {
    const double d = means[i] - grand;
    ssb += static_cast<double>(x[i].size()) * d * d;
    ssw += squared_deviations(x[i], means[i]);
  }
  if (ssw == 0) return std::nullopt;
  const double d1 = static_cast<double>(k - 1), d2 = static_cast<double>(n - k);
  const double f = (ssb / d1) / (ssw / d2);
  const double p = f_upper_tail(f, d1, d2);

  TestOutcome o;
  o.test_name = "One-way ANOVA";
  o.statistic = f;
  o.p_value = p;
  o.significant = p < 0.05;
  o.degrees_of_freedom = d1;
  o.denominator_degrees_of_freedom = d2;
  o.group_labels = labels;
  o.group_sizes = std::move(sizes);
  o.group_means = std::move(means);
  return o;
}

// Sums squared rank totals over group sizes and refers H to a chi-squared curve with k - 1 degrees
// of freedom. For 1, 2 and 3, 4 the rank sums are 3 and 7, s is 29 and H is 2.4.
std::optional<TestOutcome> kruskal_wallis_test(const std::vector<std::vector<double>>& groups,
                                               const std::vector<std::string>& labels) {
  const std::size_t k = groups.size();
  if (k < 2) return std::nullopt;
  std::vector<double> pool;
  std::vector<std::uint64_t> sizes;
  std::vector<double> means;
  for (const auto& g : groups) {
    std::vector<double> f = finite_values(g);
    if (f.empty()) return std::nullopt;
    sizes.push_back(f.size());
    means.push_back(mean_of(f));
    pool.insert(pool.end(), f.begin(), f.end());
  }
  const std::size_t n = pool.size();
  if (n < 2) return std::nullopt;
  const AverageRanks ranks = average_ranks(pool);
  double s = 0;
  // Runs on through the pool across the groups, so the pool must keep the group order of sizes.
  std::size_t at = 0;
  for (std::size_t i = 0; i < k; ++i) {
    double r = 0;
    for (std::size_t e = at + sizes[i]; at < e; ++at) r += ranks.ranks[at];
    s += r * r / static_cast<double>(sizes[i]);
  }
  const double dn = static_cast<double>(n);
  const double c = 1 - tie_term(ranks.tie_sizes) / (dn * dn * dn - dn);
  // With all values equal the correction is 0 and H would divide by it: three equal values give 1
  // - 24/24.
  if (!(c > 0)) return std::nullopt;
  const double h = ((12 / (dn * (dn + 1))) * s - 3 * (dn + 1)) / c;
  const double d = static_cast<double>(k - 1);
  const double p = chi_squared_upper_tail(h, d);

  TestOutcome o;
  o.test_name = "Kruskal-Wallis";
  o.statistic = h;
  o.p_value = p;
  o.significant = p < 0.05;
  o.degrees_of_freedom = d;
  o.group_labels = labels;
  o.group_sizes = std::move(sizes);
  o.group_means = std::move(means);
  return o;
}

}  // namespace qv
