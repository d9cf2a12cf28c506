#include "core/ai/guard/number_evidence.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace qv::ai {

namespace {

double percent_tolerance(unsigned decimals) {
  return std::max(0.5 * std::pow(10.0, -static_cast<double>(decimals)), 0.05) + 1e-9;
}

bool is_checked(const NumberSpan& n) { return n.is_percent || (n.decimals == 0 && n.value >= 1000); }

bool round_thousand(double v) { return std::fmod(v, 1000.0) == 0; }

// The rules for one value; the searches below only choose which values to try.
bool near_percent(double r, double v, double t) { return std::abs(r - v) <= t; }
bool fraction_percent(double r, double v, double t) { return std::abs(r) <= 1 && std::abs(100 * r - v) <= t; }
bool complement_percent(double r, double v, double t) { return r >= 0 && r <= 100 && std::abs((100 - r) - v) <= t; }
bool exact_whole(double r, double v) { return std::abs(r - v) < 0.5; }
bool rounded_whole(double r, double v) { return r > 0 && std::abs(r - v) / r <= 0.005; }

// Scanned values are +0, positive or +infinity: their bit patterns sort as
// the numbers do, so a byte-wise radix sort orders them.
void sort_non_negative(std::vector<double>& v) {
  std::vector<std::uint64_t> keys(v.size()), tmp(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) std::memcpy(&keys[i], &v[i], sizeof(double));
  for (unsigned shift = 0; shift < 64; shift += 8) {
    std::size_t count[257] = {0};
    for (std::uint64_t k : keys) ++count[((k >> shift) & 0xFF) + 1];
    if (count[((keys.empty() ? 0 : keys[0]) >> shift & 0xFF) + 1] == keys.size()) continue;  // one bucket
    for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
    for (std::uint64_t k : keys) tmp[count[(k >> shift) & 0xFF]++] = k;
    keys.swap(tmp);
  }
  for (std::size_t i = 0; i < v.size(); ++i) std::memcpy(&v[i], &keys[i], sizeof(double));
}

NumberSpan span_of(const NumberToken& t) { return {t.raw, t.value, t.decimals, t.is_percent}; }

}  // namespace

NumberEvidence::NumberEvidence(std::span<const std::string_view> texts) {
  for (std::string_view text : texts) {
    NumberScanner scanner(text);
    NumberSpan n;
    while (scanner.next(n)) values_.push_back(n.value);
  }
  sort_non_negative(values_);
  values_.erase(std::unique(values_.begin(), values_.end()), values_.end());
}

bool NumberEvidence::supports(const NumberToken& t) const { return supports(span_of(t)); }

// Each rule's difference is monotone in the value (rounding keeps order), so
// the values on either side of the point where it changes sign are the
// closest ones; for the relative rule the difference of two values within a
// factor of two is exact, which keeps |R - v| / R monotone on each side of v.
bool NumberEvidence::supports(const NumberSpan& n) const {
  if (!is_checked(n)) return true;
  const double v = n.value;
  const auto& r = values_;
  auto around = [&](auto first, auto last, auto below, auto pred) {
    auto p = std::partition_point(first, last, below);
    return (p != last && pred(*p)) || (p != first && pred(*(p - 1)));
  };
  auto ascending_below_v = [&](double x) { return x < v; };
  if (n.is_percent) {
    const double t = percent_tolerance(n.decimals);
    if (around(r.begin(), r.end(), ascending_below_v, [&](double x) { return near_percent(x, v, t); })) return true;
    auto lo = std::lower_bound(r.begin(), r.end(), -1.0), hi = std::upper_bound(r.begin(), r.end(), 1.0);
    if (around(
            lo, hi, [&](double x) { return 100 * x < v; }, [&](double x) { return fraction_percent(x, v, t); })) {
      return true;
    }
    lo = std::lower_bound(r.begin(), r.end(), 0.0), hi = std::upper_bound(r.begin(), r.end(), 100.0);
    return around(
        lo, hi, [&](double x) { return (100 - x) > v; }, [&](double x) { return complement_percent(x, v, t); });
  }
  if (!round_thousand(v))
    return around(r.begin(), r.end(), ascending_below_v, [&](double x) { return exact_whole(x, v); });
  return around(r.begin(), r.end(), ascending_below_v,
                [&](double x) { return exact_whole(x, v) || rounded_whole(x, v); });
}

namespace detail {

bool supported_by_any(const NumberSpan& n, std::span<const double> values) {
  if (!is_checked(n)) return true;
  const double v = n.value;
  if (n.is_percent) {
    const double t = percent_tolerance(n.decimals);
    return std::any_of(values.begin(), values.end(), [&](double r) {
      return near_percent(r, v, t) || fraction_percent(r, v, t) || complement_percent(r, v, t);
    });
  }
  if (!round_thousand(v)) return std::any_of(values.begin(), values.end(), [&](double r) { return exact_whole(r, v); });
  return std::any_of(values.begin(), values.end(), [&](double r) { return exact_whole(r, v) || rounded_whole(r, v); });
}

}  // namespace detail

}  // namespace qv::ai
