// What the language model reads about a gate it asked for: the refusal
// built from the reason codes of the checks (one sentence per reason, the
// marker guidance, the fix hint), the note on a 0-100 placeholder, and the
// text of a gate prepared for the analyst's approval. Every word is fixed:
// the model acts on these texts.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

// The line of a refusal that names the markers this file does not measure
// (the turn takes them from the result's missing_channels).
inline constexpr std::string_view kMissingChannelPrefix = "Not measured on its own in this file: ";

// The markers that the reasons say this file does not measure on their own,
// in reason order, repeats kept.
std::vector<std::string> missing_marker_names(std::span<const std::string> reasons);

// The sentence of one reason; an unknown code is shown as the whole reason.
std::string gate_reason_sentence(const std::string& reason);

// Needs at least one reason.
std::string render_gate_refusal(std::span<const std::string> reasons);
// The kind of the refusal render_gate_refusal words: every reason about the
// panel, some of them, or none.
GateFailureKind gate_refusal_kind(std::span<const std::string> reasons);

// Appended to the pending text when the checks warned; empty without a
// "coords_look_like_0_100_default" warning among them.
std::string render_placeholder_note(std::span<const std::string> warnings);

// Any JSON value; a value that is not an object reads as an unnamed
// rectangle.
std::string render_pending_gate_text(const Json& arguments);

}  // namespace qv::ai
