/*
 * Feeds scripted HTTP replies from a loopback server to the Ollama model listing and checks how
 * bad ones are reported. Each case queues one reply, points a fresh client at the server and
 * expects a ProviderError whose text names the problem.
 */
#include "app/local_engine/ollama_server.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/local_engine/local_checks.hpp"
#include "app/providers/provider_http.hpp"
#include "tests/support/loopback_server.hpp"

namespace qv::ai {
namespace {

using test::LoopbackServer;
using test::ScriptedReply;

// The client's endpoint is the server's own origin, so the server must exist before this is
// called.
LocalClient client_of(const LoopbackServer& server) {
  ProviderConfig p;
  p.provider_type = ProviderType::Local;
  p.endpoint = server.origin();
  p.model = "qwen2.5:7b";
  return build_local_http_client(p);
}

ScriptedReply json_reply(int status, std::string body) {
  return ScriptedReply{status, {{"Content-Type", "application/json"}}, {std::move(body)}};
}

// A garbled listing, whatever its status, is an error naming what was
// wrong, never a list.
TEST(OllamaListing, AGarbledListingIsAnErrorNotAList) {
  struct Case {
    const char* what;
    ScriptedReply reply;
    const char* expect;
  };
  // Two kinds of message are kept apart: a body that is not complete JSON fails to parse, while
  // valid JSON of the wrong shape names the missing part. The 503 and 404 rows expect the parse
  // message, not one about the status.
  const Case cases[] = {
      {"503 with HTML",
       {503, {{"Content-Type", "text/html"}}, {"<html><body>busy</body></html>"}},
       "Failed to parse Ollama response"},
      {"404 empty", {404, {}, {}}, "Failed to parse Ollama response"},
      {"not JSON", json_reply(200, "<html>"), "Failed to parse Ollama response"},
      {"cut short mid-JSON", json_reply(200, R"({"models":[{"name":"a"},{"na)"), "Failed to parse Ollama response"},
      {"no models", json_reply(200, R"({"tags":[]})"), "no `models` list"},
      {"models not a list", json_reply(200, R"({"models":{"name":"a"}})"), "no `models` list"},
      {"name a number", json_reply(200, R"({"models":[{"name":7}]})"), "no `name` text"},
      {"model a text", json_reply(200, R"({"models":["a"]})"), "no `name` text"},
      {"top level a list", json_reply(200, R"([{"name":"a"}])"), "no `models` list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new server per case keeps an unused reply from reaching the next one.
    LoopbackServer server;
    server.queue(c.reply);
    try {
      auto models = list_ollama_models(client_of(server));
      // Reached only when nothing was thrown, so even an empty list counts as a failure.
      ADD_FAILURE() << "listed " << models.size() << " models";
    } catch (const ProviderError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace qv::ai
