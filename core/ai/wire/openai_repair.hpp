// What the OpenAI client changes in a request body after a 400 reply: the
// classification of the rejection text into one repair, and applying it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.hpp"

namespace qv::ai {

// In order of preference when the service lists the values it accepts.
inline constexpr std::array<std::string_view, 5> kReasoningEfforts{"low", "medium", "minimal", "high", "xhigh"};
// The only names a repair may drop.
inline constexpr std::array<std::string_view, 7> kDroppableParameters{"top_p",
                                                                      "reasoning",
                                                                      "temperature",
                                                                      "reasoning_effort",
                                                                      "presence_penalty",
                                                                      "frequency_penalty",
                                                                      "parallel_tool_calls"};
inline constexpr std::size_t kMaxRepairsPerSend = 4;

struct ParameterRepair {
  enum class Kind { SwapTokenLimitKey, UseResponsesApi, SetReasoningEffort, DropParameter };
  Kind kind;
  std::string payload;  // the effort name or the parameter name
  bool operator==(const ParameterRepair&) const = default;
};

// The repair a 400 body asks for, or none.
std::optional<ParameterRepair> classify_bad_request(std::string_view body_text, bool responses_form);

// Applies a repair other than UseResponsesApi (which rebuilds the body);
// false when it cannot be applied.
bool apply_body_repair(Json& body, const ParameterRepair& repair);

}  // namespace qv::ai
