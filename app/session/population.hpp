// The events of a population: the file from the file cache, compensated when
// the command received a spillover matrix, cut down by the gate and its
// ancestors (one GateSpec). Every data command that takes a population comes
// through here: population_events for the event matrix, then
// load_population_columns (copies of several columns), load_population_values
// (one column, not copied without a gate) or population_mask_for_file.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "app/session/label_store.hpp"
#include "core/fcs/fcs_file.hpp"
#include "core/gating/evaluation.hpp"
#include "core/gating/gate_description.hpp"

namespace qv {

// The event matrix of a population: the file's own, or its compensated copy.
struct PopulationEvents {
  std::shared_ptr<const FcsFile> file;
  CompensatedEvents compensated;  // set when a spillover matrix was given
  const EventMatrix& matrix() const { return compensated ? *compensated : file->events; }
};

// With a spillover matrix, check_spillover_size then the compensated-data
// cache (its messages passed on); without one, the file's own events. Only
// the columns of `reads` (all when absent) may be read from a compensated
// matrix: it computes no others. When `reads` names no matrix channel, the
// matrix is checked as the cache would check it and the events are the
// file's own (`compensated` stays empty).
PopulationEvents population_events(const std::string& path, std::shared_ptr<const FcsFile> file,
                                   const std::optional<SpilloverArgs>& spillover,
                                   const ColumnReads& reads = std::nullopt);

// What a command reads of a population: `parameters`, then every column the
// gates (null ones skipped) evaluate.
ColumnReads population_reads(const std::vector<std::uint64_t>& parameters,
                             std::initializer_list<const GateSpec*> gates);

struct PopulationColumns {
  std::vector<std::string> names;            // $PnN of each requested parameter, request order
  std::vector<std::vector<double>> columns;  // the population's values, event order
  std::uint32_t total_events = 0;            // the file's $TOT, whatever the gate
  std::size_t population_events = 0;         // events in the population
};

// Throws CommandError with the first failure, in this order: loading, index
// range, gates on computed parameters, the spillover value count,
// compensation, label sets and evaluation, the column checks. Changes no cache
// on failure.
PopulationColumns load_population_columns(const std::string& path, const std::vector<std::uint64_t>& indices,
                                          const std::optional<GateSpec>& gate,
                                          const std::optional<SpilloverArgs>& spillover);

// Given the population's size, the positions within it to keep: increasing
// and below the size.
using PositionSelector = std::function<std::vector<std::uint64_t>(std::size_t)>;

// As load_population_columns (same checks and messages, in the same order),
// but each column holds only the population's events at the selected
// positions, gathered through the mask without copying whole columns.
PopulationColumns load_population_sample(const std::string& path, const std::vector<std::uint64_t>& indices,
                                         const std::optional<GateSpec>& gate,
                                         const std::optional<SpilloverArgs>& spillover, const PositionSelector& select);

struct PopulationValues {
  std::string name;                // the parameter's $PnN
  std::span<const double> values;  // the population's values in event order
  // What `values` points into: the gathered population, or the column of the
  // file or of the compensated events (kept alive here, not copied).
  std::vector<double> owned;
  std::shared_ptr<const void> holder;
};

// One parameter's values over a population (all events without a gate),
// compensated when a spillover matrix is given (an empty one too, as the
// plot commands send it). Throws CommandError: the file cache's message,
// "Parameter index {} out of range", "Failed to get parameter values",
// "Invalid spillover matrix: expected {} values for {} channels", the
// compensated-data cache's messages, the gate's message.
PopulationValues load_population_values(const std::string& path, std::uint64_t parameter_index,
                                        const std::optional<GateSpec>& gate,
                                        const std::optional<SpilloverArgs>& spillover);

// The gate's mask over `events` (the file's own or its compensated events),
// with the label sets the gate names. Throws CommandError with the label-set
// refusal or the evaluation's message.
EventMask population_mask_for_file(const FcsFile& file, const EventMatrix& events, const GateSpec& gate);
// The same for a gate under its parent (evaluate_gate_within): the parent's
// mask and the gate's inside it, errors as the gate's then the parent's.
NestedMasks population_masks_within(const FcsFile& file, const EventMatrix& events, const GateSpec& gate,
                                    const GateSpec& parent);

// Throws CommandError "Gating on {} is not available yet. ..." when the gate
// uses a derived (computed) parameter.
void refuse_gate_on_computed_parameters(const std::vector<FcsParameter>& parameters, const GateSpec& gate);

// x then y for two-parameter gates, the one index of a range, operands in
// order for booleans, none for labels; repeats kept.
std::vector<std::uint64_t> collect_gate_parameter_indices(const GateSpec& gate);

// The set when it is registered and was made for this very file; nullptr when
// no set has the identifier. Throws CommandError with the store's lock error
// or "Label set '{}' ({}) was made for {}, not this file. ...".
std::shared_ptr<const LabelSet> label_set_for_file(const std::string& id, const FcsFile& file);

// SHA-256 (64 lower-case hex digits) over the event and measured-parameter
// counts, the sorted keywords and up to ~2,048 sampled events of the measured
// parameters; independent of the path and of appended derived columns.
std::string file_fingerprint(const FcsFile& file);

// Parameters before the first derived one.
std::size_t measured_parameter_count(const FcsFile& file);

}  // namespace qv
