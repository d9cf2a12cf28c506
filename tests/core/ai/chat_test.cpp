/*
 * Pins how chat messages are read from JSON and how a reply is written back, down to the exact
 * error wording and key order. Reading goes from parsed JSON to typed messages, and a refusal
 * arrives as a JsonError whose text is compared whole. Writing is compared as dumped text, so a
 * reordered or additional key fails. Optional fields get special care on both sides, because
 * absent, null and empty do not mean the same everywhere.
 */
#include "core/ai/chat.hpp"

#include <gtest/gtest.h>

namespace qv::ai {
namespace {

// Returns the refusal text, or an empty string when the messages were accepted, so comparing with
// a non-empty text also proves that the reader threw. Any exception not derived from JsonError
// escapes and fails the test.
std::string read_error(const std::string& text) {
  try {
    read_chat_messages(parse_json(text));
  } catch (const JsonError& e) {
    return e.what();
  }
  return "";
}

TEST(ChatRecords, RolesAreTheFourLowerCaseTextsOrTheirTaggedForm) {
  // An empty role marks a case that must be refused, and only then is the error text compared.
  struct Case {
    const char* json;
    std::optional<ChatRole> role;
    const char* error;
  } cases[] = {
      {R"("system")", ChatRole::System, ""},
      {R"("user")", ChatRole::User, ""},
      {R"("assistant")", ChatRole::Assistant, ""},
      {R"("tool")", ChatRole::Tool, ""},
      {R"({"tool": null})", ChatRole::Tool, ""},
      {R"("Assistant")", std::nullopt,
       "unknown variant `Assistant`, expected one of `system`, `user`, `assistant`, `tool`"},
      {R"({"Assistant": null})", std::nullopt,
       "unknown variant `Assistant`, expected one of `system`, `user`, `assistant`, `tool`"},
      {"3", std::nullopt, "invalid type: integer `3`, expected enum ChatRole"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    if (c.role) {
      EXPECT_EQ(read_chat_role(parse_json(c.json)), *c.role);
    } else {
      try {
        read_chat_role(parse_json(c.json));
        // Reached only if the reader returned normally; without it a wrongly accepted role would
        // pass unnoticed.
        ADD_FAILURE() << "accepted";
      } catch (const JsonError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
      }
    }
  }
}

TEST(ChatRecords, ToolCallsKeepAbsentApartFromEmptyAndArgumentsAsJson) {
  // A tool call may be an object or a three-element array in the order id, name, arguments, and an
  // unknown key such as type is ignored.
  auto msgs = read_chat_messages(parse_json(R"([
    {"role": "user", "content": "a"},
    {"role": "assistant", "content": "", "tool_calls": null},
    {"role": "assistant", "content": "", "tool_calls": []},
    {"role": "assistant", "content": "", "tool_calls": [
       {"id": "c1", "name": "get", "arguments": {"x": 1}, "type": "function"},
       ["c2", "put", "text"],
       {"id": "c3", "name": "n", "arguments": null}]},
    {"role": "tool", "content": "r", "tool_call_id": "c1", "raw_content": {"k": [1]}}])"));
  // The indexing below is valid only with all five messages present, hence the fatal check.
  ASSERT_EQ(msgs.size(), 5u);
  EXPECT_FALSE(msgs[0].tool_calls.has_value());
  // An explicit null reads as absent, whereas the empty list in the next message stays a present,
  // empty value.
  EXPECT_FALSE(msgs[1].tool_calls.has_value());
  ASSERT_TRUE(msgs[2].tool_calls.has_value());
  EXPECT_TRUE(msgs[2].tool_calls->empty());
  const auto& calls = *msgs[3].tool_calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].arguments, parse_json(R"({"x": 1})"));
  EXPECT_EQ(calls[1].id, "c2");
  EXPECT_EQ(calls[1].arguments, Json("text"));
  // Null is a legal value for arguments; leaving the key out is an error, as the next test shows.
  EXPECT_TRUE(calls[2].arguments.is_null());
  EXPECT_EQ(*msgs[4].tool_call_id, "c1");
  EXPECT_EQ(*msgs[4].raw_content, parse_json(R"({"k": [1]})"));
}

TEST(ChatRecords, MalformedToolCallsAndMessagesAreRefusedWithTheReadersWords) {
  EXPECT_EQ(read_error(R"([{"role":"assistant","content":"","tool_calls":[{"id":"a","name":"b"}]}])"),
            "missing field `arguments`");
  EXPECT_EQ(read_error(R"([{"role":"assistant","content":"","tool_calls":[["a","b"]]}])"),
            "invalid length 2, expected struct ToolCall with 3 elements");
  EXPECT_EQ(read_error(R"([{"role":"assistant","content":"","tool_calls":"x"}])"),
            "invalid type: string \"x\", expected a sequence");
  EXPECT_EQ(read_error(R"([{"role":"user"}])"), "missing field `content`");
  EXPECT_EQ(read_error(R"({"role":"user","content":""})"), "invalid type: map, expected a sequence");
}

TEST(ChatRecords, ReplyJsonHasItsKeysInOrderUsageNullAndRawContentOnlyWhenPresent) {
  ChatReply r;
  r.content = "hi";
  r.tool_calls.push_back({"t1", "tool", parse_json(R"({"a": [1, 2]})")});
  r.finish_reason = FinishReason::ToolUse;
  // Usage is written as null when unset, but raw_content is left out altogether.
  EXPECT_EQ(dump_json(chat_reply_json(r)),
            R"({"content":"hi","tool_calls":[{"id":"t1","name":"tool","arguments":{"a":[1,2]}}],)"
            R"("finish_reason":"tool_use","usage":null})");
  // The same reply is filled in further, so the second text differs only through these three
  // assignments.
  r.usage = TokenUsage{12, 34};
  r.raw_content = parse_json(R"({"openai_responses_output": []})");
  r.finish_reason = FinishReason::MaxTokens;
  EXPECT_EQ(dump_json(chat_reply_json(r)),
            R"({"content":"hi","tool_calls":[{"id":"t1","name":"tool","arguments":{"a":[1,2]}}],)"
            R"("finish_reason":"max_tokens","usage":{"input_tokens":12,"output_tokens":34},)"
            R"("raw_content":{"openai_responses_output":[]}})");
  const char* words[] = {"stop", "tool_use", "max_tokens", "error"};
  // The casts tie the enum's numeric order, 0 to 3, to the order of the words above; reordering
  // the enumerators breaks this loop.
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(finish_reason_text(static_cast<FinishReason>(i)), words[i]);
}

}  // namespace
}  // namespace qv::ai
