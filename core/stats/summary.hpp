// Group summaries for bar, box and violin charts: centre, spread, the box
// with its whiskers and the outliers beyond them (at most 1,000 kept).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace qv {

struct GroupSummary {
  std::string label;
  std::uint64_t count = 0;
  double mean = 0, median = 0, std_dev = 0, sem = 0, min = 0, max = 0;
  double q1 = 0, q3 = 0, whisker_low = 0, whisker_high = 0;
  std::vector<double> outliers;  // ascending; thinned evenly to 1,000
  std::uint64_t outlier_count = 0;
  double geometric_mean = 0;  // NaN when no value is positive
  double cv = 0;
  double ci95_half_width = 0;
};

inline constexpr std::size_t kMaxSummaryOutliers = 1000;

// Over the finite values; never fails (no finite value: count 0, NaN elsewhere).
GroupSummary summarize_group(const std::string& label, std::span<const double> values);

// Keys in the order of the record; non-finite numbers as null.
Json group_summary_json(const GroupSummary& s);

}  // namespace qv
