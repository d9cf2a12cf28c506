/*
 * Builds a symmetric matrix of pairwise correlations from columns whose element i belongs to the
 * same event. correlation_of_pairs does the arithmetic for both methods: Pearson feeds it the
 * columns themselves, Spearman feeds it their average ranks. The sampling and scaling helpers work
 * on one population or one column at a time and share no state with the matrix code. NaN marks a
 * missing value on input and an undefined coefficient on output.
 */
#include "core/analysis/correlation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

#include "core/analysis/axis_range.hpp"
#include "core/random.hpp"
#include "core/stats/ranks.hpp"

namespace qv {

CorrelationMethod parse_correlation_method(std::string_view word) {
  static constexpr std::string_view kPearson = "pearson";
  if (word.size() != kPearson.size()) return CorrelationMethod::Spearman;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kPearson[i]) return CorrelationMethod::Spearman;
  }
  return CorrelationMethod::Pearson;
}

const char* correlation_method_word(CorrelationMethod m) {
  return m == CorrelationMethod::Pearson ? "pearson" : "spearman";
}

std::vector<std::uint64_t> sample_indices(std::uint64_t n, std::uint64_t k) {
  std::vector<std::uint64_t> out;
  if (k >= n) {
    out.resize(n);
    for (std::uint64_t i = 0; i < n; ++i) out[i] = i;
    return out;
  }
  // SplitMix64 starts from seed ^ increment; this makes its state the fixed one.
  SplitMix64 rng(kCorrelationSampleState ^ kSplitMixIncrement);
  std::unordered_set<std::uint64_t> chosen;
  chosen.reserve(k * 2);
  // With n = 10 and k = 3, j runs over 7, 8, 9 and each round adds exactly one position, so the
  // set ends with k members.
  for (std::uint64_t j = n - k; j < n; ++j) {
    const std::uint64_t z = rng.next();
    const auto t = static_cast<std::uint64_t>((static_cast<unsigned __int128>(j + 1) * z) >> 64);
    // When t is already taken, j goes in instead; it cannot be present yet, because earlier rounds
    // only inserted values below j.
    if (!chosen.insert(t).second) chosen.insert(j);
  }
  out.assign(chosen.begin(), chosen.end());
  // The iteration order of the hash set is unspecified, so sorting is what makes the result
  // repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

double correlation_of_pairs(std::span<const double> x, std::span<const double> y) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  const std::size_t m = std::min(x.size(), y.size());
  std::size_t c = 0;
  double sx = 0, sy = 0;
  double xlo = std::numeric_limits<double>::infinity(), xhi = -xlo, ylo = xlo, yhi = -xlo;
  for (std::size_t i = 0; i < m; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
    ++c;
    sx += x[i];
    sy += y[i];
    xlo = std::min(xlo, x[i]);
    xhi = std::max(xhi, x[i]);
    ylo = std::min(ylo, y[i]);
    yhi = std::max(yhi, y[i]);
  }
  // Constancy is tested on the extremes, because a rounded mean can leave tiny non-zero deviations
  // in a column of equal values.
  if (c < 2 || xlo == xhi || ylo == yhi) return kNaN;
  const double mx = sx / static_cast<double>(c), my = sy / static_cast<double>(c);
  double sxx = 0, syy = 0, sxy = 0;
  for (std::size_t i = 0; i < m; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
    const double dx = x[i] - mx, dy = y[i] - my;
    sxx += dx * dx;
    syy += dy * dy;
    sxy += dx * dy;
  }
  const double p = sxx * syy;
  // The negated test also catches a NaN product, and a product of tiny sums that underflowed to
  // zero.
  if (!(p > 0)) return kNaN;
  return std::clamp(sxy / std::sqrt(p), -1.0, 1.0);
}

void scale_sampled_column(std::vector<double>& values, AxisScale scale) {
  if (scale == AxisScale::Linear) return;
  const AxisRange r = robust_axis_range(values);
  const UnitMapping map = UnitMapping::for_axis(scale, r.min, r.max);
  for (double& v : values) v = std::isfinite(v) ? map(v) : std::numeric_limits<double>::quiet_NaN();
}

std::vector<double> correlation_matrix(const std::vector<std::vector<double>>& columns, CorrelationMethod method) {
  const std::size_t size = columns.size();
  std::vector<double> out(size * size, std::numeric_limits<double>::quiet_NaN());
  auto store = [&](std::size_t i, std::size_t j, double r) { out[i * size + j] = out[j * size + i] = r; };
  if (method == CorrelationMethod::Pearson) {
    for (std::size_t i = 0; i < size; ++i)
      for (std::size_t j = i; j < size; ++j) store(i, j, correlation_of_pairs(columns[i], columns[j]));
    return out;
  }
  std::vector<std::optional<std::vector<double>>> ranks(size);
  for (std::size_t i = 0; i < size; ++i) {
    const auto& c = columns[i];
    // A column with a gap keeps an empty slot, which sends its pairs to the slower path below.
    if (std::all_of(c.begin(), c.end(), [](double v) { return std::isfinite(v); })) ranks[i] = average_ranks(c).ranks;
  }
  std::vector<double> a, b;
  for (std::size_t i = 0; i < size; ++i) {
    for (std::size_t j = i; j < size; ++j) {
      if (ranks[i] && ranks[j]) {
        store(i, j, correlation_of_pairs(*ranks[i], *ranks[j]));
        continue;
      }
      const auto& x = columns[i];
      const auto& y = columns[j];
      const std::size_t m = std::min(x.size(), y.size());
      a.clear();
      b.clear();
      for (std::size_t e = 0; e < m; ++e) {
        if (std::isfinite(x[e]) && std::isfinite(y[e])) {
          a.push_back(x[e]);
          b.push_back(y[e]);
        }
      }
      // Ranks must be redone on the surviving events: once 20 is dropped from 10, 20, 30, the
      // other two become neighbours in rank.
      store(i, j, correlation_of_pairs(average_ranks(a).ranks, average_ranks(b).ranks));
    }
  }
  return out;
}

}  // namespace qv
