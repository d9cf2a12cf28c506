// Gate suggestions for the AI gating panel (ai_suggest_gates): the model
// measures the file with the whole tool catalogue for at most ten calls,
// answers with a fenced JSON block of gates, and every suggestion is checked
// before the page may apply it. Nothing is created here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "app/copilot/groundwork/copilot_turn_records.hpp"
#include "app/copilot/gate_suggestions.hpp"
#include "core/ai/chat.hpp"
#include "core/json.hpp"

namespace qv::ai {

inline constexpr std::uint64_t kSuggestGatesCallLimit = 10;
inline constexpr std::uint64_t kSuggestGatesMaxTokens = 4096;

struct AiGateSuggestionRequest {
  std::string instruction;
  std::string file_path;
  WorkspaceContext workspace_context;
};

struct GateSuggestionReply {
  std::string explanation;
  std::vector<RawGateSuggestion> suggestions;
  std::vector<WithheldSuggestion> withheld;
  std::vector<ToolExecution> tool_executions;
  TokenUsage usage;
};

// The fixed gating instructions, ending with the closing fence of the answer
// format and a blank line.
std::string_view gate_suggestion_instructions();
// The instructions, then the Copilot prompt without a base, with the context.
std::string gate_suggestion_system_prompt(const WorkspaceContext& context);

// Throws CommandError (configuration), PoisonError (the settings lock) or
// ProviderError (a model call).
GateSuggestionReply suggest_gates(const AiGateSuggestionRequest& request);

// explanation, suggestions, withheld, tool_executions, usage.
Json gate_suggestion_reply_json(const GateSuggestionReply& reply);

}  // namespace qv::ai

namespace qv::json {
template <>
struct Reader<ai::AiGateSuggestionRequest> {
  // An object, or an array of the three values in field order.
  static ai::AiGateSuggestionRequest read(const Json& v);
};
}  // namespace qv::json
