// A scripted stand-in for a language-model service on 127.0.0.1, speaking the
// Anthropic Messages API (POST /v1/messages, key in "x-api-key", replies and
// error bodies of the public format, server-sent events when the request asks
// to stream). The claude client reaches it through
// QUARIVENT_AI_ORIGIN_OVERRIDE.
//
// Each request takes the next step of its queue: classifier requests (no
// tools, a reply limit of 512 tokens) their own queue, every other request
// the main one. A step may check the request (system text, tools offered,
// last tool result) and answers with text and tool calls, an error status, a
// delay or a raw body. Every request is recorded. The script is JSON, so the
// page tests' program (fake_provider_main) loads the same form, from a file
// or through the control route POST /__fake/script; GET /__fake/requests gives
// the record.
//
// Script: {"api_key": "...", "steps": [STEP...], "classifier": [STEP...]}
// STEP: {"expect": {"system_contains": ["..."], "tools": ["name", ...] | [],
//                   "last_tool_result_contains": "..."},
//        "text": "...", "tool_calls": [{"id": "...", "name": "...", "input": {...}}],
//        "stop_reason": "end_turn", "usage": {"input_tokens": n, "output_tokens": n},
//        "status": 200, "error_type": "...", "error_message": "...",
//        "delay_ms": 0, "raw_body": "..."}
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json.hpp"

namespace qv::test {

struct FakeToolCall {
  std::string id;
  std::string name;
  Json input = Json::object();
};

struct FakeStep {
  // Checks; a failed check answers 400 with the reason, recorded in failures().
  std::vector<std::string> system_contains;
  std::optional<std::vector<std::string>> tools;  // names offered, in order
  std::optional<std::string> last_tool_result_contains;
  // The answer.
  std::string text;
  std::vector<FakeToolCall> tool_calls;
  std::optional<std::string> stop_reason;  // default end_turn, or tool_use with calls
  std::optional<std::pair<std::uint64_t, std::uint64_t>> usage = std::pair<std::uint64_t, std::uint64_t>{10, 5};
  int status = 200;
  std::string error_type = "api_error";
  std::string error_message = "Internal server error";
  int delay_ms = 0;
  std::optional<std::string> raw_body;

  static FakeStep reply(std::string text);
  static FakeStep error(int status, std::string type, std::string message);
  static FakeStep read(const Json& v);
};

struct FakeRequest {
  std::string method;
  std::string target;
  std::string api_key;
  std::string body;
  Json json;  // the body parsed, null when it is not JSON
  bool classifier = false;
  // Helpers over the Anthropic body.
  std::string system() const;
  std::vector<std::string> tool_names() const;
  std::string last_user_text() const;  // text blocks of the last user message
};

class FakeProvider {
 public:
  explicit FakeProvider(std::string api_key = "sk-fake-key");
  ~FakeProvider();
  FakeProvider(const FakeProvider&) = delete;
  FakeProvider& operator=(const FakeProvider&) = delete;

  std::string origin() const;  // "http://127.0.0.1:PORT"
  int port() const;

  void push(FakeStep step);
  void push_classifier(FakeStep step);
  // Replaces the key and both queues, and clears the record.
  void load_script(const Json& script);

  std::vector<FakeRequest> requests() const;
  std::vector<std::string> failures() const;  // failed checks and unscripted calls
  Json requests_json() const;

  // Blocks until stop() or destruction (for the program).
  void wait();
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The Anthropic reply body of a step.
std::string fake_message_body(const FakeStep& step);

}  // namespace qv::test
