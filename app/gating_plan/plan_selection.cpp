/*
 * Answers the plan's questions about which gate, population or channel to use, without changing
 * any gate. Quality-control kinds and marker lookups go through PlanCopilot, so the plan judges
 * them by the same tests as the gate tools. The population functions compare exact names and keep
 * the order of their input. The two functions that step an iterator leave it behind the match, so
 * a caller can continue the search from there.
 */
#include "app/gating_plan/plan_selection.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "app/copilot/groundwork/gate_ancestry.hpp"
#include "core/ai/request/request_text.hpp"

namespace qv::ai {

namespace {

// A gate without axis indices is still classified, by its name and an empty index list. The static
// vector gives the reference something lasting to bind to.
std::optional<QcKind> qc_kind_of(const GateContextEntry& gate, std::span<const ChannelLabel> channels,
                                 PlanCopilot& copilot) {
  static const std::vector<std::uint64_t> none;
  const std::vector<std::uint64_t>& indices = gate.axis_indices ? *gate.axis_indices : none;
  return copilot.qc_kind_by_channels(gate.name, indices, channels);
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool has_qc_kind(const GateContextEntry& gate, std::span<const ChannelLabel> channels, QcKind kind,
                 PlanCopilot& copilot) {
  const std::optional<QcKind> k = qc_kind_of(gate, channels, copilot);
  return k && *k == kind;
}

bool has_any_qc_kind(const GateContextEntry& gate, std::span<const ChannelLabel> channels, PlanCopilot& copilot) {
  return qc_kind_of(gate, channels, copilot).has_value();
}

std::optional<std::string> deepest_qc_gate(const std::vector<GateContextEntry>& gates,
                                           std::span<const ChannelLabel> channels, std::optional<QcKind> kind,
                                           PlanCopilot& copilot) {
  // The keys are views into the names held by gates, so that vector must not change while the map
  // is in use.
  std::unordered_map<std::string_view, std::size_t> name_count;
  for (const GateContextEntry& g : gates) ++name_count[g.name];
  const GateAncestry ancestry(gates);
  const GateContextEntry* best = nullptr;
  std::size_t best_depth = 0;
  std::uint64_t best_count = 0;
  for (const GateContextEntry& g : gates) {
    // The result is only a name, and a shared name could not tell later steps which gate is meant.
    // Such gates are passed over even when they are the deepest.
    if (name_count[g.name] != 1) continue;
    const bool qualifies = kind ? has_qc_kind(g, channels, *kind, copilot) : has_any_qc_kind(g, channels, copilot);
    if (!qualifies) continue;
    const std::size_t depth = ancestry.length(g);
    const std::uint64_t count = g.event_count.value_or(0);
    // Depth decides before count, and >= lets the later gate win a full tie. Depths 2, 3, 3 with
    // counts 9000, 500, 500 pick the third gate. A gate with no event count is ranked as 0.
    if (!best || depth > best_depth || (depth == best_depth && count >= best_count)) {
      best = &g;
      best_depth = depth;
      best_count = count;
    }
  }
  if (!best) return std::nullopt;
  return best->name;
}

// Unlike the dump test in the gate steps, each marker listed here is required: NK-T falls out if
// either CD3 or CD56 is missing. B-cell depends on CD20 alone. Names not listed have no markers
// and so are never dropped.
std::vector<std::string_view> px9_filter_markers(std::string_view population) {
  if (population == "NK") return {"CD56"};
  if (population == "NK-T") return {"CD3", "CD56"};
  if (population == "CD4-T") return {"CD3", "CD4"};
  if (population == "CD8-T") return {"CD3", "CD8"};
  if (population == "CD3") return {"CD3"};
  if (population == "B-cell") return {"CD20"};
  return {};
}

// With names CD4-T and NK and CD4 missing, only NK is returned.
std::vector<std::string> px9_population_filter(const std::vector<std::string>& names, bool keep,
                                               const std::vector<std::string>& missing_markers) {
  std::vector<std::string> out;
  if (!keep) return out;
  for (const std::string& n : names) {
    const auto markers = px9_filter_markers(n);
    const bool dropped =
        std::any_of(markers.begin(), markers.end(), [&](std::string_view m) { return contains(missing_markers, m); });
    if (!dropped) out.push_back(n);
  }
  return out;
}

// Walks the names rather than the gates, so the request's order is kept and a population with
// several usable gates appears once per request entry.
std::vector<std::string> usable_population_names(const std::vector<std::string>& names,
                                                 const std::vector<Px9SuggestedGate>& gates) {
  std::vector<std::string> out;
  for (const std::string& n : names) {
    if (std::any_of(gates.begin(), gates.end(),
                    [&](const Px9SuggestedGate& g) { return g.usable && g.population == n; }))
      out.push_back(n);
  }
  return out;
}

// The first usable CD3 gate in list order wins; contamination is not considered.
std::optional<std::string> cd3_gate_label(const std::vector<Px9SuggestedGate>& gates) {
  for (const Px9SuggestedGate& g : gates)
    if (g.usable && g.population == "CD3") return g.label;
  return std::nullopt;
}

const Px9SuggestedGate* next_confident_live_gate(std::vector<Px9SuggestedGate>::const_iterator& it,
                                                 std::vector<Px9SuggestedGate>::const_iterator end) {
  while (it != end) {
    // The iterator moves before the test, so the next call starts after the returned gate. The
    // pointer refers into the caller's vector and is good only while that vector is unchanged.
    const Px9SuggestedGate& g = *it++;
    // Written so that a NaN fraction fails the comparison.
    if (g.usable && g.population == "Live" && g.contamination_fraction <= 0.15) return &g;
  }
  return nullptr;
}

std::vector<std::string> names_not_in(const std::vector<std::string>& names, const std::vector<std::string>& other) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (!contains(other, n)) out.push_back(n);
  return out;
}

bool is_t_cell_target(std::string_view name) { return name == "CD4-T" || name == "CD8-T" || name == "CD3"; }

// Erasing in place invalidates iterators into names, including one being stepped by
// next_t_cell_target.
void drop_t_cell_targets(std::vector<std::string>& names) {
  std::erase_if(names, [](const std::string& n) { return is_t_cell_target(n); });
}

// For NK, CD3, CD8-T the first call returns true with the iterator on CD8-T, the second returns
// true at the end, and the third returns false.
bool next_t_cell_target(std::vector<std::string>::const_iterator& it, std::vector<std::string>::const_iterator end) {
  while (it != end) {
    if (is_t_cell_target(*it++)) return true;
  }
  return false;
}

// Wraps the name as the marker argument of a gate tool call, the same key the T-cell cuts send, so
// this lookup and those calls start from the same input.
std::optional<std::size_t> resolve_marker_name(std::span<const ChannelLabel> channels, std::string_view marker,
                                               PlanCopilot& copilot) {
  Json arguments = Json::object();
  arguments["marker"] = std::string(marker);
  return copilot.resolve_marker_channel(arguments, channels);
}

bool panel_resolves_marker(std::span<const ChannelLabel> channels, std::string_view marker, PlanCopilot& copilot) {
  return resolve_marker_name(channels, marker, copilot).has_value();
}

// Works on the name's tokens and their level, not on a text search, so the marker must be present
// as positive.
bool name_has_positive_marker(std::string_view name, std::string_view marker) {
  return has_token(name_token_set(name), marker, MarkerLevel::positive);
}

// Pair comparison does the work: (1, "a"), (0, "b"), (0, "B") becomes (0, "B"), (0, "b"), (1,
// "a"), with upper case first because bytes are compared.
void sort_by_count_then_name(std::vector<std::pair<std::size_t, std::string>>& items) {
  std::sort(items.begin(), items.end());
}

}  // namespace qv::ai
