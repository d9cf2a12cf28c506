// The word rules that decide an analyst's message without a model call:
// greetings, thanks, declines and answers to the assistant's own offers in
// many languages, with the two text tests they are built from and the two
// message selections every intent step uses.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/ai/chat.hpp"
#include "core/ai/intent/intent_kind.hpp"

namespace qv::ai {

// A fixed list of words or phrases.
using FixedWords = std::span<const std::string_view>;

// The last message of role user.
std::optional<std::size_t> user_message_index(const std::vector<ChatMessage>& messages);
// The closest assistant message before `user` whose text is not blank.
std::optional<std::size_t> previous_assistant_index(const std::vector<ChatMessage>& messages, std::size_t user);

// Lower-cased (U+2019 read as an apostrophe) and split into words of letters,
// digits and apostrophes (apostrophes trimmed from each end): passes with 1 to
// 8 words, each in `words`, one at least in `core`.
bool all_words_in_vocabulary(std::string_view text, FixedWords words, FixedWords core);

// For Japanese, Chinese and Korean: no ASCII letter or digit, and the letters
// and digits from U+00AA on are covered by the phrases, taken greedily
// longest first without backtracking.
bool is_phrase_sequence(std::string_view text, FixedWords phrases);

// Chat, action, or none when the rules cannot tell.
std::optional<IntentKind> classify_by_rules(const std::vector<ChatMessage>& messages);

namespace detail {
// The assistant's message offers something the analyst may accept (a stop
// notice, or a last sentence asking "shall I …?").
bool is_offer(std::string_view assistant_text);
}  // namespace detail

}  // namespace qv::ai
