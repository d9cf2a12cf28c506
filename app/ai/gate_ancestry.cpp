/*
 * Follows parent ids upward through the flat gate list, one linear search per step, and copies
 * each gate found into the chain, nearest first.
 */
#include "app/ai/gate_ancestry.hpp"

#include <algorithm>

namespace qv::ai {

namespace {
AncestryEntry entry_of(const GateContextEntry& g) {
  return AncestryEntry{g.name, g.axis_indices.value_or(std::vector<std::uint64_t>{}), g.parent_id};
}
}  // namespace

std::vector<AncestryEntry> gate_ancestry_chain(const GateContextEntry& gate, const std::vector<GateContextEntry>& gates) {
  std::vector<AncestryEntry> chain{entry_of(gate)};
  std::vector<const std::string*> seen{&gate.id};
  const GateContextEntry* current = &gate;
  while (current->parent_id) {
    const std::string& wanted = *current->parent_id;
    auto it = std::find_if(gates.begin(), gates.end(), [&](const GateContextEntry& g) { return g.id == wanted; });
    if (it == gates.end()) break;
    // The starting gate's id is in the list too, so if A's parent is B and B's parent is A, the
    // chain is A, B.
    if (std::any_of(seen.begin(), seen.end(), [&](const std::string* s) { return *s == it->id; })) break;
    seen.push_back(&it->id);
    chain.push_back(entry_of(*it));
    current = &*it;
  }
  return chain;
}

}  // namespace qv::ai
