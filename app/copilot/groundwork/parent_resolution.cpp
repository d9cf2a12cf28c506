/*
 * Turns the parent reference in a tool call's arguments into a chain of gates, by linear scans
 * over the caller's span. Gates are handed around as pointers into that span, while the ancestry
 * returned holds copies and can outlive it.
 */
#include "app/copilot/groundwork/parent_resolution.hpp"

#include <string_view>
#include <unordered_set>

#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

std::optional<std::string> trimmed_text(const Json& arguments, std::string_view key) {
  const Json* v = tool_argument(arguments, key);
  if (!v || !v->is_string()) return std::nullopt;
  std::string_view t = trim_unicode(v->get_ref<const std::string&>());
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

const GateContextEntry* gate_with_id(std::span<const GateContextEntry> gates, std::string_view id) {
  for (const auto& g : gates)
    if (g.id == id) return &g;
  return nullptr;
}

}  // namespace

ParentReference read_parent_reference(const Json& arguments) {
  return ParentReference{trimmed_text(arguments, "parent_gate_id"), trimmed_text(arguments, "parent_gate_name")};
}

ParentResolution resolve_parent_gate(const Json& arguments, std::span<const GateContextEntry> gates) {
  const ParentReference r = read_parent_reference(arguments);
  // No reference at all means the top level: an empty ancestry with nothing unresolved.
  if (!r.id && !r.name) return {};
  if (r.id)
    if (const GateContextEntry* g = gate_with_id(gates, *r.id)) return ParentResolution{gate_ancestry(*g, gates), {}};
  // With both given and the id unknown, the name decides; an unknown id alone, say "CD4+", is
  // itself tried as a name.
  const std::string& key = r.name ? *r.name : *r.id;
  const GateContextEntry* match = nullptr;
  std::size_t count = 0;
  for (const auto& g : gates) {
    if (g.name != key) continue;
    // The scan goes on after the first match, since a second gate of that name makes the reference
    // ambiguous.
    if (++count == 1) match = &g;
  }
  if (count == 1) return ParentResolution{gate_ancestry(*match, gates), {}};
  return ParentResolution{{}, key};
}

Ancestry gate_ancestry(const GateContextEntry& gate, std::span<const GateContextEntry> gates) {
  Ancestry out;
  std::unordered_set<std::string> visited;
  const GateContextEntry* current = &gate;
  // Stops when an id comes up twice: parents running A, B, A give the chain A, B.
  while (current && visited.insert(current->id).second) {
    out.push_back(
        AncestorEntry{current->name, current->axis_indices.value_or(std::vector<std::uint64_t>{}), current->axes});
    current = current->parent_id ? gate_with_id(gates, *current->parent_id) : nullptr;
  }
  return out;
}

}  // namespace qv::ai
