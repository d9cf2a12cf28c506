// The auto-gate computations on two parameters of a file: all its events (no
// population gate), compensated when a spillover matrix is sent, thinned to
// evenly spaced events. The auto-gate commands and the assistant's tool call
// these; the count scans reuse the sample.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/session/compensated_cache.hpp"
#include "core/clustering/auto_gate.hpp"

namespace qv {

inline constexpr std::uint64_t kAutoGateDefaultEvents = 20000;
inline constexpr std::uint64_t kScanDefaultEvents = 10000;
// DBSCAN's cost grows with the square of local density: its sample never
// exceeds this many events, whatever `maxEvents` says (0 included).
inline constexpr std::uint64_t kDbscanEventCap = 100000;

// `max_events` absent: `default_cap`; 0: every event. Throws CommandError with
// the loading messages (file, parameter index, spillover matrix, compensation).
TwoParameterSample two_parameter_sample(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                        std::optional<std::uint64_t> max_events, std::uint64_t default_cap,
                                        const std::optional<SpilloverArgs>& spillover);

AutoGateResult compute_auto_gate_kmeans(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                        std::uint64_t n_clusters, std::optional<std::uint64_t> max_events,
                                        const std::optional<SpilloverArgs>& spillover);
AutoGateResult compute_auto_gate_gmm(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                     std::uint64_t n_components, std::optional<std::uint64_t> max_events,
                                     const std::optional<SpilloverArgs>& spillover);
AutoGateResult compute_auto_gate_dbscan(const std::string& path, std::uint64_t x_index, std::uint64_t y_index,
                                        double eps, std::uint64_t min_samples, std::optional<std::uint64_t> max_events,
                                        const std::optional<SpilloverArgs>& spillover);

}  // namespace qv
