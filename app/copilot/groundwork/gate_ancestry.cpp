/*
 * Walks from a gate up its parent links over an index from id to position. Counting and listing
 * share the one walk, so a length always equals the size of the matching chain.
 */
#include "app/copilot/groundwork/gate_ancestry.hpp"

namespace qv::ai {

namespace {
AncestryEntry entry_of(const GateContextEntry& g) {
  // Missing axis indices become an empty list, so the entry no longer tells the two apart.
  return AncestryEntry{g.name, g.axis_indices.value_or(std::vector<std::uint64_t>{}), g.parent_id};
}
}  // namespace

// Keeps a reference to the vector and views of its id strings, so the vector must outlive this
// object and stay unchanged.
GateAncestry::GateAncestry(const std::vector<GateContextEntry>& gates) : gates_(gates) {
  by_id_.reserve(gates.size());
  for (std::size_t i = 0; i < gates.size(); ++i) by_id_.emplace(gates[i].id, i);  // the first of equal ids
}

template <class Visit>
void GateAncestry::walk(const GateContextEntry& gate, Visit&& visit) const {
  visit(gate);
  // Parents are reached through the index, so an index stands for its id.
  std::vector<bool> seen(gates_.size(), false);
  // Marks the start by id, since the gate may be a copy. With A under B and B under A, the walk
  // from A visits A and B, then stops.
  if (auto self = by_id_.find(gate.id); self != by_id_.end()) seen[self->second] = true;
  const GateContextEntry* current = &gate;
  while (current->parent_id) {
    auto it = by_id_.find(*current->parent_id);
    if (it == by_id_.end() || seen[it->second]) break;
    seen[it->second] = true;
    const GateContextEntry& parent = gates_[it->second];
    visit(parent);
    current = &parent;
  }
}

std::size_t GateAncestry::length(const GateContextEntry& gate) const {
  std::size_t n = 0;
  walk(gate, [&](const GateContextEntry&) { ++n; });
  return n;
}

std::vector<AncestryEntry> GateAncestry::chain(const GateContextEntry& gate) const {
  std::vector<AncestryEntry> out;
  walk(gate, [&](const GateContextEntry& g) { out.push_back(entry_of(g)); });
  return out;
}

std::vector<AncestryEntry> gate_ancestry_chain(const GateContextEntry& gate,
                                               const std::vector<GateContextEntry>& gates) {
  return GateAncestry(gates).chain(gate);
}

}  // namespace qv::ai
