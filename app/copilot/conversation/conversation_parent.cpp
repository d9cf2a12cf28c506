/*
 * Settles which gate a parent reference means, in two passes meant to run in order: proposal
 * aliases first, then ids and names. Both write their answer through set_parent_reference, so the
 * tool that follows gets the id and name of the same gate. Neither changes the pending gates or
 * the hierarchy.
 */
#include "app/copilot/conversation/conversation_parent.hpp"

#include <string_view>
#include <vector>

#include "app/copilot/groundwork/parent_resolution.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// One gate answering to a name; the description is used only in the ambiguity text.
struct Candidate {
  std::string id;
  std::string name;
  std::string description;
};

const GateContextEntry* hierarchy_gate(std::span<const GateContextEntry> hierarchy, std::string_view id) {
  for (const GateContextEntry& g : hierarchy)
    if (g.id == id) return &g;
  return nullptr;
}

}  // namespace

Json canonicalise_parent_aliases(const Json& arguments, std::span<const AliasPair> aliases,
                                 std::span<const PendingGate> pending) {
  Json copy = arguments;
  if (!copy.is_object()) return copy;
  for (const char* key : {"parent_gate_id", "parent_gate_name"}) {
    const Json* v = tool_argument(copy, key);
    if (!v || !v->is_string()) continue;
    const std::string_view text = trim_unicode(v->get_ref<const std::string&>());
    // Walks backwards because new pairs are added at the end, so a reused alias means its latest
    // gate. If that gate is no longer pending, older pairs are not tried.
    for (auto it = aliases.rbegin(); it != aliases.rend(); ++it) {
      if (!equal_ignoring_ascii_case(it->alias, text)) continue;
      for (const PendingGate& g : pending) {
        if (g.gate_id != it->gate_id) continue;
        set_parent_reference(copy, g.gate_id, g.name);
        return copy;
      }
      break;  // the newest pair of this alias decides
    }
  }
  return copy;
}

// An empty answer means the call may go on, which covers a missing and an unmatched reference as
// well as a settled one.
std::optional<std::string> resolve_conversation_parent(Json& arguments, std::span<const PendingGate> pending,
                                                       std::span<const GateContextEntry> hierarchy) {
  const ParentReference ref = read_parent_reference(arguments);
  if (!ref.id && !ref.name) return std::nullopt;
  if (ref.id) {
    if (const GateContextEntry* g = hierarchy_gate(hierarchy, *ref.id)) {
      set_parent_reference(arguments, g->id, g->name);
      return std::nullopt;
    }
    for (const PendingGate& g : pending) {
      if (g.gate_id != *ref.id) continue;
      set_parent_reference(arguments, g.gate_id, g.name);
      return std::nullopt;
    }
  }
  // Reached when no id matched. A name given in parent_gate_id is still looked up as a name, but
  // parent_gate_name wins when both are present.
  const std::string key = ref.name ? *ref.name : *ref.id;
  std::vector<Candidate> found;
  for (const PendingGate& g : pending) {
    const bool by_final = g.name == key;
    if (!by_final && !(g.requested_name && *g.requested_name == key)) continue;
    std::string description = "proposed in this conversation";
    if (g.requested_name) description += ", asked for as '" + *g.requested_name + "'";
    found.push_back({g.gate_id, g.name, std::move(description)});
  }
  // Hierarchy matches join the pending ones instead of yielding to them. With an existing "Lymph"
  // and a pending "Lymph 2" that was asked for as "Lymph", the key "Lymph" finds two gates and is
  // refused.
  for (const GateContextEntry& g : hierarchy) {
    if (g.name != key) continue;
    const GateContextEntry* parent =
        (g.parent_id && !g.parent_id->empty()) ? hierarchy_gate(hierarchy, *g.parent_id) : nullptr;
    found.push_back(
        {g.id, g.name, parent ? "existing, under '" + parent->name + "'" : "existing, under the top level"});
  }
  if (found.empty()) return std::nullopt;
  if (found.size() == 1) {
    set_parent_reference(arguments, found.front().id, found.front().name);
    return std::nullopt;
  }
  std::string list;
  for (const Candidate& c : found) {
    if (!list.empty()) list += "; ";
    list += "'" + c.name + "' [" + c.id + "] (" + c.description + ")";
  }
  return "Nothing was done: the parent '" + key + "' is ambiguous — " + std::to_string(found.size()) +
         " gates answer to that name: " + list +
         ". Pass the intended parent's id as parent_gate_id (ids are in list_gates and in every create_gate result).";
}

}  // namespace qv::ai
