// Built-in chat templates for model files whose own template cannot show
// tools: a ChatML and a Mistral [INST] template with tool calling, the rule
// that picks one, the request hints that follow from the effective template,
// and writing the chosen text for the engine's "--chat-template-file".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/local_engine/gguf_metadata.hpp"
#include "app/local_engine/local_engine.hpp"

namespace qv {

std::string_view chatml_tools_template();
std::string_view mistral_tools_template();

inline constexpr const char* kChatTemplateFolder = "chat-templates";
inline constexpr const char* kChatTemplateFile = "chatml-tools.jinja";

// True when the model's template mentions tools or tool calls; false also
// when it has no template.
bool template_supports_tools(const GgufMetadata& m);
// The replacement text, or none (the model keeps its own template).
std::optional<std::string_view> builtin_template_for(const GgufMetadata& m);
ChatTemplateHints hints_for(const std::optional<GgufMetadata>& m);
// Computed once per record from its model file.
ChatTemplateHints choose_chat_template(LocalEngineProcess& e);

// Writes `text` to folder/"chatml-tools.jinja"; gives the path, or throws
// std::runtime_error with the message.
std::filesystem::path write_chat_template_file(const std::filesystem::path& folder, std::string_view text);

}  // namespace qv
