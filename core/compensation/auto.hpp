// Spillover from single-stain controls, and the statistics it shares with the
// FMO thresholds. Every statistic is exact over all events of a file; values
// that are not numbers are left out (and counted), so no sort ever sees one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/fcs/fcs_file.hpp"
#include "core/json.hpp"

namespace qv {

// Median of the values that are numbers: the middle one, or the mean of the
// two middle ones; 0 when there are none.
double median_of(std::span<const double> values);

// (v[3k/4] - v[k/4]) / 1.349 of the k sorted values that are numbers; 0 below
// 4 values.
double robust_sd(std::span<const double> values);

// The two fractions of events counted positive (from the top of the stained
// channel) and negative (from the bottom) when no unstained control is given.
inline constexpr double kDefaultControlPercent = 15.0;

struct StainedControl {
  std::string channel;  // the detector the control is stained in, as the caller wrote it
  const FcsFile* file = nullptr;
};

struct ControlDiagnostics {
  std::string channel;
  std::uint64_t positive_count = 0;
  std::uint64_t negative_count = 0;
  double positive_median = 0.0;
  double negative_median = 0.0;
  std::optional<double> stain_index;                             // nothing when unbounded
  std::vector<std::pair<std::string, double>> spillover_values;  // the control's row
  std::uint64_t nan_events = 0;                                  // events left out: the stained value is not a number
};

struct AutoCompensationResult {
  std::vector<std::string> channels;
  std::vector<double> values;  // n*n, row-major
  std::vector<ControlDiagnostics> diagnostics;
};

// Rows of the controls' channels from each control's positive and negative
// events; rows of other detectors stay identity rows. Every detector is looked
// up by name in each control's own file (and in the unstained file). The
// percentages must lie strictly between 0 and 100 (the caller checks); with
// an unstained file they are not used. Throws CoreError (Compensation, or
// SingularMatrix for a result that cannot be inverted).
AutoCompensationResult auto_compensate(const std::vector<std::string>& detector_channels,
                                       const std::vector<StainedControl>& controls, const FcsFile* unstained,
                                       std::optional<double> positive_percent, std::optional<double> negative_percent);

Json to_json(const ControlDiagnostics& d);
Json to_json(const AutoCompensationResult& r);

// The FMO threshold of one control: median of the missing channel in its own
// file plus two robust standard deviations.
struct FmoThreshold {
  std::string channel;
  double threshold = 0.0;
  double fmo_median = 0.0;
  double fmo_spread = 0.0;
  double gate_boundary = 0.0;
  std::uint64_t nan_events = 0;  // events left out: the value is not a number
};

// Throws CoreError (Compensation).
FmoThreshold fmo_threshold(const FcsFile& file, const std::string& missing_channel,
                           const std::vector<std::string>& detector_channels);

Json to_json(const FmoThreshold& t);

}  // namespace qv
