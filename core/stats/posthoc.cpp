/*
 * Compares groups two at a time after an overall test and attaches adjusted p values.
 * pairwise_post_hoc is the entry: it checks the words and the control index, picks a row of
 * kMethods and sends the groups to the matching comparison function. The pooled t and Dunn lists
 * are filled with raw p values first and adjusted as a whole afterwards, because the step-wise
 * methods need the full set; Tukey's p values come adjusted from one joint distribution.
 * pairwise_test_result_json then turns the finished record into the reply. No state is kept
 * between calls.
 */
#include "core/stats/posthoc.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/parallel.hpp"
#include "core/stats/distributions.hpp"
#include "core/stats/dunnett.hpp"
#include "core/stats/pooled_groups.hpp"
#include "core/stats/ranks.hpp"
#include "core/stats/results.hpp"
#include "core/stats/unpaired_tests.hpp"

namespace qv {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// min(v, 1) where a NaN product counts as 1.
double cap_at_one(double v) { return std::isnan(v) || v > 1 ? 1.0 : v; }

// A post-hoc word is accepted only if its family equals the family of the test word.
enum class Family { Parametric, RankBased };

// The word is what the caller sends and what the dispatch in pairwise_post_hoc compares, so a new
// row needs a branch there too; otherwise it falls into the final else.
struct Method {
  const char* word;
  Family family;
  const char* code;
  const char* name;
};

// The (code, name) pairs; "tukey" answers with tukey_kramer when group sizes differ.
constexpr const char* kTukeyKramerCode = "tukey_kramer";
constexpr const char* kTukeyKramerName = "Tukey's HSD (Tukey-Kramer)";
constexpr Method kMethods[] = {
    {"tukey", Family::Parametric, "tukey_hsd", "Tukey's HSD"},
    {"welch-bonferroni", Family::Parametric, "welch_bonferroni", "Pairwise Welch t-tests, Bonferroni-adjusted"},
    {"dunn-bonferroni", Family::RankBased, "dunn_bonferroni", "Dunn's test, Bonferroni-adjusted"},
    {"dunn-holm", Family::RankBased, "dunn_holm", "Dunn's test, Holm-adjusted"},
    {"mann-whitney-bonferroni", Family::RankBased, "mann_whitney_bonferroni",
     "Pairwise Mann-Whitney U tests, Bonferroni-adjusted"},
    {"dunnett", Family::Parametric, "dunnett", "Dunnett's test, two-sided, each group vs the control group"},
    {"holm-sidak", Family::Parametric, "holm_sidak",
     "Holm-\u0160\u00edd\u00e1k multiple comparisons (pooled-SD t-tests, step-down adjusted)"},
    {"fdr-bh", Family::Parametric, "fdr_bh", "Benjamini-Hochberg false discovery rate (pooled-SD t-tests)"},
    {"dunn-control", Family::RankBased, "dunn_control_bonferroni",
     "Dunn's test vs the control group, Bonferroni-adjusted"},
};

// Exact, case-sensitive match; pairwise_post_hoc turns the empty result into a StatTestError.
std::optional<Family> test_family(const std::string& w) {
  if (w == "welch" || w == "anova" || w == "t-test") return Family::Parametric;
  if (w == "mannwhitney" || w == "mann-whitney" || w == "kruskalwallis" || w == "kruskal-wallis")
    return Family::RankBased;
  return std::nullopt;
}

// The pointer leads into the constant table and so stays valid; null means an unknown word.
const Method* find_method(const std::string& w) {
  for (const auto& m : kMethods)
    if (w == m.word) return &m;
  return nullptr;
}

// index + 1 without wrapping at the largest index.
std::string one_based(std::uint64_t index) {
  // In 64 bits the largest index plus one would wrap to 0; here it prints as 18446744073709551616.
  unsigned __int128 v = static_cast<unsigned __int128>(index) + 1;
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  } while (v != 0);
  return s;
}

// Statistic and p values stay 0 until the caller fills them in.
PairwiseComparison pair_of(const std::vector<ValueGroup>& g, std::size_t a, std::size_t b) {
  PairwiseComparison c;
  c.group_a = g[a].label;
  c.group_b = g[b].label;
  c.group_a_index = a;
  c.group_b_index = b;
  return c;
}

// Two-group tests pair by pair, Bonferroni over all pairs; refused pairs left out.
template <class Test>
std::vector<PairwiseComparison> two_group_pairs(const std::vector<ValueGroup>& groups, const Test& test) {
  const std::size_t k = groups.size();
  // Counts refused pairs as well: with 4 groups m is 6, so a raw 0.01 becomes 0.06 even if one
  // pair yields no result.
  const double m = static_cast<double>(k) * static_cast<double>(k - 1) / 2;
  std::vector<PairwiseComparison> out;
  for (std::size_t a = 0; a < k; ++a) {
    for (std::size_t b = a + 1; b < k; ++b) {
      auto o = test(groups[a].values, groups[b].values, groups[a].label, groups[b].label);
      if (!o) continue;
      PairwiseComparison c = pair_of(groups, a, b);
      c.statistic = o->statistic;
      c.p_value = o->p_value;
      c.p_adjusted = std::min(o->p_value * m, 1.0);
      out.push_back(std::move(c));
    }
  }
  return out;
}

// Relies on adjust_p_values keeping the input order, so q[i] belongs to cs[i].
void apply_adjustment(std::vector<PairwiseComparison>& cs, PValueAdjustment adj) {
  std::vector<double> p;
  for (const auto& c : cs) p.push_back(c.p_value);
  const std::vector<double> q = adjust_p_values(p, adj);
  for (std::size_t i = 0; i < cs.size(); ++i) cs[i].p_adjusted = q[i];
}

}  // namespace

std::vector<double> adjust_p_values(std::span<const double> p, PValueAdjustment method) {
  const std::size_t m = p.size();
  const double dm = static_cast<double>(m);
  std::vector<double> out(m);
  if (method == PValueAdjustment::Bonferroni) {
    for (std::size_t i = 0; i < m; ++i) out[i] = cap_at_one(dm * p[i]);
    return out;
  }
  // Sorts indices instead of values, so that out[order[r]] puts the result of rank r back at its
  // input position.
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return p[a] < p[b]; });
  if (method == PValueAdjustment::BenjaminiHochberg) {
    // Goes from the largest p down and keeps the smallest candidate, so a smaller p cannot end up
    // with a larger adjusted value. For 0.01, 0.04, 0.03 the candidates are 0.04, then 0.045 (held
    // at 0.04), then 0.03, giving 0.03, 0.04, 0.04 in input order. A NaN candidate fails the
    // comparison and leaves the minimum as it was.
    double running = kInf;
    // Testing before the decrement visits m - 1 down to 0 without wrapping the unsigned index.
    for (std::size_t r = m; r-- > 0;) {
      const double candidate = dm * p[order[r]] / static_cast<double>(r + 1);
      if (candidate < running) running = candidate;
      out[order[r]] = std::min(running, 1.0);
    }
    return out;
  }
  // Step-down goes from the smallest p up, with a multiplier that shrinks by one per rank and a
  // running maximum that keeps the order. Holm on 0.01, 0.04, 0.03 gives 0.03, then 0.06, then
  // 0.04 raised to 0.06.
  double running = 0;
  for (std::size_t r = 0; r < m; ++r) {
    const double pr = p[order[r]];
    const double left = dm - static_cast<double>(r);
    // The second form is 1 - (1 - p)^left, about 0.0297 for p = 0.01 and left = 3. Going through
    // log1p and expm1 keeps tiny p values that 1 - p would round away.
    const double v =
        method == PValueAdjustment::Holm ? cap_at_one(left * pr) : cap_at_one(-std::expm1(left * std::log1p(-pr)));
    running = std::max(running, v);
    out[order[r]] = running;
  }
  return out;
}

std::vector<PairwiseComparison> tukey_comparisons(const std::vector<ValueGroup>& groups) {
  const std::size_t k = groups.size();
  if (k < 2) return {};
  const PooledGroups pg = pool_groups(groups);
  // Needs at least two residual degrees of freedom, so 3 groups need 5 values. The negated
  // comparison also rejects a NaN variance.
  if (pg.any_empty || pg.total < k + 2 || !(pg.mse > 0) || !std::isfinite(pg.mse)) return {};
  const double dk = static_cast<double>(k), nu = static_cast<double>(pg.total - k);
  std::vector<PairwiseComparison> out;
  for (std::size_t a = 0; a < k; ++a) {
    for (std::size_t b = a + 1; b < k; ++b) {
      PairwiseComparison c = pair_of(groups, a, b);
      // Unsigned, unlike the t and Dunn statistics. With equal sizes n the root reduces to
      // sqrt(mse / n), so one formula serves equal and unequal groups: means 3 and 5, mse 4 and n
      // = 8 give 2 / sqrt(0.5), about 2.83.
      c.statistic = std::fabs(pg.mean[b] - pg.mean[a]) / std::sqrt((pg.mse / 2) * (1 / pg.n[a] + 1 / pg.n[b]));
      out.push_back(std::move(c));
    }
  }
  // Each range tail is an integral of its own: the pairs side by side.
  parallel_for(out.size(), 1, [&](std::size_t b, std::size_t e) {
    // An iteration writes only its own out[i], and the list no longer grows, so no lock is needed.
    for (std::size_t i = b; i < e; ++i) {
      // The range distribution for k groups already covers the pairs jointly, hence no further
      // multiplier and the same value in both p fields.
      const double p = studentized_range_upper_tail(out[i].statistic, dk, nu);
      out[i].p_value = out[i].p_adjusted = std::clamp(p, 0.0, 1.0);
    }
  });
  return out;
}

std::vector<PairwiseComparison> pairwise_t_comparisons(const std::vector<ValueGroup>& groups, PValueAdjustment adj) {
  const std::size_t k = groups.size();
  if (k < 2) return {};
  const PooledGroups pg = pool_groups(groups);
  // One residual degree of freedom is enough here, so 3 groups need 4 values.
  if (pg.any_empty || pg.total <= k || !(pg.mse > 0) || !std::isfinite(pg.mse)) return {};
  const double nu = static_cast<double>(pg.total - k);
  std::vector<PairwiseComparison> out;
  for (std::size_t a = 0; a < k; ++a) {
    for (std::size_t b = a + 1; b < k; ++b) {
      PairwiseComparison c = pair_of(groups, a, b);
      // Signed: positive when the earlier group has the larger mean. The variance is pooled over
      // the groups, not just the two compared.
      c.statistic = (pg.mean[a] - pg.mean[b]) / std::sqrt(pg.mse * (1 / pg.n[a] + 1 / pg.n[b]));
      // Two-sided, so the tail beyond |t| is doubled; the cap catches rounding just above 1.
      c.p_value = std::min(2 * student_t_upper_tail(std::fabs(c.statistic), nu), 1.0);
      out.push_back(std::move(c));
    }
  }
  apply_adjustment(out, adj);
  return out;
}

std::vector<PairwiseComparison> dunn_comparisons(const std::vector<ValueGroup>& groups, PValueAdjustment adj) {
  const std::size_t k = groups.size();
  if (k < 2) return {};
  // The groups lie back to back in pool and n keeps their finite counts, which is how the ranks
  // are split up again below.
  std::vector<double> pool, n;
  for (const auto& g : groups) {
    std::vector<double> x = finite_values(g.values);
    // One group without finite values empties the whole list, not just its own pairs.
    if (x.empty()) return {};
    n.push_back(static_cast<double>(x.size()));
    pool.insert(pool.end(), x.begin(), x.end());
  }
  const AverageRanks ranks = average_ranks(pool);
  std::vector<double> mean_rank;
  // Runs on across the groups and is not reset, so each group's sum starts where the previous one
  // stopped.
  std::size_t at = 0;
  for (std::size_t g = 0; g < k; ++g) {
    double s = 0;
    for (std::size_t e = at + static_cast<std::size_t>(n[g]); at < e; ++at) s += ranks.ranks[at];
    mean_rank.push_back(s / n[g]);
  }
  const double dn = static_cast<double>(pool.size());
  double ties = 0;
  for (auto t : ranks.tie_sizes) {
    // Converted before cubing, so a long tie run cannot overflow an integer.
    const double d = static_cast<double>(t);
    ties += d * d * d - d;
  }
  // Variance of the pooled ranks, reduced for ties. For 1, 2, 2, 3 the one run of two adds 6, so
  // s2 = 20/12 - 6/36 = 1.5.
  const double s2 = dn * (dn + 1) / 12 - ties / (12 * (dn - 1));
  // When the pooled values are all equal both terms cancel to 0, and the division by the standard
  // error below would fail.
  if (!(s2 > 0) || !std::isfinite(s2)) return {};
  std::vector<PairwiseComparison> out;
  for (std::size_t a = 0; a < k; ++a) {
    for (std::size_t b = a + 1; b < k; ++b) {
      PairwiseComparison c = pair_of(groups, a, b);
      c.statistic = (mean_rank[a] - mean_rank[b]) / std::sqrt(s2 * (1 / n[a] + 1 / n[b]));
      c.p_value = std::min(2 * normal_cdf(std::fabs(c.statistic)).upper, 1.0);
      out.push_back(std::move(c));
    }
  }
  apply_adjustment(out, adj);
  return out;
}

// Checks run in a fixed order: test word, post-hoc word, family, control index. The first failure
// decides the message.
PairwiseTestResult pairwise_post_hoc(const std::string& test_type, const std::optional<std::string>& post_hoc,
                                     std::optional<std::uint64_t> control, const std::vector<ValueGroup>& groups) {
  const auto family = test_family(test_type);
  if (!family) throw StatTestError("Unknown test type for pairwise: " + test_type);
  const Method* method = nullptr;
  if (post_hoc) {
    method = find_method(*post_hoc);
    if (!method) throw StatTestError("Unknown post-hoc test: " + *post_hoc);
    if (method->family != *family) throw StatTestError("Post-hoc test " + *post_hoc + " does not follow " + test_type);
  } else {
    method = find_method(*family == Family::Parametric ? "tukey" : "dunn-bonferroni");
  }
  // A missing control means the first group. The range check applies to methods that ignore the
  // control too, and an empty group list fails it.
  const std::uint64_t c = control.value_or(0);
  if (c >= groups.size()) throw StatTestError("Control group " + one_based(c) + " does not exist");

  PairwiseTestResult r;
  r.method = method->code;
  r.method_name = method->name;
  const std::string word = method->word;
  if (word == "tukey") {
    // Sizes count finite values, as the comparison does: 1, 2, NaN and 3, 4 are equal groups. The
    // outcome changes only the reported code and name.
    bool equal = true;
    std::size_t first = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      std::size_t n = 0;
      for (double v : groups[g].values) n += std::isfinite(v) ? 1 : 0;
      if (g == 0) first = n;
      equal = equal && n == first;
    }
    if (!equal) {
      r.method = kTukeyKramerCode;
      r.method_name = kTukeyKramerName;
    }
    r.comparisons = tukey_comparisons(groups);
  } else if (word == "welch-bonferroni") {
    r.comparisons = two_group_pairs(groups, welch_t_test);
  } else if (word == "mann-whitney-bonferroni") {
    r.comparisons = two_group_pairs(groups, mann_whitney_test);
  } else if (word == "holm-sidak") {
    r.comparisons = pairwise_t_comparisons(groups, PValueAdjustment::HolmSidak);
  } else if (word == "fdr-bh") {
    r.comparisons = pairwise_t_comparisons(groups, PValueAdjustment::BenjaminiHochberg);
  } else if (word == "dunn-bonferroni") {
    r.comparisons = dunn_comparisons(groups, PValueAdjustment::Bonferroni);
  } else if (word == "dunn-holm") {
    r.comparisons = dunn_comparisons(groups, PValueAdjustment::Holm);
  } else if (word == "dunnett") {
    r.comparisons = dunnett_comparisons(groups, c);
  } else {  // dunn-control
    // Ranks and variance must come from the whole pool, so the full list is computed first and
    // filtered afterwards. Its adjusted values cover too many pairs and are not copied.
    std::vector<PairwiseComparison> all = dunn_comparisons(groups, PValueAdjustment::Bonferroni);
    std::vector<PairwiseComparison> kept;
    for (auto& p : all) {
      if (p.group_a_index != c && p.group_b_index != c) continue;
      PairwiseComparison o;
      // Pairs come with the lower index first, so the control can be on either side; the copy puts
      // it in group_a.
      const bool control_first = p.group_a_index == c;
      o.group_a = groups[c].label;
      o.group_a_index = c;
      o.group_b = control_first ? p.group_b : p.group_a;
      o.group_b_index = control_first ? p.group_b_index : p.group_a_index;
      // The sign is turned so that the statistic reads other group minus control: positive means
      // the other group ranks higher.
      o.statistic = control_first ? -p.statistic : p.statistic;
      o.p_value = p.p_value;
      kept.push_back(std::move(o));
    }
    // Only the k - 1 kept pairs count: with 4 groups a raw 0.01 becomes 0.03, not 0.06.
    const double mc = static_cast<double>(kept.size());
    for (auto& o : kept) o.p_adjusted = std::min(o.p_value * mc, 1.0);
    r.comparisons = std::move(kept);
  }
  return r;
}

Json pairwise_test_result_json(const PairwiseTestResult& r) {
  Json j = Json::object();
  j["method"] = r.method;
  j["method_name"] = r.method_name;
  Json list = Json::array();
  for (const auto& c : r.comparisons) {
    Json o = Json::object();
    o["group_a"] = c.group_a;
    o["group_b"] = c.group_b;
    o["group_a_index"] = c.group_a_index;
    o["group_b_index"] = c.group_b_index;
    o["statistic"] = finite_or_null(c.statistic);
    o["p_value"] = finite_or_null(c.p_value);
    o["p_adjusted"] = finite_or_null(c.p_adjusted);
    o["p_value_formatted"] = format_p_value(c.p_adjusted);
    o["significance"] = significance_stars(c.p_adjusted);
    // A NaN compares false and so is not significant, in line with the "ns" mark.
    o["significant"] = c.p_adjusted < 0.05;
    list.push_back(std::move(o));
  }
  j["comparisons"] = std::move(list);
  return j;
}

}  // namespace qv
