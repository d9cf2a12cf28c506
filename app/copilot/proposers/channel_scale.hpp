// The asinh scale a channel's cut is searched on (cofactor and top measured
// over the whole file, compensated as the population is, with the data's
// minimum and maximum that bound the proposals), the upper edge of the low
// side-scatter cluster, and the threshold search run on the blocking pool.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/copilot/proposers/population_reads.hpp"
#include "core/proposer/threshold_search.hpp"

namespace qv::ai {

struct ChannelScale {
  double cofactor = 150;
  double top = 262144;
  double min = 0;  // +inf when no value is finite
  double max = 0;  // -inf when no value is finite
};

// Only the population's path and spillover are used: the scale is the
// file's, not the gate's. Error: "Could not read the channel: {}".
Answer<ChannelScale> measure_channel_scale(const ProposerPopulation& population, std::uint64_t index);

// The same from the channel's values over all events, already read with the
// population's spillover (a caller measuring without a gate reads once).
ChannelScale channel_scale_from_values(const ProposerPopulation& population, std::uint64_t index,
                                       std::span<const double> values);

// The scale of a channel whose population values are at hand: computed from
// them when the population is the whole file, else measure_channel_scale.
Answer<ChannelScale> pair_scale(const ProposerPopulation& population, std::uint64_t index,
                                std::span<const double> population_values);

struct ScaledPair {
  ChannelPair values;
  ChannelScale x, y;
};

// Channels x and y of the population with their pair_scale; or "Could not
// read the population: {}", or a scale's own error.
Answer<ScaledPair> read_scaled_pair(const ProposerPopulation& population, std::uint64_t x, std::uint64_t y);

// The pure part: `values` are the channel over all events, `range` its $PnR.
ChannelScale channel_scale_of(std::span<const double> values, double range);

// Upper edge (data units) of the lowest side-scatter cluster of finite,
// ascending values; none with fewer than 200 positive values or no peak.
std::optional<double> low_scatter_cluster_edge(std::span<const double> sorted);

// threshold_search on the blocking pool over values the caller holds until
// it returns; a failed task is a refusal text.
Answer<proposer::ThresholdFinding> spawn_threshold_search(std::span<const double> values, double cofactor, double top);

// One axis of a search run beside another.
struct ThresholdJob {
  std::span<const double> values;
  double cofactor = 150;
  double top = 262144;
};

// Two threshold searches side by side in one blocking task (the axes of a
// quadrant split), each answered as spawn_threshold_search would.
std::array<Answer<proposer::ThresholdFinding>, 2> spawn_threshold_searches(const ThresholdJob& first,
                                                                           const ThresholdJob& second);

}  // namespace qv::ai
