// The parent a proposed gate names ("parent_gate_id" or "parent_gate_name"),
// found among the workspace's gates, and the chain of that gate and its
// ancestors. An id that matches no gate is tried as a name; a name must
// belong to exactly one gate.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

// Both trimmed; blank or not a JSON string counts as absent.
struct ParentReference {
  std::optional<std::string> id;
  std::optional<std::string> name;
};

// One gate of a parent chain.
struct AncestorEntry {
  std::string name;
  std::vector<std::uint64_t> axis_indices;
  std::optional<std::string> axes;
  bool operator==(const AncestorEntry&) const = default;
};

// The gate first, then its parent and so on; empty = the top level.
using Ancestry = std::vector<AncestorEntry>;

// Either an ancestry or the reference text that matched no gate, or several.
struct ParentResolution {
  Ancestry ancestry;
  std::optional<std::string> unresolved;
};

ParentReference read_parent_reference(const Json& arguments);

// Ids are matched first, exactly; names exactly as the gates carry them.
ParentResolution resolve_parent_gate(const Json& arguments, std::span<const GateContextEntry> gates);

// Ends at a gate without a (known) parent or where the chain comes back on
// itself.
Ancestry gate_ancestry(const GateContextEntry& gate, std::span<const GateContextEntry> gates);

}  // namespace qv::ai
