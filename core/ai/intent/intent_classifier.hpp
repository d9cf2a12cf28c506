// The text side of the short model call that classifies a message when the
// rules cannot: the key its verdicts are cached under, the request it sends,
// and the lenient reader of its reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ai/chat.hpp"
#include "core/ai/intent/intent_kind.hpp"

namespace qv::ai {

inline constexpr std::uint64_t kClassifierMaxTokens = 512;
// Characters (not bytes) of the assistant's previous message shown to the classifier.
inline constexpr std::size_t kClassifierExcerptChars = 600;
inline constexpr double kClassifierMinConfidence = 0.6;

// SipHash-1-3 (zero keys) over the user message as sent and 0xFF, the
// previous-assistant flag as 8 little-endian bytes, and when there is one the
// assistant message as sent and 0xFF. None without a user message.
std::optional<std::uint64_t> intent_cache_key(const std::vector<ChatMessage>& messages);

// The classifier's definition of the four intents (seven lines).
std::string_view classifier_system_text();

// One user message quoting the assistant's last 600 characters (when there
// is a previous assistant message) and the trimmed user message; no tools,
// 512 tokens. None without a user message.
std::optional<ProviderChatRequest> build_classifier_request(const std::vector<ChatMessage>& messages);

struct ClassifierVerdict {
  std::optional<IntentKind> intent;
  double confidence = 0;
};

// The first {...} of the reply read as JSON, else a scan of the raw text for
// "intent" and "confidence". Never fails; an unreadable reply has no intent.
ClassifierVerdict read_classifier_reply(std::string_view text);

// The verdict is used: an intent, and a confidence of at least 0.6 (NaN never).
bool verdict_counts(const ClassifierVerdict& v);

}  // namespace qv::ai
