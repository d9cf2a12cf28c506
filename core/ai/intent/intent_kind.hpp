// What an analyst's latest message asks for (chat, question, data_question,
// action) and how a turn reached that verdict, with their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv::ai {

// A step that reaches no verdict gives none, never a fifth kind.
enum class IntentKind : std::uint8_t { Chat = 0, Question = 1, DataQuestion = 2, Action = 3 };

enum class IntentSource : std::uint8_t {
  Hint = 0,
  FastPath = 1,
  Model = 2,
  Fallback = 3,
  TimedOut = 4,
  Skipped = 5,
  Cached = 6,
};

// "chat", "question", "data_question", "action".
const char* intent_kind_name(IntentKind k);
// "hint", "fast_path", "model", "fallback", "timed_out", "skipped", "cached".
const char* intent_source_name(IntentSource s);

// White space trimmed, then exactly one of the four lower-case names.
std::optional<IntentKind> parse_intent_name(std::string_view text);

}  // namespace qv::ai
