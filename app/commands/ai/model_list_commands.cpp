// ai_list_remote_models: the models the configured Anthropic or OpenAI key may
// use, asked of the provider live.
#include <algorithm>
#include <array>
#include <string_view>

#include "app/chat/chat_dispatch.hpp"
#include "app/providers/claude_client.hpp"
#include "app/providers/openai_client.hpp"
#include "app/providers/provider_http.hpp"
#include "app/dispatch/dispatcher.hpp"
#include "core/json_fast_parse.hpp"

namespace qv::ai {
namespace {

// Asks Claude or OpenAI which models the configured key may use and returns their ids. The command
// clones the settings and builds the provider's request; list_models sends it, and turns a refused
// status or an unreadable body into a CommandError. OpenAI ids are then filtered by these two word
// lists and sorted, while Claude ids keep the order of the answer.
constexpr std::array<std::string_view, 11> kNonChatWords{"audio",    "realtime", "transcribe", "tts",
                                                         "image",    "search",   "embedding",  "moderation",
                                                         "instruct", "dall-e",   "whisper"};
constexpr std::array<std::string_view, 5> kChatPrefixes{"gpt-", "chatgpt", "o1", "o3", "o4"};

// Needs a known prefix and none of the excluded words anywhere in the id. "gpt-4o" passes,
// "gpt-4o-audio-preview" fails on "audio", and "whisper-1" already fails on the prefix. An id
// shorter than a prefix simply compares unequal.
bool openai_chat_model(std::string_view id) {
  bool prefixed = std::any_of(kChatPrefixes.begin(), kChatPrefixes.end(),
                              [&](std::string_view p) { return id.substr(0, p.size()) == p; });
  return prefixed && std::none_of(kNonChatWords.begin(), kNonChatWords.end(),
                                  [&](std::string_view w) { return id.find(w) != std::string_view::npos; });
}

// All or nothing: one entry without a string "id" throws and no ids are returned. An empty array
// is valid and gives an empty list.
std::vector<std::string> read_model_ids(const std::string& body, const char* record, const char* entry) {
  Json v = parse_json_fast(body);
  json::ObjectReader r(v, record, {"data"});
  const Json* data = r.find("data");
  if (!data) json::missing_field("data");
  if (!data->is_array()) json::invalid_type(*data, "a sequence");
  std::vector<std::string> ids;
  for (const Json& e : *data) ids.push_back(json::ObjectReader(e, entry, {"id"}).req<std::string>("id"));
  return ids;
}

std::vector<std::string> list_models(const net::HttpRequest& req, const std::string& who, const char* record,
                                     const char* entry) {
  // The copy carries the credential headers as well, so it gets its own HeaderWipe besides the
  // caller's.
  net::HttpRequest copy = req;
  HeaderWipe wipe(copy);
  net::HttpResponse res = send_or_fail(copy, who + " models request failed: ");
  if (!is_success(res.status)) {
    throw CommandError(who + " models error (" + status_text(res.status) + "): " + res.body);
  }
  try {
    return read_model_ids(res.body, record, entry);
  } catch (const JsonError& e) {
    throw CommandError("Failed to parse " + who + " models response: " + e.what());
  }
}

Json ai_list_remote_models(Args& a) {
  ProviderType type = a.req<ProviderType>("providerType");
  AiSettings settings = ai_settings_state().with([](AiSettings& s) { return clone_ai_settings(s); });
  const ProviderConfig* entry = settings.find(type);
  // Only the entry's existence is checked; a disabled provider can still list its models.
  if (!entry) throw CommandError(std::string("Provider ") + provider_label(type) + " not configured");
  ProviderConfig config = clone_provider_config(*entry);
  std::vector<std::string> ids;
  try {
    if (type == ProviderType::Claude) {
      ClaudeClient client(config);
      net::HttpRequest req = client.models_request();
      HeaderWipe wipe(req);
      ids = list_models(req, "Claude", "struct ClaudeModelsResponse", "struct ClaudeModelEntry");
    } else if (type == ProviderType::OpenAi) {
      OpenAIClient client(config);
      net::HttpRequest req = client.models_request();
      HeaderWipe wipe(req);
      ids = list_models(req, "OpenAI", "struct OpenAIModelsResponse", "struct OpenAIModelEntry");
      std::erase_if(ids, [](const std::string& id) { return !openai_chat_model(id); });
      // Descending byte order: "o3" comes before "gpt-4o", which comes before "chatgpt-4o-latest".
      std::sort(ids.begin(), ids.end(), std::greater<>());
    } else {
      throw CommandError("Live model listing is only supported for Claude and OpenAI");
    }
  } catch (const ProviderError& e) {
    throw CommandError(e.what());
  }
  Json out = Json::array();
  for (auto& id : ids) out.push_back(std::move(id));
  return out;
}

const CommandRegistration reg_list{"ai_list_remote_models", Completion::Blocking, ai_list_remote_models};

}  // namespace
}  // namespace qv::ai
