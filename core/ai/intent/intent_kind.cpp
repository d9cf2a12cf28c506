/*
 * Maps the intent and source enums to fixed names, and reads an intent name back from text.
 */
#include "core/ai/intent/intent_kind.hpp"

#include "core/markers/text.hpp"

namespace qv::ai {

const char* intent_kind_name(IntentKind k) {
  switch (k) {
    case IntentKind::Chat: return "chat";
    case IntentKind::Question: return "question";
    case IntentKind::DataQuestion: return "data_question";
    case IntentKind::Action: return "action";
  }
  // Reached only by a value outside the enumerators; each enumerator returns inside the switch.
  return "action";
}

const char* intent_source_name(IntentSource s) {
  switch (s) {
    case IntentSource::Hint: return "hint";
    case IntentSource::FastPath: return "fast_path";
    case IntentSource::Model: return "model";
    case IntentSource::Fallback: return "fallback";
    case IntentSource::TimedOut: return "timed_out";
    case IntentSource::Skipped: return "skipped";
    case IntentSource::Cached: return "cached";
  }
  return "skipped";
}

std::optional<IntentKind> parse_intent_name(std::string_view text) {
  // Labels cut from a model's reply may carry stray spaces, so " action " is accepted, while
  // "Action" gives none because case is not folded.
  std::string_view t = trim_unicode(text);
  if (t == "chat") return IntentKind::Chat;
  if (t == "question") return IntentKind::Question;
  if (t == "data_question") return IntentKind::DataQuestion;
  if (t == "action") return IntentKind::Action;
  return std::nullopt;
}

}  // namespace qv::ai
