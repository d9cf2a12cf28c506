// The ancestry of one workspace gate: the gate, its parent by `parent_id`,
// that gate's parent and so on, as the page's snapshot links them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"

namespace qv::ai {

struct AncestryEntry {
  std::string name;
  std::vector<std::uint64_t> channel_indices;
  std::optional<std::string> parent_id;
};

// Starts with `gate` itself. The walk stops at a gate without a parent, at a
// parent id that matches no gate, or when an id comes round again (a snapshot
// with a cycle still gives a finite chain). A parent id matching several
// gates means the first of them.
std::vector<AncestryEntry> gate_ancestry_chain(const GateContextEntry& gate,
                                               const std::vector<GateContextEntry>& gates);

// The same walks over one snapshot with its ids indexed once, for callers
// that walk from many gates.
class GateAncestry {
 public:
  explicit GateAncestry(const std::vector<GateContextEntry>& gates);
  // The number of entries gate_ancestry_chain gives.
  std::size_t length(const GateContextEntry& gate) const;
  std::vector<AncestryEntry> chain(const GateContextEntry& gate) const;

 private:
  template <class Visit>
  void walk(const GateContextEntry& gate, Visit&& visit) const;
  const std::vector<GateContextEntry>& gates_;
  std::unordered_map<std::string_view, std::size_t> by_id_;
};

}  // namespace qv::ai
