// Counting and describing gate populations: the records of one gate's
// statistics and the batch computation over a whole gate tree, where every
// gate is evaluated once and each population is the gate's own events
// intersected with those of all its ancestors.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/stats/descriptive.hpp"
#include "core/fcs/event_matrix.hpp"
#include "core/json.hpp"

namespace qv {

// One byte per event: 1 inside the population.
using EventMask = std::vector<std::uint8_t>;

struct ParameterStatistics {
  std::uint64_t param_index = 0;
  std::string param_name;
  SummaryStatistics stats;
};

struct GateStatistics {
  std::string gate_id;
  std::string gate_name;
  std::uint64_t count = 0;
  std::uint64_t total_events = 0;
  double percent_of_total = 0;
  std::optional<std::uint64_t> parent_count;
  std::optional<double> percent_of_parent;
  std::vector<ParameterStatistics> parameter_stats;
};

// One entry of a batch reply; `error` is set when the population could not
// be counted (its numbers are then those of an empty population).
struct GateStatsResult {
  std::string gate_id;
  std::uint64_t count = 0;
  std::uint64_t total_events = 0;
  double percent_of_total = 0;
  std::optional<std::uint64_t> parent_count;
  std::optional<double> percent_of_parent;
  std::vector<ParameterStatistics> parameter_stats;
  std::optional<std::string> error;
};

Json parameter_statistics_json(const ParameterStatistics& p);
Json gate_statistics_json(const GateStatistics& g);
Json gate_stats_result_json(const GateStatsResult& r);  // no "error" key without an error

// count / total * 100, 0 for an empty total.
double percent_of(std::uint64_t count, std::uint64_t total);

// One gate of a batch, without its geometry (the caller evaluates it).
struct BatchPopulation {
  std::string id;
  std::vector<std::string> ancestor_ids;
  std::optional<std::vector<std::uint64_t>> parameter_indices;  // none: every column
};

// The outcome of evaluating one gate: a mask of one entry per event, or the
// gate error's text.
struct MaskOutcome {
  EventMask mask;
  std::optional<std::string> error;
};

// Evaluates every population's gate once (`evaluate(i)` for request i, in
// order), then counts and describes each population over `events`.
// `names` are the parameters' short names; columns beyond them are "P{k+1}".
// Throws CoreError (Gating) for a duplicate id and CoreError (GateNotFound)
// for an ancestor that is not in the batch.
std::vector<GateStatsResult> compute_batch_gate_statistics(const EventMatrix& events,
                                                           const std::vector<std::string>& names,
                                                           const std::vector<BatchPopulation>& requests,
                                                           const std::function<MaskOutcome(std::size_t)>& evaluate);

// Statistics of one column at the given event indices (in order), by the
// running definitions of compute_summary_statistics.
SummaryStatistics column_statistics_at(std::span<const double> column, const std::vector<std::uint32_t>& indices);

// The indices (increasing) where every given mask is set; the masks may
// differ in length, the shortest decides.
std::vector<std::uint32_t> mask_indices(const std::vector<const EventMask*>& masks);

namespace json {
template <>
struct Reader<ParameterStatistics> {
  static ParameterStatistics read(const Json& v);
};
template <>
struct Reader<GateStatistics> {
  static GateStatistics read(const Json& v);
};
}  // namespace json

}  // namespace qv
