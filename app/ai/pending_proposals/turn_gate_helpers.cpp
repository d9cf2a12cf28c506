/*
 * Works out the name, the role and the ancestry of a gate while some gates exist only as pending
 * proposals. The page's gates and the pending ones are both consulted: their names together form a
 * taken list that renaming can work against, and a parent may be found in either. Roles depend
 * only on the channels of the axes; a gate from the page is first rewritten as an argument object
 * so that it goes through the same rule as a new definition.
 */
#include "app/ai/pending_proposals/turn_gate_helpers.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/ai/proposers/marker_channel.hpp"
#include "app/ai/proposers/pulse_channels.hpp"
#include "app/ai/tool_arguments.hpp"

namespace qv::ai::interim {

std::vector<std::string> taken_gate_names(std::span<const PendingGate> pending,
                                          std::span<const GateContextEntry> hierarchy) {
  std::vector<std::string> out;
  out.reserve(pending.size() + hierarchy.size());
  for (const GateContextEntry& g : hierarchy) out.push_back(g.name);
  for (const PendingGate& g : pending) out.push_back(g.name);
  return out;
}

std::vector<std::string> unique_gate_names(const std::vector<std::string>& asked,
                                           const std::vector<std::string>& taken) {
  if (taken.empty()) return asked;
  const std::set<std::string> taken_set(taken.begin(), taken.end());
  // Asked names are reserved along with taken ones, so a new suffix cannot hit a name asked for
  // later: with "A" taken, asking for "A" and "A (2)" gives "A (3)" and "A (2)".
  std::set<std::string> used = taken_set;
  used.insert(asked.begin(), asked.end());
  std::map<std::string, std::string> renamed;
  std::vector<std::string> out;
  out.reserve(asked.size());
  for (const std::string& name : asked) {
    if (name.empty() || !taken_set.contains(name)) {
      out.push_back(name);
      continue;
    }
    // A taken name asked for twice gets the same replacement both times; repeats within the
    // request are kept, not separated.
    if (auto it = renamed.find(name); it != renamed.end()) {
      out.push_back(it->second);
      continue;
    }
    for (std::uint64_t n = 2;; ++n) {
      std::string candidate = name + " (" + std::to_string(n) + ")";
      if (used.insert(candidate).second) {
        renamed.emplace(name, candidate);
        out.push_back(std::move(candidate));
        break;
      }
    }
  }
  return out;
}

GateCategory gate_role_of_definition(const Json& definition, const std::vector<ChannelLabel>& channels) {
  std::vector<std::size_t> idx;
  for (const char* key : {"x_parameter_index", "y_parameter_index"})
    if (auto i = index_argument(definition, key); i && *i < channels.size()) idx.push_back(static_cast<std::size_t>(*i));
  if (idx.empty()) return GateCategory::other;
  if (idx.size() == 2) {
    if (is_pulse_pair(channels, idx[0], idx[1])) return GateCategory::quality_control;
    if (is_scatter_channel(channels[idx[0]].name) && is_scatter_channel(channels[idx[1]].name))
      return GateCategory::quality_control;
  }
  for (std::size_t i : idx)
    if (is_fluorescence_channel(channels[i].name)) return GateCategory::marker;
  return GateCategory::other;
}

GateCategory hierarchy_gate_role(const GateContextEntry& gate, const std::vector<ChannelLabel>& channels) {
  Json d = Json::object();
  d["name"] = gate.name;
  if (gate.axis_indices && !gate.axis_indices->empty()) {
    d["x_parameter_index"] = (*gate.axis_indices)[0];
    if (gate.axis_indices->size() >= 2) d["y_parameter_index"] = (*gate.axis_indices)[1];
  }
  return gate_role_of_definition(d, channels);
}

ParentResolution parent_ancestry_in_conversation(std::span<const PendingGate> pending, const Json& arguments,
                                                 std::span<const GateContextEntry> hierarchy) {
  // A page gate with the given id wins, then a pending gate with that id, then a pending gate by
  // name; only when these find nothing does the general resolver get the arguments.
  const ParentReference ref = read_parent_reference(arguments);
  if (ref.id)
    for (const GateContextEntry& g : hierarchy)
      if (g.id == *ref.id) return ParentResolution{gate_ancestry(g, hierarchy), {}};
  if (pending.empty()) return resolve_parent_gate(arguments, hierarchy);
  const PendingGate* found = nullptr;
  if (ref.id)
    for (const PendingGate& g : pending)
      if (g.gate_id == *ref.id) {
        found = &g;
        break;
      }
  // Searched from the back, so of several pending gates with one name the last in the list is the
  // parent.
  if (!found && ref.name)
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
      if (it->name == *ref.name) {
        found = &*it;
        break;
      }
  if (!found) return resolve_parent_gate(arguments, hierarchy);
  ParentResolution r;
  r.ancestry.push_back(AncestorEntry{found->name, found->axes, std::nullopt});
  r.ancestry.insert(r.ancestry.end(), found->ancestry.begin(), found->ancestry.end());
  return r;
}

}  // namespace qv::ai::interim
