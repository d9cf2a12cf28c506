/*
 * Runs decide_intent through its steps: a hint, fixed rules, the verdict cache and a classifier
 * model, with Action as the outcome when none of them settles the turn. The real Claude client
 * talks to a loopback server that hands out queued replies, so the server's request list shows
 * whether a model was called. The cache, back-off, settings and local chat function are
 * process-wide, so the tests that touch them must put them back. Later tests cover time-outs,
 * poisoned locks and the cache under several threads.
 */
#include "app/copilot/groundwork/intent.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "app/copilot/groundwork/classifier_backoff.hpp"
#include "app/copilot/groundwork/intent_cache.hpp"
#include "app/chat/chat_dispatch.hpp"
#include "app/providers/claude_client.hpp"
#include "core/ai/intent/intent_classifier.hpp"
#include "tests/support/loopback_server.hpp"
#include "tests/support/provider_fixture.hpp"

namespace qv::ai {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::ScopedEnv;
using test::ScriptedReply;

ChatMessage msg(ChatRole role, std::string text) {
  ChatMessage m;
  m.role = role;
  m.content = std::move(text);
  return m;
}

// A null assistant text gives a conversation with the user's message alone. The assistant message
// matters because both the rules and the cache depend on what the user is answering.
std::vector<ChatMessage> after(const char* assistant, std::string user) {
  std::vector<ChatMessage> m;
  if (assistant) m.push_back(msg(ChatRole::Assistant, assistant));
  m.push_back(msg(ChatRole::User, std::move(user)));
  return m;
}

// Builds a reply body in the Messages API form. The 120 input and 9 output tokens are the usage
// expected later, and a tool call also changes the stop reason, so the two agree as in a real
// reply.
std::string claude_body(const std::string& text, bool tool_call = false) {
  Json content = Json::array();
  content.push_back(Json{{"type", "text"}, {"text", text}});
  if (tool_call)
    content.push_back(Json{{"type", "tool_use"}, {"id", "t1"}, {"name", "list_gates"}, {"input", Json::object()}});
  Json body{{"content", content},
            {"stop_reason", tool_call ? "tool_use" : "end_turn"},
            {"usage", Json{{"input_tokens", 120}, {"output_tokens", 9}}}};
  return dump_json(body);
}

ScriptedReply text_reply(const std::string& text) { return {200, {}, {claude_body(text)}}; }

// The privacy mode of the process-wide settings, put back afterwards.
class PrivacyModeScope {
 public:
  // Takes the old mode and sets the new one inside a single callback, leaving no gap between the
  // two in which another change could be lost.
  explicit PrivacyModeScope(PrivacyMode m) {
    old_ = ai_settings_state().with([&](AiSettings& s) { return std::exchange(s.privacy_mode, m); });
  }
  ~PrivacyModeScope() {
    ai_settings_state().with([&](AiSettings& s) { s.privacy_mode = old_; });
  }

 private:
  PrivacyMode old_;
};

// A classifier served by the real Claude client over a loopback server. Each
// test writes messages of its own, so the process-wide cache never answers
// for another test.
class IntentCascade : public ::testing::Test {
 protected:
  // Clears state left by earlier tests outside this fixture too; a stored verdict or an armed
  // back-off would change the source a test sees.
  void SetUp() override {
    detail::reset_intent_cache();
    detail::reset_classifier_backoff();
  }
  void TearDown() override {
    // A timed-out call ends once its transfer has stopped.
    for (int i = 0; i < 500 && detail::running_classifier_calls() > 0; ++i) std::this_thread::sleep_for(10ms);
    detail::reset_intent_cache();
    detail::reset_classifier_backoff();
  }

  ClassifierProvider provider(ProviderType t = ProviderType::Claude) {
    return {t, test::provider_config(t, "sk-classifier", "classifier-model")};
  }
  // Works out the policy afresh on each call, so a back-off armed earlier in the test takes
  // effect. Tests that need a shorter time-out or their own clock call decide_intent directly.
  IntentRecord decide(const std::vector<ChatMessage>& m, std::optional<std::string> hint = std::nullopt,
                      ProviderType t = ProviderType::Claude, bool read_only = false) {
    return decide_intent(m, hint, classifier_policy_for(t, read_only), provider(t));
  }

  LoopbackServer server;
  // Must be declared after server: members are initialised in order, and this one needs the
  // server's origin. It is also destroyed first, before the server goes away.
  ScopedEnv origin{"QUARIVENT_AI_ORIGIN_OVERRIDE", server.origin()};
};

// Compares names instead of enum values, so a failure prints readable words next to the case's
// description.
void expect_decision(const IntentRecord& d, IntentKind k, IntentSource s, const std::string& what) {
  EXPECT_STREQ(intent_kind_name(d.intent), intent_kind_name(k)) << what;
  EXPECT_STREQ(intent_source_name(d.source), intent_source_name(s)) << what;
}

TEST_F(IntentCascade, HintRulesAndReadOnlyTurnsCallNoModel) {
  using K = IntentKind;
  using S = IntentSource;
  struct Case {
    std::vector<ChatMessage> messages;
    std::optional<std::string> hint;
    ProviderType provider;
    bool read_only;
    K intent;
    S source;
  };
  // The order of the steps shows in the cases. "hello" with the hint " action\n" gives Hint, so
  // the hint is trimmed and comes before the rules. A short answer is read against the assistant's
  // question: "Yes please" after an offer to gate is an Action, "No thanks" is Chat. Without a
  // user message at the end there is nothing to classify, and the turn is Skipped.
  const Case cases[] = {
      {after(nullptr, ""), std::nullopt, ProviderType::Claude, false, K::Chat, S::FastPath},
      {after(nullptr, " \t"), std::nullopt, ProviderType::Claude, false, K::Chat, S::FastPath},
      {{msg(ChatRole::Assistant, "Hello")}, std::nullopt, ProviderType::Claude, false, K::Action, S::Skipped},
      {after("Shall I gate the B cells?", "No thanks"), std::nullopt, ProviderType::Claude, false, K::Chat,
       S::FastPath},
      {after("Would you like me to gate the CD4+ T cells?", "Yes please"), std::nullopt, ProviderType::Claude, false,
       K::Action, S::FastPath},
      {after(nullptr, "How many events are in this file?"), "data_question", ProviderType::Claude, false,
       K::DataQuestion, S::Hint},
      {after(nullptr, "hello"), " action\n", ProviderType::Claude, false, K::Action, S::Hint},
      // A hint with a capital letter is no hint; OpenAI never classifies.
      {after(nullptr, "How many events?"), "Data_question", ProviderType::OpenAi, false, K::Action, S::Skipped},
      {after(nullptr, "Gate the lymphocytes"), std::nullopt, ProviderType::OpenAi, false, K::Action, S::Skipped},
      // Read-only turns: rules only, the hint ignored.
      {after(nullptr, "thanks"), "question", ProviderType::Claude, true, K::Chat, S::FastPath},
      {after(nullptr, "What is FSC?"), "question", ProviderType::Claude, true, K::Action, S::Skipped},
  };
  for (const auto& c : cases) {
    IntentRecord d = decide(c.messages, c.hint, c.provider, c.read_only);
    std::string what = c.messages.back().content + " / " + c.hint.value_or("(no hint)");
    expect_decision(d, c.intent, c.source, what);
    // Zero latency and no usage are what a record carries when no classifier was asked.
    EXPECT_EQ(d.latency_ms, 0u) << what;
    EXPECT_FALSE(d.classifier_usage) << what;
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(IntentCascade, ClassifierRepliesThroughTheClaudeClient) {
  using K = IntentKind;
  using S = IntentSource;
  struct Case {
    const char* user;
    ScriptedReply reply;
    K intent;
    S source;
    bool usage;
  };
  // A verdict counts from a confidence of 0.6, so 0.55 falls back. Code fences and text around the
  // JSON object are accepted, but "intent: chat" has no object to read. A reply with a tool call
  // is refused even at confidence 1. Usage is kept for these refused replies, since the tokens
  // were spent; an HTTP error or an unreadable body has none.
  const Case cases[] = {
      {"Which gate holds the most events? (a)",
       text_reply("```json\n{\"intent\": \"question\", \"confidence\": 0.55}\n```"), K::Action, S::Fallback, true},
      {"Which gate holds the most events? (b)",
       text_reply("```json\n{\"intent\": \"question\", \"confidence\": 0.6}\n```"), K::Question, S::Model, true},
      {"How many CD3+ events do I have?",
       text_reply("Here it is: {\"intent\": \"data_question\", \"confidence\": 0.92} I hope that helps."),
       K::DataQuestion, S::Model, true},
      {"nice plot, love it", text_reply("intent: chat"), K::Action, S::Fallback, true},
      {"show me the gates",
       {200, {}, {claude_body("{\"intent\": \"chat\", \"confidence\": 1}", true)}},
       K::Action,
       S::Fallback,
       true},
      {"what now", {500, {}, {"{\"error\": \"overloaded\"}"}}, K::Action, S::Fallback, false},
      {"is it done", {200, {}, {"not json"}}, K::Action, S::Fallback, false},
  };
  // Replies are handed out in the order queued, so the decisions below must run in the same order.
  // A case settled without a call would leave its reply to the next one.
  for (const auto& c : cases) server.queue(c.reply);
  for (const auto& c : cases) {
    IntentRecord d = decide(after("Here are your gates.", c.user));
    expect_decision(d, c.intent, c.source, c.user);
    EXPECT_EQ(d.classifier_usage.has_value(), c.usage) << c.user;
    if (c.usage) {
      EXPECT_EQ(*d.classifier_usage, (TokenUsage{120, 9})) << c.user;
    }
  }
  // One request per case, each the classifier's own.
  auto requests = server.requests();
  // Fatal on purpose, because requests[1] is read next and must exist.
  ASSERT_EQ(requests.size(), std::size(cases));
  Json body = parse_json(requests[1].body);
  EXPECT_EQ(requests[1].target, "/v1/messages");
  EXPECT_EQ(body["model"], "classifier-model");
  EXPECT_EQ(body["max_tokens"], 512);
  EXPECT_EQ(body["system"], std::string(classifier_system_text()));
  EXPECT_FALSE(body.contains("tools"));
  // The conversation had two messages, but the classifier gets a single user message. Its content
  // is compared with build_classifier_request for the same conversation, so the test does not
  // repeat the prompt text.
  ASSERT_EQ(body["messages"].size(), 1u);
  EXPECT_EQ(body["messages"][0]["role"], "user");
  EXPECT_EQ(
      dump_json(body["messages"][0]["content"]),
      dump_json(Json(build_classifier_request(after("Here are your gates.", cases[1].user))->messages[0].content)));

  // The counted verdict was cached: the same message after the same assistant
  // message is answered without a call; after another one it is asked again.
  IntentRecord again = decide(after("Here are your gates.", cases[1].user));
  expect_decision(again, K::Question, S::Cached, "cached");
  EXPECT_EQ(again.latency_ms, 0u);
  EXPECT_FALSE(again.classifier_usage);
  EXPECT_EQ(server.requests().size(), std::size(cases));
  // The user text is unchanged and only the assistant message differs. The new reply says action
  // where the cached verdict says question, so a wrong cache hit would show in the intent as well
  // as in the source.
  server.queue(text_reply("{\"intent\": \"action\", \"confidence\": 0.9}"));
  expect_decision(decide(after("Something else.", cases[1].user)), K::Action, S::Model, "other assistant message");
  // Verdicts that did not count were not cached.
  server.queue(text_reply("{\"intent\": \"question\", \"confidence\": 0.9}"));
  // The first case had confidence 0.55 and fell back. Caching that outcome would have fixed the
  // message to Action; instead the model is asked again and its new verdict counts.
  expect_decision(decide(after("Here are your gates.", cases[0].user)), K::Question, S::Model, "not cached");
}

TEST_F(IntentCascade, PrivacyRefusalFallsBackWithoutACall) {
  // Has to stay in scope during the decision. A refused call is reported as Fallback, not Skipped,
  // because the policy did allow the classifier.
  PrivacyModeScope strict(PrivacyMode::Strict);
  IntentRecord d = decide(after(nullptr, "Gate the monocytes please, quickly"));
  expect_decision(d, IntentKind::Action, IntentSource::Fallback, "refused");
  EXPECT_FALSE(d.classifier_usage);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(IntentCascade, LatencyCountsOnlyTheClassifierCall) {
  // Each reading of the clock is 1,234.9 ms after the one before.
  auto ticks = std::make_shared<int>(0);
  // The counter sits behind a shared_ptr, so copies of the clock go on counting together. Two
  // neighbouring readings differ by 1,234.9 ms, reported as 1234 because the fraction is cut off,
  // not rounded. One extra reading between them would give 2469.
  IntentClock clock{[ticks] { return MonotonicTime{} + (++*ticks) * 1234900us; }};
  server.queue(text_reply("{\"intent\": \"question\", \"confidence\": 0.7}"));
  server.queue({503, {}, {"busy"}});
  auto policy = classifier_policy_for(ProviderType::Claude, false);
  IntentRecord model =
      decide_intent(after(nullptr, "What does a CD45 gate show? (lat)"), std::nullopt, policy, provider(), clock);
  expect_decision(model, IntentKind::Question, IntentSource::Model, "model");
  EXPECT_EQ(model.latency_ms, 1234u);
  IntentRecord failed =
      decide_intent(after(nullptr, "Why are there two peaks? (lat)"), std::nullopt, policy, provider(), clock);
  expect_decision(failed, IntentKind::Action, IntentSource::Fallback, "fallback");
  // A failed call still reports its time, because the turn did wait for it.
  EXPECT_EQ(failed.latency_ms, 1234u);
}

TEST_F(IntentCascade, CloudTimeOutStopsTheTransferAndArmsNoBackoff) {
  // The reply is held back for 2500 ms, far beyond the 150 ms allowed below. It carries a
  // confident chat verdict, so using it by mistake would change the result.
  server.queue({200, {}, {claude_body("{\"intent\": \"chat\", \"confidence\": 1}")}, 2500ms});
  ClassifierPolicy policy = classifier_policy_for(ProviderType::Claude, false);
  ASSERT_TRUE(policy.allowed);
  EXPECT_EQ(policy.timeout, 3s);
  policy.timeout = 150ms;
  auto start = std::chrono::steady_clock::now();
  IntentRecord d = decide_intent(after(nullptr, "Tighten the singlet gate a bit"), std::nullopt, policy, provider());
  expect_decision(d, IntentKind::Action, IntentSource::TimedOut, "timed out");
  EXPECT_FALSE(d.classifier_usage);
  EXPECT_GE(d.latency_ms, 150u);
  // Returning within a second shows that the caller does not wait for the delayed reply.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  // The abandoned call's transfer stops at its next progress check, well
  // before the reply would have come.
  while (detail::running_classifier_calls() > 0 && std::chrono::steady_clock::now() - start < 2400ms) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(detail::running_classifier_calls(), 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2400ms);
  // A cloud time-out leaves local turns free to classify.
  EXPECT_TRUE(classifier_policy_for(ProviderType::Local, false).allowed);
}

// The local engine's chat, as a fake engine over the same scripted server.
ChatReply local_over_loopback(const ProviderConfig& config, const ProviderChatRequest& request) {
  return ClaudeClient(config).chat(request);
}

TEST_F(IntentCascade, LocalTimeOutBacksOffLocalTurnsOnly) {
  // Process-wide, so it stays in place until it is cleared at the end of this test.
  set_local_chat(local_over_loopback);
  ClassifierPolicy local = classifier_policy_for(ProviderType::Local, false);
  ASSERT_TRUE(local.allowed);
  EXPECT_TRUE(local.arms_backoff);
  EXPECT_EQ(local.timeout, 8s);

  server.queue(text_reply("{\"intent\": \"question\", \"confidence\": 0.8}"));
  expect_decision(decide_intent(after(nullptr, "Explain compensation to me (local)"), std::nullopt, local,
                                provider(ProviderType::Local)),
                  IntentKind::Question, IntentSource::Model, "local answers");

  server.queue({200, {}, {claude_body("{\"intent\": \"chat\", \"confidence\": 1}")}, 2000ms});
  local.timeout = 100ms;
  // Taken before the call, so the back-off is armed at this moment or later. At armed_at + 599 s
  // the ten minutes cannot be over, while 601 s after a reading taken once the call has returned
  // is surely past them. The two checks therefore hold however slow the machine is.
  const MonotonicTime armed_at = monotonic_now();
  IntentRecord d = decide_intent(after(nullptr, "Redo the lymphocyte gate (local)"), std::nullopt, local,
                                 provider(ProviderType::Local));
  expect_decision(d, IntentKind::Action, IntentSource::TimedOut, "local time-out");

  // For ten minutes local turns skip the classifier; then it is asked again.
  EXPECT_FALSE(classifier_policy_for(ProviderType::Local, false).allowed);
  EXPECT_FALSE(classifier_policy_for(ProviderType::Local, false, armed_at + 599s).allowed);
  EXPECT_TRUE(classifier_policy_for(ProviderType::Local, false, monotonic_now() + 601s).allowed);
  // Remembers the count so far; the skipped turn and the rule-based turn below must not add to it.
  std::size_t sent = server.requests().size();
  IntentRecord skipped = decide(after(nullptr, "Redo the CD4 gate (local)"), std::nullopt, ProviderType::Local);
  expect_decision(skipped, IntentKind::Action, IntentSource::Skipped, "backed off");
  // The rules and hints still decide local turns.
  expect_decision(decide(after(nullptr, "thanks!"), std::nullopt, ProviderType::Local), IntentKind::Chat,
                  IntentSource::FastPath, "rules");
  EXPECT_EQ(server.requests().size(), sent);

  // A cloud turn in that time still calls its classifier.
  server.queue(text_reply("{\"intent\": \"data_question\", \"confidence\": 0.9}"));
  expect_decision(decide(after(nullptr, "How many events are left after the singlet gate?")), IntentKind::DataQuestion,
                  IntentSource::Model, "cloud during back-off");
  set_local_chat(nullptr);
}

TEST_F(IntentCascade, PoisonedLocksNeitherBlockNorFail) {
  // With the lock poisoned, the back-off reads as not armed and arming it has no effect, so local
  // turns go on using the classifier instead of failing.
  detail::poison_classifier_backoff();
  ClassifierPolicy local = classifier_policy_for(ProviderType::Local, false);
  EXPECT_TRUE(local.allowed);
  arm_classifier_backoff();
  EXPECT_TRUE(classifier_policy_for(ProviderType::Local, false).allowed);

  detail::poison_intent_cache();
  // Two replies are needed because the verdict is not remembered: the second, identical message
  // goes to the model again.
  server.queue(text_reply("{\"intent\": \"question\", \"confidence\": 0.9}"));
  server.queue(text_reply("{\"intent\": \"question\", \"confidence\": 0.9}"));
  auto m = after(nullptr, "What is a fluorochrome? (poisoned)");
  expect_decision(decide(m), IntentKind::Question, IntentSource::Model, "first");
  expect_decision(decide(m), IntentKind::Question, IntentSource::Model, "not cached");
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST(IntentCache, KeepsTheNewest256AndTakesTheOldestMatch) {
  detail::reset_intent_cache();
  for (std::uint64_t k = 0; k < kIntentCacheCapacity; ++k) insert_intent_cache(1000 + k, IntentKind::Question);
  EXPECT_EQ(lookup_intent_cache(1000), IntentKind::Question);
  // A key inserted again gets a second entry, not an update, and the new entry pushes out 1000.
  // The cache now holds 1001 twice, first as Question and then as Chat, and the lookup finds the
  // older one.
  insert_intent_cache(1001, IntentKind::Chat);  // the key again, newer
  EXPECT_FALSE(lookup_intent_cache(1000));      // the oldest went
  EXPECT_EQ(lookup_intent_cache(1001), IntentKind::Question);
  EXPECT_EQ(detail::intent_cache_size(), kIntentCacheCapacity);
  EXPECT_FALSE(lookup_intent_cache(7));

  // Inserts from several threads lose and corrupt nothing.
  detail::reset_intent_cache();
  // Makes 800 distinct keys, t * 100 + i, more than the cache holds. The value follows from the
  // key, so a mixed-up entry can be seen: thread 3 at i = 5 stores key 305 with kind 1.
  constexpr int kThreads = 8, kEach = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) {
        std::uint64_t key = static_cast<std::uint64_t>(t * kEach + i);
        insert_intent_cache(key, static_cast<IntentKind>(key % 4));
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(detail::intent_cache_size(), kIntentCacheCapacity);
  std::size_t found = 0;
  // Which keys survive depends on how the threads were scheduled, so the test tries each key and
  // checks only the number found and their values. As the keys are distinct, the number found must
  // equal the capacity.
  for (std::uint64_t key = 0; key < kThreads * kEach; ++key) {
    if (auto k = lookup_intent_cache(key)) {
      ++found;
      EXPECT_EQ(*k, static_cast<IntentKind>(key % 4));
    }
  }
  EXPECT_EQ(found, kIntentCacheCapacity);
  detail::reset_intent_cache();
}

TEST(IntentRecord, NamesAndLatency) {
  // classifier_usage is left unset, and the JSON has no key for it at all, unlike a missing usage
  // in the turn records, which is written as null.
  IntentRecord d;
  d.intent = IntentKind::DataQuestion;
  d.source = IntentSource::TimedOut;
  d.latency_ms = 3001;
  EXPECT_EQ(dump_json(intent_record_json(d)), R"({"intent":"data_question","source":"timed_out","latency_ms":3001})");
}

}  // namespace
}  // namespace qv::ai
