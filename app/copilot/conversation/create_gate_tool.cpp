/*
 * Turns one create_gate call into a pending gate, or into a reply that says why none was proposed.
 * The definition comes from the call or from a stored proposal, then gets a parent, is compared
 * with pending and hierarchy gates, receives its id and name, and goes to prepare_create_gate. The
 * parent has to be settled before the duplicate search, because that search compares parents, and
 * the identity is stamped only once the search has let the gate through. Work happens on a local
 * definition and a copy of the pending list, and the shared ConversationProposals is written in
 * the last steps. A reply that returns earlier therefore leaves it as it was.
 */
#include "app/copilot/conversation/create_gate_tool.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/copilot/tools/create_gate.hpp"
#include "app/copilot/groundwork/parent_resolution.hpp"
#include "app/copilot/proposals/active_file.hpp"
#include "app/copilot/conversation/conversation_parent.hpp"
#include "app/copilot/proposals/gate_signature.hpp"
#include "app/copilot/proposals/gate_vocabulary.hpp"
#include "app/copilot/proposals/gate_lookups.hpp"
#include "app/copilot/proposals/pending_gates.hpp"
#include "app/copilot/proposals/typed_boundaries.hpp"
#include "app/copilot/channels/pulse_channels.hpp"
#include "app/copilot/proposals/parent_chain.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/ai/request/gating_request.hpp"
#include "core/ai/request/request_text.hpp"
#include "core/ascii.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// The executor's outcome of a tool result.
ConversationToolOutcome outcome_of(ToolResult r, bool only_pending) {
  return ConversationToolOutcome{std::move(r.tool_call_id),    std::move(r.text), r.is_error,
                                 std::move(r.actions),         only_pending,      r.failure,
                                 std::move(r.missing_channels)};
}

using TokenSet = std::set<std::pair<std::string, MarkerLevel>>;

// An error outcome without actions and with only_pending false; the text is what the model reads,
// so callers put the next step to take into it.
ConversationToolOutcome refusal(const ToolCall& call, std::string text) {
  return outcome_of(ToolResult{call.id, std::move(text), true, {}}, false);
}

// A blank string counts as absent, so a parent name of spaces does not start the parent check. The
// text comes back untrimmed, and callers that compare it trim it first.
std::optional<std::string> blank_free(const Json& args, const char* key) {
  std::optional<std::string> t = text_argument(args, key);
  if (!t || trim_unicode(*t).empty()) return std::nullopt;
  return t;
}

std::string trimmed(std::string_view s) { return std::string(trim_unicode(s)); }

// Reduces a name to a set of (marker, level) pairs, so that word order and repeated markers do not
// matter when two names are compared.
TokenSet tokens_of(std::string_view name) {
  TokenSet out;
  for (const MarkerMention& m : name_token_set(name)) out.insert({m.marker, m.level});
  return out;
}

// Same form as the overload for names, so a pending gate's stored mentions can be compared
// directly with the tokens of a name.
TokenSet tokens_of(const std::vector<MarkerMention>& mentions) {
  TokenSet out;
  for (const MarkerMention& m : mentions) out.insert({m.marker, m.level});
  return out;
}

// Folded in the same way as the key in automatic_proposal; the two must stay alike or equal names
// stop matching. A proposal without a name gives an empty string.
std::string proposal_name(const GateProposal& p) {
  return full_lower(trim_unicode(text_argument(p.arguments, "name").value_or("")));
}

// Step 2: the proposal a call without coordinates stands for.
std::optional<std::string> automatic_proposal(const ConversationProposals& proposals, const Json& args) {
  // A call without a usable name still goes through the lookups, under this placeholder.
  const std::string requested = blank_free(args, "name").value_or("Unnamed Gate");
  const std::string key = full_lower(trim_unicode(requested));
  const auto& list = proposals.proposals;
  // Each lookup runs from the back of the list, so the latest of several matching proposals wins.
  // An exact name comes first, before the looser rules below.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (proposal_name(*it) == key) return it->id;
  // The word may stand anywhere in the name: "Singlets FSC" has no proposal of that name, but
  // still gets the latest result of propose_singlet_gate.
  if (key.find("singlet") != std::string::npos)
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (it->computed_by == "propose_singlet_gate") return it->id;
  // Only a name with exactly one marker token may fall back to a threshold, and the proposal's
  // name must carry that same single token. "CD3+ CD4+" has two tokens and is left without a
  // proposal here.
  const TokenSet tokens = tokens_of(requested);
  if (tokens.size() == 1)
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (it->computed_by == "find_threshold" && tokens_of(proposal_name(*it)) == tokens) return it->id;
  return std::nullopt;
}

// Appended to the refusal of an unknown proposal id, so the model can pick a real one; with no
// proposals it names the tools that make them.
std::string proposal_list_text(const ConversationProposals& proposals) {
  if (proposals.proposals.empty())
    return "No proposals yet: call propose_singlet_gate, propose_scatter_gate or find_threshold first.";
  std::string items;
  for (const GateProposal& p : proposals.proposals) {
    if (!items.empty()) items += ", ";
    items += p.id + " (" + text_argument(p.arguments, "name").value_or("?") + ")";
  }
  return "Proposals: " + items + ".";
}

// Always x before y, and an axis that is absent is left out, so a one-axis gate gives one element.
// Callers compare these lists with ==, which means that swapped axes count as different channels.
std::vector<std::uint64_t> channel_list(const Json& definition) {
  std::vector<std::uint64_t> out;
  if (auto x = index_argument(definition, "x_parameter_index")) out.push_back(*x);
  if (auto y = index_argument(definition, "y_parameter_index")) out.push_back(*y);
  return out;
}

// Without a file or without channels there is no kind, and find_duplicate then skips its
// quality-control comparisons.
std::optional<QcKind> qc_kind(std::string_view name, std::span<const std::uint64_t> channels,
                              const std::optional<ActiveFileChannels>& file) {
  if (!file || channels.empty()) return std::nullopt;
  return qc_kind_by_channels(name, channels, file->channels);
}

// The id is erased because the new name replaces the whole reference; an old id left beside it
// would point to another parent. The note starts with a newline since it is appended to the
// finished reply.
void place_under(Json& definition, const std::string& parent, const char* reason, std::vector<std::string>& notes) {
  definition.erase("parent_gate_id");
  definition["parent_gate_name"] = parent;
  notes.push_back("\nPlaced under '" + parent + "': " + reason +
                  ". Name a different parent_gate_name only if the user asked for another hierarchy.");
}

// Step 5: a marker gate without a parent (or a T-cell subset under the
// opposite subset) goes under the CD3+ gate or the deepest quality-control gate.
void place_marker_gate(Json& definition, const ConversationProposals& proposals, const WorkspaceContext& workspace,
                       const ActiveFileChannels& file, std::vector<std::string>& notes) {
  const std::string name = text_argument(definition, "name").value_or("");
  // Read before anything is changed: whether the call gave a parent decides both rules below.
  const ParentReference parent = read_parent_reference(definition);
  const bool given = parent.id || parent.name;
  const std::vector<MarkerMention> tokens = name_token_set(name);
  const bool cd4 = has_token(tokens, "CD4", MarkerLevel::positive);
  const bool cd8 = has_token(tokens, "CD8", MarkerLevel::positive);
  // CD3 at any level counts, so a name such as "CD3+ CD4+" is not treated as a bare T-cell subset
  // and goes on to the quality-control rule.
  const bool cd3 = std::any_of(tokens.begin(), tokens.end(), [](const MarkerMention& m) { return m.marker == "CD3"; });
  if ((cd4 || cd8) && !cd3) {
    bool applies = !given;
    // A given parent is overruled only if it is the opposite subset. For "CD8+" under "CD4+", cd4
    // is false and cd8 true, so the parent is searched for a positive CD4 and the rule applies. A
    // name positive for both has cd4 == cd8 and keeps its parent.
    if (given && cd4 != cd8) {
      const std::vector<MarkerMention> parent_tokens = name_token_set(parent.name ? *parent.name : *parent.id);
      applies = has_token(parent_tokens, cd4 ? "CD8" : "CD4", MarkerLevel::positive);
    }
    if (applies) {
      // With no CD3+ gate to be found, control falls through: a given parent then stays, and a
      // missing one is filled by the quality-control rule.
      if (auto gate = find_cd3_gate(proposals.pending, file.channels, workspace.gates)) {
        place_under(definition, *gate, "a T-cell subset belongs under the CD3+ gate", notes);
        return;
      }
    }
  }
  if (given) return;
  if (auto qc = deepest_quality_control_gate(proposals.pending, file.channels, workspace.gates))
    place_under(definition, *qc,
                "a marker gate belongs under the deepest quality-control gate (scatter, then singlets, then "
                "viability)",
                notes);
}

// One match found by find_duplicate. The phrase must fit into the middle of a sentence, and
// pending chooses which of the two replies duplicate_text writes.
struct DuplicateHit {
  std::string phrase, name, gate_id;
  bool pending = false;
};

// The ancestry starts with the nearest ancestor, so its front is the direct parent. An empty
// result stands for the top level and compares equal to another top-level gate.
std::optional<std::string> pending_parent(const PendingGate& g) {
  if (g.ancestry.empty()) return std::nullopt;
  return g.ancestry.front().name;
}

// Step 7.
std::optional<DuplicateHit> find_duplicate(const ConversationProposals& proposals, const Json& definition,
                                           const WorkspaceContext& workspace,
                                           const std::optional<ActiveFileChannels>& file) {
  // Pending gates are searched first, from the strictest comparison to the loosest, then the
  // hierarchy. The first hit ends the search and its phrase goes into the reply, so the order of
  // the blocks decides what the user is told.
  const std::string name = requested_gate_name(definition);
  const std::string key = full_lower(name);
  const std::string signature = gate_signature_text(definition);
  const ParentResolution ancestry = resolve_parent_chain(proposals.pending, definition, workspace.gates);
  // A chain that does not resolve is compared as if the gate stood at the top level.
  const std::optional<std::string> parent = ancestry.unresolved || ancestry.ancestry.empty()
                                                ? std::nullopt
                                                : std::optional<std::string>(ancestry.ancestry.front().name);
  const TokenSet own = tokens_of(name);
  // For "CD4+" under "CD3+", own is {CD4+} and with_ancestors is {CD3+, CD4+}. The larger set is
  // compared with a pending gate's marker_tokens; the smaller one serves for hierarchy gates,
  // where the names of siblings are compared.
  TokenSet with_ancestors = own;
  for (const AncestorEntry& e : ancestry.ancestry)
    for (const auto& t : tokens_of(e.name)) with_ancestors.insert(t);
  const std::vector<std::string> others = other_marker_words(name);
  const std::vector<std::uint64_t> channels = channel_list(definition);
  const std::optional<QcKind> kind = qc_kind(name, channels, file);

  const auto& pending = proposals.pending;
  auto hit = [&](const char* phrase, const PendingGate& g) { return DuplicateHit{phrase, g.name, g.gate_id, true}; };
  // Both keys are tested, so a gate is also found under its requested name when that differs from
  // its present one. The same name under another parent is no duplicate.
  for (const PendingGate& g : pending)
    if ((g.name_key == key || g.requested_key == key) && pending_parent(g) == parent)
      return hit(g.signature == signature ? "the identical gate" : "a gate with this name", g);
  for (const PendingGate& g : pending)
    if (g.signature == signature && pending_parent(g) == parent)
      return hit("the same gate (same channels, coordinates and parent)", g);
  // Only names with markers of their own: "Naive" and "Memory" under one CD3+ gate are two populations.
  if (!own.empty())
    for (const PendingGate& g : pending)
      if (tokens_of(g.marker_tokens) == with_ancestors && pending_parent(g) == parent &&
          other_marker_words(g.name) == others)
        return hit("the same marker population", g);
  if (kind)
    for (const PendingGate& g : pending) {
      // Both the channels, in order, and the kind have to agree.
      if (g.axes != channels || qc_kind(g.name, g.axes, file) != kind) continue;
      // A quality-control gate also counts as repeated when it already stands higher in the new
      // gate's own chain, not just beside it: a second singlet gate on the same channels below the
      // first one is caught here.
      const bool above = std::any_of(ancestry.ancestry.begin(), ancestry.ancestry.end(),
                                     [&](const AncestorEntry& e) { return e.name == g.name; });
      if (pending_parent(g) == parent || above)
        return hit("the same quality-control gate (same kind, same channels)", g);
    }

  // The hierarchy: the parent as a hierarchy gate, or the top level.
  const ParentReference ref = read_parent_reference(definition);
  // Stays null for a gate without a parent reference, and the loop over siblings reads that as the
  // top level.
  const GateContextEntry* parent_gate = nullptr;
  if (ref.id || ref.name) {
    const bool names_pending = std::any_of(pending.begin(), pending.end(), [&](const PendingGate& g) {
      return (ref.id && g.gate_id == *ref.id) || (ref.name && g.name == *ref.name);
    });
    // A gate whose parent is still pending cannot have siblings in the hierarchy, so there is
    // nothing left to compare.
    if (names_pending) return std::nullopt;
    for (const GateContextEntry& g : workspace.gates)
      if (ref.id && g.id == *ref.id) parent_gate = &g;
    if (!parent_gate) {
      // Reached when no gate has the given id. The name is tried, or the id's own text as a name,
      // and it must fit exactly one gate: with two gates called "Live" the parent is ambiguous and
      // the search ends without a hit.
      const std::string& wanted = ref.name ? *ref.name : *ref.id;
      std::size_t count = 0;
      for (const GateContextEntry& g : workspace.gates)
        if (g.name == wanted && ++count == 1) parent_gate = &g;
      if (count != 1) return std::nullopt;
    }
  }
  auto hierarchy_hit = [](const char* phrase, const GateContextEntry& g) {
    return DuplicateHit{phrase, g.name, g.id, false};
  };
  for (const GateContextEntry& g : workspace.gates) {
    // An empty parent id means the top level just as a missing one does.
    const bool sibling =
        parent_gate ? g.parent_id && *g.parent_id == parent_gate->id : !g.parent_id || g.parent_id->empty();
    if (!sibling) continue;
    if (full_lower(trim_unicode(g.name)) == key) return hierarchy_hit("a gate with this name under the same parent", g);
    if (!own.empty() && tokens_of(g.name) == own && other_marker_words(g.name) == others)
      return hierarchy_hit("the same marker population under the same parent", g);
    // Missing axes become an empty list, which cannot match: a kind exists only if channels is not
    // empty.
    const std::vector<std::uint64_t> axes = g.axis_indices.value_or(std::vector<std::uint64_t>{});
    if (kind && axes == channels && qc_kind(g.name, axes, file) == kind)
      return hierarchy_hit("the same quality-control gate (same kind, same channels)", g);
  }
  // Climbs from the parent itself to the root, looking for the same quality-control gate higher
  // up. The set of visited ids ends the walk if the parent ids form a loop.
  if (parent_gate && kind) {
    std::set<std::string> seen;
    for (const GateContextEntry* g = parent_gate; g && seen.insert(g->id).second;) {
      const std::vector<std::uint64_t> axes = g->axis_indices.value_or(std::vector<std::uint64_t>{});
      if (axes == channels && qc_kind(g->name, axes, file) == kind)
        return hierarchy_hit("the same quality-control gate (same kind, same channels), already above it,", *g);
      if (!g->parent_id || g->parent_id->empty()) break;
      const GateContextEntry* next = nullptr;
      for (const GateContextEntry& c : workspace.gates)
        if (c.id == *g->parent_id) {
          next = &c;
          break;
        }
      // Null if the parent id names no gate in the workspace, which also ends the walk.
      g = next;
    }
  }
  return std::nullopt;
}

// A pending gate has no place in the hierarchy to look at, so its reply lists what is pending and
// steers away from list_gates. A hierarchy gate's reply gives the id, which can serve as a parent
// at once.
std::string duplicate_text(const DuplicateHit& hit, const ConversationProposals& proposals) {
  if (hit.pending) {
    std::string names;
    for (const PendingGate& g : proposals.pending) names += (names.empty() ? "'" : ", '") + g.name + "'";
    return "Not proposed again: " + hit.phrase + " is already pending the analyst's approval as '" + hit.name +
           "' from earlier in this conversation. Pending gates are not in the hierarchy yet, so list_gates and "
           "evaluate_gate cannot show them — that is expected, not a failure. Pending now: " +
           names +
           ". If you meant a different population, give it its own accurate name; otherwise move on to the next "
           "distinct gate the user asked for, or finish your reply.";
  }
  return "Not proposed again: " + hit.phrase + " is already in the hierarchy as '" + hit.name + "' (gate id " +
         hit.gate_id + "). Use it as the parent of the next gate (parent_gate_id \"" + hit.gate_id +
         "\"), or move on to the next distinct gate the user asked for, or finish your reply. If the user wants it "
         "redone, they can say so and a replacement will be proposed.";
}

std::string hand_typed_hint(const Json& definition, const std::vector<ChannelLabel>& channels) {
  const std::optional<std::string> parent = text_argument(definition, "parent_gate_name");
  // Starts with a comma so that it can follow parameter_index in the find_threshold call. In the
  // singlet call it is the only key, and substr(2) cuts off that comma and space.
  const std::string fragment = parent ? ", \"parent_gate_name\": \"" + *parent + "\"" : std::string();
  const std::vector<std::uint64_t> axes = channel_list(definition);
  // Two axes that form a pulse pair mean a singlet gate; other definitions are sent to
  // find_threshold.
  if (axes.size() == 2 && is_pulse_pair(channels, axes[0], axes[1]))
    return "Call propose_singlet_gate" + (parent ? " with {" + fragment.substr(2) + "}" : std::string()) +
           ", then create_gate with {\"from_proposal\": \"<the id it returns>\", \"name\": \"Singlets\"}.";
  return "Call find_threshold with {\"parameter_index\": " + std::to_string(axes.empty() ? 0 : axes.front()) +
         fragment +
         "}, then create_gate with {\"from_proposal\": \"<the id it returns>\"}. For populations PX-9 covers "
         "(CD3/CD4/CD8 T cells, B cells, NK, NK-T, monocytes, lymphocytes, live cells) call apply_model_gates "
         "instead: it places the model's own gates.";
}

// The refusal of boundaries typed by hand, with the reasons the guard gave.
std::string hand_typed_refusal(const BoundaryCheck& check, const Json& definition,
                               const std::vector<ChannelLabel>& channels) {
  std::string text = "The gate was NOT created: its coordinates were not computed by a tool in this conversation.";
  for (const std::string& reason : check.complaints) text += "\n  - " + reason + ".";
  return text +
         "\nBoundaries typed by hand are not accepted for marker or singlet gates: they cannot be checked against the "
         "data. " +
         hand_typed_hint(definition, channels);
}

}  // namespace

std::vector<std::string> other_marker_words(std::string_view name) {
  std::vector<std::string> out;
  std::string word;
  auto flush = [&] {
    // Only trailing signs are split off, so a hyphen inside a word stays: "HLA-DR+" gives "HLA-DR"
    // and "+". "CD45RA+" gives the base "CD45RA", which is dropped for its "cd" prefix because the
    // marker tokens already cover it.
    std::size_t end = word.size();
    while (end > 0 && (word[end - 1] == '+' || word[end - 1] == '-')) --end;
    std::string base = word.substr(0, end);
    std::string lower = base;
    for (char& c : lower) c = ascii_lower(c);
    if (is_marker_word(lower) && !lower.starts_with("cd")) out.push_back(marker_from_word(base) + word.substr(end));
    word.clear();
  };
  for (char c : name) {
    if (c == ' ' || c == ',' || c == '/' || c == '(' || c == ')' || c == '\t')
      flush();
    else
      word += c;
  }
  // The last word has no separator after it and would be lost without this call.
  flush();
  // Sorting and removing repeats lets callers compare two lists with ==: "CXCR5+ CCR7- CCR7-" and
  // "CCR7- CXCR5+" give the same result.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

ConversationToolOutcome create_gate_in_conversation(ConversationProposals& proposals, const ToolCall& call,
                                                    const WorkspaceContext& workspace) {
  // Runs first so that the steps below see parent references in one form, including those that use
  // a proposal id from alias_pairs.
  const Json args = canonicalise_parent_aliases(call.arguments, proposals.alias_pairs, proposals.pending);
  std::vector<std::string> notes;
  std::optional<std::pair<std::string, std::string>> from_proposal;  // id, tool
  Json definition = args;

  std::optional<std::string> proposal_id;
  // A proposal is chosen automatically only if the call has neither from_proposal nor coordinates.
  // If both are present, from_proposal wins and the typed coordinates are not used. The object
  // test has to come first, before contains is asked.
  if (!args.is_object() || (!args.contains("from_proposal") && !args.contains("coordinates"))) {
    proposal_id = automatic_proposal(proposals, args);
    if (proposal_id)
      notes.push_back("\nThe call gave no coordinates, so proposal " + *proposal_id +
                      " was used. Next time pass {\"from_proposal\": \"" + *proposal_id + "\"}.");
  } else if (std::optional<std::string> named = text_argument(args, "from_proposal")) {
    proposal_id = named;
  }

  if (proposal_id) {
    const std::string id = trimmed(*proposal_id);
    const auto found = std::find_if(proposals.proposals.begin(), proposals.proposals.end(),
                                    [&](const GateProposal& p) { return ascii_iequals(p.id, id); });
    if (found == proposals.proposals.end())
      return refusal(call, "The gate was NOT created: '" + id + "' is not a proposal from this conversation. " +
                               proposal_list_text(proposals));
    // Boundaries hold only for the population they were measured in, so a parent given in the call
    // must be that population; leaving the parent out accepts the proposal's own.
    const GateProposal& p = *found;
    const std::optional<std::string> parent_name = blank_free(args, "parent_gate_name");
    const std::optional<std::string> parent_id = blank_free(args, "parent_gate_id");
    if (parent_name || parent_id) {
      std::optional<std::string> measured_in = text_argument(p.arguments, "parent_gate_name");
      if (!measured_in) measured_in = text_argument(p.arguments, "parent_gate_id");
      // Either field may match, in any ASCII letter case: "cd3+" is accepted for a proposal
      // measured in "CD3+". If the proposal was measured in the whole file, measured_in is empty
      // and a named parent is refused.
      const bool accepted = measured_in && ((parent_name && ascii_iequals(trimmed(*parent_name), *measured_in)) ||
                                            (parent_id && ascii_iequals(trimmed(*parent_id), *measured_in)));
      if (!accepted) {
        const std::string first = trimmed(parent_name ? *parent_name : *parent_id);
        return refusal(call, "The gate was NOT created: proposal " + p.id + " was measured in " +
                                 (measured_in ? "'" + *measured_in + "'" : std::string("the whole file")) +
                                 ", not in '" + first + "', so its boundaries describe another population. Call " +
                                 p.computed_by + " again with {\"parent_gate_name\": \"" + first +
                                 "\"} and create_gate from the new id.");
      }
    }
    std::optional<std::string> measured_in = text_argument(p.arguments, "parent_gate_name");
    if (!measured_in) measured_in = text_argument(p.arguments, "parent_gate_id");
    // The parent accepted in other letter case is written as the proposal
    // names it, so that it still resolves to that gate.
    auto as_measured = [&](const std::string& given) {
      return measured_in && ascii_iequals(trimmed(given), *measured_in) ? *measured_in : given;
    };
    // The proposal's arguments replace the call's entirely. Of the call, only the name and the
    // parent are carried over below; its other fields have no effect.
    definition = p.arguments;
    if (auto name = blank_free(args, "name")) definition["name"] = *name;
    if (parent_name || parent_id) {
      // Both fields are cleared before either is written, so the result holds just what the call
      // gave and no leftover from the proposal.
      definition.erase("parent_gate_id");
      definition.erase("parent_gate_name");
      if (parent_id) definition["parent_gate_id"] = as_measured(*parent_id);
      if (parent_name) definition["parent_gate_name"] = as_measured(*parent_name);
    }
    definition["computed_by"] = p.computed_by;
    from_proposal = std::make_pair(p.id, p.computed_by);
    if (auto text = resolve_conversation_parent(definition, proposals.pending, workspace.gates))
      return refusal(call, std::move(*text));
  }

  const std::optional<ActiveFileChannels> file = active_file_channels(workspace);
  // Automatic placement needs the file's channels to tell a marker gate, and it is skipped when
  // the user asked for the top level or the name is that of a top-level population.
  if (definition.is_object() && file && gate_category(definition, file->channels) == GateCategory::marker &&
      !proposals.top_level_asked && !is_top_level_population_name(text_argument(definition, "name").value_or("")))
    place_marker_gate(definition, proposals, workspace, *file, notes);
  // Needed after the placement, which writes only a parent name, and for definitions that did not
  // come from a proposal.
  if (auto text = resolve_conversation_parent(definition, proposals.pending, workspace.gates))
    return refusal(call, std::move(*text));

  std::optional<std::string> replacement;
  if (std::optional<DuplicateHit> hit = find_duplicate(proposals, definition, workspace, file)) {
    // Not an error: the gate already exists, so the reply says how to go on. only_pending is true
    // here even if the match is a hierarchy gate.
    if (!proposals.redo_asked) return outcome_of(ToolResult{call.id, duplicate_text(*hit, proposals), false, {}}, true);
    replacement = hit->name;
  }

  // Changes go into this copy until the preparation has succeeded; a later refusal simply drops
  // it.
  std::vector<PendingGate> pending = proposals.pending;
  const auto replaced = replacement ? std::find_if(pending.begin(), pending.end(),
                                                   [&](const PendingGate& g) { return g.name == *replacement; })
                                    : pending.end();
  // A replacement of a pending gate takes over its id and name instead of being stamped with new
  // ones. If the match was a hierarchy gate and no pending gate has its name, the other branch
  // gives the new gate an identity of its own.
  if (replaced != pending.end() && definition.is_object()) {
    definition["gate_id"] = replaced->gate_id;
    definition["name"] = replaced->name;
    if (replaced->requested_name)
      definition["requested_name"] = *replaced->requested_name;
    else
      definition.erase("requested_name");
    // Comes last in this branch because the lines above read through the iterator; without the
    // removal the list would hold the old and the new gate under one id.
    pending.erase(replaced);
  } else {
    stamp_pending_identity(definition, pending, workspace.gates);
  }

  // Resolved against the copy, so a gate being replaced can no longer serve as an ancestor.
  const ParentResolution parent = resolve_parent_chain(pending, definition, workspace.gates);
  ToolResult result = prepare_create_gate(parent, ToolCall{call.id, call.name, definition}, workspace);
  const bool has_action = std::any_of(result.actions.begin(), result.actions.end(), [](const CopilotAction& a) {
    return std::holds_alternative<CreateGateAction>(a);
  });
  // A result without a create action is passed on as it is, even if it is no error, and nothing is
  // registered for it.
  if (result.is_error || !has_action) return outcome_of(std::move(result), false);

  // Coordinates taken from a proposal were computed by a tool, so only those given in the call are
  // held against the turn's evidence.
  if (proposals.hand_typed_guard && !from_proposal && definition.is_object() && file) {
    const BoundaryCheck check = hand_typed_boundary_check(proposals.evidence, proposals.pending, definition,
                                                          GuardFile{file->path, file->channels}, workspace);
    if (!check.clean()) {
      ConversationToolOutcome o = refusal(call, hand_typed_refusal(check, definition, file->channels));
      // Sets this refusal apart from the others, which leave the failure kind at its default.
      o.failure = GateFailureKind::TypedByHand;
      return o;
    }
    // The source goes into the action's definition; the local one, which is registered below, does
    // not get it.
    if (check.px9_only)
      for (CopilotAction& a : result.actions)
        if (auto* create = std::get_if<CreateGateAction>(&a)) create->definition["source"] = "px-9";
  }

  // The notes are added only now, so refusals and duplicate replies do not report a placement that
  // did not take effect.
  for (const std::string& note : notes) result.text += note;
  if (replacement) {
    result.text += "\nProposed as a REPLACEMENT for '" + *replacement +
                   "', as the user asked: the earlier gate stays until the analyst removes it.";
    for (CopilotAction& a : result.actions)
      if (auto* create = std::get_if<CreateGateAction>(&a); create && create->definition.is_object())
        create->definition["replaces"] = *replacement;
  }
  // Lets a later call name the proposal id as a parent: canonicalise_parent_aliases receives these
  // pairs at the start of the next call.
  if (from_proposal)
    if (std::optional<std::string> gate_id = text_argument(definition, "gate_id"))
      proposals.alias_pairs.push_back(AliasPair{from_proposal->first, *gate_id});
  register_pending_gate(pending, definition, workspace.gates, file ? &file->channels : nullptr);
  // The point where the new gate becomes visible to the rest of the conversation.
  proposals.pending = std::move(pending);
  result.tool_call_id = call.id;
  return outcome_of(std::move(result), false);
}

}  // namespace qv::ai
