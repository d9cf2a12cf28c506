/*
 * Draws a thinned sample of two columns from a cached file and hands it to one of three clustering
 * routines. The k-means and GMM entries pass the caller's event limit through as it came, while
 * the DBSCAN entry settles its own cap first. All three share one sampling path, so a bad index or
 * a failed load reads the same whichever method was asked for.
 */
#include "app/analysis/auto_gate.hpp"

#include "app/dispatch/dispatcher.hpp"
#include "app/session/file_cache.hpp"
#include "app/session/population.hpp"
#include "app/session/range_cache.hpp"
#include "core/error.hpp"

namespace qv {

TwoParameterSample two_parameter_sample(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                        std::optional<std::uint64_t> max_events, std::uint64_t default_cap,
                                        const std::optional<SpilloverArgs>& spillover) {
  // The checks and messages of load_population_columns without a gate, but
  // the columns are read where they lie: only the sample is copied.
  auto file = get_or_load_fcs_file(path);
  // Both indexes are tested before population_events is asked for those columns. x comes first, so
  // when both are out of range the message names x.
  const std::size_t np = file->parameters.size();
  for (std::uint64_t i : {x_index, y_index})
    if (i >= np) throw CommandError(parameter_index_out_of_range(i, np));
  const PopulationEvents ev = population_events(path, file, spillover, population_reads({x_index, y_index}, {}));
  const EventMatrix& events = ev.matrix();
  // The matrix may hold fewer columns than the file lists parameters, so the indexes are tested
  // again before column() is called. For a compensated matrix the message names the index, for the
  // raw one it is the general text.
  for (std::uint64_t i : {x_index, y_index})
    if (i >= events.cols())
      throw CommandError(ev.compensated ? parameter_index_out_of_range(i)
                                        : std::string("Failed to get parameter values"));
  // The whole columns' extents are kept with this load of the file.
  const RangeScope scope = range_scope(path, file, spillover, std::nullopt);
  const auto xs = events.column(x_index), ys = events.column(y_index);
  // The scaling comes from the extents of the full columns, not of the sample, so changing
  // max_events does not change it.
  const UnitScaling scaling =
      unit_scaling_from(cached_finite_extent(scope, x_index, xs), cached_finite_extent(scope, y_index, ys));
  return sample_two_columns(xs, ys, max_events.value_or(default_cap), scaling);
}

AutoGateResult compute_auto_gate_kmeans(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                        std::uint64_t n_clusters, std::optional<std::uint64_t> max_events,
                                        const std::optional<SpilloverArgs>& spillover) {
  const auto sample = two_parameter_sample(path, x_index, y_index, max_events, kAutoGateDefaultEvents, spillover);
  return auto_gate_kmeans(sample, x_index, y_index, static_cast<std::size_t>(n_clusters));
}

AutoGateResult compute_auto_gate_gmm(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                     std::uint64_t n_components, std::optional<std::uint64_t> max_events,
                                     const std::optional<SpilloverArgs>& spillover) {
  const auto sample = two_parameter_sample(path, x_index, y_index, max_events, kAutoGateDefaultEvents, spillover);
  return auto_gate_gmm(sample, x_index, y_index, static_cast<std::size_t>(n_components));
}

AutoGateResult compute_auto_gate_dbscan(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                        double eps, std::uint64_t min_samples, std::optional<std::uint64_t> max_events,
                                        const std::optional<SpilloverArgs>& spillover) {
  std::uint64_t cap = max_events.value_or(kAutoGateDefaultEvents);
  // A 0 would ask the sampler for every event, so it becomes the cap, as does anything larger:
  // absent gives 20000, 5000 stays 5000, 0 and 250000 both give 100000.
  if (cap == 0 || cap > kDbscanEventCap) cap = kDbscanEventCap;
  const auto sample = two_parameter_sample(path, x_index, y_index, cap, cap, spillover);
  return auto_gate_dbscan(sample, x_index, y_index, eps, static_cast<std::size_t>(min_samples));
}

}  // namespace qv
