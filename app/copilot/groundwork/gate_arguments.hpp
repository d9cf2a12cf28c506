// Readers of a gate as the language model sends it: loose JSON arguments
// ("gate_type", "x_parameter_index", "y_parameter_index", "coordinates")
// turned into channel indices and a GateSpec, and deep copies of GateSpec
// values. None of them fails: what cannot be read is absent.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/gating/gate_description.hpp"
#include "core/json.hpp"

namespace qv::ai {

// Pass as the parameter count when no upper bound applies.
inline constexpr std::uint64_t kNoChannelLimit = std::numeric_limits<std::uint64_t>::max();

// "x_parameter_index" then "y_parameter_index", each only when it is a JSON
// non-negative integer below `parameter_count`: [x, y], [x], [y] or empty.
std::vector<std::uint64_t> read_axis_indices(const Json& arguments, std::uint64_t parameter_count);

// The member as a double when it holds a JSON number; none otherwise (also
// when `object` is not an object).
std::optional<double> json_number_field(const Json& object, std::string_view key);

// Every element an array of at least two elements whose first two are
// numbers (further elements ignored); the first that is not makes the whole
// list none. An empty list gives no points.
std::optional<std::vector<std::pair<double, double>>> vertex_pairs(const Json& elements);

// The gate the arguments describe, as sent (an inverted interval stays
// inverted); none when the type is not one of range, rectangle, ellipse,
// polygon, quadrant, or a value it needs is missing or of another type.
std::optional<GateSpec> read_gate_coordinates(const Json& arguments);

// A deep copy: vertex lists, label identifiers and boolean operands.
GateSpec clone_gate_spec(const GateSpec& gate);

}  // namespace qv::ai
