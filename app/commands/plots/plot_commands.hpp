// The plot-data commands: histograms, per-parameter values, density grids and
// dot-plot points of a population, plain, gated or compensated.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/gating/gate_description.hpp"

namespace qv {

struct PopulationValues {
  std::string name;                   // the parameter's $PnN
  std::span<const double> values;     // the population's values in event order
  // What `values` points into: the gathered population, or the column of the
  // file or of the compensated events (kept alive here, not copied).
  std::vector<double> owned;
  std::shared_ptr<const void> holder;
};

// One parameter's values over a population (all events without a gate),
// compensated when both spillover lists are given. Throws CommandError:
// the file cache's message, "Parameter index {} out of range", "Failed to get
// parameter values", "Invalid spillover matrix: expected {} values for {}
// channels", the compensated-data cache's messages, the gate's message.
PopulationValues load_population_values(const std::string& path, std::uint64_t parameter_index,
                                        const std::optional<GateSpec>& gate,
                                        const std::optional<std::vector<std::string>>& spillover_channels,
                                        const std::optional<std::vector<double>>& spillover_values);

// Density grid sides: absent gives 256, else clamped to 64 … 512.
std::size_t density_bin_count(std::optional<std::uint64_t> requested);

}  // namespace qv
