/*
 * Prepares a model call that labels the latest user message, derives a cache key from the messages
 * involved, and turns the model's loosely formatted reply into an intent with a confidence. The
 * key and the request select their messages through the same two index functions, so both are
 * empty when there is no user message. A reply is tried as JSON first and scanned as raw text only
 * when that gives no object. verdict_counts then decides whether the result is used. Nothing is
 * kept between calls.
 */
#include "core/ai/intent/intent_classifier.hpp"

#include <string>

#include "core/ai/intent/intent_rules.hpp"
#include "core/markers/text.hpp"
#include "core/siphash.hpp"
#include "core/text/decimal.hpp"

namespace qv::ai {

namespace {

// The four labels must stay spelled as parse_intent_name accepts them, and the two keys as both
// reply readers look them up; a renamed label would come back as no intent.
constexpr std::string_view kSystemText =
    "You classify the latest user message sent to the assistant of a flow cytometry analysis app. Reply with "
    "ONLY one JSON object and no other text, for example: {\"intent\": \"action\", \"confidence\": 0.9}\n"
    "\"intent\" is exactly one of these four labels:\n"
    "- chat: greeting, thanks, acknowledgement, praise, small talk, or declining an offer.\n"
    "- question: a general question that does not need the user's own data.\n"
    "- data_question: asks for information about the user's loaded file, gates, populations or statistics, "
    "without asking for anything to be created or changed.\n"
    "- action: asks the assistant to create, change, redo, fix, apply or delete gates, plots, axes, transforms or "
    "compensation, to make, change or save a figure, graph or chart, to run auto-gating or the gating model, or to "
    "continue; or agrees to an action the assistant offered. A question asking the assistant to do something "
    "(\"can you gate \u2026?\") is an action. A message that also asks for more work or a change (\"thanks, now the B "
    "cells\", \"looks good, but tighten it\") is an action.\n"
    "\"confidence\" is a number from 0.0 to 1.0. The message may be in any language. Do not explain or translate: "
    "your whole reply is the JSON object.";

// The last `n` characters of a text.
std::string_view last_chars(std::string_view s, std::size_t n) {
  std::size_t pos = s.size();
  // Stepping back by whole characters keeps the excerpt from starting inside a UTF-8 sequence; a
  // text shorter than `n` is returned whole.
  for (std::size_t k = 0; k < n && pos > 0; ++k) pos -= utf8_before(s, pos).len;
  return s.substr(pos);
}

// With `quotes` false an opening quote stops the skip, because the caller checks for it; with
// true, a quoted number such as "0.8" is reached as well.
std::size_t skip(std::string_view s, std::size_t i, bool quotes) {
  while (i < s.size()) {
    auto d = utf8_at(s, i);
    if (d.cp == ':' || (quotes && d.cp == '"') || qv::is_white_space(d.cp)) {
      i += d.len;
    } else {
      break;
    }
  }
  return i;
}

ClassifierVerdict scan_raw(std::string_view text) {
  ClassifierVerdict v;
  std::size_t at = text.find("\"intent\"");
  if (at == std::string_view::npos) return v;
  std::size_t i = skip(text, at + 8, false);
  if (i >= text.size() || text[i] != '"') return v;
  std::size_t close = text.find('"', i + 1);
  if (close == std::string_view::npos) return v;
  v.intent = parse_intent_name(text.substr(i + 1, close - i - 1));
  if (!v.intent) return v;
  // From here on an intent is known; without a confidence it stays at 0 and verdict_counts rejects
  // it.
  std::size_t c = text.find("\"confidence\"");
  if (c == std::string_view::npos) return v;
  std::size_t j = skip(text, c + 12, true);
  std::size_t e = j;
  while (e < text.size() && ((text[e] >= '0' && text[e] <= '9') || text[e] == '.')) ++e;
  v.confidence = parse_decimal(text.substr(j, e - j)).value_or(0.0);
  return v;
}

}  // namespace

std::optional<std::uint64_t> intent_cache_key(const std::vector<ChatMessage>& messages) {
  auto user = user_message_index(messages);
  if (!user) return std::nullopt;
  auto prev = previous_assistant_index(messages, *user);
  SipHash13 h;
  h.update(messages[*user].content);
  // 0xFF cannot occur in valid UTF-8, so it marks where the text ends. Full texts are hashed,
  // although the request trims one and excerpts the other, so identical requests can have
  // different keys.
  h.update_byte(0xFF);
  h.update_u64_le(prev ? 1 : 0);
  if (prev) {
    h.update(messages[*prev].content);
    h.update_byte(0xFF);
  }
  return h.finish();
}

std::string_view classifier_system_text() { return kSystemText; }

std::optional<ProviderChatRequest> build_classifier_request(const std::vector<ChatMessage>& messages) {
  auto user = user_message_index(messages);
  if (!user) return std::nullopt;
  auto prev = previous_assistant_index(messages, *user);
  std::string text;
  if (prev) {
    text += "The assistant's previous message ended:\n\"\"\"\n";
    text += last_chars(messages[*prev].content, kClassifierExcerptChars);
    text += "\n\"\"\"\n\n";
  }
  text += "The user's latest message:\n\"\"\"\n";
  text += trim_unicode(messages[*user].content);
  text += "\n\"\"\"";
  ProviderChatRequest req;
  ChatMessage m;
  m.role = ChatRole::User;
  m.content = std::move(text);
  req.messages.push_back(std::move(m));
  req.system_prompt = std::string(kSystemText);
  req.max_tokens = kClassifierMaxTokens;
  return req;
}

ClassifierVerdict read_classifier_reply(std::string_view text) {
  std::size_t open = text.find('{');
  // The first closing brace ends the slice, so {"a":{"b":1},"intent":"chat"} is cut after the 1},
  // fails to parse and goes to scan_raw.
  std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
  if (close != std::string_view::npos) {
    // A repeated key keeps its last value.
    Json obj = Json::parse(text.substr(open, close - open + 1), nullptr, false);
    if (!obj.is_discarded() && obj.is_object()) {
      ClassifierVerdict v;
      auto it = obj.find("intent");
      if (it != obj.end() && it->is_string()) v.intent = parse_intent_name(it->get_ref<const std::string&>());
      if (v.intent) {
        auto c = obj.find("confidence");
        if (c != obj.end() && c->is_number()) {
          v.confidence = c->get<double>();
        } else if (c != obj.end() && c->is_string()) {
          v.confidence = parse_decimal(c->get_ref<const std::string&>()).value_or(0.0);
        }
      }
      // A readable object is final even without a usable intent: {"label":"chat"} returns none and
      // is not scanned again.
      return v;
    }
  }
  return scan_raw(text);
}

bool verdict_counts(const ClassifierVerdict& v) { return v.intent && v.confidence >= kClassifierMinConfidence; }

}  // namespace qv::ai
