// The groups the statistics commands compare: a ValueGroup carries its
// values, a StatTestGroup names a file, a parameter, the population's gate
// with its ancestors and the compensation in force. Both read from an object
// or from the short array forms the page may send.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/gating/gate_description.hpp"
#include "core/json.hpp"

namespace qv {

struct ValueGroup {
  std::string label;
  std::vector<double> values;  // null in the list is refused on reading
};

struct StatTestGroup {
  std::string label;
  std::string file_path;
  std::optional<GateSpec> gate;
  std::optional<GateSpec> parent_gate;
  std::uint64_t param_index = 0;
  std::optional<std::vector<std::string>> spillover_channels;
  std::optional<std::vector<double>> spillover_values;
};

// No gate: every event (the parent is not used). A gate alone: itself. Both:
// the "and" of the gate then the parent gate.
std::optional<GateSpec> population_gate(const StatTestGroup& group);

namespace json {
template <>
struct Reader<ValueGroup> {
  // {"label", "values"} or [label, values].
  static ValueGroup read(const Json& v);
};
template <>
struct Reader<StatTestGroup> {
  // The object, or [label, file_path, gate, parent_gate, param_index,
  // spillover_channels?, spillover_values?].
  static StatTestGroup read(const Json& v);
};
}  // namespace json

}  // namespace qv
