/*
 * Turns reason and warning codes into the sentences the model reads, and sorts refusals by kind. A
 * code is cut at its first colon, and its detail at the next one, to fill a sentence chosen by the
 * code. The refusal text wraps those sentences in a header and closing advice that depend on
 * whether the problems concern the panel, the arguments or both. The same prefix test decides the
 * header and the failure kind, so a change to it affects both.
 */
#include "app/copilot/tools/gate_verdict_text.hpp"

#include <string_view>

#include "app/copilot/groundwork/tool_arguments.hpp"

namespace qv::ai {

namespace {

bool starts_with(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

// Works on prefixes, so a new code that begins with one of these is counted as a panel problem
// without further change. An unresolved parent counts too; parameter_out_of_range does not, since
// it lacks the "parent_" start.
bool is_panel_reason(std::string_view r) {
  return starts_with(r, "marker_") || starts_with(r, "parent_") || starts_with(r, "singlet_axes_");
}

// "{}" placeholders filled in order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  // Only an opening brace directly followed by a closing one is a placeholder. Inserted values are
  // not scanned again, so a gate name containing braces is kept as it is, and placeholders left
  // over after the last value stay in the text.
  std::string out;
  out.reserve(pattern.size() + 64);
  auto it = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}' && it != values.end()) {
      out += *it++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// Both parts are views into the string that was split and are valid only as long as it is.
struct Split {
  std::string_view head, rest;
};

// Cuts at the first colon alone, so later colons, for instance inside a channel label, stay in the
// rest. Without a colon the rest is empty.
Split split_once(std::string_view s) {
  const auto colon = s.find(':');
  if (colon == std::string_view::npos) return {s, {}};
  return {s.substr(0, colon), s.substr(colon + 1)};
}

constexpr std::string_view kHeaderPanel = "The gate was NOT created: its name or channels do not match this panel.";
constexpr std::string_view kHeaderMixed =
    "The gate was NOT created. Its arguments could not describe a usable gate, and its name or channels do not "
    "match this panel:";
constexpr std::string_view kHeaderArguments =
    "The gate was NOT created. Its arguments could not describe a usable gate:";
// Closes a refusal that lists missing markers. It forbids a retry, because no change of name or
// channel can make the file measure them.
constexpr std::string_view kMissingClose =
    "Do not propose this gate again in any form. Tell the user plainly which marker is missing from this file and "
    "that populations defined by it cannot be gated here; then continue with any other requested gate this panel "
    "does measure, or finish your reply.";
constexpr std::string_view kMarkerGuidance =
    "Name a gate only after markers its own channels carry, or that its parent gates already selected (set "
    "parent_gate_name to that parent). If a requested marker is missing, or only inside a multi-marker channel, do "
    "not propose that gate at all: tell the user which marker is missing.";
// The braces in this example are literal text, as the string is appended directly and does not
// pass through fill.
constexpr std::string_view kFixHint =
    "To fix this, call analyze_distributions with the channel indices you intend to gate, for example "
    "{\"parameter_indices\": [0, 1]}. It returns each channel's min, max and percentiles. Then call create_gate "
    "again with coordinates inside that range.";

}  // namespace

std::vector<std::string> missing_marker_names(std::span<const std::string> reasons) {
  constexpr std::string_view kNotInPanel = "marker_not_in_panel:";
  constexpr std::string_view kOnlyCombined = "marker_only_in_combined_channel:";
  std::vector<std::string> out;
  for (std::string_view r : reasons) {
    if (starts_with(r, kNotInPanel)) {
      // Everything after the prefix is the marker here, whereas the combined code below carries a
      // channel text after a second colon that must be cut off. Duplicates are kept, in the order
      // of the reasons.
      out.emplace_back(r.substr(kNotInPanel.size()));
    } else if (starts_with(r, kOnlyCombined)) {
      out.emplace_back(split_once(r.substr(kOnlyCombined.size())).head);
    }
  }
  return out;
}

std::string gate_reason_sentence(const std::string& reason) {
  // For "marker_not_on_gate_axes:CD4:[0] FSC-A ()" the code is the part before the first colon,
  // the detail is "CD4:[0] FSC-A ()", the marker CD4 and the rest "[0] FSC-A ()". Sentences about
  // one marker and a channel use the last two; the others take the whole detail.
  const auto [code, detail] = split_once(reason);
  const auto [marker, rest] = split_once(detail);
  if (code == "inverted_interval") return fill("the interval is inverted — min must be less than max ({}).", {detail});
  if (code == "unknown_gate_type") return fill("unknown gate type ({}).", {detail});
  if (code == "vertex_not_a_pair" || code == "vertex_not_numeric")
    return fill("a polygon vertex is not a numeric [x, y] pair ({}).", {detail});
  // The detail is the parent as the call gave it, quoted so that the model can see which name
  // failed.
  if (code == "parent_unresolved")
    return fill(
        "parent '{}' is neither a gate proposed earlier in this conversation nor exactly one existing gate, so the "
        "gate would have nothing to sit under. Set parent_gate_name to the EXACT name of a gate you proposed (or that "
        "list_gates shows), or omit it for a top-level gate.",
        {detail});
  if (code == "missing_coordinate") return fill("a required coordinate is missing ({}).", {detail});
  // This code has no second part, so the detail is the marker itself and fills all three places.
  if (code == "marker_not_in_panel")
    return fill(
        "the name claims {}, but no channel in this file is annotated {}, so {} is not measured here. This is final: "
        "do NOT retry it under another name or on another channel.",
        {detail, detail, detail});
  if (code == "parameter_out_of_range")
    return fill("a channel index does not exist in this file ({}). Call list_parameters to see the valid indices.",
                {detail});
  if (code == "marker_not_on_gate_axes")
    return fill(
        "the name claims {}, but the gate's channels ({}) do not carry it and no parent gate selected it. Gate a "
        "marker on the channel list_parameters annotates with it, or, if this gate sits under a gate that selected "
        "{}, set parent_gate_name to that gate.",
        {marker, rest, marker});
  if (code == "polygon_needs_3_vertices") return fill("a polygon needs at least 3 vertices ({}).", {detail});
  if (code == "coords_disjoint_from_data")
    return fill("the gate does not overlap the data at all ({}), so it would contain zero events.", {detail});
  if (code == "missing_x_parameter_index") return fill("this gate type needs an x_parameter_index ({}).", {detail});
  if (code == "missing_y_parameter_index") return fill("this gate type needs a y_parameter_index ({}).", {detail});
  if (code == "coordinates_not_an_object") return "coordinates must be an object.";
  if (code == "arguments_not_an_object")
    return "the arguments must be a JSON object with the gate's name, gate_type, channel indices and coordinates.";
  // The channel comes first in this sentence, so rest is passed before marker; fill goes by
  // position alone.
  if (code == "marker_in_combined_channel")
    return fill(
        "{} names several markers: it is a combined dump/lineage channel and cannot show which one is positive, so "
        "it cannot define {}+ on its own. Gate it only as a whole, named so (e.g. 'Lin+' or 'Lin-').",
        {rest, marker});
  if (code == "singlet_axes_not_a_pulse_pair")
    return fill(
        "a singlet gate must plot one scatter (or DNA-dye) parameter's area against its height or width, e.g. FSC-A "
        "vs FSC-H or SSC-A vs SSC-W; {} is not such a pair.",
        {detail});
  if (code == "coords_look_like_0_100_default")
    return fill(
        "the coordinates look like a 0-100 placeholder, but this channel's data does not run 0-100 ({}). Use the "
        "channel's real values.",
        {detail});
  if (code == "marker_only_in_combined_channel")
    return fill(
        "{} is not measured on its own anywhere in this file: only {}, a combined dump/lineage channel, carries it, "
        "and it cannot show which of its markers is positive. This is final: do NOT retry {}+ under another name or "
        "on another channel. Only the whole cocktail can be gated, named so (e.g. 'Lin+' or 'Lin-').",
        {marker, rest, marker});
  // A code without a sentence is returned unchanged, so the model still sees it instead of an
  // empty line.
  return reason;
}

std::string render_gate_refusal(std::span<const std::string> reasons) {
  std::size_t panel = 0;
  bool marker_reason = false;
  for (std::string_view r : reasons) {
    // The bool adds 0 or 1, which makes this a count of panel reasons.
    panel += is_panel_reason(r);
    marker_reason = marker_reason || starts_with(r, "marker_");
  }
  // Decides both the header and the final hint. One panel reason among two gives the mixed header;
  // two of two give the panel header and no hint about coordinates.
  const bool all_panel = panel == reasons.size();
  std::string out(all_panel ? kHeaderPanel : panel > 0 ? kHeaderMixed : kHeaderArguments);
  for (const std::string& r : reasons) {
    out += "\n  - ";
    out += gate_reason_sentence(r);
  }
  const std::vector<std::string> missing = missing_marker_names(reasons);
  // Missing markers take priority over the general guidance: both texts advise on markers, and the
  // closing for missing ones is final.
  if (!missing.empty()) {
    out += '\n';
    out += kMissingChannelPrefix;
    for (std::size_t i = 0; i < missing.size(); ++i) {
      if (i) out += ", ";
      out += missing[i];
    }
    out += ".\n";
    out += kMissingClose;
  } else if (marker_reason) {
    out += '\n';
    out += kMarkerGuidance;
  }
  // The advice to read the channel's range helps with argument problems only, so a pure panel
  // mismatch goes without it.
  if (!all_panel) {
    out += '\n';
    out += kFixHint;
  }
  return out;
}

GateFailureKind gate_refusal_kind(std::span<const std::string> reasons) {
  std::size_t panel = 0;
  for (std::string_view r : reasons) panel += is_panel_reason(r);
  // The comparison matches the one in render_gate_refusal, so the kind agrees with the header. An
  // empty list would count as a panel mismatch, since 0 equals 0, so callers should pass at least
  // one reason.
  if (panel == reasons.size()) return GateFailureKind::PanelMismatch;
  // With no panel reason the kind is DisjointFromData, whichever argument problem caused it, such
  // as a missing coordinate or an unknown type.
  return panel > 0 ? GateFailureKind::Mixed : GateFailureKind::DisjointFromData;
}

std::string render_placeholder_note(std::span<const std::string> warnings) {
  constexpr std::string_view kPrefix = "coords_look_like_0_100_default:";
  std::string lines;
  for (std::string_view w : warnings) {
    // Other warnings add no line of their own, but the note still appears when the list is not
    // empty.
    if (!starts_with(w, kPrefix)) continue;
    const std::string_view detail = w.substr(kPrefix.size());
    lines += "\n  - ";
    const auto colon = detail.find(':');
    // A detail without a second part is printed as it stands.
    if (colon == std::string_view::npos) {
      lines += detail;
      continue;
    }
    std::string_view rest = detail.substr(colon + 1);
    // Nine is the length of "data_max_". The detail "x:data_max_262144" thus becomes "the x
    // channel's data reaches 262144."
    if (rest.starts_with("data_max_")) rest.remove_prefix(9);
    lines += fill("the {} channel's data reaches {}.", {detail.substr(0, colon), rest});
  }
  // Returning an empty string lets the caller append the note without a condition.
  if (warnings.empty()) return {};
  std::string out =
      "\n\nNote: the coordinates look like a 0-100 placeholder rather than values read from this channel.";
  out += lines;
  out +=
      "\nThe gate was still prepared. If that was not deliberate, call analyze_distributions with the channel "
      "indices — for example {\"parameter_indices\": [0, 1]} — and create it again using the real range.";
  return out;
}

// Describes the proposal from the arguments alone, with stand-by wording for an absent name or
// type. It says twice that the gate is pending or already proposed, so that its absence from
// list_gates does not lead the model to send it again.
std::string render_pending_gate_text(const Json& arguments) {
  const std::string name = text_argument(arguments, "name").value_or("Unnamed Gate");
  const std::string type = text_argument(arguments, "gate_type").value_or("rectangle");
  const auto gate_id = text_argument(arguments, "gate_id");
  const auto requested = text_argument(arguments, "requested_name");
  std::string out = gate_id ? fill("Gate '{}' ({}) proposed with id {}.", {name, type, *gate_id})
                            : fill("Gate '{}' ({}) proposed.", {name, type});
  // The extra sentence appears only when requested_name is present, and it ties the name asked for
  // to the one in use, so that later calls refer to the right gate.
  if (requested)
    out += fill(" A gate named '{}' already exists, so this one is named '{}'; refer to it by that name or its id.",
                {*requested, name});
  out +=
      " It is PENDING the analyst's approval and is not in the hierarchy yet, so list_gates and evaluate_gate will "
      "not show it — that is expected.";
  // A child can refer to this gate before approval. The id is offered first when there is one, and
  // the name works in both cases.
  out += gate_id ? fill(" A child gate may use parent_gate_id '{}' (or parent_gate_name '{}').", {*gate_id, name})
                 : fill(" A child gate may use parent_gate_name '{}'.", {name});
  out += " Do not propose it again: continue with the next distinct gate requested, or finish your reply.";
  return out;
}

}  // namespace qv::ai
