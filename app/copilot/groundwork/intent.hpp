// Deciding what a Copilot turn's latest message asks for, which fixes the
// tools and budget of the turn: the page's hint, the word rules, the cache of
// earlier verdicts, then a short classifier call of the turn's own provider
// under a time-out; action when none of them gives a confident verdict.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/copilot/groundwork/classifier_backoff.hpp"
#include "app/providers/settings.hpp"
#include "core/ai/chat.hpp"
#include "core/ai/intent/intent_kind.hpp"
#include "core/json.hpp"

namespace qv::ai {

inline constexpr std::chrono::seconds kCloudClassifierTimeout{3};
inline constexpr std::chrono::seconds kLocalClassifierTimeout{8};

struct ClassifierPolicy {
  std::chrono::nanoseconds timeout{0};
  bool allowed = false;
  bool read_only = false;
  // The local engine: a time-out arms the ten-minute back-off.
  bool arms_backoff = false;
};

// claude, bedrock, managed: 3 s; openai: never; local: 8 s unless the
// back-off deadline is still ahead of `now`.
ClassifierPolicy classifier_policy_for(ProviderType provider_type, bool read_only, MonotonicTime now = monotonic_now());

struct IntentRecord {
  IntentKind intent = IntentKind::Action;
  IntentSource source = IntentSource::Skipped;
  // Only for model, fallback and timed_out.
  std::uint64_t latency_ms = 0;
  // What the classifier's reply reported, whenever a reply came.
  std::optional<TokenUsage> classifier_usage;
};

// The turn's own copy of its provider, used for the classifier call.
struct ClassifierProvider {
  ProviderType type = ProviderType::Claude;
  ProviderConfig config;
};

struct IntentClock {
  std::function<MonotonicTime()> now = monotonic_now;
};

// The cascade. Never fails: provider errors, refusals, tool calls and unread
// replies give action from fallback, a time-out action from timed_out (and
// arms the back-off for the local engine). At the time-out the call's HTTP
// transfer is stopped and its reply, if one still comes, is dropped.
IntentRecord decide_intent(const std::vector<ChatMessage>& messages, const std::optional<std::string>& intent_hint,
                           const ClassifierPolicy& policy, const ClassifierProvider& provider,
                           const IntentClock& clock = {});

// {"intent", "source", "latency_ms"} as the turn's reply carries it.
Json intent_record_json(const IntentRecord& d);

namespace detail {
// Classifier calls whose thread has not finished yet (a timed-out call ends
// once its transfer has stopped).
std::size_t running_classifier_calls();
}  // namespace detail

}  // namespace qv::ai
