// Dye-dilution proliferation analysis of one parameter: the dye histogram on
// t = asinh(x / 150), its peaks, the choice among several fitted generation
// models, the assignment of every event to a generation and the
// proliferation indices.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/analysis/generation_mixture.hpp"
#include "core/json.hpp"

namespace qv {

inline constexpr double kProliferationCofactor = 150.0;
inline constexpr std::size_t kMaxDyeBins = 20000;

struct GenerationStats {
  unsigned number = 0;
  double mean_intensity = 0;
  std::optional<double> std_dev;  // absent for a single event
  double peak_intensity = 0;
  std::uint64_t event_count = 0;
  double fraction = 0;  // of all given values
  double precursors = 0;
};

struct ProliferationResult {
  std::vector<GenerationStats> generations;  // those with events, ascending number
  double division_index = 0;
  std::optional<double> proliferation_index;
  double percent_divided = 0;
  double expansion_index = 1;
  std::optional<double> replication_index;
  double precursor_count = 0;
  std::optional<double> peak_ratio;
  std::uint64_t total_events = 0;
  std::uint64_t unassigned_events = 0;
  std::uint64_t generations_modelled = 0;
};

// The dye histogram of transformed values (non-finite ones ignored): bins of
// 0.01 (at most 20,000, wider then), Gaussian smoothing of 0.04 units.
// Counting runs in parallel; the counts do not depend on the thread count.
DyeHistogram dye_histogram(std::span<const double> transformed);

// Smoothing spread in bins for a bin width.
double dye_smoothing_sigma(double bin_width);

// Local maxima (plateaus included) of the smoothed histogram that stand out
// of their ±0.3-unit neighbourhood and of counting noise; ascending position.
std::vector<DyePeak> find_dye_peaks(const DyeHistogram& h);

// The undivided peak's position: the brightest peak holding at least
// max(0.005·events, 10) values, else the first bin of the largest smoothed value.
double dye_parent_position(const DyeHistogram& h, const std::vector<DyePeak>& peaks, double events);

// Absent 8; 0 becomes 1; above 20 becomes 20.
unsigned proliferation_generation_limit(std::optional<std::uint64_t> max_generations);

// Never fails; `values` are the population's values of the dye parameter in
// event order, non-finite ones included (they count as unassigned).
ProliferationResult analyze_proliferation(std::span<const double> values, std::optional<std::uint64_t> max_generations);

// Non-finite numbers and absent ones are written as null.
Json proliferation_result_json(const ProliferationResult& r);

}  // namespace qv
