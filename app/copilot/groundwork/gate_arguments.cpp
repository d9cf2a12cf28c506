/*
 * Reads gate geometry out of a tool call's argument object, and copies finished gate specs. A
 * missing or mistyped required value gives none instead of a partly filled gate, and nothing here
 * throws on purpose. The field helpers do the type checks, and read_gate_coordinates picks the
 * required fields by gate type.
 */
#include "app/copilot/groundwork/gate_arguments.hpp"

#include <string>
#include <type_traits>

#include "app/copilot/groundwork/tool_arguments.hpp"

namespace qv::ai {

// An index that is absent or out of range is dropped, so a position in the result does not name
// the axis: with 10 parameters, x 12 and y 3 give {3}.
std::vector<std::uint64_t> read_axis_indices(const Json& arguments, std::uint64_t parameter_count) {
  std::vector<std::uint64_t> out;
  for (const char* key : {"x_parameter_index", "y_parameter_index"}) {
    const auto v = index_argument(arguments, key);
    if (v && *v < parameter_count) out.push_back(*v);
  }
  return out;
}

std::optional<double> json_number_field(const Json& object, std::string_view key) {
  const Json* v = tool_argument(object, key);
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

std::optional<std::vector<std::pair<double, double>>> vertex_pairs(const Json& elements) {
  std::vector<std::pair<double, double>> points;
  if (!elements.is_array()) return std::nullopt;
  points.reserve(elements.size());
  for (const Json& e : elements) {
    // One bad vertex rejects the whole list. Values after the second are ignored, so [1, 2, 9]
    // reads as (1, 2), and an empty array gives an empty list, not none.
    if (!e.is_array() || e.size() < 2 || !e[0].is_number() || !e[1].is_number()) return std::nullopt;
    points.emplace_back(e[0].get<double>(), e[1].get<double>());
  }
  return points;
}

// Indices are not compared with a parameter count and bounds are passed on in the order given;
// this checks presence and type only.
std::optional<GateSpec> read_gate_coordinates(const Json& arguments) {
  const Json* coords = tool_argument(arguments, "coordinates");
  const auto x = index_argument(arguments, "x_parameter_index");
  if (!coords || !coords->is_object() || !x) return std::nullopt;
  const auto y = index_argument(arguments, "y_parameter_index");
  const auto type = text_argument(arguments, "gate_type");
  if (!type) return std::nullopt;
  auto num = [&](std::string_view key) { return json_number_field(*coords, key); };

  // Handled before the test for y because a range needs one axis; a y index sent with it is
  // ignored.
  if (*type == "range") {
    auto mn = num("min"), mx = num("max");
    if (!mn || !mx) return std::nullopt;
    return GateSpec{GateSpec::Range{*x, *mn, *mx}};
  }
  if (!y) return std::nullopt;
  if (*type == "rectangle") {
    auto x0 = num("x_min"), x1 = num("x_max"), y0 = num("y_min"), y1 = num("y_max");
    if (!x0 || !x1 || !y0 || !y1) return std::nullopt;
    return GateSpec{GateSpec::Rectangle{*x, *y, *x0, *x1, *y0, *y1}};
  }
  if (*type == "ellipse") {
    auto cx = num("center_x"), cy = num("center_y"), rx = num("radius_x"), ry = num("radius_y");
    if (!cx || !cy || !rx || !ry) return std::nullopt;
    // Rotation is the one optional field: absent or not a number, it counts as 0.
    return GateSpec{GateSpec::Ellipse{*x, *y, *cx, *cy, *rx, *ry, num("rotation").value_or(0.0)}};
  }
  if (*type == "polygon") {
    const Json* v = tool_argument(*coords, "vertices");
    if (!v) return std::nullopt;
    auto points = vertex_pairs(*v);
    if (!points) return std::nullopt;
    return GateSpec{GateSpec::Polygon{*x, *y, std::move(*points)}};
  }
  if (*type == "quadrant") {
    auto cx = num("center_x"), cy = num("center_y");
    const auto q = index_argument(arguments, "quadrant_index");
    // The limit is tested before the cast to eight bits, where 256 would otherwise turn into
    // quadrant 0.
    if (!cx || !cy || !q || *q >= 4) return std::nullopt;
    return GateSpec{GateSpec::Quadrant{*x, *y, *cx, *cy, static_cast<std::uint8_t>(*q)}};
  }
  return std::nullopt;
}

// A Boolean's operands are gate specs themselves, so they are cloned one by one at every depth: an
// operation over a range and another operation with two plain operands takes five calls.
GateSpec clone_gate_spec(const GateSpec& gate) {
  return std::visit(
      [](const auto& g) -> GateSpec {
        using T = std::decay_t<decltype(g)>;
        if constexpr (std::is_same_v<T, GateSpec::Boolean>) {
          GateSpec::Boolean b;
          b.operation = g.operation;
          b.operands.reserve(g.operands.size());
          for (const GateSpec& op : g.operands) b.operands.push_back(clone_gate_spec(op));
          return GateSpec{std::move(b)};
        } else {
          return GateSpec{T(g)};
        }
      },
      gate.value);
}

}  // namespace qv::ai
