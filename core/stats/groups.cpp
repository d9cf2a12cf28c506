/*
 * Builds the gate that selects a group's population and reads both group types from JSON. Each
 * reader checks the length of an array form first, then lets one ObjectReader fetch the fields by
 * name.
 */
#include "core/stats/groups.hpp"

namespace qv {

std::optional<GateSpec> population_gate(const StatTestGroup& group) {
  if (!group.gate) return std::nullopt;
  if (!group.parent_gate) return group.gate;
  return GateSpec(GateSpec::Boolean{BooleanOperation::And, {*group.gate, *group.parent_gate}});
}

namespace json {

namespace {
// Bounds are inclusive. Anything but an array passes through untouched and is left to the
// ObjectReader.
void check_array_length(const Json& v, std::size_t lo, std::size_t hi, const char* expected) {
  if (v.is_array() && (v.size() < lo || v.size() > hi)) {
    throw JsonError("invalid length " + std::to_string(v.size()) + ", expected " + expected);
  }
}
}  // namespace

ValueGroup Reader<ValueGroup>::read(const Json& v) {
  check_array_length(v, 2, 2, "struct ValueGroup with 2 elements");
  ObjectReader r(v, "struct ValueGroup", {"label", "values"});
  ValueGroup g;
  g.label = r.req<std::string>("label");
  g.values = r.req<std::vector<double>>("values");
  return g;
}

StatTestGroup Reader<StatTestGroup>::read(const Json& v) {
  // Only the two spillover fields may be left off the end. The gates are optional too, but they
  // stand before the required param_index, so an array still needs their slots.
  check_array_length(v, 5, 7, "struct StatTestGroup with 5 to 7 elements");
  ObjectReader r(
      v, "struct StatTestGroup",
      {"label", "file_path", "gate", "parent_gate", "param_index", "spillover_channels", "spillover_values"});
  StatTestGroup g;
  g.label = r.req<std::string>("label");
  g.file_path = r.req<std::string>("file_path");
  g.gate = r.opt<GateSpec>("gate");
  g.parent_gate = r.opt<GateSpec>("parent_gate");
  g.param_index = r.req<std::uint64_t>("param_index");
  g.spillover_channels = r.opt<std::vector<std::string>>("spillover_channels");
  g.spillover_values = r.opt<std::vector<double>>("spillover_values");
  return g;
}

}  // namespace json
}  // namespace qv
