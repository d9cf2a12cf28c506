/*
 * Sends chat requests to the OpenAI API and adapts them to what a model accepts. chat() calls
 * chat_once(), which goes through send_with_repair(); that builds a body, posts it and, on a 400,
 * changes the body and posts again. Two process-wide tables, shared by all clients and guarded by
 * locks, hold the lessons: parameter quirks per model, and models that used up their budget
 * without answering. build_openai_request_body() reads both, so a lesson must be recorded before
 * the next body is built.
 */
#include "app/providers/openai_client.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "app/providers/provider_http.hpp"
#include "core/ai/wire/openai_repair.hpp"
#include "core/ai/wire/openai_wire.hpp"
#include "core/sync.hpp"
#include "core/json_fast_parse.hpp"

namespace qv::ai {

namespace {

Guarded<std::map<std::string, OpenAIModelQuirks>>& quirks_table() {
  static Guarded<std::map<std::string, OpenAIModelQuirks>> t;
  return t;
}

Guarded<std::set<std::string>>& exhausted_set() {
  static Guarded<std::set<std::string>> t;
  return t;
}

// Unchanged when the table's lock is poisoned.
void update_quirks(const std::string& model, const std::function<void(OpenAIModelQuirks&)>& f) {
  try {
    // The index operator creates a default entry for a model not seen before, and f changes it
    // while the lock is held, so f must not use the table itself.
    quirks_table().with([&](auto& t) { f(t[model]); });
  } catch (const PoisonError&) {
  }
}

std::string produced_no_output(const std::string& model) {
  return model + " produced no output: it used its entire " + std::to_string(kEnlargedBudget) +
         "-token budget on internal reasoning without answering. Raise the response-length limit in AI settings, "
         "or choose a non-reasoning model.";
}

// A reply with tool calls but no text counts as an answer.
bool empty_reply(const ChatReply& r) { return r.content.empty() && r.tool_calls.empty(); }

}  // namespace

std::optional<OpenAIModelQuirks> lookup_model_quirks(const std::string& model) {
  try {
    return quirks_table().with([&](auto& t) -> std::optional<OpenAIModelQuirks> {
      auto it = t.find(model);
      if (it == t.end()) return std::nullopt;
      // Returns a copy, which the caller can use after the lock is released.
      return it->second;
    });
  } catch (const PoisonError&) {
    return std::nullopt;
  }
}

bool is_budget_exhausted_model(const std::string& model) {
  try {
    return exhausted_set().with([&](auto& s) { return s.count(model) > 0; });
  } catch (const PoisonError&) {
    return false;
  }
}

void mark_budget_exhausted_model(const std::string& model) {
  try {
    exhausted_set().with([&](auto& s) { s.insert(model); });
  } catch (const PoisonError&) {
  }
}

Json build_openai_request_body(const std::string& model, bool responses_form, const ProviderChatRequest& request,
                               bool stream) {
  OpenAIModelQuirks q = lookup_model_quirks(model).value_or(OpenAIModelQuirks{});
  std::uint64_t budget = request.max_tokens;
  // Raises the budget but never lowers it: for a marked model a request for 4000 tokens is sent
  // with 25000, while one for 30000 keeps 30000.
  if (is_budget_exhausted_model(model) && budget <= kEnlargedBudget) budget = kEnlargedBudget;
  if (responses_form) {
    // Three outcomes: "low" while nothing is learned, the learned name when Fixed, and no value
    // for Omit.
    std::optional<std::string> effort;
    if (q.effort == OpenAIModelQuirks::Effort::NotLearned) effort = "low";
    if (q.effort == OpenAIModelQuirks::Effort::Fixed) effort = q.effort_name;
    return build_responses_body(model, request, budget, effort, stream);
  }
  Json body = build_chat_completions_body(model, request, budget, stream);
  if (q.use_max_tokens_key) swap_token_limit_key(body);
  return body;
}

OpenAIClient::OpenAIClient(const ProviderConfig& config) {
  if (!config.api_key) throw ProviderError("OpenAI API key not configured");
  api_key_ = *config.api_key;
  model_ = config.model.value_or(kOpenAiDefaultModel);
}

net::HttpResponse OpenAIClient::post(const std::string& public_url, const Json& body, bool stream,
                                     const Send& send) const {
  net::HttpRequest req;
  req.method = "POST";
  req.url = net::provider_url(public_url);
  req.timeouts = net::default_timeouts(stream);
  req.headers = {{"authorization", "Bearer " + std::string(api_key_.reveal())}, {"content-type", "application/json"}};
  HeaderWipe wipe(req);
  req.body = dump_json(body);
  return send(req);
}

OpenAISendResult OpenAIClient::send_with_repair(const ProviderChatRequest& request, bool stream) const {
  return send_with_repair(request, stream,
                          [](const net::HttpRequest& req) { return send_or_fail(req, "OpenAI API request failed: "); });
}

// A success, and any status other than 400, leaves the loop and is returned. Each pass that
// continues adds one repair, and the number of repairs is capped, so the loop ends.
OpenAISendResult OpenAIClient::send_with_repair(const ProviderChatRequest& request, bool stream,
                                                const Send& send) const {
  using K = ParameterRepair::Kind;
  OpenAIModelQuirks q = lookup_model_quirks(model_).value_or(OpenAIModelQuirks{});
  bool responses = q.use_responses_api;
  Json body = build_openai_request_body(model_, responses, request, stream);
  std::vector<ParameterRepair> repairs;
  for (;;) {
    net::HttpResponse res = post(responses ? kOpenAiResponsesUrl : kOpenAiChatCompletionsUrl, body, stream, send);
    if (res.status == 400) {
      auto fail = [&]() -> ProviderError { return ProviderError("OpenAI API error (400 Bad Request): " + res.body); };
      auto repair = classify_bad_request(res.body, responses);
      if (!repair || repairs.size() >= kMaxRepairsPerSend) throw fail();
      // The same repair twice means it did not help. DropParameter may occur again for a different
      // parameter, so it is compared whole; other kinds may occur once per send.
      bool seen = std::any_of(repairs.begin(), repairs.end(), [&](const ParameterRepair& r) {
        return repair->kind == K::DropParameter ? r == *repair : r.kind == repair->kind;
      });
      if (seen) throw fail();
      // The two forms have different bodies, so this one is built anew from the request, and
      // changes made to the old body are not carried over. Nothing in this loop switches back.
      if (repair->kind == K::UseResponsesApi) {
        responses = true;
        body = build_openai_request_body(model_, true, request, stream);
      } else if (!apply_body_repair(body, *repair)) {
        throw fail();
      }
      repairs.push_back(*repair);
      continue;
    }
    // Lessons are stored only once a repaired body has been accepted, so a failed attempt teaches
    // nothing.
    if (is_success(res.status) && !repairs.empty()) {
      // What the successful body itself carried, so that concurrent sends of
      // one model cannot undo each other's lesson.
      bool carries_max_tokens = !responses && body.contains("max_tokens");
      for (const auto& r : repairs) {
        update_quirks(model_, [&](OpenAIModelQuirks& e) {
          switch (r.kind) {
            case K::SwapTokenLimitKey:
              // A key swap made before the move to the Responses form is not recorded, since the
              // accepted body does not show whether it was right.
              if (!responses) e.use_max_tokens_key = carries_max_tokens;
              break;
            case K::UseResponsesApi: e.use_responses_api = true; break;
            case K::SetReasoningEffort:
              if (responses) {
                e.effort = OpenAIModelQuirks::Effort::Fixed;
                e.effort_name = r.payload;
              }
              break;
            case K::DropParameter:
              if (responses && r.payload == "reasoning") {
                e.effort = OpenAIModelQuirks::Effort::Omit;
                e.effort_name.clear();
              }
              break;
          }
        });
      }
    }
    return {std::move(res), responses};
  }
}

ChatReply OpenAIClient::chat_once(const ProviderChatRequest& request) const {
  OpenAISendResult sent = send_with_repair(request, false);
  const net::HttpResponse& res = sent.response;
  if (!is_success(res.status)) throw ProviderError("OpenAI API error (" + status_text(res.status) + "): " + res.body);
  try {
    if (sent.responses_form) return read_responses_reply(parse_json_fast(res.body));
    return read_chat_completions_reply(res.body);
  } catch (const JsonError&) {
    // The reader's own detail stays out, as with any HTTP client's decoder.
    throw ProviderError("Failed to parse OpenAI response: error decoding response body");
  }
}

// Retries only an empty reply that stopped at the token limit; an empty reply with another finish
// reason is returned as it is.
ChatReply OpenAIClient::chat(const ProviderChatRequest& request) const {
  ChatReply first = chat_once(request);
  if (!empty_reply(first) || first.finish_reason != FinishReason::MaxTokens) return first;
  // A model already known to spend its budget on reasoning had the enlarged
  // budget in this very call: an empty answer is a failure, not a reply.
  if (is_budget_exhausted_model(model_)) throw ProviderError(produced_no_output(model_));
  // Must come before the second call, whose body gets the enlarged budget through this mark. The
  // mark stays for later requests, which then start with that budget.
  mark_budget_exhausted_model(model_);
  ChatReply second = chat_once(request);
  if (empty_reply(second)) throw ProviderError(produced_no_output(model_));
  return second;
}

// The returned request still holds the key in its header. A HeaderWipe here could blank it before
// it is sent, so wiping is left to the caller.
net::HttpRequest OpenAIClient::models_request() const {
  net::HttpRequest req;
  req.method = "GET";
  req.url = net::provider_url(kOpenAiModelsUrl);
  req.headers = {{"authorization", "Bearer " + std::string(api_key_.reveal())}};
  return req;
}

}  // namespace qv::ai
