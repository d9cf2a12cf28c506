// What the plot-data commands share: JSON lists and ranges for their replies,
// their reading of the spillover lists, and parameter names and event columns
// with the messages the commands give.
#pragma once

#include <cstdint>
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

// The spillover matrix of a plot command: both lists given, even empty ones.
std::optional<SpilloverArgs> plot_spillover(const std::optional<std::vector<std::string>>& channels,
                                            const std::optional<std::vector<double>>& values);

// The two axes' values of a population: the columns themselves without a
// gate, else the gate's events (over the shorter column) gathered, with their
// places among the events for gathering further columns alike.
struct PopulationPair {
  std::span<const double> x, y;
  std::vector<std::uint64_t> positions;  // empty without a gate
  bool gated = false;

  PopulationPair() = default;
  PopulationPair(PopulationPair&&) = default;  // the spans keep pointing into the moved buffers
  PopulationPair(const PopulationPair&) = delete;

 private:
  std::vector<double> x_owned_, y_owned_;
  friend PopulationPair population_pair(const FcsFile&, const EventMatrix&, const std::optional<GateSpec>&,
                                        std::span<const double>, std::span<const double>);
};
PopulationPair population_pair(const FcsFile& file, const EventMatrix& events, const std::optional<GateSpec>& gate,
                               std::span<const double> xcol, std::span<const double> ycol);

// $PnN of an axis; throws CommandError "{axis} parameter index {} out of range".
const std::string& parameter_name(const FcsFile& file, std::uint64_t index, const char* axis);

// One column of `events`; throws CommandError "Failed to get {what} parameter values".
std::span<const double> event_column(const EventMatrix& events, std::uint64_t index, const char* what);

}  // namespace qv
