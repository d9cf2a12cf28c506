/*
 * Checks the JSON message array that to_openai_messages builds from a ProviderChatRequest. Small
 * builders make single messages, req wraps them into a request, and each test compares the result
 * with parsed JSON, so spacing in the expected text does not count. The tests cover where system
 * text goes, which neighbours merge, and how tool-call arguments are written.
 */
#include "core/ai/wire/openai_messages.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

ChatMessage msg(ChatRole role, std::string content) {
  ChatMessage m;
  m.role = role;
  m.content = std::move(content);
  return m;
}

// Sets tool_calls even when the list is empty. The merge test needs that: a set but empty list
// must come out as "tool_calls":[], unlike an assistant message that never had one.
ChatMessage assistant_calls(std::string content, std::vector<ToolCall> calls) {
  ChatMessage m = msg(ChatRole::Assistant, std::move(content));
  m.tool_calls = std::move(calls);
  return m;
}

ChatMessage tool_result(std::optional<std::string> id, std::string content) {
  ChatMessage m = msg(ChatRole::Tool, std::move(content));
  m.tool_call_id = std::move(id);
  return m;
}

ProviderChatRequest req(std::optional<std::string> system, std::vector<ChatMessage> messages) {
  ProviderChatRequest r;
  r.system_prompt = std::move(system);
  r.messages = std::move(messages);
  return r;
}

// System text is collected from the request first and then from System messages wherever they
// stand: "A", "B", "" and "C" give "A\n\nB\n\nC", although C follows the user message.
TEST(OpenAiMessages, SystemTextsJoinAndArePlacedOnce) {
  using R = ChatRole;
  struct Case {
    const char* name;
    ProviderChatRequest request;
    // True asks for one leading system object. False puts the text in front of the first user
    // message, or in a new leading user object when there is none.
    bool system_as_message;
    const char* expected;
  } cases[] = {
      {"no system text, either flag", req(std::nullopt, {msg(R::User, "hi")}), false,
       R"([{"content":"hi","role":"user"}])"},
      {"no system text, as message", req("", {msg(R::User, "hi")}), true, R"([{"content":"hi","role":"user"}])"},
      {"request text then system messages, empty one adds nothing",
       req("A", {msg(R::System, "B"), msg(R::System, ""), msg(R::User, "q"), msg(R::System, "C")}), true,
       R"([{"content":"A\n\nB\n\nC","role":"system"},{"content":"q","role":"user"}])"},
      {"folded into the first user message only",
       req("S", {msg(R::User, "one"), msg(R::Assistant, "a"), msg(R::User, "two")}), false,
       R"([{"content":"S\n\none","role":"user"},{"content":"a","role":"assistant"},{"content":"two","role":"user"}])"},
      {"first user message empty", req("S", {msg(R::User, "")}), false, R"([{"content":"S\n\n","role":"user"}])"},
      {"no user message: a leading user object", req("S", {msg(R::Assistant, "a")}), false,
       R"([{"content":"S","role":"user"},{"content":"a","role":"assistant"}])"},
      {"system message never merged with the user after it", req("S", {msg(R::User, "u")}), true,
       R"([{"content":"S","role":"system"},{"content":"u","role":"user"}])"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_openai_messages(c.request, c.system_as_message), parse_json(c.expected)) << c.name;
  }
}

TEST(OpenAiMessages, NeighboursOfOneRoleMergeUnlessTheyCarryToolFields) {
  using R = ChatRole;
  // The keys are given as z, a and expected back as a, z, so the serialised text has sorted keys.
  ToolCall call{"c1", "get_gate_stats", parse_json(R"({"z":1,"a":"x"})")};
  // Empty text is dropped beside tool_calls but kept as "" on the plain last message. The two tool
  // results stay apart because each carries its own id, and a missing id becomes "".
  auto r = req(std::nullopt, {msg(R::User, "1"), msg(R::User, "2"), msg(R::User, "3"), msg(R::Assistant, "a"),
                              msg(R::Assistant, "b"), assistant_calls("", {}), assistant_calls("", {call}),
                              tool_result("c1", "r1"), tool_result(std::nullopt, "r2"), msg(R::Assistant, "")});
  EXPECT_EQ(to_openai_messages(r, false), parse_json(R"([
    {"content":"1\n\n2\n\n3","role":"user"},
    {"content":"a\n\nb","role":"assistant"},
    {"role":"assistant","tool_calls":[]},
    {"role":"assistant","tool_calls":[{"function":{"arguments":"{\"a\":\"x\",\"z\":1}","name":"get_gate_stats"},"id":"c1","type":"function"}]},
    {"content":"r1","role":"tool","tool_call_id":"c1"},
    {"content":"r2","role":"tool","tool_call_id":""},
    {"content":"","role":"assistant"}])"));
}

// Arguments are sent as a string holding JSON, not as a nested object. An argument that is itself
// a JSON string is therefore quoted and escaped once more, and null becomes the text null.
TEST(OpenAiMessages, ArgumentsTravelAsCompactJsonText) {
  struct Case {
    const char* arguments;
    const char* text;
  } cases[] = {{R"({"gate": "Live", "n": [1, 2]})", R"({"gate":"Live","n":[1,2]})"},
               {R"("{\"a\":1}")", R"("{\"a\":1}")"},
               {"null", "null"}};
  for (const auto& c : cases) {
    auto r = req(std::nullopt, {assistant_calls("x", {ToolCall{"i", "t", parse_json(c.arguments)}})});
    Json out = to_openai_messages(r, true);
    EXPECT_EQ(out[0]["tool_calls"][0]["function"]["arguments"], c.text) << c.arguments;
    EXPECT_EQ(out[0]["content"], "x");
  }
}

}  // namespace
}  // namespace qv::ai
