// The default range of a plot axis over a column of values: the robust range
// that leaves out the farthest outliers.
//
// The page carries its own copy of this rule, checked against this one by the
// parity tests (tests/data/parity/).
#pragma once

#include <span>

namespace qv {

struct AxisRange {
  double min = 0;
  double max = 1;
};

// The interpolated 0.1 and 99.9 percentiles when the full range is more than
// three times wider, else the full range, padded by 2 %; constant data is
// padded by max(5 %, 0.5); no finite value gives (0, 1). Non-finite values are
// ignored; the input is not changed.
AxisRange robust_axis_range(std::span<const double> values);

}  // namespace qv
