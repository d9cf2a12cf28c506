/*
 * Converts gate descriptions between JSON and GateSpec. Reading picks a branch by the "type" key,
 * then read_fields hands each known key to a callback by its position in the list of names;
 * boolean gates recurse into their operands. The first failure throws and ends reading, and the
 * code after a call such as invalid_type relies on that call not returning. Writing visits the
 * variant and emits the same keys, so a renamed field must change in both halves.
 */
#include "core/gating/gate_description.hpp"

#include <array>
#include <string_view>

namespace qv {

namespace {

using json::invalid_type;
using json::missing_field;

// The choices listed when "type" is unknown. A new gate type needs an entry here, a branch in
// read_at and one in gate_spec_json.
const std::vector<std::string_view> kTags = {"rectangle", "polygon", "ellipse", "range",
                                             "quadrant",  "boolean", "label"};

std::uint64_t read_index(const Json& v) { return json::read<std::uint64_t>(v); }
double read_number(const Json& v) { return json::read<double>(v); }

std::vector<std::pair<double, double>> read_vertices(const Json& v) {
  if (!v.is_array()) invalid_type(v, "a sequence");
  std::vector<std::pair<double, double>> out;
  // The cap limits only the memory reserved up front, to 2 MiB at 16 bytes a pair; longer lists
  // still load and grow as they go. An empty list is accepted.
  out.reserve(std::min<std::size_t>(v.size(), 131072));
  for (const auto& e : v) {
    if (!e.is_array()) invalid_type(e, "a tuple of size 2");
    // A vertex such as [1, 2, 3] fails with "invalid length 3, expected a tuple of size 2".
    if (e.size() != 2) throw JsonError("invalid length " + std::to_string(e.size()) + ", expected a tuple of size 2");
    out.emplace_back(read_number(e[0]), read_number(e[1]));
  }
  return out;
}

// Accepts exactly two spellings of each operation, so "AND" is refused. Writing uses the
// lower-case one.
BooleanOperation read_operation(const Json& v) {
  if (!v.is_string()) invalid_type(v, "variant identifier");
  const auto& s = v.get_ref<const std::string&>();
  if (s == "and" || s == "And") return BooleanOperation::And;
  if (s == "or" || s == "Or") return BooleanOperation::Or;
  if (s == "not" || s == "Not") return BooleanOperation::Not;
  json::unknown_variant(s, {"And", "and", "Or", "or", "Not", "not"});
}

// Reads the fields of one variant: keys in document order (the first value of
// a wrong type fails), then the first missing field in declaration order.
// Keys the variant does not define are ignored.
template <std::size_t N, class F>
void read_fields(const Json& obj, const std::array<std::string_view, N>& names, F&& set) {
  std::array<bool, N> seen{};
  for (auto it = obj.begin(); it != obj.end(); ++it) {
    for (std::size_t k = 0; k < N; ++k) {
      if (it.key() == names[k]) {
        // Tested before the value is read, so a repeated key is reported as a duplicate even if
        // its value also has the wrong type.
        if (obj.get_ref<const Json::object_t&>().repeated(names[k])) json::duplicate_field(names[k]);
        set(k, it.value());
        seen[k] = true;
        break;
      }
    }
  }
  // Reached only when every value present was readable. A range with only a "max" of the wrong
  // type fails on that value, not on the missing "param_index"; with a valid "max" it is
  // "param_index" that is reported.
  for (std::size_t k = 0; k < N; ++k)
    if (!seen[k]) missing_field(names[k]);
}

// The outermost gate has depth 0 and each boolean level adds 1, so depth 200 is still read and 201
// is refused. The test comes before anything else, which bounds the recursion whatever the input
// holds.
GateSpec read_at(const Json& v, std::size_t depth) {
  if (depth > kMaxGateDepth)
    throw JsonError("gate nesting is deeper than " + std::to_string(kMaxGateDepth) + " levels");
  if (!v.is_object()) invalid_type(v, "internally tagged enum GateSpec");
  auto t = v.find("type");
  if (t == v.end()) missing_field("type");
  // The tag is checked for absence, then repetition, then type, all before any field is read.
  if (v.get_ref<const Json::object_t&>().repeated("type")) json::duplicate_field("type");
  if (!t->is_string()) invalid_type(*t, "variant identifier");
  const std::string& tag = t->get_ref<const std::string&>();

  if (tag == "rectangle") {
    GateSpec::Rectangle r;
    // The size is given explicitly because it cannot be deduced from a braced list. The position
    // of a name is the k of the switch below, so names and cases must be reordered together; the
    // last name falls to default. The "type" key is not listed and is skipped like any unknown
    // key.
    read_fields<6>(v, {"x_param_index", "y_param_index", "x_min", "x_max", "y_min", "y_max"},
                   [&](std::size_t k, const Json& f) {
                     switch (k) {
                       case 0: r.x_param_index = read_index(f); break;
                       case 1: r.y_param_index = read_index(f); break;
                       case 2: r.x_min = read_number(f); break;
                       case 3: r.x_max = read_number(f); break;
                       case 4: r.y_min = read_number(f); break;
                       default: r.y_max = read_number(f); break;
                     }
                   });
    return r;
  }
  if (tag == "polygon") {
    GateSpec::Polygon p;
    read_fields<3>(v, {"x_param_index", "y_param_index", "vertices"}, [&](std::size_t k, const Json& f) {
      switch (k) {
        case 0: p.x_param_index = read_index(f); break;
        case 1: p.y_param_index = read_index(f); break;
        default: p.vertices = read_vertices(f); break;
      }
    });
    return p;
  }
  if (tag == "ellipse") {
    GateSpec::Ellipse e;
    read_fields<7>(v, {"x_param_index", "y_param_index", "center_x", "center_y", "radius_x", "radius_y", "rotation"},
                   [&](std::size_t k, const Json& f) {
                     switch (k) {
                       case 0: e.x_param_index = read_index(f); break;
                       case 1: e.y_param_index = read_index(f); break;
                       case 2: e.center_x = read_number(f); break;
                       case 3: e.center_y = read_number(f); break;
                       case 4: e.radius_x = read_number(f); break;
                       case 5: e.radius_y = read_number(f); break;
                       default: e.rotation = read_number(f); break;
                     }
                   });
    return e;
  }
  if (tag == "range") {
    GateSpec::Range r;
    read_fields<3>(v, {"param_index", "min", "max"}, [&](std::size_t k, const Json& f) {
      switch (k) {
        case 0: r.param_index = read_index(f); break;
        case 1: r.min = read_number(f); break;
        default: r.max = read_number(f); break;
      }
    });
    return r;
  }
  if (tag == "quadrant") {
    GateSpec::Quadrant q;
    read_fields<5>(v, {"x_param_index", "y_param_index", "center_x", "center_y", "quadrant_index"},
                   [&](std::size_t k, const Json& f) {
                     switch (k) {
                       case 0: q.x_param_index = read_index(f); break;
                       case 1: q.y_param_index = read_index(f); break;
                       case 2: q.center_x = read_number(f); break;
                       case 3: q.center_y = read_number(f); break;
                       // Values above 3 are not refused here; evaluation then finds no event
                       // inside.
                       default: q.quadrant_index = json::read<std::uint8_t>(f); break;
                     }
                   });
    return q;
  }
  if (tag == "boolean") {
    GateSpec::Boolean b;
    // The two keys are handled in document order, so a fault inside an operand is reported before
    // a bad operation that follows it.
    read_fields<2>(v, {"operation", "operands"}, [&](std::size_t k, const Json& f) {
      if (k == 0) {
        b.operation = read_operation(f);
        return;
      }
      if (!f.is_array()) invalid_type(f, "a sequence");
      // As with vertices, only the initial reservation is capped, not the number of operands.
      b.operands.reserve(std::min<std::size_t>(f.size(), 4096));
      // Each operand must be readable, even those after the first of a "not", which evaluation
      // ignores. An empty list passes here and is refused when the gate is evaluated.
      for (const auto& e : f) b.operands.push_back(read_at(e, depth + 1));
    });
    return b;
  }
  if (tag == "label") {
    GateSpec::Label l;
    read_fields<2>(v, {"set_id", "code"}, [&](std::size_t k, const Json& f) {
      if (k == 0) {
        l.set_id = json::read<std::string>(f);
      } else {
        l.code = json::read<std::uint32_t>(f);
      }
    });
    return l;
  }
  json::unknown_variant(tag, kTags);
}

}  // namespace

GateSpec read_gate_spec(const Json& v) { return read_at(v, 0); }

const char* boolean_operation_name(BooleanOperation op) {
  switch (op) {
    case BooleanOperation::And: return "and";
    case BooleanOperation::Or: return "or";
    case BooleanOperation::Not: return "not";
  }
  // Reached only for a value outside the enumerators.
  return "and";
}

Json gate_spec_json(const GateSpec& g) {
  Json o = Json::object();
  std::visit(
      [&](const auto& s) {
        using T = std::decay_t<decltype(s)>;
        // T is the plain record type without const or reference, as std::is_same_v needs an exact
        // match.
        if constexpr (std::is_same_v<T, GateSpec::Rectangle>) {
          o["type"] = "rectangle";
          o["x_param_index"] = s.x_param_index;
          o["y_param_index"] = s.y_param_index;
          o["x_min"] = s.x_min;
          o["x_max"] = s.x_max;
          o["y_min"] = s.y_min;
          o["y_max"] = s.y_max;
        } else if constexpr (std::is_same_v<T, GateSpec::Polygon>) {
          o["type"] = "polygon";
          o["x_param_index"] = s.x_param_index;
          o["y_param_index"] = s.y_param_index;
          Json vs = Json::array();
          // Each vertex becomes a two-element array, the form read_vertices requires.
          for (const auto& [x, y] : s.vertices) vs.push_back(Json::array({x, y}));
          o["vertices"] = std::move(vs);
        } else if constexpr (std::is_same_v<T, GateSpec::Ellipse>) {
          o["type"] = "ellipse";
          o["x_param_index"] = s.x_param_index;
          o["y_param_index"] = s.y_param_index;
          o["center_x"] = s.center_x;
          o["center_y"] = s.center_y;
          o["radius_x"] = s.radius_x;
          o["radius_y"] = s.radius_y;
          o["rotation"] = s.rotation;
        } else if constexpr (std::is_same_v<T, GateSpec::Range>) {
          o["type"] = "range";
          o["param_index"] = s.param_index;
          o["min"] = s.min;
          o["max"] = s.max;
        } else if constexpr (std::is_same_v<T, GateSpec::Quadrant>) {
          o["type"] = "quadrant";
          o["x_param_index"] = s.x_param_index;
          o["y_param_index"] = s.y_param_index;
          o["center_x"] = s.center_x;
          o["center_y"] = s.center_y;
          o["quadrant_index"] = s.quadrant_index;
        } else if constexpr (std::is_same_v<T, GateSpec::Boolean>) {
          o["type"] = "boolean";
          o["operation"] = boolean_operation_name(s.operation);
          Json ops = Json::array();
          // Recurses without a depth limit of its own. All operands are written, including those a
          // "not" does not use.
          for (const auto& op : s.operands) ops.push_back(gate_spec_json(op));
          o["operands"] = std::move(ops);
        } else {
          // The remaining case is Label. A new record type without a branch of its own lands here
          // and fails to compile unless it has these fields.
          o["type"] = "label";
          o["set_id"] = s.set_id;
          o["code"] = s.code;
        }
      },
      g.value);
  return o;
}

std::string write_gate_spec(const GateSpec& g) { return dump_json(gate_spec_json(g)); }

}  // namespace qv
