/*
 * Builds a linked set of four quadrant gates from one crosshair.
 * create_quadrant_gates_in_conversation works on a copy of the arguments: a from_proposal id fills
 * in axes, centre and parent there, and both routes then share the checks of indices, data range,
 * names, parent and duplicates. A typed crosshair can face one check more, against the evidence of
 * the turn. The four gates are registered in a copy of the pending list, which replaces the turn's
 * list only at the end. Positions 0 to 3 mean upper-right, upper-left, lower-left and lower-right
 * throughout.
 */
#include "app/copilot/conversation/quadrant_gates_tool.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "app/copilot/channels/channel_range_cache.hpp"
#include "app/copilot/channels/compensation_context.hpp"
#include "app/copilot/proposals/active_file.hpp"
#include "app/copilot/conversation/conversation_parent.hpp"
#include "app/copilot/proposals/gate_lookups.hpp"
#include "app/copilot/proposals/gate_signature.hpp"
#include "app/copilot/proposals/pending_gates.hpp"
#include "app/copilot/proposals/typed_boundaries.hpp"
#include "app/copilot/proposals/parent_chain.hpp"
#include "app/copilot/channels/marker_channel.hpp"
#include "app/copilot/groundwork/tool_arguments.hpp"
#include "core/ai/request/request_text.hpp"
#include "core/ascii.hpp"
#include "core/markers/text.hpp"
#include "core/proposer/number_text.hpp"

namespace qv::ai {

using proposer::format_adaptive_number;

namespace {

// The executor's outcome of a tool result.
ConversationToolOutcome outcome_of(ToolResult r, bool only_pending) {
  return ConversationToolOutcome{std::move(r.tool_call_id), std::move(r.text), r.is_error, std::move(r.actions),
                                 only_pending};
}

constexpr const char* kNamesRefusal =
    "Nothing was proposed: names must be four non-empty names in quadrant order (upper-right, upper-left, "
    "lower-left, lower-right), or omitted.";

ConversationToolOutcome refusal(const ToolCall& call, std::string text) {
  return outcome_of(ToolResult{call.id, std::move(text), true, {}}, false);
}

// JSON has no NaN or infinity. A proposal cut that is not finite becomes null here, json_number
// then finds no number, and the call ends in the refusal that asks for the four values.
Json finite_or_null(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

// A blank text counts as not given, so a parent_gate_name of spaces does not name a parent. The
// trimmed view points into t, hence the copy into a new string.
std::optional<std::string> blank_free_text(const Json& arguments, const char* key) {
  std::optional<std::string> t = text_argument(arguments, key);
  if (!t) return std::nullopt;
  const std::string_view trimmed = trim_unicode(*t);
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

std::string joined(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (const std::string& s : items) {
    if (!out.empty()) out += separator;
    out += s;
  }
  return out;
}

// A number written as text, such as "350", is not accepted and reads as missing.
std::optional<double> json_number(const Json& arguments, const char* key) {
  const Json* v = tool_argument(arguments, key);
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

// Step 2: the crosshair of a find_threshold quadrant proposal written into
// the arguments; a refusal text otherwise.
struct FromProposal {
  std::string tool;
  std::optional<Json> provenance;
};

// Edits args in place, and may already have done so when it returns a refusal text, so the caller
// must not go on with args in that case. Expects args to be an object.
std::variant<FromProposal, std::string> crosshair_from_proposal(ConversationProposals& proposals, Json& args,
                                                                const std::string& id_text,
                                                                const WorkspaceContext& workspace) {
  const std::string id(trim_unicode(id_text));
  const auto found = std::find_if(proposals.proposals.begin(), proposals.proposals.end(),
                                  [&](const GateProposal& p) { return ascii_iequals(p.id, id); });
  if (found == proposals.proposals.end())
    return "Nothing was proposed: '" + id +
           "' is not a proposal from this conversation. Call find_threshold with marker and y_marker first; any of "
           "the four quadrant proposals it returns gives the crosshair.";
  const GateProposal& p = *found;
  // There is one cut for each axis: a one-marker threshold has a single cut and so gives no second
  // centre.
  if (p.cuts.size() != 2)
    return "Nothing was proposed: " + p.id +
           " is a single cut, not a crosshair. Call find_threshold with marker and y_marker (two markers) and pass "
           "one of its quadrant proposals.";
  std::vector<std::string> named;
  if (auto n = blank_free_text(args, "parent_gate_name")) named.push_back(*n);
  if (auto n = blank_free_text(args, "parent_gate_id")) named.push_back(*n);
  std::optional<std::string> measured_in = text_argument(p.arguments, "parent_gate_name");
  if (!measured_in) measured_in = text_argument(p.arguments, "parent_gate_id");
  if (!named.empty()) {
    // A crosshair describes the population it was measured in. With a proposal measured in
    // 'Singlets', a call naming 'singlets' passes and one naming 'Lymphocytes' is refused; a
    // proposal measured in the whole file refuses a named parent. When both name and id are given,
    // one match is enough. Past this test measured_in is set whenever named is not empty, which
    // the dereference further down relies on.
    const bool same = measured_in && std::any_of(named.begin(), named.end(),
                                                 [&](const std::string& n) { return ascii_iequals(n, *measured_in); });
    if (!same)
      return "Nothing was proposed: proposal " + p.id + " was measured in " +
             (measured_in ? "'" + *measured_in + "'" : std::string("the whole file")) + ", not in '" + named.front() +
             "'. Call find_threshold again inside that parent and pass the new id.";
  }
  // These replace whatever axes and centre the call typed beside from_proposal: the first cut is
  // x, the second y.
  args["x_parameter_index"] = p.cuts[0].parameter;
  args["y_parameter_index"] = p.cuts[1].parameter;
  args["center_x"] = finite_or_null(p.cuts[0].value);
  args["center_y"] = finite_or_null(p.cuts[1].value);
  // Without a parent of its own the call takes over the proposal's, so the quadrants are placed
  // where the cuts were measured.
  if (named.empty()) {
    for (const char* key : {"parent_gate_name", "parent_gate_id"})
      if (p.arguments.contains(key)) args[key] = p.arguments[key];
  } else {
    // A parent named in other letter case is written as the proposal names
    // it, so that it still resolves to that gate.
    for (const char* key : {"parent_gate_name", "parent_gate_id"})
      if (auto given = text_argument(args, key); given && ascii_iequals(trim_unicode(*given), *measured_in))
        args[key] = *measured_in;
  }
  if (std::optional<std::string> text = resolve_conversation_parent(args, proposals.pending, workspace.gates))
    return *text;
  FromProposal out{p.computed_by, std::nullopt};
  if (p.arguments.contains("provenance")) out.provenance = p.arguments["provenance"];
  return out;
}

std::string channel_name(const std::vector<ChannelLabel>& channels, std::size_t i) {
  return i < channels.size() ? channels[i].name : std::string();
}

}  // namespace

// With CD4 on x and CD8 on y the names are CD4+ CD8+, CD4- CD8+, CD4- CD8-, CD4+ CD8-. If either
// axis lacks a marker, all four fall back to the Q names, so that no name describes one axis only.
QuadrantNames default_quadrant_names(const std::vector<ChannelLabel>& channels, std::size_t x, std::size_t y) {
  const std::optional<std::string> mx = channel_marker_at(channels, x);
  const std::optional<std::string> my = channel_marker_at(channels, y);
  if (!mx || !my) return {"Q1: UR", "Q2: UL", "Q3: LL", "Q4: LR"};
  return {*mx + "+ " + *my + "+", *mx + "- " + *my + "+", *mx + "- " + *my + "-", *mx + "+ " + *my + "-"};
}

std::variant<QuadrantNames, std::string> asked_quadrant_names(const Json& arguments,
                                                              const std::vector<ChannelLabel>& channels, std::size_t x,
                                                              std::size_t y) {
  const Json* list = tool_argument(arguments, "names");
  // A names value that is not a list is treated like a missing one, not refused.
  if (!list || !list->is_array()) return default_quadrant_names(channels, x, y);
  std::vector<std::string> names;
  for (const std::string& t : text_elements(*list)) names.emplace_back(trim_unicode(t));
  if (names.size() != 4) return std::string(kNamesRefusal);
  // Compared in lower case, so 'CD4+' and 'cd4+' count as the same name; the names returned keep
  // the letter case given.
  std::set<std::string> seen;
  for (const std::string& n : names)
    if (n.empty() || !seen.insert(full_lower(n)).second) return std::string(kNamesRefusal);
  return QuadrantNames{names[0], names[1], names[2], names[3]};
}

std::optional<std::string> quadrant_name_claim(const QuadrantNames& names, const std::vector<ChannelLabel>& channels,
                                               std::size_t x, std::size_t y, const Ancestry& ancestry) {
  // Markers a name may mention: those on the two axes and those in the names of the ancestors,
  // whose selection the quadrants inherit.
  std::set<std::string> allowed;
  for (std::size_t i : {x, y})
    if (auto m = channel_marker_at(channels, i)) allowed.insert(*m);
  for (const AncestorEntry& e : ancestry)
    for (const MarkerMention& m : name_token_set(e.name)) allowed.insert(m.marker);
  // Stops at the first name that claims too much. On CD4 against CD8 under a parent whose name
  // mentions CD3, a name mentioning CD3 and CD4 fits, while one mentioning CD19 is refused. A
  // marker repeated within one name is reported once.
  for (const std::string& name : names) {
    std::vector<std::string> claimed;
    for (const MarkerMention& m : name_token_set(name))
      if (!allowed.contains(m.marker) && std::find(claimed.begin(), claimed.end(), m.marker) == claimed.end())
        claimed.push_back(m.marker);
    if (!claimed.empty())
      return "Nothing was proposed: the name '" + name + "' claims " + joined(claimed, ", ") +
             " but these quadrants are on [" + std::to_string(x) + "] " + channel_name(channels, x) + " vs [" +
             std::to_string(y) + "] " + channel_name(channels, y) +
             " and their parents do not select it. Name each quadrant for its own axes, or omit names.";
  }
  return std::nullopt;
}

ConversationToolOutcome create_quadrant_gates_in_conversation(ConversationProposals& proposals, const ToolCall& call,
                                                              const WorkspaceContext& workspace) {
  const std::optional<ActiveFileChannels> file = active_file_channels(workspace);
  if (!file) return refusal(call, "Nothing was proposed: no FCS file is loaded, or it cannot be read.");
  const std::size_t n = file->channels.size();

  // A working copy that from_proposal may overwrite. Arguments that are not an object become an
  // empty one and end in the refusal for missing values.
  Json args = call.arguments.is_object() ? call.arguments : Json::object();
  std::optional<FromProposal> from;
  if (const Json* id = tool_argument(call.arguments, "from_proposal"); id && id->is_string()) {
    auto crosshair = crosshair_from_proposal(proposals, args, id->get<std::string>(), workspace);
    if (auto* text = std::get_if<std::string>(&crosshair)) return refusal(call, std::move(*text));
    from = std::get<FromProposal>(std::move(crosshair));
  }

  const auto xi = index_argument(args, "x_parameter_index");
  const auto yi = index_argument(args, "y_parameter_index");
  const auto cx = json_number(args, "center_x");
  const auto cy = json_number(args, "center_y");
  if (!xi || !yi || !cx || !cy)
    return refusal(call,
                   "Nothing was proposed: give x_parameter_index, y_parameter_index, center_x and center_y (data "
                   "units), or from_proposal with a find_threshold quadrant proposal id.");
  // Has to come before the indices are used on the channel table. With no channels, n - 1 would
  // wrap round to a huge number, so the text shows 0 instead.
  if (*xi == *yi || *xi >= n || *yi >= n)
    return refusal(call, "Nothing was proposed: the axes must be two different parameters from list_parameters (0-" +
                             std::to_string(n == 0 ? 0 : n - 1) + ").");
  const std::size_t x = static_cast<std::size_t>(*xi), y = static_cast<std::size_t>(*yi);

  // The crosshair must split the data on both axes.
  ChannelRangeCache ranges;
  // Unlike in the proposer tools, a compensation error does not refuse the call here; it only
  // skips the prefetch. Otherwise both axes are requested in one call, into the cache the loop
  // below uses.
  const CompensationCheck compensation = check_compensation_context(workspace);
  if (!compensation.error && compensation.compensation) {
    const std::uint64_t axes[] = {x, y};
    prefetch_compensated_ranges(file->path, axes, compensation.compensation, ranges);
  }
  const struct {
    const char* key;
    std::size_t channel;
    double value;
  } centres[] = {{"center_x", x, *cx}, {"center_y", y, *cy}};
  std::optional<ChannelRange> axis_range[2];
  for (int i = 0; i < 2; ++i) {
    axis_range[i] = lazy_channel_ranges(ranges, file->path, centres[i].channel);
    const auto& r = axis_range[i];
    // Both ends are excluded: for data from 0 to 1000, a centre of 350 passes and 0 or 1000 is
    // refused. The test is negated so that NaN is refused as well. An axis without a known range
    // is not checked.
    if (r && !(centres[i].value > r->min && centres[i].value < r->max))
      return refusal(call, std::string("Nothing was proposed: ") + centres[i].key + " " +
                               format_adaptive_number(centres[i].value) + " is outside the data on [" +
                               std::to_string(centres[i].channel) + "] " +
                               channel_name(file->channels, centres[i].channel) + " (" +
                               format_adaptive_number(r->min) + " to " + format_adaptive_number(r->max) +
                               "), so the quadrants would not split it. Measure the cut (find_threshold) and use it.");
  }

  // A typed crosshair: its cuts on marker axes must be accounted for.
  if (proposals.hand_typed_guard && !from) {
    // The check takes a gate definition, so the crosshair is presented as its upper-right
    // quadrant: a rectangle from the centre up to the data maximum on each axis, or to the largest
    // finite double where the range is unknown. For a centre of (350, 200) and maxima of 1000 that
    // is x 350 to 1000 and y 200 to 1000.
    constexpr double kLargest = std::numeric_limits<double>::max();
    const Json rectangle{{"name", "quadrants"},
                         {"gate_type", "rectangle"},
                         {"x_parameter_index", x},
                         {"y_parameter_index", y},
                         {"coordinates",
                          {{"x_min", *cx},
                           {"x_max", axis_range[0] ? axis_range[0]->max : kLargest},
                           {"y_min", *cy},
                           {"y_max", axis_range[1] ? axis_range[1]->max : kLargest}}}};
    const BoundaryCheck check = hand_typed_boundary_check(proposals.evidence, proposals.pending, rectangle,
                                                          GuardFile{file->path, file->channels}, workspace);
    if (!check.clean()) {
      std::string text = "The gate was NOT created: its coordinates were not computed by a tool in this conversation.";
      for (const std::string& reason : check.complaints) text += "\n  - " + reason + ".";
      text +=
          "\nA crosshair typed by hand is not accepted on a marker axis. Call find_threshold with "
          "{\"parameter_index\": " +
          std::to_string(x) + ", \"y_parameter_index\": " + std::to_string(y) +
          "} (inside the parent), then create_quadrant_gates with {\"from_proposal\": \"<any of its four ids>\"}.";
      return refusal(call, std::move(text));
    }
  }

  // Names are read after the axes have been validated, because the defaults come from the markers
  // on them.
  auto asked = asked_quadrant_names(args, file->channels, x, y);
  if (auto* text = std::get_if<std::string>(&asked)) return refusal(call, std::move(*text));
  const QuadrantNames names = std::get<QuadrantNames>(asked);

  const ParentResolution parent = resolve_parent_chain(proposals.pending, args, workspace.gates);
  if (parent.unresolved) {
    const ParentReference ref = read_parent_reference(args);
    return refusal(call, "Nothing was proposed: parent '" + ref.name.value_or(ref.id.value_or(*parent.unresolved)) +
                             "' is neither a gate proposed earlier in this conversation nor exactly one existing "
                             "gate. Omit it for the whole file, or pass its id as parent_gate_id.");
  }
  // Has to follow the parent lookup, because the ancestry decides which markers a name may
  // mention.
  if (auto claim = quadrant_name_claim(names, file->channels, x, y, parent.ancestry))
    return refusal(call, std::move(*claim));

  // The upper-right quadrant stands for the whole set, as the four are registered together. This
  // runs before ids and final names are made, so a repeat creates none.
  const std::string signature = gate_signature_text(quadrant_definition(x, y, *cx, *cy, args, 0, ""));
  for (const PendingGate& g : proposals.pending)
    if (g.signature == signature)
      return outcome_of(
          ToolResult{call.id,
                     "Not proposed again: this quadrant set is already pending the analyst's approval (its "
                     "upper-right quadrant is '" +
                         g.name + "' [" + g.gate_id +
                         "]). Continue with the next distinct gate the user asked for, or finish your reply.",
                     false,
                     {}},
          true);

  const std::vector<std::string> asked_list(names.begin(), names.end());
  const std::vector<std::string> finals =
      unique_gate_names(asked_list, taken_gate_names(proposals.pending, workspace.gates));
  const std::array<std::string, 4> ids = new_quadrant_gate_ids();
  const std::vector<std::string> id_list(ids.begin(), ids.end());

  // One action stands for all four gates. Its names and gate_ids run in the same quadrant order,
  // so equal positions belong to the same gate.
  Json set = Json::object();
  set["name"] =
      marker_or_channel_name(file->channels, x) + " vs " + marker_or_channel_name(file->channels, y) + " quadrants";
  set["gate_type"] = "quadrant";
  set["x_parameter_index"] = x;
  set["y_parameter_index"] = y;
  set["coordinates"] = Json{{"center_x", finite_or_null(*cx)}, {"center_y", finite_or_null(*cy)}};
  set["names"] = finals;
  set["gate_ids"] = id_list;
  set["quadrant_group_id"] = new_quadrant_group_id();
  for (const char* key : {"parent_gate_id", "parent_gate_name"})
    if (args.contains(key)) set[key] = args[key];
  if (from) {
    set["computed_by"] = from->tool;
    if (from->provenance) set["provenance"] = *from->provenance;
  }

  // Worked on as a copy: if a registration throws, the turn is not left with two of the four
  // quadrants.
  std::vector<PendingGate> pending = proposals.pending;
  for (std::size_t q = 0; q < 4; ++q) {
    // Each quadrant gets the id and name that the action lists at the same position, so a later
    // call can name it as a parent while the set is still pending.
    Json quadrant = quadrant_definition(x, y, *cx, *cy, args, q, finals[q]);
    quadrant["gate_id"] = ids[q];
    if (finals[q] != asked_list[q]) quadrant["requested_name"] = asked_list[q];
    register_pending_gate(pending, quadrant, workspace.gates, &file->channels);
  }

  const std::optional<std::string> under = text_argument(args, "parent_gate_name");
  std::string text = "Quadrant set proposed on [" + std::to_string(x) + "] " + channel_name(file->channels, x) +
                     " vs [" + std::to_string(y) + "] " + channel_name(file->channels, y) + ", crosshair at (" +
                     format_adaptive_number(*cx) + ", " + format_adaptive_number(*cy) + ")" +
                     (under ? ", under '" + *under + "'" : std::string()) + ": " +
                     joined(quadrant_assignment_lines(finals, id_list), ", ") +
                     ". It is PENDING the analyst's approval as one step (four linked gates), so list_gates will not "
                     "show it yet. A child names one quadrant by its id as parent_gate_id. Do not propose it again.";
  // The model has to use the final names from here on, since a name it asked for may belong to
  // another gate.
  const std::vector<std::string> renamed = name_change_lines(asked_list, finals);
  if (!renamed.empty()) text += " Renamed because a gate of that name already exists: " + joined(renamed, ", ") + ".";

  proposals.pending = std::move(pending);
  return outcome_of(ToolResult{call.id, std::move(text), false, {CreateGateAction{std::move(set)}}}, false);
}

}  // namespace qv::ai
