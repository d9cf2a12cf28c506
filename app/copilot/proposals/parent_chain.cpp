/*
 * Resolves the parent reference in a call's arguments in two forms: the ancestor chain
 * (resolve_parent_chain) and the parent's name with its stored definition (resolve_call_parent).
 * Both follow the same order: a workspace id, a pending id, the newest pending name, then the
 * workspace by name. They keep no state and read only the spans passed in, so the answer depends
 * on which gates are already pending.
 */
#include "app/copilot/proposals/parent_chain.hpp"

namespace qv::ai {

namespace {

// The stored ancestry is already nearest first, so putting the gate's own link in front keeps that
// order.
Ancestry pending_chain(const PendingGate& g) {
  Ancestry out;
  out.reserve(g.ancestry.size() + 1);
  out.push_back(ChainLink{g.name, g.axes, std::nullopt});
  out.insert(out.end(), g.ancestry.begin(), g.ancestry.end());
  return out;
}

const GateContextEntry* workspace_with_id(std::span<const GateContextEntry> workspace, const std::string& id) {
  for (const GateContextEntry& g : workspace) {
    if (g.id == id) return &g;
  }
  return nullptr;
}

const PendingGate* pending_with_id(std::span<const PendingGate> pending, const std::string& id) {
  for (const PendingGate& g : pending) {
    if (g.gate_id == id) return &g;
  }
  return nullptr;
}

// Walks from the back because new gates are appended there, so the latest of several equal names
// wins. The comparison is exact, case included.
const PendingGate* newest_pending_named(std::span<const PendingGate> pending, const std::string& name) {
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

// Bytes outside A to Z, including those of multi-byte UTF-8 characters, pass through unchanged, so
// a length check before comparing stays valid.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

ParentResolution resolve_parent_chain(std::span<const PendingGate> pending, const Json& arguments,
                                      std::span<const GateContextEntry> workspace) {
  const ParentReference ref = read_parent_reference(arguments);
  if (!ref.id && !ref.name) return {};
  if (ref.id) {
    if (const GateContextEntry* g = workspace_with_id(workspace, *ref.id)) {
      return ParentResolution{gate_ancestry(*g, workspace), {}};
    }
    // With nothing pending, the look-ups below cannot match, so the workspace resolver decides
    // alone.
    if (pending.empty()) return resolve_parent_gate(arguments, workspace);
    if (const PendingGate* p = pending_with_id(pending, *ref.id)) return ParentResolution{pending_chain(*p), {}};
  }
  // An id that matched no gate is retried as a name when no name came with it: a parent_gate_id of
  // "Singlets" finds the pending gate called Singlets.
  const std::string& key = ref.name ? *ref.name : *ref.id;
  if (const PendingGate* p = newest_pending_named(pending, key)) return ParentResolution{pending_chain(*p), {}};
  return resolve_parent_gate(arguments, workspace);
}

std::optional<CallParent> resolve_call_parent(std::span<const PendingGate> pending, const Json& arguments,
                                              std::span<const GateContextEntry> workspace) {
  const ParentReference ref = read_parent_reference(arguments);
  if (!ref.id && !ref.name) return std::nullopt;
  if (ref.id) {
    if (const GateContextEntry* g = workspace_with_id(workspace, *ref.id))
      return CallParent{g->name, g->population_gate};
    if (const PendingGate* p = pending_with_id(pending, *ref.id)) return CallParent{p->name, p->definition};
  }
  const std::string& key = ref.name ? *ref.name : *ref.id;
  if (const PendingGate* p = newest_pending_named(pending, key)) return CallParent{p->name, p->definition};
  const GateContextEntry* match = nullptr;
  std::size_t count = 0;
  for (const GateContextEntry& g : workspace) {
    if (g.name == key && ++count == 1) match = &g;
  }
  // A name shared by two workspace gates gives count 2 and no parent, because choosing one could
  // return the wrong population.
  if (count != 1) return std::nullopt;
  return CallParent{match->name, match->population_gate};
}

std::optional<std::string> find_name_ignoring_case(const std::optional<std::string>& name,
                                                   std::span<const std::string> list) {
  if (!name) return std::nullopt;
  for (const std::string& t : list) {
    if (t.size() != name->size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < t.size() && same; ++i) same = ascii_lower(t[i]) == ascii_lower((*name)[i]);
    // Returns the list's spelling, not the caller's: "cd4+" against a list holding "CD4+" gives
    // "CD4+".
    if (same) return t;
  }
  return std::nullopt;
}

std::string measured_in_label(const std::optional<std::string>& name) { return name ? *name : "the whole file"; }

ConversationToolOutcome quadrant_refusal_outcome(const std::string& call_id, const std::string& text) {
  return ConversationToolOutcome{call_id, text, true, {}, false};
}

}  // namespace qv::ai
