#include "app/analysis/auto_gate.hpp"

#include "app/session/population.hpp"

namespace qv {

TwoParameterSample two_parameter_sample(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                        std::optional<std::uint64_t> max_events, std::uint64_t default_cap,
                                        const std::optional<SpilloverArgs>& spillover) {
  const PopulationColumns cols = load_population_columns(path, {x_index, y_index}, std::nullopt, spillover);
  return sample_two_columns(cols.columns[0], cols.columns[1], max_events.value_or(default_cap));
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
                                        double eps, std::uint64_t min_samples,
                                        std::optional<std::uint64_t> max_events,
                                        const std::optional<SpilloverArgs>& spillover) {
  std::uint64_t cap = max_events.value_or(kAutoGateDefaultEvents);
  if (cap == 0 || cap > kDbscanEventCap) cap = kDbscanEventCap;
  const auto sample = two_parameter_sample(path, x_index, y_index, cap, cap, spillover);
  return auto_gate_dbscan(sample, x_index, y_index, eps, static_cast<std::size_t>(min_samples));
}

}  // namespace qv
