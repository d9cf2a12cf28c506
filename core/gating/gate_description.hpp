// GateSpec: the one description of a population exchanged with the page and
// between subsystems. Parameters are column indices of the event matrix and
// coordinates are raw data units (after optional compensation, no axis
// transform). Read with read_gate_spec (or qv::json::read<GateSpec>), written
// with gate_spec_json / write_gate_spec.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/json.hpp"

namespace qv {

enum class BooleanOperation : std::uint8_t { And, Or, Not };

struct GateSpec {
  struct Rectangle {
    std::uint64_t x_param_index = 0, y_param_index = 0;
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    bool operator==(const Rectangle&) const = default;
  };
  struct Polygon {
    std::uint64_t x_param_index = 0, y_param_index = 0;
    std::vector<std::pair<double, double>> vertices;
    bool operator==(const Polygon&) const = default;
  };
  struct Ellipse {
    std::uint64_t x_param_index = 0, y_param_index = 0;
    double center_x = 0, center_y = 0, radius_x = 0, radius_y = 0, rotation = 0;
    bool operator==(const Ellipse&) const = default;
  };
  struct Range {
    std::uint64_t param_index = 0;
    double min = 0, max = 0;
    bool operator==(const Range&) const = default;
  };
  struct Quadrant {
    std::uint64_t x_param_index = 0, y_param_index = 0;
    double center_x = 0, center_y = 0;
    std::uint8_t quadrant_index = 0;  // 0 upper right, 1 upper left, 2 lower left, 3 lower right
    bool operator==(const Quadrant&) const = default;
  };
  struct Boolean {
    BooleanOperation operation = BooleanOperation::And;
    std::vector<GateSpec> operands;  // "not" uses the first only
    bool operator==(const Boolean&) const;
  };
  struct Label {
    std::string set_id;
    std::uint32_t code = 0;
    bool operator==(const Label&) const = default;
  };

  using Variant = std::variant<Rectangle, Polygon, Ellipse, Range, Quadrant, Boolean, Label>;
  Variant value;

  // Not defaulted: the variant decides on its default constructor before
  // the records' member initialisers can be used, and clang deletes it.
  GateSpec() noexcept : value(Rectangle{}) {}
  template <class V, class = std::enable_if_t<!std::is_same_v<std::decay_t<V>, GateSpec>>>
  GateSpec(V&& v) : value(std::forward<V>(v)) {}

  template <class T>
  bool is() const {
    return std::holds_alternative<T>(value);
  }
  template <class T>
  const T& as() const {
    return std::get<T>(value);
  }
  bool operator==(const GateSpec& o) const { return value == o.value; }
};

inline bool GateSpec::Boolean::operator==(const Boolean& o) const {
  return operation == o.operation && operands == o.operands;
}

// Gates nested deeper than this are refused on reading, so a crafted
// description cannot exhaust the stack of the reader or the evaluation.
inline constexpr std::size_t kMaxGateDepth = 200;

// Throws JsonError with the standard wording; the first failure ends reading.
GateSpec read_gate_spec(const Json& v);

// "type" first, then the variant's fields in declaration order; non-finite
// coordinates as null (through dump_json).
Json gate_spec_json(const GateSpec& g);
std::string write_gate_spec(const GateSpec& g);

const char* boolean_operation_name(BooleanOperation op);  // "and", "or", "not"

namespace json {
template <>
struct Reader<GateSpec> {
  static GateSpec read(const Json& v) { return read_gate_spec(v); }
};
}  // namespace json

}  // namespace qv
