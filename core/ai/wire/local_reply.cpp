/*
 * Turns what the local servers send back into a ChatReply or into a text for the user. Both reply
 * readers go through one strict routine and differ in the record names they pass and in whether
 * usage is read. Recovering a call from plain text is a separate step on a finished reply, and it
 * changes the reply only after all its checks have passed. The error texts are picked from the
 * most specific sign in the body down to a general message with the status.
 */
#include "core/ai/wire/local_reply.hpp"

#include <algorithm>
#include <cctype>

#include "core/json_fast_parse.hpp"
#include "core/markers/text.hpp"

namespace qv::ai {

namespace {

// The position is the number of calls already read from the same choice, so when the second call
// has no id it becomes "local_1". The "arguments" member must exist, but it may be a JSON value or
// a string holding one.
ToolCall read_tool_call(const Json& v, std::size_t position, const char* record, const char* function_record) {
  json::ObjectReader r(v, record, {"id", "function"});
  ToolCall c;
  auto id = r.opt<std::string>("id");
  c.id = id ? *id : "local_" + std::to_string(position);
  const Json* f = r.find("function");
  if (!f) json::missing_field("function");
  json::ObjectReader fr(*f, function_record, {"name", "arguments"});
  c.name = fr.req<std::string>("name");
  const Json* args = fr.find("arguments");
  if (!args) json::missing_field("arguments");
  c.arguments = normalize_tool_arguments(*args);
  return c;
}

// The record names passed to the object readers, which let one routine serve both servers.
struct Names {
  const char* response;
  const char* choice;
  const char* message;
  const char* tool_call;
  const char* function;
};

ChatReply read_reply(std::string_view body, const Names& n, bool with_usage) {
  Json v = parse_json_fast(body);
  json::ObjectReader r(v, n.response, {"choices", "usage"});
  const Json* choices = r.find("choices");
  if (!choices) json::missing_field("choices");
  if (!choices->is_array()) json::invalid_type(*choices, "a sequence");
  ChatReply reply;
  // This value survives only when "choices" is empty, since the first choice overwrites it.
  reply.finish_reason = FinishReason::Error;
  bool first = true;
  for (const Json& ch : *choices) {
    json::ObjectReader cr(ch, n.choice, {"message", "finish_reason"});
    const Json* msg = cr.find("message");
    if (!msg) json::missing_field("message");
    json::ObjectReader mr(*msg, n.message, {"content", "tool_calls"});
    auto content = mr.opt<std::string>("content");
    std::vector<ToolCall> calls;
    if (const Json* tc = mr.find("tool_calls"); tc && !tc->is_null()) {
      if (!tc->is_array()) json::invalid_type(*tc, "a sequence");
      for (const Json& c : *tc) calls.push_back(read_tool_call(c, calls.size(), n.tool_call, n.function));
    }
    auto finish = cr.opt<std::string>("finish_reason");
    // The skip comes after the whole choice has been read, so a malformed second choice still
    // throws although its content is not used.
    if (!first) continue;
    first = false;
    reply.content = content.value_or("");
    reply.tool_calls = std::move(calls);
    // Any finish text other than "tool_calls", or none, becomes Stop, which is the state
    // recover_tool_call_from_text requires before it looks at the text.
    reply.finish_reason = finish && *finish == "tool_calls" ? FinishReason::ToolUse : FinishReason::Stop;
  }
  if (with_usage) {
    if (const Json* u = r.find("usage"); u && !u->is_null()) {
      json::ObjectReader ur(*u, "struct OaiUsage", {"prompt_tokens", "completion_tokens"});
      reply.usage = TokenUsage{ur.req<std::uint64_t>("prompt_tokens"), ur.req<std::uint64_t>("completion_tokens")};
    }
  }
  return reply;
}

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  // The parameter is unsigned char because std::tolower is undefined for negative values, which
  // bytes above 127 would be where char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

const char* kContextMessage =
    "This conversation has grown longer than the local model's context window{}. Nothing is wrong with your "
    "settings. Start a new chat to clear the history, or ask for fewer populations at a time \u2014 a model "
    "building a large gating tree fills its window quickly.";

// The detail brings its own leading space, so an empty one leaves the sentence intact. The
// template must keep its "{}", because replace throws when find returns npos.
std::string context_message(const std::string& detail) {
  std::string m = kContextMessage;
  m.replace(m.find("{}"), 2, detail);
  return m;
}

// Integers may be stored signed or unsigned, so both are handled: 8192 is returned, while -1, 5.0,
// a string or a missing key give no value. The object must outlive only the call, as the number is
// copied out.
std::optional<std::uint64_t> non_negative_integer(const Json& obj, std::string_view key) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned()) return it->get<std::uint64_t>();
  auto n = it->get<std::int64_t>();
  if (n < 0) return std::nullopt;
  return static_cast<std::uint64_t>(n);
}

}  // namespace

ChatReply read_engine_reply(std::string_view body) {
  return read_reply(
      body,
      {"struct OpenAIResponse", "struct OaiChoice", "struct OaiMessage", "struct OaiToolCall", "struct OaiFunction"},
      true);
}

ChatReply read_ollama_reply(std::string_view body) {
  return read_reply(body,
                    {"struct OllamaOpenAIResponse", "struct OllamaChoice", "struct OllamaMessage",
                     "struct OllamaToolCall", "struct OllamaFunction"},
                    false);
}

Json normalize_tool_arguments(const Json& arguments) {
  if (!arguments.is_string()) return arguments;
  try {
    // The parse result may be of any JSON type; a caller that needs an object has to check for it,
    // as recover_tool_call_from_text does.
    return parse_json(arguments.get_ref<const std::string&>());
  } catch (const JsonError&) {
    return arguments;
  }
}

void recover_tool_call_from_text(ChatReply& reply, const std::vector<ToolDefinition>& tools) {
  // Real tool calls, cut-off replies and error replies are left alone, and with no tools offered
  // there is no name to match.
  if (reply.finish_reason != FinishReason::Stop || tools.empty() || !reply.tool_calls.empty()) return;
  std::string_view t = trim_unicode(reply.content);
  // Strips a fence around the whole text: "```json", a newline, the object and "```" leave just
  // the object after trimming. Without a closing fence at the very end the reply stays text. The
  // size test covers a lone "```", which leaves nothing after the prefix is removed.
  if (starts_with(t, "```")) {
    t.remove_prefix(3);
    if (t.size() >= 4 && starts_with(t, "json")) t.remove_prefix(4);
    if (t.size() < 3 || t.substr(t.size() - 3) != "```") return;
    t.remove_suffix(3);
    t = trim_unicode(t);
  }
  Json v;
  try {
    v = parse_json(t);
  } catch (const JsonError&) {
    return;
  }
  // Exactly two members are required, so an object with "name", "arguments" and a third member
  // stays an ordinary answer.
  if (!v.is_object() || v.size() != 2) return;
  auto name = v.find("name");
  auto args = v.find("arguments");
  if (name == v.end() || !name->is_string() || args == v.end()) return;
  const auto& n = name->get_ref<const std::string&>();
  // The name must equal an offered tool's name exactly; this keeps JSON that merely has the same
  // shape from being run as a call.
  if (std::none_of(tools.begin(), tools.end(), [&](const ToolDefinition& d) { return d.name == n; })) return;
  // The arguments may themselves be a string of JSON, which is unpacked first; whatever is not an
  // object after that ends the recovery.
  Json a = normalize_tool_arguments(*args);
  if (!a.is_object()) return;
  // The first write to the reply, after the last check, so every earlier return leaves it
  // untouched. The name refers into the parsed value and not into reply.content, which is cleared
  // next.
  reply.tool_calls = {ToolCall{"local_recovered_0", n, std::move(a)}};
  reply.content.clear();
  reply.finish_reason = FinishReason::ToolUse;
}

bool is_tool_call_parse_error(std::string_view body) {
  std::string b = ascii_lower(body);
  auto has = [&](std::string_view w) { return b.find(w) != std::string::npos; };
  // The last test is broad: "tool" and "parse" anywhere in the body, in any letter case and any
  // order, are enough.
  return has("failed to parse input") || has("failed to parse tool") || (has("tool") && has("parse"));
}

std::string engine_error_message(std::uint16_t status, std::string_view body) {
  // Tested before the body is parsed, so it also works on plain text and takes precedence over the
  // context-size message.
  if (is_tool_call_parse_error(body)) {
    return "The local model produced a tool call this engine could not read, twice. Some models can only request "
           "one action at a time. Try asking for one population at a time, or switch to the recommended model in "
           "AI Settings, which is the one measured against this application.";
  }
  try {
    Json v = parse_json(body);
    if (v.is_object()) {
      auto e = v.find("error");
      if (e != v.end() && e->is_object()) {
        auto type = e->find("type");
        if (type != e->end() && type->is_string() && *type == "exceed_context_size_error") {
          auto prompt = non_negative_integer(*e, "n_prompt_tokens");
          auto ctx = non_negative_integer(*e, "n_ctx");
          std::string detail;
          // The counts are shown only when both are usable: 9000 and 8192 give " (9000 tokens
          // against a 8192-token window)", and otherwise the message goes out without them.
          if (prompt && ctx) {
            detail = " (" + std::to_string(*prompt) + " tokens against a " + std::to_string(*ctx) + "-token window)";
          }
          return context_message(detail);
        }
      }
    }
  } catch (const JsonError&) {
  }
  // Reached when the body is not JSON or lacks the typed error; the phrase alone then selects the
  // same message, without counts.
  if (ascii_lower(body).find("exceeds the available context size") != std::string::npos) return context_message("");
  return "The local AI engine returned an error (" + std::to_string(status) +
         "). Check that a model is selected in AI Settings, and try again.";
}

std::string engine_unreachable_message(bool stopping) {
  if (stopping) return kEngineStoppedMessage;
  return "Could not reach the local AI engine. It may still be starting up \u2014 wait a moment and try again.";
}

std::string ollama_unreachable_message(std::string_view error) {
  return "Cannot connect to Ollama: " + std::string(error) + ". Make sure Ollama is installed and running (" +
         kOllamaWebsite + "). Start it with: ollama serve";
}

std::string ollama_reply_failed_message(std::string_view error) {
  return "Ollama answered, but its reply could not be received: " + std::string(error) + ".";
}

std::string ollama_no_tools_message(std::string_view model) {
  return std::string(model) +
         " cannot call tools, so the assistant can talk but cannot do anything \u2014 it drives the app by calling "
         "tools (creating gates, reading statistics, running auto-gating).\n\nChoose a tool-capable model in AI "
         "Settings. Models without tool support are marked there. If none of your installed models qualify, pull "
         "one \u2014 for example:\n\n    ollama pull qwen2.5:14b";
}

std::string missing_model_file_message(std::string_view model) {
  return "The selected built-in model file is missing: " + std::string(model) +
         ". It may have been deleted or moved. Download it again or choose another model in AI Settings.";
}

}  // namespace qv::ai
