// The ancestry of one workspace gate: the gate, its parent by `parent_id`,
// that gate's parent and so on, as the page's snapshot links them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/ai/copilot_records.hpp"

namespace qv::ai {

struct AncestryEntry {
  std::string name;
  std::vector<std::uint64_t> channel_indices;
  std::optional<std::string> parent_id;
};

// Starts with `gate` itself. The walk stops at a gate without a parent, at a
// parent id that matches no gate, or when an id comes round again (a snapshot
// with a cycle still gives a finite chain).
std::vector<AncestryEntry> gate_ancestry_chain(const GateContextEntry& gate, const std::vector<GateContextEntry>& gates);

}  // namespace qv::ai
