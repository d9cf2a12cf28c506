// ai_chat, ai_chat_streaming and ai_test_provider: one model turn with the
// active provider (whole or streamed to the page's channel), and a short
// check that one configured provider answers.
#include <cstdio>

#include "app/local_engine/local_checks.hpp"
#include "app/copilot/groundwork/tool_catalogue.hpp"
#include "app/local_engine/ollama_server.hpp"
#include "app/providers/bedrock_client.hpp"
#include "app/chat/chat_dispatch.hpp"
#include "app/chat/chat_stream.hpp"
#include "app/providers/claude_client.hpp"
#include "app/chat/local_chat.hpp"
#include "app/providers/managed_client.hpp"
#include "app/providers/openai_client.hpp"
#include "app/providers/provider_http.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/ai/chat.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {
namespace {

// Runs a model turn for the page and checks that a configured provider answers. Both chat commands
// go through prepare_turn, which works on a clone of the settings, so the model is called only
// after the settings accessor has returned. The reply then comes back whole as JSON, or goes to
// the page's channel chunk by chunk. The provider test takes its type from the caller instead of
// the active provider, and picks the client by that type.
constexpr std::uint64_t kTurnBudget = 4096;
constexpr std::uint64_t kTestBudget = 10;

// A secret that is present but holds an empty string counts as missing.
bool has_secret(const std::optional<SecretText>& s) { return s && !s->reveal().empty(); }

// Bedrock needs both the key id and the secret key, and Local needs none. The final return answers
// for a value that matches no case.
bool credentials_complete(const ProviderConfig& p) {
  switch (p.provider_type) {
    case ProviderType::Claude:
    case ProviderType::OpenAi:
    case ProviderType::Managed: return has_secret(p.api_key);
    case ProviderType::Bedrock: return has_secret(p.access_key_id) && has_secret(p.secret_access_key);
    case ProviderType::Local: return true;
  }
  return false;
}

// Owns its config and request, so nothing in a turn points back into the settings it was built
// from.
struct Turn {
  ProviderType type;
  ProviderConfig config;
  ProviderChatRequest request;
};

// The preparation both chat commands share, in order.
Turn prepare_turn(const ChatRequest& chat) {
  // The clone is made inside the accessor. The entry pointer below points into this local clone,
  // not into the shared settings.
  AiSettings settings = ai_settings_state().with([](AiSettings& s) { return clone_ai_settings(s); });
  if (!settings.active_provider) {
    throw CommandError("No AI provider configured. Open AI Settings to set up a provider.");
  }
  const ProviderType type = *settings.active_provider;
  const ProviderConfig* entry = settings.find(type);
  // Local passes the credential test without a key but must still be enabled.
  if (!entry || !entry->enabled || !credentials_complete(*entry)) {
    throw CommandError("Active provider is not properly configured");
  }
  // Cloned again because entry points into settings, which is destroyed when this function
  // returns.
  Turn t{type, clone_provider_config(*entry), {}};
  if (chat.include_tools) t.request.tools = build_tool_catalogue();
  t.request.messages = chat.messages;
  t.request.system_prompt = chat.system_prompt;
  t.request.max_tokens = kTurnBudget;
  // Checked after the configuration, so an incomplete provider is reported first. Nothing has been
  // sent to the provider yet.
  if (auto refusal = check_privacy_mode(type)) throw CommandError(*refusal);
  return t;
}

Json ai_chat(Args& a) {
  ChatRequest chat = a.req<ChatRequest>("request");
  Turn t = prepare_turn(chat);
  ChatReply reply = chat_with_provider(t.type, t.config, t.request);
  // Usage is optional in a reply, and without it the totals stay as they are.
  if (reply.usage) add_turn_usage_to_totals(*reply.usage);
  return chat_reply_json(reply);
}

Json ai_chat_streaming(Args& a) {
  ChatRequest chat = a.req<ChatRequest>("request");
  std::shared_ptr<Channel> channel = a.channel("onChunk");
  Turn t = prepare_turn(chat);
  // The callback holds channel by reference and runs while stream_chat is on the stack. A failed
  // send is rethrown as ProviderError, so it leaves the callback as the error type used for
  // provider failures.
  stream_chat(t.type, t.config, t.request, [&](const StreamChunk& c) {
    try {
      channel->send(stream_chunk_json(c));
    } catch (const std::exception& e) {
      throw ProviderError(std::string("Channel send error: ") + e.what());
    }
  });
  return nullptr;
}

// A single user message with no tools and no system prompt, capped at 10 tokens since one word is
// enough.
ProviderChatRequest test_request() {
  ProviderChatRequest r;
  ChatMessage m;
  m.role = ChatRole::User;
  m.content = "Say 'connected' in one word.";
  r.messages.push_back(std::move(m));
  r.max_tokens = kTestBudget;
  return r;
}

// The wording of the reply is not checked: a chat call that returns counts as connected. For
// "Claude" and the reply "connected" this gives "Claude connected: connected".
std::string connected(const char* who, const ChatReply& reply) {
  return std::string(who) + " connected: " + std::string(trim_unicode(reply.content));
}

// Asks the service's status endpoint instead of running a chat turn, so the test prompt is not
// used here.
std::string test_managed(const ProviderConfig& config) {
  ManagedClient client(config);
  net::HttpRequest req;
  req.method = "GET";
  req.url = client.base_url() + "/status";
  req.headers = {{"authorization", "Bearer " + std::string(client.credential().reveal())}};
  // Declared after req, so it is destroyed before req on every way out, including the throws
  // below.
  HeaderWipe wipe(req);
  net::HttpResponse res = send_or_fail(req, "Failed to reach Quarivent AI service: ");
  if (!is_success(res.status)) {
    throw CommandError("Quarivent AI service answered " + status_text(res.status) +
                       ". Check the service credential in AI settings.");
  }
  bool active = false;
  std::string tier;
  std::optional<std::uint64_t> remaining;
  try {
    Json v = parse_json(res.body);
    json::ObjectReader r(v, "struct ManagedStatus", {"active", "tier", "tokens_remaining"});
    active = r.req<bool>("active");
    tier = r.req<std::string>("tier");
    // The only optional field of the three: a missing "active" or "tier" ends in the catch below.
    remaining = r.opt<std::uint64_t>("tokens_remaining");
  } catch (const JsonError& e) {
    throw CommandError(std::string("Invalid response from Quarivent AI service: ") + e.what());
  }
  // A well-formed answer can still fail the test when the account is inactive.
  if (!active)
    throw CommandError("Your Quarivent AI account is not active. Check it in your account, then test again.");
  // The optional is tested, not its value: 1200 gives "1200 tokens remaining", 0 gives "0 tokens
  // remaining", and only an absent count gives "Unlimited".
  return "Quarivent AI connected (" + tier + "). " +
         (remaining ? std::to_string(*remaining) + " tokens remaining" : std::string("Unlimited"));
}

// A missing model file is reported before the backend is chosen, so that message wins over the one
// for no selection.
std::string test_local(const ProviderConfig& config, const ProviderChatRequest& request) {
  if (auto missing = check_builtin_model_file(config)) throw CommandError(*missing);
  switch (local_backend_of(config)) {
    case LocalBackend::Builtin: return connected("Built-in engine", local_chat(config, request));
    case LocalBackend::Ollama: {
      // The test prompt leaves this machine no more than a chat turn would.
      if (auto refusal = check_local_endpoint_privacy(config)) throw CommandError(*refusal);
      // Runs after the privacy check, so a refused endpoint is neither started nor sent the
      // prompt. The server has to be up before the chat call that follows.
      ensure_ollama_running(ollama_endpoint(config));
      return connected("Ollama", ollama_chat(build_local_http_client(config), request));
    }
    case LocalBackend::Unset: break;
  }
  throw CommandError("No local model selected. Choose one under Built-in or Ollama, then test again.");
}

Json ai_test_provider(Args& a) {
  ProviderType type = a.req<ProviderType>("providerType");
  AiSettings settings = ai_settings_state().with([](AiSettings& s) { return clone_ai_settings(s); });
  const ProviderConfig* entry = settings.find(type);
  // The entry only has to exist. Unlike prepare_turn, no enabled flag or complete credentials are
  // required, so a disabled provider can be tested too.
  if (!entry) throw CommandError(std::string("Provider ") + provider_label(type) + " not configured");
  ProviderConfig config = clone_provider_config(*entry);
  // Comes before the switch, so a refusal applies to every provider type before any client is
  // built.
  if (auto refusal = check_privacy_mode(type)) throw CommandError(*refusal);
  const ProviderChatRequest request = test_request();
  switch (type) {
    case ProviderType::Claude: return connected("Claude", ClaudeClient(config).chat(request));
    case ProviderType::OpenAi: return connected("OpenAI", OpenAIClient(config).chat(request));
    case ProviderType::Bedrock: return connected("Bedrock", BedrockClient(config).chat(request));
    case ProviderType::Local: return test_local(config, request);
    case ProviderType::Managed: return test_managed(config);
  }
  throw CommandError("Unknown provider");
}

// Each of the three handlers waits for a model or service to answer before it returns.
const CommandRegistration reg_chat{"ai_chat", Completion::Blocking, ai_chat};
const CommandRegistration reg_stream{"ai_chat_streaming", Completion::Blocking, ai_chat_streaming};
const CommandRegistration reg_test{"ai_test_provider", Completion::Blocking, ai_test_provider};

}  // namespace
}  // namespace qv::ai
