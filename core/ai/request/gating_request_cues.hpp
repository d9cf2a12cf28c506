// Two tests over the analyst's last message in a Copilot turn: whether an
// assumed action intent really asks for gates (or is a question), and which
// signs of the analyst's own gating method it carries (a control, a histogram,
// quadrants, own axes, a skipped parent, own numbers, existing gates).
// Pure, total and stateless; the word lists cover the languages the Copilot
// answers in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::ai {

// `intent` and `intent_source` as the turn records them (action = 3; sources
// hint 0, fast_path 1, model 2, fallback 3, timed_out 4, skipped 5, cached 6).
// Only an assumed action (fallback, timed_out, skipped) is checked against
// the text.
bool is_gating_action_request(std::uint8_t intent, std::uint8_t intent_source, std::string_view text);

// Zero to seven of "a control", "a histogram", "quadrants", "its own axes",
// "skipping a parent gate", "its own numbers", "its existing gates", in that
// order.
std::vector<std::string> detect_gating_request_cues(std::string_view text);

// Three bytes or more, beginning "cd" and an ASCII digit, or "fsc" / "ssc".
bool is_channel_like_word(std::string_view word);

}  // namespace qv::ai
