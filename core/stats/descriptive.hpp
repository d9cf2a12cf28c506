// Descriptive statistics of one list of measured values (one parameter over
// one population). Non-finite values are left out of every field.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/json.hpp"

namespace qv {

struct SummaryStatistics {
  std::uint64_t count = 0;  // finite values used
  double mean = 0;
  double median = 0;
  std::optional<double> geometric_mean;  // over the values > 0; none when there is none
  std::uint64_t geometric_mean_n = 0;    // number of values > 0
  double std_dev = 0;                    // sample standard deviation (n - 1)
  double cv = 0;                         // percent
  std::optional<double> robust_cv;       // percent; none for n <= 1 or a zero median
  double min = 0;
  double max = 0;
};

// Running mean and running variance, as the group summaries and tests expect.
// The caller's values are not changed.
SummaryStatistics compute_summary_statistics(std::span<const double> values);

// The median and sample standard deviation of the finite values, the same
// numbers compute_summary_statistics gives, without its other fields (the
// statistical tests need only these two). NaN where it has NaN.
struct MedianAndStdDev {
  double median;
  double std_dev;
};
MedianAndStdDev median_and_std_dev(std::span<const double> values);

// The same quantities by the population definitions of the batch statistics:
// mean = sum / n, deviations squared and summed in order. Takes the values by
// value because it reorders them (only finite values are kept, in order).
SummaryStatistics compute_population_statistics(std::vector<double> values);

// Sets `median` and `robust_cv` from the finite values (reordered); the
// other fields are the caller's. `top_histogram`, when given, counts the
// values by order_bucket (65,536 entries), saving one pass over them.
void summary_order_fields(std::span<double> finite, SummaryStatistics& s, const std::uint32_t* top_histogram = nullptr);
// The same from n finite values held elsewhere: `select(ks, nk, out)` puts
// the ks[i]-th smallest value (ks ascending, unique, zero-based, by the
// total order of order_bucket) into out[i].
using OrderSelector = std::function<void(const std::size_t* ks, std::size_t nk, double* out)>;
void summary_order_fields_by(std::size_t n, SummaryStatistics& s, const OrderSelector& select);
// The ks[i]-th smallest of the values (ks ascending, unique, zero-based) into
// out[i], by the total order of order_key; `values` is reordered.
void select_order_statistics(std::span<double> values, const std::size_t* ks, std::size_t nk, double* out);
// The top 16 bits of the value's total-order key (negative values reversed).
inline std::uint64_t order_key(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return (b >> 63) ? ~b : b | (std::uint64_t{1} << 63);
}
inline std::uint32_t order_bucket(double v) { return static_cast<std::uint32_t>(order_key(v) >> 48); }

// The statistics of no values: count 0, NaN everywhere else, optionals empty.
SummaryStatistics empty_summary_statistics();

// Percentile of an ascending list at p percent, interpolating linearly between
// the neighbouring order statistics (zero-based).
double sorted_percentile(std::span<const double> sorted, double p);

// Appends the ten fields ("count" … "max") to `out` in their fixed order;
// NaN and absent values are written as null.
void append_summary_json(Json& out, const SummaryStatistics& s);

}  // namespace qv
