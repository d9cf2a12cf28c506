/*
 * Covers the small classification step around a language model: the cache key for a conversation,
 * the request sent to the model and the reading of its reply. Keys are compared with values
 * computed in Python, and the request is compared as exact text. Reply reading is deliberately
 * forgiving, so its table mixes clean JSON, JSON inside prose and broken text, and checks
 * separately whether the resulting verdict is confident enough to count.
 */
#include "core/ai/intent/intent_classifier.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/json.hpp"
#include "core/siphash.hpp"
#include "tests/support/test_env.hpp"

namespace qv::ai {
namespace {

ChatMessage msg(ChatRole role, std::string text) {
  ChatMessage m;
  m.role = role;
  m.content = std::move(text);
  return m;
}

// Any text other than the three named ones becomes System, so a misspelt role in the fixture would
// show up only as a wrong key.
ChatRole role_of(const std::string& r) {
  if (r == "user") return ChatRole::User;
  if (r == "assistant") return ChatRole::Assistant;
  if (r == "tool") return ChatRole::Tool;
  return ChatRole::System;
}

// Keys from Python's SipHash-1-3 (tools/reference/intent_cache_keys.py).
TEST(IntentCacheKey, EqualsPythonsSipHash) {
  Json doc = parse_json(test::read_file(test::fixture("ai/intent_cache_keys.json")));
  // A lower bound rather than an exact count: cases may be added, but an emptied or shortened
  // fixture cannot pass by looping over nothing.
  ASSERT_GE(doc["cases"].size(), 8u);
  for (const auto& c : doc["cases"]) {
    std::vector<ChatMessage> messages;
    for (const auto& m : c["messages"]) messages.push_back(msg(role_of(m["role"]), m["content"]));
    auto key = intent_cache_key(messages);
    // A null key in the fixture stands for a conversation that must yield no key at all.
    if (c["key"].is_null()) {
      EXPECT_FALSE(key) << c["note"];
    } else {
      ASSERT_TRUE(key) << c["note"];
      EXPECT_EQ(hex64(*key), c["key"].get<std::string>()) << c["note"];
    }
  }
}

TEST(ClassifierRequest, ExactTextWithAndWithoutAssistantExcerpt) {
  // 601 characters, the first one two bytes wide: the excerpt drops exactly it.
  std::string assistant = "\u00E9" + std::string(599, 'x') + "\u3042";
  // The excerpt holds 600 characters, here 602 bytes because the last one takes three, so counting
  // bytes would give another text. The user's message is trimmed at both ends before it is quoted.
  auto req =
      build_classifier_request({msg(ChatRole::Assistant, assistant), msg(ChatRole::User, "  What are CD4 cells?\n")});
  ASSERT_TRUE(req);
  ASSERT_EQ(req->messages.size(), 1u);
  const ChatMessage& m = req->messages[0];
  EXPECT_EQ(m.role, ChatRole::User);
  EXPECT_FALSE(m.tool_call_id);
  EXPECT_FALSE(m.tool_calls);
  EXPECT_FALSE(m.raw_content);
  EXPECT_EQ(m.content, "The assistant's previous message ended:\n\"\"\"\n" + std::string(599, 'x') +
                           "\u3042\n\"\"\"\n\nThe user's latest message:\n\"\"\"\nWhat are CD4 cells?\n\"\"\"");
  EXPECT_TRUE(req->tools.empty());
  EXPECT_EQ(req->max_tokens, 512u);
  ASSERT_TRUE(req->system_prompt);
  EXPECT_EQ(*req->system_prompt, classifier_system_text());

  auto first = build_classifier_request({msg(ChatRole::User, "gate it")});
  ASSERT_TRUE(first);
  // Without an earlier assistant message the whole first block is left out, not written with an
  // empty quote.
  EXPECT_EQ(first->messages[0].content, "The user's latest message:\n\"\"\"\ngate it\n\"\"\"");
  // No user message means there is nothing to classify, and no request is built.
  EXPECT_FALSE(build_classifier_request({msg(ChatRole::Assistant, "hi")}));
}

TEST(ClassifierRequest, SystemTextIsSevenLines) {
  std::string_view t = classifier_system_text();
  // Six line breaks with none at the end make seven lines.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 6);
  EXPECT_NE(t.back(), '\n');
  EXPECT_EQ(t.substr(0, 30), "You classify the latest user m");
  EXPECT_NE(t.find("(\"can you gate \u2026?\") is an action."), std::string_view::npos);
  EXPECT_TRUE(t.ends_with("your whole reply is the JSON object."));
}

TEST(ClassifierReply, LenientReading) {
  const double nan = std::nan("");
  struct Case {
    const char* reply;
    std::optional<IntentKind> intent;
    double confidence;
    bool counts;
  };
  using K = IntentKind;
  // Confidence may be a number or numeric text and is not clamped, so 7 stays 7. Anything else
  // reads as 0, and the verdict then does not count even with a known intent. The limit lies above
  // 0.55 and no higher than 0.6, which itself counts. With a repeated key the last one wins, and
  // intent names must match in letter case, though blanks around them are ignored.
  const Case cases[] = {
      {"```json\n{\"intent\": \"question\", \"confidence\": 0.55}\n```", K::Question, 0.55, false},
      {"```json\n{\"intent\": \"question\", \"confidence\": 0.6}\n```", K::Question, 0.6, true},
      {"Sure! {\"intent\":\"data_question\",\"confidence\":\"0.8\"} done", K::DataQuestion, 0.8, true},
      {"{\"intent\": \" chat \", \"confidence\": 1}", K::Chat, 1.0, true},
      {"{\"intent\": \"data_question\", \"confidence\": 7}", K::DataQuestion, 7.0, true},
      {"{\"intent\": \"chat\", \"intent\": \"action\", \"confidence\": 0.9}", K::Action, 0.9, true},
      {"{\"intent\":\"Action\",\"confidence\":0.9}", std::nullopt, 0, false},
      {"{\"intent\":\"chat\",\"confidence\":\"NaN\"}", K::Chat, nan, false},
      {"{\"intent\":\"chat\",\"confidence\":true}", K::Chat, 0, false},
      {"{\"intent\":\"chat\"}", K::Chat, 0, false},
      {"{\"confidence\": 0.9, \"intent\": 5}", std::nullopt, 0, false},
      {"intent: chat", std::nullopt, 0, false},
      // Braces that do not parse: the raw text is scanned.
      {"{\"intent\": \"chat\", \"confidence\": {\"x\": 1}}", K::Chat, 0, false},
      {"{not json} \"intent\":\"question\",\"confidence\":0.9", K::Question, 0.9, true},
      {"The answer is \"intent\": \"action\", \"confidence\": 0.95", K::Action, 0.95, true},
      {"\"intent\" : : \"chat\" and \"confidence\": \"0.7\"", K::Chat, 0.7, true},
      {"\"intent\":\"question\",\"confidence\":0.9.5", K::Question, 0, false},
      {"\"intent\": chat, \"confidence\": 0.9", std::nullopt, 0, false},
      {"\"intent\": \"maybe\", \"confidence\": 0.9", std::nullopt, 0, false},
      {"\"intent\": \"chat", std::nullopt, 0, false},
      {"", std::nullopt, 0, false},
  };
  for (const auto& c : cases) {
    ClassifierVerdict v = read_classifier_reply(c.reply);
    EXPECT_EQ(v.intent, c.intent) << c.reply;
    // NaN compares unequal even to itself, so it needs its own check; the equality below would
    // fail for it.
    if (std::isnan(c.confidence)) {
      EXPECT_TRUE(std::isnan(v.confidence)) << c.reply;
    } else {
      EXPECT_DOUBLE_EQ(v.confidence, c.confidence) << c.reply;
    }
    EXPECT_EQ(verdict_counts(v), c.counts) << c.reply;
  }
}

}  // namespace
}  // namespace qv::ai
