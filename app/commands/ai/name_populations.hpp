// Population naming: the request of ai_name_populations, the message the
// model receives, and the lenient reading of its JSON answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/copilot/groundwork/copilot_records.hpp"
#include "core/json.hpp"

namespace qv::ai {

struct AiNamePopulationsRequest {
  std::string file_path;  // required, not used
  std::vector<std::string> gate_ids;
  WorkspaceContext workspace_context;
};

struct AiPopulationName {
  std::string gate_id;
  std::string suggested_name;
  std::string rationale;
  bool operator==(const AiPopulationName&) const = default;
};

std::string_view population_naming_system_prompt();
// The gate lines (in the order of gate_ids, first matching gate each), then
// the workspace prompt, then the answer format.
std::string population_naming_user_message(const AiNamePopulationsRequest& request);
// The text from the first "[" to the last "]" read as an array of complete
// suggestions; anything else gives an empty list.
std::vector<AiPopulationName> read_population_names(std::string_view reply);
Json population_names_json(const std::vector<AiPopulationName>& names);

// Copies the settings, checks the active provider, makes the one call and
// adds its reported usage. Throws CommandError, ProviderError or PoisonError.
std::vector<AiPopulationName> name_populations(const AiNamePopulationsRequest& request);

}  // namespace qv::ai

namespace qv::json {
template <>
struct Reader<ai::AiNamePopulationsRequest> {
  static ai::AiNamePopulationsRequest read(const Json& v);
};
}  // namespace qv::json
