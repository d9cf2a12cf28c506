/*
 * Decides which chat template text applies to a model and which request settings follow from it.
 * The model's own template is searched for marker strings; if it has no tool support but shows a
 * known dialect, one of the two Jinja texts held here takes its place. hints_for repeats that
 * choice, so the hints describe the template in effect, and choose_chat_template keeps the result
 * on the engine record. Writing a text to disk is a separate step that reports failure by
 * throwing.
 */
#include "app/local_engine/chat_templates.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "app/session/paths.hpp"

namespace qv {

namespace fs = std::filesystem;

// The texts live between the JINJA markers so tools/reference/chat_templates.py
// renders exactly these bytes.
std::string_view chatml_tools_template() {
  // A leading system message is written before the loop, merged into the tool block when there are
  // tools, so the loop skips it with "not loop.first"; dropping that test would print it twice.
  // Consecutive tool results share one user turn: of three in a row, the first opens
  // <|im_start|>user and the third closes it. Calls are accepted both bare and wrapped in a
  // "function" object.
  static constexpr std::string_view text =
      R"JINJA({#- ChatML with tool calling. Follows the Qwen 2.5 tool template, without that template's default system prompt. -#}
{%- if tools %}
    {{- '<|im_start|>system\n' }}
    {%- if messages[0]['role'] == 'system' %}
        {{- messages[0]['content'] }}
    {%- endif %}
    {{- "\n\n# Tools\n\nYou may call one or more functions to assist with the user query.\n\nYou are provided with function signatures within <tools></tools> XML tags:\n<tools>" }}
    {%- for tool in tools %}
        {{- "\n" }}
        {{- tool | tojson }}
    {%- endfor %}
    {{- "\n</tools>\n\nFor each function call, return a json object with function name and arguments within <tool_call></tool_call> XML tags:\n<tool_call>\n{\"name\": <function-name>, \"arguments\": <args-json-object>}\n</tool_call><|im_end|>\n" }}
{%- else %}
    {%- if messages[0]['role'] == 'system' %}
        {{- '<|im_start|>system\n' + messages[0]['content'] + '<|im_end|>\n' }}
    {%- endif %}
{%- endif %}
{%- for message in messages %}
    {%- if (message.role == "user") or (message.role == "system" and not loop.first) or (message.role == "assistant" and not message.tool_calls) %}
        {{- '<|im_start|>' + message.role + '\n' + message.content + '<|im_end|>' + '\n' }}
    {%- elif message.role == "assistant" %}
        {{- '<|im_start|>' + message.role }}
        {%- if message.content %}
            {{- '\n' + message.content }}
        {%- endif %}
        {%- for tool_call in message.tool_calls %}
            {%- if tool_call.function is defined %}
                {%- set tool_call = tool_call.function %}
            {%- endif %}
            {{- '\n<tool_call>\n{"name": "' }}
            {{- tool_call.name }}
            {{- '", "arguments": ' }}
            {{- tool_call.arguments | tojson }}
            {{- '}\n</tool_call>' }}
        {%- endfor %}
        {{- '<|im_end|>\n' }}
    {%- elif message.role == "tool" %}
        {%- if (loop.index0 == 0) or (messages[loop.index0 - 1].role != "tool") %}
            {{- '<|im_start|>user' }}
        {%- endif %}
        {{- '\n<tool_response>\n' }}
        {{- message.content }}
        {{- '\n</tool_response>' }}
        {%- if loop.last or (messages[loop.index0 + 1].role != "tool") %}
            {{- '<|im_end|>\n' }}
        {%- endif %}
    {%- endif %}
{%- endfor %}
{%- if add_generation_prompt %}
    {{- '<|im_start|>assistant\n' }}
{%- endif %}
)JINJA";
  // The view refers to static storage, so a caller may keep it for as long as the program runs.
  return text;
}

// Rendering raises an exception when the roles do not alternate or a tool call ID is not 9
// characters long. Tool results and messages carrying tool calls are left out of the alternation
// count: user, assistant with calls, tool, assistant, user counts as 0, 1, 2 and passes.
std::string_view mistral_tools_template() {
  // The tool list and the system text go with the last user message, not at the start of the
  // prompt. For each call, out[:-1] cuts the closing brace off the function's JSON so that the ID
  // can be added inside the same object: {"name": "f"} becomes {"name": "f", "id": "abcdefghi"}.
  static constexpr std::string_view text =
      R"JINJA({#- Mistral Instruct v0.3 chat template with tool calling, as published with the model. -#}
{%- if messages[0]["role"] == "system" %}
    {%- set system_message = messages[0]["content"] %}
    {%- set loop_messages = messages[1:] %}
{%- else %}
    {%- set loop_messages = messages %}
{%- endif %}
{%- if not tools is defined %}
    {%- set tools = none %}
{%- endif %}
{%- set user_messages = loop_messages | selectattr("role", "equalto", "user") | list %}

{#- This block checks for alternating user/assistant messages, skipping tool calling messages #}
{%- set ns = namespace() %}
{%- set ns.index = 0 %}
{%- for message in loop_messages %}
    {%- if not (message.role == "tool" or message.role == "tool_results" or (message.tool_calls is defined and message.tool_calls is not none)) %}
        {%- if (message["role"] == "user") != (ns.index % 2 == 0) %}
            {{- raise_exception("After the optional system message, conversation roles must alternate user/assistant/user/assistant/...") }}
        {%- endif %}
        {%- set ns.index = ns.index + 1 %}
    {%- endif %}
{%- endfor %}

{{- bos_token }}
{%- for message in loop_messages %}
    {%- if message["role"] == "user" %}
        {%- if tools is not none and (message == user_messages[-1]) %}
            {{- "[AVAILABLE_TOOLS] [" }}
            {%- for tool in tools %}
                {%- set tool = tool.function %}
                {{- '{"type": "function", "function": {' }}
                {%- for key, val in tool.items() if key != "return" %}
                    {%- if val is string %}
                        {{- '"' + key + '": "' + val + '"' }}
                    {%- else %}
                        {{- '"' + key + '": ' + val|tojson }}
                    {%- endif %}
                    {%- if not loop.last %}
                        {{- ", " }}
                    {%- endif %}
                {%- endfor %}
                {{- "}}" }}
                {%- if not loop.last %}
                    {{- ", " }}
                {%- else %}
                    {{- "]" }}
                {%- endif %}
            {%- endfor %}
            {{- "[/AVAILABLE_TOOLS]" }}
        {%- endif %}
        {%- if message == user_messages[-1] and system_message is defined %}
            {{- "[INST] " + system_message + "\n\n" + message["content"] + "[/INST]" }}
        {%- else %}
            {{- "[INST] " + message["content"] + "[/INST]" }}
        {%- endif %}
    {%- elif message.tool_calls is defined and message.tool_calls is not none %}
        {{- "[TOOL_CALLS] [" }}
        {%- for tool_call in message.tool_calls %}
            {%- set out = tool_call.function|tojson %}
            {{- out[:-1] }}
            {%- if not tool_call.id is defined or tool_call.id|length != 9 %}
                {{- raise_exception("Tool call IDs should be alphanumeric strings with length 9!") }}
            {%- endif %}
            {{- ', "id": "' + tool_call.id + '"}' }}
            {%- if not loop.last %}
                {{- ", " }}
            {%- else %}
                {{- "]" + eos_token }}
            {%- endif %}
        {%- endfor %}
    {%- elif message["role"] == "assistant" %}
        {{- " " + message["content"]|trim + eos_token}}
    {%- elif message["role"] == "tool_results" or message["role"] == "tool" %}
        {%- if message.content is defined and message.content.content is defined %}
            {%- set content = message.content.content %}
        {%- else %}
            {%- set content = message.content %}
        {%- endif %}
        {{- '[TOOL_RESULTS] {"content": ' + content|string + ", " }}
        {%- if not message.tool_call_id is defined or message.tool_call_id|length != 9 %}
            {{- raise_exception("Tool call IDs should be alphanumeric strings with length 9!") }}
        {%- endif %}
        {{- '"call_id": "' + message.tool_call_id + '"}[/TOOL_RESULTS]' }}
    {%- else %}
        {{- raise_exception("Only user and assistant roles are supported, with the exception of an initial optional system message!") }}
    {%- endif %}
{%- endfor %}
)JINJA";
  return text;
}

// This is a plain substring search, so a mention inside a Jinja comment counts as support too.
bool template_supports_tools(const GgufMetadata& m) {
  if (!m.chat_template) return false;
  // "tool_calls" does not contain "tools", so the second search finds templates that the first one
  // misses.
  return m.chat_template->find("tools") != std::string::npos ||
         m.chat_template->find("tool_calls") != std::string::npos;
}

// The markers are tried in order, so a template holding both <|im_start|> and [INST] gets the
// ChatML text. A template with neither marker is left alone, since nothing shows which dialect the
// model expects.
std::optional<std::string_view> builtin_template_for(const GgufMetadata& m) {
  // A model without any template gets no replacement either: there is no text to recognise a
  // dialect from.
  if (!m.chat_template || template_supports_tools(m)) return std::nullopt;
  if (m.chat_template->find("<|im_start|>") != std::string::npos) return chatml_tools_template();
  if (m.chat_template->find("[INST]") != std::string::npos) return mistral_tools_template();
  return std::nullopt;
}

// Without metadata the hints keep their defaults, which is also what choose_chat_template ends up
// with when the model file cannot be read.
ChatTemplateHints hints_for(const std::optional<GgufMetadata>& m) {
  if (!m) return {};
  // The replacement has priority over the model's own text. Neither built-in text contains
  // [SYSTEM_PROMPT], so a model whose template is replaced does not get the flag, even if its own
  // template had the marker.
  std::optional<std::string_view> effective = builtin_template_for(*m);
  // This view points into the caller's metadata; it is used only within this call and must not be
  // stored.
  if (!effective && m->chat_template) effective = *m->chat_template;
  bool flag = effective && effective->find("[SYSTEM_PROMPT]") != std::string_view::npos;
  ChatTemplateHints h;
  if (flag) h.temperature = 0.05;
  h.system_as_message = flag;
  return h;
}

// call_once makes concurrent callers wait for the first one, so the model file is read once and
// the returned hints are complete.
ChatTemplateHints choose_chat_template(LocalEngineProcess& e) {
  std::call_once(e.chat_template_hints_once, [&] {
    std::optional<GgufMetadata> m;
    try {
      // A read error is swallowed on purpose of the once flag: an exception leaving the lambda
      // would keep the flag unset and make the next call read the file again. As it is, a failed
      // read settles on the default hints for this record.
      m = read_gguf_metadata(e.model_path);
    } catch (const std::exception&) {
    }
    e.chat_template_hints = hints_for(m);
  });
  return e.chat_template_hints;
}

// The file name is fixed, so a second call with the same folder replaces the earlier text,
// whichever dialect it holds.
fs::path write_chat_template_file(const fs::path& folder, std::string_view text) {
  std::error_code ec;
  // A folder that already exists is not an error here.
  fs::create_directories(folder, ec);
  if (ec) throw std::runtime_error("could not create chat-template directory: " + os_error_text(ec));
  fs::path file = folder / kChatTemplateFile;
  if (auto err = write_file_atomic(file, text)) {
    throw std::runtime_error("could not write chat template: " + os_error_text(err->error));
  }
  return file;
}

}  // namespace qv
