// One non-streamed call of the OpenAI API: Chat Completions first, repaired
// and re-sent after a 400 that names a fixable parameter (at most four
// repairs), moved to the Responses form when the service asks, and retried
// once with a larger budget when a reasoning model answered nothing. What a
// model needed is remembered for the rest of the process.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/providers/secret_text.hpp"
#include "app/providers/settings.hpp"
#include "app/net/http_client.hpp"
#include "core/ai/chat.hpp"

namespace qv::ai {

inline constexpr const char* kOpenAiChatCompletionsUrl = "https://api.openai.com/v1/chat/completions";
inline constexpr const char* kOpenAiResponsesUrl = "https://api.openai.com/v1/responses";
inline constexpr const char* kOpenAiModelsUrl = "https://api.openai.com/v1/models";
inline constexpr std::uint64_t kEnlargedBudget = 25000;

struct OpenAIModelQuirks {
  enum class Effort { NotLearned, Fixed, Omit };
  Effort effort = Effort::NotLearned;
  std::string effort_name;  // when Fixed
  bool use_responses_api = false;
  bool use_max_tokens_key = false;
};

// Process-wide tables; a poisoned lock reads as empty and skips writes.
std::optional<OpenAIModelQuirks> lookup_model_quirks(const std::string& model);
bool is_budget_exhausted_model(const std::string& model);
void mark_budget_exhausted_model(const std::string& model);

Json build_openai_request_body(const std::string& model, bool responses_form, const ProviderChatRequest& request,
                               bool stream);

struct OpenAISendResult {
  net::HttpResponse response;
  bool responses_form = false;
};

class OpenAIClient {
 public:
  // Throws ProviderError("OpenAI API key not configured") without a key.
  explicit OpenAIClient(const ProviderConfig& config);

  ChatReply chat(const ProviderChatRequest& request) const;
  ChatReply chat_once(const ProviderChatRequest& request) const;
  // Transport failures and unrepairable 400s throw; other statuses return.
  OpenAISendResult send_with_repair(const ProviderChatRequest& request, bool stream) const;
  // The same over a caller's way of sending one request (a streamed read):
  // `send` must give a 400's whole body, which the repair reads.
  using Send = std::function<net::HttpResponse(const net::HttpRequest&)>;
  OpenAISendResult send_with_repair(const ProviderChatRequest& request, bool stream, const Send& send) const;
  net::HttpRequest models_request() const;
  const std::string& model() const { return model_; }

 private:
  net::HttpResponse post(const std::string& public_url, const Json& body, bool stream, const Send& send) const;
  SecretText api_key_;
  std::string model_;
};

}  // namespace qv::ai
