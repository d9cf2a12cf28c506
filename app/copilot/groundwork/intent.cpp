/*
 * Runs a cascade that stops at the first source to give an intent, so the slow classifier call
 * comes last. That call runs on a blocking-pool thread while the turn waits on a condition
 * variable. The two meet only in a shared PendingCall, whose mutex guards the outcome and whose
 * atomic flag tells the transfer to stop. A verdict that counts goes into the process-wide cache,
 * and a time-out may arm the back-off that later policies read.
 */
#include "app/copilot/groundwork/intent.hpp"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <variant>

#include "app/chat/chat_dispatch.hpp"
#include "app/dispatch/runtime.hpp"
#include "app/net/http_client.hpp"
#include "core/ai/intent/intent_classifier.hpp"
#include "core/ai/intent/intent_rules.hpp"
#include "app/copilot/groundwork/intent_cache.hpp"

namespace qv::ai {

namespace {

std::atomic<std::size_t> g_running_calls{0};

struct CallFailed {};

// One classifier call shared between the turn, which may stop waiting, and
// the blocking-pool thread that runs it.
struct PendingCall {
  std::mutex mutex;
  std::condition_variable done_cv;
  bool done = false;
  std::variant<std::monostate, ChatReply, CallFailed> outcome;
  std::atomic<bool> abandoned{false};
};

enum class CallEnd { Reply, Failed, TimedOut };

CallEnd call_classifier(const ClassifierProvider& provider, ProviderChatRequest request,
                        std::chrono::nanoseconds timeout, ChatReply& reply) {
  // Shared ownership lets the turn return at the time-out while the pool thread goes on using the
  // call; provider and request are captured by value for the same reason.
  auto call = std::make_shared<PendingCall>();
  // Raised before the spawn, so calls still queued are counted too.
  ++g_running_calls;
  Runtime::instance().spawn_blocking([call, provider, request = std::move(request)] {
    // Filled without the lock, as holding it through the transfer would keep the turn from waking
    // at its time-out.
    std::variant<std::monostate, ChatReply, CallFailed> outcome = CallFailed{};
    {
      net::TransferAbortScope stop_when_abandoned([&call] { return call->abandoned.load(); });
      try {
        outcome = chat_with_provider(provider.type, provider.config, request);
      } catch (const std::exception&) {
        outcome = CallFailed{};
      }
    }
    {
      std::lock_guard<std::mutex> g(call->mutex);
      call->outcome = std::move(outcome);
      call->done = true;
    }
    call->done_cv.notify_all();
    --g_running_calls;
  });
  std::unique_lock<std::mutex> lock(call->mutex);
  // The predicate covers a reply that came before the wait began and spurious wake-ups; it is
  // checked once more at the deadline, so a reply finished by then still counts.
  if (!call->done_cv.wait_for(lock, timeout, [&] { return call->done; })) {
    call->abandoned.store(true);
    return CallEnd::TimedOut;
  }
  if (auto* r = std::get_if<ChatReply>(&call->outcome)) {
    reply = std::move(*r);
    return CallEnd::Reply;
  }
  return CallEnd::Failed;
}

std::uint64_t elapsed_ms(MonotonicTime start, MonotonicTime end) {
  if (end <= start) return 0;
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count());
}

}  // namespace

ClassifierPolicy classifier_policy_for(ProviderType provider_type, bool read_only, MonotonicTime now) {
  ClassifierPolicy p;
  p.read_only = read_only;
  p.arms_backoff = provider_type == ProviderType::Local;
  switch (provider_type) {
    case ProviderType::Claude:
    case ProviderType::Bedrock:
    case ProviderType::Managed:
      p.allowed = true;
      p.timeout = kCloudClassifierTimeout;
      break;
    case ProviderType::OpenAi: break;
    case ProviderType::Local:
      if (!classifier_backoff_active(now)) {
        p.allowed = true;
        p.timeout = kLocalClassifierTimeout;
      }
      break;
  }
  return p;
}

IntentRecord decide_intent(const std::vector<ChatMessage>& messages, const std::optional<std::string>& intent_hint,
                           const ClassifierPolicy& policy, const ClassifierProvider& provider,
                           const IntentClock& clock) {
  auto decided = [](IntentKind k, IntentSource s) {
    IntentRecord d;
    d.intent = k;
    d.source = s;
    return d;
  };
  if (policy.read_only) {
    // A read-only turn never asks the model and never takes the hint.
    if (classify_by_rules(messages) == IntentKind::Chat) return decided(IntentKind::Chat, IntentSource::FastPath);
    return decided(IntentKind::Action, IntentSource::Skipped);
  }
  // A hint that parse_intent_name does not know is ignored, and the rules below decide.
  if (intent_hint) {
    if (auto k = parse_intent_name(*intent_hint)) return decided(*k, IntentSource::Hint);
  }
  if (auto k = classify_by_rules(messages)) return decided(*k, IntentSource::FastPath);
  std::optional<std::uint64_t> key = intent_cache_key(messages);
  if (key) {
    if (auto k = lookup_intent_cache(*key)) return decided(*k, IntentSource::Cached);
  }
  std::optional<ProviderChatRequest> request;
  if (policy.allowed) request = build_classifier_request(messages);
  if (!request) return decided(IntentKind::Action, IntentSource::Skipped);

  const MonotonicTime start = clock.now();
  ChatReply reply;
  CallEnd end = call_classifier(provider, std::move(*request), policy.timeout, reply);
  // Action from fallback is the standing answer: the returns below change it only for a time-out
  // or a counted verdict, and each of them carries the latency.
  IntentRecord d = decided(IntentKind::Action, IntentSource::Fallback);
  d.latency_ms = elapsed_ms(start, clock.now());
  if (end == CallEnd::TimedOut) {
    d.source = IntentSource::TimedOut;
    if (policy.arms_backoff) arm_classifier_backoff(clock.now());
    return d;
  }
  if (end == CallEnd::Failed) return d;
  // Taken before the checks below so that usage is reported even when the reply is then rejected.
  d.classifier_usage = reply.usage;
  if (!reply.tool_calls.empty()) return d;
  ClassifierVerdict verdict = read_classifier_reply(reply.content);
  // verdict_counts must hold only for a verdict that has an intent, as it is dereferenced here.
  // Fallback answers are not cached, so they cannot fix the outcome of later turns.
  if (verdict_counts(verdict)) {
    d.intent = *verdict.intent;
    d.source = IntentSource::Model;
    if (key) insert_intent_cache(*key, d.intent);
  }
  return d;
}

Json intent_record_json(const IntentRecord& d) {
  return Json{
      {"intent", intent_kind_name(d.intent)}, {"source", intent_source_name(d.source)}, {"latency_ms", d.latency_ms}};
}

namespace detail {
std::size_t running_classifier_calls() { return g_running_calls.load(); }
}  // namespace detail

}  // namespace qv::ai
