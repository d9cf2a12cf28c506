// The body of apply_model_gates: PX-9's own two-dimensional gates as gate
// argument objects awaiting the analyst's approval, with the model's counts
// and, under a caller's parent gate, the counts inside that parent. Also the
// one-column event count it uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/session/compensated_cache.hpp"
#include "core/ai/chat.hpp"
#include "core/gating/gate_description.hpp"
#include "core/json.hpp"

namespace qv::ai {

struct Px9ToolOutcome {
  std::string tool_call_id;  // empty on failure
  std::string text;
  bool is_error = false;
  std::vector<Json> gate_arguments;  // placement order; empty on failure
};

// Blocking (the prediction and the counts run on the calling thread).
// `parent_gate_name` and `parent_population` name the analyst's gate the
// gates go under; both absent outside a Copilot conversation. Reads only
// "populations" of the call's arguments. Never throws.
Px9ToolOutcome run_px9_model_tool(const std::optional<std::string>& parent_gate_name,
                                  const std::optional<GateSpec>& parent_population, const ToolCall& call,
                                  const std::optional<std::string>& active_file_path);

// The population's event count, loading one column; none when loading fails.
std::optional<std::uint64_t> count_population_events(const std::string& path, const GateSpec& population,
                                                     std::uint64_t parameter_index,
                                                     const std::optional<SpilloverArgs>& compensation);

}  // namespace qv::ai
