/*
 * Answers the naming and lookup questions that come up while a gate is built, from lists the
 * caller owns and without changing them. A new name runs through requested_gate_name,
 * taken_gate_names and unique_gate_names, which make_unique_gate_name chains for a single gate.
 * For a boolean gate, read_operand_ids gives the identifiers, operand_definitions collects the
 * definitions of the resolved operands, and boolean_definition combines them. Missing input mostly
 * shows as nullopt or an empty result rather than an exception, so callers must test for it.
 */
#include "app/copilot/proposals/gate_lookups.hpp"

#include <algorithm>
#include <set>

#include "app/copilot/channels/marker_channel.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

std::string requested_gate_name(const Json& arguments) {
  if (arguments.is_object()) {
    auto it = arguments.find("name");
    if (it != arguments.end() && it->is_string()) {
      std::string_view t = trim_unicode(it->get_ref<const std::string&>());
      // The trimmed text is a view into the arguments, so it is copied before it is returned.
      if (!t.empty()) return std::string(t);
    }
  }
  return "Unnamed Gate";
}

std::vector<std::string> taken_gate_names(std::span<const PendingGate> pending,
                                          std::span<const GateContextEntry> workspace) {
  std::vector<std::string> out;
  out.reserve(pending.size() + workspace.size());
  for (const GateContextEntry& g : workspace) out.push_back(g.name);
  for (const PendingGate& g : pending) out.push_back(g.name);
  return out;
}

std::vector<std::string> unique_gate_names(std::span<const std::string> asked, std::span<const std::string> taken) {
  // Two sets with different jobs: taken_set decides whether a name must change, while used decides
  // which replacements are free.
  const std::set<std::string, std::less<>> taken_set(taken.begin(), taken.end());
  std::set<std::string, std::less<>> used(taken.begin(), taken.end());
  // Asked names are reserved too. With "A" taken and "A" and "A (2)" asked, the first becomes "A
  // (3)", because "A (2)" is about to be used as asked.
  used.insert(asked.begin(), asked.end());
  std::vector<std::pair<std::string, std::string>> renamed;
  std::vector<std::string> out;
  for (const std::string& name : asked) {
    // Two equal asked names that are not taken both pass unchanged; this function does not
    // separate them from each other.
    if (name.empty() || !taken_set.contains(name)) {
      out.push_back(name);
      continue;
    }
    // Looks for an earlier renaming of the same name, so that asking for "A" twice gives the same
    // replacement both times instead of "A (2)" and "A (3)".
    auto earlier = std::find_if(renamed.begin(), renamed.end(), [&](const auto& r) { return r.first == name; });
    if (earlier != renamed.end()) {
      out.push_back(earlier->second);
      continue;
    }
    // Ends because used is finite. With "A" and "A (2)" taken, n = 2 is skipped and "A (3)" is
    // given.
    for (std::size_t n = 2;; ++n) {
      std::string candidate = name + " (" + std::to_string(n) + ")";
      if (used.contains(candidate)) continue;
      used.insert(candidate);
      renamed.emplace_back(name, candidate);
      out.push_back(std::move(candidate));
      break;
    }
  }
  return out;
}

std::string make_unique_gate_name(const Json& arguments, std::span<const PendingGate> pending,
                                  std::span<const GateContextEntry> workspace) {
  const std::string asked = requested_gate_name(arguments);
  const std::vector<std::string> taken = taken_gate_names(pending, workspace);
  // front() is valid because unique_gate_names returns exactly one name per asked name.
  return unique_gate_names(std::span<const std::string>(&asked, 1), taken).front();
}

std::optional<std::pair<const GateContextEntry*, std::size_t>> next_gate_with_id(
    std::span<const GateContextEntry> workspace, std::size_t from, std::string_view id) {
  for (std::size_t i = from; i < workspace.size(); ++i) {
    // The returned position lets a caller continue the search and so detect a second gate with the
    // same id. The pointer refers into the caller's list and lasts only as long as that list.
    if (workspace[i].id == id) return std::pair{&workspace[i], i + 1};
  }
  return std::nullopt;
}

std::optional<std::string> pending_gate_name_by_id(const std::optional<std::string>& found,
                                                   std::span<const PendingGate> pending, std::string_view id) {
  if (found) return found;
  for (const PendingGate& g : pending) {
    if (g.gate_id == id) return g.name;
  }
  return std::nullopt;
}

std::optional<GateSpec> gate_definition_by_id(const std::optional<std::string>& id,
                                              std::span<const GateContextEntry> workspace,
                                              std::span<const PendingGate> pending) {
  if (!id) return std::nullopt;
  for (const GateContextEntry& g : workspace) {
    if (g.id != *id) continue;
    if (g.population_gate) return g.population_gate;
    // A matching workspace gate without a definition ends this search; later workspace gates with
    // the same id are not tried, and the pending gates are asked instead.
    break;
  }
  for (const PendingGate& g : pending) {
    if (g.gate_id == *id) return g.definition;
  }
  return std::nullopt;
}

std::optional<std::string> channel_marker_at(std::span<const ChannelLabel> channels, std::size_t index) {
  if (index >= channels.size()) return std::nullopt;
  return single_marker_of_channel(channels[index]);
}

std::string name_or_default(const std::optional<std::string>& given, std::span<const std::string> defaults,
                            std::size_t index) {
  // A given name wins even when it is empty; an index past the defaults yields an empty name.
  if (given) return *given;
  return index < defaults.size() ? defaults[index] : std::string();
}

std::vector<std::string> read_operand_ids(const Json& arguments) {
  std::vector<std::string> out;
  if (!arguments.is_object()) return out;
  auto it = arguments.find("operand_gate_ids");
  if (it == arguments.end() || !it->is_array()) return out;
  for (const Json& v : *it) {
    // Entries that are not strings or are blank are dropped, so the result can be shorter than the
    // array and its positions need not match. Repeated ids are kept.
    if (!v.is_string()) continue;
    std::string_view t = trim_unicode(v.get_ref<const std::string&>());
    if (!t.empty()) out.emplace_back(t);
  }
  return out;
}

std::vector<std::string> operand_ids(std::span<const ResolvedOperand> operands) {
  std::vector<std::string> out;
  // Skipped operands are included here, unlike in operand_definitions, so the two results cannot
  // be paired by index.
  for (const ResolvedOperand& o : operands) out.push_back(o.id);
  return out;
}

std::optional<std::vector<GateSpec>> operand_definitions(std::span<const ResolvedOperand> operands) {
  std::vector<GateSpec> out;
  for (const ResolvedOperand& o : operands) {
    // Tested before the definition, or a skipped operand without one would void the whole result.
    // If every operand is skipped the result is an empty list, not nullopt, and boolean_definition
    // then returns none.
    if (o.skipped) continue;
    if (!o.definition) return std::nullopt;
    out.push_back(*o.definition);
  }
  return out;
}

std::optional<GateSpec> boolean_definition(std::string_view operation, const std::vector<GateSpec>& operands,
                                           const std::optional<GateSpec>& parent) {
  if (operands.empty()) return std::nullopt;
  GateSpec::Boolean inner;
  // Matched exactly, and any text other than "and" or "or" gives Not, so the caller must pass one
  // of the three known words.
  inner.operation = operation == "and"  ? BooleanOperation::And
                    : operation == "or" ? BooleanOperation::Or
                                        : BooleanOperation::Not;
  inner.operands = operands;
  // Under a parent the operation is nested rather than extended, because the parent must limit the
  // whole result: "or" of A and B under P becomes and(P, or(A, B)), not or(P, A, B).
  if (!parent) return GateSpec{std::move(inner)};
  GateSpec::Boolean outer;
  outer.operation = BooleanOperation::And;
  outer.operands.push_back(*parent);
  outer.operands.push_back(GateSpec{std::move(inner)});
  return GateSpec{std::move(outer)};
}

std::vector<std::string> quadrant_assignment_lines(std::span<const std::string> names,
                                                   std::span<const std::string> ids) {
  std::vector<std::string> out;
  // The index is the quadrant, so names and ids must follow kQuadrantPositions: index 1 gives
  // "upper-left 'T cells' = g7". The shortest list sets the end.
  for (std::size_t i = 0; i < kQuadrantPositions.size() && i < names.size() && i < ids.size(); ++i) {
    out.push_back(std::string(kQuadrantPositions[i]) + " '" + names[i] + "' = " + ids[i]);
  }
  return out;
}

std::vector<std::string> name_change_lines(std::span<const std::string> requested, std::span<const std::string> given) {
  std::vector<std::string> out;
  // Names are compared by position, so both lists must be in the same order.
  for (std::size_t i = 0; i < requested.size() && i < given.size(); ++i) {
    if (requested[i] != given[i]) out.push_back("'" + requested[i] + "' is named '" + given[i] + "'");
  }
  return out;
}

}  // namespace qv::ai
