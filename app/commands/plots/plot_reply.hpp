// What the plot-data commands share: JSON lists and ranges for their replies,
// parameter names and event columns with the messages the commands give, and
// a file's compensated events after the spillover size check.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "core/analysis/axis_range.hpp"
#include "core/fcs/fcs_file.hpp"
#include "core/gating/gate_description.hpp"
#include "core/json.hpp"
#include "core/scaling.hpp"

namespace qv {

// {"min", "max"}.
Json range_json(AxisRange r);

// Non-finite numbers become null when the reply is written. Long lists are
// filled on the helper threads (each element is its own value).
Json numbers_json(const std::vector<double>& v);

template <class T>
Json integers_json(const std::vector<T>& v) {
  Json a = Json::array();
  auto& arr = a.get_ref<Json::array_t&>();
  arr.reserve(v.size());
  for (T d : v) arr.emplace_back(d);
  return a;
}

// Throws CommandError "Invalid spillover matrix: expected {} values for {}
// channels" unless there are as many values as channels squared.
void check_spillover_size(const std::vector<std::string>& channels, const std::vector<double>& values);

// The file's events compensated with this matrix, from the compensated-data
// cache. Throws CommandError "Invalid spillover matrix: ..." when the value
// count is not the channel count squared, or the cache's messages.
CompensatedEvents compensated_events(const std::string& path, const std::shared_ptr<const FcsFile>& file,
                                     const std::vector<std::string>& channels, const std::vector<double>& values);

// $PnN of an axis; throws CommandError "{axis} parameter index {} out of range".
const std::string& parameter_name(const FcsFile& file, std::uint64_t index, const char* axis);

// One column of `events`; throws CommandError "Failed to get {what} parameter values".
std::span<const double> event_column(const EventMatrix& events, std::uint64_t index, const char* what);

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

}  // namespace qv
