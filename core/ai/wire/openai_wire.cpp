/*
 * Builds and reads both OpenAI forms, Chat Completions and Responses, from the same
 * provider-neutral records. The Chat Completions reader is strict and throws on missing members,
 * whereas the Responses reader skips what it does not recognise. Responses output is also kept
 * whole on the reply, and the builder replays it on a later call when the message still carries
 * it. The error-field reader and the token-limit swap support the repair step after a rejected
 * request.
 */
#include "core/ai/wire/openai_wire.hpp"
#include "core/json_fast_parse.hpp"

namespace qv::ai {

namespace {

// Both OpenAI forms carry arguments as a JSON text inside a string. Sorting first makes equal
// arguments give the same text.
std::string arguments_text(const Json& arguments) { return dump_json(sorted_keys(arguments)); }

// Text that is not JSON becomes null instead of failing the reply, so the call still arrives with
// its id and name.
Json parse_arguments(const std::string& text) {
  try {
    return sorted_keys(parse_json(text));
  } catch (const JsonError&) {
    return nullptr;
  }
}

}  // namespace

Json openai_chat_message(const ChatMessage& m) {
  switch (m.role) {
    case ChatRole::System: return Json{{"content", m.content}, {"role", "system"}};
    case ChatRole::User: return Json{{"content", m.content}, {"role", "user"}};
    case ChatRole::Assistant: {
      if (!m.tool_calls) return Json{{"content", m.content}, {"role", "assistant"}};
      Json calls = Json::array();
      for (const auto& c : *m.tool_calls) {
        calls.push_back(Json{{"function", Json{{"arguments", arguments_text(c.arguments)}, {"name", c.name}}},
                             {"id", c.id},
                             {"type", "function"}});
      }
      Json out = Json::object();
      // Next to tool calls, an empty text is left out entirely; a plain assistant message above
      // keeps its "content" even when empty.
      if (!m.content.empty()) out["content"] = m.content;
      out["role"] = "assistant";
      out["tool_calls"] = std::move(calls);
      return out;
    }
    case ChatRole::Tool:
      return Json{{"content", m.content}, {"role", "tool"}, {"tool_call_id", m.tool_call_id.value_or("")}};
  }
  return nullptr;
}

Json openai_tools_json(const std::vector<ToolDefinition>& tools) {
  Json out = Json::array();
  for (const auto& t : tools) {
    out.push_back(
        Json{{"function",
              Json{{"description", t.description}, {"name", t.name}, {"parameters", sorted_keys(t.input_schema)}}},
             {"type", "function"}});
  }
  return out;
}

namespace {

// The returned pointer leads into obj and is valid only while obj lives unchanged. A value that is
// not an object counts as having no members, which lets callers chain lookups without type checks.
const Json* member(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

std::string text_or_empty(const Json& obj, std::string_view key) {
  const Json* v = member(obj, key);
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

// A missing usage object, a missing key, a value that is not an integer and a negative number all
// give 0.
std::uint64_t count_or_zero(const Json* usage, std::string_view key) {
  if (!usage) return 0;
  const Json* v = member(*usage, key);
  if (!v || !v->is_number_integer()) return 0;
  if (v->is_number_unsigned()) return v->get<std::uint64_t>();
  auto n = v->get<std::int64_t>();
  return n < 0 ? 0 : static_cast<std::uint64_t>(n);
}

}  // namespace

// The token limit comes from the budget argument and not from request.max_tokens. It is written as
// "max_completion_tokens", which swap_token_limit_key can later rename for a model that wants the
// other key.
Json build_chat_completions_body(std::string_view model, const ProviderChatRequest& request, std::uint64_t budget,
                                 bool stream) {
  Json messages = Json::array();
  // The prompt goes first, as a system message of its own; system messages in the history keep
  // their places after it.
  if (request.system_prompt) messages.push_back(Json{{"content", *request.system_prompt}, {"role", "system"}});
  for (const auto& m : request.messages) messages.push_back(openai_chat_message(m));
  Json body = Json::object();
  body["max_completion_tokens"] = budget;
  body["messages"] = std::move(messages);
  body["model"] = std::string(model);
  if (stream) body["stream"] = true;
  if (!request.tools.empty()) body["tools"] = openai_tools_json(request.tools);
  return body;
}

ChatReply read_chat_completions_reply(std::string_view body) {
  Json v = parse_json_fast(body);
  json::ObjectReader r(v, "struct OpenAIApiResponse", {"choices", "usage"});
  const Json* choices = r.find("choices");
  if (!choices) json::missing_field("choices");
  if (!choices->is_array()) json::invalid_type(*choices, "a sequence");
  ChatReply reply;
  bool first = true;
  // Every choice must be readable; only the first is used.
  for (const Json& ch : *choices) {
    json::ObjectReader cr(ch, "struct OpenAIChoice", {"message", "finish_reason"});
    const Json* msg = cr.find("message");
    if (!msg) json::missing_field("message");
    json::ObjectReader mr(*msg, "struct OpenAIMessage", {"content", "tool_calls"});
    auto content = mr.opt<std::string>("content");
    std::vector<ToolCall> calls;
    if (const Json* tc = mr.find("tool_calls"); tc && !tc->is_null()) {
      if (!tc->is_array()) json::invalid_type(*tc, "a sequence");
      for (const Json& c : *tc) {
        json::ObjectReader callr(c, "struct OpenAIToolCall", {"id", "function"});
        ToolCall call;
        call.id = callr.req<std::string>("id");
        const Json* f = callr.find("function");
        if (!f) json::missing_field("function");
        json::ObjectReader fr(*f, "struct OpenAIFunction", {"name", "arguments"});
        call.name = fr.req<std::string>("name");
        // The member must be a string, but its text may be unreadable, in which case the arguments
        // become null.
        call.arguments = parse_arguments(fr.req<std::string>("arguments"));
        calls.push_back(std::move(call));
      }
    }
    auto finish = cr.opt<std::string>("finish_reason");
    if (first) {
      reply.content = content.value_or("");
      reply.tool_calls = std::move(calls);
      // "length" marks a reply cut off by the token limit. An absent or unlisted reason counts as
      // a normal stop.
      reply.finish_reason = !finish                   ? FinishReason::Stop
                            : *finish == "length"     ? FinishReason::MaxTokens
                            : *finish == "tool_calls" ? FinishReason::ToolUse
                                                      : FinishReason::Stop;
      first = false;
    }
  }
  // Still true only when "choices" was empty, so a reply with nothing in it is reported as an
  // error and not as an empty answer.
  if (first) reply.finish_reason = FinishReason::Error;
  if (const Json* u = r.find("usage"); u && !u->is_null()) {
    json::ObjectReader ur(*u, "struct OpenAIUsage",
                          {"prompt_tokens", "completion_tokens", "completion_tokens_details"});
    TokenUsage usage;
    usage.input_tokens = ur.req<std::uint64_t>("prompt_tokens");
    usage.output_tokens = ur.req<std::uint64_t>("completion_tokens");
    // The details are read only to check their form; the reasoning count is discarded and does not
    // change the output count.
    if (const Json* d = ur.find("completion_tokens_details"); d && !d->is_null()) {
      json::ObjectReader dr(*d, "struct OpenAICompletionDetails", {"reasoning_tokens"});
      (void)dr.opt<std::uint64_t>("reasoning_tokens");
    }
    reply.usage = usage;
  }
  return reply;
}

Json build_responses_body(std::string_view model, const ProviderChatRequest& request, std::uint64_t budget,
                          const std::optional<std::string>& effort, bool stream) {
  Json input = Json::array();
  for (const auto& m : request.messages) {
    switch (m.role) {
      case ChatRole::System: input.push_back(Json{{"content", m.content}, {"role", "system"}}); break;
      case ChatRole::User: input.push_back(Json{{"content", m.content}, {"role", "user"}}); break;
      case ChatRole::Tool:
        input.push_back(
            Json{{"call_id", m.tool_call_id.value_or("")}, {"output", m.content}, {"type", "function_call_output"}});
        break;
      case ChatRole::Assistant: {
        // The key must match the one read_responses_reply writes. A stored output already holds
        // the text and the calls of this turn, so it replaces both; adding them as well would send
        // them twice.
        const Json* stored = m.raw_content ? member(*m.raw_content, "openai_responses_output") : nullptr;
        if (stored && stored->is_array() && !stored->empty()) {
          for (const Json& item : *stored) input.push_back(item);  // as the service sent it
          break;
        }
        // Without a stored output the turn is rebuilt from its parts, text first and then one item
        // per call. The call ids must match the "call_id" of the results that follow.
        if (!m.content.empty()) input.push_back(Json{{"content", m.content}, {"role", "assistant"}});
        if (m.tool_calls) {
          for (const auto& c : *m.tool_calls) {
            input.push_back(Json{{"arguments", arguments_text(c.arguments)},
                                 {"call_id", c.id},
                                 {"name", c.name},
                                 {"type", "function_call"}});
          }
        }
        break;
      }
    }
  }
  Json body = Json::object();
  // Goes with "store" set to false: the service keeps no copy of the response, so the reasoning
  // items have to come back in encrypted form to be replayed in a later input.
  body["include"] = Json::array({"reasoning.encrypted_content"});
  body["input"] = std::move(input);
  if (request.system_prompt) body["instructions"] = *request.system_prompt;
  body["max_output_tokens"] = budget;
  body["model"] = std::string(model);
  if (effort) body["reasoning"] = Json{{"effort", *effort}};
  body["store"] = false;
  if (stream) body["stream"] = true;
  if (!request.tools.empty()) {
    Json tools = Json::array();
    for (const auto& t : request.tools) {
      // Tools are flat here, with the name and parameters beside "type", while openai_tools_json
      // nests them under "function".
      tools.push_back(Json{{"description", t.description},
                           {"name", t.name},
                           {"parameters", sorted_keys(t.input_schema)},
                           {"strict", false},
                           {"type", "function"}});
    }
    body["tools"] = std::move(tools);
  }
  return body;
}

ChatReply read_responses_reply(const Json& parsed) {
  ChatReply reply;
  const Json* output = member(parsed, "output");
  bool has_output = output && output->is_array();
  if (has_output) {
    for (const Json& item : *output) {
      const Json* type = member(item, "type");
      // Items without a text type are skipped, as are types not handled below, such as reasoning;
      // they still reach raw_content.
      if (!type || !type->is_string()) continue;
      const auto& t = type->get_ref<const std::string&>();
      if (t == "function_call") {
        ToolCall c;
        c.id = text_or_empty(item, "call_id");
        c.name = text_or_empty(item, "name");
        c.arguments = parse_arguments(text_or_empty(item, "arguments"));
        reply.tool_calls.push_back(std::move(c));
      } else if (t == "message") {
        const Json* parts = member(item, "content");
        if (!parts || !parts->is_array()) continue;
        for (const Json& p : *parts) {
          const Json* pt = member(p, "type");
          if (!pt || !pt->is_string()) continue;
          // A refusal keeps its text under another key; it is appended to the content like normal
          // output, so the user sees it.
          const char* key = *pt == "output_text" ? "text" : *pt == "refusal" ? "refusal" : nullptr;
          if (!key) continue;
          if (const Json* s = member(p, key); s && s->is_string()) reply.content += s->get_ref<const std::string&>();
        }
      }
    }
  }
  std::string status = text_or_empty(parsed, "status");
  std::string reason;
  if (const Json* d = member(parsed, "incomplete_details")) reason = text_or_empty(*d, "reason");
  // The order matters: a reply cut off at the limit or failed is reported as such even when it
  // contains calls, since those calls may be incomplete. This form has no finish reason for calls,
  // so ToolUse is derived from their presence.
  if (status == "incomplete" && reason == "max_output_tokens") {
    reply.finish_reason = FinishReason::MaxTokens;
  } else if (status == "failed") {
    reply.finish_reason = FinishReason::Error;
  } else if (!reply.tool_calls.empty()) {
    reply.finish_reason = FinishReason::ToolUse;
  } else {
    reply.finish_reason = FinishReason::Stop;
  }
  if (const Json* u = member(parsed, "usage")) {
    // Once the member exists a TokenUsage is set, with 0 for each count that cannot be read.
    reply.usage = TokenUsage{count_or_zero(u, "input_tokens"), count_or_zero(u, "output_tokens")};
  }
  // Keeps every output item in its order, including those skipped above, for build_responses_body
  // to replay. An empty output is not stored.
  if (has_output && !output->empty()) reply.raw_content = Json{{"openai_responses_output", *output}};
  return reply;
}

// Gives no value when the body is not an object, has no "error" object or holds the field as
// something other than a string, so a null "param" reads as absent.
std::optional<std::string> read_error_field(const Json& parsed, std::string_view field) {
  const Json* e = member(parsed, "error");
  if (!e) return std::nullopt;
  const Json* f = member(*e, field);
  if (!f || !f->is_string()) return std::nullopt;
  return f->get<std::string>();
}

// Renames whichever limit key the body has and keeps its value: "max_completion_tokens": 4096
// becomes "max_tokens": 4096, and the reverse on a body that has only the other key.
bool swap_token_limit_key(Json& body) {
  if (!body.is_object()) return false;
  for (auto [from, to] :
       {std::pair{"max_completion_tokens", "max_tokens"}, std::pair{"max_tokens", "max_completion_tokens"}}) {
    auto it = body.find(from);
    if (it == body.end()) continue;
    // The value is moved out before the erase, which ends the life of the element the iterator
    // points to.
    Json value = std::move(*it);
    body.erase(from);
    body[to] = std::move(value);
    body = sorted_keys(body);
    // Returns after one rename; going on would let the second pair turn the new key straight back.
    return true;
  }
  return false;
}

}  // namespace qv::ai
