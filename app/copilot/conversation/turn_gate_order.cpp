/*
 * Rearranges a turn's actions: marker gates without a parent are placed under the deepest pending
 * quality-control gate, then the actions are sorted so that a gate follows the gates it refers to.
 * Placement comes first because it writes parent references that the sorting reads. The sort
 * treats ids and names alike, as plain text keys that an action gives or needs. Pending gates are
 * only read; the actions are changed in place.
 */
#include "app/copilot/conversation/turn_gate_order.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/copilot/groundwork/parent_resolution.hpp"
#include "app/copilot/proposals/active_file.hpp"
#include "app/copilot/proposals/gate_lookups.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"

namespace qv::ai {

namespace {

// Depth is the length of the ancestry. On a tie the later gate wins because of >=: with depths 1,
// 2 and 2 the third is taken.
const PendingGate* placement_target(const std::vector<PendingGate>& pending) {
  const PendingGate* best = nullptr;
  for (const PendingGate& g : pending) {
    if (g.category != GateCategory::quality_control) continue;
    if (!best || g.ancestry.size() >= best->ancestry.size()) best = &g;
  }
  return best;
}

void place_marker_gates(const ConversationProposals& proposals, std::vector<CopilotAction>& actions,
                        std::vector<MovedGate>& moved) {
  if (proposals.top_level_asked) return;
  const PendingGate* target = placement_target(proposals.pending);
  if (!target) return;
  const std::string target_name = target->name;
  // Ancestors of the target must not be moved under it, or the parent links would form a loop.
  std::vector<std::string> excluded;
  std::optional<std::string> target_id;
  for (const PendingGate& g : proposals.pending) {
    if (g.name != target_name) continue;
    for (const AncestorEntry& e : g.ancestry) excluded.push_back(e.name);
    target_id = g.gate_id;
    break;
  }
  for (CopilotAction& a : actions) {
    auto* create = std::get_if<CreateGateAction>(&a);
    if (!create || !create->definition.is_object()) continue;
    Json& def = create->definition;
    const std::string name = requested_gate_name(def);
    const bool pending_marker =
        std::any_of(proposals.pending.begin(), proposals.pending.end(),
                    [&](const PendingGate& g) { return g.name == name && g.category == GateCategory::marker; });
    if (!pending_marker) continue;
    const ParentReference ref = read_parent_reference(def);
    if (ref.id || ref.name) continue;
    if (is_top_level_population_name(name)) continue;
    if (std::find(excluded.begin(), excluded.end(), name) != excluded.end()) continue;
    if (name == target_name) continue;
    def["parent_gate_name"] = target_name;
    if (target_id) {
      def["parent_gate_id"] = *target_id;
    } else {
      def.erase("parent_gate_id");
    }
    moved.push_back(MovedGate{name, target_name});
  }
}

struct Keys {
  std::vector<std::string> needs;
  std::vector<std::string> gives;
};

Keys keys_of(const CopilotAction& a) {
  Keys k;
  const auto* create = std::get_if<CreateGateAction>(&a);
  if (!create) return k;
  const Json& def = create->definition;
  k.gives.push_back(requested_gate_name(def));
  if (!def.is_object()) return k;
  const ParentReference ref = read_parent_reference(def);
  if (ref.id) {
    k.needs.push_back(*ref.id);
  } else if (ref.name) {
    k.needs.push_back(*ref.name);
  }
  if (const Json* ops = tool_argument(def, "operand_gate_ids"); ops && ops->is_array())
    for (const std::string& t : text_elements(*ops)) k.needs.push_back(t);
  if (std::optional<std::string> id = text_argument(def, "gate_id")) k.gives.push_back(*id);
  // A quadrant set gives its four ids and names, so a child of one quadrant waits for the whole
  // set.
  for (const char* list : {"gate_ids", "names"})
    if (const Json* v = tool_argument(def, list); v && v->is_array())
      for (const std::string& t : text_elements(*v)) k.gives.push_back(t);
  return k;
}

}  // namespace

std::vector<MovedGate> place_and_order_turn_gates(const ConversationProposals& proposals,
                                                  std::vector<CopilotAction>& actions) {
  std::vector<MovedGate> moved;
  place_marker_gates(proposals, actions, moved);

  std::vector<CopilotAction> remaining = std::move(actions);
  actions.clear();
  std::vector<Keys> keys;
  keys.reserve(remaining.size());
  // How many remaining actions give each key: a dependency is open while an
  // action other than the one asking gives it.
  std::unordered_map<std::string, std::size_t> given;
  for (const CopilotAction& a : remaining) {
    keys.push_back(keys_of(a));
    for (const std::string& g : keys.back().gives) ++given[g];
  }
  std::vector<bool> taken(remaining.size(), false);
  // An action may need a key it also gives; unless its own share is taken out, it would wait for
  // itself.
  auto own_count = [&](std::size_t i, const std::string& key) {
    return static_cast<std::size_t>(std::count(keys[i].gives.begin(), keys[i].gives.end(), key));
  };
  auto ready = [&](std::size_t i) {
    for (const std::string& need : keys[i].needs) {
      // A key that no action gives, such as that of a gate already in the workspace, holds nothing
      // back.
      auto it = given.find(need);
      if (it != given.end() && it->second > own_count(i, need)) return false;
    }
    return true;
  };
  // Each pass takes the earliest ready action, which keeps the given order where it can. For a
  // child of A, then A, then B: the child waits, A is taken, then the child, then B.
  for (std::size_t left = remaining.size(); left > 0; --left) {
    std::size_t pick = remaining.size();
    std::size_t first = remaining.size();
    for (std::size_t i = 0; i < remaining.size(); ++i) {
      if (taken[i]) continue;
      if (first == remaining.size()) first = i;
      if (ready(i)) {
        pick = i;
        break;
      }
    }
    // No action is ready when the references form a loop. Taking the first one left makes sure
    // that the sort ends and no action is lost.
    if (pick == remaining.size()) pick = first;
    taken[pick] = true;
    for (const std::string& g : keys[pick].gives) --given[g];
    actions.push_back(std::move(remaining[pick]));
  }
  return moved;
}

}  // namespace qv::ai
