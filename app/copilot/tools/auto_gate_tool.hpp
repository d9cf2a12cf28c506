// run_auto_gate: clusters the open file's events on two channels with
// k-means, DBSCAN or a Gaussian mixture and describes each cluster as an
// ellipse the model may turn into a gate. Proposes nothing itself.
#pragma once

#include <cstdint>
#include <string>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

// k-means++ and the mixture grow with k; more clusters than this on two
// channels is never a useful answer for the model.
inline constexpr std::uint64_t kAutoGateMaxClusters = 20;

ToolResult run_auto_gate_tool(const Json& args, const WorkspaceContext& context, const std::string& path);

}  // namespace qv::ai
