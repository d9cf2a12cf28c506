/*
 * Turns a proposed definition into a pending record and answers questions about the records
 * collected so far. The definition is stamped first, so that register_pending_gate finds the final
 * name and id in it, then resolves its parent against the gates already pending and appends the
 * record. The vector's order therefore carries meaning: later entries are newer, and name look-ups
 * and ties favour them. A record's population is its own shape joined by And with its parent's, so
 * each stored definition already covers the whole chain above it.
 */
#include "app/copilot/proposals/pending_gates.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "app/copilot/groundwork/gate_ancestry.hpp"
#include "app/copilot/groundwork/gate_arguments.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
#include "app/copilot/proposals/gate_signature.hpp"
#include "app/copilot/proposals/gate_lookups.hpp"
#include "app/copilot/proposals/gate_vocabulary.hpp"
#include "app/copilot/proposals/parent_chain.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/ai/request/request_text.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

std::optional<std::string> text_value(const Json& object, std::string_view key) {
  const Json* v = tool_argument(object, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

// Both specs are taken by value and moved into the operands, so a caller that moves its arguments
// in must not use them afterwards.
GateSpec and_of(GateSpec first, GateSpec second) {
  GateSpec::Boolean b;
  b.operation = BooleanOperation::And;
  b.operands.push_back(std::move(first));
  b.operands.push_back(std::move(second));
  return GateSpec(std::move(b));
}

// Clones so that the gate record keeps its own definition while the copy can be moved into a new
// And.
std::optional<GateSpec> copy_of(const std::optional<GateSpec>& g) {
  if (!g) return std::nullopt;
  return clone_gate_spec(*g);
}

std::string pending_label(const std::string& name) {
  return "'" + name + "' (pending approval; measured on its proposed geometry)";
}

// Sets either parent_name or parent_id, matching the way the gate was found. A name is enough in
// the by_name case because the caller has checked that just one hierarchy gate carries it.
ParentPopulation from_hierarchy(const GateContextEntry& g, bool by_name) {
  ParentPopulation p;
  if (by_name) {
    p.parent_name = g.name;
  } else {
    p.parent_id = g.id;
  }
  p.population = copy_of(g.population_gate);
  p.label = "existing gate '" + g.name + "'";
  return p;
}

// Refers to the gate by name even when its id was what matched; parent_id stays empty.
ParentPopulation from_pending(const PendingGate& g) {
  ParentPopulation p;
  p.parent_name = g.name;
  p.population = copy_of(g.definition);
  p.label = pending_label(g.name);
  return p;
}

// The role test on a hierarchy gate with nothing to read it from.
bool is_quality_control(GateCategory c) { return c == GateCategory::quality_control; }

// Marker and level together form the key, so CD4 positive and CD4 negative are both kept. For a
// repeated pair the first mention stays, with its is_explicit flag.
void add_tokens(std::vector<MarkerMention>& into, const std::vector<MarkerMention>& tokens) {
  for (const MarkerMention& t : tokens) {
    const bool held = std::any_of(into.begin(), into.end(),
                                  [&](const MarkerMention& m) { return m.marker == t.marker && m.level == t.level; });
    if (!held) into.push_back(t);
  }
}

}  // namespace

void stamp_pending_identity(Json& definition, std::span<const PendingGate> pending,
                            std::span<const GateContextEntry> hierarchy) {
  // Read before "name" is overwritten below, since the asked-for name is needed for the
  // comparison.
  const std::string asked = requested_gate_name(definition);
  const std::string unique = make_unique_gate_name(definition, pending, hierarchy);
  if (!definition.is_object()) return;
  std::string id = new_pending_gate_id();  // may throw: nothing is changed yet
  definition["gate_id"] = std::move(id);
  if (unique != asked) {
    definition["requested_name"] = asked;
  } else {
    // Clears a value left by an earlier stamping, which would otherwise claim a rename that did
    // not happen.
    definition.erase("requested_name");
  }
  definition["name"] = unique;
}

// For example, a gate named Live with id g-1, type rectangle, axes 3 and 5 and parent Singlets
// gives "Live [g-1] (rectangle on [3] vs [5], parent: Singlets)". Without an x index no axes are
// shown, even if y is present.
std::string pending_gate_summary(const Json& definition, const std::string& name) {
  std::string s = name;
  if (std::optional<std::string> id = text_value(definition, "gate_id")) s += " [" + *id + "]";
  const std::optional<std::string> type = text_value(definition, "gate_type");
  s += " (";
  s += type ? *type : "gate";
  const std::optional<std::uint64_t> x = index_argument(definition, "x_parameter_index");
  const std::optional<std::uint64_t> y = index_argument(definition, "y_parameter_index");
  if (x) {
    // A range gate shows just its x channel, even when the definition also carries a y index.
    if ((type && *type == "range") || !y) {
      s += " on [" + std::to_string(*x) + "]";
    } else {
      s += " on [" + std::to_string(*x) + "] vs [" + std::to_string(*y) + "]";
    }
  }
  if (std::optional<std::string> parent = text_value(definition, "parent_gate_name"); parent && !is_blank(*parent)) {
    s += ", parent: " + *parent;
  }
  s += ")";
  return s;
}

void register_pending_gate(std::vector<PendingGate>& pending, const Json& definition,
                           std::span<const GateContextEntry> hierarchy, const std::vector<ChannelLabel>* channels) {
  PendingGate g;
  g.name = requested_gate_name(definition);
  g.name_key = full_lower(g.name);
  g.requested_name = text_value(definition, "requested_name");
  // Keeps the asked-for name findable after a rename: name "Live 2" with requested_name " Live "
  // gives name_key "live 2" and requested_key "live".
  g.requested_key = g.requested_name ? full_lower(trim_unicode(*g.requested_name)) : g.name_key;
  if (std::optional<std::string> id = text_value(definition, "gate_id")) {
    g.gate_id = std::move(*id);
  } else {
    g.gate_id = new_pending_gate_id();
  }
  g.signature = gate_signature_text(definition);
  // Resolved before the new record is appended, so a gate that shares its parent's name cannot
  // find itself as its own parent.
  g.ancestry = resolve_parent_chain(pending, definition, hierarchy).ancestry;
  g.parent_gate_id = text_value(definition, "parent_gate_id");
  if (auto x = index_argument(definition, "x_parameter_index")) g.axes.push_back(*x);
  if (auto y = index_argument(definition, "y_parameter_index")) g.axes.push_back(*y);

  if (definition.is_object()) {
    if (std::optional<GateSpec> own = read_gate_coordinates(definition)) {
      const ParentReference ref = read_parent_reference(definition);
      if (!ref.id && !ref.name) {
        g.definition = std::move(own);
      } else {
        ParentPopulation parent = resolve_parent_population(pending, definition, hierarchy);
        // If the parent is unresolved or has no known population, the definition stays empty.
        // Storing the gate's own shape alone would describe events of the whole file as if no
        // parent had been named.
        if (!parent.unresolved && parent.population)
          g.definition = and_of(std::move(*own), std::move(*parent.population));
      }
    }
  }

  // The gate's own name goes in before its ancestors', so its mention is the one kept when an
  // ancestor repeats the same marker and level.
  add_tokens(g.marker_tokens, name_token_set(g.name));
  for (const AncestorEntry& e : g.ancestry) add_tokens(g.marker_tokens, name_token_set(e.name));
  // Orders by marker, then level, so the list does not depend on which ancestor supplied a token.
  std::sort(g.marker_tokens.begin(), g.marker_tokens.end(), [](const MarkerMention& a, const MarkerMention& b) {
    return a.marker != b.marker ? a.marker < b.marker : a.level < b.level;
  });

  g.category = (definition.is_object() && channels) ? gate_category(definition, *channels) : GateCategory::other;
  g.arguments = sorted_keys(definition);
  g.summary = pending_gate_summary(definition, g.name);
  // Appending comes last, so an exception in any step above leaves the pending list unchanged.
  pending.push_back(std::move(g));
}

ParentPopulation resolve_parent_population(std::span<const PendingGate> pending, const Json& arguments,
                                           std::span<const GateContextEntry> hierarchy) {
  const ParentReference ref = read_parent_reference(arguments);
  if (!ref.id && !ref.name) return ParentPopulation{{}, {}, {}, "the whole file", {}};
  if (ref.id) {
    // Ids are tried in the hierarchy before the pending gates, the same precedence
    // resolve_parent_chain uses, so both must change together.
    for (const GateContextEntry& g : hierarchy)
      if (g.id == *ref.id) return from_hierarchy(g, false);
    for (const PendingGate& g : pending)
      if (g.gate_id == *ref.id) return from_pending(g);
  }
  const std::string& key = ref.name ? *ref.name : *ref.id;
  for (auto it = pending.rbegin(); it != pending.rend(); ++it)
    if (it->name == key) return from_pending(*it);
  const GateContextEntry* found = nullptr;
  std::size_t count = 0;
  for (const GateContextEntry& g : hierarchy) {
    if (g.name != key) continue;
    if (++count == 1) found = &g;
  }
  // A name counts only when a single hierarchy gate has it. Two gates called "CD4+" give count 2,
  // and the name is returned as unresolved.
  if (count == 1) return from_hierarchy(*found, true);
  ParentPopulation p;
  p.unresolved = key;
  return p;
}

std::optional<std::string> deepest_quality_control_gate(std::span<const PendingGate> pending,
                                                        const std::vector<ChannelLabel>& channels,
                                                        std::span<const GateContextEntry> hierarchy) {
  const PendingGate* best_pending = nullptr;
  for (const PendingGate& g : pending) {
    if (!is_quality_control(g.category)) continue;
    // The >= lets a later gate replace an earlier one of equal depth: ancestry sizes 1, 2, 2
    // select the third gate.
    if (!best_pending || g.ancestry.size() >= best_pending->ancestry.size()) best_pending = &g;
  }
  // Any pending quality-control gate wins over the hierarchy, however deep the hierarchy's own
  // gates are.
  if (best_pending) return best_pending->name;

  const std::vector<GateContextEntry> gates(hierarchy.begin(), hierarchy.end());
  const GateAncestry ancestry(gates);
  const GateContextEntry* best = nullptr;
  std::size_t best_length = 0;
  // The keys are views into the names held by gates, so that vector must outlive the map and stay
  // unmodified.
  std::unordered_map<std::string_view, std::size_t> name_uses;
  for (const GateContextEntry& g : gates) ++name_uses[g.name];
  for (const GateContextEntry& g : gates) {
    // The result is handed back as a name, and a repeated hierarchy name could not be resolved to
    // one gate later.
    if (name_uses[g.name] != 1 || !is_quality_control(workspace_gate_category(g, channels))) continue;
    const std::size_t length = ancestry.length(g);
    // A missing event count compares as 0. With lengths 2, 3, 3 and counts 900, 500, 400, the
    // second gate wins: it is deeper than the first and larger than the third.
    if (!best || length > best_length ||
        (length == best_length && g.event_count.value_or(0) >= best->event_count.value_or(0))) {
      best = &g;
      best_length = length;
    }
  }
  if (best) return best->name;
  return std::nullopt;
}

// True means keep. The entries of names must already be lower-cased with full_lower, as name_key
// is, or the look-up misses them. Both output lists are appended to, never cleared, so one pair
// can collect over many actions.
bool keep_unless_pending(const std::set<std::string>& names,
                         std::vector<std::pair<std::string, std::optional<std::string>>>& dropped,
                         std::vector<std::string>& dropped_names, const CopilotAction& action) {
  const auto* create = std::get_if<CreateGateAction>(&action);
  if (!create) return true;
  const std::string name = requested_gate_name(create->definition);
  if (!names.contains(full_lower(name))) return true;
  dropped.emplace_back(name, text_value(create->definition, "parent_gate_name"));
  dropped_names.push_back(name);
  return false;
}

}  // namespace qv::ai
